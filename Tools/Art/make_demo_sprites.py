#!/usr/bin/env python3
"""Draws the demonstration scene's sprites as PNG files (white shapes, tinted in the scene).

Usage: make_demo_sprites.py [OUTPUT_DIR]   (default: Assets/Resources/Demo)
Only the standard library is used; shapes are anti-aliased by 4x4 supersampling.
"""
import math
import os
import struct
import sys
import zlib


def write_png(path, width, height, pixels):
    """pixels: list of rows, each a list of (r, g, b, a) tuples."""
    raw = bytearray()
    for row in pixels:
        raw.append(0)
        for r, g, b, a in row:
            raw += bytes((r, g, b, a))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", header))
        f.write(chunk(b"IDAT", zlib.compress(bytes(raw), 9)))
        f.write(chunk(b"IEND", b""))


def render(width, height, inside, shade=lambda x, y: 1.0):
    """inside(x, y) with x, y in 0..1 (y down) -> bool; coverage by supersampling."""
    rows = []
    n = 4
    for py in range(height):
        row = []
        for px in range(width):
            hits = 0
            for sy in range(n):
                for sx in range(n):
                    x = (px + (sx + 0.5) / n) / width
                    y = (py + (sy + 0.5) / n) / height
                    hits += 1 if inside(x, y) else 0
            cover = hits / (n * n)
            v = int(round(255 * shade((px + 0.5) / width, (py + 0.5) / height)))
            row.append((v, v, v, int(round(255 * cover))))
        rows.append(row)
    return rows


def circle(x, y):
    return (x - 0.5) ** 2 + (y - 0.5) ** 2 <= 0.25


def rounded(radius):
    def inside(x, y):
        cx = min(max(x, radius), 1 - radius)
        cy = min(max(y, radius), 1 - radius)
        return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2
    return inside


def rounded_wide(aspect, radius):
    """A rounded rectangle `aspect` times wider than high; radius as a share of the height."""
    def inside(x, y):
        px, py = x * aspect, y
        cx = min(max(px, radius), aspect - radius)
        cy = min(max(py, radius), 1 - radius)
        return (px - cx) ** 2 + (py - cy) ** 2 <= radius ** 2
    return inside


def star(x, y):
    dx, dy = x - 0.5, 0.5 - y
    r = math.hypot(dx, dy)
    a = math.atan2(dy, dx) - math.pi / 2
    k = (a % (2 * math.pi / 5)) / (2 * math.pi / 5)
    edge = 0.2 + 0.3 * abs(1 - 2 * k) ** 1.6
    return r <= edge


def ring(x, y):
    d = math.hypot(x - 0.5, y - 0.5)
    return 0.36 <= d <= 0.5


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(__file__), "..", "..", "Assets", "Resources", "Demo")
    os.makedirs(out, exist_ok=True)
    sprites = {
        "Circle": (64, 64, circle, lambda x, y: 1.0),
        "Panel": (64, 64, rounded(0.22), lambda x, y: 1.0),
        "Star": (64, 64, star, lambda x, y: 1.0),
        "Ring": (64, 64, ring, lambda x, y: 1.0),
        "Bubble": (64, 64, circle, lambda x, y: 1.0 - 0.35 * math.hypot(x - 0.35, y - 0.3)),
        "Button": (230, 65, rounded_wide(230 / 65, 0.35), lambda x, y: 1.0 - 0.18 * y),
    }
    for name, (w, h, inside, shade) in sprites.items():
        write_png(os.path.join(out, name + ".png"), w, h, render(w, h, inside, shade))
        print("wrote", os.path.join(out, name + ".png"))


if __name__ == "__main__":
    main()
