"""Writes the menu scenes (data/scenes/Splash.json, Home.json,
SelectLevel.json) and the settings, name and rating dialog templates
(data/Prefabs/Dialog*.json). Run `python3 tools/menu_author/build.py` after
editing the scripts beside it; it rewrites every file it owns."""

import json
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from dialogs import DIALOGS  # noqa: E402
from scenes import SCENES  # noqa: E402

DATA = os.path.normpath(os.path.join(HERE, "..", "..", "data"))


def write(path, doc):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=1, ensure_ascii=False)
        f.write("\n")


def main():
    for name, build in SCENES.items():
        write(os.path.join(DATA, "scenes", name + ".json"), build())
    for name, build in DIALOGS.items():
        write(os.path.join(DATA, "Prefabs", name + ".json"), build())
    print(f"wrote {len(SCENES)} scenes and {len(DIALOGS)} dialog templates")


if __name__ == "__main__":
    main()
