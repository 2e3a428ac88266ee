"""The list of object pictures the drawing modules register: file name, size
in world units, the object it belongs to, the frames note and the SVG text.
build.py writes the files, the manifest and the preview scene from it."""

from house_style import svg_document

UNIT = 128  # viewBox units per world unit

PICTURES = []
_GROUP = ["misc"]


def section(title):
    """Start a group of pictures (a row block in the preview and manifest)."""
    _GROUP[0] = title


def add(name, w, h, obj, parts, frames="", pivot=None, note=""):
    """Register picture `name`.svg drawn on a (w x h world units) canvas."""
    parts = parts if isinstance(parts, list) else [parts]
    PICTURES.append({
        "name": name, "w": w, "h": h, "object": obj, "frames": frames,
        "pivot": pivot, "note": note, "group": _GROUP[0],
        "svg": svg_document(w * UNIT, h * UNIT, [p for p in parts if p]),
    })
