"""Small helpers for writing the hand-tuned SVG sprites of the grid pieces."""

import math
import os

OUTLINE = "#1B2A41"

# The shared palette.
SEA_DEEP = "#0B3D62"
SEA = "#1565A8"
SEA_LIGHT = "#2A9BD8"
SKY = "#7FD3F7"
FOAM = "#E8F7FF"
SAND = "#F2D49B"
CORAL = "#FF6F61"
SUNNY = "#FFD23F"
ORANGE = "#FF9F1C"
LIME = "#8BD346"
LEAF = "#2EC4B6"
PURPLE = "#9B5DE5"
PINK = "#F15BB5"
GOLD = "#F5B700"
GOLD_LIGHT = "#FFE680"


def _rgb(colour):
    colour = colour.lstrip("#")
    return tuple(int(colour[i:i + 2], 16) for i in (0, 2, 4))


def _hex(rgb):
    return "#%02X%02X%02X" % tuple(max(0, min(255, int(round(c)))) for c in rgb)


def mix(a, b, t):
    """Colour a moved the fraction t towards colour b."""
    ra, rb = _rgb(a), _rgb(b)
    return _hex([x + (y - x) * t for x, y in zip(ra, rb)])


def dark(colour, t=0.3):
    return mix(colour, "#000000", t)


def light(colour, t=0.3):
    return mix(colour, "#FFFFFF", t)


def f(v):
    """A number as short SVG text."""
    text = ("%.2f" % v).rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def pts(points):
    return " ".join("%s,%s" % (f(x), f(y)) for x, y in points)


def polar(cx, cy, r, angle_deg):
    a = math.radians(angle_deg)
    return cx + r * math.cos(a), cy + r * math.sin(a)


def star_points(cx, cy, r_out, r_in, count, rotation_deg=-90.0, jitter=None):
    out = []
    for i in range(count * 2):
        r = r_out if i % 2 == 0 else r_in
        if jitter:
            r *= jitter[i % len(jitter)]
        out.append(polar(cx, cy, r, rotation_deg + i * 180.0 / count))
    return out


def smooth_closed(points, tension=0.5):
    """A closed Catmull-Rom curve through the points, as path data."""
    n = len(points)
    d = "M%s %s" % (f(points[0][0]), f(points[0][1]))
    for i in range(n):
        p0, p1, p2, p3 = points[i - 1], points[i], points[(i + 1) % n], points[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 3, p1[1] + (p2[1] - p0[1]) * tension / 3)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 3, p2[1] - (p3[1] - p1[1]) * tension / 3)
        d += " C%s %s %s %s %s %s" % (f(c1[0]), f(c1[1]), f(c2[0]), f(c2[1]), f(p2[0]), f(p2[1]))
    return d + "Z"


def radial(gid, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, units=None):
    """stops: (offset, colour, opacity)."""
    attrs = 'id="%s" cx="%s" cy="%s" r="%s"' % (gid, f(cx), f(cy), f(r))
    if fx is not None:
        attrs += ' fx="%s" fy="%s"' % (f(fx), f(fy))
    if units:
        attrs += ' gradientUnits="%s"' % units
    body = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (f(o), c, f(a)) for o, c, a in stops)
    return "<radialGradient %s>%s</radialGradient>" % (attrs, body)


def linear(gid, stops, x1=0, y1=0, x2=0, y2=1, units=None):
    attrs = 'id="%s" x1="%s" y1="%s" x2="%s" y2="%s"' % (gid, f(x1), f(y1), f(x2), f(y2))
    if units:
        attrs += ' gradientUnits="%s"' % units
    body = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (f(o), c, f(a)) for o, c, a in stops)
    return "<linearGradient %s>%s</linearGradient>" % (attrs, body)


def glow_stops(colour, core="#FFFFFF", falloff=((0, 1.0), (0.18, 0.85), (0.45, 0.35), (0.75, 0.08), (1, 0))):
    """Stops of a soft light: a white-hot core into the colour into nothing."""
    stops = []
    for offset, alpha in falloff:
        c = core if offset < 0.2 else colour
        stops.append((offset, c, alpha))
    return stops


def svg(width, height, body, defs=""):
    head = '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (
        width, height, width, height)
    parts = [head]
    if defs:
        parts.append("  <defs>%s</defs>" % defs)
    for line in body:
        if line:
            parts.append("  " + line)
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


def stroke(width=2.5, colour=OUTLINE):
    return 'stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (colour, f(width))


class Writer:
    """Collects the sprites and writes them into the art folder."""

    def __init__(self, folder):
        self.folder = folder
        self.written = []

    def put(self, name, text):
        os.makedirs(self.folder, exist_ok=True)
        with open(os.path.join(self.folder, name + ".svg"), "w", encoding="utf-8") as out:
            out.write(text)
        self.written.append(name)
