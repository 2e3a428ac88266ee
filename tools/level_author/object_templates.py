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
# one-way tops, and a trigger box whose bottom is the picture's feet. The
# probe rays are few, as a level's walls and gaps are whole tiles: one ahead
# through the middle of a body 0.9 high, and one down at each edge of its
# 0.8 width. Busy levels have hundreds of these moving every frame.
WALKER_CONTROLLER = {"type": "CharacterController", "platformMask": 1 << PLATFORM,
                     "oneWayPlatformMask": 1 << ONEWAY, "totalHorizontalRays": 1, "totalVerticalRays": 2}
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


# Frames per second of wings and fins: a bee's wings blur, a fish's tail sways.
WING_FPS, FIN_FPS = 12, 5


def bubbles():
    """The trail of bubbles a sea creature leaves once it wakes (hidden until then)."""
    return {"name": "BubbleBox", "active": False, "position": [0.3, 0.2], "components": [
        {"type": "ParticleSystem", "sprite": art("fx_bubble"), "emissionRate": 1.5, "lifetime": 1.6,
         "startSpeedMin": 0.6, "startSpeedMax": 1.0, "spread": 20, "startSize": 0.18, "endSize": 0.3,
         "startColor": "#ffffffcc", "endColor": "#ffffff00", "sortingLayer": ENEMIES, "maxParticles": 8}]}


def free_mover(name, kind, rest, clips, fields=None, children=None, controller=False, size=(1, 1)):
    """A flyer or swimmer: its picture centred on the object, the animator, a
    trigger box, and the kind's behaviour. Only the swimmers that keep to the
    sea floor or turn at walls (`controller`) get a character controller; the
    others move their position directly, as kinematic bodies."""
    comps = [sprite(art(rest), size, layer=ENEMIES), {"type": "SpriteAnimator", "states": clips},
             box((size[0] * 0.8, size[1] * 0.8), trigger=True)]
    # Trigger pairs need a body on one side: without one, the camera's view
    # and the sea zones would never meet it.
    comps.append(dict(WALKER_CONTROLLER) if controller else {"type": "KinematicBody"})
    comps.append({"type": kind, "templatePath": "Prefabs/Level/" + name, **(fields or {})})
    node = {"name": name, "tag": "Enemy", "components": comps}
    if children:
        node["children"] = children
    write(name, node)


def flyers_and_swimmers():
    """The enemies that do not walk: path flyers, the cloud and the sea creatures."""
    free_mover("EnemyOng", "EnemyFly", "enemy_ong_1",
               [clip("Fly", ["enemy_ong_1", "enemy_ong_2"], WING_FPS), clip("Die", ["enemy_ong_dead"], loop=False)],
               {"walkVelocity": [3, 0]})
    # The thread is a child turned to hang; the spider stretches it each frame.
    free_mover("EnemyNhen", "EnemyNhen", "enemy_nhen_1",
               [clip("Move", ["enemy_nhen_1", "enemy_nhen_2"], 4), clip("Die", ["enemy_nhen_dead"], loop=False)],
               {"walkVelocity": [0, 2], "line": "Line"},
               [{"name": "Line", "rotation": 90, "components": [
                   sprite(art("enemy_nhen_line"), (1, 0.125), layer=ENEMIES, order=-1)]}])
    free_mover("EnemyCloud", "EnemyCloud", "enemy_cloud_1",
               [clip("animation", ["enemy_cloud_1", "enemy_cloud_2"], 3), clip("Die", ["enemy_cloud_dead"])],
               {"enemy": "Prefabs/Level/EnemyNhim", "startArea": "StartArea", "endArea": "EndArea"},
               [{"name": "StartArea", "position": [-12, 0]}, {"name": "EndArea", "position": [12, 0]}],
               size=(1.5, 1))
    sea = {"notDieInSea": True}
    free_mover("EnemyCaBien", "EnemyCa", "enemy_ca_bien_1", [clip("Move", ["enemy_ca_bien_1", "enemy_ca_bien_2"], FIN_FPS)],
               {**sea, "walkVelocity": [1.5, 0], "bubbleBox": "BubbleBox"}, [bubbles()], controller=True)
    # The sea turtle walks the sea floor.
    free_mover("EnemyRuaBien", "EnemyCa", "enemy_rua_bien_1", [clip("Move", ["enemy_rua_bien_1", "enemy_rua_bien_2"], 4)],
               {**sea, "walkVelocity": [1, 0], "hasGravity": True, "bubbleBox": "BubbleBox"}, [bubbles()],
               controller=True)
    free_mover("EnemyCaDien", "EnemyFlyCa", "enemy_ca_dien_1",
               [clip("Idle", ["enemy_ca_dien_1", "enemy_ca_dien_2"], FIN_FPS),
                clip("Fly", ["enemy_ca_dien_1", "enemy_ca_dien_2"], WING_FPS),
                clip("Attack", ["enemy_ca_dien_attack", "enemy_ca_dien_1"], WING_FPS)],
               {**sea, "walkVelocity": [0, 4], "bubbleBox": "BubbleBox"}, [bubbles()])
    # A tenth of the level's gravity: a take-off at 9 units/s tops out about 5 units up.
    free_mover("EnemyCaChim", "EnemyCaChim", "enemy_ca_chim_1",
               [clip("Move", ["enemy_ca_chim_1", "enemy_ca_chim_2"], RUN_FPS)],
               {**sea, "velocityJump": [-1, 9], "period": 0.5})
    free_mover("EnemyCaNgua", "EnemyOctopus", "enemy_ca_ngua_1",
               [clip("Idle", ["enemy_ca_ngua_1", "enemy_ca_ngua_2"], 3), clip("Move", ["enemy_ca_ngua_1", "enemy_ca_ngua_2"], RUN_FPS)],
               {**sea, "walkVelocity": [0.6, 0.5], "timeIdle": 2.5, "timeAttack": 0.4, "bubbleBox": "BubbleBox"},
               [bubbles()])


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
    # A turtle set to throw (hasHammer, or hasDart with the dart template)
    # throws copies of its `hammer`.
    for name, look, fields in [("EnemyRua", "enemy_rua", {"hammer": "Prefabs/Level/HammerBullet"}),
                               ("EnemyRuaAoGiap", "enemy_rua_ao_giap",
                                {"hasAoGiap": True, "hammer": "Prefabs/Level/HammerBullet"})]:
        walker(name, "EnemyRua", look + "_1",
               [clip("Move", [look + "_1", look + "_2"]), clip("Fly", [look + "_fly_1", look + "_fly_2"], RUN_FPS),
                clip("Cover", [look + "_shell"], loop=False),
                clip("CoverRotate", [look + "_shell_spin_%d" % k for k in (1, 2, 3)], SPIN_FPS)], fields)


def dragons():
    """The boss of each world (listBossPrefab: one per twenty levels) and its
    fireball. Its picture and box hang three units below its origin, so its
    code goes three rows above the arena's floor to stand on it. It breathes
    along the floor: its three mouth points sit low in front of its snout,
    so a volley is a stream a hero jumps over, or waits out on a ledge."""
    clips = [clip("Move", ["dragon_1", "dragon_2"], WALK_FPS), clip("Attack", ["dragon_attack"], loop=False),
             clip("Hit", ["dragon_hit", "dragon_1"], RUN_FPS), clip("Die", ["dragon_dead"], loop=False)]
    mouths = [("Mouth1", (1.4, -2.55)), ("Mouth2", (1.2, -2.55)), ("Mouth3", (1.0, -2.55))]
    looks = {1: {}, 2: {"isJump": True, "velocityJump": 9, "timeBetweenFire": 2.5},
             3: {"timeBetweenFire": 2.2, "timeBetweenBullet": 0.15}}
    for k, extra in looks.items():
        comps = [sprite(art("dragon_1"), (3, 3), (0.5, 1), ENEMIES), {"type": "SpriteAnimator", "states": clips},
                 box((2.2, 2.6), (0, -1.6), True)]
        # Moved by its path, it still needs a body to meet the hero's
        # bullets, the camera's wake-up trigger and the turn markers; a
        # hopping one has its controller for that.
        if extra.get("isJump"):
            comps.append(dict(WALKER_CONTROLLER, totalHorizontalRays=3, totalVerticalRays=3))
        else:
            comps.append({"type": "KinematicBody"})
        comps.append({"type": "Dragon", "templatePath": f"Prefabs/Level/Boss{k}", "fireball": "Prefabs/Level/DragonFire",
                      "bulletPosList": [m for m, _ in mouths], "walkVelocity": [3, 0], "score": 5000, "bossId": k,
                      **extra})
        write(f"Boss{k}", {"name": f"Boss{k}", "tag": "Boss", "components": comps,
                           "children": [{"name": m, "position": list(at)} for m, at in mouths]})
    # The fireball: a flickering two-frame flame with a soft halo behind it and
    # a trail of embers left where it has been.
    trail = {"type": "ParticleSystem", "playOnAwake": True, "loop": True, "duration": 1, "emissionRate": 28,
             "lifetime": 0.35, "startSpeedMin": 0.2, "startSpeedMax": 0.8, "angle": 90, "spread": 360, "radius": 0.12,
             "gravity": [0, 1.5], "startSize": 0.3, "endSize": 0.06, "startColor": "#ffcf4dff", "endColor": "#e0401800",
             "sprite": art("fx_sparkle"), "worldSpace": True, "maxParticles": 16, "sortingLayer": ENEMIES}
    write("DragonFire", {"name": "DragonFire", "components": [
        sprite(art("dragon_fire_1"), (1, 0.5), layer=ENEMIES, order=2),
        {"type": "SpriteAnimator", "states": [clip("Burn", ["dragon_fire_1", "dragon_fire_2"], SPIN_FPS)]},
        box((0.7, 0.35), trigger=True), {"type": "KinematicBody"}, {"type": "DragonFire", "velocity": [12, 0, 0]}],
        "children": [
        {"name": "Glow", "components": [
            sprite(art("fx_sparkle"), (1.1, 0.9), layer=ENEMIES, order=1),
            {"type": "SpriteAnimator", "states": [clip("Pulse", ["fx_sparkle"], 0)]}]},
        {"name": "Trail", "components": [trail]}]})
def projectile(name, kind, picture, size, hit, colour=None, fields=None, spin=False):
    """What a shooter throws: a trigger with a body (it moves itself), its
    picture on a child "Sprite" and, when `colour` is set, a trail."""
    children = []
    if colour:
        children.append({"name": "Trail", "components": [trail(colour, rate=20, life=0.35, size=0.25)]})
    children.append({"name": "Sprite", "components": [sprite(art(picture), size, layer=ENEMIES, order=2)]})
    write(name, {"name": name, "tag": "EnemyBullet", "components": [
        box(hit, trigger=True), {"type": "KinematicBody"}, {"type": kind, **(fields or {})}], "children": children})


def shooters():
    """The shooting enemies, the timed hazards of the enemies' family and
    what they throw."""
    projectile("HammerBullet", "HammerBullet", "hammer_bullet", (0.75, 0.75), (0.6, 0.6),
               fields={"velocity": [10, 10, 0], "ratioGravity": 0.25})
    projectile("HammerDart", "HammerBullet", "dart_bullet", (0.75, 0.25), (0.6, 0.2),
               fields={"velocity": [10, 10, 0], "isDart": True})
    projectile("TuyetBullet", "TuyetBullet", "tuyet_bullet", (0.5, 0.5), (0.4, 0.4), "#e8f6ffcc",
               {"velocity": [10, 10, 0]})
    projectile("TuyetBulletDat", "TuyetBullet", "tuyet_bullet_dat", (0.5, 0.5), (0.4, 0.4), "#9a6a3ccc",
               {"velocity": [10, 10, 0]})
    projectile("CannonBullet", "CannonBullet", "cannon_bullet", (0.75, 0.5), (0.6, 0.4), "#8c8c8ccc",
               {"velocity": [10, 0, 0]})
    # The lava rock: a trail of embers, its picture, and the burst it leaves.
    write("NuiLuaBullet", {"name": "NuiLuaBullet", "tag": "EnemyBullet", "components": [
        box((0.4, 0.4), trigger=True), {"type": "KinematicBody"},
        {"type": "NuiLuaBullet", "particleSystem": "Fire", "spriteRenderer": "Sprite", "effectFire": "Fire",
         "effectExplosive": "Explosion", "particleSystemExplosive": "Explosion"}], "children": [
        {"name": "Fire", "components": [trail("#ff7a2eff", rate=30, life=0.4, size=0.3)]},
        {"name": "Sprite", "components": [sprite(art("nui_lua_bullet"), (0.5, 0.5), layer=ENEMIES)]},
        {"name": "Explosion", "active": False, "components": [
            sprite(art("nui_lua_bullet_explode"), layer=ENEMIES, order=3), burst("#ffb347ff", count=10, size=0.4)]}]})

    # The cannon faces left, toward a hero coming from the start; its base is
    # solid ground the hero can stand on and its own balls pass.
    write("EnemyCannon", {"name": "EnemyCannon", "tag": "Enemy", "scale": [-1, 1, 1], "components": [
        sprite(art("enemy_cannon"), layer=ENEMIES),
        {"type": "SpriteAnimator", "states": [clip("Idle", ["enemy_cannon"]),
                                              clip("Attack", ["enemy_cannon_attack"], loop=False)]},
        box((0.8, 0.9), trigger=True), {"type": "KinematicBody"},
        {"type": "EnemyCannon", "bullet": "Prefabs/Level/CannonBullet", "firePos": "FirePos",
         "templatePath": "Prefabs/Level/EnemyCannon"}], "children": [
        {"name": "FirePos", "position": [0.65, 0.1]},
        {"name": "Base", "tag": "CanonPlatformCollider", "layer": PLATFORM, "components": [box((1, 1))]}]})
    # The volcano stands on its position; its body is ground too, and its
    # rocks leave it from the crater. Like every enemy without a controller
    # it carries a body, so that the camera's view wakes it.
    write("EnemyNuiLua", {"name": "EnemyNuiLua", "tag": "Enemy", "components": [
        sprite(art("enemy_nui_lua"), (2, 1), (0.5, 0), ENEMIES), box((1.6, 0.9), (0, 0.45), True),
        {"type": "KinematicBody"},
        {"type": "EnemyNuiLua", "bullet": "Prefabs/Level/NuiLuaBullet", "bulletPos": "Crater",
         "smokeEffect": "Smoke", "templatePath": "Prefabs/Level/EnemyNuiLua"}], "children": [
        {"name": "Crater", "position": [0, 0.85]},
        {"name": "Smoke", "position": [0, 1], "components": [burst("#6b5a55cc", count=8, size=0.5, gravity=(0, 2))]},
        {"name": "Body", "tag": "NuiLuaPlatformCollider", "layer": PLATFORM, "components": [box((1.8, 0.9), (0, 0.45))]}]})
    # The throwers walk like the ground enemies, two cells tall.
    for name, kind, look, ball, states, dead_colour in [
            ("EnemyNguoiTuyet", "EnemyNguoiTuyet", "enemy_nguoi_tuyet", "TuyetBullet",
             [clip("Move", ["enemy_nguoi_tuyet_1", "enemy_nguoi_tuyet_2"]),
              clip("Attack", ["enemy_nguoi_tuyet_attack"], loop=False)], "#f4fbffff"),
            ("EnemyNguoiDat", "EnemyNguoiDat", "enemy_nguoi_dat", "TuyetBulletDat",
             [clip("NguoiTuyetIdle", ["enemy_nguoi_dat_1", "enemy_nguoi_dat_2"]),
              clip("NguoiTuyetNem", ["enemy_nguoi_dat_attack"], loop=False),
              clip("NguoiTuyetDie", ["enemy_nguoi_dat_dead"], loop=False)], None)]:
        fields = {"bullet": "Prefabs/Level/" + ball, "firePos": "FirePos", "walkVelocity": [1.5, 0],
                  "templatePath": "Prefabs/Level/" + name, "animator": "Body"}
        children = [{"name": "Body", "components": [
            sprite(art(look + "_1"), (1, 2), layer=ENEMIES), {"type": "SpriteAnimator", "states": states}]},
            {"name": "FirePos", "position": [0.5, 0.5]}]
        if dead_colour:
            fields.update({"renderer": "Body", "effectDead": "Melt"})
            children.append({"name": "Melt", "active": False, "components": [
                sprite(art(look + "_dead"), (1, 2), layer=ENEMIES), burst(dead_colour, count=14, size=0.35)]})
        write(name, {"name": name, "tag": "Enemy", "components": [
            box((0.8, 1.8), (0, -0.05), True), dict(WALKER_CONTROLLER), {"type": kind, **fields}],
            "children": children})
    write("EnemyHammer", {"name": "EnemyHammer", "tag": "Enemy", "components": [
        sprite(art("enemy_hammer"), (1, 1.5), layer=ENEMIES), box((0.8, 1.4), trigger=True),
        dict(WALKER_CONTROLLER), {"type": "EnemyHammer", "walkVelocity": [0, 4],
                                  "templatePath": "Prefabs/Level/EnemyHammer"}]})
    # The pipe plant is drawn behind the terrain, so its pipe hides it.
    write("EnemyFlower", {"name": "EnemyFlower", "tag": "Enemy", "components": [
        box((0.8, 1.8), trigger=True), {"type": "KinematicBody"},
        {"type": "EnemyFlower", "renderer": "Body", "animator": "Body", "effectDie": "Die",
         "templatePath": "Prefabs/Level/EnemyFlower"}], "children": [
        {"name": "Body", "components": [sprite(art("enemy_flower_1"), (1, 2), layer=-1, order=20),
                                        {"type": "SpriteAnimator", "states": [
                                            clip("Attack", ["enemy_flower_1", "enemy_flower_2"])]}]},
        {"name": "Die", "active": False, "components": [burst("#ff5a5aff", count=12, size=0.35)]}]})
    # The laser hangs from a ceiling; its beam below carries the hurt.
    write("EnemyLaser", {"name": "EnemyLaser", "components": [
        sprite(art("enemy_laser"), layer=ENEMIES),
        {"type": "SpriteAnimator", "states": [clip("LaserIdle", ["enemy_laser"]), clip("LaserFire", ["enemy_laser_fire"])]},
        {"type": "EnemyLaser", "tiaLaser": "Beam"}], "children": [
        {"name": "Beam", "active": False, "position": [0, -2.5], "components": [
            sprite(art("enemy_laser_beam"), (0.5, 4), layer=ENEMIES, order=-1), box((0.3, 4), trigger=True),
            {"type": "KinematicBody"}, {"type": "Trap"}]}]})
    # The flying bullet faces left, toward a hero coming from the start.
    write("EnemyDanBay", {"name": "EnemyDanBay", "tag": "Enemy", "scale": [-1, 1, 1], "components": [
        sprite(art("enemy_dan_bay_1"), layer=ENEMIES),
        {"type": "SpriteAnimator", "states": [clip("Fly", ["enemy_dan_bay_1", "enemy_dan_bay_2"], RUN_FPS)]},
        box((0.8, 0.6), trigger=True), {"type": "KinematicBody"},
        {"type": "EnemyDanBay", "walkVelocity": [4, 0], "templatePath": "Prefabs/Level/EnemyDanBay"}]})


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


def trail(colour, rate=30, life=0.3, size=0.22):
    """The sparks a flying bullet or projectile leaves behind it."""
    return {"type": "ParticleSystem", "playOnAwake": True, "loop": True, "duration": 1, "emissionRate": rate,
            "lifetime": life, "startSpeedMin": 0.2, "startSpeedMax": 0.8, "angle": 90, "spread": 360,
            "radius": 0.08, "gravity": [0, 0], "startSize": size, "endSize": round(size * 0.2, 3),
            "startColor": colour, "endColor": colour[:7] + "00", "sprite": art("fx_sparkle"), "worldSpace": True,
            "maxParticles": int(rate * life * 2) + 4, "sortingLayer": ENEMIES, "sortingOrder": -1}


# The hero's bullets, one template per kind (by Constant.BulletId): the
# picture on a child "Sprite" so that it can spin, the flight trail and the
# explosion burst as children the behaviour shows and hides.
BULLET_KINDS = [("BulletBomb", "BombBullet", "bullet", "#ffb347ff", True),
                ("BulletDart", "DartBullet", "bullet_dart", "#bfe8ffff", False),
                ("BulletBoomerang", "BoomerangBullet", "bullet_boomerang", "#ffe98aff", False),
                ("BulletRainbow", "RainbowBullet", "bullet_rainbow", "#ff8ad8ff", True)]


def bullets():
    for name, kind, picture, colour, controlled in BULLET_KINDS:
        comps = [box((0.4, 0.4), trigger=True)]
        if controlled:
            comps.append({"type": "CharacterController", "platformMask": 1 << PLATFORM,
                          "oneWayPlatformMask": 1 << ONEWAY, "totalHorizontalRays": 3, "totalVerticalRays": 3})
        else:
            comps.append({"type": "KinematicBody"})
        comps.append({"type": kind, "sprite": "Sprite", "particleBullet": "Trail", "particleExplosive": "Explosion"})
        write(name, {"name": name, "components": comps, "children": [
            {"name": "Trail", "components": [trail(colour)]},
            {"name": "Sprite", "components": [sprite(art(picture), (0.5, 0.5), layer=ENEMIES)]},
            {"name": "Explosion", "active": False, "components": [burst(colour, count=12, size=0.4)]}]})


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
    write("Trampoline", trampoline_node())
    write("MileStone", {"name": "MileStone", "components": [
        sprite(art("mile_stone")), box((0.5, 3), (0, 1), True), {"type": "MileStone", "angel": "Angel"}],
        "children": [{"name": "Angel", "active": False, "position": [0, 1.5],
                      "components": [sprite(art("angel"), layer=ENEMIES)]}]})
    # The flag belongs to the hazards: its behaviour, slide and castle live in
    # their template, and the placed copy only points there.
    hazard("Flag", "Flag")
    # The ladder the generator places on rails and for falling-ladder codes;
    # Init tells it which, and it shows the falling ladder's look for FALL.
    write("Ladder", ladder_node("Ladder", 0))
    write("Pipe", pipe_node("Pipe", 2))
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
    flyers_and_swimmers()
    shooters()
    hazard("EnemyChong", "Thorny")
    hazard("EnemyFireFly", "CastleFire")
    hazard("EnemyFallStoneDesert", "FallStone")
    dragons()

    # One-way pieces and secret covers per world. A piece's origin is its top
    # edge, where the player stands.
    heights = [46, 46, 40, 30, 30]
    for w in WORLDS:
        for k in range(5):
            h = heights[k] / 128
            write(f"{w.capitalize()}/OneWay{k}", {"name": f"OneWay{k}", "layer": ONEWAY, "components": [
                sprite(f"art/worlds/{w}/oneway/oneway{k}.svg", (1, h), (0.5, 1)), box((1, 0.25), (0, -0.125))]})
        write(f"{w.capitalize()}/HideLand", {"name": "HideLand", "tag": "BrickHideWhenCollision", "components": [
            sprite(f"art/worlds/{w}/tiles/t097.svg", layer=COVERS), box((1, 1), trigger=True),
            {"type": "HideLandWhenCollision"}]})


# --- platforms, special ground and pipes: also placed by hand in level sources ------------------
LADDER_TYPES = {"NON": 0, "FALL": 1, "MOVE_STEP": 2, "MOVE_STEP_LOOP": 3, "SEESAW": 4, "MOVE_FORWARD": 5}
LADDER_LOOKS = {0: "ladder", 1: "ladder_fall", 2: "ladder", 3: "ladder_loop", 4: "ladder_seesaw", 5: "ladder_forward"}


def ladder_node(name, ladder_type, fields=None, position=None, root=""):
    """A ladder: the root keeps the Ladder, its piece (LadderOb) is a one-way
    platform with a taller trigger that finds the hero on top. The piece's
    origin is its top edge. `root` is the path of the node from the root of
    the template it is written into ("" when it is the template)."""
    width = 3 if ladder_type == 4 else 2
    height = 1 if ladder_type == 4 else 0.5
    look = LADDER_LOOKS[ladder_type]
    fall = [art("ladder_fall")]
    animator = {"type": "SpriteAnimator", "states": [
        frames("Idle", [look], 0), frames("FallIdle", ["ladder_fall"], 0),
        frames("Shake", ["ladder_fall_shake_1", "ladder_fall_shake_2"], 16),
        {"name": "Return", "frames": [art("ladder_fall_ghost"), fall[0]] * 3 + fall, "fps": 10, "loop": False}]}
    ladder = {"type": "Ladder", "ladderType": ladder_type, "ladderOb": root + "LadderOb", "animator": root + "LadderOb"}
    ladder.update(fields or {})
    node = {"name": name, "components": [ladder], "children": [
        {"name": "LadderOb", "layer": ONEWAY, "components": [
            sprite(art(look), (width, height), (0.5, 1)), animator, box((width, 0.25), (0, -0.125)),
            box((width - 0.1, 0.5), (0, 0.15), True), {"type": "LadderOb"}]},
        {"name": "Creak", "components": [
            {"type": "AudioSource", "clip": "sound/gen/ladder_fall.wav", "volume": 0.8, "playOnAwake": False}]}]}
    if position:
        node["position"] = list(position)
    return node


def trampoline_node(position=None):
    """The spring pad: the body bounces and twangs, the spring's trigger throws."""
    node = {"name": "Trampoline", "components": [
        sprite(art("trampoline_1")),
        {"type": "SpriteAnimator", "states": [
            frames("Idle", ["trampoline_1"], 0),
            {"name": "Trampoline", "frames": [art("trampoline_2"), art("trampoline_3"), art("trampoline_1")],
             "fps": 12, "loop": False}]},
        {"type": "AudioSource", "clip": "sound/gen/trampoline.wav", "volume": 0.8, "playOnAwake": False}],
        "children": [{"name": "Spring", "components": [box((0.8, 0.5), (0, -0.1), True),
                                                      {"type": "Trampoline", "forceVelocityY": 30}]}]}
    if position:
        node["position"] = list(position)
    return node


def stone_node(name, target, position=None, velocity=3):
    """A rock platform that dips and then travels to `target` (a level path)."""
    node = {"name": name, "layer": ONEWAY, "components": [
        sprite(art("stone"), (2, 1), (0.5, 1)), box((2, 0.25), (0, -0.125)), box((1.9, 0.5), (0, 0.15), True),
        {"type": "KinematicBody"}, {"type": "Stone", "target": target, "velocity": velocity}]}
    if position:
        node["position"] = list(position)
    return node


def zone_node(name, kind, size, picture, position=None):
    """An ice or cling-wall zone: a trigger the size of the ground it marks."""
    node = {"name": name, "components": [sprite(art(picture), size), box(size, trigger=True), {"type": kind}]}
    if position:
        node["position"] = list(position)
    return node


def pipe_node(name, height, fields=None, position=None, root=""):
    """A pipe two cells wide and `height` cells tall. Its origin is the middle
    of its mouth (the top edge); the trigger sits on the mouth, the body is
    solid ground, and an exit's display mark is where the hero rises to."""
    pipe = {"type": "Pipe", "inType": 1, "outType": 1, "playerDisplay": root + "Display",
            "arrowMoveDown": root + "Arrow", "viewUnlockLevel": root + "Label", "textUnlockLevel": root + "Label"}
    pipe.update(fields or {})
    pieces = [{"name": "Head", "position": [0, -0.5], "components": [sprite(art("pipe_head"), (2, 1), layer=OBJECTS,
                                                                            order=5)]}]
    for k in range(1, height):
        pieces.append({"name": f"Body{k}", "position": [0, -0.5 - k],
                       "components": [sprite(art("pipe_body"), (2, 1), layer=OBJECTS, order=5)]})
    node = {"name": name, "components": [box((1.2, 0.4), (0, 0.3), True), pipe], "children": pieces + [
        {"name": "Solid", "layer": PLATFORM, "components": [box((2, height), (0, -height / 2))]},
        {"name": "Display", "position": [0, 1.35]},
        {"name": "Arrow", "active": False, "position": [0, 1.6], "components": [
            sprite(art("pipe_arrow"), (0.8, 0.8), layer=COVERS + 1),
            {"type": "SpriteAnimator", "states": [frames("Bob", ["pipe_arrow"], 0)]}]},
        {"name": "Label", "active": False, "position": [0, 2.4], "components": [
            {"type": "TextRenderer", "text": "", "fontSize": 0.45, "color": "#fff6d5", "bold": True,
             "sortingLayer": COVERS + 1}]}]}
    if position:
        node["position"] = list(position)
    return node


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
    bullets()
    placed()
    skills()
