"""Writes the dialog, HUD and menu pictures: data/art/ui/dialog/*.svg,
data/art/ui/hud/*.svg and data/art/ui/menu/*.svg. Run `python3 data/art/ui/src/build.py` after editing
the drawing scripts beside it; it rewrites every file it owns."""

import os
import sys

sys.dont_write_bytecode = True  # keep the art folders free of caches
HERE = os.path.dirname(os.path.abspath(__file__))
# The drawing scripts here, then the house palette and SVG writing (tools/art/) they import.
sys.path[:0] = [HERE, os.path.normpath(os.path.join(HERE, "..", "..", "..", "..", "tools", "art"))]

import dialog_art  # noqa: E402
import hud_art  # noqa: E402
import meta_art  # noqa: E402
from icons import ICONS  # noqa: E402
from menu_icons import MENU_ICONS  # noqa: E402

UI_DIR = os.path.join(HERE, "..")


def write_all(folder, pictures):
    os.makedirs(folder, exist_ok=True)
    for name, text in sorted(pictures.items()):
        with open(os.path.join(folder, name + ".svg"), "w") as f:
            f.write(text)


def main():
    dialog = dialog_art.files()
    dialog.update(meta_art.files())
    dialog.update({name: draw() for name, draw in ICONS.items()})
    write_all(os.path.join(UI_DIR, "dialog"), dialog)
    write_all(os.path.join(UI_DIR, "hud"), hud_art.files())
    menu = {name: draw() for name, draw in MENU_ICONS.items()}
    write_all(os.path.join(UI_DIR, "menu"), menu)
    print(f"wrote {len(dialog)} dialog, {len(hud_art.files())} HUD and {len(menu)} menu pictures")


if __name__ == "__main__":
    main()
