#!/usr/bin/env python3
"""Assembles the web build into one folder any static file server can serve:
index.html (the page emcc made from shell.html), the game's .js/.wasm/.data,
the manifest, the icons and the service worker, whose cache version is a
hash of every file so each build replaces the installed copy. Every text and
code file gets its precompressed .gz and .br beside it (web/compress.mjs), for
a server that answers with them (web/serve.mjs); size.json has the raw, gzip
and brotli size of the download.

usage: make_site.py BUILD_DIR OUT_DIR
"""
import gzip
import hashlib
import json
import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import make_icons  # noqa: E402

GAME = ["verticora.js", "verticora.wasm", "verticora.data"]
# What the server may send compressed (the PNG icons are compressed already).
COMPRESSED = ["index.html", "sw.js", "manifest.webmanifest", "icons/icon.svg"] + GAME


def compress(out, names):
    """Writes NAME.gz and NAME.br beside each file; returns {name: {bytes, gzip, br}}."""
    paths = [os.path.join(out, n) for n in names if os.path.exists(os.path.join(out, n))]
    node = shutil.which("node")
    if node:
        line = subprocess.run([node, os.path.join(HERE, "compress.mjs")] + paths, check=True,
                              capture_output=True, text=True).stdout
        by_path = json.loads(line)
        return {os.path.relpath(p, out): v for p, v in by_path.items()}
    print("web: node is missing, so no brotli files; gzip only")
    sizes = {}
    for p in paths:
        with open(p, "rb") as f:
            data = f.read()
        gz = gzip.compress(data, 9, mtime=0)
        with open(p + ".gz", "wb") as f:
            f.write(gz)
        if os.path.exists(p + ".br"):
            os.remove(p + ".br")
        sizes[os.path.relpath(p, out)] = {"bytes": len(data), "gzip": len(gz), "br": None}
    return sizes


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    build, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    for name in GAME:
        src = os.path.join(build, name)
        if os.path.exists(src):
            shutil.copyfile(src, os.path.join(out, name))
    # The page shows the code download's progress against its size unpacked: a compressed
    # answer's Content-Length is not what the reader counts.
    with open(os.path.join(build, "verticora.html")) as f:
        page = f.read()
    wasm = os.path.join(out, "verticora.wasm")
    page = page.replace("__WASM_BYTES__", str(os.path.getsize(wasm) if os.path.exists(wasm) else 0))
    with open(os.path.join(out, "index.html"), "w") as f:
        f.write(page)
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

    packed = compress(out, COMPRESSED)
    sizes = {n: packed[n] for n in GAME if n in packed}
    game = list(sizes.values())
    sizes["total_gzip"] = sum(v["gzip"] for v in game)
    sizes["total_br"] = sum(v["br"] for v in game) if all(v["br"] for v in game) else None
    sizes["page_br"] = {n: v["br"] or v["gzip"] for n, v in packed.items() if n not in GAME}
    with open(os.path.join(out, "size.json"), "w") as f:
        json.dump(sizes, f, indent=2)
    print("web: %s ready; download %.0f KiB gzip, %s brotli (%s)" % (
        out, sizes["total_gzip"] / 1024.0,
        "%.0f KiB" % (sizes["total_br"] / 1024.0) if sizes["total_br"] else "no",
        ", ".join("%s %.0f/%.0f KiB" % (n, packed[n]["gzip"] / 1024.0, (packed[n]["br"] or 0) / 1024.0)
                  for n in GAME if n in packed)))


if __name__ == "__main__":
    main()
