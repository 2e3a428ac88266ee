"""Writes docs/tile_codes.md from the same tables that make the tile sets, so
the document and the art never disagree."""

from house_style import INK, OUTLINE_WIDTH
from terrain_art import (TILES, OBJECT_CODES, SETS, ONEWAY_PIECE, SECRET, PIECE_HEIGHT, WORLDS)

HEAD = """# Tile codes

A level's terrain, background and secret layers are grids of tile codes. This
page says what every code means, what it draws and how it collides. The
meaning is the same in every world: one grid reads right in the GRASS,
DESERT, SNOW, CAVE and WATER tile sets (`data/tilesets/<world>.json`), only
the materials change (grass on soil, sand on sandstone, snow on rock, a worn
rim on cave stone, coral on reef rock; the second material is stone bricks,
sand bricks, ice, dark bricks or sunken ruins).

## Grid and pictures

- A code fills one cell of one world unit. Its picture is a 128 x 128 SVG
  drawn edge to edge, so neighbouring cells join without seams.
- Outlines (%s, %d units) are drawn only on faces that meet air and are
  inset by half their width. Which faces meet air is part of the code: 2 is
  a top-left corner whether or not the level puts air beside it, so choose
  the code that matches the neighbours.
- Naming: *top* is a face with air above, *left*/*right* a face with air at
  that side, *bottom* a face with air below; *inner* corners are fill cells
  with air only at one diagonal (where a raised face meets a lower surface).

## How the layers use a code

- **Terrain layer** (`platform`): every code listed below with a picture is
  drawn at z 0 and gets the collider of its row: `solid` is a full-cell box,
  `oneway` a full-width box whose top is the cell's top edge, passed from
  below. Brick codes (6, 24, 42, 60) and the flag code 13 have an empty
  picture and collider `none`: the map generator puts its own object in the
  cell. Thorn codes draw their spike block and are solid; the generator adds
  the thorn object that hurts on touch.
- **Background layers** (`backCol1`..`backCol3`): drawn with the same tile
  set behind the terrain; their cells have no colliders of their own. The
  generator puts a one-way piece on the codes of the one-way table, so the
  ledge, plank or tread drawn in the cell is what the player stands on.
  Ground tops (2 to 5) in a background layer make a hill whose top can be
  stood on and jumped through.
- **Secret layer**: the generator puts a cover object on the codes of the
  cover table, showing the cover picture of that code (the same picture as
  the code's tile), so a cover looks like the terrain it hides.
- Codes marked `none` with a picture (the mid-height planks and stair
  treads) are meant for background layers: in the terrain layer they are
  scenery, because a cell collider cannot sit at a quarter or half height.
- A code missing from a tile set draws nothing and collides as nothing.

## Generator code sets

The generator reads codes to place enemy turn markers; the tiles are drawn
so that each set means what its name says:

| Set | Meaning in these tile sets |
|---|---|
| WALL | a solid cell with a side face a walker runs into: ground and block side faces and corners, bricks, the hard block |
| TOP | a walkable top that can be a platform's end (corners, pillar tops, single blocks, bricks, ledge ends) |
| SIDE | a one-wide top with air on both sides (pillar tops, single blocks) |
| LEFT_END / RIGHT_END | the left or right end of a platform: ground corners, ledge ends, strip ends, block wall corners |
| THORN | spike blocks |

## Codes

"""

TAIL_PIECES = """
## One-way pieces

The generator places `onewayPrefab`[n] at x = i + 0.5 and at the height
below for background-layer codes. Each picture is a plank one unit wide with
its walkable top edge at the top of the picture: give the piece's sprite
`pivot` [0.5, 1] and `size` [1, h] (h below) so the picture hangs under the
piece's position, and a one-way box collider 1 wide whose top is the
piece's position. Where the level draws the background cell from the tile
set (the normal case), the cell already shows the surface: the ledge and
tread codes show the same plank at the same place, the ground tops 2 to 5
show their cap. A piece template used there may leave its picture out and
keep only the collider; the pictures are for pieces standing alone.

| Piece | Picture | Size (units) | Top of the piece | Codes |
|---|---|---|---|---|
"""

TAIL = """
## Backgrounds

Each world has `art/worlds/<world>/bg/far.svg` (sky, sun and far mountains,
opaque; 1600 x 1000, shown 24 x 15 units), `mid.svg` (hills, dunes, snowy
slopes, cave columns or reef; 1600 x 500, 24 x 7.5), `near.svg` (bushes,
cacti, pines, crystals or seaweed and coral; 1600 x 300, 24 x 4.5) and
`clouds.svg` (clouds; glow motes in the cave, bubbles under water; 1600 x
400, 24 x 6). Every layer repeats horizontally: its left and right edges
match, so copies placed one width apart join. Suggested parallax effects:
far 0.9, clouds 0.8, mid 0.6, near 0.3. The tile set's `background` lists
far, mid and near; `backgroundColor` is the colour at the top of the far
layer.

## Regenerating

The pictures, the tile sets, `data/scenes/TilePreview.json` and this page are
written by `python3 tools/art/terrain_art.py`; change the tables there
(TILES, ONEWAY_PIECE, SECRET) rather than editing the output. Check the art
with the preview scene:

    ./build/<dir>/game --headless --frames 2 --scene TilePreview --size 2400x1100 \\
        --screenshot /tmp/tiles.png --prefs :memory: --data data
"""


def tile_codes_doc():
    lines = [HEAD % (INK, OUTLINE_WIDTH), "| Code | Name | Draws | Collider | Sets | One-way piece | Cover |", "|---|---|---|---|---|---|---|"]
    codes = sorted(set(TILES) | set(OBJECT_CODES))
    for code in codes:
        if code in TILES:
            name, meaning, collider, _ = TILES[code]
        else:
            name, meaning = OBJECT_CODES[code]
            collider = "none"
        sets = ", ".join(n for n, c in SETS.items() if code in c) or ""
        piece = ""
        if code in ONEWAY_PIECE:
            p, top = ONEWAY_PIECE[code]
            piece = "%d, %s" % (p, {1.0: "top edge", 0.5: "middle", 0.25: "1/4 up", 0.75: "3/4 up"}[top])
        cover = "secret%02d" % SECRET[code] if code in SECRET else ""
        lines.append("| %d | %s | %s | %s | %s | %s | %s |" % (code, name, meaning, collider, sets, piece, cover))
    out = "\n".join(lines) + "\n"
    out += "\nCode 146 is an extra code with no generator set (the middle of a one-tall block bar).\n"
    out += TAIL_PIECES
    for p in range(5):
        codes = [c for c, (pp, _) in sorted(ONEWAY_PIECE.items()) if pp == p]
        tops = sorted({ONEWAY_PIECE[c][1] for c in codes}, reverse=True)
        top_text = " or ".join({1.0: "cell top (j - 6)", 0.5: "cell middle (j - 6.5)", 0.25: "a quarter up (j - 6.75)", 0.75: "three quarters up (j - 6.25)"}[t] for t in tops)
        look = {0: "ledge plank", 1: "ledge plank", 2: "bridge plank on a rope", 3: "stair tread, rising stairs", 4: "stair tread, falling stairs"}[p]
        out += "| %d | `oneway/oneway%d.svg` (%s) | 1 x %.2f | %s | %s |\n" % (
            p, p, look, PIECE_HEIGHT[p] / 128, top_text, ", ".join(str(c) for c in codes))
    out += "\nStairs: 28 then 29 in the next column (or 111, 112) climb half a cell per column;\n"
    out += "64 then 65 (or 109, 110) descend. 101 / 131 and 97 / 100 side by side make a plank walk\n"
    out += "or a bridge at mid height; placed one row higher in each next column they make one-cell steps.\n"
    out += "\n## Secret covers\n\n`art/worlds/<world>/secret/secretNN.svg` is the picture of the code that uses cover NN:\n\n"
    out += "| Cover | Code | Cover | Code | Cover | Code | Cover | Code |\n|---|---|---|---|---|---|---|---|\n"
    by_sprite = sorted((s, c) for c, s in SECRET.items())
    rows = [by_sprite[i:i + 4] for i in range(0, len(by_sprite), 4)]
    for row in rows:
        cells = []
        for s, c in row:
            cells += ["%02d" % s, str(c)]
        cells += [""] * (8 - len(cells))
        out += "| " + " | ".join(cells) + " |\n"
    out += "\nCover 37 shows code 97, whose cover keeps its template's own picture; it is there for\n"
    out += "templates that want it.\n"
    out += TAIL
    return out
