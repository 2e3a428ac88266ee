#!/usr/bin/env python3
"""Writes the object templates the map generator places (data/Prefabs/Level/).

Each template is a picture (art/objects/<name>.svg, named after the level
record's template field), a collider with its tag and layer, and, where the
generator hands values over, the behaviour that keeps them. Run it after
changing a template here; it rewrites every file it owns.
"""
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "data", "Prefabs", "Level")
WORLDS = ["grass", "desert", "snow", "cave", "water"]
PLATFORM, ONEWAY = 9, 21

# Sorting layers: backdrop -20, background tiles -1, terrain 0, objects 1,
# enemies 2, the hero 3 (over every pickup and enemy), the sea 4, secret
# covers 5, floating points 6.
OBJECTS, ENEMIES, COVERS = 1, 2, 5


def sprite(picture, size=(1, 1), pivot=None, layer=OBJECTS, order=0):
    c = {"type": "SpriteRenderer", "sprite": picture, "size": list(size), "sortingLayer": layer}
    if order:
        c["sortingOrder"] = order
    if pivot:
        c["pivot"] = list(pivot)
    return c


def box(size=(1, 1), offset=None, trigger=False):
    c = {"type": "BoxCollider", "size": list(size)}
    if offset:
        c["offset"] = list(offset)
    if trigger:
        c["isTrigger"] = True
    return c


def art(name):
    return f"art/objects/{name}.svg"


def write(rel, node):
    path = os.path.join(OUT, rel + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(node, f, indent=1)
        f.write("\n")


def hazard(name, template):
    """A placed object that is a copy of a hand-made hazard template
    (data/Prefabs/Hazards/): the hazard owns its pieces and behaviour, so the
    level's name for it stays a pointer rather than a second copy."""
    write(name, {"template": "Prefabs/Hazards/" + template})


def enemy(name, picture, stub=None, size=(1, 1), tag="Enemy", grounded=True, extra=None):
    """An enemy placed half a cell above its cell's centre: its picture and
    collider hang below the object's origin so it stands on the cell's floor."""
    pivot = (0.5, 1) if grounded else None
    offset = (0, -size[1] / 2) if grounded else None
    comps = [sprite(art(picture), size, pivot, ENEMIES), box((size[0] * 0.8, size[1] * 0.9), offset, True)]
    if stub:
        comps.append({"type": stub, **(extra or {})})
    write(name, {"name": name, "tag": tag, "components": comps})


# The ground enemies' bodies: a controller that stands on solid ground and on
# one-way tops, with a few probe rays (a body 0.9 high and 0.8 wide needs no
# more), and a trigger box whose bottom is the picture's feet.
WALKER_CONTROLLER = {"type": "CharacterController", "platformMask": 1 << PLATFORM,
                     "oneWayPlatformMask": 1 << ONEWAY, "totalHorizontalRays": 3, "totalVerticalRays": 3}
WALKER_BOX = (0.8, 0.9)
# Frames per second: walking, running at the hero, a spinning shell.
WALK_FPS, RUN_FPS, SPIN_FPS = 6, 10, 15


def clip(name, pictures, fps=WALK_FPS, loop=True):
    """One animation state from object pictures (names without art/objects/ and .svg)."""
    return {"name": name, "frames": [art(p) for p in pictures], "fps": fps, "loop": loop}


def walker(name, kind, rest, clips, fields=None, children=None, body=True):
    """A ground enemy: its picture centred on the object, the animator, the
    trigger box with its controller, and the kind's behaviour, which copies
    its own template when it splits. `body` False puts the picture on
    children (the frog's stretching body, the bomb's two looks)."""
    comps = []
    if body:
        comps += [sprite(art(rest), layer=ENEMIES), {"type": "SpriteAnimator", "states": clips}]
    comps += [box(WALKER_BOX, (0, -0.05), True), dict(WALKER_CONTROLLER),
              {"type": kind, "templatePath": "Prefabs/Level/" + name, **(fields or {})}]
    node = {"name": name, "tag": "Enemy", "components": comps}
    if children:
        node["children"] = children
    write(name, node)


def walkers():
    """Every ground family and the shell turtles (one template each; a level
    record points its enemy fields at the ones its world uses)."""
    walker("EnemyNam", "EnemyNam", "enemy_nam_1",
           [clip("Move", ["enemy_nam_1", "enemy_nam_2"]), clip("Die", ["enemy_nam_dead"], loop=False)])
    walker("EnemyNhim", "EnemyNhim", "enemy_nhim_1", [clip("Move", ["enemy_nhim_1", "enemy_nhim_2"])])
    walker("EnemyRuaGai", "EnemyRuaGai", "enemy_rua_gai_1", [clip("RuaGaiRun", ["enemy_rua_gai_1", "enemy_rua_gai_2"])])
    walker("EnemySau", "EnemySau", "enemy_sau_1",
           [clip("Move", ["enemy_sau_1", "enemy_sau_2"]), clip("Attack", ["enemy_sau_attack_1", "enemy_sau_attack_2"], RUN_FPS),
            clip("Die", ["enemy_sau_dead"], loop=False)])
    walker("EnemySauDat", "EnemySauDat", "enemy_sau_dat_1",
           [clip("EnemySauDatRun", ["enemy_sau_dat_1", "enemy_sau_dat_2"]),
            clip("EnemySauDatDie", ["enemy_sau_dat_dead"], loop=False)])
    walker("EnemyCua", "EnemyCua", "enemy_cua_1", [clip("EnemyCuaRun", ["enemy_cua_1", "enemy_cua_2"])],
           {"notDieInSea": True})
    # The frog's picture is a child scaled 2: the code squashes and stretches it
    # about its feet.
    walker("EnemyEch", "EnemyEch", "enemy_ech_1", [], {"renderer": "Body", "animator": "Body"}, body=False, children=[
        {"name": "Body", "position": [0, -0.5], "scale": [2, 2, 2], "components": [
            sprite(art("enemy_ech_1"), (0.5, 0.5), (0.5, 0), ENEMIES),
            {"type": "SpriteAnimator", "states": [clip("Idle", ["enemy_ech_1"]), clip("Jump", ["enemy_ech_2"], loop=False)]}]}])
    walker("EnemyWolf", "EnemyWolf", "enemy_wolf_1",
           [clip("Move", ["enemy_wolf_1", "enemy_wolf_2"]), clip("Attack", ["enemy_wolf_1", "enemy_wolf_2"]),
            clip("Death", ["enemy_wolf_dead"], loop=False)])
    walker("EnemyZombie", "EnemyZombie", "enemy_zombie_1",
           [clip("ZombieRun", ["enemy_zombie_1", "enemy_zombie_2"], 4), clip("ZombieDie", ["enemy_zombie_dead"], loop=False)])
    walker("EnemyReindeed", "EnemyReindeed", "enemy_reindeed_1",
           [clip("Move", ["enemy_reindeed_1", "enemy_reindeed_2"]), clip("Death", ["enemy_reindeed_dead"], loop=False)])
    walker("EnemyReindeedHornless", "EnemyReindeed", "enemy_reindeed_hornless_1",
           [clip("Move", ["enemy_reindeed_hornless_1", "enemy_reindeed_hornless_2"]),
            clip("Death", ["enemy_reindeed_dead"], loop=False)], {"hasHorn": False})
    walker("EnemyBom", "EnemyBom", "enemy_bom_1", [], {"renderer": "Body", "animator": "Body", "explosive": "Explosive"}, body=False,
           children=[{"name": "Body", "components": [
               sprite(art("enemy_bom_1"), layer=ENEMIES),
               {"type": "SpriteAnimator", "states": [clip("Idle", ["enemy_bom_1", "enemy_bom_2"], RUN_FPS)]}]},
               {"name": "Explosive", "active": False, "components": [sprite(art("enemy_bom_explosive"), (2, 2), layer=ENEMIES)]}])
    walker("EnemyMa", "EnemyMa", "enemy_ma_1",
           [clip("Move", ["enemy_ma_1", "enemy_ma_2"], 4), clip("Dead", ["enemy_ma_dead"], loop=False)])
    for name, look, fields in [("EnemyRua", "enemy_rua", {}), ("EnemyRuaAoGiap", "enemy_rua_ao_giap", {"hasAoGiap": True})]:
        walker(name, "EnemyRua", look + "_1",
               [clip("Move", [look + "_1", look + "_2"]), clip("Fly", [look + "_fly_1", look + "_fly_2"], RUN_FPS),
                clip("Cover", [look + "_shell"], loop=False),
                clip("CoverRotate", [look + "_shell_spin_%d" % k for k in (1, 2, 3)], SPIN_FPS)], fields)


def burst(colour, count=8, size=0.35, speed=(2.5, 4.5), life=0.45, picture="fx_sparkle", gravity=(0, -4)):
    """A one-shot burst of sparks (or bubbles) around a pickup, from its centre."""
    return {"type": "ParticleSystem", "playOnAwake": False, "loop": False, "duration": 1, "emissionRate": 0,
            "bursts": [{"time": 0.0, "count": count}], "lifetime": life, "startSpeedMin": speed[0],
            "startSpeedMax": speed[1], "angle": 90, "spread": 360, "radius": 0.15, "gravity": list(gravity),
            "startSize": size, "endSize": round(size * 0.3, 3), "startColor": colour, "endColor": colour[:7] + "00",
            "sprite": art(picture), "worldSpace": True, "maxParticles": count * 2, "sortingLayer": OBJECTS,
            "sortingOrder": 3}


def pickup(name, picture, kind, fields=None, colour="#ffe98aff", animator=None, hit=(0.8, 0.8), under="",
           **burst_args):
    """A pickup: its trigger and behaviour on the root, the idle picture in a
    child "Body" (hidden on pickup) and the burst in a child "Collect".
    `under` is the pickup's path in its template when it is not the root."""
    body = [sprite(art(picture))] + ([animator] if animator else [])
    comp = {"type": kind, "fxRenderer": under + "Body", "fxRendererCollect": under + "Collect", **(fields or {})}
    return {"name": name, "tag": name, "components": [box(hit, trigger=True), comp], "children": [
        {"name": "Body", "components": body},
        {"name": "Collect", "active": False, "components": [burst(colour, **burst_args)]}]}


def brick(name, picture, kind, fields, extra_children=()):
    """A brick: the picture and the "Brick" trigger the hero's head meets on
    the root, the solid part in "Platform", and over its top the zone that
    keeps the enemies standing on it."""
    comp = {"type": kind, "platform": "Platform", "brickEnemyCollider": "EnemyZone", **fields}
    return {"name": name, "tag": "Brick", "components": [sprite(art(picture)), box(trigger=True), comp], "children": [
        {"name": "Platform", "layer": PLATFORM, "components": [box()]},
        {"name": "EnemyZone", "tag": "BrickEnemyCollider", "components": [
            box((0.9, 0.3), (0, 0.6), True), {"type": "BrickEnemyCollider"}]},
        *extra_children]}


def frames(state, pictures, fps, loop=True):
    return {"name": state, "frames": [art(p) for p in pictures], "fps": fps, "loop": loop}


def pooled():
    spin = {"type": "SpriteAnimator", "states": [frames("Spin", ["coin_1", "coin_2", "coin_3", "coin_4"], 8)]}
    coin = pickup("Coin", "coin_1", "Coin", {"body": "Body", "bubble": "Bubble", "animator": "Bubble",
                                               "fxBubbleExplosive": "BubbleBurst"}, animator=spin, hit=(0.7, 0.7))
    # Underwater a coin sits in a bubble that bursts into smaller ones.
    coin["children"][1:1] = [
        {"name": "Bubble", "active": False, "components": [
            sprite(art("fx_bubble"), (1.3, 1.3), order=1),
            {"type": "SpriteAnimator", "states": [frames("Blink", ["fx_bubble"], 0)]}]},
        {"name": "BubbleBurst", "active": False, "components": [
            burst("#dff6ffe6", count=6, size=0.3, picture="fx_bubble", gravity=(0, 1))]}]
    write("Coin", coin)
    write("CoinUp", {"name": "CoinUp", "components": [
        sprite(art("coin_1"), layer=ENEMIES, order=1),
        {"type": "SpriteAnimator", "states": [
            frames("Idle", ["coin_1"], 0), frames("FlyUp", ["coin_1", "coin_2", "coin_3", "coin_4"], 16)]},
        {"type": "CoinUp"}]})
    # Points float over everything in the level but the screen's own layers.
    write("ScoreUp", {"name": "ScoreUp", "components": [
        {"type": "TextRenderer", "text": "0", "fontSize": 0.5, "color": "#fff6d5", "bold": True,
         "outlineColor": "#2b1d0e", "outlineWidth": 0.07, "sortingLayer": COVERS + 1}, {"type": "ScoreUp"}]})
    write("Bullet", {"name": "Bullet", "components": [
        sprite(art("bullet"), (0.5, 0.5), layer=ENEMIES), box((0.4, 0.4), trigger=True), {"type": "Bullet"}]})
    write("BrickCoin", brick("BrickCoin", "brick_coin", "BrickCoin", {
        "numCoin": 1, "fxLight": "Shine", "normalSprites": [art("brick_coin")],
        "disableSprites": [art("brick_coin_empty")]},
        [{"name": "Shine", "components": [sprite(art("brick_coin_shine"), order=1)]}]))
    write("BrickBreak", brick("BrickBreak", "brick_break", "BrickBreak", {
        "normalSprites": [art("brick_break"), art("brick_break_cave")]}))
    write("BreakPath", {"name": "BreakPath", "components": [
        sprite(art("break_path"), (0.5, 0.5), layer=ENEMIES),
        {"type": "BreakPath", "sprites": [art("break_path"), art("break_path_cave")]}]})
    pools = [("Coins", "ObjectPoolCoin", "Coin", 40), ("CoinUps", "ObjectPoolCoinUp", "CoinUp", 5),
             ("ScoreUps", "ObjectPoolScoreUp", "ScoreUp", 5), ("Bullets", "ObjectPoolBullet", "Bullet", 5),
             ("BrickCoins", "ObjectPoolBrickCoin", "BrickCoin", 10),
             ("BrickBreaks", "ObjectPoolBrickBreak", "BrickBreak", 20),
             ("BreakPaths", "ObjectPoolBreakPath", "BreakPath", 8)]
    fields = ["poolCoin", "poolCoinUp", "poolScoreUp", "poolBullet", "poolBrickCoin", "poolBrickBreak",
              "poolBreakPath"]
    holder = {"type": "ObjectPool"}
    for field, (child, _, _, _) in zip(fields, pools):
        holder[field] = child
    # Brick debris comes in bursts of a varying size: that pool doubles when it runs dry.
    growth = {"BreakPaths": 1}

    def pool(child, kind, t, n):
        fields = {"type": kind, "_prefab": "Prefabs/Level/" + t, "_startingPoolSize": n}
        if child in growth:
            fields["_growthShare"] = growth[child]
        return {"name": child, "components": [fields]}
    write("ObjectPool", {"name": "ObjectPool", "components": [holder], "children": [
        pool(*p) for p in pools]})


def placed():
    write("BrickHeart", brick("BrickHeart", "brick_heart", "BrickBreak", {
        "numHeart": 1, "normalSprites": [art("brick_heart")]}))
    write("BrickAutoBreak", brick("BrickAutoBreak", "brick_auto_break", "BrickBreak", {
        "autoBreak": True, "normalSprites": [art("brick_auto_break"), art("brick_auto_break_cave")],
        "frameBreaks": [art(f"brick_auto_break_{k}") for k in (1, 2, 3)]}))
    write("ChangeDirect", {"name": "ChangeDirect", "tag": "ChangeDirect", "components": [
        box((0.5, 1), trigger=True), {"type": "EnemyChangeDirect"}]})
    # The star marker: its star waits as a hidden child until the marker
    # hands it to a brick or an enemy, or lets it go in place.
    twinkle = {"type": "SpriteAnimator", "states": [frames("Twinkle", ["star_1", "star_2"], 3)]}
    star = pickup("Star", "star_1", "Star", colour="#fff3a0ff", animator=twinkle, under="StarItem/", count=12,
                  size=0.45, speed=(3, 5.5), life=0.6)
    star["name"] = "StarItem"
    write("Star", {"name": "Star", "components": [box(trigger=True), {"type": "StarPos", "star": "StarItem"}],
                   "children": [star]})
    # The star the session frees from a brick or an enemy: it hops out.
    write("FreeStar", pickup("Star", "star_1", "Star", colour="#fff3a0ff", animator=twinkle, count=12, size=0.45,
                             speed=(3, 5.5), life=0.6))
    write("Pineal", pickup("Pineal", "pineal", "Pineal", {"renderer": "Body"}, colour="#ffd9a0ff"))
    write("Leaf", pickup("Leaf", "leaf", "Leaf", colour="#b8f08aff"))
    write("Magnet", pickup("Magnet", "magnet", "Magnet", {"renderer": "Body"}, colour="#ffb0b0ff"))
    write("Trampoline", {"name": "Trampoline", "components": [sprite(art("trampoline")), box((1, 0.6), (0, -0.2))]})
    write("MileStone", {"name": "MileStone", "components": [
        sprite(art("mile_stone")), box((0.5, 3), (0, 1), True), {"type": "MileStone", "angel": "Angel"}],
        "children": [{"name": "Angel", "active": False, "position": [0, 1.5],
                      "components": [sprite(art("angel"), layer=ENEMIES)]}]})
    # The flag belongs to the hazards: its behaviour, slide and castle live in
    # their template, and the placed copy only points there.
    hazard("Flag", "Flag")
    # A moving or falling ladder: the piece the player stands on is a one-way platform.
    write("Ladder", {"name": "Ladder", "components": [{"type": "Ladder"}], "children": [
        {"name": "LadderOb", "layer": ONEWAY, "components": [
            sprite(art("ladder"), (2, 0.5), (0.5, 1)), box((2, 0.25), (0, -0.125))]}]})
    write("Sea", {"name": "Sea", "tag": "SeaCollider", "components": [
        box(trigger=True), {"type": "SeaCollider"}], "children": [
        {"name": "Body", "components": [sprite(art("sea"), layer=COVERS - 1)]},
        {"name": "Head", "components": [sprite(art("sea_head"), layer=COVERS - 1)]}]})
    write("ViewBoss", {"name": "ViewBoss", "tag": "ViewBoss", "components": [box((1, 14), (0, 3), True)]})
    write("FireStick", {"name": "FireStick", "components": [
        sprite(art("fire_stick"), (0.5, 3), (0.5, 0.08), ENEMIES), box((0.4, 2.8), (0, 1.3), True)]})
    hazard("SnowBall", "RollSnowball")
    # A spout's root holds the timer and the zone the hero swims in; the body,
    # shown and hidden with the cycle, carries the "Water" tag and its own
    # collider, so it only acts while it can be seen.
    write("WaterColumn", {"name": "WaterColumn", "components": [
        box((0.8, 4), (0, -2), True), {"type": "WaterColumn", "body": "Body"}], "children": [
        {"name": "Body", "tag": "Water", "components": [
            sprite(art("water_column"), (1, 4), (0.5, 1), ENEMIES), box((0.7, 3.8), (0, -2), True)]}]})
    # The tutorial zone: a page per level that has a trigger, over the dimmed
    # screen; tutLevels[k] is the level page Tut<k> teaches.
    tut_levels = [1, 2, 6, 4, 5]
    pages = [{"name": f"Tut{k}", "active": False, "components": [
        {"type": "UiRect", "sizeDelta": [1230, 660], "anchoredPosition": [0, 0]},
        {"type": "UiImage", "picture": f"art/objects/tutorial_{k}.svg", "preserveAspect": True,
         "raycastTarget": False}]} for k in range(len(tut_levels))]
    close = {"name": "Close", "components": [
        {"type": "UiRect", "sizeDelta": [150, 150], "anchoredPosition": [590, 305]},
        {"type": "UiImage", "picture": "art/ui/dialog/close_x.svg", "preserveAspect": True},
        {"type": "Button"}, {"type": "BaseButton"}]}
    write("Tutorial", {"name": "Tutorial", "components": [
        box((1, 12), (0, 3), True),
        {"type": "TutMileStone", "viewTuts": [f"Panel/Tut{k}" for k in range(len(tut_levels))],
         "tutLevels": tut_levels, "tutParent": "Panel", "btnClose": "Panel/Close"}], "children": [
        {"name": "Panel", "active": False, "components": [
            {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0], "sortOrder": 50},
            {"type": "UiImage", "picture": "art/ui/dialog/dim.svg"}], "children": pages + [close]}]})

    # Enemies and hazards.
    walkers()
    enemy("EnemyOng", "enemy_ong", "EnemyFly", grounded=False)
    enemy("EnemyNhen", "enemy_nhen", "EnemyNhen", grounded=False)
    enemy("EnemyFlower", "enemy_flower", size=(1, 2), grounded=False)
    hazard("EnemyChong", "Thorny")
    hazard("EnemyFireFly", "CastleFire")
    enemy("EnemyCannon", "enemy_cannon", grounded=False)
    enemy("EnemyNguoiDat", "enemy_nguoi_dat", size=(1, 2))
    enemy("EnemyNguoiTuyet", "enemy_nguoi_tuyet", size=(1, 2))
    hazard("EnemyFallStoneDesert", "FallStone")
    enemy("EnemyNuiLua", "enemy_nui_lua", size=(2, 1), grounded=False)
    enemy("EnemyCaChim", "enemy_ca_chim", grounded=False)
    enemy("EnemyHammer", "enemy_hammer", size=(1, 1.5))
    enemy("EnemyCaNgua", "enemy_ca_ngua", grounded=False)
    enemy("EnemyCaDien", "enemy_ca_dien", "EnemyFlyCa", grounded=False)
    enemy("EnemyRuaBien", "enemy_rua_bien", grounded=False)
    enemy("EnemyCaBien", "enemy_ca_bien", grounded=False)
    for k in range(1, 4):
        enemy(f"Boss{k}", "list_boss", "Dragon", size=(4, 4), tag="Boss")

    # One-way pieces and secret covers per world. A piece's origin is its top
    # edge, where the player stands.
    heights = [46, 46, 40, 30, 30]
    for w in WORLDS:
        for k in range(5):
            h = heights[k] / 128
            write(f"{w.capitalize()}/OneWay{k}", {"name": f"OneWay{k}", "layer": ONEWAY, "components": [
                sprite(f"art/worlds/{w}/oneway/oneway{k}.svg", (1, h), (0.5, 1)), box((1, 0.25), (0, -0.125))]})
        write(f"{w.capitalize()}/HideLand", {"name": "HideLand", "tag": "HideBrick", "components": [
            sprite(f"art/worlds/{w}/tiles/t097.svg", layer=COVERS), box((1, 1), trigger=True)]})


def sparkles(name, colour, count=14):
    """A one-shot burst of sparks, played when an item is eaten."""
    return {"name": name, "active": False, "components": [{
        "type": "ParticleSystem", "playOnAwake": False, "loop": False, "duration": 0.5, "emissionRate": 0,
        "bursts": [{"time": 0.0, "count": count}], "lifetime": 0.6, "startSpeedMin": 2, "startSpeedMax": 4.5,
        "angle": 90, "spread": 180, "radius": 0.2, "gravity": [0, -3], "startSize": 0.2, "endSize": 0.04,
        "startColor": colour, "endColor": colour + "00", "maxParticles": 24, "sortingLayer": ENEMIES}]}


def skills():
    # A power-up item: a block copies it as its child and it rises out from
    # behind the block's face (drawn under the block), one picture per type.
    kinds = [("Big", "skill_big"), ("Bullet", "skill_bullet"), ("Poison", "skill_poison"), ("Star", "skill_star"),
             ("Card", "skill_card")]
    write("Skill", {"name": "Skill", "tag": "Skill", "components": [
        box((0.8, 0.8), trigger=True),
        {"type": "CharacterController", "platformMask": 1 << PLATFORM, "oneWayPlatformMask": 1 << ONEWAY},
        {"type": "Skill", "score": 200, "velocity": [2, 0, 0], **{"sprite" + k: k for k, _ in kinds},
         "fxCollectBig": "FxBig", "fxCollectBullet": "FxBullet"}],
        "children": [{"name": k, "active": False, "components": [sprite(art(pic), order=-1)]} for k, pic in kinds] + [
            sparkles("FxBig", "#ffd23f"), sparkles("FxBullet", "#ff7a2e")]})
    # The magnet's field round the hero: a copy rides in every character's
    # template, hidden until a magnet is eaten. Its picture is its size.
    write("MagnetCollect", {"name": "MagnetCollect", "components": [
        {"type": "CircleCollider", "radius": 3, "isTrigger": True}, {"type": "KinematicBody"},
        {"type": "MagnetCollect"}], "children": [
        {"name": "Field", "components": [sprite(art("magnet_field"), (6, 6), order=-5)]}]})
    # An air bubble from a swimming creature: it fades in as it rises and
    # bursts at the surface of its sea.
    write("SwimBubble", {"name": "SwimBubble", "components": [
        {"type": "CircleCollider", "radius": 0.2, "isTrigger": True}, {"type": "KinematicBody"},
        {"type": "SwimBubble", "body": "Body"}], "children": [
        {"name": "Body", "components": [{**sprite(art("swim_bubble"), (0.5, 0.5), layer=ENEMIES), "color": "#ffffff66"}]}]})


if __name__ == "__main__":
    pooled()
    placed()
    skills()
