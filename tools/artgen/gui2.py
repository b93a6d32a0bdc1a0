#!/usr/bin/env python3
"""Writes the second half of the interface sprites (assets/art/GuiLinear2/*.svg).

Run from anywhere: python3 tools/artgen/gui2.py [output folder]
The SVG files are the committed sources; this script only saves hand work.
"""

import math
import os
import random
import sys

OUT = "#1B2A41"
DEEP = "#0B3D62"
SEA = "#1565A8"
BLUE = "#2A9BD8"
SKY = "#7FD3F7"
FOAM = "#E8F7FF"
SAND = "#F2D49B"
CORAL = "#FF6F61"
SUN = "#FFD23F"
ORANGE = "#FF9F1C"
LIME = "#8BD346"
LEAF = "#2EC4B6"
PURPLE = "#9B5DE5"
PINK = "#F15BB5"
GOLD = "#F5B700"
GOLD_HI = "#FFE680"

SPRITES = {}


def sprite(name, w, h):
    def register(fn):
        SPRITES[name] = (w, h, fn)
        return fn
    return register


# ---------------------------------------------------------------- helpers

def f(v):
    """Short number text."""
    if isinstance(v, int):
        return str(v)
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


def stops(items):
    out = []
    for item in items:
        off, col = item[0], item[1]
        op = item[2] if len(item) > 2 else 1
        extra = "" if op == 1 else f' stop-opacity="{f(op)}"'
        out.append(f'<stop offset="{f(off)}" stop-color="{col}"{extra}/>')
    return "".join(out)


def lin(gid, x1, y1, x2, y2, items, user=False):
    units = ' gradientUnits="userSpaceOnUse"' if user else ""
    return (f'<linearGradient id="{gid}" x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}"{units}>'
            f'{stops(items)}</linearGradient>')


def rad(gid, cx, cy, r, items, user=False, fx=None, fy=None):
    units = ' gradientUnits="userSpaceOnUse"' if user else ""
    focus = ""
    if fx is not None:
        focus = f' fx="{f(fx)}" fy="{f(fy)}"'
    return (f'<radialGradient id="{gid}" cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}"{focus}{units}>'
            f'{stops(items)}</radialGradient>')


def doc(w, h, body, defs=()):
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">']
    if defs:
        parts.append("  <defs>")
        parts.extend("    " + d for d in defs)
        parts.append("  </defs>")
    parts.extend("  " + b for b in body if b)
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


def pts(points):
    return " ".join(f"{f(x)},{f(y)}" for x, y in points)


def star_points(cx, cy, R, r, n=5, rot=-90.0):
    res = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180.0 / n)
        rr = R if i % 2 == 0 else r
        res.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return res


def poly_path(points, close=True):
    d = "M" + " L".join(f"{f(x)} {f(y)}" for x, y in points)
    return d + (" Z" if close else "")


def rounded_poly(points, radius):
    """Closed path through the points with each corner rounded."""
    n = len(points)
    d = []
    for i in range(n):
        p0 = points[i - 1]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        v1 = (p0[0] - p1[0], p0[1] - p1[1])
        v2 = (p2[0] - p1[0], p2[1] - p1[1])
        l1 = math.hypot(*v1)
        l2 = math.hypot(*v2)
        r = min(radius, l1 / 2.2, l2 / 2.2)
        a = (p1[0] + v1[0] / l1 * r, p1[1] + v1[1] / l1 * r)
        b = (p1[0] + v2[0] / l2 * r, p1[1] + v2[1] / l2 * r)
        d.append(("M" if i == 0 else "L") + f"{f(a[0])} {f(a[1])} Q{f(p1[0])} {f(p1[1])} {f(b[0])} {f(b[1])}")
    return " ".join(d) + " Z"


def star_path(cx, cy, R, r, corner=2.0, n=5, rot=-90.0):
    return rounded_poly(star_points(cx, cy, R, r, n, rot), corner)


def sparkle_path(cx, cy, R, r):
    """Four-point twinkle with curved sides."""
    d = f"M{f(cx)} {f(cy - R)}"
    tips = [(cx + R, cy), (cx, cy + R), (cx - R, cy), (cx, cy - R)]
    for tx, ty in tips:
        d += f" Q{f(cx)} {f(cy)} {f(tx)} {f(ty)}" if r == 0 else ""
    if r:
        d = f"M{f(cx)} {f(cy - R)}"
        d += f" Q{f(cx + r)} {f(cy - r)} {f(cx + R)} {f(cy)}"
        d += f" Q{f(cx + r)} {f(cy + r)} {f(cx)} {f(cy + R)}"
        d += f" Q{f(cx - r)} {f(cy + r)} {f(cx - R)} {f(cy)}"
        d += f" Q{f(cx - r)} {f(cy - r)} {f(cx)} {f(cy - R)} Z"
    return d


def rays(cx, cy, r0, r1, count, width_deg, rot=0.0):
    out = []
    for i in range(count):
        a = math.radians(rot + i * 360.0 / count)
        da = math.radians(width_deg / 2)
        p = [(cx + r0 * math.cos(a - da / 3), cy + r0 * math.sin(a - da / 3)),
             (cx + r1 * math.cos(a - da), cy + r1 * math.sin(a - da)),
             (cx + r1 * math.cos(a + da), cy + r1 * math.sin(a + da)),
             (cx + r0 * math.cos(a + da / 3), cy + r0 * math.sin(a + da / 3))]
        out.append(poly_path(p))
    return " ".join(out)


def glyph(paths, width, top="#FFFFFF", bottom="#D2EDFF", rim=0.55, filled=True, gid="gl", h=88):
    """White sign: a soft dark rim under round-jointed white strokes."""
    fill_out = OUT if filled else "none"
    fill_in = f"url(#{gid})" if filled else "none"
    defs = [lin(gid, 0, 0, 0, h, [(0.25, top), (1, bottom)], user=True)]
    body = []
    for d in paths:
        body.append(f'<path d="{d}" fill="{fill_out}" stroke="{OUT}" stroke-width="{f(width + 5)}" '
                    f'stroke-linejoin="round" stroke-linecap="round" opacity="{f(rim)}"/>')
    for d in paths:
        body.append(f'<path d="{d}" fill="{fill_in}" stroke="url(#{gid})" stroke-width="{f(width)}" '
                    f'stroke-linejoin="round" stroke-linecap="round"/>')
    return defs, body


def bubbles(rng, n, x0, x1, y0, y1, rmin, rmax, color=FOAM, op=0.7):
    out = []
    for _ in range(n):
        x = rng.uniform(x0, x1)
        y = rng.uniform(y0, y1)
        r = rng.uniform(rmin, rmax)
        out.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="{color}" fill-opacity="0.18" '
                   f'stroke="{color}" stroke-width="1.3" opacity="{f(op)}"/>')
        out.append(f'<circle cx="{f(x - r * 0.35)}" cy="{f(y - r * 0.35)}" r="{f(max(0.8, r * 0.28))}" '
                   f'fill="#FFFFFF" opacity="{f(op)}"/>')
    return out


def wave_top(x0, x1, y, amp, waves, bottom):
    """Closed path: a wavy upper edge from x0 to x1, filled down to `bottom`."""
    steps = max(8, int(waves * 8))
    d = f"M{f(x0)} {f(bottom)} L{f(x0)} {f(y)}"
    for i in range(1, steps + 1):
        x = x0 + (x1 - x0) * i / steps
        yy = y + amp * math.sin(i / steps * waves * 2 * math.pi)
        d += f" L{f(x)} {f(yy)}"
    return d + f" L{f(x1)} {f(bottom)} Z"


def hill(x0, x1, base, peaks, bottom):
    """Closed path of smooth bumps: peaks = [(x, y)], drawn with quadratic joins."""
    d = f"M{f(x0)} {f(bottom)} L{f(x0)} {f(base)}"
    prev = (x0, base)
    for (px, py) in peaks:
        mid = ((prev[0] + px) / 2, (prev[1] + py) / 2)
        d += f" Q{f(prev[0])} {f(prev[1])} {f(mid[0])} {f(mid[1])}"
        prev = (px, py)
    d += f" Q{f(prev[0])} {f(prev[1])} {f((prev[0] + x1) / 2)} {f((prev[1] + base) / 2)}"
    d += f" L{f(x1)} {f(base)} L{f(x1)} {f(bottom)} Z"
    return d


# ------------------------------------------------------- exact geometry

@sprite("viewPortCircle", 110, 110)
def view_port_circle(w, h):
    # The veil cuts its four strips from the plain edges and stretches the
    # 84 x 84 block at (14, 10) over the opening: the clear disc sits in that
    # block and every pixel outside it is the full veil.
    cx, cy, r = 56, 52, 42
    defs = [rad("hole", cx, cy, r, [(0, "#06182B", 0), (0.8, "#06182B", 0), (0.87, SKY, 0.16),
                                    (0.93, "#06182B", 0.75), (0.985, "#06182B", 1)], user=True)]
    return doc(w, h, [f'<rect width="{w}" height="{h}" fill="url(#hole)"/>'], defs)


@sprite("viewPortRec", 110, 110)
def view_port_rec(w, h):
    # Same cut as the round veil; the clear part is a rounded square inset
    # 3 px inside the opening block (14, 10, 84, 84).
    x, y, s = 17, 13, 78
    hole = (f"M0 0 H{w} V{h} H0 Z M{x + 9} {y} H{x + s - 9} Q{x + s} {y} {x + s} {y + 9} "
            f"V{y + s - 9} Q{x + s} {y + s} {x + s - 9} {y + s} H{x + 9} Q{x} {y + s} {x} {y + s - 9} "
            f"V{y + 9} Q{x} {y} {x + 9} {y} Z")
    body = [
        f'<path d="{hole}" fill="#06182B" fill-rule="evenodd"/>',
        f'<rect x="{x + 1}" y="{y + 1}" width="{s - 2}" height="{s - 2}" rx="8" fill="none" stroke="{SKY}" '
        f'stroke-width="2" opacity="0.3"/>',
    ]
    return doc(w, h, body)


@sprite("plain50x50", 50, 50)
def plain50(w, h):
    # Tinted by its users: pure white so the tint is the colour shown.
    return doc(w, h, [f'<rect width="{w}" height="{h}" fill="#FFFFFF"/>'])


@sprite("plainBlack50x50", 50, 50)
def plain_black50(w, h):
    return doc(w, h, [f'<rect width="{w}" height="{h}" fill="#000000"/>'])


@sprite("white10x10", 10, 10)
def white10(w, h):
    return doc(w, h, [f'<rect width="{w}" height="{h}" fill="#FFFFFF"/>'])


@sprite("tile_white_ffffff_loading_left", 16, 32)
def tile_left(w, h):
    return doc(w, h, [f'<rect width="{w}" height="{h}" fill="#FFFFFF"/>'])


@sprite("tile_white_ffffff_loading_right", 16, 32)
def tile_right(w, h):
    return doc(w, h, [f'<rect width="{w}" height="{h}" fill="#FFFFFF"/>'])


@sprite("whiteBg", 96, 96)
def white_bg(w, h):
    # Nine-slice: round corners within 12 px, every row and column between
    # them the same, so any border from 12 to 40 stretches cleanly.
    return doc(w, h, [f'<rect width="{w}" height="{h}" rx="12" fill="#FFFFFF"/>'])


@sprite("whiteBgNormalize", 96, 96)
def white_bg_normalize(w, h):
    body = [
        f'<rect width="{w}" height="{h}" rx="20" fill="#C4DDEE"/>',
        f'<rect x="3" y="3" width="{w - 6}" height="{h - 6}" rx="17" fill="#FFFFFF"/>',
    ]
    return doc(w, h, body)


# Bordered rectangle: 4 px lines (2 px dark outside, 2 px blue inside) laid
# along the edges of a foam background; corners are 8 px squares drawn over
# the line ends, matching the lines and rounding the inside of the corner.
LN = 4
LN_OUT = OUT
LN_IN = BLUE


@sprite("ln_backGround", 8, 8)
def ln_background(w, h):
    return doc(w, h, [f'<rect width="{w}" height="{h}" fill="{FOAM}"/>'])


@sprite("ln_topLine", 8, 4)
def ln_top(w, h):
    return doc(w, h, [f'<rect width="{w}" height="2" fill="{LN_OUT}"/>',
                      f'<rect y="2" width="{w}" height="2" fill="{LN_IN}"/>'])


@sprite("ln_bottomLine", 8, 4)
def ln_bottom(w, h):
    return doc(w, h, [f'<rect width="{w}" height="2" fill="{LN_IN}"/>',
                      f'<rect y="2" width="{w}" height="2" fill="{LN_OUT}"/>'])


@sprite("ln_lefLine", 4, 8)
def ln_left(w, h):
    return doc(w, h, [f'<rect width="2" height="{h}" fill="{LN_OUT}"/>',
                      f'<rect x="2" width="2" height="{h}" fill="{LN_IN}"/>'])


@sprite("ln_rightLine", 4, 8)
def ln_right(w, h):
    return doc(w, h, [f'<rect width="2" height="{h}" fill="{LN_IN}"/>',
                      f'<rect x="2" width="2" height="{h}" fill="{LN_OUT}"/>'])


def ln_corner(flip_x, flip_y):
    # Drawn as the top-left corner, mirrored for the others.
    t = []
    if flip_x or flip_y:
        sx = -1 if flip_x else 1
        sy = -1 if flip_y else 1
        t = [f'<g transform="translate({8 if flip_x else 0} {8 if flip_y else 0}) scale({sx} {sy})">']
    body = t + [
        f'<path d="M0 0 H8 V2 H2 V8 H0 Z" fill="{LN_OUT}"/>',
        f'<path d="M2 2 H8 V4 H6 Q4 4 4 6 V8 H2 Z" fill="{LN_IN}"/>',
        f'<path d="M4 8 V6 Q4 4 6 4 H8 V5 H6.5 Q5 5 5 6.5 V8 Z" fill="{SKY}"/>',
    ] + (["</g>"] if t else [])
    return doc(8, 8, body)


@sprite("ln_leftTopCorner", 8, 8)
def ln_lt(w, h):
    return ln_corner(False, False)


@sprite("ln_rightTopCorner", 8, 8)
def ln_rt(w, h):
    return ln_corner(True, False)


@sprite("ln_leftBottomCorner", 8, 8)
def ln_lb(w, h):
    return ln_corner(False, True)


@sprite("ln_rightBottomCorner", 8, 8)
def ln_rb(w, h):
    return ln_corner(True, True)


@sprite("leaderBoardLine", 440, 2)
def leader_line(w, h):
    defs = [lin("l", 0, 0, 1, 0, [(0, "#FFFFFF", 0), (0.08, "#FFFFFF"), (0.92, "#FFFFFF"), (1, "#FFFFFF", 0)])]
    return doc(w, h, [f'<rect width="{w}" height="{h}" fill="url(#l)"/>'], defs)


@sprite("leaderBoardHighlight", 440, 37)
def leader_highlight(w, h):
    # The player's row, written in yellow over it: a bright sea blue.
    defs = [lin("g", 0, 0, 0, 1, [(0, "#4DB8EA", 0.85), (0.5, BLUE, 0.75), (1, SEA, 0.85)]),
            lin("s", 0, 0, 1, 0, [(0, "#FFFFFF", 0), (0.5, "#FFFFFF", 0.35), (1, "#FFFFFF", 0)])]
    body = [
        f'<rect width="{w}" height="{h}" rx="10" fill="url(#g)"/>',
        f'<rect x="1" y="1" width="{w - 2}" height="{h - 2}" rx="9" fill="none" stroke="{SKY}" '
        f'stroke-width="2" opacity="0.8"/>',
        f'<rect x="12" y="4" width="{w - 24}" height="6" rx="3" fill="url(#s)"/>',
    ]
    return doc(w, h, body, defs)


# ------------------------------------------------------------------ signs
# White glyphs for the round and square button backgrounds; the buttons draw
# them at 1/1.66, so 88 px here is about 53 px on screen.

def sign(paths, width, filled=True, size=88, extra=()):
    defs, body = glyph(paths, width, filled=filled, h=size)
    return doc(size, size, body + list(extra), defs)


@sprite("signPause", 88, 88)
def sign_pause(w, h):
    return sign(["M27 22 H37 V66 H27 Z", "M51 22 H61 V66 H51 Z"], 6)


def play_triangle(x0, y0, x1):
    ym = 44
    return f"M{x0} {y0} L{x1} {ym} L{x0} {88 - y0} Z"


@sprite("signPlayCampain", 88, 88)
def sign_play_campain(w, h):
    return sign([play_triangle(28, 18, 70)], 10)


@sprite("signContinue", 88, 88)
def sign_continue(w, h):
    # Resume: the play triangle after a short bar.
    return sign(["M18 24 H26 V64 H18 Z", play_triangle(38, 20, 72)], 7)


@sprite("signNext", 88, 88)
def sign_next(w, h):
    return sign(["M16 37 H46 V22 L72 44 L46 66 V51 H16 Z"], 6)


@sprite("signBack", 88, 88)
def sign_back(w, h):
    # A U-turn arrow pointing left.
    shaft = "M62 68 C80 68 80 32 60 32 H40"
    head = "M40 18 L18 32 L40 46 Z"
    defs, body = glyph([shaft], 12, filled=False, gid="ga")
    d2, b2 = glyph([head], 6, gid="gb")
    return doc(w, h, body[:1] + b2[:1] + body[1:] + b2[1:], defs + d2)


@sprite("signClose", 88, 88)
def sign_close(w, h):
    return sign(["M24 24 L64 64 M64 24 L24 64"], 13, filled=False)


@sprite("signHome", 88, 88)
def sign_home(w, h):
    house = "M44 16 L74 42 H66 V72 H50 V54 H38 V72 H22 V42 H14 Z"
    chimney = "M58 20 H66 V32 L58 26 Z"
    return sign([chimney, house], 5)


@sprite("signNews", 88, 88)
def sign_news(w, h):
    sheet = "M18 20 H62 V62 Q62 70 70 70 H24 Q18 70 18 64 Z"
    flap = "M62 34 H72 V64 Q72 70 66 70 Q62 70 62 64 Z"
    lines = [
        f'<rect x="25" y="27" width="16" height="14" rx="2" fill="{BLUE}"/>',
        f'<rect x="45" y="28" width="11" height="4" rx="2" fill="{OUT}" opacity="0.45"/>',
        f'<rect x="45" y="36" width="11" height="4" rx="2" fill="{OUT}" opacity="0.45"/>',
        f'<rect x="25" y="47" width="31" height="4" rx="2" fill="{OUT}" opacity="0.45"/>',
        f'<rect x="25" y="55" width="31" height="4" rx="2" fill="{OUT}" opacity="0.45"/>',
    ]
    return sign([flap, sheet], 4, extra=lines)


@sprite("signPlus", 40, 40)
def sign_plus(w, h):
    # Tinted lime by the coin counter: kept white.
    defs, body = glyph(["M20 8 V32 M8 20 H32"], 8, filled=False, h=40, rim=0.5)
    return doc(w, h, body, defs)


@sprite("signQuestionMark", 104, 104)
def sign_question(w, h):
    # Drawn at 1/1.66 in the round solution button, in the slot of the
    # 104 px weapon icons; laid out on a 132 grid and scaled down.
    curve = "M46 46 Q46 24 66 24 Q88 24 88 44 Q88 58 74 64 Q66 68 66 80 V84"
    defs, body = glyph([curve], 16, filled=False, h=132)
    dot_rim = f'<circle cx="66" cy="104" r="11.5" fill="{OUT}" opacity="0.55"/>'
    dot_top = '<circle cx="66" cy="104" r="9" fill="url(#gl)"/>'
    k = f(w / 132)
    return doc(w, h, [f'<g transform="scale({k})">', body[0], dot_rim, body[1], dot_top, "</g>"], defs)


@sprite("signReset", 88, 88)
def sign_reset(w, h):
    cx, cy, r = 44, 46, 24
    a0, a1 = math.radians(-60), math.radians(220)
    x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
    x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
    arc = f"M{f(x0)} {f(y0)} A{r} {r} 0 1 1 {f(x1)} {f(y1)}"
    # Arrow head at the end of the arc, pointing on along it (clockwise).
    dx, dy = -math.sin(a1), math.cos(a1)
    nx, ny = -dy, dx
    tip = (x1 + dx * 13, y1 + dy * 13)
    head = poly_path([tip, (x1 + nx * 12 - dx * 3, y1 + ny * 12 - dy * 3),
                      (x1 - nx * 12 - dx * 3, y1 - ny * 12 - dy * 3)])
    defs, body = glyph([arc], 11, filled=False, gid="ga")
    d2, b2 = glyph([head], 5, gid="gb")
    return doc(w, h, body[:1] + b2[:1] + body[1:] + b2[1:], defs + d2)


SPEAKER = "M14 36 H26 L42 20 V68 L26 52 H14 Z"


def volume(level):
    defs, body = glyph([SPEAKER], 5, gid="ga")
    waves = []
    if level == 0:
        waves = ["M54 34 L72 54 M72 34 L54 54"]
    if level >= 1:
        waves.append("M52 34 Q58 44 52 54")
    if level >= 2:
        waves.append("M61 26 Q73 44 61 62")
    d2, b2 = glyph(waves, 7, filled=False, gid="gb")
    return doc(88, 88, body[:1] + b2[:len(waves)] + body[1:] + b2[len(waves):], defs + d2)


@sprite("signVolumeLevel0", 88, 88)
def vol0(w, h):
    return volume(0)


@sprite("signVolumeLevel1", 88, 88)
def vol1(w, h):
    return volume(1)


@sprite("signVolumeLevel2", 88, 88)
def vol2(w, h):
    return volume(2)


# ------------------------------------------------------------- currency

def coin(size, detail=True):
    c = size / 2
    r = c - 2
    defs = [
        rad("cf", 0.38, 0.32, 0.75, [(0, "#FFF3B0"), (0.45, GOLD_HI), (0.8, GOLD), (1, "#D99400")]),
        lin("cr", 0, 0, 0, 1, [(0, "#FFF6C8"), (1, "#C98700")]),
    ]
    k = size / 52
    body = [
        f'<circle cx="{f(c)}" cy="{f(c)}" r="{f(r)}" fill="#B87800"/>',
        f'<circle cx="{f(c)}" cy="{f(c - 0.8 * k)}" r="{f(r - 0.6)}" fill="url(#cf)" stroke="#8A5A00" '
        f'stroke-width="{f(2.2 * k)}"/>',
        f'<circle cx="{f(c)}" cy="{f(c - 0.8 * k)}" r="{f(r - 6 * k)}" fill="none" stroke="url(#cr)" '
        f'stroke-width="{f(2 * k)}" opacity="0.9"/>',
    ]
    # An embossed little fish.
    fx, fy = c - 1 * k, c - 0.8 * k
    fish = (f"M{f(fx - 9 * k)} {f(fy)} Q{f(fx - 2 * k)} {f(fy - 8 * k)} {f(fx + 6 * k)} {f(fy - 2 * k)} "
            f"L{f(fx + 11 * k)} {f(fy - 7 * k)} L{f(fx + 10 * k)} {f(fy)} L{f(fx + 11 * k)} {f(fy + 7 * k)} "
            f"L{f(fx + 6 * k)} {f(fy + 2 * k)} Q{f(fx - 2 * k)} {f(fy + 8 * k)} {f(fx - 9 * k)} {f(fy)} Z")
    body.append(f'<path d="{fish}" fill="#D99400" stroke="#9A6500" stroke-width="{f(1.2 * k)}" '
                f'stroke-linejoin="round" transform="translate({f(0.6 * k)} {f(0.8 * k)})" opacity="0.6"/>')
    body.append(f'<path d="{fish}" fill="#E8A800" stroke="#A86E00" stroke-width="{f(1.1 * k)}" stroke-linejoin="round"/>')
    if detail:
        body.append(f'<circle cx="{f(fx - 4.5 * k)}" cy="{f(fy - 1.2 * k)}" r="{f(1.3 * k)}" fill="#8A5A00"/>')
    body.append(f'<path d="M{f(c - r * 0.62)} {f(c - r * 0.2)} A{f(r * 0.68)} {f(r * 0.68)} 0 0 1 '
                f'{f(c - r * 0.05)} {f(c - r * 0.72)}" fill="none" stroke="#FFFFFF" stroke-width="{f(2.6 * k)}" '
                f'stroke-linecap="round" opacity="0.85"/>')
    return doc(size, size, body, defs)


@sprite("softCurrency", 52, 52)
def soft_currency(w, h):
    return coin(52)


@sprite("softCurrencySmall", 38, 38)
def soft_currency_small(w, h):
    return coin(38, detail=False)


# ------------------------------------------------------------------ stars

def gold_star(size, R, r, corner, stroke=2.5, cy_shift=0.0, gid="s"):
    c = size / 2
    cy = c + cy_shift
    d = star_path(c, cy, R, r, corner)
    hi = star_path(c - R * 0.04, cy - R * 0.06, R * 0.78, r * 0.74, corner * 0.8)
    defs = [
        lin(gid, 0, 0, 0, 1, [(0, "#FFF2A0"), (0.45, SUN), (1, ORANGE)]),
        lin(gid + "h", 0, 0, 0.6, 1, [(0, "#FFFFFF", 0.75), (0.5, "#FFFFFF", 0)]),
    ]
    body = [
        f'<path d="{d}" fill="url(#{gid})" stroke="#B86A00" stroke-width="{f(stroke)}" stroke-linejoin="round"/>',
        f'<path d="{hi}" fill="url(#{gid}h)"/>',
    ]
    return defs, body


@sprite("starBig", 100, 100)
def star_big(w, h):
    defs, body = gold_star(100, 46, 21, 6, stroke=3.5, cy_shift=3)
    body.append(f'<circle cx="36" cy="38" r="5" fill="#FFFFFF" opacity="0.85"/>')
    return doc(w, h, body, defs)


@sprite("starBigEmpty", 100, 100)
def star_big_empty(w, h):
    d = star_path(50, 53, 46, 21, 6)
    inner = star_path(50, 53, 37, 16.5, 4.5)
    defs = [lin("e", 0, 0, 0, 1, [(0, DEEP), (1, "#082A45")])]
    body = [
        f'<path d="{d}" fill="url(#e)" fill-opacity="0.85" stroke="{OUT}" stroke-width="3.5" stroke-linejoin="round"/>',
        f'<path d="{inner}" fill="none" stroke="{SKY}" stroke-width="2.5" stroke-linejoin="round" opacity="0.45"/>',
    ]
    return doc(w, h, body, defs)


@sprite("starBigArt", 100, 100)
def star_big_art(w, h):
    # The won star with its shine: glow, thin rays, the star, a twinkle.
    defs = [rad("gl", 0.5, 0.5, 0.5, [(0, "#FFF6B0", 0.9), (0.45, SUN, 0.35), (1, SUN, 0)])]
    defs2, star = gold_star(100, 34, 15.5, 4.5, stroke=3, cy_shift=2)
    body = [
        f'<circle cx="50" cy="50" r="50" fill="url(#gl)"/>',
        f'<path d="{rays(50, 50, 30, 49, 12, 7, rot=-75)}" fill="#FFF6B0" opacity="0.55"/>',
    ] + star + [
        f'<path d="{sparkle_path(74, 24, 11, 2.5)}" fill="#FFFFFF"/>',
        f'<path d="{sparkle_path(24, 76, 7, 1.6)}" fill="#FFFFFF" opacity="0.85"/>',
    ]
    return doc(w, h, body, defs + defs2)


@sprite("starBigSmallstarBigArt", 32, 32)
def star_twinkle(w, h):
    # Additive twinkle of the completed world card: bright core, soft halo.
    defs = [rad("g", 0.5, 0.5, 0.5, [(0, "#FFFFFF", 0.9), (0.3, "#FFF3A0", 0.45), (1, SUN, 0)])]
    body = [
        '<circle cx="16" cy="16" r="16" fill="url(#g)"/>',
        f'<path d="{sparkle_path(16, 16, 15, 2.2)}" fill="#FFF8D0"/>',
        f'<path d="{sparkle_path(16, 16, 8, 1.2)}" fill="#FFFFFF" transform="rotate(45 16 16)" opacity="0.8"/>',
        '<circle cx="16" cy="16" r="2.6" fill="#FFFFFF"/>',
    ]
    return doc(w, h, body, defs)


@sprite("starSmall", 32, 32)
def star_small(w, h):
    # Particle star: white so its tint shows; soft rim for additive use.
    defs = [rad("g", 0.5, 0.5, 0.5, [(0, "#FFFFFF", 0.55), (0.6, "#FFFFFF", 0.15), (1, "#FFFFFF", 0)])]
    body = [
        '<circle cx="16" cy="16" r="16" fill="url(#g)"/>',
        f'<path d="{star_path(16, 17, 13, 5.8, 1.6)}" fill="#FFFFFF"/>',
    ]
    return doc(w, h, body, defs)


@sprite("starSmall2", 44, 44)
def star_small2(w, h):
    defs, body = gold_star(44, 20, 9.2, 2.6, stroke=2.5, cy_shift=1.5)
    body.append('<circle cx="16.5" cy="17" r="2.4" fill="#FFFFFF" opacity="0.85"/>')
    return doc(w, h, body, defs)


# ------------------------------------------------------------ padlocks

def padlock(w, h, scale, glow=False):
    """A gold padlock with a steel shackle, drawn on a 64 x 72 grid."""
    k = scale
    ox = (w - 64 * k) / 2
    oy = (h - 72 * k) / 2
    defs = [
        lin("pb", 0, 0, 0, 1, [(0, GOLD_HI), (0.5, GOLD), (1, "#D98E00")]),
        lin("ps", 0, 0, 1, 0, [(0, "#8FA3B8"), (0.35, "#F2F7FB"), (0.7, "#B7C6D4"), (1, "#7D91A6")]),
        rad("pg", 0.5, 0.55, 0.5, [(0, SKY, 0.55), (0.6, SKY, 0.2), (1, SKY, 0)]),
    ]
    body = []
    if glow:
        body.append(f'<ellipse cx="{f(w / 2)}" cy="{f(h * 0.55)}" rx="{f(w / 2)}" ry="{f(h * 0.45)}" fill="url(#pg)"/>')
    g = f'<g transform="translate({f(ox)} {f(oy)}) scale({f(k)})">'
    body.append(g)
    shackle = "M18 34 V22 Q18 6 32 6 Q46 6 46 22 V34"
    body += [
        f'<path d="{shackle}" fill="none" stroke="{OUT}" stroke-width="11" stroke-linecap="round"/>',
        f'<path d="{shackle}" fill="none" stroke="url(#ps)" stroke-width="6.5" stroke-linecap="round"/>',
        f'<path d="M21 30 V22 Q21 10 30 9" fill="none" stroke="#FFFFFF" stroke-width="1.6" stroke-linecap="round" opacity="0.8"/>',
        f'<rect x="7" y="29" width="50" height="39" rx="9" fill="url(#pb)" stroke="{OUT}" stroke-width="2.6"/>',
        f'<rect x="11" y="32.5" width="42" height="7" rx="3.5" fill="#FFFFFF" opacity="0.4"/>',
        f'<path d="M10 58 Q32 66 54 58 V60 Q54 66 48 66 H16 Q10 66 10 60 Z" fill="#B87300" opacity="0.35"/>',
        f'<circle cx="32" cy="46" r="5.6" fill="{OUT}"/>',
        f'<path d="M29.2 47 L27.8 59 H36.2 L34.8 47 Z" fill="{OUT}" stroke="{OUT}" stroke-width="1" stroke-linejoin="round"/>',
        f'<circle cx="13.5" cy="61.5" r="1.7" fill="#B87300"/>',
        f'<circle cx="50.5" cy="61.5" r="1.7" fill="#B87300"/>',
        "</g>",
    ]
    return doc(w, h, body, defs)


@sprite("locked", 64, 72)
def locked(w, h):
    return padlock(w, h, 1.0)


@sprite("locked2", 136, 156)
def locked2(w, h):
    return padlock(w, h, 2.1)


@sprite("lockedBig", 160, 180)
def locked_big(w, h):
    return padlock(w, h, 2.2, glow=True)


# ------------------------------------------------------------- trophies

TROPHY_METALS = {
    "gold": ("#FFF3B0", GOLD, "#C98200", "#8A5A00"),
    "silver": ("#FFFFFF", "#C9D6E2", "#8EA0B3", "#56687C"),
    "bronze": ("#FFD2A6", "#E08E52", "#A8582A", "#6E3518"),
}


def trophy(metal, gid="t"):
    """Trophy cup on a 56 x 56 grid: defs and body."""
    hi, mid, lo, dark = TROPHY_METALS[metal]
    defs = [lin(gid, 0, 0, 1, 0, [(0, lo), (0.3, hi), (0.6, mid), (1, lo)]),
            lin(gid + "v", 0, 0, 0, 1, [(0, mid), (1, lo)])]
    cup = "M13 7 H43 V16 Q43 33 28 35 Q13 33 13 16 Z"
    body = [
        f'<path d="M14 12 Q4 12 5 20 Q6 28 16 29" fill="none" stroke="{OUT}" stroke-width="6" stroke-linecap="round"/>',
        f'<path d="M42 12 Q52 12 51 20 Q50 28 40 29" fill="none" stroke="{OUT}" stroke-width="6" stroke-linecap="round"/>',
        f'<path d="M14 12 Q4 12 5 20 Q6 28 16 29" fill="none" stroke="{mid}" stroke-width="2.6" stroke-linecap="round"/>',
        f'<path d="M42 12 Q52 12 51 20 Q50 28 40 29" fill="none" stroke="{mid}" stroke-width="2.6" stroke-linecap="round"/>',
        f'<path d="M24 34 H32 L33 42 H23 Z" fill="url(#{gid}v)" stroke="{OUT}" stroke-width="2.2" stroke-linejoin="round"/>',
        f'<rect x="15" y="41.5" width="26" height="10" rx="3" fill="url(#{gid}v)" stroke="{OUT}" stroke-width="2.2"/>',
        f'<rect x="19" y="44.5" width="18" height="3.5" rx="1.5" fill="{dark}" opacity="0.45"/>',
        f'<path d="{cup}" fill="url(#{gid})" stroke="{OUT}" stroke-width="2.4" stroke-linejoin="round"/>',
        f'<ellipse cx="28" cy="7.5" rx="15" ry="2.6" fill="{hi}" stroke="{OUT}" stroke-width="2"/>',
        f'<path d="{star_path(28, 20, 7.5, 3.4, 1)}" fill="{hi}" stroke="{dark}" stroke-width="1.2" stroke-linejoin="round"/>',
        f'<path d="M17 12 Q17 24 22 30" fill="none" stroke="#FFFFFF" stroke-width="2" stroke-linecap="round" opacity="0.7"/>',
    ]
    return defs, body


@sprite("leaderBoardGoldTrophy", 56, 56)
def trophy_gold(w, h):
    defs, body = trophy("gold")
    return doc(w, h, body, defs)


@sprite("leaderBoardSilverTrophy", 56, 56)
def trophy_silver(w, h):
    defs, body = trophy("silver")
    return doc(w, h, body, defs)


@sprite("leaderBoardBronzeTrophy", 56, 56)
def trophy_bronze(w, h):
    defs, body = trophy("bronze")
    return doc(w, h, body, defs)


def laurel(side, cx, cy, r, leaves, color, dark):
    """Leaves laid along an arc from the bottom up one side (side -1 left, 1 right)."""
    out = []
    for i in range(leaves):
        t = i / (leaves - 1)
        deg = 90 - side * (22 + 125 * t)
        a = math.radians(deg)
        x = cx + r * math.cos(a)
        y = cy + r * math.sin(a)
        tilt = deg + 90 + side * 28
        out.append(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="9.5" ry="4.3" fill="{color}" stroke="{dark}" '
                   f'stroke-width="1.6" transform="rotate({f(tilt)} {f(x)} {f(y)})"/>')
    d = (f"M{f(cx + r * math.cos(math.radians(90 - side * 10)))} {f(cy + r * math.sin(math.radians(90 - side * 10)))} "
         f"A{r} {r} 0 0 {1 if side < 0 else 0} {f(cx + r * math.cos(math.radians(90 - side * 150)))} "
         f"{f(cy + r * math.sin(math.radians(90 - side * 150)))}")
    return [f'<path d="{d}" fill="none" stroke="{dark}" stroke-width="2.4" stroke-linecap="round"/>'] + out


@sprite("shareProgressTrophy", 140, 140)
def share_trophy(w, h):
    defs, cup = trophy("gold")
    defs.append(rad("bg", 0.5, 0.45, 0.5, [(0, "#FFF6B0", 0.85), (0.5, SUN, 0.3), (1, SUN, 0)]))
    body = [
        '<circle cx="70" cy="64" r="66" fill="url(#bg)"/>',
        f'<path d="{rays(70, 62, 38, 68, 14, 9, rot=-90)}" fill="#FFF3A0" opacity="0.5"/>',
    ]
    body += laurel(-1, 70, 66, 46, 7, LIME, "#3F7F1A")
    body += laurel(1, 70, 66, 46, 7, LIME, "#3F7F1A")
    body.append('<g transform="translate(31 24) scale(1.4)">')
    body += cup
    body.append("</g>")
    body += [
        f'<path d="M40 112 L52 104 H88 L100 112 L88 120 H52 Z" fill="{CORAL}" stroke="{OUT}" stroke-width="2.5" stroke-linejoin="round"/>',
        f'<path d="M54 108 H86" stroke="#FFFFFF" stroke-width="2" stroke-linecap="round" opacity="0.6"/>',
        f'<path d="{sparkle_path(112, 26, 10, 2.2)}" fill="#FFFFFF"/>',
        f'<path d="{sparkle_path(26, 40, 7, 1.5)}" fill="#FFFFFF" opacity="0.9"/>',
    ]
    return doc(w, h, body, defs)


# ------------------------------------------------- spinner and selections

@sprite("loadingCircle", 96, 96)
def loading_circle(w, h):
    # Turned by its owner, 0.3 rad a frame: a ring of dots fading around.
    body = []
    n = 12
    for i in range(n):
        a = math.radians(-90 + i * 360 / n)
        t = i / (n - 1)
        r = 3.2 + 4.3 * t
        x = 48 + 36 * math.cos(a)
        y = 48 + 36 * math.sin(a)
        body.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r + 1.6)}" fill="{OUT}" opacity="{f(0.15 + 0.3 * t)}"/>')
        body.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="{FOAM if i < n - 1 else "#FFFFFF"}" '
                    f'opacity="{f(0.25 + 0.75 * t)}"/>')
    return doc(w, h, body)


@sprite("selection", 88, 88)
def selection(w, h):
    # Behind a robot fish: a cyan ring of light.
    defs = [rad("g", 0.5, 0.5, 0.5, [(0, "#4FE3FF", 0), (0.62, "#4FE3FF", 0), (0.8, "#8FF3FF", 0.75),
                                     (0.88, "#4FE3FF", 0.45), (1, "#4FE3FF", 0)])]
    body = [
        '<circle cx="44" cy="44" r="44" fill="url(#g)"/>',
        '<circle cx="44" cy="44" r="35" fill="none" stroke="#E8FDFF" stroke-width="2" stroke-dasharray="10 6" opacity="0.85"/>',
    ]
    return doc(w, h, body, defs)


@sprite("selectionIrem", 124, 124)
def selection_item(w, h):
    defs = [lin("g", 0, 0, 0, 1, [(0, "#D8FF8A"), (1, LIME)])]
    body = [
        f'<rect x="6" y="6" width="112" height="112" rx="18" fill="{LIME}" fill-opacity="0.12" stroke="{LIME}" '
        f'stroke-width="8" opacity="0.35"/>',
        f'<rect x="6" y="6" width="112" height="112" rx="18" fill="none" stroke="url(#g)" stroke-width="3.5"/>',
    ]
    corner = "M6 34 V24 Q6 6 24 6 H34"
    for rot in (0, 90, 180, 270):
        body.append(f'<path d="{corner}" fill="none" stroke="{OUT}" stroke-width="9" stroke-linecap="round" '
                    f'transform="rotate({rot} 62 62)"/>')
        body.append(f'<path d="{corner}" fill="none" stroke="url(#g)" stroke-width="5" stroke-linecap="round" '
                    f'transform="rotate({rot} 62 62)"/>')
    return doc(w, h, body, defs)


# ---------------------------------------------------------- sale things

@sprite("saleLabel", 128, 44)
def sale_label(w, h):
    # A ribbon tag; the game writes the discount on it.
    defs = [lin("g", 0, 0, 0, 1, [(0, "#FF8A7E"), (0.55, CORAL), (1, "#E04B3E")])]
    shape = "M4 4 H124 L114 22 L124 40 H4 L14 22 Z"
    body = [
        f'<path d="{shape}" fill="url(#g)" stroke="{OUT}" stroke-width="2.6" stroke-linejoin="round"/>',
        '<path d="M18 9 H110 M18 35 H110" stroke="#FFFFFF" stroke-width="1.4" stroke-dasharray="4 3" opacity="0.55"/>',
        '<path d="M16 12 H112" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" opacity="0.25"/>',
    ]
    return doc(w, h, body, defs)


@sprite("salesLine", 80, 12)
def sales_line(w, h):
    # Crosses out the old price.
    body = [
        f'<path d="M5 9 L75 3" stroke="{OUT}" stroke-width="6.5" stroke-linecap="round" opacity="0.6"/>',
        '<path d="M5 9 L75 3" stroke="#FF3B30" stroke-width="3.5" stroke-linecap="round"/>',
    ]
    return doc(w, h, body)


@sprite("removeAds", 120, 120)
def remove_ads(w, h):
    defs = [lin("b", 0, 0, 0, 1, [(0, "#FFFFFF"), (1, "#CFE9F8")]),
            lin("s", 0, 0, 0, 1, [(0, BLUE), (1, SEA)])]
    body = [
        f'<circle cx="60" cy="60" r="56" fill="url(#b)" stroke="{OUT}" stroke-width="3"/>',
        f'<path d="M46 30 L56 40 M74 30 L64 40" stroke="{OUT}" stroke-width="3" stroke-linecap="round"/>',
        f'<rect x="28" y="40" width="64" height="46" rx="9" fill="url(#s)" stroke="{OUT}" stroke-width="3"/>',
        f'<rect x="33" y="45" width="54" height="8" rx="4" fill="#FFFFFF" opacity="0.25"/>',
        f'<path d="{rounded_poly([(52, 52), (72, 63), (52, 74)], 3)}" fill="#FFFFFF"/>',
        f'<rect x="44" y="86" width="32" height="6" rx="3" fill="{OUT}"/>',
        '<circle cx="60" cy="60" r="44" fill="none" stroke="#E5322B" stroke-width="9"/>',
        '<path d="M29 91 L91 29" stroke="#E5322B" stroke-width="9" stroke-linecap="round"/>',
        '<path d="M38 34 A36 36 0 0 1 60 24" fill="none" stroke="#FFFFFF" stroke-width="2.5" stroke-linecap="round" opacity="0.6"/>',
    ]
    return doc(w, h, body, defs)


@sprite("playVideoAd", 100, 100)
def play_video_ad(w, h):
    # The coins-for-a-video bubble: the coin and its count sit across the
    # middle, so the play mark keeps to the bottom.
    defs = [rad("b", 0.4, 0.35, 0.62, [(0, "#FFFFFF", 0.05), (0.7, SKY, 0.22), (0.93, SKY, 0.55), (1, FOAM, 0.9)]),
            lin("p", 0, 0, 0, 1, [(0, "#FF8A7E"), (1, "#E04B3E")])]
    body = [
        '<circle cx="50" cy="50" r="46" fill="url(#b)" stroke="#FFFFFF" stroke-width="2.5" stroke-opacity="0.85"/>',
        '<path d="M20 36 A34 34 0 0 1 44 15" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" opacity="0.85"/>',
        '<circle cx="19" cy="46" r="3" fill="#FFFFFF" opacity="0.8"/>',
        '<path d="M78 70 A34 34 0 0 1 64 82" fill="none" stroke="#FFFFFF" stroke-width="2.5" stroke-linecap="round" opacity="0.5"/>',
        f'<circle cx="50" cy="79" r="12.5" fill="url(#p)" stroke="{OUT}" stroke-width="2.4"/>',
        f'<path d="{rounded_poly([(46, 72.5), (57, 79), (46, 85.5)], 1.5)}" fill="#FFFFFF"/>',
    ]
    return doc(w, h, body, defs)


# ----------------------------------------------------------- thermometer
# The meter is laid out around the axis x = -64 of its root: top at -100,
# middle at -91, bottom at -84, the fill centred on -64 and drawn behind
# the glass pieces, which keep their insides see-through.

GLASS = [(0, "#BFEFFF"), (0.5, SKY), (1, BLUE)]


@sprite("thermometerTop", 72, 118)
def thermo_top(w, h):
    cx, cy, r = 36, 36, 33
    yj = cy + math.sqrt(r * r - 27 * 27)
    walls = (f"M9 118 V{f(yj)} A{r} {r} 0 1 1 63 {f(yj)} V118 Z "
             f"M{cx} {cy - 26} A26 26 0 1 0 {cx} {cy + 26} A26 26 0 1 0 {cx} {cy - 26} Z "
             f"M15 118 V74 Q15 67 22 67 H50 Q57 67 57 74 V118 Z")
    defs = [lin("w", 0, 0, 1, 0, GLASS),
            rad("c", 0.42, 0.38, 0.6, [(0, SEA, 0.75), (1, DEEP, 0.92)])]
    body = [
        f'<path d="{walls}" fill="url(#w)" fill-rule="evenodd" stroke="{OUT}" stroke-width="2.5" stroke-linejoin="round"/>',
        f'<circle cx="{cx}" cy="{cy}" r="25" fill="url(#c)"/>',
        f'<circle cx="{cx}" cy="{cy}" r="26.5" fill="none" stroke="{GOLD}" stroke-width="3"/>',
        f'<circle cx="{cx}" cy="{cy}" r="28.5" fill="none" stroke="{GOLD_HI}" stroke-width="1.2" opacity="0.8"/>',
        f'<path d="M17 30 A20 20 0 0 1 34 14" fill="none" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" opacity="0.5"/>',
        f'<path d="M8 26 A30 30 0 0 1 22 9" fill="none" stroke="#FFFFFF" stroke-width="2.4" stroke-linecap="round" opacity="0.7"/>',
        # Ends at y 116, where the middle piece takes over with the same tint.
        '<path d="M16.25 116 V74 Q16.25 68.25 22 68.25 H50 Q55.75 68.25 55.75 74 V116 Z" fill="#FFFFFF" opacity="0.08"/>',
        '<path d="M18 74 V116" stroke="#FFFFFF" stroke-width="3.5" opacity="0.35"/>',
        '<path d="M12 76 V116" stroke="#FFFFFF" stroke-width="1.6" opacity="0.6"/>',
    ]
    return doc(w, h, body, defs)


@sprite("thermometerMidle", 54, 166)
def thermo_middle(w, h):
    # Drawn 165 high by the meter (scale close to 1): the taper to the
    # narrow bottom piece happens in its last 30 px.
    t = 136
    left = f"M0 0 H6 V{t} L13 {h} H7 L0 {t} Z"
    right = f"M54 0 H48 V{t} L41 {h} H47 L54 {t} Z"
    lines = (f"M1.25 0 V{t} L8 {h} M6 0 V{t} L13 {h} "
             f"M52.75 0 V{t} L46 {h} M48 0 V{t} L41 {h}")
    defs = [lin("w", 0, 0, 54, 0, GLASS, user=True)]
    body = [
        f'<path d="{left} {right}" fill="url(#w)"/>',
        f'<path d="{lines}" fill="none" stroke="{OUT}" stroke-width="2.5" stroke-linejoin="round"/>',
        f'<path d="M6 0 H48 V{t} L41 {h} H13 L6 {t} Z" fill="#FFFFFF" opacity="0.08"/>',
        f'<path d="M9 0 V{t} L16 {h}" fill="none" stroke="#FFFFFF" stroke-width="3.5" opacity="0.35"/>',
        f'<path d="M3 0 V{t} L10 {h}" fill="none" stroke="#FFFFFF" stroke-width="1.6" opacity="0.6"/>',
    ]
    for y in range(14, 126, 16):
        body.append(f'<path d="M48 {y} H42" stroke="{OUT}" stroke-width="2" stroke-linecap="round" opacity="0.35"/>')
    return doc(w, h, body, defs)


@sprite("thermometerBottom", 40, 36)
def thermo_bottom(w, h):
    walls = "M0 0 V21 Q0 34 13 34 H27 Q40 34 40 21 V0 H34 V19 Q34 27 26 27 H14 Q6 27 6 19 V0 Z"
    defs = [lin("w", 0, 0, 1, 0, GLASS)]
    body = [
        f'<path d="{walls}" fill="url(#w)"/>',
        f'<path d="M1.25 0 V21 Q1.25 32.75 13 32.75 H27 Q38.75 32.75 38.75 21 V0 '
        f'M6 0 V19 Q6 27 14 27 H26 Q34 27 34 19 V0" fill="none" stroke="{OUT}" stroke-width="2.5"/>',
        '<path d="M6 0 V19 Q6 27 14 27 H26 Q34 27 34 19 V0 Z" fill="#FFFFFF" opacity="0.08"/>',
        '<path d="M3 0 V20" stroke="#FFFFFF" stroke-width="1.6" opacity="0.6"/>',
        '<path d="M9 0 V18" stroke="#FFFFFF" stroke-width="3" opacity="0.3"/>',
    ]
    return doc(w, h, body, defs)


@sprite("thermometerBg", 38, 64)
def thermo_fill(w, h):
    # The liquid: stretched to any height, so it only changes across.
    defs = [lin("l", 0, 0, 1, 0, [(0, "#E5780A"), (0.3, SUN), (0.55, GOLD_HI), (1, ORANGE)])]
    body = [
        f'<rect width="{w}" height="{h}" fill="url(#l)"/>',
        f'<rect x="9" width="4" height="{h}" fill="#FFFFFF" opacity="0.5"/>',
    ]
    return doc(w, h, body, defs)


# ------------------------------------------------------------ water veil

@sprite("nextLevel", 160, 200)
def water_veil(w, h):
    # Drawn centred on the screen's top-left corner at 10 x 5, so only the
    # lower right quarter (x 80-160, y 100-200) is ever seen: a haze under
    # the surface and slanting light shafts that fade with depth.
    defs = [lin("haze", 0, 0, 0, h, [(0, FOAM, 0.55), (0.5, SKY, 0.45), (0.72, SKY, 0.18), (1, BLUE, 0)], user=True),
            lin("ray", 0, 95, 0, 195, [(0, "#FFFFFF", 0.5), (0.6, "#FFFFFF", 0.16), (1, "#FFFFFF", 0)], user=True),
            lin("ray2", 0, 0, 0, 100, [(0, "#FFFFFF", 0), (1, "#FFFFFF", 0.4)], user=True)]
    body = [f'<rect width="{w}" height="{h}" fill="url(#haze)"/>']
    shafts = [(84, 3), (93, 5), (104, 2.5), (112, 6), (124, 3), (133, 4.5), (145, 2.5), (152, 5)]
    for x, wd in shafts:
        body.append(f'<path d="M{x} 100 H{f(x + wd)} L{f(x + wd + 10)} 200 H{f(x + 4)} Z" fill="url(#ray)"/>')
        mx = 160 - x
        body.append(f'<path d="M{f(mx - wd)} 0 H{mx} L{mx} 100 H{f(mx - wd)} Z" fill="url(#ray2)" opacity="0.6"/>')
    body.append('<path d="M80 100 H160 V104 Q120 108 80 104 Z" fill="#FFFFFF" opacity="0.25"/>')
    return doc(w, h, body, defs)


# --------------------------------------------------------------- social

def badge(w, h, top, bottom, inner):
    """Round link badge, laid out on a 112 grid and scaled to the sprite."""
    defs = [lin("bd", 0, 0, 0, 1, [(0, top), (1, bottom)])]
    c = 56
    body = [f'<g transform="scale({f(w / 112)})">',
        f'<circle cx="{f(c)}" cy="{f(c)}" r="{f(c - 3)}" fill="url(#bd)" stroke="{OUT}" stroke-width="3"/>',
        f'<path d="M{f(c * 0.42)} {f(c * 0.72)} A{f(c * 0.68)} {f(c * 0.68)} 0 0 1 {f(c * 0.9)} {f(c * 0.3)}" fill="none" '
        f'stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" opacity="0.45"/>',
    ] + inner + ["</g>"]
    return doc(w, h, body, defs)


@sprite("iconTwiter", 100, 100)
def icon_twiter(w, h):
    # Our own round songbird.
    bird = [
        f'<path d="M30 62 Q22 58 18 48 Q28 52 34 52 Z" fill="#FFFFFF" stroke="{OUT}" stroke-width="2" stroke-linejoin="round" opacity="0.95"/>',
        f'<ellipse cx="56" cy="60" rx="26" ry="22" fill="#FFFFFF" stroke="{OUT}" stroke-width="2.5"/>',
        f'<path d="M44 58 Q54 74 70 62 Q60 60 52 52 Z" fill="#D2EDFF" stroke="{OUT}" stroke-width="2" stroke-linejoin="round"/>',
        f'<path d="M80 52 L93 56 L80 61 Z" fill="{SUN}" stroke="{OUT}" stroke-width="2" stroke-linejoin="round"/>',
        f'<circle cx="70" cy="51" r="4.2" fill="{OUT}"/>',
        '<circle cx="71.5" cy="49.5" r="1.4" fill="#FFFFFF"/>',
        f'<path d="M50 38 Q54 28 62 30 Q58 34 58 39" fill="#FFFFFF" stroke="{OUT}" stroke-width="2" stroke-linejoin="round"/>',
        f'<path d="M50 82 V88 M60 82 V88" stroke="{OUT}" stroke-width="2.5" stroke-linecap="round"/>',
    ]
    return badge(w, h, SKY, BLUE, bird)


@sprite("iconYouTube", 100, 100)
def icon_youtube(w, h):
    # A little television with a play mark.
    tv = [
        f'<path d="M44 26 L54 36 M70 24 L58 36" stroke="#FFFFFF" stroke-width="3.5" stroke-linecap="round"/>',
        f'<rect x="24" y="36" width="64" height="46" rx="11" fill="#FFFFFF" stroke="{OUT}" stroke-width="2.5"/>',
        f'<path d="{rounded_poly([(49, 47), (68, 59), (49, 71)], 3)}" fill="{CORAL}" stroke="{OUT}" stroke-width="2" stroke-linejoin="round"/>',
        f'<path d="M40 88 H72" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round"/>',
    ]
    return badge(w, h, "#FF8A7E", "#D9443A", tv)

# ------------------------------------------------------- skin characters
# Each draws one piece of its skin on a 100 x 100 grid, centred on (50, 50);
# `p` prefixes the gradient ids so several can share one file.

def eye(x, y, r, look=(1.5, 0.5)):
    return [
        f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="#FFFFFF" stroke="{OUT}" stroke-width="2.4"/>',
        f'<circle cx="{f(x + look[0])}" cy="{f(y + look[1])}" r="{f(r * 0.56)}" fill="#1B1B3A"/>',
        f'<circle cx="{f(x + look[0] + r * 0.22)}" cy="{f(y + look[1] - r * 0.26)}" r="{f(r * 0.2)}" fill="#FFFFFF"/>',
    ]


def classic_fish(p):
    defs = [rad(p + "b", 0.4, 0.35, 0.7, [(0, "#FFD88A"), (0.55, ORANGE), (1, "#E5600A")]),
            f'<clipPath id="{p}k"><ellipse cx="52" cy="52" rx="31" ry="28"/></clipPath>']
    body = [
        f'<path d="M24 52 Q10 36 5 30 Q12 52 5 74 Q10 68 24 52 Z" fill="{CORAL}" stroke="{OUT}" stroke-width="2.6" stroke-linejoin="round"/>',
        f'<path d="M38 26 Q46 10 64 14 Q70 17 70 26 Z" fill="{CORAL}" stroke="{OUT}" stroke-width="2.6" stroke-linejoin="round"/>',
        f'<ellipse cx="52" cy="52" rx="32" ry="29" fill="url(#{p}b)" stroke="{OUT}" stroke-width="2.8"/>',
        f'<g clip-path="url(#{p}k)">',
        f'<path d="M36 26 Q44 52 36 78 M52 24 Q59 52 52 80" fill="none" stroke="{OUT}" stroke-width="10.5"/>',
        f'<path d="M36 26 Q44 52 36 78 M52 24 Q59 52 52 80" fill="none" stroke="#FFFFFF" stroke-width="6.5"/>',
        "</g>",
        f'<path d="M50 60 Q40 62 38 72 Q48 72 54 64 Z" fill="{CORAL}" stroke="{OUT}" stroke-width="2" stroke-linejoin="round"/>',
        f'<path d="M30 36 Q36 28 46 27" fill="none" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" opacity="0.6"/>',
        f'<ellipse cx="74" cy="62" rx="4.5" ry="2.6" fill="{PINK}" opacity="0.5"/>',
        f'<path d="M68 66 Q74 71 80 64" fill="none" stroke="{OUT}" stroke-width="2.4" stroke-linecap="round"/>',
    ] + eye(69, 45, 10.5)
    return defs, body


def candy_piece(p):
    defs = [rad(p + "c", 0.38, 0.32, 0.7, [(0, "#FFD1EC"), (0.5, PINK), (1, "#C7308A")]),
            lin(p + "w", 0, 0, 0, 1, [(0, "#FFF3A0"), (1, ORANGE)])]
    wrap_l = "M30 50 L8 30 Q4 36 10 42 Q3 50 10 58 Q4 64 8 70 Z"
    wrap_r = "M70 50 L92 30 Q96 36 90 42 Q97 50 90 58 Q96 64 92 70 Z"
    body = [
        f'<path d="{wrap_l}" fill="url(#{p}w)" stroke="{OUT}" stroke-width="2.6" stroke-linejoin="round"/>',
        f'<path d="{wrap_r}" fill="url(#{p}w)" stroke="{OUT}" stroke-width="2.6" stroke-linejoin="round"/>',
        f'<path d="M12 40 L26 48 M12 60 L26 52 M88 40 L74 48 M88 60 L74 52" stroke="#D97800" stroke-width="1.6" stroke-linecap="round"/>',
        f'<circle cx="50" cy="50" r="25" fill="url(#{p}c)" stroke="{OUT}" stroke-width="2.8"/>',
        f'<path d="M32 38 Q50 28 66 40 M28 54 Q50 40 72 52 M32 66 Q50 56 68 64" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" opacity="0.85"/>',
        f'<ellipse cx="41" cy="38" rx="7" ry="4.5" fill="#FFFFFF" opacity="0.7" transform="rotate(-25 41 38)"/>',
    ] + eye(42, 52, 6.2, (0.8, 0.6)) + eye(58, 52, 6.2, (0.8, 0.6)) + [
        f'<path d="M44 63 Q50 68 56 63" fill="none" stroke="{OUT}" stroke-width="2.2" stroke-linecap="round"/>',
    ]
    return defs, body


def alien_piece(p):
    defs = [rad(p + "a", 0.4, 0.35, 0.7, [(0, "#D8FF9A"), (0.55, LIME), (1, "#4E9A1C")])]
    body = [
        f'<path d="M40 30 Q34 16 26 12 M60 30 Q66 16 74 12" fill="none" stroke="{OUT}" stroke-width="6" stroke-linecap="round"/>',
        f'<path d="M40 30 Q34 16 26 12 M60 30 Q66 16 74 12" fill="none" stroke="{LIME}" stroke-width="2.6" stroke-linecap="round"/>',
        f'<circle cx="25" cy="11" r="6" fill="{PURPLE}" stroke="{OUT}" stroke-width="2.4"/>',
        f'<circle cx="75" cy="11" r="6" fill="{PURPLE}" stroke="{OUT}" stroke-width="2.4"/>',
        f'<path d="M18 60 Q16 26 50 24 Q84 26 82 60 Q80 86 50 86 Q20 86 18 60 Z" fill="url(#{p}a)" stroke="{OUT}" stroke-width="2.8"/>',
        f'<circle cx="28" cy="66" r="4" fill="{PURPLE}" opacity="0.55"/>',
        f'<circle cx="74" cy="70" r="3" fill="{PURPLE}" opacity="0.55"/>',
        f'<circle cx="70" cy="34" r="2.5" fill="{PURPLE}" opacity="0.5"/>',
        f'<path d="M28 38 Q34 30 44 29" fill="none" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" opacity="0.6"/>',
    ] + eye(50, 50, 14, (1.2, 1.2)) + [
        f'<path d="M40 71 Q50 79 60 71" fill="none" stroke="{OUT}" stroke-width="2.6" stroke-linecap="round"/>',
    ]
    return defs, body


def poop_piece(p):
    defs = [lin(p + "p", 0, 0, 0, 1, [(0, "#C98A5A"), (1, "#7A4A2A")])]
    tiers = [
        "M16 80 Q10 66 24 62 H76 Q90 66 84 80 Q80 88 70 88 H30 Q20 88 16 80 Z",
        "M24 62 Q18 50 32 46 H68 Q82 50 76 62 Z",
        "M34 46 Q30 36 42 32 Q50 20 56 14 Q58 26 64 34 Q70 40 66 46 Z",
    ]
    body = []
    for d in tiers:
        body.append(f'<path d="{d}" fill="url(#{p}p)" stroke="{OUT}" stroke-width="2.6" stroke-linejoin="round"/>')
    body += [
        f'<path d="M26 68 Q50 74 74 68 M34 52 Q50 56 66 52" fill="none" stroke="#5A3418" stroke-width="1.8" stroke-linecap="round" opacity="0.6"/>',
        f'<path d="M24 70 Q26 64 34 64 M34 52 Q36 48 42 48 M44 36 Q46 32 50 30" fill="none" stroke="#FFFFFF" stroke-width="2.6" stroke-linecap="round" opacity="0.5"/>',
    ] + eye(40, 66, 7, (0.8, 0.4)) + eye(60, 66, 7, (0.8, 0.4)) + [
        f'<ellipse cx="30" cy="76" rx="4.5" ry="2.6" fill="{PINK}" opacity="0.55"/>',
        f'<ellipse cx="70" cy="76" rx="4.5" ry="2.6" fill="{PINK}" opacity="0.55"/>',
        f'<path d="M43 77 Q50 83 57 77" fill="none" stroke="{OUT}" stroke-width="2.4" stroke-linecap="round"/>',
    ]
    return defs, body


def shape_piece(p):
    # Flat: circles and triangles only, no shading.
    body = [
        f'<polygon points="{pts([(30, 50), (6, 28), (6, 72)])}" fill="{PURPLE}"/>',
        f'<polygon points="{pts([(42, 26), (66, 10), (64, 30)])}" fill="{PINK}"/>',
        f'<circle cx="54" cy="52" r="30" fill="{LEAF}"/>',
        f'<polygon points="{pts([(46, 62), (34, 76), (56, 70)])}" fill="{PURPLE}"/>',
        f'<circle cx="40" cy="40" r="4" fill="#FFFFFF" opacity="0.5"/>',
        f'<circle cx="46" cy="62" r="3" fill="#FFFFFF" opacity="0.5"/>',
        f'<circle cx="34" cy="54" r="3.5" fill="#FFFFFF" opacity="0.5"/>',
        f'<circle cx="68" cy="46" r="10" fill="#FFFFFF"/>',
        f'<circle cx="70" cy="47" r="5.5" fill="{OUT}"/>',
        f'<polygon points="{pts([(74, 64), (84, 60), (80, 68)])}" fill="{OUT}"/>',
    ]
    return [], body


SKIN_LOOKS = {
    "skinClassic": (classic_fish, "#8FE0FF", BLUE),
    "skinCandy": (candy_piece, "#FFE0F2", "#F58CCB"),
    "skinAlien": (alien_piece, "#D9C2FF", PURPLE),
    "skinPoop": (poop_piece, "#FFF0C8", "#E8B96A"),
    "skinShape": (shape_piece, "#C8F5EF", LEAF),
}


def skin_badge(name, size=140, prefix="k"):
    draw, top, bottom = SKIN_LOOKS[name]
    defs, piece = draw(prefix)
    c = size / 2
    defs = defs + [rad(prefix + "bg", 0.42, 0.35, 0.7, [(0, "#FFFFFF"), (0.35, top), (1, bottom)])]
    body = [
        f'<circle cx="{f(c)}" cy="{f(c)}" r="{f(c - 3)}" fill="url(#{prefix}bg)" stroke="{OUT}" stroke-width="3"/>',
        f'<circle cx="{f(c)}" cy="{f(c)}" r="{f(c - 8)}" fill="none" stroke="#FFFFFF" stroke-width="2" opacity="0.55"/>',
        f'<g transform="translate({f(c - 50 * 1.02)} {f(c - 50 * 1.02)}) scale(1.02)">',
    ] + piece + ["</g>"]
    return defs, body


def make_skin(name):
    def fn(w, h):
        defs, body = skin_badge(name, w)
        return doc(w, h, body, defs)
    return fn


for _skin in SKIN_LOOKS:
    sprite(_skin, 140, 140)(make_skin(_skin))


# ----------------------------------------------------------- shop cards

def shop_card(active):
    w, h = 180, 240
    edge = LIME if active else BLUE
    defs = [lin("c", 0, 0, 0, 1, [(0, "#2378BD" if not active else "#2A86C8"), (1, DEEP)]),
            lin("e", 0, 0, 0, 1, [(0, "#D8FF8A" if active else SKY), (1, edge)]),
            lin("sh", 0, 0, 0, 1, [(0, "#FFFFFF", 0.35), (1, "#FFFFFF", 0)])]
    body = []
    if active:
        body.append(f'<rect x="1" y="1" width="{w - 2}" height="{h - 2}" rx="22" fill="none" stroke="{LIME}" '
                    f'stroke-width="2" opacity="0.5"/>')
    body += [
        f'<rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="19" fill="url(#c)" stroke="{OUT}" stroke-width="3"/>',
        f'<rect x="8.5" y="8.5" width="{w - 17}" height="{h - 17}" rx="15" fill="none" stroke="url(#e)" '
        f'stroke-width="{4 if active else 3}"/>',
        f'<path d="M14 30 Q14 14 30 14 H150 Q166 14 166 30 V70 Q90 56 14 84 Z" fill="url(#sh)"/>',
        f'<rect x="16" y="176" width="148" height="46" rx="12" fill="{DEEP}" opacity="0.75"/>',
        f'<rect x="16" y="176" width="148" height="46" rx="12" fill="none" stroke="#000000" stroke-opacity="0.15" stroke-width="2"/>',
    ]
    for x, y in ((20, 20), (160, 20)):
        body.append(f'<circle cx="{x}" cy="{y}" r="2.2" fill="#FFFFFF" opacity="0.55"/>')
    if active:
        # The check stands below the name's row, in the picture's free corner,
        # so that a long name never runs under it.
        body += [
            f'<circle cx="154" cy="58" r="15" fill="{LIME}" stroke="{OUT}" stroke-width="2.6"/>',
            f'<path d="M146.5 58.5 L152 64 L162 52.5" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" stroke-linejoin="round"/>',
        ]
    return doc(w, h, body, defs)


@sprite("shopSkinItem", 180, 240)
def shop_item(w, h):
    return shop_card(False)


@sprite("shopSkinItemActivated", 180, 240)
def shop_item_active(w, h):
    return shop_card(True)


# ----------------------------------------------------------------- offers

def sunburst(cx, cy, r, gid="sb"):
    defs = [rad(gid, 0.5, 0.5, 0.5, [(0, "#FFF6B0", 0.95), (0.45, SUN, 0.45), (1, SUN, 0)])]
    body = [f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="url(#{gid})"/>',
            f'<path d="{rays(cx, cy, r * 0.3, r * 0.98, 16, 10, rot=-90)}" fill="#FFF3A0" opacity="0.45"/>']
    return defs, body


@sprite("offerShowSolution", 180, 180)
def offer_solution(w, h):
    defs, body = sunburst(90, 90, 88)
    defs += [lin("bt", 0, 0, 0, 1, [(0, SKY), (0.5, BLUE), (1, SEA)])]
    qd, qb = glyph(["M46 46 Q46 24 66 24 Q88 24 88 44 Q88 58 74 64 Q66 68 66 80 V84"], 16, filled=False, h=132)
    body += [
        f'<circle cx="90" cy="92" r="58" fill="{OUT}" opacity="0.35"/>',
        f'<circle cx="90" cy="88" r="58" fill="url(#bt)" stroke="{OUT}" stroke-width="3.5"/>',
        f'<circle cx="90" cy="88" r="51" fill="none" stroke="#FFFFFF" stroke-width="2.5" opacity="0.4"/>',
        f'<path d="M50 70 A44 44 0 0 1 82 40" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" opacity="0.45"/>',
        '<g transform="translate(24 22)">',
        qb[0],
        f'<circle cx="66" cy="104" r="11.5" fill="{OUT}" opacity="0.55"/>',
        qb[1],
        '<circle cx="66" cy="104" r="9" fill="url(#gl)"/>',
        "</g>",
        f'<path d="{sparkle_path(148, 34, 13, 2.8)}" fill="#FFFFFF"/>',
        f'<path d="{sparkle_path(30, 140, 9, 2)}" fill="#FFFFFF" opacity="0.9"/>',
        f'<path d="{sparkle_path(156, 136, 7, 1.6)}" fill="#FFFFFF" opacity="0.8"/>',
    ]
    return doc(w, h, body, defs + qd)


@sprite("offerSkinAll", 240, 180)
def offer_skin_all(w, h):
    defs, body = sunburst(120, 92, 118)
    placed = [("skinPoop", 64, 58, 0.5, -14), ("skinShape", 176, 58, 0.5, 14),
              ("skinCandy", 46, 112, 0.58, -8), ("skinAlien", 194, 112, 0.58, 8),
              ("skinClassic", 120, 96, 0.78, 0)]
    for i, (name, cx, cy, sc, rot) in enumerate(placed):
        d, b = skin_badge(name, 140, prefix=f"o{i}")
        defs += d
        body.append(f'<g transform="translate({cx} {cy}) rotate({rot}) scale({sc}) translate(-70 -70)">')
        body += b
        body.append("</g>")
    body += [
        f'<path d="{sparkle_path(212, 24, 11, 2.4)}" fill="#FFFFFF"/>',
        f'<path d="{sparkle_path(22, 30, 8, 1.8)}" fill="#FFFFFF" opacity="0.9"/>',
    ]
    return doc(w, h, body, defs)


@sprite("offerTimelimitedBg", 160, 160)
def offer_timelimited(w, h):
    # A seal for the offer's countdown; the game writes the time over it.
    outer = []
    n = 18
    for i in range(2 * n):
        a = math.radians(-90 + i * 180 / n)
        r = 76 if i % 2 == 0 else 66
        outer.append((80 + r * math.cos(a), 80 + r * math.sin(a)))
    defs = [rad("s", 0.4, 0.35, 0.7, [(0, "#FFB199"), (0.6, CORAL), (1, "#D63A2F")]),
            rad("i", 0.45, 0.4, 0.7, [(0, "#C2412F"), (1, "#8E2318")])]
    body = [
        f'<path d="{rounded_poly(outer, 3)}" fill="url(#s)" stroke="{OUT}" stroke-width="3" stroke-linejoin="round"/>',
        f'<circle cx="80" cy="80" r="54" fill="url(#i)" stroke="{GOLD}" stroke-width="4"/>',
        f'<circle cx="80" cy="80" r="48" fill="none" stroke="{GOLD_HI}" stroke-width="1.5" stroke-dasharray="3 4" opacity="0.8"/>',
        f'<circle cx="80" cy="33" r="11" fill="#FFFFFF" stroke="{OUT}" stroke-width="2.4"/>',
        f'<path d="M80 26 V33 L85 36" fill="none" stroke="{OUT}" stroke-width="2.4" stroke-linecap="round" stroke-linejoin="round"/>',
        f'<path d="M40 58 A46 46 0 0 1 64 34" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" opacity="0.3"/>',
    ]
    return doc(w, h, body, defs)

# ------------------------------------------------------------ world cards
# The card's frame; the world's picture is drawn over its window at
# (24, 80) at 1/1.66 (222 x 159 of a 368 x 264 picture).

def world_frame(done):
    w, h = 272, 360
    edge_hi, edge = (GOLD_HI, GOLD) if done else (SKY, BLUE)
    defs = [lin("b", 0, 0, 0, 1, [(0, "#1F73B5"), (0.5, SEA), (1, DEEP)]),
            lin("e", 0, 0, 0, 1, [(0, edge_hi), (1, edge)]),
            lin("wn", 0, 0, 0, 1, [(0, "#061D33"), (1, "#0A3658")]),
            lin("sh", 0, 0, 0, 1, [(0, "#FFFFFF", 0.28), (1, "#FFFFFF", 0)])]
    body = []
    if done:
        defs.append(rad("gl", 0.5, 0.5, 0.6, [(0.7, GOLD_HI, 0), (0.93, GOLD_HI, 0.5), (1, GOLD, 0)]))
        body.append(f'<rect width="{w}" height="{h}" rx="28" fill="url(#gl)"/>')
    body += [
        f'<rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="24" fill="url(#b)" fill-opacity="0.94" stroke="{OUT}" stroke-width="3"/>',
        f'<rect x="9" y="9" width="{w - 18}" height="{h - 18}" rx="19" fill="none" stroke="url(#e)" stroke-width="{4 if done else 3}"/>',
        f'<path d="M14 34 Q14 14 34 14 H238 Q258 14 258 34 V60 Q136 50 14 66 Z" fill="url(#sh)"/>',
        f'<rect x="17" y="73" width="238" height="173" rx="16" fill="url(#wn)" stroke="{OUT}" stroke-width="2.5"/>',
        f'<rect x="19.5" y="75.5" width="233" height="168" rx="14" fill="none" stroke="#000000" stroke-opacity="0.25" stroke-width="3"/>',
        f'<path d="M40 300 H232" stroke="{edge_hi}" stroke-width="1.6" stroke-linecap="round" opacity="0.35"/>',
    ]
    for x, y in ((24, 24), (248, 24), (24, 336), (248, 336)):
        body.append(f'<circle cx="{x}" cy="{y}" r="3.2" fill="{edge_hi}" stroke="{OUT}" stroke-width="1.3" opacity="0.9"/>')
    if done:
        for x, y, r in ((44, 40, 7), (228, 40, 7), (136, 350, 6)):
            body.append(f'<path d="{star_path(x, y, r, r * 0.45, 0.8)}" fill="{GOLD_HI}" stroke="#B86A00" stroke-width="1.2"/>')
    return doc(w, h, body, defs)


@sprite("worldBg", 272, 360)
def world_bg(w, h):
    return world_frame(False)


@sprite("worldBgCompleted", 272, 360)
def world_bg_done(w, h):
    return world_frame(True)


# World pictures: scenes inside a rounded frame.

WW, WH = 368, 264


def world_doc(defs, scene, rim=SKY, place=None):
    """place: (canvas w, canvas h, x, y, scale) to draw the picture on a larger
    transparent canvas, for a card that shows it at another place and scale."""
    defs = list(defs) + [f'<clipPath id="frame"><rect x="3" y="3" width="{WW - 6}" height="{WH - 6}" rx="26"/></clipPath>']
    body = ['<g clip-path="url(#frame)">'] + scene + ["</g>",
            f'<rect x="6.5" y="6.5" width="{WW - 13}" height="{WH - 13}" rx="23" fill="none" stroke="{rim}" stroke-width="2.5" opacity="0.55"/>',
            f'<rect x="3" y="3" width="{WW - 6}" height="{WH - 6}" rx="26" fill="none" stroke="{OUT}" stroke-width="4"/>']
    if place is None:
        return doc(WW, WH, body, defs)
    cw, ch, x, y, scale = place
    return doc(cw, ch, [f'<g transform="translate({f(x)} {f(y)}) scale({f(scale)})">'] + body + ["</g>"], defs)


def water(gid, cols):
    n = len(cols) - 1
    return lin(gid, 0, 0, 0, 1, [(i / n, c) for i, c in enumerate(cols)])


def light_beams(xs, gid, top=0, bottom=WH, slant=40, op=1.0):
    defs = [lin(gid, 0, top, 0, bottom, [(0, "#FFFFFF", 0.42 * op), (1, "#FFFFFF", 0)], user=True)]
    out = []
    for x, wd in xs:
        out.append(f'<path d="M{x} {top} H{x + wd} L{x + wd + slant + wd} {bottom} H{x + slant} Z" fill="url(#{gid})"/>')
    return defs, out


def small_fish(x, y, s, body_col, fin_col, flip=False, stripe=None):
    sx = -s if flip else s
    out = [f'<g transform="translate({f(x)} {f(y)}) scale({f(sx)} {f(s)})">',
           f'<path d="M-14 0 L-24 -9 Q-21 0 -24 9 Z" fill="{fin_col}" stroke="{OUT}" stroke-width="2" stroke-linejoin="round"/>',
           f'<path d="M-4 -10 Q2 -17 9 -11 Z" fill="{fin_col}" stroke="{OUT}" stroke-width="2" stroke-linejoin="round"/>',
           f'<ellipse cx="0" cy="0" rx="16" ry="11" fill="{body_col}" stroke="{OUT}" stroke-width="2.2"/>']
    if stripe:
        out.append(f'<path d="M-3 -10 Q1 0 -3 10" fill="none" stroke="{stripe}" stroke-width="3.5"/>')
    out += [f'<circle cx="7" cy="-2.5" r="4.2" fill="#FFFFFF" stroke="{OUT}" stroke-width="1.5"/>',
            f'<circle cx="8" cy="-2.2" r="2.2" fill="#1B1B3A"/>',
            f'<path d="M9 5 Q12 6.5 14 4" fill="none" stroke="{OUT}" stroke-width="1.5" stroke-linecap="round"/>',
            "</g>"]
    return out


def strokes(d, width, color, outline=OUT, extra=2.6, op=1.0):
    """A path drawn as a thick rounded line with a dark rim."""
    return [f'<path d="{d}" fill="none" stroke="{outline}" stroke-width="{f(width + extra * 2)}" stroke-linecap="round" stroke-linejoin="round" opacity="{f(op)}"/>',
            f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{f(width)}" stroke-linecap="round" stroke-linejoin="round" opacity="{f(op)}"/>']


def sway_line(x0, y0, y1, amp, waves, phase=0.0, steps=24):
    d = f"M{f(x0)} {f(y0)}"
    for i in range(1, steps + 1):
        t = i / steps
        y = y0 + (y1 - y0) * t
        x = x0 + amp * t * math.sin(phase + t * waves * 2 * math.pi)
        d += f" L{f(x)} {f(y)}"
    return d


def kelp(x0, y0, y1, amp, waves, phase, width, col, dark, leaves=6, side_len=22):
    out = strokes(sway_line(x0, y0, y1, amp, waves, phase), width, col, outline=dark, extra=2)
    for i in range(leaves):
        t = (i + 0.7) / (leaves + 0.5)
        y = y0 + (y1 - y0) * t
        x = x0 + amp * t * math.sin(phase + t * waves * 2 * math.pi)
        side = 1 if i % 2 == 0 else -1
        tip = (x + side * side_len, y - 18)
        d = (f"M{f(x)} {f(y)} Q{f(x + side * side_len * 0.6)} {f(y - 2)} {f(tip[0])} {f(tip[1])} "
             f"Q{f(x + side * side_len * 0.3)} {f(y - 16)} {f(x)} {f(y - 6)} Z")
        out.append(f'<path d="{d}" fill="{col}" stroke="{dark}" stroke-width="2" stroke-linejoin="round"/>')
    return out


@sprite("world1Icon", WW, WH)
def world_reef(w, h):
    rng = random.Random(11)
    defs = [water("wt", ["#9BE7FF", "#4DB8EA", BLUE, SEA]),
            lin("sand", 0, 0, 0, 1, [(0, "#FBE3B0"), (1, "#E5BE78")]),
            rad("brain", 0.4, 0.3, 0.7, [(0, "#FFB3DD"), (1, PINK)])]
    d, beams = light_beams([(40, 22), (110, 14), (170, 30), (250, 18), (310, 12)], "bm", slant=60)
    defs += d
    scene = [f'<rect width="{WW}" height="{WH}" fill="url(#wt)"/>'] + beams
    scene.append(f'<path d="{hill(0, WW, 190, [(40, 160), (110, 178), (190, 150), (270, 172), (340, 156)], WH)}" fill="#3A9FD6" opacity="0.7"/>')
    scene.append(f'<path d="{wave_top(0, WW, 214, 5, 1.6, WH)}" fill="url(#sand)" stroke="#C99A52" stroke-width="2"/>')
    scene.append('<path d="M30 240 Q60 234 90 240 M210 246 Q250 240 290 246 M120 254 Q150 250 180 254" fill="none" stroke="#D9AE66" stroke-width="2.2" stroke-linecap="round"/>')
    # Branching coral.
    tree = "M72 226 V176 M72 196 Q56 186 52 160 M72 184 Q86 172 88 150 M52 170 Q42 164 40 150 M88 162 Q98 158 102 144 M72 176 Q70 160 74 140"
    scene += strokes(tree, 9, CORAL)
    scene.append(f'<path d="{tree}" fill="none" stroke="#FFB3A8" stroke-width="2.5" stroke-linecap="round" transform="translate(-1.5 -1.5)" opacity="0.8"/>')
    # Fan coral.
    scene.append(f'<path d="M286 222 Q250 196 262 150 Q292 128 326 152 Q340 192 300 222 Z" fill="{PURPLE}" stroke="{OUT}" stroke-width="2.6" stroke-linejoin="round"/>')
    scene.append('<path d="M292 220 L270 158 M294 220 L292 142 M296 220 L318 154 M298 220 L328 184 M290 220 L262 188" stroke="#D6BCFF" stroke-width="2" stroke-linecap="round" opacity="0.8"/>')
    scene.append('<path d="M264 176 Q296 166 324 176 M270 200 Q296 192 318 200" fill="none" stroke="#D6BCFF" stroke-width="1.6" opacity="0.7"/>')
    # Brain coral and anemone.
    scene.append(f'<path d="M186 232 Q186 196 222 196 Q258 196 258 232 Z" fill="url(#brain)" stroke="{OUT}" stroke-width="2.6"/>')
    scene.append('<path d="M196 226 Q204 214 214 222 Q222 206 232 218 Q240 208 248 224 M200 212 Q212 202 224 206" fill="none" stroke="#C7308A" stroke-width="2.2" stroke-linecap="round"/>')
    for i in range(9):
        a = math.radians(-160 + i * 17.5)
        x2 = 150 + 26 * math.cos(a)
        y2 = 214 + 30 * math.sin(a)
        scene += strokes(f"M150 226 Q{f(150 + 10 * math.cos(a))} {f(214 + 6 * math.sin(a))} {f(x2)} {f(y2)}", 5, SUN, extra=2)
        scene.append(f'<circle cx="{f(x2)}" cy="{f(y2)}" r="3.6" fill="{ORANGE}" stroke="{OUT}" stroke-width="1.6"/>')
    scene.append(f'<ellipse cx="150" cy="228" rx="14" ry="6" fill="{ORANGE}" stroke="{OUT}" stroke-width="2.2"/>')
    # Starfish and shell.
    scene.append(f'<path d="{star_path(118, 244, 13, 5.5, 2.5, rot=-80)}" fill="{ORANGE}" stroke="{OUT}" stroke-width="2.2"/>')
    scene.append(f'<path d="M338 246 Q338 232 350 232 Q362 232 362 246 Z" fill="#FFE3D0" stroke="{OUT}" stroke-width="2"/>')
    scene += small_fish(190, 86, 1.5, SUN, ORANGE, stripe="#FFFFFF")
    scene += small_fish(286, 110, 1.1, LIME, LEAF, flip=True)
    scene += small_fish(120, 120, 0.9, PINK, PURPLE, flip=True)
    scene += bubbles(rng, 9, 20, 350, 20, 150, 2, 6)
    return world_doc(defs, scene)


@sprite("world2Icon", WW, WH)
def world_kelp(w, h):
    rng = random.Random(22)
    defs = [water("wt", ["#9CF0DF", "#3CC7B8", "#17839A", "#0E4F74"]),
            lin("rk", 0, 0, 0, 1, [(0, "#6E8FA6"), (1, "#3E5A72")])]
    d, beams = light_beams([(60, 26), (150, 18), (230, 32), (320, 16)], "bm", slant=30)
    defs += d
    scene = [f'<rect width="{WW}" height="{WH}" fill="url(#wt)"/>'] + beams
    for x, ph in ((30, 0.4), (96, 1.7), (168, 2.9), (238, 0.9), (300, 2.2), (350, 1.2)):
        scene += strokes(sway_line(x, WH, 10, 12, 1.3, ph), 6, "#2F9E8F", outline="#1F7A74", extra=1.5, op=0.7)
    scene.append(f'<path d="{hill(0, WW, 236, [(60, 222), (150, 232), (250, 220), (330, 230)], WH)}" fill="#D8C48E"/>')
    for x, ph, col, dark in ((54, 0.3, LIME, "#3F7F1A"), (130, 2.1, "#5CC45A", "#2B7A3A"),
                             (214, 1.2, LIME, "#3F7F1A"), (296, 2.7, "#5CC45A", "#2B7A3A")):
        scene += kelp(x, WH - 6, 18, 16, 1.1, ph, 8, col, dark, leaves=6)
    scene.append(f'<path d="M0 264 V238 Q20 218 52 226 Q70 212 96 230 Q110 240 112 264 Z" fill="url(#rk)" stroke="{OUT}" stroke-width="2.6"/>')
    scene.append(f'<path d="M250 264 Q252 236 284 232 Q306 216 336 230 Q362 234 368 250 V264 Z" fill="url(#rk)" stroke="{OUT}" stroke-width="2.6"/>')
    scene.append('<path d="M24 232 Q40 224 56 230 M270 240 Q290 230 312 236" fill="none" stroke="#9FB8CA" stroke-width="2.4" stroke-linecap="round"/>')
    scene += small_fish(176, 120, 1.4, ORANGE, CORAL, stripe="#FFFFFF")
    scene += small_fish(262, 76, 0.9, SUN, ORANGE, flip=True)
    scene += small_fish(96, 70, 0.8, SKY, BLUE, flip=True)
    scene += bubbles(rng, 10, 20, 350, 20, 200, 2, 6)
    return world_doc(defs, scene, rim="#9CF0DF")


@sprite("world3Icon", WW, WH)
def world_wreck(w, h):
    rng = random.Random(33)
    defs = [water("wt", ["#5CB8E6", BLUE, SEA, DEEP]),
            lin("sand", 0, 0, 0, 1, [(0, "#E9CF98"), (1, "#C9A468")]),
            lin("wood", 0, 0, 0, 1, [(0, "#A86A3C"), (1, "#6A3E22")]),
            lin("sail", 0, 0, 1, 0, [(0, "#F2E2BE"), (1, "#D5BE8E")]),
            rad("gold", 0.5, 0.5, 0.5, [(0, "#FFF3B0", 0.9), (1, SUN, 0)])]
    d, beams = light_beams([(30, 20), (120, 28), (220, 16), (300, 24)], "bm", slant=50, op=0.8)
    defs += d
    scene = [f'<rect width="{WW}" height="{WH}" fill="url(#wt)"/>'] + beams
    scene.append(f'<path d="{hill(0, WW, 222, [(70, 206), (180, 222), (290, 204)], WH)}" fill="url(#sand)" stroke="#B28B4E" stroke-width="2"/>')
    # The ship, tilted and half sunk.
    ship = ['<g transform="rotate(-9 180 190)">',
            f'<path d="M60 168 H300 Q296 200 268 224 H96 Q70 206 60 168 Z" fill="url(#wood)" stroke="{OUT}" stroke-width="3" stroke-linejoin="round"/>',
            '<path d="M66 184 H294 M74 200 H286 M86 214 H276" stroke="#4E2C16" stroke-width="2" opacity="0.7"/>',
            f'<path d="M60 168 H300 V160 H60 Z" fill="#8A5530" stroke="{OUT}" stroke-width="2.6"/>',
            '<path d="M70 160 V150 M100 160 V150 M130 160 V150 M230 160 V150 M260 160 V150 M290 160 V150 M66 150 H136 M226 150 H296" stroke="#6A3E22" stroke-width="3.5" stroke-linecap="round"/>',
            f'<path d="M210 196 L232 178 L244 204 L226 218 Z" fill="#0B2740" stroke="{OUT}" stroke-width="2.4" stroke-linejoin="round"/>']
    for x in (110, 150, 190):
        ship += [f'<circle cx="{x}" cy="188" r="8" fill="#0B2740" stroke="{GOLD}" stroke-width="3"/>',
                 f'<circle cx="{x - 2}" cy="186" r="2.5" fill="{SKY}" opacity="0.6"/>']
    ship += [f'<path d="M176 160 L168 40" stroke="{OUT}" stroke-width="10" stroke-linecap="round"/>',
             f'<path d="M176 160 L168 40" stroke="#8A5530" stroke-width="5.5" stroke-linecap="round"/>',
             f'<path d="M150 70 H200" stroke="{OUT}" stroke-width="7" stroke-linecap="round"/>',
             f'<path d="M150 70 H200" stroke="#8A5530" stroke-width="3" stroke-linecap="round"/>',
             f'<path d="M152 74 H198 Q206 104 194 134 L180 122 L170 138 L160 124 Q146 104 152 74 Z" fill="url(#sail)" stroke="{OUT}" stroke-width="2.4" stroke-linejoin="round" opacity="0.92"/>',
             '<circle cx="176" cy="98" r="5" fill="#0F4A73" opacity="0.8"/>',
             '<path d="M186 112 L192 118 L184 120 Z" fill="#0F4A73" opacity="0.8"/>',
             "</g>"]
    scene += ship
    scene += strokes(sway_line(92, 214, 160, 8, 1.2, 0.5), 5, LIME, outline="#3F7F1A", extra=1.6)
    scene += strokes(sway_line(276, 196, 140, 7, 1.4, 2.0), 5, LEAF, outline="#1F7A74", extra=1.6)
    # Chest with gold.
    scene += ['<circle cx="316" cy="226" r="26" fill="url(#gold)"/>',
              f'<path d="M294 222 Q296 206 316 206 Q336 206 338 222 Z" fill="#8A5530" stroke="{OUT}" stroke-width="2.4" transform="rotate(-28 294 222)"/>',
              f'<rect x="294" y="222" width="44" height="26" rx="3" fill="#8A5530" stroke="{OUT}" stroke-width="2.4"/>',
              f'<path d="M294 232 H338 M316 222 V248" stroke="{GOLD}" stroke-width="3"/>',
              f'<circle cx="304" cy="221" r="5" fill="{GOLD}" stroke="#8A5A00" stroke-width="1.4"/>',
              f'<circle cx="316" cy="219" r="5" fill="{GOLD_HI}" stroke="#8A5A00" stroke-width="1.4"/>',
              f'<circle cx="328" cy="221" r="5" fill="{GOLD}" stroke="#8A5A00" stroke-width="1.4"/>',
              f'<path d="{sparkle_path(322, 206, 7, 1.5)}" fill="#FFFFFF"/>']
    # Anchor on the sand.
    scene += strokes("M40 252 V214 M30 222 H50 M26 240 Q28 254 40 254 Q52 254 54 240", 4.5, "#8FA3B8", extra=2)
    scene.append(f'<circle cx="40" cy="210" r="5" fill="none" stroke="{OUT}" stroke-width="6"/>')
    scene.append('<circle cx="40" cy="210" r="5" fill="none" stroke="#8FA3B8" stroke-width="2.5"/>')
    scene += small_fish(300, 74, 1.1, SUN, ORANGE, flip=True, stripe=SKY)
    scene += small_fish(70, 96, 0.9, CORAL, ORANGE)
    scene += bubbles(rng, 8, 120, 260, 20, 140, 2, 5.5)
    return world_doc(defs, scene)


@sprite("world4Icon", WW, WH)
def world_cave(w, h):
    rng = random.Random(44)
    defs = [rad("glow", 0.5, 0.45, 0.62, [(0, "#9FF6FF"), (0.35, "#3FB6D8"), (0.75, "#3A2D7A"), (1, "#1E1643")]),
            lin("rock", 0, 0, 0, 1, [(0, "#4B3A8A"), (1, "#2A2158")]),
            rad("halo", 0.5, 0.5, 0.5, [(0, "#FFFFFF", 0.7), (0.4, PINK, 0.35), (1, PINK, 0)]),
            rad("haloc", 0.5, 0.5, 0.5, [(0, "#FFFFFF", 0.7), (0.4, "#4FE3FF", 0.35), (1, "#4FE3FF", 0)])]
    scene = [f'<rect width="{WW}" height="{WH}" fill="url(#glow)"/>']
    # Cave rock around the opening, with stalactites.
    roof = ("M0 0 H368 V70 Q340 60 326 92 L318 70 Q300 50 280 62 L272 96 L262 58 Q230 36 200 44 L192 72 L184 42 "
            "Q150 30 120 48 L110 84 L100 52 Q70 44 56 70 L48 100 L40 64 Q20 60 0 80 Z")
    scene.append(f'<path d="{roof}" fill="url(#rock)" stroke="{OUT}" stroke-width="3" stroke-linejoin="round"/>')
    scene.append(f'<path d="M0 80 Q28 120 22 180 Q30 220 60 236 Q40 250 0 250 Z" fill="url(#rock)" stroke="{OUT}" stroke-width="3"/>')
    scene.append(f'<path d="M368 70 Q330 110 344 170 Q334 212 300 236 Q340 252 368 246 Z" fill="url(#rock)" stroke="{OUT}" stroke-width="3"/>')
    scene.append(f'<path d="{hill(0, WW, 226, [(70, 210), (150, 224), (230, 206), (320, 220)], WH)}" fill="#2E2460" stroke="{OUT}" stroke-width="3"/>')
    scene.append('<path d="M40 30 Q80 14 130 24 M220 22 Q270 12 320 26" fill="none" stroke="#7B68C8" stroke-width="3" stroke-linecap="round" opacity="0.6"/>')
    # Crystals.
    for x, y, hh, col in ((78, 226, 46, PURPLE), (96, 228, 30, "#C9A8FF"), (300, 222, 40, "#4FE3FF"), (284, 226, 26, "#A8F4FF")):
        p = [(x - 9, y), (x - 9, y - hh + 10), (x, y - hh), (x + 9, y - hh + 10), (x + 9, y)]
        scene.append(f'<path d="{poly_path(p)}" fill="{col}" stroke="{OUT}" stroke-width="2.4" stroke-linejoin="round"/>')
        scene.append(f'<path d="M{x} {y - hh + 2} V{y - 2}" stroke="#FFFFFF" stroke-width="2" opacity="0.6"/>')
    # Glowing corals.
    for x, y, col, halo in ((150, 212, PINK, "halo"), (214, 206, "#4FE3FF", "haloc"), (250, 220, PINK, "halo")):
        scene.append(f'<circle cx="{x}" cy="{y - 16}" r="34" fill="url(#{halo})"/>')
        for k, (dx, dy) in enumerate(((-12, -26), (0, -34), (12, -24))):
            scene += strokes(f"M{x} {y} Q{x + dx * 0.4} {y - 14} {x + dx} {y + dy}", 5, col, extra=2)
            scene.append(f'<circle cx="{x + dx}" cy="{y + dy}" r="4.5" fill="#FFFFFF" stroke="{OUT}" stroke-width="1.6"/>')
    # A glowing jelly.
    scene += ['<circle cx="184" cy="118" r="30" fill="url(#halo)"/>',
              f'<path d="M166 120 Q166 96 184 96 Q202 96 202 120 Q193 116 184 120 Q175 116 166 120 Z" fill="#FFC2E6" stroke="{OUT}" stroke-width="2.4" stroke-linejoin="round"/>',
              '<path d="M172 120 Q168 132 174 142 M184 121 Q188 134 182 146 M196 120 Q200 132 194 140" fill="none" stroke="#FFC2E6" stroke-width="2.5" stroke-linecap="round"/>',
              '<circle cx="178" cy="108" r="2.2" fill="#1B1B3A"/><circle cx="190" cy="108" r="2.2" fill="#1B1B3A"/>',
              '<path d="M180 114 Q184 117 188 114" fill="none" stroke="#1B1B3A" stroke-width="1.6" stroke-linecap="round"/>']
    for _ in range(22):
        x = rng.uniform(30, 340)
        y = rng.uniform(70, 220)
        r = rng.uniform(1.2, 2.8)
        col = rng.choice(["#FFFFFF", "#A8F4FF", "#FFC2E6"])
        scene.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="{col}" opacity="{f(rng.uniform(0.5, 0.95))}"/>')
    return world_doc(defs, scene, rim="#C9A8FF")


@sprite("world5Icon", WW, WH)
def world_ice(w, h):
    rng = random.Random(55)
    defs = [water("wt", ["#E2FAFF", "#9EE2F8", "#4FB0E0", "#1F6EAE"]),
            lin("ice", 0, 0, 0, 1, [(0, "#FFFFFF"), (1, "#BDEBFA")]),
            lin("berg", 0, 0, 0, 1, [(0, "#D8F5FF", 0.9), (1, "#7FC8EC", 0.6)])]
    d, beams = light_beams([(70, 20), (170, 26), (270, 18)], "bm", slant=20, op=0.9)
    defs += d
    scene = [f'<rect width="{WW}" height="{WH}" fill="url(#wt)"/>'] + beams
    scene.append(f'<path d="M40 264 L70 120 L104 86 L132 130 L150 264 Z" fill="url(#berg)" opacity="0.7"/>')
    scene.append(f'<path d="M250 264 L270 150 L306 118 L340 166 L352 264 Z" fill="url(#berg)" opacity="0.6"/>')
    # The ice shelf above, with icicles.
    shelf = "M0 0 H368 V42 Q340 50 330 44"
    xs = list(range(330, -1, -22))
    for i, x in enumerate(xs[1:]):
        ln = 14 + (i * 37 % 5) * 6
        shelf += f" L{x + 14} {44 + (i % 2) * 4} L{x + 9} {44 + ln} L{x + 4} {44 + (i % 2) * 3}"
    shelf += " L0 48 Z"
    scene.append(f'<path d="{shelf}" fill="url(#ice)" stroke="#5AA9D6" stroke-width="2.6" stroke-linejoin="round"/>')
    scene.append('<path d="M10 20 Q90 8 180 18 T360 16" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" opacity="0.8"/>')
    scene.append(f'<path d="{hill(0, WW, 230, [(80, 214), (180, 228), (280, 212), (340, 222)], WH)}" fill="#F2FBFF" stroke="#7FBFE0" stroke-width="2.4"/>')
    for x, y, hh, tilt in ((60, 232, 40, -14), (80, 234, 26, 12), (224, 226, 48, 6), (246, 228, 30, 22), (206, 230, 24, -20)):
        p = [(x - 8, y), (x - 8, y - hh + 9), (x, y - hh), (x + 8, y - hh + 9), (x + 8, y)]
        scene.append(f'<path d="{poly_path(p)}" fill="#B8F0FF" stroke="#2F7FB8" stroke-width="2.2" stroke-linejoin="round" transform="rotate({tilt} {x} {y})"/>')
        scene.append(f'<path d="M{x - 3} {y - hh + 8} V{y - 4}" stroke="#FFFFFF" stroke-width="2.2" opacity="0.8" transform="rotate({tilt} {x} {y})"/>')
    # A penguin diving by.
    peng = ['<g transform="translate(168 140) rotate(-28)">',
            f'<ellipse cx="0" cy="0" rx="36" ry="20" fill="#23324A" stroke="{OUT}" stroke-width="2.6"/>',
            f'<ellipse cx="4" cy="5" rx="27" ry="12" fill="#FFFFFF"/>',
            f'<path d="M-8 -12 Q-2 -28 10 -26 Q4 -18 4 -10 Z" fill="#23324A" stroke="{OUT}" stroke-width="2" stroke-linejoin="round"/>',
            f'<path d="M-34 -2 L-48 -10 L-46 6 Z" fill="{ORANGE}" stroke="{OUT}" stroke-width="2" stroke-linejoin="round"/>',
            f'<path d="M35 -4 L48 0 L35 5 Z" fill="{ORANGE}" stroke="{OUT}" stroke-width="2" stroke-linejoin="round"/>',
            '<circle cx="24" cy="-6" r="4.6" fill="#FFFFFF"/><circle cx="25.5" cy="-6" r="2.5" fill="#1B1B3A"/>',
            f'<ellipse cx="22" cy="4" rx="3.5" ry="2" fill="{PINK}" opacity="0.6"/>',
            "</g>"]
    scene += peng
    scene += bubbles(rng, 8, 190, 300, 60, 130, 2, 5)
    for _ in range(26):
        x = rng.uniform(10, 358)
        y = rng.uniform(60, 220)
        scene.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(rng.uniform(1, 2.4))}" fill="#FFFFFF" opacity="{f(rng.uniform(0.5, 0.9))}"/>')
    return world_doc(defs, scene, rim="#FFFFFF")


@sprite("world6Icon", WW, WH)
def world_volcano(w, h):
    rng = random.Random(66)
    defs = [water("wt", ["#203C5E", "#1B2A41", "#2A1E33", "#3A1E24"]),
            rad("lava", 0.5, 1, 0.75, [(0, "#FFE680", 0.95), (0.3, ORANGE, 0.8), (0.7, CORAL, 0.35), (1, CORAL, 0)]),
            lin("rock", 0, 0, 1, 0, [(0, "#3A3450"), (1, "#23203A")]),
            lin("pool", 0, 0, 0, 1, [(0, "#FFE680"), (0.5, ORANGE), (1, "#E5482E")]),
            ]
    scene = [f'<rect width="{WW}" height="{WH}" fill="url(#wt)"/>',
             f'<rect width="{WW}" height="{WH}" fill="url(#lava)"/>']
    left = "M0 0 H84 Q70 40 96 70 Q74 110 104 150 Q86 190 120 226 L110 264 H0 Z"
    right = "M368 0 H290 Q306 44 280 80 Q304 120 270 160 Q296 200 256 232 L262 264 H368 Z"
    for d in (left, right):
        scene.append(f'<path d="{d}" fill="url(#rock)" stroke="{OUT}" stroke-width="3" stroke-linejoin="round"/>')
    cracks = ("M40 40 L60 64 L52 90 L74 120 M30 150 L56 170 L50 200 L80 226 "
              "M330 50 L310 80 L322 110 L300 138 M340 170 L316 196 L320 226")
    scene.append(f'<path d="{cracks}" fill="none" stroke="{ORANGE}" stroke-width="6" stroke-linecap="round" stroke-linejoin="round" opacity="0.35"/>')
    scene.append(f'<path d="{cracks}" fill="none" stroke="{SUN}" stroke-width="2.4" stroke-linecap="round" stroke-linejoin="round"/>')
    # Smoking vent.
    for i in range(5):
        scene.append(f'<circle cx="{184 + (i % 2) * 8 - 4}" cy="{170 - i * 24}" r="{9 + i * 4}" fill="#5A5070" opacity="{f(0.55 - i * 0.1)}"/>')
    scene += [
              f'<path d="M160 236 L170 186 Q184 176 198 186 L208 236 Z" fill="#2F2B44" stroke="{OUT}" stroke-width="2.8" stroke-linejoin="round"/>',
              f'<ellipse cx="184" cy="186" rx="14" ry="4.5" fill="{ORANGE}" stroke="{OUT}" stroke-width="2"/>',
              f'<path d="M176 200 L180 214 L174 226 M192 198 L188 214" fill="none" stroke="{SUN}" stroke-width="2" stroke-linecap="round"/>']
    # Lava pool at the floor.
    scene.append(f'<path d="M96 264 Q110 236 150 238 Q184 230 220 238 Q262 236 276 264 Z" fill="url(#pool)" stroke="{OUT}" stroke-width="2.8"/>')
    scene.append('<path d="M130 250 Q150 244 170 250 M200 248 Q222 242 246 250" fill="none" stroke="#FFF6C8" stroke-width="2.4" stroke-linecap="round" opacity="0.85"/>')
    for _ in range(20):
        x = rng.uniform(110, 260)
        y = rng.uniform(60, 220)
        scene.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(rng.uniform(1.2, 2.8))}" fill="{rng.choice([SUN, ORANGE, "#FFE680"])}" opacity="{f(rng.uniform(0.55, 1))}"/>')
    scene += bubbles(rng, 6, 170, 200, 70, 170, 2, 5, color="#FFD8B0", op=0.6)
    # A lantern fish with its little light.
    scene += ['<circle cx="236" cy="92" r="14" fill="#FFE680" opacity="0.35"/>']
    scene += small_fish(214, 106, 1.0, "#5B6CA8", PURPLE, flip=False)
    scene += strokes("M222 96 Q230 86 236 92", 1.6, "#8FA3B8", extra=1)
    scene.append(f'<circle cx="236" cy="92" r="4" fill="{SUN}" stroke="{OUT}" stroke-width="1.4"/>')
    return world_doc(defs, scene, rim=ORANGE)


# The coming-soon card shows its picture at 1/1.4 from (-1, 30) of the card
# instead of at 1/1.66 from (24, 80): drawn on a canvas with that offset and
# scale undone, the picture lands on the card's window like every other one.
MYSTERY_SCALE = 1.4 / 1.66
MYSTERY_X, MYSTERY_Y = (24 + 1) * 1.4, (80 - 30) * 1.4
MYSTERY_W, MYSTERY_H = 348, 294


@sprite("world7Icon", MYSTERY_W, MYSTERY_H)
def world_mystery(w, h):
    # The world still to come: a chained gate in the dark deep.
    rng = random.Random(77)
    defs = [water("wt", ["#3A2A78", "#261C56", "#160F36", "#0C0A22"]),
            rad("key", 0.5, 0.5, 0.5, [(0, "#E9FFFF", 0.95), (0.3, "#4FE3FF", 0.6), (1, PURPLE, 0)]),
            lin("stone", 0, 0, 0, 1, [(0, "#6A5F9A"), (1, "#3E3570")]),
            lin("door", 0, 0, 0, 1, [(0, "#2A1F4A"), (1, "#140E2A")]),
            rad("fog", 0.5, 0.5, 0.5, [(0, "#B9A8FF", 0.3), (1, "#B9A8FF", 0)])]
    scene = [f'<rect width="{WW}" height="{WH}" fill="url(#wt)"/>']
    for x, y, s in ((56, 70, 1.0), (316, 104, 0.8), (82, 160, 0.6)):
        scene.append(f'<ellipse cx="{f(x - 7 * s)}" cy="{y}" rx="{f(4 * s)}" ry="{f(2.6 * s)}" fill="#FFE680" opacity="0.85"/>')
        scene.append(f'<ellipse cx="{f(x + 7 * s)}" cy="{y}" rx="{f(4 * s)}" ry="{f(2.6 * s)}" fill="#FFE680" opacity="0.85"/>')
    scene.append(f'<path d="{hill(0, WW, 232, [(90, 220), (190, 228), (290, 216)], WH)}" fill="#120C2C" stroke="{OUT}" stroke-width="2.6"/>')
    # Gate: stone arch, doors, chains, keyhole.
    arch = "M114 236 V118 Q114 50 184 50 Q254 50 254 118 V236 Z"
    hole = "M134 236 V122 Q134 72 184 72 Q234 72 234 122 V236 Z"
    scene += ['<circle cx="184" cy="140" r="96" fill="url(#key)" opacity="0.35"/>',
              f'<path d="{arch} {hole}" fill="url(#stone)" fill-rule="evenodd" stroke="{OUT}" stroke-width="3" stroke-linejoin="round"/>',
              f'<path d="{hole}" fill="url(#door)" stroke="{OUT}" stroke-width="2.6"/>',
              '<path d="M184 74 V236" stroke="#0A0718" stroke-width="3"/>',
              '<path d="M140 140 H228 M140 196 H228" stroke="#3B2C66" stroke-width="4"/>']
    for a in range(-60, 61, 30):
        x = 184 + 60 * math.sin(math.radians(a))
        y = 118 - 60 * math.cos(math.radians(a)) + 2
        scene.append(f'<path d="M{f(184 + 46 * math.sin(math.radians(a)))} {f(118 - 46 * math.cos(math.radians(a)))} L{f(x)} {f(y)}" stroke="{OUT}" stroke-width="2" opacity="0.7"/>')
    for x0, y0, x1, y1 in ((138, 112, 230, 208), (230, 112, 138, 208)):
        n = 9
        for i in range(n):
            t = (i + 0.5) / n
            x = x0 + (x1 - x0) * t
            y = y0 + (y1 - y0) * t
            ang = math.degrees(math.atan2(y1 - y0, x1 - x0))
            vert = i % 2
            scene.append(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="7.5" ry="{4 if vert else 3.5}" fill="none" stroke="{OUT}" stroke-width="5" transform="rotate({f(ang)} {f(x)} {f(y)})"/>')
            scene.append(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="7.5" ry="{4 if vert else 3.5}" fill="none" stroke="#9AA7C0" stroke-width="2.4" transform="rotate({f(ang)} {f(x)} {f(y)})"/>')
    scene += ['<circle cx="184" cy="160" r="30" fill="url(#key)"/>',
              f'<circle cx="184" cy="154" r="8" fill="#E9FFFF" stroke="{OUT}" stroke-width="2"/>',
              f'<path d="M180 158 L176 176 H192 L188 158 Z" fill="#E9FFFF" stroke="{OUT}" stroke-width="2" stroke-linejoin="round"/>']
    for cx, cy, rx in ((90, 214, 110), (270, 228, 120), (300, 196, 80), (184, 240, 90)):
        scene.append(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="18" fill="url(#fog)"/>')
    for _ in range(18):
        x = rng.uniform(20, 348)
        y = rng.uniform(20, 210)
        scene.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(rng.uniform(0.8, 2))}" fill="#C9B8FF" opacity="{f(rng.uniform(0.3, 0.8))}"/>')
    scene.append(f'<path d="{sparkle_path(262, 60, 9, 2)}" fill="#E9FFFF" opacity="0.9"/>')
    return world_doc(defs, scene, rim=PURPLE, place=(w, h, MYSTERY_X, MYSTERY_Y, MYSTERY_SCALE))

# ------------------------------------------------------------------- main

def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "assets", "art", "GuiLinear2")
    os.makedirs(out_dir, exist_ok=True)
    only = set(sys.argv[2:])
    for name, (w, h, fn) in SPRITES.items():
        if only and name not in only:
            continue
        with open(os.path.join(out_dir, name + ".svg"), "w", encoding="utf-8") as out:
            out.write(fn(w, h))
    print(f"{len(SPRITES)} sprites")


if __name__ == "__main__":
    main()
