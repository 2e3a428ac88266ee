"""Pictures of the shop and the reward features: the lucky wheel (disc of
eight segments, its pointer, rim lights on and off, hub), the calendar's day
cards (normal and today) with the collected tick, the shop's item card and
its tab buttons.

The wheel disc is drawn with segment 1 centred straight up and the segments
numbered clockwise, so that turning the disc anticlockwise by (id - 1) * 45
degrees brings segment `id` under the pointer at the top."""

import math

from house_style import GOLD, INK, WHITE, Pal
from svgkit import *
from icons import BROWN, GREEN, RED, BLUE

SEGMENT_COLOURS = ["#ffcf3f", "#3fa0e8", "#ff7a45", "#5dbb3f", "#ffcf3f", "#b765e0", "#ff7a45", "#3fc7c0"]
CREAM = Pal("#fff4d6", "#fffbee", "#f2dfb0")
CARD = Pal("#ffe7b0", "#fff4d6", "#e9c27a")
TODAY = Pal("#8ad95f", "#b5ef8c", "#5dbb3f")


def wheel_disc(segments=8):
    """The turning wheel: a gold rim round coloured segments with white
    dividers; 1024 units across, centre (512, 512), segments to radius 430."""
    c, r_rim, r_seg = 512, 500, 430
    step = 360 / segments
    body = [circle(c, c, r_rim + 4).el(fill=INK),
            circle(c, c, r_rim - 6).el(fill=GOLD.shade),
            circle(c, c, r_rim - 22).el(fill="#ffd23f"),
            circle(c, c, r_seg + 10).el(fill=INK)]
    for k in range(segments):
        # Segment k + 1 is centred at -90 + k * step degrees (screen angles, clockwise).
        a0, a1 = -90 + (k - 0.5) * step, -90 + (k + 0.5) * step
        x0, y0 = arc_point(c, c, r_seg, a0)
        x1, y1 = arc_point(c, c, r_seg, a1)
        wedge = path(f"M{c} {c} L{fmt(x0)} {fmt(y0)} A{r_seg} {r_seg} 0 0 1 {fmt(x1)} {fmt(y1)} Z")
        body.append(wedge.el(fill=SEGMENT_COLOURS[k % len(SEGMENT_COLOURS)]))
        # A lighter band near the rim gives each segment some depth.
        xi0, yi0 = arc_point(c, c, r_seg - 46, a0)
        xi1, yi1 = arc_point(c, c, r_seg - 46, a1)
        band = path(f"M{fmt(xi0)} {fmt(yi0)} L{fmt(x0)} {fmt(y0)} A{r_seg} {r_seg} 0 0 1 {fmt(x1)} {fmt(y1)} "
                    f"L{fmt(xi1)} {fmt(yi1)} A{r_seg - 46} {r_seg - 46} 0 0 0 {fmt(xi0)} {fmt(yi0)} Z")
        body.append(band.el(fill=WHITE, opacity=0.22))
    for k in range(segments):
        a = -90 + (k - 0.5) * step
        x, y = arc_point(c, c, r_seg, a)
        body.append(path(f"M{c} {c} L{fmt(x)} {fmt(y)}").el(stroke=WHITE, stroke_width=10, stroke_linecap="round"))
    # Studs on the rim between the lights.
    for k in range(segments * 2):
        x, y = arc_point(c, c, r_rim - 36, -90 + k * step / 2 + step / 4)
        body.append(circle(x, y, 9).el(fill="#a3530a"))
    return svg(1024, 1024, body)


def wheel_hub():
    """The still hub over the disc's centre."""
    c = 100
    return svg(200, 200, [
        circle(c, c, 90).el(fill=INK), circle(c, c, 80).el(fill="#c9322a"), circle(c, c, 68).el(fill="#e8433a"),
        ellipse(c - 24, c - 30, 26, 14, -30).el(fill=WHITE, opacity=0.6),
        circle(c, c, 22).el(fill="#ffd23f", stroke=INK, stroke_width=6)])


def wheel_pointer():
    """The arrow at the top of the wheel, tip down at (120, 250)."""
    tip = [(120, 250), (40, 70), (200, 70)]
    return svg(240, 280, [
        grown(polygon(tip), INK, 10), polygon(tip).el(fill="#e8433a"),
        polygon([(120, 220), (70, 84), (120, 84)]).el(fill="#ff7a6e"),
        circle(120, 70, 58).el(fill=INK), circle(120, 70, 48).el(fill="#e8433a"),
        circle(120, 70, 22).el(fill="#ffd23f", stroke=INK, stroke_width=5),
        ellipse(100, 50, 14, 8, -30).el(fill=WHITE, opacity=0.7)])


def wheel_light(on):
    glow = [circle(32, 32, 30).el(fill="#fff6a8", opacity=0.55)] if on else []
    face = "#fff6a8" if on else "#b08a3c"
    return svg(64, 64, glow + [circle(32, 32, 17).el(fill=INK), circle(32, 32, 12).el(fill=face),
                               circle(28, 28, 4).el(fill=WHITE, opacity=0.9 if on else 0.4)])


def card(pal, w=260, h=320):
    """A rounded card with a dark outline, a shade lip and a highlight band."""
    r = 36
    return svg(w, h, [
        grown(rect(10, 10, w - 20, h - 26, r), INK, 8),
        rect(10, 10, w - 20, h - 26, r).el(fill=pal.shade),
        rect(10, 10, w - 20, h - 40, r).el(fill=pal.base),
        rect(30, 22, w - 60, 28, 14).el(fill=pal.hi)])


def tick():
    """The collected mark: a green round badge with a white check."""
    return svg(128, 128, [
        circle(64, 64, 56).el(fill=INK), circle(64, 64, 48).el(fill="#5dbb3f"),
        path("M38 66 L56 84 L92 44").el(fill="none", stroke=INK, stroke_width=22, stroke_linecap="round",
                                        stroke_linejoin="round"),
        path("M38 66 L56 84 L92 44").el(fill="none", stroke=WHITE, stroke_width=12, stroke_linecap="round",
                                        stroke_linejoin="round")])


def files():
    return {
        "wheel_disc": wheel_disc(),
        "wheel_hub": wheel_hub(),
        "wheel_pointer": wheel_pointer(),
        "wheel_light_on": wheel_light(True),
        "wheel_light_off": wheel_light(False),
        "day_card": card(CARD),
        "day_card_today": card(TODAY),
        "shop_card": card(CREAM, 360, 440),
        "tick": tick(),
    }
