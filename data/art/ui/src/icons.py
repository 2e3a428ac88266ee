"""Icons on a 128 viewBox: the white button glyphs (resume, restart, home ...)
and the coloured item icons (coin, heart, leaf, clock ...) that both the
dialogs and the HUD use.

Glyphs are a white face over a pale blue lip 5 units lower, both inside
one dark outline, so they read as chunky pressed-out symbols on any button
colour. Items follow the object art: flat base, highlight crescent at the
upper left, shade crescent at the lower right, outline 6."""

import math

from house_style import GOLD, GRASS, INK, ORANGE, WHITE, Pal, outlined, star_points
from svgkit import *

GLYPH_FACE = WHITE
GLYPH_LIP = "#c9e3f2"
GLYPH_ROUND = 3     # corner rounding of glyph shapes
GLYPH_OUTLINE = 5   # outline thickness outside the face
GLYPH_DROP = 5      # depth of the lip under the face

RED = Pal("#e8433a", "#ff7a6e", "#c42e26")
GREEN = GRASS
BLUE = Pal("#3fa0e8", "#7cc3f5", "#2a7fc4")
BOMB = Pal("#4a4060", "#6a5f85", "#2f2840")
BONE = Pal("#f7f2e6", "#ffffff", "#d6ccb4")
BROWN = Pal("#8a5a2b", "#a8743f", "#6b4220")


# ---------------------------------------------------------------- glyphs

def filled(shape):
    return lambda colour, grow: grown(shape, colour, grow)


def stroked(d, width):
    return lambda colour, grow: path(d).el(fill="none", stroke=colour, stroke_width=width + 2 * grow,
                                           stroke_linecap="round", stroke_linejoin="round")


def glyph_layers(parts):
    """Outline, lip and face of the union of parts."""
    outline = [p(INK, GLYPH_ROUND + GLYPH_OUTLINE) for p in parts]
    body = [group(outline, shift(0, GLYPH_DROP))] + outline
    body.append(group([p(GLYPH_LIP, GLYPH_ROUND) for p in parts], shift(0, GLYPH_DROP)))
    body += [p(GLYPH_FACE, GLYPH_ROUND) for p in parts]
    return body


def glyph(parts, details=(), pieces=()):
    """A glyph of one joined shape (parts), then separate pieces drawn whole
    one after another (each with its own outline), then details on top."""
    body = glyph_layers(parts) if parts else []
    for piece in pieces:
        body += glyph_layers(piece)
    return svg(128, 128, body + list(details))


def icon_resume():
    return glyph([filled(polygon([(47, 30), (97, 60), (47, 90)]))])


def icon_next():
    return glyph([filled(polygon([(32, 32), (74, 60), (32, 88)])),
                  filled(polygon([(62, 32), (98, 60), (62, 88)]))])


def icon_restart():
    """A clockwise arrow round a circle, open at the upper right."""
    cx, cy, r = 60, 66, 30
    x0, y0 = arc_point(cx, cy, r, 5)
    arc = f"M{fmt(x0)} {fmt(y0)} A{r} {r} 0 1 1 {cx} {cy - r}"
    head = polygon([(cx + 28, cy - r), (cx - 2, cy - r - 21), (cx - 2, cy - r + 21)])
    return glyph([stroked(arc, 13), filled(head)])


def icon_home():
    house = polygon([(64, 22), (106, 58), (94, 58), (94, 96), (34, 96), (34, 58), (22, 58)])
    chimney = rect(80, 28, 10, 20)
    door = rect(55, 70, 18, 26, 4).el(fill=INK)
    return glyph([filled(chimney), filled(house)], [door])


def icon_levels():
    return glyph([], pieces=[[filled(rect(x, y, 27, 27, 5))] for y in (27, 65) for x in (30, 71)])


def icon_shop():
    bag = path("M30 48 H98 L104 98 Q104 102 100 102 H28 Q24 102 24 98 Z")
    handle = stroked("M46 54 V42 A18 18 0 0 1 82 42 V54", 8)
    holes = [circle(46, 60, 5).el(fill=INK), circle(82, 60, 5).el(fill=INK)]
    return glyph([handle, filled(bag)], holes)


def icon_leaderboard():
    """Winners' podium, the star over the top step."""
    podium = polygon([(20, 70), (46, 70), (46, 52), (82, 52), (82, 78), (108, 78), (108, 102), (20, 102)])
    star = polygon(star_points(64, 24, 16, 7 / 16))
    steps = [path("M46 72 V100 M82 78 V100").el(stroke=GLYPH_LIP, stroke_width=5, stroke_linecap="round")]
    return glyph([], steps, pieces=[[filled(podium)], [filled(star)]])


def icon_rate():
    return glyph([filled(polygon(star_points(64, 62, 42, 18 / 42)))])


def icon_video():
    body = rect(20, 48, 64, 46, 10)
    lens = polygon([(86, 62), (108, 48), (108, 94), (86, 80)])
    reels = [[filled(circle(36, 32, 13))], [filled(circle(68, 32, 13))]]
    dots = [circle(36, 32, 4).el(fill=INK), circle(68, 32, 4).el(fill=INK),
            polygon([(44, 60), (62, 71), (44, 82)]).el(fill=GLYPH_LIP, stroke=GLYPH_LIP, stroke_width=5,
                                                    stroke_linejoin="round")]
    return glyph([], dots, pieces=reels + [[filled(body), filled(lens)]])


def cross(c=64, half=24):
    return f"M{c - half} {c - half - 2} L{c + half} {c + half - 2} M{c + half} {c - half - 2} L{c - half} {c + half - 2}"


def icon_close():
    return glyph([stroked(cross(), 18)])


def gear(cx, cy, teeth, r_out, r_root, r_hole):
    pts = []
    for i in range(teeth):
        a0 = i * 360 / teeth
        for da, r in ((-13, r_root), (-8, r_out), (8, r_out), (13, r_root)):
            pts.append(arc_point(cx, cy, r, a0 + da))
    d = "M" + " L".join(f"{fmt(x)} {fmt(y)}" for x, y in pts) + " Z"
    d += (f" M{fmt(cx - r_hole)} {fmt(cy)} a{r_hole} {r_hole} 0 1 0 {2 * r_hole} 0 "
          f"a{r_hole} {r_hole} 0 1 0 {-2 * r_hole} 0 Z")
    return path(d, fill_rule="evenodd")


def icon_settings():
    return glyph([filled(gear(64, 60, 8, 40, 30, 16))])


# ---------------------------------------------------------------- items

def shaded(shape, pal, box, ow=6, hi=True):
    """The object-art shading: shade underneath, base over it shrunk toward
    the upper left, a highlight crescent, base again shrunk toward the
    bottom, outline on top. box = (x0, y0, x1, y1) of the shape."""
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    ax, ay = x0 + 0.3 * w, y0 + 0.28 * h
    out = [shape.el(fill=pal.shade),
           shape.el(fill=pal.base, transform=about(ax, ay, 0.9))]
    if hi:
        out.append(shape.el(fill=pal.hi, transform=about(ax, ay + 0.03 * h, 0.84)))
        out.append(shape.el(fill=pal.base, transform=about(x0 + 0.5 * w, y0 + 0.86 * h, 0.76)))
    if ow:
        out.append(shape.el(fill="none", stroke=INK, stroke_width=ow, stroke_linejoin="round"))
    return out


HEART_D = ("M64 110 C52 100 18 80 18 50 C18 32 32 22 44 22 C54 22 60 28 64 36 "
           "C68 28 74 22 84 22 C96 22 110 32 110 50 C110 80 76 100 64 110 Z")


def heart_parts(pal=RED, dy=0):
    heart = path(HEART_D) if not dy else path(HEART_D, transform=shift(0, dy))
    box = (18, 22 + dy, 110, 110 + dy)
    return shaded(heart, pal, box) + [
        path(f"M32 {50 + dy} Q33 {38 + dy} 44 {35 + dy}").el(
            fill="none", stroke=WHITE, stroke_width=7, stroke_linecap="round", opacity=0.85),
        sparkle(94, 40 + dy, 7)]


def icon_heart():
    return svg(128, 128, heart_parts())


def leaf_sprig(x, y, ang=0, s=1.0, pair=False):
    """A green leaf on a short stem (stem foot at (x, y)); pair adds a
    smaller leaf on the other side."""
    t = f"translate({fmt(x)} {fmt(y)}) rotate({fmt(ang)}) scale({fmt(s)})"
    leaf = path("M0 0 Q6 -22 30 -26 Q28 -4 0 0 Z")

    def one(transform):
        return group([
            outlined(leaf, GREEN.base, 5),
            path("M5 -5 Q12 -16 24 -21").el(fill="none", stroke=GREEN.hi, stroke_width=4, stroke_linecap="round"),
            path("M4 -2 Q18 -6 26 -22").el(fill="none", stroke=GREEN.shade, stroke_width=3, stroke_linecap="round"),
        ], transform)

    parts = [path("M0 4 Q-2 -6 2 -14").el(fill="none", stroke=INK, stroke_width=10, stroke_linecap="round"),
             path("M0 4 Q-2 -6 2 -14").el(fill="none", stroke=BROWN.base, stroke_width=5, stroke_linecap="round")]
    if pair:
        parts.append(one("translate(-1 -4) scale(-0.72 0.72) rotate(10)"))
    parts.append(one("translate(1 -6)"))
    return [group(parts, t)]


def leaf_heart():
    return heart_parts(dy=8) + leaf_sprig(64, 42, 0, 1.15, pair=True)


def icon_leaf():
    """The heart pick-up of the levels: a heart with a leaf on its stem."""
    return svg(128, 128, leaf_heart())


def coin_parts():
    c = circle(64, 64, 44)
    return shaded(c, GOLD, (20, 20, 108, 108)) + [
        circle(64, 64, 30).el(fill="none", stroke=GOLD.shade, stroke_width=5),
        rect(58, 47, 15, 36, 7.5).el(fill=GOLD.shade),
        rect(56, 45, 15, 36, 7.5).el(fill=GOLD.hi),
        sparkle(40, 40, 10)]


def icon_coin():
    return svg(128, 128, coin_parts())


def icon_power():
    """The grow item: a round orange fruit with an up arrow badge."""
    fruit = path("M60 112 C26 112 12 88 16 66 C20 44 38 36 60 44 C82 36 100 44 104 66 "
                 "C108 88 94 112 60 112 Z")
    parts = shaded(fruit, ORANGE, (16, 40, 104, 112))
    parts += [path("M32 62 Q34 52 44 49").el(fill="none", stroke=WHITE, stroke_width=7,
                                             stroke_linecap="round", opacity=0.85),
]
    parts += leaf_sprig(61, 42, 0, 0.9)
    badge = circle(98, 96, 20)
    arrow = polygon([(98, 82), (110, 96), (103, 96), (103, 108), (93, 108), (93, 96), (86, 96)])
    parts += [outlined(badge, GREEN.base, 5),
              grown(arrow, WHITE, 1.5)]
    return svg(128, 128, parts)


def bomb_parts():
    ball = circle(60, 72, 38)
    parts = shaded(ball, BOMB, (22, 34, 98, 110))
    parts.insert(0, outlined(rect(70, 28, 22, 18, 4, transform="rotate(40 81 37)"), "#7d8ca3", 5))
    parts += [path("M88 28 Q96 14 110 18").el(fill="none", stroke=INK, stroke_width=11, stroke_linecap="round"),
              path("M88 28 Q96 14 110 18").el(fill="none", stroke="#c98e3a", stroke_width=5, stroke_linecap="round"),
              outlined(polygon(star_points(110, 18, 14, 6 / 14, 8)), RED.base, 4),
              polygon(star_points(110, 18, 7, 3 / 7, 8)).el(fill=GOLD.base),
              path("M38 66 Q40 52 52 48").el(fill="none", stroke=WHITE, stroke_width=7,
                                             stroke_linecap="round", opacity=0.7)]
    return parts


def icon_bullet():
    return svg(128, 128, bomb_parts())


def icon_free_spin():
    """A lucky wheel: coloured wedges in a gold rim, pointer on top."""
    cx, cy, r = 64, 68, 38
    colours = [RED.base, GOLD.base, BLUE.base, GREEN.base, "#ff9a2e", "#b06ee8"]
    parts = [circle(cx, cy, r + 10).el(fill=GOLD.shade),
             circle(cx, cy, r + 10).el(fill=GOLD.base, transform=about(cx, cy - 20, 0.92))]
    n = len(colours) * 2
    for i in range(n):
        a0, a1 = i * 360 / n - 90, (i + 1) * 360 / n - 90
        x0, y0 = arc_point(cx, cy, r, a0)
        x1, y1 = arc_point(cx, cy, r, a1)
        parts.append(path(f"M{cx} {cy} L{fmt(x0)} {fmt(y0)} A{r} {r} 0 0 1 {fmt(x1)} {fmt(y1)} Z").el(
            fill=colours[i % len(colours)]))
    parts += [circle(cx, cy, r).el(fill="none", stroke=INK, stroke_width=4),
              circle(cx, cy, r + 10).el(fill="none", stroke=INK, stroke_width=6)]
    for i in range(8):
        x, y = arc_point(cx, cy, r + 5, i * 45 - 90 + 22.5)
        parts.append(circle(x, y, 2.6).el(fill=WHITE))
    parts += [outlined(circle(cx, cy, 10), GOLD.base, 4), circle(cx - 3, cy - 3, 3).el(fill=GOLD.hi),
              outlined(path(f"M{cx} {cy - r + 6} L{cx - 12} {cy - r - 16} Q{cx} {cy - r - 24} {cx + 12} {cy - r - 16} Z"),
                       RED.base, 5),
              circle(cx, cy - r - 14, 3.5).el(fill=WHITE)]
    return svg(128, 128, parts)


def clock_parts():
    cx, cy = 64, 70
    parts = [outlined(rect(56, 12, 16, 14, 4), "#c9e3f2", 5),
             outlined(rect(88, 22, 14, 12, 3, transform="rotate(45 95 28)"),
                      "#c9e3f2", 5)]
    parts += shaded(circle(cx, cy, 42), BLUE, (22, 28, 106, 112))
    parts += [outlined(circle(cx, cy, 31), WHITE, 5),
              path(f"M{cx} {cy + 31} A31 31 0 0 1 {cx - 31} {cy} A29 31 0 0 0 {cx} {cy + 31} Z").el(fill=GLYPH_LIP)]
    for i in range(12):
        x0, y0 = arc_point(cx, cy, 25, i * 30)
        x1, y1 = arc_point(cx, cy, 21 if i % 3 else 18, i * 30)
        parts.append(path(f"M{fmt(x0)} {fmt(y0)} L{fmt(x1)} {fmt(y1)}").el(
            stroke=INK, stroke_width=3 if i % 3 else 4, stroke_linecap="round"))
    parts += [path(f"M{cx} {cy} L{cx} {cy - 18} M{cx} {cy} L{cx + 12} {cy + 6}").el(
        fill="none", stroke=INK, stroke_width=6, stroke_linecap="round"),
              circle(cx, cy, 4.5).el(fill=RED.base, stroke=INK, stroke_width=2.5)]
    return parts


def icon_clock():
    return svg(128, 128, clock_parts())


def icon_skull():
    skull = path("M64 18 C90 18 108 36 108 60 C108 74 100 82 92 86 L92 100 Q92 108 84 108 H44 "
                 "Q36 108 36 100 L36 86 C28 82 20 74 20 60 C20 36 38 18 64 18 Z")
    parts = shaded(skull, BONE, (20, 18, 108, 108))
    parts += [path("M34 58 Q34 44 50 44 Q60 46 58 60 Q56 72 44 72 Q34 70 34 58 Z").el(fill=INK),
              path("M94 58 Q94 44 78 44 Q68 46 70 60 Q72 72 84 72 Q94 70 94 58 Z").el(fill=INK),
              circle(50, 56, 4).el(fill=WHITE, opacity=0.8), circle(82, 56, 4).el(fill=WHITE, opacity=0.8),
              path("M64 74 L70 86 H58 Z").el(fill=INK, stroke=INK, stroke_width=3, stroke_linejoin="round")]
    for x in (52, 64, 76):
        parts.append(path(f"M{x} 94 V106").el(stroke=INK, stroke_width=4, stroke_linecap="round"))
    parts.append(path("M36 40 Q44 28 58 26").el(fill="none", stroke=WHITE, stroke_width=7, stroke_linecap="round"))
    return svg(128, 128, parts)


def star_parts(cx, cy, outer, full, ow, socket=("#1a1208", 0.42), socket_inner=("#000000", 0.2)):
    """A level star, or its empty socket with the same silhouette. ow is the
    outline thickness seen outside the face."""
    k = outer / 100.0
    round_ = 5 * k                       # corner rounding of the star
    pts = star_points(cx, cy, outer, 0.5)
    star = polygon(pts)
    if not full:
        inner = star_points(cx, cy + 4 * k, outer * 0.62, 0.5)
        return [rounded_offset(pts, round_).el(fill=socket[0], fill_opacity=socket[1]),
                rounded_offset(inner, 3 * k).el(fill=socket_inner[0], fill_opacity=socket_inner[1]),
                rounded_offset(pts, round_ + ow / 2).el(fill="none", stroke=INK, stroke_width=ow)]
    hi_star = polygon(star_points(cx - 0.08 * outer, cy - 0.08 * outer, outer * 0.52, 0.5))
    return [grown(star, INK, round_ + ow),
            grown(star, GOLD.shade, round_),
            grown(star, GOLD.base, round_, transform=about(cx - 0.08 * outer, cy - 0.7 * outer, 0.88)),
            grown(hi_star, GOLD.hi, 4 * k),
            path(f"M{fmt(cx - 0.5 * outer)} {fmt(cy - 0.14 * outer)} L{fmt(cx - 0.26 * outer)} {fmt(cy - 0.3 * outer)}").el(
                stroke=WHITE, stroke_width=8 * k, stroke_linecap="round", opacity=0.9),
            sparkle(cx + 0.22 * outer, cy - 0.5 * outer, 12 * k)]


ICONS = {
    "icon_resume": icon_resume, "icon_restart": icon_restart, "icon_home": icon_home,
    "icon_next": icon_next, "icon_levels": icon_levels, "icon_shop": icon_shop,
    "icon_leaderboard": icon_leaderboard, "icon_rate": icon_rate, "icon_video": icon_video,
    "icon_close": icon_close, "icon_settings": icon_settings,
    "icon_heart": icon_heart, "icon_coin": icon_coin, "icon_power": icon_power,
    "icon_bullet": icon_bullet, "icon_free_spin": icon_free_spin, "icon_leaf": icon_leaf,
    "icon_clock": icon_clock, "icon_skull": icon_skull,
}
