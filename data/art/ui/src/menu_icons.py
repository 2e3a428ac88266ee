"""The glyphs of the menus (home, level map, settings), drawn like the
dialog glyphs of icons.py: a white face over a pale blue lip inside one
dark outline, on a 128 viewBox, so they read on every button colour."""

from house_style import INK, WHITE
from svgkit import *
from icons import GLYPH_LIP, glyph, filled, stroked, cross


def speaker():
    return filled(polygon([(18, 50), (38, 50), (62, 28), (62, 100), (38, 78), (18, 78)]))


def icon_sound_on():
    waves = [stroked("M76 46 Q88 64 76 82", 9), stroked("M90 34 Q110 64 90 94", 9)]
    return glyph([speaker()] + waves)


def icon_sound_off():
    return glyph([speaker(), stroked("M78 50 L106 78 M106 50 L78 78", 10)])


def note():
    """Two eighth notes joined by a beam."""
    return [filled(ellipse(40, 92, 15, 11, -20)), filled(ellipse(88, 82, 15, 11, -20)),
            filled(rect(48, 32, 9, 60)), filled(rect(96, 22, 9, 60)),
            filled(polygon([(48, 32), (105, 22), (105, 38), (48, 48)]))]


def icon_music_on():
    return glyph(note())


def icon_music_off():
    strike = [path("M20 24 L108 104").el(stroke=INK, stroke_width=20, stroke_linecap="round"),
              path("M20 24 L108 104").el(stroke=WHITE, stroke_width=9, stroke_linecap="round")]
    return glyph(note(), strike)


def icon_gift():
    box = rect(24, 56, 80, 48, 6)
    lid = rect(18, 40, 92, 20, 6)
    bow = [stroked("M64 40 Q44 16 34 30 Q30 40 64 40", 8), stroked("M64 40 Q84 16 94 30 Q98 40 64 40", 8)]
    ribbon = [rect(58, 42, 12, 62).el(fill=GLYPH_LIP), rect(58, 40, 12, 20).el(fill="#e8433a"),
              rect(58, 60, 12, 44).el(fill="#e8433a")]
    return glyph(bow + [filled(lid), filled(box)], ribbon)


def icon_challenge():
    """Two crossed swords."""
    def sword(turn):
        t = f"rotate({turn} 64 64)"
        return [filled(path("M60 14 L68 14 L68 78 L60 78 Z", transform=t)),
                filled(path("M46 78 L82 78 L82 86 L46 86 Z", transform=t)),
                filled(path("M60 86 L68 86 L68 108 L60 108 Z", transform=t)),
                filled(path("M60 14 L64 6 L68 14 Z", transform=t))]
    return glyph(sword(-40) + sword(40))


def icon_login():
    """A person: head and shoulders."""
    return glyph([filled(circle(64, 42, 22)), filled(path("M22 108 Q22 72 64 72 Q106 72 106 108 Z"))])


def icon_community():
    """Two speech bubbles."""
    back = path("M52 20 H100 Q112 20 112 32 V58 Q112 70 100 70 H94 L96 84 L80 70 H52 Q40 70 40 58 V32 Q40 20 52 20 Z")
    front = path("M28 46 H74 Q86 46 86 58 V84 Q86 96 74 96 H48 L32 110 L34 96 H28 Q16 96 16 84 V58 Q16 46 28 46 Z")
    dots = [circle(x, 71, 5).el(fill=INK) for x in (36, 51, 66)]
    return glyph([], dots, pieces=[[filled(back)], [filled(front)]])


def icon_character():
    """The hero's round head with its leaf."""
    head = circle(64, 70, 38)
    leaf = path("M64 34 Q68 10 92 8 Q90 30 64 34 Z")
    eyes = [ellipse(52, 66, 6, 8).el(fill=INK), ellipse(76, 66, 6, 8).el(fill=INK),
            path("M50 86 Q64 96 78 86").el(fill="none", stroke=INK, stroke_width=5, stroke_linecap="round")]
    return glyph([filled(leaf), filled(head)], eyes)


def icon_back():
    return glyph([filled(polygon([(20, 64), (58, 28), (58, 50), (106, 50), (106, 78), (58, 78), (58, 100)]))])


def icon_lock():
    shackle = stroked("M42 60 V44 A22 22 0 0 1 86 44 V60", 12)
    body = rect(28, 56, 72, 54, 10)
    hole = [circle(64, 78, 7).el(fill=INK), rect(61, 80, 6, 16, 3).el(fill=INK)]
    return glyph([shackle, filled(body)], hole)


def corners(inward):
    """Four corner brackets, pointing out (fullscreen) or in (windowed)."""
    d = []
    for sx, sy in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
        cx, cy = 64 + sx * 38, 64 + sy * 38
        if inward:
            cx, cy = 64 + sx * 14, 64 + sy * 14
            d.append(f"M{cx + sx * 24} {cy} H{cx} V{cy + sy * 24}")
        else:
            d.append(f"M{cx - sx * 24} {cy} H{cx} V{cy - sy * 24}")
    return [stroked(x, 12) for x in d]


def icon_fullscreen():
    return glyph(corners(False))


def icon_windowed():
    return glyph(corners(True))


def icon_globe():
    ring = stroked("M64 20 A44 44 0 1 1 63.9 20 Z", 9)
    lines = [stroked("M64 20 Q36 64 64 108 M64 20 Q92 64 64 108 M24 52 H104 M24 76 H104", 7)]
    return glyph([ring] + lines)


def icon_edit():
    pencil = polygon([(84, 18), (110, 44), (52, 102), (20, 108), (26, 76)])
    tip = [path("M26 76 L52 102 L20 108 Z").el(fill=GLYPH_LIP), path("M22 98 L20 108 L30 106 Z").el(fill=INK),
           path("M74 28 L100 54").el(stroke=INK, stroke_width=5)]
    return glyph([filled(pencil)], tip)


def icon_minus():
    return glyph([filled(rect(24, 52, 80, 24, 6))])


def icon_plus():
    return glyph([filled(rect(24, 52, 80, 24, 6)), filled(rect(52, 24, 24, 80, 6))])


def icon_keyboard():
    body = rect(12, 34, 104, 64, 10)
    keys = [rect(x, y, 12, 10, 2).el(fill=INK) for y in (46, 62) for x in (24, 40, 56, 72, 88)]
    keys.append(rect(36, 78, 56, 10, 3).el(fill=INK))
    return glyph([filled(body)], keys)


def icon_gamepad():
    pad = path("M34 38 H94 Q116 38 118 66 Q120 98 102 98 Q92 98 84 82 H44 Q36 98 26 98 Q8 98 10 66 Q12 38 34 38 Z")
    marks = [rect(28, 58, 22, 8, 2).el(fill=INK), rect(35, 51, 8, 22, 2).el(fill=INK),
             circle(88, 56, 6).el(fill=INK), circle(100, 68, 6).el(fill=INK)]
    return glyph([filled(pad)], marks)


def icon_touch():
    """A pointing hand over a round button: the on-screen buttons."""
    button = stroked("M64 10 A26 26 0 1 1 63.9 10 Z", 8)
    hand = path("M56 46 Q56 38 63 38 Q70 38 70 46 V68 Q74 62 80 64 Q86 66 86 72 Q92 68 96 72 Q100 76 100 84 "
                "V96 Q100 116 80 118 H66 Q52 118 44 104 L30 82 Q26 74 34 72 Q40 70 46 78 L56 90 Z")
    return glyph([button, filled(hand)])


MENU_ICONS = {
    "icon_sound_on": icon_sound_on, "icon_sound_off": icon_sound_off,
    "icon_music_on": icon_music_on, "icon_music_off": icon_music_off,
    "icon_gift": icon_gift, "icon_challenge": icon_challenge, "icon_login": icon_login,
    "icon_community": icon_community, "icon_character": icon_character, "icon_back": icon_back,
    "icon_lock": icon_lock, "icon_fullscreen": icon_fullscreen, "icon_windowed": icon_windowed,
    "icon_globe": icon_globe, "icon_edit": icon_edit, "icon_minus": icon_minus, "icon_plus": icon_plus,
    "icon_keyboard": icon_keyboard, "icon_gamepad": icon_gamepad, "icon_touch": icon_touch,
}
