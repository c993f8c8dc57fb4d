#!/usr/bin/env python3
"""Checks that clang takes every source of one folder the fuzz build compiles.

The fuzz build compiles the project's libraries with clang, the test build with gcc; a construct
only gcc takes would otherwise be found only when someone runs scripts/fuzz. Each source is
compiled with clang in syntax-only mode, with the include paths and definitions the test build
gives it (read from its compile_commands.json).

    clangsyntax.py <clang++> <compile_commands.json> <source root> <folder> [<part> <parts>]

With <part> and <parts>, only every <parts>-th source from the <part>-th (counted from 0) of the
folder's sorted list, so that a large folder runs as several short tests.
"""
import json
import os
import shlex
import subprocess
import sys

# Arguments that carry the source's view of the code; everything else is the compiler's business.
TAKEN_ALONE = ("-I", "-D", "-U", "-std=", "-iquote")
TAKEN_WITH_NEXT = ("-isystem", "-include", "-iquote", "-I", "-D")


def clang_arguments(command):
    args = shlex.split(command)[1:]
    kept = []
    i = 0
    while i < len(args):
        a = args[i]
        if a in TAKEN_WITH_NEXT and i + 1 < len(args):
            kept += [a, args[i + 1]]
            i += 2
            continue
        if a.startswith(TAKEN_ALONE):
            kept.append(a)
        i += 1
    return kept


def main():
    clang, database, root, folder = sys.argv[1:5]
    part, parts = (int(sys.argv[5]), int(sys.argv[6])) if len(sys.argv) > 6 else (0, 1)
    root = os.path.realpath(root)
    prefix = os.path.join(root, folder) + os.sep
    with open(database) as f:
        entries = json.load(f)
    sources = {}
    for e in entries:
        path = os.path.realpath(os.path.join(e["directory"], e["file"]))
        if path.startswith(prefix) and path not in sources:
            sources[path] = (e["directory"], clang_arguments(e.get("command") or shlex.join(e["arguments"])))
    if not sources:
        print(f"no sources of {folder} in {database}")
        return 1
    mine = sorted(sources.items())[part::parts]
    failed = 0
    for path, (directory, args) in mine:
        run = subprocess.run([clang, "-fsyntax-only", "-w", *args, path], cwd=directory,
                             capture_output=True, text=True)
        if run.returncode != 0:
            failed += 1
            print(f"clang refuses {os.path.relpath(path, root)}:\n{run.stderr}")
    print(f"{folder}: {len(mine) - failed} of {len(mine)} sources taken by clang")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
