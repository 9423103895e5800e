"""A tiny PNG writer and a few drawing helpers (no packages beyond the standard library)."""
import math
import struct
import zlib


def write_png(path, width, height, pixels):
    """pixels: bytearray of width*height*4 RGBA bytes, rows top to bottom."""
    raw = bytearray()
    stride = width * 4
    for y in range(height):
        raw.append(0)
        raw.extend(pixels[y * stride:(y + 1) * stride])

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", header))
        f.write(chunk(b"IDAT", zlib.compress(bytes(raw), 9)))
        f.write(chunk(b"IEND", b""))


def clamp01(v):
    return 0.0 if v < 0.0 else 1.0 if v > 1.0 else v


def smooth(edge0, edge1, x):
    t = clamp01((x - edge0) / (edge1 - edge0))
    return t * t * (3 - 2 * t)


class Canvas:
    """Straight-alpha RGBA float canvas with 'over' compositing."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(width * height)]

    def blend(self, x, y, r, g, b, a):
        if a <= 0.0:
            return
        p = self.px[y * self.width + x]
        da = p[3]
        oa = a + da * (1 - a)
        if oa <= 0:
            return
        p[0] = (r * a + p[0] * da * (1 - a)) / oa
        p[1] = (g * a + p[1] * da * (1 - a)) / oa
        p[2] = (b * a + p[2] * da * (1 - a)) / oa
        p[3] = oa

    def shade(self, fn):
        """fn(x, y) -> (r, g, b, a) or None, evaluated at pixel centres."""
        for y in range(self.height):
            for x in range(self.width):
                c = fn(x + 0.5, y + 0.5)
                if c is not None:
                    self.blend(x, y, *c)

    def save(self, path):
        out = bytearray(self.width * self.height * 4)
        for i, p in enumerate(self.px):
            out[i * 4 + 0] = int(round(clamp01(p[0]) * 255))
            out[i * 4 + 1] = int(round(clamp01(p[1]) * 255))
            out[i * 4 + 2] = int(round(clamp01(p[2]) * 255))
            out[i * 4 + 3] = int(round(clamp01(p[3]) * 255))
        write_png(path, self.width, self.height, out)


def sd_round_rect(x, y, cx, cy, hw, hh, r):
    """Signed distance to a rounded rectangle centred at (cx, cy)."""
    qx = abs(x - cx) - (hw - r)
    qy = abs(y - cy) - (hh - r)
    ox = max(qx, 0.0)
    oy = max(qy, 0.0)
    return math.hypot(ox, oy) + min(max(qx, qy), 0.0) - r


def sd_tube(x, y, left, right, top, bottom):
    """Signed distance to a test-tube shape: straight walls, flat top, round bottom."""
    r = (right - left) / 2.0
    cx = left + r
    cy = bottom - r
    if y > cy:
        return math.hypot(x - cx, y - cy) - r
    dx = abs(x - cx) - r
    dy = top - y
    if dy > 0:
        return math.hypot(max(dx, 0.0), dy) if dx > 0 else dy
    return max(dx, dy)


def sd_segment(x, y, ax, ay, bx, by):
    px, py = x - ax, y - ay
    vx, vy = bx - ax, by - ay
    t = clamp01((px * vx + py * vy) / (vx * vx + vy * vy))
    return math.hypot(px - vx * t, py - vy * t)


def coverage(d, aa=1.0):
    """Anti-aliased coverage of a shape from its signed distance."""
    return clamp01(0.5 - d / aa)
