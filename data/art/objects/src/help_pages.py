"""The three first-time help pages (HelpGame1 to HelpGame3) shown before level 1 starts: how to move and
jump, what bricks hold, and what a level asks for. Wordless pictures in the tutorial pages' frame; the
caption under each comes from the translations (help_game_1 to help_game_3)."""

from house_style import *
from lib import *
from registry import add, section
from blocks import bevel_block, emblem_coin, emblem_sparkle, SKILL_BLOCK
from collectibles import coin_face, grow_fruit, star_body
from enemies_ground import mushroom
from extras import arrow_head, arrow_icon, button, dashed, hero, page
from level_objects import flag_cloth


def block(pal, emblem, x, y, s=0.62):
    return group(bevel_block(pal, emblem), transform="translate(%s %s) scale(%.3f)" % (num(x), num(y), s))


def help_page(k):
    if k == 1:
        # Run right, jump onto the mushroom: landing on an enemy from above defeats it.
        parts = [hero(150, 180, 0.8, look=1),
                 dashed("M200 150 H300"), arrow_head(308, 150, 0),
                 dashed("M350 190 Q420 30 510 130"), arrow_head(514, 138, 60),
                 group(mushroom(0), transform="translate(470 150) scale(0.75)"),
                 coin_face(430, 80, 22, sw=4.5),
                 button(120, 360, 42, arrow_icon(120, 360, 46, 180)),
                 button(230, 360, 42, arrow_icon(230, 360, 46, 0)),
                 button(690, 360, 50, arrow_icon(690, 360, 52, -90), GOLD)]
    elif k == 2:
        # Jump into a block from below: coins come out of one, a power fruit rises out of the other.
        parts = [block(GOLD, emblem_coin(), 190, 56), coin_face(230, 40, 18, sw=4),
                 hero(230, 190, 0.8, look=0), line([(230, 150), (230, 122)], WHITE, 6),
                 block(SKILL_BLOCK, emblem_sparkle(), 490, 56),
                 group(grow_fruit(), transform="translate(560 40) scale(0.5)"),
                 dashed("M592 120 V176"), arrow_head(592, 182, 90),
                 hero(640, 196, 0.62, look=-1), hero(700, 176, 0.95, look=-1),
                 button(690, 360, 50, arrow_icon(690, 360, 52, -90), GOLD)]
    else:
        # Three stars in every level, then the flag at its end.
        parts = [hero(110, 180, 0.7, look=1),
                 dashed("M160 170 Q240 60 330 150 Q410 60 500 150 Q560 100 600 150")]
        for x, y in ((250, 92), (420, 92), (560, 120)):
            parts.append(group([star_body(64, 66, 58)], transform="translate(%d %d) scale(0.42) translate(-64 -66)" % (x, y)))
        parts += [rect(664, 60, 10, 172, 4).el(fill=INK),
                  group(flag_cloth(0), transform="translate(670 62) scale(0.7)"),
                  circle(669, 56, 10).el(fill=GOLD.base, stroke=INK, stroke_width=4)]
        for k2, x in enumerate((330, 410, 490)):
            parts.append(group([star_body(64, 66, 58)],
                               transform="translate(%d 360) scale(0.5) translate(-64 -66)" % x))
    return page(parts)


def draw():
    section("Help pages")
    notes = {1: "run with the arrows, jump with the yellow button, land on enemies",
             2: "jump into blocks from below: coins, and power fruit that makes the hero big",
             3: "three stars in each level, then the flag"}
    for k in (1, 2, 3):
        add("help_game_%d" % k, 6.40625, 3.4375, "HelpGame page %d (820 x 440 UI px)" % k, help_page(k), note=notes[k])
