"""Pictures other templates point at: the player's four bullet kinds, and the tutorial pages shown by the
tutorial trigger (wordless: controls and what they do), one for each level that brings in something new."""

import math

from house_style import *
from lib import *
from registry import add, section
from boss import fire_streak
from collectibles import coin_face
from enemies_ground import mushroom
from blocks import masonry, BRICK, MORTAR
from level_objects import ladder_piece, trampoline, wave_edge

HERO = ORANGE
SHOE = REEF
PANEL = Pal("#fff6e2", "#ffffff", "#f0cd94")


def hero(cx, cy, s=1.0, look=1, happy=True):
    """The player as a small badge (a round orange with a sprout), s = scale of a 128 cell."""
    g = [banded(ellipse(44, 118, 14, 8), SHOE, 4, depth=0.4), banded(ellipse(84, 118, 14, 8), SHOE, 4, depth=0.4),
         banded(rect(14, 26, 100, 92, 34), HERO, 6),
         ellipse(64, 92, 30, 16).el(fill=HERO.hi),
         eye(50 + 6 * look, 62, 10, 13, (0.4 * look, 0.1), sw=4),
         eye(80 + 6 * look, 62, 10, 13, (0.4 * look, 0.1), sw=4),
         curve("M54 86 Q66 96 78 86", INK, 4.5) if happy else curve("M56 90 H76", INK, 4.5),
         blush(36, 82, 7, 4), blush(96, 82, 7, 4),
         line([(64, 28), (64, 14)], INK, 5),
         path("M64 16 Q48 2 34 10 Q46 24 64 16 Z", (34, 2, 30, 22)).el(fill=GRASS.base, stroke=INK, stroke_width=4),
         path("M64 16 Q80 2 94 10 Q82 24 64 16 Z", (64, 2, 30, 22)).el(fill=GRASS.hi, stroke=INK, stroke_width=4)]
    return group(g, transform="translate(%s %s) scale(%.3f) translate(-64 -64)" % (num(cx), num(cy), s))


def button(cx, cy, r, icon, pal=Pal("#ffffff", "#ffffff", "#c8e4f2")):
    return "\n".join([circle(cx + 3, cy + 5, r).el(fill=INK, opacity=0.25), banded(circle(cx, cy, r), pal, 6), icon])


def arrow_icon(cx, cy, size, angle):
    pts = [(-0.5, -0.25), (0.05, -0.25), (0.05, -0.55), (0.6, 0), (0.05, 0.55), (0.05, 0.25), (-0.5, 0.25)]
    c, s_ = math.cos(math.radians(angle)), math.sin(math.radians(angle))
    return flat(closed_path([(cx + size * (x * c - y * s_), cy + size * (x * s_ + y * c)) for x, y in pts]), "#3d8ee8", 5)


def scene_frame():
    """The outline of a page's scene window, drawn again over anything that reaches its edge."""
    return rect(30, 30, 760, 250, 24).el(fill="none", stroke=INK, stroke_width=6)


def page(parts):
    W, H = 820, 440
    base = [banded(rect(6, 6, W - 12, H - 12, 36), PANEL, 8),
            rect(30, 30, W - 60, 250, 24).el(fill=GRASS.base),
            rect(30, 30, W - 60, 200, 24).el(fill="#8fdcff"),
            rect(30, 130, W - 60, 100).el(fill="#8fdcff"),
            rect(30, 230, W - 60, 12).el(fill=GRASS.hi),
            scene_frame()]
    return base + parts


def dashed(d):
    return curve(d, WHITE, 7, stroke_dasharray="16 12")


def pit(x0, x1):
    """A gap in the page's grass strip, its two ground edges outlined."""
    return [rect(x0, 230, x1 - x0, 50).el(fill="#8fdcff"), scene_frame(),
            line([(x0, 230), (x0, 280)], INK, 6, cap="butt"), line([(x1, 230), (x1, 280)], INK, 6, cap="butt")]


def arrow_head(x, y, angle, size=16, colour=WHITE):
    """An open chevron pointing at `angle` degrees (0 right, 90 down)."""
    c, s_ = math.cos(math.radians(angle)), math.sin(math.radians(angle))
    pts = [(-size, -size), (0, 0), (-size, size)]
    return line([(x + px * c - py * s_, y + px * s_ + py * c) for px, py in pts], colour, 7)


def taps(cx, cy, r):
    """Rings around a button: press it again and again."""
    return [curve("M%s %s A%s %s 0 0 1 %s %s" % (num(cx - r * 0.7), num(cy - r * 0.7), num(r), num(r), num(cx + r * 0.7), num(cy - r * 0.7)),
                  INK, 5, opacity=0.55 - 0.2 * k) for k, r in enumerate((r, r + 16))]


def water(y_top):
    """The page's scene under water from y_top down, with its wavy surface."""
    crest = wave_edge(30, 790, y_top, 6, 5, 0)
    # The lower corners follow the window's rounded ones.
    d = polyline_d(crest) + " L790 256 Q790 280 766 280 L54 280 Q30 280 30 256 Z"
    return [path(d, (30, y_top - 6, 760, 286 - y_top)).el(fill=REEF.base, fill_opacity=0.55),
            line(crest, INK, 6, cap="butt"), line([(x, y + 5) for x, y in crest], WHITE, 4, cap="butt", opacity=0.9),
            scene_frame()]


def tutorial(k):
    if k == 0:
        parts = [dashed("M240 200 Q330 40 430 190"), coin_face(335, 96, 26, sw=5),
                 hero(200, 180, 0.8), hero(470, 180, 0.8, look=1),
                 button(120, 360, 42, arrow_icon(120, 360, 46, 180)),
                 button(230, 360, 42, arrow_icon(230, 360, 46, 0)),
                 button(690, 360, 50, arrow_icon(690, 360, 52, -90), GOLD)]
    elif k == 1:
        parts = [group(masonry(BRICK, MORTAR), transform="translate(560 60) scale(0.6)"),
                 coin_face(598, 44, 20, sw=4.5),
                 hero(598, 190, 0.8, look=0),
                 dashed("M140 120 Q220 40 290 130"),
                 hero(140, 120, 0.7, look=1),
                 group(mushroom(0, True), transform="translate(250 150) scale(0.75)"),
                 line([(598, 150), (598, 120)], WHITE, 6),
                 button(690, 360, 50, arrow_icon(690, 360, 52, -90), GOLD)]
    elif k == 3:
        # Stand on a ladder that rides its rail over a gap; a spring pad throws the hero up high.
        parts = pit(210, 470) + [
            dashed("M236 214 H444"), arrow_head(452, 214, 0), arrow_head(228, 214, 180),
            group(ladder_piece(WOOD), transform="translate(276 198) scale(0.5)"),
            hero(340, 156, 0.7, look=1),
            dashed("M630 176 V62"), arrow_head(630, 54, -90),
            group(trampoline(0), transform="translate(586 146) scale(0.7)"),
            hero(630, 120, 0.55, look=1),
            button(120, 360, 42, arrow_icon(120, 360, 46, 0)),
            button(690, 360, 50, arrow_icon(690, 360, 52, -90), GOLD)]
    elif k == 4:
        # In water every tap of jump is one stroke up; right swims on.
        parts = water(110) + [
            dashed("M170 262 Q186 222 214 236 Q232 192 262 206 Q282 162 314 176"),
            hero(370, 176, 0.75, look=1),
            circle(430, 140, 9).el(fill="none", stroke=WHITE, stroke_width=4),
            circle(452, 118, 6).el(fill="none", stroke=WHITE, stroke_width=3.5),
            circle(440, 172, 5).el(fill="none", stroke=WHITE, stroke_width=3),
            dashed("M470 200 H600"), arrow_head(608, 200, 0),
            button(120, 360, 42, arrow_icon(120, 360, 46, 0))] + taps(690, 360, 64) + [
            button(690, 360, 50, arrow_icon(690, 360, 52, -90), GOLD)]
    else:
        parts = [hero(170, 180, 0.8, look=1),
                 group([fire_streak(0)], transform="translate(280 168) scale(1.1)"),
                 dashed("M420 204 H520"),
                 group(mushroom(1), transform="translate(560 150) scale(0.8)"),
                 button(690, 360, 50, "\n".join([
                     flat(closed_path([(690, 328), (712, 364), (700, 390), (680, 390), (668, 364)]), FIRE.base, 5),
                     circle(690, 372, 9).el(fill=FIRE.hi)]), RED)]
    return page(parts)


def player_bullet(kind):
    if kind == "bomb":
        return [banded(circle(30, 36, 20), BLACK, 5), curve("M36 16 Q40 6 52 8", INK, 6), curve("M36 16 Q40 6 52 8", WOOD.base, 3),
                closed_path(star_points(54, 8, 8, 0.45, points=6)).el(fill=FIRE.hi, stroke=FIRE.shade, stroke_width=2.5),
                curve("M18 30 Q20 22 28 20", WHITE, 4, opacity=0.6)]
    if kind == "dart":
        return [group([banded(path("M4 32 L20 22 V42 Z", (4, 22, 16, 20)), BLUE, 4, depth=0.3),
                       banded(rect(18, 28, 30, 8, 4), WOOD, 4, depth=0.3),
                       banded(closed_path([(46, 24), (62, 32), (46, 40)]), STEEL, 4, depth=0.3)])]
    if kind == "boomerang":
        return [banded(path("M8 44 Q10 8 46 8 Q58 10 56 20 Q30 20 26 48 Q20 58 8 44 Z", (8, 8, 50, 50)), WOOD, 5),
                curve("M16 40 Q18 18 44 14", WOOD.hi, 4)]
    bands = ["#e8433a", "#ff9a3d", "#ffd23f", "#5dbb3f", "#3d8ee8"]
    p = []
    for k, c in enumerate(bands):
        p.append(curve("M6 %d Q32 %d 58 %d" % (44 + k * 0 - 0, 8 + k * 5, 44), c, 5, opacity=1))
    p = [curve("M6 52 Q32 -4 58 52", INK, 30)]
    for k, c in enumerate(bands):
        off = (k - 2) * 5
        p.append(curve("M%d 52 Q32 %d %d 52" % (6 - off * 0.4 + 0, -4 + off * 1.6, 58 + off * 0.4), c, 5))
    p.append(sparkle(32, 28, 9))
    return p


def draw():
    section("Player bullets")
    add("bullet", 0.5, 0.5, "Bullet of the player, BOMB kind (bulletId 0, the default)", player_bullet("bomb"))
    add("bullet_dart", 0.5, 0.5, "Bullet of the player, DART kind (bulletId 1)", player_bullet("dart"), note="points right")
    add("bullet_boomerang", 0.5, 0.5, "Bullet of the player, BOOMERANG kind (bulletId 2)", player_bullet("boomerang"),
        note="spin it in flight")
    add("bullet_rainbow", 0.5, 0.5, "Bullet of the player, RAINBOW kind (bulletId 3)", player_bullet("rainbow"))

    section("Tutorial pages")
    notes = ["level 1: move with the arrows, jump with the yellow button",
             "level 2: land on enemies, hit bricks from below",
             "level 6: shoot with the red button",
             "level 4: ride the moving ladders, bounce on the spring pads",
             "level 5: tap jump to swim up, hold right to swim on"]
    for k in range(len(notes)):
        add("tutorial_%d" % k, 6.40625, 3.4375, "TutMileStone.viewTuts[%d] (tutorial page, 820 x 440 UI px)" % k, tutorial(k),
            note=notes[k])
