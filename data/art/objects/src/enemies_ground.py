"""Ground enemies: mushroom, turtles and their shells (plain, armoured,
winged), hedgehog, frog, caterpillar, bomb, and the rarer families (crab,
wolf, ghost, zombie, reindeer, spiked turtle, earthworm). All face right
except the frog, which faces left."""

import math

from house_style import *
from lib import *
from registry import add, section

CAP = Pal("#c8407a", "#e86a9e", "#9a2a5a")     # mushroom cap
SKIN = Pal("#b9e36a", "#d6f59a", "#8cbf45")    # turtle skin
SHELL = Pal("#3fae5a", "#66cc78", "#2a8442")
ARMOUR = Pal("#6f86a8", "#9ab0cf", "#4e6384")
FEET = Pal("#6b3f22", "#8a5632", "#4a2a14")
HEDGEHOG = Pal("#8a5a3a", "#a8764f", "#66402a")
FROG = Pal("#5fc44a", "#8ee06a", "#3f9a2b")
WORM = Pal("#8fd14a", "#b4ea72", "#68a82e")
BOMB = Pal("#3a3344", "#5e566c", "#221d29")
CRAB = Pal("#f0603f", "#ff8a68", "#c04026")
WOLF = Pal("#8a93a8", "#aab3c6", "#666e82")
GHOST = Pal("#eef4ff", "#ffffff", "#bfcbe6")
ZOMBIE = Pal("#8fbf7a", "#add99a", "#6e9c5a")
DEER = Pal("#b07a4a", "#cc955f", "#8a5a32")


def feet(xs, y, frame, pal=FEET, rx=15, ry=9, lift=6):
    """Two feet that swap forward / back with the frame."""
    out = []
    for k, x in enumerate(xs):
        dx = (6 if (k + frame) % 2 == 0 else -6)
        dy = -lift if (k + frame) % 2 == 0 else 0
        out.append(banded(ellipse(x + dx, y + dy, rx, ry), pal, 5, depth=0.5))
    return "\n".join(out)


# --- mushroom -------------------------------------------------------------

def mushroom(frame, dead=False):
    if dead:
        return [banded(ellipse(64, 118, 56, 9), FEET, 5, depth=0.4),
                banded(rect(30, 96, 68, 22, 10), CREAM, 5, depth=0.5),
                banded(path("M8 104 Q10 72 64 70 Q118 72 120 104 Z", (8, 70, 112, 34)), CAP, 6),
                circle(40, 86, 6).el(fill=WHITE), circle(84, 84, 7).el(fill=WHITE),
                dead_eye(52, 107, 4, 4), dead_eye(78, 107, 4, 4)]
    bob = 2 if frame == 1 else 0
    p = [feet((40, 86), 114, frame)]
    p.append(banded(rect(28, 54 + bob, 74, 58, 24), CREAM, 6))
    cap = path("M6 70 Q4 40 30 24 Q64 4 98 24 Q124 40 122 70 Q110 80 64 80 Q18 80 6 70 Z", (4, 8, 120, 72))
    p.append(group([banded(cap, CAP, 6),
                    banded(ellipse(40, 40, 11, 9), CREAM, 4, depth=0.4),
                    banded(ellipse(80, 30, 9, 7), CREAM, 4, depth=0.4),
                    banded(ellipse(104, 56, 7, 8), CREAM, 4, depth=0.4),
                    banded(ellipse(22, 60, 6, 7), CREAM, 4, depth=0.4)], transform="translate(0 %d)" % bob))
    p.append(eye(60, 90 + bob, 10, 13, (0.5, 0.2), sw=4, lid=22, lid_fill=CREAM.base))
    p.append(eye(88, 90 + bob, 10, 13, (0.5, 0.2), sw=4, lid=-22, lid_fill=CREAM.base))
    p.append(curve("M66 106 Q76 102 86 106", INK, 4))
    return p


# --- turtles --------------------------------------------------------------

def shell_dome(shell, rim=CREAM, pattern=True, armour=False, spin=0):
    p = [banded(path("M14 88 Q12 34 60 28 Q106 30 108 88 Z", (12, 28, 96, 60)), shell, 6)]
    if pattern:
        g = []
        for cx, cy in [(40, 58), (64, 48), (86, 62)]:
            cx2 = 32 + ((cx - 32 + spin) % 60)
            pts = [(cx2 + 11 * math.cos(a), cy + 11 * math.sin(a)) for a in [math.pi / 3 * k + math.pi / 6 for k in range(6)]]
            g.append(closed_path(pts).el(fill=shell.shade))
            g.append(closed_path([(x - 2, y - 2) for x, y in pts]).el(transform="translate(%s %s) scale(0.55) translate(%s %s)" % (
                num(cx2), num(cy), num(-cx2), num(-cy)), fill=shell.hi))
        p.append("\n".join(g))
    if armour:
        for cx, cy in [(30, 70), (50, 46), (76, 44), (96, 68)]:
            p.append(circle(cx, cy, 4.5).el(fill=STEEL.hi, stroke=INK, stroke_width=2.5))
        p.append(curve("M24 62 Q60 24 98 62", STEEL.hi, 5))
    p.append(outline(path("M14 88 Q12 34 60 28 Q106 30 108 88 Z", (12, 28, 96, 60))))
    p.append(banded(rect(8, 80, 106, 16, 8), rim, 5, depth=0.5))
    return "\n".join(p)


def turtle(frame, shell=SHELL, armour=False, wings=None, spiked=False):
    p = []
    if wings is not None:
        p.append(group([wing(52, 48, wings)], transform="translate(52 48) scale(1.15) translate(-52 -48)"))
    p.append(flat(closed_path([(14, 88), (2, 96), (18, 98)]), SKIN.base, 4))
    p.append(feet((36, 84), 108, frame, SKIN, 13, 10, 5))
    p.append(tube([(92, 84), (104, 62)], 18, SKIN))
    p.append(shell_dome(shell, CREAM if not armour else STEEL, pattern=not armour, armour=armour))
    if spiked:
        for x in (30, 52, 74, 94):
            top = 20 if x in (52, 74) else 34
            p.append(banded(closed_path([(x - 9, 44 if x in (52, 74) else 56), (x, top), (x + 9, 44 if x in (52, 74) else 56)]),
                            CREAM, 4, depth=0.4))
    p.append(banded(ellipse(106, 52, 19, 17), SKIN, 5))
    if armour:
        p.append(banded(path("M88 48 Q88 30 106 30 Q124 30 124 48 Z", (88, 30, 36, 18)), ARMOUR, 5, depth=0.5))
    p.append(eye(112, 52, 7, 9, (0.6, 0), brow=15 if not armour else None, sw=3.5))
    p.append(curve("M110 64 Q116 66 122 62", INK, 3.5))
    return p


def wing(cx, cy, up):
    """A white feathered wing on the back, raised (up=1) or lowered (0)."""
    if up:
        d = "M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            num(cx), num(cy + 10), num(cx - 30), num(cy - 30), num(cx - 6), num(cy - 38),
            num(cx - 4), num(cy - 22), num(cx + 12), num(cy - 30), num(cx + 14), num(cy - 6), num(cx), num(cy + 10))
        box = (cx - 30, cy - 38, 44, 48)
    else:
        d = "M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            num(cx), num(cy), num(cx - 40), num(cy - 4), num(cx - 44), num(cy + 18),
            num(cx - 26), num(cy + 12), num(cx - 22), num(cy + 24), num(cx - 8), num(cy + 18), num(cx), num(cy))
        box = (cx - 44, cy - 4, 44, 28)
    return banded(path(d, box), SNOW, 5, depth=0.5)


def turtle_shell(shell=SHELL, armour=False, spin=None):
    p = [group([shell_dome(shell, CREAM if not armour else STEEL, pattern=not armour, armour=armour, spin=spin or 0)],
               transform="translate(0 16)")]
    if spin is None:
        # Eyes peeking out from under the shell.
        p.append(ellipse(64, 104, 26, 8).el(fill=INK))
        p.append(circle(56, 103, 3).el(fill=WHITE))
        p.append(circle(72, 103, 3).el(fill=WHITE))
    else:
        for y in (50, 70, 90):
            p.append(line([(0, y + spin % 8), (10, y + spin % 8)], WHITE, 5, opacity=0.8))
    return p


# --- hedgehog -------------------------------------------------------------

def hedgehog(frame):
    p = [feet((44, 84), 114, frame, FEET, 12, 8, 5)]
    spikes = []
    cx, cy, R = 56, 76, 48
    for k in range(9):
        a0 = math.pi * (1.05 + k * 0.11)
        a1 = a0 + 0.055
        a2 = a0 + 0.11
        spikes += [(cx + R * 0.8 * math.cos(a0), cy + R * 0.8 * math.sin(a0)),
                   (cx + R * 1.25 * math.cos(a1), cy + R * 1.2 * math.sin(a1)),
                   (cx + R * 0.8 * math.cos(a2), cy + R * 0.8 * math.sin(a2))]
    spikes += [(cx + R * 0.9, cy + 10), (cx - R * 0.9, cy + 20)]
    p.append(banded(closed_path(spikes), HEDGEHOG, 6))
    p.append(banded(ellipse(66, 80, 42, 32), HEDGEHOG, 6))
    p.append(banded(path("M76 110 Q64 80 84 60 Q108 50 120 80 Q124 104 100 110 Z", (64, 50, 60, 60)), CREAM, 5))
    p.append(banded(circle(120, 86, 7), PINK, 4, depth=0.4))
    p.append(eye(96, 74, 7, 9, (0.6, 0.1), brow=18, sw=3.5))
    p.append(curve("M98 98 Q106 102 112 98", INK, 3.5))
    return p


# --- frog (faces left) ------------------------------------------------------

def frog(frame, dead=False):
    if dead:
        return [banded(ellipse(64, 112, 58, 14), FROG, 6),
                banded(ellipse(44, 98, 12, 8), FROG, 5, depth=0.4), banded(ellipse(84, 98, 12, 8), FROG, 5, depth=0.4),
                dead_eye(44, 98, 4.5, 4), dead_eye(84, 98, 4.5, 4)]
    p = []
    if frame == 0:
        p.append(banded(ellipse(88, 108, 26, 14), FROG, 6))
        p.append(banded(ellipse(64, 84, 50, 34), FROG, 6))
        p.append(banded(ellipse(58, 96, 32, 20), CREAM, 5, depth=0.5))
        p.append(banded(ellipse(36, 116, 16, 7), FROG, 5, depth=0.4))
        p.append(banded(ellipse(70, 118, 16, 7), FROG, 5, depth=0.4))
        ey = 52
    else:
        p.append(tube([(80, 78), (104, 98), (112, 116)], 16, FROG))
        p.append(banded(ellipse(64, 66, 44, 30), FROG, 6))
        p.append(banded(ellipse(58, 76, 28, 16), CREAM, 5, depth=0.5))
        p.append(tube([(40, 84), (26, 104)], 12, FROG))
        ey = 36
    for ex in (42, 78):
        p.append(banded(circle(ex, ey, 17), FROG, 5, depth=0.5))
        p.append(eye(ex, ey - 1, 10, 11, (-0.4, 0), sw=3.5))
    p.append(curve("M26 %s Q50 %s 74 %s" % (num(ey + 26), num(ey + 38), num(ey + 26)), INK, 4))
    p.append(blush(30, ey + 20, 6, 4))
    return p


# --- caterpillar ----------------------------------------------------------

def caterpillar(frame, attack=False, dead=False):
    pal = WORM if not attack else Pal("#f08a3a", "#ffb060", "#c8641c")
    p = []
    if dead:
        for k, x in enumerate((22, 46, 70)):
            p.append(banded(ellipse(x, 116, 16, 9), pal, 5, depth=0.4))
        p.append(banded(ellipse(98, 110, 24, 14), pal, 5, depth=0.5))
        p.append(dead_eye(92, 108, 4, 4))
        p.append(dead_eye(108, 108, 4, 4))
        return p
    segs = [(22, 98), (44, 92), (66, 98)]
    for k, (x, y) in enumerate(segs):
        dy = -6 if (k + frame) % 2 == 0 else 0
        p.append(line([(x, y + dy + 14), (x, 124)], INK, 5))
        p.append(banded(circle(x, y + dy, 17), pal, 5, depth=0.6))
        p.append(circle(x + 2, y + dy + 5, 4).el(fill=pal.shade))
    hy = 78 - (4 if frame else 0)
    p.append(line([(86, hy - 24), (80, hy - 40)], INK, 4))
    p.append(line([(104, hy - 24), (112, hy - 40)], INK, 4))
    p.append(circle(80, hy - 42, 5).el(fill=RED.base, stroke=INK, stroke_width=3))
    p.append(circle(112, hy - 42, 5).el(fill=RED.base, stroke=INK, stroke_width=3))
    p.append(banded(circle(96, hy, 26), pal, 6))
    p.append(eye(92, hy - 4, 7, 9, (0.6, 0.1), brow=18 if attack else None, sw=3.5))
    p.append(eye(110, hy - 4, 6, 8, (0.6, 0.1), brow=-18 if attack else None, sw=3.5))
    if attack:
        p.append(flat(path("M92 %s Q104 %s 116 %s Q106 %s 92 %s Z" % (num(hy + 10), num(hy + 8), num(hy + 8), num(hy + 20), num(hy + 10)),
                              (92, hy + 8, 24, 12)), "#7a1f1f", 3))
    else:
        p.append(curve("M96 %s Q104 %s 112 %s" % (num(hy + 12), num(hy + 17), num(hy + 12)), INK, 3.5))
    return p


# --- bomb -----------------------------------------------------------------

def bomb(frame):
    p = [banded(circle(60, 74, 46), BOMB, 6),
         banded(rect(50, 18, 24, 16, 4), IRON, 5, depth=0.4),
         curve("M62 20 Q66 4 84 8", INK, 9), curve("M62 20 Q66 4 84 8", "#c98a4b", 4.5)]
    spark = 10 if frame == 0 else 14
    p.append(star_shape(88, 8, spark, 0.4, points=6, turn=frame * 0.3).el(fill=FIRE.hi, stroke=FIRE.shade, stroke_width=3))
    p.append(circle(88, 8, 4).el(fill=WHITE))
    p.append(curve("M30 52 Q36 38 50 34", WHITE, 6, opacity=0.5))
    p.append(eye(50, 72, 10, 12, (0.5, 0.2), sw=4, lid=22, lid_fill=BOMB.base))
    p.append(eye(78, 72, 10, 12, (0.5, 0.2), sw=4, lid=-22, lid_fill=BOMB.base))
    p.append(curve("M56 98 Q68 92 80 98", WHITE, 4))
    p.append(feet((44, 76), 120, 0, FEET, 12, 6, 0))
    return p


def explosion():
    pts = star_points(128, 128, 122, 0.62, points=12)
    p = [flat(closed_path(pts), FIRE.shade, 8),
         closed_path(star_points(128, 128, 96, 0.62, points=12, turn=0.26)).el(fill=LAVA.base),
         closed_path(star_points(128, 128, 66, 0.6, points=10, turn=0.1)).el(fill=FIRE.hi),
         circle(128, 128, 34).el(fill="#fff6c8")]
    for cx, cy, r in [(40, 60, 16), (206, 70, 12), (196, 200, 18), (60, 196, 12)]:
        p.append(banded(circle(cx, cy, r), Pal("#8a8a94", "#b0b0ba", "#5f5f6a"), 5, depth=0.5))
    return p


# --- rarer families -------------------------------------------------------

def crab(frame):
    p = []
    for k, x in enumerate((26, 40, 88, 102)):
        kx = -8 if x < 64 else 8
        up = 4 if (k + frame) % 2 else 0
        p.append(line([(x, 96), (x + kx, 110 - up), (x + kx * 1.5, 124 - up)], INK, 9))
        p.append(line([(x, 96), (x + kx, 110 - up), (x + kx * 1.5, 124 - up)], CRAB.shade, 4))
    for x, s in ((16, -1), (112, 1)):
        lift = -6 if frame else 0
        p.append(tube([(64 + s * 34, 80), (x, 58 + lift)], 10, CRAB))
        p.append(banded(path("M%s %s q%s -22 %s -6 q%s 2 %s 12 q%s 10 %s 2 Z" % (
            num(x - 14 * s), num(52 + lift), num(10 * s), num(28 * s), num(-2 * s), num(-6 * s), num(-14 * s), num(-22 * s)),
            (x - 16, 30 + lift, 32, 32)), CRAB, 5, depth=0.5))
    p.append(banded(ellipse(64, 86, 42, 24), CRAB, 6))
    for x in (52, 76):
        p.append(line([(x, 66), (x, 48)], INK, 5))
        p.append(eye(x, 44, 8, 9, (0.2, 0.1), sw=3.5))
    p.append(curve("M54 94 Q64 100 74 94", INK, 4))
    return p


def wolf(frame, dead=False):
    p = []
    legs = [(34, 88), (48, 88), (84, 88), (98, 88)]
    for k, (x, y) in enumerate(legs):
        sw_ = (10 if (k + frame) % 2 else -10) if not dead else 0
        p.append(tube([(x, y), (x + sw_ * 0.5, 108), (x + sw_, 122)], 11, WOLF))
    p.append(tube([(20, 70), (4, 50), (10, 36)], 14, WOLF))
    p.append(banded(ellipse(64, 76, 46, 24), WOLF, 6))
    p.append(ellipse(62, 90, 28, 8).el(fill=GHOST.base))
    hy = 50
    p.append(banded(closed_path([(84, hy - 4), (90, hy - 34), (104, hy - 12)]), WOLF, 5, depth=0.4))
    p.append(banded(path("M84 %s Q84 %s 102 %s Q114 %s 124 %s Q128 %s 120 %s Q104 %s 92 %s Q84 %s 84 %s Z" % (
        num(hy), num(hy - 20), num(hy - 18), num(hy - 12), num(hy - 2), num(hy + 8), num(hy + 12), num(hy + 20), num(hy + 18),
        num(hy + 12), num(hy)), (84, hy - 20, 44, 40)), WOLF, 6))
    p.append(ellipse(112, hy + 10, 10, 6).el(fill=GHOST.base))
    p.append(circle(123, hy - 1, 4.5).el(fill=INK))
    if dead:
        p.append(dead_eye(100, hy - 6, 4.5, 4))
    else:
        p.append(eye(100, hy - 6, 6, 7, (0.6, 0.1), sw=3.5, lid=20, lid_fill=WOLF.base))
        p.append(flat(closed_path([(108, hy + 14), (111, hy + 20), (114, hy + 14)]), WHITE, 2.5))
    return p


def ghost(frame, dead=False):
    sway = 6 if frame else -6
    body = path("M20 110 Q16 30 64 22 Q112 30 108 110 Q98 %s 86 112 Q76 %s 64 112 Q52 %s 42 112 Q32 %s 20 110 Z" % (
        num(122 + sway), num(100 - sway), num(122 + sway), num(100 - sway)), (16, 22, 96, 100))
    p = [group([banded(body, GHOST, 6)], opacity=0.92)]
    p.append(banded(ellipse(108, 76 + sway * 0.5, 10, 7), GHOST, 5, depth=0.4))
    p.append(banded(ellipse(22, 80 - sway * 0.5, 9, 6), GHOST, 5, depth=0.4))
    if dead:
        p += [dead_eye(58, 62, 6, 5), dead_eye(88, 62, 6, 5)]
    else:
        p.append(ellipse(60, 62, 8, 12).el(fill=INK))
        p.append(ellipse(88, 62, 8, 12).el(fill=INK))
        p.append(circle(62, 57, 3).el(fill=WHITE))
        p.append(circle(90, 57, 3).el(fill=WHITE))
    p.append(ellipse(76, 88, 9, 7).el(fill=INK))
    p.append(blush(46, 78, 7, 4, "#ff9cc8"))
    p.append(blush(102, 78, 7, 4, "#ff9cc8"))
    return p


def zombie(frame, dead=False):
    if dead:
        return [banded(ellipse(64, 114, 54, 12), Pal("#6a5a8a", "#8a7aaa", "#4a3c66"), 5, depth=0.5),
                banded(ellipse(92, 100, 24, 20), ZOMBIE, 6), dead_eye(86, 96, 4, 4), dead_eye(102, 96, 4, 4)]
    p = [tube([(52, 92), (46 + (8 if frame else -4), 122)], 14, Pal("#4a3c66", "#6a5a8a", "#322848")),
         tube([(72, 92), (78 + (-8 if frame else 4), 122)], 14, Pal("#4a3c66", "#6a5a8a", "#322848")),
         banded(rect(40, 58, 48, 42, 12), Pal("#6a5a8a", "#8a7aaa", "#4a3c66"), 6),
         tube([(70, 68), (110, 70 + (4 if frame else 0))], 12, ZOMBIE),
         banded(circle(70, 38, 28), ZOMBIE, 6),
         eye(72, 36, 7, 8, (0.5, 0.2), sw=3.5), eye(92, 36, 6, 7, (0.5, 0.3), sw=3.5),
         line([(70, 54), (78, 52), (84, 55), (92, 52)], INK, 3.5),
         line([(52, 22), (56, 30), (48, 34)], ZOMBIE.shade, 3)]
    return p


def reindeer(frame, horns=True, dead=False):
    p = []
    for k, x in enumerate((36, 48, 84, 96)):
        sw_ = (8 if (k + frame) % 2 else -8) if not dead else 0
        p.append(tube([(x, 84), (x + sw_, 122)], 10, DEER))
    p.append(banded(ellipse(64, 76, 42, 22), DEER, 6))
    p.append(ellipse(60, 88, 24, 7).el(fill=CREAM.base))
    p.append(tube([(92, 68), (104, 44)], 16, DEER))
    if horns:
        for s in (-1, 1):
            base = (104 + 4 * s, 24)
            horn = [base, (base[0] + 6 * s, 10), (base[0] + 12 * s, 4)]
            tine = [(base[0] + 4 * s, 14), (base[0] + 14 * s, 16)]
            p.append(line(horn, INK, 9))
            p.append(line(tine, INK, 9))
            p.append(line(horn, "#e8d3a8", 4.5))
            p.append(line(tine, "#e8d3a8", 4.5))
    p.append(banded(ellipse(108, 36, 18, 16), DEER, 6))
    p.append(circle(124, 40, 6).el(fill=RED.base, stroke=INK, stroke_width=3))
    p.append(dead_eye(106, 32, 4, 4) if dead else eye(108, 32, 6, 7, (0.6, 0.1), sw=3.5))
    return p


def earthworm(frame, dead=False):
    p = [banded(ellipse(64, 120, 50, 10), SOIL, 5, depth=0.5)]
    if dead:
        p.append(banded(path("M44 118 Q44 96 64 96 Q84 96 84 118 Z", (44, 96, 40, 22)), PINK, 5))
        p.append(dead_eye(58, 106, 3.5, 3.5))
        p.append(dead_eye(72, 106, 3.5, 3.5))
        return p
    lean = 8 if frame else -8
    body = "M46 118 Q%s 70 %s 40 Q64 20 %s 40 Q%s 70 82 118 Z" % (num(44 + lean), num(46 + lean), num(82 + lean), num(84 + lean))
    p.append(banded(path(body, (40, 24, 52, 94)), PINK, 6))
    for y in (70, 88, 104):
        p.append(curve("M%s %s q16 6 32 0" % (num(48 + lean * (118 - y) / 80), num(y)), PINK.shade, 4))
    p.append(eye(56 + lean, 44, 6, 8, (0.3, 0.1), sw=3.5))
    p.append(eye(74 + lean, 44, 6, 8, (0.3, 0.1), sw=3.5))
    p.append(banded(ellipse(64, 120, 50, 8), SOIL, 5, depth=0.4))
    for x in (26, 98):
        p.append(circle(x, 112, 6).el(fill=SOIL.shade, stroke=INK, stroke_width=3))
    return p


def draw():
    section("Ground enemies")
    add("enemy_nam", 1, 1, "enemyNamPrefab (EnemyNam, mushroom); also ENEMY_HUOU", mushroom(0), "rest picture = enemy_nam_1")
    for f in range(2):
        add("enemy_nam_%d" % (f + 1), 1, 1, "EnemyNam Move", mushroom(f), "frame %d of 2" % (f + 1))
    add("enemy_nam_dead", 1, 1, "EnemyNam Die (squashed)", mushroom(0, True))

    add("enemy_rua", 1, 1, "enemyRuaPrefab (EnemyRua, turtle)", turtle(0), "rest picture = enemy_rua_1")
    for f in range(2):
        add("enemy_rua_%d" % (f + 1), 1, 1, "EnemyRua Move", turtle(f), "frame %d of 2" % (f + 1))
    for f in range(2):
        add("enemy_rua_fly_%d" % (f + 1), 1, 1, "EnemyRua Fly (winged, and hopping)", turtle(f, wings=1 - f),
            "frame %d of 2" % (f + 1))
    add("enemy_rua_shell", 1, 1, "EnemyRua Cover (resting shell; the stomped look)", turtle_shell())
    add("enemy_rua_dead", 1, 1, "EnemyRua stomped look (same as the resting shell)", turtle_shell())
    for f in range(3):
        add("enemy_rua_shell_spin_%d" % (f + 1), 1, 1, "EnemyRua CoverRotate (spinning shell)", turtle_shell(spin=f * 20),
            "frame %d of 3" % (f + 1))

    add("enemy_rua_ao_giap", 1, 1, "enemyRuaAoGiapPrefab (armoured, bullet-proof turtle); also ENEMY_CHO_SOI",
        turtle(0, ARMOUR, True), "rest picture = enemy_rua_ao_giap_1")
    for f in range(2):
        add("enemy_rua_ao_giap_%d" % (f + 1), 1, 1, "armoured turtle Move", turtle(f, ARMOUR, True), "frame %d of 2" % (f + 1))
    for f in range(2):
        add("enemy_rua_ao_giap_fly_%d" % (f + 1), 1, 1, "armoured turtle Fly", turtle(f, ARMOUR, True, wings=1 - f),
            "frame %d of 2" % (f + 1))
    add("enemy_rua_ao_giap_shell", 1, 1, "armoured turtle Cover (resting shell)", turtle_shell(ARMOUR, True))
    add("enemy_rua_ao_giap_dead", 1, 1, "armoured turtle stomped look (resting shell)", turtle_shell(ARMOUR, True))
    for f in range(3):
        add("enemy_rua_ao_giap_shell_spin_%d" % (f + 1), 1, 1, "armoured turtle CoverRotate",
            turtle_shell(ARMOUR, True, spin=f * 20), "frame %d of 3" % (f + 1))

    add("enemy_nhim", 1, 1, "enemyNhimPrefab (EnemyNhim, hedgehog; stomping it hurts); also ENEMY_HUOU_SUNG",
        hedgehog(0), "rest picture = enemy_nhim_1")
    for f in range(2):
        add("enemy_nhim_%d" % (f + 1), 1, 1, "EnemyNhim Move", hedgehog(f), "frame %d of 2" % (f + 1))

    add("enemy_ech", 1, 1, "enemyEchPrefab (EnemyEch, frog; faces LEFT)", frog(0), "rest picture = enemy_ech_1")
    add("enemy_ech_1", 1, 1, "EnemyEch Idle", frog(0), "frame 1: sitting")
    add("enemy_ech_2", 1, 1, "EnemyEch Jump", frog(1), "frame 2: leaping")
    add("enemy_ech_dead", 1, 1, "EnemyEch squashed", frog(0, True))

    add("enemy_sau", 1, 1, "enemySauPrefab (EnemySau, caterpillar)", caterpillar(0), "rest picture = enemy_sau_1")
    for f in range(2):
        add("enemy_sau_%d" % (f + 1), 1, 1, "EnemySau Move", caterpillar(f), "frame %d of 2" % (f + 1))
    for f in range(2):
        add("enemy_sau_attack_%d" % (f + 1), 1, 1, "EnemySau Attack (chasing)", caterpillar(f, attack=True),
            "frame %d of 2" % (f + 1))
    add("enemy_sau_dead", 1, 1, "EnemySau Die (squashed)", caterpillar(0, dead=True))

    add("enemy_bom", 1, 1, "enemyBomPrefab (EnemyBom, bomb)", bomb(0), "rest picture = enemy_bom_1")
    for f in range(2):
        add("enemy_bom_%d" % (f + 1), 1, 1, "EnemyBom Idle (fuse sparks)", bomb(f), "frame %d of 2" % (f + 1))
    add("enemy_bom_explosive", 2, 2, "EnemyBom explosive child (shown when it goes off)", explosion())

    section("Other ground enemies")
    for f in range(2):
        add("enemy_cua_%d" % (f + 1), 1, 1, "EnemyCua (crab) EnemyCuaRun", crab(f), "frame %d of 2" % (f + 1))
    for f in range(2):
        add("enemy_wolf_%d" % (f + 1), 1, 1, "EnemyWolf (wolf) Move / Attack", wolf(f), "frame %d of 2" % (f + 1))
    add("enemy_wolf_dead", 1, 1, "EnemyWolf Death", wolf(0, True))
    for f in range(2):
        add("enemy_ma_%d" % (f + 1), 1, 1, "EnemyMa (ghost) Move; fade it for the ghost cycle", ghost(f), "frame %d of 2" % (f + 1))
    add("enemy_ma_dead", 1, 1, "EnemyMa Dead", ghost(0, True))
    for f in range(2):
        add("enemy_zombie_%d" % (f + 1), 1, 1, "EnemyZombie ZombieRun", zombie(f), "frame %d of 2" % (f + 1))
    add("enemy_zombie_dead", 1, 1, "EnemyZombie ZombieDie", zombie(0, True))
    for f in range(2):
        add("enemy_reindeed_%d" % (f + 1), 1, 1, "EnemyReindeed (horned reindeer) Move", reindeer(f), "frame %d of 2" % (f + 1))
    for f in range(2):
        add("enemy_reindeed_hornless_%d" % (f + 1), 1, 1, "EnemyReindeed without horns (hasHorn false)", reindeer(f, False),
            "frame %d of 2" % (f + 1))
    add("enemy_reindeed_dead", 1, 1, "EnemyReindeed Death", reindeer(0, False, True))
    for f in range(2):
        add("enemy_rua_gai_%d" % (f + 1), 1, 1, "EnemyRuaGai (spiked turtle) RuaGaiRun", turtle(f, Pal("#c0504a", "#e0736a", "#963832"),
                                                                                             spiked=True), "frame %d of 2" % (f + 1))
    for f in range(2):
        add("enemy_sau_dat_%d" % (f + 1), 1, 1, "EnemySauDat (earthworm) EnemySauDatRun", earthworm(f), "frame %d of 2" % (f + 1))
    add("enemy_sau_dat_dead", 1, 1, "EnemySauDat EnemySauDatDie", earthworm(0, True))
