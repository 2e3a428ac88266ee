#!/usr/bin/env python3
"""Writes the cast: every pose of every character in both forms as SVG under
data/art/characters/<id>_<name>/<form>/, and each character's animator
template data/Prefabs/Player/anim/Player<id>.json (a root with a "Small" and a
"Big" child, each a SpriteRenderer and a SpriteAnimator), and the preview
scene data/scenes/CharacterPreview.json.

Run from anywhere: python3 data/art/characters/src/draw_cast.py
Optional arguments: character ids to draw (default all)."""

import json
import os
import sys

sys.dont_write_bytecode = True  # keep the data folder free of caches
HERE = os.path.dirname(os.path.abspath(__file__))
# The cast's modules here, then the house palette and SVG writing (tools/art/) they import.
sys.path[:0] = [HERE, os.path.normpath(os.path.join(HERE, "..", "..", "..", "..", "tools", "art"))]

from looks import ALL  # noqa: E402
from poses import FIT_GROUPS, POSES, STATES, TRANSITIONS  # noqa: E402
from rig import draw_frames  # noqa: E402
import preview_scene  # noqa: E402

DATA = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
ART = "art/characters"

# World size of each form's picture, units (128 viewBox units per unit).
FORM_SIZE = {"small": [1, 1], "big": [1, 2]}
# The hero's sorting layer is above the pick-ups (1) and enemies (2), and
# under the sea (4) and secret covers (5), so a coin never hides the hero.
SORTING_LAYER = 3
SORTING_ORDER = 10


def folder(look):
    return "%d_%s" % (look.cid, look.name)


def frame_path(look, form, pose):
    return "%s/%s/%s/%s.svg" % (ART, folder(look), form, pose)


def write_frames(look):
    grouped = {name for names in FIT_GROUPS for name in names}
    missing = [name for name in POSES if name not in grouped]
    assert not missing, "poses without a fit group: %s" % missing
    for form in ("small", "big"):
        out = os.path.join(DATA, ART, folder(look), form)
        os.makedirs(out, exist_ok=True)
        for names in FIT_GROUPS:
            if os.environ.get("CAST_FIT_REPORT"):
                os.environ["CAST_FIT_REPORT"] = "%s %s %s" % (look.name, form, names[0])
            for name, text in zip(names, draw_frames(look, form, [POSES[n] for n in names])):
                with open(os.path.join(out, name + ".svg"), "w") as f:
                    f.write(text)


def animator(look, form):
    states = [dict(name=n, frames=[frame_path(look, form, p) for p in frames], fps=fps, loop=loop)
              for n, frames, fps, loop in STATES]
    return {"type": "SpriteAnimator", "defaultState": "Idle", "states": states, "transitions": TRANSITIONS}


def write_template(look):
    children = []
    for form, name in (("small", "Small"), ("big", "Big")):
        node = {"name": name}
        if form == "big":
            node["active"] = False  # the player starts small; exactly one form is active
        node["components"] = [
            {"type": "SpriteRenderer", "sprite": frame_path(look, form, "idle_0"), "size": FORM_SIZE[form],
             "sortingLayer": SORTING_LAYER, "sortingOrder": SORTING_ORDER},
            animator(look, form),
        ]
        children.append(node)
    doc = {"name": "Anim", "children": children}
    out = os.path.join(DATA, "Prefabs", "Player", "anim")
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, "Player%d.json" % look.cid), "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


def main(argv):
    ids = {int(a) for a in argv} if argv else None
    for look in ALL:
        if ids is None or look.cid in ids:
            write_frames(look)
            write_template(look)
    preview_scene.write(DATA, ALL, frame_path, folder)


if __name__ == "__main__":
    main(sys.argv[1:])
