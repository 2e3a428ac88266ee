"""Shooting and timed enemies and their projectiles: cannon and cannonball,
volcano and lava rock, snowman and earth man with their thrown balls, the
crusher, the pipe plant, and the hammer and dart thrown by turtles."""

import math

from lib import *
from registry import add, section
from hazards import fireball

MUD = Pal("#9c6a3e", "#b8845a", "#744a26")
PLANT = Pal("#3fb28a", "#66d0a8", "#2a8a68")
LIPS = Pal("#ff6a8a", "#ff9cb0", "#d6486a")
HAT = Pal("#3d8ee8", "#6db0ff", "#2a66b5")
CARROT = Pal("#ff8a2a", "#ffb060", "#d0641a")
VOLCANO = Pal("#7a5a4a", "#967462", "#5a4034")


def cannon(firing):
    p = []
    if firing:
        p.append(flat(poly(star_points(116, 52, 14, 0.45, points=7)), FIRE.base, 4))
        p.append(circle(116, 52, 6).el(fill="#fff6c8"))
    p.append(banded(shape_d("M22 36 H94 Q104 36 104 52 Q104 68 94 68 H22 Z", (22, 36, 82, 32)), IRON, 6))
    p.append(banded(rect(96, 32, 14, 40, 5), IRON, 5, depth=0.5))
    p.append(ellipse(108, 52, 4, 11).el(fill=INK))
    p.append(curve("M30 44 H90", IRON.hi, 4))
    p.append(banded(shape_d("M14 124 V92 Q14 64 50 64 Q86 64 86 92 V124 Z", (14, 64, 72, 60)), WOOD, 6))
    p.append(banded(circle(50, 92, 18), IRON, 5, depth=0.5))
    p.append(circle(50, 92, 5).el(fill=INK))
    p.append(banded(rect(8, 116, 90, 12, 5), IRON, 5, depth=0.4))
    p.append(eye(40, 52, 7, 8, (0.6, 0), sw=3.5, lid=18, lid_fill=IRON.base))
    p.append(eye(62, 52, 7, 8, (0.6, 0), sw=3.5, lid=-18, lid_fill=IRON.base))
    return p


def cannonball():
    return [line([(6, 30), (26, 30)], WHITE, 5, opacity=0.7), line([(10, 46), (24, 46)], WHITE, 5, opacity=0.7),
            banded(circle(60, 32, 26), BLACK, 6), curve("M44 20 Q50 12 60 10", WHITE, 5, opacity=0.6),
            eye(64, 30, 6, 7, (0.6, 0), sw=3, lid=16, lid_fill=BLACK.base),
            eye(78, 30, 5, 6, (0.6, 0), sw=3, lid=-16, lid_fill=BLACK.base)]


def volcano():
    p = [banded(shape_d("M6 256 L78 72 Q88 58 104 60 H152 Q168 58 178 72 L250 256 Z", (6, 58, 244, 198)), VOLCANO, 7)]
    p.append(shape_d("M92 64 Q128 44 164 64 L150 84 Q128 96 106 84 Z", (92, 44, 72, 52)).el(fill=LAVA.base, stroke=INK,
                                                                                             stroke_width=6,
                                                                                             stroke_linejoin="round"))
    for d in ("M104 80 Q98 110 108 132 Q118 112 114 84 Z", "M146 84 Q142 120 152 150 Q162 116 156 82 Z"):
        p.append(shape_d(d, (98, 80, 64, 70)).el(fill=LAVA.base, stroke=INK, stroke_width=5, stroke_linejoin="round"))
    p.append(curve("M108 90 Q106 110 110 122", FIRE.hi, 4))
    p.append(ellipse(128, 66, 24, 6).el(fill=FIRE.hi))
    for cx, cy, r in [(70, 190, 10), (184, 210, 12), (112, 224, 8), (196, 150, 7)]:
        p.append(circle(cx, cy, r).el(fill=VOLCANO.shade))
    p.append(curve("M60 150 Q70 110 84 90", VOLCANO.hi, 8))
    for cx, cy, r in [(110, 32, 16), (140, 20, 20), (170, 34, 14)]:
        p.append(banded(circle(cx, cy, r), Pal("#c9c2cc", "#e6e0e8", "#a59ca8"), 5, depth=0.5))
    return p


def lava_rock():
    """A molten rock: glowing cracks in a dark crust, flames around it."""
    return [fireball(32, 32, 24),
            banded(shape_d("M14 30 Q16 12 34 12 Q52 14 52 32 Q50 52 32 52 Q14 50 14 30 Z", (14, 12, 38, 40)),
                   Pal("#6a3a2a", "#8a5240", "#4a2418"), 4.5, depth=0.5),
            line([(20, 24), (30, 34), (42, 26)], LAVA.base, 6), line([(30, 34), (34, 46)], LAVA.base, 6),
            line([(20, 24), (30, 34), (42, 26)], FIRE.hi, 2.5), line([(30, 34), (34, 46)], FIRE.hi, 2.5)]


def lava_burst():
    p = [flat(poly(star_points(64, 64, 60, 0.55, points=9)), FIRE.shade, 6),
         poly(star_points(64, 64, 44, 0.55, points=9, turn=0.3)).el(fill=LAVA.base),
         circle(64, 64, 22).el(fill=FIRE.hi)]
    for cx, cy in [(18, 30), (108, 24), (110, 104), (20, 100)]:
        p.append(banded(circle(cx, cy, 8), VOLCANO, 4, depth=0.4))
    return p


def snowman(frame, throw=False, dead=False):
    if dead:
        return [banded(shape_d("M6 186 Q10 160 40 160 Q56 140 80 150 Q110 146 122 186 Z", (6, 140, 116, 46)), SNOW, 6),
                banded(rect(70, 144, 34, 16, 4), HAT, 4.5, depth=0.4),
                flat(poly([(40, 168), (62, 162), (40, 176)]), CARROT.base, 3.5),
                circle(30, 180, 4).el(fill=INK), circle(92, 178, 4).el(fill=INK)]
    bob = 3 if frame else 0
    p = []
    if throw:
        p.append(line([(40, 112), (18, 76), (20, 58)], INK, 9))
        p.append(line([(40, 112), (18, 76), (20, 58)], BARK.base, 4.5))
        p.append(banded(circle(22, 48, 14), SNOW, 4.5, depth=0.5))
    else:
        p.append(line([(38, 116), (14, 122 - bob * 2), (6, 112)], INK, 9))
        p.append(line([(38, 116), (14, 122 - bob * 2), (6, 112)], BARK.base, 4.5))
    p.append(line([(90, 116), (116, 104 + bob * 2), (122, 92)], INK, 9))
    p.append(line([(90, 116), (116, 104 + bob * 2), (122, 92)], BARK.base, 4.5))
    p.append(banded(ellipse(64, 156, 46, 34), SNOW, 6))
    p.append(banded(ellipse(64, 110, 34, 28), SNOW, 6))
    for y in (102, 118):
        p.append(circle(64, y, 4).el(fill=INK))
    hy = 60 + bob
    p.append(banded(circle(66, hy, 28), SNOW, 6))
    p.append(banded(rect(36, hy - 30, 56, 10, 4), HAT, 5, depth=0.4))
    p.append(banded(rect(44, hy - 52, 40, 26, 5), HAT, 5, depth=0.5))
    p.append(banded(poly([(76, hy + 2), (112, hy + 8), (76, hy + 14)]), CARROT, 4.5, depth=0.4))
    p.append(eye(58, hy - 4, 6, 7, (0.6, 0.1), sw=3.5, lid=18, lid_fill=SNOW.base, pupil_k=0.7))
    p.append(eye(80, hy - 4, 6, 7, (0.6, 0.1), sw=3.5, lid=-18, lid_fill=SNOW.base, pupil_k=0.7))
    for k in range(4):
        p.append(circle(56 + k * 7, hy + 18 - (k in (1, 2)) * 2, 2.8).el(fill=INK))
    p.append(shape_d("M38 %s Q66 %s 94 %s L96 %s Q66 %s 36 %s Z" % (n(hy + 24), n(hy + 32), n(hy + 24), n(hy + 34), n(hy + 42),
                                                                   n(hy + 34)), (36, hy + 24, 60, 18)).el(
        fill=RED.base, stroke=INK, stroke_width=4.5, stroke_linejoin="round"))
    return p


def earthman(frame, throw=False, dead=False):
    if dead:
        p = []
        for cx, cy, r in [(30, 176, 16), (58, 170, 20), (90, 174, 18), (112, 180, 12), (74, 150, 14)]:
            p.append(banded(circle(cx, cy, r), MUD, 5, depth=0.5))
        p.append(dead_eye(66, 150, 4, 4))
        p.append(dead_eye(84, 150, 4, 4))
        return p
    bob = 3 if frame else 0
    p = []
    legs = [(46, 150), (82, 150)]
    for k, (x, y) in enumerate(legs):
        step = (8 if (k + frame) % 2 else -6)
        p.append(banded(rect(x - 14 + step, y, 28, 38, 10), MUD, 5, depth=0.5))
    if throw:
        p.append(tube([(40, 100), (22, 64)], 20, MUD))
        p.append(banded(circle(22, 48, 16), Pal("#7a4a24", "#9a6a3e", "#5a3418"), 4.5, depth=0.5))
    else:
        p.append(tube([(36, 100), (18, 130 - bob)], 20, MUD))
    p.append(banded(shape_d("M24 150 Q18 96 40 78 Q64 62 92 76 Q114 94 106 150 Q64 164 24 150 Z", (18, 62, 94, 102)), MUD, 6))
    p.append(tube([(96, 100), (116, 128 - bob)], 20, MUD))
    for cx, cy, r in [(44, 120, 6), (86, 130, 5), (60, 140, 4)]:
        p.append(circle(cx, cy, r).el(fill=MUD.shade))
    p.append(banded(shape_d("M50 %s Q48 %s 70 %s Q96 %s 96 %s Q98 %s 72 %s Q48 %s 50 %s Z" % (
        n(76 + bob), n(40 + bob), n(36 + bob), n(36 + bob), n(60 + bob), n(84 + bob), n(86 + bob), n(86 + bob), n(76 + bob)),
        (48, 36 + bob, 50, 50)), MUD, 6))
    p.append(shape_d("M52 %s Q58 %s 70 %s Q64 %s 52 %s Z" % (n(46 + bob), n(32 + bob), n(38 + bob), n(44 + bob), n(46 + bob)),
                     (52, 32 + bob, 18, 14)).el(fill=GRASS.base, stroke=INK, stroke_width=3.5))
    for x, l in ((68, 18), (88, -18)):
        p.append(ellipse(x, 62 + bob, 6, 5).el(fill="#ffd23f", stroke=INK, stroke_width=3.5))
        p.append(line([(x - 7, 54 + bob - l * 0.15), (x + 7, 54 + bob + l * 0.15)], INK, 4.5))
    p.append(curve("M68 %s Q78 %s 88 %s" % (n(76 + bob), n(72 + bob), n(76 + bob)), INK, 4))
    return p


def snowball(earth=False):
    pal = Pal("#7a4a24", "#9a6a3e", "#5a3418") if earth else SNOW
    p = [banded(circle(32, 32, 24), pal, 5)]
    if earth:
        p += [circle(24, 38, 4).el(fill=pal.shade), circle(40, 26, 3).el(fill=pal.hi)]
    else:
        p += [circle(38, 38, 5).el(fill=SNOW.shade), circle(24, 24, 3).el(fill=WHITE)]
    return p


def crusher():
    """A spiked iron weight with a lifting ring."""
    ring = "M96 56 Q96 20 128 20 Q160 20 160 56"
    p = [curve(ring, INK, 30), curve(ring, IRON.base, 18), curve("M101 48 Q102 28 124 27", IRON.hi, 5)]
    for k in range(6):
        x = 28 + k * 40
        p.append(banded(poly([(x - 19, 212), (x, 252), (x + 19, 212)]), STEEL, 6, depth=0.6))
    body = shape_d("M52 50 H204 Q220 50 224 66 L246 196 Q248 218 226 218 H30 Q8 218 10 196 L32 66 Q36 50 52 50 Z", (8, 50, 240, 168))
    p.append(banded(body, IRON, 8))
    p.append(rect(20, 178, 216, 14, 6).el(fill="#ffd23f"))
    for k in range(9):
        x = 28 + k * 24
        p.append(poly([(x, 178), (x + 12, 178), (x + 4, 192), (x - 8, 192)]).el(fill=INK, opacity=0.85))
    p.append(line([(20, 178), (236, 178)], INK, 5))
    p.append(line([(18, 192), (238, 192)], INK, 5))
    p.append(eye(96, 116, 24, 28, (0.2, 0.35), sw=6, lid=24, lid_fill=IRON.base, pupil_k=0.5))
    p.append(eye(160, 116, 24, 28, (-0.2, 0.35), sw=6, lid=-24, lid_fill=IRON.base, pupil_k=0.5))
    p.append(curve("M104 160 Q128 148 152 160", INK, 7))
    for cx, cy in [(50, 70), (206, 70)]:
        p.append(circle(cx, cy, 8).el(fill=STEEL.hi, stroke=INK, stroke_width=3.5))
    return p


def pipe_plant(open_):
    W, H = 160, 256
    p = []
    stem = [(80, 256), (78, 200), (82, 150), (80, 110)]
    p.append(line(stem, INK, 26))
    p.append(line(stem, GRASS.base, 16))
    p.append(line([(76, 250), (74, 200), (78, 150)], GRASS.hi, 5))
    for s, y in ((-1, 200), (1, 170)):
        leaf = shape_d("M80 %s Q%s %s %s %s Q%s %s 80 %s Z" % (n(y), n(80 + s * 40), n(y - 30), n(80 + s * 72), n(y - 8),
                                                              n(80 + s * 44), n(y + 14), n(y)), (min(80, 80 + s * 72), y - 30, 72, 44))
        p.append(banded(leaf, GRASS, 5, depth=0.5))
    if open_:
        p.append(banded(shape_d("M18 70 Q14 112 80 120 Q146 112 142 70 Q110 90 80 90 Q50 90 18 70 Z", (14, 70, 132, 50)), PLANT, 6))
        p.append(shape_d("M26 70 Q80 96 134 70 Q120 48 80 46 Q40 48 26 70 Z", (26, 46, 108, 50)).el(fill="#7a1f3a", stroke=INK,
                                                                                                       stroke_width=5))
        p.append(banded(shape_d("M14 72 Q10 20 80 10 Q150 20 146 72 Q112 52 80 52 Q48 52 14 72 Z", (10, 10, 136, 62)), PLANT, 6))
        for x in (40, 62, 98, 120):
            p.append(flat(poly([(x - 7, 58 + abs(x - 80) * 0.1), (x, 72), (x + 7, 58 + abs(x - 80) * 0.1)]), WHITE, 3))
            p.append(flat(poly([(x - 7, 86 - abs(x - 80) * 0.08), (x, 74), (x + 7, 86 - abs(x - 80) * 0.08)]), WHITE, 3))
        p.append(banded(ellipse(80, 78, 18, 7), LIPS, 3.5, depth=0.3))
    else:
        p.append(banded(shape_d("M20 78 Q12 24 80 14 Q148 24 140 78 Q124 116 80 118 Q36 116 20 78 Z", (12, 14, 136, 104)), PLANT, 6))
        p.append(line([(24, 80), (80, 92), (136, 80)], INK, 6))
        for x in (44, 66, 94, 116):
            p.append(flat(poly([(x - 6, 84 + (x - 80) * 0.0), (x, 96), (x + 6, 84)]), WHITE, 3))
    for cx, cy, r in [(48, 34, 8), (104, 30, 10), (126, 54, 6), (30, 52, 6)]:
        p.append(circle(cx, cy, r).el(fill=PLANT.hi))
    return p


def hammer():
    return [group([banded(rect(42, 30, 14, 66, 6), WOOD, 5, depth=0.5),
                   banded(rect(22, 10, 54, 32, 8), IRON, 6),
                   curve("M28 18 H68", IRON.hi, 4)], transform="rotate(-30 48 48)")]


def dart():
    return [banded(shape_d("M10 16 L30 6 V26 Z", (10, 6, 20, 20)), RED, 4, depth=0.3),
            banded(rect(26, 12, 50, 8, 4), WOOD, 4, depth=0.3),
            banded(poly([(74, 8), (94, 16), (74, 24)]), STEEL, 4, depth=0.3)]


def draw():
    section("Shooters and timed enemies")
    add("enemy_cannon", 1, 1, "enemyCannonPrefab (EnemyCannon) Idle", cannon(False), note="fires to the right (+x)")
    add("enemy_cannon_attack", 1, 1, "EnemyCannon Attack (muzzle flash)", cannon(True))
    add("cannon_bullet", 0.75, 0.5, "CannonBullet (cannonball)", cannonball(), note="flies right")
    add("enemy_nui_lua", 2, 2, "enemyNuiLuaPrefab (EnemyNuiLua, volcano)", volcano(), pivot=(0.5, 0),
        note="its position is the bottom edge; the crater is the bulletPos")
    add("nui_lua_bullet", 0.5, 0.5, "NuiLuaBullet (lava rock)", lava_rock())
    add("nui_lua_bullet_explode", 1, 1, "NuiLuaBullet effectExplosive", lava_burst())
    add("enemy_nguoi_tuyet", 1, 1.5, "enemyNguoiTuyetPrefab (EnemyNguoiTuyet, snowman)", snowman(0), "rest picture = enemy_nguoi_tuyet_1")
    for f in range(2):
        add("enemy_nguoi_tuyet_%d" % (f + 1), 1, 1.5, "snowman Move", snowman(f), "frame %d of 2" % (f + 1))
    add("enemy_nguoi_tuyet_attack", 1, 1.5, "snowman Attack (throwing)", snowman(0, throw=True))
    add("enemy_nguoi_tuyet_dead", 1, 1.5, "snowman melted (with its effectDead)", snowman(0, dead=True))
    add("enemy_nguoi_dat", 1, 1.5, "enemyNguoiDatPrefab (EnemyNguoiDat, earth man)", earthman(0), "rest picture = enemy_nguoi_dat_1")
    for f in range(2):
        add("enemy_nguoi_dat_%d" % (f + 1), 1, 1.5, "earth man NguoiTuyetIdle (walk)", earthman(f), "frame %d of 2" % (f + 1))
    add("enemy_nguoi_dat_attack", 1, 1.5, "earth man NguoiTuyetNem (throwing)", earthman(0, throw=True))
    add("enemy_nguoi_dat_dead", 1, 1.5, "earth man NguoiTuyetDie (crumbled)", earthman(0, dead=True))
    add("tuyet_bullet", 0.5, 0.5, "TuyetBullet (snowball thrown by the snowman)", snowball())
    add("tuyet_bullet_dat", 0.5, 0.5, "TuyetBullet look for the earth man (mud ball)", snowball(True))
    add("enemy_hammer", 2, 2, "enemyHammerPrefab (EnemyHammer, crusher); also ENEMY_BUA_TUYET", crusher(),
        note="spikes on the bottom edge")
    add("enemy_flower", 1.25, 2, "enemyFlowerPrefab (EnemyFlower, pipe plant) Attack", pipe_plant(True),
        "rest picture = enemy_flower_1", pivot=(0.5, 0), note="stem end at the bottom edge; rises out of a pipe")
    for f in range(2):
        add("enemy_flower_%d" % (f + 1), 1.25, 2, "pipe plant Attack (snapping)", pipe_plant(f == 0), "frame %d of 2" % (f + 1),
            pivot=(0.5, 0))
    add("hammer_bullet", 0.75, 0.75, "HammerBullet (hammer thrown by turtles)", hammer(), note="spin it in flight")
    add("dart_bullet", 0.75, 0.25, "HammerBullet as a dart (isDart)", dart(), note="points right")
