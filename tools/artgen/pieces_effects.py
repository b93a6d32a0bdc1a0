"""Lights, flares, particles, bubbles, ice and the small markers. Lights are
white or tinted soft shapes on transparent, made for additive blending: a
bright centre and a smooth falloff to nothing."""

import math
import random

from pieces_svg import *

ICE = "#BFEFFF"
ELECTRIC = "#5CE1FF"


def glow(size, colour="#FFFFFF", core="#FFFFFF", strength=1.0, falloff=None, gid="g"):
    stops = falloff or [(0, core, 1.0 * strength), (0.15, core, 0.9 * strength), (0.35, colour, 0.5 * strength),
                        (0.65, colour, 0.14 * strength), (1, colour, 0)]
    return radial(gid, stops), '<circle cx="%s" cy="%s" r="%s" fill="url(#%s)"/>' % (f(size / 2.0), f(size / 2.0), f(size / 2.0), gid)


def rays(cx, cy, count, r_out, half_width_deg, colour, gid, rotation=-90.0, lengths=None, r_in=0.0):
    """Tapered rays from the centre, each fading out along its length."""
    defs = radial(gid, [(0, colour, 0.95), (0.5, colour, 0.45), (1, colour, 0)], cx=cx, cy=cy, r=r_out,
                  units="userSpaceOnUse")
    out = []
    for i in range(count):
        a = rotation + i * 360.0 / count
        length = r_out * (lengths[i % len(lengths)] if lengths else 1.0)
        tip = polar(cx, cy, length, a)
        l = polar(cx, cy, r_in + length * 0.12, a - half_width_deg)
        r = polar(cx, cy, r_in + length * 0.12, a + half_width_deg)
        out.append('<polygon points="%s" fill="url(#%s)"/>' % (pts([(cx, cy), l, tip, r]), gid))
    return defs, out


def flare():
    d1, g = glow(100, strength=0.95)
    d2, r = rays(50, 50, 8, 49, 4.5, "#FFFFFF", "ray", lengths=[1, 0.72])
    return svg(100, 100, r + [g], d1 + d2)


def flare_white():
    d1, g = glow(64, falloff=[(0, "#FFFFFF", 1), (0.2, "#FFFFFF", 0.85), (0.45, "#FFFFFF", 0.3), (1, "#FFFFFF", 0)])
    d2, r = rays(32, 32, 12, 31.5, 5, "#FFFFFF", "ray", lengths=[1, 0.6, 0.8])
    return svg(64, 64, r + [g], d1 + d2)


def big_flare_small():
    d1, g = glow(48, falloff=[(0, "#FFFFFF", 1), (0.25, "#FFFFFF", 0.75), (0.55, "#FFFFFF", 0.25), (1, "#FFFFFF", 0)])
    d2, r = rays(24, 24, 4, 23.5, 6, "#FFFFFF", "ray", rotation=0)
    return svg(48, 48, r + [g], d1 + d2)


def implosion_light():
    d1, g = glow(48, colour="#D9C2FF", falloff=[(0, "#FFFFFF", 1), (0.2, "#FFFFFF", 0.8), (0.5, "#C9A8FF", 0.35),
                                                 (1, "#C9A8FF", 0)])
    defs = d1 + radial("arm", [(0, "#FFFFFF", 0.9), (1, "#C9A8FF", 0)], cx=24, cy=24, r=23, units="userSpaceOnUse")
    out = []
    for i in range(4):
        a = i * 90
        p0 = polar(24, 24, 3, a)
        c1 = polar(24, 24, 14, a + 35)
        p1 = polar(24, 24, 22, a + 80)
        c2 = polar(24, 24, 12, a + 60)
        out.append('<path d="M%s %s Q%s %s %s %s Q%s %s %s %s Z" fill="url(#arm)"/>'
                   % (f(p0[0]), f(p0[1]), f(c1[0]), f(c1[1]), f(p1[0]), f(p1[1]), f(c2[0]), f(c2[1]),
                      f(polar(24, 24, 3, a + 40)[0]), f(polar(24, 24, 3, a + 40)[1])))
    return svg(48, 48, out + [g], defs)


def tinted_light(size, colour, sparkle):
    d1, g = glow(size, colour=colour, falloff=[(0, "#FFFFFF", 1), (0.16, "#FFFFFF", 0.95), (0.34, colour, 0.6),
                                               (0.65, colour, 0.18), (1, colour, 0)])
    out = [g]
    defs = d1
    if sparkle:
        d2, r = rays(size / 2.0, size / 2.0, 4, size / 2.0 - 0.5, 7, "#FFFFFF", "ray", rotation=-90)
        d3, r2 = rays(size / 2.0, size / 2.0, 4, size * 0.3, 6, "#FFFFFF", "ray2", rotation=-45)
        defs += d2 + d3
        out = [g] + r + r2
    return svg(size, size, out, defs)


def light_x():
    d1, g = glow(64, falloff=[(0, "#FFFFFF", 1), (0.15, "#FFFFFF", 0.7), (0.4, "#FFFFFF", 0.18), (1, "#FFFFFF", 0)])
    d2, r = rays(32, 32, 4, 31.5, 5, "#FFFFFF", "ray", rotation=-45)
    return svg(64, 64, [g] + r, d1 + d2)


def white_glow_small():
    d1, g = glow(32, falloff=[(0, "#FFFFFF", 1), (0.3, "#FFFFFF", 0.6), (0.65, "#FFFFFF", 0.15), (1, "#FFFFFF", 0)])
    return svg(32, 32, [g], d1)


def star_light():
    d1, g = glow(40, colour="#FFF4C2", falloff=[(0, "#FFFFFF", 1), (0.12, "#FFFFFF", 0.9), (0.3, "#FFF4C2", 0.35),
                                                (1, "#FFF4C2", 0)])
    defs = d1 + radial("arm", [(0, "#FFFFFF", 1), (0.55, "#FFF4C2", 0.7), (1, "#FFF4C2", 0)], cx=20, cy=20, r=20,
                       units="userSpaceOnUse")
    star = star_points(20, 20, 19.5, 3.2, 4)
    small = star_points(20, 20, 10, 2.2, 4, rotation_deg=-45)
    out = [g, '<polygon points="%s" fill="url(#arm)" opacity="0.8"/>' % pts(small),
           '<polygon points="%s" fill="url(#arm)"/>' % pts(star)]
    return svg(40, 40, out, defs)


def go_flare():
    """A long soft glow; the meter turns it across the top of its fill."""
    defs = radial("g", [(0, "#FFFFFF", 1), (0.25, "#FFFFFF", 0.7), (0.6, "#FFFFFF", 0.2), (1, "#FFFFFF", 0)])
    out = ['<rect width="32" height="96" fill="url(#g)"/>',
           '<ellipse cx="16" cy="48" rx="3" ry="40" fill="#FFFFFF" opacity="0.55"/>']
    return svg(32, 96, out, defs)


def flare_anim(kind):
    if kind == 1:
        d1, g = glow(128, colour="#FFF6D8", falloff=[(0, "#FFFFFF", 0.9), (0.2, "#FFF6D8", 0.5), (0.5, "#FFF6D8", 0.12),
                                                     (1, "#FFF6D8", 0)])
        d2, r = rays(64, 64, 16, 63.5, 2.4, "#FFF6D8", "ray", lengths=[1, 0.7])
    else:
        d1, g = glow(128, colour="#FFF6D8", falloff=[(0, "#FFFFFF", 0.7), (0.3, "#FFF6D8", 0.3), (1, "#FFF6D8", 0)])
        d2, r = rays(64, 64, 8, 63.5, 15, "#FFF6D8", "ray", rotation=-67.5)
    return svg(128, 128, r + [g], d1 + d2)


def flare_stripes():
    """Sun stripes: broad wedges fading to nothing."""
    cx = cy = 100
    defs = radial("fade", [(0, "#FFFFFF", 0.7), (0.35, "#FFFFFF", 0.38), (0.75, "#FFFFFF", 0.1), (1, "#FFFFFF", 0)],
                  cx=cx, cy=cy, r=99, units="userSpaceOnUse")
    defs += radial("core", [(0, "#FFFFFF", 0.8), (1, "#FFFFFF", 0)])
    out = []
    for i in range(16):
        a = i * 22.5
        p1 = polar(cx, cy, 99, a - 6.5)
        p2 = polar(cx, cy, 99, a + 6.5)
        out.append('<path d="M%s %s L%s %s A99 99 0 0 1 %s %s Z" fill="url(#fade)"/>'
                   % (f(cx), f(cy), f(p1[0]), f(p1[1]), f(p2[0]), f(p2[1])))
    out.append('<circle cx="100" cy="100" r="40" fill="url(#core)"/>')
    return svg(200, 200, out, defs)


def concentric_rays():
    cx = cy = 100
    defs = radial("ring", [(0, "#FFFFFF", 0), (0.3, "#FFFFFF", 0.0), (0.36, "#FFFFFF", 0.45), (0.42, "#FFFFFF", 0),
                           (0.58, "#FFFFFF", 0), (0.64, "#FFFFFF", 0.3), (0.7, "#FFFFFF", 0), (0.84, "#FFFFFF", 0),
                           (0.89, "#FFFFFF", 0.18), (0.94, "#FFFFFF", 0), (1, "#FFFFFF", 0)])
    d2, r = rays(cx, cy, 32, 99, 1.6, "#FFFFFF", "ray", lengths=[1, 0.55, 0.78, 0.6])
    d3, g = glow(200, falloff=[(0, "#FFFFFF", 0.8), (0.15, "#FFFFFF", 0.45), (0.4, "#FFFFFF", 0.1), (1, "#FFFFFF", 0)], gid="core")
    out = ['<circle cx="100" cy="100" r="100" fill="url(#ring)"/>'] + r + [g]
    return svg(200, 200, out, defs + d2 + d3)


def flare_gold(kind):
    if kind == 1:
        d1, g = glow(80, colour=GOLD, core=GOLD_LIGHT, falloff=[(0, "#FFFFFF", 1), (0.15, GOLD_LIGHT, 0.9),
                                                                   (0.4, GOLD, 0.45), (1, GOLD, 0)])
        d2, r = rays(40, 40, 6, 39.5, 6, GOLD_LIGHT, "ray")
        return svg(80, 80, r + [g], d1 + d2)
    if kind == 2:
        d1, g = glow(48, colour=GOLD, falloff=[(0, "#FFFFFF", 1), (0.2, GOLD_LIGHT, 0.85), (0.5, GOLD, 0.35), (1, GOLD, 0)])
        return svg(48, 48, [g], d1)
    d1, g = glow(64, colour=GOLD, falloff=[(0, "#FFFFFF", 1), (0.12, GOLD_LIGHT, 0.8), (0.35, GOLD, 0.25), (1, GOLD, 0)])
    defs = d1 + radial("arm", [(0, "#FFFFFF", 1), (0.5, GOLD_LIGHT, 0.7), (1, GOLD, 0)], cx=32, cy=32, r=32,
                       units="userSpaceOnUse")
    out = [g, '<polygon points="%s" fill="url(#arm)"/>' % pts(star_points(32, 32, 31.5, 3.5, 4))]
    return svg(64, 64, out, defs)


def glow_in():
    """A wide soft glow in the middle of the screen; stretched to it."""
    defs = radial("g", [(0, "#FFFFFF", 0.85), (0.35, "#FFFFFF", 0.45), (0.7, "#FFFFFF", 0.1), (1, "#FFFFFF", 0)])
    return svg(380, 240, ['<rect width="380" height="240" fill="url(#g)"/>'], defs)


def glow_out():
    """A vignette: clear in the middle, glowing towards the edges; stretched to the screen."""
    defs = radial("g", [(0, "#FFFFFF", 0), (0.45, "#FFFFFF", 0), (0.62, "#FFFFFF", 0.22), (0.8, "#FFFFFF", 0.62),
                        (1, "#FFFFFF", 1)], r=0.71)
    return svg(380, 240, ['<rect width="380" height="240" fill="url(#g)"/>'], defs)


def pressure_wave():
    defs = radial("g", [(0, "#FFFFFF", 0), (0.45, "#DDF6FF", 0.05), (0.72, "#DDF6FF", 0.55), (0.84, "#FFFFFF", 0.95),
                        (0.92, "#DDF6FF", 0.4), (1, "#DDF6FF", 0)])
    return svg(56, 56, ['<circle cx="28" cy="28" r="28" fill="url(#g)"/>'], defs)


def _bolt_points(x0, y0, x1, y1, steps, spread, rnd):
    out = [(x0, y0)]
    for i in range(1, steps):
        t = i / float(steps)
        x = x0 + (x1 - x0) * t
        y = y0 + (y1 - y0) * t
        nx, ny = -(y1 - y0), (x1 - x0)
        length = math.hypot(nx, ny) or 1
        off = (rnd.random() * 2 - 1) * spread
        out.append((x + nx / length * off, y + ny / length * off))
    out.append((x1, y1))
    return out


def _bolt(points, widths=((9, ELECTRIC, 0.28), (4.2, ELECTRIC, 0.85), (1.8, "#FFFFFF", 1))):
    d = "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in points)
    return ['<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round" '
            'opacity="%s"/>' % (d, c, f(w), f(a)) for w, c, a in widths]


def tesla_light(seed):
    """A bolt running the whole height; the view stretches it between two cells."""
    rnd = random.Random(seed)
    main = _bolt_points(20, 0, 20, 160, 11, 9, rnd)
    out = []
    defs = linear("haze", [(0, ELECTRIC, 0.0), (0.5, ELECTRIC, 0.22), (1, ELECTRIC, 0.0)], 0, 0, 1, 0)
    out.append('<rect x="8" y="0" width="24" height="160" fill="url(#haze)"/>')
    # A forked twig or two off the main bolt.
    for _ in range(2):
        i = rnd.randint(3, 8)
        x, y = main[i]
        end = (x + (rnd.random() * 2 - 1) * 14, y + 14 + rnd.random() * 10)
        twig = _bolt_points(x, y, end[0], end[1], 3, 3, rnd)
        out += _bolt(twig, ((4, ELECTRIC, 0.3), (1.8, ELECTRIC, 0.8), (0.8, "#FFFFFF", 1)))
    out += _bolt(main)
    return svg(40, 160, out, defs)


def generator_tesla_light():
    rnd = random.Random(7)
    d1, g = glow(48, colour=ELECTRIC, falloff=[(0, "#FFFFFF", 1), (0.15, "#FFFFFF", 0.9), (0.4, ELECTRIC, 0.45),
                                               (0.7, ELECTRIC, 0.12), (1, ELECTRIC, 0)])
    out = [g]
    for i in range(6):
        a = i * 60 + rnd.random() * 20
        x1, y1 = polar(24, 24, 6, a)
        x2, y2 = polar(24, 24, 21, a + rnd.random() * 10)
        out += _bolt(_bolt_points(x1, y1, x2, y2, 4, 3, rnd), ((3.2, ELECTRIC, 0.4), (1.6, "#E6FBFF", 0.9)))
    return svg(48, 48, out, d1)


def tesla_boom(kind):
    rnd = random.Random(11 + kind)
    d1, g = glow(64, colour=ELECTRIC, falloff=[(0, "#FFFFFF", 1), (0.12, "#FFFFFF", 0.9), (0.35, ELECTRIC, 0.45),
                                               (0.7, ELECTRIC, 0.1), (1, ELECTRIC, 0)])
    defs = d1 + radial("burst", [(0, "#FFFFFF", 1), (0.45, "#C8F5FF", 0.9), (1, ELECTRIC, 0.15)], cx=32, cy=32, r=28,
                       units="userSpaceOnUse")
    out = [g]
    if kind == 1:
        jitter = [1, 0.45, 0.8, 0.5, 0.95, 0.4, 0.75, 0.5]
        out.append('<polygon points="%s" fill="url(#burst)"/>' % pts(star_points(32, 32, 27, 11, 10, jitter=jitter)))
    else:
        for i in range(8):
            a = i * 45 + rnd.random() * 15
            x1, y1 = polar(32, 32, 8, a)
            x2, y2 = polar(32, 32, 29, a + 8)
            out += _bolt(_bolt_points(x1, y1, x2, y2, 4, 3.5, rnd), ((4, ELECTRIC, 0.35), (2, "#E6FBFF", 0.95)))
        out.append('<circle cx="32" cy="32" r="9" fill="url(#burst)"/>')
    return svg(64, 64, out, defs)


def tesla_particle(kind):
    if kind == 1:
        d1, g = glow(16, colour=ELECTRIC, falloff=[(0, "#FFFFFF", 1), (0.3, ELECTRIC, 0.5), (1, ELECTRIC, 0)])
        return svg(16, 16, [g, '<polygon points="%s" fill="#FFFFFF"/>' % pts(star_points(8, 8, 7.5, 1.6, 4))], d1)
    if kind == 2:
        out = _bolt([(3, 2), (9, 6.5), (6, 9), (13, 14)], ((3.6, ELECTRIC, 0.45), (1.6, "#FFFFFF", 1)))
        return svg(16, 16, out)
    d1, g = glow(12, colour=ELECTRIC, falloff=[(0, "#FFFFFF", 1), (0.35, "#FFFFFF", 0.8), (0.6, ELECTRIC, 0.4), (1, ELECTRIC, 0)])
    return svg(12, 12, [g], d1)


# ---------------------------------------------------------------- bubbles, smoke, ice

def _bubble(cx, cy, r, rim=0.9):
    gid = "b%d_%d" % (int(cx * 10), int(cy * 10))
    defs = radial(gid, [(0, SKY, 0.05), (0.7, SKY, 0.18), (0.9, "#FFFFFF", 0.55 * rim), (1, "#FFFFFF", 0.9 * rim)])
    out = ['<circle cx="%s" cy="%s" r="%s" fill="url(#%s)" stroke="#FFFFFF" stroke-width="%s" stroke-opacity="0.85"/>'
           % (f(cx), f(cy), f(r), gid, f(max(0.8, r * 0.08)))]
    out.append('<path d="M%s %s A%s %s 0 0 1 %s %s" fill="none" stroke="#FFFFFF" stroke-width="%s" stroke-linecap="round" opacity="0.9"/>'
               % (f(cx - r * 0.62), f(cy - r * 0.05), f(r * 0.62), f(r * 0.62), f(cx - r * 0.05), f(cy - r * 0.62),
                  f(max(1.0, r * 0.16))))
    out.append('<circle cx="%s" cy="%s" r="%s" fill="#FFFFFF" opacity="0.7"/>' % (f(cx + r * 0.4), f(cy + r * 0.42), f(r * 0.1)))
    return defs, out


def bubbles():
    defs, out = "", []
    for cx, cy, r in ((12, 19, 10.5), (24.5, 9, 6.5), (26, 24, 4.5)):
        d, o = _bubble(cx, cy, r)
        defs += d
        out += o
    return svg(32, 32, out, defs)


def bubbles_small():
    defs, out = "", []
    for cx, cy, r in ((7, 11, 5.6), (13.5, 5, 3.4)):
        d, o = _bubble(cx, cy, r)
        defs += d
        out += o
    return svg(18, 18, out, defs)


def big_bubble():
    """A soap bubble, clear in the middle so what it holds shows through."""
    defs = (radial("body", [(0, "#FFFFFF", 0.0), (0.62, SKY, 0.08), (0.84, SKY, 0.3), (0.95, "#FFFFFF", 0.75),
                            (1, "#FFFFFF", 0.2)])
            + linear("sheen", [(0, PINK, 0.35), (0.5, SUNNY, 0.0), (1, LEAF, 0.35)], 0, 0, 1, 1))
    out = ['<circle cx="50" cy="50" r="48" fill="url(#body)"/>',
           '<circle cx="50" cy="50" r="46.5" fill="none" stroke="url(#sheen)" stroke-width="3"/>',
           '<circle cx="50" cy="50" r="48" fill="none" stroke="#FFFFFF" stroke-width="1.6" opacity="0.85"/>',
           '<path d="M17 46 A34 34 0 0 1 44 16" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" opacity="0.85"/>',
           '<circle cx="52" cy="14.5" r="3" fill="#FFFFFF" opacity="0.85"/>',
           '<path d="M80 62 A32 32 0 0 1 62 81" fill="none" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" opacity="0.55"/>']
    return svg(100, 100, out, defs)


def smoke_mini():
    defs = radial("puff", [(0, "#FFFFFF", 0.95), (0.6, "#EEF3F7", 0.8), (1, "#C9D3DC", 0.0)], cx=0.45, cy=0.4, r=0.6)
    out = []
    for cx, cy, r in ((12, 18, 10), (21, 13, 9.5), (20, 22, 9), (13, 11, 7)):
        out.append('<circle cx="%s" cy="%s" r="%s" fill="url(#puff)"/>' % (f(cx), f(cy), f(r)))
    return svg(32, 32, out, defs)


def ice_flake():
    out = []
    for colour, width in ((SEA_LIGHT, 3.6), ("#FFFFFF", 1.8)):
        out.append('<g stroke="%s" stroke-width="%s" stroke-linecap="round" opacity="%s">' % (colour, f(width), "0.55" if colour != "#FFFFFF" else "1"))
        for a in range(0, 360, 60):
            out.append('  <g transform="rotate(%d 14 14)"><path d="M14 14 L14 2.5 M14 7 L10.5 4 M14 7 L17.5 4 M14 10.5 L11.5 8.5 M14 10.5 L16.5 8.5"/></g>' % a)
        out.append('</g>')
    out.append('<circle cx="14" cy="14" r="2.4" fill="#FFFFFF"/>')
    return svg(28, 28, out)


def ice():
    """The ice over a frozen piece: clear enough to see the fish inside."""
    defs = (linear("fill", [(0, "#F2FCFF", 0.8), (0.45, ICE, 0.45), (1, SKY, 0.65)], 0, 0, 1, 1)
            + linear("edge", [(0, "#FFFFFF", 1), (1, SKY, 1)], 0, 0, 1, 1))
    out = ['<path d="M14 4 L62 3 L80 16 L81 64 L68 81 L18 80 L3 66 L4 18 Z" fill="url(#fill)" stroke="url(#edge)" '
           'stroke-width="3" stroke-linejoin="round"/>']
    # Facets.
    out.append('<path d="M14 4 L22 14 L62 12 L62 3 Z" fill="#FFFFFF" opacity="0.55"/>')
    out.append('<path d="M4 18 L14 24 L14 62 L3 66 Z" fill="#FFFFFF" opacity="0.35"/>')
    out.append('<path d="M80 16 L70 22 L71 62 L81 64 Z" fill="%s" opacity="0.3"/>' % SEA_LIGHT)
    out.append('<path d="M18 80 L24 70 L62 71 L68 81 Z" fill="%s" opacity="0.3"/>' % SEA_LIGHT)
    out.append('<path d="M22 14 L62 12 L70 22 L71 62 L62 71 L24 70 L14 62 L14 24 Z" fill="none" stroke="#FFFFFF" '
               'stroke-width="1.4" stroke-linejoin="round" opacity="0.7"/>')
    out.append('<path d="M14 4 L62 3 L80 16 L81 64 L68 81 L18 80 L3 66 L4 18 Z" fill="none" stroke="%s" stroke-width="1.4" '
               'stroke-linejoin="round" opacity="0.75"/>' % SEA)
    # Shine and a crack.
    out.append('<path d="M19 30 L19 20 L30 19" fill="none" stroke="#FFFFFF" stroke-width="4.5" stroke-linecap="round" stroke-linejoin="round" opacity="0.95"/>')
    out.append('<circle cx="37" cy="19" r="2.4" fill="#FFFFFF"/>')
    out.append('<path d="M60 71 L56 60 L63 55 L60 46 M56 60 L49 62" fill="none" stroke="#FFFFFF" stroke-width="1.8" stroke-linecap="round" stroke-linejoin="round" opacity="0.9"/>')
    out.append('<path d="M72 30 L73 46" fill="none" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" opacity="0.6"/>')
    return svg(84, 84, out, defs)


def heart():
    defs = radial("h", [(0, "#FF8FA3", 1), (0.6, "#FF3B5C", 1), (1, "#D81E45", 1)], cx=0.38, cy=0.3, r=0.75)
    out = ['<path d="M24 41 C10 31 3 23 3 14 C3 7 8 3 14 3 C19 3 22 6 24 10 C26 6 29 3 34 3 C40 3 45 7 45 14 '
           'C45 23 38 31 24 41 Z" fill="url(#h)" %s/>' % stroke(2.5, "#7A1230")]
    out.append('<path d="M38 12 C41 16 40 22 35 27" fill="none" stroke="#B0173A" stroke-width="2.2" stroke-linecap="round" opacity="0.5"/>')
    out.append('<ellipse cx="13" cy="12" rx="5.5" ry="3.4" fill="#FFFFFF" opacity="0.8" transform="rotate(-35 13 12)"/>')
    out.append('<circle cx="20.5" cy="8.5" r="1.6" fill="#FFFFFF" opacity="0.85"/>')
    return svg(48, 44, out, defs)


def green_deploy_area():
    """The marker of a cell a super weapon will hit; sized to one tile."""
    defs = radial("g", [(0, LIME, 0.25), (0.7, LIME, 0.4), (1, "#C9F59A", 0.75)], r=0.7)
    out = ['<rect x="1.5" y="1.5" width="73" height="73" rx="12" fill="url(#g)" stroke="#D9FFB3" stroke-width="3"/>',
           '<rect x="6" y="6" width="64" height="64" rx="9" fill="none" stroke="#FFFFFF" stroke-width="1.2" opacity="0.55"/>']
    return svg(76, 76, out, defs)


def line(horizontal):
    """A thin white divider, softened towards its ends; the screens tint it."""
    if horizontal:
        defs = linear("l", [(0, "#FFFFFF", 0), (0.08, "#FFFFFF", 1), (0.92, "#FFFFFF", 1), (1, "#FFFFFF", 0)], 0, 0, 1, 0)
        return svg(700, 4, ['<rect width="700" height="4" fill="url(#l)"/>'], defs)
    defs = linear("l", [(0, "#FFFFFF", 0), (0.1, "#FFFFFF", 1), (1, "#FFFFFF", 1)], 0, 0, 0, 1)
    return svg(4, 300, ['<rect width="4" height="300" fill="url(#l)"/>'], defs)


def grid_cell():
    """One empty cell of the board."""
    defs = linear("c", [(0, SEA_DEEP, 0.35), (1, SEA_DEEP, 0.55)], 0, 0, 0, 1)
    out = ['<rect x="1" y="1" width="74" height="74" rx="10" fill="url(#c)" stroke="%s" stroke-width="2" stroke-opacity="0.45"/>' % SKY,
           '<path d="M8 3 L68 3" stroke="#FFFFFF" stroke-width="1.5" stroke-linecap="round" opacity="0.25"/>']
    return svg(76, 76, out, defs)


def black_add():
    return svg(16, 16, ['<rect width="16" height="16" fill="#000000"/>'])


# ---------------------------------------------------------------- poop particles

POOP_BODY = "#A86A3D"


def poop_morvi(small):
    size = 18 if small else 22
    s = size / 22.0
    defs = radial("p", [(0, "#D29A63", 1), (0.6, POOP_BODY, 1), (1, "#7E4A26", 1)], cx=0.35, cy=0.3, r=0.8)
    if small:
        d = "M9 2 C11 6 15 8 15 12 C15 15 12.5 17 9 17 C5.5 17 3 15 3 12 C3 8 7 6 9 2 Z"
    else:
        d = ("M11 2 C13 4 14 5 13.5 7 C17 7.5 18.5 10 17.5 12.5 C20.5 13.5 21 18 18 19.5 C15 21 7 21 4 19.5 "
             "C1 18 1.5 13.5 4.5 12.5 C3.5 10 5.5 7.5 8.5 7 C9 5 10 4 11 2 Z")
    out = ['<path d="%s" fill="url(#p)" %s/>' % (d, stroke(1.6, "#3E2210"))]
    out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#FFFFFF" opacity="0.5" transform="rotate(-30 %s %s)"/>'
               % (f(7 * s), f(11 * s), f(2.2 * s), f(1.3 * s), f(7 * s), f(11 * s)))
    return svg(size, size, out, defs)


def poop_smoke(kind):
    colour = "#E9D6AE" if kind == 2 else "#DCE8B8"
    defs = radial("s", [(0, "#FFFFFF", 0.9), (0.45, colour, 0.75), (1, colour, 0)], cx=0.45, cy=0.45, r=0.55)
    circles = ((9, 14, 8), (16, 10, 7), (15, 16, 7.5)) if kind == 2 else ((10, 11, 7.5), (15, 15, 8), (8, 16, 6))
    out = ['<circle cx="%s" cy="%s" r="%s" fill="url(#s)"/>' % (f(x), f(y), f(r)) for x, y, r in circles]
    return svg(24, 24, out, defs)


def poop_smile():
    """The happy swirl that pops up where a poop piece bursts."""
    defs = (radial("p", [(0, "#E2AE78", 1), (0.55, POOP_BODY, 1), (1, "#7E4A26", 1)], cx=0.38, cy=0.3, r=0.8)
            + radial("spark", [(0, "#FFFFFF", 1), (1, SUNNY, 0)]))
    out = []
    for x, y, r in ((12, 16, 7), (68, 14, 6), (70, 64, 5), (10, 62, 5)):
        out.append('<polygon points="%s" fill="%s" %s/>' % (pts(star_points(x, y, r, r * 0.42, 4)), SUNNY, stroke(1.4, ORANGE)))
    body = ("M40 8 C45 12 47 15 45 19 C55 19 60 25 58 31 C67 32 72 40 69 47 C76 50 77 62 70 67 C62 72 18 72 10 67 "
            "C3 62 4 50 11 47 C8 40 13 32 22 31 C20 25 25 19 35 19 C34 14 37 11 40 8 Z")
    out.append('<path d="%s" fill="url(#p)" %s/>' % (body, stroke(2.6, "#3E2210")))
    out.append('<path d="M22 31 Q40 38 58 31 M11 47 Q40 56 69 47" fill="none" stroke="#6E3F1F" stroke-width="2.4" stroke-linecap="round"/>')
    # Happy closed eyes and a wide grin.
    out.append('<path d="M27 44 Q31 38 35 44 M45 44 Q49 38 53 44" fill="none" %s/>' % stroke(3.0))
    out.append('<path d="M26 52 Q40 68 54 52 Z" fill="#7A2A1A" %s/>' % stroke(2.4, "#3E2210"))
    out.append('<path d="M33 59 Q40 55 47 59 Q40 64 33 59 Z" fill="%s"/>' % CORAL)
    out.append('<ellipse cx="21" cy="52" rx="4.5" ry="2.5" fill="%s" opacity="0.55"/>' % PINK)
    out.append('<ellipse cx="59" cy="52" rx="4.5" ry="2.5" fill="%s" opacity="0.55"/>' % PINK)
    out.append('<ellipse cx="30" cy="24" rx="5" ry="2.6" fill="#FFFFFF" opacity="0.45" transform="rotate(-25 30 24)"/>')
    return svg(80, 76, out, defs)


def write_all(w):
    w.put("flare", flare())
    w.put("flareWhite", flare_white())
    w.put("bigFlareSmall", big_flare_small())
    w.put("implosionLight", implosion_light())
    w.put("lightBlue", tinted_light(96, "#8FDBFF", False))
    w.put("lightBlueSmall", tinted_light(48, "#8FDBFF", True))
    w.put("lightOrange", tinted_light(96, "#FFB347", False))
    w.put("lightOrangeSmall", tinted_light(48, "#FFB347", True))
    w.put("lightX", light_x())
    w.put("whiteGlowSmall", white_glow_small())
    w.put("starLight", star_light())
    w.put("goFlare", go_flare())
    w.put("flareAnim1", flare_anim(1))
    w.put("flareAnim2", flare_anim(2))
    w.put("FlareStripes", flare_stripes())
    w.put("ConcentricRays", concentric_rays())
    w.put("flareGold1", flare_gold(1))
    w.put("flareGold2", flare_gold(2))
    w.put("flareGold3", flare_gold(3))
    w.put("glowIn", glow_in())
    w.put("glowOut", glow_out())
    w.put("pressureWave", pressure_wave())
    w.put("teslaLight1", tesla_light(1))
    w.put("teslaLight2", tesla_light(2))
    w.put("teslaLight3", tesla_light(3))
    w.put("generatorTeslaLight", generator_tesla_light())
    w.put("teslaBoom1", tesla_boom(1))
    w.put("teslaBoom2", tesla_boom(2))
    w.put("teslaParticel1", tesla_particle(1))
    w.put("teslaParticel2", tesla_particle(2))
    w.put("teslaParticel3", tesla_particle(3))
    w.put("bubbles", bubbles())
    w.put("bubblesSmall", bubbles_small())
    w.put("bigBubble", big_bubble())
    w.put("smokeMini3", smoke_mini())
    w.put("iceFlake", ice_flake())
    w.put("ice", ice())
    w.put("heart", heart())
    w.put("greenDeployArea", green_deploy_area())
    w.put("lineA", line(False))
    w.put("lineB", line(True))
    w.put("Grid", grid_cell())
    w.put("blackAdd", black_add())
    w.put("poopMorvi", poop_morvi(False))
    w.put("poopMorvi2", poop_morvi(True))
    w.put("poopSmoke2", poop_smoke(2))
    w.put("poopSmoke3", poop_smoke(3))
    w.put("poopSmail", poop_smile())
