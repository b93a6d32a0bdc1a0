"""The cross fish of the picture skins (classic, candy, alien, poop, shape) and the shots.

File number and lives run opposite ways: fishCrossN is shown for 5 - N lives.
The number of bands, stripes, antennae or tiers is the fish's lives, and the
colour runs blue, green, yellow, red as the lives run out (the tints of the
shape and technic looks follow the same order)."""

from pieces_svg import *

# lives -> (body, fin/dark, belly/light)
CLASSIC = {
    4: (SEA_LIGHT, SEA, SKY),
    3: (LIME, "#4E9A2A", "#D4F2A8"),
    2: (SUNNY, ORANGE, "#FFF1B8"),
    1: (CORAL, "#D63C3C", "#FFC9BF"),
}


def _shade(gid):
    return radial(gid, [(0, "#FFFFFF", 0.55), (0.45, "#FFFFFF", 0.0), (0.8, "#000000", 0.0), (1, "#0B1A33", 0.28)],
                  cx=0.36, cy=0.3, r=0.75)


def classic_fish(lives):
    body, fin, belly = CLASSIC[lives]
    cx, cy, rx, ry = 40, 42, 28, 26
    defs = _shade("shade") + '<clipPath id="body"><ellipse cx="%d" cy="%d" rx="%d" ry="%d"/></clipPath>' % (cx, cy, rx, ry)
    out = []
    # Tail and dorsal fin behind the body.
    out.append('<path d="M19 42 C12 34 8 27 3 22 C6 31 6 36 8 42 C6 48 6 53 3 62 C8 57 12 50 19 42 Z" fill="%s" %s/>'
               % (fin, stroke()))
    out.append('<path d="M7 30 Q9 36 10 42 M7 54 Q9 48 10 42" fill="none" stroke="%s" stroke-width="1.3" '
               'stroke-linecap="round" opacity="0.45"/>' % OUTLINE)
    out.append('<path d="M23 23 C24 13 33 6 43 6 C47 4 51 6 52 9 C56 9 58 12 57 16 L50 18 Z" fill="%s" %s/>'
               % (fin, stroke()))
    out.append('<path d="M32 14 Q37 10 43 10 M35 18 Q42 13 50 13" fill="none" stroke="%s" stroke-width="1.3" '
               'stroke-linecap="round" opacity="0.45"/>' % OUTLINE)
    out.append('<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="%s"/>' % (cx, cy, rx, ry, body))
    out.append('<g clip-path="url(#body)">')
    out.append('  <ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="%s"/>' % (cx + 4, cy + 22, rx + 4, 14, belly))
    out.append('  <ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="url(#shade)"/>' % (cx, cy, rx, ry))
    out.append('</g>')
    out.append('<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="none" %s/>' % (cx, cy, rx, ry, stroke()))
    # Spots in dice patterns, one per life: they read at a glance even small.
    sx, sy, d = 29, 39, 7.6
    pattern = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, 1), (0, -1), (1, 1)],
               4: [(-1, -1), (1, -1), (-1, 1), (1, 1)]}[lives]
    r = 6.2 if lives == 1 else 5.0
    for px, py in pattern:
        out.append('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="2"/>'
                   % (f(sx + px * d), f(sy + py * d), f(r), FOAM, fin))
        out.append('<circle cx="%s" cy="%s" r="%s" fill="#FFFFFF"/>'
                   % (f(sx + px * d - r * 0.3), f(sy + py * d - r * 0.3), f(r * 0.35)))
    # Side fin.
    out.append('<path d="M40 55 C34 55 28 58 25 64 C31 65 38 63 42 59 Z" fill="%s" %s/>' % (fin, stroke(2.0)))
    # Face.
    out.append('<ellipse cx="61" cy="48" rx="4" ry="2.4" fill="%s" opacity="0.45"/>' % PINK)
    out.append('<path d="M55 53 Q60 57 65 52" fill="none" %s/>' % stroke(2.2))
    out.append('<circle cx="56" cy="33" r="10.5" fill="#FFFFFF" %s/>' % stroke())
    out.append('<circle cx="58.5" cy="34" r="5.8" fill="%s"/>' % OUTLINE)
    out.append('<circle cx="60.6" cy="31.6" r="2.2" fill="#FFFFFF"/>')
    out.append('<circle cx="56.6" cy="36.6" r="1" fill="#FFFFFF"/>')
    out.append('<ellipse cx="38" cy="21" rx="6.5" ry="2.8" fill="#FFFFFF" opacity="0.6" transform="rotate(-12 38 21)"/>')
    return svg(78, 78, out, defs)


# ---------------------------------------------------------------- candy

CANDY = {
    4: (SEA_LIGHT, SKY, "#0F5B97"),
    3: (LIME, "#C8F08F", "#3F8A1F"),
    2: (ORANGE, SUNNY, "#C96A00"),
    1: (PINK, "#FFA6D9", "#B02780"),
}


def candy_fish(lives):
    ball, wrap, deep = CANDY[lives]
    cx, cy, r = 39, 39, 23
    defs = (_shade("shade")
            + radial("wrap", [(0, "#FFFFFF", 0.9), (1, wrap, 1)], cx=0.5, cy=0.35, r=0.7)
            + '<clipPath id="ball"><circle cx="%d" cy="%d" r="%d"/></clipPath>' % (cx, cy, r))
    out = []
    # Twisted wrapper ends, pleated fans.
    for side in (-1, 1):
        x0 = cx + side * 17
        tip = cx + side * 36
        knot = cx + side * 22
        d = ("M%s %s L%s %s Q%s %s %s %s Q%s %s %s %s L%s %s Z"
             % (f(knot), f(cy - 4), f(tip), f(cy - 16), f(tip - side * 4), f(cy - 5), f(tip + side * 1), f(cy),
                f(tip - side * 4), f(cy + 5), f(tip), f(cy + 16), f(knot), f(cy + 4)))
        out.append('<path d="%s" fill="url(#wrap)" %s/>' % (d, stroke(2.2)))
        for k in (-9, 0, 9):
            out.append('<path d="M%s %s L%s %s" stroke="%s" stroke-width="1.3" stroke-linecap="round" opacity="0.55"/>'
                       % (f(knot + side * 2), f(cy + k * 0.25), f(tip - side * 3), f(cy + k * 1.25), deep))
        out.append('<rect x="%s" y="%s" width="6" height="12" rx="2.5" fill="%s" %s/>'
                   % (f(x0 - 3 + side * 4), f(cy - 6), deep, stroke(2.0)))
    out.append('<circle cx="%d" cy="%d" r="%d" fill="%s"/>' % (cx, cy, r, ball))
    out.append('<g clip-path="url(#ball)">')
    # Straight glossy stripes, one per life, leaning like a peppermint's.
    band = 7.0 if lives < 4 else 5.6
    spacing = 46.0 / (lives + 1)
    out.append('  <g transform="rotate(-32 %d %d)">' % (cx, cy))
    for i in range(lives):
        x = cx - 23 + spacing * (i + 1) - band / 2
        out.append('    <rect x="%s" y="%d" width="%s" height="50" fill="#FFFFFF" stroke="%s" stroke-width="1.2"/>'
                   % (f(x), cy - 25, f(band), deep))
    out.append('  </g>')
    out.append('  <circle cx="%d" cy="%d" r="%d" fill="url(#shade)"/>' % (cx, cy, r))
    out.append('</g>')
    out.append('<circle cx="%d" cy="%d" r="%d" fill="none" %s/>' % (cx, cy, r, stroke()))
    # A sweet little face.
    out.append('<ellipse cx="31" cy="45" rx="3.6" ry="2.2" fill="%s" opacity="0.5"/>' % CORAL)
    out.append('<ellipse cx="47" cy="45" rx="3.6" ry="2.2" fill="%s" opacity="0.5"/>' % CORAL)
    for ex in (33, 45):
        out.append('<ellipse cx="%d" cy="38" rx="3.3" ry="4" fill="%s"/>' % (ex, OUTLINE))
        out.append('<circle cx="%s" cy="36.6" r="1.3" fill="#FFFFFF"/>' % f(ex + 1))
    out.append('<path d="M35 45 Q39 49 43 45" fill="none" %s/>' % stroke(2.0))
    out.append('<ellipse cx="30" cy="27" rx="6.5" ry="3.5" fill="#FFFFFF" opacity="0.75" transform="rotate(-35 30 27)"/>')
    out.append('<circle cx="38" cy="22.5" r="1.8" fill="#FFFFFF" opacity="0.8"/>')
    return svg(78, 78, out, defs)


# ---------------------------------------------------------------- alien

ALIEN = {
    4: (LEAF, "#168A80", "#A8EFE8"),
    3: (LIME, "#4E9A2A", "#D4F2A8"),
    2: (ORANGE, "#C96A00", "#FFD9A3"),
    1: (PINK, "#B02780", "#FFC4E6"),
}


def alien_fish(lives):
    body, deep, pale = ALIEN[lives]
    defs = (_shade("shade")
            + radial("bulb", [(0, "#FFFFFF", 1), (0.45, GOLD_LIGHT, 1), (1, SUNNY, 1)], cx=0.4, cy=0.35, r=0.6)
            + radial("glow", [(0, GOLD_LIGHT, 0.7), (1, GOLD_LIGHT, 0)]))
    out = []
    # Antennae fan out from the top of the head, one per life.
    spread = {1: [0], 2: [-20, 20], 3: [-30, 0, 30], 4: [-39, -13, 13, 39]}[lives]
    base_x, base_y = 45, 34
    for angle in spread:
        tx, ty = polar(base_x, base_y, 26, -90 + angle)
        mx, my = polar(base_x, base_y, 14, -90 + angle * 0.6)
        out.append('<path d="M%s %s Q%s %s %s %s" fill="none" stroke="%s" stroke-width="6" stroke-linecap="round"/>'
                   % (f(base_x + angle * 0.12), f(base_y), f(mx), f(my), f(tx), f(ty), OUTLINE))
        out.append('<path d="M%s %s Q%s %s %s %s" fill="none" stroke="%s" stroke-width="2.6" stroke-linecap="round"/>'
                   % (f(base_x + angle * 0.12), f(base_y), f(mx), f(my), f(tx), f(ty), deep))
        out.append('<circle cx="%s" cy="%s" r="8" fill="url(#glow)"/>' % (f(tx), f(ty)))
        out.append('<circle cx="%s" cy="%s" r="4.6" fill="url(#bulb)" %s/>' % (f(tx), f(ty), stroke(2.0)))
    # Stubby arms and feet.
    out.append('<path d="M20 56 Q11 54 10 46 Q14 45 21 50 Z" fill="%s" %s/>' % (body, stroke(2.2)))
    out.append('<path d="M70 56 Q79 54 80 46 Q76 45 69 50 Z" fill="%s" %s/>' % (body, stroke(2.2)))
    out.append('<ellipse cx="34" cy="79" rx="8" ry="4.5" fill="%s" %s/>' % (deep, stroke(2.2)))
    out.append('<ellipse cx="56" cy="79" rx="8" ry="4.5" fill="%s" %s/>' % (deep, stroke(2.2)))
    # Gumdrop body.
    body_d = "M45 30 C62 30 72 44 72 60 C72 73 60 79 45 79 C30 79 18 73 18 60 C18 44 28 30 45 30 Z"
    out.append('<path d="%s" fill="%s"/>' % (body_d, body))
    out.append('<clipPath id="bodyclip"><path d="%s"/></clipPath>' % body_d)
    out.append('<g clip-path="url(#bodyclip)">')
    out.append('  <ellipse cx="45" cy="80" rx="24" ry="12" fill="%s" opacity="0.8"/>' % pale)
    out.append('  <circle cx="27" cy="48" r="3" fill="%s" opacity="0.55"/>' % PURPLE)
    out.append('  <circle cx="64" cy="45" r="2.3" fill="%s" opacity="0.55"/>' % PURPLE)
    out.append('  <circle cx="66" cy="66" r="3.2" fill="%s" opacity="0.45"/>' % PURPLE)
    out.append('  <path d="%s" fill="url(#shade)"/>' % body_d)
    out.append('</g>')
    out.append('<path d="%s" fill="none" %s/>' % (body_d, stroke()))
    # One big friendly eye.
    out.append('<circle cx="45" cy="51" r="13" fill="#FFFFFF" %s/>' % stroke())
    out.append('<circle cx="46.5" cy="52.5" r="7.4" fill="%s"/>' % PURPLE)
    out.append('<circle cx="46.5" cy="52.5" r="4.4" fill="%s"/>' % OUTLINE)
    out.append('<circle cx="49.4" cy="49.2" r="2.6" fill="#FFFFFF"/>')
    out.append('<circle cx="44" cy="55.5" r="1.1" fill="#FFFFFF"/>')
    out.append('<path d="M34 39 Q45 34 56 39" fill="none" stroke="%s" stroke-width="2.2" stroke-linecap="round" opacity="0.6"/>' % deep)
    out.append('<path d="M38 69 Q45 74 52 69" fill="none" %s/>' % stroke(2.2))
    out.append('<ellipse cx="29" cy="40" rx="5.5" ry="3" fill="#FFFFFF" opacity="0.55" transform="rotate(-40 29 40)"/>')
    return svg(90, 90, out, defs)


# ---------------------------------------------------------------- poop

POOP_BOW = {4: SEA_LIGHT, 3: LIME, 2: SUNNY, 1: CORAL}
POOP_BODY = "#A86A3D"
POOP_DARK = "#6E3F1F"
POOP_LIGHT = "#D29A63"


# Tiers (width, top, bottom) from the lowest up, one per life; all swirls
# stand equally tall.
POOP_TIERS = {
    1: [(72, 34, 78)],
    2: [(72, 48, 78), (52, 26, 54)],
    3: [(72, 55, 78), (56, 37, 60), (40, 21, 42)],
    4: [(72, 59, 78), (60, 45, 63), (48, 31, 49), (36, 18, 35)],
}


def _tier_path(cx, width, top, bottom, dome):
    """A soft pillow; the single tier is a dome."""
    half = width / 2.0
    h = bottom - top
    if dome:
        return ("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z"
                % (f(cx - half + 6), f(bottom), f(cx - half - 3), f(bottom - 2), f(cx - half), f(top + h * 0.2),
                   f(cx), f(top), f(cx + half), f(top + h * 0.2), f(cx + half + 3), f(bottom - 2),
                   f(cx + half - 6), f(bottom), f(cx), f(bottom + 2), f(cx), f(bottom + 2), f(cx - half + 6), f(bottom)))
    r = h / 2.0
    return ("M%s %s L%s %s A%s %s 0 0 0 %s %s L%s %s A%s %s 0 0 0 %s %s Z"
            % (f(cx - half + r), f(bottom), f(cx + half - r), f(bottom), f(r), f(r), f(cx + half - r), f(top),
               f(cx - half + r), f(top), f(r), f(r), f(cx - half + r), f(bottom)))


def poop_fish(lives):
    cx = 44
    tiers = POOP_TIERS[lives]
    defs = _shade("shade") + radial("tier", [(0, POOP_LIGHT, 1), (0.6, POOP_BODY, 1), (1, "#8A5430", 1)],
                                    cx=0.35, cy=0.25, r=0.85)
    out = []
    top_w, top_y, _ = tiers[-1]
    # The curled tip on the top tier.
    tip = ("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z"
           % (f(cx - 9), f(top_y + 4), f(cx - 8), f(top_y - 6), f(cx + 2), f(top_y - 12), f(cx + 7), f(top_y - 15),
              f(cx + 7), f(top_y - 7), f(cx + 12), f(top_y - 1), f(cx + 8), f(top_y + 4)))
    out.append('<path d="%s" fill="url(#tier)" %s/>' % (tip, stroke(2.4, "#3E2210")))
    for width, top, bottom in tiers:
        d = _tier_path(cx, width, top, bottom, dome=(lives == 1))
        out.append('<path d="%s" fill="url(#tier)" %s/>' % (d, stroke(2.4, "#3E2210")))
        if lives == 1:
            out.append('<path d="M%s %s Q%s %s %s %s" fill="none" stroke="#FFFFFF" stroke-width="2.6" stroke-linecap="round" opacity="0.4"/>'
                       % (f(cx - 24), f(top + 20), f(cx - 19), f(top + 9), f(cx - 8), f(top + 5)))
        else:
            out.append('<path d="M%s %s Q%s %s %s %s" fill="none" stroke="#FFFFFF" stroke-width="2.4" stroke-linecap="round" opacity="0.35"/>'
                       % (f(cx - width * 0.32), f(top + 4), f(cx - width * 0.1), f(top + 2), f(cx + width * 0.08), f(top + 2.5)))
    # The same face on every swirl, low on the body.
    face_y = 58
    for ex in (cx - 9, cx + 9):
        out.append('<ellipse cx="%s" cy="%s" rx="5.4" ry="6" fill="#FFFFFF" %s/>' % (f(ex), f(face_y - 3), stroke(2.0)))
        out.append('<circle cx="%s" cy="%s" r="3" fill="%s"/>' % (f(ex + 1), f(face_y - 2.4), OUTLINE))
        out.append('<circle cx="%s" cy="%s" r="1.2" fill="#FFFFFF"/>' % (f(ex + 2.1), f(face_y - 3.7)))
    out.append('<path d="M%s %s Q%s %s %s %s Z" fill="#7A2A1A" %s/>'
               % (f(cx - 7), f(face_y + 5), f(cx), f(face_y + 13.5), f(cx + 7), f(face_y + 5), stroke(2.0, "#3E2210")))
    out.append('<path d="M%s %s Q%s %s %s %s" fill="%s"/>'
               % (f(cx - 3.5), f(face_y + 9.3), f(cx), f(face_y + 7.3), f(cx + 3.5), f(face_y + 9.3), CORAL))
    out.append('<ellipse cx="%s" cy="%s" rx="3.8" ry="2.1" fill="%s" opacity="0.5"/>' % (f(cx - 18), f(face_y + 5), PINK))
    out.append('<ellipse cx="%s" cy="%s" rx="3.8" ry="2.1" fill="%s" opacity="0.5"/>' % (f(cx + 18), f(face_y + 5), PINK))
    # A bow on the top tier in the colour of the lives.
    bow = POOP_BOW[lives]
    bx, by = (cx + top_w * 0.34, top_y + 3) if lives > 1 else (cx + 17, top_y + 9)
    out.append('<path d="M%s %s L%s %s L%s %s Z M%s %s L%s %s L%s %s Z" fill="%s" %s/>'
               % (f(bx), f(by), f(bx - 8), f(by - 6), f(bx - 7), f(by + 6),
                  f(bx), f(by), f(bx + 8), f(by - 6), f(bx + 7), f(by + 6), bow, stroke(1.8)))
    out.append('<circle cx="%s" cy="%s" r="2.8" fill="%s" %s/>' % (f(bx), f(by), light(bow, 0.35), stroke(1.6)))
    return svg(88, 88, out, defs)


# ---------------------------------------------------------------- shape

def shape_fish():
    """White and soft greys: the view tints it by its lives."""
    out = []
    out.append('<polygon points="26,45 5,25 9,45 5,65" fill="#E6E6E6" %s/>' % stroke())
    out.append('<polygon points="34,24 54,8 58,26" fill="#D9D9D9" %s/>' % stroke())
    out.append('<polygon points="40,64 50,82 58,64" fill="#D9D9D9" %s/>' % stroke())
    out.append('<circle cx="49" cy="45" r="27" fill="#FFFFFF" %s/>' % stroke())
    out.append('<path d="M49 18 A27 27 0 0 1 76 45 L49 45 Z" fill="#F2F2F2"/>')
    out.append('<path d="M49 45 L76 45 A27 27 0 0 1 49 72 Z" fill="#E3E3E3"/>')
    out.append('<path d="M22 45 A27 27 0 0 0 49 72 L49 45 Z" fill="#EDEDED"/>')
    out.append('<polygon points="36,38 36,54 46,46" fill="#CFCFCF"/>')
    out.append('<circle cx="49" cy="45" r="27" fill="none" %s/>' % stroke())
    out.append('<circle cx="61" cy="38" r="8.5" fill="#FFFFFF" %s/>' % stroke(2.2))
    out.append('<circle cx="63" cy="38.5" r="4.4" fill="%s"/>' % OUTLINE)
    out.append('<circle cx="64.6" cy="36.6" r="1.6" fill="#FFFFFF"/>')
    out.append('<polygon points="70,53 62,55 70,58" fill="%s"/>' % OUTLINE)
    out.append('<circle cx="36" cy="29" r="3.2" fill="#FFFFFF" opacity="0.9"/>')
    return svg(90, 90, out)


# ---------------------------------------------------------------- shots (drawn flying up)

def shot_classic():
    defs = radial("wake", [(0, FOAM, 0.9), (1, SKY, 0)])
    body, fin = ORANGE, "#D9620B"
    out = ['<ellipse cx="20" cy="50" rx="9" ry="9" fill="url(#wake)"/>']
    out.append('<circle cx="11" cy="52" r="2.4" fill="none" stroke="%s" stroke-width="1.4" opacity="0.8"/>' % FOAM)
    out.append('<circle cx="29" cy="55" r="1.8" fill="none" stroke="%s" stroke-width="1.3" opacity="0.7"/>' % FOAM)
    out.append('<path d="M20 38 C15 42 11 47 10 54 C15 51 18 50 20 47 C22 50 25 51 30 54 C29 47 25 42 20 38 Z" '
               'fill="%s" %s/>' % (fin, stroke(2.0)))
    out.append('<path d="M9 24 Q4 28 5 35 Q9 31 12 30 Z M31 24 Q36 28 35 35 Q31 31 28 30 Z" fill="%s" %s/>'
               % (fin, stroke(1.8)))
    out.append('<ellipse cx="20" cy="24" rx="11" ry="16" fill="%s" %s/>' % (body, stroke(2.2)))
    out.append('<path d="M10 27 Q20 32 30 27 L30 31 Q20 36 10 31 Z" fill="%s" stroke="%s" stroke-width="1" />' % (FOAM, fin))
    out.append('<circle cx="15" cy="15" r="4.2" fill="#FFFFFF" %s/>' % stroke(1.6))
    out.append('<circle cx="25" cy="15" r="4.2" fill="#FFFFFF" %s/>' % stroke(1.6))
    out.append('<circle cx="15.4" cy="13.8" r="2.2" fill="%s"/>' % OUTLINE)
    out.append('<circle cx="24.6" cy="13.8" r="2.2" fill="%s"/>' % OUTLINE)
    out.append('<circle cx="16.2" cy="13" r="0.8" fill="#FFFFFF"/>')
    out.append('<circle cx="25.4" cy="13" r="0.8" fill="#FFFFFF"/>')
    out.append('<ellipse cx="14" cy="22" rx="2.4" ry="4.5" fill="#FFFFFF" opacity="0.45"/>')
    return svg(40, 60, out, defs)


def shot_candy():
    """A round swirl mint: the view spins it while it flies."""
    out = ['<circle cx="20" cy="20" r="16" fill="%s" %s/>' % (PINK, stroke(2.2))]
    for i in range(6):
        a = i * 60
        x1, y1 = polar(20, 20, 15.5, a)
        x2, y2 = polar(20, 20, 15.5, a + 28)
        c1x, c1y = polar(20, 20, 8, a + 50)
        out.append('<path d="M20 20 Q%s %s %s %s A15.5 15.5 0 0 1 %s %s Q%s %s 20 20 Z" fill="#FFFFFF" opacity="0.95"/>'
                   % (f(c1x), f(c1y), f(x1), f(y1), f(x2), f(y2), f(polar(20, 20, 9, a + 70)[0]), f(polar(20, 20, 9, a + 70)[1])))
    out.append('<circle cx="20" cy="20" r="16" fill="none" %s/>' % stroke(2.2))
    out.append('<circle cx="20" cy="20" r="4" fill="%s" %s/>' % (SUNNY, stroke(1.6)))
    out.append('<ellipse cx="13" cy="12" rx="4.5" ry="2.4" fill="#FFFFFF" opacity="0.8" transform="rotate(-40 13 12)"/>')
    return svg(40, 40, out)


def shot_poop():
    out = []
    out.append('<path d="M12 46 Q8 50 10 54 M28 46 Q32 50 30 54 M20 49 L20 56" fill="none" stroke="%s" '
               'stroke-width="2" stroke-linecap="round" opacity="0.8"/>' % FOAM)
    d = "M20 4 C24 10 31 16 31 27 C31 37 26 43 20 43 C14 43 9 37 9 27 C9 16 16 11 20 4 Z"
    out.append('<path d="%s" fill="%s" %s/>' % (d, POOP_BODY, stroke(2.2, "#3E2210")))
    out.append('<path d="M11 29 Q20 34 29 29 M13 20 Q20 24 27 20" fill="none" stroke="%s" stroke-width="2" '
               'stroke-linecap="round"/>' % POOP_DARK)
    out.append('<circle cx="16" cy="33" r="2.8" fill="#FFFFFF" %s/>' % stroke(1.3))
    out.append('<circle cx="24" cy="33" r="2.8" fill="#FFFFFF" %s/>' % stroke(1.3))
    out.append('<circle cx="16.4" cy="33.3" r="1.4" fill="%s"/>' % OUTLINE)
    out.append('<circle cx="24.4" cy="33.3" r="1.4" fill="%s"/>' % OUTLINE)
    out.append('<path d="M17 38 Q20 40.5 23 38" fill="none" %s/>' % stroke(1.5))
    out.append('<ellipse cx="15" cy="17" rx="2.2" ry="4" fill="#FFFFFF" opacity="0.4" transform="rotate(25 15 17)"/>')
    return svg(40, 58, out)


def shot_shape():
    out = []
    out.append('<polygon points="20,3 34,30 6,30" fill="%s" %s/>' % (SUNNY, stroke(2.2)))
    out.append('<polygon points="20,3 34,30 20,30" fill="%s"/>' % ORANGE)
    out.append('<polygon points="20,3 34,30 6,30" fill="none" %s/>' % stroke(2.2))
    out.append('<circle cx="20" cy="36" r="8" fill="%s" %s/>' % (SEA_LIGHT, stroke(2.2)))
    out.append('<polygon points="13,47 27,47 20,56" fill="%s" %s/>' % (PINK, stroke(2.0)))
    out.append('<circle cx="17" cy="33" r="2" fill="#FFFFFF" opacity="0.85"/>')
    return svg(40, 60, out)


def write_all(w):
    for number in range(1, 5):
        lives = 5 - number
        w.put("fishCross%d_classic" % number, classic_fish(lives))
        w.put("fishCross%d_candy" % number, candy_fish(lives))
        w.put("fishCross%d_alien" % number, alien_fish(lives))
        w.put("fishCross%d_poop" % number, poop_fish(lives))
    w.put("fishCross1_shape", shape_fish())
    w.put("fishShot_classic", shot_classic())
    w.put("fishShot_candy", shot_candy())
    w.put("fishShot_poop", shot_poop())
    w.put("fishShot_shape", shot_shape())
