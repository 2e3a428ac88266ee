"""Flat SVG drawing helpers shared by the cast: outlined shapes with one
highlight band and one shade band (inset copies of the shape), outlined
limbs and the frame document. The palette, outline and number format (one
decimal) are house_style's. Units are viewBox units (128 per world unit)."""

import re

from house_style import INK, OUTLINE_WIDTH, num, polyline_d, svg_document


class Shape:
    """One closed shape with its bounding box, so that it can be inset."""

    def __init__(self, kind, cx, cy, w, h, **kw):
        self.kind, self.cx, self.cy, self.w, self.h, self.kw = kind, cx, cy, w, h, kw

    def element(self, attrs, transform=None):
        t = ' transform="%s"' % transform if transform else ""
        k, cx, cy, w, h = self.kind, self.cx, self.cy, self.w, self.h
        if k == "ellipse":
            if abs(w - h) < 0.01:
                body = 'circle cx="%s" cy="%s" r="%s"' % (num(cx), num(cy), num(w / 2))
            else:
                body = 'ellipse cx="%s" cy="%s" rx="%s" ry="%s"' % (num(cx), num(cy), num(w / 2), num(h / 2))
        elif k == "rect":
            r = min(self.kw.get("r", 0), w / 2, h / 2)
            body = 'rect x="%s" y="%s" width="%s" height="%s" rx="%s"' % (
                num(cx - w / 2), num(cy - h / 2), num(w), num(h), num(r))
        else:
            body = 'path d="%s"' % self.kw["d"]
        return "<%s %s%s/>" % (body, attrs, t)

    def inset(self, inset, dx, dy, attrs):
        """The shape shrunk by `inset` on every side, then moved, as an element."""
        w, h = max(0.5, self.w - 2 * inset), max(0.5, self.h - 2 * inset)
        if self.kind != "path":
            r = self.kw.get("r", 0) * min(w / self.w, h / self.h)
            return Shape(self.kind, self.cx + dx, self.cy + dy, w, h, r=r).element(attrs)
        sx, sy = w / self.w, h / self.h
        e, f = self.cx + dx - sx * self.cx, self.cy + dy - sy * self.cy
        return self.element(attrs, "matrix(%s 0 0 %s %s %s)" % ("%.3g" % sx, "%.3g" % sy, num(e), num(f)))


def ellipse(cx, cy, rx, ry=None):
    return Shape("ellipse", cx, cy, 2 * rx, 2 * (ry if ry is not None else rx))


def rrect(cx, cy, w, h, r):
    return Shape("rect", cx, cy, w, h, r=r)


def path(d, cx, cy, w, h):
    return Shape("path", cx, cy, w, h, d=d)


def shaded(shape, pal, outline=True, sw=OUTLINE_WIDTH, light=(-1, -1)):
    """Shade colour underneath, the base inset and pushed towards the light,
    a highlight band along the lit edge, and the outline on top. Light comes
    from the upper left. Small shapes get thinner bands."""
    size = min(shape.w, shape.h)
    k = 1.0 if size >= 34 else max(0.45, size / 34)
    lx, ly = light
    out = [shape.element('fill="%s"' % pal.shade)]
    out.append(shape.inset(4 * k, 4 * k * lx, 5 * k * ly, 'fill="%s"' % pal.base))
    if pal.hi != pal.base and size >= 20:
        out.append(shape.inset(7 * k, 4 * k * lx, 5 * k * ly, 'fill="%s"' % pal.hi))
        out.append(shape.inset(9.5 * k, 1 * k * lx, 1 * k * ly, 'fill="%s"' % pal.base))
    if outline:
        out.append(shape.element('fill="none" stroke="%s" stroke-width="%s"' % (INK, num(sw))))
    return out


def flat(shape, fill, outline=True, sw=OUTLINE_WIDTH):
    if outline:
        return [shape.element('fill="%s" stroke="%s" stroke-width="%s"' % (fill, INK, num(sw)))]
    return [shape.element('fill="%s"' % fill)]


def merged(shapes, fill, sw=OUTLINE_WIDTH):
    """Several shapes filled as one, with one outline around their union."""
    out = [sh.element('fill="%s" stroke="%s" stroke-width="%s"' % (fill, INK, num(2 * sw)))
           for sh in shapes]
    return out + [sh.element('fill="%s"' % fill) for sh in shapes]


def limb(points, width, colour, sw=OUTLINE_WIDTH):
    """A rounded tube through the points: a dark tube, the colour inside."""
    d = polyline_d(points)
    cap = 'fill="none"'
    return ['<path d="%s" %s stroke="%s" stroke-width="%s"/>' % (d, cap, INK, num(width + sw)),
            '<path d="%s" %s stroke="%s" stroke-width="%s"/>' % (d, cap, colour, num(width))]


def line(points, colour, width, extra=""):
    return '<path d="%s" fill="none" stroke="%s" stroke-width="%s"%s/>' % (
        polyline_d(points), colour, num(width), extra)


def group(items, transform=None):
    if not items:
        return []
    if transform and re.fullmatch(r"rotate\(0( \S+ \S+)?\)", transform):
        transform = None
    if transform:
        return ['<g transform="%s">' % transform] + items + ["</g>"]
    return items


def document(width, height, items):
    # Every line and outline ends and bends round; set once for the picture.
    return svg_document(width, height, ['<g stroke-linejoin="round" stroke-linecap="round">'] + items + ["</g>"])
