"""Drawing kit for the object pictures: outlined flat shapes with one shade
band and one highlight band, eyes, spikes and small path helpers.

Units are viewBox units, 128 per world unit. Light comes from the upper left,
so every shaded shape shows its shade along the lower right and its highlight
along the upper left. No gradients, filters or clip paths: the rasteriser we
ship ignores them, so bands are stacked, shrunken copies of the shape."""

import math

INK = "#2b1d0e"   # outline colour of the whole game
SW = 6            # outline width on a 128-unit tile
WHITE = "#ffffff"


def n(v):
    """A number with at most one decimal, trailing zeros dropped."""
    s = "%.1f" % v
    if s.endswith(".0"):
        s = s[:-2]
    return "0" if s == "-0" else s


class Pal:
    """Base, highlight and shade of one material."""

    def __init__(self, base, hi, shade):
        self.base, self.hi, self.shade = base, hi, shade


# Shared materials (base / highlight / shade).
GOLD = Pal("#ffd23f", "#ffe98a", "#e0a800")
RED = Pal("#e8433a", "#ff7468", "#b52a24")
ORANGE = Pal("#ff7a3d", "#ff9c68", "#e0581f")
GRASS = Pal("#5dbb3f", "#7fd655", "#3f9a2b")
SOIL = Pal("#b8743c", "#d08a4e", "#9c5f2e")
SAND = Pal("#e8b65a", "#f6d38a", "#c98e3a")
SANDSTONE = Pal("#d9874a", "#efa766", "#b06a35")
SNOW = Pal("#f4fbff", "#ffffff", "#c9e3f2")
ICE = Pal("#9fd8f5", "#c8ecff", "#6fb6dc")
ROCK = Pal("#7d8ca3", "#9aa9bf", "#5f6d82")
MOSS = Pal("#3f8f3a", "#5fae4f", "#2c6b2a")
BARK = Pal("#7a4b2a", "#955f37", "#5a361d")
STONE = Pal("#6a5a7a", "#857497", "#4e4160")
REEF = Pal("#2f8fb3", "#4fb3d6", "#1f6f8f")
CORAL = Pal("#ff7a8a", "#ffa3ae", "#e0566a")
STEEL = Pal("#a7b4c4", "#d3dde8", "#76859a")
IRON = Pal("#5b6472", "#7b8596", "#3e4551")
WOOD = Pal("#c98a4b", "#e3a766", "#a06a33")
PURPLE = Pal("#8e5bd6", "#ad84ec", "#6a3fb0")
PINK = Pal("#ff8fb8", "#ffb8d3", "#e0628f")
TEAL = Pal("#2fb7a4", "#5ad6c3", "#1f8a7b")
YELLOW = Pal("#ffd23f", "#ffe98a", "#e0a800")
BLACK = Pal("#3a3344", "#5a5266", "#241f2b")
CREAM = Pal("#ffe9c2", "#fff6e2", "#f0cd94")
LAVA = Pal("#ff6a1f", "#ffb347", "#d63a12")
FIRE = Pal("#ff8a1f", "#ffd23f", "#e8433a")
BLUE = Pal("#3d8ee8", "#6db0ff", "#2a66b5")
WATER = Pal("#3fb4e8", "#8fdcff", "#2a86c0")


def attrs(**kw):
    """Keyword arguments as SVG attributes; '_' becomes '-'."""
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        out.append('%s="%s"' % (k, n(v) if isinstance(v, (int, float)) else v))
    return " ".join(out)


class Shape:
    """A closed shape that knows its bounding box, so that shrunken copies of
    it can be stacked into bands."""

    def __init__(self, tag, box, **geo):
        self.tagname, self.box, self.geo = tag, box, geo

    def el(self, transform=None, **style):
        g = dict(self.geo)
        if transform:
            g["transform"] = transform
        g.update(style)
        return "<%s %s/>" % (self.tagname, attrs(**g))

    def about(self, fx, fy, s):
        """A transform scaling by `s` about the point at fractions (fx, fy) of the box."""
        x, y, w, h = self.box
        px, py = x + fx * w, y + fy * h
        return "translate(%s %s) scale(%.3f) translate(%s %s)" % (n(px), n(py), s, n(-px), n(-py))


def circle(cx, cy, r):
    return Shape("circle", (cx - r, cy - r, 2 * r, 2 * r), cx=cx, cy=cy, r=r)


def ellipse(cx, cy, rx, ry):
    return Shape("ellipse", (cx - rx, cy - ry, 2 * rx, 2 * ry), cx=cx, cy=cy, rx=rx, ry=ry)


def rect(x, y, w, h, r=0):
    return Shape("rect", (x, y, w, h), x=x, y=y, width=w, height=h, rx=r if r else None)


def poly(points):
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return Shape("path", (min(xs), min(ys), max(xs) - min(xs), max(ys) - min(ys)), d=pd(points, True))


def shape_d(d, box):
    """A path shape; `box` is its bounding box (x, y, w, h)."""
    return Shape("path", box, d=d)


def banded(shape, pal, sw=SW, outline=True, depth=1.0):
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
           shape.el(shape.about(0.3, 0.22, s1), fill=pal.base)]
    if pal.hi != pal.base and s3 > 0.2:
        out.append(shape.el(shape.about(0.3, 0.24, s2), fill=pal.hi))
        out.append(shape.el(shape.about(0.5, 0.7, s3), fill=pal.base))
    if outline:
        out.append(shape.el(fill="none", stroke=INK, stroke_width=sw, stroke_linejoin="round"))
    return "\n".join(out)


def flat(shape, fill, sw=SW, outline=True, **extra):
    if outline:
        return shape.el(fill=fill, stroke=INK, stroke_width=sw, stroke_linejoin="round", **extra)
    return shape.el(fill=fill, **extra)


def outline(shape, sw=SW):
    return shape.el(fill="none", stroke=INK, stroke_width=sw, stroke_linejoin="round")


def pd(points, close=False):
    """Path data through the points."""
    s = "M" + " L".join("%s %s" % (n(px), n(py)) for px, py in points)
    return s + (" Z" if close else "")


def line(points, colour=INK, width=SW, cap="round", **extra):
    return '<path %s/>' % attrs(d=pd(points), fill="none", stroke=colour, stroke_width=width,
                                stroke_linecap=cap, stroke_linejoin="round", **extra)


def curve(d, colour=INK, width=SW, **extra):
    return '<path %s/>' % attrs(d=d, fill="none", stroke=colour, stroke_width=width,
                                stroke_linecap="round", stroke_linejoin="round", **extra)


def tube(points, width, pal_or_colour, sw=SW):
    """A rounded outlined limb through the points."""
    c = pal_or_colour.base if isinstance(pal_or_colour, Pal) else pal_or_colour
    return line(points, INK, width + sw) + "\n" + line(points, c, width)


def group(parts, transform=None, **extra):
    body = "\n".join(p for p in parts if p)
    t = attrs(transform=transform, **extra)
    return "<g %s>\n%s\n</g>" % (t, body) if t else body


def star_points(cx, cy, r, inner=0.5, points=5, turn=0.0):
    out = []
    for i in range(points * 2):
        rr = r if i % 2 == 0 else r * inner
        a = math.pi * i / points - math.pi / 2 + turn
        out.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return out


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
            d.append(("L" if d else "M") + "%s %s Q%s %s %s %s" % (n(p1[0]), n(p1[1]), n(p[0]), n(p[1]), n(p2[0]), n(p2[1])))
        else:
            d.append("L%s %s" % (n(p[0]), n(p[1])))
    return " ".join(d) + " Z"


def star_shape(cx, cy, r, inner=0.5, points=5, turn=0.0, round_k=0.18):
    return shape_d(rounded_star_d(cx, cy, r, inner, points, turn, round_k), (cx - r, cy - r, 2 * r, 2 * r))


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
            out.append('<path %s/>' % attrs(d=pd(pts, True), fill=lid_fill))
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


def glint(cx, cy, r, opacity=0.9):
    """A four-point sparkle."""
    k = r * 0.28
    d = "M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        n(cx), n(cy - r), n(cx + k), n(cy - k), n(cx + r), n(cy), n(cx + k), n(cy + k), n(cx), n(cy + r),
        n(cx - k), n(cy + k), n(cx - r), n(cy), n(cx - k), n(cy - k), n(cx), n(cy - r))
    return '<path %s/>' % attrs(d=d, fill=WHITE, opacity=opacity)


def spikes_row(x0, x1, base_y, height, count, pal, sw=SW, up=True):
    """A row of triangular spikes standing on base_y (pointing up, or down)."""
    out = []
    w = (x1 - x0) / count
    sgn = -1 if up else 1
    for i in range(count):
        a, b = x0 + i * w, x0 + (i + 1) * w
        tip = ((a + b) / 2, base_y + sgn * height)
        out.append(flat(poly([(a, base_y), tip, (b, base_y)]), pal.base, sw))
        out.append(poly([((a + b) / 2 - w * 0.1, base_y), tip, (a + w * 0.2, base_y)]).el(fill=pal.hi))
    return "\n".join(out)


def doc(w, h, parts):
    """A whole SVG document of w x h viewBox units."""
    body = "\n".join(p for p in parts if p)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">\n%s\n</svg>\n'
            % (n(w), n(h), n(w), n(h), body))
