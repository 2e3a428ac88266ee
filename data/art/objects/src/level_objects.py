"""Level furniture: the end flag, its pole and the castle, milestones and
turn markers (editor marks), moving and falling ladders (platforms), the
trampoline, pipes, sea and deadly-liquid tiles, the water spout, the rock
platform, and the decorations and fences of the objects layer."""

import math

from house_style import *
from lib import *
from registry import add, section

CLOTH = RED
POLE = Pal("#7fd655", "#b5f08f", "#3f9a2b")
ROOF = RED
CASTLE = Pal("#c9b8a6", "#e3d6c8", "#a08c78")
DOOR = "#3a2412"


def wave_edge(x0, x1, y, amp, humps, phase):
    """Points along a wavy line from x0 to x1."""
    pts = []
    steps = 24
    for k in range(steps + 1):
        t = k / steps
        pts.append((x0 + (x1 - x0) * t, y + amp * math.sin(2 * math.pi * (humps * t) + phase)))
    return pts


def flag_cloth(phase):
    """A pennant 128 x 102 (1 x 0.8 units) hung from its left edge; the free end flutters."""
    top = wave_edge(8, 122, 14, 5, 1.1, phase)
    bot = wave_edge(122, 8, 88, 5, 1.1, phase + 0.6)
    # Taper the free end into a swallowtail.
    pts = top[:-1] + [(122, 14 + 5 * math.sin(phase + 2)), (98, 51 + 3 * math.sin(phase)),
                      (122, 88 + 5 * math.sin(phase + 2.6))] + bot[1:]
    cloth = closed_path(pts)
    return [banded(cloth, CLOTH, 6),
            line(wave_edge(14, 92, 26, 4, 1.1, phase), CLOTH.hi, 5),
            banded(star_shape(50, 52 + 3 * math.sin(phase + 1), 21, 0.48), GOLD, 5),
            rect(0, 4, 10, 94, 4).el(fill=INK)]


def castle():
    W, H = 640, 640
    p = []
    # Side towers.
    for tx in (30, 470):
        p.append(banded(rect(tx, 180, 140, 460, 10), CASTLE, 7))
        for k in range(3):
            p.append(banded(rect(tx - 8 + k * 52, 150, 44, 44, 6), CASTLE, 6, depth=0.6))
        p.append(banded(closed_path([(tx - 10, 156), (tx + 70, 20), (tx + 150, 156)]), ROOF, 7))
        p.append(banded(rect(tx + 50, 250, 40, 60, 20), Pal("#3a2d44", "#5a4a66", "#241b2c"), 5, depth=0.5))
        p.append(line([(tx + 70, 20), (tx + 70, -4)], INK, 6))
    # Keep.
    p.append(banded(rect(140, 240, 360, 400, 8), CASTLE, 7))
    for k in range(7):
        p.append(banded(rect(136 + k * 52, 206, 42, 46, 6), CASTLE, 6, depth=0.6))
    # Stone courses.
    for row in range(6):
        y = 300 + row * 56
        off = 0 if row % 2 else 40
        for k in range(5):
            x = 160 + off + k * 80
            if x + 50 < 490:
                p.append(rect(x, y, 50, 10, 5).el(fill=CASTLE.shade, opacity=0.6))
    # Door and windows.
    p.append(path("M250 640 V500 Q250 430 320 430 Q390 430 390 500 V640 Z", (250, 430, 140, 210)).el(
        fill=DOOR, stroke=INK, stroke_width=7, stroke_linejoin="round"))
    p.append(curve("M268 640 V505 Q268 450 320 448", "#5a3a20", 8))
    for wx in (190, 410):
        p.append(banded(rect(wx, 320, 40, 64, 20), Pal("#3a2d44", "#5a4a66", "#241b2c"), 5, depth=0.5))
        p.append(rect(wx + 6, 330, 10, 20, 5).el(fill="#ffd23f", opacity=0.8))
    # Pennant on the keep.
    p.append(line([(320, 206), (320, 90)], INK, 8))
    p.append(flat(closed_path([(322, 92), (392, 112), (322, 134)]), GOLD.base, 6))
    p.append(flat(circle(320, 86, 10), GOLD.base, 5))
    return p


def ladder_piece(pal, stripes=False, W=256):
    """A W x 64 platform (0.5 units high): planks between two steel caps."""
    p = [banded(rect(6, 6, W - 12, 52, 14), pal, 6)]
    for k in range(1, int(W / 96) + 1):
        x = W * k / (int(W / 96) + 1)
        p.append(line([(x, 12), (x, 52)], pal.shade, 5))
    if stripes:
        for k in range(int((W - 80) / 40) + 1):
            x = 40 + k * 40
            p.append(closed_path([(x, 42), (x + 18, 42), (x + 6, 54), (x - 12, 54)]).el(fill=INK, opacity=0.75))
    for cx in (22, W - 22):
        p.append(banded(rect(cx - 18, 4, 36, 56, 12), STEEL, 6, depth=0.6))
        p.append(circle(cx, 32, 6).el(fill=IRON.base, stroke=INK, stroke_width=3))
    return p


def loop_mark():
    """A round arrow painted on the planks."""
    return group([curve("M108 32 A20 12 0 1 1 148 32", "#ffffff", 6),
                  flat(closed_path([(144, 20), (158, 32), (140, 40)]), WHITE, 3)])


def forward_mark():
    """Two chevrons pointing the way the ladder goes."""
    return group([line([(104, 20), (120, 32), (104, 44)], "#ffffff", 7),
                  line([(128, 20), (144, 32), (128, 44)], "#ffffff", 7)])


def seesaw():
    """A 384 x 128 plank (3 x 1 units) on a triangular pivot under its middle."""
    p = [banded(closed_path([(192, 70), (232, 128), (152, 128)]), IRON, 6, depth=0.6),
         circle(192, 70, 12).el(fill=STEEL.base, stroke=INK, stroke_width=4)]
    p.append(group(ladder_piece(Pal("#d77fd0", "#f0a8ea", "#a8559f"), W=384), transform="translate(0 0)"))
    return p


def trampoline(squash):
    """squash: 0 rest, 1 pressed, -1 stretched."""
    top = {0: 40, 1: 70, -1: 16}[squash]
    p = [banded(rect(18, 104, 92, 20, 8), IRON, 6, depth=0.6)]
    # Coil spring from the base to the pad.
    coils = 4
    pts = []
    for k in range(coils * 2 + 1):
        y = 104 - (104 - top - 14) * k / (coils * 2)
        x = 40 if k % 2 == 0 else 88
        pts.append((x, y))
    p.append(line(pts, INK, 14))
    p.append(line(pts, STEEL.base, 7))
    p.append(line(pts, STEEL.hi, 2.5))
    p.append(banded(ellipse(64, top + 6, 56, 16 if squash != 1 else 12), RED, 6))
    p.append(curve("M%s %s Q64 %s %s %s" % (num(24), num(top + 2), num(top - 6), num(98), num(top + 2)), RED.hi, 5))
    return p


def pipe_body_parts(x0=16, x1=240, y0=0, y1=128):
    w = x1 - x0
    return [rect(x0, y0, w, y1 - y0).el(fill=GRASS.base),
            rect(x0 + w * 0.62, y0, w * 0.3, y1 - y0).el(fill=GRASS.shade),
            rect(x0 + w * 0.12, y0, w * 0.14, y1 - y0).el(fill=GRASS.hi),
            rect(x0 + w * 0.3, y0, w * 0.05, y1 - y0).el(fill=GRASS.hi),
            line([(x0, y0), (x0, y1)], INK, 7, cap="butt"), line([(x1, y0), (x1, y1)], INK, 7, cap="butt")]


def pipe_head_parts():
    return pipe_body_parts(16, 240, 60, 128) + [
        rect(4, 6, 248, 58, 10).el(fill=GRASS.base, stroke=INK, stroke_width=7),
        rect(4 + 248 * 0.62, 10, 248 * 0.3, 50).el(fill=GRASS.shade),
        rect(4 + 248 * 0.1, 10, 248 * 0.14, 50).el(fill=GRASS.hi),
        rect(4 + 248 * 0.3, 10, 248 * 0.05, 50).el(fill=GRASS.hi),
        rect(4, 6, 248, 58, 10).el(fill="none", stroke=INK, stroke_width=7),
    ]


def sea_tile(pal, opacity, head, phase=0.0, bubbles=True, lava=False):
    p = []
    if head:
        crest = wave_edge(0, 128, 30, 7, 1, phase)
        body = crest + [(128, 128), (0, 128)]
        p.append(closed_path(body).el(fill=pal.base, fill_opacity=opacity))
        band = crest + [(x, y + 16) for x, y in reversed(crest)]
        p.append(closed_path(band).el(fill=pal.hi, fill_opacity=min(1, opacity + 0.25)))
        p.append(line(crest, INK, 6, cap="butt"))
        p.append(line([(x, y + 4) for x, y in crest], WHITE if not lava else "#fff2a8", 4, cap="butt", opacity=0.9))
    else:
        p.append(rect(0, 0, 128, 128).el(fill=pal.base, fill_opacity=opacity))
    if bubbles:
        if lava:
            for cx, cy, r in [(30, 84, 9), (94, 104, 6), (70, 64, 5)]:
                p.append(circle(cx, cy, r).el(fill=pal.hi, stroke=pal.shade, stroke_width=3))
        else:
            for cx, cy, r in [(28, 90, 5), (96, 70, 4), (70, 112, 3)]:
                p.append(circle(cx, cy, r).el(fill="none", stroke=WHITE, stroke_width=2.5, opacity=0.7))
    return p


def water_column(phase, H=512):
    """A 1 x 4 unit spout: foaming crest on top of a translucent column."""
    p = [rect(18, 60, 92, H - 60).el(fill=WATER.base, fill_opacity=0.7),
         rect(72, 60, 30, H - 60).el(fill=WATER.shade, fill_opacity=0.6),
         line([(18, 70), (18, H)], INK, 6, cap="butt"), line([(110, 70), (110, H)], INK, 6, cap="butt")]
    for k in range(int(H / 96)):
        y = (k * 96 + phase * 48) % (H - 120) + 100
        p.append(line([(36, y), (36, y + 40)], WHITE, 6, opacity=0.7))
        p.append(line([(56, y + 50), (56, y + 74)], WATER.hi, 5, opacity=0.8))
    crest = path("M10 80 Q2 56 22 50 Q24 22 48 26 Q58 6 80 20 Q104 16 104 42 Q126 48 118 74 Q110 90 64 86 Q18 92 10 80 Z",
                    (2, 6, 124, 86))
    p.append(banded(crest, Pal("#dff6ff", "#ffffff", "#9fd8f5"), 6))
    p.append(circle(30 + 8 * phase, 14, 7).el(fill=WHITE, stroke=INK, stroke_width=3.5))
    p.append(circle(100 - 8 * phase, 8, 5).el(fill=WHITE, stroke=INK, stroke_width=3))
    return p


def bush():
    p = [banded(path("M8 128 Q0 96 26 88 Q24 56 56 56 Q70 30 100 40 Q126 28 146 48 Q172 40 184 66 Q214 62 216 92 "
                        "Q250 96 246 128 Z", (0, 28, 250, 100)), GRASS, 6)]
    for cx, cy in [(70, 84), (132, 70), (190, 100)]:
        p.append(curve("M%s %s q10 -10 22 -4" % (num(cx), num(cy)), GRASS.hi, 5))
    for cx, cy in [(56, 104), (150, 96), (206, 114)]:
        p.append(circle(cx, cy, 6).el(fill=RED.base, stroke=INK, stroke_width=3))
    return p


def flowers():
    p = []
    for x, h, pal in [(34, 60, PINK), (70, 84, GOLD), (100, 50, Pal("#ffffff", "#ffffff", "#d9e4ee"))]:
        p.append(line([(x, 128), (x, 128 - h)], INK, 9))
        p.append(line([(x, 128), (x, 128 - h)], GRASS.shade, 4))
        p.append(flat(path("M%s %s q14 -14 22 -2 q-10 10 -22 2 Z" % (num(x), num(128 - h * 0.45)), (x, 128 - h * 0.45 - 14, 22, 16)),
                      GRASS.base, 3.5))
        cy = 128 - h
        for k in range(5):
            a = k * 2 * math.pi / 5 - math.pi / 2
            p.append(flat(circle(x + 11 * math.cos(a), cy + 11 * math.sin(a), 8), pal.base, 3.5))
        p.append(flat(circle(x, cy, 6.5), GOLD.shade if pal is not GOLD else ORANGE.base, 3.5))
    return p


def rock():
    return [banded(path("M10 128 Q4 96 26 80 Q40 50 72 52 Q106 50 116 84 Q128 100 120 128 Z", (4, 50, 124, 78)), ROCK, 6),
            curve("M32 88 Q44 68 66 66", ROCK.hi, 6),
            path("M84 128 Q88 114 104 112 Q118 114 118 128 Z", (84, 112, 34, 16)).el(fill=GRASS.base, stroke=INK,
                                                                                       stroke_width=4)]


def sign():
    return [banded(rect(56, 60, 16, 68, 4), WOOD, 5, depth=0.5),
            banded(path("M16 22 H96 L118 44 L96 66 H16 Z", (16, 22, 102, 44)), WOOD, 6),
            line([(30, 36), (86, 36)], WOOD.shade, 5), line([(30, 52), (74, 52)], WOOD.shade, 5),
            circle(26, 44, 4).el(fill=INK)]


def mushrooms():
    p = []
    for x, s, pal in [(40, 1.0, RED), (88, 0.7, ORANGE)]:
        h = 56 * s
        p.append(banded(rect(x - 10 * s, 128 - h, 20 * s, h, 8 * s), CREAM, 5, depth=0.5))
        cap = path("M%s %s Q%s %s %s %s Z" % (num(x - 34 * s), num(128 - h + 6), num(x), num(128 - h - 50 * s), num(x + 34 * s),
                                                 num(128 - h + 6)), (x - 34 * s, 128 - h - 26 * s, 68 * s, 32 * s))
        p.append(banded(cap, pal, 5.5))
        p.append(circle(x - 12 * s, 128 - h - 8 * s, 5 * s).el(fill=WHITE))
        p.append(circle(x + 12 * s, 128 - h - 4 * s, 4 * s).el(fill=WHITE))
    return p


def fence(left_post, right_post):
    p = []
    for y in (44, 86):
        x0 = 24 if left_post else 0
        x1 = 104 if right_post else 128
        p.append(rect(x0, y, x1 - x0, 16).el(fill=WOOD.base))
        p.append(rect(x0, y, x1 - x0, 5).el(fill=WOOD.hi))
        p.append(rect(x0, y + 12, x1 - x0, 4).el(fill=WOOD.shade))
        p.append(line([(x0, y), (x1, y)], INK, 5, cap="butt"))
        p.append(line([(x0, y + 16), (x1, y + 16)], INK, 5, cap="butt"))
    posts = [64] + ([24] if left_post else []) + ([104] if right_post else [])
    for x in posts:
        p.append(banded(path("M%s 128 V24 L%s 10 L%s 24 V128 Z" % (num(x - 12), num(x), num(x + 12)), (x - 12, 10, 24, 118)),
                        WOOD, 5, depth=0.5))
    return p


def draw():
    section("End flag and castle")
    add("flag", 1, 0.8, "Flag cloth (Flag.waving)", flag_cloth(0), "rest picture = flag_1", pivot=(0, 0.5),
        note="hangs to the right of the pole from its left edge")
    for i, ph in enumerate([0, 2.1, 4.2]):
        add("flag_%d" % (i + 1), 1, 0.8, "Flag cloth waving", flag_cloth(ph), "frame %d of 3" % (i + 1), pivot=(0, 0.5))
    pole = [line([(64, 52), (64, 1160)], INK, 24), line([(64, 52), (64, 1160)], POLE.base, 14),
            line([(60, 60), (60, 1160)], POLE.hi, 4),
            banded(circle(64, 34, 22), GOLD, 6),
            bevel_base()]
    add("flag_pole", 1, 10, "Flag pole with its base block", pole, pivot=(0.5, 0),
        note="the base block is the bottom cell; the gold ball tops the pole")
    add("castle", 5, 5, "Castle behind the flag (decoration)", castle(), pivot=(0.5, 0),
        note="door centred at the bottom; stand it on the ground")

    section("Markers and platforms")
    ms = [banded(rect(50, 40, 28, 88, 6), WOOD, 5, depth=0.5),
          banded(path("M76 16 Q100 10 118 22 Q104 34 118 48 Q100 56 76 48 Z", (76, 10, 42, 46)), GRASS, 5, depth=0.6),
          line([(76, 10), (76, 58)], INK, 6),
          banded(circle(64, 34, 16), GOLD, 5, depth=0.5),
          banded(star_shape(64, 34, 9, 0.5), Pal("#ffffff", "#ffffff", "#ffe98a"), 2.5, depth=0.3)]
    add("mile_stone", 1, 1, "MileStone (checkpoint; an editor mark, hidden in play)", ms)
    cd = [circle(64, 64, 52).el(fill="#ffe36e", fill_opacity=0.35, stroke="#f2b705", stroke_width=6, stroke_dasharray="14 9"),
          flat(closed_path([(20, 52), (48, 30), (48, 44), (80, 44), (80, 60), (48, 60), (48, 74)]), WHITE, 5),
          flat(closed_path([(108, 76), (80, 98), (80, 84), (48, 84), (48, 68), (80, 68), (80, 54)]), WHITE, 5)]
    add("change_direct", 1, 1, "EnemyChangeDirect (turn marker; editor mark only)", cd)
    add("ladder", 2, 0.5, "Ladder (moving platform, LadderOb picture)", ladder_piece(WOOD),
        note="MOVE_STEP, MOVE_STEP_LOOP, SEESAW and MOVE_FORWARD types")
    add("ladder_fall", 2, 0.5, "Ladder of type FALL (drops when stepped on)",
        ladder_piece(Pal("#f2b33d", "#ffd27a", "#c98a1c"), stripes=True))
    add("ladder_loop", 2, 0.5, "Ladder of type MOVE_STEP_LOOP (goes round its path)",
        ladder_piece(Pal("#5db8e8", "#8fd4ff", "#3a8fc0")) + [loop_mark()])
    add("ladder_forward", 2, 0.5, "Ladder of type MOVE_FORWARD (carries the hero once to the end)",
        ladder_piece(Pal("#6cc24a", "#98e070", "#4a9a2e")) + [forward_mark()])
    for k, dx in enumerate((-5, 5)):
        add("ladder_fall_shake_%d" % (k + 1), 2, 0.5, "Falling ladder trembling under the hero",
            group(ladder_piece(Pal("#f2b33d", "#ffd27a", "#c98a1c"), stripes=True), transform="translate(%d 0)" % dx),
            "frame %d of 2" % (k + 1))
    add("ladder_fall_ghost", 2, 0.5, "Falling ladder coming back (Return blink)",
        group(ladder_piece(Pal("#f2b33d", "#ffd27a", "#c98a1c"), stripes=True), opacity="0.35"),
        note="alternates with ladder_fall")
    add("ladder_seesaw", 3, 1, "Ladder of type SEESAW (a plank on a pivot)", seesaw(), pivot=(0.5, 1),
        note="origin at the plank's top edge; the pivot hangs under its middle")
    add("ice_platform", 1, 1, "IcePlatform (slippery zone; an editor mark, the terrain shows)", [
        rect(4, 40, 120, 84, 10).el(fill=ICE.base, fill_opacity=0.55, stroke=ICE.shade, stroke_width=5,
                                    stroke_dasharray="12 8"),
        curve("M20 70 L44 54", "#ffffff", 6), curve("M70 96 L100 76", "#ffffff", 6)])
    add("cling_wall", 1, 1, "ClingWall (a wall to hang on; an editor mark)", [
        rect(40, 4, 48, 120, 8).el(fill=MOSS.base, fill_opacity=0.45, stroke=MOSS.shade, stroke_width=5,
                                   stroke_dasharray="12 8"),
        flat(closed_path([(52, 40), (76, 28), (76, 52)]), WHITE, 4),
        flat(closed_path([(52, 88), (76, 76), (76, 100)]), WHITE, 4)])
    add("stone", 2, 1, "Stone (rock platform that dips, then travels)", [
        banded(path("M10 40 Q6 14 34 10 H222 Q250 14 246 40 Q240 74 200 96 Q128 128 56 96 Q16 74 10 40 Z",
                       (6, 10, 244, 110)), ROCK, 6),
        banded(path("M10 40 Q6 14 34 10 H222 Q250 14 246 40 Q232 48 128 48 Q24 48 10 40 Z", (6, 10, 244, 38)), GRASS, 6,
               depth=0.5),
        curve("M60 80 Q90 96 120 86", ROCK.shade, 5), curve("M160 70 Q176 80 196 72", ROCK.shade, 5)])
    add("trampoline", 1, 1, "trampolinePrefab (spring pad)", trampoline(0), "rest picture = trampoline_1")
    for i, s in enumerate([0, 1, -1]):
        add("trampoline_%d" % (i + 1), 1, 1, "Trampoline bounce", trampoline(s),
            "frame %d of 3: %s" % (i + 1, ["rest", "pressed", "stretched"][i]))

    section("Pipes")
    add("pipe", 2, 2, "Pipe (two cells wide, head and one body cell)",
        pipe_body_parts(16, 240, 100, 256) + [group(pipe_head_parts())], pivot=(0.5, 0),
        note="the mouth is the top edge")
    add("pipe_head", 2, 1, "Pipe mouth piece", pipe_head_parts())
    add("pipe_body", 2, 1, "Pipe body piece (stacks seamlessly)", pipe_body_parts())
    add("pipe_arrow", 1, 1, "Pipe.arrowMoveDown hint", [
        banded(path("M40 14 H88 V60 H112 L64 116 L16 60 H40 Z", (16, 14, 96, 102)), Pal("#ffffff", "#ffffff", "#c8f0ff"), 6),
        curve("M50 22 V62", "#c8f0ff", 6)])

    section("Water")
    add("sea", 1, 1, "SeaCollider body (tiles in every direction)", sea_tile(REEF, 0.55, False))
    add("sea_head", 1, 1, "SeaCollider surface strip (tiles left to right)", sea_tile(REEF, 0.55, True),
        note="the crest is at the top of the cell; the rest is water")
    add("sea_dead", 1, 1, "Deadly liquid body (SeaCollider with isDead)", sea_tile(LAVA, 1.0, False, lava=True))
    add("sea_dead_head", 1, 1, "Deadly liquid surface strip", sea_tile(LAVA, 1.0, True, lava=True))
    add("water_column", 1, 4, "WaterColumn body (the spout)", water_column(0), "rest picture = water_column_1",
        note="the crest is at the top; the column below it is translucent")
    for i in range(2):
        add("water_column_%d" % (i + 1), 1, 4, "WaterColumn Idle shimmer", water_column(i), "frame %d of 2" % (i + 1))

    section("Decorations and fences")
    add("decor_bush", 2, 1, "decors[0]: bush", bush(), pivot=(0.5, 0))
    add("decor_flowers", 1, 1, "decors[1]: flowers", flowers(), pivot=(0.5, 0))
    add("decor_rock", 1, 1, "decors[2]: rock", rock(), pivot=(0.5, 0))
    add("decor_sign", 1, 1, "decors[3]: arrow sign", sign(), pivot=(0.5, 0))
    add("decor_mushrooms", 1, 1, "decors[4]: mushrooms", mushrooms(), pivot=(0.5, 0))
    add("fence", 1, 1, "fences[0]: fence middle (joins left and right)", fence(False, False))
    add("fence_left", 1, 1, "fences[1]: fence left end", fence(True, False))
    add("fence_right", 1, 1, "fences[2]: fence right end", fence(False, True))


def bevel_base():
    """The flag pole's stone base block, the bottom cell of the 1 x 10 pole."""
    y = 1152
    return "\n".join([
        rect(0, y, 128, 128).el(fill=ROCK.shade),
        closed_path([(0, y), (128, y), (116, y + 12), (12, y + 12), (12, y + 116), (0, y + 128)]).el(fill=ROCK.hi),
        rect(12, y + 12, 104, 104, 4).el(fill=ROCK.base),
        rect(0, y, 128, 128).el(fill="none", stroke=INK, stroke_width=8)])
