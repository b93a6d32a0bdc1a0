#!/usr/bin/env python3
"""Writes the first half of the interface sprites as SVG files: training
icons, alerts, arrows, level buttons, boost icons, button backgrounds, combo
stars, life digits, done marks, social and flag icons, the gold fish, the
hands and the dialog panels.

    python3 tools/artgen/gui1.py [repo root]

The SVGs it writes are the committed sources; rerunning gives the same files.
Sprites shown at the offset scale 1/1.66 are drawn 1.66 times their on-screen
size, so they stay sharp on big screens."""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svgkit import OUTLINE, linear, mix, n, pts, radial, smooth, svg, write

SEA_DEEP, SEA, SEA_LIGHT, SEA_PALE = "#0B3D62", "#1565A8", "#2A9BD8", "#7FD3F7"
FOAM, SAND = "#E8F7FF", "#F2D49B"
CORAL, YELLOW, ORANGE, LIME = "#FF6F61", "#FFD23F", "#FF9F1C", "#8BD346"
LEAF, PURPLE, PINK, GOLD, GOLD_HI = "#2EC4B6", "#9B5DE5", "#F15BB5", "#F5B700", "#FFE680"
GOLD_DARK = "#8A5A00"
WHITE = "#FFFFFF"

# Medal metals of the three training tiers: (light, mid, dark).
METALS = {
    1: ("#F8C08A", "#D9823A", "#8A4A1C"),   # bronze
    2: ("#F4F8FB", "#BCCAD8", "#66788C"),   # silver
    3: (GOLD_HI, GOLD, GOLD_DARK),          # gold
}

SPRITES = {}


def sprite(name, atlas="GuiLinear"):
    def register(make):
        SPRITES[name] = (atlas, make)
        return make
    return register


def exact(value):
    """A number for transforms, where one decimal is not enough."""
    text = f"{value:.4f}".rstrip("0").rstrip(".")
    return "0" if text in ("", "-0") else text


def line_attrs(width, colour=OUTLINE):
    return (f'stroke="{colour}" stroke-width="{n(width)}" stroke-linejoin="round" '
            f'stroke-linecap="round"')


def rrect(x, y, w, h, r, attrs):
    return (f'<rect x="{n(x)}" y="{n(y)}" width="{n(w)}" height="{n(h)}" rx="{n(r)}" '
            f'ry="{n(r)}" {attrs}/>\n')


def star_d(cx, cy, r_out, r_in, count=5, rotation=-90.0):
    points = []
    for i in range(count * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rotation + i * 180.0 / count)
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return "M" + " L".join(f"{n(x)} {n(y)}" for x, y in points) + " Z"


def round_star_d(cx, cy, r_out, r_in, count=5, rotation=-90.0):
    """A star with softened points: each corner eased through a curve."""
    points = []
    for i in range(count * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rotation + i * 180.0 / count)
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    d = ""
    total = len(points)
    for i in range(total):
        p = points[i]
        prev = points[i - 1]
        nxt = points[(i + 1) % total]
        k = 0.16 if i % 2 == 0 else 0.1
        a = (p[0] + (prev[0] - p[0]) * k, p[1] + (prev[1] - p[1]) * k)
        b = (p[0] + (nxt[0] - p[0]) * k, p[1] + (nxt[1] - p[1]) * k)
        d += ("M" if i == 0 else " L") + f"{n(a[0])} {n(a[1])} Q{n(p[0])} {n(p[1])} {n(b[0])} {n(b[1])}"
    return d + " Z"


def gear_d(cx, cy, r_out, r_in, teeth, hole=0.0, rotation=0.0):
    points = []
    steps = teeth * 4
    for i in range(steps):
        a = math.radians(rotation + i * 360.0 / steps)
        r = r_out if i % 4 in (1, 2) else r_in
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    d = "M" + " L".join(f"{n(x)} {n(y)}" for x, y in points) + " Z"
    if hole > 0:
        d += (f" M{n(cx + hole)} {n(cy)} A{n(hole)} {n(hole)} 0 1 0 {n(cx - hole)} {n(cy)} "
              f"A{n(hole)} {n(hole)} 0 1 0 {n(cx + hole)} {n(cy)} Z")
    return d


def gloss(x, y, w, h, r, gid, strength=0.7):
    """The soft white sheen on the upper part of a button body."""
    defs = linear(gid, [(0, WHITE, strength), (1, WHITE, 0.05)])
    body = rrect(x, y, w, h, r, f'fill="url(#{gid})"')
    return defs, body


def glossy_body(key, x, y, w, h, r, top, bottom, rim=OUTLINE, shade=True, width=3):
    """A rounded button body: soft base shadow, top-to-bottom fill, outline,
    a lighter inner bottom band and a gloss on the upper half."""
    defs = linear(f"{key}Fill", [(0, top), (1, bottom)])
    body = ""
    if shade:
        body += rrect(x, y + 4, w, h, r, f'fill="{SEA_DEEP}" fill-opacity="0.35"')
    body += rrect(x, y, w, h, r, f'fill="url(#{key}Fill)" {line_attrs(width, rim)}')
    inset = width * 0.5 + 2
    body += rrect(x + inset, y + h * 0.55, w - 2 * inset, h * 0.45 - inset, max(1, r - inset),
                  f'fill="{bottom}" fill-opacity="0.45"')
    gd, gb = gloss(x + w * 0.05, y + inset, w * 0.9, h * 0.42, min(r, h * 0.21), f"{key}Gloss")
    return defs + gd, body + gb


def union(shapes, fill, outline, width, extra=""):
    """Shapes drawn as one silhouette: the outlines go below the fills, so
    only the outer edge of the whole group shows a line."""
    under = "".join(s.replace("FILL", f'fill="{outline}" {line_attrs(width * 2, outline)}') for s in shapes)
    over = "".join(s.replace("FILL", f'fill="{fill}"{extra}') for s in shapes)
    return under + over


# ------------------------------------------------------------------ emblems

def brain(cx, cy, s, key, base, lite, deep, ow=2.5):
    """A friendly cartoon brain of half-width s."""
    lobes = [(-0.52, -0.38, 0.40), (-0.14, -0.58, 0.40), (0.22, -0.56, 0.40), (0.56, -0.3, 0.40),
             (-0.66, 0.12, 0.36), (0.68, 0.12, 0.36), (-0.3, 0.1, 0.48), (0.3, 0.1, 0.48),
             (-0.4, 0.44, 0.34), (0.06, 0.46, 0.36), (0.46, 0.42, 0.32)]
    shapes = [f'<circle cx="{n(cx + x * s)}" cy="{n(cy + y * s)}" r="{n(r * s)}" FILL/>\n'
              for x, y, r in lobes]
    defs = radial(f"{key}B", [(0, lite), (0.65, base), (1, deep)], cx=0.38, cy=0.3, r=0.75)
    body = union(shapes, f"url(#{key}B)", OUTLINE, ow)
    fold = line_attrs(ow * 0.8, deep)
    P = lambda x, y: f"{n(cx + x * s)} {n(cy + y * s)}"
    folds = [
        f"M{P(0.02, -0.86)} C{P(0.12, -0.5)} {P(-0.1, -0.2)} {P(0.02, 0.2)} S{P(0.0, 0.6)} {P(-0.04, 0.74)}",
        f"M{P(-0.62, -0.36)} C{P(-0.46, -0.2)} {P(-0.3, -0.38)} {P(-0.2, -0.22)}",
        f"M{P(-0.82, 0.12)} C{P(-0.6, 0.02)} {P(-0.54, 0.3)} {P(-0.36, 0.24)}",
        f"M{P(-0.5, 0.52)} C{P(-0.36, 0.36)} {P(-0.2, 0.6)} {P(-0.14, 0.42)}",
        f"M{P(0.28, -0.5)} C{P(0.36, -0.3)} {P(0.56, -0.36)} {P(0.62, -0.18)}",
        f"M{P(0.3, 0.0)} C{P(0.46, 0.12)} {P(0.62, 0.0)} {P(0.8, 0.16)}",
        f"M{P(0.2, 0.5)} C{P(0.32, 0.34)} {P(0.46, 0.6)} {P(0.58, 0.44)}",
    ]
    for d in folds:
        body += f'<path d="{d}" fill="none" {fold}/>\n'
    body += (f'<ellipse cx="{n(cx - 0.42 * s)}" cy="{n(cy - 0.55 * s)}" rx="{n(0.22 * s)}" '
             f'ry="{n(0.11 * s)}" transform="rotate(-25 {n(cx - 0.42 * s)} {n(cy - 0.55 * s)})" '
             f'fill="{WHITE}" fill-opacity="0.7"/>\n')
    return defs, body


def gear(cx, cy, r, key, ow=2.5, colour=YELLOW, rotation=8):
    defs = radial(f"{key}G", [(0, GOLD_HI), (0.7, colour), (1, ORANGE)], cx=0.4, cy=0.35)
    body = (f'<path d="{gear_d(cx, cy, r, r * 0.74, 8, r * 0.3, rotation)}" fill="url(#{key}G)" '
            f'fill-rule="evenodd" {line_attrs(ow)}/>\n')
    body += (f'<circle cx="{n(cx)}" cy="{n(cy)}" r="{n(r * 0.52)}" fill="none" '
             f'stroke="{ORANGE}" stroke-width="{n(ow * 0.8)}"/>\n')
    return defs, body


def certificate(cx, cy, s, key, seal, ow=2.5):
    """A rolled certificate with text lines and a seal in the tier metal;
    s is its half-height."""
    w, h = s * 1.5, s * 2
    x0, y0 = cx - w / 2, cy - h / 2
    light_, mid, deep = seal
    defs = linear(f"{key}P", [(0, "#FFFDF5"), (1, SAND)])
    body = rrect(x0, y0 + h * 0.06, w, h * 0.88, s * 0.08, f'fill="url(#{key}P)" {line_attrs(ow)}')
    # the two rolls
    for yy in (y0, y0 + h * 0.88):
        body += rrect(x0 - w * 0.08, yy, w * 1.16, h * 0.12, h * 0.06, f'fill="{SAND}" {line_attrs(ow)}')
        body += (f'<line x1="{n(x0 - w * 0.02)}" y1="{n(yy + h * 0.045)}" x2="{n(x0 + w * 1.02)}" '
                 f'y2="{n(yy + h * 0.045)}" stroke="{WHITE}" stroke-opacity="0.7" '
                 f'stroke-width="{n(ow * 0.7)}" stroke-linecap="round"/>\n')
    # text lines
    for i, frac in enumerate((0.72, 0.56, 0.64, 0.4)):
        yy = y0 + h * (0.25 + i * 0.13)
        xs = x0 + w * 0.16
        body += (f'<line x1="{n(xs)}" y1="{n(yy)}" x2="{n(xs + w * frac)}" y2="{n(yy)}" '
                 f'stroke="{SEA_LIGHT}" stroke-width="{n(s * 0.1)}" stroke-linecap="round"/>\n')
    # seal with ribbon tails at the lower right
    sx, sy, sr = cx + w * 0.3, cy + h * 0.26, s * 0.3
    for dx in (-0.45, 0.45):
        tail = [(sx + dx * sr * 0.6, sy), (sx + dx * sr * 1.3, sy + sr * 2.0),
                (sx + dx * sr * 0.7, sy + sr * 1.6), (sx + dx * sr * 0.2, sy + sr * 2.0)]
        body += f'<polygon points="{pts(tail)}" fill="{CORAL}" {line_attrs(ow * 0.8)}/>\n'
    defs += radial(f"{key}S", [(0, light_), (0.6, mid), (1, deep)], cx=0.35, cy=0.3)
    body += (f'<path d="{round_star_d(sx, sy, sr * 1.15, sr * 0.9, 12)}" fill="url(#{key}S)" '
             f'{line_attrs(ow * 0.8)}/>\n')
    body += (f'<circle cx="{n(sx)}" cy="{n(sy)}" r="{n(sr * 0.55)}" fill="none" stroke="{deep}" '
             f'stroke-width="{n(ow * 0.7)}"/>\n')
    return defs, body


def laurel(cx, cy, r, key, ow=2.0):
    """Two leafy branches hugging the lower half of a medal."""
    body = ""
    for side in (-1, 1):
        for i in range(6):
            a = math.radians(90 + side * (40 + i * 21))
            x, y = cx + r * math.cos(a), cy + r * math.sin(a)
            angle = math.degrees(a) + (90 if side > 0 else -90) + side * 25
            body += (f'<ellipse cx="{n(x)}" cy="{n(y)}" rx="{n(r * 0.08)}" ry="{n(r * 0.17)}" '
                     f'transform="rotate({n(angle + 90)} {n(x)} {n(y)})" fill="{LIME}" '
                     f'{line_attrs(ow, "#2F6B1E")}/>\n')
    return "", body


def medal_icon(size, tier, emblem, key):
    """One training icon: a tier-metal medal with the emblem on a sea-blue
    face, a banner with one star per tier and, for the top tier, a laurel."""
    light_, mid, deep = METALS[tier]
    defs = radial(f"{key}Rim", [(0, light_), (0.55, mid), (1, deep)], cx=0.35, cy=0.3, r=0.75)
    defs += radial(f"{key}Face", [(0, SEA_LIGHT), (0.7, SEA), (1, SEA_DEEP)], cx=0.4, cy=0.35, r=0.7)
    body = ""
    cx, cy = 65, 60
    if tier == 3:
        d, b = laurel(cx, cy + 2, 58, key)
        defs += d
        body += b
    body += f'<circle cx="{cx}" cy="{cy}" r="50" fill="url(#{key}Rim)" {line_attrs(3)}/>\n'
    body += (f'<circle cx="{cx}" cy="{cy}" r="45" fill="none" stroke="{light_}" stroke-width="2" '
             f'stroke-opacity="0.8"/>\n')
    body += f'<circle cx="{cx}" cy="{cy}" r="40" fill="url(#{key}Face)" {line_attrs(2.5, deep)}/>\n'
    body += (f'<path d="M{cx - 34} {cy - 12} A36 36 0 0 1 {cx + 14} {cy - 36}" fill="none" '
             f'stroke="{WHITE}" stroke-opacity="0.35" stroke-width="5" stroke-linecap="round"/>\n')
    if emblem == "memoryBrain":
        d, b = brain(cx, cy - 1, 30, key, PINK, "#FFC2E6", "#B8338A")
    elif emblem == "logicBrain":
        d, b = brain(cx - 4, cy - 4, 27, key, PURPLE, "#D9C2FF", "#6633A8")
        d2, b2 = gear(cx + 18, cy + 16, 15, key)
        d, b = d + d2, b + b2
    elif emblem == "memoryList":
        d, b = certificate(cx - 2, cy, 27, key, METALS[tier])
        d2, b2 = brain(cx - 10, cy - 22, 9, key + "m", PINK, "#FFC2E6", "#B8338A", ow=1.6)
        d, b = d + d2, b + b2
    else:
        d, b = certificate(cx - 2, cy, 27, key, METALS[tier])
        d2, b2 = gear(cx - 12, cy - 20, 10, key + "g", ow=1.8)
        d, b = d + d2, b + b2
    defs += d
    body += b
    # banner with the tier's stars
    banner = [(18, 96), (30, 96), (30, 118), (22, 122), (24, 110)]
    body += f'<polygon points="{pts(banner)}" fill="{mix(CORAL, "#000000", 0.25)}" {line_attrs(2.5)}/>\n'
    mirror = [(130 - x, y) for x, y in banner]
    body += f'<polygon points="{pts(mirror)}" fill="{mix(CORAL, "#000000", 0.25)}" {line_attrs(2.5)}/>\n'
    body += (f'<path d="M26 94 Q65 104 104 94 L104 114 Q65 124 26 114 Z" fill="{CORAL}" '
             f'{line_attrs(2.5)}/>\n')
    body += (f'<path d="M30 98 Q65 107 100 98" fill="none" stroke="{WHITE}" stroke-opacity="0.45" '
             f'stroke-width="2.5" stroke-linecap="round"/>\n')
    for i in range(tier):
        sx = 65 + (i - (tier - 1) / 2) * 20
        sy = 109 + abs(i - (tier - 1) / 2) * -1.5
        body += f'<path d="{round_star_d(sx, sy, 8, 3.6)}" fill="{GOLD_HI}" {line_attrs(1.8, GOLD_DARK)}/>\n'
    scale = size / 130.0
    if size != 130:
        body = f'<g transform="scale({exact(scale)})">\n{body}</g>\n'
    return svg(size, size, body, defs)


TIER_SIZE = {1: 92, 2: 110, 3: 130}

for _tier in (1, 2, 3):
    for _name, _emblem in (("achMemoryBrain", "memoryBrain"), ("achMemoryList", "memoryList"),
                           ("achLogicBrain", "logicBrain"), ("achLogicList", "logicList")):
        def _make(t=_tier, e=_emblem, nm=_name):
            return medal_icon(TIER_SIZE[t], t, e, nm + str(t))
        SPRITES[_name + str(_tier)] = ("GuiLinear2", _make)


# ------------------------------------------------------------ light effects

@sprite("achAura")
def ach_aura():
    defs = radial("aura", [(0, WHITE, 0), (0.45, WHITE, 0.05), (0.7, WHITE, 0.8), (0.82, WHITE, 0.35),
                           (1, WHITE, 0)])
    defs += radial("auraCore", [(0, WHITE, 0.45), (1, WHITE, 0)])
    body = '<circle cx="48" cy="48" r="48" fill="url(#aura)"/>\n'
    body += '<circle cx="48" cy="48" r="22" fill="url(#auraCore)"/>\n'
    return svg(96, 96, body, defs)


@sprite("achFare")
def ach_fare():
    # a spark that flies towards the top of the picture
    defs = radial("fare", [(0, WHITE, 1), (0.3, WHITE, 0.75), (0.7, WHITE, 0.2), (1, WHITE, 0)])
    defs += radial("fareCore", [(0, WHITE, 1), (1, WHITE, 0)])
    body = '<ellipse cx="14" cy="26" rx="12" ry="24" fill="url(#fare)"/>\n'
    body += f'<path d="{star_d(14, 18, 11, 2.2, 4)}" fill="{WHITE}" fill-opacity="0.9"/>\n'
    body += '<circle cx="14" cy="18" r="5" fill="url(#fareCore)"/>\n'
    return svg(28, 52, body, defs)


@sprite("achLight")
def ach_light():
    # a ray of light: bright head at the top, a long fading tail
    defs = radial("ray", [(0, WHITE, 1), (0.35, WHITE, 0.6), (0.75, WHITE, 0.15), (1, WHITE, 0)],
                  cx=0.5, cy=0.3, r=0.7)
    body = '<ellipse cx="11" cy="42" rx="10" ry="40" fill="url(#ray)"/>\n'
    body += '<ellipse cx="11" cy="22" rx="3" ry="14" fill="#FFFFFF" fill-opacity="0.8"/>\n'
    return svg(22, 84, body, defs)


@sprite("clickArea", "Graphics")
def click_area():
    defs = radial("tap", [(0, WHITE, 0.25), (0.5, WHITE, 0.15), (0.72, WHITE, 0.9), (0.86, WHITE, 0.35),
                          (1, WHITE, 0)])
    body = '<circle cx="40" cy="40" r="40" fill="url(#tap)"/>\n'
    return svg(80, 80, body, defs)


# ------------------------------------------------------------------- alerts

def exclamation(cx, cy, h, colour, ow, outline=None):
    """An exclamation mark of height h drawn as a bar and a dot."""
    body = ""
    bar_top, bar_bottom = cy - h / 2, cy + h * 0.18
    dot_y, width = cy + h * 0.42, h * 0.2
    if outline:
        body += (f'<line x1="{n(cx)}" y1="{n(bar_top)}" x2="{n(cx)}" y2="{n(bar_bottom)}" '
                 f'stroke="{outline}" stroke-width="{n(width + ow * 2)}" stroke-linecap="round"/>\n')
        body += f'<circle cx="{n(cx)}" cy="{n(dot_y)}" r="{n(width * 0.62 + ow)}" fill="{outline}"/>\n'
    body += (f'<line x1="{n(cx)}" y1="{n(bar_top)}" x2="{n(cx)}" y2="{n(bar_bottom)}" '
             f'stroke="{colour}" stroke-width="{n(width)}" stroke-linecap="round"/>\n')
    body += f'<circle cx="{n(cx)}" cy="{n(dot_y)}" r="{n(width * 0.62)}" fill="{colour}"/>\n'
    return body


@sprite("alert")
def alert():
    defs = linear("warn", [(0, GOLD_HI), (0.5, YELLOW), (1, ORANGE)])
    tri = "M32 6 Q36 6 38 10 L60 52 Q62 58 56 58 L8 58 Q2 58 4 52 L26 10 Q28 6 32 6 Z"
    body = f'<path d="{tri}" transform="translate(0 3)" fill="{SEA_DEEP}" fill-opacity="0.3"/>\n'
    body += f'<path d="{tri}" fill="url(#warn)" {line_attrs(3)}/>\n'
    body += '<path d="M26 18 L31 11" stroke="#FFFFFF" stroke-opacity="0.8" stroke-width="3" stroke-linecap="round"/>\n'
    body += exclamation(32, 37, 28, OUTLINE, 0)
    return svg(64, 64, body, defs)


def alert_badge(cx, cy, r, key):
    defs = radial(f"{key}Badge", [(0, "#FF9C8F"), (0.6, CORAL), (1, "#C73A2E")], cx=0.38, cy=0.32)
    body = f'<circle cx="{n(cx)}" cy="{n(cy + 2)}" r="{n(r)}" fill="{SEA_DEEP}" fill-opacity="0.3"/>\n'
    body += f'<circle cx="{n(cx)}" cy="{n(cy)}" r="{n(r)}" fill="url(#{key}Badge)" {line_attrs(3)}/>\n'
    body += (f'<ellipse cx="{n(cx - r * 0.35)}" cy="{n(cy - r * 0.5)}" rx="{n(r * 0.35)}" '
             f'ry="{n(r * 0.2)}" transform="rotate(-30 {n(cx - r * 0.35)} {n(cy - r * 0.5)})" '
             f'fill="#FFFFFF" fill-opacity="0.55"/>\n')
    body += exclamation(cx, cy, r * 1.2, WHITE, 2, OUTLINE)
    return defs, body


@sprite("alertSign")
def alert_sign():
    defs, body = alert_badge(30, 29, 26, "sign")
    return svg(60, 60, body, defs)


@sprite("alertSignGlow")
def alert_sign_glow():
    defs = radial("halo", [(0, GOLD_HI, 0.9), (0.45, YELLOW, 0.55), (0.75, ORANGE, 0.18), (1, ORANGE, 0)])
    body = '<circle cx="42" cy="42" r="42" fill="url(#halo)"/>\n'
    d, b = alert_badge(42, 41, 24, "glow")
    return svg(84, 84, body + b, defs + d)


# ------------------------------------------------------------------- arrows

@sprite("arrow2")
def arrow2():
    defs = linear("arrow", [(0, GOLD_HI), (0.5, YELLOW), (1, ORANGE)])
    shape = "M6 17 L32 17 L32 6 Q33 3 36 5 L59 22 Q62 24 59 26 L36 43 Q33 45 32 42 L32 31 L6 31 Q3 31 3 28 L3 20 Q3 17 6 17 Z"
    body = f'<path d="{shape}" transform="translate(0 2)" fill="{SEA_DEEP}" fill-opacity="0.3"/>\n'
    body += f'<path d="{shape}" fill="url(#arrow)" {line_attrs(3)}/>\n'
    body += '<path d="M8 21 L33 21 M36 10 L50 20" stroke="#FFFFFF" stroke-opacity="0.7" stroke-width="3" stroke-linecap="round"/>\n'
    return svg(64, 48, body, defs)


@sprite("arrowSelector")
def arrow_selector():
    # points outwards (up); the window turns four of them onto a square's corners
    d = "M4 16 L14 5 L24 16"
    body = f'<path d="{d}" fill="none" {line_attrs(9)}/>\n'
    body += f'<path d="{d}" fill="none" {line_attrs(4.5, GOLD_HI)}/>\n'
    body += '<path d="M8 12 L14 5.5" fill="none" stroke="#FFFFFF" stroke-width="2" stroke-linecap="round"/>\n'
    return svg(28, 20, body)


# ------------------------------------------------------- level buttons

STAR_SLOTS = ((27, 80), (49, 83), (71, 80))


def level_item(key, stars, frame=None, locked=False):
    if locked:
        top, bottom, rim = "#8799AD", "#56687C", OUTLINE
    else:
        top, bottom, rim = SEA_LIGHT, SEA, OUTLINE
    defs, body = glossy_body(key, 3, 3, 92, 90, 16, top, bottom, rim, width=3)
    if frame:
        defs += linear(f"{key}Frame", [(0, GOLD_HI), (0.5, GOLD), (1, "#C98A00")])
        body += rrect(6.5, 6.5, 85, 83, 13, f'fill="none" stroke="url(#{key}Frame)" stroke-width="5"')
        body += rrect(9.5, 9.5, 79, 77, 10, f'fill="none" stroke="{GOLD_DARK}" stroke-width="1.2" stroke-opacity="0.6"')
    if locked:
        # dim slots instead of stars: nothing to win yet
        for x, y, r in ((26, 78, 4), (49, 82, 4), (72, 78, 4)):
            body += f'<circle cx="{x}" cy="{y}" r="{r}" fill="{OUTLINE}" fill-opacity="0.3"/>\n'
        return svg(98, 98, body, defs)
    for i, (x, y) in enumerate(STAR_SLOTS):
        if i < stars:
            body += f'<path d="{round_star_d(x, y, 11, 5)}" fill="{GOLD_HI}" {line_attrs(2.2, GOLD_DARK)}/>\n'
            body += (f'<path d="{round_star_d(x, y + 0.8, 7, 3.2)}" fill="{GOLD}" '
                     f'fill-opacity="0.7"/>\n')
            body += f'<circle cx="{n(x - 3)}" cy="{n(y - 4)}" r="1.8" fill="#FFFFFF" fill-opacity="0.9"/>\n'
        else:
            body += (f'<path d="{round_star_d(x, y, 10, 4.6)}" fill="{SEA_DEEP}" fill-opacity="0.55" '
                     f'{line_attrs(1.8, SEA_PALE)} stroke-opacity="0.7"/>\n')
    return svg(98, 98, body, defs)


for _i in range(4):
    SPRITES[f"bgLevelItemAch{_i}"] = ("GuiLinear", lambda i=_i: level_item(f"lvl{i}", i))
SPRITES["bgLevelItemAch3All"] = ("GuiLinear", lambda: level_item("lvlAll", 3, frame=True))
SPRITES["bgLevelItemLock"] = ("GuiLinear", lambda: level_item("lvlLock", 0, locked=True))


@sprite("bgLevelItemLight")
def level_item_light():
    # added over the button while highlighted: a bright rim fading inwards
    body = ""
    for i, alpha in enumerate((0.2, 0.35, 0.55, 0.8)):
        inset = 1 + (3 - i) * 3
        body += rrect(inset, inset, 98 - 2 * inset, 98 - 2 * inset, 18 - i,
                      f'fill="none" stroke="#FFFFFF" stroke-opacity="{alpha}" stroke-width="4"')
    defs = radial("lightFill", [(0, WHITE, 0.0), (0.7, WHITE, 0.06), (1, WHITE, 0.25)])
    body = rrect(2, 2, 94, 94, 18, 'fill="url(#lightFill)"') + body
    return svg(98, 98, body, defs)


# ----------------------------------------------------------- dark panels

@sprite("blackBg")
def black_bg():
    # nine-slice, 10-pixel borders: corners stay inside the border
    body = rrect(1, 1, 62, 62, 9, f'fill="#0A1F36" fill-opacity="0.9" stroke="{SEA_PALE}" '
                                 f'stroke-opacity="0.75" stroke-width="2"')
    body += rrect(4, 4, 56, 56, 6, 'fill="none" stroke="#FFFFFF" stroke-opacity="0.12" stroke-width="1.5"')
    return svg(64, 64, body)


@sprite("blackBgNormalize")
def black_bg_normalize():
    body = rrect(0, 0, 64, 64, 9, 'fill="#000000" fill-opacity="0.75"')
    return svg(64, 64, body)


@sprite("blackBgbig")
def black_bg_big():
    # stretched over the whole screen behind dialogs
    body = '<rect x="0" y="0" width="64" height="64" fill="#000814" fill-opacity="0.7"/>\n'
    return svg(64, 64, body)


@sprite("goldBg")
def gold_bg():
    # nine-slice, 5-pixel borders
    body = rrect(1, 1, 38, 38, 4.5, f'fill="#3A2604" fill-opacity="0.7" stroke="{GOLD}" stroke-width="2"')
    body += rrect(3.5, 3.5, 33, 33, 2.5, f'fill="none" stroke="{GOLD_HI}" stroke-opacity="0.6" stroke-width="1"')
    return svg(40, 40, body)


@sprite("goldLine")
def gold_line():
    # stretched along the screen edges; uniform from end to end
    defs = linear("goldLine", [(0, GOLD_HI, 0.0), (0.25, GOLD_HI, 0.9), (0.5, GOLD, 1), (0.8, "#C98A00", 0.8),
                               (1, "#C98A00", 0.0)])
    body = '<rect x="0" y="0" width="64" height="8" fill="url(#goldLine)"/>\n'
    return svg(64, 8, body, defs)


# ------------------------------------------------------------ boost icons

@sprite("boostImplosionIcon")
def boost_implosion():
    defs = radial("vortex", [(0, "#2B0F4D"), (0.5, PURPLE), (1, "#D6B8FF")], cx=0.5, cy=0.5, r=0.55)
    body = f'<circle cx="52" cy="52" r="30" fill="url(#vortex)" {line_attrs(3)}/>\n'
    for i in range(4):
        a0 = i * 90
        pts_ = []
        for k in range(14):
            t = k / 13
            a = math.radians(a0 + t * 200)
            r = 27 * (1 - t) + 3
            pts_.append((52 + r * math.cos(a), 52 + r * math.sin(a)))
        body += (f'<path d="{smooth(pts_, closed=False)}" fill="none" stroke="#F0E4FF" stroke-opacity="0.85" '
                 f'stroke-width="{n(3.2)}" stroke-linecap="round"/>\n')
    body += '<circle cx="52" cy="52" r="6" fill="#1B0A33"/>\n'
    # four arrows pulling inwards
    defs += linear("pull", [(0, GOLD_HI), (1, ORANGE)])
    arrow = "M-7 -50 L7 -50 L7 -38 L14 -38 L0 -26 L-14 -38 L-7 -38 Z"
    for i in range(4):
        body += (f'<path d="{arrow}" transform="translate(52 52) rotate({i * 90 + 45})" fill="url(#pull)" '
                 f'{line_attrs(2.5)}/>\n')
    body += '<ellipse cx="42" cy="38" rx="8" ry="4" transform="rotate(-35 42 38)" fill="#FFFFFF" fill-opacity="0.45"/>\n'
    return svg(104, 104, body, defs)


@sprite("boostTransformIcon")
def boost_transform():
    # two arrows chasing each other round a magic sparkle
    defs = linear("cycle", [(0, "#C7F28F"), (1, "#4E9A22")])
    body = ""
    cx, cy, r = 52, 52, 34
    for start in (200, 20):
        a0, a1 = math.radians(start), math.radians(start + 125)
        p0 = (cx + r * math.cos(a0), cy + r * math.sin(a0))
        p1 = (cx + r * math.cos(a1), cy + r * math.sin(a1))
        arc = f"M{n(p0[0])} {n(p0[1])} A{r} {r} 0 0 1 {n(p1[0])} {n(p1[1])}"
        body += f'<path d="{arc}" fill="none" {line_attrs(16)}/>\n'
        body += f'<path d="{arc}" fill="none" stroke="url(#cycle)" stroke-width="10" stroke-linecap="round"/>\n'
        tx, ty = -math.sin(a1), math.cos(a1)          # clockwise on screen
        nx, ny = math.cos(a1), math.sin(a1)
        head = [(p1[0] + tx * 16, p1[1] + ty * 16), (p1[0] + nx * 13 - tx * 2, p1[1] + ny * 13 - ty * 2),
                (p1[0] - nx * 13 - tx * 2, p1[1] - ny * 13 - ty * 2)]
        body += f'<polygon points="{pts(head)}" fill="#7CC43F" {line_attrs(3)}/>\n'
    body += f'<path d="{round_star_d(52, 52, 21, 9, 4, -90)}" fill="{GOLD_HI}" {line_attrs(2.5, GOLD_DARK)}/>\n'
    body += f'<path d="{round_star_d(52, 52, 10, 4.5, 4, -45)}" fill="#FFFFFF" fill-opacity="0.9"/>\n'
    for x, y, rr in ((20, 22, 5), (84, 84, 5), (88, 20, 3.5)):
        body += f'<path d="{star_d(x, y, rr, rr * 0.3, 4)}" fill="#FFFFFF"/>\n'
    return svg(104, 104, body, defs)


@sprite("boostTimeBombIcon")
def boost_time_bomb():
    defs = radial("bomb", [(0, "#5A6F8C"), (0.6, "#263650"), (1, "#111A29")], cx=0.35, cy=0.3)
    body = f'<path d="M62 32 Q70 18 82 20" fill="none" {line_attrs(7, "#6B4A2A")}/>\n'
    body += f'<path d="{star_d(84, 18, 12, 4, 8)}" fill="{YELLOW}" {line_attrs(1.5, ORANGE)}/>\n'
    body += '<circle cx="84" cy="18" r="4" fill="#FFFFFF"/>\n'
    body += rrect(50, 26, 18, 12, 3, f'fill="#55657A" {line_attrs(2.5)}')
    body += f'<circle cx="48" cy="60" r="32" fill="url(#bomb)" {line_attrs(3)}/>\n'
    body += f'<circle cx="48" cy="61" r="19" fill="{FOAM}" {line_attrs(2.5)}/>\n'
    for i in range(12):
        a = math.radians(i * 30)
        r0 = 15 if i % 3 else 13
        body += (f'<line x1="{n(48 + r0 * math.cos(a))}" y1="{n(61 + r0 * math.sin(a))}" '
                 f'x2="{n(48 + 17 * math.cos(a))}" y2="{n(61 + 17 * math.sin(a))}" stroke="{OUTLINE}" '
                 f'stroke-width="1.6" stroke-linecap="round"/>\n')
    body += f'<path d="M48 61 L48 49 M48 61 L57 65" fill="none" {line_attrs(3, CORAL)}/>\n'
    body += f'<circle cx="48" cy="61" r="2.5" fill="{OUTLINE}"/>\n'
    body += '<ellipse cx="32" cy="40" rx="8" ry="4" transform="rotate(-40 32 40)" fill="#FFFFFF" fill-opacity="0.5"/>\n'
    return svg(104, 104, body, defs)


def mine(lit):
    key = "on" if lit else "off"
    if lit:
        stops = [(0, "#FFD9A0"), (0.45, ORANGE), (1, "#C42B1E")]
        spike, lamp, band = "#FFB347", "#FFF6B0", "#FFD23F"
    else:
        stops = [(0, "#A9B8CA"), (0.55, "#5E7088"), (1, "#2C3A4E")]
        spike, lamp, band = "#8494A8", "#7A2A2A", "#8E9DB0"
    defs = radial(f"{key}Body", stops, cx=0.36, cy=0.32, r=0.7)
    body = ""
    if lit:
        defs += radial("heat", [(0, "#FF6F61", 0.55), (0.6, "#FF6F61", 0.2), (1, "#FF6F61", 0)])
        body += '<circle cx="36" cy="36" r="36" fill="url(#heat)"/>\n'
    for i in range(8):
        a = i * 45
        body += (f'<g transform="rotate({a} 36 36)"><rect x="33" y="4" width="6" height="12" rx="2" '
                 f'fill="{spike}" {line_attrs(2)}/><rect x="30.5" y="3" width="11" height="5" rx="2.5" '
                 f'fill="{spike}" {line_attrs(2)}/></g>\n')
    body += f'<circle cx="36" cy="36" r="22" fill="url(#{key}Body)" {line_attrs(2.5)}/>\n'
    body += (f'<path d="M15 40 Q36 48 57 40" fill="none" stroke="{band}" stroke-width="3" '
             f'stroke-opacity="0.8"/>\n')
    for x in (22, 36, 50):
        body += f'<circle cx="{x}" cy="{43.5 if x == 36 else 42}" r="1.6" fill="{OUTLINE}" fill-opacity="0.6"/>\n'
    body += f'<circle cx="36" cy="28" r="6" fill="{lamp}" {line_attrs(2)}/>\n'
    if lit:
        body += '<circle cx="36" cy="28" r="3" fill="#FFFFFF"/>\n'
    body += '<ellipse cx="27" cy="24" rx="6" ry="3" transform="rotate(-35 27 24)" fill="#FFFFFF" fill-opacity="0.55"/>\n'
    return svg(72, 72, body, defs)


SPRITES["boostMinesOff"] = ("Graphics", lambda: mine(False))
SPRITES["boostMinesOn"] = ("Graphics", lambda: mine(True))


# ------------------------------------------------------- button backgrounds

def pill_button(key, w, h, top, bottom, radius=None):
    r = radius if radius is not None else (h - 10) / 2
    defs, body = glossy_body(key, 3, 2, w - 6, h - 8, r, top, bottom)
    return svg(w, h, body, defs)


SPRITES["buttonBg1"] = ("GuiLinear", lambda: pill_button("bg1", 235, 76, YELLOW, ORANGE))
SPRITES["buttonBg2"] = ("GuiLinear", lambda: pill_button("bg2", 170, 70, SEA_LIGHT, SEA))
SPRITES["buttonBg3"] = ("GuiLinear", lambda: pill_button("bg3", 200, 76, "#C29BF2", PURPLE))
SPRITES["buttonBg4"] = ("GuiLinear", lambda: pill_button("bg4", 160, 76, "#B5E67F", "#5FA829"))
SPRITES["buttonBgRec1"] = ("GuiLinear", lambda: pill_button("rec1", 112, 86, YELLOW, ORANGE, 20))
SPRITES["buttonBgRec2"] = ("GuiLinear", lambda: pill_button("rec2", 96, 90, SEA_LIGHT, SEA, 18))


def circle_button(key, extend):
    w = 150 if extend else 92
    defs = radial(f"{key}Disc", [(0, SEA_PALE), (0.55, SEA_LIGHT), (1, SEA)], cx=0.4, cy=0.3, r=0.7)
    body = ""
    if extend:
        # the tab on the right holds the solution counter
        body += rrect(62, 33, 84, 42, 16, f'fill="{SEA_DEEP}" fill-opacity="0.35"')
        body += rrect(62, 29, 84, 42, 16, f'fill="{SEA}" {line_attrs(3)}')
        body += rrect(84, 33, 56, 34, 11, f'fill="{SEA_DEEP}" fill-opacity="0.6"')
    # price plate under the disc
    body += rrect(8, 78, 80, 32, 13, f'fill="{SEA_DEEP}" {line_attrs(3)}')
    body += rrect(13, 100, 70, 6, 3, f'fill="#FFFFFF" fill-opacity="0.1"')
    body += f'<circle cx="46" cy="48" r="42" fill="{SEA_DEEP}" fill-opacity="0.35"/>\n'
    body += f'<circle cx="46" cy="44" r="42" fill="url(#{key}Disc)" {line_attrs(3)}/>\n'
    body += f'<circle cx="46" cy="44" r="36" fill="none" stroke="#FFFFFF" stroke-opacity="0.25" stroke-width="3"/>\n'
    defs += linear(f"{key}Gloss", [(0, WHITE, 0.65), (1, WHITE, 0.0)])
    body += f'<ellipse cx="46" cy="24" rx="30" ry="16" fill="url(#{key}Gloss)"/>\n'
    return svg(w, 112, body, defs)


SPRITES["buttonBgCircle2"] = ("GuiLinear", lambda: circle_button("c2", False))
SPRITES["buttonBgCircle3"] = ("GuiLinear", lambda: circle_button("c3", True))


def coin(cx, cy, r, key, ow=2.5):
    """A gold coin seen from the front, with a star stamped in."""
    defs = radial(f"{key}Coin", [(0, GOLD_HI), (0.6, GOLD), (1, "#D18E00")], cx=0.38, cy=0.32, r=0.7)
    body = f'<circle cx="{n(cx)}" cy="{n(cy)}" r="{n(r)}" fill="url(#{key}Coin)" {line_attrs(ow, GOLD_DARK)}/>\n'
    body += (f'<circle cx="{n(cx)}" cy="{n(cy)}" r="{n(r * 0.74)}" fill="none" stroke="#C98A00" '
             f'stroke-width="{n(ow * 0.8)}"/>\n')
    body += f'<path d="{round_star_d(cx, cy, r * 0.46, r * 0.2)}" fill="#FFF3B0" {line_attrs(ow * 0.5, "#C98A00")}/>\n'
    body += (f'<ellipse cx="{n(cx - r * 0.4)}" cy="{n(cy - r * 0.45)}" rx="{n(r * 0.28)}" ry="{n(r * 0.14)}" '
             f'transform="rotate(-40 {n(cx - r * 0.4)} {n(cy - r * 0.45)})" fill="#FFFFFF" fill-opacity="0.75"/>\n')
    return defs, body


def coin_stack(cx, base_y, r, count, key, ow=2.5):
    """Coins lying flat in a pile, seen slightly from above."""
    ry = r * 0.42
    edge = r * 0.26
    defs = linear(f"{key}Edge", [(0, "#D18E00"), (0.5, GOLD), (1, "#B57800")], x1=0, y1=0, x2=1, y2=0)
    defs += radial(f"{key}Top", [(0, GOLD_HI), (0.7, GOLD), (1, "#D9A000")], cx=0.4, cy=0.35)
    body = ""
    for i in range(count):
        y = base_y - i * edge
        body += (f'<path d="M{n(cx - r)} {n(y - edge)} L{n(cx - r)} {n(y)} A{n(r)} {n(ry)} 0 0 0 {n(cx + r)} {n(y)} '
                 f'L{n(cx + r)} {n(y - edge)} Z" fill="url(#{key}Edge)" {line_attrs(ow, GOLD_DARK)}/>\n')
        body += (f'<ellipse cx="{n(cx)}" cy="{n(y - edge)}" rx="{n(r)}" ry="{n(ry)}" fill="url(#{key}Top)" '
                 f'{line_attrs(ow, GOLD_DARK)}/>\n')
    top = base_y - (count - 1) * edge - edge
    body += (f'<ellipse cx="{n(cx)}" cy="{n(top)}" rx="{n(r * 0.62)}" ry="{n(ry * 0.58)}" fill="none" '
             f'stroke="#C98A00" stroke-width="{n(ow * 0.7)}"/>\n')
    body += (f'<ellipse cx="{n(cx - r * 0.35)}" cy="{n(top - ry * 0.3)}" rx="{n(r * 0.22)}" ry="{n(ry * 0.22)}" '
             f'fill="#FFFFFF" fill-opacity="0.7"/>\n')
    return defs, body


def round_button(key, size, top, mid, bottom, content):
    c = size / 2
    r = size * 0.44
    defs = radial(f"{key}Disc", [(0, top), (0.6, mid), (1, bottom)], cx=0.4, cy=0.3, r=0.72)
    defs += linear(f"{key}Gloss", [(0, WHITE, 0.6), (1, WHITE, 0.0)])
    body = f'<circle cx="{n(c)}" cy="{n(c + 6)}" r="{n(r)}" fill="{SEA_DEEP}" fill-opacity="0.35"/>\n'
    body += f'<circle cx="{n(c)}" cy="{n(c)}" r="{n(r)}" fill="url(#{key}Disc)" {line_attrs(4)}/>\n'
    body += (f'<circle cx="{n(c)}" cy="{n(c)}" r="{n(r - 8)}" fill="none" stroke="#FFFFFF" '
             f'stroke-opacity="0.3" stroke-width="4"/>\n')
    d, b = content
    body += b
    body += f'<ellipse cx="{n(c)}" cy="{n(c - r * 0.52)}" rx="{n(r * 0.7)}" ry="{n(r * 0.36)}" fill="url(#{key}Gloss)"/>\n'
    return svg(size, size, body, defs + d)


@sprite("buttonBgGlobalAchievements", "GuiLinear2")
def button_trainings():
    # the trainings button is this picture alone: a gold medal with a brain
    defs = radial("trRim", [(0, GOLD_HI), (0.55, GOLD), (1, GOLD_DARK)], cx=0.35, cy=0.3, r=0.75)
    defs += radial("trFace", [(0, SEA_LIGHT), (0.7, SEA), (1, SEA_DEEP)], cx=0.4, cy=0.35, r=0.7)
    defs += linear("trGloss", [(0, WHITE, 0.55), (1, WHITE, 0.0)])
    body = '<circle cx="115" cy="121" r="98" fill="#0B3D62" fill-opacity="0.35"/>\n'
    body += f'<circle cx="115" cy="115" r="98" fill="url(#trRim)" {line_attrs(5)}/>\n'
    body += f'<circle cx="115" cy="115" r="88" fill="none" stroke="{GOLD_HI}" stroke-width="3"/>\n'
    for i in range(24):
        a = math.radians(i * 15)
        body += (f'<circle cx="{n(115 + 92.5 * math.cos(a))}" cy="{n(115 + 92.5 * math.sin(a))}" r="2.2" '
                 f'fill="{GOLD_DARK}" fill-opacity="0.55"/>\n')
    body += f'<circle cx="115" cy="115" r="80" fill="url(#trFace)" {line_attrs(4, GOLD_DARK)}/>\n'
    d, b = brain(115, 108, 56, "tr", PINK, "#FFC2E6", "#B8338A", ow=4)
    defs += d
    body += b
    for x, y, r in ((58, 64, 11), (176, 150, 9), (170, 62, 7)):
        body += f'<path d="{round_star_d(x, y, r, r * 0.42)}" fill="{GOLD_HI}" {line_attrs(2.5, GOLD_DARK)}/>\n'
    body += '<ellipse cx="115" cy="62" rx="62" ry="30" fill="url(#trGloss)"/>\n'
    return svg(230, 230, body, defs)


def shell(size, key, top, bottom, ridge_colour):
    """A scallop shell standing on its hinge."""
    s = size / 200.0
    P = lambda x, y: f"{n(x * s)} {n(y * s)}"
    hinge, centre, radius = (100, 172), (100, 104), 90
    first, last, bumps = 192, 348, 8
    defs = linear(f"{key}Shell", [(0, top), (1, bottom)])
    rim = []
    for i in range(bumps + 1):
        a = math.radians(first + i * (last - first) / bumps)
        rim.append((centre[0] + radius * math.cos(a), centre[1] + radius * math.sin(a)))
    edge = f"M{P(*hinge)} L{P(*rim[0])}"
    for i in range(bumps):
        am = math.radians(first + (i + 0.5) * (last - first) / bumps)
        bulge = (centre[0] + (radius + 17) * math.cos(am), centre[1] + (radius + 17) * math.sin(am))
        edge += f" Q{P(*bulge)} {P(*rim[i + 1])}"
    edge += " Z"
    ears = f"M{P(62, 188)} L{P(70, 160)} L{P(130, 160)} L{P(138, 188)} Q{P(100, 196)} {P(62, 188)} Z"
    ow = 4 * s + 1
    body = f'<path d="{ears}" transform="translate(0 {n(5 * s)})" fill="{SEA_DEEP}" fill-opacity="0.35"/>\n'
    body += f'<path d="{edge}" transform="translate(0 {n(5 * s)})" fill="{SEA_DEEP}" fill-opacity="0.35"/>\n'
    body += f'<path d="{ears}" fill="{bottom}" {line_attrs(ow)}/>\n'
    body += f'<path d="{edge}" fill="url(#{key}Shell)" {line_attrs(ow)}/>\n'
    # ribs fan out from the hinge to the middle of every scallop
    for i in range(bumps):
        am = math.radians(first + (i + 0.5) * (last - first) / bumps)
        x, y = centre[0] + (radius + 8) * math.cos(am), centre[1] + (radius + 8) * math.sin(am)
        body += (f'<path d="M{P(100, 166)} L{P(x, y)}" fill="none" stroke="{mix(bottom, "#000000", 0.12)}" '
                 f'stroke-width="{n(7 * s)}" stroke-linecap="round" stroke-opacity="0.45"/>\n')
        body += (f'<path d="M{P(100, 166)} L{P(x - 3 * math.sin(am), y + 3 * math.cos(am))}" fill="none" '
                 f'stroke="{ridge_colour}" stroke-width="{n(3 * s)}" stroke-linecap="round" stroke-opacity="0.8"/>\n')
    body += (f'<path d="M{P(68, 172)} L{P(132, 172)}" stroke="{mix(bottom, "#000000", 0.25)}" '
             f'stroke-width="{n(3 * s)}" stroke-linecap="round"/>\n')
    body += (f'<ellipse cx="{n(66 * s)}" cy="{n(50 * s)}" rx="{n(26 * s)}" ry="{n(11 * s)}" '
             f'transform="rotate(-28 {n(66 * s)} {n(50 * s)})" fill="#FFFFFF" fill-opacity="0.55"/>\n')
    return svg(size, size, body, defs)


SPRITES["buttonBgShell1"] = ("GuiLinear", lambda: shell(100, "sh1", "#FFD3B5", CORAL, "#FFF1E6"))
SPRITES["buttonBgShell3"] = ("GuiLinear", lambda: shell(200, "sh3", "#FFB3DD", PINK, "#FFE3F3"))


@sprite("buttonFreeCoins")
def button_free_coins():
    d, b = coin_stack(86, 150, 34, 4, "fc", ow=3.5)
    d2, b2 = coin(130, 98, 30, "fc2", ow=3.5)
    # a play mark: the coins come from watching a short video
    b2 += f'<circle cx="62" cy="72" r="20" fill="{CORAL}" {line_attrs(3.5)}/>\n'
    b2 += f'<path d="M56 62 L72 72 L56 82 Z" fill="#FFFFFF" {line_attrs(2, "#FFFFFF")}/>\n'
    return round_button("fcBtn", 200, "#D9F5B0", LIME, "#4E9A22", (d + d2, b + b2))


@sprite("buttonGetFreeCoins")
def button_get_free_coins():
    defs, body = glossy_body("gfc", 3, 2, 194, 68, 29, "#B5E67F", "#5FA829")
    d, b = coin(38, 36, 21, "gfcCoin")
    return svg(200, 76, body + b, defs + d)


@sprite("buttonWBuyWorld")
def button_buy_world():
    defs, body = glossy_body("buy", 3, 2, 254, 72, 30, "#B5E67F", "#5FA829")
    return svg(260, 80, body, defs)


# ------------------------------------------------------------ combo meter

@sprite("comboLineStar")
def combo_line_star():
    defs = linear("cls", [(0, GOLD_HI), (1, GOLD)])
    body = rrect(1, 1, 78, 6, 3, f'fill="url(#cls)" stroke="{GOLD_DARK}" stroke-width="1.5"')
    return svg(80, 8, body, defs)


@sprite("comboStar")
def combo_star():
    defs = radial("cs", [(0, "#FFF6C2"), (0.5, GOLD_HI), (1, GOLD)], cx=0.4, cy=0.35)
    body = f'<path d="{round_star_d(22, 23.5, 20, 9)}" fill="url(#cs)" {line_attrs(2.5, GOLD_DARK)}/>\n'
    body += f'<path d="{round_star_d(22, 24.5, 12, 5.5)}" fill="{GOLD}" fill-opacity="0.45"/>\n'
    body += '<ellipse cx="16" cy="16" rx="4" ry="2.4" transform="rotate(-35 16 16)" fill="#FFFFFF" fill-opacity="0.85"/>\n'
    return svg(44, 44, body, defs)


@sprite("comboStarEmpty")
def combo_star_empty():
    body = (f'<path d="{round_star_d(22, 23.5, 20, 9)}" fill="{SEA_DEEP}" fill-opacity="0.6" '
            f'{line_attrs(2.5, "#9FB3C8")}/>\n')
    body += f'<path d="{round_star_d(22, 24.5, 12, 5.5)}" fill="#000000" fill-opacity="0.2"/>\n'
    return svg(44, 44, body)


# ---------------------------------------------------------- life digits

DIGITS = {
    0: "M18 9 C9 9 8 19 8 24.5 C8 30 9 40 18 40 C27 40 28 30 28 24.5 C28 19 27 9 18 9 Z",
    1: "M11.5 15 L19.5 9 L19.5 40",
    2: "M9.5 16 C10 7 26.5 7 26.5 16.5 C26.5 24 17 29 9 40 L27.5 40",
    3: "M9.5 12 C13 7.5 26 7 26 16 C26 21 21.5 23.5 16.5 23.5 C22 23.5 27.5 26 27.5 31.5 C27.5 41 13 42 8.5 36",
    4: "M22 40 L22 9 L8 30.5 L28.5 30.5",
    5: "M26.5 9 L12.5 9 L11 22.5 C14 20 17 19.5 19 19.5 C24.5 19.5 27.5 24 27.5 29.5 C27.5 40 14 42 8.5 36",
}


def digit(value):
    d = DIGITS[value]
    body = f'<path d="{d}" fill="none" {line_attrs(11.5)}/>\n'
    body += f'<path d="{d}" fill="none" {line_attrs(6, WHITE)}/>\n'
    return svg(36, 48, body)


for _d in range(6):
    SPRITES[f"count_{_d}"] = ("Graphics", lambda v=_d: digit(v))


# ------------------------------------------------------------ done marks

CHECK = "M-13 1 L-4 10 L14 -9"


@sprite("done")
def done():
    body = f'<path d="{CHECK}" transform="translate(20 20) scale(1.05)" fill="none" {line_attrs(11)}/>\n'
    body += f'<path d="{CHECK}" transform="translate(20 20) scale(1.05)" fill="none" {line_attrs(6, LIME)}/>\n'
    return svg(40, 40, body)


def done_big(key, light_, mid, deep):
    defs = radial(key, [(0, light_), (0.6, mid), (1, deep)], cx=0.36, cy=0.3, r=0.72)
    body = f'<circle cx="32" cy="34" r="28" fill="{SEA_DEEP}" fill-opacity="0.3"/>\n'
    body += f'<circle cx="32" cy="32" r="28" fill="url(#{key})" {line_attrs(3)}/>\n'
    body += f'<circle cx="32" cy="32" r="23" fill="none" stroke="#FFFFFF" stroke-opacity="0.35" stroke-width="2"/>\n'
    body += f'<path d="{CHECK}" transform="translate(32 33) scale(1.2)" fill="none" {line_attrs(10.5)}/>\n'
    body += f'<path d="{CHECK}" transform="translate(32 33) scale(1.2)" fill="none" {line_attrs(5.5, WHITE)}/>\n'
    body += '<ellipse cx="22" cy="17" rx="8" ry="4" transform="rotate(-35 22 17)" fill="#FFFFFF" fill-opacity="0.5"/>\n'
    return svg(64, 64, body, defs)


SPRITES["doneBigGold"] = ("GuiLinear", lambda: done_big("dg", GOLD_HI, GOLD, "#B07800"))
SPRITES["doneBigGreen"] = ("GuiLinear", lambda: done_big("dgr", "#C7F28F", LIME, "#3F8A1C"))
SPRITES["doneBigSilver"] = ("GuiLinear", lambda: done_big("ds", "#F4F8FB", "#BCCAD8", "#66788C"))


# -------------------------------------------------------- social glyphs

F_GLYPH = "M58 86 L58 50 M44 52 L70 52 M58 86 L58 40 C58 28 64 24 76 25"


def f_glyph(tx, ty, scale, width, colour=WHITE):
    return (f'<path d="{F_GLYPH}" transform="translate({n(tx)} {n(ty)}) scale({n(scale)})" fill="none" '
            f'stroke="{colour}" stroke-width="{n(width)}" stroke-linecap="round" stroke-linejoin="round"/>\n')


def tile(key, size, top, bottom):
    defs = linear(f"{key}Tile", [(0, top), (1, bottom)])
    defs += linear(f"{key}Gloss", [(0, WHITE, 0.5), (1, WHITE, 0.0)])
    body = rrect(4, 7, size - 8, size - 8, size * 0.22, f'fill="{SEA_DEEP}" fill-opacity="0.35"')
    body += rrect(4, 4, size - 8, size - 8, size * 0.22, f'fill="url(#{key}Tile)" {line_attrs(3)}')
    body += rrect(10, 8, size - 20, size * 0.36, size * 0.16, f'fill="url(#{key}Gloss)"')
    return defs, body


@sprite("iconFacebook")
def icon_facebook():
    defs, body = tile("fb", 100, "#4F8FD9", SEA)
    body += f_glyph(-8, -4, 1.0, 13)
    return svg(100, 100, body, defs)


@sprite("iconGooglePlus")
def icon_google_plus():
    defs, body = tile("gp", 100, "#FF9A8F", "#D9443A")
    # a plain lowercase "g" and a plus sign, our own simple letters
    body += ('<circle cx="42" cy="46" r="13" fill="none" stroke="#FFFFFF" stroke-width="8"/>\n'
             '<path d="M55 38 L55 64 C55 76 40 80 30 72" fill="none" stroke="#FFFFFF" stroke-width="8" '
             'stroke-linecap="round"/>\n')
    body += ('<path d="M74 36 L74 56 M64 46 L84 46" fill="none" stroke="#FFFFFF" stroke-width="7" '
             'stroke-linecap="round"/>\n')
    return svg(100, 100, body, defs)


@sprite("iconDevelopBlog")
def icon_develop_blog():
    defs = radial("blogDisc", [(0, GOLD_HI), (0.6, ORANGE), (1, "#D9730A")], cx=0.4, cy=0.3, r=0.72)
    body = '<circle cx="80" cy="86" r="72" fill="#0B3D62" fill-opacity="0.35"/>\n'
    body += f'<circle cx="80" cy="80" r="72" fill="url(#blogDisc)" {line_attrs(4)}/>\n'
    # a page of notes
    page = "M48 38 L100 38 L114 52 L114 124 L48 124 Z"
    body += f'<path d="{page}" fill="{FOAM}" {line_attrs(3.5)}/>\n'
    body += f'<path d="M100 38 L100 52 L114 52" fill="#BFD9EA" {line_attrs(3)}/>\n'
    for i, w in enumerate((40, 30, 44, 24)):
        y = 62 + i * 14
        body += (f'<line x1="58" y1="{y}" x2="{58 + w}" y2="{y}" stroke="{SEA_LIGHT}" stroke-width="5" '
                 f'stroke-linecap="round"/>\n')
    # a pencil across it
    pencil = "M92 118 L128 82 L138 92 L102 128 L88 132 Z"
    body += f'<path d="{pencil}" fill="{YELLOW}" {line_attrs(3.5)}/>\n'
    body += f'<path d="M88 132 L92 118 L102 128 Z" fill="{SAND}" {line_attrs(2.5)}/>\n'
    body += f'<path d="M128 82 L138 92 L143 87 Q145 84 142 81 L139 78 Q136 75 133 77 Z" fill="{PINK}" {line_attrs(3)}/>\n'
    body += '<ellipse cx="56" cy="30" rx="26" ry="10" transform="rotate(-25 56 30)" fill="#FFFFFF" fill-opacity="0.35"/>\n'
    return svg(160, 160, body, defs)


def facebook_button(key, login):
    defs, body = glossy_body(key, 3, 2, 194, 56, 24, "#4F8FD9", SEA)
    body += f'<circle cx="32" cy="30" r="20" fill="#FFFFFF" {line_attrs(2.5)}/>\n'
    body += f_glyph(4.5, 3.5, 0.5, 7.5, SEA)
    # a door with an arrow going in or out
    body += f'<path d="M158 14 L176 14 L176 46 L158 46" fill="none" {line_attrs(9)}/>\n'
    body += f'<path d="M158 14 L176 14 L176 46 L158 46" fill="none" {line_attrs(4.5, WHITE)}/>\n'
    arrow = ("M132 30 L162 30 M153 21 L162 30 L153 39" if login else
             "M168 30 L138 30 M147 21 L138 30 L147 39")
    colour = LIME if login else CORAL
    body += f'<path d="{arrow}" fill="none" {line_attrs(10)}/>\n'
    body += f'<path d="{arrow}" fill="none" {line_attrs(5, colour)}/>\n'
    return svg(200, 64, body, defs)


SPRITES["facebookLogIn"] = ("GuiLinear", lambda: facebook_button("fbIn", True))
SPRITES["facebookLogOut"] = ("GuiLinear", lambda: facebook_button("fbOut", False))


# ------------------------------------------------------------------ flags

FLAG_W, FLAG_H = 96, 64


def flag_frame(inner):
    """A flag with slightly rounded corners, a thin outline and a soft sheen."""
    defs = ('<clipPath id="flagClip"><rect x="2" y="2" width="92" height="60" rx="5" ry="5"/></clipPath>\n')
    defs += linear("flagSheen", [(0, WHITE, 0.35), (0.45, WHITE, 0.0), (1, "#000000", 0.12)])
    body = f'<g clip-path="url(#flagClip)">\n<g transform="translate(2 2) scale({exact(92 / 96)} {exact(60 / 64)})">\n'
    body += inner
    body += '</g>\n<rect x="2" y="2" width="92" height="60" fill="url(#flagSheen)"/>\n</g>\n'
    body += rrect(2, 2, 92, 60, 5, f'fill="none" {line_attrs(2.5)}')
    return defs, body


def stripes(colours):
    h = FLAG_H / len(colours)
    return "".join(f'<rect x="0" y="{n(i * h)}" width="{FLAG_W}" height="{n(h + 0.5)}" fill="{c}"/>\n'
                   for i, c in enumerate(colours))


@sprite("flagRu")
def flag_ru():
    defs, body = flag_frame(stripes(["#FFFFFF", "#0039A6", "#D52B1E"]))
    return svg(FLAG_W, FLAG_H, body, defs)


@sprite("flagCz")
def flag_cz():
    inner = f'<rect x="0" y="0" width="{FLAG_W}" height="32" fill="#FFFFFF"/>\n'
    inner += f'<rect x="0" y="32" width="{FLAG_W}" height="32" fill="#D7141A"/>\n'
    inner += '<polygon points="0,0 48,32 0,64" fill="#11457E"/>\n'
    defs, body = flag_frame(inner)
    return svg(FLAG_W, FLAG_H, body, defs)


@sprite("flagSk")
def flag_sk():
    inner = stripes(["#FFFFFF", "#0B4EA2", "#EE1C25"])
    # the coat of arms toward the hoist: a white-edged red shield, a white
    # double cross standing on three blue hills
    x0, x1, top, bottom = 17, 44, 13, 52
    cx = (x0 + x1) / 2
    shield = (f"M{x0} {top} L{x1} {top} L{x1} 36 C{x1} 45 {cx + 5} 49 {cx} {bottom} "
              f"C{cx - 5} 49 {x0} 45 {x0} 36 Z")
    inner += f'<path d="{shield}" fill="#EE1C25" stroke="#FFFFFF" stroke-width="2.2"/>\n'
    hills = (f"M{x0 + 1.5} 41 Q{x0 + 5} 35 {cx - 4.5} 39 Q{cx} 33 {cx + 4.5} 39 Q{x1 - 5} 35 {x1 - 1.5} 41 "
             f"C{x1 - 4} 46 {cx + 4} 49 {cx} 51 C{cx - 4} 49 {x0 + 4} 46 {x0 + 1.5} 41 Z")
    inner += f'<path d="{hills}" fill="#0B4EA2"/>\n'
    inner += f'<rect x="{n(cx - 1.4)}" y="16.5" width="2.8" height="20" fill="#FFFFFF"/>\n'
    inner += f'<rect x="{n(cx - 5)}" y="20.5" width="10" height="2.6" fill="#FFFFFF"/>\n'
    inner += f'<rect x="{n(cx - 7)}" y="26.5" width="14" height="2.8" fill="#FFFFFF"/>\n'
    defs, body = flag_frame(inner)
    return svg(FLAG_W, FLAG_H, body, defs)


@sprite("flagGb")
def flag_gb():
    W, H = FLAG_W, FLAG_H
    u = H / 30.0                       # the flag's own unit: its height is 30 units
    cx, cy = W / 2, H / 2
    inner = f'<rect x="0" y="0" width="{W}" height="{H}" fill="#012169"/>\n'
    diag = math.hypot(W, H)
    angle = math.degrees(math.atan2(H, W))
    # white saltire
    for a in (angle, -angle):
        inner += (f'<rect x="{n(cx - diag)}" y="{n(cy - 3 * u)}" width="{n(2 * diag)}" height="{n(6 * u)}" '
                  f'fill="#FFFFFF" transform="rotate({n(a)} {n(cx)} {n(cy)})"/>\n')
    # red saltire, counterchanged: in every quarter it runs on the
    # anticlockwise side of the white arm, touching its centre line
    quarters = [(-1, -1), (1, -1), (1, 1), (-1, 1)]
    red = ""
    for qx, qy in quarters:
        dx, dy = qx * W / 2, qy * H / 2
        length = math.hypot(dx, dy)
        ux, uy = dx / length, dy / length
        px, py = uy, -ux              # anticlockwise normal on screen
        w = 2 * u
        poly = [(cx, cy), (cx + dx, cy + dy), (cx + dx + px * w, cy + dy + py * w), (cx + px * w, cy + py * w)]
        clip_x = 0 if qx < 0 else cx
        clip_y = 0 if qy < 0 else cy
        red += (f'<clipPath id="q{qx}{qy}"><rect x="{n(clip_x)}" y="{n(clip_y)}" width="{n(W / 2)}" '
                f'height="{n(H / 2)}"/></clipPath>\n')
        inner += f'<polygon points="{pts(poly)}" fill="#C8102E" clip-path="url(#q{qx}{qy})"/>\n'
    # white and red crosses
    inner += f'<rect x="{n(cx - 5 * u)}" y="0" width="{n(10 * u)}" height="{H}" fill="#FFFFFF"/>\n'
    inner += f'<rect x="0" y="{n(cy - 5 * u)}" width="{W}" height="{n(10 * u)}" fill="#FFFFFF"/>\n'
    inner += f'<rect x="{n(cx - 3 * u)}" y="0" width="{n(6 * u)}" height="{H}" fill="#C8102E"/>\n'
    inner += f'<rect x="0" y="{n(cy - 3 * u)}" width="{W}" height="{n(6 * u)}" fill="#C8102E"/>\n'
    defs, body = flag_frame(inner)
    return svg(W, H, body, defs + red)


# --------------------------------------------------------------- gold fish

def gold_fish_parts(face):
    """The prize fish facing right on a 120 x 96 canvas: (defs, body).
    face is "happy", "cry" or "empty"."""
    tail = "M34 50 C24 36 12 24 5 28 C3 36 8 44 14 50 C8 56 3 64 5 72 C12 76 24 64 34 50 Z"
    fin_top = "M44 26 C48 10 66 6 82 18 C72 20 60 22 52 30 Z"
    fin_low = "M58 80 C60 90 72 92 78 84 C70 82 66 80 64 76 Z"
    body_ = '<ellipse cx="64" cy="52" rx="40" ry="32" FILL/>\n'
    shapes = [f'<path d="{tail}" FILL/>\n', f'<path d="{fin_top}" FILL/>\n', f'<path d="{fin_low}" FILL/>\n',
              body_]
    if face == "empty":
        defs = ""
        body = '<g opacity="0.9">\n' + union(shapes, "#3E5168", "#A9BACB", 2.2) + '</g>\n'
        body += '<circle cx="82" cy="44" r="9" fill="none" stroke="#A9BACB" stroke-width="2" stroke-opacity="0.6"/>\n'
        body += ('<path d="M58 36 C66 46 66 58 58 68" fill="none" stroke="#A9BACB" stroke-width="2" '
                 'stroke-opacity="0.5" stroke-linecap="round"/>\n')
        return defs, body
    defs = radial("gfBody", [(0, "#FFF6C2"), (0.45, GOLD_HI), (0.8, GOLD), (1, "#D98C00")],
                  cx=0.42, cy=0.32, r=0.7)
    defs += linear("gfFin", [(0, GOLD_HI), (1, ORANGE)], x1=0, y1=0, x2=1, y2=1)
    body = ""
    # outlines of the whole silhouette first, then the fills
    for s in shapes:
        body += s.replace("FILL", f'fill="{GOLD_DARK}" {line_attrs(5, GOLD_DARK)}')
    for s in shapes[:3]:
        body += s.replace("FILL", 'fill="url(#gfFin)"')
    body += body_.replace("FILL", 'fill="url(#gfBody)"')
    # fin rays
    for d in ("M10 32 C18 40 24 46 30 50", "M10 68 C18 60 24 54 30 50", "M52 24 C58 16 66 12 76 16"):
        body += f'<path d="{d}" fill="none" stroke="#D98C00" stroke-width="2" stroke-linecap="round"/>\n'
    # gill and scales
    body += '<path d="M58 30 C66 42 66 62 58 74" fill="none" stroke="#D98C00" stroke-width="2.5" stroke-linecap="round"/>\n'
    for x, y in ((44, 44), (44, 58), (34, 51), (52, 51)):
        body += (f'<path d="M{x - 5} {y - 4} Q{x} {y + 4} {x + 5} {y - 4}" fill="none" stroke="#E0A000" '
                 f'stroke-width="2" stroke-linecap="round" stroke-opacity="0.8"/>\n')
    # pectoral fin
    body += f'<path d="M66 60 C72 56 80 62 78 70 C72 70 68 66 66 60 Z" fill="{ORANGE}" {line_attrs(2, GOLD_DARK)}/>\n'
    # shine
    body += '<ellipse cx="56" cy="32" rx="14" ry="6" transform="rotate(-18 56 32)" fill="#FFFFFF" fill-opacity="0.7"/>\n'
    # cheek
    body += '<ellipse cx="90" cy="62" rx="6" ry="3.6" fill="#FF8FA3" fill-opacity="0.6"/>\n'
    if face == "happy":
        body += f'<circle cx="84" cy="44" r="12" fill="#FFFFFF" {line_attrs(2.5, GOLD_DARK)}/>\n'
        body += f'<circle cx="87" cy="45" r="7" fill="{OUTLINE}"/>\n'
        body += '<circle cx="90" cy="41.5" r="2.8" fill="#FFFFFF"/>\n'
        body += '<circle cx="84.5" cy="48.5" r="1.3" fill="#FFFFFF"/>\n'
        body += f'<path d="M93 60 Q98 66 104 58" fill="none" {line_attrs(2.5, GOLD_DARK)}/>\n'
        # a little prize sparkle
        body += f'<path d="{star_d(108, 20, 9, 2.4, 4)}" fill="#FFFFFF" {line_attrs(1.2, GOLD)}/>\n'
    else:
        # eye squeezed shut, a worried brow, a wobbly open frown and tears
        body += f'<path d="M75 45 Q84 38 93 45" fill="none" {line_attrs(3, OUTLINE)}/>\n'
        for x, y, dx, dy in ((77, 46, -2, 4), (84, 42.5, 0, 4.5), (91, 46, 2, 4)):
            body += f'<path d="M{x} {y} l{dx} {dy}" fill="none" {line_attrs(2.2, OUTLINE)}/>\n'
        body += f'<path d="M76 34 Q82 28 92 30" fill="none" {line_attrs(2.6, GOLD_DARK)}/>\n'
        body += (f'<path d="M91 67 Q96 58 104 64 Q100 66 97 66 Q94 66 91 67 Z" fill="#9C3B2E" '
                 f'{line_attrs(2.2, GOLD_DARK)}/>\n')
        body += (f'<path d="M80 50 C78 60 82 70 78 80" fill="none" stroke="{SEA_PALE}" stroke-width="4" '
                 f'stroke-linecap="round" stroke-opacity="0.85"/>\n')
        tear = "M0 -7 C3 -2 5 1 5 3 A5 5 0 0 1 -5 3 C-5 1 -3 -2 0 -7 Z"
        for x, y, s in ((92, 55, 1.15), (77, 84, 0.95), (99, 76, 0.75)):
            body += (f'<path d="{tear}" transform="translate({x} {y}) scale({s})" fill="{SEA_PALE}" '
                     f'{line_attrs(1.6, SEA)}/>\n')
            body += f'<circle cx="{n(x - 1.5 * s)}" cy="{n(y + 1.5 * s)}" r="{n(1.2 * s)}" fill="#FFFFFF"/>\n'
    return defs, body


SPRITES["goldFishBig"] = ("GuiLinear", lambda: svg(120, 96, gold_fish_parts("happy")[1], gold_fish_parts("happy")[0]))
SPRITES["goldFishBigCry"] = ("GuiLinear", lambda: svg(120, 96, gold_fish_parts("cry")[1], gold_fish_parts("cry")[0]))
SPRITES["goldFishBigEmpty"] = ("GuiLinear", lambda: svg(120, 96, gold_fish_parts("empty")[1], gold_fish_parts("empty")[0]))


@sprite("goldFishSmall")
def gold_fish_small():
    defs, body = gold_fish_parts("happy")
    return svg(60, 48, f'<g transform="scale(0.5)">\n{body}</g>\n', defs)


@sprite("goldPack2")
def gold_pack2():
    d1, b1 = coin_stack(52, 104, 30, 4, "gpA")
    d2, b2 = coin_stack(104, 110, 30, 6, "gpB")
    d3, b3 = coin_stack(78, 116, 28, 2, "gpC")
    d4, b4 = coin(126, 44, 20, "gpD")
    d5, b5 = coin(30, 56, 16, "gpE")
    sparkle = f'<path d="{star_d(64, 24, 10, 2.5, 4)}" fill="#FFFFFF" {line_attrs(1.2, GOLD)}/>\n'
    body = b5 + b1 + b2 + b4 + b3 + sparkle
    return svg(160, 128, body, d1 + d2 + d3 + d4 + d5)


# ------------------------------------------------------------------ hands

def glove():
    """A white cartoon glove pointing up with its index finger; the
    fingertip is at (46, 4) on a 100 x 136 canvas."""
    defs = linear("glove", [(0, "#FFFFFF"), (1, "#D3E6F3")], x1=0, y1=0, x2=1, y2=1)
    defs += linear("cuff", [(0, FOAM), (1, "#B9D4E8")])
    fill = 'fill="url(#glove)"'
    body = rrect(34, 104, 50, 26, 8, f'fill="url(#cuff)" {line_attrs(3)}')
    body += '<path d="M40 113 L78 113" stroke="#9FB8CC" stroke-width="2.5" stroke-linecap="round"/>\n'
    body += rrect(28, 48, 58, 64, 22, f'{fill} {line_attrs(3)}')                  # palm
    # the three folded fingers, each its own rounded band
    for i, y in enumerate((50, 64, 78)):
        body += rrect(50, y, 38 - i * 2, 16, 8, f'{fill} {line_attrs(2.8)}')
    body += rrect(36, 4, 20, 76, 10, f'{fill} {line_attrs(3)}')                    # index finger
    body += '<path d="M41 62 Q46 66 51 62" fill="none" stroke="#9FB8CC" stroke-width="2" stroke-linecap="round"/>\n'
    # thumb lying across the palm
    body += (f'<path d="M22 78 C16 86 22 96 32 96 L58 94 C66 93 66 83 58 82 L40 80 C34 76 28 72 22 78 Z" '
             f'{fill} {line_attrs(3)}/>\n')
    body += '<ellipse cx="42" cy="16" rx="3" ry="7" fill="#FFFFFF" fill-opacity="0.9"/>\n'
    return defs, body


@sprite("handTutorial")
def hand_tutorial():
    defs, body = glove()
    return svg(100, 136, body, defs)


@sprite("handCursor")
def hand_cursor():
    # the cursor turns about 42 % across and 10 % down: the fingertip
    defs, body = glove()
    w, h = 80, 112
    s = 0.78
    tx, ty = 0.42 * w - 46 * s, 0.10 * h - 4 * s
    return svg(w, h, f'<g transform="translate({n(tx)} {n(ty)}) scale({s})">\n{body}</g>\n', defs)


# ------------------------------------------------------------------- main

def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    for name, (atlas, make) in sorted(SPRITES.items()):
        write(os.path.join(root, "assets", "art", atlas), name, make())


if __name__ == "__main__":
    main()
