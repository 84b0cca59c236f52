#!/usr/bin/env python3
"""Writes data/level1.txt, data/level2.txt and data/level3.txt: nine integers per record, one
record per line. The layouts are drawn here as wall lines with gaps, so that walls overlap at their
corners, run along x (turned 180) or along z (turned 0), and doors sit in gaps of their own width.

Record codes: 1 wall, 2 imp, 3 pistol ammunition, 4 shell box, 5 medikit, 6 saw blade,
7 head on a pole, 8 twitcher (levels 1 and 2); 1 wall, 2 teleport box, 3 imp-spawn box (level 3).
Usage: levelgen.py OUTPUT_FOLDER
"""
import os
import sys

WALL_HEIGHT = 300
SAW_RADIUS = 120        # the saw blade model's world radius: it rolls on the floor
HEADPOLE_HALF = 90      # half the height of the head on a pole


class Level:
    def __init__(self):
        self.records = []

    def add(self, *fields):
        assert len(fields) == 9
        self.records.append(tuple(int(round(f)) for f in fields))

    # A wall along x at z, from x1 to x2 (outer ends), with open gaps (a, b) left in it.
    def hwall(self, z, x1, x2, t=100, status=0, gaps=()):
        for a, b in self._pieces(x1, x2, gaps):
            self.add(1, (a + b) / 2, WALL_HEIGHT / 2, z, b - a, WALL_HEIGHT, t, 180, status)

    # A wall along z at x, from z1 to z2, with gaps.
    def vwall(self, x, z1, z2, t=100, status=0, gaps=()):
        for a, b in self._pieces(z1, z2, gaps):
            self.add(1, x, WALL_HEIGHT / 2, (a + b) / 2, t, WALL_HEIGHT, b - a, 0, status)

    # A square pillar.
    def pillar(self, x, z, size=200):
        self.add(1, x, WALL_HEIGHT / 2, z, size, WALL_HEIGHT, size, 0, 0)

    @staticmethod
    def _pieces(lo, hi, gaps):
        pieces, start = [], lo
        for a, b in sorted(gaps):
            if a > start:
                pieces.append((start, a))
            start = b
        if hi > start:
            pieces.append((start, hi))
        return pieces

    def perimeter(self, x1, z1, x2, z2, t=150):
        """Closes the rectangle x1..x2, z1..z2 (the floor) with walls `t` thick inside its edge."""
        h = t / 2
        self.hwall(z1 + h, x1, x2, t)
        self.hwall(z2 - h, x1, x2, t)
        self.vwall(x1 + h, z1 + t, z2 - t, t)
        self.vwall(x2 - h, z1 + t, z2 - t, t)

    def imp(self, x, z):
        self.add(2, x, 0, z, 0, 0, 0, 0, 0)

    def bullets(self, x, z):
        self.add(3, x, 0, z, 0, 0, 0, 0, 1)

    def shells(self, x, z):
        self.add(4, x, 0, z, 0, 0, 0, 0, 2)

    def medikit(self, x, z, angle=0):
        self.add(5, x, 0, z, 0, 0, 0, angle, 0)

    def saw(self, x, z, speed):
        # Starts rolling toward +x, so it spins the way the rule sets after turning at the low end.
        self.add(6, x, SAW_RADIUS, z, 0, 0, 0, -250, speed)

    def headpole(self, x, z, angle=0):
        self.add(7, x, HEADPOLE_HALF, z, 0, 0, 0, angle, 0)

    def twitcher(self, x, z, angle=0):
        self.add(8, x, 0, z, 0, 0, 0, angle, 0)

    def trigger(self, code, x, z, size, angle, speed, height=200):
        self.add(code, x, height / 2, z, size, height, size, angle, speed)

    def text(self):
        return "".join(" ".join(str(f) for f in r) + "\n" for r in self.records)


def level1():
    """12000 by 12000. Blue key in the west hall, blue door south to the long south corridors,
    saw blades guarding the red key room in the south-east, red door north into a winding
    east wing, the north corridor back west to the yellow key, the force field corridor east to
    the yellow door, and the exit at the far end of the last hall."""
    L = Level()
    L.perimeter(-6000, -6000, 6000, 6000)
    E = 5850  # inner face of the perimeter

    # Long dividers.
    L.hwall(-3400, -E, 2650, t=75, gaps=[(-2400, -1800)])          # blue door line
    L.hwall(-3475, -2450, -1750, t=75, status=1)                    # sealed behind the blue door
    L.vwall(2600, -E, 4950, gaps=[(-5500, -4800)])                  # east wing divider
    L.hwall(-1300, 2650, E, t=75, gaps=[(3400, 4000)])              # red door line
    L.hwall(-1225, 3350, 4050, t=75, status=3)                      # sealed behind the red door
    L.hwall(1050, -E, 2600)                                          # force field corridor, south side
    L.hwall(2250, -E, 2600, gaps=[(-4200, -3500)])                  # force field corridor, north side
    L.vwall(-1800, 1000, 2300, t=75, gaps=[(1150, 1850)])           # yellow door line
    L.vwall(-1725, 1100, 1900, t=75, status=2)                      # sealed behind the yellow door
    L.hwall(4950, -E, E, gaps=[(-4600, -3900), (-1200, -600), (1200, 1800), (4300, 5000)])  # north corridor

    # West hall: the start, the blue key below a cross wall.
    L.vwall(-2700, -3362, 1000, gaps=[(-2700, -2000), (-200, 500)])
    L.hwall(-1600, -E, -3300)
    L.pillar(-4600, -700)
    L.pillar(-4600, -2600)
    L.imp(-4300, -2500)
    L.imp(-3000, -2900)
    L.bullets(-5300, -2000)
    L.headpole(-5500, 700, 45)

    # Central rooms: the shotgun, the blue door in the south wall.
    L.hwall(-1100, -2650, 1500)
    L.vwall(600, -3362, -1100, gaps=[(-2700, -2100)])
    L.vwall(-600, -600, 1000)
    L.pillar(1400, 300, 300)
    L.imp(-400, -2300)
    L.imp(1300, -400)
    L.shells(2200, -3100)
    L.bullets(1900, -2000)
    L.bullets(-1700, 600)
    L.medikit(-2300, -1500)
    L.twitcher(-100, -1600, 90)

    # South corridors: west along the upper one, through the gap, east along the lower one.
    L.hwall(-4600, -E, 2600, gaps=[(-4200, -3500)])
    L.pillar(-500, -5250, 300)
    L.pillar(1500, -5250, 300)
    L.imp(-4400, -5200)
    L.bullets(-3850, -4000)
    L.shells(-5300, -5400)
    L.bullets(2200, -5500)
    L.headpole(1000, -4000, 0)
    L.twitcher(-1200, -5600, 90)

    # South-east: saw blades guard the corridor between the entry and the red key room.
    L.vwall(4050, -E, -1337, gaps=[(-5500, -4800), (-2200, -1500)])
    L.vwall(5150, -E, -1337, gaps=[(-3100, -2600)])
    L.hwall(-4450, 2650, 4000)
    L.saw(4400, -4000, 350)
    L.saw(4600, -3500, 450)
    L.saw(4800, -3000, 300)
    L.saw(4500, -2550, 500)
    L.medikit(5500, -2850)
    L.shells(5500, -2400)
    L.imp(3000, -3000)
    L.imp(3300, -2000)
    L.bullets(3000, -5300)
    L.headpole(3300, -4000, 90)

    # East wing after the red door: a winding climb to the north corridor.
    L.hwall(700, 2600, 5000)
    L.hwall(2550, 3500, E)
    L.pillar(4200, 1650, 300)
    L.imp(3800, -500)
    L.imp(3600, 3800)
    L.medikit(5300, 0)
    L.shells(3100, 1600)
    L.bullets(5400, 4500)
    L.twitcher(5500, 3000, 180)

    # North corridor and the rooms off it.
    L.vwall(400, 2300, 4950, gaps=[(3300, 3900)])
    L.imp(1500, 5400)
    L.shells(2100, 3000)
    L.medikit(-800, 2800)
    L.bullets(-2800, 5400)
    L.headpole(0, 4300, 0)

    # North-west room: the yellow key behind a cross wall.
    L.vwall(-1800, 2250, 4950)
    L.hwall(3900, -5200, -2700)
    L.imp(-2700, 3300)
    L.imp(-4600, 3000)
    L.bullets(-5400, 4500)
    L.twitcher(-2400, 4500, 270)

    # Force field corridor and the last hall.
    L.shells(-5400, 1600)
    L.vwall(0, 1100, 1750)
    L.vwall(1300, 1550, 2200)
    L.imp(700, 1700)
    L.imp(2000, 1500)
    L.medikit(-1200, 1900)
    return L


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "data"
    for n, build in [(1, level1)]:
        with open(os.path.join(out, "level%d.txt" % n), "w") as f:
            f.write(build().text())


if __name__ == "__main__":
    main()
