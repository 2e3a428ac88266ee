"""The writing kit of the dialog and HUD pictures: house_style's shapes and
numbers at the precision these pictures keep, and the stacking helpers of
their look (a silhouette grown round, rounded offsets, rings).

Shapes are built once and emitted several times with different paint: the
house look stacks the same silhouette a few times (outline underlay, shade,
base, highlight). Numbers are viewBox units; the pictures are up to 1200
units across and keep hundredths."""

import math
from functools import partial

import house_style

__all__ = ["PLACES", "fmt", "rect", "circle", "ellipse", "path", "polygon", "group", "sparkle", "about", "shift",
           "svg", "grown", "arc_point", "ring_path", "offset_polygon", "rounded_offset"]

PLACES = 2
fmt = partial(house_style.num, places=PLACES)
rect = partial(house_style.rect, places=PLACES)
circle = partial(house_style.circle, places=PLACES)
path = partial(house_style.path, places=PLACES)
polygon = partial(house_style.polygon, places=PLACES)
group = partial(house_style.group, places=PLACES)
sparkle = partial(house_style.sparkle, places=PLACES)


def ellipse(cx, cy, rx, ry, rot=0):
    """An ellipse turned by `rot` degrees about its centre."""
    t = f"rotate({fmt(rot)} {fmt(cx)} {fmt(cy)})" if rot else None
    return house_style.ellipse(cx, cy, rx, ry, PLACES, t)


def about(cx, cy, s):
    """Transform that scales by s about (cx, cy)."""
    return f"translate({fmt(cx)} {fmt(cy)}) scale({fmt(s)}) translate({fmt(-cx)} {fmt(-cy)})"


def shift(dx, dy):
    return f"translate({fmt(dx)} {fmt(dy)})"


def svg(w, h, body):
    return house_style.svg_document(w, h, body, PLACES, sized=False)


def grown(shape, colour, grow, **extra):
    """The shape filled with colour and fattened by `grow` on every side
    (a round-joined stroke of the same colour), so corners come out round."""
    if grow <= 0:
        return shape.el(fill=colour, **extra)
    return shape.el(fill=colour, stroke=colour, stroke_width=2 * grow, stroke_linejoin="round",
                    stroke_linecap="round", **extra)


def arc_point(cx, cy, r, deg):
    a = math.radians(deg)
    return cx + r * math.cos(a), cy + r * math.sin(a)


def ring_path(cx, cy, r_out, r_in):
    """An annulus as one even-odd path."""
    def circ(r):
        return (f"M{fmt(cx - r)} {fmt(cy)} a{fmt(r)} {fmt(r)} 0 1 0 {fmt(2 * r)} 0 "
                f"a{fmt(r)} {fmt(r)} 0 1 0 {fmt(-2 * r)} 0 Z")
    return path(circ(r_out) + " " + circ(r_in), fill_rule="evenodd")


def offset_polygon(points, d):
    """The polygon grown outward by d (mitred corners); points go clockwise
    on screen (y down)."""
    n = len(points)
    lines = []
    for i in range(n):
        (x0, y0), (x1, y1) = points[i], points[(i + 1) % n]
        ex, ey = x1 - x0, y1 - y0
        length = math.hypot(ex, ey)
        nx, ny = ey / length, -ex / length          # outward normal of a clockwise edge
        lines.append(((x0 + nx * d, y0 + ny * d), (ex, ey)))
    out = []
    for i in range(n):
        (p, r), (q, s) = lines[i - 1], lines[i]
        cross = r[0] * s[1] - r[1] * s[0]
        t = ((q[0] - p[0]) * s[1] - (q[1] - p[1]) * s[0]) / cross
        out.append((p[0] + r[0] * t, p[1] + r[1] * t))
    return out


def rounded_offset(points, d):
    """Path of the polygon grown outward by d with round outer corners: the
    outline a round-joined stroke of width 2d would give. Points go clockwise
    on screen (y down)."""
    n = len(points)

    def normal(a, b):
        ex, ey = b[0] - a[0], b[1] - a[1]
        length = math.hypot(ex, ey)
        return ey / length, -ex / length

    cmds = []
    for i in range(n):
        prev, cur, nxt = points[i - 1], points[i], points[(i + 1) % n]
        n_in, n_out = normal(prev, cur), normal(cur, nxt)
        turn = (cur[0] - prev[0]) * (nxt[1] - cur[1]) - (cur[1] - prev[1]) * (nxt[0] - cur[0])
        if turn > 0:    # convex corner: arc round the vertex
            a = (cur[0] + n_in[0] * d, cur[1] + n_in[1] * d)
            b = (cur[0] + n_out[0] * d, cur[1] + n_out[1] * d)
            cmds.append(("L" if cmds else "M") + f"{fmt(a[0])} {fmt(a[1])}")
            cmds.append(f"A{fmt(d)} {fmt(d)} 0 0 1 {fmt(b[0])} {fmt(b[1])}")
        else:           # concave corner: the offset edges meet
            k = d / (1 + n_in[0] * n_out[0] + n_in[1] * n_out[1])
            p = (cur[0] + (n_in[0] + n_out[0]) * k, cur[1] + (n_in[1] + n_out[1]) * k)
            cmds.append(("L" if cmds else "M") + f"{fmt(p[0])} {fmt(p[1])}")
    return path(" ".join(cmds) + " Z")
