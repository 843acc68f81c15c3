#!/usr/bin/env python3
"""Renders the report letterhead (letterhead.svg beside this script) to PNG with rsvg-convert and
writes it, base64-encoded, into the letterhead part of resources/blanks/blank_new.dot.

Run from anywhere after changing the drawing:  python3 tools/report/make_template.py
With a path as argument the result goes there and the committed template stays as it is (this is how
tools/check_generated.py checks that the committed template is what the drawing gives).
"""
import base64
import os
import re
import subprocess
import sys
import tempfile

here = os.path.dirname(os.path.abspath(__file__))
root = os.path.dirname(os.path.dirname(here))
svg = os.path.join(here, "letterhead.svg")
template = os.path.join(root, "resources", "blanks", "blank_new.dot")
output = sys.argv[1] if len(sys.argv) > 1 else template

# 190 x 42 mm at 10 pixels per millimetre (254 dpi).
WIDTH, HEIGHT = 1900, 420

with tempfile.TemporaryDirectory() as tmp:
    png_path = os.path.join(tmp, "letterhead.png")
    subprocess.run(["rsvg-convert", "-w", str(WIDTH), "-h", str(HEIGHT), "-o", png_path, svg], check=True)
    with open(png_path, "rb") as f:
        png = f.read()

encoded = base64.b64encode(png).decode("ascii")
lines = "\n".join(encoded[i:i + 100] for i in range(0, len(encoded), 100))

with open(template, encoding="utf-8") as f:
    text = f.read()
pattern = re.compile(r'(<pkg:part pkg:name="/word/media/letterhead\.png"[^>]*>\s*<pkg:binaryData>)(.*?)(</pkg:binaryData>)',
                     re.S)
if not pattern.search(text):
    sys.exit("letterhead part not found in " + template)
text = pattern.sub(lambda m: m.group(1) + "\n" + lines + "\n    " + m.group(3), text, count=1)
with open(output, "w", encoding="utf-8") as f:
    f.write(text)
print("letterhead: %d bytes of PNG written into %s" % (len(png), output))
