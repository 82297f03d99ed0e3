#!/usr/bin/env python3
"""Checks the runtime's folders against the layers their READMEs declare.

Every folder of the runtime that holds source files opens with a README.md
that says what the folder holds and, on one line, which other folders its
files may include:

    May include: qel/base, qel/math.

("May include: nothing." for the bottom layer.) The check fails when

  - a folder with sources has no README.md or no such line,
  - a file includes (with quotes) a runtime file from a folder that its own
    folder does not list, or a file the runtime does not hold,
  - the declared folders form a circle, so that some include could point
    upwards after all,
  - a folder holds more than MAX_FILES source files.

Files include each other by name, and names are unique in the runtime.

Usage: check_runtime_layers.py RUNTIME_SOURCE_DIR
"""

import os
import re
import sys

MAX_FILES = 25
SOURCE_SUFFIXES = (".h", ".cpp")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
MAY_INCLUDE = re.compile(r"^May include:\s*(.*?)\.?\s*$", re.MULTILINE)


def read_tree(root):
    """Folder (relative, '/'-separated) -> its source file names."""
    folders = {}
    for directory, _, names in os.walk(root):
        sources = sorted(n for n in names if n.endswith(SOURCE_SUFFIXES))
        if sources:
            rel = os.path.relpath(directory, root).replace(os.sep, "/")
            folders[rel] = sources
    return folders


def declared_layers(root, folders, faults):
    """Folder -> the set of folders it may include, from its README."""
    allowed = {}
    for folder in sorted(folders):
        readme = os.path.join(root, folder, "README.md")
        if not os.path.isfile(readme):
            faults.append(f"{folder}/ has no README.md saying what it holds and may include")
            continue
        with open(readme, encoding="utf-8") as f:
            match = MAY_INCLUDE.search(f.read())
        if match is None:
            faults.append(f"{folder}/README.md has no 'May include:' line")
            continue
        listed = match.group(1).strip()
        names = set() if listed == "nothing" else {
            n.strip().rstrip("/") for n in listed.split(",") if n.strip()}
        for name in sorted(names - set(folders)):
            faults.append(f"{folder}/README.md lists {name}, which is not a runtime folder")
        allowed[folder] = names & set(folders)
    return allowed


def check_includes(root, folders, allowed, faults):
    home = {}
    for folder, names in folders.items():
        for name in names:
            if name in home:
                faults.append(f"{name} is in both {home[name]}/ and {folder}/")
            home[name] = folder
    for folder, names in sorted(folders.items()):
        for name in names:
            path = os.path.join(root, folder, name)
            with open(path, encoding="utf-8") as f:
                for number, line in enumerate(f, 1):
                    match = INCLUDE.match(line)
                    if match is None:
                        continue
                    target = os.path.basename(match.group(1))
                    where = f"{folder}/{name}:{number}"
                    if target not in home:
                        faults.append(f"{where} includes {match.group(1)}, "
                                      "which is not in the runtime")
                    elif home[target] != folder and home[target] not in allowed.get(folder, ()):
                        faults.append(f"{where} includes {home[target]}/{target}, "
                                      f"but {folder}/ may not include {home[target]}/")


def check_no_circle(allowed, faults):
    state = {}  # folder -> 1 while on the path, 2 when done

    def visit(folder, path):
        state[folder] = 1
        for lower in sorted(allowed.get(folder, ())):
            if state.get(lower) == 1:
                circle = path[path.index(lower):] + [lower]
                faults.append("the declared layers form a circle: " + " -> ".join(circle))
            elif lower not in state:
                visit(lower, path + [lower])
        state[folder] = 2

    for folder in sorted(allowed):
        if folder not in state:
            visit(folder, [folder])


def check_sizes(folders, faults):
    for folder, names in sorted(folders.items()):
        if len(names) > MAX_FILES:
            faults.append(f"{folder}/ holds {len(names)} source files, more than {MAX_FILES}")


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    root = argv[1]
    folders = read_tree(root)
    faults = []
    allowed = declared_layers(root, folders, faults)
    check_includes(root, folders, allowed, faults)
    check_no_circle(allowed, faults)
    check_sizes(folders, faults)
    for fault in faults:
        print(fault)
    if faults:
        return 1
    print(f"{len(folders)} folders, every include points to the same folder or one below")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
