"""Builds data/scenes/CharacterPreview.json: the ten characters in both forms
in a few poses, on three strips of grass, names above the top row. The top
row's small characters are copies of the animator templates, so the scene
also shows that the templates load and play."""

import json
import os

from house_style import INK

VIEW_W, VIEW_H = 19.2, 10.8  # world units on screen (1920x1080 at 100 px per unit)
COLUMN = 1.92                # units per character
GROUND_ROWS = (7.3, 3.95, 0.6)  # top of the grass of each row, units
STRIP = 0.6                  # grass strip height, units

# Per row: (form, pose) pairs drawn side by side in each character's column.
# Row 0 holds the template copy (small, animated) and the big idle.
ROW_POSES = [
    [("small", None), ("big", "idle_0")],
    [("big", "run_1"), ("small", "jump_1")],
]
# Row 2: two poses per character, picked to show every kind of move.
ROW2 = [
    [("small", "twirl_3"), ("big", "win_0")],
    [("big", "swim_0"), ("small", "fall_0")],
    [("small", "climb_0"), ("big", "home_0")],
    [("big", "cling"), ("small", "win_1")],
    [("small", "landed"), ("big", "jump_2")],
    [("big", "hurt"), ("small", "die_0")],
    [("small", "star"), ("big", "flag_0")],
    [("big", "brake"), ("small", "swim_1")],
    [("small", "run_0"), ("big", "die_1")],
    [("big", "star"), ("small", "grow_1")],
]


def sprite(name, x, y, path, size, order=10):
    return {"name": name, "position": [round(x, 3), round(y, 3)],
            "components": [{"type": "SpriteRenderer", "sprite": path, "size": size, "sortingOrder": order}]}


def build(looks, frame_path, folder_of):
    objects = [{
        "name": "Main Camera", "tag": "MainCamera", "position": [VIEW_W / 2, VIEW_H / 2, -10],
        "components": [{"type": "Camera", "orthographicSize": VIEW_H / 2, "backgroundColor": "#8fdcff"}],
        "children": [{"name": "Sky", "position": [0, 0, 10], "components": [
            {"type": "SpriteRenderer", "sprite": "art/sandbox/sky.svg", "size": [VIEW_W + 1, VIEW_H + 1],
             "sortingLayer": -10, "rasterDetail": 0.35}]}],
    }]
    grass = []
    for r, top in enumerate(GROUND_ROWS):
        n = int(VIEW_W / STRIP) + 1
        for k in range(n):
            grass.append(sprite("Grass", (k + 0.5) * STRIP, top - STRIP / 2, "art/sandbox/ground.svg",
                                [STRIP, STRIP], order=0))
    objects.append({"name": "Ground", "children": grass})

    cast = []
    for c, look in enumerate(looks):
        x0 = COLUMN * (c + 0.5)
        column = {"name": folder_of(look), "children": []}
        kids = column["children"]
        kids.append({"name": "Name", "position": [round(x0, 3), GROUND_ROWS[0] + 2.55], "components": [
            {"type": "TextRenderer", "text": look.name.capitalize(), "fontSize": 0.34, "color": INK,
             "bold": True, "sortingOrder": 20}]})
        rows = ROW_POSES + [ROW2[c % len(ROW2)]]
        for r, pair in enumerate(rows):
            ground = GROUND_ROWS[r]
            for k, (form, pose) in enumerate(pair):
                x = x0 + (k - 0.5) * 0.92
                h = 1 if form == "small" else 2
                y = ground + h / 2 - 0.03  # feet on the grass line
                if pose is None:
                    kids.append({"template": "Prefabs/Player/anim/Player%d" % look.cid, "name": "Animated",
                                 "position": [round(x, 3), round(y, 3)]})
                else:
                    kids.append(sprite("%s_%s" % (form, pose), x, y, frame_path(look, form, pose), [1, h]))
        cast.append(column)
    objects.append({"name": "Cast", "children": cast})
    return {"name": "CharacterPreview", "objects": objects}


def write(data_dir, looks, frame_path, folder_of):
    doc = build(looks, frame_path, folder_of)
    with open(os.path.join(data_dir, "scenes", "CharacterPreview.json"), "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")
