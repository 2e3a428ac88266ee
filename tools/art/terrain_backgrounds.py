"""Parallax backgrounds of every world: far (sky and distant mountains, opaque),
mid (hills, dunes, peaks), near (bushes, cacti, pines) and clouds. Every
layer repeats horizontally: ridges are sums of whole sine periods across the
width, and anything near an edge is drawn again one width over."""

import math
from functools import partial

from house_style import (BARK, CORAL, CRYSTAL, GOLD, GRASS, INK, OUTLINE_WIDTH, SAND, SANDSTONE, SNOW, STONE, WHITE,
                         num, points_attr, polyline_d, svg_document)

W = 1600
FAR_H, MID_H, NEAR_H, CLOUD_H = 1000, 500, 300, 400

# Whole units are fine at background scale and keep the files small.
PLACES = 0
f = partial(num, places=PLACES)
pts = partial(points_attr, places=PLACES)
line_d = partial(polyline_d, places=PLACES)


def svg(body, w, h):
    return svg_document(w, h, body, PLACES, indent="  ")


def ridge(base, terms, step=16):
    """Points of a wavy line across the width: base + sum of a*sin(k x + p)
    with whole periods k, so both ends meet."""
    out = []
    for i in range(W // step + 1):
        x = i * step
        y = base + sum(a * math.sin(2 * math.pi * k * x / W + p) for a, k, p in terms)
        out.append((x, y))
    return out


def fill_below(line, bottom, colour, stroke=None, width=0):
    poly = [(-20, line[0][1])] + line + [(W + 20, line[-1][1]), (W + 20, bottom + 20), (-20, bottom + 20)]
    s = '<polygon points="%s" fill="%s"' % (pts(poly), colour)
    if stroke:
        s += ' stroke="%s" stroke-width="%s" stroke-linejoin="round"' % (stroke, f(width))
    return s + "/>"


def shifted(line, dy):
    return [(x, y + dy) for x, y in line]


def wrap(x, r, draw):
    """Draws something at x, and again one width over when it crosses an edge."""
    out = draw(x)
    if x - r < 0:
        out += draw(x + W)
    if x + r > W:
        out += draw(x - W)
    return out


def sky_bands(colours, height):
    out = []
    n = len(colours)
    for i, c in enumerate(colours):
        y = height * i / n * 0.75
        out.append('<rect x="0" y="%s" width="%d" height="%s" fill="%s"/>' % (f(y), W, f(height - y), c))
    return out


def banded_ridge(line, bottom, pal, outline=None, width=0, hi=14, sh=40):
    """A hill mass: base, a light band just under its crest, a dark band
    lower down, then the crest outline."""
    base, light, dark = pal
    out = [fill_below(line, bottom, light)]
    out.append(fill_below(shifted(line, hi), bottom, base))
    out.append(fill_below(shifted(line, sh + hi), bottom, dark))
    out.append(fill_below(shifted(line, sh + hi + 14), bottom, base))
    if outline:
        out.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>'
                   % (line_d([(-20, line[0][1])] + line + [(W + 20, line[-1][1])]), outline, f(width)))
    return out


def cloud(x, y, s, fill=WHITE, shade="#d9eef7", stroke=INK, width=OUTLINE_WIDTH):
    d = ("M{a} {b} Q{c} {b} {d} {e} Q{g} {h} {i} {j} Q{k} {l} {m} {n} Q{o} {p} {q} {r} "
         "Q{s_} {t} {u} {v} Q{w} {z} {aa} {bb} Q{cc} {b} {a} {b} Z")
    def P(px, py):
        return f(x + px * s), f(y + py * s)
    a, b = P(-60, 30)
    c, _ = P(-84, 0)
    d_, e = P(-78, 10)
    g, h = P(-74, -10)
    i, j = P(-48, -8)
    k, l = P(-40, -38)
    m, n = P(-6, -34)
    o, p = P(18, -56)
    q, r = P(44, -28)
    s_, t = P(80, -32)
    u, v = P(80, -4)
    w, z = P(104, 4)
    aa, bb = P(94, 22)
    cc, _ = P(82, 30)
    path = d.format(a=a, b=b, c=c, d=d_, e=e, g=g, h=h, i=i, j=j, k=k, l=l, m=m, n=n, o=o, p=p, q=q, r=r,
                    s_=s_, t=t, u=u, v=v, w=w, z=z, aa=aa, bb=bb, cc=cc)
    x0, y0 = P(-50, 18)
    x1, _ = P(80, 18)
    out = ['<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (path, fill, stroke, f(width))]
    out.append('<path d="M%s %s Q%s %s %s %s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>'
               % (x0, y0, f(x + 15 * s), f(y + 26 * s), x1, y0, shade, f(7 * s)))
    return out


def clouds_layer(spec, fill=WHITE, shade="#d9eef7", stroke=INK):
    out = []
    for x, y, s in spec:
        out += wrap(x, 110 * s, lambda xx, y=y, s=s: cloud(xx, y, s, fill, shade, stroke))
    return svg(out, W, CLOUD_H)


# In play the far layer's top rows sit behind the HUD (score, counters, the
# pause button and the boss bar take the top fifth of the screen; the layer
# is 32 units wide standing on the grid's bottom, seen by a camera 12 units
# high centred at y -1): whatever is drawn above this row is hidden there.
HUD_BOTTOM_ROW = 515
SUN_GLOW = 1.7  # the outer glow's radius, in sun radii


def sun(x, y, r, core, ring):
    """The sun in a group of its own (id "sun"), so tools and tests can find it."""
    if y - r * SUN_GLOW < HUD_BOTTOM_ROW:
        raise ValueError("a sun at y %s with radius %s reaches above row %d, behind the HUD" % (y, r, HUD_BOTTOM_ROW))
    return ['<g id="sun">',
            '<circle cx="%s" cy="%s" r="%s" fill="%s" opacity="0.35"/>' % (f(x), f(y), f(r * SUN_GLOW), ring),
            '<circle cx="%s" cy="%s" r="%s" fill="%s" opacity="0.5"/>' % (f(x), f(y), f(r * 1.3), ring),
            '<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (f(x), f(y), f(r), core),
            '</g>']


def mountains(base, peaks, pal, cap=None, edge=None, bottom=FAR_H):
    """A far range: one triangle per peak (the tallest at the back), light
    on its left flank and shaded on its right, with optional snow caps."""
    body, light, dark = pal
    out = []
    for px, h, hw in sorted(peaks, key=lambda p: -p[1]):
        def peak(xx, h=h, hw=hw):
            slope = h / hw
            spread = (bottom - base) / slope
            top = (xx, base - h)
            left, right = (xx - hw - spread, bottom + 10), (xx + hw + spread, bottom + 10)
            g = ['<polygon points="%s" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>' % (pts([left, top, right]), body, edge or dark),
                 '<polygon points="%s" fill="%s"/>' % (pts([(xx + 2, base - h + 6), (right[0] - 6, bottom + 10), (xx + (hw + spread) * 0.3, bottom + 10)]), dark),
                 '<polygon points="%s" fill="%s"/>' % (pts([(xx - 6, base - h + 14), (xx - hw * 0.45, base - h * 0.5), (xx - hw * 0.3, base - h * 0.45)]), light)]
            if cap and h >= 150:
                depth = 0.3 * h
                k = depth / h
                lx, rx = xx - hw * k, xx + hw * k
                y = base - h + depth
                jag = [top, (rx, y), (rx - hw * k * 0.35, y - 10), (xx + hw * k * 0.2, y + 8),
                       (xx - hw * k * 0.25, y - 6), (lx + hw * k * 0.3, y + 10), (lx, y)]
                g.append('<polygon points="%s" fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"/>' % (pts(jag), cap[0], edge or cap[1]))
                g.append('<polygon points="%s" fill="%s"/>' % (pts([top, (xx - hw * k * 0.55, y - 4), (xx - hw * k * 0.15, y - 2)]), cap[1]))
            return g
        out += wrap(px, hw + (bottom - base) * hw / h, peak)
    return out


# ---------------------------------------------------------------------------
# Props for the near and mid layers.

def bush(x, ground, s, pal):
    base, light, dark = pal
    r = 46 * s
    blobs = [(-1.1, 0.1, 0.8), (-0.35, -0.35, 1.0), (0.55, -0.2, 0.9), (1.2, 0.15, 0.7)]
    out = []
    d = ""
    for bx, by, br in blobs:
        out.append('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="6"/>' % (f(x + bx * r), f(ground + by * r), f(br * r), base, INK))
    for bx, by, br in blobs:
        out.append('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (f(x + bx * r), f(ground + by * r), f(br * r - 3), base))
    for bx, by, br in blobs:
        out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"/>' % (f(x + bx * r - br * r * 0.25), f(ground + by * r - br * r * 0.45), f(br * r * 0.45), f(br * r * 0.22), light))
    out.append('<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>' % (f(x - 1.6 * r), f(ground + 0.3 * r), f(3.2 * r), f(r), dark))
    return out


def flower(x, y, colour):
    out = []
    for a in range(5):
        ang = a * 2 * math.pi / 5
        out.append('<circle cx="%s" cy="%s" r="7" fill="%s" stroke="%s" stroke-width="3"/>' % (f(x + 8 * math.cos(ang)), f(y + 8 * math.sin(ang)), colour, INK))
    out.append('<circle cx="%s" cy="%s" r="5" fill="%s" stroke="%s" stroke-width="3"/>' % (f(x), f(y), GOLD.base, INK))
    return out


def round_tree(x, ground, s, leaf, trunk, outline=INK, width=5):
    base, light, dark = leaf
    r = 40 * s
    out = ['<rect x="%s" y="%s" width="%s" height="%s" rx="4" fill="%s" stroke="%s" stroke-width="%s"/>' % (f(x - 7 * s), f(ground - r * 1.6), f(14 * s), f(r * 1.6 + 20), trunk, outline, f(width)),
           '<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="%s"/>' % (f(x), f(ground - r * 2), f(r), base, outline, f(width)),
           '<path d="M%s %s A%s %s 0 0 0 %s %s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>' % (f(x + r * 0.55), f(ground - r * 1.55), f(r * 0.7), f(r * 0.7), f(x - r * 0.1), f(ground - r * 1.3), dark, f(9 * s)),
           '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"/>' % (f(x - r * 0.35), f(ground - r * 2.4), f(r * 0.35), f(r * 0.2), light)]
    return out


def pine(x, ground, s, leaf, snow=None, trunk=BARK.base, outline=INK, width=5):
    base, light, dark = leaf
    h = 160 * s
    w = 58 * s
    out = ['<rect x="%s" y="%s" width="%s" height="%s" fill="%s" stroke="%s" stroke-width="%s"/>' % (f(x - 8 * s), f(ground - 30 * s), f(16 * s), f(30 * s + 20), trunk, outline, f(width))]
    for tier in range(3):
        top = ground - h + tier * h * 0.27
        bot = top + h * 0.42
        tw = w * (0.6 + tier * 0.2)
        tri = [(x, top), (x + tw, bot), (x - tw, bot)]
        out.append('<polygon points="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (pts(tri), base, outline, f(width)))
        out.append('<polygon points="%s" fill="%s"/>' % (pts([(x + 3, top + 8), (x + tw - 6, bot - 3), (x + 4, bot - 3)]), dark))
        if snow:
            cap = [(x, top), (x + tw * 0.45, top + h * 0.19), (x + tw * 0.2, top + h * 0.16), (x, top + h * 0.21), (x - tw * 0.25, top + h * 0.15), (x - tw * 0.45, top + h * 0.19)]
            out.append('<polygon points="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (pts(cap), snow, outline, f(width * 0.7)))
        else:
            out.append('<polygon points="%s" fill="%s"/>' % (pts([(x - 3, top + 10), (x - tw * 0.5, bot - 6), (x - tw * 0.2, bot - 6)]), light))
    return out


def cactus(x, ground, s, pal=("#5aa34a", "#7cc25f", "#3f7f36")):
    base, light, dark = pal
    out = []
    def limb(d):
        return '<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"/>' % (d, INK, f(34 * s + 10))
    def limb_fill(d, colour, wdt):
        return '<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"/>' % (d, colour, f(wdt))
    trunk = "M%s %s V%s" % (f(x), f(ground + 20), f(ground - 150 * s))
    arm_l = "M%s %s H%s V%s" % (f(x), f(ground - 60 * s), f(x - 40 * s), f(ground - 110 * s))
    arm_r = "M%s %s H%s V%s" % (f(x), f(ground - 85 * s), f(x + 40 * s), f(ground - 130 * s))
    for d in (arm_l, arm_r, trunk):
        out.append(limb(d))
    for d in (arm_l, arm_r, trunk):
        out.append(limb_fill(d, base, 34 * s))
    out.append(limb_fill("M%s %s V%s" % (f(x - 8 * s), f(ground), f(ground - 140 * s)), light, 7 * s))
    out.append(limb_fill("M%s %s V%s" % (f(x + 9 * s), f(ground), f(ground - 140 * s)), dark, 6 * s))
    out.append('<circle cx="%s" cy="%s" r="%s" fill="#ff7a8a" stroke="%s" stroke-width="3"/>' % (f(x + 2 * s), f(ground - 160 * s), f(9 * s), INK))
    return out


def rock(x, ground, s, pal, width=OUTLINE_WIDTH):
    base, light, dark = pal
    poly = [(x - 60 * s, ground + 10), (x - 48 * s, ground - 30 * s), (x - 10 * s, ground - 52 * s), (x + 36 * s, ground - 40 * s), (x + 62 * s, ground + 10)]
    return ['<polygon points="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (pts(poly), base, INK, f(width)),
            '<polygon points="%s" fill="%s"/>' % (pts([(x - 10 * s, ground - 48 * s), (x + 33 * s, ground - 37 * s), (x + 56 * s, ground + 4), (x + 12 * s, ground + 4)]), dark),
            '<polygon points="%s" fill="%s"/>' % (pts([(x - 44 * s, ground - 26 * s), (x - 12 * s, ground - 46 * s), (x - 20 * s, ground - 30 * s)]), light)]


def crystals(x, ground, s, colour=CRYSTAL):
    base, light, dark = colour
    out = ['<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" opacity="0.12"/>' % (f(x), f(ground - 40 * s), f(110 * s), f(90 * s), base),
           '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" opacity="0.16"/>' % (f(x), f(ground - 30 * s), f(70 * s), f(60 * s), base)]
    for dx, h, tilt in ((-28, 70, -14), (0, 110, 0), (26, 80, 12)):
        cx = x + dx * s
        hh, w = h * s, 16 * s
        body = [(cx - w, ground + 8), (cx - w + tilt * s * 0.3, ground - hh * 0.75), (cx + tilt * s, ground - hh), (cx + w + tilt * s * 0.3, ground - hh * 0.75), (cx + w, ground + 8)]
        out.append('<polygon points="%s" fill="%s" stroke="%s" stroke-width="5" stroke-linejoin="round"/>' % (pts(body), base, INK))
        out.append('<polygon points="%s" fill="%s"/>' % (pts([(cx + tilt * s, ground - hh + 8), (cx + w * 0.7 + tilt * s * 0.3, ground - hh * 0.72), (cx + w * 0.7, ground + 4), (cx + 3, ground + 4)]), dark))
        out.append('<polygon points="%s" fill="%s"/>' % (pts([(cx - w * 0.6, ground - 4), (cx - w * 0.55 + tilt * s * 0.3, ground - hh * 0.7), (cx - w * 0.15 + tilt * s * 0.8, ground - hh * 0.85)]), light))
    return out


def seaweed(x, ground, s, pal=("#3fbf7f", "#6fdca0", "#2a8f5c"), sway=1):
    base, light, dark = pal
    h = 220 * s
    d = "M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s" % (
        f(x), f(ground + 20), f(x + 40 * s * sway), f(ground - h * 0.3), f(x - 40 * s * sway), f(ground - h * 0.5), f(x), f(ground - h * 0.7),
        f(x + 30 * s * sway), f(ground - h * 0.85), f(x + 10 * s * sway), f(ground - h * 0.95), f(x + 20 * s * sway), f(ground - h))
    return ['<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>' % (d, INK, f(28 * s + 10)),
            '<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>' % (d, base, f(28 * s)),
            '<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" transform="translate(%s 0)"/>' % (d, light, f(7 * s), f(-6 * s))]


def coral_fan(x, ground, s, colour=CORAL):
    base, light, dark = colour
    out = []
    branches = [(-50, -110), (-20, -150), (15, -160), (48, -120), (0, -90)]
    for bx, by in branches:
        d = "M%s %s Q%s %s %s %s" % (f(x), f(ground + 10), f(x + bx * s * 0.2), f(ground + by * s * 0.5), f(x + bx * s), f(ground + by * s))
        out.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>' % (d, INK, f(22 * s + 10)))
    for bx, by in branches:
        d = "M%s %s Q%s %s %s %s" % (f(x), f(ground + 10), f(x + bx * s * 0.2), f(ground + by * s * 0.5), f(x + bx * s), f(ground + by * s))
        out.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>' % (d, base, f(22 * s)))
        out.append('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (f(x + bx * s - 3 * s), f(ground + by * s + 2 * s), f(5 * s), light))
    return out


# ---------------------------------------------------------------------------
# The worlds.

def grass():
    sky = ["#6ccdf2", "#7cd3f4", "#8cd9f6", "#9cdff8", "#ace4fa", "#bceafc", "#c8f0ff"]
    far = sky_bands(sky, FAR_H)
    # Low in the valley between two peaks, below the HUD.
    far += sun(300, 595, 40, "#fff6c2", "#ffe27a")
    far += mountains(760, [(120, 330, 300), (430, 250, 260), (700, 380, 330), (1010, 280, 280), (1320, 350, 300), (1560, 220, 240)],
                     ("#9fd0dc", "#b8e0ea", "#86bccb"), cap=(SNOW.base, SNOW.hi), edge="#6fa6b8")
    far += banded_ridge(ridge(800, [(30, 3, 0.4), (18, 7, 1.3)]), FAR_H, ("#a6dba0", "#bde8b4", "#8ccb88"), "#6fa67a", 4)
    far += banded_ridge(ridge(880, [(26, 2, 2.0), (14, 5, 0.2)]), FAR_H, ("#8fd07f", "#a8e090", "#78bd6c"), "#5f9a5c", 4)
    mid_line = ridge(250, [(60, 2, 0.3), (30, 5, 1.1), (12, 11, 2.2)])
    mid = []
    for x, s in ((140, 1.0), (520, 1.2), (610, 0.8), (980, 1.1), (1380, 0.9)):
        y = [p for p in mid_line if p[0] >= x][0][1]
        mid += wrap(x, 60 * s, lambda xx, y=y, s=s: round_tree(xx, y + 24, s, ("#4fae3a", "#74cc55", "#3a8a2c"), "#8a5a32"))
    mid += banded_ridge(mid_line, MID_H, ("#7fcf6a", "#9be080", "#64b556"), INK, 5, hi=16, sh=60)
    for x in (300, 800, 1200):
        y = [p for p in mid_line if p[0] >= x][0][1]
        mid.append('<ellipse cx="%s" cy="%s" rx="40" ry="10" fill="#9be080"/>' % (f(x), f(y + 60)))
    near_line = ridge(220, [(18, 3, 0.7), (10, 8, 2.1)])
    near = []
    for x, s in ((80, 1.0), (330, 0.8), (610, 1.15), (900, 0.9), (1180, 1.05), (1450, 0.85)):
        near += wrap(x, 100 * s, lambda xx, s=s: bush(xx, 200, s, ("#4ba83a", "#6fcb52", "#3a8a2c")))
    near += banded_ridge(near_line, NEAR_H, GRASS, INK, OUTLINE_WIDTH, hi=14, sh=30)
    for x, c in ((200, "#ffffff"), (460, "#ff9ec0"), (760, "#ffffff"), (1040, "#ffe36e"), (1300, "#ff9ec0"), (1530, "#ffffff")):
        near += wrap(x, 20, lambda xx, c=c: flower(xx, 262, c))
    clouds = clouds_layer([(150, 120, 1.2), (560, 220, 0.8), (900, 110, 1.0), (1300, 250, 1.3), (1520, 90, 0.7)])
    return {"far": svg(far, W, FAR_H), "mid": svg(mid, W, MID_H), "near": svg(near, W, NEAR_H), "clouds": clouds, "color": sky[0]}


def desert():
    sky = ["#ffcf8a", "#ffd79b", "#ffdeac", "#ffe5bd", "#ffebc8", "#ffeed0", "#fff1d6"]
    far = sky_bands(sky, FAR_H)
    # In the gap between the first two mesas, below the HUD.
    far += sun(560, 605, 52, "#fff6d8", "#ffe7a8")
    # Flat-topped mesas.
    mesa = []
    for x0, x1, top in ((60, 420, 560), (700, 900, 610), (1080, 1480, 540)):
        poly = [(x0, 820), (x0 + 50, top + 30), (x0 + 80, top), (x1 - 70, top), (x1 - 40, top + 40), (x1, 820)]
        mesa.append('<polygon points="%s" fill="#f0b98a" stroke="#d39467" stroke-width="4" stroke-linejoin="round"/>' % pts(poly))
        mesa.append('<polygon points="%s" fill="#f7cfa5"/>' % pts([(x0 + 84, top + 4), (x1 - 72, top + 4), (x1 - 80, top + 26), (x0 + 76, top + 26)]))
        mesa.append('<polygon points="%s" fill="#dea47a"/>' % pts([(x1 - 70, top + 4), (x1 - 40, top + 40), (x1 - 4, 820), (x1 - 90, 820)]))
        for k in range(2):
            y = top + 90 + k * 70
            mesa.append('<rect x="%s" y="%s" width="%s" height="10" rx="5" fill="#e6a981"/>' % (f(x0 + 40 + k * 20), f(y), f(x1 - x0 - 120 - k * 20)))
    far += mesa
    far += banded_ridge(ridge(790, [(26, 2, 0.9), (14, 6, 0.1)]), FAR_H, ("#f6d08a", "#fbe0a8", "#e8bb72"), "#d9a865", 4)
    far += banded_ridge(ridge(870, [(22, 3, 2.5), (10, 7, 1.0)]), FAR_H, ("#f0c574", "#f8d894", "#deae60"), "#c99a52", 4)
    mid_line = ridge(240, [(70, 2, 1.7), (30, 4, 0.2), (10, 9, 1.3)])
    mid = []
    # Sandstone buttes standing in the dunes.
    for bx, bw, bh in ((1000, 110, 190), (1170, 70, 130)):
        yy = [p for p in mid_line if p[0] >= bx][0][1] + 40
        def butte(xx, bw=bw, bh=bh, yy=yy):
            top = yy - bh
            poly = [(xx - bw, yy), (xx - bw * 0.8, top + 30), (xx - bw * 0.55, top), (xx + bw * 0.55, top), (xx + bw * 0.8, top + 30), (xx + bw, yy)]
            return ['<polygon points="%s" fill="#e09a5e" stroke="%s" stroke-width="5" stroke-linejoin="round"/>' % (pts(poly), INK),
                    '<polygon points="%s" fill="#c07a44"/>' % pts([(xx + bw * 0.35, top + 3), (xx + bw * 0.55, top + 3), (xx + bw * 0.78, top + 32), (xx + bw * 0.96, yy), (xx + bw * 0.5, yy)]),
                    '<rect x="%s" y="%s" width="%s" height="12" rx="6" fill="#f2b77f"/>' % (f(xx - bw * 0.5), f(top + 8), f(bw * 0.8)),
                    '<rect x="%s" y="%s" width="%s" height="10" rx="5" fill="#c98a52"/>' % (f(xx - bw * 0.7), f(top + bh * 0.45), f(bw * 1.1))]
        mid += wrap(bx, bw, butte)
    for x, s in ((260, 0.7), (640, 0.55)):
        yy = [p for p in mid_line if p[0] >= x][0][1]
        mid += wrap(x, 60, lambda xx, yy=yy, s=s: cactus(xx, yy + 20, s))
    mid += banded_ridge(mid_line, MID_H, ("#f2c46f", "#f9dc9c", "#d9a14f"), INK, 5, hi=16, sh=60)
    near_line = ridge(230, [(22, 3, 1.2), (12, 7, 0.3)])
    near = []
    for x, s in ((120, 0.9), (560, 1.1), (1020, 0.8), (1400, 1.0)):
        near += wrap(x, 60, lambda xx, s=s: cactus(xx, 225, s))
    for x, s in ((330, 0.9), (800, 1.2), (1220, 0.8)):
        near += wrap(x, 70, lambda xx, s=s: rock(xx, 228, s, SANDSTONE))
    near += banded_ridge(near_line, NEAR_H, SAND, INK, OUTLINE_WIDTH, hi=14, sh=30)
    clouds = clouds_layer([(300, 100, 0.9), (900, 170, 0.7), (1400, 120, 1.0)], "#fff8ea", "#fde6c2")
    return {"far": svg(far, W, FAR_H), "mid": svg(mid, W, MID_H), "near": svg(near, W, NEAR_H), "clouds": clouds, "color": sky[0]}


def snow():
    sky = ["#8fb8e8", "#a0c3ec", "#b1ceef", "#c1d9f3", "#d0e3f7", "#dbebfa", "#e6f3ff"]
    far = sky_bands(sky, FAR_H)
    # Low in the valley between two peaks, below the HUD.
    far += sun(360, 600, 40, "#ffffff", "#ffffff")
    far += mountains(800, [(150, 420, 320), (520, 340, 300), (820, 470, 350), (1180, 380, 320), (1480, 300, 280)],
                     ("#b3cde6", "#cfe1f2", "#95b4d3"), cap=(SNOW.base, SNOW.hi), edge="#7f9fc2")
    far += banded_ridge(ridge(820, [(24, 3, 0.2), (12, 8, 1.7)]), FAR_H, ("#dcebf7", "#eef6fc", "#c2d9ee"), "#9db9d6", 4)
    mid_line = ridge(260, [(50, 2, 0.9), (26, 5, 2.3), (10, 12, 0.4)])
    mid = []
    for x, s in ((90, 0.7), (170, 0.55), (700, 0.8), (780, 0.6), (1240, 0.75), (1330, 0.6)):
        y = [p for p in mid_line if p[0] >= x][0][1]
        mid += wrap(x, 60, lambda xx, y=y, s=s: pine(xx, y + 24, s, ("#4f8a8c", "#6aa6a6", "#3a6e72"), "#f4fbff", "#6e5a4a"))
    mid += banded_ridge(mid_line, MID_H, ("#eaf4fc", "#ffffff", "#c9e3f2"), INK, 5, hi=16, sh=60)
    near_line = ridge(230, [(20, 3, 0.5), (10, 8, 1.9)])
    near = []
    for x, s in ((60, 1.0), (300, 0.75), (640, 1.1), (980, 0.85), (1260, 1.0), (1500, 0.7)):
        near += wrap(x, 70, lambda xx, s=s: pine(xx, 235, s, ("#2f7a64", "#46987c", "#225c4b"), "#ffffff"))
    near += banded_ridge(near_line, NEAR_H, SNOW, INK, OUTLINE_WIDTH, hi=14, sh=30)
    clouds = clouds_layer([(200, 130, 1.1), (700, 220, 0.8), (1150, 100, 1.2), (1500, 240, 0.7)], "#ffffff", "#dbe9f6")
    return {"far": svg(far, W, FAR_H), "mid": svg(mid, W, MID_H), "near": svg(near, W, NEAR_H), "clouds": clouds, "color": sky[0]}


def stalactites(y_top, spec, pal, outline, width):
    base, light, dark = pal
    out = []
    for x, length, w in spec:
        def one(xx, length=length, w=w):
            poly = [(xx - w, y_top - 20), (xx - w * 0.7, y_top + length * 0.4), (xx, y_top + length), (xx + w * 0.7, y_top + length * 0.4), (xx + w, y_top - 20)]
            return ['<polygon points="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (pts(poly), base, outline, f(width)),
                    '<polygon points="%s" fill="%s"/>' % (pts([(xx + 4, y_top - 20), (xx + w * 0.65, y_top + length * 0.38), (xx + 2, y_top + length * 0.85)]), dark),
                    '<polygon points="%s" fill="%s"/>' % (pts([(xx - w * 0.6, y_top - 10), (xx - w * 0.45, y_top + length * 0.35), (xx - w * 0.2, y_top + length * 0.4)]), light)]
        out += wrap(x, w, one)
    return out


def cave():
    bands = ["#2a2138", "#2d243c", "#302740", "#332a44", "#362d48", "#39304c", "#3c3350"]
    far = sky_bands(bands, FAR_H)
    # Far wall: soft rock shapes and the glow of distant crystals.
    far += banded_ridge(ridge(700, [(60, 2, 0.5), (30, 5, 2.0), (14, 13, 0.7)]), FAR_H, ("#3f3454", "#4a3e62", "#342a47"), "#2a2138", 4)
    for x, y, r in ((160, 560, 14), (430, 640, 10), (720, 520, 16), (990, 610, 12), (1270, 560, 10), (1480, 650, 14), (300, 300, 8), (1100, 260, 9), (860, 380, 7)):
        far.append('<circle cx="%s" cy="%s" r="%s" fill="#7fe0ff" opacity="0.1"/>' % (f(x), f(y), f(r * 2.4)))
        far.append('<circle cx="%s" cy="%s" r="%s" fill="#7fe0ff" opacity="0.2"/>' % (f(x), f(y), f(r * 1.4)))
        far.append('<circle cx="%s" cy="%s" r="%s" fill="#bff2ff"/>' % (f(x), f(y), f(r * 0.6)))
    # The cave ceiling with stalactites hanging from it.
    ceiling = ridge(340, [(30, 3, 0.9), (16, 8, 2.2)])
    spikes = [(80, 200, 60), (300, 130, 40), (520, 240, 70), (760, 110, 36), (980, 210, 60), (1220, 150, 50), (1450, 230, 64)]
    for x, length, w in spikes:
        y = [p for p in ceiling if p[0] >= x][0][1]
        far += stalactites(y - 10, [(x, length, w)], ("#3f3454", "#4a3e62", "#342a47"), "#241c30", 4)
    poly = [(-20, -20), (W + 20, -20), (W + 20, ceiling[-1][1])] + ceiling[::-1] + [(-20, ceiling[0][1])]
    far.append('<polygon points="%s" fill="#3f3454" stroke="#241c30" stroke-width="4" stroke-linejoin="round"/>' % pts(poly))
    far.append('<polygon points="%s" fill="#342a47"/>' % pts([(-20, -20), (W + 20, -20), (W + 20, ceiling[-1][1] - 40)] + [(x, y - 40) for x, y in ceiling[::-1]] + [(-20, ceiling[0][1] - 40)]))
    far += banded_ridge(ridge(860, [(24, 3, 1.1), (12, 9, 0.3)]), FAR_H, ("#4a3e62", "#564a70", "#3f3454"), "#2a2138", 4)
    mid_line = ridge(300, [(40, 3, 0.6), (20, 7, 1.4)])
    mid = []
    # Stalagmite columns rising from the floor.
    for x, h, w in ((200, 260, 70), (640, 200, 56), (1000, 300, 80), (1380, 220, 60)):
        def column(xx, h=h, w=w):
            poly = [(xx - w, 420), (xx - w * 0.6, 420 - h * 0.6), (xx - w * 0.2, 420 - h), (xx + w * 0.25, 420 - h * 0.95), (xx + w * 0.65, 420 - h * 0.5), (xx + w, 420)]
            return ['<polygon points="%s" fill="#5a4c72" stroke="%s" stroke-width="5" stroke-linejoin="round"/>' % (pts(poly), INK),
                    '<polygon points="%s" fill="#4a3e60"/>' % pts([(xx + w * 0.25, 420 - h * 0.9), (xx + w * 0.6, 420 - h * 0.48), (xx + w * 0.9, 420), (xx + w * 0.2, 420)]),
                    '<polygon points="%s" fill="#6e5f88"/>' % pts([(xx - w * 0.55, 420 - h * 0.55), (xx - w * 0.2, 420 - h * 0.93), (xx - w * 0.3, 420 - h * 0.5)])]
        mid += wrap(x, w, column)
    mid += banded_ridge(mid_line, MID_H, ("#4a3e62", "#5a4c72", "#3d3252"), INK, 5, hi=16, sh=60)
    near_line = ridge(235, [(20, 3, 2.2), (10, 8, 0.6)])
    near = []
    for x, s in ((150, 0.9), (620, 1.1), (1100, 0.8), (1460, 1.0)):
        near += wrap(x, 90, lambda xx, s=s: crystals(xx, 230, s))
    for x, s in ((380, 1.0), (880, 1.2), (1300, 0.8)):
        near += wrap(x, 70, lambda xx, s=s: rock(xx, 232, s, STONE))
    near += banded_ridge(near_line, NEAR_H, STONE, INK, OUTLINE_WIDTH, hi=14, sh=30)
    # Floating glow motes instead of clouds.
    motes = []
    for x, y, r in ((120, 120, 6), (380, 260, 4), (610, 90, 5), (840, 300, 7), (1050, 160, 4), (1290, 240, 6), (1520, 120, 5)):
        motes.append('<circle cx="%s" cy="%s" r="%s" fill="#7fe0ff" opacity="0.12"/>' % (f(x), f(y), f(r * 3)))
        motes.append('<circle cx="%s" cy="%s" r="%s" fill="#7fe0ff" opacity="0.25"/>' % (f(x), f(y), f(r * 1.8)))
        motes.append('<circle cx="%s" cy="%s" r="%s" fill="#d4f7ff"/>' % (f(x), f(y), f(r)))
    return {"far": svg(far, W, FAR_H), "mid": svg(mid, W, MID_H), "near": svg(near, W, NEAR_H), "clouds": svg(motes, W, CLOUD_H), "color": bands[0]}


def water():
    bands = ["#6fd0ee", "#5cc6e6", "#4fbade", "#44aed5", "#3aa2cc", "#3196c2", "#2a8ab8"]
    far = sky_bands(bands, FAR_H)
    # Light shafts from the surface.
    for x, w in ((200, 90), (520, 60), (900, 110), (1300, 70)):
        far += wrap(x + w * 1.3 + 60, w * 1.3 + 70, lambda xx, w=w: ['<polygon points="%s" fill="#ffffff" opacity="0.1"/>' % pts(
            [(xx - w * 1.3 - 60, -10), (xx - w * 0.3 - 60, -10), (xx + w * 1.3 + 60, FAR_H), (xx - 0.1 * w + 60, FAR_H)])])
    # Wavy surface glints at the top.
    surf = ridge(26, [(8, 16, 0.0)])
    far.append('<path d="%s" fill="none" stroke="#c8f3ff" stroke-width="8" stroke-linecap="round"/>' % line_d(surf))
    far += banded_ridge(ridge(760, [(50, 2, 1.3), (26, 5, 0.4), (10, 11, 2.0)]), FAR_H, ("#5cb9da", "#6fc7e3", "#50abcd"), "#3f98bd", 4)
    far += banded_ridge(ridge(860, [(22, 3, 0.1), (12, 8, 1.6)]), FAR_H, ("#53b0d3", "#64bedd", "#47a2c6"), "#3a8fb4", 4)
    mid_line = ridge(300, [(40, 2, 2.0), (22, 6, 0.9)])
    mid = []
    for x, s, sway in ((120, 0.9, 1), (170, 0.7, -1), (560, 1.0, -1), (1000, 0.8, 1), (1060, 1.0, -1), (1440, 0.9, 1)):
        y = [p for p in mid_line if p[0] >= x][0][1]
        mid += wrap(x, 60, lambda xx, y=y, s=s, sway=sway: seaweed(xx, y + 30, s, ("#2f9c8c", "#48b8a4", "#237a6e"), sway))
    # A rock arch of the reef.
    mid += banded_ridge(mid_line, MID_H, ("#4fa9c9", "#66bdd9", "#3d93b3"), INK, 5, hi=16, sh=60)
    near_line = ridge(230, [(22, 3, 0.8), (10, 8, 2.4)])
    near = []
    for x, s, sway in ((90, 0.8, 1), (430, 1.0, -1), (470, 0.7, 1), (980, 0.9, 1), (1340, 0.8, -1)):
        near += wrap(x, 60, lambda xx, s=s, sway=sway: seaweed(xx, 240, s * 0.85, sway=sway))
    for x, s in ((250, 0.9), (760, 1.1), (1180, 0.8), (1530, 0.9)):
        near += wrap(x, 70, lambda xx, s=s: coral_fan(xx, 235, s))
    near += banded_ridge(near_line, NEAR_H, ("#e9cf8f", "#f6e2b0", "#cfb06c"), INK, 6, hi=14, sh=30)
    for x in (130, 620, 1100):
        near += wrap(x, 20, lambda xx: ['<path d="M%s 262 l10 -22 l10 22 l-10 -6 z" fill="#ff9e6e" stroke="%s" stroke-width="3" stroke-linejoin="round"/>' % (f(xx - 10), INK)])
    bubbles = []
    for x, y, r in ((100, 300, 12), (130, 250, 8), (150, 210, 5), (700, 320, 14), (690, 260, 9), (710, 220, 6), (1250, 300, 11), (1270, 250, 7), (1500, 200, 9)):
        bubbles.append('<circle cx="%s" cy="%s" r="%s" fill="#ffffff" fill-opacity="0.25" stroke="#e6fbff" stroke-width="3"/>' % (f(x), f(y), f(r)))
        bubbles.append('<circle cx="%s" cy="%s" r="%s" fill="#ffffff"/>' % (f(x - r * 0.35), f(y - r * 0.35), f(max(r * 0.25, 1.5))))
    return {"far": svg(far, W, FAR_H), "mid": svg(mid, W, MID_H), "near": svg(near, W, NEAR_H), "clouds": svg(bubbles, W, CLOUD_H), "color": bands[0]}


BACKGROUNDS = {"grass": grass, "desert": desert, "snow": snow, "cave": cave, "water": water}
