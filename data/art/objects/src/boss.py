"""The dragon boss (3 x 3 units, faces right): walk frames, the fire-breathing
pose, the hit flinch and the knocked-out look, and its fireball."""

from house_style import *
from lib import *
from registry import add, section

BELLY = Pal("#ffd98a", "#fff0c4", "#f0b850")
MEMBRANE = Pal("#ff9a4a", "#ffbf7a", "#e0702a")


def dragon(frame=0, mode="walk"):
    """mode: walk, attack, hit or dead."""
    step = [0, 1][frame] if mode == "walk" else 0
    p = []
    # Wing behind the body.
    wing = path("M150 150 Q110 40 40 30 Q64 60 56 90 Q30 84 14 100 Q46 118 44 150 Q24 156 16 176 Q70 176 120 210 Z",
                   (14, 30, 136, 180))
    p.append(banded(wing, MEMBRANE, 8))
    p.append(curve("M150 150 Q110 40 40 30", DRAGON.shade, 12))
    p.append(curve("M150 150 Q110 40 40 30", INK, 4, opacity=0.6))
    for d in ("M140 160 Q90 100 56 90", "M132 180 Q84 140 44 150"):
        p.append(curve(d, DRAGON.shade, 7))
    # Tail with a spade tip.
    tail = "M110 300 Q40 330 30 280 Q24 246 50 226"
    p.append(curve(tail, INK, 42))
    p.append(curve(tail, DRAGON.base, 30))
    p.append(curve("M100 296 Q50 316 40 280", DRAGON.shade, 8))
    p.append(banded(closed_path([(50, 240), (18, 196), (76, 212)]), HORN, 6, depth=0.5))
    # Back leg, body, front leg.
    lx = [(-10, 10), (10, -10)][step]
    p.append(banded(rect(120 + lx[0], 290, 58, 80, 24), DRAGON, 7))
    p.append(banded(ellipse(180, 236, 104, 100), DRAGON, 8))
    p.append(banded(ellipse(214, 258, 58, 74), BELLY, 7))
    for y in (214, 244, 274, 304):
        p.append(curve("M168 %d Q214 %d 260 %d" % (y, y + 10, y), BELLY.shade, 6))
    p.append(banded(rect(200 + lx[1], 296, 62, 76, 24), DRAGON, 7))
    for fx in (124 + lx[0], 204 + lx[1]):
        for k in range(3):
            p.append(flat(closed_path([(fx + 6 + k * 18, 362), (fx + 14 + k * 18, 382), (fx + 22 + k * 18, 362)]), HORN.base, 4))
    # Back spikes.
    for x, y in [(96, 156), (120, 132), (150, 118), (184, 112)]:
        p.append(banded(closed_path([(x - 16, y + 14), (x - 2, y - 24), (x + 16, y + 10)]), HORN, 5, depth=0.5))
    # Front arm.
    arm_end = (300, 214) if mode != "attack" else (316, 196)
    p.append(curve("M240 200 Q270 220 %d %d" % arm_end, INK, 34))
    p.append(curve("M240 200 Q270 220 %d %d" % arm_end, DRAGON.base, 22))
    for k in range(3):
        x, y = arm_end
        p.append(flat(closed_path([(x + 4, y - 12 + k * 10), (x + 20, y - 8 + k * 12), (x + 4, y - 2 + k * 10)]), HORN.base, 3.5))
    # Head.
    hx, hy = 266, 118
    if mode == "hit":
        hx, hy = 258, 126
    p.append(banded(closed_path([(hx - 40, hy - 40), (hx - 80, hy - 96), (hx - 16, hy - 54)]), HORN, 6, depth=0.5))
    p.append(banded(closed_path([(hx - 6, hy - 48), (hx - 20, hy - 108), (hx + 22, hy - 50)]), HORN, 6, depth=0.5))
    if mode == "attack":
        jaw = path("M%d %d Q%d %d %d %d Q%d %d %d %d Z" % (hx - 30, hy + 20, hx + 40, hy + 90, hx + 96, hy + 58,
                                                              hx + 60, hy + 40, hx - 30, hy + 20), (hx - 30, hy + 20, 126, 70))
        p.append(banded(jaw, DRAGON, 7))
        p.append(path("M%d %d Q%d %d %d %d Q%d %d %d %d Z" % (hx - 10, hy + 18, hx + 50, hy + 50, hx + 90, hy + 44,
                                                                 hx + 50, hy + 10, hx - 10, hy + 18), (hx - 10, hy + 10, 100, 40)).el(
            fill="#7a1f1f"))
        p.append(ellipse(hx + 60, hy + 32, 20, 10).el(fill=FIRE.hi))
    head = path("M%d %d Q%d %d %d %d Q%d %d %d %d Q%d %d %d %d Q%d %d %d %d Q%d %d %d %d Z" % (
        hx - 62, hy + 10, hx - 64, hy - 52, hx, hy - 56, hx + 50, hy - 58, hx + 78, hy - 22, hx + 104, hy - 10,
        hx + 98, hy + 22 if mode != "attack" else hy + 14, hx + 60, hy + (40 if mode != "attack" else 22),
        hx - 10, hy + 50, hx - 50, hy + 46, hx - 62, hy + 10), (hx - 64, hy - 58, 168, 108))
    p.append(banded(head, DRAGON, 8))
    p.append(ellipse(hx + 86, hy - 14, 6, 4).el(fill=INK))
    p.append(ellipse(hx + 70, hy - 16, 4, 3).el(fill=INK))
    if mode != "attack":
        p.append(curve("M%d %d Q%d %d %d %d" % (hx + 10, hy + 30, hx + 50, hy + 34, hx + 92, hy + 18), INK, 6))
        p.append(flat(closed_path([(hx + 58, hy + 30), (hx + 64, hy + 44), (hx + 70, hy + 28)]), WHITE, 3.5))
    ex, ey = hx + 8, hy - 16
    if mode == "dead":
        p.append(dead_eye(ex, ey, 12, 7))
    elif mode == "hit":
        p.append(line([(ex - 16, ey - 8), (ex + 4, ey), (ex - 16, ey + 8)], INK, 7))
        for k in range(3):
            p.append(sparkle(hx + 104, hy - 70 + k * 26, 10))
    else:
        p.append(eye(ex, ey, 20, 22, (0.6, 0.1), sw=6, lid=20, lid_fill=DRAGON.base, pupil_k=0.5))
    p.append(blush(hx - 22, hy + 16, 12, 7, "#ff9a8a"))
    if mode == "attack":
        # A puff of flame at the mouth; the fireballs themselves are DragonFire objects.
        p.append(flat(closed_path(star_points(hx + 100, hy + 36, 16, 0.5, points=7)), FIRE.base, 4))
        p.append(circle(hx + 100, hy + 36, 7).el(fill="#fff6c8"))
    return p


def fire_streak(frame):
    """A fireball flying right with its trail behind; 128 x 64."""
    wob = [0, 6][frame]
    tail = path("M84 6 Q40 %d 2 %d Q30 32 2 %d Q40 %d 84 58 Z" % (2 + wob, 18 + wob, 48 - wob, 62 - wob), (2, 2, 82, 60))
    return "\n".join([flat(tail, FIRE.shade, 5),
                      path("M84 16 Q50 %d 20 %d Q42 32 20 %d Q50 %d 84 48 Z" % (14 + wob, 22 + wob, 42 - wob, 50 - wob),
                              (20, 14, 64, 36)).el(fill=LAVA.base),
                      flat(circle(92, 32, 28), LAVA.base, 5),
                      circle(96, 28, 18).el(fill=FIRE.hi),
                      circle(100, 24, 8).el(fill="#fff6c8")])


def draw():
    section("Dragon boss")
    add("list_boss", 3, 3, "listBossPrefab entries (Dragon boss), resting picture", dragon(0), "same as dragon_1")
    add("dragon", 3, 3, "Dragon boss, resting picture", dragon(0), "same as dragon_1")
    for f in range(2):
        add("dragon_%d" % (f + 1), 3, 3, "Dragon Move", dragon(f), "frame %d of 2" % (f + 1))
    add("dragon_attack", 3, 3, "Dragon Attack (breathing fire)", dragon(0, "attack"), note="mouth at about (0.83, 0.62) of the picture")
    add("dragon_hit", 3, 3, "Dragon flinch while invulnerable after a hit", dragon(0, "hit"))
    add("dragon_dead", 3, 3, "Dragon knocked out (falls out of the level)", dragon(0, "dead"))
    for f in range(2):
        add("dragon_fire_%d" % (f + 1), 1, 0.5, "DragonFire (boss fireball)", [fire_streak(f)], "frame %d of 2" % (f + 1),
            note="flies right; the code mirrors it for the left")
