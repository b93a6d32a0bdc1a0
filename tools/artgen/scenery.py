#!/usr/bin/env python3
"""Writes the scenery art of the menus and backgrounds as SVG files:
the five skins' full-screen backgrounds, the sea floor, the seaweed planes,
the big and small menu fish, bubbles, the studio logo, the game title, the
coming-soon picture, panels, and the pictures of the start-up loading screens.

    python3 tools/artgen/scenery.py [repo root]

The SVGs it writes are the committed sources; rerunning gives the same files."""

import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svgkit import (OUTLINE, bubble, bubble_defs, linear, mix, n, pts, radial, ribbon, ridge,
                    smooth, svg, write)

# Full-screen pictures: the game fits them to the screen.
BG_W, BG_H = 960, 600

SEA_DEEP, SEA_MID, SEA_LIGHT, SEA_PALE = "#0B3D62", "#1565A8", "#2A9BD8", "#7FD3F7"
FOAM, SAND = "#E8F7FF", "#F2D49B"
CORAL, YELLOW, ORANGE, LIME = "#FF6F61", "#FFD23F", "#FF9F1C", "#8BD346"
LEAF, PINK, GOLD, GOLD_HI = "#2EC4B6", "#F15BB5", "#F5B700", "#FFE680"


# ---------------------------------------------------------------- backgrounds

def rays(rnd, count, x_range, gid, spread=230, top_w=(20, 60), bottom_w=(110, 220), height=BG_H):
    """Light shafts falling from the surface, fading with depth."""
    out = ""
    for _ in range(count):
        x = rnd.uniform(*x_range)
        tw = rnd.uniform(*top_w)
        bw = rnd.uniform(*bottom_w)
        shift = spread * rnd.uniform(0.7, 1.2)
        quad = [(x, -10), (x + tw, -10), (x + shift + bw, height), (x + shift, height)]
        out += f'<polygon points="{pts(quad)}" fill="url(#{gid})" opacity="{n(rnd.uniform(0.5, 1))}"/>\n'
    return out


def caustics(rnd, width, y0, y1, colour, opacity, count=26):
    """Wobbly light lines under the water's surface."""
    out = f'<g fill="none" stroke="{colour}" stroke-linecap="round" opacity="{opacity}">'
    for _ in range(count):
        x = rnd.uniform(-20, width)
        y = rnd.uniform(y0, y1)
        length = rnd.uniform(30, 80)
        out += (f'<path d="M{n(x)} {n(y)} q{n(length * 0.25)} {n(-rnd.uniform(3, 8))} '
                f'{n(length * 0.5)} 0 t{n(length * 0.5)} 0" stroke-width="{n(rnd.uniform(1.5, 3.5))}"/>')
    return out + "</g>\n"


def soft_bubbles(rnd, count, area, rmin, rmax, colour, opacity):
    x0, y0, x1, y1 = area
    out = f'<g fill="none" stroke="{colour}" opacity="{opacity}">'
    for _ in range(count):
        r = rnd.uniform(rmin, rmax)
        cx, cy = rnd.uniform(x0, x1), rnd.uniform(y0, y1)
        out += (f'<circle cx="{n(cx)}" cy="{n(cy)}" r="{n(r)}" stroke-width="{n(max(1, r * 0.18))}"/>'
                f'<circle cx="{n(cx - r * 0.35)}" cy="{n(cy - r * 0.35)}" r="{n(r * 0.22)}" '
                f'fill="{colour}" stroke="none"/>')
    return out + "</g>\n"


def fish_school(rnd, count, area, colour, opacity, size=(9, 15), facing=1):
    x0, y0, x1, y1 = area
    out = f'<g fill="{colour}" opacity="{opacity}">'
    for _ in range(count):
        s = rnd.uniform(*size)
        x, y = rnd.uniform(x0, x1), rnd.uniform(y0, y1)
        f = facing
        out += (f'<ellipse cx="{n(x)}" cy="{n(y)}" rx="{n(s)}" ry="{n(s * 0.45)}"/>'
                f'<polygon points="{pts([(x - f * s * 0.8, y), (x - f * s * 1.6, y - s * 0.5), (x - f * s * 1.6, y + s * 0.5)])}"/>')
    return out + "</g>\n"


def coral_tree(x, y, height, rnd, depth=0, angle=-90, width=None, levels=3, extra=0.0):
    """A branching coral silhouette as round-capped strokes."""
    if width is None:
        width = height * 0.16
    out = ""
    rad = math.radians(angle)
    x2 = x + math.cos(rad) * height
    y2 = y + math.sin(rad) * height
    bend = rnd.uniform(-0.25, 0.25) * height
    out += (f'<path d="M{n(x)} {n(y)} Q{n((x + x2) / 2 + bend)} {n((y + y2) / 2)} {n(x2)} {n(y2)}" '
            f'stroke-width="{n(width + extra)}"/>')
    if depth < levels:
        for turn in (-1, 1):
            if rnd.random() < 0.85:
                out += coral_tree(x2, y2, height * rnd.uniform(0.55, 0.75), rnd, depth + 1,
                                  angle + turn * rnd.uniform(18, 38), width * 0.8, levels, extra)
    return out


def kelp_silhouette(rnd, x, base, length, width, colour, opacity):
    outline, _ = ribbon((x, base), length, width, rnd.uniform(10, 25), rnd.uniform(0, 6), rnd, segments=10)
    return f'<path d="{smooth(outline)}" fill="{colour}" opacity="{opacity}"/>\n'


def bg_classic():
    rnd = random.Random(11)
    W, H = BG_W, BG_H
    defs = linear("water", [(0, "#9BE1FA"), (0.16, "#5BBDE9"), (0.45, SEA_LIGHT), (0.78, "#1B72B5"),
                            (1, "#135891")])
    defs += linear("ray", [(0, "#FFFFFF", 0.3), (0.6, "#FFFFFF", 0.07), (1, "#FFFFFF", 0)])
    defs += radial("sun", [(0, "#FFFFFF", 0.55), (0.45, "#FFFFFF", 0.14), (1, "#FFFFFF", 0)],
                   cx=230, cy=-40, r=430, user=True)
    defs += linear("floor", [(0, "#79AFC0"), (1, "#5B8FA6")])
    body = f'<rect width="{W}" height="{H}" fill="url(#water)"/>\n'
    body += f'<rect width="{W}" height="{H}" fill="url(#sun)"/>\n'
    body += rays(rnd, 6, (30, 620), "ray", top_w=(14, 46), bottom_w=(70, 170))
    # The surface seen from below.
    wave = [(x, 22 + 7 * math.sin(x / 37.0) + 4 * math.sin(x / 13.0)) for x in range(-20, W + 41, 20)]
    body += (f'<path d="M-20 -5 L{n(W + 40)} -5 {smooth(wave, closed=False).replace("M", "L", 1)} Z" '
             f'fill="#E8F7FF" opacity="0.35"/>\n')
    body += caustics(rnd, W, 30, 110, "#FFFFFF", 0.28)
    # Far reef, in water-blue so it stays quiet behind the grid.
    far = "#3A93C9"
    body += f'<path d="{ridge(-40, W + 40, 430, rnd, step=55, jitter=28, below=H + 10)}" fill="{far}"/>\n'
    body += f'<g stroke="{far}" fill="none" stroke-linecap="round">'
    for x, h in ((300, 90), (470, 70), (640, 95)):
        body += coral_tree(x, 440, h * 0.5, rnd, width=9)
    body += "</g>\n"
    for x, length in ((215, 230), (245, 180), (705, 210), (735, 260)):
        body += kelp_silhouette(rnd, x, H, length, 40, "#3089C0", 1)
    mid = "#2A78B0"
    body += f'<path d="{ridge(-40, W + 40, 495, rnd, step=70, jitter=24, below=H + 10)}" fill="{mid}"/>\n'
    # Rocks on both sides, the parts the grid leaves visible.
    left_rock = [(-30, 600), (-30, 380), (40, 350), (110, 372), (150, 430), (190, 470), (210, 600)]
    right_rock = [(980, 600), (980, 400), (900, 365), (830, 392), (790, 450), (760, 600)]
    body += f'<g stroke="#2C7BB3" fill="none" stroke-linecap="round">'
    body += coral_tree(95, 372, 40, rnd, width=12, levels=4) + coral_tree(880, 372, 44, rnd, width=13, levels=4)
    body += "</g>\n"
    for rock in (left_rock, right_rock):
        body += f'<path d="{smooth(rock)}" fill="#256DA3"/>\n'
        body += (f'<path d="{smooth(rock[1:-1], closed=False)}" fill="none" stroke="#4B9ACB" '
                 f'stroke-width="5" stroke-linecap="round" opacity="0.55"/>\n')
    body += f'<g fill="#1F5F93" opacity="0.8">'
    for cx, cy, r in ((50, 420, 14), (100, 470, 9), (30, 505, 11), (140, 520, 8), (900, 430, 13), (850, 480, 9), (930, 500, 10)):
        body += f'<ellipse cx="{cx}" cy="{cy}" rx="{r}" ry="{n(r * 0.7)}"/>'
    body += "</g>\n"
    body += f'<path d="{ridge(-40, W + 40, 552, rnd, step=80, jitter=10, below=H + 10)}" fill="url(#floor)"/>\n'
    body += fish_school(rnd, 11, (610, 120, 860, 215), "#1D6AA5", 0.35)
    body += fish_school(rnd, 6, (90, 250, 230, 300), "#2374AE", 0.3, facing=-1)
    body += soft_bubbles(rnd, 24, (0, 120, W, 560), 2, 7, "#E8F7FF", 0.35)
    return svg(W, H, body, defs)


def sprinkles(rnd, count, area, colours, opacity, avoid=None):
    x0, y0, x1, y1 = area
    out = f'<g opacity="{opacity}">'
    for _ in range(count):
        x, y = rnd.uniform(x0, x1), rnd.uniform(y0, y1)
        if avoid and avoid[0] < x < avoid[2] and avoid[1] < y < avoid[3]:
            continue
        out += (f'<rect x="{n(x - 6)}" y="{n(y - 2)}" width="12" height="4" rx="2" '
                f'fill="{rnd.choice(colours)}" transform="rotate({rnd.randint(0, 179)} {n(x)} {n(y)})"/>')
    return out + "</g>\n"


def lollipop(x, ground, height, r, colours, stick="#FFF6EE"):
    """A swirl lollipop on its stick, planted in the ground."""
    out = (f'<path d="M{n(x)} {n(ground)} L{n(x)} {n(ground - height)}" stroke="{mix(stick, "#000000", 0.25)}" '
           f'stroke-width="{n(r * 0.26)}" stroke-linecap="round"/>'
           f'<path d="M{n(x)} {n(ground)} L{n(x)} {n(ground - height)}" stroke="{stick}" '
           f'stroke-width="{n(r * 0.16)}" stroke-linecap="round"/>')
    cy = ground - height - r * 0.8
    out += f'<circle cx="{n(x)}" cy="{n(cy)}" r="{n(r)}" fill="{colours[0]}" stroke="{mix(colours[0], "#000000", 0.3)}" stroke-width="3"/>'
    spiral = []
    for i in range(60):
        t = i / 59
        a = t * 3 * 2 * math.pi
        rr = r * 0.92 * t
        spiral.append((x + math.cos(a) * rr, cy + math.sin(a) * rr))
    out += (f'<path d="{smooth(spiral, closed=False)}" fill="none" stroke="{colours[1]}" '
            f'stroke-width="{n(r * 0.2)}" stroke-linecap="round"/>')
    out += (f'<path d="M{n(x - r * 0.62)} {n(cy - r * 0.25)} A{n(r * 0.68)} {n(r * 0.68)} 0 0 1 {n(x - r * 0.2)} {n(cy - r * 0.66)}" '
            f'fill="none" stroke="#FFFFFF" stroke-width="{n(r * 0.12)}" stroke-linecap="round" opacity="0.7"/>')
    return out + "\n"


def candy_cane(x, ground, height, tilt, red="#F0506E"):
    """A striped candy cane stuck in the ground, hook at the top."""
    hook = 22
    d = (f"M{n(x)} {n(ground)} L{n(x + tilt)} {n(ground - height)} "
         f"a{hook} {hook} 0 0 1 {2 * hook} 0 l0 14")
    out = f'<path d="{d}" fill="none" stroke="{OUTLINE}" stroke-width="19" stroke-linecap="round" stroke-linejoin="round" opacity="0.35"/>'
    out += f'<path d="{d}" fill="none" stroke="#FFFFFF" stroke-width="14" stroke-linecap="round" stroke-linejoin="round"/>'
    out += (f'<path d="{d}" fill="none" stroke="{red}" stroke-width="14" stroke-dasharray="9 9" '
            f'stroke-linejoin="round"/>')
    return out + "\n"


def gumdrop(x, ground, w, colour):
    h = w * 0.75
    d = f"M{n(x - w / 2)} {n(ground)} Q{n(x - w / 2)} {n(ground - h * 1.25)} {n(x)} {n(ground - h)} Q{n(x + w / 2)} {n(ground - h * 1.25)} {n(x + w / 2)} {n(ground)} Z"
    return (f'<path d="{d}" fill="{colour}" stroke="{mix(colour, "#000000", 0.3)}" stroke-width="2.5" stroke-linejoin="round"/>'
            f'<ellipse cx="{n(x - w * 0.18)}" cy="{n(ground - h * 0.75)}" rx="{n(w * 0.12)}" ry="{n(h * 0.1)}" fill="#FFFFFF" opacity="0.6"/>'
            f'<g fill="#FFFFFF" opacity="0.55">' +
            "".join(f'<circle cx="{n(x + dx * w)}" cy="{n(ground - dy * h)}" r="1.6"/>' for dx, dy in ((0.15, 0.5), (-0.05, 0.3), (0.25, 0.25), (-0.25, 0.45)))
            + "</g>\n")


def bg_candy():
    rnd = random.Random(23)
    W, H = BG_W, BG_H
    defs = linear("water", [(0, "#FFE3F2"), (0.35, "#FBB8DD"), (0.72, "#E59BD8"), (1, "#B07CDD")])
    defs += linear("ray", [(0, "#FFFFFF", 0.4), (1, "#FFFFFF", 0)])
    defs += radial("sun", [(0, "#FFFFFF", 0.7), (0.5, "#FFF4FA", 0.2), (1, "#FFFFFF", 0)], cx=480, cy=-60, r=460, user=True)
    defs += linear("choc", [(0, "#8A4E3B"), (1, "#5E3226")])
    defs += linear("hill", [(0, "#FFD7EE"), (1, "#F3A8D6")])
    defs += linear("hill2", [(0, "#E6B3F0"), (1, "#C98BE2")])
    body = f'<rect width="{W}" height="{H}" fill="url(#water)"/>\n<rect width="{W}" height="{H}" fill="url(#sun)"/>\n'
    body += rays(rnd, 6, (150, 760), "ray", spread=60, top_w=(20, 50), bottom_w=(80, 150))
    body += sprinkles(rnd, 70, (0, 0, W, 470), ["#FF6F61", "#FFD23F", "#2EC4B6", "#9B5DE5", "#FFFFFF", "#8BD346"], 0.55)
    # Far cream hills with drips.
    body += f'<path d="{ridge(-40, W + 40, 410, rnd, step=90, jitter=35, below=H + 10)}" fill="url(#hill2)"/>\n'
    body += f'<path d="{ridge(-40, W + 40, 470, rnd, step=110, jitter=25, below=H + 10)}" fill="url(#hill)"/>\n'
    body += lollipop(70, 560, 150, 58, ["#FF7FB8", "#FFFFFF"])
    body += lollipop(165, 565, 80, 36, ["#FFD23F", "#FF9F1C"])
    body += lollipop(885, 560, 170, 62, ["#9B5DE5", "#F6D8FF"])
    body += lollipop(790, 566, 95, 38, ["#2EC4B6", "#E8FFF9"])
    body += candy_cane(235, 575, 120, 6)
    body += candy_cane(715, 575, 95, -4, red="#2EC4B6")
    # Chocolate floor under strawberry icing that drips over its edge.
    body += f'<path d="{ridge(-40, W + 40, 545, rnd, step=70, jitter=8, below=H + 10)}" fill="url(#choc)"/>\n'
    icing = []
    x = -40
    while x <= W + 40:
        icing.append((x, 532 + rnd.uniform(-3, 3)))
        if rnd.random() < 0.5:
            icing.append((x + 13, 556 + rnd.uniform(0, 16)))
        x += 38
    top = [(x, 512 + 6 * math.sin(x / 50.0)) for x in range(W + 40, -41, -40)]
    d = smooth(icing, closed=False) + " L" + smooth(top, closed=False)[1:] + " Z"
    body += f'<path d="{d}" fill="#F48BC6" stroke="#D4629F" stroke-width="3" stroke-linejoin="round"/>\n'
    body += (f'<path d="{smooth(list(reversed(top)), closed=False)}" fill="none" stroke="#FFFFFF" '
             f'stroke-width="4" stroke-linecap="round" opacity="0.5" transform="translate(0 5)"/>\n')
    for x, colour in ((110, "#8BD346"), (300, "#FF6F61"), (345, "#FFD23F"), (620, "#9B5DE5"), (660, "#FF9F1C"), (850, "#2EC4B6")):
        body += gumdrop(x, 552, rnd.uniform(26, 36), colour)
    body += sprinkles(rnd, 30, (0, 560, W, 600), ["#FFD23F", "#FFFFFF", "#2EC4B6", "#F15BB5"], 0.9)
    body += soft_bubbles(rnd, 20, (0, 80, W, 520), 3, 8, "#FFFFFF", 0.5)
    return svg(W, H, body, defs)


def glow_dot(x, y, r, gid):
    return f'<circle cx="{n(x)}" cy="{n(y)}" r="{n(r)}" fill="url(#{gid})"/>'


def bg_alien():
    rnd = random.Random(37)
    W, H = BG_W, BG_H
    defs = linear("water", [(0, "#1C0E3C"), (0.42, "#3B2372"), (0.78, "#2D4F6E"), (1, "#1F4A45")])
    defs += radial("spore", [(0, "#E4FF9A", 0.95), (0.3, "#8BD346", 0.55), (1, "#8BD346", 0)])
    defs += radial("vspore", [(0, "#F3DBFF", 0.9), (0.35, "#B784F5", 0.45), (1, "#9B5DE5", 0)])
    defs += radial("planet", [(0, "#C9A2FF"), (0.7, "#9B5DE5"), (1, "#6E3BB8")], cx=0.35, cy=0.35, r=0.7)
    defs += linear("ray", [(0, "#C6FF7A", 0.2), (1, "#C6FF7A", 0)])
    defs += linear("ground", [(0, "#3F7E5E"), (1, "#22453A")])
    defs += linear("hill", [(0, "#4B3488"), (1, "#2E2460")])
    body = f'<rect width="{W}" height="{H}" fill="url(#water)"/>\n'
    body += '<g fill="#FFFFFF">'
    for _ in range(70):
        body += f'<circle cx="{n(rnd.uniform(0, W))}" cy="{n(rnd.uniform(0, 300))}" r="{n(rnd.uniform(0.6, 1.8))}" opacity="{n(rnd.uniform(0.3, 0.9))}"/>'
    body += "</g>\n"
    # A ringed planet and a small moon, far behind the water.
    body += (f'<g opacity="0.85"><ellipse cx="790" cy="105" rx="110" ry="22" fill="none" stroke="#8BD346" stroke-width="6" '
             f'opacity="0.6" transform="rotate(-14 790 105)"/>'
             f'<circle cx="790" cy="105" r="58" fill="url(#planet)"/>'
             f'<path d="M742 96 Q790 80 838 92" fill="none" stroke="#E2CCFF" stroke-width="5" opacity="0.35" stroke-linecap="round"/>'
             f'<path d="M736 118 Q792 104 846 114" fill="none" stroke="#6E3BB8" stroke-width="6" opacity="0.45" stroke-linecap="round"/>'
             f'<path d="M681 132 A110 22 -14 0 0 899 78" fill="none" stroke="#8BD346" stroke-width="6" opacity="0.8"/></g>\n')
    body += ('<circle cx="150" cy="90" r="26" fill="#CFE9B8" opacity="0.7"/>'
             '<circle cx="142" cy="84" r="6" fill="#A9C994" opacity="0.8"/><circle cx="160" cy="99" r="4" fill="#A9C994" opacity="0.8"/>\n')
    body += rays(rnd, 5, (250, 650), "ray", spread=40, top_w=(20, 40), bottom_w=(60, 120))
    body += f'<path d="{ridge(-40, W + 40, 420, rnd, step=70, jitter=40, below=H + 10)}" fill="url(#hill)"/>\n'
    # Tall alien stalks with glowing bulbs at the sides.
    for x, h, lean, col in ((40, 330, 30, "#9B5DE5"), (120, 240, -20, "#7B45C9"), (200, 170, 25, "#9B5DE5"),
                            (930, 340, -35, "#9B5DE5"), (850, 250, 20, "#7B45C9"), (770, 180, -20, "#9B5DE5")):
        base = 560
        tip = (x + lean, base - h)
        ctrl = (x - lean * 0.8, base - h * 0.5)
        body += (f'<path d="M{x} {base} Q{n(ctrl[0])} {n(ctrl[1])} {n(tip[0])} {n(tip[1])}" fill="none" '
                 f'stroke="#24123F" stroke-width="17" stroke-linecap="round"/>'
                 f'<path d="M{x} {base} Q{n(ctrl[0])} {n(ctrl[1])} {n(tip[0])} {n(tip[1])}" fill="none" '
                 f'stroke="{col}" stroke-width="11" stroke-linecap="round"/>')
        body += glow_dot(tip[0], tip[1], 34, "spore")
        body += (f'<circle cx="{n(tip[0])}" cy="{n(tip[1])}" r="12" fill="#B8F25A" stroke="#3E6B1A" stroke-width="2.5"/>'
                 f'<circle cx="{n(tip[0] - 4)}" cy="{n(tip[1] - 4)}" r="3.5" fill="#FFFFFF" opacity="0.8"/>\n')
    # Tube plants with lime rims.
    for x, h in ((90, 70), (112, 50), (870, 80), (892, 55), (300, 40), (655, 45)):
        body += (f'<rect x="{x - 9}" y="{570 - h}" width="18" height="{h + 20}" rx="8" fill="#6E3BB8" stroke="#24123F" stroke-width="2.5"/>'
                 f'<ellipse cx="{x}" cy="{570 - h}" rx="10" ry="4.5" fill="#B8F25A" stroke="#24123F" stroke-width="2"/>\n')
    body += f'<path d="{ridge(-40, W + 40, 548, rnd, step=80, jitter=12, below=H + 10)}" fill="url(#ground)"/>\n'
    body += '<g fill="#1E3D33" opacity="0.75">'
    for cx, cy, rx in ((60, 580, 30), (250, 570, 18), (420, 588, 34), (600, 575, 20), (760, 585, 28), (910, 572, 16)):
        body += (f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{n(rx * 0.3)}"/>'
                 f'<path d="M{cx - rx} {cy} A{rx} {n(rx * 0.3)} 0 0 0 {cx + rx} {cy}" fill="none" stroke="#5E9C78" stroke-width="2"/>')
    body += "</g>\n"
    for _ in range(36):
        x, y = rnd.uniform(0, W), rnd.uniform(150, 540)
        body += glow_dot(x, y, rnd.uniform(5, 13), rnd.choice(["spore", "vspore"]))
    body += "\n"
    return svg(W, H, body, defs)


def swirl_mound(x, ground, w, colour, shade):
    """A soft-serve swirl hill: three stacked rolls and a curled tip."""
    out = ""
    h = w * 0.26
    y = ground
    for scale in (1.0, 0.76, 0.52):
        tw = w * scale
        out += (f'<rect x="{n(x - tw / 2)}" y="{n(y - h)}" width="{n(tw)}" height="{n(h)}" rx="{n(h / 2)}" '
                f'fill="{colour}" stroke="{shade}" stroke-width="3"/>'
                f'<path d="M{n(x - tw * 0.34)} {n(y - h * 0.72)} Q{n(x - tw * 0.1)} {n(y - h * 0.9)} {n(x + tw * 0.12)} {n(y - h * 0.8)}" '
                f'fill="none" stroke="#FFFFFF" stroke-width="{n(h * 0.14)}" stroke-linecap="round" opacity="0.3"/>')
        y -= h * 0.72
    tip = f"M{n(x - w * 0.16)} {n(y + 2)} Q{n(x - w * 0.1)} {n(y - h * 1.2)} {n(x + w * 0.06)} {n(y - h * 1.25)} Q{n(x + w * 0.02)} {n(y - h * 0.6)} {n(x + w * 0.16)} {n(y + 2)} Z"
    out = f'<path d="{tip}" fill="{colour}" stroke="{shade}" stroke-width="3" stroke-linejoin="round"/>' + out
    return out + "\n"


def daisy(x, y, r, petal="#FFF6E0", heart="#FFD23F"):
    out = f'<g stroke="#8A5A35" stroke-width="1.5">'
    for i in range(7):
        a = i / 7 * 2 * math.pi
        out += f'<ellipse cx="{n(x + math.cos(a) * r)}" cy="{n(y + math.sin(a) * r)}" rx="{n(r * 0.62)}" ry="{n(r * 0.38)}" fill="{petal}" transform="rotate({n(math.degrees(a))} {n(x + math.cos(a) * r)} {n(y + math.sin(a) * r)})"/>'
    out += f'<circle cx="{n(x)}" cy="{n(y)}" r="{n(r * 0.55)}" fill="{heart}"/></g>\n'
    return out


def grass_tuft(x, ground, h, colour):
    blades = ""
    for dx, lean in ((-6, -8), (-2, -3), (2, 4), (6, 9)):
        blades += f"M{n(x + dx)} {n(ground)} Q{n(x + dx + lean * 0.3)} {n(ground - h * 0.6)} {n(x + dx + lean)} {n(ground - h)} "
    return f'<path d="{blades}" fill="none" stroke="{colour}" stroke-width="4" stroke-linecap="round"/>\n'


def bg_poop():
    rnd = random.Random(41)
    W, H = BG_W, BG_H
    defs = linear("water", [(0, "#FDEBCB"), (0.35, "#F0C891"), (0.75, "#CD9560"), (1, "#9C6940")])
    defs += radial("sun", [(0, "#FFFBEF", 0.85), (0.4, "#FFF3D6", 0.3), (1, "#FFF3D6", 0)], cx=760, cy=-30, r=420, user=True)
    defs += linear("ray", [(0, "#FFF8E6", 0.45), (1, "#FFF8E6", 0)])
    defs += linear("dune1", [(0, "#E2B27A"), (1, "#C98F58")])
    defs += linear("dune2", [(0, "#C58450"), (1, "#A26A3C")])
    defs += linear("floor", [(0, "#8E5D36"), (1, "#6B4226")])
    body = f'<rect width="{W}" height="{H}" fill="url(#water)"/>\n<rect width="{W}" height="{H}" fill="url(#sun)"/>\n'
    body += rays(rnd, 6, (380, 900), "ray", spread=-180, top_w=(20, 50), bottom_w=(80, 160))
    body += f'<path d="{ridge(-40, W + 40, 430, rnd, step=120, jitter=30, below=H + 10)}" fill="url(#dune1)"/>\n'
    body += swirl_mound(60, 520, 170, "#A86A3D", "#7A4727")
    body += swirl_mound(190, 540, 100, "#B97A47", "#86512D")
    body += swirl_mound(895, 520, 180, "#A86A3D", "#7A4727")
    body += swirl_mound(770, 545, 96, "#B97A47", "#86512D")
    body += f'<path d="{ridge(-40, W + 40, 505, rnd, step=100, jitter=18, below=H + 10)}" fill="url(#dune2)"/>\n'
    body += f'<path d="{ridge(-40, W + 40, 555, rnd, step=80, jitter=8, below=H + 10)}" fill="url(#floor)"/>\n'
    body += '<g fill="#5A361F" opacity="0.7">'
    for _ in range(26):
        body += f'<ellipse cx="{n(rnd.uniform(0, W))}" cy="{n(rnd.uniform(568, 596))}" rx="{n(rnd.uniform(3, 8))}" ry="{n(rnd.uniform(2, 4))}"/>'
    body += "</g>\n"
    for x in (30, 150, 245, 700, 830, 935):
        body += grass_tuft(x, 562, rnd.uniform(18, 30), "#8C9A3C")
    for x, y, r in ((110, 552, 6), (275, 560, 5), (690, 556, 5.5), (860, 550, 6.5)):
        body += daisy(x, y, r)
    body += soft_bubbles(rnd, 22, (0, 60, W, 520), 3, 8, "#FFF8E6", 0.55)
    return svg(W, H, body, defs)


def bg_shape():
    rnd = random.Random(53)
    W, H = BG_W, BG_H
    bands = ["#CDEFF7", "#B8E5F3", "#A4DAEE", "#91CFE8", "#7FC3E1"]
    body = ""
    for i, colour in enumerate(bands):
        y = i * 100
        body += f'<rect x="0" y="{y}" width="{W}" height="{H - y}" fill="{colour}"/>\n'
    # Sun of rings.
    for r, colour in ((120, "#E3F6F0"), (90, "#FFF4C9"), (62, "#FFE89A"), (36, "#FFD96B")):
        body += f'<circle cx="150" cy="40" r="{r}" fill="{colour}"/>'
    body += "\n"
    for x, w, op in ((260, 60, 0.25), (420, 40, 0.2), (560, 70, 0.18)):
        body += f'<polygon points="{pts([(x, 0), (x + w, 0), (x + w + 160, H), (x + 60, H)])}" fill="#FFFFFF" opacity="{op}"/>\n'
    # Flat triangle fish, a small school, far right: drawn like the skin's
    # pieces, they must stay clear of the grid, which is see-through here.
    for x, y, s, colour in ((858, 150, 15, "#FFB3A7"), (900, 118, 12, "#FFD79A"), (910, 184, 13, "#C9B8F0"),
                            (940, 146, 10, "#B5E8D5"), (872, 206, 11, "#FFB3A7")):
        body += (f'<circle cx="{x}" cy="{y}" r="{s}" fill="{colour}"/>'
                 f'<polygon points="{pts([(x - s * 0.8, y), (x - s * 1.9, y - s * 0.8), (x - s * 1.9, y + s * 0.8)])}" fill="{colour}"/>'
                 f'<circle cx="{n(x + s * 0.4)}" cy="{n(y - s * 0.2)}" r="{n(s * 0.18)}" fill="#5B6B8C"/>\n')
    # Mountains of triangles.
    for x, w, h, colour in ((-60, 300, 230, "#C9B8F0"), (160, 260, 170, "#B5E8D5"), (330, 340, 210, "#D6C9F5"),
                            (560, 280, 160, "#FFD3B8"), (720, 320, 240, "#C9B8F0"), (880, 220, 150, "#B5E8D5")):
        body += f'<polygon points="{pts([(x, 560), (x + w / 2, 560 - h), (x + w, 560)])}" fill="{colour}"/>'
        body += f'<polygon points="{pts([(x + w / 2, 560 - h), (x + w, 560), (x + w * 0.62, 560)])}" fill="#000000" opacity="0.06"/>\n'
    # Zigzag seaweed stacks.
    for x, count, colour in ((40, 7, "#6FCFB6"), (95, 5, "#8FDCC4"), (870, 8, "#6FCFB6"), (925, 5, "#8FDCC4"), (250, 3, "#8FDCC4"), (700, 4, "#6FCFB6")):
        for i in range(count):
            y = 560 - i * 34
            shift = 8 if i % 2 else -8
            body += f'<polygon points="{pts([(x - 20 + shift, y), (x + 20 + shift, y), (x + shift * 0.5, y - 44)])}" fill="{colour}"/>'
        body += "\n"
    body += f'<rect x="0" y="555" width="{W}" height="45" fill="#F6E1B5"/>\n'
    body += f'<rect x="0" y="555" width="{W}" height="6" fill="#EBCF97"/>\n'
    for x, colour in ((70, "#FFB3A7"), (210, "#C9B8F0"), (380, "#FFD79A"), (520, "#B5E8D5"), (690, "#FFB3A7"), (860, "#C9B8F0")):
        body += f'<path d="M{x - 16} 581 A16 16 0 0 1 {x + 16} 581 Z" fill="{colour}"/>'
        body += f'<polygon points="{pts([(x + 34, 590), (x + 44, 574), (x + 54, 590)])}" fill="#EBCF97"/>'
    body += "\n"
    for _ in range(22):
        r = rnd.uniform(4, 12)
        body += f'<circle cx="{n(rnd.uniform(0, W))}" cy="{n(rnd.uniform(220, 520))}" r="{n(r)}" fill="none" stroke="#FFFFFF" stroke-width="{n(r * 0.3)}" opacity="0.7"/>'
    body += "\n"
    return svg(W, H, body, defs="")


# ---------------------------------------------------------------- floor and plants

def ground():
    """The sandy floor strip laid over the bottom of the classic scenery."""
    rnd = random.Random(61)
    W, H = BG_W, 140
    defs = linear("sand", [(0, "#F7DFAE"), (0.35, SAND), (1, "#D9B574")])
    top = [(x, 34 + 9 * math.sin(x / 70.0 + 1) + 5 * math.sin(x / 23.0)) for x in range(-20, W + 41, 30)]
    d = smooth(top, closed=False) + f" L{W + 40} {H + 5} L-20 {H + 5} Z"
    body = f'<path d="{d}" fill="url(#sand)" stroke="#C9A063" stroke-width="3"/>\n'
    body += (f'<path d="{smooth([(x, y + 6) for x, y in top], closed=False)}" fill="none" stroke="#FFF3D6" '
             f'stroke-width="5" stroke-linecap="round" opacity="0.7"/>\n')
    body += '<g fill="none" stroke="#D4AE6E" stroke-width="3" stroke-linecap="round" opacity="0.8">'
    for _ in range(22):
        x, y = rnd.uniform(0, W), rnd.uniform(62, 128)
        body += f'<path d="M{n(x)} {n(y)} q18 -6 36 0 t36 0"/>'
    body += "</g>\n"
    body += '<g stroke="#B8925A" stroke-width="2">'
    for _ in range(26):
        x, y = rnd.uniform(0, W), rnd.uniform(58, 132)
        r = rnd.uniform(3, 7)
        colour = rnd.choice(["#E9C98E", "#CFAE78", "#F6E6C4", "#BFD6DA"])
        body += f'<ellipse cx="{n(x)}" cy="{n(y)}" rx="{n(r)}" ry="{n(r * 0.7)}" fill="{colour}"/>'
    body += "</g>\n"
    # Shells and starfish.
    for x, y, colour in ((120, 92, "#FF9F8F"), (505, 104, "#FFD0B0"), (842, 86, "#FFB7C9")):
        fan = "".join(f"M{x} {y + 8} L{n(x + 15 * math.cos(math.radians(a)))} {n(y + 8 - 15 * math.sin(math.radians(a)))} "
                      for a in range(30, 160, 25))
        body += (f'<path d="M{x - 15} {y + 6} Q{x} {y - 18} {x + 15} {y + 6} Q{x} {y + 12} {x - 15} {y + 6} Z" fill="{colour}" '
                 f'stroke="{mix(colour, "#000000", 0.35)}" stroke-width="2.5" stroke-linejoin="round"/>'
                 f'<path d="{fan}" stroke="{mix(colour, "#000000", 0.25)}" stroke-width="1.5" opacity="0.7"/>\n')
    for x, y, r, rot, colour in ((330, 96, 15, 10, CORAL), (700, 110, 13, -15, ORANGE)):
        star = []
        for i in range(10):
            a = math.radians(rot - 90 + i * 36)
            rr = r if i % 2 == 0 else r * 0.45
            star.append((x + math.cos(a) * rr, y + math.sin(a) * rr))
        body += (f'<path d="{smooth(star, tension=0.35)}" fill="{colour}" stroke="{mix(colour, "#000000", 0.35)}" '
                 f'stroke-width="2.5" stroke-linejoin="round"/>'
                 f'<g fill="#FFFFFF" opacity="0.6">' +
                 "".join(f'<circle cx="{n(x + math.cos(math.radians(rot - 90 + i * 72)) * r * 0.45)}" '
                         f'cy="{n(y + math.sin(math.radians(rot - 90 + i * 72)) * r * 0.45)}" r="1.6"/>' for i in range(5)) +
                 "</g>\n")
    return svg(W, H, body, defs)


def leaf(x, y, angle, length, width, fill, stroke):
    """A pointed blade from (x, y) towards `angle` degrees (0 is up)."""
    a = math.radians(angle)
    ux, uy = math.sin(a), -math.cos(a)
    px, py = -uy, ux
    tip = (x + ux * length, y + uy * length)
    c1 = (x + ux * length * 0.45 + px * width, y + uy * length * 0.45 + py * width)
    c2 = (x + ux * length * 0.45 - px * width, y + uy * length * 0.45 - py * width)
    d = (f"M{n(x)} {n(y)} Q{n(c1[0])} {n(c1[1])} {n(tip[0])} {n(tip[1])} "
         f"Q{n(c2[0])} {n(c2[1])} {n(x)} {n(y)} Z")
    return (f'<path d="{d}" fill="{fill}" stroke="{stroke}" stroke-width="2.2" stroke-linejoin="round"/>'
            f'<path d="M{n(x)} {n(y)} L{n(x + ux * length * 0.8)} {n(y + uy * length * 0.8)}" stroke="{stroke}" '
            f'stroke-width="1.2" opacity="0.5"/>')


def strand(rnd, base, length, width, fill, stroke, sway=12, leaves=0, leaf_len=26, lean=0.0, bladders=False,
           highlight="#FFFFFF"):
    """One seaweed stem with optional blades and air bladders."""
    outline, centre = ribbon(base, length, width, sway * 0.6, rnd.uniform(0, 6), rnd, segments=16, lean=lean, tip=0.3,
                             freq=6.0)
    out = ""
    blades = ""
    for i in range(leaves):
        t = 0.18 + 0.75 * i / max(1, leaves - 1)
        k = min(len(centre) - 1, int(t * (len(centre) - 1)))
        x, y = centre[k]
        side = 1 if i % 2 == 0 else -1
        blades += leaf(x, y, side * rnd.uniform(35, 60), leaf_len * (1.1 - 0.4 * t), leaf_len * 0.32, fill, stroke)
        if bladders and i % 2 == 0:
            a = math.radians(side * 50)
            bx, by = x + math.sin(a) * 8, y - math.cos(a) * 8
            blades += (f'<circle cx="{n(bx)}" cy="{n(by)}" r="5" fill="{mix(fill, "#FFD23F", 0.45)}" stroke="{stroke}" stroke-width="2"/>'
                       f'<circle cx="{n(bx - 1.5)}" cy="{n(by - 1.5)}" r="1.5" fill="#FFFFFF" opacity="0.7"/>')
    out += blades
    out += f'<path d="{smooth(outline)}" fill="{fill}" stroke="{stroke}" stroke-width="2.5" stroke-linejoin="round"/>'
    mid = [(x - 0.18 * width * (1 - i / len(centre)), y) for i, (x, y) in enumerate(centre[1:-2])]
    out += (f'<path d="{smooth(mid, closed=False)}" fill="none" stroke="{highlight}" stroke-width="{n(max(1.5, width * 0.14))}" '
            f'stroke-linecap="round" opacity="0.35"/>\n')
    return out


def coral_segments(rnd, x, y, length, angle, width, depth, levels, out):
    rad = math.radians(angle)
    x2, y2 = x + math.sin(rad) * length, y - math.cos(rad) * length
    out.append((x, y, x2, y2, rnd.uniform(-0.2, 0.2) * length, width))
    if depth < levels:
        forks = (-1, 1) if depth < 2 or rnd.random() < 0.8 else (rnd.choice((-1, 1)),)
        for turn in forks:
            coral_segments(rnd, x2, y2, length * rnd.uniform(0.62, 0.8), angle + turn * rnd.uniform(22, 36),
                           width * 0.8, depth + 1, levels, out)


def outlined_coral(rnd, x, y, box_w, box_h, fill, stroke, levels=3, width=14):
    """A branching coral grown from (x, y) and fitted into box_w x box_h
    above that point: a thick dark pass for the outline, then the fill,
    then a thin highlight."""
    segments = []
    coral_segments(rnd, 0, 0, 40, rnd.uniform(-8, 8), 1, 0, levels, segments)
    xs = [v for s in segments for v in (s[0], s[2])]
    ys = [v for s in segments for v in (s[1], s[3])]
    span = max(max(xs) - min(xs), 1e-6)
    scale = min(box_w / span, box_h / max(-min(ys), 1e-6))
    centre = (max(xs) + min(xs)) / 2
    passes = ((stroke, 5, 0, 1), (fill, 0, 0, 1), ("#FFFFFF", 0, -2, 0.3))
    out = ""
    for colour, extra, shift, thin in passes:
        group = f'<g fill="none" stroke="{colour}" stroke-linecap="round"'
        group += ' opacity="0.3">' if colour == "#FFFFFF" else ">"
        for x1, y1, x2, y2, bend, w in segments:
            sx1, sy1 = x + (x1 - centre) * scale + shift, y + y1 * scale + shift
            sx2, sy2 = x + (x2 - centre) * scale + shift, y + y2 * scale + shift
            mx, my = (sx1 + sx2) / 2 + bend * scale * 0.3, (sy1 + sy2) / 2
            stroke_w = width * w * (0.35 if colour == "#FFFFFF" else 1) + extra
            group += f'<path d="M{n(sx1)} {n(sy1)} Q{n(mx)} {n(my)} {n(sx2)} {n(sy2)}" stroke-width="{n(stroke_w)}"/>'
        out += group + "</g>"
    return out + "\n"


def plan_left1():
    rnd = random.Random(71)
    W, H = 110, 170
    body = strand(rnd, (84, H), 130, 20, LIME, "#4E8A1E", sway=8, leaves=4, leaf_len=30)
    body += outlined_coral(rnd, 54, H - 2, 84, 120, "#FF7F9E", "#B83E62", levels=3, width=14)
    body += strand(rnd, (20, H), 96, 18, LEAF, "#17806F", sway=6, leaves=3, leaf_len=26)
    return svg(W, H, body)


def plan_left2():
    rnd = random.Random(72)
    W, H = 160, 330
    body = strand(rnd, (118, H), 250, 26, "#1FA58F", "#0F6B5E", sway=18, leaves=6, leaf_len=42, lean=-0.04)
    body += strand(rnd, (46, H), 315, 30, LEAF, "#17806F", sway=20, leaves=8, leaf_len=46, lean=0.04, bladders=True)
    body += strand(rnd, (84, H), 190, 22, LIME, "#4E8A1E", sway=12, leaves=5, leaf_len=34)
    return svg(W, H, body)


def plan_left3():
    rnd = random.Random(73)
    W, H = 140, 250
    body = ""
    for x, length, width, fill, stroke in ((32, 230, 22, "#1F9A6C", "#0E5E40"), (64, 180, 20, "#2DB37E", "#0E5E40"),
                                           (98, 240, 24, "#1F9A6C", "#0E5E40"), (118, 140, 18, LIME, "#4E8A1E")):
        body += strand(rnd, (x, H), length, width, fill, stroke, sway=14, leaves=4, leaf_len=30)
    return svg(W, H, body)


def plan_right1():
    """The plant in front of the rock, in the bottom right corner."""
    rnd = random.Random(74)
    W, H = 130, 190
    body = strand(rnd, (28, H), 170, 20, LEAF, "#17806F", sway=10, leaves=5, leaf_len=32)
    body += outlined_coral(rnd, 72, H - 2, 90, 140, ORANGE, "#B35F00", levels=3, width=15)
    body += strand(rnd, (110, H), 110, 18, LIME, "#4E8A1E", sway=6, leaves=3, leaf_len=28)
    return svg(W, H, body)


def plan_right3():
    """A tuft growing from the rock's top edge."""
    rnd = random.Random(75)
    W, H = 110, 190
    body = ""
    for x, length, fill, stroke in ((28, 150, LIME, "#4E8A1E"), (55, 180, "#2DB37E", "#0E5E40"), (82, 130, LIME, "#4E8A1E")):
        body += strand(rnd, (x, H), length, 19, fill, stroke, sway=10, leaves=3, leaf_len=28)
    return svg(W, H, body)


def plan_right4():
    rnd = random.Random(76)
    W, H = 130, 440
    body = strand(rnd, (48, H), 430, 30, "#1FA58F", "#0F6B5E", sway=20, leaves=10, leaf_len=44, bladders=True)
    body += strand(rnd, (92, H), 350, 26, LEAF, "#17806F", sway=16, leaves=8, leaf_len=38)
    return svg(W, H, body)


def plan_right5():
    rnd = random.Random(77)
    W, H = 110, 340
    body = strand(rnd, (38, H), 320, 24, "#E0609A", "#9A2F5E", sway=16, leaves=7, leaf_len=34)
    body += strand(rnd, (76, H), 250, 22, PINK, "#9A2F5E", sway=14, leaves=6, leaf_len=32)
    return svg(W, H, body)


def plan_right_2():
    """The rock pile of the bottom right corner. The menu's bubble columns
    rise from its three vents and a tuft grows from its top."""
    rnd = random.Random(78)
    W, H = 300, 280
    defs = linear("rock", [(0, "#7E97B3"), (0.5, "#5E7898"), (1, "#44597A")])
    defs += radial("vent", [(0, "#0E1A2B"), (0.7, "#1B2A41"), (1, "#2E4160")])
    outline = [(W + 10, H + 10), (-6, H + 10), (4, 236), (40, 214), (70, 196), (96, 160), (130, 136), (160, 120),
               (185, 78), (214, 40), (246, 20), (282, 16), (W + 10, 22)]
    body = f'<path d="{smooth(outline, tension=0.9)}" fill="url(#rock)" stroke="{OUTLINE}" stroke-width="3" stroke-linejoin="round"/>\n'
    # Boulder seams and a lit top edge.
    body += (f'<path d="M60 236 Q90 220 112 232 M120 180 Q150 168 178 178 Q196 150 226 150 M200 96 Q230 88 262 100 '
             f'M150 250 Q190 238 226 252" fill="none" stroke="#3A4D6B" stroke-width="3" stroke-linecap="round" opacity="0.7"/>\n')
    body += (f'<path d="{smooth(outline[3:-1], closed=False, tension=0.9)}" fill="none" stroke="#B8CCE0" stroke-width="5" '
             f'stroke-linecap="round" opacity="0.6" transform="translate(3 6)"/>\n')
    # Moss on top.
    body += f'<path d="M196 62 Q230 28 290 30 L300 42 Q250 40 214 70 Z" fill="#6FAE4C" opacity="0.85"/>\n'
    body += f'<path d="M92 172 Q118 148 150 140 L152 150 Q122 160 100 180 Z" fill="#6FAE4C" opacity="0.8"/>\n'
    # The three vents the bubbles come out of.
    for cx, cy, rx in ((144, 225, 13), (252, 142, 11), (262, 38, 9)):
        body += (f'<ellipse cx="{cx}" cy="{cy + 2}" rx="{rx + 4}" ry="{n(rx * 0.7 + 3)}" fill="#90A8C2"/>'
                 f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{n(rx * 0.62)}" fill="url(#vent)" stroke="{OUTLINE}" stroke-width="2"/>\n')
    # Barnacles and a small shell.
    for cx, cy, r in ((60, 250, 6), (72, 258, 4), (210, 200, 5), (226, 208, 7), (280, 180, 5)):
        body += (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#D8E2EC" stroke="#4A5F80" stroke-width="1.8"/>'
                 f'<circle cx="{cx}" cy="{cy}" r="{n(r * 0.4)}" fill="#4A5F80"/>')
    body += "\n"
    body += (f'<path d="M170 264 Q182 246 194 264 Q182 270 170 264 Z" fill="#FFB7C9" stroke="#B3566F" stroke-width="2"/>\n')
    return svg(W, H, body, defs)


def plane_boss():
    """The dark weed that grows at the right edge of boss levels."""
    rnd = random.Random(79)
    W, H = 180, 280
    body = ""
    for x, length, width, fill, stroke in ((40, 250, 20, "#5B2A86", "#2E1147"), (96, 270, 24, "#7434A8", "#2E1147"),
                                           (148, 200, 18, "#5B2A86", "#2E1147")):
        outline, centre = ribbon((x, H), length, width, 12, rnd.uniform(0, 6), rnd, segments=12, tip=0.1)
        thorns = ""
        for i in range(2, len(centre) - 2, 2):
            cx, cy = centre[i]
            side = 1 if i % 4 == 0 else -1
            half = width * 0.5 * (1 - 0.75 * i / len(centre))
            thorns += (f'<path d="M{n(cx + side * half * 0.5)} {n(cy + 6)} L{n(cx + side * (half + 13))} {n(cy - 8)} '
                       f'L{n(cx + side * half * 0.6)} {n(cy - 6)} Z" fill="{fill}" stroke="{stroke}" stroke-width="2" stroke-linejoin="round"/>')
        body += thorns
        body += f'<path d="{smooth(outline)}" fill="{fill}" stroke="{stroke}" stroke-width="2.5" stroke-linejoin="round"/>'
        for i in range(3, len(centre) - 1, 3):
            cx, cy = centre[i]
            body += (f'<circle cx="{n(cx)}" cy="{n(cy)}" r="3.5" fill="#F15BB5" stroke="{stroke}" stroke-width="1.5"/>'
                     f'<circle cx="{n(cx - 1)}" cy="{n(cy - 1)}" r="1.2" fill="#FFFFFF" opacity="0.7"/>')
        body += "\n"
    return svg(W, H, body)


# ---------------------------------------------------------------- menu fish

# The big menu fish face the viewer. Their parts are centred on the points
# the menu places them at: body at the fish's origin, eyes at (-2, -44),
# fins at about (+-50, -30), so each picture is drawn around its own centre.
EYE_DX = (-20, 16)   # the two eyes, from the fish's origin
EYE_Y = -44
EYE_R = 16

BIG_FISH = {
    "blue": dict(body="#2A9BD8", shade="#1565A8", belly="#BFEAFB", scale="#1E86C4", line="#0E3F66",
                 fin="#1E7FC0", fin_hi="#7FD3F7", rx=56, ry=62, size=(150, 176), fins=((-47, -30), (50, -33))),
    "yellow": dict(body="#FFD23F", shade="#F29B13", belly="#FFF3C4", scale="#F2B82A", line="#8A5200",
                   fin="#FF9F1C", fin_hi="#FFE680", rx=61, ry=62, size=(160, 176), fins=((-52, -30), (55, -33))),
}


def big_fish_body(kind):
    k = BIG_FISH[kind]
    W, H = k["size"]
    cx, cy = W / 2, H / 2
    rx, ry = k["rx"], k["ry"]
    line = k["line"]
    defs = radial("skin", [(0, mix(k["body"], "#FFFFFF", 0.35)), (0.55, k["body"]), (1, k["shade"])],
                  cx=0.4, cy=0.32, r=0.75)
    defs += f'<clipPath id="bodyClip"><ellipse cx="{n(cx)}" cy="{n(cy)}" rx="{rx}" ry="{ry}"/></clipPath>\n'
    bumps = [(cx + dx, cy + EYE_Y) for dx in EYE_DX]
    crest = (f"M{n(cx - 12)} {n(cy - ry + 8)} Q{n(cx - 10)} {n(cy - ry - 16)} {n(cx + 2)} {n(cy - ry - 20)} "
             f"Q{n(cx - 2)} {n(cy - ry - 8)} {n(cx + 12)} {n(cy - ry - 12)} Q{n(cx + 10)} {n(cy - ry)} {n(cx + 10)} {n(cy - ry + 8)} Z")
    feet = ""
    for side in (-1, 1):
        fx = cx + side * 26
        feet += (f"M{n(fx - 13)} {n(cy + ry - 8)} Q{n(fx + side * 4)} {n(cy + ry + 18)} {n(fx + side * 18)} {n(cy + ry + 10)} "
                 f"Q{n(fx + side * 8)} {n(cy + ry)} {n(fx + 13)} {n(cy + ry - 10)} Z ")
    body = ""
    # Outline pass: every shape with a thick stroke, then the fills on top,
    # so the bumps, crest and body read as one outlined silhouette.
    body += f'<path d="{crest}" fill="{k["fin"]}" stroke="{line}" stroke-width="3" stroke-linejoin="round"/>\n'
    body += f'<path d="{feet}" fill="{k["fin"]}" stroke="{line}" stroke-width="3" stroke-linejoin="round"/>\n'
    for bx, by in bumps:
        body += f'<circle cx="{n(bx)}" cy="{n(by)}" r="{EYE_R + 1}" fill="{k["body"]}" stroke="{line}" stroke-width="6"/>'
    body += f'<ellipse cx="{n(cx)}" cy="{n(cy)}" rx="{rx}" ry="{ry}" fill="url(#skin)" stroke="{line}" stroke-width="3"/>\n'
    for bx, by in bumps:
        body += f'<circle cx="{n(bx)}" cy="{n(by)}" r="{EYE_R + 1}" fill="{mix(k["body"], "#FFFFFF", 0.2)}"/>'
    body += "\n"
    body += f'<g clip-path="url(#bodyClip)">'
    body += f'<ellipse cx="{n(cx)}" cy="{n(cy + ry * 0.55)}" rx="{n(rx * 0.78)}" ry="{n(ry * 0.55)}" fill="{k["belly"]}"/>'
    # Scale arcs on the upper sides.
    for row, y in enumerate((cy - 14, cy + 2)):
        for i in range(-3, 4):
            x = cx + i * 16 + (8 if row else 0)
            if abs(x - cx) < 24:
                continue
            body += (f'<path d="M{n(x - 8)} {n(y)} A8 8 0 0 0 {n(x + 8)} {n(y)}" fill="none" stroke="{k["scale"]}" '
                     f'stroke-width="2.5" stroke-linecap="round"/>')
    body += "</g>\n"
    # Closed eyes on the bumps: seen only while the eyes blink away.
    for bx, by in bumps:
        body += (f'<path d="M{n(bx - 10)} {n(by + 1)} Q{n(bx)} {n(by + 9)} {n(bx + 10)} {n(by + 1)}" fill="none" '
                 f'stroke="{line}" stroke-width="3" stroke-linecap="round"/>')
    body += "\n"
    # Cheeks and a wide, cheeky grin.
    my = cy + 6
    body += (f'<ellipse cx="{n(cx - 34)}" cy="{n(my - 6)}" rx="9" ry="5" fill="#FF6F91" opacity="0.45"/>'
             f'<ellipse cx="{n(cx + 32)}" cy="{n(my - 6)}" rx="9" ry="5" fill="#FF6F91" opacity="0.45"/>\n')
    mouth = f"M{n(cx - 24)} {n(my - 4)} Q{n(cx - 2)} {n(my + 4)} {n(cx + 24)} {n(my - 6)} Q{n(cx + 16)} {n(my + 26)} {n(cx - 2)} {n(my + 26)} Q{n(cx - 20)} {n(my + 24)} {n(cx - 24)} {n(my - 4)} Z"
    body += f'<path d="{mouth}" fill="#7A1E3A" stroke="{line}" stroke-width="3" stroke-linejoin="round"/>'
    body += f'<path d="M{n(cx - 12)} {n(my + 20)} Q{n(cx - 1)} {n(my + 10)} {n(cx + 12)} {n(my + 19)} Q{n(cx)} {n(my + 27)} {n(cx - 12)} {n(my + 20)} Z" fill="#FF7F9E"/>'
    body += f'<path d="M{n(cx - 19)} {n(my - 1)} L{n(cx - 15)} {n(my + 6)} L{n(cx - 10)} {n(my + 1)} Z M{n(cx + 17)} {n(my - 2)} L{n(cx + 13)} {n(my + 5)} L{n(cx + 9)} {n(my + 0.5)} Z" fill="#FFFFFF"/>\n'
    body += (f'<path d="M{n(cx - rx * 0.62)} {n(cy - ry * 0.45)} A{n(rx * 0.75)} {n(ry * 0.75)} 0 0 1 {n(cx - rx * 0.2)} {n(cy - ry * 0.7)}" '
             f'fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" opacity="0.55"/>\n')
    return svg(W, H, body, defs)


def menu_eyes():
    """Both eyes of the big menu fish, shared by the two colours."""
    W, H = 76, 40
    cx, cy = W / 2, H / 2
    body = ""
    for dx in EYE_DX:
        ex = cx + dx + 2
        body += (f'<circle cx="{n(ex)}" cy="{n(cy)}" r="{EYE_R}" fill="#FFFFFF" stroke="{OUTLINE}" stroke-width="3"/>'
                 f'<circle cx="{n(ex + (3 if dx < 0 else -1))}" cy="{n(cy + 3)}" r="8.5" fill="{OUTLINE}"/>'
                 f'<circle cx="{n(ex + (5 if dx < 0 else 1))}" cy="{n(cy)}" r="3.2" fill="#FFFFFF"/>'
                 f'<circle cx="{n(ex + (0 if dx < 0 else -4))}" cy="{n(cy + 7)}" r="1.5" fill="#FFFFFF"/>'
                 f'<path d="M{n(ex - 11)} {n(cy - 6)} A12 12 0 0 1 {n(ex - 4)} {n(cy - 12)}" fill="none" stroke="#BFD8EA" '
                 f'stroke-width="2.5" stroke-linecap="round"/>\n')
    return svg(W, H, body)


def big_fish_fin(kind, side):
    """A side fin centred on its place; it waves about its centre. The inner
    half tucks under the body."""
    k = BIG_FISH[kind]
    W, H = 52, 44
    s = -1 if side == "left" else 1
    cx = W / 2

    def fx(x):  # x measured outward from the fin's centre
        return cx + s * x

    d = (f"M{n(fx(-22))} {n(26)} Q{n(fx(-6))} {n(6)} {n(fx(14))} {n(3)} Q{n(fx(26))} {n(2)} {n(fx(24))} {n(12)} "
         f"Q{n(fx(21))} {n(18)} {n(fx(25))} {n(24)} Q{n(fx(22))} {n(34)} {n(fx(12))} {n(32)} "
         f"Q{n(fx(0))} {n(40)} {n(fx(-22))} {n(34)} Z")
    body = f'<path d="{d}" fill="{k["fin"]}" stroke="{k["line"]}" stroke-width="3" stroke-linejoin="round"/>\n'
    body += (f'<path d="M{n(fx(-12))} {n(26)} Q{n(fx(4))} {n(12)} {n(fx(18))} {n(9)} M{n(fx(-10))} {n(31)} '
             f'Q{n(fx(6))} {n(24)} {n(fx(19))} {n(27)}" fill="none" stroke="{k["line"]}" stroke-width="2" '
             f'stroke-linecap="round" opacity="0.45"/>\n')
    body += (f'<path d="M{n(fx(-8))} {n(18)} Q{n(fx(4))} {n(9)} {n(fx(14))} {n(8)}" fill="none" stroke="{k["fin_hi"]}" '
             f'stroke-width="3" stroke-linecap="round" opacity="0.8"/>\n')
    return svg(W, H, body)


# The small menu fish is seen from above, swimming up: body at the origin,
# eyes at (0, -5), tail hung by its top centre at (-2, 12).
def small_fish_body():
    W, H = 30, 44
    cx, cy = W / 2, H / 2
    defs = linear("sfish", [(0, "#FFB347"), (1, ORANGE)], x1=0, y1=0, x2=1, y2=0)
    top = cy - 20
    outline = (f"M{n(cx)} {n(top)} C{n(cx + 9)} {n(top)} {n(cx + 12)} {n(cy - 8)} {n(cx + 11)} {n(cy - 2)} "
               f"C{n(cx + 10)} {n(cy + 6)} {n(cx + 6)} {n(cy + 12)} {n(cx + 3)} {n(cy + 16)} L{n(cx - 3)} {n(cy + 16)} "
               f"C{n(cx - 6)} {n(cy + 12)} {n(cx - 10)} {n(cy + 6)} {n(cx - 11)} {n(cy - 2)} "
               f"C{n(cx - 12)} {n(cy - 8)} {n(cx - 9)} {n(top)} {n(cx)} {n(top)} Z")
    body = ""
    for side in (-1, 1):   # side fins
        body += (f'<path d="M{n(cx + side * 9)} {n(cy - 2)} Q{n(cx + side * 16)} {n(cy + 1)} {n(cx + side * 14)} {n(cy + 8)} '
                 f'Q{n(cx + side * 10)} {n(cy + 5)} {n(cx + side * 8)} {n(cy + 4)} Z" fill="{CORAL}" stroke="#A5391F" '
                 f'stroke-width="1.8" stroke-linejoin="round"/>')
    body += f'<path d="{outline}" fill="url(#sfish)" stroke="#A5391F" stroke-width="2.2" stroke-linejoin="round"/>\n'
    body += (f'<path d="M{n(cx - 9)} {n(cy + 3)} Q{n(cx)} {n(cy + 7)} {n(cx + 9)} {n(cy + 3)}" fill="none" stroke="#FFFFFF" '
             f'stroke-width="3" stroke-linecap="round" opacity="0.9"/>')
    body += f'<path d="M{n(cx)} {n(cy + 10)} L{n(cx)} {n(cy + 14)}" stroke="{CORAL}" stroke-width="2" stroke-linecap="round"/>'
    # Closed eyes, under the eye picture.
    for side in (-1, 1):
        ex = cx + side * 6.5
        body += (f'<path d="M{n(ex - 3)} {n(cy - 5)} Q{n(ex)} {n(cy - 2)} {n(ex + 3)} {n(cy - 5)}" fill="none" stroke="#6B2410" '
                 f'stroke-width="1.6" stroke-linecap="round"/>')
    body += (f'<path d="M{n(cx - 5)} {n(top + 5)} Q{n(cx)} {n(top + 2)} {n(cx + 4)} {n(top + 4)}" fill="none" stroke="#FFFFFF" '
             f'stroke-width="2" stroke-linecap="round" opacity="0.6"/>\n')
    return svg(W, H, body, defs)


def small_fish_eyes():
    W, H = 24, 12
    cx, cy = W / 2, H / 2
    body = ""
    for side in (-1, 1):
        ex = cx + side * 6.5
        body += (f'<circle cx="{n(ex)}" cy="{n(cy)}" r="4.6" fill="#FFFFFF" stroke="#6B2410" stroke-width="1.5"/>'
                 f'<circle cx="{n(ex + side * 0.6)}" cy="{n(cy - 1)}" r="2.4" fill="{OUTLINE}"/>'
                 f'<circle cx="{n(ex + side * 0.6 - 0.8)}" cy="{n(cy - 1.9)}" r="0.9" fill="#FFFFFF"/>')
    return svg(W, H, body + "\n")


def small_fish_tail():
    """Hung by its top centre, which sits 2 units left of the body's axis,
    so the tail is drawn 2 units right of its own centre line."""
    W, H = 24, 22
    cx = W / 2 + 2
    d = (f"M{n(cx - 3)} 0 L{n(cx + 3)} 0 Q{n(cx + 4)} 7 {n(cx + 10)} 19 Q{n(cx + 5)} 21 {n(cx)} 14 "
         f"Q{n(cx - 5)} 21 {n(cx - 10)} 19 Q{n(cx - 4)} 7 {n(cx - 3)} 0 Z")
    body = f'<path d="{d}" fill="{CORAL}" stroke="#A5391F" stroke-width="2" stroke-linejoin="round"/>\n'
    body += (f'<path d="M{n(cx - 1)} 4 L{n(cx - 6)} 16 M{n(cx + 1)} 4 L{n(cx + 6)} 16" stroke="#FFFFFF" stroke-width="1.3" '
             f'stroke-linecap="round" opacity="0.55"/>\n')
    return svg(W, H, body)


# ---------------------------------------------------------------- bubbles

def bubble_sprite(size, gid="bub"):
    r = size / 2 - 1.5
    return svg(size, size, bubble(size / 2, size / 2, r), bubble_defs(gid))


def bubble_cluster(size, circles):
    body = "".join(bubble(x, y, r) for x, y, r in circles)
    return svg(size, size, body, bubble_defs())


# ---------------------------------------------------------------- studio logo

# The OSTREL letters: centre lines drawn as a thick dark stroke and a white
# one over it. Each picture is placed by its top-left corner, one after
# another with 2 units between them.
LETTER_H = 30
LETTERS = {
    "qx_o": (28, '<ellipse cx="14" cy="15.5" rx="9" ry="10.5"/>'),
    "qx_s": (22, '<path d="M16.8 8.2 C14.5 4.6 5.2 4.4 5.2 10.2 C5.2 16 16.8 13.8 16.8 20.6 C16.8 27 6.8 26.8 4.8 22.6"/>'),
    "qx_t": (22, '<path d="M4.5 5 L17.5 5 M11 5 L11 26"/>'),
    "qx_r": (22, '<path d="M5 26 L5 5 L11.5 5 C19 5 19 15.5 11.5 15.5 L5 15.5 M10.5 15.5 L17.5 26"/>'),
    "qx_e": (20, '<path d="M15.5 5 L5 5 L5 26 L15.5 26 M5 15.5 L13 15.5"/>'),
    "qx_l": (18, '<path d="M5 4.5 L5 26 L14 26"/>'),
}


def logo_letter(name):
    w, shape = LETTERS[name]
    defs = linear("ink", [(0, "#FFFFFF"), (1, "#BFEAFB")], y1=4, y2=27, user=True)
    body = (f'<g fill="none" stroke-linecap="round" stroke-linejoin="round">'
            f'<g stroke="{OUTLINE}" stroke-width="8">{shape}</g>'
            f'<g stroke="url(#ink)" stroke-width="4.4">{shape}</g></g>\n')
    return svg(w, LETTER_H, body, defs)


# The emblem: a small bird of four parts, each centred on its place in the
# emblem (left wing at (-16, -13), right wing at (16, -13), tail at (0, 13),
# body at (0, 0)).
def logo_wing(side):
    W, H = 36, 30
    s = -1 if side == "left" else 1

    def x(v):  # v from the emblem's axis outward; the wing's centre is 16 out
        return W / 2 + s * (v - 16)

    def y(v):  # emblem y; the wing's centre is at -13
        return H / 2 + (v + 13)

    defs = linear("wing", [(0, "#7FF0E2"), (0.5, LEAF), (1, SEA_MID)], x1=0, y1=0, x2=0, y2=1)
    d = (f"M{n(x(5))} {n(y(-3))} C{n(x(10))} {n(y(-16))} {n(x(20))} {n(y(-26))} {n(x(33))} {n(y(-27))} "
         f"C{n(x(31))} {n(y(-21))} {n(x(29))} {n(y(-18))} {n(x(28))} {n(y(-16))} "
         f"C{n(x(30))} {n(y(-15))} {n(x(29))} {n(y(-10))} {n(x(24))} {n(y(-9))} "
         f"C{n(x(25))} {n(y(-6))} {n(x(22))} {n(y(-2))} {n(x(17))} {n(y(-3))} "
         f"C{n(x(16))} {n(y(0))} {n(x(11))} {n(y(2))} {n(x(5))} {n(y(-3))} Z")
    body = f'<path d="{d}" fill="url(#wing)" stroke="{OUTLINE}" stroke-width="2.5" stroke-linejoin="round"/>\n'
    body += (f'<path d="M{n(x(9))} {n(y(-5))} Q{n(x(17))} {n(y(-16))} {n(x(28))} {n(y(-22))}" fill="none" stroke="#FFFFFF" '
             f'stroke-width="2" stroke-linecap="round" opacity="0.7"/>\n')
    return svg(W, H, body, defs)


def logo_core():
    W, H = 28, 34
    cx, cy = W / 2, H / 2
    defs = radial("core", [(0, "#FFD08A"), (0.6, ORANGE), (1, "#E07A00")], cx=0.4, cy=0.3, r=0.75)
    body = (f'<path d="M{n(cx)} {n(cy - 15)} C{n(cx + 9)} {n(cy - 15)} {n(cx + 11)} {n(cy - 5)} {n(cx + 10)} {n(cy + 3)} '
            f'C{n(cx + 9)} {n(cy + 11)} {n(cx + 5)} {n(cy + 15)} {n(cx)} {n(cy + 15)} C{n(cx - 5)} {n(cy + 15)} '
            f'{n(cx - 9)} {n(cy + 11)} {n(cx - 10)} {n(cy + 3)} C{n(cx - 11)} {n(cy - 5)} {n(cx - 9)} {n(cy - 15)} '
            f'{n(cx)} {n(cy - 15)} Z" fill="url(#core)" stroke="{OUTLINE}" stroke-width="2.5"/>\n')
    body += f'<ellipse cx="{n(cx)}" cy="{n(cy + 7)}" rx="6" ry="6.5" fill="#FFF1D6"/>\n'
    for dx in (-4.2, 4.2):
        body += (f'<circle cx="{n(cx + dx)}" cy="{n(cy - 6)}" r="3" fill="#FFFFFF" stroke="{OUTLINE}" stroke-width="1.3"/>'
                 f'<circle cx="{n(cx + dx * 0.85)}" cy="{n(cy - 5.6)}" r="1.6" fill="{OUTLINE}"/>')
    body += (f'\n<path d="M{n(cx - 3)} {n(cy - 2)} L{n(cx + 3)} {n(cy - 2)} L{n(cx)} {n(cy + 3)} Z" fill="{YELLOW}" '
             f'stroke="{OUTLINE}" stroke-width="1.3" stroke-linejoin="round"/>\n')
    return svg(W, H, body, defs)


def logo_tail():
    """Three tail feathers fanning down from under the body."""
    W, H = 34, 22
    cx, top = W / 2, 7
    body = ""
    for angle, colour in ((-42, "#E8503F"), (42, "#E8503F"), (0, CORAL)):
        a = math.radians(angle)
        length = 14 if angle else 15
        tx, ty = cx + math.sin(a) * length, top + math.cos(a) * length
        px, py = math.cos(a) * 5, -math.sin(a) * 5
        mx, my = (cx + tx) / 2, (top + ty) / 2
        body += (f'<path d="M{n(cx)} {top} Q{n(mx + px)} {n(my + py)} {n(tx)} {n(ty)} '
                 f'Q{n(mx - px)} {n(my - py)} {n(cx)} {top} Z" fill="{colour}" '
                 f'stroke="{OUTLINE}" stroke-width="2.2" stroke-linejoin="round"/>')
    return svg(W, H, body + "\n")


def logo_emblem_group(scale, dx, dy):
    """The four emblem pictures composed at their places, for the app icon."""
    parts = [("qx_logo_bottom", logo_tail(), 0, 13), ("qx_logo_core", logo_core(), 0, 0),
             ("qx_logo_right", logo_wing("right"), 16, -13), ("qx_logo_left", logo_wing("left"), -16, -13)]
    out = ""
    for name, text, px, py in parts:
        w = float(text.split('width="')[1].split('"')[0])
        h = float(text.split('height="')[1].split('"')[0])
        inner = text.split("</defs>\n")[-1] if "</defs>" in text else text.split(">\n", 1)[1]
        inner = inner.replace("</svg>\n", "")
        defs = text.split("<defs>\n")[1].split("</defs>")[0] if "<defs>" in text else ""
        # Gradient ids are made unique per part.
        uid = name[8:]
        for gid in ("wing", "core"):
            inner = inner.replace(f"url(#{gid})", f"url(#{gid}_{uid})")
            defs = defs.replace(f'id="{gid}"', f'id="{gid}_{uid}"')
        out += (f"<defs>{defs}</defs>" if defs else "")
        out += (f'<g transform="translate({n(dx + (px - w / 2) * scale)} {n(dy + (py - h / 2) * scale)}) scale({scale})">'
                f"{inner}</g>\n")
    return out


def icon_ostrel():
    W = H = 100
    defs = linear("tile", [(0, SEA_PALE), (0.5, SEA_LIGHT), (1, SEA_MID)])
    defs += radial("halo", [(0, "#FFFFFF", 0.55), (1, "#FFFFFF", 0)])
    body = f'<rect x="3" y="3" width="94" height="94" rx="22" fill="url(#tile)" stroke="{OUTLINE}" stroke-width="3"/>\n'
    body += f'<circle cx="50" cy="46" r="38" fill="url(#halo)"/>\n'
    body += (f'<path d="M4 76 Q20 68 36 76 T68 76 T96 74 L96 75 Q96 97 75 97 L25 97 Q4 97 4 76 Z" fill="{SEA_DEEP}" opacity="0.45"/>\n')
    body += logo_emblem_group(1.3, 50, 50)
    body += f'<path d="M14 22 A30 30 0 0 1 34 9" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" opacity="0.6"/>\n'
    return svg(W, H, body, defs)


# ---------------------------------------------------------------- game title

def title():
    """MORVI, in chunky outlined letters; the O is a bubble."""
    W, H = 420, 140
    defs = linear("gold", [(0, GOLD_HI), (0.45, YELLOW), (1, ORANGE)], y1=30, y2=112, user=True)
    defs += linear("bubbleO", [(0, FOAM), (0.5, SEA_PALE), (1, SEA_LIGHT)], y1=28, y2=112, user=True)
    x0 = 32
    m = f"M{x0} 110 L{x0} 30 L{x0 + 35} 80 L{x0 + 70} 30 L{x0 + 70} 110"
    ox, oy = x0 + 70 + 28 + 33, 70
    o = f'<ellipse cx="{ox}" cy="{oy}" rx="33" ry="40"/>'
    rx0 = ox + 33 + 28
    r = f"M{rx0} 110 L{rx0} 30 L{rx0 + 26} 30 C{rx0 + 58} 30 {rx0 + 58} 73 {rx0 + 26} 73 L{rx0} 73 M{rx0 + 24} 73 L{rx0 + 50} 110"
    vx0 = rx0 + 50 + 26
    v = f"M{vx0} 30 L{vx0 + 29} 110 L{vx0 + 58} 30"
    ix = vx0 + 58 + 28
    i = f"M{ix} 30 L{ix} 110"
    letters = "".join(f'<path d="{d}"/>' for d in (m, r, v, i))
    body = '<g fill="none" stroke-linecap="round" stroke-linejoin="round">'
    body += f'<g stroke="{SEA_DEEP}" stroke-width="28" opacity="0.35" transform="translate(0 6)">{letters}{o}</g>'
    body += f'<g stroke="{OUTLINE}" stroke-width="28">{letters}{o}</g>'
    body += f'<g stroke="url(#gold)" stroke-width="17">{letters}</g>'
    body += f'<g stroke="url(#bubbleO)" stroke-width="17">{o}</g>'
    body += f'<g stroke="#FFFFFF" stroke-width="4.5" opacity="0.55" transform="translate(-2.5 -3)">{letters}</g>'
    body += "</g>\n"
    body += (f'<path d="M{ox - 24} {oy - 14} A27 34 0 0 1 {ox - 8} {oy - 33}" fill="none" stroke="#FFFFFF" stroke-width="6" '
             f'stroke-linecap="round"/>\n<circle cx="{ox + 20}" cy="{oy + 28}" r="3.5" fill="#FFFFFF" opacity="0.8"/>\n')
    # A little fish peeking out of the bubble-O, and bubbles going up from the I.
    body += (f'<ellipse cx="{ox}" cy="{oy + 2}" rx="12" ry="9" fill="{CORAL}" stroke="{OUTLINE}" stroke-width="2.5"/>'
             f'<path d="M{ox - 10} {oy + 2} L{ox - 19} {oy - 5} L{ox - 19} {oy + 9} Z" fill="{CORAL}" stroke="{OUTLINE}" '
             f'stroke-width="2.5" stroke-linejoin="round"/>'
             f'<circle cx="{ox + 5}" cy="{oy}" r="3.6" fill="#FFFFFF" stroke="{OUTLINE}" stroke-width="1.4"/>'
             f'<circle cx="{ox + 6}" cy="{oy}" r="1.8" fill="{OUTLINE}"/>'
             f'<path d="M{ox + 4} {oy + 6} Q{ox + 8} {oy + 8} {ox + 10} {oy + 5}" fill="none" stroke="{OUTLINE}" stroke-width="1.5" '
             f'stroke-linecap="round"/>\n')
    defs += bubble_defs()
    for bx, by, br in ((ix + 22, 26, 7), (ix + 12, 11, 4.5), (ix + 25, 8, 3), (x0 - 14, 20, 5)):
        body += bubble(bx, by, br)
    return svg(W, H, body, defs)


# ---------------------------------------------------------------- panels

def table_normalize():
    """Nine-slice panel with 40-unit borders: everything that is not flat
    lies in the outer 40 units."""
    W = H = 128
    defs = linear("panel", [(0, "#1F6FA8"), (0.32, "#14527F"), (1, "#14527F")])
    body = f'<rect x="2" y="2" width="124" height="124" rx="30" fill="{OUTLINE}" opacity="0.9"/>\n'
    body += f'<rect x="5" y="5" width="118" height="118" rx="27" fill="url(#panel)"/>\n'
    body += f'<rect x="11" y="11" width="106" height="106" rx="21" fill="none" stroke="{SEA_PALE}" stroke-width="2.5" opacity="0.75"/>\n'
    body += f'<path d="M24 17 L104 17" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" opacity="0.35"/>\n'
    return svg(W, H, body, defs)


def top_table_glow():
    """A soft light for the top edge of a panel; drawn additively."""
    W, H = 256, 64
    defs = radial("glow", [(0, "#FFFFFF", 0.9), (0.35, "#BFEFFF", 0.45), (1, "#7FD3F7", 0)])
    return svg(W, H, f'<ellipse cx="128" cy="32" rx="126" ry="30" fill="url(#glow)"/>\n', defs)


def coming_soon():
    """The picture of the world still to come: a closed giant clam glowing
    on the deep floor, under a question mark of bubbles."""
    W, H = 368, 300
    rnd = random.Random(91)
    defs = linear("deep", [(0, "#1D5F94"), (0.6, "#123F6B"), (1, "#0B2C4D")])
    defs += linear("ray", [(0, "#FFFFFF", 0.25), (1, "#FFFFFF", 0)])
    defs += radial("glow", [(0, "#FFF4B8", 0.95), (0.3, "#FFD23F", 0.5), (1, "#FFD23F", 0)])
    defs += linear("shell", [(0, "#C9A2FF"), (1, "#7B45C9")])
    defs += linear("shellLow", [(0, "#9B5DE5"), (1, "#5E2FA3")])
    defs += '<clipPath id="card"><rect x="4" y="4" width="360" height="292" rx="26"/></clipPath>\n'
    defs += bubble_defs()
    body = f'<g clip-path="url(#card)"><rect width="{W}" height="{H}" fill="url(#deep)"/>\n'
    body += rays(rnd, 4, (40, 260), "ray", spread=60, top_w=(16, 30), bottom_w=(50, 90), height=H)
    body += f'<path d="{ridge(-20, W + 20, 250, rnd, step=60, jitter=10, below=H + 10)}" fill="#3E5F7E"/>\n'
    body += f'<path d="{ridge(-20, W + 20, 268, rnd, step=50, jitter=6, below=H + 10)}" fill="#C8AE7E"/>\n'
    body += f'<ellipse cx="184" cy="214" rx="120" ry="60" fill="url(#glow)"/>\n'
    # The clam: lower and upper shell with a glowing seam between them.
    body += (f'<path d="M110 236 Q184 286 258 236 Q250 214 184 212 Q118 214 110 236 Z" fill="url(#shellLow)" stroke="{OUTLINE}" '
             f'stroke-width="3" stroke-linejoin="round"/>\n')
    body += f'<path d="M114 226 Q184 240 254 226" fill="none" stroke="#FFF4B8" stroke-width="7" stroke-linecap="round"/>\n'
    body += (f'<path d="M108 228 Q112 160 184 150 Q256 160 260 228 Q184 214 108 228 Z" fill="url(#shell)" stroke="{OUTLINE}" '
             f'stroke-width="3" stroke-linejoin="round"/>\n')
    body += '<g fill="none" stroke="#5E2FA3" stroke-width="2.5" stroke-linecap="round" opacity="0.6">'
    for fx in (-52, -26, 0, 26, 52):
        body += f'<path d="M{184 + fx * 0.25} 156 Q{184 + fx * 0.8} 180 {184 + fx * 1.15} 220"/>'
    body += "</g>\n"
    body += f'<path d="M130 196 Q140 168 170 160" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" opacity="0.5"/>\n'
    # Question mark of bubbles.
    qm = [(156, 72), (162, 48), (184, 34), (208, 40), (220, 62), (210, 84), (190, 96), (184, 116)]
    for i, (bx, by) in enumerate(qm):
        body += bubble(bx, by, 10.5 - i * 0.4)
    body += bubble(184, 138, 7)
    for i in range(10):   # loose bubbles, kept clear of the question mark
        bx = rnd.uniform(20, 110) if i % 2 else rnd.uniform(262, 350)
        body += bubble(bx, rnd.uniform(20, 230), rnd.uniform(2.5, 6), opacity=0.6)
    body += "</g>\n"
    body += f'<rect x="4" y="4" width="360" height="292" rx="26" fill="none" stroke="{OUTLINE}" stroke-width="4"/>\n'
    body += f'<rect x="10" y="10" width="348" height="280" rx="21" fill="none" stroke="{SEA_PALE}" stroke-width="2" opacity="0.5"/>\n'
    return svg(W, H, body, defs)


# ---------------------------------------------------------------- loading screens

def loading_screen():
    """Background of both start-up loading screens: it is stretched to the
    screen, so it keeps to soft shapes that survive stretching."""
    rnd = random.Random(97)
    W, H = BG_W, BG_H
    defs = linear("water", [(0, "#9BE1FA"), (0.3, "#48B1E4"), (0.7, SEA_MID), (1, SEA_DEEP)])
    defs += radial("glow", [(0, "#FFFFFF", 0.6), (0.5, "#E8F7FF", 0.18), (1, "#E8F7FF", 0)], cx=480, cy=170, r=380, user=True)
    defs += linear("ray", [(0, "#FFFFFF", 0.3), (1, "#FFFFFF", 0)])
    body = f'<rect width="{W}" height="{H}" fill="url(#water)"/>\n'
    body += rays(rnd, 7, (120, 800), "ray", spread=0, top_w=(30, 60), bottom_w=(120, 200))
    body += f'<rect width="{W}" height="{H}" fill="url(#glow)"/>\n'
    body += caustics(rnd, W, 14, 80, "#FFFFFF", 0.3)
    body += f'<path d="{ridge(-40, W + 40, 520, rnd, step=90, jitter=22, below=H + 10)}" fill="#1C5E94"/>\n'
    for x, length, colour in ((30, 280, "#17517F"), (75, 200, "#1B5B8C"), (130, 150, "#17517F"),
                              (830, 170, "#17517F"), (885, 260, "#1B5B8C"), (935, 210, "#17517F")):
        body += kelp_silhouette(rnd, x, H, length, 36, colour, 1)
    body += f'<path d="{ridge(-40, W + 40, 575, rnd, step=90, jitter=8, below=H + 10)}" fill="#E2C58C"/>\n'
    body += soft_bubbles(rnd, 26, (0, 90, W, 540), 3, 9, "#E8F7FF", 0.45)
    return svg(W, H, body, defs)


# The progress bar: the fill (loadingProgress) is stretched to 256 units at
# full progress, starting 126 units left of the frame's centre; the frame
# (loadingFront) lies over it with a clear window.
BAR_W, BAR_H = 280, 40
WINDOW = (13, 10, 256, 20)   # x, y, width, height of the clear window


def loading_front():
    x, y, w, h = WINDOW
    defs = linear("frame", [(0, "#3B86C2"), (0.5, SEA_MID), (1, SEA_DEEP)])
    outer = f"M2 20 A18 18 0 0 1 20 2 L260 2 A18 18 0 0 1 278 20 A18 18 0 0 1 260 38 L20 38 A18 18 0 0 1 2 20 Z"
    window = (f"M{x + h / 2} {y} L{x + w - h / 2} {y} A{h / 2} {h / 2} 0 0 1 {x + w - h / 2} {y + h} "
              f"L{x + h / 2} {y + h} A{h / 2} {h / 2} 0 0 1 {x + h / 2} {y} Z")
    body = f'<path d="{outer} {window}" fill="url(#frame)" fill-rule="evenodd" stroke="{OUTLINE}" stroke-width="3"/>\n'
    body += f'<path d="M22 6 L258 6" stroke="#FFFFFF" stroke-width="2" stroke-linecap="round" opacity="0.45"/>\n'
    body += (f'<path d="{window}" fill="none" stroke="{SEA_DEEP}" stroke-width="2"/>\n'
             f'<path d="M{x + 4} {y + h + 3} L{x + w - 4} {y + h + 3}" stroke="{SEA_PALE}" stroke-width="1.5" '
             f'stroke-linecap="round" opacity="0.5"/>\n')
    return svg(BAR_W, BAR_H, body, defs)


def loading_progress():
    """Stretched sideways to any length, so it only varies from top to bottom."""
    W, H = 16, 24
    defs = linear("fill", [(0, "#D9FF8A"), (0.45, LIME), (1, "#4E9A1E")])
    body = f'<rect width="{W}" height="{H}" fill="url(#fill)"/>\n'
    body += f'<rect y="4" width="{W}" height="4" fill="#FFFFFF" opacity="0.45"/>\n'
    return svg(W, H, body, defs)


def badge_improve_memory():
    """A medal with a brain: the game trains memory and logic."""
    W = H = 166
    cx, cy = 83, 78
    defs = radial("medal", [(0, "#FFF3B0"), (0.6, GOLD), (1, "#C98A00")], cx=0.4, cy=0.35, r=0.7)
    defs += radial("inner", [(0, SEA_PALE), (0.7, SEA_LIGHT), (1, SEA_MID)], cx=0.45, cy=0.4, r=0.65)
    defs += linear("brain", [(0, "#FFC2DC"), (1, "#F15BB5")])
    body = ""
    # Ribbon tails behind the medal.
    for s, colour in ((-1, CORAL), (1, "#E8503F")):
        body += (f'<path d="M{cx + s * 14} {cy + 40} L{cx + s * 38} {cy + 82} L{cx + s * 24} {cy + 78} L{cx + s * 16} {cy + 86} '
                 f'L{cx - s * 2} {cy + 48} Z" fill="{colour}" stroke="{OUTLINE}" stroke-width="3" stroke-linejoin="round"/>')
    body += "\n"
    scallop = []
    for i in range(48):
        a = i / 48 * 2 * math.pi
        r = 66 if i % 2 == 0 else 61
        scallop.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
    body += f'<path d="{smooth(scallop, tension=0.6)}" fill="url(#medal)" stroke="{OUTLINE}" stroke-width="3" stroke-linejoin="round"/>\n'
    body += f'<circle cx="{cx}" cy="{cy}" r="48" fill="url(#inner)" stroke="#A86F00" stroke-width="3"/>\n'
    # The brain: two lobes with folds.
    lobe_l = (f"M{cx} {cy - 26} C{cx - 10} {cy - 32} {cx - 24} {cy - 28} {cx - 27} {cy - 17} C{cx - 38} {cy - 12} {cx - 36} {cy + 6} "
              f"{cx - 28} {cy + 10} C{cx - 30} {cy + 22} {cx - 14} {cy + 28} {cx} {cy + 20} Z")
    lobe_r = lobe_l.replace(f"{cx} ", "X ")
    body += f'<path d="{lobe_l}" fill="url(#brain)" stroke="#8E1F5E" stroke-width="3" stroke-linejoin="round"/>\n'
    body += f'<path d="{lobe_l}" fill="url(#brain)" stroke="#8E1F5E" stroke-width="3" stroke-linejoin="round" transform="translate({2 * cx} 0) scale(-1 1)"/>\n'
    body += (f'<g fill="none" stroke="#8E1F5E" stroke-width="2.5" stroke-linecap="round">'
             f'<path d="M{cx - 22} {cy - 12} Q{cx - 12} {cy - 14} {cx - 10} {cy - 4}"/><path d="M{cx - 26} {cy + 4} Q{cx - 16} {cy + 2} {cx - 12} {cy + 12}"/>'
             f'<path d="M{cx + 22} {cy - 12} Q{cx + 12} {cy - 14} {cx + 10} {cy - 4}"/><path d="M{cx + 26} {cy + 4} Q{cx + 16} {cy + 2} {cx + 12} {cy + 12}"/>'
             f'<path d="M{cx} {cy - 24} L{cx} {cy + 18}"/></g>\n')
    body += f'<path d="M{cx - 22} {cy - 20} Q{cx - 14} {cy - 27} {cx - 5} {cy - 24}" fill="none" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" opacity="0.7"/>\n'
    # Sparkles.
    for sx, sy, r in ((cx + 30, cy - 30, 7), (cx - 34, cy + 26, 5)):
        body += (f'<path d="M{sx} {sy - r} Q{sx} {sy} {sx + r} {sy} Q{sx} {sy} {sx} {sy + r} Q{sx} {sy} {sx - r} {sy} Q{sx} {sy} {sx} {sy - r} Z" '
                 f'fill="#FFFFFF"/>')
    body += f'\n<path d="M{cx - 44} {cy - 30} A54 54 0 0 1 {cx - 10} {cy - 58}" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" opacity="0.6"/>\n'
    return svg(W, H, body, defs)


LOADING = {
    "LoadinScreen": loading_screen,
    "loadingFront": loading_front,
    "loadingProgress": loading_progress,
    "badgeImproveMemory": badge_improve_memory,
}


BACKGROUNDS = {
    "mainBackGroundClassic": bg_classic,
    "mainBackGroundCandy": bg_candy,
    "mainBackGroundAlien": bg_alien,
    "mainBackGroundPoop": bg_poop,
    "mainBackGroundShape": bg_shape,
    "ground": ground,
    "planLeft1": plan_left1,
    "planLeft2": plan_left2,
    "planLeft3": plan_left3,
    "planRight1": plan_right1,
    "planRight_2": plan_right_2,
    "planRight3": plan_right3,
    "planRight4": plan_right4,
    "planRight5": plan_right5,
    "planeBoss": plane_boss,
    "menuBlueFish": lambda: big_fish_body("blue"),
    "menuYellowFish": lambda: big_fish_body("yellow"),
    "menuEyesFish": menu_eyes,
    "menuHandLeftBlueFish": lambda: big_fish_fin("blue", "left"),
    "menuHandRightBlueFish": lambda: big_fish_fin("blue", "right"),
    "menuHandLeftYellowFish": lambda: big_fish_fin("yellow", "left"),
    "menuHandRightYellowFish": lambda: big_fish_fin("yellow", "right"),
    "menuFishSmallBody": small_fish_body,
    "menuFishSmallEyes": small_fish_eyes,
    "menuFishSmallBack": small_fish_tail,
    "bubblesMenu": lambda: bubble_sprite(28),
    "bubblesSmallMenu": lambda: bubble_sprite(16),
    "morviSet1": lambda: bubble_cluster(56, [(20, 34, 14), (40, 20, 9), (42, 42, 6), (13, 13, 5)]),
    "morviSet2": lambda: bubble_cluster(48, [(26, 22, 11), (12, 36, 6), (36, 39, 5), (10, 14, 3.5)]),
    "qx_o": lambda: logo_letter("qx_o"),
    "qx_s": lambda: logo_letter("qx_s"),
    "qx_t": lambda: logo_letter("qx_t"),
    "qx_r": lambda: logo_letter("qx_r"),
    "qx_e": lambda: logo_letter("qx_e"),
    "qx_l": lambda: logo_letter("qx_l"),
    "qx_logo_left": lambda: logo_wing("left"),
    "qx_logo_right": lambda: logo_wing("right"),
    "qx_logo_core": logo_core,
    "qx_logo_bottom": logo_tail,
    "iconOSTREL": icon_ostrel,
    "tarskBlastTitle": title,
    "tableNormalize": table_normalize,
    "topTableGrow": top_table_glow,
    "commingSoonScreen": coming_soon,
}


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    bg_skin = os.path.join(root, "assets", "art", "BGSkin")
    for name, make in BACKGROUNDS.items():
        write(bg_skin, name, make())
    loading = os.path.join(root, "assets", "pictures", "loading")
    for name, make in LOADING.items():
        write(loading, name, make())


if __name__ == "__main__":
    main()
