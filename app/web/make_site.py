"""The browser build's deployment: BUILD/site/ holds the game's files and nothing else, each
versioned file under a content-hashed name (a returning player never mixes an old .wasm with a
new .js), a .br and a .gz beside every file worth compressing, for the server to send as they
are, the app's manifest and icons, and the service worker that keeps it all for offline play.

    python3 app/web/make_site.py BUILD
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
import app_icon  # noqa: E402

# Files the game's .js asks for by these names; the page maps them to the hashed ones.
GAME_FILES = ["courtside.wasm", "courtside.data", "courtside.js"]
COMPRESSED = (".html", ".js", ".wasm", ".data", ".webmanifest", ".json")


def hashed(name, data):
    stem, ext = os.path.splitext(name)
    return "%s.%s%s" % (stem, hashlib.sha256(data).hexdigest()[:10], ext)


def main(build):
    site = os.path.join(build, "site")
    shutil.rmtree(site, ignore_errors=True)
    os.makedirs(site)
    files, sizes = {}, {}

    def put(name, data):
        with open(os.path.join(site, name), "wb") as f:
            f.write(data)

    for name in GAME_FILES:
        with open(os.path.join(build, name), "rb") as f:
            data = f.read()
        files[name] = hashed(name, data)
        sizes[name] = len(data)
        put(files[name], data)
    for size in (192, 512):
        data = app_icon.png(size)
        files["icon-%d.png" % size] = hashed("icon-%d.png" % size, data)
        put(files["icon-%d.png" % size], data)

    manifest = {
        "name": "Courtside", "short_name": "Courtside", "description": "Tennis with two thumbs.",
        "start_url": "./", "scope": "./", "id": "./", "display": "fullscreen", "orientation": "landscape",
        "background_color": "#1d3b2a", "theme_color": "#1d3b2a",
        "icons": [{"src": files["icon-%d.png" % s], "sizes": "%dx%d" % (s, s), "type": "image/png", "purpose": "any maskable"}
                  for s in (192, 512)],
    }
    put("manifest.webmanifest", json.dumps(manifest, indent=1).encode())

    with open(os.path.join(HERE, "index.html"), encoding="utf-8") as f:
        page = f.read()
    page = page.replace("/*COURTSIDE_FILES*/{}", json.dumps(files)).replace("/*COURTSIDE_SIZES*/{}", json.dumps(sizes))
    put("index.html", page.encode())

    # The worker's own bytes change with every build (the version and the list), so the
    # browser installs the new one; the page and the manifest are asked for anew each time.
    version = hashlib.sha256(json.dumps(files, sort_keys=True).encode() + page.encode()).hexdigest()[:10]
    keep = ["./", "manifest.webmanifest"] + sorted(files.values())
    with open(os.path.join(HERE, "service_worker.js"), encoding="utf-8") as f:
        worker = f.read()
    worker = worker.replace("/*COURTSIDE_VERSION*/''", json.dumps(version)).replace("/*COURTSIDE_KEEP*/[]", json.dumps(keep))
    put("sw.js", worker.encode())

    for name in sorted(os.listdir(site)):
        if not name.endswith(COMPRESSED):
            continue
        path = os.path.join(site, name)
        with open(path, "rb") as f:
            data = f.read()
        with open(path + ".gz", "wb") as f:
            f.write(gzip.compress(data, 9, mtime=0))
        subprocess.run(["brotli", "-q", "11", "-f", "-o", path + ".br", path], check=True)
    print("   site %s: %s" % (version, " ".join(sorted(files.values()))))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "build-web")
