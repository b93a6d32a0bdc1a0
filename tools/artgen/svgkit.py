"""Small helpers shared by the art generators: SVG framing, number
formatting, smooth outlines through points and a few stock shapes.

Every generator seeds its own random source, so a rerun writes the same
files byte for byte."""

import math
import os

OUTLINE = "#1B2A41"


def n(value):
    """A coordinate with at most one decimal, no trailing zeros."""
    text = f"{value:.1f}"
    if text.endswith(".0"):
        text = text[:-2]
    return "0" if text == "-0" else text


def pts(points):
    return " ".join(f"{n(x)},{n(y)}" for x, y in points)


def svg(width, height, body, defs=""):
    head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n')
    if defs:
        head += "<defs>\n" + defs + "</defs>\n"
    return head + body + "</svg>\n"


def write(folder, name, text):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".svg"), "w", encoding="utf-8") as out:
        out.write(text)


def linear(gid, stops, x1=0, y1=0, x2=0, y2=1, user=False):
    """A linear gradient; stops are (offset, colour[, opacity])."""
    units = ' gradientUnits="userSpaceOnUse"' if user else ""
    text = f'<linearGradient id="{gid}" x1="{n(x1)}" y1="{n(y1)}" x2="{n(x2)}" y2="{n(y2)}"{units}>'
    for stop in stops:
        opacity = f' stop-opacity="{stop[2]}"' if len(stop) > 2 else ""
        text += f'<stop offset="{stop[0]}" stop-color="{stop[1]}"{opacity}/>'
    return text + "</linearGradient>\n"


def radial(gid, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
    units = ' gradientUnits="userSpaceOnUse"' if user else ""
    focus = ""
    if fx is not None:
        focus = f' fx="{n(fx)}" fy="{n(fy)}"'
    text = f'<radialGradient id="{gid}" cx="{n(cx)}" cy="{n(cy)}" r="{n(r)}"{focus}{units}>'
    for stop in stops:
        opacity = f' stop-opacity="{stop[2]}"' if len(stop) > 2 else ""
        text += f'<stop offset="{stop[0]}" stop-color="{stop[1]}"{opacity}/>'
    return text + "</radialGradient>\n"


def smooth(points, closed=True, tension=1.0):
    """A path through the points, Catmull-Rom turned into cubic Beziers."""
    count = len(points)
    if count < 3:
        return "M" + " L".join(f"{n(x)} {n(y)}" for x, y in points)
    d = f"M{n(points[0][0])} {n(points[0][1])}"
    last = count if closed else count - 1
    for i in range(last):
        p0 = points[(i - 1) % count] if (closed or i > 0) else points[i]
        p1 = points[i]
        p2 = points[(i + 1) % count]
        p3 = points[(i + 2) % count] if (closed or i + 2 < count) else p2
        k = tension / 6.0
        c1 = (p1[0] + (p2[0] - p0[0]) * k, p1[1] + (p2[1] - p0[1]) * k)
        c2 = (p2[0] - (p3[0] - p1[0]) * k, p2[1] - (p3[1] - p1[1]) * k)
        d += f" C{n(c1[0])} {n(c1[1])} {n(c2[0])} {n(c2[1])} {n(p2[0])} {n(p2[1])}"
    return d + (" Z" if closed else "")


def ridge(x0, x1, base, rnd, step=40, jitter=30, below=None):
    """A closed hill band: a bumpy top edge from x0 to x1 around height
    `base`, closed down to `below`."""
    points = []
    x = x0
    while x < x1 + step:
        points.append((x, base + rnd.uniform(-jitter, jitter)))
        x += step * rnd.uniform(0.7, 1.3)
    d = smooth(points, closed=False)
    bottom = below if below is not None else base + 400
    return d + f" L{n(points[-1][0])} {n(bottom)} L{n(points[0][0])} {n(bottom)} Z"


def bubble(cx, cy, r, opacity=1.0, rim="#E8F7FF", gid="bub"):
    """A soap-like bubble: clear middle, light rim, a highlight at top left.
    Needs the radial gradient `gid` from bubble_defs."""
    o = f' opacity="{opacity}"' if opacity != 1.0 else ""
    hw = max(0.8, r * 0.12)
    return (f'<g{o}><circle cx="{n(cx)}" cy="{n(cy)}" r="{n(r)}" fill="url(#{gid})" '
            f'stroke="{rim}" stroke-width="{n(max(1, r * 0.12))}" stroke-opacity="0.85"/>'
            f'<path d="M{n(cx - r * 0.62)} {n(cy - r * 0.05)} A{n(r * 0.62)} {n(r * 0.62)} 0 0 1 '
            f'{n(cx - r * 0.05)} {n(cy - r * 0.62)}" fill="none" stroke="#FFFFFF" '
            f'stroke-width="{n(hw * 1.6)}" stroke-linecap="round" stroke-opacity="0.9"/>'
            f'<circle cx="{n(cx + r * 0.42)}" cy="{n(cy + r * 0.38)}" r="{n(r * 0.1)}" fill="#FFFFFF" '
            f'fill-opacity="0.6"/></g>\n')


def bubble_defs(gid="bub", tint="#BFEFFF"):
    return radial(gid, [(0, tint, 0.05), (0.7, tint, 0.18), (1, "#FFFFFF", 0.55)])


def lerp(a, b, t):
    return a + (b - a) * t


def mix(c1, c2, t):
    """Blend two #RRGGBB colours."""
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(lerp(a[i], b[i], t)):02X}" for i in range(3))


def ribbon(base, length, width, sway, phase, rnd, segments=9, lean=0.0, tip=0.15, freq=3.2):
    """Outline of a seaweed blade growing up from `base`: a tapering band
    whose centre line snakes sideways. Returns (outline points, centre line)."""
    bx, by = base
    centre = []
    for i in range(segments + 1):
        t = i / segments
        x = bx + (math.sin(t * freq + phase) - math.sin(phase)) * sway * min(1.0, 0.25 + t) + lean * t * length
        y = by - t * length
        centre.append((x, y))
    left, right = [], []
    for i, (x, y) in enumerate(centre):
        t = i / segments
        j = min(i + 1, segments)
        k = max(i - 1, 0)
        dx = centre[j][0] - centre[k][0]
        dy = centre[j][1] - centre[k][1]
        size = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / size, dx / size
        half = width * 0.5 * (1 - (1 - tip) * t) * (0.9 + 0.2 * math.sin(t * 9 + phase))
        left.append((x + nx * half, y + ny * half))
        right.append((x - nx * half, y - ny * half))
    outline = left + list(reversed(right[:-1]))
    return outline, centre
