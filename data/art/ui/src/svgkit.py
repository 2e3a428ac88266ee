"""Small SVG writing kit for the dialog and HUD pictures.

Shapes are built as Shape objects that can be emitted several times with
different paint: the house look stacks the same silhouette a few times
(outline underlay, shade, base, highlight) because the rasteriser ignores
gradients, filters and clip paths. Numbers are viewBox units."""

import math

INK = "#2b1d0e"      # outline colour of all art
WHITE = "#ffffff"


class Pal:
    """A flat colour with its lighter highlight and darker shade."""

    def __init__(self, base, hi, shade, lip=None):
        self.base, self.hi, self.shade = base, hi, shade
        self.lip = lip or shade


def fmt(v):
    if isinstance(v, float):
        s = f"{v:.2f}".rstrip("0").rstrip(".")
        return "0" if s == "-0" else s
    return str(v)


def attrs(kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        out.append(f'{k.replace("_", "-")}="{fmt(v)}"')
    return " ".join(out)


class Shape:
    """One SVG element kind with fixed geometry; el() adds paint."""

    def __init__(self, tag, **geom):
        self.tag, self.geom = tag, geom

    def el(self, **paint):
        return f"<{self.tag} {attrs({**self.geom, **paint})}/>"


def rect(x, y, w, h, r=0):
    return Shape("rect", x=x, y=y, width=w, height=h, rx=r if r else None)


def circle(cx, cy, r):
    return Shape("circle", cx=cx, cy=cy, r=r)


def ellipse(cx, cy, rx, ry, rot=0):
    t = f"rotate({fmt(rot)} {fmt(cx)} {fmt(cy)})" if rot else None
    return Shape("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, transform=t)


def path(d):
    return Shape("path", d=d)


def poly(points):
    return Shape("polygon", points=" ".join(f"{fmt(x)},{fmt(y)}" for x, y in points))


def group(children, transform=None, opacity=None):
    head = "<g"
    if transform:
        head += f' transform="{transform}"'
    if opacity is not None:
        head += f' opacity="{fmt(opacity)}"'
    return head + ">\n" + "\n".join(children) + "\n</g>"


def about(cx, cy, s):
    """Transform that scales by s about (cx, cy)."""
    return f"translate({fmt(cx)} {fmt(cy)}) scale({fmt(s)}) translate({fmt(-cx)} {fmt(-cy)})"


def shift(dx, dy):
    return f"translate({fmt(dx)} {fmt(dy)})"


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {fmt(w)} {fmt(h)}">\n'
            + "\n".join(body) + "\n</svg>\n")


def grown(shape, colour, grow, **extra):
    """The shape filled with colour and fattened by `grow` on every side
    (a round-joined stroke of the same colour), so corners come out round."""
    if grow <= 0:
        return shape.el(fill=colour, **extra)
    return shape.el(fill=colour, stroke=colour, stroke_width=2 * grow, stroke_linejoin="round",
                    stroke_linecap="round", **extra)


def outlined(shape, colour, ow=6, **extra):
    """Flat fill with the house outline on top."""
    return shape.el(fill=colour, stroke=INK, stroke_width=ow, stroke_linejoin="round", **extra)


def star_points(cx, cy, outer, inner, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = outer if i % 2 == 0 else inner
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def arc_point(cx, cy, r, deg):
    a = math.radians(deg)
    return cx + r * math.cos(a), cy + r * math.sin(a)


def ring_path(cx, cy, r_out, r_in):
    """An annulus as one even-odd path."""
    def circ(r):
        return (f"M{fmt(cx - r)} {fmt(cy)} a{fmt(r)} {fmt(r)} 0 1 0 {fmt(2 * r)} 0 "
                f"a{fmt(r)} {fmt(r)} 0 1 0 {fmt(-2 * r)} 0 Z")
    return Shape("path", d=circ(r_out) + " " + circ(r_in), fill_rule="evenodd")


def sparkle(cx, cy, s, opacity=0.9):
    """Four-point twinkle used as a shine accent."""
    k = s * 0.28
    d = (f"M{fmt(cx)} {fmt(cy - s)} Q{fmt(cx + k)} {fmt(cy - k)} {fmt(cx + s)} {fmt(cy)} "
         f"Q{fmt(cx + k)} {fmt(cy + k)} {fmt(cx)} {fmt(cy + s)} "
         f"Q{fmt(cx - k)} {fmt(cy + k)} {fmt(cx - s)} {fmt(cy)} "
         f"Q{fmt(cx - k)} {fmt(cy - k)} {fmt(cx)} {fmt(cy - s)} Z")
    return path(d).el(fill=WHITE, opacity=opacity)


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
    return Shape("path", d=" ".join(cmds) + " Z")
