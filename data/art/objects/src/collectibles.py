"""Pickups: coins (spin frames and the sea look), the level star, the heart
leaf, pine cone, magnet, coin chest, power-up items and the milestone angel."""

from house_style import *
from lib import *
from registry import add, section

C = 64  # centre of a 128 tile


def heart_d(cx, cy, s):
    """A heart about s units wide centred near (cx, cy)."""
    def p(x, y):
        return "%s %s" % (num(cx + x * s), num(cy + y * s))
    return ("M%s C%s %s %s C%s %s %s C%s %s %s C%s %s %s C%s %s %s C%s %s %s Z" % (
        p(0, 0.42),
        p(-0.12, 0.34), p(-0.5, 0.1), p(-0.5, -0.14),
        p(-0.5, -0.36), p(-0.34, -0.46), p(-0.2, -0.46),
        p(-0.1, -0.46), p(-0.03, -0.4), p(0, -0.3),
        p(0.03, -0.4), p(0.1, -0.46), p(0.2, -0.46),
        p(0.34, -0.46), p(0.5, -0.36), p(0.5, -0.14),
        p(0.5, 0.1), p(0.12, 0.34), p(0, 0.42)))


def heart(cx, cy, s, pal=RED, sw=OUTLINE_WIDTH):
    return banded(path(heart_d(cx, cy, s), (cx - s / 2, cy - 0.46 * s, s, 0.88 * s)), pal, sw)


def coin_face(cx, cy, r, squeeze=1.0, sw=OUTLINE_WIDTH):
    """A gold coin seen at an angle: squeeze 1 is face on, near 0 edge on."""
    parts = []
    rx = r * squeeze
    if squeeze < 0.25:
        # Edge on: a rounded bar with a ridge.
        w = max(12, 2 * rx + 10)
        parts.append(banded(rect(cx - w / 2, cy - r, w, 2 * r, w / 2), GOLD, sw, depth=0.6))
        parts.append(line([(cx, cy - r + 12), (cx, cy + r - 12)], GOLD.shade, 4))
        return "\n".join(parts)
    # The coin's thickness shows as a darker rim on the side turned away.
    if squeeze < 0.98:
        parts.append(flat(ellipse(cx + 4 + 16 * (1 - squeeze), cy, rx, r), GOLD.shade, sw))
    parts.append(banded(ellipse(cx, cy, rx, r), GOLD, sw))
    # Inner ring and the raised bar emblem.
    parts.append('<ellipse %s/>' % attrs(cx=cx, cy=cy, rx=rx * 0.68, ry=r * 0.68, fill="none",
                                          stroke=GOLD.shade, stroke_width=5))
    bw, bh = max(5, 15 * squeeze), r * 0.78
    parts.append(rect(cx - bw / 2 + 2, cy - bh / 2 + 2, bw, bh, bw / 2).el(fill=GOLD.shade))
    parts.append(rect(cx - bw / 2, cy - bh / 2, bw, bh, bw / 2).el(fill=GOLD.hi))
    if squeeze > 0.6:
        parts.append(sparkle(cx - rx * 0.5, cy - r * 0.5, 10 * squeeze))
    return "\n".join(parts)


def star_body(cx, cy, r, pal=GOLD, face=True, sw=OUTLINE_WIDTH):
    parts = [banded(star_shape(cx, cy, r, 0.5, round_k=0.2), pal, sw)]
    if face:
        e = r * 0.12
        parts.append('<ellipse %s/>' % attrs(cx=cx - r * 0.18, cy=cy + r * 0.02, rx=e * 0.7, ry=e, fill=INK))
        parts.append('<ellipse %s/>' % attrs(cx=cx + r * 0.18, cy=cy + r * 0.02, rx=e * 0.7, ry=e, fill=INK))
        parts.append('<circle %s/>' % attrs(cx=cx - r * 0.2, cy=cy - r * 0.03, r=e * 0.3, fill=WHITE))
        parts.append('<circle %s/>' % attrs(cx=cx + r * 0.16, cy=cy - r * 0.03, r=e * 0.3, fill=WHITE))
        parts.append(blush(cx - r * 0.34, cy + r * 0.2, r * 0.09, r * 0.06))
        parts.append(blush(cx + r * 0.34, cy + r * 0.2, r * 0.09, r * 0.06))
    return "\n".join(parts)


def grow_fruit():
    """The grow item: a glowing power fruit (also drawn on the help pages)."""
    return [
        banded(path("M64 116 C28 116 14 90 18 68 C22 44 42 36 64 44 C86 36 106 44 110 68 C114 90 100 116 64 116 Z",
                       (16, 38, 96, 78)), ORANGE, 6),
        curve("M34 62 Q36 52 46 50", WHITE, 7, opacity=0.8),
        curve("M64 46 Q62 30 68 18", BARK.base, 7),
        path("M68 24 Q86 6 106 16 Q92 36 68 24 Z", (68, 6, 38, 30)).el(fill=GRASS.base, stroke=INK, stroke_width=4.5,
                                                                          stroke_linejoin="round"),
        curve("M72 23 Q86 16 98 17", GRASS.hi, 3.5),
        sparkle(100, 96, 9), sparkle(22, 30, 7),
    ]


def magnet_u():
    """The magnet: a red U with steel tips, tilted."""
    u = "M40 24 V64 A24 24 0 0 0 88 64 V24"
    return group([
        curve(u, INK, 40),
        curve(u, RED.shade, 30),
        curve("M37 26 V64 A27 27 0 0 0 64 91", RED.base, 20),
        curve("M34 30 V60", RED.hi, 6),
        banded(rect(20, 10, 40, 22, 4), STEEL, 5, depth=0.6),
        banded(rect(68, 10, 40, 22, 4), STEEL, 5, depth=0.6),
    ], transform="rotate(-24 64 64) translate(0 10)")


def draw():
    section("Collectibles")
    # Coin: face on, then turning. coin.svg is the resting picture.
    add("coin", 1, 1, "Coin (pool; also CoinUp)", coin_face(C, C, 44), "rest picture = coin_1")
    for i, sq in enumerate([1.0, 0.62, 0.12, 0.62]):
        face = coin_face(C, C, 44, sq)
        if i == 3:
            face = group([face], transform="translate(128 0) scale(-1 1)")
        add("coin_%d" % (i + 1), 1, 1, "Coin spin", face, "frame %d of 4" % (i + 1))
    # Sea look: the coin sits in a bubble.
    bubble = [
        circle(C, C, 56).el(fill="#bfefff", fill_opacity=0.3),
        coin_face(C, C + 2, 34),
        circle(C, C, 56).el(fill="none", stroke=WHITE, stroke_width=5, stroke_opacity=0.9),
        circle(C, C, 59).el(fill="none", stroke=REEF.shade, stroke_width=3, stroke_opacity=0.7),
        curve("M30 46 Q36 26 58 20", WHITE, 7, opacity=0.85),
        circle(92, 92, 5).el(fill=WHITE, opacity=0.8),
    ]
    add("coin_sea", 1, 1, "Coin in an underwater level (SetInSea)", bubble)

    # Level star (StarPos / Star) with a twinkle frame.
    add("star", 1, 1, "Star (level star, StarPos child)", star_body(C, 66, 58), "rest picture = star_1")
    add("star_1", 1, 1, "Star twinkle", star_body(C, 66, 58), "frame 1 of 2")
    add("star_2", 1, 1, "Star twinkle", [star_body(C, 66, 56), sparkle(22, 22, 14), sparkle(108, 30, 10), sparkle(104, 110, 8)],
        "frame 2 of 2")

    # Heart pickup (tag Leaf): a heart with a sprout, so its name reads.
    leaf = [
        heart(C, 70, 104),
        path("M66 26 Q70 8 92 8 Q88 28 66 26 Z", (66, 8, 26, 20)).el(fill=GRASS.base, stroke=INK, stroke_width=4.5,
                                                                       stroke_linejoin="round"),
        curve("M68 24 Q76 16 86 12", GRASS.hi, 3),
        curve("M38 46 Q40 36 50 34", WHITE, 6, opacity=0.85),
    ]
    add("leaf", 1, 1, "Leaf (heart pickup released from bricks)", leaf)

    # Pine cone: a light teardrop with overlapping scale rows.
    body_d = "M64 120 C36 108 24 80 30 56 C36 36 50 26 64 26 C78 26 92 36 98 56 C104 80 92 108 64 120 Z"
    cone = [banded(path(body_d, (24, 26, 80, 94)), WOOD, 6)]
    for ry, xs in [(44, (54, 74)), (60, (42, 64, 86)), (78, (40, 64, 88)), (96, (52, 76))]:
        for sx in xs:
            d = "M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
                num(sx - 11), num(ry - 6), num(sx - 10), num(ry + 8), num(sx), num(ry + 13), num(sx + 10), num(ry + 8), num(sx + 11), num(ry - 6),
                num(sx), num(ry - 1), num(sx - 11), num(ry - 6))
            cone.append(path(d, (sx - 11, ry - 6, 22, 19)).el(fill=BARK.hi, stroke=INK, stroke_width=3,
                                                                 stroke_linejoin="round"))
            cone.append(curve("M%s %s Q%s %s %s %s" % (num(sx - 6), num(ry + 1), num(sx - 4), num(ry + 7), num(sx), num(ry + 8)), WOOD.hi, 2.5))
    cone.append(outline(path(body_d, (24, 26, 80, 94))))
    cone.append(path("M64 28 Q56 10 40 8 Q48 22 64 28 Z", (40, 8, 24, 20)).el(fill=MOSS.base, stroke=INK, stroke_width=4))
    cone.append(path("M64 28 Q72 8 90 8 Q80 24 64 28 Z", (64, 8, 26, 20)).el(fill=MOSS.hi, stroke=INK, stroke_width=4))
    add("pineal", 1, 1, "Pineal (pine cone pickup)", cone)

    add("magnet", 1, 1, "Magnet power-up", [magnet_u(), sparkle(104, 96, 10), sparkle(18, 100, 7)])

    # Coin chest, closed and open.
    def chest(open_):
        p = []
        if open_:
            p.append(banded(path("M18 54 L26 14 H102 L110 54 Z", (18, 14, 92, 40)), WOOD, 5))
            p.append(rect(18, 50, 92, 8).el(fill=BARK.shade))
            for cx, cy in [(44, 52), (64, 46), (84, 52), (54, 40), (74, 40)]:
                p.append(coin_face(cx, cy, 12, sw=3.5))
            p.append(sparkle(40, 26, 10))
            p.append(sparkle(92, 30, 8))
        p.append(banded(rect(14, 56, 100, 60, 10), WOOD, 6))
        for x in (30, 88):
            p.append(banded(rect(x, 56, 12, 60, 3), GOLD, 4, depth=0.4))
        if not open_:
            p.append(banded(path("M14 58 V44 Q14 22 40 22 H88 Q114 22 114 44 V58 Z", (14, 22, 100, 36)), WOOD, 6))
            for x in (30, 88):
                p.append(banded(rect(x, 23, 12, 35, 3), GOLD, 4, depth=0.4))
            p.append(line([(16, 58), (112, 58)], INK, 6))
        p.append(banded(rect(54, 52, 20, 24, 5), GOLD, 4.5, depth=0.5))
        p.append(circle(64, 62, 3.5).el(fill=INK))
        p.append(rect(62.5, 62, 3, 8).el(fill=INK))
        return p
    add("chest_coin", 1, 1, "ChestCoin (closed)", chest(False))
    add("chest_coin_open", 1, 1, "ChestCoin after it is eaten", chest(True))

    section("Power-up items")
    add("skill_big", 1, 1, "Skill BIG (grow item)", grow_fruit())

    # Bullet item: a fire pepper.
    pepper = [
        banded(path("M44 34 C70 30 96 44 104 70 C110 92 102 116 94 120 C88 104 76 86 58 74 C40 62 30 48 44 34 Z",
                       (32, 30, 78, 90)), RED, 6),
        curve("M50 44 Q66 42 80 52", WHITE, 6, opacity=0.75),
        path("M38 42 Q30 28 42 22 Q56 18 58 34 Z", (30, 18, 28, 24)).el(fill=GRASS.base, stroke=INK, stroke_width=4.5),
        curve("M44 26 Q40 14 48 6", GRASS.shade, 6),
        path("M22 40 Q14 22 26 8 Q28 20 36 22 Q34 32 22 40 Z", (14, 8, 22, 32)).el(fill=FIRE.base, stroke=INK,
                                                                                        stroke_width=4),
        path("M24 34 Q20 24 26 16 Q28 24 32 26 Z", (20, 16, 12, 18)).el(fill=FIRE.hi),
    ]
    add("skill_bullet", 1, 1, "Skill BULLET (fire item)", pepper)

    # Star power: a pink star with rays, unlike the gold level star.
    sp = [
        star_shape(C, 66, 62, 0.5, round_k=0.2).el(transform="rotate(36 64 66) scale(1)", fill="#fff2a8", opacity=0.55),
        banded(star_shape(C, 66, 54, 0.5, round_k=0.2), Pal("#ff5fa2", "#ff9cc8", "#d63a7e"), 6),
        banded(star_shape(C, 68, 24, 0.5, round_k=0.2), Pal("#ffe06a", "#fff3b0", "#f0b400"), 4),
        sparkle(24, 24, 12), sparkle(106, 28, 9), sparkle(110, 108, 8),
    ]
    add("skill_star", 1, 1, "Skill STAR (star power)", sp)

    # Poison: a purple potion with a skull-free warning swirl and bubbles.
    potion = [
        banded(path("M50 40 V52 C26 60 18 84 26 100 C34 116 94 116 102 100 C110 84 102 60 78 52 V40 Z",
                       (20, 40, 88, 74)), Pal("#9a5cd8", "#c08cf0", "#6e36a8"), 6),
        path("M26 88 C50 80 78 96 102 86 C104 98 98 110 64 112 C30 110 24 100 26 88 Z", (24, 80, 80, 32)).el(
            fill="#7be04a"),
        outline(path("M50 40 V52 C26 60 18 84 26 100 C34 116 94 116 102 100 C110 84 102 60 78 52 V40 Z",
                        (20, 40, 88, 74))),
        banded(rect(44, 22, 40, 20, 6), BARK, 5, depth=0.5),
        circle(52, 94, 5).el(fill="#c9ff9a"), circle(74, 100, 4).el(fill="#c9ff9a"),
        circle(84, 16, 6).el(fill="#c9ff9a", stroke=INK, stroke_width=3),
        circle(98, 6, 4).el(fill="#c9ff9a", stroke=INK, stroke_width=3),
        curve("M38 70 Q42 60 52 58", WHITE, 6, opacity=0.75),
    ]
    add("skill_poison", 1, 1, "Skill POISON", potion)

    # Character card: gold-framed card with the hero's round face.
    card = [
        group([
            banded(rect(26, 10, 76, 108, 12), GOLD, 6),
            banded(rect(36, 20, 56, 70, 8), Pal("#6ccdf2", "#c8f0ff", "#3ea8d6"), 4),
            banded(rect(44, 40, 40, 40, 12), ORANGE, 4.5),
            circle(56, 58, 5).el(fill=INK), circle(72, 58, 5).el(fill=INK),
            curve("M56 70 Q64 76 72 70", INK, 4),
            banded(star_shape(64, 102, 10), GOLD, 3.5, depth=0.4),
        ], transform="rotate(8 64 64)"),
        sparkle(22, 26, 10),
    ]
    add("skill_card", 1, 1, "Skill CARD (character card)", card)

    # Reward angel on a milestone: a little winged cloud sprite with a halo.
    angel = [
        '<ellipse %s/>' % attrs(cx=64, cy=18, rx=22, ry=7, fill="none", stroke=INK, stroke_width=9),
        '<ellipse %s/>' % attrs(cx=64, cy=18, rx=22, ry=7, fill="none", stroke=GOLD.base, stroke_width=5),
        banded(path("M20 62 Q8 48 20 38 Q34 30 44 50 Z", (8, 30, 36, 32)), SNOW, 4.5, depth=0.5),
        banded(path("M108 62 Q120 48 108 38 Q94 30 84 50 Z", (84, 30, 36, 32)), SNOW, 4.5, depth=0.5),
        banded(path("M34 110 Q16 110 20 92 Q18 70 40 66 Q44 36 64 36 Q84 36 88 66 Q110 70 108 92 Q112 110 94 110 Z",
                       (16, 36, 96, 74)), SNOW, 6),
        eye(52, 72, 7, 9, (0.2, 0.2), sw=3.5), eye(76, 72, 7, 9, (0.2, 0.2), sw=3.5),
        curve("M56 88 Q64 94 72 88", INK, 4),
        blush(42, 86, 6, 4), blush(86, 86, 6, 4),
    ]
    add("angel", 1, 1, "Angel (reward angel on a milestone)", angel)

    section("Pickup effects")
    # The burst of a taken coin or star and the twinkle around a star: a
    # white point the particle systems tint and fade.
    add("fx_sparkle", 0.5, 0.5, "Coin, Star and card pickup bursts (ParticleSystem sprite, tinted)", [
        circle(32, 32, 16).el(fill=WHITE, opacity=0.35),
        sparkle(32, 32, 30, opacity=1),
    ])
    # Underwater bubbles (BubbleBox, the sea coin's burst).
    add("fx_bubble", 0.5, 0.5, "BubbleBox bubble (ParticleSystem sprite)", [
        circle(32, 32, 24).el(fill="#bfefff", fill_opacity=0.35, stroke=WHITE, stroke_width=5, stroke_opacity=0.9),
        curve("M18 26 Q20 16 30 14", WHITE, 5, opacity=0.85),
    ])
    # The reward angel's offer: a speech bubble with the play button of a video.
    offer = [
        banded(path("M12 14 H244 Q252 14 252 22 V114 Q252 122 244 122 H150 L128 146 L112 122 H12 Q4 122 4 114 V22 "
                    "Q4 14 12 14 Z", (4, 14, 248, 132)), SNOW, 5, depth=0.4),
        banded(rect(160, 34, 74, 66, 16), Pal("#5bd16a", "#9af0a2", "#2f9a3e"), 4.5),
        path("M186 50 L214 67 L186 84 Z", (186, 50, 28, 34)).el(fill=WHITE, stroke=INK, stroke_width=3.5,
                                                                 stroke_linejoin="round"),
    ]
    add("angel_bubble", 2, 1.25, "Angel viewMsg (the offer; gift icon and amount go on the left)", offer)
