"""The ten characters' looks: colours, proportions and the pieces (hats,
hair, ears, tails) that give each one its own silhouette. Pieces draw in the
head frame (origin at the head's centre, rx and ry its half sizes) or the
body frames named in rig.Look."""

from rig import Look
from house_style import BARK, GOLD, GRASS, INK, ORANGE, REEF, ROCK, Pal, num, polyline_d, star_points
from svg_shapes import ellipse, flat, line, merged, path, rrect, shaded


def P(*c):
    return Pal(*c)


def pts(*xy):
    return " ".join(num(v) for v in xy)


def back_hair(fr, hair):
    """Seen from behind: hair over the back of the head below the hat."""
    if fr.view != "back":
        return []
    rx, ry = fr.rx, fr.ry
    d = "M%s C%s %s %s Q%s Q%s Q%s C%s %s %s Z" % (
        pts(-1.0 * rx, -0.3 * ry), pts(-1.08 * rx, 0.5 * ry), pts(-0.8 * rx, 0.7 * ry), pts(-0.6 * rx, 0.62 * ry),
        pts(-0.4 * rx, 0.75 * ry, -0.2 * rx, 0.6 * ry), pts(0, 0.75 * ry, 0.2 * rx, 0.6 * ry),
        pts(0.4 * rx, 0.75 * ry, 0.6 * rx, 0.62 * ry), pts(0.8 * rx, 0.7 * ry), pts(1.08 * rx, 0.5 * ry),
        pts(1.0 * rx, -0.3 * ry))
    return shaded(path(d, 0, 0.2 * ry, 2.0 * rx, 1.0 * ry), hair)


# ---------------------------------------------------------------- 0 Rilo
# The round orange hero: one soft body, a leaf sprout, white gloves.

def rilo_sprout(fr):
    s = fr.rx / 46 * (0.8 if not fr.big else 1.0)
    top = -fr.ry - 1
    stem = line([(0, top + 4), (1 * s, top - 6 * s), (4 * s, top - 12 * s)], INK, 5 * s)
    left = path("M%s Q%s Q%s Z" % (pts(2 * s, top - 9 * s), pts(-10 * s, top - 28 * s, -24 * s, top - 14 * s),
                                   pts(-12 * s, top - 2 * s, 2 * s, top - 9 * s)),
                -10 * s, top - 14 * s, 24 * s, 16 * s)
    right = path("M%s Q%s Q%s Z" % (pts(4 * s, top - 12 * s), pts(12 * s, top - 30 * s, 28 * s, top - 22 * s),
                                    pts(22 * s, top - 8 * s, 4 * s, top - 12 * s)),
                 16 * s, top - 18 * s, 24 * s, 16 * s)
    leaf = GRASS
    return [stem] + shaded(left, leaf, sw=4.5) + shaded(right, leaf, sw=4.5)


def rilo_belly(fr):
    if fr.view == "back":
        return []
    if fr.big:
        return [ellipse(fr.fx * 0.5, 0.42 * fr.ry, 0.62 * fr.rx, 0.42 * fr.ry).element('fill="#ffb07a"')]
    return [ellipse(fr.fx * 0.5, 0.55 * fr.ry, 0.5 * fr.rx, 0.3 * fr.ry).element('fill="#ffb07a"')]


RILO = Look(
    0, "rilo",
    skin=ORANGE, shirt=ORANGE,
    pants=ORANGE, shoes=REEF,
    hands=P("#ffffff", "#ffffff", "#d8e2ea"),
    forms={
        "small": dict(torso=None, head=(72, 47, 41), headShape="rect", headR=34, hip=104, thigh=4, shin=4,
                      shoulderY=88, shoulderSide=(-30, 30), upperArm=7, foreArm=7, armW=11, handR=8,
                      faceY=-0.18, faceShift=0.14, eyeScale=1.25, mouthY=0.42, shoulderFront=34),
        "big": dict(torso=None, head=(148, 45, 84), headShape="rect", headR=42, hip=225, thigh=7, shin=7,
                    shoulderY=160, shoulderSide=(-31, 31), upperArm=15, foreArm=14, armW=16, handR=11.5,
                    faceY=-0.5, faceShift=0.14, eyeScale=1.2, mouthY=0.42, shoulderFront=30),
    },
    pieces={"head_over": rilo_sprout, "face_under": rilo_belly}, tilt_scale=0.5,
)


# ---------------------------------------------------------------- 1 Luici
# A lanky kid in a tall knitted beanie with a pom-pom.

def luici_beanie(fr):
    rx, ry = fr.rx, fr.ry
    wool = P("#ff6b5e", "#ff9a8f", "#d94c40")
    lean = -0.25 * rx
    dome = path("M%s C%s %s %s C%s %s %s Z" % (
        pts(-1.05 * rx, -0.3 * ry), pts(-1.05 * rx, -1.05 * ry), pts(lean - 0.2 * rx, -1.32 * ry),
        pts(lean, -1.36 * ry), pts(lean + 0.6 * rx, -1.32 * ry), pts(1.05 * rx, -1.0 * ry),
        pts(1.05 * rx, -0.3 * ry)), 0, -0.85 * ry, 2.1 * rx, 1.1 * ry)
    out = shaded(dome, wool)
    stripe = line([(-0.95 * rx, -0.8 * ry), (-0.2 * rx, -0.98 * ry), (0.9 * rx, -0.8 * ry)], "#ffffff", 0.14 * ry)
    out.append(stripe)
    cuff = rrect(0, -0.42 * ry, 2.2 * rx, 0.34 * ry, 0.16 * ry)
    out += shaded(cuff, P("#f2f2f2", "#ffffff", "#cfd6dc"))
    for i in range(-3, 4):
        x = i * 0.28 * rx
        out.append(line([(x, -0.52 * ry), (x, -0.32 * ry)], "#cfd6dc", 2.2))
    out += shaded(ellipse(lean - 0.05 * rx, -1.42 * ry, 0.25 * rx), P("#ffffff", "#ffffff", "#d8e2ea"))
    return out


def luici_hair(fr):
    rx, ry = fr.rx, fr.ry
    hair = BARK
    if fr.view == "side":
        tuft = path("M%s Q%s Q%s Q%s Z" % (pts(-0.7 * rx, -0.4 * ry), pts(-1.35 * rx, -0.2 * ry, -1.2 * rx, 0.25 * ry),
                                          pts(-0.95 * rx, 0.05 * ry, -0.9 * rx, 0.3 * ry),
                                          pts(-0.6 * rx, 0.1 * ry, -0.5 * rx, -0.3 * ry)),
                    -0.9 * rx, -0.05 * ry, 0.8 * rx, 0.7 * ry)
        return shaded(tuft, hair, sw=5)
    return (shaded(ellipse(-0.95 * rx, -0.05 * ry, 0.22 * rx, 0.3 * ry), hair, sw=5) +
            shaded(ellipse(0.95 * rx, -0.05 * ry, 0.22 * rx, 0.3 * ry), hair, sw=5))


LUICI = Look(
    1, "luici",
    skin=P("#ffd3b0", "#ffe4cc", "#eab48a"), shirt=P("#3fc4a0", "#7ae0c2", "#2a9a7c"),
    pants=P("#3a4a8c", "#5565ad", "#28336a"), shoes=P("#f4f4f4", "#ffffff", "#c4ccd4"),
    forms={"small": dict(head=(57, 28, 27)), "big": dict(head=(98, 38, 37))},
    pieces={"head_over": lambda fr: back_hair(fr, BARK) + luici_beanie(fr),
            "head_under": luici_hair},
)



# ---------------------------------------------------------------- 2 Monga
# A monkey: round ears, a tan face, a curly tail and a yellow neckerchief.

FUR = P("#8a5a36", "#a8744a", "#6a4226")
TAN = P("#f2c99a", "#ffe0bd", "#d9a872")


def monga_ears(fr):
    rx, ry = fr.rx, fr.ry
    out = []
    shift = -0.12 * rx if fr.view == "side" else 0
    for sx in (-1, 1):
        x = sx * 0.98 * rx + shift
        out += shaded(ellipse(x, -0.05 * ry, 0.33 * rx), FUR, sw=5)
        out.append(ellipse(x + sx * 0.02 * rx, -0.03 * ry, 0.18 * rx).element('fill="%s"' % TAN.shade))
    return out


def monga_face(fr):
    if fr.view == "back":
        return []
    rx, ry, fx = fr.rx, fr.ry, fr.fx
    parts = [ellipse(fx - 0.34 * rx, 0.02 * ry, 0.36 * rx, 0.38 * ry),
             ellipse(fx + 0.34 * rx, 0.02 * ry, 0.36 * rx, 0.38 * ry),
             ellipse(fx + 0.03 * rx, 0.5 * ry, 0.58 * rx, 0.4 * ry)]
    out = merged(parts, TAN.base, sw=2.2)
    out.append(ellipse(fx - 0.1 * rx, 0.35 * ry, 0.3 * rx, 0.1 * ry).element('fill="%s"' % TAN.hi))
    return out


def monga_tuft(fr):
    rx, ry = fr.rx, fr.ry
    d = "M%s Q%s Q%s Q%s Z" % (pts(-0.3 * rx, -0.9 * ry), pts(-0.25 * rx, -1.35 * ry, 0.05 * rx, -1.2 * ry),
                               pts(0.05 * rx, -1.45 * ry, 0.32 * rx, -1.15 * ry),
                               pts(0.3 * rx, -1.0 * ry, 0.25 * rx, -0.9 * ry))
    return flat(path(d, 0, -1.1 * ry, 0.6 * rx, 0.5 * ry), FUR.base, sw=5)


def monga_tail(fr):
    if fr.view == "front":
        return []
    g = fr.g
    k = 1 if not fr.big else 1.5
    x, y = g["cx"] - 8 * k, g["hip"] - 4 * k
    pts_ = [(x, y), (x - 14 * k, y + 2 * k), (x - 24 * k, y - 8 * k), (x - 24 * k, y - 22 * k),
            (x - 16 * k, y - 28 * k), (x - 9 * k, y - 22 * k)]
    from svg_shapes import limb
    return limb(pts_, 6 * k, FUR.shade)


def monga_body(fr):
    g = fr.g
    cy, w, h, r = g["torso"]
    out = []
    if fr.view != "back":
        out += [ellipse(g["cx"] + 3, cy + h * 0.1, w * 0.32, h * 0.34).element('fill="%s"' % TAN.base)]
    # Neckerchief: a yellow triangle knotted at the throat.
    top = cy - h / 2 + 2
    kw = w * 0.5
    d = "M%s L%s L%s Z" % (pts(g["cx"] - kw, top), pts(g["cx"] + kw, top), pts(g["cx"] + 3, top + h * 0.45))
    out += shaded(path(d, g["cx"], top + h * 0.2, 2 * kw, h * 0.45), GOLD, sw=5)
    return out


MONGA = Look(
    2, "monga",
    skin=FUR, shirt=FUR, pants=FUR, shoes=TAN, hands=TAN, head_pal=FUR,
    forms={"small": dict(head=(54, 30, 28), shoeRx=9.5, torso=(87, 38, 30, 14)),
           "big": dict(head=(96, 40, 38), shoeRx=12.5, torso=(165, 52, 76, 22))},
    pieces={"head_under": monga_ears, "face_under": monga_face, "head_over": monga_tuft, "tail": monga_tail,
            "torso": monga_body},
)


# ---------------------------------------------------------------- 3 Mirubi
# A girl with two big hair buns, a star clip and a blue dress.

HAIR_PINK = P("#e0529c", "#f27bb8", "#b83a7c")


def mirubi_back_hair(fr):
    rx, ry = fr.rx, fr.ry
    out = []
    for sx in (-1, 1):
        out += shaded(ellipse(sx * 0.78 * rx, -0.78 * ry, 0.42 * rx), HAIR_PINK)
    out += shaded(ellipse(0, 0.1 * ry, 1.08 * rx, 0.95 * ry), HAIR_PINK)
    return out


def mirubi_fringe(fr):
    rx, ry, fx = fr.rx, fr.ry, fr.fx
    if fr.view == "back":
        return shaded(ellipse(0, -0.05 * ry, 1.02 * rx, 0.98 * ry), HAIR_PINK)
    f = fx * 0.6
    d = "M%s C%s %s %s Q%s Q%s Q%s Q%s C%s %s %s Z" % (
        pts(-1.04 * rx, 0.15 * ry), pts(-1.1 * rx, -1.1 * ry), pts(1.1 * rx, -1.1 * ry), pts(1.04 * rx, 0.15 * ry),
        pts(0.9 * rx + f, -0.3 * ry, 0.55 * rx + f, -0.4 * ry),
        pts(0.3 * rx + f, -0.15 * ry, 0.05 * rx + f, -0.45 * ry),
        pts(-0.25 * rx + f, -0.2 * ry, -0.5 * rx + f, -0.45 * ry),
        pts(-0.85 * rx + f, -0.35 * ry, -0.95 * rx, 0.15 * ry),
        pts(-1.0 * rx, 0.2 * ry), pts(-1.02 * rx, 0.2 * ry), pts(-1.04 * rx, 0.15 * ry))
    out = shaded(path(d, 0, -0.45 * ry, 2.1 * rx, 1.0 * ry), HAIR_PINK)
    sx, sy = 0.62 * rx + f, -0.62 * ry
    out.append('<path d="%s" fill="%s" stroke="%s" stroke-width="4"/>' % (
        polyline_d(star_points(sx, sy, 0.3 * rx, 0.48, turn=0.2), close=True), GOLD.base, INK))
    return out


def mirubi_dress(fr):
    g = fr.g
    cy, w, h, r = g["torso"]
    bottom = cy + h / 2 + (3 if not fr.big else 6)
    top = cy
    flare = w * 0.72
    d = "M%s L%s Q%s %s Q%s %s Z" % (pts(g["cx"] - w * 0.46, top), pts(g["cx"] + w * 0.46, top),
                                     pts(g["cx"] + flare, bottom), pts(g["cx"] + flare * 0.8, bottom),
                                     pts(g["cx"], bottom + 3), pts(g["cx"] - flare * 0.8, bottom))
    d = "M%s L%s L%s Q%s %s L%s Z" % (pts(g["cx"] - w * 0.45, top), pts(g["cx"] + w * 0.45, top),
                                      pts(g["cx"] + flare, bottom), pts(g["cx"], bottom + 4),
                                      pts(g["cx"] - flare, bottom), pts(g["cx"] - w * 0.45, top))
    out = shaded(path(d, g["cx"], (top + bottom) / 2, 2 * flare, bottom - top), P("#5bb8ff", "#8fd0ff", "#3a8fd6"))
    out.append(line([(g["cx"] - flare * 0.85, bottom - 4), (g["cx"] + flare * 0.85, bottom - 4)], "#ffffff", 3))
    # A white collar.
    ct = cy - h / 2 + 1
    cw = w * 0.34
    for sx in (-1, 1):
        cd = "M%s Q%s %s Q%s %s Z" % (pts(g["cx"], ct), pts(g["cx"] + sx * cw * 1.3, ct - 1),
                                       pts(g["cx"] + sx * cw * 1.1, ct + h * 0.2), pts(g["cx"] + sx * cw * 0.3, ct + h * 0.25),
                                       pts(g["cx"], ct))
        out += flat(path(cd, g["cx"] + sx * cw * 0.6, ct + h * 0.1, cw, h * 0.25), "#ffffff", sw=4)
    return out


MIRUBI = Look(
    3, "mirubi",
    skin=P("#ffd9c2", "#ffe9dc", "#efb99a"), shirt=P("#5bb8ff", "#8fd0ff", "#3a8fd6"),
    pants=P("#ffd9c2", "#ffe9dc", "#efb99a"), shoes=P("#e8433a", "#ff6f62", "#b8302a"),
    sleeves=P("#ffd9c2", "#ffe9dc", "#efb99a"), lashes=True,
    forms={"small": dict(head=(54, 29, 28), torso=(86, 32, 28, 12), legW=8.5, eyeScale=1.1),
           "big": dict(head=(96, 39, 38), torso=(162, 40, 70, 16), legW=12, armW=11, eyeScale=1.1)},
    pieces={"head_under": mirubi_back_hair, "head_over": mirubi_fringe, "torso": mirubi_dress},
)


# ---------------------------------------------------------------- 4 Red
# A ninja in a red suit and hood, a dark headband with long streaming tails.

RED_SUIT = P("#e8433a", "#ff6f62", "#b8302a")
CHARCOAL = P("#3b3550", "#57507a", "#28233a")


def red_tails(fr):
    rx, ry = fr.rx, fr.ry
    wave = fr.get("tailWave", 0) * rx / 30
    stream = fr.get("tailStream", 0.5)  # 0 hangs down, 1 streams straight back
    x0, y0 = -0.86 * rx, -0.5 * ry
    from svg_shapes import limb
    reach = rx * (0.95 if not fr.big else 0.62)
    drop = rx * (1.0 - 0.6 * stream)
    a = limb([(x0, y0), (x0 - reach * 0.4, y0 + drop * 0.2 - 3 - wave), (x0 - reach * 0.75, y0 + drop * 0.55 + wave),
              (x0 - reach, y0 + drop * 0.7)], 0.2 * rx, CHARCOAL.base, sw=5)
    b = limb([(x0, y0 + 2), (x0 - reach * 0.3, y0 + drop * 0.45 + wave), (x0 - reach * 0.55, y0 + drop * 0.8 - wave),
              (x0 - reach * 0.7, y0 + drop * 1.1)], 0.18 * rx, CHARCOAL.shade, sw=5)
    return b + a


def red_mask(fr):
    if fr.view == "back":
        return []
    rx, ry, fx = fr.rx, fr.ry, fr.fx
    ey = fr.g["faceY"] * ry
    w = 1.55 * rx if fr.view == "side" else 1.6 * rx
    return shaded(rrect(fx + (0.04 * rx if fr.view == "side" else 0), ey, w, 0.62 * ry, 0.28 * ry),
                  P("#ffd3b0", "#ffe4cc", "#eab48a"), sw=4.5)


def red_band(fr):
    rx, ry, fx = fr.rx, fr.ry, fr.fx
    band = path("M%s Q%s %s L%s Q%s %s Z" % (pts(-1.02 * rx, -0.3 * ry), pts(0, -0.58 * ry), pts(1.02 * rx, -0.3 * ry),
                                             pts(0.98 * rx, -0.58 * ry), pts(0, -0.88 * ry), pts(-0.98 * rx, -0.58 * ry)),
                0, -0.55 * ry, 2.0 * rx, 0.5 * ry)
    out = shaded(band, CHARCOAL, sw=5)
    if fr.view != "back":
        out += shaded(rrect(fx * 0.9, -0.6 * ry, 0.5 * rx, 0.26 * ry, 0.06 * rx), P("#c9d3dc", "#eef3f7", "#9aa9bf"),
                      sw=4)
    else:
        out += shaded(ellipse(0, -0.6 * ry, 0.16 * rx), CHARCOAL, sw=4)
    return out


def red_sash(fr):
    g = fr.g
    cy, w, h, r = g["torso"]
    y = cy + h * 0.22
    out = shaded(rrect(g["cx"] + 1, y, w + 2, h * 0.2, 3), CHARCOAL, sw=5)
    if fr.view != "back":
        out += shaded(ellipse(g["cx"] + 6, y, h * 0.13, h * 0.12), CHARCOAL, sw=4)
    # The hood's collar: a darker wrap around the neck.
    return out


RED = Look(
    4, "red",
    skin=RED_SUIT, shirt=RED_SUIT, pants=RED_SUIT, shoes=CHARCOAL, hands=CHARCOAL, head_pal=RED_SUIT,
    blush=False, mouth=False,
    forms={"small": dict(head=(54, 30, 28), faceY=0.05), "big": dict(head=(95, 39, 38), faceY=0.05)},
    pieces={"head_back": red_tails, "face_under": red_mask, "head_over": red_band, "torso": red_sash},
)


# ---------------------------------------------------------------- 5 Captain
# A stout sea captain: white peaked hat, navy coat with gold buttons, a round nose.

NAVY = P("#2f4f8f", "#4a6bb0", "#213a6b")
WHITE = P("#f4f4f4", "#ffffff", "#c9d3dc")


def captain_hat(fr):
    rx, ry, fx = fr.rx, fr.ry, fr.fx
    out = []
    side = fr.view == "side"
    crown = path("M%s C%s %s %s C%s %s %s Z" % (
        pts(-1.0 * rx, -0.45 * ry), pts(-1.35 * rx, -1.0 * ry), pts(-0.6 * rx, -1.35 * ry), pts(0.15 * rx, -1.32 * ry),
        pts(1.1 * rx, -1.3 * ry), pts(1.35 * rx, -0.95 * ry), pts(1.0 * rx, -0.45 * ry)),
        0.05 * rx, -0.9 * ry, 2.5 * rx, 0.9 * ry)
    out += shaded(crown, WHITE)
    out += shaded(rrect(0, -0.5 * ry, 2.05 * rx, 0.3 * ry, 0.12 * ry), NAVY, sw=5)
    if fr.view != "back":
        if side:
            visor = "M%s Q%s %s Q%s %s Z" % (pts(0.2 * rx, -0.4 * ry), pts(1.3 * rx, -0.45 * ry), pts(1.45 * rx, -0.22 * ry),
                                            pts(0.9 * rx, -0.15 * ry), pts(0.2 * rx, -0.4 * ry))
            out += shaded(path(visor, 0.85 * rx, -0.3 * ry, 1.2 * rx, 0.3 * ry), P("#3a3340", "#57505e", "#241f29"), sw=5)
        else:
            visor = "M%s Q%s %s Q%s %s Z" % (pts(-0.8 * rx, -0.38 * ry), pts(0, -0.05 * ry), pts(0.8 * rx, -0.38 * ry),
                                            pts(0, -0.28 * ry), pts(-0.8 * rx, -0.38 * ry))
            out += flat(path(visor, 0, -0.28 * ry, 1.6 * rx, 0.3 * ry), "#3a3340", sw=5)
        bx = fx * 1.1
        out.append('<path d="%s" fill="%s" stroke="%s" stroke-width="4"/>' % (
            polyline_d(star_points(bx, -0.82 * ry, 0.24 * rx, 0.5), close=True), GOLD.base, INK))
    return out


def captain_hair(fr):
    rx, ry = fr.rx, fr.ry
    grey = P("#d9dde3", "#f2f4f7", "#aab2bd")
    if fr.view == "back":
        return []
    if fr.view == "side":
        return shaded(ellipse(-0.82 * rx, 0.0, 0.3 * rx, 0.4 * ry), grey, sw=5)
    return (shaded(ellipse(-0.95 * rx, 0.0, 0.22 * rx, 0.36 * ry), grey, sw=5) +
            shaded(ellipse(0.95 * rx, 0.0, 0.22 * rx, 0.36 * ry), grey, sw=5))


def captain_coat(fr):
    g = fr.g
    cy, w, h, r = g["torso"]
    out = []
    if fr.view == "back":
        return out
    x = g["cx"] + (5 if fr.view == "side" else 0)
    out.append(line([(x, cy - h / 2 + 3), (x, cy + h / 2 - 3)], NAVY.shade, 3))
    rows = 2 if not fr.big else 3
    for i in range(rows):
        y = cy - h * 0.22 + i * h * (0.5 / max(1, rows - 1))
        for dx in ((-6, 6) if fr.view == "front" else (4,)):
            out += flat(ellipse(x + dx * (1 if not fr.big else 1.4), y, 2.8 if not fr.big else 3.6), GOLD.base, sw=3)
    out += shaded(rrect(g["cx"] + 1, cy + h * 0.3, w + 1, h * 0.14, 2), P("#3a3340", "#57505e", "#241f29"), sw=4)
    out += flat(rrect(x, cy + h * 0.3, h * 0.16, h * 0.16, 2), GOLD.base, sw=3)
    return out


CAPTAIN = Look(
    5, "captain",
    skin=P("#e8b98c", "#f6d0ab", "#c9956a"), shirt=NAVY, pants=WHITE, shoes=P("#3a3340", "#57505e", "#241f29"),
    hands=P("#ffffff", "#ffffff", "#d8e2ea"), nose="#e8966a",
    forms={"small": dict(head=(55, 30, 28), torso=(87, 42, 30, 14), mouthY=0.6, hip=98),
           "big": dict(head=(97, 40, 38), torso=(164, 58, 78, 22), mouthY=0.6, shoulderFront=25)},
    pieces={"head_over": lambda fr: back_hair(fr, P("#d9dde3", "#f2f4f7", "#aab2bd")) + captain_hat(fr),
            "head_under": captain_hair, "torso": captain_coat},
)


# ---------------------------------------------------------------- 6 Thonas
# A little dinosaur: green, a snout, orange spikes down the back and a tail.

DINO = P("#4fbf5a", "#78d77e", "#339a42")
BELLY = P("#ffe07a", "#fff0b0", "#e8c050")
SPIKE = P("#ff9a3d", "#ffbb70", "#e07a20")


def dino_head(fr):
    rx, ry = fr.rx, fr.ry
    if fr.view == "side":
        d = "M%s C%s %s %s C%s %s %s C%s %s %s C%s %s %s Z" % (
            pts(-1.0 * rx, 0.1 * ry), pts(-1.0 * rx, -0.85 * ry), pts(-0.3 * rx, -1.0 * ry), pts(0.25 * rx, -0.92 * ry),
            pts(0.8 * rx, -0.85 * ry), pts(1.3 * rx, -0.35 * ry), pts(1.3 * rx, 0.25 * ry),
            pts(1.3 * rx, 0.8 * ry), pts(0.5 * rx, 1.0 * ry), pts(-0.1 * rx, 0.98 * ry),
            pts(-0.7 * rx, 0.95 * ry), pts(-1.0 * rx, 0.7 * ry), pts(-1.0 * rx, 0.1 * ry))
        return path(d, 0.15 * rx, 0, 2.3 * rx, 2.0 * ry)
    return ellipse(0, 0, rx * 1.08, ry)


def dino_spikes(fr):
    rx, ry = fr.rx, fr.ry
    out = []
    spikes = [(-0.2, -1.0, -10), (-0.62, -0.82, -38), (-0.92, -0.42, -65)]
    if fr.view != "side":
        spikes = [(0, -1.0, 0), (-0.45, -0.9, -25), (0.45, -0.9, 25)]
    for x, y, a in spikes:
        d = "M%s L%s L%s Z" % (pts(-0.2 * rx, 0.1 * ry), pts(0, -0.36 * ry), pts(0.2 * rx, 0.1 * ry))
        out += group_t(shaded(path(d, 0, -0.1 * ry, 0.4 * rx, 0.46 * ry), SPIKE, sw=5),
                       "translate(%s %s) rotate(%s)" % (num(x * rx), num(y * ry), a))
    return out


def group_t(items, t):
    return ['<g transform="%s">' % t] + items + ["</g>"]


def dino_nostrils(fr):
    if fr.view == "back":
        return []
    rx, ry = fr.rx, fr.ry
    if fr.view == "side":
        return [ellipse(1.05 * rx, 0.1 * ry, 0.07 * rx, 0.05 * ry).element('fill="%s"' % DINO.shade)]
    return [ellipse(x * rx, 0.35 * ry, 0.06 * rx, 0.045 * ry).element('fill="%s"' % DINO.shade) for x in (-0.15, 0.15)]


def dino_tail(fr):
    g = fr.g
    k = 1 if not fr.big else 1.35
    x, y = g["cx"] - 6 * k, g["hip"] - 6 * k
    if fr.view == "front":
        return []
    d = "M%s Q%s %s Q%s %s Q%s %s Z" % (pts(x + 4 * k, y - 10 * k), pts(x - 16 * k, y - 8 * k), pts(x - 34 * k, y + 8 * k),
                                        pts(x - 14 * k, y + 10 * k), pts(x + 6 * k, y + 8 * k),
                                        pts(x + 8 * k, y), pts(x + 4 * k, y - 10 * k))
    out = []
    for sx, sy, a in ((-12, -10, -30), (-24, -3, -55)):
        sd = "M%s L%s L%s Z" % (pts(-4 * k, 2 * k), pts(0, -8 * k), pts(4 * k, 2 * k))
        out += group_t(shaded(path(sd, 0, -3 * k, 8 * k, 10 * k), SPIKE, sw=4.5),
                       "translate(%s %s) rotate(%s)" % (num(x + sx * k), num(y + sy * k), a))
    out += shaded(path(d, x - 12 * k, y, 40 * k, 20 * k), DINO)
    return out


def dino_back_spikes(fr):
    g = fr.g
    cy, w, h, r = g["torso"]
    if fr.view == "front":
        return []
    out = []
    k = 1 if not fr.big else 1.6
    for i in range(2 if not fr.big else 3):
        y = cy - h * 0.25 + i * 11 * k
        x = g["cx"] - w / 2 + 1
        d = "M%s L%s L%s Z" % (pts(2 * k, -5 * k), pts(-8 * k, 0), pts(2 * k, 5 * k))
        out += group_t(shaded(path(d, -2 * k, 0, 10 * k, 10 * k), SPIKE, sw=4.5), "translate(%s %s)" % (num(x), num(y)))
    return out


def dino_belly(fr):
    g = fr.g
    cy, w, h, r = g["torso"]
    if fr.view == "back":
        return []
    x = g["cx"] + (4 if fr.view == "side" else 0)
    out = shaded(ellipse(x, cy + 2, w * 0.33, h * 0.4), BELLY, sw=4)
    for i in (-1, 0, 1):
        out.append(line([(x - w * 0.2, cy + 2 + i * h * 0.16), (x + w * 0.2, cy + 2 + i * h * 0.16)], BELLY.shade, 2.2))
    return out


THONAS = Look(
    6, "thonas",
    skin=DINO, shirt=DINO, pants=DINO, shoes=P("#339a42", "#4fbf5a", "#267a33"), hands=DINO, head_pal=DINO,
    forms={"small": dict(head=(55, 29, 27), headShape=dino_head, faceShift=0.3, torso=(87, 38, 30, 14)),
           "big": dict(head=(96, 38, 36), headShape=dino_head, faceShift=0.3, torso=(164, 50, 78, 20))},
    pieces={"head_under": dino_spikes, "face_under": dino_nostrils, "tail": dino_tail, "back": dino_back_spikes,
            "torso": dino_belly},
)


# ---------------------------------------------------------------- 7 Robert
# A friendly robot: boxy tin head with a screen face, an antenna, a chest panel.

METAL = P("#b9c4d0", "#dbe3ea", "#8593a3")
STEEL = ROCK


def robot_antenna(fr):
    rx, ry = fr.rx, fr.ry
    out = [line([(0, -ry), (0.1 * rx, -1.45 * ry)], INK, 7), line([(0, -ry), (0.1 * rx, -1.45 * ry)], STEEL.base, 3)]
    out += shaded(ellipse(0.1 * rx, -1.52 * ry, 0.2 * rx), P("#e8433a", "#ff8a80", "#b8302a"), sw=5)
    for sx in (-1, 1):
        out += shaded(rrect(sx * 1.02 * rx, 0.05 * ry, 0.24 * rx, 0.5 * ry, 0.08 * rx), STEEL, sw=5)
    return out


def robot_screen(fr):
    if fr.view == "back":
        rx, ry = fr.rx, fr.ry
        return [line([(-0.5 * rx, y * ry), (0.5 * rx, y * ry)], METAL.shade, 3) for y in (-0.2, 0.05, 0.3)]
    rx, ry, fx = fr.rx, fr.ry, fr.fx
    return flat(rrect(fx + 0.02 * rx, 0.2 * ry, 1.5 * rx, 1.15 * ry, 0.3 * rx), "#24324a", sw=4.5)


def robot_panel(fr):
    g = fr.g
    cy, w, h, r = g["torso"]
    if fr.view == "back":
        return []
    x = g["cx"] + (3 if fr.view == "side" else 0)
    k = 1 if not fr.big else 1.5
    out = flat(rrect(x, cy, w * 0.6, h * 0.45, 4 * k), "#dbe3ea", sw=4)
    for i, c in enumerate(("#e8433a", "#ffd23f", "#5dbb3f")):
        out += flat(ellipse(x - 7 * k + i * 7 * k, cy, 2.6 * k), c, sw=2.5)
    return out


ROBERT = Look(
    7, "robert",
    skin=METAL, shirt=METAL, pants=STEEL, shoes=P("#4e5a6e", "#6b7890", "#39424f"), hands=METAL, sleeves=STEEL,
    head_pal=METAL, eyes="robot", blush=False,
    forms={"small": dict(head=(53, 31, 27), headShape="rect", headR=11, torso=(87, 40, 30, 7), faceY=0.15,
                         mouthY=0.45, eyeScale=1.0),
           "big": dict(head=(95, 41, 36), headShape="rect", headR=15, torso=(164, 54, 78, 10), faceY=0.15,
                       mouthY=0.45)},
    pieces={"head_back": robot_antenna, "face_under": robot_screen, "torso": robot_panel},
)


# ---------------------------------------------------------------- 8 Jacob
# A little knight: a round steel helmet with an open face and a red plume,
# a purple tunic with a gold emblem.

PLUME = P("#e8433a", "#ff6f62", "#b8302a")
TUNIC = P("#7a4fc4", "#9b72e0", "#5a35a0")
HELM = P("#a9b6c6", "#d0dae6", "#7d8ca3")


def knight_plume(fr):
    rx, ry = fr.rx, fr.ry
    d = "M%s C%s %s %s Q%s Q%s Q%s C%s %s %s Z" % (
        pts(0.2 * rx, -0.95 * ry), pts(0.1 * rx, -1.6 * ry), pts(-0.9 * rx, -1.7 * ry), pts(-1.45 * rx, -1.1 * ry),
        pts(-1.1 * rx, -1.2 * ry, -1.2 * rx, -0.85 * ry),
        pts(-0.85 * rx, -1.05 * ry, -0.75 * rx, -0.75 * ry),
        pts(-0.5 * rx, -1.05 * ry, -0.3 * rx, -0.9 * ry),
        pts(-0.2 * rx, -0.95 * ry), pts(0, -0.95 * ry), pts(0.2 * rx, -0.95 * ry))
    return shaded(path(d, -0.6 * rx, -1.25 * ry, 1.7 * rx, 0.8 * ry), PLUME)


def knight_face(fr):
    rx, ry, fx = fr.rx, fr.ry, fr.fx
    if fr.view == "back":
        return [line([(0, -0.95 * ry), (0, 0.9 * ry)], HELM.shade, 4)]
    out = shaded(rrect(fx + 0.02 * rx, 0.22 * ry, 1.5 * rx, 1.05 * ry, 0.42 * rx), P("#ffd3b0", "#ffe4cc", "#eab48a"),
                 sw=5)
    out.append(line([(fx * 0.6, -0.98 * ry), (fx * 0.8, -0.36 * ry)], HELM.shade, 4))
    for x in (-0.85, 0.85):
        out += flat(ellipse(x * rx + fx * 0.3, 0.55 * ry, 0.07 * rx), HELM.hi, sw=2.5)
    return out


def knight_tunic(fr):
    g = fr.g
    cy, w, h, r = g["torso"]
    out = shaded(rrect(g["cx"] + 1, cy + h * 0.08, w + 3, h * 0.85, r * 0.8), TUNIC)
    out += shaded(rrect(g["cx"] + 1, cy + h * 0.26, w + 4, h * 0.13, 2), GOLD, sw=4)
    if fr.view != "back":
        x = g["cx"] + (4 if fr.view == "side" else 0)
        k = 1 if not fr.big else 1.5
        d = "M%s L%s L%s L%s Z" % (pts(x, cy - 9 * k), pts(x + 6 * k, cy - 2 * k), pts(x, cy + 5 * k),
                                   pts(x - 6 * k, cy - 2 * k))
        out += flat(path(d, x, cy - 2 * k, 12 * k, 14 * k), GOLD.base, sw=3.5)
    return out


JACOB = Look(
    8, "jacob",
    skin=P("#ffd3b0", "#ffe4cc", "#eab48a"), shirt=HELM, pants=HELM, shoes=STEEL, hands=STEEL, sleeves=HELM,
    head_pal=HELM, torso_pal=HELM,
    forms={"small": dict(head=(54, 31, 29), faceY=0.2, mouthY=0.4, eyeScale=0.95),
           "big": dict(head=(95, 40, 38), faceY=0.2, mouthY=0.42, eyeScale=0.95)},
    pieces={"head_back": knight_plume, "face_under": knight_face, "torso": knight_tunic},
)


# ---------------------------------------------------------------- 9 Bagio
# A panda: white with black ears, eye patches and limbs, a bamboo-green scarf.

PANDA_W = P("#f7f7f2", "#ffffff", "#d6d9d2")
PANDA_B = P("#3a343f", "#57505e", "#241f29")
SCARF = GRASS


def panda_ears(fr):
    rx, ry = fr.rx, fr.ry
    shift = -0.1 * rx if fr.view == "side" else 0
    out = []
    for sx in (-1, 1):
        out += shaded(ellipse(sx * 0.75 * rx + shift, -0.8 * ry, 0.33 * rx), PANDA_B, sw=5)
    return out


def panda_patches(fr):
    if fr.view == "back":
        return []
    rx, ry, fx = fr.rx, fr.ry, fr.fx
    ey = fr.g["faceY"] * ry
    out = []
    for sx in (-1, 1):
        e = ellipse(fx + sx * 0.36 * rx, ey + 0.04 * ry, 0.3 * rx, 0.36 * ry)
        out.append('<g transform="rotate(%s %s %s)">' % (num(sx * 25), num(e.cx), num(e.cy)))
        out.append(e.element('fill="%s"' % PANDA_B.base))
        out.append("</g>")
    return out


def panda_scarf(fr):
    g = fr.g
    cy, w, h, r = g["torso"]
    top = cy - h / 2
    k = 1 if not fr.big else 1.4
    out = []
    if fr.view != "front":
        tail = "M%s L%s L%s L%s Z" % (pts(g["cx"] - 6 * k, top + 4 * k), pts(g["cx"] - 20 * k, top + 16 * k),
                                      pts(g["cx"] - 14 * k, top + 22 * k), pts(g["cx"] + 2 * k, top + 8 * k))
        out += shaded(path(tail, g["cx"] - 10 * k, top + 13 * k, 22 * k, 18 * k), SCARF, sw=5)
    out += shaded(rrect(g["cx"] + 1, top + 4 * k, w + 6, 11 * k, 5 * k), SCARF, sw=5)
    if fr.view != "back":
        out.append(line([(g["cx"] - w * 0.3, top + 4 * k), (g["cx"] + w * 0.35, top + 4 * k)], SCARF.hi, 2.5))
    return out


def panda_belly(fr):
    g = fr.g
    cy, w, h, r = g["torso"]
    if fr.view == "back":
        return []
    return [ellipse(g["cx"] + 3, cy + h * 0.12, w * 0.3, h * 0.3).element('fill="%s"' % PANDA_W.hi)]


def panda_torso(fr):
    return panda_belly(fr) + panda_scarf(fr)


BAGIO = Look(
    9, "bagio",
    skin=PANDA_W, shirt=PANDA_W, pants=PANDA_B, shoes=PANDA_B, hands=PANDA_B, sleeves=PANDA_B, head_pal=PANDA_W,
    nose=PANDA_B.base,
    forms={"small": dict(head=(55, 32, 29), torso=(87, 42, 30, 15), mouthY=0.58),
           "big": dict(head=(96, 42, 38), torso=(164, 56, 78, 24), mouthY=0.58, shoulderFront=24)},
    pieces={"head_under": panda_ears, "face_under": panda_patches, "torso": panda_torso},
)

ALL = [RILO, LUICI, MONGA, MIRUBI, RED, CAPTAIN, THONAS, ROBERT, JACOB, BAGIO]
