"""Bricks: the breakable brick and its debris (with the CAVE / WATER look),
the self-breaking brick and its crumbling stages, the coin block, the item
blocks (heart and skill), the spent block and the hidden-brick hint.

Blocks are drawn edge to edge so a row of them joins: the outline sits on the
tile border and shows half its width, so two neighbours share one seam."""

import random

from house_style import *
from lib import *
from registry import add, section

BRICK = Pal("#d9703f", "#f08f5a", "#a84f2a")
MORTAR = "#6b3418"
CAVE_BRICK = STONE
CAVE_MORTAR = "#2e2538"
USED = Pal("#a07a5c", "#bb9676", "#7a5a40")
SKILL_BLOCK = Pal("#5a7cf0", "#86a2ff", "#3d57c2")
HEART_BLOCK = PINK
EDGE = 8  # border outline width: 4 shows inside each tile


def border():
    return rect(0, 0, 128, 128).el(fill="none", stroke=INK, stroke_width=EDGE)


def masonry(pal, mortar, rounded=4, crystals=False):
    """Four courses of staggered bricks on mortar."""
    p = [rect(0, 0, 128, 128).el(fill=mortar)]
    course = 32
    for row in range(4):
        y = row * course
        offs = 0 if row % 2 == 0 else -32
        for k in range(3):
            x = offs + k * 64
            bx, bw = x + 3, 58
            if bx < 0:
                bw += bx
                bx = 0
            if bx + bw > 128:
                bw = 128 - bx
            if bw <= 4:
                continue
            p.append(rect(bx, y + 3, bw, course - 6, rounded).el(fill=pal.shade))
            p.append(rect(bx, y + 3, bw, course - 10, rounded).el(fill=pal.base))
            p.append(rect(bx + 4, y + 6, max(2, bw - 12), 5, 2.5).el(fill=pal.hi))
    if crystals:
        for cx, cy, s in [(22, 80, 7), (96, 20, 6), (84, 104, 5)]:
            p.append(flat(closed_path([(cx, cy - s * 1.6), (cx + s, cy), (cx, cy + s * 1.2), (cx - s, cy)]), CRYSTAL.base, 3))
            p.append(closed_path([(cx, cy - s * 1.2), (cx + s * 0.4, cy - s * 0.2), (cx - s * 0.3, cy - s * 0.1)]).el(fill=WHITE))
    p.append(border())
    return p


def bevel_block(pal, inner=None):
    """A raised block: highlight frame top-left, shade frame bottom-right,
    rivets in the corners. `inner` = parts drawn in the face."""
    p = [rect(0, 0, 128, 128).el(fill=pal.shade),
         closed_path([(0, 0), (128, 0), (116, 12), (12, 12), (12, 116), (0, 128)]).el(fill=pal.hi),
         rect(12, 12, 104, 104, 4).el(fill=pal.base),
         rect(12, 12, 104, 104, 4).el(fill="none", stroke=pal.shade, stroke_width=3)]
    for cx, cy in [(22, 22), (106, 22), (22, 106), (106, 106)]:
        p.append(circle(cx + 1, cy + 1.5, 5).el(fill=pal.shade))
        p.append(circle(cx, cy, 4.5).el(fill=pal.hi, stroke=INK, stroke_width=2.5))
    if inner:
        p += inner
    p.append(border())
    return p


def emblem_coin():
    return [circle(67, 68, 30).el(fill=GOLD.shade),
            banded(circle(64, 64, 28), Pal("#fff1b3", "#ffffff", "#ffd23f"), 5),
            rect(59, 46, 10, 36, 5).el(fill=GOLD.shade),
            rect(57, 44, 10, 36, 5).el(fill=GOLD.base)]


def emblem_heart():
    from collectibles import heart
    return [heart(64, 66, 70, RED, 5.5), curve("M42 56 Q44 48 52 46", WHITE, 5, opacity=0.85)]


def emblem_sparkle():
    return [star_shape(67, 69, 38, 0.42, round_k=0.15).el(fill=SKILL_BLOCK.shade),
            banded(star_shape(64, 66, 38, 0.42, round_k=0.15), Pal("#fff6c8", "#ffffff", "#ffe27a"), 5),
            sparkle(92, 38, 9)]


def crack_paths(stage, seed):
    """Cracks for crumbling stage 1..3, more and wider each stage."""
    rnd = random.Random(seed)
    out = []
    starts = [(64, 0), (0, 70), (128, 40), (50, 128), (128, 110)][:stage + 1]
    for sx, sy in starts:
        pts = [(sx, sy)]
        x, y = sx, sy
        for _ in range(3 + stage):
            x += (64 - x) * 0.35 + rnd.uniform(-14, 14)
            y += (64 - y) * 0.35 + rnd.uniform(-14, 14)
            pts.append((x, y))
        out.append(line(pts, INK, 3 + stage * 1.5))
    return out


def crumbly(pal, mortar, stage=0, crystals=False):
    """The self-breaking brick: sandy blocks with chips; later stages crack and lose corners."""
    p = [rect(0, 0, 128, 128).el(fill=mortar)]
    for (x, y, w, h) in [(3, 3, 58, 58), (67, 3, 58, 58), (3, 67, 58, 58), (67, 67, 58, 58)]:
        p.append(rect(x, y, w, h, 8).el(fill=pal.shade))
        p.append(rect(x, y, w - 5, h - 6, 8).el(fill=pal.base))
        p.append(rect(x + 6, y + 5, w - 22, 6, 3).el(fill=pal.hi))
        p.append(circle(x + w * 0.65, y + h * 0.6, 3.5).el(fill=pal.shade))
        p.append(circle(x + w * 0.3, y + h * 0.75, 2.5).el(fill=pal.shade))
    if crystals:
        p.append(flat(closed_path([(96, 86), (102, 96), (96, 104), (90, 96)]), CRYSTAL.base, 3))
    if stage:
        p += crack_paths(stage, 7 + stage)
        # Chunks already gone show the mortar behind.
        gone = [[(0, 0), (26, 0), (0, 22)], [(128, 128), (96, 128), (128, 100)], [(128, 0), (128, 30), (100, 0)]][:stage]
        for tri in gone:
            p.append(closed_path(tri).el(fill="#3a2412"))
    p.append(border())
    return p


def debris(pal, mortar, hi_k=1):
    """One brick chunk, 64 units square (half a unit)."""
    chunk = closed_path([(10, 18), (40, 8), (56, 24), (50, 52), (18, 56), (6, 38)])
    return [banded(chunk, pal, 5, depth=0.6), line([(22, 30), (44, 26)], mortar, 4)]


def draw():
    section("Bricks")
    add("brick_break", 1, 1, "BrickBreak (breakable brick), normalSprites[0]", masonry(BRICK, MORTAR))
    add("brick_break_cave", 1, 1, "BrickBreak in CAVE and WATER worlds, normalSprites[1]",
        masonry(CAVE_BRICK, CAVE_MORTAR, crystals=True))
    add("break_path", 0.5, 0.5, "BreakPath (brick debris), sprites[0]", debris(BRICK, MORTAR))
    add("break_path_cave", 0.5, 0.5, "BreakPath in CAVE and WATER worlds, sprites[1]", debris(CAVE_BRICK, CAVE_MORTAR))
    add("brick_auto_break", 1, 1, "brickAutoBreakPrefab (self-breaking brick), normalSprites[0]", crumbly(SAND, "#8a5a24"))
    add("brick_auto_break_cave", 1, 1, "self-breaking brick, CAVE and WATER look", crumbly(STONE, CAVE_MORTAR, crystals=True))
    for s in (1, 2, 3):
        add("brick_auto_break_%d" % s, 1, 1, "self-breaking brick crumbling stage (frameBreaks[%d])" % (s - 1),
            crumbly(SAND, "#8a5a24", s), "stage %d of 3" % s)
    add("brick_coin", 1, 1, "BrickCoin (coin block), normalSprites[0]", bevel_block(GOLD, emblem_coin()))
    add("brick_coin_shine", 1, 1, "BrickCoin fxLight overlay (draw above the block)", [
        closed_path([(20, 128), (62, 128), (128, 62), (128, 20)]).el(fill=WHITE, opacity=0.45),
        closed_path([(72, 128), (86, 128), (128, 86), (128, 72)]).el(fill=WHITE, opacity=0.35),
        sparkle(100, 30, 14)], "sweep across the block, then fade")
    add("brick_coin_empty", 1, 1, "spent block: BrickCoin disableSprites[0] and BrickSkill disableBlock", bevel_block(USED))
    add("brick_heart", 1, 1, "brickHeartPrefab (BrickSkill holding a heart), normalBlock", bevel_block(HEART_BLOCK, emblem_heart()),
        note="used look: brick_coin_empty")
    add("brick_skill", 1, 1, "BrickSkill (item block), normalBlock", bevel_block(SKILL_BLOCK, emblem_sparkle()),
        note="used look: brick_coin_empty")
    hint = [rect(6, 6, 116, 116, 14).el(fill=WHITE, fill_opacity=0.18, stroke=WHITE, stroke_width=6,
                                          stroke_dasharray="18 12", stroke_opacity=0.8),
            sparkle(64, 64, 18, 0.7)]
    add("brick_hidden", 1, 1, "hideSprite (hint child of a hidden brick)", hint)
