"""Flying and swimming enemies: bee, hanging spider and its thread, leaping
fish, seahorse, electric fish, sea turtle, sea fish (two looks), the
enemy-dropping cloud and the flying rocket. All face right."""

import math

from house_style import *
from lib import *
from registry import add, section

BEE = GOLD
SPIDER = Pal("#6a3fb0", "#8e5bd6", "#4a2a80")
FISH = ORANGE
HORSE = PINK
EEL = BLUE
SEA_SHELL = TEAL
FLIPPER = Pal("#9fd88a", "#c2ecb0", "#73b860")
PUFF = Pal("#8e7bf0", "#b2a4ff", "#6a56c8")
ANGEL = GOLD
CLOUD = Pal("#8a94a8", "#aab4c8", "#687286")
ROCKET = RED
WING = "#e8f8ff"


def ellipse_slice(cx, cy, rx, ry, x0, x1, steps=10):
    """The part of an ellipse between x0 and x1 as a polygon (for stripes)."""
    x0, x1 = max(x0, cx - rx), min(x1, cx + rx)
    top, bot = [], []
    for k in range(steps + 1):
        x = x0 + (x1 - x0) * k / steps
        t = max(0.0, 1 - ((x - cx) / rx) ** 2)
        h = ry * math.sqrt(t)
        top.append((x, cy - h))
        bot.append((x, cy + h))
    return closed_path(top + list(reversed(bot)))


def bee(frame, dead=False):
    p = []
    wing_t = [-20, 10][frame] if not dead else 40
    for dx, k in ((0, 1.0), (16, 0.85)):
        p.append(group([ellipse(54 + dx, 34, 16 * k, 26 * k).el(fill=WING, fill_opacity=0.85, stroke=INK, stroke_width=4.5)],
                       transform="rotate(%d %s 58)" % (wing_t - dx, num(54 + dx))))
    p.append(flat(closed_path([(26, 70), (6, 78), (26, 84)]), INK, 3))
    p.append(banded(ellipse(56, 74, 36, 28), BEE, 6))
    for x0, x1 in ((34, 44), (56, 66)):
        p.append(ellipse_slice(56, 74, 33, 25, x0, x1).el(fill=INK))
    p.append(outline(ellipse(56, 74, 36, 28)))
    for x in (46, 66):
        p.append(line([(x, 100), (x - 4, 112)], INK, 5))
    p.append(line([(96, 46), (100, 26), (110, 22)], INK, 4))
    p.append(circle(111, 21, 4).el(fill=INK))
    p.append(banded(circle(98, 64, 22), BEE, 6))
    if dead:
        p.append(dead_eye(104, 60, 5, 4.5))
    else:
        p.append(eye(104, 60, 8, 10, (0.6, 0.1), sw=3.5, lid=18, lid_fill=BEE.base))
    p.append(curve("M98 78 Q106 82 112 76", INK, 3.5))
    p.append(blush(90, 74, 5, 3))
    return p


def spider(frame, dead=False):
    p = [line([(64, 0), (64, 40)], "#e6e6f0", 3)]
    for s in (-1, 1):
        for k, a in enumerate((-50, -20, 10, 40)):
            wig = (5 if (k + frame) % 2 else -5) if not dead else 10
            r = math.radians(a)
            x0, y0 = 64 + s * 24 * math.cos(r), 62 + 24 * math.sin(r)
            knee = (64 + s * 46 * math.cos(r), 62 + 44 * math.sin(r) - 8 + wig)
            foot = (knee[0] + s * 10, knee[1] + 30)
            p.append(line([(x0, y0), knee, foot], INK, 10))
            p.append(line([(x0, y0), knee, foot], SPIDER.shade, 4.5))
    p.append(banded(circle(64, 62, 32), SPIDER, 6))
    p.append(closed_path([(54, 90), (58, 102), (62, 92)]).el(fill=WHITE, stroke=INK, stroke_width=3))
    p.append(closed_path([(66, 92), (70, 102), (74, 90)]).el(fill=WHITE, stroke=INK, stroke_width=3))
    if dead:
        p += [dead_eye(52, 64, 6, 5), dead_eye(76, 64, 6, 5)]
    else:
        p.append(eye(52, 64, 9, 11, (0.2, 0.4), sw=4, lid=20, lid_fill=SPIDER.base))
        p.append(eye(76, 64, 9, 11, (-0.2, 0.4), sw=4, lid=-20, lid_fill=SPIDER.base))
        p.append(circle(44, 46, 3).el(fill=INK))
        p.append(circle(84, 46, 3).el(fill=INK))
    return p


def spider_line():
    return [rect(0, 3, 128, 10).el(fill=INK), rect(0, 5.5, 128, 5).el(fill="#f2f2fa")]


def fish_body(frame, pal, dead=False, fins=True, eye_pal=None, stripes=None):
    tail_dy = [-8, 8][frame]
    p = []
    p.append(banded(closed_path([(26, 64), (4, 40 + tail_dy), (12, 64), (4, 88 + tail_dy)]), pal, 5, depth=0.5))
    if fins:
        p.append(banded(path("M44 44 Q56 14 84 30 Q70 38 66 46 Z", (44, 14, 40, 32)), pal, 5, depth=0.5))
    p.append(banded(ellipse(64, 66, 44, 30), pal, 6))
    if stripes:
        for x0, x1 in stripes:
            p.append(ellipse_slice(64, 66, 41, 27, x0, x1).el(fill=WHITE))
        p.append(outline(ellipse(64, 66, 44, 30)))
    p.append(ellipse(66, 78, 26, 10).el(fill=pal.hi))
    if fins:
        p.append(banded(path("M60 78 Q48 %s 40 %s Q54 %s 68 84 Z" % (num(96 + tail_dy * 0.5), num(92 + tail_dy * 0.5), num(86)),
                                (40, 78, 28, 18)), pal, 4.5, depth=0.4))
    if dead:
        p.append(dead_eye(88, 58, 6, 5))
    else:
        p.append(eye(88, 58, 10, 11, (0.5, 0.1), sw=4))
    p.append(curve("M100 76 Q106 78 108 72", INK, 4))
    return p


def leaping_fish(frame, dead=False):
    return fish_body(frame, FISH, dead)


def seahorse(frame):
    fin = [-8, 6][frame]
    p = [banded(path("M50 52 Q%s 58 %s 86 Q40 76 46 56 Z" % (num(24 + fin), num(34 + fin)), (24, 52, 26, 34)), HORSE, 4.5, depth=0.4)]
    tail = "M64 88 Q54 114 74 116 Q90 116 88 100 Q86 92 76 96"
    p.append(curve(tail, INK, 20))
    p.append(curve(tail, HORSE.base, 13))
    p.append(curve("M62 94 Q58 110 70 112", HORSE.hi, 4))
    p.append(banded(ellipse(66, 68, 22, 28), HORSE, 6))
    p.append(ellipse(72, 72, 11, 20).el(fill=CREAM.base))
    for y in (62, 72, 82):
        p.append(curve("M63 %s Q72 %s 81 %s" % (num(y), num(y + 3), num(y)), HORSE.shade, 3))
    p.append(banded(rect(84, 30, 36, 15, 7), HORSE, 5, depth=0.4))
    p.append(banded(ellipse(76, 34, 21, 18), HORSE, 6))
    for k in range(3):
        x = 58 + k * 8
        p.append(closed_path([(x, 22 - k * 2), (x + 2, 6 - k * 2), (x + 9, 18 - k * 2)]).el(fill=HORSE.shade, stroke=INK, stroke_width=3,
                                                                                 stroke_linejoin="round"))
    p.append(eye(82, 32, 8, 9, (0.5, 0.1), sw=3.5, lid=16, lid_fill=HORSE.base))
    p.append(blush(72, 46, 5, 3))
    return p


def electric_fish(frame, attack=False):
    p = []
    if attack:
        for cx, cy, a in [(20, 24, -30), (108, 18, 20), (14, 110, 200), (112, 108, 150)]:
            bolt = [(0, -14), (6, -2), (-2, 0), (6, 14)]
            c, s_ = math.cos(math.radians(a)), math.sin(math.radians(a))
            pts = [(cx + x * c - y * s_, cy + x * s_ + y * c) for x, y in bolt]
            p.append(line(pts, INK, 9))
            p.append(line(pts, "#fff35a", 4))
    p += fish_body(frame, EEL, fins=True)
    bolt = [(44, 52), (60, 64), (54, 68), (74, 82)]
    p.append(line(bolt, INK, 9))
    p.append(line(bolt, "#fff35a", 5))
    p.append(flat(circle(92, 30, 6), "#fff35a", 3))
    p.append(line([(86, 40), (92, 36)], INK, 3.5))
    return p


def sea_turtle(frame):
    """Drawn on a 192 x 128 sheet and fitted into one cell (128 x 128)."""
    return [group(sea_turtle_sheet(frame), transform="translate(0 22) scale(0.667)")]


def sea_turtle_sheet(frame):
    sw_ = [-14, 14][frame]
    p = [group([banded(ellipse(34, 86, 20, 8), FLIPPER, 5, depth=0.4)], transform="rotate(%d 44 84)" % (-30 - sw_ * 0.5)),
         group([banded(ellipse(124, 90, 32, 11), FLIPPER, 5, depth=0.5)], transform="rotate(%d 106 82)" % (30 + sw_))]
    p.append(banded(ellipse(160, 62, 24, 18), FLIPPER, 6))
    p.append(banded(path("M18 74 Q22 26 92 22 Q150 24 160 70 Q120 88 92 88 Q40 88 18 74 Z", (18, 22, 142, 66)),
                    SEA_SHELL, 6))
    for cx, cy in [(56, 52), (92, 44), (126, 56)]:
        pts = [(cx + 14 * math.cos(a), cy + 11 * math.sin(a)) for a in [math.pi / 3 * k + math.pi / 6 for k in range(6)]]
        p.append(closed_path(pts).el(fill=SEA_SHELL.shade))
    p.append(banded(rect(20, 72, 140, 14, 7), CREAM, 5, depth=0.4))
    p.append(group([banded(ellipse(92, 104, 28, 10), FLIPPER, 5, depth=0.5)], transform="rotate(%d 76 90)" % (22 - sw_ * 0.6)))
    p.append(eye(166, 56, 7, 8, (0.6, 0.1), sw=3.5))
    p.append(curve("M168 70 Q174 72 180 68", INK, 3.5))
    return p


def puffer(frame, pal=PUFF, angel=False):
    if angel:
        return fish_body(frame, pal, stripes=[(44, 54), (70, 80)])
    p = []
    tail_dy = [-6, 6][frame]
    p.append(banded(closed_path([(22, 64), (6, 44 + tail_dy), (12, 64), (6, 84 + tail_dy)]), pal, 5, depth=0.5))
    for k in range(10):
        a = math.pi * 2 * k / 10
        x, y = 66 + 44 * math.cos(a), 64 + 42 * math.sin(a)
        x2, y2 = 66 + 54 * math.cos(a), 64 + 52 * math.sin(a)
        p.append(line([(x, y), (x2, y2)], INK, 6))
        p.append(line([(x, y), (x2, y2)], CREAM.base, 2.5))
    p.append(banded(circle(66, 64, 44), pal, 6))
    p.append(ellipse(66, 82, 30, 16).el(fill=CREAM.base))
    for cx, cy in [(46, 44), (70, 36), (38, 64)]:
        p.append(circle(cx, cy, 4).el(fill=pal.shade))
    p.append(eye(88, 54, 10, 12, (0.5, 0.1), sw=4, lid=14, lid_fill=pal.base))
    p.append(ellipse(104, 74, 6, 5).el(fill=INK))
    return p


def cloud(frame, dead=False):
    puff = [0, 4][frame]
    d = ("M30 104 Q4 104 8 80 Q10 60 32 60 Q34 %s 66 %s Q86 %s 104 %s Q124 %s 138 38 Q166 %s 170 62 Q190 66 186 86 "
         "Q184 106 160 104 Z" % (num(30 - puff), num(28 - puff), num(8 - puff), num(24), num(18 + puff), num(38 - puff)))
    p = [banded(path(d, (4, 8, 186, 98)), CLOUD, 6)]
    if dead:
        p += [dead_eye(92, 66, 8, 6), dead_eye(130, 66, 8, 6)]
    else:
        p.append(eye(92, 66, 12, 14, (0.5, 0.3), sw=4.5, lid=20, lid_fill=CLOUD.base))
        p.append(eye(130, 66, 12, 14, (0.5, 0.3), sw=4.5, lid=-20, lid_fill=CLOUD.base))
        p.append(curve("M98 92 Q112 84 126 92", INK, 5))
    for x in (60, 100, 140):
        p.append(line([(x, 112 + puff), (x - 4, 124 + puff)], "#6db0ff", 5))
    return p


def rocket(frame):
    flame = [18, 26][frame]
    p = [flat(path("M30 52 Q%s 64 30 76 Z" % num(30 - flame - 10), (30 - flame - 10, 52, flame + 10, 24)), FIRE.base, 5),
         path("M30 57 Q%s 64 30 71 Z" % num(30 - flame), (30 - flame, 57, flame, 14)).el(fill=FIRE.hi),
         banded(closed_path([(40, 44), (26, 26), (54, 40)]), IRON, 5, depth=0.4),
         banded(closed_path([(40, 84), (26, 102), (54, 88)]), IRON, 5, depth=0.4),
         banded(path("M30 42 H84 Q118 44 124 64 Q118 84 84 86 H30 Z", (30, 42, 94, 44)), ROCKET, 6),
         rect(30, 44, 12, 40).el(fill=STEEL.base, stroke=INK, stroke_width=4),
         eye(92, 60, 9, 10, (0.6, 0.1), sw=4, lid=18, lid_fill=ROCKET.base)]
    return p


def draw():
    section("Flying enemies")
    add("enemy_ong", 1, 1, "enemyOngPrefab (EnemyFly, bee)", bee(0), "rest picture = enemy_ong_1")
    for f in range(2):
        add("enemy_ong_%d" % (f + 1), 1, 1, "EnemyFly Fly", bee(f), "frame %d of 2" % (f + 1))
    add("enemy_ong_dead", 1, 1, "EnemyFly stomped", bee(0, True))
    add("enemy_nhen", 1, 1, "enemyNhenPrefab (EnemyNhen, hanging spider)", spider(0), "rest picture = enemy_nhen_1")
    for f in range(2):
        add("enemy_nhen_%d" % (f + 1), 1, 1, "EnemyNhen Move", spider(f), "frame %d of 2" % (f + 1))
    add("enemy_nhen_dead", 1, 1, "EnemyNhen knocked out", spider(0, True))
    add("enemy_nhen_line", 1, 0.125, "EnemyNhen thread (line)", spider_line(),
        note="one unit long along x: the code sets x scale to the length; rotate the object 90 degrees to hang it")
    for f in range(2):
        add("enemy_cloud_%d" % (f + 1), 1.5, 1, "EnemyCloud (drops enemies) animation", cloud(f), "frame %d of 2" % (f + 1))
    add("enemy_cloud_dead", 1.5, 1, "EnemyCloud Die", cloud(0, True))
    for f in range(2):
        add("enemy_dan_bay_%d" % (f + 1), 1, 1, "EnemyDanBay (flying rocket)", rocket(f), "frame %d of 2" % (f + 1))

    section("Sea enemies")
    add("enemy_ca_chim", 1, 1, "enemyCaChimPrefab (EnemyCaChim, leaping fish)", leaping_fish(0), "rest picture = enemy_ca_chim_1",
        note="points right; the code turns it along its velocity")
    for f in range(2):
        add("enemy_ca_chim_%d" % (f + 1), 1, 1, "EnemyCaChim Move", leaping_fish(f), "frame %d of 2" % (f + 1))
    add("enemy_ca_chim_dead", 1, 1, "EnemyCaChim stomped", leaping_fish(0, True))
    add("enemy_ca_ngua", 1, 1, "enemyCaNguaPrefab (EnemyOctopus, seahorse)", seahorse(0), "rest picture = enemy_ca_ngua_1")
    for f in range(2):
        add("enemy_ca_ngua_%d" % (f + 1), 1, 1, "EnemyOctopus Idle / Move", seahorse(f), "frame %d of 2" % (f + 1))
    add("enemy_ca_dien", 1, 1, "enemyCaDienPrefab (EnemyFlyCa, electric fish)", electric_fish(0), "rest picture = enemy_ca_dien_1")
    for f in range(2):
        add("enemy_ca_dien_%d" % (f + 1), 1, 1, "EnemyFlyCa Idle / Fly", electric_fish(f), "frame %d of 2" % (f + 1))
    add("enemy_ca_dien_attack", 1, 1, "EnemyFlyCa Attack (sparking)", electric_fish(0, True))
    add("enemy_rua_bien", 1, 1, "enemyRuaBienPrefab (EnemyCa, sea turtle)", sea_turtle(0), "rest picture = enemy_rua_bien_1")
    for f in range(2):
        add("enemy_rua_bien_%d" % (f + 1), 1, 1, "sea turtle Move", sea_turtle(f), "frame %d of 2" % (f + 1))
    add("enemy_ca_bien", 1, 1, "enemyCaBienPrefab (EnemyCa, spiny sea fish); also ENEMY_CA_BIEN_2 code", puffer(0),
        "rest picture = enemy_ca_bien_1")
    for f in range(2):
        add("enemy_ca_bien_%d" % (f + 1), 1, 1, "sea fish Move", puffer(f), "frame %d of 2" % (f + 1))
    for f in range(2):
        add("enemy_ca_bien_2_%d" % (f + 1), 1, 1, "enemyCaBien2Prefab (striped sea fish) Move", puffer(f, ANGEL, True),
            "frame %d of 2" % (f + 1))
