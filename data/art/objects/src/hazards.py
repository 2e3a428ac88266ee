"""Hazards: the thorn block, pop-up traps, the saw gear, the fire bar and its
base, the rising castle fireball, falling stones, rolling snowballs,
snowflakes and the laser with its beam."""

import math

from house_style import *
from lib import *
from registry import add, section


def fireball(cx, cy, r, flicker=0, sw=OUTLINE_WIDTH):
    """A round flame: tongues around an orange ball with a hot core."""
    p = []
    tongues = 7
    pts = []
    for k in range(tongues * 2):
        a = 2 * math.pi * k / (tongues * 2) + flicker * 0.35
        rr = r * (1.22 if k % 2 == 0 else 0.92)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    p.append(flat(closed_path(pts), FIRE.shade, sw))
    p.append(flat(circle(cx, cy, r * 0.9), LAVA.base, 0))
    p.append(circle(cx - r * 0.12, cy - r * 0.12, r * 0.6).el(fill=FIRE.hi))
    p.append(circle(cx - r * 0.25, cy - r * 0.25, r * 0.25).el(fill="#fff6c8"))
    return "\n".join(p)


def flame_d(cx, base_y, w, h, sway):
    """A teardrop flame pointing up from base_y."""
    tip = (cx + sway, base_y - h)
    return "M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
        num(cx), num(base_y),
        num(cx - w * 0.75), num(base_y), num(cx - w * 0.6), num(base_y - h * 0.55), num(tip[0]), num(tip[1]),
        num(cx + w * 0.6), num(base_y - h * 0.55), num(cx + w * 0.75), num(base_y), num(cx), num(base_y))


def castle_fire(frame):
    sway = [-8, 8][frame]
    outer = path(flame_d(64, 122, 92, 118, sway), (14, 4, 100, 118))
    p = [flat(outer, FIRE.shade, OUTLINE_WIDTH),
         path(flame_d(62, 116, 74, 96 + frame * 6, sway * 0.6), (20, 16, 90, 100)).el(fill=LAVA.base),
         path(flame_d(60, 112, 48, 64, sway * 0.3), (30, 40, 60, 72)).el(fill=FIRE.hi),
         circle(60, 92, 20).el(fill="#fff6c8")]
    p.append(eye(48, 84, 8, 10, (0.3, 0.3), brow=20, sw=3.5))
    p.append(eye(76, 84, 8, 10, (0.3, 0.3), brow=-20, sw=3.5))
    p.append(curve("M52 104 Q62 98 72 104", INK, 4))
    return p


def thorn_block():
    p = [banded(rect(4, 84, 120, 44, 6), IRON, 6, depth=0.6)]
    for x, h in [(22, 70), (64, 82), (106, 70)]:
        spike = closed_path([(x - 20, 88), (x, 88 - h), (x + 20, 88)])
        p.append(banded(spike, STEEL, 6, depth=0.7))
    for x in (43, 85):
        p.append(flat(closed_path([(x - 10, 88), (x, 50), (x + 10, 88)]), STEEL.shade, 5))
    for cx in (20, 64, 108):
        p.append(circle(cx, 108, 5).el(fill=IRON.shade, stroke=INK, stroke_width=2.5))
    return p


def trap(stage):
    """stage 0: spikes sunk, 1: half out, 2: out."""
    out = [0, 32, 66][stage]
    p = []
    for x in (22, 50, 78, 106):
        top = 94 - out
        p.append(banded(closed_path([(x - 12, 100), (x, top - 10), (x + 12, 100)]), STEEL, 5, depth=0.6))
    p.append(banded(rect(2, 92, 124, 36, 6), IRON, 6, depth=0.6))
    for x in (22, 50, 78, 106):
        p.append(rect(x - 12, 96, 24, 7, 3).el(fill=INK))
    p.append(rect(8, 112, 112, 6, 3).el(fill="#ffd23f", opacity=0.85))
    for k in range(7):
        x = 12 + k * 16
        p.append(closed_path([(x, 112), (x + 8, 112), (x + 4, 118), (x - 4, 118)]).el(fill=INK, opacity=0.8))
    return p


def gear():
    cx = cy = 128
    teeth = 12
    pts = []
    for k in range(teeth):
        a0 = 2 * math.pi * k / teeth
        for da, rr in [(-0.2, 96), (-0.1, 118), (0.1, 118), (0.2, 96)]:
            a = a0 + da
            pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    p = [banded(closed_path(pts), STEEL, 7),
         circle(cx, cy, 70).el(fill=STEEL.shade, opacity=0.5),
         banded(circle(cx, cy, 62), STEEL, 6),
         circle(cx, cy, 62).el(fill="none", stroke=STEEL.shade, stroke_width=4, stroke_dasharray="10 14")]
    for k in range(5):
        a = 2 * math.pi * k / 5 - math.pi / 2
        p.append(flat(circle(cx + 38 * math.cos(a), cy + 38 * math.sin(a), 10), IRON.shade, 4))
    p.append(banded(circle(cx, cy, 20), IRON, 6, depth=0.6))
    p.append(circle(cx, cy, 6).el(fill=INK))
    p.append(curve("M40 80 Q56 46 92 34", WHITE, 8, opacity=0.7))
    return p


def fall_stone():
    outer = path("M30 40 Q32 14 64 12 L112 8 Q134 4 150 16 L214 20 Q244 24 244 56 L248 150 Q250 182 236 208 "
                    "L224 236 Q210 252 180 248 L76 250 Q40 252 26 226 L10 170 Q4 140 14 110 Z", (4, 4, 246, 248))
    p = [banded(outer, SANDSTONE, 7),
         curve("M40 60 Q50 36 80 30", SANDSTONE.hi, 8),
         line([(170, 30), (160, 62), (178, 86)], SANDSTONE.shade, 6),
         line([(40, 190), (70, 200), (80, 226)], SANDSTONE.shade, 6),
         circle(200, 200, 8).el(fill=SANDSTONE.shade), circle(60, 120, 6).el(fill=SANDSTONE.shade),
         eye(96, 126, 22, 26, (0.2, 0.4), brow=22, sw=5), eye(160, 126, 22, 26, (-0.2, 0.4), brow=-22, sw=5),
         flat(rect(92, 174, 72, 28, 10), WHITE, 5),
         line([(110, 176), (110, 200)], INK, 4), line([(128, 176), (128, 200)], INK, 4),
         line([(146, 176), (146, 200)], INK, 4)]
    return p


def snow_ball(frame):
    cx = cy = 128
    turn = frame * 90
    body = path("M128 10 Q170 6 196 30 Q232 44 240 90 Q254 128 238 168 Q226 214 184 232 Q150 252 110 246 "
                   "Q64 244 38 212 Q8 180 10 130 Q8 82 36 50 Q72 10 128 10 Z", (8, 6, 246, 246))
    p = [banded(body, Pal("#f4fbff", "#ffffff", "#aacfe6"), 7)]
    clumps = [(84, 70, 14), (170, 92, 18), (110, 170, 16), (186, 178, 11), (60, 140, 10), (140, 50, 9)]
    g = []
    for x, y, r in clumps:
        g.append(circle(x, y, r).el(fill=SNOW.shade))
        g.append(circle(x - r * 0.25, y - r * 0.3, r * 0.55).el(fill=ICE.hi))
    p.append(group(g, transform="rotate(%d 128 128)" % turn))
    p.append(curve("M50 80 Q70 40 116 30", WHITE, 10))
    return p


def snowflake():
    p = []
    arms = []
    for k in range(6):
        a = math.pi / 3 * k
        dx, dy = math.cos(a), math.sin(a)
        end = (32 + 26 * dx, 32 + 26 * dy)
        arms.append([(32, 32), end])
        mid = (32 + 15 * dx, 32 + 15 * dy)
        for s in (-1, 1):
            b = a + s * 0.7
            arms.append([mid, (mid[0] + 9 * math.cos(b), mid[1] + 9 * math.sin(b))])
    for a in arms:
        p.append(line(a, INK, 10))
    for a in arms:
        p.append(line(a, WHITE, 5))
    p.append(flat(circle(32, 32, 6), ICE.hi, 3))
    return p


def laser(firing):
    p = [banded(rect(14, 0, 100, 40, 8), IRON, 6, depth=0.6),
         banded(path("M30 38 H98 L86 84 H42 Z", (30, 38, 68, 46)), STEEL, 6, depth=0.6),
         circle(64, 84, 24).el(fill=INK)]
    lens = Pal("#ff4d4d", "#ffb0b0", "#b01e1e") if firing else Pal("#7a2a2a", "#a04848", "#4f1818")
    p.append(banded(circle(64, 86, 18), lens, 5, depth=0.6))
    if firing:
        p.append(circle(64, 86, 30).el(fill="#ff4d4d", opacity=0.3))
        p.append(sparkle(64, 86, 16))
    for x in (28, 100):
        p.append(circle(x, 20, 5).el(fill=IRON.shade, stroke=INK, stroke_width=2.5))
    return p


def laser_beam():
    return [rect(30, 0, 68, 128).el(fill="#ff4d4d", opacity=0.35),
            rect(44, 0, 40, 128).el(fill="#ff4d4d", opacity=0.8),
            rect(56, 0, 16, 128).el(fill="#fff0f0"),
            circle(50, 40, 4).el(fill=WHITE, opacity=0.8), circle(78, 96, 3).el(fill=WHITE, opacity=0.8)]


def draw():
    section("Hazards")
    add("enemy_chong", 1, 1, "enemyChongPrefab (Thorny, thorn block)", thorn_block(), note="base plate fills the cell bottom")
    add("trap", 1, 1, "Trap (pop-up spikes), rest picture = trap_3", trap(2))
    for s in range(3):
        add("trap_%d" % (s + 1), 1, 1, "Trap animation", trap(s), "frame %d of 3: %s" % (s + 1, ["sunk", "rising", "out"][s]))
    add("gear", 2, 2, "Gear / GearMove (saw gear; spin it by rotation)", gear())
    add("fire_stick_base", 1, 1, "fireStickPrefab pivot block", [
        rect(0, 0, 128, 128).el(fill=IRON.shade),
        closed_path([(0, 0), (128, 0), (116, 12), (12, 12), (12, 116), (0, 128)]).el(fill=IRON.hi),
        rect(12, 12, 104, 104, 4).el(fill=IRON.base),
        rect(0, 0, 128, 128).el(fill="none", stroke=INK, stroke_width=8),
        banded(circle(64, 64, 22), STEEL, 6, depth=0.6), circle(64, 64, 7).el(fill=INK)])
    add("fire_stick", 0.5, 3, "fireStickPrefab arm: six fireballs from the pivot up",
        [fireball(32, 352 - k * 64, 24, k) for k in range(6)], pivot=(0.5, 1 / 12.0),
        note="pivot = centre of the bottom ball; rotation 0 points up")
    add("fire_stick_ball", 0.5, 0.5, "one fire-bar ball (for arms of other lengths)", fireball(32, 32, 24))
    add("enemy_fire_fly", 1, 1, "enemyFireFlyPrefab (CastleFire, rising fireball)", castle_fire(0), "rest picture = enemy_fire_fly_1",
        note="points up; the code flips y while it falls")
    for f in range(2):
        add("enemy_fire_fly_%d" % (f + 1), 1, 1, "CastleFire flicker", castle_fire(f), "frame %d of 2" % (f + 1))
    add("enemy_fall_stone_desert", 2, 2, "enemyFallStoneDesertPrefab (FallStone)", fall_stone())
    add("snow_ball", 2, 2, "snowBallPrefab (RollSnowball)", snow_ball(0), "rest picture = snow_ball_1")
    for f in range(4):
        add("snow_ball_%d" % (f + 1), 2, 2, "RollSnowball rolling", snow_ball(-f), "frame %d of 4 (rolls left)" % (f + 1))
    add("snowflake", 0.5, 0.5, "Snowflake (from SnowflakeBox)", snowflake())
    add("enemy_laser", 1, 1, "EnemyLaser emitter (LaserIdle), fixed to a ceiling", laser(False), "rest picture")
    add("enemy_laser_fire", 1, 1, "EnemyLaser emitter (LaserFire)", laser(True))
    add("enemy_laser_beam", 1, 1, "EnemyLaser beam (tiaLaser), stacks downward", laser_beam(), note="tiles top to bottom")
