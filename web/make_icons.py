#!/usr/bin/env python3
"""Draws Verticora's app icons: a ladder climbed by two hands on a sky
gradient. One list of shapes gives both the SVG icon and the PNG icons
(192 px, 512 px, and a 512 px maskable one whose drawing keeps inside the
safe circle), so they always match. Pure Python: no image library needed.

usage: make_icons.py OUTPUT_DIR
"""
import math
import os
import struct
import sys
import zlib

SIZE = 512  # design units
SKY_TOP, SKY_BOTTOM = (0x5B, 0x7C, 0xFA), (0x2A, 0x2F, 0x6B)
RAIL, RUNG, HAND, SHADOW = (0xFF, 0xD5, 0x4F), (0xFF, 0xB3, 0x00), (0xFF, 0x70, 0x43), (0x10, 0x12, 0x30)


def hand(cx, cy, mirror):
    """A palm below the rung and four fingers curled over it."""
    s = -1 if mirror else 1
    shapes = [("rrect", (cx, cy + 44, 40, 42, 22), HAND)]
    for i in range(4):
        fx = cx + s * (-27 + i * 18)
        shapes.append(("capsule", (fx, cy + 24, fx + s * 2, cy - 14, 9), HAND))
    shapes.append(("capsule", (cx - s * 38, cy + 52, cx - s * 52, cy + 22, 10), HAND))  # thumb
    return shapes


def design():
    shapes = []
    for y in (64, 160, 256, 352, 448):
        shapes.append(("capsule", (176, y, 336, y, 11), RUNG))
    shapes.append(("capsule", (176, -40, 176, 552, 15), RAIL))
    shapes.append(("capsule", (336, -40, 336, 552, 15), RAIL))
    hands = hand(214, 160, False) + hand(298, 256, True)
    shadow = [(kind, shift(kind, args, 7, 9), SHADOW + (0.28,)) for kind, args, _ in hands]
    return shapes + shadow + hands


def shift(kind, args, dx, dy):
    if kind == "capsule":
        ax, ay, bx, by, r = args
        return (ax + dx, ay + dy, bx + dx, by + dy, r)
    cx, cy, hw, hh, r = args
    return (cx + dx, cy + dy, hw, hh, r)


def sdf(kind, args, x, y):
    if kind == "capsule":
        ax, ay, bx, by, r = args
        px, py, vx, vy = x - ax, y - ay, bx - ax, by - ay
        t = max(0.0, min(1.0, (px * vx + py * vy) / (vx * vx + vy * vy or 1)))
        return math.hypot(px - vx * t, py - vy * t) - r
    cx, cy, hw, hh, r = args  # rounded rectangle: centre, half sizes, corner radius
    qx, qy = abs(x - cx) - hw + r, abs(y - cy) - hh + r
    return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r


def bbox(kind, args):
    if kind == "capsule":
        ax, ay, bx, by, r = args
        return min(ax, bx) - r, min(ay, by) - r, max(ax, bx) + r, max(ay, by) + r
    cx, cy, hw, hh, _ = args
    return cx - hw, cy - hh, cx + hw, cy + hh


def render(px, inset=0.0):
    """RGBA rows of a px × px icon; `inset` shrinks the drawing towards the centre."""
    k = SIZE / px  # design units per pixel
    scale = 1 - 2 * inset
    img = []
    for j in range(px):
        t = (j + 0.5) / px
        c = [SKY_TOP[i] + (SKY_BOTTOM[i] - SKY_TOP[i]) * t for i in range(3)]
        img.append([c[0], c[1], c[2]] * px)
    for kind, args, colour in design():
        alpha = colour[3] if len(colour) > 3 else 1.0
        x0, y0, x1, y1 = bbox(kind, args)
        def to_px(v):
            return (SIZE / 2 + (v - SIZE / 2) * scale) / k
        i0, i1 = max(0, int(to_px(x0)) - 2), min(px, int(to_px(x1)) + 3)
        j0, j1 = max(0, int(to_px(y0)) - 2), min(px, int(to_px(y1)) + 3)
        for j in range(j0, j1):
            row = img[j]
            for i in range(i0, i1):
                # Pixel centre back in design units.
                x = SIZE / 2 + ((i + 0.5) * k - SIZE / 2) / scale
                y = SIZE / 2 + ((j + 0.5) * k - SIZE / 2) / scale
                d = sdf(kind, args, x, y) * scale / k  # in pixels
                cover = max(0.0, min(1.0, 0.5 - d)) * alpha
                if cover <= 0:
                    continue
                for ch in range(3):
                    row[3 * i + ch] += (colour[ch] - row[3 * i + ch]) * cover
    return img


def write_png(path, img):
    px = len(img)
    raw = b"".join(b"\x00" + bytes(int(round(max(0, min(255, v)))) for v in row) for row in img)
    def chunk(tag, data):
        body = tag + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", px, px, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def write_svg(path):
    out = ['<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 512 512" width="512" height="512">',
           '<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
           '<stop offset="0" stop-color="#%02x%02x%02x"/><stop offset="1" stop-color="#%02x%02x%02x"/>'
           '</linearGradient><clipPath id="r"><rect width="512" height="512" rx="112"/></clipPath></defs>'
           % (SKY_TOP + SKY_BOTTOM),
           '<g clip-path="url(#r)"><rect width="512" height="512" fill="url(#sky)"/>']
    for kind, args, colour in design():
        fill = "#%02x%02x%02x" % colour[:3]
        opacity = ' opacity="%g"' % colour[3] if len(colour) > 3 else ""
        if kind == "capsule":
            ax, ay, bx, by, r = args
            out.append('<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="%s" stroke-width="%g" '
                       'stroke-linecap="round"%s/>' % (ax, ay, bx, by, fill, 2 * r, opacity))
        else:
            cx, cy, hw, hh, r = args
            out.append('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s"%s/>'
                       % (cx - hw, cy - hh, 2 * hw, 2 * hh, r, fill, opacity))
    out.append("</g></svg>\n")
    with open(path, "w") as f:
        f.write("\n".join(out))


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    write_svg(os.path.join(out, "icon.svg"))
    write_png(os.path.join(out, "icon-192.png"), render(192))
    write_png(os.path.join(out, "icon-512.png"), render(512))
    # Maskable icons are cut to a circle of 80 % of their size: keep the drawing inside.
    write_png(os.path.join(out, "icon-maskable-512.png"), render(512, inset=0.1))


if __name__ == "__main__":
    main()
