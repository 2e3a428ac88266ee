"""Dialog pictures: the dim layer, panels, title ribbon, buttons, level
stars, close button, toast, timer ring, rank badge and reward burst.

Sizes are chosen so one viewBox unit is about one reference pixel of the
1920x1080 layout; outlines are 8-12 units thick so they match the 6-unit
outline of the 128-unit icons drawn at 128 pixels."""

import math

from house_style import GOLD, INK, WHITE, Pal
from svgkit import *
from icons import BROWN, GREEN, RED, BLUE, star_parts, cross, GLYPH_LIP

CREAM = Pal("#fff4d6", "#fffbee", "#f2dfb0")
RIM = BROWN
RIVET = Pal("#ffd23f", "#ffe98a", "#c98e3a")

BUTTONS = {
    "green": Pal("#5dbb3f", "#8ad95f", "#449e2e", "#2c6b2a"),
    "orange": Pal("#ff9a2e", "#ffbe6a", "#e67d14", "#a3530a"),
    "blue": Pal("#3fa0e8", "#7cc3f5", "#2b84cc", "#1c568c"),
    "red": Pal("#e8433a", "#ff7a6e", "#c9322a", "#8c1f19"),
    "gray": Pal("#a7adb6", "#c6cbd2", "#8d939d", "#5e636b"),
}


def dim():
    return svg(16, 16, [rect(0, 0, 16, 16).el(fill="#000000", fill_opacity=0.55)])


def panel(w, h):
    """Brown rimmed cream board with a soft drop shadow under it."""
    m, shadow = 8, 18           # side margin, shadow depth below the board
    ow = 10                     # dark outline
    rim_t = 42                  # rim thickness inside the outline
    r = 72                      # outer corner radius
    x0, y0, bw, bh = m, m, w - 2 * m, h - m - shadow - m
    body = [rect(x0 + 6, y0 + shadow, bw - 12, bh, r).el(fill="#000000", fill_opacity=0.28)]
    body.append(rect(x0, y0, bw, bh, r).el(fill=INK))
    ix, iy, iw, ih, ir = x0 + ow, y0 + ow, bw - 2 * ow, bh - 2 * ow, r - ow
    body += [rect(ix, iy, iw, ih, ir).el(fill=RIM.shade),
             rect(ix, iy, iw, ih - 12, ir).el(fill=RIM.base),
             rect(ix + ir * 0.6, iy + 6, iw - ir * 1.2, 14, 7).el(fill=RIM.hi),
             rect(ix + rim_t - 14, iy + ih - rim_t + 2, iw - 2 * rim_t + 28, 8, 4).el(fill=RIM.hi, opacity=0.6)]
    # Dark line round the cream board, then the board with a lighter inner
    # band along its top and a shade band along its bottom.
    bx, by, bw2, bh2, br = ix + rim_t, iy + rim_t, iw - 2 * rim_t, ih - 2 * rim_t, ir - rim_t + 6
    body.append(rect(bx - 6, by - 6, bw2 + 12, bh2 + 12, br + 6).el(fill=INK))
    body += [rect(bx, by, bw2, bh2, br).el(fill=CREAM.shade),
             rect(bx, by, bw2, bh2 - 14, br).el(fill=CREAM.base),
             rect(bx + 14, by + 12, bw2 - 28, bh2 - 40, br - 12).el(
                 fill="none", stroke=CREAM.hi, stroke_width=8)]
    # Rivets at the rim's corners.
    for cx in (ix + rim_t * 0.5 + 12, ix + iw - rim_t * 0.5 - 12):
        for cy in (iy + rim_t * 0.5 + 12, iy + ih - rim_t * 0.5 - 12):
            body += [circle(cx, cy, 12).el(fill=RIVET.shade, stroke=INK, stroke_width=5),
                     circle(cx - 2, cy - 2, 7.5).el(fill=RIVET.base),
                     circle(cx - 4, cy - 4, 3).el(fill=WHITE)]
    return svg(w, h, body)


def ribbon():
    """Red title banner: front band, two tails folded behind it."""
    w, h = 1000, 220
    ow = 10
    fx0, fx1, fy0, fy1 = 150, 850, 30, 150      # front band
    drop = 44                                   # tails sit this much lower
    tail_w = 150
    dark_fold = "#8c1f19"
    tail = Pal("#c9322a", "#e0564c", "#a82620")
    body = []
    for side in (-1, 1):
        if side < 0:
            outer, inner = fx0 - tail_w + 30, fx0 + 50
            notch = outer + 44
        else:
            outer, inner = fx1 + tail_w - 30, fx1 - 50
            notch = outer - 44
        ty0, ty1 = fy0 + drop, fy1 + drop
        shape = polygon([(outer, ty0), (inner, ty0), (inner, ty1), (outer, ty1), (notch, (ty0 + ty1) / 2)])
        body += [grown(shape, INK, 4 + ow), grown(shape, tail.base, 4),
                 polygon([(outer, ty1 - 18), (inner, ty1 - 18), (inner, ty1), (outer, ty1),
                       (outer + (notch - outer) * 0.3, ty1 - 6)]).el(fill=tail.shade)]
        edge = fx0 if side < 0 else fx1
        fold = polygon([(edge, fy1), (inner, ty1), (inner, fy1)])
        body += [grown(fold, INK, 2 + ow), grown(fold, dark_fold, 2)]
    front = path(f"M{fx0} {fy0} Q{w / 2} {fy0 - 26} {fx1} {fy0} L{fx1} {fy1} Q{w / 2} {fy1 - 26} {fx0} {fy1} Z")
    body += [grown(front, INK, 4 + ow), grown(front, RED.shade, 4),
             path(f"M{fx0} {fy0} Q{w / 2} {fy0 - 26} {fx1} {fy0} L{fx1} {fy1 - 20} "
                  f"Q{w / 2} {fy1 - 46} {fx0} {fy1 - 20} Z").el(fill=RED.base),
             path(f"M{fx0 + 30} {fy0 + 16} Q{w / 2} {fy0 - 8} {fx1 - 30} {fy0 + 16}").el(
                 fill="none", stroke=RED.hi, stroke_width=12, stroke_linecap="round"),
             path(f"M{fx0 + 22} {fy0 + 8} L{fx0 + 22} {fy1 - 8} M{fx1 - 22} {fy0 + 8} L{fx1 - 22} {fy1 - 8}").el(
                 stroke=RED.shade, stroke_width=5, stroke_linecap="round", stroke_dasharray="10 10")]
    return svg(w, h, body)


def button(pal):
    """Chunky pill button: face with a highlight band over a dark lip."""
    w, h = 400, 170
    ow = 8
    x, y, bw, bh, r = 12, 10, 376, 146, 48
    lip = 18                     # visible depth of the bottom lip
    return svg(w, h, [
        grown(rect(x, y, bw, bh, r), INK, ow),
        rect(x, y, bw, bh, r).el(fill=pal.lip),
        rect(x, y, bw, bh - lip, r).el(fill=pal.shade),
        rect(x, y, bw, bh - lip - 12, r).el(fill=pal.base),
        rect(x + 26, y + 12, bw - 52, 40, 20).el(fill=pal.hi),
        ellipse(x + 52, y + 30, 18, 9, -12).el(fill=WHITE, opacity=0.75),
        circle(x + 82, y + 25, 5).el(fill=WHITE, opacity=0.75),
    ])


def button_round(pal):
    """Round button for an icon: same face, highlight and lip as the pill."""
    c, r = 100, 80
    lip = 14
    cy = 92
    return svg(200, 200, [
        grown(circle(c, cy, r), INK, 8), grown(circle(c, cy + lip, r), INK, 8),
        circle(c, cy + lip, r).el(fill=pal.lip),
        circle(c, cy, r).el(fill=pal.shade),
        circle(c, cy, r).el(fill=pal.base, transform=about(c, cy - r, 0.9)),
        ellipse(c - 24, cy - 46, 34, 16, -24).el(fill=pal.hi),
        ellipse(c - 38, cy - 50, 11, 6, -30).el(fill=WHITE, opacity=0.8),
    ])


def focus_frame():
    """Gold frame drawn round the button the keyboard has focused: a bright
    band between two dark lines, so it reads on cream boards and on the
    game's backdrops alike. Nine-sliced with a 64-unit border."""
    s, r = 200, 60
    return svg(s, s, [
        rect(6, 6, s - 12, s - 12, r).el(fill="none", stroke=INK, stroke_width=20),
        rect(6, 6, s - 12, s - 12, r).el(fill="none", stroke=GOLD.base, stroke_width=11),
        rect(6, 6, s - 12, s - 12, r).el(fill="none", stroke=WHITE, stroke_opacity=0.7, stroke_width=3),
    ])


def focus_ring():
    """The same mark for round buttons."""
    c = 100
    return svg(200, 200, [
        circle(c, c, 90).el(fill="none", stroke=INK, stroke_width=20),
        circle(c, c, 90).el(fill="none", stroke=GOLD.base, stroke_width=11),
        circle(c, c, 90).el(fill="none", stroke=WHITE, stroke_opacity=0.7, stroke_width=3),
    ])


def star(full):
    return svg(256, 256, star_parts(128, 134, 108, full, 10))


def close_x():
    pal = BUTTONS["red"]
    c, r, lip = 64, 50, 8
    cy = 58
    return svg(128, 128, [
        grown(circle(c, cy, r), INK, 6), grown(circle(c, cy + lip, r), INK, 6),
        circle(c, cy + lip, r).el(fill=pal.lip),
        circle(c, cy, r).el(fill=pal.shade),
        circle(c, cy, r).el(fill=pal.base, transform=about(c, cy - r, 0.9)),
        ellipse(c - 18, cy - 30, 18, 8, -24).el(fill=pal.hi),
        group([path(cross(64, 17)).el(fill="none", stroke=INK, stroke_width=26, stroke_linecap="round")],
              shift(0, cy - 64 + 4)),
        group([path(cross(64, 17)).el(fill="none", stroke=GLYPH_LIP, stroke_width=14, stroke_linecap="round")],
              shift(0, cy - 64 + 4)),
        group([path(cross(64, 17)).el(fill="none", stroke=WHITE, stroke_width=14, stroke_linecap="round")],
              shift(0, cy - 64 + 1)),
    ])


def toast_bg(strength=1.0):
    """The toast's rounded board; `strength` scales every part's opacity (the
    level map's faint boards carry it in the picture: a tinted translucent
    picture is blended the slow way)."""
    return svg(800, 140, [
        rect(6, 6, 788, 128, 64).el(fill="#1a1208", fill_opacity=round(0.78 * strength, 3)),
        rect(16, 16, 768, 108, 54).el(fill="none", stroke=WHITE, stroke_opacity=round(0.22 * strength, 3),
                                      stroke_width=4),
        rect(60, 24, 680, 14, 7).el(fill=WHITE, fill_opacity=round(0.12 * strength, 3)),
    ])


TIMER_C, TIMER_OUT, TIMER_IN = 128, 112, 80   # centre, track outer and inner radius


def timer_ring():
    c = TIMER_C
    return svg(256, 256, [
        ring_path(c, c, TIMER_OUT + 8, TIMER_OUT).el(fill=INK),
        ring_path(c, c, TIMER_OUT, TIMER_IN).el(fill="#4a3520"),
        ring_path(c, c, TIMER_OUT - 4, TIMER_OUT - 12).el(fill="#000000", fill_opacity=0.25),
        ring_path(c, c, TIMER_IN, TIMER_IN - 8).el(fill=INK),
    ])


def timer_fill():
    c = TIMER_C
    return svg(256, 256, [
        ring_path(c, c, TIMER_OUT, TIMER_IN).el(fill=GOLD.shade),
        ring_path(c, c, TIMER_OUT, TIMER_IN + 8).el(fill=GOLD.base),
        ring_path(c, c, TIMER_OUT - 5, TIMER_OUT - 12).el(fill=GOLD.hi),
    ])


def laurel_branch():
    """The left laurel branch of the rank badge (the right one is its mirror)."""
    p0, p1, p2 = (100, 110), (32, 112), (36, 38)   # quadratic stem, bottom to tip

    def at(t):
        u = 1 - t
        x = u * u * p0[0] + 2 * u * t * p1[0] + t * t * p2[0]
        y = u * u * p0[1] + 2 * u * t * p1[1] + t * t * p2[1]
        dx = 2 * u * (p1[0] - p0[0]) + 2 * t * (p2[0] - p1[0])
        dy = 2 * u * (p1[1] - p0[1]) + 2 * t * (p2[1] - p1[1])
        return x, y, math.degrees(math.atan2(dy, dx))

    leaf = path("M0 0 Q11 -11 26 0 Q11 11 0 0 Z")
    vein = path("M3 0 Q12 -2 21 0")
    stem = f"M{p0[0]} {p0[1]} Q{p1[0]} {p1[1]} {p2[0]} {p2[1]}"
    under, over = [path(stem).el(fill="none", stroke=INK, stroke_width=14, stroke_linecap="round")], []
    for i, t in enumerate((0.2, 0.36, 0.52, 0.68, 0.84, 1.0)):
        x, y, ang = at(t)
        tilt = 0 if t == 1.0 else (-40 if i % 2 == 0 else 40)
        tr = f"translate({fmt(x)} {fmt(y)}) rotate({fmt(ang + tilt)})"
        under.append(group([grown(leaf, INK, 5)], tr))
        over.append(group([leaf.el(fill=GREEN.base),
                           leaf.el(fill=GREEN.hi, transform="translate(3 -2) scale(0.7)"),
                           vein.el(fill="none", stroke=GREEN.shade, stroke_width=2.5, stroke_linecap="round")], tr))
    return under + [path(stem).el(fill="none", stroke=GREEN.shade, stroke_width=5, stroke_linecap="round")] + over


def rank_badge():
    """Gold medal with ribbon tails, framed by two laurel branches."""
    cx, cy = 128, 58
    branch = laurel_branch()
    body = branch + [group(branch, "translate(256 0) scale(-1 1)")]
    for side in (-1, 1):
        tail = polygon([(cx + side * 6, 84), (cx + side * 30, 84), (cx + side * 38, 118),
                     (cx + side * 25, 110), (cx + side * 13, 120)])
        body += [grown(tail, INK, 5), tail.el(fill=BLUE.base if side < 0 else BLUE.shade)]
    medal = circle(cx, cy, 44)
    body += [grown(medal, INK, 6), medal.el(fill=GOLD.shade),
             medal.el(fill=GOLD.base, transform=about(cx - 8, cy - 30, 0.9)),
             circle(cx, cy, 32).el(fill="none", stroke=GOLD.shade, stroke_width=5),
             ellipse(cx - 19, cy - 24, 12, 6, -35).el(fill=GOLD.hi),
             sparkle(cx + 24, cy - 26, 8)]
    return svg(256, 128, body)


def medal(pal):
    """A leaderboard medal for the first three places: a disc on two ribbon
    tails, in gold, silver or bronze."""
    cx, cy = 64, 58
    body = []
    for side in (-1, 1):
        tail = polygon([(cx + side * 4, 80), (cx + side * 26, 80), (cx + side * 32, 122),
                        (cx + side * 20, 114), (cx + side * 10, 124)])
        body += [grown(tail, INK, 5), tail.el(fill=RED.base if side < 0 else RED.shade)]
    disc = circle(cx, cy, 44)
    body += [grown(disc, INK, 6), disc.el(fill=pal.shade),
             disc.el(fill=pal.base, transform=about(cx - 8, cy - 30, 0.9)),
             circle(cx, cy, 31).el(fill="none", stroke=pal.shade, stroke_width=5),
             ellipse(cx - 18, cy - 22, 11, 6, -35).el(fill=pal.hi)]
    return svg(128, 128, body)


def row_bg(pal):
    """One leaderboard row: a soft pill, the player's own in a warm colour."""
    return svg(700, 90, [
        rect(4, 4, 692, 82, 41).el(fill=pal.shade),
        rect(4, 4, 692, 74, 37).el(fill=pal.base),
        rect(40, 12, 620, 12, 6).el(fill=WHITE, fill_opacity=0.35),
    ])


def coin_burst():
    """Radiant rays and a glow, drawn behind a reward. Stacked discs fake a
    fall-off toward the rim without a gradient."""
    c = 256
    body = []
    rays = 14
    for i in range(rays):
        a = i * 360 / rays
        body.append(polygon([(c, c), arc_point(c, c, 250, a - 7.5), arc_point(c, c, 250, a + 7.5)]).el(
            fill="#ffe98a", fill_opacity=0.55))
    for r, alpha in ((200, 0.12), (150, 0.16), (105, 0.2), (65, 0.26)):
        body.append(circle(c, c, r).el(fill="#fff6c8", fill_opacity=alpha))
    for x, y, s in ((130, 150, 16), (390, 120, 12), (400, 380, 18), (120, 370, 11), (256, 60, 10)):
        body.append(sparkle(x, y, s, 0.85))
    return svg(512, 512, body)


def files():
    out = {
        "dim": dim(),
        "panel": panel(1200, 800),
        "panel_tall": panel(900, 1000),
        "ribbon": ribbon(),
        "star_empty": star(False),
        "star_full": star(True),
        "close_x": close_x(),
        "focus_frame": focus_frame(),
        "focus_ring": focus_ring(),
        "toast_bg": toast_bg(),
        "map_board": toast_bg(1 / 3),
        "timer_ring": timer_ring(),
        "timer_fill": timer_fill(),
        "rank_badge": rank_badge(),
        "coin_burst": coin_burst(),
        "medal_1": medal(GOLD),
        "medal_2": medal(Pal("#c9d2dc", "#eef2f6", "#98a3b0")),
        "medal_3": medal(Pal("#d08a4e", "#ecae78", "#9c5f2e")),
        "row_other": row_bg(Pal("#f2dfb0", "#fffbee", "#dcc38e")),
        "row_mine": row_bg(Pal("#ffbe6a", "#ffe0b0", "#e67d14")),
    }
    for name, pal in BUTTONS.items():
        out[f"button_{name}"] = button(pal)
    for name in ("green", "orange", "blue", "gray", "red"):
        out[f"button_round_{name}"] = button_round(BUTTONS[name])
    return out
