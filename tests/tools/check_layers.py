#!/usr/bin/env python3
"""Every include and every library link follows the table of layers.

The table (docs/layers.txt) gives each folder the folders it may use. Two
things are checked against it:

  includes   every quoted #include of every C++ source of the repository
             (product code, tools, tests, benchmarks) names a header of the
             file's own folder or of one its line allows;
  libraries  every add_library of a CMakeLists.txt links only libraries of
             folders its own folder may use, links PUBLIC exactly the project
             libraries its headers include, and links every project library
             its sources include.

A file under tests/ is checked as its product folder (tests/level/water as
level), may also use the same folders under tests/, and whatever the table's
lines for tests/ and its folders add.

Each fault is one line naming the file and line, what it includes or links,
and the rule it breaks; the exit status is 1 when there is any.

    check_layers.py --root REPO [--table docs/layers.txt]
"""
import argparse
import os
import re
import sys

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inc")
HEADER_SUFFIXES = (".h", ".hpp", ".inc")
# Never sources of this repository: build trees, data, the Node.js server.
SKIPPED_DIRS = {".git", "data", "server", "node_modules", "docs", "__pycache__"}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
CMAKE_CALL = re.compile(r"\b(add_library|target_link_libraries)\s*\(([^)]*)\)", re.S)
LINK_SCOPES = {"PUBLIC", "PRIVATE", "INTERFACE"}
TESTS = "tests"


class Table:
    def __init__(self, path, shown_path):
        self.path = shown_path
        self.uses = {}  # folder -> set of folders it may use
        self.lines = {}
        with open(path, encoding="utf-8") as f:
            for number, raw in enumerate(f, 1):
                text = raw.split("#", 1)[0].strip()
                if not text:
                    continue
                folder, sep, rest = text.partition(":")
                folder = folder.strip().rstrip("/")
                if not sep or not folder:
                    raise SystemExit(f"{shown_path}:{number}: expected 'folder: folders it may use'")
                if folder in self.uses:
                    raise SystemExit(f"{shown_path}:{number}: {folder} has a line already (line {self.lines[folder]})")
                self.uses[folder] = set(rest.split())
                self.lines[folder] = number
        for folder, used in self.uses.items():
            for u in sorted(used):
                if u not in self.uses and self.mirrored(u) is None:
                    raise SystemExit(f"{shown_path}:{self.lines[folder]}: {folder} may use {u}, which has no line")
        cycle = self.cycle()
        if cycle:
            raise SystemExit(f"{shown_path}:{self.lines[cycle[0]]}: the arrows run in a circle: {' -> '.join(cycle)}")

    def cycle(self):
        """Folders that reach themselves through what they may use, or []."""
        state = {}  # folder -> 1 while being visited, 2 when done

        def visit(folder, path):
            state[folder] = 1
            for u in sorted(self.uses.get(folder, ())):
                if state.get(u) == 1:  # on the path being visited
                    return path[path.index(u):] + [u]
                if u in self.uses and u not in state:
                    found = visit(u, path + [u])
                    if found:
                        return found
            state[folder] = 2
            return []

        for folder in sorted(self.uses):
            if folder not in state:
                found = visit(folder, [folder])
                if found:
                    return found
        return []

    def nearest(self, path):
        """The nearest folder with a line that holds `path`, or None."""
        parts = path.split("/")
        for n in range(len(parts), 0, -1):
            candidate = "/".join(parts[:n])
            if candidate in self.uses:
                return candidate
        return None

    def mirrored(self, test_folder):
        """The product folder a folder under tests/ mirrors (tests/level/water:
        level), or None."""
        if not test_folder.startswith(TESTS + "/"):
            return None
        product = self.nearest(test_folder[len(TESTS) + 1:])
        return None if product is None or product.startswith(TESTS) else product

    def folder_of(self, folder):
        """The folder whose line rules code in `folder`: under tests/, its own
        line when it has one, else tests/ and the product folder it mirrors
        (tests/engine/core: tests/engine)."""
        own = self.nearest(folder)
        if folder != TESTS and not folder.startswith(TESTS + "/"):
            return own
        if own is not None and own != TESTS:
            return own
        product = self.mirrored(folder)
        return f"{TESTS}/{product}" if product else own

    def allowed(self, folder):
        """Every folder code in `folder` (a result of folder_of) may use."""
        result = {folder} | self.uses.get(folder, set())
        if folder == TESTS or folder.startswith(TESTS + "/"):
            result |= self.uses.get(TESTS, set())
            product = self.mirrored(folder)
            if product:
                base = {product} | self.uses[product]
                result |= base | {f"{TESTS}/{f}" for f in base}
        return result

    def rule(self, folder):
        """The table's lines behind what `folder` may use."""
        def line(f):
            used = " ".join(sorted(self.uses[f])) or "nothing else"
            return f"{self.path}:{self.lines[f]}: {f}: {used}"
        lines = [line(folder)] if folder in self.uses else []
        if folder.startswith(TESTS + "/"):
            product = self.mirrored(folder)
            if product:
                lines.append(f"a test of {product} may use what {product} may use: {line(product)}")
            lines.append(line(TESTS))
        return "; ".join(lines)


def relative(root, path):
    return os.path.relpath(path, root).replace(os.sep, "/")


def walk(root):
    """(folder from the root, file names) of the repository's own folders."""
    for here, dirs, files in os.walk(root):
        rel = relative(root, here)
        dirs[:] = sorted(d for d in dirs if d not in SKIPPED_DIRS and not (rel == "." and d.startswith("build")))
        yield rel, files


def includes(root, path):
    """(line number, included path from the root) of each quoted include."""
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            name = m.group(1)
            beside = os.path.normpath(os.path.join(os.path.dirname(path), name)).replace(os.sep, "/")
            yield number, beside if os.path.isfile(os.path.join(root, beside)) else name


class Checker:
    def __init__(self, root, table):
        self.root = root
        self.table = table
        self.faults = []
        # folder -> [(file, line, included folder)] of its project includes
        self.included_by_folder = {}
        self.libraries_seen = 0

    def fault(self, text):
        self.faults.append(text)

    def check_includes(self):
        t = self.table
        for here, files in walk(self.root):
            names = [n for n in sorted(files) if n.endswith(SOURCE_SUFFIXES)]
            if not names:
                continue
            folder = t.folder_of(here)
            if folder is None:
                self.fault(f"{here}/{names[0]}: no line of {t.path} covers its folder {here}")
                continue
            allowed = t.allowed(folder)
            for name in names:
                path = f"{here}/{name}" if here != "." else name
                for number, included in includes(self.root, path):
                    target = t.folder_of(os.path.dirname(included))
                    if target is None:
                        continue  # not a header of this repository
                    self.included_by_folder.setdefault(folder, []).append((path, number, target))
                    if target not in allowed:
                        self.fault(f"{path}:{number}: includes {included}, but {folder} may not use {target} "
                                   f"({t.rule(folder)})")

    def libraries(self):
        """name -> (folder made in, {dependency: scope}, CMakeLists path)."""
        libs, links = {}, []
        for here, files in walk(self.root):
            if "CMakeLists.txt" not in files:
                continue
            path = f"{here}/CMakeLists.txt" if here != "." else "CMakeLists.txt"
            with open(os.path.join(self.root, path), encoding="utf-8") as f:
                text = re.sub(r"#[^\n]*", "", f.read())
            for m in CMAKE_CALL.finditer(text):
                args = m.group(2).split()
                if not args:
                    continue
                if m.group(1) == "add_library":
                    libs[args[0]] = (here, {}, path)
                else:
                    links.append((args[0], args[1:], path))
        for name, args, path in links:
            if name not in libs:
                continue  # an executable: it links whatever it runs
            scope = "PUBLIC"
            for a in args:
                if a in LINK_SCOPES:
                    scope = a
                else:
                    libs[name][1][a] = scope
        return libs

    def check_libraries(self):
        t = self.table
        libs = self.libraries()
        self.libraries_seen = len(libs)
        folder_of_lib = {}
        for name, (here, _, path) in libs.items():
            if t.nearest(here) != here:
                self.fault(f"{path}: library {name} is made in {here}, which has no line of its own in {t.path}")
                continue
            folder_of_lib[name] = here
        libs_of_folder = {}
        for name, folder in folder_of_lib.items():
            libs_of_folder.setdefault(folder, []).append(name)

        for name, (folder, deps, path) in sorted(libs.items()):
            if name not in folder_of_lib:
                continue
            in_headers, in_sources = {}, {}
            for src, number, target in self.included_by_folder.get(folder, []):
                if target == folder:
                    continue
                if src.endswith(HEADER_SUFFIXES):
                    in_headers.setdefault(target, (src, number))
                in_sources.setdefault(target, (src, number))
            linked = set()
            for dep, scope in deps.items():
                dep_folder = folder_of_lib.get(dep)
                if dep_folder is None or dep_folder == folder:
                    continue  # from outside the repository, or a sibling
                linked.add(dep_folder)
                if dep_folder not in t.uses[folder]:
                    self.fault(f"{path}: {name} links {dep} of {dep_folder}, but {folder} may not use it "
                               f"({t.rule(folder)})")
                elif scope == "PUBLIC" and dep_folder not in in_headers:
                    self.fault(f"{path}: {name} links {dep} PUBLIC, but no header of {folder} includes "
                               f"{dep_folder}: link it PRIVATE")
                elif scope != "PUBLIC" and dep_folder in in_headers:
                    src, number = in_headers[dep_folder]
                    self.fault(f"{path}: {name} links {dep} {scope}, but the header {src}:{number} includes "
                               f"{dep_folder}: link it PUBLIC")
            for target, (src, number) in sorted(in_sources.items()):
                if target not in linked and target in libs_of_folder:
                    self.fault(f"{path}: {name} does not link {' or '.join(sorted(libs_of_folder[target]))}, "
                               f"yet {src}:{number} includes {target}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--root", required=True)
    parser.add_argument("--table", default="docs/layers.txt")
    args = parser.parse_args()
    table = Table(os.path.join(args.root, args.table), args.table)
    checker = Checker(args.root, table)
    checker.check_includes()
    checker.check_libraries()
    if not checker.included_by_folder or not checker.libraries_seen:
        # A check that read nothing would pass everything.
        checker.fault(f"read no project include or no library under {args.root}")
    for fault in checker.faults:
        print(fault)
    if checker.faults:
        print(f"{len(checker.faults)} fault(s) against {args.table}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
