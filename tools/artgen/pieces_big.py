"""The larger pictures: the grids of the skins, the black holes, the big fish
figure and the boss characters, and the classic burst's frames."""

import math
import random

from pieces_svg import *

# ---------------------------------------------------------------- grids

TILE, PITCH, CELLS = 76, 78, 6


def _cells(x0, y0, fill_a, fill_b, alpha_a, alpha_b, rim, rim_alpha, shine_alpha=0.22, rx=10):
    out = []
    for row in range(CELLS):
        for col in range(CELLS):
            x = x0 + col * PITCH
            y = y0 + row * PITCH
            odd = (row + col) % 2
            out.append('<rect x="%d" y="%d" width="%d" height="%d" rx="%d" fill="%s" fill-opacity="%s" stroke="%s" '
                       'stroke-width="1.5" stroke-opacity="%s"/>'
                       % (x + 1, y + 1, TILE - 2, TILE - 2, rx, fill_b if odd else fill_a,
                          f(alpha_b if odd else alpha_a), rim, f(rim_alpha)))
            out.append('<path d="M%d %d L%d %d" stroke="#FFFFFF" stroke-width="1.5" stroke-linecap="round" opacity="%s"/>'
                       % (x + 10, y + 3, x + TILE - 10, y + 3, f(shine_alpha)))
    return out


def game_grid():
    """The classic board: 6 x 6 cells starting 7 right of and 6 below its corner."""
    w, h = 480, 478
    defs = linear("panel", [(0, SEA_DEEP, 0.42), (1, SEA_DEEP, 0.6)], 0, 0, 0, 1)
    out = ['<rect x="1.5" y="1.5" width="%s" height="%s" rx="16" fill="url(#panel)" stroke="%s" stroke-width="3" stroke-opacity="0.8"/>'
           % (f(w - 3), f(h - 3), SKY)]
    out.append('<rect x="4" y="4" width="%s" height="%s" rx="14" fill="none" stroke="#FFFFFF" stroke-width="1" stroke-opacity="0.35"/>'
               % (f(w - 8), f(h - 8)))
    out += _cells(7, 6, SEA_LIGHT, SEA, 0.22, 0.3, SKY, 0.4)
    return svg(w, h, out, defs)


def game_grid_candy():
    w, h = 480, 478
    defs = linear("panel", [(0, "#FFE1F0", 0.6), (1, "#FFC2E2", 0.7)], 0, 0, 0, 1)
    out = ['<rect x="3" y="3" width="%s" height="%s" rx="18" fill="url(#panel)"/>' % (f(w - 6), f(h - 6))]
    out += _cells(7, 6, "#FFFFFF", "#FFB8DE", 0.38, 0.42, PINK, 0.55, 0.6, rx=14)
    # A candy-cane rim.
    out.append('<rect x="3" y="3" width="%s" height="%s" rx="18" fill="none" stroke="#FFFFFF" stroke-width="5"/>' % (f(w - 6), f(h - 6)))
    out.append('<rect x="3" y="3" width="%s" height="%s" rx="18" fill="none" stroke="%s" stroke-width="5" stroke-dasharray="9 9"/>'
               % (f(w - 6), f(h - 6), PINK))
    out.append('<rect x="0.8" y="0.8" width="%s" height="%s" rx="20" fill="none" stroke="#B02780" stroke-width="1.4" stroke-opacity="0.7"/>'
               % (f(w - 1.6), f(h - 1.6)))
    for x, y, c in ((6, 6, SUNNY), (w - 6, 6, LIME), (6, h - 6, SKY), (w - 6, h - 6, ORANGE)):
        out.append('<circle cx="%s" cy="%s" r="6" fill="%s" %s/>' % (f(x), f(y), c, stroke(1.6, "#B02780")))
        out.append('<circle cx="%s" cy="%s" r="2" fill="#FFFFFF"/>' % (f(x - 1.6), f(y - 1.6)))
    return svg(w, h, out, defs)


def game_grid_alien():
    """21 px side consoles left and right of the cells."""
    w, h = 508, 478
    defs = (linear("panel", [(0, "#2A1247", 0.55), (1, "#170A2B", 0.7)], 0, 0, 0, 1)
            + linear("side", [(0, "#6F4FA0", 1), (0.5, "#B9A3DA", 1), (1, "#5A3A8A", 1)], 0, 0, 1, 0)
            + radial("lamp", [(0, "#FFFFFF", 1), (0.5, LIME, 1), (1, "#4E9A2A", 1)], cx=0.4, cy=0.35, r=0.65))
    out = ['<rect x="10" y="1.5" width="%s" height="%s" rx="14" fill="url(#panel)" stroke="%s" stroke-width="2.5" stroke-opacity="0.7"/>'
           % (f(w - 20), f(h - 3), LIME)]
    for x in (1.5, w - 19.5):
        out.append('<rect x="%s" y="14" width="18" height="%s" rx="8" fill="url(#side)" %s/>' % (f(x), f(h - 28), stroke(2.2)))
        for i in range(7):
            y = 40 + i * 66
            out.append('<circle cx="%s" cy="%d" r="4.2" fill="url(#lamp)" %s/>' % (f(x + 9), y, stroke(1.4)))
            out.append('<path d="M%s %d L%s %d" stroke="%s" stroke-width="1.4" opacity="0.6"/>' % (f(x + 4), y + 30, f(x + 14), y + 30, OUTLINE))
    out += _cells(21, 6, "#5B3A8A", "#3D2466", 0.35, 0.45, LIME, 0.45)
    return svg(w, h, out, defs)


def game_grid_poop():
    """53 px side pillars left and right of the cells, with happy swirls on top."""
    w, h = 572, 478
    defs = (linear("panel", [(0, "#F7E2B8", 0.55), (1, "#E9C98F", 0.65)], 0, 0, 0, 1)
            + linear("wood", [(0, "#8A5430", 1), (0.5, "#C08550", 1), (1, "#7A4726", 1)], 0, 0, 1, 0)
            + radial("swirl", [(0, "#E2AE78", 1), (0.6, "#A86A3D", 1), (1, "#7E4A26", 1)], cx=0.38, cy=0.3, r=0.8))
    out = ['<rect x="44" y="1.5" width="%s" height="%s" rx="16" fill="url(#panel)" stroke="#6E3F1F" stroke-width="3"/>'
           % (f(w - 88), f(h - 3))]
    for x in (6, w - 46):
        out.append('<rect x="%s" y="56" width="40" height="%s" rx="12" fill="url(#wood)" %s/>' % (f(x), f(h - 62), stroke(2.5, "#3E2210")))
        for y in range(90, h - 20, 56):
            out.append('<path d="M%s %d Q%s %d %s %d" fill="none" stroke="#5C3318" stroke-width="2" stroke-linecap="round" opacity="0.55"/>'
                       % (f(x + 8), y, f(x + 20), y + 8, f(x + 32), y))
        cx = x + 20
        # A little swirl with a smile crowning the pillar.
        body = ("M%s 58 C%s 58 %s 52 %s 44 C%s 44 %s 36 %s 30 C%s 30 %s 22 %s 14 C%s 20 %s 24 %s 30 "
                "C%s 36 %s 44 %s 44 C%s 52 %s 58 %s 58 Z"
                % (f(cx - 22), f(cx - 26), f(cx - 24), f(cx - 18), f(cx - 20), f(cx - 16), f(cx - 10),
                   f(cx - 8), f(cx - 2), f(cx + 3), f(cx + 8), f(cx + 12), f(cx + 10),
                   f(cx + 16), f(cx + 20), f(cx + 18), f(cx + 24), f(cx + 26), f(cx + 22)))
        out.append('<path d="%s" fill="url(#swirl)" %s/>' % (body, stroke(2.2, "#3E2210")))
        out.append('<circle cx="%s" cy="40" r="2.2" fill="%s"/><circle cx="%s" cy="40" r="2.2" fill="%s"/>'
                   % (f(cx - 6), OUTLINE, f(cx + 6), OUTLINE))
        out.append('<path d="M%s 47 Q%s 52 %s 47" fill="none" %s/>' % (f(cx - 5), f(cx), f(cx + 5), stroke(1.8)))
    out += _cells(53, 6, "#FFF6E0", "#F2D49B", 0.5, 0.55, "#A86A3D", 0.45, 0.5, rx=12)
    return svg(w, h, out, defs)


# ---------------------------------------------------------------- black holes

HOLE_DOTS = {1: CORAL, 2: SUNNY, 3: LIME, 4: SEA_LIGHT}


def _arm(cx, cy, a0, sweep, r0, r1, width):
    left, right = [], []
    steps = 24
    for i in range(steps + 1):
        t = i / float(steps)
        r = r0 + (r1 - r0) * t
        a = a0 + sweep * t
        w = width * math.sin(math.pi * min(1.0, t * 1.15)) + 0.4
        left.append(polar(cx, cy, r + w / 2, a))
        right.append(polar(cx, cy, max(0.0, r - w / 2), a))
    path = "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in left + list(reversed(right))) + " Z"
    return path


def black_hole(count):
    """A whirl that the view spins; its dots tell the lives of the fish it makes."""
    cx = cy = 64
    defs = (radial("halo", [(0, "#000000", 0), (0.45, PURPLE, 0.55), (0.75, "#6A3FB5", 0.3), (1, "#6A3FB5", 0)])
            + radial("core", [(0, "#05010D", 1), (0.7, "#140528", 1), (0.92, "#3B1670", 1), (1, "#C9A8FF", 1)])
            + radial("arm1", [(0, "#FFFFFF", 0.95), (0.35, "#E2CCFF", 0.85), (1, PURPLE, 0.1)], cx=cx, cy=cy, r=60, units="userSpaceOnUse")
            + radial("arm2", [(0, "#FFFFFF", 0.9), (0.35, "#FFC4E6", 0.8), (1, PINK, 0.05)], cx=cx, cy=cy, r=60, units="userSpaceOnUse"))
    out = ['<circle cx="64" cy="64" r="63" fill="url(#halo)"/>']
    for i in range(3):
        out.append('<path d="%s" fill="url(#arm%d)"/>' % (_arm(cx, cy, i * 120, 230, 16, 58, 13), 1 + i % 2))
    for i in range(3):
        out.append('<path d="%s" fill="#FFFFFF" opacity="0.55"/>' % _arm(cx, cy, i * 120 + 40, 150, 17, 44, 3))
    out.append('<circle cx="64" cy="64" r="19" fill="url(#core)"/>')
    out.append('<circle cx="64" cy="64" r="19" fill="none" stroke="#FFFFFF" stroke-width="1.4" opacity="0.8"/>')
    if count is None:
        return svg(128, 128, out, defs)
    if count == 0:
        colours = [CORAL, SUNNY, LIME, SEA_LIGHT, PINK, ORANGE]
        spots = [(a, colours[i]) for i, a in enumerate(range(15, 375, 60))]
        r = 4.0
    else:
        spots = [(-90 + i * 360.0 / count, HOLE_DOTS[count]) for i in range(count)]
        r = 6.0
    for a, colour in spots:
        x, y = polar(cx, cy, 38, a)
        out.append('<circle cx="%s" cy="%s" r="%s" fill="%s" opacity="0.45"/>' % (f(x), f(y), f(r * 1.9), colour))
        out.append('<circle cx="%s" cy="%s" r="%s" fill="%s" %s/>' % (f(x), f(y), f(r), colour, stroke(1.8)))
        out.append('<circle cx="%s" cy="%s" r="%s" fill="#FFFFFF"/>' % (f(x - r * 0.3), f(y - r * 0.3), f(r * 0.35)))
    return svg(128, 128, out, defs)


# ---------------------------------------------------------------- big fish

BIG_BODY = PURPLE
BIG_DARK = "#6A3FB5"
BIG_LIGHT = "#C9A8FF"
BIG_FIN = PINK


def big_fish_body():
    """Centred on the figure's origin (116, 114); a glass belly shows the small fish behind it."""
    w, h = 232, 228
    cx, cy = 116, 120
    wx, wy, wr = 116, 138, 60
    defs = (radial("body", [(0, BIG_LIGHT, 1), (0.45, BIG_BODY, 1), (1, BIG_DARK, 1)], cx=0.35, cy=0.25, r=0.85)
            + radial("glass", [(0, "#FFFFFF", 0.0), (0.75, SKY, 0.08), (0.95, SKY, 0.3), (1, "#FFFFFF", 0.5)])
            + linear("rim", [(0, "#FFFFFF", 1), (0.5, SKY, 1), (1, SEA_LIGHT, 1)], 0, 0, 1, 1)
            + '<mask id="belly"><rect width="%d" height="%d" fill="#FFFFFF"/><circle cx="%d" cy="%d" r="%d" fill="#000000"/></mask>'
            % (w, h, wx, wy, wr))
    out = ['<g mask="url(#belly)">']
    out.append('  <path d="M94 24 C98 8 110 3 116 3 C122 3 134 8 138 24 Z" fill="%s" %s/>' % (BIG_FIN, stroke(3)))
    out.append('  <ellipse cx="%d" cy="%d" rx="104" ry="102" fill="url(#body)" %s/>' % (cx, cy, stroke(3)))
    for x, y, r in ((44, 92, 8), (36, 124, 6), (190, 96, 7), (196, 128, 5), (60, 66, 5), (172, 66, 6)):
        out.append('  <circle cx="%d" cy="%d" r="%d" fill="%s" opacity="0.55"/>' % (x, y, r, BIG_LIGHT))
    out.append('  <ellipse cx="60" cy="52" rx="20" ry="9" fill="#FFFFFF" opacity="0.5" transform="rotate(-32 60 52)"/>')
    out.append('</g>')
    # Smile and cheeks above the belly window.
    out.append('<ellipse cx="62" cy="66" rx="10" ry="5.5" fill="%s" opacity="0.55"/>' % PINK)
    out.append('<ellipse cx="170" cy="66" rx="10" ry="5.5" fill="%s" opacity="0.55"/>' % PINK)
    out.append('<path d="M104 58 Q116 67 128 58" fill="none" %s/>' % stroke(3.4))
    # The glass belly.
    out.append('<circle cx="%d" cy="%d" r="%d" fill="url(#glass)"/>' % (wx, wy, wr))
    out.append('<circle cx="%d" cy="%d" r="%s" fill="none" stroke="url(#rim)" stroke-width="7"/>' % (wx, wy, f(wr + 3)))
    out.append('<circle cx="%d" cy="%d" r="%s" fill="none" %s/>' % (wx, wy, f(wr + 6.5), stroke(2.6)))
    out.append('<circle cx="%d" cy="%d" r="%s" fill="none" %s/>' % (wx, wy, f(wr - 0.5), stroke(2.0)))
    out.append('<path d="M%d %d A%d %d 0 0 1 %d %d" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" opacity="0.55"/>'
               % (wx - 50, wy - 12, wr - 12, wr - 12, wx - 18, wy - 48))
    out.append('<circle cx="%d" cy="%d" r="3.5" fill="#FFFFFF" opacity="0.6"/>' % (wx - 8, wy - 52))
    for y in (wy + 30, wy + 44):
        out.append('<circle cx="%d" cy="%d" r="3" fill="none" stroke="#FFFFFF" stroke-width="1.4" opacity="0.5"/>' % (wx + 40, y))
    return svg(w, h, out, defs)


def big_fish_eyes():
    w, h = 124, 60
    out = []
    for ex in (34, 90):
        out.append('<ellipse cx="%d" cy="30" rx="26" ry="27" fill="#FFFFFF" %s/>' % (ex, stroke(3)))
        out.append('<circle cx="%d" cy="33" r="13" fill="%s"/>' % (ex + 3, OUTLINE))
        out.append('<circle cx="%d" cy="27" r="5" fill="#FFFFFF"/>' % (ex + 8))
        out.append('<circle cx="%d" cy="39" r="2.2" fill="#FFFFFF"/>' % (ex - 2))
        out.append('<path d="M%d 8 Q%d 2 %d 8" fill="none" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" opacity="0.7"/>'
                   % (ex - 14, ex - 4, ex + 4))
    return svg(w, h, out)


def big_fish_hand(right):
    """A fin waving at the side; its inner half tucks behind the body."""
    w, h = 72, 64
    defs = radial("fin", [(0, "#FFC4E6", 1), (0.6, BIG_FIN, 1), (1, "#B02780", 1)], cx=0.3, cy=0.3, r=0.9)
    d = "M60 38 C52 22 34 8 14 6 C6 6 4 12 8 18 C4 22 4 28 10 32 C6 38 8 44 16 46 C28 56 46 56 62 50 Z"
    group = ['<path d="%s" fill="url(#fin)" %s/>' % (d, stroke(3)),
             '<path d="M20 16 Q36 20 48 32 M18 30 Q34 34 48 40 M22 42 Q36 46 50 46" fill="none" stroke="#B02780" '
             'stroke-width="2" stroke-linecap="round" opacity="0.6"/>',
             '<ellipse cx="22" cy="14" rx="7" ry="3" fill="#FFFFFF" opacity="0.6" transform="rotate(15 22 14)"/>']
    if right:
        group = ['<g transform="translate(%d 0) scale(-1 1)">' % w] + ["  " + g for g in group] + ['</g>']
    return svg(w, h, group, defs)


# ---------------------------------------------------------------- bosses

def _angry_eye(cx, cy, r, brow_dir, pupil_dx=2):
    out = ['<circle cx="%s" cy="%s" r="%s" fill="#FFFFFF" %s/>' % (f(cx), f(cy), f(r), stroke(3))]
    out.append('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (f(cx + pupil_dx), f(cy + r * 0.15), f(r * 0.5), OUTLINE))
    out.append('<circle cx="%s" cy="%s" r="%s" fill="#FFFFFF"/>' % (f(cx + pupil_dx + r * 0.2), f(cy - r * 0.12), f(r * 0.18)))
    # A cross brow: its inner end, towards the nose, dips.
    x0, x1 = cx - r * 1.05, cx + r * 1.05
    high, low = cy - r * 1.05, cy - r * 0.62
    y0, y1 = (high, low) if brow_dir > 0 else (low, high)
    out.append('<path d="M%s %s L%s %s" stroke="%s" stroke-width="%s" stroke-linecap="round"/>'
               % (f(x0), f(y0), f(x1), f(y1), OUTLINE, f(r * 0.38)))
    return out


def boss_jelly():
    """boss2: a grumpy electric jellyfish that charges fish up with lightning."""
    defs = (radial("bell", [(0, "#FFD6F0", 1), (0.5, PINK, 1), (1, "#9B2D7A", 1)], cx=0.35, cy=0.25, r=0.85)
            + radial("spark", [(0, "#FFFFFF", 1), (0.5, "#5CE1FF", 0.8), (1, "#5CE1FF", 0)]))
    out = []
    for i, x in enumerate((52, 72, 92, 110, 130, 150)):
        wave = "M%d 120 C%d 140 %d 150 %d 170 C%d 180 %d 186 %d 196" % (x, x - 10, x + 10, x, x - 8, x + 6, x - 2)
        out.append('<path d="%s" fill="none" stroke="%s" stroke-width="11" stroke-linecap="round"/>' % (wave, OUTLINE))
        out.append('<path d="%s" fill="none" stroke="%s" stroke-width="6" stroke-linecap="round"/>' % (wave, "#FFA6D9" if i % 2 else PURPLE))
    for x, y in ((40, 170), (164, 178), (100, 192)):
        out.append('<circle cx="%d" cy="%d" r="12" fill="url(#spark)"/>' % (x, y))
        out.append('<polygon points="%s" fill="#FFFFFF"/>' % pts(star_points(x, y, 8, 2, 4)))
    bell = "M22 120 C16 60 56 22 100 22 C144 22 184 60 178 120 C160 130 146 120 134 128 C120 120 110 130 100 124 C90 130 80 120 66 128 C54 120 40 130 22 120 Z"
    out.append('<path d="%s" fill="url(#bell)" %s/>' % (bell, stroke(3.2)))
    out.append('<path d="M40 100 C40 70 64 46 96 42" fill="none" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round" opacity="0.45"/>')
    for x, y, r in ((58, 62, 6), (146, 70, 7), (130, 44, 4), (160, 100, 5)):
        out.append('<circle cx="%d" cy="%d" r="%d" fill="#FFD6F0" opacity="0.7"/>' % (x, y, r))
    # A little crown of lightning.
    out.append('<path d="M78 30 L82 6 L92 20 L100 0 L108 20 L118 6 L122 30 Z" fill="%s" %s/>' % (SUNNY, stroke(2.8)))
    out.append('<circle cx="100" cy="22" r="4" fill="#5CE1FF" %s/>' % stroke(1.6))
    out += _angry_eye(76, 84, 17, 1)
    out += _angry_eye(124, 84, 17, -1)
    out.append('<path d="M82 112 Q100 100 118 112" fill="none" %s/>' % stroke(3.6))
    out.append('<path d="M88 108 L92 114 L96 106" fill="#FFFFFF" %s/>' % stroke(1.6))
    return svg(200, 200, out, defs)


def boss_crab():
    """boss3: a bossy crab with one big claw."""
    defs = radial("shell", [(0, "#FFC2B8", 1), (0.5, CORAL, 1), (1, "#C2382E", 1)], cx=0.35, cy=0.3, r=0.85)
    out = []
    for side in (-1, 1):
        for k in range(3):
            x0 = 100 + side * (40 + k * 10)
            y0 = 140 + k * 10
            out.append('<path d="M%d %d Q%d %d %d %d" fill="none" stroke="%s" stroke-width="9" stroke-linecap="round"/>'
                       % (x0, y0, x0 + side * 30, y0 + 4, x0 + side * 36, y0 + 32, OUTLINE))
            out.append('<path d="M%d %d Q%d %d %d %d" fill="none" stroke="%s" stroke-width="4.5" stroke-linecap="round"/>'
                       % (x0, y0, x0 + side * 30, y0 + 4, x0 + side * 36, y0 + 32, "#E04E43"))
    # Claws on arms.
    for side, big in ((-1, 1.25), (1, 0.9)):
        ax = 100 + side * 60
        out.append('<path d="M%d 112 Q%d 96 %d 72" fill="none" stroke="%s" stroke-width="12" stroke-linecap="round"/>' % (100 + side * 40, ax, ax + side * 6, OUTLINE))
        out.append('<path d="M%d 112 Q%d 96 %d 72" fill="none" stroke="%s" stroke-width="7" stroke-linecap="round"/>' % (100 + side * 40, ax, ax + side * 6, CORAL))
        cx, cy = ax + side * 8, 52
        s = big
        claw = ("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s L%s %s C%s %s %s %s %s %s Z"
                % (f(cx), f(cy + 24 * s), f(cx - side * 26 * s), f(cy + 14 * s), f(cx - side * 24 * s), f(cy - 24 * s),
                   f(cx), f(cy - 28 * s), f(cx + side * 16 * s), f(cy - 30 * s), f(cx + side * 24 * s), f(cy - 16 * s),
                   f(cx + side * 20 * s), f(cy - 8 * s), f(cx + side * 4 * s), f(cy - 6 * s),
                   f(cx + side * 20 * s), f(cy + 6 * s), f(cx + side * 10 * s), f(cy + 22 * s), f(cx), f(cy + 24 * s)))
        out.append('<path d="%s" fill="url(#shell)" %s/>' % (claw, stroke(3)))
        out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#FFFFFF" opacity="0.5"/>' % (f(cx - side * 10 * s), f(cy - 14 * s), f(5 * s), f(3 * s)))
    body = "M30 130 C26 96 60 80 100 80 C140 80 174 96 170 130 C166 156 136 166 100 166 C64 166 34 156 30 130 Z"
    out.append('<path d="%s" fill="url(#shell)" %s/>' % (body, stroke(3.2)))
    out.append('<path d="M48 110 Q60 96 82 92" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" opacity="0.45"/>')
    for x, y in ((60, 140), (140, 140), (100, 152), (124, 104)):
        out.append('<circle cx="%d" cy="%d" r="4" fill="#FFC2B8" opacity="0.8"/>' % (x, y))
    # Eyes on stalks.
    for side in (-1, 1):
        x = 100 + side * 20
        out.append('<path d="M%d 96 L%d 74" stroke="%s" stroke-width="9" stroke-linecap="round"/>' % (x, x + side * 2, OUTLINE))
        out.append('<path d="M%d 96 L%d 74" stroke="%s" stroke-width="4.5" stroke-linecap="round"/>' % (x, x + side * 2, CORAL))
        out += _angry_eye(x + side * 2, 68, 13, -side, pupil_dx=-side * 1)
    out.append('<path d="M84 130 Q100 118 116 130" fill="none" %s/>' % stroke(3.6))
    out.append('<path d="M76 118 Q80 114 84 118 M116 118 Q120 114 124 118" fill="none" stroke="#C2382E" stroke-width="2.4" stroke-linecap="round"/>')
    return svg(200, 200, out, defs)


def boss_puffer():
    """boss4: a puffed-up pufferfish in a huff."""
    defs = radial("body", [(0, "#FFF1B8", 1), (0.5, SUNNY, 1), (1, "#D99A00", 1)], cx=0.35, cy=0.3, r=0.85)
    out = []
    for i in range(18):
        a = i * 20
        tip = polar(100, 104, 90, a)
        l = polar(100, 104, 66, a - 7)
        r = polar(100, 104, 66, a + 7)
        out.append('<polygon points="%s" fill="#FFF1B8" %s/>' % (pts([l, tip, r]), stroke(2.6)))
    out.append('<path d="M24 104 L4 80 Q10 104 4 128 Z" fill="%s" %s/>' % (ORANGE, stroke(3)))
    out.append('<circle cx="100" cy="104" r="72" fill="url(#body)" %s/>' % stroke(3.2))
    out.append('<path d="M40 150 Q100 186 160 150 Q150 176 100 178 Q50 176 40 150 Z" fill="#FFF6D6" opacity="0.8"/>')
    for x, y in ((60, 64), (82, 50), (140, 58), (150, 90), (52, 100)):
        out.append('<circle cx="%d" cy="%d" r="5" fill="%s" opacity="0.6"/>' % (x, y, ORANGE))
    out.append('<path d="M48 84 C50 62 66 46 88 40" fill="none" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round" opacity="0.5"/>')
    out += _angry_eye(76, 92, 19, 1)
    out += _angry_eye(128, 92, 19, -1)
    out.append('<ellipse cx="104" cy="136" rx="14" ry="11" fill="%s" %s/>' % ("#FF8A7A", stroke(3)))
    out.append('<ellipse cx="104" cy="136" rx="6" ry="4.5" fill="#7A2A1A"/>')
    out.append('<ellipse cx="58" cy="124" rx="10" ry="6" fill="%s" opacity="0.5"/>' % CORAL)
    out.append('<ellipse cx="150" cy="124" rx="10" ry="6" fill="%s" opacity="0.5"/>' % CORAL)
    return svg(200, 200, out, defs)


def boss_gorvandril():
    """bossGorvandril5: Gorvandril, the crowned octopus with a monocle."""
    defs = (radial("head", [(0, "#C9A8FF", 1), (0.5, "#7B4FCF", 1), (1, "#45267F", 1)], cx=0.35, cy=0.28, r=0.85)
            + radial("gem", [(0, "#FFFFFF", 1), (0.5, LEAF, 1), (1, "#168A80", 1)], cx=0.4, cy=0.35, r=0.65))
    out = []
    for x in (34, 58, 82, 118, 142, 166):
        side = -1 if x < 100 else 1
        d = "M%d 120 C%d 150 %d 160 %d 176 C%d 192 %d 194 %d 184" % (x, x + side * 4, x + side * 20, x + side * 12,
                                                                   x + side * 6, x + side * 24, x + side * 26)
        out.append('<path d="%s" fill="none" stroke="%s" stroke-width="20" stroke-linecap="round"/>' % (d, OUTLINE))
        out.append('<path d="%s" fill="none" stroke="#7B4FCF" stroke-width="14" stroke-linecap="round"/>' % d)
        for k in range(3):
            px, py = x + side * (4 + k * 5), 140 + k * 14
            out.append('<circle cx="%d" cy="%d" r="3" fill="#E2CCFF"/>' % (px, py))
    head = "M28 118 C20 58 56 26 100 26 C144 26 180 58 172 118 C160 140 40 140 28 118 Z"
    out.append('<path d="%s" fill="url(#head)" %s/>' % (head, stroke(3.2)))
    out.append('<path d="M46 84 C48 58 66 42 92 38" fill="none" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round" opacity="0.4"/>')
    for x, y, r in ((56, 100, 7), (150, 96, 8), (140, 56, 5), (66, 62, 4)):
        out.append('<circle cx="%d" cy="%d" r="%d" fill="#C9A8FF" opacity="0.6"/>' % (x, y, r))
    # Crown.
    out.append('<path d="M66 36 L62 6 L82 22 L100 0 L118 22 L138 6 L134 36 Z" fill="%s" %s/>' % (GOLD, stroke(3)))
    out.append('<path d="M66 36 L134 36" stroke="%s" stroke-width="3"/>' % OUTLINE)
    out.append('<circle cx="100" cy="24" r="6" fill="url(#gem)" %s/>' % stroke(1.8))
    out.append('<circle cx="76" cy="27" r="3" fill="%s"/>' % PINK)
    out.append('<circle cx="124" cy="27" r="3" fill="%s"/>' % PINK)
    out += _angry_eye(74, 86, 18, 1)
    out += _angry_eye(126, 86, 18, -1)
    # Monocle on the right eye.
    out.append('<circle cx="126" cy="86" r="23" fill="none" stroke="%s" stroke-width="7"/>' % OUTLINE)
    out.append('<circle cx="126" cy="86" r="23" fill="none" stroke="%s" stroke-width="3.5"/>' % GOLD)
    out.append('<path d="M148 94 Q160 120 152 150" fill="none" stroke="%s" stroke-width="2" stroke-linecap="round"/>' % GOLD)
    # Curled moustache and a smug grin.
    out.append('<path d="M100 112 C90 104 76 106 70 116 C66 108 72 100 82 100 C90 100 96 104 100 108 C104 104 110 100 118 100 '
               'C128 100 134 108 130 116 C124 106 110 104 100 112 Z" fill="%s" %s/>' % (OUTLINE, stroke(1.5)))
    out.append('<path d="M86 122 Q100 130 114 122" fill="none" %s/>' % stroke(3.4))
    return svg(200, 200, out, defs)


# ---------------------------------------------------------------- classic burst

BOOM_CONFETTI = [CORAL, SUNNY, LIME, SKY, PINK, ORANGE]


def boom_frame(i):
    """A cartoon pop: a star flash, a ring of splashing drops, scales and bubbles
    flying out, then the bubbles drift up and fade."""
    c = 48
    rnd = random.Random(31)
    defs = (radial("core", [(0, "#FFFFFF", 1), (0.55, "#FFF6C2", 1), (1, GOLD_LIGHT, 1)])
            + radial("drop", [(0, "#FFFFFF", 1), (0.6, FOAM, 1), (1, SKY, 1)], cx=0.35, cy=0.3, r=0.8))
    out = []
    # Star flash: grows to its largest by frame 3; then only its white heart
    # is left, shrinking and fading by frame 6 (white fades cleanly over any sea).
    jitter = [1, 0.85, 1.08, 0.9, 1.02, 0.82, 1.1, 0.88, 0.96, 0.86]
    if i <= 3:
        grow = (i + 1) / 4.0
        r_out = 12 + 30 * grow
        r_in = r_out * 0.55
        out.append('<polygon points="%s" fill="%s" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>'
                   % (pts(star_points(c, c, r_out, r_in, 10, jitter=jitter)), ORANGE, "#E0561B"))
        out.append('<polygon points="%s" fill="url(#core)"/>'
                   % (pts(star_points(c, c, r_out * 0.78, r_in * 0.8, 10, rotation_deg=-72, jitter=jitter))))
        if i <= 1:
            out.append('<circle cx="48" cy="48" r="%s" fill="#FFFFFF"/>' % f(8 + 6 * i))
    elif i <= 6:
        k = (i - 3) / 3.0
        r_out = 33 * (1 - 0.35 * k)
        out.append('<polygon points="%s" fill="#FFFFFF" opacity="%s"/>'
                   % (pts(star_points(c, c, r_out, r_out * 0.62, 10, rotation_deg=-72, jitter=jitter)), f(0.9 - 0.75 * k)))
    # A white splash ring.
    if 3 <= i <= 8:
        k = (i - 3) / 5.0
        out.append('<circle cx="48" cy="48" r="%s" fill="none" stroke="#FFFFFF" stroke-width="%s" opacity="%s"/>'
                   % (f(30 + 14 * k), f(7 * (1 - k) + 1), f(0.9 * (1 - k) + 0.1)))
    # Drops and scales flying out.
    if 2 <= i <= 9:
        k = (i - 2) / 7.0
        for n in range(8):
            a = n * 45 + 20
            dist = 22 + 24 * math.sin(k * math.pi / 2)
            x, y = polar(c, c, dist, a)
            y += 10 * k * k
            s = 5.5 * (1 - 0.6 * k)
            opacity = 1 if k < 0.7 else max(0.0, 1 - (k - 0.7) / 0.3)
            drop = ("M0 %s C%s %s %s %s %s %s A%s %s 0 0 1 %s %s C%s %s %s %s 0 %s Z"
                    % (f(-1.9 * s), f(0.8 * s), f(-0.8 * s), f(s), f(-0.2 * s), f(s), f(0.25 * s),
                       f(s), f(s), f(-s), f(0.25 * s), f(-s), f(-0.2 * s), f(-0.8 * s), f(-0.8 * s), f(-1.9 * s)))
            out.append('<path d="%s" fill="url(#drop)" stroke="%s" stroke-width="1.5" opacity="%s" '
                       'transform="translate(%s %s) rotate(%s)"/>' % (drop, SEA_LIGHT, f(opacity), f(x), f(y), f(a + 90)))
        for n in range(6):
            a = n * 60 + 45
            dist = 16 + 30 * math.sin(k * math.pi / 2)
            x, y = polar(c, c, dist, a)
            y += 14 * k * k
            s = 3.2 * (1 - 0.5 * k)
            opacity = 1 if k < 0.6 else max(0.0, 1 - (k - 0.6) / 0.4)
            out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" stroke="%s" stroke-width="1.2" opacity="%s" transform="rotate(%d %s %s)"/>'
                       % (f(x), f(y), f(s * 1.4), f(s), BOOM_CONFETTI[n], OUTLINE, f(opacity), a + 180 * k, f(x), f(y)))
    # Bubbles that linger and rise.
    if i >= 3:
        k = (i - 3) / 8.0
        for n in range(6):
            a = n * 60 + rnd.random() * 40
            dist = 14 + 22 * math.sin(min(1.0, k * 1.6) * math.pi / 2)
            x, y = polar(c, c, dist, a)
            y -= 16 * k
            r = (3 + (n % 3) * 1.6) * (0.6 + 0.6 * min(1.0, k * 2))
            opacity = 1.0 if k < 0.55 else max(0.0, 1 - (k - 0.55) / 0.52)
            out.append('<circle cx="%s" cy="%s" r="%s" fill="%s" fill-opacity="0.25" stroke="#FFFFFF" stroke-width="1.5" opacity="%s"/>'
                       % (f(x), f(y), f(r), SKY, f(opacity)))
            out.append('<circle cx="%s" cy="%s" r="%s" fill="#FFFFFF" opacity="%s"/>'
                       % (f(x - r * 0.35), f(y - r * 0.35), f(r * 0.3), f(opacity)))
    return svg(96, 96, out, defs)


def write_all(w):
    w.put("gameGrid", game_grid())
    w.put("gameGridCandy", game_grid_candy())
    w.put("gameGridAlien", game_grid_alien())
    w.put("gameGridPoop", game_grid_poop())
    w.put("blackHole", black_hole(None))
    for n in range(1, 5):
        w.put("blackHole%d" % n, black_hole(n))
    w.put("blackHoleRandom", black_hole(0))
    w.put("bigFishImplosionBody", big_fish_body())
    w.put("bigFishImplosionEyes", big_fish_eyes())
    w.put("bigFishImplosionLeft", big_fish_hand(False))
    w.put("bigFishImplosionRight", big_fish_hand(True))
    w.put("boss2", boss_jelly())
    w.put("boss3", boss_crab())
    w.put("boss4", boss_puffer())
    w.put("bossGorvandril5", boss_gorvandril())
    for i in range(12):
        w.put("boomClassic_%03d" % i, boom_frame(i))
