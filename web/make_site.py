#!/usr/bin/env python3
"""Assembles the web build into one folder any static file server can serve:
index.html (the page emcc made from shell.html), the game's .js/.wasm/.data,
the manifest, the icons and the service worker, whose cache version is a
hash of every file so each build replaces the installed copy. Also writes
size.json with the raw and gzip-compressed size of the download.

usage: make_site.py BUILD_DIR OUT_DIR
"""
import gzip
import hashlib
import json
import os
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import make_icons  # noqa: E402

GAME = ["verticora.js", "verticora.wasm", "verticora.data"]


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    build, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    shutil.copyfile(os.path.join(build, "verticora.html"), os.path.join(out, "index.html"))
    for name in GAME:
        src = os.path.join(build, name)
        if os.path.exists(src):
            shutil.copyfile(src, os.path.join(out, name))
    shutil.copyfile(os.path.join(HERE, "manifest.webmanifest"), os.path.join(out, "manifest.webmanifest"))

    icons = os.path.join(out, "icons")
    stamp = os.path.join(icons, "icon-512.png")
    if not os.path.exists(stamp) or os.path.getmtime(stamp) < os.path.getmtime(make_icons.__file__):
        sys.argv = ["make_icons.py", icons]
        make_icons.main()

    assets = ["index.html"] + [n for n in GAME if os.path.exists(os.path.join(out, n))]
    assets += ["manifest.webmanifest"] + ["icons/" + n for n in sorted(os.listdir(icons))]
    digest = hashlib.sha256()
    for name in assets:
        with open(os.path.join(out, name), "rb") as f:
            digest.update(name.encode() + b"\0" + f.read())
    with open(os.path.join(HERE, "sw.js")) as f:
        sw = f.read()
    sw = sw.replace("'__VERSION__'", json.dumps(digest.hexdigest()[:16]))
    sw = sw.replace("__ASSETS__", json.dumps(["./"] + assets))
    with open(os.path.join(out, "sw.js"), "w") as f:
        f.write(sw)

    sizes = {}
    for name in GAME:
        path = os.path.join(out, name)
        if os.path.exists(path):
            with open(path, "rb") as f:
                data = f.read()
            sizes[name] = {"bytes": len(data), "gzip": len(gzip.compress(data, 9, mtime=0))}
    sizes["total_gzip"] = sum(v["gzip"] for v in sizes.values())
    with open(os.path.join(out, "size.json"), "w") as f:
        json.dump(sizes, f, indent=2)
    print("web: %s ready; download %.0f KiB gzip (%s)" % (
        out, sizes["total_gzip"] / 1024.0,
        ", ".join("%s %.0f KiB" % (n, v["gzip"] / 1024.0) for n, v in sizes.items() if n != "total_gzip")))


if __name__ == "__main__":
    main()
