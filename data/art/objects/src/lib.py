"""Drawing kit for the object pictures: shapes shaded with one shade band
and one highlight band, outlined lines and limbs, rounded stars, eyes and
spikes. The palette, the outline and the writing of SVG text (numbers with
one decimal) come from house_style.py, which the drawing modules import
beside this one.

Units are viewBox units, 128 per world unit. Light comes from the upper left,
so every shaded shape shows its shade along the lower right and its highlight
along the upper left. Bands are stacked, shrunken copies of the shape."""

import math

from house_style import (INK, OUTLINE_WIDTH, WHITE, Pal, attrs, closed_path, ellipse, num, outlined, path, polyline_d,
                         star_points)

__all__ = ["banded", "flat", "outline", "line", "curve", "tube", "rounded_star_d", "star_shape", "eye", "dead_eye",
           "blush", "spikes_row"]


def banded(shape, pal, sw=OUTLINE_WIDTH, outline=True, depth=1.0):
    """Shade underneath, the base pushed to the upper left, a highlight
    crescent along the upper left, the outline on top. `depth` scales the
    band widths (smaller for thin shapes)."""
    x, y, w, h = shape.box
    size = max(1.0, min(w, h))
    # Band widths in viewBox units, roughly constant whatever the shape size.
    big = max(1.0, size / 128.0)  # pictures bigger than a tile get wider bands
    shade_px = min(9.0 * big, 0.14 * size) * depth
    hi_px = min(8.0 * big, 0.12 * size) * depth
    s1 = 1 - shade_px / size
    s2 = 1 - (shade_px + hi_px * 0.6) / size
    s3 = 1 - (shade_px + hi_px * 1.6) / size
    out = [shape.el(fill=pal.shade),
           shape.el(transform=shape.about(0.3, 0.22, s1), fill=pal.base)]
    if pal.hi != pal.base and s3 > 0.2:
        out.append(shape.el(transform=shape.about(0.3, 0.24, s2), fill=pal.hi))
        out.append(shape.el(transform=shape.about(0.5, 0.7, s3), fill=pal.base))
    if outline:
        out.append(outlined(shape, "none", sw))
    return "\n".join(out)


def flat(shape, fill, sw=OUTLINE_WIDTH, outline=True, **extra):
    return outlined(shape, fill, sw, **extra) if outline else shape.el(fill=fill, **extra)


def outline(shape, sw=OUTLINE_WIDTH):
    return outlined(shape, "none", sw)


def line(points, colour=INK, width=OUTLINE_WIDTH, cap="round", **extra):
    return '<path %s/>' % attrs(d=polyline_d(points), fill="none", stroke=colour, stroke_width=width,
                                stroke_linecap=cap, stroke_linejoin="round", **extra)


def curve(d, colour=INK, width=OUTLINE_WIDTH, **extra):
    return '<path %s/>' % attrs(d=d, fill="none", stroke=colour, stroke_width=width,
                                stroke_linecap="round", stroke_linejoin="round", **extra)


def tube(points, width, pal_or_colour, sw=OUTLINE_WIDTH):
    """A rounded outlined limb through the points."""
    c = pal_or_colour.base if isinstance(pal_or_colour, Pal) else pal_or_colour
    return line(points, INK, width + sw) + "\n" + line(points, c, width)


def rounded_star_d(cx, cy, r, inner=0.5, points=5, turn=0.0, round_k=0.18):
    """A star with softened tips: each tip is a quadratic curve."""
    pts = star_points(cx, cy, r, inner, points, turn)
    m = len(pts)
    d = []
    for i in range(m):
        p, a, b = pts[i], pts[i - 1], pts[(i + 1) % m]
        if i % 2 == 0:
            p1 = (p[0] + (a[0] - p[0]) * round_k, p[1] + (a[1] - p[1]) * round_k)
            p2 = (p[0] + (b[0] - p[0]) * round_k, p[1] + (b[1] - p[1]) * round_k)
            d.append(("L" if d else "M") + "%s %s Q%s %s %s %s" % (num(p1[0]), num(p1[1]), num(p[0]), num(p[1]), num(p2[0]), num(p2[1])))
        else:
            d.append("L%s %s" % (num(p[0]), num(p[1])))
    return " ".join(d) + " Z"


def star_shape(cx, cy, r, inner=0.5, points=5, turn=0.0, round_k=0.18):
    return path(rounded_star_d(cx, cy, r, inner, points, turn, round_k), (cx - r, cy - r, 2 * r, 2 * r))


def eye(cx, cy, rx, ry, look=(0.3, 0.1), brow=None, sw=4.5, pupil_k=0.55, lid=None, lid_fill=None):
    """A cartoon eye: white, outlined, a dark pupil looking by `look` (fractions
    of the eye size), a glint. `brow` = angle of an angry brow in degrees (None:
    no brow; positive slopes down toward the nose on the right)."""
    out = [flat(ellipse(cx, cy, rx, ry), WHITE, sw)]
    pr = min(rx, ry) * pupil_k
    px, py = cx + look[0] * (rx - pr), cy + look[1] * (ry - pr)
    out.append('<ellipse %s/>' % attrs(cx=px, cy=py, rx=pr, ry=pr * 1.15, fill=INK))
    out.append('<circle %s/>' % attrs(cx=px - pr * 0.35, cy=py - pr * 0.4, r=max(1.2, pr * 0.32), fill=WHITE))
    if lid is not None:
        # An angry lid: skin colour over the part of the eye above a slanted
        # line; positive `lid` lowers the right end.
        t = math.tan(math.radians(lid))
        y0 = cy - ry * 0.3
        R, Ry = rx + sw * 0.6, ry + sw * 0.6
        arc = []
        steps = 96
        for k in range(steps):
            a = math.pi + math.pi * 2 * k / steps
            x, y = cx + R * math.cos(a), cy + Ry * math.sin(a)
            if y < y0 + t * (x - cx):
                arc.append((a % (2 * math.pi), x, y))
        if arc:
            # Order the kept boundary points into one run around the ellipse.
            arc.sort()
            gaps = [(arc[(i + 1) % len(arc)][0] - arc[i][0]) % (2 * math.pi) for i in range(len(arc))]
            cut = max(range(len(arc)), key=lambda i: gaps[i])
            run = arc[cut + 1:] + arc[:cut + 1]
            pts = [(x, y) for _, x, y in run]
            out.append('<path %s/>' % attrs(d=polyline_d(pts, close=True), fill=lid_fill))
            out.append(line([pts[0], pts[-1]], INK, sw + 0.5))
    if brow is not None:
        a = math.radians(brow)
        L = rx * 1.25
        bx, by = cx, cy - ry - 2
        p1 = (bx - L * math.cos(a), by - L * math.sin(a))
        p2 = (bx + L * math.cos(a), by + L * math.sin(a))
        out.append(line([p1, p2], INK, sw + 1.5))
    return "\n".join(out)


def dead_eye(cx, cy, r, sw=5):
    """A cross for a knocked-out eye."""
    return line([(cx - r, cy - r), (cx + r, cy + r)], INK, sw) + "\n" + line([(cx - r, cy + r), (cx + r, cy - r)], INK, sw)


def blush(cx, cy, rx=6, ry=4, colour="#ff6f6f", opacity=0.55):
    return '<ellipse %s/>' % attrs(cx=cx, cy=cy, rx=rx, ry=ry, fill=colour, opacity=opacity)


def spikes_row(x0, x1, base_y, height, count, pal, sw=OUTLINE_WIDTH, up=True):
    """A row of triangular spikes standing on base_y (pointing up, or down)."""
    out = []
    w = (x1 - x0) / count
    sgn = -1 if up else 1
    for i in range(count):
        a, b = x0 + i * w, x0 + (i + 1) * w
        tip = ((a + b) / 2, base_y + sgn * height)
        out.append(flat(closed_path([(a, base_y), tip, (b, base_y)]), pal.base, sw))
        out.append(closed_path([((a + b) / 2 - w * 0.1, base_y), tip, (a + w * 0.2, base_y)]).el(fill=pal.hi))
    return "\n".join(out)
