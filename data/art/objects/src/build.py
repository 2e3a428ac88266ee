"""Writes every object picture to data/art/objects/, the manifest
MANIFEST.md and the preview scene data/scenes/ObjectPreview.json.

Run from anywhere: python3 data/art/objects/src/build.py
Optional: --only NAME,... --scene PATH --cols N  writes a scratch preview of
just those pictures (for close-up checks) instead of the shipped scene."""

import json
import os
import sys

sys.dont_write_bytecode = True  # keep the art folder free of caches
HERE = os.path.dirname(os.path.abspath(__file__))
# The drawing modules here, then the house palette and SVG writing (tools/art/) they import.
sys.path[:0] = [HERE, os.path.normpath(os.path.join(HERE, "..", "..", "..", "..", "tools", "art"))]

import registry  # noqa: E402
import collectibles  # noqa: E402
import blocks  # noqa: E402
import level_objects  # noqa: E402
import hazards  # noqa: E402
import enemies_ground  # noqa: E402
import enemies_air_sea  # noqa: E402
import enemies_shooters  # noqa: E402
import boss  # noqa: E402
import extras  # noqa: E402
import boosters  # noqa: E402
import help_pages  # noqa: E402
from house_style import INK, REEF  # noqa: E402

ART_DIR = os.path.normpath(os.path.join(HERE, ".."))
DATA_DIR = os.path.normpath(os.path.join(ART_DIR, "..", ".."))
SCENE = os.path.join(DATA_DIR, "scenes", "ObjectPreview.json")

MODULES = [collectibles, blocks, level_objects, hazards, enemies_ground, enemies_air_sea, enemies_shooters, boss, extras, boosters, help_pages]


def fmt_size(v):
    return ("%g" % v)


def write_manifest(pics):
    lines = [
        "# Object pictures",
        "",
        "Pictures of the placed objects, enemies, boss and hazards. Every file is drawn from",
        "the scripts in `src/` (run `python3 data/art/objects/src/build.py` after editing them; it",
        "rewrites the SVGs, this manifest and `data/scenes/ObjectPreview.json`).",
        "",
        "Conventions:",
        "",
        "- 128 viewBox units per world unit; the size column is the picture's size in world units",
        "  (give it to the SpriteRenderer `size`). Most objects are one cell (1 x 1).",
        "- Sizes match the level templates under `data/Prefabs/Level/` where one exists (the boss",
        "  is drawn on a 3 x 3 canvas and any square size fits it).",
        "- The pivot column names the picture's natural anchor where it has one (the bottom edge",
        "  of things that stand on the ground, the pole end of the flag cloth, the fire bar's",
        "  hub); elsewhere the picture is centred. Any pivot works as long as the collider agrees.",
        "- Characters face right (+x): the enemy code mirrors them with a negative x scale when",
        "  they walk left. The frog is the exception: it faces left, the way it hops when its",
        "  scale is positive.",
        "- `name_1.svg`, `name_2.svg` ... are animation frames in play order; `name_dead.svg` is",
        "  the squashed or knocked-out look; `name_cave.svg` is the look used in the CAVE and",
        "  WATER worlds (breakable bricks and their debris). `name.svg` without a suffix is",
        "  the resting picture.",
        "- Names follow the level record's template fields without `Prefab`, in lower snake case",
        "  (`enemyNamPrefab` -> `enemy_nam`); parts and projectiles without a field are named",
        "  after their class (`HammerBullet` -> `hammer_bullet`).",
        "",
    ]
    group = None
    for p in pics:
        if p["group"] != group:
            group = p["group"]
            lines += ["## " + group, "", "| Picture | Object | Size (units) | Pivot | Frames / notes |",
                      "|---|---|---|---|---|"]
        pv = "" if not p["pivot"] else "(%g, %g)" % tuple(p["pivot"])
        notes = "; ".join(x for x in (p["frames"], p["note"]) if x)
        lines.append("| %s.svg | %s | %s x %s | %s | %s |" % (p["name"], p["object"], fmt_size(p["w"]),
                                                             fmt_size(p["h"]), pv, notes))
        nxt = pics.index(p) + 1
        if nxt == len(pics) or pics[nxt]["group"] != group:
            lines.append("")
    with open(os.path.join(ART_DIR, "MANIFEST.md"), "w") as f:
        f.write("\n".join(lines))


def sprite_obj(name, x, y, p):
    comp = {"type": "SpriteRenderer", "sprite": "art/objects/%s.svg" % p["name"], "size": [p["w"], p["h"]]}
    if p["pivot"]:
        comp["pivot"] = list(p["pivot"])
        # Show the picture inside its cell: shift so the box still sits at (x, y) centre.
        x += (p["pivot"][0] - 0.5) * p["w"]
        y += (p["pivot"][1] - 0.5) * p["h"]
    return {"name": name, "position": [round(x, 3), round(y, 3)], "components": [comp]}


def label_obj(name, x, y, text, size):
    return {"name": name, "position": [round(x, 3), round(y, 3)],
            "components": [{"type": "TextRenderer", "text": text, "fontSize": size, "color": INK,
                            "bold": True, "sortingLayer": 2}]}


PREVIEW_MAX_H = 3.2  # world units: taller pictures are shown scaled down in the preview
PREVIEW_MAX_W = 4.0  # world units: so are wider ones


LABEL_SIZE = 0.18   # world units, the file-name labels
TITLE_SIZE = 0.28   # world units, the group titles
CHAR_W = 0.58       # average bold glyph width per unit of font size


def label_text(p, k):
    """The file name, without the enemy_ prefix inside enemy groups (their
    titles say so), and the preview scale when the picture is shown smaller."""
    name = p["name"]
    if "nemies" in p["group"] and name.startswith("enemy_"):
        name = name[len("enemy_"):]
    return name + ("" if k == 1 else " (x%.2g)" % k)


def layout(pics, width_units, gap=0.35, label_h=0.3, head_h=0.42):
    """Shelf packing left to right, top to bottom. Returns the placements
    (picture, centre x, centre y, preview scale, starts-group) and the height."""
    placed, x, y_top, row_h, group, title_end = [], 0.0, -head_h, 0.0, None, 0.0
    for p in pics:
        k = min(1.0, PREVIEW_MAX_H / p["h"], PREVIEW_MAX_W / p["w"])
        w, h = max(p["w"] * k, 1.0, len(label_text(p, k)) * CHAR_W * LABEL_SIZE), p["h"] * k
        if x > 0 and x + w > width_units:
            y_top -= row_h + label_h + gap + head_h
            x, row_h, title_end = 0.0, 0.0, 0.0
        starts = p["group"] != group
        group = p["group"]
        if starts:
            # Keep this group's title clear of the previous title on the row.
            if x < title_end and x > 0:
                x = title_end
                if x + w > width_units:
                    y_top -= row_h + label_h + gap + head_h
                    x, row_h = 0.0, 0.0
            title_end = x + len(p["group"] + " (enemy_...)") * CHAR_W * TITLE_SIZE + gap
        placed.append((p, x + w / 2, y_top - h / 2, k, starts))
        x += w + gap
        row_h = max(row_h, h)
    return placed, -(y_top - row_h - label_h)


def write_scene(pics, path, width_units=None, label_size=LABEL_SIZE):
    """Every picture with its file name under it and each group's title above
    its first picture, packed to fill a 16:9 view."""
    if width_units is None:
        best = None
        for w10 in range(200, 700, 5):
            wu = w10 / 10.0
            _, hu = layout(pics, wu)
            score = abs((wu + 1) / (hu + 1) - 16 / 9.0)
            if best is None or score < best[0]:
                best = (score, wu)
        width_units = best[1]
    placed, total_h = layout(pics, width_units)
    used_w = max(px + max(p["w"] * k, 1.0, len(label_text(p, k)) * CHAR_W * LABEL_SIZE) / 2 for p, px, _, k, _ in placed)
    cx, cy = used_w / 2, -total_h / 2
    half_h = max(total_h / 2 + 0.4, (used_w / 2 + 0.4) * 9 / 16)
    objects = [{"name": "Main Camera", "tag": "MainCamera", "position": [round(cx, 3), round(cy, 3), -10],
                "components": [{"type": "Camera", "orthographicSize": round(half_h, 3), "backgroundColor": "#bfe9ff"}]}]
    for p, px, py, k, starts in placed:
        shown = dict(p, w=p["w"] * k, h=p["h"] * k)
        objects.append(sprite_obj("Pic_" + p["name"], px, py, shown))
        text = label_text(p, k)
        objects.append(label_obj("Label_" + p["name"], px, py - shown["h"] / 2 - 0.16, text, label_size))
        if starts:
            left = px - max(shown["w"], 1.0, len(text) * CHAR_W * LABEL_SIZE) / 2
            objects.append({"name": "Title_" + p["group"].replace(" ", "_"),
                            "position": [round(left, 3), round(py + shown["h"] / 2 + 0.22, 3)],
                            "components": [{"type": "TextRenderer", "text": p["group"] + (" (enemy_...)" if "nemies" in p["group"] else ""), "fontSize": TITLE_SIZE,
                                            "color": REEF.shade, "bold": True, "alignment": 0, "sortingLayer": 2}]})

    scene = {"name": os.path.splitext(os.path.basename(path))[0], "objects": objects}
    with open(path, "w") as f:
        json.dump(scene, f, indent=1)
        f.write("\n")


def main():
    args = sys.argv[1:]
    only, scene_path, cols = None, SCENE, None
    if "--only" in args:
        only = args[args.index("--only") + 1].split(",")
    if "--scene" in args:
        scene_path = args[args.index("--scene") + 1]
    if "--cols" in args:
        cols = float(args[args.index("--cols") + 1])
    for m in MODULES:
        m.draw()
    pics = registry.PICTURES
    names = [p["name"] for p in pics]
    dup = {x for x in names if names.count(x) > 1}
    if dup:
        raise SystemExit("duplicate picture names: %s" % sorted(dup))
    for p in pics:
        with open(os.path.join(ART_DIR, p["name"] + ".svg"), "w") as f:
            f.write(p["svg"])
    if only is None:
        write_manifest(pics)
        write_scene(pics, scene_path)
    else:
        sel = [p for p in pics if any(p["name"] == o or (o.endswith("*") and p["name"].startswith(o[:-1]))
                                      for o in only)]
        write_scene(sel, scene_path, cols)
    print("%d pictures" % len(pics))


if __name__ == "__main__":
    main()
