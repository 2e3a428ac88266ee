#!/usr/bin/env python3
"""SDL handles are freed only by their owners in engine/sdl/.

Every window, renderer, texture, surface, stream, font, sound and game
controller is kept in one of the owners of engine/sdl/sdl_handles.h, whose
deleters are the only callers of the libraries' destroy and free functions.
A call (or the address) of one of those functions anywhere else is a handle
freed by hand: on an early return or an exception it leaks, and after a
move it is freed twice. Comments and string literals are not looked at.

Each fault is one line naming the file, the line and the function; the exit
status is 1 when there is any.

    check_sdl_owners.py --root REPO
"""
import argparse
import os
import re
import sys

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inc")
SKIPPED_DIRS = {".git", "data", "server", "node_modules", "docs", "__pycache__"}
OWNERS_FOLDER = os.path.join("engine", "sdl")
FREE_CALL = re.compile(
    r"\b(SDL_Destroy\w+|SDL_FreeSurface|SDL_FreeRW|SDL_RWclose|SDL_GameControllerClose|SDL_JoystickClose"
    r"|Mix_Free\w+|TTF_CloseFont)\b")
# Comments and literals, replaced by blanks of the same lines so that line
# numbers stay right.
NOT_CODE = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)


def blank(match):
    return re.sub(r"[^\n]", " ", match.group(0))


def is_build_tree(path):
    return os.path.exists(os.path.join(path, "CMakeCache.txt")) or os.path.exists(os.path.join(path, "build.ninja"))


def sources(root):
    for folder, dirs, files in os.walk(root):
        dirs[:] = sorted(d for d in dirs if d not in SKIPPED_DIRS and not is_build_tree(os.path.join(folder, d))
                         and not (folder == root and d.startswith("build")))
        relative = os.path.relpath(folder, root)
        if relative == OWNERS_FOLDER or relative.startswith(OWNERS_FOLDER + os.sep):
            continue
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.join(folder, name)


def faults_in(path, shown):
    with open(path, encoding="utf-8", errors="replace") as f:
        code = NOT_CODE.sub(blank, f.read())
    for number, line in enumerate(code.split("\n"), 1):
        for match in FREE_CALL.finditer(line):
            yield (f"{shown}:{number}: {match.group(1)} outside {OWNERS_FOLDER}/: "
                   "keep the handle in an owner of engine/sdl/sdl_handles.h")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--root", required=True)
    args = parser.parse_args()
    root = os.path.abspath(args.root)
    faults = []
    for path in sources(root):
        faults.extend(faults_in(path, os.path.relpath(path, root)))
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} handle(s) freed by hand", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
