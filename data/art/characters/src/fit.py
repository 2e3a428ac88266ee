"""Keeps a frame inside its picture box. Measures the drawing (the small SVG
subset svg_shapes writes: circle, ellipse, rect, path with absolute M L Q C Z,
groups with translate, rotate, scale and matrix) and, when a pose reaches past the
box, moves it back in and, if it must, shrinks it about its middle."""

import math
import os
import re

MARGIN = 1.5  # viewBox units kept clear on every side

_NUM = r"-?\d+(?:\.\d+)?"


def _mul(a, b):
    """Affine matrices as (a, b, c, d, e, f): x' = a x + c y + e, y' = b x + d y + f."""
    return (a[0] * b[0] + a[2] * b[1], a[1] * b[0] + a[3] * b[1],
            a[0] * b[2] + a[2] * b[3], a[1] * b[2] + a[3] * b[3],
            a[0] * b[4] + a[2] * b[5] + a[4], a[1] * b[4] + a[3] * b[5] + a[5])


def _parse_transform(text):
    m = (1, 0, 0, 1, 0, 0)
    for name, args in re.findall(r"(\w+)\(([^)]*)\)", text or ""):
        v = [float(x) for x in re.findall(_NUM, args)]
        if name == "translate":
            t = (1, 0, 0, 1, v[0], v[1] if len(v) > 1 else 0)
        elif name == "scale":
            t = (v[0], 0, 0, v[1] if len(v) > 1 else v[0], 0, 0)
        elif name == "matrix":
            t = tuple(v[:6])
        elif name == "rotate":
            r = math.radians(v[0])
            c, s = math.cos(r), math.sin(r)
            t = (c, s, -s, c, 0, 0)
            if len(v) == 3:
                t = _mul(_mul((1, 0, 0, 1, v[1], v[2]), t), (1, 0, 0, 1, -v[1], -v[2]))
        else:
            continue
        m = _mul(m, t)
    return m


def _apply(m, x, y):
    return (m[0] * x + m[2] * y + m[4], m[1] * x + m[3] * y + m[5])


def _attr(line, name):
    found = re.search(r'\s%s="([^"]*)"' % name, line)
    return found.group(1) if found else None


def _points(line):
    """Points on or around the element's outline, in its own frame."""
    tag = re.match(r"<(\w+)", line).group(1)
    f = lambda n: float(_attr(line, n) or 0)
    if tag in ("circle", "ellipse"):
        cx, cy = f("cx"), f("cy")
        rx = f("r") if tag == "circle" else f("rx")
        ry = f("r") if tag == "circle" else f("ry")
        return [(cx + rx * math.cos(a * math.pi / 12), cy + ry * math.sin(a * math.pi / 12)) for a in range(24)]
    if tag == "rect":
        x, y, w, h = f("x"), f("y"), f("width"), f("height")
        return [(x, y), (x + w, y), (x, y + h), (x + w, y + h)]
    if tag == "path":
        v = [float(n) for n in re.findall(_NUM, _attr(line, "d"))]
        return list(zip(v[0::2], v[1::2]))
    return []


def measure(items):
    """Bounding box (x0, y0, x1, y1) of drawn items, strokes included."""
    stack = [(1, 0, 0, 1, 0, 0)]
    box = [math.inf, math.inf, -math.inf, -math.inf]
    for line in items:
        if line.startswith("<g"):
            stack.append(_mul(stack[-1], _parse_transform(_attr(line, "transform"))))
            continue
        if line.startswith("</g"):
            stack.pop()
            continue
        m = _mul(stack[-1], _parse_transform(_attr(line, "transform")))
        stroke = _attr(line, "stroke")
        pad = 0.0
        if stroke and stroke != "none":
            pad = float(_attr(line, "stroke-width") or 1) / 2 * math.sqrt(abs(m[0] * m[3] - m[1] * m[2]))
        for x, y in _points(line):
            px, py = _apply(m, x, y)
            box = [min(box[0], px - pad), min(box[1], py - pad), max(box[2], px + pad), max(box[3], py + pad)]
    return box


def fit_transform(items, width, height):
    """A transform that brings the drawing inside the box, or None."""
    x0, y0, x1, y1 = measure(items)
    lo_x, lo_y, hi_x, hi_y = MARGIN, MARGIN, width - MARGIN, height - MARGIN
    if x0 >= lo_x and y0 >= lo_y and x1 <= hi_x and y1 <= hi_y:
        return None
    s = min(1.0, (hi_x - lo_x) / (x1 - x0), (hi_y - lo_y) / (y1 - y0))
    # Feet inside the box stay where they are: shrink about the bottom middle.
    cx, cy = (x0 + x1) / 2, (y1 if y1 <= hi_y else (y0 + y1) / 2)
    # After scaling about the middle, push back inside on each axis.
    nx0, nx1 = cx + (x0 - cx) * s, cx + (x1 - cx) * s
    ny0, ny1 = cy + (y0 - cy) * s, cy + (y1 - cy) * s
    dx = max(0.0, lo_x - nx0) - max(0.0, nx1 - hi_x)
    dy = max(0.0, lo_y - ny0) - max(0.0, ny1 - hi_y)
    if os.environ.get("CAST_FIT_REPORT"):
        print("%-24s scale %.3f move %5.1f %5.1f" % (os.environ["CAST_FIT_REPORT"], s, dx, dy))
    return "translate(%.1f %.1f) scale(%.3f) translate(%.1f %.1f)" % (cx + dx, cy + dy, s, -cx, -cy)
