#!/usr/bin/env python3
"""Every generator of the repository still writes exactly what is committed.

Each Python generator runs in a temporary folder laid out like the
repository that holds only its own folder and the inputs it reads, so what
appears there is what it writes: that must equal the committed files it owns
byte for byte. A file that differs, a committed file it no longer writes and
a file it writes that is not committed are all reported, with the start of a
text diff. The source tree is only read.

Sounds are not committed (the build renders them): every recipe is rendered
by the sound generator into the temporary folder and must give a sound.

A Python file with a main entry under data/ or tools/ that the table below
does not name fails the check, so a new generator cannot be forgotten.

    check_generated_files.py --root REPO --sound-gen BUILD/.../sound_gen
"""
import argparse
import concurrent.futures
import difflib
import fnmatch
import os
import shutil
import struct
import subprocess
import sys
import tempfile

# Folders a generator reads or writes; each copy holds these.
TREES = ["data", "tools", "docs"]
# Never compared: build outputs and interpreter caches.
IGNORED = ["data/sound/gen", "*/__pycache__", "*.pyc"]


class Generator:
    def __init__(self, what, script, owns, reads=()):
        self.what = what
        self.script = script  # path from the repository root
        self.owns = owns      # globs (from the root) of the files it writes
        # Folders copied beside the script's own folder: what it reads.
        self.inputs = [os.path.dirname(script)] + list(reads)


# The palette and SVG writing every art generator imports.
HOUSE_STYLE = "tools/art"

GENERATORS = [
    Generator("terrain art, tile sets, tile preview and tile code page", "tools/art/terrain_art.py",
              ["data/art/worlds/*/tiles/*", "data/art/worlds/*/oneway/*", "data/art/worlds/*/secret/*",
               "data/art/worlds/*/bg/*", "data/tilesets/*.json", "data/scenes/TilePreview.json",
               "docs/tile_codes.md"]),
    Generator("object art, its manifest and preview", "data/art/objects/src/build.py",
              ["data/art/objects/*.svg", "data/art/objects/MANIFEST.md", "data/scenes/ObjectPreview.json"],
              reads=[HOUSE_STYLE]),
    Generator("dialog, HUD and menu art", "data/art/ui/src/build.py",
              ["data/art/ui/dialog/*.svg", "data/art/ui/hud/*.svg", "data/art/ui/menu/*.svg"], reads=[HOUSE_STYLE]),
    Generator("menu scenes and their dialog templates", "tools/menu_author/build.py",
              ["data/scenes/Splash.json", "data/scenes/Home.json", "data/scenes/SelectLevel.json",
               "data/Prefabs/DialogSetting.json", "data/Prefabs/DialogEditName.json", "data/Prefabs/DialogRate.json"]),
    Generator("character frames, animators and preview", "data/art/characters/src/draw_cast.py",
              ["data/art/characters/[0-9]*_*/*/*.svg", "data/Prefabs/Player/anim/*.json",
               "data/scenes/CharacterPreview.json"], reads=[HOUSE_STYLE]),
    Generator("level templates from data/levels_src", "tools/level_author/level_author.py",
              ["data/Prefabs/NES/Level*.json"], reads=["data/levels_src"]),
    Generator("templates of the shop and reward dialogs", "tools/ui_layout/meta_dialogs.py",
              ["data/Prefabs/Dialog%s.json" % n for n in
               ("Shop", "ShopMini", "CharacterReward", "DailyReward", "HomeReward", "Wheel")] +
              ["data/Prefabs/Shop*Item.json"]),
    Generator("object templates the map generator places", "tools/level_author/object_templates.py",
              ["data/Prefabs/Level/*.json", "data/Prefabs/Level/*/*.json"]),
]

SOUND_RECIPES = "data/sound/recipes"
MAX_REPORTED = 12    # differences listed per generator
DIFF_LINES = 16      # lines of text diff shown per differing file


def ignored(rel):
    return any(fnmatch.fnmatch(rel, p) or rel.startswith(p + "/") for p in IGNORED)


def tree_files(root):
    """Relative paths of every file under the TREES of `root`."""
    out = set()
    for top in TREES:
        for folder, dirs, files in os.walk(os.path.join(root, top)):
            rel_folder = os.path.relpath(folder, root)
            dirs[:] = [d for d in dirs if not ignored(os.path.join(rel_folder, d).replace(os.sep, "/"))]
            for name in files:
                rel = os.path.join(rel_folder, name).replace(os.sep, "/")
                if not ignored(rel):
                    out.add(rel)
    return out


def owned(files, generator):
    return {f for f in files if any(fnmatch.fnmatchcase(f, g) for g in generator.owns)}


def read(path):
    with open(path, "rb") as f:
        return f.read()


def text_diff(committed, generated, rel):
    try:
        a = committed.decode("utf-8").splitlines()
        b = generated.decode("utf-8").splitlines()
    except UnicodeDecodeError:
        return ["    (binary files differ)"]
    lines = list(difflib.unified_diff(a, b, "committed/" + rel, "generated/" + rel, n=1, lineterm=""))
    more = len(lines) - DIFF_LINES
    return ["    " + l for l in lines[:DIFF_LINES]] + (["    ... %d more diff lines" % more] if more > 0 else [])


def compare(source, generator, source_files, written, copy):
    """What the generator wrote against what is committed, as report lines."""
    mine = owned(source_files, generator)
    problems = []
    for rel in sorted(mine - written):
        problems.append("  not written any more (committed, but the generator makes no such file): " + rel)
    for rel in sorted(written - source_files):
        problems.append("  written but not committed: " + rel)
    for rel in sorted(written & source_files):
        a, b = read(os.path.join(source, rel)), read(os.path.join(copy, rel))
        if a != b:
            problems.append("  differs from the committed file: " + rel)
            problems.extend(text_diff(a, b, rel))
    return problems


def check_generator(source, source_files, generator, copy):
    mine = owned(source_files, generator)
    if not mine:
        return ["  owns no file of the tree: its globs in this check are out of date"]
    skip = shutil.ignore_patterns("__pycache__", "*.pyc")
    for rel in generator.inputs:
        shutil.copytree(os.path.join(source, rel), os.path.join(copy, rel), ignore=skip)
    # Some generators expect the folders they write into to be there, as they are in the repository.
    for folder in {os.path.dirname(rel) for rel in mine}:
        os.makedirs(os.path.join(copy, folder), exist_ok=True)
    inputs = tree_files(copy)
    env = dict(os.environ, PYTHONDONTWRITEBYTECODE="1")
    run = subprocess.run([sys.executable, "-B", os.path.join(copy, generator.script)], cwd=copy, env=env,
                         stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if run.returncode != 0:
        return ["  exited with status %d:" % run.returncode] + ["    " + l for l in run.stdout.splitlines()[-20:]]
    problems = compare(source, generator, source_files, tree_files(copy) - inputs, copy)
    if len(problems) > MAX_REPORTED * (DIFF_LINES + 2):
        problems = problems[:MAX_REPORTED * (DIFF_LINES + 2)] + ["  ... and more"]
    return problems


def wav_problem(path):
    """None for a RIFF WAVE file with a non-empty, not silent data chunk."""
    try:
        data = read(path)
    except OSError as e:
        return "no clip written (%s)" % e.strerror
    if len(data) < 12 or data[:4] != b"RIFF" or data[8:12] != b"WAVE":
        return "not a WAVE file"
    pos = 12
    while pos + 8 <= len(data):
        kind, size = data[pos:pos + 4], struct.unpack("<I", data[pos + 4:pos + 8])[0]
        if kind == b"data":
            body = data[pos + 8:pos + 8 + size]
            if not body:
                return "an empty clip"
            if not any(body):
                return "a silent clip"
            return None
        pos += 8 + size + (size & 1)
    return "no data chunk"


def check_sound(sound_gen, recipe, scratch):
    out = os.path.join(scratch, "sounds", os.path.splitext(os.path.basename(recipe))[0] + ".wav")
    run = subprocess.run([sound_gen, recipe, out], stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if run.returncode != 0:
        return "%s: sound_gen exited with status %d: %s" % (recipe, run.returncode, run.stdout.strip())
    problem = wav_problem(out)
    return "%s: %s" % (recipe, problem) if problem else None


def unlisted_generators(source):
    """Python files with a main entry that the table does not name."""
    listed = {g.script for g in GENERATORS}
    out = []
    for rel in sorted(tree_files(source)):
        if rel.endswith(".py") and rel not in listed and rel.split("/")[0] in ("data", "tools"):
            if '__name__ == "__main__"' in read(os.path.join(source, rel)).decode("utf-8", "replace"):
                out.append(rel)
    return out


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--root", required=True, help="the repository")
    ap.add_argument("--sound-gen", required=True, help="the built sound generator")
    args = ap.parse_args()
    source = os.path.abspath(args.root)
    source_files = tree_files(source)
    failures = []

    for rel in unlisted_generators(source):
        failures.append("%s has a main entry but is not in the generator table of %s" % (rel, __file__))

    recipes_dir = os.path.join(source, SOUND_RECIPES)
    recipes = sorted(os.path.join(recipes_dir, n) for n in os.listdir(recipes_dir)
                     if n.endswith((".sfx", ".music")))
    if not recipes:
        failures.append("no sound recipes under " + SOUND_RECIPES)

    with tempfile.TemporaryDirectory(prefix="generators-") as scratch:
        os.makedirs(os.path.join(scratch, "sounds"))
        with concurrent.futures.ThreadPoolExecutor(max_workers=max(2, min(8, os.cpu_count() or 2))) as pool:
            gens = {g: pool.submit(check_generator, source, source_files, g, os.path.join(scratch, "tree%d" % i))
                    for i, g in enumerate(GENERATORS)}
            sounds = [pool.submit(check_sound, args.sound_gen, r, scratch) for r in recipes]
            for g, future in gens.items():
                problems = future.result()
                if problems:
                    failures.append("%s (%s) does not write what is committed:\n%s\n  Run it and commit what it "
                                    "writes, or change it until it writes the committed files."
                                    % (g.script, g.what, "\n".join(problems)))
            failures.extend(p for p in (s.result() for s in sounds) if p)

    if failures:
        print("\n\n".join(failures))
        print("\nFAILED: %d problem(s)" % len(failures))
        return 1
    print("%d generators write exactly the committed files; %d sound recipes render" % (len(GENERATORS), len(recipes)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
