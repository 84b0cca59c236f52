#!/usr/bin/env python3
"""Writes a stress level for level 1's fixed layout (floor, exit, doors, keys, force field): the
outer walls, a square grid of pillars and imps standing between the pillars, one record per line.
The benchmarks and the fast-path equivalence test play it in place of level1.txt.

Usage: stresslevel.py OUTPUT_FILE [PILLARS_PER_SIDE [IMPS]]
Defaults: a 47 x 47 grid less the aisles (2,116 pillars) and 500 imps. The cross of aisles through the avatar's start
(x = -3650, z = 0) stays free of pillars so that it can walk.
"""
import sys

HALF = 5925          # level 1's outer walls stand at +-HALF
WALL_HEIGHT = 300
PILLAR = 80
START_X, START_Z = -3650, 0
AISLE = 200          # half the width of the free aisles through the start


def records(per_side, imp_count):
    out = []
    for x, z, sx, sz in ((0, -HALF, 12000, 150), (0, HALF, 12000, 150),
                         (-HALF, 0, 150, 11700), (HALF, 0, 150, 11700)):
        out.append((1, x, WALL_HEIGHT // 2, z, sx, WALL_HEIGHT, sz, 180 if sx > sz else 0, 0))
    spacing = (2 * HALF - 300) // per_side
    first = -HALF + 150 + spacing // 2
    centres = [first + i * spacing for i in range(per_side)]
    for i, x in enumerate(centres):
        for j, z in enumerate(centres):
            if abs(x - START_X) < AISLE or abs(z - START_Z) < AISLE:
                continue
            angle = 0 if (i + j) % 2 == 0 else 180
            out.append((1, x, WALL_HEIGHT // 2, z, PILLAR, WALL_HEIGHT, PILLAR, angle, 0))
    cells = [(x + spacing // 2, z + spacing // 2) for x in centres[:-1] for z in centres[:-1]
             if abs(x + spacing // 2 - START_X) > 600 or abs(z + spacing // 2 - START_Z) > 600]
    step = max(1, len(cells) // imp_count)
    for x, z in cells[::step][:imp_count]:
        out.append((2, x, 0, z, 0, 0, 0, 0, 0))
    return out


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    per_side = int(sys.argv[2]) if len(sys.argv) > 2 else 47
    imps = int(sys.argv[3]) if len(sys.argv) > 3 else 500
    with open(sys.argv[1], "w") as f:
        for r in records(per_side, imps):
            f.write(" ".join(str(int(v)) for v in r) + "\n")


if __name__ == "__main__":
    main()
