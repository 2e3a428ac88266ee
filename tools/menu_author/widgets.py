"""Small builders for the engine's template JSON: widgets (UiRect with an
image, a text, a button) and world objects. Every menu scene and dialog
template is written through these, so their look stays one style: dark rim
and drop shadow on labels, round buttons with a glyph, pills for counters.

Sizes are reference pixels of the 1920x1080 layout."""

INK = "#2b1d0e"
WHITE = "#ffffff"
DIALOG = "art/ui/dialog/"
MENU = "art/ui/menu/"
HUD = "art/ui/hud/"


def rect(anchor=(0.5, 0.5), pos=(0, 0), size=(100, 100), pivot=None, stretch=None, safe=False, sort=None):
    """A UiRect at `anchor` (both corners there) or stretched between the
    corners of `stretch` = ((minx, miny), (maxx, maxy)) with `size` as the
    inset delta."""
    r = {"type": "UiRect"}
    if stretch:
        r["anchorMin"], r["anchorMax"] = list(stretch[0]), list(stretch[1])
    else:
        r["anchorMin"] = r["anchorMax"] = list(anchor)
    r["pivot"] = list(pivot if pivot else (anchor if not stretch else (0.5, 0.5)))
    r["anchoredPosition"] = list(pos)
    r["sizeDelta"] = list(size)
    if safe:
        r["useSafeArea"] = True
    if sort is not None:
        r["sortOrder"] = sort
    return r


def image(picture, raycast=False, **extra):
    c = {"type": "UiImage", "picture": picture, "preserveAspect": True}
    if not raycast:
        c["raycastTarget"] = False
    c.update(extra)
    return c


def node(name, *components, children=None, active=None, **fields):
    o = {"name": name, "components": list(components)}
    if children:
        o["children"] = children
    if active is not None:
        o["active"] = active
    o.update(fields)
    return o


def label(name, text="", size=(400, 80), pos=(0, 0), anchor=(0.5, 0.5), font=48, term=None, upper=False,
          color=WHITE, align=None, pivot=None, rim=True):
    """A text with the dark rim and shadow of the HUD counters; `term` makes
    it follow the language."""
    t = {"type": "UiText", "text": text, "fontSize": font, "bold": True, "color": color}
    if rim:
        t.update({"outlineColor": INK, "outlineWidth": 3, "shadowOffset": [0, -3], "shadowColor": "#00000066"})
    if align is not None:
        t["alignment"] = align
    comps = [rect(anchor, pos, size, pivot=pivot), t]
    if term:
        comps.append({"type": "LocalizedText", "term": term, "upperCase": upper})
    return node(name, *comps)


def button(name, face, size, pos=(0, 0), anchor=(0.5, 0.5), icon=None, icon_size=None, icon_pos=(0, 8),
           text=None, term=None, font=44, children=None, sound=None, pivot=None, active=None, stretch_face=None):
    """A game button (BaseButton) on a face picture, with a glyph and/or a label.
    `stretch_face` (the corner size in the face's own pixels, and its scale)
    stretches a pill to any width with its rounded ends kept."""
    kids = []
    if icon:
        s = icon_size or min(size) * 0.6
        kids.append(node("Icon", rect((0.5, 0.5), icon_pos, (s, s)), image(icon)))
    if text is not None or term:
        kids.append(label("Label", text or "", (size[0] - 30, size[1] * 0.5), (0, 10 if not icon else -size[1] * 0.3),
                          font=font, term=term, upper=True))
    kids += children or []
    bb = {"type": "BaseButton"}
    if sound is not None:
        bb["soundButton"] = sound
    face_image = image(face, raycast=True)
    if stretch_face:
        corner, scale = stretch_face
        face_image.update(preserveAspect=False, borderLeft=corner, borderTop=corner, borderRight=corner,
                          borderBottom=corner, borderScale=scale)
    return node(name, rect(anchor, pos, size, pivot=pivot), face_image, bb, children=kids, active=active)


def round_button(name, colour, icon, pos, anchor, size=150, **kw):
    return button(name, DIALOG + f"button_round_{colour}.svg", (size, size), pos, anchor, icon=icon,
                  icon_size=size * 0.56, icon_pos=(0, size * 0.04), **kw)


def pill(name, icon, pos, anchor, width=330, text="0", pivot=None):
    """A counter: the HUD's see-through pill with its icon over the left end."""
    return node(name, rect(anchor, pos, (width, 88), pivot=pivot), image(HUD + "hud_bar.svg", preserveAspect=False),
                children=[node("Icon", rect((0, 0.5), (10, 0), (104, 104), pivot=(0.5, 0.5)), image(icon)),
                          label("Text", text, (width - 110, 70), (30, 0), font=50)])


def stretch_full(name, *components, children=None, safe=False, sort=None):
    return node(name, rect(stretch=((0, 0), (1, 1)), size=(0, 0), safe=safe, sort=sort), *components,
                children=children)


def camera(colour="#8fdcff", size=6):
    return {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
            "components": [{"type": "Camera", "orthographicSize": size, "backgroundColor": colour}]}


def backdrop(world=0, ground_y=-4.0):
    return {"name": "Backdrop", "components": [{"type": "LevelBackdrop", "world": world, "groundY": ground_y,
                                                  "followLevel": False}]}


def sprite(name, picture, x, y, w=1.0, h=1.0, layer=0, order=0):
    return {"name": name, "position": [x, y, 0],
            "components": [{"type": "SpriteRenderer", "sprite": picture, "size": [w, h], "sortingLayer": layer,
                            "sortingOrder": order}]}


def ground(top_y=-4.0, x_from=-22, x_to=22, world="grass", rows=2):
    """A strip of the world's ground tiles: the grass top row and fill below,
    wide enough for a 21:9 screen."""
    tiles = []
    for x in range(x_from, x_to):
        top = "t003.svg" if x % 3 else "t004.svg"
        tiles.append(sprite(f"Top{x}", f"art/worlds/{world}/tiles/{top}", x + 0.5, top_y - 0.5, 1.02, 1.02, 5))
        for row in range(1, rows + 1):
            fill = "t021.svg" if (x + row) % 4 else "t022.svg"
            tiles.append(sprite(f"Fill{x}_{row}", f"art/worlds/{world}/tiles/{fill}", x + 0.5, top_y - 0.5 - row,
                                1.02, 1.02, 5))
    return {"name": "Ground", "children": tiles}
