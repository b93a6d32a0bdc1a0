"""The technic family: light steel pieces that the view tints by lives, each
with a see-through porthole at its centre where the life digit (drawn behind
the piece) shows. Straight kinds carry a plus motif, diagonal kinds an X."""

import math

from pieces_svg import *

STEEL_HI = "#FFFFFF"
STEEL = "#E4EAEF"
STEEL_MID = "#C3CDD6"
STEEL_LOW = "#8C9AA8"
STEEL_DARK = "#5B6B7B"
CYAN = "#7FD3F7"
HOLE = 13.5      # porthole radius: room for a digit of about 22 x 24 px
C = 39.0         # the centre of every 78 x 78 piece


def _defs():
    return (radial("steel", [(0, STEEL_HI, 1), (0.5, STEEL, 1), (1, STEEL_MID, 1)], cx=0.35, cy=0.3, r=0.8)
            + linear("ring", [(0, STEEL_HI, 1), (0.5, STEEL_MID, 1), (1, STEEL_LOW, 1)], 0, 0, 1, 1)
            + radial("lamp", [(0, "#FFFFFF", 1), (0.5, CYAN, 1), (1, SEA_LIGHT, 1)], cx=0.4, cy=0.35, r=0.65)
            + radial("lampglow", [(0, CYAN, 0.75), (1, CYAN, 0)])
            + '<mask id="hole"><rect width="78" height="78" fill="#FFFFFF"/>'
              '<circle cx="%s" cy="%s" r="%s" fill="#000000"/></mask>' % (f(C), f(C), f(HOLE)))


def _porthole():
    """The riveted ring around the see-through centre, with a glint of glass."""
    out = ['<circle cx="%s" cy="%s" r="%s" fill="none" stroke="url(#ring)" stroke-width="4"/>' % (f(C), f(C), f(HOLE + 2))]
    out.append('<circle cx="%s" cy="%s" r="%s" fill="none" %s/>' % (f(C), f(C), f(HOLE + 4.2), stroke(2.0)))
    out.append('<circle cx="%s" cy="%s" r="%s" fill="none" %s/>' % (f(C), f(C), f(HOLE), stroke(2.0)))
    for a in range(0, 360, 60):
        x, y = polar(C, C, HOLE + 2, a + 30)
        out.append('<circle cx="%s" cy="%s" r="1" fill="%s"/>' % (f(x), f(y), STEEL_DARK))
    out.append('<circle cx="%s" cy="%s" r="%s" fill="%s" opacity="0.12"/>' % (f(C), f(C), f(HOLE - 1), CYAN))
    out.append('<path d="M%s %s A%s %s 0 0 1 %s %s" fill="none" stroke="#FFFFFF" stroke-width="2" '
               'stroke-linecap="round" opacity="0.7"/>'
               % (f(C - HOLE + 3.5), f(C - 2), f(HOLE - 3.5), f(HOLE - 3.5), f(C - 2), f(C - HOLE + 3.5)))
    return out


def _rivet(x, y, r=1.7):
    return ('<circle cx="%s" cy="%s" r="%s" fill="%s"/><circle cx="%s" cy="%s" r="%s" fill="#FFFFFF" opacity="0.9"/>'
            % (f(x), f(y), f(r), STEEL_LOW, f(x - r * 0.35), f(y - r * 0.35), f(r * 0.45)))


def _lamp(x, y, r):
    return ('<circle cx="%s" cy="%s" r="%s" fill="url(#lampglow)"/>'
            '<circle cx="%s" cy="%s" r="%s" fill="url(#lamp)" %s/>' % (f(x), f(y), f(r * 2), f(x), f(y), f(r), stroke(1.8)))


def _motif(angles, inner=HOLE + 6, outer=HOLE + 13):
    """Short seams radiating from the porthole: a plus or an X."""
    out = []
    for a in angles:
        x1, y1 = polar(C, C, inner, a)
        x2, y2 = polar(C, C, outer, a)
        out.append('<path d="M%s %s L%s %s" stroke="%s" stroke-width="5" stroke-linecap="round"/>'
                   % (f(x1), f(y1), f(x2), f(y2), OUTLINE))
        out.append('<path d="M%s %s L%s %s" stroke="%s" stroke-width="2" stroke-linecap="round"/>'
                   % (f(x1), f(y1), f(x2), f(y2), CYAN))
    return out


def _fish_body(extra_back=(), extra_front=()):
    """A robot fish facing right, its porthole at the centre."""
    out = ['<g mask="url(#hole)">']
    out += ["  " + s for s in extra_back]
    # Tail fin with a hinge, and two swept plates for fins.
    out.append('  <path d="M14 39 L2 21 Q5 30 7 39 Q5 48 2 57 Z" fill="%s" %s/>' % (STEEL_MID, stroke()))
    out.append('  <path d="M5 27 L10 36 M5 51 L10 42" stroke="%s" stroke-width="1.4" stroke-linecap="round"/>' % STEEL_LOW)
    out.append('  <path d="M24 17 L33 5 L50 8 L47 15 Z" fill="%s" %s/>' % (STEEL_MID, stroke()))
    out.append('  <path d="M33 9 L46 11" stroke="%s" stroke-width="1.4" stroke-linecap="round"/>' % STEEL_LOW)
    body = "M11 39 C11 23 24 13 41 13 C60 13 75 24 75 39 C75 55 60 66 41 66 C24 66 11 55 11 39 Z"
    out.append('  <path d="%s" fill="url(#steel)" %s/>' % (body, stroke()))
    # Face plate seam, belly seam and rivets.
    out.append('  <path d="M60 16 Q68 39 60 63" fill="none" stroke="%s" stroke-width="1.8"/>' % STEEL_LOW)
    out.append('  <path d="M22 60 Q40 68 58 61" fill="none" stroke="%s" stroke-width="1.6"/>' % STEEL_LOW)
    for x, y in ((17, 32), (17, 46), (56, 20), (56, 58)):
        out.append('  ' + _rivet(x, y))
    out.append('  <path d="M42 54 Q34 62 26 63 Q30 55 38 52 Z" fill="%s" %s/>' % (STEEL_MID, stroke(2.0)))
    out += ["  " + s for s in extra_front]
    out.append('</g>')
    # A big camera eye and a grille mouth.
    out.append('<circle cx="64" cy="31" r="8" fill="%s" %s/>' % (STEEL_MID, stroke(2.2)))
    out.append(_lamp(64, 31, 5.2))
    out.append('<circle cx="62.4" cy="29.4" r="1.8" fill="#FFFFFF"/>')
    out.append('<path d="M63 46 L70 45 M63 50 L69 49.5" stroke="%s" stroke-width="2" stroke-linecap="round"/>' % OUTLINE)
    out.append('<ellipse cx="25" cy="24" rx="6" ry="3" fill="#FFFFFF" opacity="0.8" transform="rotate(-35 25 24)"/>')
    return out


def cross_fish(diagonal):
    angles = (45, 135, 225, 315) if diagonal else (0, 90, 180, 270)
    out = _fish_body(extra_front=_motif(angles, HOLE + 6.5, HOLE + 11))
    out += _porthole()
    return svg(78, 78, out, _defs())


def conning_fish():
    """A robot fish with a little conning tower and a periscope."""
    tower = ['<path d="M46 8 L46 3 L54 3" fill="none" stroke="%s" stroke-width="4.5" stroke-linecap="round"/>' % OUTLINE,
             '<path d="M46 8 L46 3 L54 3" fill="none" stroke="%s" stroke-width="2" stroke-linecap="round"/>' % STEEL_MID,
             '<path d="M34 16 L37 7 L51 7 L53 16 Z" fill="%s" %s/>' % (STEEL_MID, stroke()),
             '<circle cx="42" cy="11.5" r="2.2" fill="%s" %s/>' % (CYAN, stroke(1.2))]
    out = _fish_body(extra_back=tower, extra_front=_motif((0, 90, 180, 270), HOLE + 6.5, HOLE + 11))
    # A propeller instead of a plain tail hinge.
    out.append('<ellipse cx="5" cy="39" rx="3" ry="10" fill="%s" %s/>' % (STEEL_MID, stroke(2.0)))
    out.append('<circle cx="9" cy="39" r="2.4" fill="%s" %s/>' % (STEEL_LOW, stroke(1.4)))
    out += _porthole()
    return svg(78, 78, out, _defs())


def bomb(diagonal):
    studs = (45, 135, 225, 315) if diagonal else (0, 90, 180, 270)
    fuse_angle = -90 if diagonal else -45
    out = ['<g mask="url(#hole)">']
    # Fuse cap and a curled fuse with a spark.
    cap_x, cap_y = polar(C, C + 1, 26, fuse_angle)
    out.append('  <g transform="rotate(%s %s %s)">' % (f(fuse_angle + 90), f(cap_x), f(cap_y)))
    out.append('    <rect x="%s" y="%s" width="13" height="8" rx="2" fill="%s" %s/>' % (f(cap_x - 6.5), f(cap_y - 6), STEEL_MID, stroke()))
    out.append('  </g>')
    fx0, fy0 = polar(C, C + 1, 30, fuse_angle)
    reach = 36.5 if diagonal else 41
    fx1, fy1 = polar(C, C + 1, reach - 2, fuse_angle - 16)
    sx, sy = polar(C, C + 1, reach, fuse_angle + 14)
    fuse = "M%s %s Q%s %s %s %s" % (f(fx0), f(fy0), f(fx1), f(fy1), f(sx), f(sy))
    out.append('  <path d="%s" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % (fuse, OUTLINE))
    out.append('  <path d="%s" fill="none" stroke="%s" stroke-width="1.8" stroke-linecap="round"/>' % (fuse, SAND))
    # Studs pointing the way the blast goes.
    for a in studs:
        tip = polar(C, C + 1, 36, a)
        l = polar(C, C + 1, 26, a - 12)
        r = polar(C, C + 1, 26, a + 12)
        out.append('  <polygon points="%s" fill="%s" %s/>' % (pts([tip, l, r]), STEEL_MID, stroke(2.2)))
    out.append('  <circle cx="%s" cy="%s" r="27" fill="url(#steel)" %s/>' % (f(C), f(C + 1), stroke()))
    out.append('  <path d="M%s %s A27 27 0 0 0 %s %s" fill="none" stroke="%s" stroke-width="3" opacity="0.5"/>'
               % (f(C - 22), f(C + 17), f(C + 20), f(C + 19), STEEL_LOW))
    out += ["  " + s for s in _motif(studs, HOLE + 6, HOLE + 12)]
    out.append('</g>')
    out.append('<polygon points="%s" fill="%s" %s/>' % (pts(star_points(sx, sy, 6.5, 2.6, 6)), SUNNY, stroke(1.4, ORANGE)))
    out.append('<circle cx="%s" cy="%s" r="1.8" fill="#FFFFFF"/>' % (f(sx), f(sy)))
    out.append('<ellipse cx="28" cy="27" rx="7" ry="3.6" fill="#FFFFFF" opacity="0.85" transform="rotate(-40 28 27)"/>')
    out += _porthole()
    return svg(78, 78, out, _defs())


def laser(diagonal):
    angles = (45, 135, 225, 315) if diagonal else (0, 90, 180, 270)
    reach = 31 if diagonal else 33
    out = ['<g mask="url(#hole)">']
    for a in angles:
        out.append('  <g transform="rotate(%s %s %s)">' % (f(a), f(C), f(C)))
        # A barrel pointing right in the local frame, with a glowing lens at its end.
        out.append('    <rect x="%s" y="%s" width="%s" height="12" rx="3" fill="url(#steel)" %s/>'
                   % (f(C + 14), f(C - 6), f(reach - 16), stroke(2.2)))
        out.append('    <rect x="%s" y="%s" width="5" height="16" rx="2" fill="%s" %s/>'
                   % (f(C + reach - 4), f(C - 8), STEEL_MID, stroke(2.2)))
        out.append('    <path d="M%s %s L%s %s" stroke="%s" stroke-width="1.4"/>' % (f(C + 20), f(C - 6), f(C + 20), f(C + 6), STEEL_LOW))
        out.append('  </g>')
    out.append('  <circle cx="%s" cy="%s" r="23" fill="url(#steel)" %s/>' % (f(C), f(C), stroke()))
    for a in range(0, 360, 45):
        x, y = polar(C, C, 21, a + 22.5)
        out.append('  ' + _rivet(x, y, 1.5))
    out.append('</g>')
    for a in angles:
        x, y = polar(C, C, reach + 1.5, a)
        out.append(_lamp(x, y, 3.4))
    out.append('<ellipse cx="%s" cy="%s" rx="6" ry="3" fill="#FFFFFF" opacity="0.85" transform="rotate(-40 %s %s)"/>'
               % (f(C - 12), f(C - 13), f(C - 12), f(C - 13)))
    out += _porthole()
    return svg(78, 78, out, _defs())


def rock():
    """A boulder with a hole worn through it; the digit shows in the hole."""
    radii = [31, 29, 33, 30, 28, 32, 30, 27, 31, 33, 29, 30]
    outline = [polar(C, C + 1, r, i * 30 - 80) for i, r in enumerate(radii)]
    d = smooth_closed(outline, 0.6)
    defs = (_defs() + radial("stone", [(0, "#F4F4F2", 1), (0.55, "#D6D3CE", 1), (1, "#A8A39C", 1)], cx=0.35, cy=0.3, r=0.8)
            + radial("rim", [(0.55, "#000000", 0), (0.82, "#3A352F", 0.45), (1, "#3A352F", 0)]))
    out = ['<g mask="url(#hole)">']
    out.append('  <path d="%s" fill="url(#stone)" %s/>' % (d, stroke()))
    out.append('  <path d="M14 46 Q24 52 22 63 M58 14 L54 22 L60 27 M62 52 L54 58" fill="none" stroke="%s" '
               'stroke-width="1.8" stroke-linecap="round"/>' % "#7D766E")
    out.append('  <ellipse cx="24" cy="24" rx="5" ry="3" fill="#FFFFFF" opacity="0.7" transform="rotate(-35 24 24)"/>')
    for x, y, r in ((19, 35, 2), (60, 40, 1.6), (45, 62, 2.2), (31, 58, 1.4)):
        out.append('  <circle cx="%s" cy="%s" r="%s" fill="#9A948C"/>' % (f(x), f(y), f(r)))
    out.append('  <circle cx="%s" cy="%s" r="%s" fill="url(#rim)"/>' % (f(C), f(C), f(HOLE + 6)))
    out.append('</g>')
    out.append('<circle cx="%s" cy="%s" r="%s" fill="none" %s/>' % (f(C), f(C), f(HOLE), stroke(2.2)))
    out.append('<path d="M%s %s A%s %s 0 0 0 %s %s" fill="none" stroke="#FFFFFF" stroke-width="2" opacity="0.6"/>'
               % (f(C - HOLE + 2), f(C + 5), f(HOLE - 2), f(HOLE - 2), f(C + 5), f(C + HOLE - 2)))
    return svg(78, 78, out, defs)


def shot():
    """A little torpedo flying up; not tinted."""
    defs = (linear("hull", [(0, STEEL_LOW, 1), (0.35, "#FFFFFF", 1), (1, STEEL_LOW, 1)], 0, 0, 1, 0)
            + radial("flame", [(0, "#FFFFFF", 1), (0.4, SUNNY, 1), (1, ORANGE, 0)], cx=0.5, cy=0.2, r=0.8))
    out = ['<ellipse cx="16" cy="52" rx="6" ry="9" fill="url(#flame)"/>']
    out.append('<path d="M8 38 L3 48 L10 46 Z M24 38 L29 48 L22 46 Z" fill="%s" %s/>' % (STEEL_MID, stroke(2.0)))
    out.append('<path d="M16 2 C22 6 24 14 24 22 L24 44 L8 44 L8 22 C8 14 10 6 16 2 Z" fill="url(#hull)" %s/>' % stroke(2.2))
    out.append('<path d="M8.6 24 L23.4 24 L23.4 28 L8.6 28 Z" fill="%s"/>' % CYAN)
    out.append('<path d="M16 2 C20 5 22 9 23 13 L9 13 C10 9 12 5 16 2 Z" fill="%s" %s/>' % (CORAL, stroke(2.0)))
    out.append('<path d="M8 44 L24 44 L22 48 L10 48 Z" fill="%s" %s/>' % (STEEL_DARK, stroke(1.8)))
    out.append(_rivet(12, 35, 1.3))
    out.append(_rivet(20, 35, 1.3))
    return svg(32, 62, out, defs)


def shield():
    """The range of a super weapon: a soft see-through dome with a bright rim."""
    defs = (radial("dome", [(0, CYAN, 0.05), (0.7, CYAN, 0.16), (0.93, "#FFFFFF", 0.5), (1, CYAN, 0)])
            + radial("shine", [(0, "#FFFFFF", 0.6), (1, "#FFFFFF", 0)]))
    out = ['<circle cx="64" cy="64" r="63" fill="url(#dome)"/>']
    out.append('<circle cx="64" cy="64" r="58" fill="none" stroke="%s" stroke-width="2.5" opacity="0.85"/>' % CYAN)
    out.append('<circle cx="64" cy="64" r="58" fill="none" stroke="#FFFFFF" stroke-width="1" opacity="0.9" stroke-dasharray="10 6"/>')
    # A faint honeycomb.
    for row in range(-3, 4):
        for col in range(-3, 4):
            x = 64 + col * 17 + (8.5 if row % 2 else 0)
            y = 64 + row * 15
            if math.hypot(x - 64, y - 64) > 48:
                continue
            out.append('<polygon points="%s" fill="none" stroke="%s" stroke-width="1" opacity="0.35"/>'
                       % (pts([polar(x, y, 8.5, a) for a in range(30, 390, 60)]), CYAN))
    out.append('<ellipse cx="44" cy="38" rx="20" ry="11" fill="url(#shine)" transform="rotate(-35 44 38)"/>')
    return svg(128, 128, out, defs)


def directed():
    """fishDirectly_alienLaser2: an arrow of light pointing up, round a see-through
    centre. Tinted by lives on the directed fish, added as light for the alien shot."""
    defs = (radial("halo", [(0, "#EFFFD9", 0.9), (0.5, LIME, 0.35), (1, LIME, 0)])
            + linear("beam", [(0, "#FFFFFF", 1), (1, "#D9FFB0", 1)], 0, 0, 0, 1)
            + linear("tail", [(0, "#E8FFC8", 0.9), (1, LIME, 0)], 0, 0, 0, 1)
            + '<mask id="hole"><rect width="72" height="72" fill="#FFFFFF"/><circle cx="36" cy="36" r="%s" fill="#000000"/></mask>' % f(HOLE))
    out = ['<g mask="url(#hole)">']
    out.append('  <circle cx="36" cy="36" r="35" fill="url(#halo)"/>')
    out.append('  <path d="M26 50 L22 71 L36 62 L50 71 L46 50 Z" fill="url(#tail)"/>')
    out.append('  <path d="M36 2 L58 26 L47 26 Q53 36 47 48 L25 48 Q19 36 25 26 L14 26 Z" fill="url(#beam)" '
               'stroke="#2E7D32" stroke-width="2.4" stroke-linejoin="round"/>')
    out.append('  <path d="M36 8 L50 23 M36 8 L22 23" stroke="#FFFFFF" stroke-width="2" stroke-linecap="round" opacity="0.9"/>')
    out.append('</g>')
    out.append('<circle cx="36" cy="36" r="%s" fill="none" stroke="#2E7D32" stroke-width="2.2"/>' % f(HOLE))
    out.append('<circle cx="36" cy="36" r="%s" fill="none" stroke="#FFFFFF" stroke-width="1.6" opacity="0.8"/>' % f(HOLE + 2.5))
    return svg(72, 72, out, defs)


def write_all(w):
    w.put("fishCross_technic", cross_fish(False))
    w.put("fishCrossDiagonal_technic", cross_fish(True))
    w.put("fishConning_technic", conning_fish())
    w.put("fishBombCross_technic", bomb(False))
    w.put("fishBombDiagonal_technic", bomb(True))
    w.put("fishLaserCross_technic", laser(False))
    w.put("fishLaserDiagonal_technic", laser(True))
    w.put("fishRock_technic", rock())
    w.put("fishShot_technic", shot())
    w.put("shield_technic", shield())
    w.put("fishDirectly_alienLaser2", directed())
