"""Shooting and timed enemies and their projectiles: cannon and cannonball,
volcano and lava rock, snowman and earth man with their thrown balls, the
crusher, the pipe plant, and the hammer and dart thrown by turtles."""

import math

from house_style import *
from lib import *
from registry import add, section
from hazards import fireball

MUD = Pal("#9c6a3e", "#b8845a", "#744a26")
PLANT = Pal("#3fb28a", "#66d0a8", "#2a8a68")
LIPS = Pal("#ff6a8a", "#ff9cb0", "#d6486a")
HAT = BLUE
CARROT = Pal("#ff8a2a", "#ffb060", "#d0641a")
VOLCANO = Pal("#7a5a4a", "#967462", "#5a4034")


def cannon(firing):
    p = []
    if firing:
        p.append(flat(closed_path(star_points(116, 52, 14, 0.45, points=7)), FIRE.base, 4))
        p.append(circle(116, 52, 6).el(fill="#fff6c8"))
    p.append(banded(path("M22 36 H94 Q104 36 104 52 Q104 68 94 68 H22 Z", (22, 36, 82, 32)), IRON, 6))
    p.append(banded(rect(96, 32, 14, 40, 5), IRON, 5, depth=0.5))
    p.append(ellipse(108, 52, 4, 11).el(fill=INK))
    p.append(curve("M30 44 H90", IRON.hi, 4))
    p.append(banded(path("M14 124 V92 Q14 64 50 64 Q86 64 86 92 V124 Z", (14, 64, 72, 60)), WOOD, 6))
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
    """A low, wide volcano 256 x 128 (2 x 1 units) standing on its bottom edge."""
    p = [banded(path("M4 128 L74 44 Q84 34 98 36 H158 Q172 34 182 44 L252 128 Z", (4, 34, 248, 94)), VOLCANO, 7)]
    p.append(path("M88 42 Q128 24 168 42 L156 56 Q128 66 100 56 Z", (88, 24, 80, 42)).el(fill=LAVA.base, stroke=INK,
                                                                                            stroke_width=6,
                                                                                            stroke_linejoin="round"))
    for d in ("M102 52 Q96 74 106 92 Q116 76 112 54 Z", "M148 56 Q144 80 154 100 Q164 78 158 54 Z"):
        p.append(path(d, (96, 52, 68, 48)).el(fill=LAVA.base, stroke=INK, stroke_width=5, stroke_linejoin="round"))
    p.append(ellipse(128, 42, 26, 5).el(fill=FIRE.hi))
    for cx, cy, r in [(56, 110, 8), (196, 112, 9), (128, 112, 6), (212, 92, 5)]:
        p.append(circle(cx, cy, r).el(fill=VOLCANO.shade))
    p.append(curve("M44 104 Q58 76 78 56", VOLCANO.hi, 7))
    for cx, cy, r in [(112, 18, 12), (134, 12, 14), (156, 20, 10)]:
        p.append(banded(circle(cx, cy, r), Pal("#c9c2cc", "#e6e0e8", "#a59ca8"), 4.5, depth=0.5))
    return p


def lava_rock():
    """A molten rock: glowing cracks in a dark crust, flames around it."""
    return [fireball(32, 32, 24),
            banded(path("M14 30 Q16 12 34 12 Q52 14 52 32 Q50 52 32 52 Q14 50 14 30 Z", (14, 12, 38, 40)),
                   Pal("#6a3a2a", "#8a5240", "#4a2418"), 4.5, depth=0.5),
            line([(20, 24), (30, 34), (42, 26)], LAVA.base, 6), line([(30, 34), (34, 46)], LAVA.base, 6),
            line([(20, 24), (30, 34), (42, 26)], FIRE.hi, 2.5), line([(30, 34), (34, 46)], FIRE.hi, 2.5)]


def lava_burst():
    p = [flat(closed_path(star_points(64, 64, 60, 0.55, points=9)), FIRE.shade, 6),
         closed_path(star_points(64, 64, 44, 0.55, points=9, turn=0.3)).el(fill=LAVA.base),
         circle(64, 64, 22).el(fill=FIRE.hi)]
    for cx, cy in [(18, 30), (108, 24), (110, 104), (20, 100)]:
        p.append(banded(circle(cx, cy, 8), VOLCANO, 4, depth=0.4))
    return p


def snowman(frame, throw=False, dead=False):
    """A three-ball snowman, 128 x 256 (1 x 2 units)."""
    if dead:
        return [banded(path("M6 252 Q10 222 40 222 Q56 200 80 212 Q110 208 122 252 Z", (6, 200, 116, 52)), SNOW, 6),
                banded(rect(70, 204, 34, 16, 4), HAT, 4.5, depth=0.4),
                flat(closed_path([(40, 232), (62, 226), (40, 240)]), CARROT.base, 3.5),
                circle(30, 244, 4).el(fill=INK), circle(92, 242, 4).el(fill=INK)]
    bob = 3 if frame else 0
    p = []
    if throw:
        p.append(line([(40, 150), (18, 112), (20, 92)], INK, 9))
        p.append(line([(40, 150), (18, 112), (20, 92)], BARK.base, 4.5))
        p.append(banded(circle(22, 82, 14), SNOW, 4.5, depth=0.5))
    else:
        p.append(line([(38, 154), (14, 162 - bob * 2), (6, 150)], INK, 9))
        p.append(line([(38, 154), (14, 162 - bob * 2), (6, 150)], BARK.base, 4.5))
    p.append(line([(90, 154), (116, 142 + bob * 2), (122, 128)], INK, 9))
    p.append(line([(90, 154), (116, 142 + bob * 2), (122, 128)], BARK.base, 4.5))
    p.append(banded(ellipse(64, 214, 50, 38), SNOW, 6))
    p.append(banded(ellipse(64, 156, 38, 30), SNOW, 6))
    for y in (140, 158, 176, 204, 226):
        p.append(circle(64, y, 4).el(fill=INK))
    hy = 94 + bob
    p.append(banded(circle(66, hy, 29), SNOW, 6))
    p.append(banded(rect(36, hy - 31, 58, 10, 4), HAT, 5, depth=0.4))
    p.append(banded(rect(44, hy - 56, 42, 28, 5), HAT, 5, depth=0.5))
    p.append(rect(44, hy - 40, 42, 7).el(fill=RED.base))
    p.append(banded(closed_path([(76, hy + 2), (114, hy + 8), (76, hy + 14)]), CARROT, 4.5, depth=0.4))
    p.append(eye(57, hy - 5, 6, 7, (0.6, 0.1), sw=3.5, lid=18, lid_fill=SNOW.base, pupil_k=0.7))
    p.append(eye(80, hy - 5, 6, 7, (0.6, 0.1), sw=3.5, lid=-18, lid_fill=SNOW.base, pupil_k=0.7))
    for k in range(4):
        p.append(circle(56 + k * 7, hy + 18 - (k in (1, 2)) * 2, 2.8).el(fill=INK))
    p.append(path("M36 %s Q66 %s 96 %s L98 %s Q66 %s 34 %s Z" % (num(hy + 24), num(hy + 32), num(hy + 24), num(hy + 35), num(hy + 43),
                                                                   num(hy + 35)), (34, hy + 24, 64, 19)).el(
        fill=RED.base, stroke=INK, stroke_width=4.5, stroke_linejoin="round"))
    p.append(flat(rect(84, hy + 30, 14, 30, 4), RED.base, 4))
    return p


def earthman(frame, throw=False, dead=False):
    """A mud golem, 128 x 256 (1 x 2 units)."""
    if dead:
        p = []
        for cx, cy, r in [(30, 240, 16), (58, 234, 20), (90, 238, 18), (112, 244, 12), (74, 214, 14)]:
            p.append(banded(circle(cx, cy, r), MUD, 5, depth=0.5))
        p.append(dead_eye(66, 214, 4, 4))
        p.append(dead_eye(84, 214, 4, 4))
        return p
    bob = 3 if frame else 0
    p = []
    for k, x in enumerate((46, 82)):
        step = (8 if (k + frame) % 2 else -6)
        p.append(banded(rect(x - 15 + step, 200, 30, 52, 11), MUD, 5, depth=0.5))
    if throw:
        p.append(tube([(40, 140), (22, 96)], 22, MUD))
        p.append(banded(circle(22, 80, 17), Pal("#7a4a24", "#9a6a3e", "#5a3418"), 4.5, depth=0.5))
    else:
        p.append(tube([(36, 140), (16, 180 - bob)], 22, MUD))
    torso = "M22 212 Q14 140 38 114 Q64 94 94 110 Q118 134 108 212 Q64 228 22 212 Z"
    p.append(banded(path(torso, (14, 94, 102, 130)), MUD, 6))
    p.append(tube([(94, 140), (110, 178 - bob)], 22, MUD))
    for cx, cy, r in [(42, 160, 7), (88, 176, 6), (60, 196, 5), (76, 140, 4)]:
        p.append(circle(cx, cy, r).el(fill=MUD.shade))
    hy = 74 + bob
    p.append(banded(path("M46 %s Q44 %s 70 %s Q100 %s 100 %s Q102 %s 72 %s Q44 %s 46 %s Z" % (
        num(hy + 12), num(hy - 30), num(hy - 34), num(hy - 34), num(hy - 6), num(hy + 22), num(hy + 24), num(hy + 24), num(hy + 12)),
        (44, hy - 34, 58, 58)), MUD, 6))
    p.append(path("M50 %s Q56 %s 70 %s Q62 %s 50 %s Z" % (num(hy - 22), num(hy - 38), num(hy - 30), num(hy - 24), num(hy - 22)),
                     (50, hy - 38, 20, 16)).el(fill=GRASS.base, stroke=INK, stroke_width=3.5))
    for x, l in ((66, 18), (88, -18)):
        p.append(ellipse(x, hy - 4, 6.5, 5.5).el(fill="#ffd23f", stroke=INK, stroke_width=3.5))
        p.append(line([(x - 8, hy - 13 - l * 0.15), (x + 8, hy - 13 + l * 0.15)], INK, 4.5))
    p.append(curve("M66 %s Q78 %s 90 %s" % (num(hy + 12), num(hy + 8), num(hy + 12)), INK, 4))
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
    """A spiked iron weight with a lifting ring, 128 x 192 (1 x 1.5 units)."""
    ring = "M44 36 Q44 8 64 8 Q84 8 84 36"
    p = [curve(ring, INK, 22), curve(ring, IRON.base, 12), curve("M48 30 Q49 16 62 14", IRON.hi, 4)]
    for k in range(4):
        x = 17 + k * 31.3
        p.append(banded(closed_path([(x - 15, 160), (x, 190), (x + 15, 160)]), STEEL, 5, depth=0.6))
    body = path("M28 30 H100 Q112 30 114 42 L124 150 Q126 166 110 166 H18 Q2 166 4 150 L14 42 Q16 30 28 30 Z", (2, 30, 124, 136))
    p.append(banded(body, IRON, 7))
    p.append(rect(8, 134, 112, 11, 5).el(fill="#ffd23f"))
    for k in range(6):
        x = 14 + k * 19
        p.append(closed_path([(x, 134), (x + 9, 134), (x + 3, 145), (x - 6, 145)]).el(fill=INK, opacity=0.85))
    p.append(line([(8, 134), (120, 134)], INK, 4.5))
    p.append(line([(7, 145), (121, 145)], INK, 4.5))
    p.append(eye(44, 80, 15, 18, (0.2, 0.35), sw=5, lid=24, lid_fill=IRON.base, pupil_k=0.5))
    p.append(eye(84, 80, 15, 18, (-0.2, 0.35), sw=5, lid=-24, lid_fill=IRON.base, pupil_k=0.5))
    p.append(curve("M48 116 Q64 106 80 116", INK, 6))
    for cx, cy in [(24, 46), (104, 46)]:
        p.append(circle(cx, cy, 6).el(fill=STEEL.hi, stroke=INK, stroke_width=3))
    return p


def pipe_plant(open_):
    """Drawn on a 160 x 256 sheet, then narrowed into 128 x 256 (1 x 2 units)."""
    return [group(pipe_plant_sheet(open_), transform="translate(64 256) scale(0.8 0.92) translate(-80 -256)")]


def pipe_plant_sheet(open_):
    p = []
    stem = [(80, 256), (78, 200), (82, 150), (80, 110)]
    p.append(line(stem, INK, 26))
    p.append(line(stem, GRASS.base, 16))
    p.append(line([(76, 250), (74, 200), (78, 150)], GRASS.hi, 5))
    for s, y in ((-1, 200), (1, 170)):
        leaf = path("M80 %s Q%s %s %s %s Q%s %s 80 %s Z" % (num(y), num(80 + s * 40), num(y - 30), num(80 + s * 72), num(y - 8),
                                                              num(80 + s * 44), num(y + 14), num(y)), (min(80, 80 + s * 72), y - 30, 72, 44))
        p.append(banded(leaf, GRASS, 5, depth=0.5))
    if open_:
        p.append(banded(path("M18 70 Q14 112 80 120 Q146 112 142 70 Q110 90 80 90 Q50 90 18 70 Z", (14, 70, 132, 50)), PLANT, 6))
        p.append(path("M26 70 Q80 96 134 70 Q120 48 80 46 Q40 48 26 70 Z", (26, 46, 108, 50)).el(fill="#7a1f3a", stroke=INK,
                                                                                                       stroke_width=5))
        p.append(banded(path("M14 72 Q10 20 80 10 Q150 20 146 72 Q112 52 80 52 Q48 52 14 72 Z", (10, 10, 136, 62)), PLANT, 6))
        for x in (40, 62, 98, 120):
            p.append(flat(closed_path([(x - 7, 58 + abs(x - 80) * 0.1), (x, 72), (x + 7, 58 + abs(x - 80) * 0.1)]), WHITE, 3))
            p.append(flat(closed_path([(x - 7, 86 - abs(x - 80) * 0.08), (x, 74), (x + 7, 86 - abs(x - 80) * 0.08)]), WHITE, 3))
        p.append(banded(ellipse(80, 78, 18, 7), LIPS, 3.5, depth=0.3))
    else:
        p.append(banded(path("M20 78 Q12 24 80 14 Q148 24 140 78 Q124 116 80 118 Q36 116 20 78 Z", (12, 14, 136, 104)), PLANT, 6))
        p.append(line([(24, 80), (80, 92), (136, 80)], INK, 6))
        for x in (44, 66, 94, 116):
            p.append(flat(closed_path([(x - 6, 84 + (x - 80) * 0.0), (x, 96), (x + 6, 84)]), WHITE, 3))
    for cx, cy, r in [(48, 34, 8), (104, 30, 10), (126, 54, 6), (30, 52, 6)]:
        p.append(circle(cx, cy, r).el(fill=PLANT.hi))
    return p


def hammer():
    return [group([banded(rect(42, 30, 14, 66, 6), WOOD, 5, depth=0.5),
                   banded(rect(22, 10, 54, 32, 8), IRON, 6),
                   curve("M28 18 H68", IRON.hi, 4)], transform="rotate(-30 48 48)")]


def dart():
    return [banded(path("M10 16 L30 6 V26 Z", (10, 6, 20, 20)), RED, 4, depth=0.3),
            banded(rect(26, 12, 50, 8, 4), WOOD, 4, depth=0.3),
            banded(closed_path([(74, 8), (94, 16), (74, 24)]), STEEL, 4, depth=0.3)]


def draw():
    section("Shooters and timed enemies")
    add("enemy_cannon", 1, 1, "enemyCannonPrefab (EnemyCannon) Idle", cannon(False), note="fires to the right (+x)")
    add("enemy_cannon_attack", 1, 1, "EnemyCannon Attack (muzzle flash)", cannon(True))
    add("cannon_bullet", 0.75, 0.5, "CannonBullet (cannonball)", cannonball(), note="flies right")
    add("enemy_nui_lua", 2, 1, "enemyNuiLuaPrefab (EnemyNuiLua, volcano)", volcano(), pivot=(0.5, 0),
        note="its position is the bottom edge; the crater is the bulletPos")
    add("nui_lua_bullet", 0.5, 0.5, "NuiLuaBullet (lava rock)", lava_rock())
    add("nui_lua_bullet_explode", 1, 1, "NuiLuaBullet effectExplosive", lava_burst())
    add("enemy_nguoi_tuyet", 1, 2, "enemyNguoiTuyetPrefab (EnemyNguoiTuyet, snowman)", snowman(0), "rest picture = enemy_nguoi_tuyet_1")
    for f in range(2):
        add("enemy_nguoi_tuyet_%d" % (f + 1), 1, 2, "snowman Move", snowman(f), "frame %d of 2" % (f + 1))
    add("enemy_nguoi_tuyet_attack", 1, 2, "snowman Attack (throwing)", snowman(0, throw=True))
    add("enemy_nguoi_tuyet_dead", 1, 2, "snowman melted (with its effectDead)", snowman(0, dead=True))
    add("enemy_nguoi_dat", 1, 2, "enemyNguoiDatPrefab (EnemyNguoiDat, earth man)", earthman(0), "rest picture = enemy_nguoi_dat_1")
    for f in range(2):
        add("enemy_nguoi_dat_%d" % (f + 1), 1, 2, "earth man NguoiTuyetIdle (walk)", earthman(f), "frame %d of 2" % (f + 1))
    add("enemy_nguoi_dat_attack", 1, 2, "earth man NguoiTuyetNem (throwing)", earthman(0, throw=True))
    add("enemy_nguoi_dat_dead", 1, 2, "earth man NguoiTuyetDie (crumbled)", earthman(0, dead=True))
    add("tuyet_bullet", 0.5, 0.5, "TuyetBullet (snowball thrown by the snowman)", snowball())
    add("tuyet_bullet_dat", 0.5, 0.5, "TuyetBullet look for the earth man (mud ball)", snowball(True))
    add("enemy_hammer", 1, 1.5, "enemyHammerPrefab (EnemyHammer, crusher); also ENEMY_BUA_TUYET", crusher(),
        note="spikes on the bottom edge")
    add("enemy_flower", 1, 2, "enemyFlowerPrefab (EnemyFlower, pipe plant) Attack", pipe_plant(True),
        "rest picture = enemy_flower_1", pivot=(0.5, 0), note="stem end at the bottom edge; rises out of a pipe")
    for f in range(2):
        add("enemy_flower_%d" % (f + 1), 1, 2, "pipe plant Attack (snapping)", pipe_plant(f == 0), "frame %d of 2" % (f + 1),
            pivot=(0.5, 0))
    add("hammer_bullet", 0.75, 0.75, "HammerBullet (hammer thrown by turtles)", hammer(), note="spin it in flight")
    add("dart_bullet", 0.75, 0.25, "HammerBullet as a dart (isDart)", dart(), note="points right")
