"""The cast's puppet: one body plan (head, torso, two arms, two legs, shoes)
posed by joint angles and drawn as a flat SVG frame. A character supplies
its colours, its proportions per form and the pieces that make its look
(hats, ears, tails...) in named layers; a pose supplies angles, eyes, mouth
and view. The small form fills a 128x128 box, the big form 128x256; feet
rest on the box's bottom edge so both forms stand on the same line.

Angles are degrees. Arms and legs: 0 hangs straight down, positive swings
forward (towards +x, the way the character faces) in the side view and
outwards in the front and back views. Elbows bend forward, knees backward."""

import math

from fit import fit_transform
from house_style import INK, OUTLINE_WIDTH, Pal, num
from svg_shapes import document, ellipse, flat, group, limb, line, rrect, shaded

# Proportions of each form, viewBox units. Characters override entries.
FORMS = {
    "small": dict(width=128, height=128, ground=122, cx=64, hip=97,
                  thigh=8, shin=8, legW=10, shoeRx=11, shoeRy=6.5,
                  torso=(86, 36, 30, 12), shoulderY=79, shoulderSide=(-5, 7), shoulderFront=16,
                  upperArm=10, foreArm=10, armW=9, handR=6.5,
                  head=(50, 31, 29), headShape="ellipse", headR=0,
                  faceY=0.08, faceShift=0.2, eyeScale=1.0, mouthY=0.5),
    "big": dict(width=128, height=256, ground=250, cx=64, hip=195,
                thigh=22, shin=22, legW=15, shoeRx=14.5, shoeRy=8,
                torso=(164, 48, 78, 18), shoulderY=138, shoulderSide=(-7, 9), shoulderFront=21,
                upperArm=26, foreArm=24, armW=14, handR=10,
                head=(94, 40, 38), headShape="ellipse", headR=0,
                faceY=0.08, faceShift=0.2, eyeScale=1.0, mouthY=0.5),
}

DARK = INK
MOUTH_FILL = "#8a2a1c"
TONGUE = "#ff7a8a"
BLUSH = "#ff6f6f"


def rad(deg):
    return math.radians(deg)


def step(p, length, angle):
    """From point p, `length` along a limb angle (0 = down, + = towards +x)."""
    return (p[0] + length * math.sin(rad(angle)), p[1] + length * math.cos(rad(angle)))


class Frame:
    """Everything a look's pieces need to draw themselves for one frame."""

    def __init__(self, look, form, pose):
        self.look, self.form, self.pose = look, form, pose
        g = dict(FORMS[form])
        g.update(look.forms.get(form, {}))
        self.g = g
        self.view = pose.get("view", "side")
        hy, hrx, hry = g["head"]
        self.head = (g["cx"] + pose.get("headDx", 0), hy)
        self.rx, self.ry = hrx, hry
        self.fx = g["faceShift"] * hrx if self.view == "side" else 0.0
        self.big = form == "big"
        self.s = 1.0 if form == "small" else 1.25  # detail scale for accessories

    def get(self, key, default=None):
        return self.pose.get(key, default)


class Look:
    """A character's colours, proportions and pieces.

    pieces: {layer: fn(frame) -> [svg]} with layers
      tail (whole-figure frame, behind everything), back (upper body, behind),
      head_back (head frame, behind the body), torso (upper body, over the
      torso), head_under (head frame, under the head), face_under (over the
      head, under the eyes), head_over (over the face), front (over all)."""

    def __init__(self, cid, name, skin, shirt, pants, shoes, hands=None, sleeves=None, legs=None,
                 forms=None, pieces=None, eyes="normal", blush=True, mouth=True, head_pal=None,
                 torso_pal=None, far_arm=None, far_leg=None, lashes=False, nose=None, tilt_scale=1.0):
        self.cid, self.name = cid, name
        self.skin, self.shirt, self.pants, self.shoes = skin, shirt, pants, shoes
        self.hands = hands or skin
        self.sleeves = sleeves or shirt
        self.legs = legs or pants
        self.head_pal = head_pal or skin
        self.torso_pal = torso_pal or shirt
        self.far_arm = far_arm or self.sleeves.shade
        self.far_leg = far_leg or self.legs.shade
        self.forms = forms or {}
        self.pieces = pieces or {}
        self.eyes, self.blush, self.mouth = eyes, blush, mouth
        self.lashes, self.nose = lashes, nose
        self.tilt_scale = tilt_scale  # round bodies lean less

    def piece(self, layer, fr):
        fn = self.pieces.get(layer)
        return fn(fr) if fn else []


# ---------------------------------------------------------------- limbs

def arm_points(fr, side):
    """Shoulder, elbow and hand of the near ('n') or far ('f') arm, in the
    upper-body frame."""
    g, p = fr.g, fr.pose
    a, e = p.get("armN" if side == "n" else "armF", (8, 10))
    if fr.view == "side":
        off = g["shoulderSide"][0 if side == "n" else 1]
        sx, sign = g["cx"] + off, 1
    else:
        sign = 1 if side == "n" else -1
        sx = g["cx"] + sign * g["shoulderFront"]
    s = (sx, g["shoulderY"])
    target = p.get("reachN" if side == "n" else "reachF")
    if target and fr.view == "side":
        a, e = reach(fr, s, target)
    el = step(s, g["upperArm"], sign * a)
    hand = step(el, g["foreArm"], sign * (a + e))
    return s, el, hand


def reach(fr, shoulder, target):
    """Arm angles that put the hand on `target` (picture coordinates, before
    the figure's dx/dy move), elbow bent forwards; out of reach it points."""
    g, p = fr.g, fr.pose
    tx, ty = target[0] - p.get("dx", 0), target[1] - p.get("dy", 0)
    # Into the upper body's frame, which is turned by the tilt about the hip.
    t = -rad(p.get("tilt", 0) * fr.look.tilt_scale)
    hx, hy = g["cx"], g["hip"]
    tx, ty = (hx + (tx - hx) * math.cos(t) - (ty - hy) * math.sin(t),
              hy + (tx - hx) * math.sin(t) + (ty - hy) * math.cos(t))
    l1, l2 = g["upperArm"], g["foreArm"]
    dx, dy = tx - shoulder[0], ty - shoulder[1]
    d = min(max(math.hypot(dx, dy), abs(l1 - l2) + 0.01), l1 + l2 - 0.01)
    toward = math.degrees(math.atan2(dx, dy))
    alpha = math.degrees(math.acos((l1 * l1 + d * d - l2 * l2) / (2 * l1 * d)))
    beta = math.degrees(math.acos((l2 * l2 + d * d - l1 * l1) / (2 * l2 * d)))
    return toward - alpha, alpha + beta


def draw_arm(fr, side):
    look, g = fr.look, fr.g
    s, el, hand = arm_points(fr, side)
    far = side == "f" and fr.view == "side"
    colour = look.far_arm if far else look.sleeves.base
    items = limb([s, el, hand], g["armW"], colour)
    hp = look.hands
    items += flat(ellipse(hand[0], hand[1], g["handR"]), hp.shade if far else hp.base, sw=OUTLINE_WIDTH - 1)
    if not far:
        items.append('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (
            num(hand[0] - g["handR"] * 0.3), num(hand[1] - g["handR"] * 0.3), num(g["handR"] * 0.35), hp.hi))
    return items


def draw_leg(fr, side):
    look, g, p = fr.look, fr.g, fr.pose
    a, k = p.get("legN" if side == "n" else "legF", (0, 0))
    if fr.view == "side":
        hipx = g["cx"] + (-4 if side == "n" else 6) * (1 if not fr.big else 1.3)
        sign = 1
    else:
        sign = 1 if side == "n" else -1
        hipx = g["cx"] + sign * g.get("hipFront", g["torso"][1] * 0.22 if g["torso"] else 12)
    hip = (hipx, g["hip"])
    knee = step(hip, g["thigh"], sign * a)
    shin = sign * (a - k)
    ankle = step(knee, g["shin"], shin)
    far = side == "f" and fr.view == "side"
    colour = look.far_leg if far else look.legs.base
    items = limb([hip, knee, ankle], g["legW"], colour)
    # The shoe points along the foot: perpendicular to the shin, forwards.
    if fr.view == "side":
        turn, fwd = -shin, g["shoeRx"] * 0.35
    else:
        turn, fwd = -shin * 0.5, sign * g["shoeRx"] * 0.15
    sp = look.shoes
    shoe = ellipse(ankle[0] + fwd, ankle[1] + g["shoeRy"] * 0.45 + 1, g["shoeRx"], g["shoeRy"])
    body = shaded(shoe, Pal(sp.shade, sp.shade, sp.shade) if far else sp, sw=OUTLINE_WIDTH - 0.5)
    items += group(body, "rotate(%s %s %s)" % (num(turn), num(ankle[0]), num(ankle[1])))
    return items


# ---------------------------------------------------------------- face

def draw_eye(fr, x, y, w, h, style, far):
    """One eye centred at (x, y) with half sizes w, h, in the head frame."""
    look = fr.look
    t = 3.2 if not fr.big else 3.8
    look_dx = w * 0.28 if fr.view == "side" else 0
    if look.eyes == "robot":
        if style in ("x",):
            return [line([(x - w, y - h * 0.6), (x + w, y + h * 0.6)], "#7fe0ff", t + 1),
                    line([(x - w, y + h * 0.6), (x + w, y - h * 0.6)], "#7fe0ff", t + 1)]
        if style in ("blink", "happy", "tight"):
            return [line([(x - w, y + 1), (x + w, y + 1)], "#7fe0ff", t + 1.5)]
        k = 1.25 if style == "wide" else 1.0
        return ['<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="#7fe0ff"/>' % (
                    num(x - w * 0.8 * k), num(y - h * 0.75 * k), num(1.6 * w * k), num(1.5 * h * k), num(w * 0.5)),
                '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="#e6fbff"/>' % (
                    num(x - w * 0.45 * k + look_dx), num(y - h * 0.55 * k), num(w * 0.55), num(h * 0.5), num(w * 0.2))]
    if style == "blink":
        return [line([(x - w, y + h * 0.1), (x, y + h * 0.45), (x + w, y + h * 0.1)], DARK, t)]
    if style == "happy":
        return [line([(x - w, y + h * 0.35), (x, y - h * 0.45), (x + w, y + h * 0.35)], DARK, t)]
    if style == "tight":
        d = 1 if x >= fr.fx else -1
        return [line([(x - w * d, y - h * 0.55), (x + w * 0.7 * d, y), (x - w * d, y + h * 0.55)], DARK, t)]
    if style == "x":
        return [line([(x - w * 0.8, y - h * 0.6), (x + w * 0.8, y + h * 0.6)], DARK, t),
                line([(x - w * 0.8, y + h * 0.6), (x + w * 0.8, y - h * 0.6)], DARK, t)]
    wide = style == "wide"
    ew, eh = (w * 1.15, h * 1.1) if wide else (w, h)
    if far and fr.view == "side":
        ew *= 0.85
    pr = 0.38 if wide else 0.6
    items = ['<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#ffffff" stroke="%s" stroke-width="%s"/>' % (
        num(x), num(y), num(ew), num(eh), DARK, num(t * 0.9))]
    px = x + (look_dx if not wide else look_dx * 0.5)
    py = y + eh * 0.12
    items.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"/>' % (
        num(px), num(py), num(ew * pr), num(eh * (pr + 0.08)), DARK))
    items.append('<circle cx="%s" cy="%s" r="%s" fill="#ffffff"/>' % (
        num(px + ew * pr * 0.35), num(py - eh * pr * 0.45), num(max(1.2, ew * pr * 0.38))))
    if fr.look.lashes and style in ("open", "wide", "determined"):
        ox = x + ew * (0.75 if x > fr.fx else -0.75)
        d = 1 if x > fr.fx else -1
        items.append(line([(ox, y - eh * 0.7), (ox + d * ew * 0.45, y - eh * 1.05)], DARK, t * 0.9))
        items.append(line([(ox - d * ew * 0.25, y - eh * 0.92), (ox + d * ew * 0.05, y - eh * 1.35)], DARK, t * 0.9))
    if style == "determined":
        items.append(line([(x - ew * 1.0, y - eh * 1.35 - (0 if x > fr.fx else 2)),
                           (x + ew * 0.9, y - eh * 1.05 - (2 if x > fr.fx else 0))], DARK, t))
    return items


def draw_mouth(fr, x, y, style):
    s = fr.rx / 31.0
    t = 3.4 if not fr.big else 4
    w = 6.5 * s
    look = fr.look
    if look.eyes == "robot":
        c = "#7fe0ff"
        if style in ("o", "ouch", "grin"):
            return ['<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s"/>' % (
                num(x - w * 0.8), num(y - w * 0.35), num(w * 1.6), num(w * 0.9), num(w * 0.3), c)]
        if style == "flat":
            return [line([(x - w * 0.7, y), (x + w * 0.7, y)], c, t)]
        return [line([(x - w, y - w * 0.2), (x - w * 0.4, y + w * 0.3), (x + w * 0.4, y + w * 0.3),
                       (x + w, y - w * 0.2)], c, t)]
    if style == "smile":
        return ['<path d="M%s %s Q%s %s %s %s" fill="none" stroke="%s" stroke-width="%s"/>' % (
            num(x - w), num(y - w * 0.25), num(x), num(y + w * 0.75), num(x + w), num(y - w * 0.25), DARK, num(t))]
    if style == "grin":
        d = "M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            num(x - w * 1.1), num(y - w * 0.4), num(x), num(y - w * 0.05), num(x + w * 1.1), num(y - w * 0.4),
            num(x), num(y + w * 1.5), num(x - w * 1.1), num(y - w * 0.4))
        return ['<path d="%s" fill="%s" stroke="%s" stroke-width="%s"/>' % (
                    d, MOUTH_FILL, DARK, num(t * 0.85)),
                '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"/>' % (
                    num(x + w * 0.1), num(y + w * 0.62), num(w * 0.5), num(w * 0.28), TONGUE)]
    if style == "o":
        return ['<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" stroke="%s" stroke-width="%s"/>' % (
            num(x), num(y + w * 0.2), num(w * 0.45), num(w * 0.6), MOUTH_FILL, DARK, num(t * 0.8))]
    if style == "ouch":
        pts = [(x - w, y + w * 0.3), (x - w * 0.5, y - w * 0.1), (x, y + w * 0.3), (x + w * 0.5, y - w * 0.1),
               (x + w, y + w * 0.3)]
        return [line(pts, DARK, t)]
    if style == "flat":
        return [line([(x - w * 0.6, y + w * 0.1), (x + w * 0.6, y + w * 0.1)], DARK, t)]
    return []


def draw_face(fr):
    if fr.view == "back":
        return []
    look, g, p = fr.look, fr.g, fr.pose
    rx, ry = fr.rx, fr.ry
    fx, ey = fr.fx, g["faceY"] * ry
    ew = 0.19 * rx * g["eyeScale"]
    eh = ew * 1.3
    spread = 0.36 * rx
    style = p.get("eyes", "open")
    items = []
    if look.blush and style != "x":
        for bx in (fx - 0.62 * rx, fx + 0.6 * rx):
            items.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" opacity="0.5"/>' % (
                num(bx), num(ey + 0.42 * rx), num(0.14 * rx), num(0.09 * rx), BLUSH))
    items += draw_eye(fr, fx - spread, ey, ew, eh, style, True)
    items += draw_eye(fr, fx + spread, ey, ew, eh, style, False)
    if look.nose:
        items.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" stroke="%s" stroke-width="%s"/>' % (
            num(fx + 0.1 * rx), num(ey + 0.36 * rx), num(0.15 * rx), num(0.11 * rx), look.nose, DARK,
            num(3 if not fr.big else 3.5)))
    if look.mouth:
        items += draw_mouth(fr, fx + 0.04 * rx, ey + g["mouthY"] * rx, p.get("mouth", "smile"))
    return items


# ---------------------------------------------------------------- body

def head_shape(fr):
    hx, hy = fr.head
    g = fr.g
    if g["headShape"] == "rect":
        return rrect(0, 0, 2 * fr.rx, 2 * fr.ry, g["headR"])
    if callable(g["headShape"]):
        return g["headShape"](fr)
    return ellipse(0, 0, fr.rx, fr.ry)


def draw_torso(fr):
    g, look = fr.g, fr.look
    if g["torso"] is None:
        return []
    cy, w, h, r = g["torso"]
    return shaded(rrect(g["cx"] + (1 if fr.view == "side" else 0), cy, w, h, r), look.torso_pal)


def draw_frame(look, form, pose):
    """The drawing of one frame as a list of SVG elements, and the picture's
    width and height. A pose may hold per-form overrides under the form's name."""
    if form in pose:
        pose = dict(pose, **pose[form])
    fr = Frame(look, form, pose)
    g, p = fr.g, pose
    W, H = g["width"], g["height"]
    hx, hy = fr.head
    upper_t = "rotate(%s %s %s)" % (num(p.get("tilt", 0) * look.tilt_scale), num(g["cx"]), num(g["hip"]))
    head_t = "translate(%s %s) rotate(%s)" % (num(hx), num(hy), num(p.get("headTilt", 0)))

    upper = []
    upper += look.piece("back", fr)
    upper += group(look.piece("head_back", fr), head_t)
    side_view = fr.view == "side"
    if fr.view != "front":
        upper += draw_arm(fr, "f")
    if fr.view == "back":
        upper += draw_arm(fr, "n")
    upper += draw_torso(fr)
    upper += look.piece("torso", fr)
    head = []
    head += look.piece("head_under", fr)
    head += shaded(head_shape(fr), look.head_pal)
    head += look.piece("face_under", fr)
    head += draw_face(fr)
    head += look.piece("head_over", fr)
    upper += group(head, head_t)
    if fr.view == "front":
        upper += draw_arm(fr, "f")
    if fr.view != "back":
        upper += draw_arm(fr, "n")
    upper += look.piece("front", fr)

    body = []
    body += look.piece("tail", fr)
    body += draw_leg(fr, "f")
    body += draw_leg(fr, "n")
    body += group(upper, upper_t)
    body += p.get("extra", lambda fr: [])(fr)

    # Whole-figure moves: squash about the feet, spin about the middle, offset.
    t = []
    dx, dy = p.get("dx", 0), p.get("dy", 0)
    if dx or dy:
        t.append("translate(%s %s)" % (num(dx), num(dy)))
    if p.get("rot"):
        t.append("rotate(%s %s %s)" % (num(p["rot"]), num(g["cx"]), num(p.get("rotY", H * 0.56))))
    if p.get("mirror"):
        t.append("translate(%s 0) scale(-1 1)" % num(W))
    if p.get("squash"):
        sx, sy = p["squash"]
        gy = g["ground"]
        t.append("translate(%s %s) scale(%s %s) translate(%s %s)" % (
            num(g["cx"]), num(gy), "%.3f" % sx, "%.3f" % sy, num(-g["cx"]), num(-gy)))
    return (group(body, " ".join(t)) if t else body), W, H


def draw_frames(look, form, poses):
    """SVG documents of poses that play together, kept inside the box by one
    shared move so that the figure does not jump between them."""
    drawn = [draw_frame(look, form, pose) for pose in poses]
    W, H = drawn[0][1], drawn[0][2]
    move = fit_transform([item for items, _, _ in drawn for item in items], W, H)
    return [document(W, H, group(items, move)) for items, _, _ in drawn]
