#!/usr/bin/env python3
"""Draws the home-screen icons from the game's own safe pictures: the safe with its door, on the
game's deep blue, rendered to PNG by headless Chromium.  Usage: web/make_icons.py (writes web/icons/)."""
import os, re, subprocess, tempfile

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
pics = os.path.join(root, "content", "pictures")

def inner(name, prefix):
    text = open(os.path.join(pics, name + ".svg")).read()
    body = re.sub(r"^.*?<svg[^>]*>", "", text, count=1, flags=re.S).rsplit("</svg>", 1)[0]
    # Keep the two pictures' ids apart.
    body = re.sub(r'id="([^"]+)"', lambda m: 'id="%s%s"' % (prefix, m.group(1)), body)
    return re.sub(r'url\(#([^)]+)\)', lambda m: "url(#%s%s)" % (prefix, m.group(1)), body)

svg = """<svg xmlns="http://www.w3.org/2000/svg" width="SIZE" height="SIZE" viewBox="0 0 512 512">
<rect width="512" height="512" fill="#264653"/>
<circle cx="256" cy="256" r="200" fill="#2A9D8F"/>
<g transform="translate(256 96) scale(1.9) translate(-65 0)">%s%s</g>
</svg>""" % (inner("sprSafe", "s"), inner("sprSafeDoorClose", "d"))

out = os.path.join(root, "web", "icons")
os.makedirs(out, exist_ok=True)
with tempfile.TemporaryDirectory() as tmp:
    src = os.path.join(tmp, "icon.html")
    for size in (512, 192):
        open(src, "w").write("<html><body style='margin:0'>%s</body></html>" % svg.replace("SIZE", str(size)))
        png = os.path.join(out, "icon-%d.png" % size)
        subprocess.run(["chromium", "--headless", "--disable-gpu", "--no-sandbox", "--no-first-run",
                        "--disable-background-networking", "--disable-component-update", "--disable-sync",
                        "--hide-scrollbars", "--user-data-dir=" + os.path.join(tmp, "p"),
                        "--force-device-scale-factor=1", "--window-size=%d,%d" % (size, size),
                        "--screenshot=" + png, "file://" + src], check=True, capture_output=True)
        print(png)
