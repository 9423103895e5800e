#!/usr/bin/env python3
"""Makes the art of the coin economy under Assets/Resources: the catalog ("Catalog Library") with
its bottle styles (a template each, drawn by the board's own bottle painters with another shape
and glass), backgrounds and previews; coins, chest, wheel, shop, level-complete, settings and
dialog sprites. Run from anywhere: python3 Tools/Art/make_economy_art.py [file names...]
The output is deterministic, so running it again reproduces the committed files."""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_art  # noqa: E402
from pngwriter import Canvas, clamp01, coverage, sd_round_rect, sd_segment, smooth  # noqa: E402

ROOT = make_art.ROOT
out = make_art.out

# Bottle styles after the starting one: (id, tube left, tube right, rim overhang, rim height, rim
# radius, glass colour, body opacity scale, wall thickness).
BOTTLE_STYLES = [
    ("Bottle_02", 30, 140, 12, 22, 11, (1.00, 0.86, 0.55), 1.5, 5),   # amber, slimmer
    ("Bottle_03", 20, 150, 6, 30, 6, (0.70, 1.00, 0.74), 1.3, 7),     # forest, wide with a tall collar
    ("Bottle_04", 28, 142, 14, 20, 4, (1.00, 0.66, 0.72), 1.6, 5),    # ruby, square rim
    ("Bottle_05", 34, 136, 16, 26, 13, (0.80, 0.74, 1.00), 1.4, 4),   # violet, narrow, flared lip
    ("Bottle_06", 18, 152, 4, 18, 9, (0.66, 0.95, 1.00), 1.2, 8),     # ice, thick glass
    ("Bottle_07", 26, 144, 10, 34, 17, (1.00, 0.95, 0.62), 1.5, 5),   # gold, round collar
    ("Bottle_08", 32, 138, 8, 24, 2, (0.62, 0.66, 0.72), 2.2, 6),     # smoke, dark glass
    ("Bottle_09", 22, 148, 12, 16, 8, (1.00, 0.78, 0.95), 1.4, 5),    # rose, low rim
    ("Bottle_10", 36, 134, 18, 28, 14, (0.74, 1.00, 0.92), 1.3, 4),   # mint, slender, wide lip
    ("Bottle_11", 24, 146, 2, 38, 5, (1.00, 0.74, 0.52), 1.7, 6),     # copper, tall collar
    ("Bottle_12", 20, 150, 10, 22, 11, (0.92, 0.92, 1.00), 1.0, 9),   # crystal, heavy walls
]
# Backgrounds after the starting one: (id, top colour, bottom colour, pattern).
BACKGROUND_STYLES = [
    ("Background_02", (0.98, 0.72, 0.46), (0.62, 0.26, 0.38), "dunes"),
    ("Background_03", (0.52, 0.80, 0.56), (0.12, 0.36, 0.30), "leaves"),
    ("Background_04", (0.95, 0.55, 0.60), (0.36, 0.12, 0.28), "rings"),
    ("Background_05", (0.62, 0.56, 0.92), (0.16, 0.12, 0.40), "stars"),
    ("Background_06", (0.70, 0.90, 0.98), (0.30, 0.52, 0.78), "flakes"),
    ("Background_07", (0.99, 0.88, 0.52), (0.80, 0.46, 0.16), "rays"),
    ("Background_08", (0.36, 0.38, 0.46), (0.08, 0.09, 0.14), "stripes"),
]
WATER_SAMPLE = [(0.95, 0.33, 0.36), (0.30, 0.62, 0.96), (0.98, 0.78, 0.25), (0.70, 0.45, 0.95)]


def tinted(canvas, colour, alpha_scale=1.0):
    for p in canvas.px:
        if p[3] > 0:
            p[0] *= colour[0]
            p[1] *= colour[1]
            p[2] *= colour[2]
            p[3] = clamp01(p[3] * alpha_scale)
    return canvas


def bottle_geometry(left, right, overhang, rim_height, rim_radius, wall):
    tube = dict(left=left, right=right, top=16, bottom=474)
    rim = dict(left=left - overhang, right=right + overhang, top=16 - rim_height // 2 - 2,
               bottom=16 + rim_height // 2 + 8, radius=rim_radius)
    rim["top"] = max(0, rim["top"])
    interior = dict(left=left + wall, right=right - wall, top=rim["bottom"] + 2, bottom=tube["bottom"] - wall)
    water = dict(left=interior["left"], right=interior["right"], top=96, bottom=interior["bottom"] - 50)
    return tube, rim, interior, water


def with_geometry(geometry, wall, fn):
    """Runs one of the board's painters with another bottle shape, then puts the shape back."""
    saved = (make_art.TUBE, make_art.RIM, make_art.INTERIOR, make_art.WATER, make_art.GLASS)
    make_art.TUBE, make_art.RIM, make_art.INTERIOR, make_art.WATER = geometry[0], geometry[1], geometry[2], geometry[3]
    make_art.GLASS = wall
    try:
        return fn()
    finally:
        make_art.TUBE, make_art.RIM, make_art.INTERIOR, make_art.WATER, make_art.GLASS = saved


def bottle_template(style_id, geometry, wall):
    def make():
        data = make_art.template_json()
        shared = "Bottles/Bottle_01/"
        data["sprites"].update({
            "body": "Bottles/%s/Body" % style_id,
            "gloss": "Bottles/%s/Gloss" % style_id,
            "cutLine": shared + "CutLine",
            "stream": shared + "Stream",
            "streamPivot": shared + "StreamPivot",
            "confetti": shared + "Confetti",
            "hiddenMark": shared + "HiddenMark",
        })
        return data
    return with_geometry(geometry, wall, make)


def downsample(canvas, factor):
    w, h = canvas.width // factor, canvas.height // factor
    small = Canvas(w, h)
    n = factor * factor
    for y in range(h):
        for x in range(w):
            r = g = b = a = 0.0
            for dy in range(factor):
                row = (y * factor + dy) * canvas.width
                for dx in range(factor):
                    p = canvas.px[row + x * factor + dx]
                    r += p[0] * p[3]
                    g += p[1] * p[3]
                    b += p[2] * p[3]
                    a += p[3]
            if a > 0:
                small.px[y * w + x] = [r / a, g / a, b / a, a / n]
    return small


def composite(under, over):
    for i, p in enumerate(over.px):
        if p[3] > 0:
            under.blend(i % under.width, i // under.width, *p)
    return under


def bottle_picture(body, gloss, interior, water):
    """The whole bottle with four layers of water: the style's picture and its preview."""
    s = make_art.SCALE
    pic = Canvas(body.width, body.height)
    unit = (water["bottom"] - water["top"]) / 4.0
    left, right = interior["left"] * s, interior["right"] * s
    cx, r = (left + right) / 2, (right - left) / 2
    bottom = interior["bottom"] * s

    def fn(x, y):
        top = (water["top"] + 12) * s
        if y < top or x < left or x > right:
            return None
        if y > bottom - r and math.hypot(x - cx, y - (bottom - r)) > r:
            return None
        k = min(3, int((water["bottom"] * s + 50 * s - y) // (unit * s)))
        k = max(0, k)
        col = WATER_SAMPLE[k]
        return (col[0], col[1], col[2], 0.95)

    pic.shade(fn)
    composite(pic, body)
    composite(pic, gloss)
    return downsample(pic, 2)


def make_bottle_style(style):
    style_id, left, right, overhang, rim_height, rim_radius, glass, alpha, wall = style
    geometry = bottle_geometry(left, right, overhang, rim_height, rim_radius, wall)
    body = tinted(with_geometry(geometry, wall, make_art.bottle_body), glass, alpha)
    gloss = tinted(with_geometry(geometry, wall, make_art.bottle_gloss), tuple(0.55 + 0.45 * c for c in glass))
    body.save(out("Bottles", style_id, "Body.png"))
    gloss.save(out("Bottles", style_id, "Gloss.png"))
    with open(out("Bottles", style_id + ".json"), "w") as f:
        json.dump(bottle_template(style_id, geometry, wall), f, indent=2)
        f.write("\n")
    picture = bottle_picture(body, gloss, geometry[2], geometry[3])
    picture.save(out("Bottles", style_id + ".png"))
    picture.save(out("Previews", style_id + ".png"))


def make_first_bottle_pictures():
    """The starting style keeps the board's own sprites; only its picture and preview are new."""
    body = make_art.bottle_body()
    gloss = make_art.bottle_gloss()
    picture = bottle_picture(body, gloss, make_art.INTERIOR, make_art.WATER)
    picture.save(out("Bottles", "Bottle_01.png"))
    picture.save(out("Previews", "Bottle_01.png"))


def background(top, bottom, pattern):
    w, h = 540, 960
    c = Canvas(w, h)

    def motif(x, y):
        if pattern == "dunes":
            wave = h * 0.62 + 40 * math.sin(x / 70.0) + 25 * math.sin(x / 23.0 + 1)
            return 0.10 * smooth(wave - 6, wave + 6, y) + 0.06 * smooth(wave + 160, wave + 170, y)
        if pattern == "leaves":
            gx, gy = (x % 90) - 45, (y % 110) - 55
            leaf = (gx / 30.0) ** 2 + (gy / 14.0) ** 2
            return 0.08 * (1 - smooth(0.8, 1.0, leaf))
        if pattern == "rings":
            d = math.hypot(x - w * 0.3, y - h * 0.35)
            return 0.07 * (1 - smooth(3, 6, abs((d % 80) - 40)))
        if pattern == "stars":
            gx, gy = (x * 7 + y * 3) % 97, (y * 5 + x) % 89
            d = math.hypot((x % 60) - 30 + (gy % 11) - 5, (y % 70) - 35 + (gx % 13) - 6)
            return 0.35 * (1 - smooth(1.0, 2.5, d))
        if pattern == "flakes":
            d = math.hypot((x % 72) - 36, (y % 84) - 42)
            ang = math.atan2((y % 84) - 42, (x % 72) - 36)
            arm = abs(math.sin(ang * 3)) * d
            return 0.12 * (1 - smooth(1.5, 3, arm)) * (1 - smooth(10, 14, d))
        if pattern == "rays":
            ang = math.atan2(y + 200, x - w / 2)
            return 0.08 * (0.5 + 0.5 * math.cos(ang * 18))
        if pattern == "stripes":
            return 0.06 * (1 - smooth(10, 14, abs(((x + y) % 60) - 30)))
        return 0.0

    def fn(x, y):
        v = y / h
        v = v * v * (3 - 2 * v) * 0.7 + v * 0.3
        r = top[0] + (bottom[0] - top[0]) * v
        g = top[1] + (bottom[1] - top[1]) * v
        b = top[2] + (bottom[2] - top[2]) * v
        k = motif(x, y)
        return (r + (1 - r) * k, g + (1 - g) * k, b + (1 - b) * k, 1.0)

    c.shade(fn)
    return c


def make_background_style(style):
    style_id, top, bottom, pattern = style
    picture = background(top, bottom, pattern)
    picture.save(out("Backgrounds", style_id + ".png"))
    downsample(picture, 3).save(out("Previews", style_id + ".png"))


def make_first_background_preview():
    downsample(make_art.background(), 3).save(out("Previews", "Background_01.png"))


def catalog_library():
    items = [{"_itemId": "Bottle_01", "_previewPath": "Previews/Bottle_01", "_itemType": 2}]
    items += [{"_itemId": s[0], "_previewPath": "Previews/" + s[0], "_itemType": 2} for s in BOTTLE_STYLES]
    items.append({"_itemId": "Background_01", "_previewPath": "Previews/Background_01", "_itemType": 1})
    items += [{"_itemId": s[0], "_previewPath": "Previews/" + s[0], "_itemType": 1} for s in BACKGROUND_STYLES]
    return {"_items": items}


# --- Small sprites -------------------------------------------------------------------------------

def panel(w, h, radius, border=6):
    """A white dialog panel with a soft lilac border and a faint shade at the bottom."""
    c = Canvas(w, h)

    def fn(x, y):
        d = sd_round_rect(x, y, w / 2, h / 2, w / 2 - 2, h / 2 - 2, radius)
        if d > 1.5:
            return None
        edge = smooth(-border - 1, -border + 1, d)
        shade = 1.0 - 0.06 * (y / h)
        r = shade * (1 - edge) + 0.78 * edge
        g = shade * (1 - edge) + 0.74 * edge
        b = shade * (1 - edge) + 0.92 * edge
        return (r, g, b, coverage(d, 1.5))

    c.shade(fn)
    return c


def filled(w, h, radius, colour=(1.0, 1.0, 1.0), alpha=1.0):
    """A rounded rectangle of one colour; the view tints the white ones."""
    c = Canvas(w, h)
    c.shade(lambda x, y: (*colour, alpha * coverage(sd_round_rect(x, y, w / 2, h / 2, w / 2 - 1, h / 2 - 1, radius), 1.2)))
    return c


def pill(w, h):
    return filled(w, h, h / 2 - 1)


def close_button(n=96):
    """A red round button with a white cross, drawn in its own colours (the view leaves it untinted)."""
    c = Canvas(n, n)
    cx = n / 2

    def fn(x, y):
        disc = math.hypot(x - cx, y - cx) - (n / 2 - 2)
        if disc > 1.2:
            return None
        a = 0.22 * n
        cross = min(sd_segment(x, y, cx - a, cx - a, cx + a, cx + a), sd_segment(x, y, cx - a, cx + a, cx + a, cx - a)) - n * 0.06
        k = coverage(cross, 1.2)
        base = (0.90, 0.33, 0.36)
        return (base[0] + (1 - base[0]) * k, base[1] + (1 - base[1]) * k, base[2] + (1 - base[2]) * k,
                coverage(disc, 1.2))

    c.shade(fn)
    return c


def coin(n):
    """A gold coin with a rim and a star, lit from the upper left."""
    c = Canvas(n, n)
    cx = n / 2
    r = n / 2 - 1.5

    def fn(x, y):
        d = math.hypot(x - cx, y - cx)
        if d > r + 1.5:
            return None
        lit = 0.5 + 0.5 * (-(x - cx) - (y - cx)) / (r * 1.414)
        rim = smooth(r * 0.74, r * 0.80, d)
        ang = math.atan2(y - cx, x - cx)
        star_r = r * (0.32 + 0.16 * (0.5 + 0.5 * math.cos(5 * (ang + math.pi / 2))))
        star = 1 - smooth(star_r - 1, star_r + 1, d)
        base = (0.98, 0.76, 0.18)
        k = 0.75 + 0.35 * lit - 0.12 * rim + 0.12 * star
        col = (min(1, base[0] * k + 0.1 * star), min(1, base[1] * k + 0.06 * star), base[2] * k)
        return (col[0], col[1], col[2], coverage(d - r, 1.5))

    c.shade(fn)
    return c


def coin_pile(n, count):
    c = Canvas(n, n)
    one = coin(int(n * 0.46))
    spots = [(0.14, 0.50), (0.40, 0.50), (0.27, 0.30), (0.52, 0.30), (0.03, 0.30), (0.40, 0.08), (0.16, 0.08)]
    for sx, sy in spots[:count]:
        ox, oy = int(sx * n), int(sy * n)
        for i, p in enumerate(one.px):
            if p[3] > 0:
                x, y = ox + i % one.width, oy + i // one.width
                if 0 <= x < n and 0 <= y < n:
                    c.blend(x, y, *p)
    return c


def chest(w, h, opened):
    """A wooden chest with gold bands; open, its lid stands up and gold glows inside."""
    c = Canvas(w, h)
    body_top = h * 0.46

    def fn(x, y):
        col = None
        db = sd_round_rect(x, y, w / 2, (body_top + h - 4) / 2, w / 2 - 10, (h - 4 - body_top) / 2, 18)
        if db < 1.5:
            band = abs(x - w / 2) < w * 0.06 or abs(y - (body_top + 30)) < 10
            wood = 0.55 + 0.08 * math.sin(y / 9.0)
            col = (0.98, 0.78, 0.25, 1) if band else (wood, wood * 0.58, wood * 0.30, 1)
            col = (col[0], col[1], col[2], coverage(db, 1.5))
        if opened:
            dl = sd_round_rect(x, y, w / 2, h * 0.20, w / 2 - 18, h * 0.17, 20)
            inside = sd_round_rect(x, y, w / 2, body_top + 4, w / 2 - 24, 22, 12)
            if inside < 1.5 and (col is None or y < body_top + 20):
                col = (1.0, 0.90, 0.45, coverage(inside, 1.5))
            if dl < 1.5 and col is None:
                wood = 0.48 + 0.06 * math.sin(y / 7.0)
                band = abs(x - w / 2) < w * 0.06
                col = (0.98, 0.78, 0.25, coverage(dl, 1.5)) if band else (wood, wood * 0.58, wood * 0.30, coverage(dl, 1.5))
        else:
            dl = sd_round_rect(x, y, w / 2, body_top - h * 0.12, w / 2 - 6, h * 0.16, 40)
            if dl < 1.5 and y < body_top + 6:
                band = abs(x - w / 2) < w * 0.06
                wood = 0.62 + 0.06 * math.sin(y / 8.0)
                col = (0.98, 0.78, 0.25, coverage(dl, 1.5)) if band else (wood, wood * 0.58, wood * 0.30, coverage(dl, 1.5))
            lock = sd_round_rect(x, y, w / 2, body_top + 6, 20, 26, 6)
            if lock < 1.5:
                col = (0.80, 0.62, 0.20, coverage(lock, 1.5))
        return col

    c.shade(fn)
    return c


def light_shafts(n, rays=14):
    c = Canvas(n, n)
    cx = n / 2

    def fn(x, y):
        d = math.hypot(x - cx, y - cx)
        if d > cx:
            return None
        ang = math.atan2(y - cx, x - cx)
        ray = 0.5 + 0.5 * math.cos(ang * rays)
        a = smooth(0.3, 0.9, ray) * (1 - smooth(cx * 0.3, cx, d)) * 0.8 + 0.25 * (1 - smooth(0, cx * 0.45, d))
        return (1.0, 1.0, 1.0, a)

    c.shade(fn)
    return c


def gift_box(n):
    c = Canvas(n, n)

    def fn(x, y):
        box = sd_round_rect(x, y, n / 2, n * 0.64, n * 0.38, n * 0.30, 10)
        lid = sd_round_rect(x, y, n / 2, n * 0.36, n * 0.43, n * 0.09, 8)
        ribbon = abs(x - n / 2) < n * 0.07
        bow = min(math.hypot((x - n * 0.40) / 1.5, y - n * 0.20), math.hypot((x - n * 0.60) / 1.5, y - n * 0.20)) - n * 0.07
        if bow < 1.5 and lid > 0:
            return (0.98, 0.82, 0.25, coverage(bow, 1.5))
        if lid < 1.5:
            return (0.98, 0.82, 0.25, coverage(lid, 1.5)) if ribbon else (0.92, 0.30, 0.40, coverage(lid, 1.5))
        if box < 1.5:
            return (0.98, 0.82, 0.25, coverage(box, 1.5)) if ribbon else (0.82, 0.22, 0.34, coverage(box, 1.5))
        return None

    c.shade(fn)
    return c


def rounded_bar(w, h, lum):
    return filled(w, h, h / 2 - 1, (lum, lum, lum))


def card(w, h, lum=1.0):
    c = Canvas(w, h)

    def fn(x, y):
        d = sd_round_rect(x, y, w / 2, h / 2, w / 2 - 2, h / 2 - 2, 22)
        if d > 1.5:
            return None
        edge = smooth(-5, -3, d)
        v = lum * (1 - 0.08 * y / h)
        return (v * (1 - edge) + 0.80 * edge, v * (1 - edge) + 0.78 * edge, v * (1 - edge) + 0.92 * edge, coverage(d, 1.5))

    c.shade(fn)
    return c


def hidden_card(w, h):
    c = Canvas(w, h)
    cx, cy = w / 2, h / 2

    def fn(x, y):
        d = sd_round_rect(x, y, cx, cy, w / 2 - 2, h / 2 - 2, 22)
        if d > 1.5:
            return None
        hook = make_art.arc_distance(x, y, cx, cy - 22, 26, math.radians(180), math.radians(400))
        ex = cx + 26 * math.cos(math.radians(400))
        ey = cy - 22 + 26 * math.sin(math.radians(400))
        glyph = min(min(hook, sd_segment(x, y, ex, ey, cx, cy + 16)) - 9, math.hypot(x - cx, y - (cy + 44)) - 9)
        g = coverage(glyph, 1.5)
        base = (0.42, 0.38, 0.66)
        return (base[0] + (1 - base[0]) * g, base[1] + (1 - base[1]) * g, base[2] + (1 - base[2]) * g, coverage(d, 1.5))

    c.shade(fn)
    return c


def frame(w, h, thickness):
    c = Canvas(w, h)

    def fn(x, y):
        d = sd_round_rect(x, y, w / 2, h / 2, w / 2 - 2, h / 2 - 2, 26)
        ring = abs(d + thickness / 2) - thickness / 2
        return (1.0, 1.0, 1.0, coverage(ring, 1.5)) if ring < 1.5 else None

    c.shade(fn)
    return c


def tick(n):
    c = Canvas(n, n)

    def fn(x, y):
        disc = math.hypot(x - n / 2, y - n / 2) - (n / 2 - 2)
        if disc > 1.5:
            return None
        t = min(sd_segment(x, y, n * 0.28, n * 0.52, n * 0.44, n * 0.68), sd_segment(x, y, n * 0.44, n * 0.68, n * 0.74, n * 0.34)) - n * 0.07
        k = coverage(t, 1.5)
        return (0.33 + 0.67 * k, 0.78 + 0.22 * k, 0.42 + 0.58 * k, coverage(disc, 1.5))

    c.shade(fn)
    return c


def disc(n):
    c = Canvas(n, n)
    c.shade(lambda x, y: (1.0, 1.0, 1.0, coverage(math.hypot(x - n / 2, y - n / 2) - (n / 2 - 2), 1.5)))
    return c


def sector_line(n, kind):
    """Drawn on every sector, rotated with it: the dividing line at the sector's left edge
    (border) or the outer rim arc of its share (rim)."""
    c = Canvas(n, n)
    cx = n / 2
    r = n / 2 - 2
    half = math.radians(22.5)

    def fn(x, y):
        if kind == "border":
            ex, ey = cx + r * math.sin(-half), cx - r * math.cos(-half)
            d = sd_segment(x, y, cx, cx, ex, ey) - 3
        else:
            d_center = math.hypot(x - cx, y - cx)
            ang = math.atan2(x - cx, -(y - cx))
            if abs(ang) > half:
                return None
            d = abs(d_center - (r - 9)) - 9
        return (1.0, 1.0, 1.0, coverage(d, 1.5)) if d < 1.5 else None

    c.shade(fn)
    return c


def wheel_frame(n):
    c = Canvas(n, n)
    cx = n / 2

    def fn(x, y):
        d = math.hypot(x - cx, y - cx)
        ring = abs(d - (cx - 18)) - 16
        if ring > 1.5:
            return None
        ang = math.atan2(y - cx, x - cx)
        bulb = math.hypot(x - cx - (cx - 18) * math.cos(round(ang / (math.pi / 12)) * math.pi / 12),
                          y - cx - (cx - 18) * math.sin(round(ang / (math.pi / 12)) * math.pi / 12)) - 6
        if bulb < 1.5:
            return (1.0, 0.96, 0.70, 1.0)
        return (0.86, 0.20, 0.36, coverage(ring, 1.5))

    c.shade(fn)
    return c


def hub(n):
    c = Canvas(n, n)

    def fn(x, y):
        d = math.hypot(x - n / 2, y - n / 2) - (n / 2 - 2)
        if d > 1.5:
            return None
        lit = 0.7 + 0.3 * (1 - math.hypot(x - n * 0.4, y - n * 0.4) / n)
        return (0.98 * lit, 0.80 * lit, 0.28 * lit, coverage(d, 1.5))

    c.shade(fn)
    return c


def pointer(w, h):
    """Points down onto the wheel from above."""
    c = Canvas(w, h)

    def fn(x, y):
        t = y / h
        half = (w / 2 - 6) * (1 - t)
        d = abs(x - w / 2) - half
        head = math.hypot(x - w / 2, y - h * 0.28) - w * 0.36
        dd = min(max(d, -y, y - h + 4), head)
        if dd > 1.5:
            return None
        return (0.95, 0.28, 0.36, coverage(dd, 1.5))

    c.shade(fn)
    return c


def bottle_icon(n):
    c = Canvas(n, n)

    def fn(x, y):
        tube = make_art.sd_tube(x, y, n * 0.36, n * 0.64, n * 0.14, n * 0.90)
        if tube > 1.5:
            return None
        water = y > n * 0.48
        return (0.35, 0.70, 1.0, coverage(tube, 1.5)) if water else (0.92, 0.96, 1.0, coverage(tube, 1.5))

    c.shade(fn)
    return c


def add_bottle_icon(n):
    """A bottle with a plus badge: the extra-bottle hint."""
    c = bottle_icon(n)

    def fn(x, y):
        d = math.hypot(x - n * 0.70, y - n * 0.70) - n * 0.22
        if d > 1.5:
            return None
        bar = min(max(abs(x - n * 0.70) - n * 0.12, abs(y - n * 0.70) - n * 0.035),
                  max(abs(x - n * 0.70) - n * 0.035, abs(y - n * 0.70) - n * 0.12))
        k = coverage(bar, 1.2)
        return (0.33 + 0.67 * k, 0.76 + 0.24 * k, 0.42 + 0.58 * k, coverage(d, 1.5))

    c.shade(fn)
    return c


def picture_icon(n):
    c = Canvas(n, n)

    def fn(x, y):
        d = sd_round_rect(x, y, n / 2, n / 2, n * 0.42, n * 0.34, 8)
        if d > 1.5:
            return None
        inner = sd_round_rect(x, y, n / 2, n / 2, n * 0.36, n * 0.28, 4)
        if inner > 0:
            return (1.0, 1.0, 1.0, coverage(d, 1.5))
        hill = y > n * 0.62 - 10 * math.sin((x - n * 0.2) / n * math.pi * 2)
        sun = math.hypot(x - n * 0.66, y - n * 0.38) < n * 0.08
        if sun:
            return (1.0, 0.86, 0.3, 1)
        return (0.35, 0.72, 0.40, 1) if hill else (0.50, 0.74, 0.98, 1)

    c.shade(fn)
    return c


def ad_icon(n):
    """A play triangle on a film frame: marks what a video pays for."""
    c = Canvas(n, n)

    def fn(x, y):
        d = sd_round_rect(x, y, n / 2, n / 2, n * 0.44, n * 0.34, 10)
        if d > 1.5:
            return None
        px, py = x - n * 0.42, y - n / 2
        tri = max(-px - 2, abs(py) * 1.6 + px - n * 0.22)
        k = coverage(tri, 1.5)
        return (1 - 0.55 * k * 0, 1 - 0.55 * k, 1 - 0.85 * k, coverage(d, 1.5))

    c.shade(fn)
    return c


def stars_row(w, h):
    c = Canvas(w, h)
    r = h * 0.42

    def fn(x, y):
        i = min(4, int(x / (w / 5)))
        cx = (i + 0.5) * w / 5
        cy = h / 2
        ang = math.atan2(y - cy, x - cx)
        d = math.hypot(x - cx, y - cy)
        rr = r * (0.55 + 0.45 * (0.5 + 0.5 * math.cos(5 * (ang + math.pi / 2))))
        cov = coverage(d - rr, 1.5)
        return (1.0, 0.80, 0.20, cov) if cov > 0 else None

    c.shade(fn)
    return c


def speaker(n):
    c = Canvas(n, n)

    def fn(x, y):
        box = sd_round_rect(x, y, n * 0.26, n / 2, n * 0.10, n * 0.14, 2)
        cone = max(x - n * 0.52, n * 0.30 - x, abs(y - n / 2) - (n * 0.14 + (x - n * 0.30) * 0.9))
        waves = min(abs(math.hypot(x - n * 0.5, y - n / 2) - n * 0.18), abs(math.hypot(x - n * 0.5, y - n / 2) - n * 0.32)) - 3.5
        wave_side = x > n * 0.58 and abs(y - n / 2) < (x - n * 0.5) * 1.1
        d = min(box, cone, waves if wave_side else 99)
        return (1.0, 1.0, 1.0, coverage(d, 1.5)) if d < 1.5 else None

    c.shade(fn)
    return c


def phone_buzz(n):
    c = Canvas(n, n)

    def fn(x, y):
        body = sd_round_rect(x, y, n / 2, n / 2, n * 0.17, n * 0.30, 6)
        ring = abs(body) - 3.5 if body > -6 else -1
        buzz = min(sd_segment(x, y, n * 0.18, n * 0.36, n * 0.18, n * 0.64), sd_segment(x, y, n * 0.82, n * 0.36, n * 0.82, n * 0.64)) - 3.5
        d = min(body if body > 0 else ring, buzz)
        return (1.0, 1.0, 1.0, coverage(d, 1.5)) if d < 1.5 else None

    c.shade(fn)
    return c


def switch_knob(n):
    """The switch's knob: white with a soft shade at its lower edge; it sits on the tinted track."""
    c = Canvas(n, n)

    def fn(x, y):
        d = math.hypot(x - n / 2, y - n / 2) - (n / 2 - 3)
        if d > 1.5:
            return None
        lum = 1.0 - 0.10 * smooth(n * 0.1, n * 0.5, y - n / 2)
        return (lum, lum, lum, coverage(d, 1.5))

    c.shade(fn)
    return c


def toast(w, h):
    return filled(w, h, 34, (0.12, 0.10, 0.22), 0.88)


def tab(w, h):
    return filled(w, h, 26)


SPRITES = [
    (lambda: panel(460, 560, 48), ("Sprites", "Dialogs", "Panel.png")),
    (lambda: close_button(96), ("Sprites", "Dialogs", "Close.png")),
    (lambda: stars_row(400, 84), ("Sprites", "Dialogs", "Stars.png")),
    (lambda: toast(450, 86), ("Sprites", "Dialogs", "Toast.png")),
    (lambda: pill(250, 56), ("Sprites", "Dialogs", "Pill.png")),
    (lambda: ad_icon(80), ("Sprites", "Dialogs", "AdIcon.png")),
    (lambda: coin(96), ("Sprites", "Coins", "Coin.png")),
    (lambda: coin_pile(256, 7), ("Misc", "Coins.png")),
    (lambda: chest(280, 240, False), ("Sprites", "Chest", "Closed.png")),
    (lambda: chest(280, 240, True), ("Sprites", "Chest", "Open.png")),
    (lambda: light_shafts(256), ("Sprites", "LevelComplete", "Shafts.png")),
    (lambda: gift_box(160), ("Sprites", "LevelComplete", "Gift.png")),
    (lambda: rounded_bar(360, 42, 0.30), ("Sprites", "LevelComplete", "GiftBarBack.png")),
    (lambda: rounded_bar(350, 32, 1.0), ("Sprites", "LevelComplete", "GiftBarFill.png")),
    (lambda: tab(210, 64), ("Sprites", "Shop", "Tab.png")),
    (lambda: card(200, 250), ("Sprites", "Shop", "Card.png")),
    (lambda: hidden_card(200, 250), ("Sprites", "Shop", "CardHidden.png")),
    (lambda: frame(212, 262, 8), ("Sprites", "Shop", "ActiveFrame.png")),
    (lambda: tick(64), ("Sprites", "Shop", "ActiveMark.png")),
    (lambda: disc(256), ("Sprites", "Wheel", "Disc.png")),
    (lambda: sector_line(256, "border"), ("Sprites", "Wheel", "SectorBorder.png")),
    (lambda: sector_line(256, "rim"), ("Sprites", "Wheel", "SectorRim.png")),
    (lambda: coin_pile(110, 1), ("Sprites", "Wheel", "CoinsSmall.png")),
    (lambda: coin_pile(110, 3), ("Sprites", "Wheel", "CoinsMedium.png")),
    (lambda: coin_pile(110, 7), ("Sprites", "Wheel", "CoinsLarge.png")),
    (lambda: make_art.icon("undo", 110), ("Sprites", "Wheel", "Undo.png")),
    (lambda: add_bottle_icon(110), ("Sprites", "Wheel", "AddBottle.png")),
    (lambda: bottle_icon(110), ("Sprites", "Wheel", "Bottle.png")),
    (lambda: picture_icon(110), ("Sprites", "Wheel", "Background.png")),
    (lambda: wheel_frame(400), ("Sprites", "Wheel", "Frame.png")),
    (lambda: hub(120), ("Sprites", "Wheel", "Hub.png")),
    (lambda: pointer(88, 104), ("Sprites", "Wheel", "Pointer.png")),
    (make_art.confetti, ("Sprites", "Wheel", "Confetti.png")),
    (lambda: speaker(110), ("Sprites", "Settings", "Sound.png")),
    (lambda: phone_buzz(110), ("Sprites", "Settings", "Vibration.png")),
    (lambda: pill(220, 110), ("Sprites", "Settings", "SwitchTrack.png")),
    (lambda: switch_knob(92), ("Sprites", "Settings", "SwitchKnob.png")),
]


def main():
    only = set(sys.argv[1:])

    def wanted(name):
        return not only or name in only

    for make, parts in SPRITES:
        if wanted(parts[-1]):
            make().save(out(*parts))
            print("made", os.path.join(*parts))
    for style in BOTTLE_STYLES:
        if wanted(style[0]):
            make_bottle_style(style)
            print("made bottle style", style[0])
    for style in BACKGROUND_STYLES:
        if wanted(style[0]):
            make_background_style(style)
            print("made background", style[0])
    if wanted("Bottle_01"):
        make_first_bottle_pictures()
    if wanted("Background_01"):
        make_first_background_preview()
    if wanted("Catalog Library.json"):
        with open(out("Catalog Library.json"), "w") as f:
            json.dump(catalog_library(), f, indent=2)
            f.write("\n")
        print("made Catalog Library.json")


if __name__ == "__main__":
    main()
