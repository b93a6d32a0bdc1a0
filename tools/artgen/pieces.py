#!/usr/bin/env python3
"""Writes the SVG sources of the grid pieces, effects, bosses and grids into
assets/art/Graphics. Run from anywhere: python3 tools/artgen/pieces.py"""

import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from pieces_svg import Writer  # noqa: E402
import pieces_fish  # noqa: E402
import pieces_technic  # noqa: E402
import pieces_effects  # noqa: E402
import pieces_big  # noqa: E402

FOLDER = os.path.join(HERE, "..", "..", "assets", "art", "Graphics")


def main():
    writer = Writer(os.path.normpath(FOLDER))
    only = set(sys.argv[1:])
    modules = [pieces_fish, pieces_technic, pieces_effects, pieces_big]
    for module in modules:
        if not only or module.__name__ in only:
            module.write_all(writer)
    print("%d sprites written" % len(writer.written))


if __name__ == "__main__":
    main()
