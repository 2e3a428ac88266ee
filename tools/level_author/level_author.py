#!/usr/bin/env python3
"""ASCII level maps -> level templates (data/Prefabs/NES/Level<N>.json).

A source file (data/levels_src/levelN.txt) is a few "key: value" header lines,
a line "---", and the map: one text row per grid row, top row first, all rows
padded to the same width. Each character puts codes into one or more of the
seven layers; ground is tiled from its neighbours (tops, faces, ends,
pillars), so maps stay readable.

Terrain (platform layer)       Objects (info layer)        Other layers
  #  ground (auto-tiled)          S  start mark               -  ledge in backCol1 (one-way top)
  =  one-way ledge                F  flag                     :  ledge in backCol2
  ?  coin brick                   o  coin                     ;  ledge in backCol3
  H  coin brick with a heart      *  star                     Z  secret cover (hollow behind)
  b  breakable brick              M  milestone                ~  sea (water layer runs)
  x  self-breaking brick          T  tutorial trigger
  ^  thorn block                  g  walker (mushroom)
  |  vertical ladder rail         t  shell enemy
  P  drawn pipe body (the        v  bee, short patrol
     object line places it)      p  pine cone
                                  j  trampoline
                                  f  falling ladder
                                  w  water spout
                                  k  fire stick (up)
                                  s  spider
                                  B  dragon boss (three rows above the floor)
                                  a  sea fish        u  sea turtle
                                  z  electric fish   l  leaping fish
                                  q  seahorse        y  bee, long patrol
                                  n  snowman (throws snowballs)
                                  e  earth man (throws mud balls)
                                  C  cannon (fires to the left)
                                  V  volcano (its left cell)
                                  h  crusher (drops from where it hangs)

Objects placed by hand follow the map after a line "+++", one a line:
"<mark>: <kind> key=value ...". The mark (a digit 0-9) stands once in the
map, at the object's anchor cell, and is empty ground otherwise. Kinds:
  pipe    anchor = left cell of the mouth row; height=H cells, exit=<mark>,
          out=UP|FALL, in=DOWN|NON, warp=<level>, auto=true
  ladder  anchor = left cell of a two-cell piece, its top at the cell's top;
          type=MOVE_STEP|MOVE_STEP_LOOP|MOVE_FORWARD|SEESAW|FALL,
          path=dx,dy;dx,dy;... (cells from the anchor), speed=<units/s>,
          delay=<s>, follow=<mark>
  stone   anchor as a ladder; to=dx,dy (cells), speed=<units/s>
"""
import json
import os
import sys

from object_templates import LADDER_TYPES, ladder_node, pipe_node, stone_node

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
WORLD_IDS = {"GRASS": 0, "DESERT": 1, "SNOW": 2, "FOREST": 3, "CAVE": 98, "WATER": 99}
LAYERS = ["info", "platform", "secret", "water", "backCol1", "backCol2", "backCol3"]
OBJECT_CODES = {"S": 14, "F": 13, "o": 69, "*": 70, "M": 32, "T": 315, "g": 139, "t": 140, "v": 158, "p": 68,
                "j": 108, "f": 228, "w": 301, "k": 282, "s": 193,
                "B": 161,
                # The shooters.
                "n": 214, "e": 213, "C": 211, "V": 216, "h": 252}
# The sea creatures and the long-patrol bee.
OBJECT_CODES.update({"a": 288, "u": 287, "z": 286, "l": 232, "q": 269, "y": 143})
TERRAIN_CODES = {"?": 24, "H": 24, "b": 6, "x": 42, "^": 116}
BACK_LAYERS = {"-": "backCol1", ":": "backCol2", ";": "backCol3"}
RAIL_BOTTOM, RAIL_MIDDLE, RAIL_TOP = 290, 254, 289
HEART, SEA_RUN, SEA_TOP = 90, 168, 150
P = "Prefabs/Level/"


def ground_code(solid, i, j, cols, rows):
    """The ground tile for (i, j) from which neighbours are ground too."""
    def g(a, b):
        if a < 0 or a >= cols:
            return True  # the level's sides continue the ground
        if b < 0:
            return True
        return b < rows and solid(a, b)
    up, down, left, right = g(i, j + 1), g(i, j - 1), g(i - 1, j), g(i + 1, j)
    if not up:
        if not down:  # a floating strip one cell tall
            return 27 if not left and not right else 76 if not left else 75 if not right else (73 if i % 3 else 74)
        if not left and not right:
            return 26
        if not left:
            return 2
        if not right:
            return 5
        return 4 if i % 5 == 2 else 3
    if not left and not right:
        return 37
    if not down:
        return 40 if not left else 41 if not right else 39
    if not left:
        return 20
    if not right:
        return 23
    return 22 if (i * 7 + j * 3) % 6 == 0 else 21


def ledge_code(cells, i, j):
    left, right = (i - 1, j) in cells, (i + 1, j) in cells
    return 44 if left and right else 57 if right else 58 if left else 44


def build(src_path):
    header, rows = {}, []
    with open(src_path) as f:
        lines = f.read().split("\n")
    sep = lines.index("---")
    for line in lines[:sep]:
        if line.strip() and not line.startswith("#"):
            k, v = line.split(":", 1)
            header[k.strip()] = v.strip()
    end = lines.index("+++") if "+++" in lines else len(lines)
    rows = [r for r in lines[sep + 1:end] if r != ""]
    header["_objects"] = [l for l in lines[end + 1:] if l.strip() and not l.startswith("#")]
    height = len(rows)
    width = max(len(r) for r in rows)
    grid = [r.ljust(width) for r in reversed(rows)]  # grid[j][i], j from the bottom
    ch = lambda i, j: grid[j][i]
    layers = {name: [[0] * height for _ in range(width)] for name in LAYERS}
    ground = lambda i, j: ch(i, j) == "#"
    ledges = {(i, j) for i in range(width) for j in range(height) if ch(i, j) == "="}
    covered = lambda i, j: ch(i, j) in "#Z"
    for i in range(width):
        for j in range(height):
            c = ch(i, j)
            if c == "#":
                layers["platform"][i][j] = ground_code(ground, i, j, width, height)
            elif c == "=":
                layers["platform"][i][j] = ledge_code(ledges, i, j)
            elif c in TERRAIN_CODES:
                layers["platform"][i][j] = TERRAIN_CODES[c]
                if c == "H":
                    layers["info"][i][j + 1] = HEART
            elif c in OBJECT_CODES:
                layers["info"][i][j] = OBJECT_CODES[c]
            elif c in BACK_LAYERS:
                name = BACK_LAYERS[c]
                same = {(a, b) for a in range(width) for b in range(height) if ch(a, b) == c}
                layers[name][i][j] = ledge_code(same, i, j)
            elif c == "Z":
                layers["secret"][i][j] = ground_code(covered, i, j, width, height)
            elif c == "|":
                below, above = j > 0 and ch(i, j - 1) == "|", j + 1 < height and ch(i, j + 1) == "|"
                layers["platform"][i][j] = RAIL_MIDDLE if below and above else RAIL_BOTTOM if above else RAIL_TOP
            elif c == "~":
                layers["water"][i][0] = SEA_RUN
            elif c not in " .P0123456789":
                sys.exit(f"{src_path}: unknown map character {c!r} at column {i}, row {j}")
    # A sea column's surface is its highest water cell.
    for i in range(width):
        wet = [j for j in range(height) if ch(i, j) == "~"]
        if wet:
            layers["water"][i][max(wet)] = SEA_TOP
    header["_marks"] = {ch(i, j): (i, j) for i in range(width) for j in range(height) if ch(i, j).isdigit()}
    return header, layers, width


def cells(text):
    """ "dx,dy;dx,dy" -> [(dx, dy), ...] """
    return [tuple(float(v) for v in p.split(",")) for p in text.split(";") if p.strip()]


def placed_objects(src, header):
    """The hand-placed objects under the level's "Objects": pipes, ladders, stones."""
    marks, nodes = header["_marks"], []
    for line in header["_objects"]:
        mark, rest = line.split(":", 1)
        mark = mark.strip()
        if mark not in marks:
            sys.exit(f"{src}: object {mark!r} has no mark in the map")
        kind, *pairs = rest.split()
        opts = dict(p.split("=", 1) for p in pairs)
        i, j = marks[mark]
        x, y = i + 1, j - 6  # the top edge of the anchor cell, one cell right
        name = f"{kind.capitalize()}{mark}"
        root = f"Objects/{name}/"
        if kind == "pipe":
            fields = {"inType": {"DOWN": 1, "NON": 0}[opts.get("in", "DOWN")],
                      "outType": {"NON": 0, "UP": 1, "FALL": 2}[opts.get("out", "UP")],
                      "pipeOut": f"Pipe{opts['exit']}" if "exit" in opts else "",
                      "unlockLevel": int(opts.get("warp", 0)), "autoJoinPipe": opts.get("auto") == "true"}
            nodes.append(pipe_node(name, int(opts.get("height", 2)), fields, (x, y, 0), root))
        elif kind == "ladder":
            t = LADDER_TYPES[opts.get("type", "MOVE_STEP")]
            speed = float(opts.get("speed", 2 * 2 ** 0.5))
            fields = {"velocity": [speed / 2 ** 0.5, speed / 2 ** 0.5, 0], "delayToRun": float(opts.get("delay", 0.4)),
                      "moveStepPos": [[x + dx, y + dy] for dx, dy in cells(opts.get("path", ""))]}
            if "follow" in opts:
                fields["followLadder"] = f"Objects/Ladder{opts['follow']}"
            nodes.append(ladder_node(name, t, fields, (x, y, 0), root))
        elif kind == "stone":
            dx, dy = cells(opts.get("to", "0,0"))[0]
            target = f"{name}Target"
            nodes.append({"name": target, "position": [x + dx, y + dy, 0]})
            nodes.append(stone_node(name, "Objects/" + target, (x, y, 0), float(opts.get("speed", 3))))
        else:
            sys.exit(f"{src}: unknown object kind {kind!r}")
    return nodes


def level_template(header, layers, n):
    world = header.get("world", "GRASS")
    w = world.capitalize()
    rec = {"type": "Level", "world": WORLD_IDS[world], "level": n, "sound": int(header.get("music", 28)),
           "time": int(header.get("time", 240)), "paralaxBgIndex": int(header.get("background", 0)),
           "lightColor": header.get("light", "#ffffff"), "inSea": header.get("inSea", "false") == "true"}
    for name in LAYERS:
        text = json.dumps(layers[name], separators=(",", ":"))
        rec[name] = text if any(any(col) for col in layers[name]) else name[0].upper() + name[1:] + "Data"
    rec.update({
        "brickHeartPrefab": P + "BrickHeart", "brickAutoBreakPrefab": P + "BrickAutoBreak", "brickParent": "Bricks",
        "changeDirectPrefab": P + "ChangeDirect", "changeDirectParent": "ChangeDirects",
        "enemyParent": "Enemies", "prefabParent": "Objects", "onewayParent": "OneWays",
        "pinealParent": "Objects", "hideLandParent": "Secrets",
        "flagPrefab": P + "Flag", "starPrefab": P + "Star", "ladderPrefab": P + "Ladder", "seaPrefab": P + "Sea",
        "trampolinePrefab": P + "Trampoline", "mileStonePrefab": P + "MileStone", "pinealPrefab": P + "Pineal",
        "hideLandPrefab": P + w + "/HideLand", "viewBoss": P + "ViewBoss", "tutPrefab": P + "Tutorial",
        "fireStickPrefab": P + "FireStick", "snowBallPrefab": P + "SnowBall", "waterColumnPrefab": P + "WaterColumn",
        "onewayPrefab": [P + f"{w}/OneWay{k}" for k in range(5)],
        "hideLandSprites": [f"art/worlds/{world.lower()}/secret/secret{k:02d}.svg" for k in range(41)],
        "listBossPrefab": [P + f"Boss{k}" for k in range(1, 4)],
    })
    for field, t in [("enemyNamPrefab", "EnemyNam"), ("enemyRuaPrefab", "EnemyRua"),
                     ("enemyRuaAoGiapPrefab", "EnemyRuaAoGiap"), ("enemyNhimPrefab", "EnemyNhim"),
                     ("enemyOngPrefab", "EnemyOng"), ("enemyNhenPrefab", "EnemyNhen"),
                     ("enemyFlowerPrefab", "EnemyFlower"), ("enemyChongPrefab", "EnemyChong"),
                     ("enemyEchPrefab", "EnemyEch"), ("enemyFireFlyPrefab", "EnemyFireFly"),
                     ("enemyCannonPrefab", "EnemyCannon"), ("enemySauPrefab", "EnemySau"),
                     ("enemyNguoiDatPrefab", "EnemyNguoiDat"), ("enemyNguoiTuyetPrefab", "EnemyNguoiTuyet"),
                     ("enemyFallStoneDesertPrefab", "EnemyFallStoneDesert"), ("enemyNuiLuaPrefab", "EnemyNuiLua"),
                     ("enemyCaChimPrefab", "EnemyCaChim"), ("enemyHammerPrefab", "EnemyHammer"),
                     ("enemyBomPrefab", "EnemyBom"), ("enemyCaNguaPrefab", "EnemyCaNgua"),
                     ("enemyCaDienPrefab", "EnemyCaDien"), ("enemyRuaBienPrefab", "EnemyRuaBien"),
                     ("enemyCaBienPrefab", "EnemyCaBien")]:
        rec[field] = P + t
    children = [{"name": c} for c in ["Bricks", "ChangeDirects", "Enemies", "Objects", "OneWays", "Secrets"]]
    objects = placed_objects(header.get("_src", ""), header)
    if objects:
        children[3]["children"] = objects
    # The start mark the generator moves to the start tile and the session spawns the hero on.
    children.append({"name": "PlayerPos", "tag": "Player"})
    return {"name": f"Level{n}", "components": [rec, {"type": "LevelTerrain"}], "children": children}


def main(argv):
    sources = argv[1:] or sorted(
        os.path.join(ROOT, "data", "levels_src", f) for f in os.listdir(os.path.join(ROOT, "data", "levels_src"))
        if f.endswith(".txt"))
    for src in sources:
        header, layers, width = build(src)
        header["_src"] = os.path.relpath(src, ROOT)
        n = int(header["level"])
        out = os.path.join(ROOT, "data", "Prefabs", "NES", f"Level{n}.json")
        os.makedirs(os.path.dirname(out), exist_ok=True)
        with open(out, "w") as f:
            json.dump(level_template(header, layers, n), f, indent=1)
            f.write("\n")
        print(f"{os.path.relpath(src, ROOT)} -> {os.path.relpath(out, ROOT)} ({width} columns)")


if __name__ == "__main__":
    main(sys.argv)
