#!/usr/bin/env python3
"""The floors of the source tree: which folder may include which.

Every folder of code sits on a floor and includes only folders on lower floors,
so the arrows between folders point one way and form no loop. This script
reads the includes of every .h/.cpp file and fails on one that points up (or
sideways) a floor; it also writes the list of each folder's includes of other
folders into ARCHITECTURE.md, between the markers of its "Floors" section.

  floors.py check [--root DIR]               fail (exit 1) on an include against the floors
  floors.py list [--root DIR]                print the section (floors and includes)
  floors.py update [--root DIR] FILE         rewrite the section in FILE
  floors.py check-doc [--root DIR] FILE      fail when FILE's section is not the current one
"""

import argparse
import os
import re
import sys

# Lowest first. A folder may include the folders of every floor below its own.
FLOORS = [
    "engine",        # our engine: no other folder
    "render",        # the renderer
    "framework",     # the in-house framework
    "core",          # the game's shared words and the game controller's interface
    "services",      # music and sound, localisation, sharing, vibration
    "presentation",  # hand graphics, skins, environments, the camera and the HUD (through interfaces)
    "ladder",        # rungs, generator, builder, hand and climber
    "bosses",        # boss, launcher, wrist watch, level modifiers
    "play",          # the level controller, the modes, the tutorial
    "meta",          # daily rewards, achievements, adverts, shop, collection
    "shell",         # the game controller, options, menu routing
    "menus",         # the menu screens
    "scenes",        # the authored scenes and templates
    "tools",         # the level bot, the editor, the level author
    "app",           # main(), the command line
]

# Folders beside the floors: what each may include. Only the folders named in
# SIDE_USERS may include them.
SIDE = {
    "demo": ["engine", "render"],      # the renderer's and the UI's demo scenes (desktop build and tests)
    "platform": ["engine", "render"],  # backends behind engine/ and render/ interfaces
}
SIDE_USERS = {
    "demo": ["app"],      # the desktop build registers them
    "platform": ["app"],  # the app describes the run, the backend runs it
}

# Rules not yet kept, each with its reason: folder -> (folders it still includes against its rule, why).
KNOWN_EXCEPTIONS = {}
EXCEPTIONS = {(f, t): why for f, (targets, why) in KNOWN_EXCEPTIONS.items() for t in targets}

BEGIN = "<!-- floors:begin (generated: python3 tools/floors/floors.py update ARCHITECTURE.md) -->"
END = "<!-- floors:end -->"
INCLUDE = re.compile(r'^\s*#\s*include\s*["<]([^">]+)[">]')


def allowed(folder):
    if folder in SIDE:
        return set(SIDE[folder])
    below = set(FLOORS[: FLOORS.index(folder)])
    below |= {side for side, users in SIDE_USERS.items() if folder in users}
    return below


def folders():
    return FLOORS + sorted(SIDE)


def scan(root):
    """Yields (folder, file, line number, included path, included folder)."""
    known = set(folders())
    for folder in folders():
        base = os.path.join(root, folder)
        for dirpath, dirnames, filenames in os.walk(base):
            dirnames.sort()
            for name in sorted(filenames):
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.join(dirpath, name)
                with open(path, encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if not m:
                            continue
                        target = m.group(1).split("/")[0]
                        if target in known and target != folder and "/" in m.group(1):
                            yield folder, os.path.relpath(path, root), number, m.group(1), target


def violations(root):
    out = []
    for folder, path, number, included, target in scan(root):
        if target in allowed(folder) or (folder, target) in EXCEPTIONS:
            continue
        if target in SIDE and folder not in SIDE_USERS.get(target, []):
            why = f"only {', '.join(SIDE_USERS.get(target, [])) or 'nobody'} may include {target}/"
        elif folder in SIDE:
            why = f"{folder}/ may include only {', '.join(SIDE[folder])}"
        else:
            why = f"{target}/ is not below {folder}/"
        out.append(f"{path}:{number}: includes \"{included}\": {why}")
    return out


MODULE = re.compile(r"verticora_module\(\s*vc_(\w+)\s+DIRS\s+(\w+)\s*(?:DEPS([^)]*))?\)", re.S)


def libraries(root):
    """{folder: [folders whose libraries it names]} from the modules of CMakeLists.txt."""
    path = os.path.join(root, "CMakeLists.txt")
    if not os.path.exists(path):
        return {}
    with open(path, encoding="utf-8") as f:
        text = re.sub(r"#.*", "", f.read())
    out = {}
    for name, folder, deps in MODULE.findall(text):
        if name == folder and folder in folders():
            out[folder] = [d[3:] for d in (deps or "").split() if d.startswith("vc_") and d[3:] in folders()]
    return out


def library_violations(root):
    """A library that names one above its floor, or lacks one its folder includes."""
    included = {f: set() for f in folders()}
    for folder, _, _, _, target in scan(root):
        included[folder].add(target)
    out = []
    for folder, deps in sorted(libraries(root).items()):
        for d in deps:
            if d not in allowed(folder) and (folder, d) not in EXCEPTIONS:
                out.append(f"CMakeLists.txt: vc_{folder} links vc_{d}: {d}/ is not below {folder}/")
        # An include against the floors is reported as such, not again as a missing library.
        for t in sorted(included[folder] - set(deps)):
            if t in allowed(folder):
                out.append(f"CMakeLists.txt: vc_{folder} does not name vc_{t}, which {folder}/ includes")
    return out


def section(root):
    edges = {f: set() for f in folders()}
    for folder, _, _, _, target in scan(root):
        edges[folder].add(target)
    order = {f: i for i, f in enumerate(folders())}
    lines = [BEGIN, "", "Floors, lowest first (a folder includes only folders below its own):", ""]
    lines.append("`" + "` → `".join(FLOORS) + "`; beside them " +
                 ", ".join(f"`{s}/` (includes {', '.join(SIDE[s])}; included by {', '.join(SIDE_USERS[s])})"
                           for s in sorted(SIDE)) + ".")
    lines += ["", "| folder | includes |", "|---|---|"]
    for f in folders():
        targets = sorted(edges[f], key=lambda t: order[t])
        marks = [t + (" (exception)" if (f, t) in EXCEPTIONS else "") for t in targets]
        lines.append(f"| {f}/ | {', '.join(marks) if marks else '—'} |")
    if KNOWN_EXCEPTIONS:
        lines += ["", "Known exceptions:", ""]
        lines += [f"- {f}/ still includes {', '.join(t + '/' for t in targets)}: {why}."
                  for f, (targets, why) in sorted(KNOWN_EXCEPTIONS.items())]
    lines += ["", END]
    return "\n".join(lines)


def replace_section(text, new):
    start = text.find(BEGIN)
    end = text.find(END)
    if start < 0 or end < start:
        return None
    return text[:start] + new + text[end + len(END):]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("command", choices=["check", "list", "update", "check-doc"])
    parser.add_argument("file", nargs="?")
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    args = parser.parse_intermixed_args()
    root = os.path.abspath(args.root)

    if args.command == "check":
        found = violations(root) + library_violations(root)
        for v in found:
            print(v)
        if found:
            print(f"floors: {len(found)} include(s) against the floors (tools/floors/floors.py)")
            return 1
        print("floors: every include points down a floor")
        return 0
    if args.command == "list":
        print(section(root))
        return 0
    if not args.file:
        parser.error(f"{args.command} needs the file with the section")
    with open(args.file, encoding="utf-8") as f:
        text = f.read()
    new = replace_section(text, section(root))
    if new is None:
        print(f"floors: {args.file} has no section between {BEGIN!r} and {END!r}")
        return 1
    if args.command == "update":
        if new != text:
            with open(args.file, "w", encoding="utf-8") as f:
                f.write(new)
        return 0
    if new != text:
        print(f"floors: the floors section of {args.file} is out of date; run: "
              "python3 tools/floors/floors.py update ARCHITECTURE.md")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
