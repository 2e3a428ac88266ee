"""Boosters around the hero: the field a magnet throws round him while it
lasts, and the air bubble that rises from swimming creatures."""

import math

from house_style import *
from lib import *
from registry import add, section

FIELD = 6      # the magnet field's picture, world units across (the collider's diameter)
BUBBLE = 0.5   # a swim bubble, world units across


def magnet_field():
    """A faint disc with a dashed rim and a few pull marks pointing in."""
    c = FIELD * 64
    r = c - 12
    parts = [circle(c, c, r).el(fill="#bfefff", fill_opacity=0.12),
             circle(c, c, r).el(fill="none", stroke=WHITE, stroke_width=9, stroke_opacity=0.6,
                                stroke_dasharray="34 22"),
             circle(c, c, r - 16).el(fill="none", stroke="#7cc3f5", stroke_width=4, stroke_opacity=0.35)]
    for k in range(8):
        a = math.radians(k * 45 + 22.5)
        ox, oy = c + math.cos(a) * (r - 40), c + math.sin(a) * (r - 40)
        ix, iy = c + math.cos(a) * (r - 90), c + math.sin(a) * (r - 90)
        parts.append(line([(ox, oy), (ix, iy)], WHITE, 8, opacity=0.45))
    return parts


def swim_bubble():
    c = BUBBLE * 64
    return [circle(c, c, c - 4).el(fill="#bfefff", fill_opacity=0.35),
            circle(c, c, c - 4).el(fill="none", stroke=WHITE, stroke_width=4, stroke_opacity=0.95),
            circle(c, c, c - 1.5).el(fill="none", stroke=REEF.shade, stroke_width=2, stroke_opacity=0.6),
            curve("M18 30 Q20 20 30 17", WHITE, 4, opacity=0.9)]


def draw():
    section("Boosters")
    add("magnet_field", FIELD, FIELD, "MagnetCollect (the magnet's field round the hero)", magnet_field(),
        note="mostly see-through; its size is the field's")
    add("swim_bubble", BUBBLE, BUBBLE, "SwimBubble (body)", swim_bubble(), note="fades in as it rises")
