"""In-level HUD pictures: the counter bar, the counter icons, the boss blood
bar with its fill and the boss head, and the stored-item buttons (their
round socket, the count badge and the buy badge).

HUD icons reuse the item drawings of the dialogs so a coin looks the same
in the shop and on the counter."""

from house_style import DRAGON, GOLD, HORN, INK, WHITE, outlined, star_points
from svgkit import *
from icons import (RED, BROWN, GREEN, shaded, coin_parts, heart_parts, leaf_heart, clock_parts,
                   bomb_parts, star_parts)


def hud_bar():
    return svg(420, 110, [
        rect(5, 5, 410, 100, 50).el(fill="#1a1208", fill_opacity=0.55),
        rect(5, 5, 410, 100, 50).el(fill="none", stroke=INK, stroke_opacity=0.7, stroke_width=5),
        rect(13, 13, 394, 84, 42).el(fill="none", stroke=WHITE, stroke_opacity=0.2, stroke_width=3),
        rect(50, 19, 320, 12, 6).el(fill=WHITE, fill_opacity=0.14),
    ])


def trophy():
    cup = path("M30 22 H98 V46 C98 70 84 82 64 84 C44 82 30 70 30 46 Z")
    parts = [path("M34 34 H18 Q16 58 40 64 M94 34 H110 Q112 58 88 64").el(
                 fill="none", stroke=INK, stroke_width=14, stroke_linecap="round", stroke_linejoin="round"),
             path("M34 34 H18 Q16 58 40 64 M94 34 H110 Q112 58 88 64").el(
                 fill="none", stroke=GOLD.shade, stroke_width=6, stroke_linecap="round", stroke_linejoin="round"),
             outlined(rect(56, 80, 16, 16, 2), GOLD.shade, 5)]
    parts += shaded(cup, GOLD, (30, 22, 98, 84))
    parts += [outlined(rect(36, 94, 56, 20, 6), BROWN.base, 6),
              rect(40, 98, 48, 5, 2.5).el(fill=BROWN.hi),
              outlined(polygon(star_points(64, 50, 15, 7 / 15)), GOLD.hi, 4),
              path("M40 32 V48").el(stroke=WHITE, stroke_width=7, stroke_linecap="round", opacity=0.85)]
    return svg(128, 128, parts)


BOSS_BAR = (14, 14, 772, 52, 26)   # x, y, width, height, corner radius of the track


def boss_bar_bg():
    x, y, w, h, r = BOSS_BAR
    return svg(800, 80, [
        rect(4, 4, 792, 72, 36).el(fill=INK),
        rect(x - 2, y - 2, w + 4, h + 4, r + 2).el(fill="#3a2410"),
        rect(x + 4, y + h - 12, w - 8, 8, 4).el(fill=WHITE, fill_opacity=0.1),
        rect(x + 16, y + 4, w - 32, 8, 4).el(fill="#000000", fill_opacity=0.25),
    ])


def bar_fill(pal):
    """The fill of a bar on the track above: the boss's blood in red, a
    setting's level in green."""
    x, y, w, h, r = BOSS_BAR
    return svg(800, 80, [
        rect(x, y, w, h, r).el(fill=pal.shade),
        rect(x, y, w, h - 12, r).el(fill=pal.base),
        rect(x + 22, y + 7, w - 44, 10, 5).el(fill=pal.hi),
        ellipse(x + 30, y + 13, 10, 5).el(fill=WHITE, opacity=0.7),
    ])


def boss_icon():
    """The dragon boss's head, facing right."""
    head = path("M22 70 C18 44 36 26 60 26 C80 26 92 36 98 50 L112 56 C120 60 120 76 112 82 "
                "L92 90 C84 102 64 108 46 104 C30 100 24 86 22 70 Z")
    horns = [path("M40 34 L28 8 L54 28 Z"), path("M62 28 L66 4 L80 30 Z")]
    parts = []
    for h in horns:
        parts += [grown(h, INK, 5), grown(h, HORN.base, 1.5)]
    parts += [polygon([(20, 56), (6, 50), (14, 66), (4, 76), (22, 78)]).el(
        fill=HORN.shade, stroke=INK, stroke_width=5, stroke_linejoin="round")]
    parts += shaded(head, DRAGON, (22, 26, 118, 106))
    parts += [path("M60 96 Q80 96 96 88 L112 82").el(fill="none", stroke=INK, stroke_width=5, stroke_linecap="round"),
              polygon([(70, 95), (74, 104), (79, 94)]).el(fill=WHITE, stroke=INK, stroke_width=3, stroke_linejoin="round"),
              polygon([(88, 90), (91, 99), (96, 88)]).el(fill=WHITE, stroke=INK, stroke_width=3, stroke_linejoin="round"),
              ellipse(104, 62, 3.5, 2.5, 20).el(fill=INK),
              outlined(ellipse(70, 58, 13, 12), WHITE, 5),
              circle(74, 60, 6).el(fill=INK),
              circle(76, 57, 2).el(fill=WHITE),
              path("M54 42 L86 50").el(stroke=INK, stroke_width=8, stroke_linecap="round"),
              ellipse(40, 84, 8, 5).el(fill="#ff5a5a", opacity=0.55)]
    return svg(128, 128, parts)


def hud_star(full):
    """Counter star; the empty one is a pale socket that reads over the sky
    and over the dark counter bar alike."""
    return svg(128, 128, star_parts(64, 68, 52, full, 6, socket=(WHITE, 0.35), socket_inner=(WHITE, 0.3)))


def hud_item_socket():
    """The round socket a stored item sits in: dark see-through like the
    counter bar, with a light rim, 160 units across (the item icon fills the
    middle 110)."""
    return svg(160, 160, [
        circle(80, 84, 74).el(fill="#000000", fill_opacity=0.25),
        circle(80, 80, 74).el(fill="#1a1208", fill_opacity=0.55),
        circle(80, 80, 74).el(fill="none", stroke=INK, stroke_opacity=0.7, stroke_width=5),
        circle(80, 80, 66).el(fill="none", stroke=WHITE, stroke_opacity=0.35, stroke_width=4),
        path("M34 52 Q52 24 86 20").el(fill="none", stroke=WHITE, stroke_opacity=0.3, stroke_width=7,
                                       stroke_linecap="round"),
    ])


def hud_count_badge():
    """The pill under an item that holds how many are stored (96 x 60; the
    number fits x 14..82)."""
    return svg(96, 60, [
        rect(3, 6, 90, 50, 25).el(fill=INK),
        rect(3, 3, 90, 50, 25).el(fill="#2b2440", stroke=INK, stroke_width=5),
        rect(14, 9, 68, 9, 4.5).el(fill=WHITE, fill_opacity=0.18),
    ])


def hud_add_badge():
    """A green plus: none stored, a tap buys or offers more (64 x 64)."""
    plus = polygon([(26, 12), (38, 12), (38, 24), (50, 24), (50, 36), (38, 36), (38, 48), (26, 48), (26, 36),
                    (14, 36), (14, 24), (26, 24)])
    parts = shaded(circle(32, 32, 27), GREEN, (5, 5, 59, 59))
    parts += [grown(plus, INK, 4.5), grown(plus, WHITE, 1.5)]
    return svg(64, 64, parts)


def files():
    return {
        "hud_bar": hud_bar(),
        "hud_coin": svg(128, 128, coin_parts()),
        "hud_leaf": svg(128, 128, leaf_heart()),
        "hud_star_empty": hud_star(False),
        "hud_star_full": hud_star(True),
        "hud_clock": svg(128, 128, clock_parts()),
        "hud_bullet": svg(128, 128, bomb_parts()),
        "hud_heart": svg(128, 128, heart_parts()),
        "hud_score": trophy(),
        "boss_bar_bg": boss_bar_bg(),
        "boss_bar_fill": bar_fill(RED),
        "level_bar_fill": bar_fill(GREEN),
        "boss_icon": boss_icon(),
        "hud_item_socket": hud_item_socket(),
        "hud_count_badge": hud_count_badge(),
        "hud_add_badge": hud_add_badge(),
    }
