#!/usr/bin/env python3
"""Checks that every goods picture (traps, boxes, treasures) keeps its whole drawing inside the
canvas with a margin, and fits those that do not.

Authoring aid only: the build never runs it (velmor-lint refuses a good that reaches into the
margin). Run it from the repository's top folder:

    python3 content/tools/goods_margin.py            # list each picture's margin
    python3 content/tools/goods_margin.py --fit      # fit the ones that reach into it
    python3 content/tools/goods_margin.py --sheet OUT.svg   # all sixty on one contact sheet

A picture is rendered twice with rsvg-convert: on its own canvas, and on a canvas three times
as large around it, which shows what the canvas edge cuts away. A pixel counts as drawn when
its coverage is at least one half, as velmor-pack cuts it. --fit wraps the drawing of a picture
whose drawn pixels come nearer the edge than MARGIN in one group that scales it (never up) and
moves it so that the whole of it, also what the edge cut before, lies inside the margin.
"""
import argparse
import os
import re
import struct
import subprocess
import sys
import tempfile
import zlib

CONTENT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PACKS = ("pic_trap", "pic_box", "pic_item")
SIZE = 100
MARGIN = 3  # pixels 0 .. MARGIN - 1 on every side stay white
ROOT = re.compile(r'<svg\b[^>]*\bwidth="100" height="100" viewBox="0 0 100 100"[^>]*>')


def read_png_alpha(path):
    """The coverage rows of an 8-bit RGBA PNG as rsvg-convert writes it."""
    data = open(path, "rb").read()
    at, idat = 8, b""
    while at < len(data):
        (length,) = struct.unpack(">I", data[at:at + 4])
        kind, body = data[at + 4:at + 8], data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            w, h, depth, colour = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour != 6:
                sys.exit(f"{path}: not an 8-bit RGBA PNG")
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    raw, stride, bpp = zlib.decompress(idat), w * 4, 4
    rows, prev, i = [], bytearray(stride), 0
    for _ in range(h):
        f, line = raw[i], bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        for x in range(stride):
            a = line[x - bpp] if x >= bpp else 0
            b = prev[x]
            c = prev[x - bpp] if x >= bpp else 0
            if f == 1:
                line[x] = (line[x] + a) & 255
            elif f == 2:
                line[x] = (line[x] + b) & 255
            elif f == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line[3::4])
        prev = line
    return w, h, rows


def drawn_box(svg_text, tmp, grow):
    """The box (x0, y0, x1, y1), in canvas units, of the drawn pixels, the canvas grown by
    `grow` on every side; None when nothing is drawn."""
    full = SIZE + 2 * grow
    text = ROOT.sub(lambda m: m.group(0).replace(
        'width="100" height="100" viewBox="0 0 100 100"',
        f'width="{full}" height="{full}" viewBox="{-grow} {-grow} {full} {full}"'), svg_text, 1)
    src, png = os.path.join(tmp, "p.svg"), os.path.join(tmp, "p.png")
    open(src, "w", encoding="utf-8").write(text)
    subprocess.run(["rsvg-convert", "--format=png", "--output=" + png, src], check=True)
    w, h, rows = read_png_alpha(png)
    xs, ys = [], []
    for y, row in enumerate(rows):
        on = [x for x, a in enumerate(row) if a >= 128]
        if on:
            xs += [on[0], on[-1]]
            ys.append(y)
    if not xs:
        return None
    return (min(xs) - grow, min(ys) - grow, max(xs) + 1 - grow, max(ys) + 1 - grow)


def margin_of(box):
    x0, y0, x1, y1 = box
    return min(x0, y0, SIZE - x1, SIZE - y1)


def fit_transform(box):
    """Scale (at most 1) and move `box` so that it lies inside the margin."""
    x0, y0, x1, y1 = box
    room = SIZE - 2 * MARGIN
    s = min(1.0, room / (x1 - x0), room / (y1 - y0))
    # scale about the box's middle, then move it no further than needed to come inside
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    nx0, ny0 = cx - s * (x1 - x0) / 2, cy - s * (y1 - y0) / 2
    nx1, ny1 = nx0 + s * (x1 - x0), ny0 + s * (y1 - y0)
    dx = max(0.0, MARGIN - nx0) - max(0.0, nx1 - (SIZE - MARGIN))
    dy = max(0.0, MARGIN - ny0) - max(0.0, ny1 - (SIZE - MARGIN))
    tx, ty = cx * (1 - s) + dx, cy * (1 - s) + dy
    return s, tx, ty


def wrap(svg_text, s, tx, ty):
    m = ROOT.search(svg_text)
    end = svg_text.rindex("</svg>")
    body = svg_text[m.end():end]
    scale = f" scale({s:.3f})" if f"{s:.3f}" != "1.000" else ""
    group = (f'\n  <!-- fitted inside the canvas\'s {MARGIN} px margin -->\n'
             f'  <g transform="translate({tx:.2f} {ty:.2f}){scale}">')
    return svg_text[:m.end()] + group + body.rstrip("\n") + "\n  </g>\n" + svg_text[end:]


def pictures():
    for pack in PACKS:
        folder = os.path.join(CONTENT, "pictures", pack)
        for name in sorted(os.listdir(folder)):
            if name.endswith(".svg"):
                yield pack, os.path.join(folder, name)


def contact_sheet(out):
    """Every goods picture at its own size on white, in rows of ten, with a hairline frame
    around each canvas so the margin shows."""
    cells = []
    for i, (pack, path) in enumerate(pictures()):
        text = open(path, encoding="utf-8").read()
        inner = ROOT.sub("", text, 1).replace("</svg>", "")
        x, y = 10 + (i % 10) * 110, 10 + (i // 10) * 110
        cells.append(f'<g transform="translate({x} {y})"><rect x="-0.5" y="-0.5" width="101" '
                     f'height="101" fill="#fff" stroke="#f0a0a0" stroke-width="1"/>'
                     f'<svg width="100" height="100" viewBox="0 0 100 100">{inner}</svg></g>')
    rows = (len(cells) + 9) // 10
    open(out, "w", encoding="utf-8").write(
        f'<svg xmlns="http://www.w3.org/2000/svg" width="1110" height="{10 + rows * 110}">'
        f'<rect width="100%" height="100%" fill="#ddd"/>{"".join(cells)}</svg>\n')


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--fit", action="store_true", help="fit the pictures that reach the margin")
    ap.add_argument("--sheet", help="write a contact sheet of every goods picture to this SVG")
    a = ap.parse_args()
    if a.sheet:
        contact_sheet(a.sheet)
        return 0
    bad = 0
    with tempfile.TemporaryDirectory() as tmp:
        for pack, path in pictures():
            text = open(path, encoding="utf-8").read()
            name = os.path.relpath(path, CONTENT)
            if not ROOT.search(text):
                print(f"{name}: not a 100 x 100 picture with the usual root")
                bad += 1
                continue
            shown = drawn_box(text, tmp, 0)
            if shown is None:
                print(f"{name}: draws nothing")
                bad += 1
                continue
            m = margin_of(shown)
            if m >= MARGIN:
                print(f"{name}: margin {m}")
                continue
            if not a.fit:
                print(f"{name}: margin {m}, reaches into the {MARGIN} px margin")
                bad += 1
                continue
            whole = drawn_box(text, tmp, SIZE)
            for _ in range(4):  # the cut at one half moves an edge by a pixel now and then
                s, tx, ty = fit_transform(whole)
                fitted = wrap(text, s, tx, ty)
                got = drawn_box(fitted, tmp, 0)
                if margin_of(got) >= MARGIN:
                    break
                x0, y0, x1, y1 = whole
                whole = (x0 - 0.5, y0 - 0.5, x1 + 0.5, y1 + 0.5)
            else:
                print(f"{name}: could not be fitted")
                bad += 1
                continue
            open(path, "w", encoding="utf-8").write(fitted)
            print(f"{name}: margin {m}, fitted: scale {s:.3f}, now margin {margin_of(got)}")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
