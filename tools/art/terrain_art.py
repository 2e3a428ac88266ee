#!/usr/bin/env python3
"""Writes the terrain art of every world as SVG, the tile sets that map tile
codes to those pictures, and the tile preview scene.

The pictures are plain SVG 1.1 (rect, path, circle, ellipse, polygon, g):
flat colours of the house palette (house_style.py), one highlight and one
shade band per shape, outlines only on faces that meet air. A tile is a 128-unit square; its outlines are
inset by half the stroke so that the whole stroke shows and neighbouring
tiles join without seams. Run it from anywhere:

    python3 tools/art/terrain_art.py

It rewrites data/art/worlds/<world>/{tiles,oneway,secret,bg}/,
data/tilesets/<world>.json, data/scenes/TilePreview.json and
docs/tile_codes.md (written from the TILES, ONEWAY_PIECE and SECRET tables
below). Backgrounds are in terrain_backgrounds.py, the preview scene in
terrain_preview.py, the code page in terrain_doc.py.
"""

import json
import math
import os
import sys
from functools import partial

sys.dont_write_bytecode = True  # keep tools/art free of caches

from house_style import (  # noqa: E402
    BARK, CORAL, CRYSTAL, GOLD, GRASS, ICE, INK, OUTLINE_WIDTH, RED, REEF, ROCK, SAND, SANDSTONE, SNOW, SOIL, STONE,
    Pal, num, points_attr, polyline_d, svg_document)

HERE = os.path.dirname(os.path.abspath(__file__))
# tools/art/ -> the repository root, then data/
DATA = os.path.join(os.path.dirname(os.path.dirname(HERE)), "data")

INSET = OUTLINE_WIDTH / 2  # an air-facing edge sits this far inside the tile
OUT = -12           # a solid edge runs past the tile so no outline shows
FAR = 140
RADIUS = 22         # rounding of a convex corner
CAP_WAVE = 38       # lower edge of a ground cap (grass, sand, snow)

# Tile coordinates keep hundredths: a 128-unit tile is drawn at up to a few
# hundred pixels, and the edges of neighbouring tiles must meet exactly.
PLACES = 2
f = partial(num, places=PLACES)
pts = partial(points_attr, places=PLACES)
line_d = partial(polyline_d, places=PLACES)


# ---------------------------------------------------------------------------
# Palettes: the materials of each world.

GRASS_WORLD = {
    "name": "GRASS",
    "cap": GRASS,
    "body": SOIL,
    "body_detail": "pebble",
    "block": Pal("#8f9db2", "#aab7ca", "#6c7a90"),    # mossy stone bricks
    "block_cap": GRASS,
    "ledge": Pal("#d9a25f", "#f0c585", "#a8703a"),    # wooden plank
    "ledge_kind": "wood",
    "ledge_cap": None,
    "bridge": Pal("#b77a42", "#d39a5e", "#8e5a2a"),
    "post": Pal("#955f37", "#b07446", "#6e4423"),
    "spike_base": Pal("#8f9db2", "#aab7ca", "#6c7a90"),
    "accent": CORAL.base,
}

DESERT_WORLD = {
    "name": "DESERT",
    "cap": SAND,
    "body": SANDSTONE,
    "body_detail": "strata",
    "block": SAND,                                 # carved sand bricks
    "block_cap": None,
    "ledge": SANDSTONE,                            # sandstone slab
    "ledge_kind": "slab",
    "ledge_cap": None,
    "bridge": Pal("#c58a52", "#dda56c", "#97622f"),
    "post": Pal("#a0693a", "#bb8250", "#7a4b25"),
    "spike_base": SANDSTONE,
    "accent": RED.base,
}

SNOW_WORLD = {
    "name": "SNOW",
    "cap": SNOW,
    "body": ROCK,
    "body_detail": "rock",
    "block": ICE,                                  # ice blocks
    "block_cap": SNOW,
    "ledge": ICE,                                  # ice slab under snow
    "ledge_kind": "ice",
    "ledge_cap": SNOW,
    "bridge": Pal("#a8764a", "#c08c5c", "#7d5330"),
    "post": Pal("#8a5e3a", "#a3734b", "#644126"),
    "spike_base": ROCK,
    "accent": RED.base,
}

CAVE_WORLD = {
    "name": "CAVE",
    "cap": Pal("#9d8db5", "#b9abcf", "#74648a"),      # worn light stone rim
    "body": STONE,
    "body_detail": "crystal",
    "block": Pal("#514466", "#6a5a80", "#3b3050"),    # dark stone bricks
    "block_cap": None,
    "ledge": Pal("#9a6a3e", "#b8844f", "#70482a"),    # mine plank
    "ledge_kind": "wood",
    "ledge_cap": None,
    "bridge": Pal("#9a6a3e", "#b8844f", "#70482a"),
    "post": BARK,
    "spike_base": Pal("#514466", "#6a5a80", "#3b3050"),
    "accent": CRYSTAL.base,
}

WATER_WORLD = {
    "name": "WATER",
    "cap": CORAL,                                  # encrusting coral
    "body": REEF,
    "body_detail": "reef",
    "block": Pal("#5fb9b0", "#82d2c8", "#3f928a"),    # sunken ruin bricks
    "block_cap": None,
    "ledge": CORAL,                                # coral shelf
    "ledge_kind": "coral",
    "ledge_cap": None,
    "bridge": Pal("#a88a6a", "#c4a686", "#7f6549"),    # driftwood
    "post": Pal("#8a6f52", "#a48868", "#66513b"),
    "spike_base": Pal("#1f6f8f", "#2f8fb3", "#16546d"),
    "accent": GOLD.base,
}

WORLDS = [("grass", GRASS_WORLD), ("desert", DESERT_WORLD), ("snow", SNOW_WORLD), ("cave", CAVE_WORLD),
          ("water", WATER_WORLD)]

METAL = Pal("#c3ccd8", "#eef3f8", "#8d99aa")  # the riveted block and the thorns


# ---------------------------------------------------------------------------
# Shape helpers.

def rrect_path(x0, y0, x1, y1, tl=0, tr=0, br=0, bl=0):
    d = "M%s %s H%s" % (f(x0 + tl), f(y0), f(x1 - tr))
    if tr:
        d += " A%s %s 0 0 1 %s %s" % (f(tr), f(tr), f(x1), f(y0 + tr))
    d += " V%s" % f(y1 - br)
    if br:
        d += " A%s %s 0 0 1 %s %s" % (f(br), f(br), f(x1 - br), f(y1))
    d += " H%s" % f(x0 + bl)
    if bl:
        d += " A%s %s 0 0 1 %s %s" % (f(bl), f(bl), f(x0), f(y1 - bl))
    d += " V%s" % f(y0 + tl)
    if tl:
        d += " A%s %s 0 0 1 %s %s" % (f(tl), f(tl), f(x0 + tl), f(y0))
    return d + " Z"


def path(d, fill="none", stroke=None, width=None, extra=""):
    s = '<path d="%s" fill="%s"' % (d, fill)
    if stroke:
        s += ' stroke="%s" stroke-width="%s" stroke-linejoin="round"' % (stroke, f(width or OUTLINE_WIDTH))
    return s + extra + "/>"


def outline(d, width=OUTLINE_WIDTH, cap="butt"):
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round" '
            'stroke-linecap="%s"/>' % (d, INK, f(width), cap))


def svg(body, w=128, h=128):
    return svg_document(w, h, body, PLACES, indent="  ")


class Box:
    """Silhouette of a solid piece: the four edge positions and which edges
    meet air. Solid edges run past the tile so nothing shows there."""

    def __init__(self, air, x0=0, y0=0, x1=128, y1=128, radius=RADIUS):
        self.air = set(air)
        self.x0 = x0 + INSET if "W" in air else OUT
        self.y0 = y0 + INSET if "N" in air else OUT
        self.x1 = x1 - INSET if "E" in air else 128 - OUT
        self.y1 = y1 - INSET if "S" in air else 128 - OUT
        self.radius = radius

    def corners(self, shrink=0):
        r = max(self.radius - shrink, 5)
        a = self.air
        return (r if {"N", "W"} <= a else 0, r if {"N", "E"} <= a else 0,
                r if {"S", "E"} <= a else 0, r if {"S", "W"} <= a else 0)

    def shape(self, n=0, s=0, w=0, e=0):
        """The silhouette pulled in by the given amounts on air edges."""
        a = self.air
        x0 = self.x0 + (w if "W" in a else 0)
        x1 = self.x1 - (e if "E" in a else 0)
        y0 = self.y0 + (n if "N" in a else 0)
        y1 = self.y1 - (s if "S" in a else 0)
        return rrect_path(x0, y0, x1, y1, *self.corners(max(n, s, w, e) // 2))

    def banded(self, pal, hi=11, sh=14):
        """Shade band on the lower and right air faces, highlight band on the
        upper and left ones, base in between."""
        base, light, dark = pal
        return [path(self.shape(), dark), path(self.shape(s=sh, e=sh), light),
                path(self.shape(n=hi, s=sh, w=hi, e=sh), base)]

    def outline(self, width=OUTLINE_WIDTH):
        """Outline of the air-facing edges only, as one or more open strokes
        (or one closed stroke when every edge meets air)."""
        tl, tr, br, bl = self.corners()
        x0, y0, x1, y1 = self.x0, self.y0, self.x1, self.y1
        # Edges clockwise, each with start point, end point and the arc into the next edge.
        edges = [
            ("N", (x0 + tl, y0), (x1 - tr, y0), (tr, (x1, y0 + tr))),
            ("E", (x1, y0 + tr), (x1, y1 - br), (br, (x1 - br, y1))),
            ("S", (x1 - br, y1), (x0 + bl, y1), (bl, (x0, y1 - bl))),
            ("W", (x0, y1 - bl), (x0, y0 + tl), (tl, (x0 + tl, y0))),
        ]
        air = [e[0] in self.air for e in edges]
        if not any(air):
            return []
        if all(air):
            return [outline(rrect_path(x0, y0, x1, y1, tl, tr, br, bl), width)]
        out = []
        start = next(i for i in range(4) if air[i] and not air[i - 1])
        i, d = start, None
        for _ in range(4):
            name, a, b, (r, nxt) = edges[i]
            if air[i]:
                if d is None:
                    d = "M%s %s" % (f(a[0]), f(a[1]))
                d += " L%s %s" % (f(b[0]), f(b[1]))
                if air[(i + 1) % 4] and r:
                    d += " A%s %s 0 0 1 %s %s" % (f(r), f(r), f(nxt[0]), f(nxt[1]))
                if not air[(i + 1) % 4]:
                    out.append(outline(d, width))
                    d = None
            i = (i + 1) % 4
        return out


# ---------------------------------------------------------------------------
# Caps: the grass, sand, snow or coral layer on top of a ground face.

def cap_shape(box, y, amp, drip):
    """Area of a cap whose lower scalloped edge sits at y; on a left or right
    air face it runs down the side to y + drip."""
    tl, tr, _, _ = box.corners()
    left_air, right_air = "W" in box.air, "E" in box.air
    x0, x1, top = box.x0, box.x1, box.y0
    # Scallops are laid on a fixed 32-unit grid so neighbours match.
    d = ""
    low = max(y + drip, top + max(tl, tr))
    if left_air:
        d += "M%s %s V%s A%s %s 0 0 1 %s %s" % (f(x0), f(low), f(top + tl), f(tl), f(tl), f(x0 + tl), f(top))
    else:
        d += "M%s %s V%s" % (f(-32), f(y), f(top))
    if right_air:
        d += " H%s A%s %s 0 0 1 %s %s V%s" % (f(x1 - tr), f(tr), f(tr), f(x1), f(top + tr), f(low))
        d += " Q%s %s %s %s" % (f(x1 - 2), f(low + 6), f(96), f(y))
        end_x = 96
    else:
        d += " H160 V%s" % f(y)
        end_x = 160
    start_x = 32 if left_air else -32
    # Scallops from end_x back to start_x, drawn right to left.
    x = end_x
    while x > start_x + 1e-6:
        d += " Q%s %s %s %s" % (f(x - 16), f(y + amp), f(x - 32), f(y))
        x -= 32
    if left_air:
        d += " Q%s %s %s %s" % (f(x0 + 2), f(low + 6), f(x0), f(low))
    return d + " Z"


def cap_line(box, y, amp, drip):
    """The outline along the lower edge of a cap."""
    left_air, right_air = "W" in box.air, "E" in box.air
    x0, x1 = box.x0, box.x1
    if left_air:
        d = "M%s %s Q%s %s 32 %s" % (f(x0), f(y + drip), f(x0 + 2), f(y + drip + 6), f(y))
        x = 32
    else:
        d = "M-32 %s" % f(y)
        x = -32
    end_x = 96 if right_air else 160
    while x < end_x - 1e-6:
        d += " Q%s %s %s %s" % (f(x + 16), f(y + amp), f(x + 32), f(y))
        x += 32
    if right_air:
        d += " Q%s %s %s %s" % (f(x1 - 2), f(y + drip + 6), f(x1), f(y + drip))
    return outline(d, 5, "round")


def draw_cap(box, pal, style, depth=CAP_WAVE, drip_scale=1.0):
    base, light, dark = pal
    amp = {"grass": 10, "sand": 6, "snow": 12, "rim": 5, "coral": 9}[style]
    drip = {"grass": 14, "sand": 8, "snow": 18, "rim": 6, "coral": 12}[style] * drip_scale
    if drip_scale < 1:
        amp = amp * 0.6
    out = [path(cap_shape(box, depth, amp, drip), dark),
           path(cap_shape(box, depth - 8, amp, drip - 2), base),
           path(cap_shape(box, box.y0 + 11, 3, 2), light)]
    if style == "snow":
        # Round lumps of snow along the edge.
        for cx in (16, 48, 80, 112):
            if ("W" in box.air and cx < 30) or ("E" in box.air and cx > 98):
                continue
            out.append('<ellipse cx="%s" cy="%s" rx="9" ry="4" fill="%s"/>' % (f(cx), f(depth - 4), light))
    if style == "grass":
        # Two light blades catching the sun.
        for cx in (30, 94):
            if ("W" in box.air and cx < 30) or ("E" in box.air and cx > 98):
                continue
            out.append('<ellipse cx="%s" cy="%s" rx="7" ry="3" fill="%s"/>' % (f(cx), f(box.y0 + 17), light))
    if style == "coral":
        for cx, cy in ((22, 20), (70, 24), (106, 18)):
            if ("W" in box.air and cx < 30) or ("E" in box.air and cx > 98):
                continue
            out.append('<circle cx="%s" cy="%s" r="4" fill="%s"/>' % (f(cx), f(cy), dark))
    out.append(cap_line(box, depth, amp, drip))
    return out


# ---------------------------------------------------------------------------
# Body details: pebbles, strata, rock facets, crystals, reef holes. They stay
# inside a safe box (never on an edge) so tiles repeat without seams.

def safe_box(air):
    x0 = 30 if "W" in air else 12
    x1 = 98 if "E" in air else 116
    y0 = 52 if "N" in air else 12
    y1 = 96 if "S" in air else 116
    return x0, y0, x1, y1


LAYOUTS = [
    [(0.15, 0.25, 1.2), (0.7, 0.15, 0.8), (0.55, 0.8, 1.4)],
    [(0.3, 0.2, 0.9), (0.85, 0.55, 1.3), (0.15, 0.85, 0.8)],
    [(0.55, 0.35, 1.5), (0.1, 0.7, 0.7), (0.9, 0.95, 0.8)],
    [(0.2, 0.15, 0.8), (0.75, 0.35, 1.1), (0.4, 0.85, 1.3)],
]


def place(air, layout):
    x0, y0, x1, y1 = safe_box(air)
    return [(x0 + u * (x1 - x0), y0 + v * (y1 - y0), s) for u, v, s in LAYOUTS[layout % len(LAYOUTS)]]


def pebble(x, y, s, pal):
    base, light, dark = pal
    r = 7 * s
    return ['<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"/>' % (f(x), f(y), f(r), f(r * 0.72), dark),
            '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"/>' % (f(x - r * 0.25), f(y - r * 0.25), f(r * 0.45), f(r * 0.28), light)]


def rock_facet(x, y, s, pal):
    base, light, dark = pal
    r = 10 * s
    poly = [(x - r, y + r * 0.3), (x - r * 0.4, y - r * 0.7), (x + r * 0.7, y - r * 0.5), (x + r, y + r * 0.4), (x + r * 0.1, y + r * 0.8)]
    return ['<polygon points="%s" fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"/>' % (pts(poly), light, dark),
            '<polygon points="%s" fill="%s"/>' % (pts([(x - r * 0.2, y + r * 0.1), (x + r, y + r * 0.4), (x + r * 0.1, y + r * 0.8)]), dark)]


def crystal(x, y, s, pal=None, colour=CRYSTAL):
    base, light, dark = colour
    h = 13 * s
    w = 6 * s
    body = [(x - w, y + h * 0.4), (x - w * 0.8, y - h * 0.5), (x, y - h), (x + w * 0.8, y - h * 0.5), (x + w, y + h * 0.4)]
    return ['<polygon points="%s" fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"/>' % (pts(body), base, INK),
            '<polygon points="%s" fill="%s"/>' % (pts([(x - w * 0.45, y + h * 0.2), (x - w * 0.4, y - h * 0.45), (x, y - h * 0.75)]), light),
            '<polygon points="%s" fill="%s"/>' % (pts([(x + w * 0.2, y - h * 0.6), (x + w * 0.75, y - h * 0.45), (x + w * 0.8, y + h * 0.35), (x + w * 0.2, y + h * 0.35)]), dark)]


def reef_hole(x, y, s, pal):
    base, light, dark = pal
    r = 6 * s
    return ['<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (f(x), f(y + 1.5), f(r + 2), light),
            '<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (f(x), f(y), f(r), dark)]


def strata(air, pal, y_lines=(64, 100)):
    """Wavy rock layers running right across the tile (period 64, so the
    lines meet their neighbours' lines at the tile edges)."""
    base, light, dark = pal
    x0 = 16 if "W" in air else -4
    x1 = 112 if "E" in air else 132
    out = []
    for k, y in enumerate(y_lines):
        if "S" in air and y > 100:
            y = 96
        if "N" in air and y < 50:
            continue
        ptl = []
        x = x0
        while x <= x1 + 1e-6:
            ptl.append((x, y + 4 * math.sin((x + 32 * k) * 2 * math.pi / 64)))
            x += 4
        out.append('<path d="%s" fill="none" stroke="%s" stroke-width="5" stroke-linecap="round"/>' % (line_d(ptl), dark))
        out.append('<path d="%s" fill="none" stroke="%s" stroke-width="3" stroke-linecap="round"/>'
                   % (line_d([(px, py + 5) for px, py in ptl]), light))
    return out


def body_details(world, air, layout):
    kind = world["body_detail"]
    pal = world["body"]
    out = []
    if kind == "strata":
        out += strata(air, pal)
        for x, y, s in place(air, layout)[:2]:
            out += pebble(x, y - 6, s * 0.8, pal)
        return out
    for n, (x, y, s) in enumerate(place(air, layout)):
        if kind == "pebble":
            out += pebble(x, y, s, pal)
        elif kind == "rock":
            out += rock_facet(x, y, s, pal)
        elif kind == "crystal":
            if n == 1:
                out += crystal(x, y, s)
            else:
                out += pebble(x, y, s, pal)
        elif kind == "reef":
            out += reef_hole(x, y, s, pal)
    return out


def bricks(air, pal, row=64, width=64):
    """Brick courses: mortar lines in the shade colour on a 64 x 64 grid that
    repeats across tiles; a light lip on top of every brick."""
    base, light, dark = pal
    x_lo = 16 if "W" in air else -8
    x_hi = 112 if "E" in air else 136
    y_lo = 14 if "N" in air else -8
    y_hi = 112 if "S" in air else 136
    out = []
    for r in range(128 // row):
        top = r * row
        if top > y_lo and top < y_hi:
            out.append('<rect x="%s" y="%s" width="%s" height="4" fill="%s"/>' % (f(x_lo), f(top - 2), f(x_hi - x_lo), dark))
        if r == 0 and "S" not in air:
            out.append('<rect x="%s" y="126" width="%s" height="4" fill="%s"/>' % (f(x_lo), f(x_hi - x_lo), dark))
        offset = 32 if r % 2 == 0 else 0
        for jx in range(offset - width, 129 + width, width):
            if jx <= x_lo + 2 or jx >= x_hi - 2:
                continue
            y_a, y_b = max(top, y_lo), min(top + row, y_hi)
            if y_b - y_a > 6:
                out.append('<rect x="%s" y="%s" width="4" height="%s" fill="%s"/>' % (f(jx - 2), f(y_a), f(y_b - y_a), dark))
        # Light lip along the top of each brick of this course.
        if top + 4 > y_lo and top + 6 < y_hi:
            for bx in range(offset - width, 129 + width, width):
                a, b = max(bx + 6, x_lo + 2), min(bx + width - 6, x_hi - 2)
                if b - a > 8:
                    out.append('<rect x="%s" y="%s" width="%s" height="4" rx="2" fill="%s"/>' % (f(a), f(top + 4), f(b - a), light))
        # Shade lip along the bottom of each brick.
        if top + row - 8 < y_hi - 2 and top + row - 8 > y_lo:
            for bx in range(offset - width, 129 + width, width):
                a, b = max(bx + 6, x_lo + 2), min(bx + width - 6, x_hi - 2)
                if b - a > 8:
                    out.append('<rect x="%s" y="%s" width="%s" height="5" rx="2" fill="%s" opacity="0.6"/>' % (f(a), f(top + row - 9), f(b - a), dark))
    return out


# ---------------------------------------------------------------------------
# Inner corners: the air pocket where a raised face meets a lower surface.

def inner_corner(world, corner, with_cap):
    """corner is NW, NE, SW or SE: the diagonal neighbour that is air."""
    out = []
    flip = corner in ("NW", "SW")
    top = corner in ("NW", "NE")
    g = []
    if top and with_cap:
        base, light, dark = world["cap"]
        # A tuft of the lower surface's cap climbing into the corner.
        def tuft(y):
            return "M140 -12 L98 -12 C94 %s 106 %s 128 %s L140 %s Z" % (f(y * 0.45), f(y), f(y), f(y))
        g.append(path(tuft(CAP_WAVE), dark))
        g.append(path(tuft(CAP_WAVE - 8), base))
        g.append(path("M140 -12 L122 -12 C120 4 124 10 128 12 L140 12 Z", light))
        g.append(outline("M98 -12 C94 %s 106 %s 128 %s L140 %s" % (f(CAP_WAVE * 0.45), f(CAP_WAVE), f(CAP_WAVE), f(CAP_WAVE)), 5, "round"))
    if top:
        g.append(outline("M125 -12 L125 -4 Q125 3 132 3 L140 3"))
    else:
        g.append(outline("M125 140 L125 132 Q125 125 132 125 L140 125"))
    if flip:
        out.append('<g transform="translate(128 0) scale(-1 1)">')
        out += ["  " + s for s in g]
        out.append("</g>")
    else:
        out += g
    return out


# ---------------------------------------------------------------------------
# Solid tiles.

def ground_tile(world, air, layout=0, notch=None, variant=None):
    """A tile of the world's ground: body with cap on top where it meets air."""
    box = Box(air)
    out = box.banded(world["body"])
    out += body_details(world, air, layout)
    if variant == "stone":
        out += big_stone(world, air)
    if "N" in air:
        out += draw_cap(box, world["cap"], cap_style(world))
    if notch:
        out += inner_corner(world, notch, world["cap"] is not None)
    out += box.outline()
    return svg(out)


def cap_style(world):
    return {"GRASS": "grass", "DESERT": "sand", "SNOW": "snow", "CAVE": "rim", "WATER": "coral"}[world["name"]]


def big_stone(world, air):
    """A large buried stone (or fossil shell in the desert) for variant tiles."""
    x0, y0, x1, y1 = safe_box(air)
    cx, cy = (x0 + x1) / 2 + 6, (y0 + y1) / 2 + 4
    if world["name"] == "DESERT":
        base, light, dark = world["body"]
        return ['<circle cx="%s" cy="%s" r="15" fill="%s" stroke="%s" stroke-width="4"/>' % (f(cx), f(cy), light, dark),
                path("M%s %s a9 9 0 1 1 -9 -9 a5 5 0 1 1 5 5" % (f(cx), f(cy)), "none", dark, 4, ' stroke-linecap="round"')]
    if world["name"] == "CAVE":
        return crystal(cx - 10, cy + 4, 1.2) + crystal(cx + 8, cy + 8, 0.8)
    base, light, dark = world["block"] if world["name"] != "WATER" else ("#e9e2cf", "#fffaf0", "#bfb59c")
    if world["name"] == "SNOW":
        base, light, dark = ("#9aa9bf", "#b9c6d8", "#6c7a90")
    return ['<ellipse cx="%s" cy="%s" rx="18" ry="13" fill="%s" stroke="%s" stroke-width="4"/>' % (f(cx), f(cy), base, INK),
            '<ellipse cx="%s" cy="%s" rx="9" ry="4" fill="%s"/>' % (f(cx - 4), f(cy - 5), light)]


def block_tile(world, air, variant=None):
    """A tile of the world's second material: bricks or ice blocks."""
    box = Box(air, radius=14)
    out = box.banded(world["block"], hi=9, sh=12)
    out += bricks(air, world["block"])
    if variant == "cracked":
        out.append(path("M40 50 L54 62 L50 76 L64 88", "none", world["block"].shade, 4, ' stroke-linecap="round"'))
    if world["name"] == "CAVE" and variant == "cracked":
        out += crystal(86, 78, 0.9)
    if "N" in air and world["block_cap"]:
        out += draw_cap(box, world["block_cap"], "snow" if world["name"] == "SNOW" else "grass", depth=24)
    out += box.outline()
    return svg(out)


def hard_block(world):
    """An unbreakable riveted block."""
    box = Box("NSWE", radius=14)
    out = box.banded(METAL, hi=10, sh=12)
    out.append(path(rrect_path(30, 30, 98, 98, 10, 10, 10, 10), "none", METAL.shade, 4))
    for x, y in ((22, 22), (106, 22), (106, 106), (22, 106)):
        out.append('<circle cx="%s" cy="%s" r="6" fill="%s" stroke="%s" stroke-width="3"/>' % (x, y, GOLD.base, INK))
        out.append('<circle cx="%s" cy="%s" r="2" fill="%s"/>' % (x - 2, y - 2, GOLD.hi))
    out += box.outline()
    return svg(out)


def spikes(world, direction):
    """A thorn block: a base plate with steel spikes (up, down or all round)."""
    base, light, dark = METAL
    out = []

    def spike(x, y_base, y_tip, w=15):
        poly = [(x - w, y_base), (x, y_tip), (x + w, y_base)]
        side = [(x, y_tip), (x + w, y_base), (x + w * 0.2, y_base)]
        shine = [(x - w * 0.55, y_base - (y_base - y_tip) * 0.15), (x - w * 0.12, y_tip + (y_base - y_tip) * 0.25), (x - w * 0.1, y_base - (y_base - y_tip) * 0.15)]
        return ['<polygon points="%s" fill="%s" stroke="%s" stroke-width="5" stroke-linejoin="round"/>' % (pts(poly), base, INK),
                '<polygon points="%s" fill="%s"/>' % (pts([(x + w * 0.1, y_tip + 6 * (1 if y_base > y_tip else -1)), side[1], side[2]]), dark),
                '<polygon points="%s" fill="%s"/>' % (pts(shine), light)]

    if direction == "all":
        g = []
        for x in (40, 88):
            g += spike(x, 34, 6, 13)
        core = []
        for rot in (0, 90, 180, 270):
            core.append('<g transform="rotate(%d 64 64)">' % rot)
            core += ["  " + s for s in g]
            core.append("</g>")
        out += core
        plate = Box("NSWE", 28, 28, 100, 100, radius=12)
        out += plate.banded(world["spike_base"], hi=7, sh=9)
        out.append('<circle cx="64" cy="64" r="12" fill="%s" stroke="%s" stroke-width="4"/>' % (world["accent"], INK))
        out.append('<circle cx="60" cy="60" r="4" fill="#ffffff" opacity="0.7"/>')
        out += plate.outline(5)
        return svg(out)
    g = []
    for x in (16, 48, 80, 112):
        g += spike(x, 80, 10, 15)
    # The plate stands on whatever is below, so its bottom runs to the edge.
    plate = Box("NWE", 0, 76, 128, 128, radius=12)
    g += plate.banded(world["spike_base"], hi=7, sh=10)
    g.append('<rect x="10" y="92" width="108" height="8" rx="4" fill="%s"/>' % world["accent"])
    g += plate.outline(6)
    if direction == "down":
        out.append('<g transform="translate(0 128) scale(1 -1)">')
        out += ["  " + s for s in g]
        out.append("</g>")
    else:
        out += g
    return svg(out)


# ---------------------------------------------------------------------------
# Thin pieces: ledges, planks, bridges and stair treads.

def slab(world, kind, x0, x1, top, height, left_end, right_end, pal=None):
    """A thin horizontal piece whose walkable top edge is at `top`. Ends are
    rounded and outlined only where left_end / right_end; otherwise the piece
    runs on into the neighbouring tile."""
    air = "NS" + ("W" if left_end else "") + ("E" if right_end else "")
    box = Box(air, x0, top, x1, top + height, radius=min(14, height // 2 - 2))
    pal = pal or world["ledge"]
    base, light, dark = pal
    out = box.banded(pal, hi=7, sh=9)
    y_mid = top + height / 2
    lo = box.x0 + 10 if left_end else -8
    hi = box.x1 - 10 if right_end else 136
    if kind in ("wood", "bridge"):
        # Two planks a tile: joints at the middle and at the tile edges, each
        # with a nail head on either side.
        for jx in (0, 64, 128):
            if lo < jx < hi or (jx in (0, 128) and lo < jx + 1 and jx - 1 < hi):
                out.append('<rect x="%s" y="%s" width="4" height="%s" fill="%s"/>' % (f(jx - 2), f(top + 7), f(height - 15), dark))
            for nx in (jx - 9, jx + 9):
                if lo + 2 < nx < hi - 2:
                    out.append('<circle cx="%s" cy="%s" r="3" fill="%s"/>' % (f(nx), f(y_mid - 1), INK))
        grain = min(hi, 136) - max(lo, -8)
        out.append('<rect x="%s" y="%s" width="%s" height="3" rx="1.5" fill="%s"/>' % (f(max(lo, -8)), f(top + height * 0.66), f(grain), dark))
    elif kind == "slab":
        for cx, w in ((30, 14), (92, 20)):
            if lo < cx - w and cx + w < hi:
                out.append(path("M%s %s q%s -5 %s 0" % (f(cx - w), f(y_mid + 2), f(w), f(2 * w)), "none", dark, 4, ' stroke-linecap="round"'))
    elif kind == "ice":
        for cx in (26, 78):
            if lo < cx - 6 and cx + 18 < hi:
                out.append(path("M%s %s l12 -10 M%s %s l6 -5" % (f(cx), f(y_mid + 8), f(cx + 10), f(y_mid + 10)), "none", light, 4, ' stroke-linecap="round"'))
    elif kind == "coral":
        for cx in (20, 52, 86, 112):
            if lo < cx - 5 < cx + 5 < hi:
                out.append('<circle cx="%s" cy="%s" r="4" fill="%s"/>' % (f(cx), f(y_mid + 2 + (cx % 3) * 2), dark))
    if world["ledge_cap"] and kind != "bridge":
        cap_box = Box(air, x0, top, x1, top + height, radius=min(14, height // 2 - 2))
        out += draw_cap(cap_box, world["ledge_cap"], "snow", depth=top + min(18, height * 0.5), drip_scale=0.3)
    if kind == "bridge":
        # A rope running under the planks.
        out.append(path("M%s %s Q64 %s %s %s" % (f(lo), f(top + height - 6), f(top + height + 2), f(hi), f(top + height - 6)), "none", "#e8d3a0", 4))
    out += box.outline()
    return out


def post(world, top, bottom, x=64, w=18):
    """A wooden support post from y=top down to y=bottom (runs off the tile)."""
    base, light, dark = world["post"]
    return ['<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>' % (f(x - w / 2), f(top), f(w), f(bottom - top), base),
            '<rect x="%s" y="%s" width="5" height="%s" fill="%s"/>' % (f(x - w / 2 + 3), f(top), f(bottom - top), light),
            '<rect x="%s" y="%s" width="5" height="%s" fill="%s"/>' % (f(x + w / 2 - 8), f(top), f(bottom - top), dark),
            outline("M%s %s V%s M%s %s V%s" % (f(x - w / 2), f(top), f(bottom), f(x + w / 2), f(top), f(bottom)), 5)]


PIECE_HEIGHT = {0: 46, 1: 46, 2: 40, 3: 30, 4: 30}


def piece_parts(world, piece):
    """The one-way piece drawn with its walkable top edge at y = 0: a plank
    with rounded ends, standing alone or in a row."""
    h = PIECE_HEIGHT[piece]
    if piece in (0, 1):
        return slab(world, world["ledge_kind"], 0, 128, 0, h, True, True)
    if piece == 2:
        return slab(world, "bridge", 0, 128, 0, h, True, True, world["bridge"])
    return slab(world, world["ledge_kind"], 4, 124, 0, h, True, True)


def piece_svg(world, piece):
    parts = piece_parts(world, piece)
    extra = 0
    return svg(parts, 128, PIECE_HEIGHT[piece] + extra)


def tread_tile(world, piece, surface, with_post):
    """A cell holding a one-way piece whose top is `surface` units below the
    cell's top edge; optionally propped on a post down to the cell below."""
    out = []
    h = PIECE_HEIGHT[piece]
    if with_post:
        out += post(world, surface + h - 6, 140)
    out.append('<g transform="translate(0 %s)">' % f(surface))
    out += ["  " + s for s in piece_parts(world, piece)]
    out.append("</g>")
    return svg(out)


def ledge_tile(world, left_end, right_end):
    """A thin one-way ledge along the top of the cell."""
    return svg(slab(world, world["ledge_kind"], 0, 128, 0, PIECE_HEIGHT[0], left_end, right_end))


# ---------------------------------------------------------------------------
# The tile codes. Each entry: code -> (name, meaning, collider, maker).
# Sets are the generator's code sets the code belongs to.

SETS = {
    "WALL": {2, 5, 6, 20, 23, 24, 37, 40, 41, 42, 60, 61, 78, 79, 80, 81, 98, 99, 133, 134, 135, 152, 153},
    "SIDE": {26, 27, 45, 147},
    "TOP": {2, 5, 6, 24, 26, 27, 42, 45, 57, 58, 60, 80, 81, 147},
    "LEFT_END": {2, 57, 76, 80},
    "RIGHT_END": {5, 58, 75, 81},
    "THORN": {116, 117, 180},
}
# Code -> (one-way piece, height of the piece's top above the cell's bottom, in cells).
ONEWAY_PIECE = {2: (0, 1.0), 3: (0, 1.0), 4: (0, 1.0), 5: (0, 1.0), 44: (0, 1.0), 57: (0, 1.0), 58: (0, 1.0),
                101: (1, 0.5), 131: (1, 0.5), 97: (2, 0.5), 100: (2, 0.5),
                28: (3, 0.25), 111: (3, 0.25), 29: (3, 0.75), 112: (3, 0.75),
                64: (4, 0.75), 109: (4, 0.75), 65: (4, 0.25), 110: (4, 0.25)}
# Secret-cover code -> cover picture index (secretNN.svg shows that code's tile).
SECRET = {2: 3, 3: 4, 4: 5, 5: 6, 20: 7, 21: 8, 22: 9, 23: 10, 26: 0, 27: 1, 37: 15, 39: 11, 40: 12,
          41: 13, 45: 2, 57: 17, 58: 18, 59: 14, 73: 21, 74: 22, 75: 19, 76: 20, 78: 16, 91: 23,
          92: 24, 93: 25, 94: 26, 95: 27, 96: 28, 97: 37, 109: 29, 110: 30, 111: 31, 112: 32,
          115: 38, 127: 33, 128: 34, 129: 35, 130: 36, 131: 39, 149: 40}


def G(air, layout=0, notch=None, variant=None):
    return lambda w: ground_tile(w, air, layout, notch, variant)


def B(air, variant=None):
    return lambda w: block_tile(w, air, variant)


def T(code, with_post=False):
    """A cell drawing the one-way piece the generator puts on `code`, at the
    same height (ONEWAY_PIECE gives the top as a fraction of the cell)."""
    piece, top = ONEWAY_PIECE[code]
    return lambda w: tread_tile(w, piece, 128 * (1 - top), with_post)


TILES = {
    # Ground: the world's main earth, with its cap where the top meets air.
    2: ("GROUND_TOP_LEFT", "ground top, left end (corner)", "solid", G("NW", 1)),
    3: ("GROUND_TOP", "ground top", "solid", G("N", 0)),
    4: ("GROUND_TOP_B", "ground top, second look", "solid", G("N", 2)),
    5: ("GROUND_TOP_RIGHT", "ground top, right end (corner)", "solid", G("NE", 3)),
    95: ("GROUND_TOP_C", "ground top with a buried stone", "solid", G("N", 1, variant="stone")),
    20: ("GROUND_LEFT", "ground left face", "solid", G("W", 3)),
    21: ("GROUND_FILL", "ground fill", "solid", G("", 0)),
    22: ("GROUND_FILL_B", "ground fill, second look", "solid", G("", 2)),
    96: ("GROUND_FILL_C", "ground fill with a buried stone", "solid", G("", 1, variant="stone")),
    149: ("GROUND_FILL_D", "ground fill, fourth look", "solid", G("", 3)),
    23: ("GROUND_RIGHT", "ground right face", "solid", G("E", 1)),
    40: ("GROUND_BOTTOM_LEFT", "ground underside, left corner", "solid", G("SW", 0)),
    39: ("GROUND_BOTTOM", "ground underside", "solid", G("S", 1)),
    115: ("GROUND_BOTTOM_B", "ground underside, second look", "solid", G("S", 3)),
    41: ("GROUND_BOTTOM_RIGHT", "ground underside, right corner", "solid", G("SE", 2)),
    91: ("GROUND_INNER_TOP_LEFT", "ground fill, air at the upper-left diagonal (foot of a rise on the left)", "solid", G("", 0, "NW")),
    92: ("GROUND_INNER_TOP_RIGHT", "ground fill, air at the upper-right diagonal (foot of a rise on the right)", "solid", G("", 2, "NE")),
    93: ("GROUND_INNER_BOTTOM_LEFT", "ground fill, air at the lower-left diagonal (under an overhang)", "solid", G("", 1, "SW")),
    94: ("GROUND_INNER_BOTTOM_RIGHT", "ground fill, air at the lower-right diagonal (under an overhang)", "solid", G("", 3, "SE")),
    26: ("PILLAR_TOP", "one-wide ground pillar, top", "solid", G("NWE", 0)),
    45: ("PILLAR_TOP_B", "one-wide ground pillar, top, second look", "solid", G("NWE", 2, variant="stone")),
    37: ("PILLAR", "one-wide ground pillar, shaft", "solid", G("WE", 1)),

    59: ("PILLAR_FOOT", "one-wide ground pillar, hanging foot", "solid", G("WES", 2)),
    27: ("GROUND_BLOCK", "single ground block, air all round", "solid", G("NSWE", 1)),
    76: ("STRIP_LEFT", "one-tall floating ground strip, left end", "solid", G("NSW", 0)),
    73: ("STRIP", "one-tall floating ground strip, middle", "solid", G("NS", 1)),
    74: ("STRIP_B", "one-tall floating ground strip, middle, second look", "solid", G("NS", 3)),
    75: ("STRIP_RIGHT", "one-tall floating ground strip, right end", "solid", G("NSE", 2)),
    # Blocks: the world's second material (stone bricks, sand bricks, ice, ruins).
    80: ("BLOCK_TOP_LEFT", "block wall top, left end (corner)", "solid", B("NW")),
    127: ("BLOCK_TOP", "block wall top", "solid", B("N")),
    81: ("BLOCK_TOP_RIGHT", "block wall top, right end (corner)", "solid", B("NE")),
    78: ("BLOCK_LEFT", "block wall left face", "solid", B("W")),
    128: ("BLOCK_FILL", "block wall fill", "solid", B("")),
    130: ("BLOCK_FILL_B", "block wall fill, cracked", "solid", B("", "cracked")),
    79: ("BLOCK_RIGHT", "block wall right face", "solid", B("E")),
    98: ("BLOCK_BOTTOM_LEFT", "block wall underside, left corner", "solid", B("SW")),
    129: ("BLOCK_BOTTOM", "block wall underside", "solid", B("S")),
    99: ("BLOCK_BOTTOM_RIGHT", "block wall underside, right corner", "solid", B("SE")),
    147: ("BLOCK_COLUMN_TOP", "one-wide block column, top", "solid", B("NWE")),
    134: ("BLOCK_COLUMN", "one-wide block column, shaft", "solid", B("WE")),
    135: ("BLOCK_COLUMN_FOOT", "one-wide block column, hanging foot", "solid", B("WES")),
    133: ("BLOCK_SINGLE", "single block, air all round", "solid", B("NSWE")),
    152: ("BLOCK_BAR_LEFT", "one-tall block bar, left end", "solid", B("NSW")),
    146: ("BLOCK_BAR", "one-tall block bar, middle", "solid", B("NS")),
    153: ("BLOCK_BAR_RIGHT", "one-tall block bar, right end", "solid", B("NSE")),
    61: ("HARD_BLOCK", "unbreakable riveted block", "solid", hard_block),
    # Thin one-way ledges along the top of the cell.
    57: ("LEDGE_LEFT", "thin one-way ledge, left end", "oneway", lambda w: ledge_tile(w, True, False)),
    44: ("LEDGE", "thin one-way ledge, middle", "oneway", lambda w: ledge_tile(w, False, False)),
    58: ("LEDGE_RIGHT", "thin one-way ledge, right end", "oneway", lambda w: ledge_tile(w, False, True)),
    # Pieces at other heights: background-layer only (the generator's piece is the collider).
    101: ("LEDGE_MID", "plank with its top at the cell's middle", "none", T(101)),
    131: ("LEDGE_MID_POST", "plank at the middle on a post", "none", T(131, True)),
    97: ("BRIDGE_MID", "bridge plank at the middle", "none", T(97)),
    100: ("BRIDGE_MID_POST", "bridge plank at the middle on a post", "none", T(100, True)),
    28: ("STAIR_UP_LOW", "stair tread rising to the right, lower step (top at a quarter)", "none", T(28)),
    29: ("STAIR_UP_HIGH", "stair tread rising to the right, upper step (top at three quarters)", "none", T(29)),
    111: ("STAIR_UP_LOW_POST", "as 28, on a post", "none", T(111, True)),
    112: ("STAIR_UP_HIGH_POST", "as 29, on a post", "none", T(112, True)),
    64: ("STAIR_DOWN_HIGH", "stair tread falling to the right, upper step (top at three quarters)", "none", T(64)),
    65: ("STAIR_DOWN_LOW", "stair tread falling to the right, lower step (top at a quarter)", "none", T(65)),
    109: ("STAIR_DOWN_HIGH_POST", "as 64, on a post", "none", T(109, True)),
    110: ("STAIR_DOWN_LOW_POST", "as 65, on a post", "none", T(110, True)),
    # Hazards.
    116: ("THORN_UP", "thorn block, spikes up", "solid", lambda w: spikes(w, "up")),
    117: ("THORN_DOWN", "thorn block, spikes down (ceiling)", "solid", lambda w: spikes(w, "down")),
    180: ("THORN_BALL", "thorn block, spikes all round", "solid", lambda w: spikes(w, "all")),
}

# Cells the generator fills with objects of their own (bricks, the flag): no picture, no collider.
OBJECT_CODES = {
    6: ("BRICK_BREAK", "breakable brick (object from the brick pool)"),
    13: ("FLAG", "end flag position (the generator moves the flag here)"),
    24: ("BRICK_COIN", "coin brick, or heart brick under objects code 90 (object)"),
    42: ("BRICK_AUTO_BREAK", "self-breaking brick (object)"),
    60: ("BRICK_COIN_2", "coin brick, second kind (object)"),
}


# ---------------------------------------------------------------------------
# Writing everything out.

from terrain_backgrounds import BACKGROUNDS  # noqa: E402


def write(rel, text):
    full = os.path.join(DATA, rel)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as fh:
        fh.write(text)


def main():
    for folder, world in WORLDS:
        tiles = {}
        pictures = {}
        for code in sorted(TILES):
            name, meaning, collider, maker = TILES[code]
            pic = "art/worlds/%s/tiles/t%03d.svg" % (folder, code)
            pictures[code] = maker(world)
            write(pic, pictures[code])
            tiles[str(code)] = {"picture": pic, "collider": collider, "meaning": meaning}
        for code, (name, meaning) in OBJECT_CODES.items():
            tiles[str(code)] = {"picture": "", "collider": "none", "meaning": meaning}
        tiles = dict(sorted(tiles.items(), key=lambda kv: int(kv[0])))
        for p in range(5):
            write("art/worlds/%s/oneway/oneway%d.svg" % (folder, p), piece_svg(world, p))
        for code, sprite in SECRET.items():
            write("art/worlds/%s/secret/secret%02d.svg" % (folder, sprite), pictures[code])
        bg = BACKGROUNDS[folder]()
        layers = []
        for name in ("far", "mid", "near", "clouds"):
            if name in bg:
                write("art/worlds/%s/bg/%s.svg" % (folder, name), bg[name])
                if name != "clouds":
                    layers.append("art/worlds/%s/bg/%s.svg" % (folder, name))
        tileset = {"world": world["name"], "tileSize": 1, "tiles": tiles,
                   "background": layers, "backgroundColor": bg["color"]}
        write("tilesets/%s.json" % folder, json.dumps(tileset, indent=1) + "\n")
    from terrain_preview import preview_scene
    write("scenes/TilePreview.json", json.dumps(preview_scene(WORLDS, TILES), indent=1) + "\n")
    from terrain_doc import tile_codes_doc
    with open(os.path.join(os.path.dirname(DATA), "docs", "tile_codes.md"), "w") as fh:
        fh.write(tile_codes_doc())


if __name__ == "__main__":
    main()
