"""The house style every art generator draws in: the palette, the outline and
the writing of SVG text (numbers, attributes, shapes, path data, documents).

Pictures are flat SVG 1.1 in viewBox units, 128 to a world unit. The
rasteriser we ship ignores gradients, filters and clip paths, so a shaded
shape is the same silhouette stacked a few times: shade underneath, base,
a highlight band along the upper left (the light comes from there), the
outline on top.

Numbers are written short to keep the files small. How short is a choice of
each picture family (`places`): objects and the cast keep tenths, terrain
tiles and the dialogs hundredths, backgrounds whole units. Changing a
family's places rewrites all of its files.

A generator outside this folder puts it on the import path from its own
location, so that it runs from any folder (and in a copy of the tree):

    HERE = os.path.dirname(os.path.abspath(__file__))   # data/art/<family>/src
    sys.path[:0] = [HERE, os.path.normpath(os.path.join(HERE, "..", "..", "..", "..", "tools", "art"))]
"""

import math

__all__ = [
    # outline and palette
    "INK", "WHITE", "OUTLINE_WIDTH", "Pal",
    "GOLD", "RED", "ORANGE", "GRASS", "SOIL", "SAND", "SANDSTONE", "SNOW", "ICE", "ROCK", "MOSS", "BARK", "STONE",
    "REEF", "CORAL", "CRYSTAL", "STEEL", "IRON", "WOOD", "PINK", "TEAL", "BLUE", "BLACK", "CREAM", "LAVA", "FIRE",
    "WATER", "DRAGON", "HORN",
    # numbers and SVG text
    "num", "attrs", "outlined", "Shape", "circle", "ellipse", "rect", "path", "closed_path", "polygon", "group",
    "points_attr", "polyline_d", "star_points", "sparkle", "svg_document",
]

# ---------------------------------------------------------------- outline

INK = "#2b1d0e"      # the outline of all art, and dark details drawn in it (pupils, mouths, labels)
WHITE = "#ffffff"    # eye whites, glints, glyph faces
OUTLINE_WIDTH = 6    # the outline on a 128-unit picture; small parts take a unit or two less


# ---------------------------------------------------------------- palette

class Pal:
    """One material: its base colour, the lighter highlight and the darker
    shade, and for pressed-out buttons the lip below the shade. Missing
    tones repeat the base (a flat material); a missing lip is the shade.
    Unpacks as (base, hi, shade)."""

    def __init__(self, base, hi=None, shade=None, lip=None):
        self.base, self.hi, self.shade = base, hi or base, shade or base
        self.lip = lip or self.shade

    def __iter__(self):
        return iter((self.base, self.hi, self.shade))


# The house materials. A family keeps a colour of its own only for what none
# of these is, so that a coin, a leaf or the hero's orange is the same in the
# level, the HUD and the cast.
GOLD = Pal("#ffd23f", "#ffe98a", "#e0a800")       # coins, stars, crowns, bees, the timer, rivets
RED = Pal("#e8433a", "#ff7468", "#b52a24")        # hearts, roofs, rockets, the studs of thorn blocks
ORANGE = Pal("#ff7a3d", "#ff9c68", "#e0581f")     # the hero, the grow fruit, fish
GRASS = Pal("#5dbb3f", "#7fd655", "#3f9a2b")      # grass caps and hills, leaves, laurels, the panda's scarf
SOIL = Pal("#b8743c", "#d08a4e", "#9c5f2e")       # the earth under the grass, worm mounds
SAND = Pal("#e8b65a", "#f6d38a", "#c98e3a")       # desert caps and dunes, sand bricks
SANDSTONE = Pal("#d9874a", "#efa766", "#b06a35")  # desert ground, slabs, rocks and falling stones
SNOW = Pal("#f4fbff", "#ffffff", "#c9e3f2")       # snow caps and banks, snowmen, snowballs
ICE = Pal("#9fd8f5", "#c8ecff", "#6fb6dc")        # ice blocks and slabs, frost glints
ROCK = Pal("#7d8ca3", "#9aa9bf", "#5f6d82")       # grey rock under the snow, boulders, the robot's steel
MOSS = Pal("#3f8f3a", "#5fae4f", "#2c6b2a")       # dark leaves
BARK = Pal("#7a4b2a", "#955f37", "#5a361d")       # tree trunks, mine posts, brown hair
STONE = Pal("#6a5a7a", "#857497", "#4e4160")      # cave rock and cave bricks
REEF = Pal("#2f8fb3", "#4fb3d6", "#1f6f8f")       # reef rock, the hero's shoes, preview headings
CORAL = Pal("#ff7a8a", "#ffa3ae", "#e0566a")      # coral caps, shelves and fans
CRYSTAL = Pal("#7fe0ff", "#d4f7ff", "#3fb4e0")    # cave crystals and their glow
STEEL = Pal("#a7b4c4", "#d3dde8", "#76859a")      # light metal: blades, rims, bolts
IRON = Pal("#5b6472", "#7b8596", "#3e4551")       # dark metal: cannons, crushers, chains
WOOD = Pal("#c98a4b", "#e3a766", "#a06a33")       # planks, ladders, signs, handles
PINK = Pal("#ff8fb8", "#ffb8d3", "#e0628f")       # heart blocks, seahorses, worms
TEAL = Pal("#2fb7a4", "#5ad6c3", "#1f8a7b")       # sea shells
BLUE = Pal("#3d8ee8", "#6db0ff", "#2a66b5")       # eels, hats, blue accents of objects
BLACK = Pal("#3a3344", "#5a5266", "#241f2b")      # cannonballs and bombs
CREAM = Pal("#ffe9c2", "#fff6e2", "#f0cd94")      # bellies, shell rims, faces
LAVA = Pal("#ff6a1f", "#ffb347", "#d63a12")       # lava and molten rock
FIRE = Pal("#ff8a1f", "#ffd23f", "#e8433a")       # flames, sparks, blasts
WATER = Pal("#3fb4e8", "#8fdcff", "#2a86c0")      # falling water columns
DRAGON = Pal("#d8443a", "#f26a58", "#a82c24")     # the boss's scales, in the level and on the boss bar
HORN = Pal("#fff0d0", "#ffffff", "#e0c8a0")       # the boss's horns, claws and back spikes


# ---------------------------------------------------------------- numbers

def num(v, places=1):
    """A number with at most `places` decimals, trailing zeros dropped and
    never "-0"."""
    s = "%.*f" % (places, v)
    if "." in s:
        s = s.rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


# ---------------------------------------------------------------- SVG text

def attrs(places=1, **kw):
    """Keyword arguments as SVG attributes: a trailing '_' is dropped (so a
    Python keyword can be a name), other '_' become '-', None leaves the
    attribute out and numbers are written with num(v, places)."""
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        out.append('%s="%s"' % (k, num(v, places) if isinstance(v, (int, float)) else v))
    return " ".join(out)


class Shape:
    """One SVG element of fixed geometry that can be written several times
    with different paint, as the stacked shading needs. `box` (x, y, w, h)
    is its bounding box where a drawing scales copies of it about a point
    of the box; `places` is its family's number precision."""

    def __init__(self, tag, box=None, places=1, **geometry):
        self.tagname, self.box, self.places, self.geo = tag, box, places, geometry

    def el(self, **paint):
        """The element: geometry, then paint in the order given (a paint
        attribute the geometry has already keeps its place)."""
        return "<%s %s/>" % (self.tagname, attrs(self.places, **{**self.geo, **paint}))

    def about(self, fx, fy, s):
        """A transform scaling by `s` about the point at fractions (fx, fy) of the box."""
        x, y, w, h = self.box
        px, py = x + fx * w, y + fy * h
        f = self.places
        return "translate(%s %s) scale(%.3f) translate(%s %s)" % (num(px, f), num(py, f), s, num(-px, f), num(-py, f))


def circle(cx, cy, r, places=1):
    return Shape("circle", (cx - r, cy - r, 2 * r, 2 * r), places, cx=cx, cy=cy, r=r)


def ellipse(cx, cy, rx, ry, places=1, transform=None):
    return Shape("ellipse", (cx - rx, cy - ry, 2 * rx, 2 * ry), places, cx=cx, cy=cy, rx=rx, ry=ry,
                 transform=transform)


def rect(x, y, w, h, r=0, places=1, **extra):
    return Shape("rect", (x, y, w, h), places, x=x, y=y, width=w, height=h, rx=r if r else None, **extra)


def path(d, box=None, places=1, **extra):
    """A path of given data; `box` is its bounding box where banding needs one."""
    return Shape("path", box, places, d=d, **extra)


def closed_path(points, places=1):
    """The polygon through the points as a closed path, with its box."""
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    box = (min(xs), min(ys), max(xs) - min(xs), max(ys) - min(ys))
    return path(polyline_d(points, places, close=True), box, places)


def polygon(points, places=1):
    """The polygon through the points as a <polygon> element."""
    return Shape("polygon", None, places, points=points_attr(points, places))


def outlined(shape, fill, width=OUTLINE_WIDTH, **extra):
    """The shape filled flat with the house outline round it."""
    return shape.el(fill=fill, stroke=INK, stroke_width=width, stroke_linejoin="round", **extra)


def group(parts, transform=None, places=1, **extra):
    """The parts in a <g> with the given attributes (transform, opacity ...);
    without any, just the parts. Empty parts are left out."""
    body = "\n".join(p for p in parts if p)
    head = attrs(places, transform=transform, **extra)
    return "<g %s>\n%s\n</g>" % (head, body) if head else body


def points_attr(points, places=1):
    """Points as a polygon's points attribute: "x,y x,y ..."."""
    return " ".join(num(x, places) + "," + num(y, places) for x, y in points)


def polyline_d(points, places=1, close=False):
    """Path data through the points: "Mx y Lx y ...", closed with Z if asked."""
    d = "M" + " L".join(num(x, places) + " " + num(y, places) for x, y in points)
    return d + " Z" if close else d


def star_points(cx, cy, r, inner=0.5, points=5, turn=0.0):
    """Corners of a star of outer radius r, the inner corners at `inner`
    times r, the first tip straight up and then turned by `turn` radians."""
    out = []
    for i in range(points * 2):
        rr = r if i % 2 == 0 else r * inner
        a = math.pi * i / points - math.pi / 2 + turn
        out.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return out


def sparkle(cx, cy, r, opacity=0.9, places=1):
    """The four-point white twinkle that marks a shine."""
    k = r * 0.28
    corners = [(cx, cy - r), (cx + k, cy - k), (cx + r, cy), (cx + k, cy + k), (cx, cy + r),
               (cx - k, cy + k), (cx - r, cy), (cx - k, cy - k), (cx, cy - r)]
    xy = ["%s %s" % (num(x, places), num(y, places)) for x, y in corners]
    d = "M%s Q%s %s Q%s %s Q%s %s Q%s %s Z" % tuple(xy)
    return path(d, places=places).el(fill=WHITE, opacity=opacity)


def svg_document(width, height, lines, places=1, indent="", sized=True):
    """A whole SVG file of width x height viewBox units: the lines one to a
    line, each after `indent`. `sized` also gives the picture that size in
    pixels (width and height attributes)."""
    w, h = num(width, places), num(height, places)
    size = ' width="%s" height="%s"' % (w, h) if sized else ""
    sep = "\n" + indent
    return ('<svg xmlns="http://www.w3.org/2000/svg"%s viewBox="0 0 %s %s">%s' % (size, w, h, sep)
            + sep.join(lines) + "\n</svg>\n")
