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
SAW_RADIUS = 122        # the saw blade model's world radius: it rolls on the floor
HEADPOLE_HALF = 88     # half the height of the head on a pole


class Level:
    def __init__(self):
        self.records = []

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
        """Wall pieces between the gaps. A piece of odd length grows by one unit at an end that is
        not a gap edge, so that its centre is a whole number and the gaps keep their exact width."""
        pieces, start = [], lo
        for a, b in sorted(gaps):
            if a > start:
                pieces.append((start, a, start == lo, False))
            start = b
        if hi > start:
            pieces.append((start, hi, start == lo, True))
        whole = []
        for a, b, outerA, outerB in pieces:
            if (a + b) % 2:
                assert outerA or outerB, "wall piece between two gaps has an odd length"
                a, b = (a - 1, b) if outerA else (a, b + 1)
            whole.append((a, b))
        return whole

    def add(self, *fields):
        assert len(fields) == 9
        assert all(f == int(f) for f in fields), "record with a fraction: %s" % (fields,)
        self.records.append(tuple(int(f) for f in fields))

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


def level2():
    """11000 by 15000. The blue key in a side room of the start area, the blue door east into the
    southern halls, a saw-blade corridor north to the yellow key, back through the yellow door to
    the red key, then across the force field corridor to the red door and the exit hall."""
    L = Level()
    L.perimeter(-4500, -6500, 6500, 8500)
    W, E, S, N = -4350, 6350, -6350, 8350  # inner faces of the perimeter

    # Long dividers.
    L.hwall(-3000, W, 4150, gaps=[(2000, 2700)])                    # start area / southern halls
    L.vwall(900, S, -1000, t=125, gaps=[(-5500, -4699), (-2175, -1625)])  # blue door line
    L.vwall(1025, -2225, -1575, t=125, status=1)                    # sealed behind the blue door
    L.hwall(-1000, 837, 4150)                                        # blue key room, south side
    L.hwall(700, 1075, 4150)                                         # blue key room, north side
    L.vwall(1075, 700, 2650, t=125, gaps=[(870, 1610)])             # yellow door line
    L.vwall(1200, 820, 1660, t=125, status=2)                       # sealed behind the yellow door
    L.hwall(2600, 1075, 4150)                                        # red key room, north side
    L.vwall(4150, -3000, 6000)                                       # saw corridor, west side
    L.vwall(5050, -3050, 6000, gaps=[(-1000, -500), (0, 500), (3400, 3900)])  # saw corridor, east side
    L.hwall(-3000, 5000, E)
    L.hwall(3550, W, 1600, gaps=[(-1400, -700)])                    # force field corridor, south side
    L.vwall(1550, 3500, 4700)                                        # force field corridor, east end
    L.hwall(4700, W, 4200, t=125, gaps=[(-75, 325)])                # red door line
    L.hwall(4825, -125, 375, t=125, status=3)                       # sealed behind the red door
    L.vwall(2000, 4762, N)                                           # exit hall / north-east room
    L.hwall(6000, 4100, 4200)

    # Start area: the player faces east; side rooms to the north and south.
    L.vwall(-2000, -2950, 2700, gaps=[(-1800, -1100), (1200, 1900)])
    L.hwall(-1200, -2000, 837, gaps=[(-1500, -800)])
    L.hwall(1000, W, -2000, gaps=[(-3400, -2700)])
    L.hwall(2500, -2000, 1075, gaps=[(-600, 100)])
    L.pillar(-3200, -1800, 300)
    L.pillar(-3200, 2400, 300)
    L.imp(-3000, -500)
    L.imp(-3600, 2000)
    L.imp(-500, 1800)
    L.imp(-400, -2400)
    L.bullets(-3800, -2500)
    L.bullets(300, 600)
    L.bullets(-400, -700)
    L.shells(-3900, 3000)
    L.medikit(-2600, 1500)
    L.headpole(-2300, -300, 0)
    L.twitcher(400, -2600, 90)

    # Blue key room, open to the start area.
    L.vwall(2400, -600, 700)
    L.imp(3000, -500)
    L.imp(3700, 200)
    L.bullets(1500, 300)
    L.shells(3700, -300)

    # Southern halls behind the blue door, and the south-west hall off them.
    L.vwall(2500, -5300, -3000)
    L.hwall(-4500, W, 0)
    L.pillar(3300, -4700, 300)
    L.pillar(-2000, -3800, 300)
    L.imp(2000, -2000)
    L.imp(3400, -1800)
    L.imp(1800, -4500)
    L.imp(3800, -5600)
    L.imp(-1500, -5400)
    L.imp(-3600, -3700)
    L.shells(-4000, -5900)
    L.bullets(-3800, -3400)
    L.medikit(-500, -3600)
    L.bullets(2000, -3100)
    L.shells(3600, -2600)
    L.bullets(6000, -5900)
    L.medikit(2100, -5900)
    L.headpole(5800, -3500, 180)
    L.twitcher(-3000, -5900, 0)

    # Saw corridor north to the yellow key, with alcoves to the east.
    for i, z in enumerate([-1800, -1000, 0, 900, 1800, 2700, 3800, 4800]):
        L.saw(4400 + 60 * (i % 4), z, 300 + 50 * (i % 5))
    L.hwall(-400, 5050, E)
    L.hwall(3300, 5050, E)
    L.hwall(-3000, 5050, E)
    L.shells(5800, -1800)
    L.medikit(5800, 2000)
    L.bullets(5800, 4500)
    L.imp(5700, -1000)
    L.imp(5700, 4200)

    # North-east room: the yellow key.
    L.hwall(6000, 5000, E)
    L.pillar(3600, 6900, 300)
    L.imp(3000, 6300)
    L.imp(5600, 7600)
    L.imp(2800, 7700)
    L.bullets(2500, 5400)
    L.shells(6000, 6500)
    L.bullets(4400, 7400)
    L.twitcher(3600, 5400, 270)

    # Red key room behind the yellow door, and the hall north of it.
    L.vwall(2800, 1300, 2650)
    L.imp(3500, 1400)
    L.imp(2400, 2200)
    L.medikit(3700, 2300)
    L.imp(3000, 3200)
    L.bullets(3900, 3100)
    L.shells(3400, 1800)

    # Force field corridor; the exit hall beyond the red door.
    L.shells(-4000, 4100)
    L.vwall(-2500, 4762, 7400)
    L.hwall(6200, -1500, 2000)
    L.vwall(500, 6200, 7700)
    L.pillar(-3400, 6200, 300)
    L.imp(-3500, 7500)
    L.imp(-400, 5600)
    L.imp(1300, 7000)
    L.imp(-1600, 7900)
    L.medikit(-3800, 5300)
    L.bullets(1400, 5400)
    L.bullets(-600, 5200)
    L.headpole(-1600, 7600, 0)
    L.headpole(-2200, 7000, 90)
    L.twitcher(-1000, 6900, 180)
    return L


def level3():
    """4000 by 4000, the bonus level. The player starts in the trap corridor; touching the white
    door brings the keys to its far end and sets the force field sweeping it. Behind the door, a
    short winding run past teleport boxes (back to just behind the door) and imp-spawn boxes (an
    imp waits near the exit) to the exit nook in the south-west."""
    L = Level()
    L.perimeter(-2000, -2000, 2000, 2000)
    N = 1850  # inner face of the perimeter

    L.vwall(-1500, -1200, N, t=60)                              # trap corridor, west side
    L.vwall(-650, -1200, N, t=75, gaps=[(425, 975)])            # trap corridor, east side: the door
    L.hwall(-1150, -1530, 1200)                                  # trap corridor's south end; south corridor
    L.hwall(-300, -N, -1470)                                     # closes the exit nook
    L.vwall(0, 200, 1300)                                        # first room behind the door
    L.hwall(250, -612, 50)
    L.hwall(800, -50, 1350)
    L.hwall(-350, -100, N)

    L.trigger(2, 600, 1600, 150, 0, 350)      # teleport box sweeping the north passage
    L.trigger(2, 800, 200, 150, 90, 300)      # across the middle band
    L.trigger(2, 300, -750, 150, 90, 250)     # across the lower band
    L.trigger(2, -700, -1520, 150, 90, 300)   # across the south corridor
    L.trigger(3, -350, -150, 150, 0, 0)       # imp-spawn boxes on the way
    L.trigger(3, 1500, -800, 150, 0, 0)
    L.trigger(3, 100, -1300, 150, 0, 0)
    return L


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "data"
    for n, build in [(1, level1), (2, level2), (3, level3)]:
        with open(os.path.join(out, "level%d.txt" % n), "w") as f:
            f.write(build().text())


if __name__ == "__main__":
    main()
