"""Reads the one page of a PDF file written by the chart's export and prints it as JSON.

Prints {"pages": page count, "mediabox": the first page's box, "images": per image
XObject its width, height, filter and the SHA-256 of its decoded RGB bytes, "text": whether
a content stream shows text (BT ... ET)}. Only what the export writes is understood:
uncompressed or Flate streams, RGB images of 8 bits.
"""
import hashlib
import json
import re
import sys
import zlib

data = open(sys.argv[1], "rb").read()
objects = {}
for m in re.finditer(rb"(\d+) 0 obj\s*(.*?)endobj", data, re.S):
    objects[int(m.group(1))] = m.group(2)


def stream(body):
    m = re.search(rb"stream\r?\n", body)
    raw = body[m.end():body.rfind(b"endstream")]
    raw = raw[:-1] if raw.endswith(b"\n") else raw
    if b"/FlateDecode" in body[:m.start()]:
        raw = zlib.decompressobj().decompress(raw)
    return raw


pages = [b for b in objects.values() if re.search(rb"/Type\s*/Page\b", b)]
box = re.search(rb"/MediaBox\s*\[([^\]]*)\]", pages[0]).group(1).split() if pages else []
images, text = [], False
for body in objects.values():
    if b"stream" not in body:
        continue
    head = body[:body.find(b"stream")]
    if b"/Subtype /Image" in head:
        width = int(re.search(rb"/Width (\d+)", head).group(1))
        height = int(re.search(rb"/Height (\d+)", head).group(1))
        # The filter stands alone or as the one entry of an array.
        filt = re.search(rb"/Filter\s*\[?\s*/(\w+)", head)
        pixels = stream(body)
        images.append({"width": width, "height": height, "filter": filt.group(1).decode() if filt else "",
                       "sha256": hashlib.sha256(pixels[: width * height * 3]).hexdigest()})
    else:
        try:
            content = stream(body)
        except Exception:
            continue
        text = text or re.search(rb"(^|\s)BT(\s|$)", content) is not None
print(json.dumps({"pages": len(pages), "mediabox": [float(v) for v in box], "images": images, "text": text}))
