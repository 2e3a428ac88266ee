"""The tile preview scene: one window per world showing its parallax layers
and a hand-built patch of its tiles and one-way pieces, all as plain
SpriteRenderer objects, so the art can be checked in the game's renderer."""

PATCH_W, PATCH_H = 16, 10
GAP = 1

# Rows top to bottom; cells are tile codes, "." is air. "p0".."p4" are the
# one-way pieces as objects, at heights the generator gives them (the top of
# the cell, its middle, a quarter and three quarters up).
PATCH = """
.   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .
.   57  44  58  .   p0  p1  p2  p3  p4  .   152 146 153 .   .
.   .   .   .   .   .   .   .   .   .   .   .   117 .   .   .
.   .   2   3   4   5   .   27  .   61  .   .   .   .   .   147
.   .   40  39  93  23  .   .   .   .   .   97  97  100 .   134
.   .   .   .   40  41  .   .   .   .   .   .   .   .   .   134
.   .   .   .   .   .   .   .   111 112 .   76  73  75  .   134
2   3   5   .   .   .   28  29  .   .   .   .   .   .   .   134
20  22  92  3   4   95  3   5   .   .   2   116 116 3   3   91
20  21  21  22  21  96  21  23  .   .   20  21  149 21  22  21
"""


def parse_patch():
    rows = [line.split() for line in PATCH.strip().splitlines()]
    assert all(len(r) == PATCH_W for r in rows), [len(r) for r in rows]
    return rows


def sprite(name, pic, x, y, w, h, layer, order=0, detail=1.0, pivot=None):
    comp = {"type": "SpriteRenderer", "sprite": pic, "size": [w, h], "sortingLayer": layer, "sortingOrder": order}
    if detail != 1.0:
        comp["rasterDetail"] = detail
    if pivot:
        comp["pivot"] = pivot
    return {"name": name, "position": [round(x, 4), round(y, 4)], "components": [comp]}


PIECE_SURFACE = {0: 1.0, 1: 0.5, 2: 0.5, 3: 0.25, 4: 0.75}


def preview_scene(worlds, tiles):
    from terrain_art import PIECE_HEIGHT
    objects = []
    rows = parse_patch()
    cols = 3
    total_w = cols * PATCH_W + (cols - 1) * GAP
    total_h = 2 * PATCH_H + GAP
    objects.append({"name": "Main Camera", "tag": "MainCamera", "position": [total_w / 2, total_h / 2, -10],
                    "components": [{"type": "Camera", "orthographicSize": total_h / 2 + 0.5, "backgroundColor": "#1d1408"}]})
    for k, (folder, world) in enumerate(worlds):
        ox = (k % cols) * (PATCH_W + GAP)
        oy = (1 - k // cols) * (PATCH_H + GAP)
        cx = ox + PATCH_W / 2
        children = []
        bg = "art/worlds/%s/bg/" % folder
        children.append(sprite("Far", bg + "far.svg", cx, oy + PATCH_H / 2, PATCH_W, PATCH_H, -10, detail=0.5))
        children.append(sprite("Clouds", bg + "clouds.svg", cx, oy + PATCH_H - 2.5, PATCH_W, 4, -9, detail=0.6))
        children.append(sprite("Mid", bg + "mid.svg", cx, oy + 2.5 + 1.0, PATCH_W, 5, -8, detail=0.6))
        children.append(sprite("Near", bg + "near.svg", cx, oy + 1.5 + 0.5, PATCH_W, 3, -7, detail=0.7))
        for r, row in enumerate(rows):
            for c, cell in enumerate(row):
                if cell == ".":
                    continue
                x = ox + c + 0.5
                y = oy + (PATCH_H - 1 - r) + 0.5
                if cell.startswith("p"):
                    piece = int(cell[1:])
                    surface = y - 0.5 + PIECE_SURFACE[piece]
                    h = PIECE_HEIGHT[piece] / 128
                    children.append(sprite("oneway%d" % piece, "art/worlds/%s/oneway/oneway%d.svg" % (folder, piece),
                                           x, surface, 1, h, 1, pivot=[0.5, 1]))
                    continue
                code = int(cell)
                children.append(sprite("t%d" % code, "art/worlds/%s/tiles/t%03d.svg" % (folder, code), x, y, 1, 1, 0))
        objects.append({"name": world["name"], "children": children})
    return {"name": "TilePreview", "objects": objects}


def zoom_scene(worlds, tiles, index, x0, y0, width, height):
    """The preview scene with its camera on one part of one world's window
    (for close looks while drawing)."""
    scene = preview_scene(worlds, tiles)
    cols = 3
    ox = (index % cols) * (PATCH_W + GAP)
    oy = (1 - index // cols) * (PATCH_H + GAP)
    cam = scene["objects"][0]
    cam["position"] = [ox + x0 + width / 2, oy + y0 + height / 2, -10]
    cam["components"][0]["orthographicSize"] = height / 2
    return scene
