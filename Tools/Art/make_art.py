#!/usr/bin/env python3
"""Makes the board art under Assets/Resources: bottle template, background, marks, decorations,
UI sprites and the sound clips (through sox). Run from anywhere: python3 Tools/Art/make_art.py
The output is deterministic, so running it again reproduces the committed files."""
import json
import math
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pngwriter import Canvas, clamp01, coverage, sd_round_rect, sd_segment, sd_tube, smooth  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", "Assets", "Resources"))

# Bottle geometry in template units (sprites are drawn at twice this), origin at the top left.
BOTTLE_W, BOTTLE_H = 170, 480
SCALE = 2
RIM = dict(left=14, right=156, top=2, bottom=26, radius=11)
TUBE = dict(left=24, right=146, top=16, bottom=474)
GLASS = 5
INTERIOR = dict(left=TUBE["left"] + GLASS, right=TUBE["right"] - GLASS, top=28, bottom=TUBE["bottom"] - GLASS)
# The water container: four volume units from here to there; the bottom layer reaches 50 below it.
WATER = dict(left=INTERIOR["left"], right=INTERIOR["right"], top=96, bottom=INTERIOR["bottom"] - 50)


def out(*parts):
    path = os.path.join(ROOT, *parts)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    return path


def bottle_body():
    """The glass behind the water: a faint tinted fill, a darker edge and a soft inner shade."""
    w, h = BOTTLE_W * SCALE, BOTTLE_H * SCALE
    c = Canvas(w, h)
    t = {k: v * SCALE for k, v in TUBE.items()}
    g = GLASS * SCALE

    def fn(x, y):
        d = sd_tube(x, y, t["left"], t["right"], t["top"], t["bottom"])
        if d > 1.5:
            return None
        cov = coverage(d, 1.5)
        # Glass wall: brighter ring of the glass's thickness, fading inwards.
        wall = smooth(-g * 1.6, -g * 0.2, d)
        inner = 1.0 - wall
        nx = (x - t["left"]) / (t["right"] - t["left"])
        side = 0.5 + 0.5 * math.cos((nx - 0.5) * math.pi)  # darker towards the walls
        a = (0.16 + 0.10 * (1 - side)) * inner + 0.62 * wall
        r, gg, b = 0.86 + 0.14 * wall, 0.93 + 0.07 * wall, 1.0
        return (r, gg, b, a * cov)

    c.shade(fn)
    return c


def bottle_gloss():
    """Drawn over the water: the rim at the mouth, a long highlight on the left, a short one right."""
    w, h = BOTTLE_W * SCALE, BOTTLE_H * SCALE
    c = Canvas(w, h)
    s = SCALE
    rim = {k: v * s for k, v in RIM.items()}
    t = {k: v * s for k, v in TUBE.items()}

    def fn(x, y):
        col = None
        # Highlights, clipped to the tube.
        dt = sd_tube(x, y, t["left"], t["right"], t["top"], t["bottom"])
        if dt < 0:
            hx1 = t["left"] + 14 * s
            d1 = sd_round_rect(x, y, hx1, (t["top"] + t["bottom"]) * 0.47, 5 * s, (t["bottom"] - t["top"]) * 0.36, 5 * s)
            a1 = 0.55 * coverage(d1, 2.5 * s) * (0.55 + 0.45 * smooth(t["bottom"], t["top"], y))
            hx2 = t["right"] - 12 * s
            d2 = sd_round_rect(x, y, hx2, t["top"] + 95 * s, 3 * s, 42 * s, 3 * s)
            a2 = 0.38 * coverage(d2, 2 * s)
            edge = smooth(-4 * s, -0.5 * s, dt) * 0.25
            a = max(a1, a2, edge)
            if a > 0:
                col = (1.0, 1.0, 1.0, a)
        # The rim: an opaque glass lip with a bright upper edge and a shaded lower edge.
        dr = sd_round_rect(x, y, (rim["left"] + rim["right"]) / 2, (rim["top"] + rim["bottom"]) / 2,
                           (rim["right"] - rim["left"]) / 2, (rim["bottom"] - rim["top"]) / 2, rim["radius"])
        if dr < 1.5:
            v = clamp01((y - rim["top"]) / (rim["bottom"] - rim["top"]))
            shade = 1.0 - 0.22 * v
            top_line = 1.0 - smooth(0, 4 * s, y - rim["top"])
            r = 0.80 * shade + 0.2 * top_line
            g = 0.88 * shade + 0.12 * top_line
            b = 0.97 * shade + 0.03 * top_line
            a = coverage(dr, 1.5) * (0.88 + 0.12 * top_line)
            return (r, g, b, a)
        return col

    c.shade(fn)
    return c


def cut_line():
    w, h = 120 * SCALE, 8 * SCALE
    c = Canvas(w, h)

    def fn(x, y):
        dash = (x // (14 * SCALE)) % 2 == 0
        if not dash:
            return None
        d = abs(y - h / 2) - 2 * SCALE
        return (1.0, 1.0, 1.0, 0.9 * coverage(d, 1.2))

    c.shade(fn)
    return c


def stream():
    """A white falling-water strip, tinted by the palette; soft sides, a slightly narrower top."""
    w, h = 32, 256
    c = Canvas(w, h)

    def fn(x, y):
        half = 11 + 4 * (y / h)
        d = abs(x - w / 2) - half
        a = coverage(d, 2.0)
        core = 1.0 - 0.18 * smooth(half * 0.2, half, abs(x - w / 2))
        return (core, core, core, a)

    c.shade(fn)
    return c


def blob(size, soft, alpha=1.0):
    c = Canvas(size, size)
    r = size / 2

    def fn(x, y):
        d = math.hypot(x - r, y - r) - (r - soft - 1)
        return (1.0, 1.0, 1.0, alpha * coverage(d, soft))

    c.shade(fn)
    return c


def confetti():
    c = Canvas(16, 16)
    c.shade(lambda x, y: (1.0, 1.0, 1.0, coverage(sd_round_rect(x, y, 8, 8, 6, 4, 1.5), 1.0)))
    return c


def arc_distance(x, y, cx, cy, r, a0, a1):
    """Distance to the arc of radius r from angle a0 to a1 (radians, a0 < a1, y down)."""
    ang = math.atan2(y - cy, x - cx)
    while ang < a0:
        ang += 2 * math.pi
    if ang <= a1:
        return abs(math.hypot(x - cx, y - cy) - r)
    e0 = (cx + r * math.cos(a0), cy + r * math.sin(a0))
    e1 = (cx + r * math.cos(a1), cy + r * math.sin(a1))
    return min(math.hypot(x - e0[0], y - e0[1]), math.hypot(x - e1[0], y - e1[1]))


def hidden_mark():
    """A question mark on a soft disc: the colour comes from the view, the shape from here."""
    n = 96
    c = Canvas(n, n)
    cx = n / 2

    def fn(x, y):
        disc = coverage(math.hypot(x - cx, y - cx) - 44, 1.5)
        if disc <= 0:
            return None
        hook = arc_distance(x, y, cx, 37, 15, math.radians(180), math.radians(400))
        ex = cx + 15 * math.cos(math.radians(400))
        ey = 37 + 15 * math.sin(math.radians(400))
        stem = sd_segment(x, y, ex, ey, cx, 58)
        stem2 = sd_segment(x, y, cx, 58, cx, 63)
        dot = math.hypot(x - cx, y - 76) - 5.5
        glyph = min(min(hook, stem, stem2) - 5.5, dot)
        g = coverage(glyph, 1.5)
        # White glyph over a translucent dark disc.
        lum = g
        return (lum, lum, lum, disc * (0.35 + 0.65 * g))

    c.shade(fn)
    return c


def background():
    w, h = 540, 960
    c = Canvas(w, h)
    top = (0.40, 0.62, 0.86)
    bottom = (0.19, 0.23, 0.50)
    spots = [(90, 180, 70, 0.05), (460, 320, 110, 0.04), (140, 720, 90, 0.035), (420, 840, 60, 0.05),
             (300, 520, 160, 0.025)]

    def fn(x, y):
        v = y / h
        v = v * v * (3 - 2 * v) * 0.7 + v * 0.3
        r = top[0] + (bottom[0] - top[0]) * v
        g = top[1] + (bottom[1] - top[1]) * v
        b = top[2] + (bottom[2] - top[2]) * v
        glow = math.exp(-(((x - w * 0.5) / (w * 0.6)) ** 2 + ((y - h * 0.28) / (h * 0.35)) ** 2)) * 0.10
        r, g, b = r + glow, g + glow, b + glow * 0.8
        for sx, sy, sr, sa in spots:
            d = math.hypot(x - sx, y - sy)
            k = sa * (1 - smooth(sr * 0.7, sr, d))
            r, g, b = r + (1 - r) * k, g + (1 - g) * k, b + (1 - b) * k
        return (r, g, b, 1.0)

    c.shade(fn)
    return c


def rounded_button(w, h, radius):
    """White, with a light top and a darker lip at the bottom; the view tints it."""
    c = Canvas(w, h)
    lip = max(4, h // 12)

    def fn(x, y):
        d_face = sd_round_rect(x, y, w / 2, (h - lip) / 2, w / 2 - 1, (h - lip) / 2 - 1, radius)
        d_lip = sd_round_rect(x, y, w / 2, h / 2, w / 2 - 1, h / 2 - 1, radius)
        if d_face < 1.0:
            v = clamp01(y / (h - lip))
            lum = 1.0 - 0.10 * v
            shine = 0.12 * (1 - smooth(0, (h - lip) * 0.45, y))
            return (min(1, lum + shine), min(1, lum + shine), min(1, lum + shine), coverage(d_face, 1.2))
        if d_lip < 1.0:
            return (0.72, 0.72, 0.76, coverage(d_lip, 1.2))
        return None

    c.shade(fn)
    return c


def ribbon_part(w, h, notch, lum):
    """A banner with notched tails; the foreground is the band, the background the tails."""
    c = Canvas(w, h)

    def fn(x, y):
        # Distance to the notched polygon approximated by coverage of a band minus a notch.
        inside_band = 0 <= y <= h
        if not inside_band:
            return None
        edge = min(x, w - x)
        notch_depth = notch * (1 - abs(y - h / 2) / (h / 2))
        d = notch_depth - edge
        a = coverage(d, 1.2) * coverage(abs(y - h / 2) - h / 2 + 1, 1.0)
        shade = lum * (1.0 - 0.12 * (y / h))
        return (shade, shade, shade, a)

    c.shade(fn)
    return c


def icon(kind, n=96):
    """Button icons in white: undo, restart, next, plus."""
    c = Canvas(n, n)
    cx = cy = n / 2
    sw = 6.5

    def tri(x, y, p):
        # Signed distance to a triangle (negative inside), p: 3 points.
        ds = []
        sign = 0
        for i in range(3):
            ax, ay = p[i]
            bx, by = p[(i + 1) % 3]
            ds.append(sd_segment(x, y, ax, ay, bx, by))
            cross = (bx - ax) * (y - ay) - (by - ay) * (x - ax)
            sign += 1 if cross > 0 else -1
        d = min(ds)
        return -d if abs(sign) == 3 else d

    def fn(x, y):
        if kind == "undo":
            arc = arc_distance(x, y, cx + 4, cy + 6, 22, math.radians(-200), math.radians(70)) - sw / 2
            head = tri(x, y, [(10, 34), (34, 18), (34, 50)])
            d = min(arc, head)
        elif kind == "restart":
            arc = arc_distance(x, y, cx, cy, 26, math.radians(-60), math.radians(220)) - sw / 2
            ex = cx + 26 * math.cos(math.radians(-60))
            ey = cy + 26 * math.sin(math.radians(-60))
            head = tri(x, y, [(ex - 14, ey - 6), (ex + 10, ey - 14), (ex + 4, ey + 12)])
            d = min(arc, head)
        elif kind == "next":
            d = min(tri(x, y, [(26, 20), (26, 76), (62, 48)]), sd_round_rect(x, y, 70, 48, 4, 26, 3))
        else:  # plus
            d = min(sd_round_rect(x, y, cx, cy, 28, 6, 3), sd_round_rect(x, y, cx, cy, 6, 28, 3))
        return (1.0, 1.0, 1.0, coverage(d, 1.2))

    c.shade(fn)
    return c


def finger():
    """A pointing hand: a fingertip capsule over a palm, white with a grey outline."""
    w, h = 96, 128
    c = Canvas(w, h)

    def fn(x, y):
        tip = sd_segment(x, y, 40, 16, 40, 70) - 11
        knuckles = min(sd_segment(x, y, 58, 62, 58, 80) - 10, sd_segment(x, y, 74, 66, 74, 84) - 9)
        palm = sd_round_rect(x, y, 54, 92, 32, 28, 16)
        d = min(tip, knuckles, palm)
        if d > 1.5:
            return None
        outline = smooth(-4.5, -2.5, d)
        lum = 1.0 - 0.55 * outline
        return (lum, lum * 0.98, lum * 0.96, coverage(d, 1.2))

    c.shade(fn)
    return c


def shine_ray():
    """A ray for the sunshine graphic: bright at the inner end, fading outwards."""
    w, h = 32, 128
    c = Canvas(w, h)

    def fn(x, y):
        a = (1 - y / h) ** 1.5 * (1 - abs(x - w / 2) / (w / 2)) * 0.9
        return (1.0, 1.0, 0.92, a)

    c.shade(fn)
    return c


def template_json():
    """The bottle template's description: geometry in units of the bottle's rectangle, tuning values."""
    def rect(d):
        return {"left": d["left"], "right": d["right"], "top": d["top"], "bottom": d["bottom"]}

    return {
        "size": [BOTTLE_W, BOTTLE_H],
        "sprites": {
            "body": "Bottles/Bottle_01/Body",
            "gloss": "Bottles/Bottle_01/Gloss",
            "cutLine": "Bottles/Bottle_01/CutLine",
            "stream": "Bottles/Bottle_01/Stream",
            "streamPivot": "Bottles/Bottle_01/StreamPivot",
            "confetti": "Bottles/Bottle_01/Confetti",
            "hiddenMark": "Bottles/Bottle_01/HiddenMark",
            "addBottle": "Sprites/Icons/Plus",
            "badge": "Sprites/UI/Badge",
        },
        "tube": rect(TUBE),
        "interior": rect(INTERIOR),
        "waterContainer": rect(WATER),
        "renderGhostColor": [1.0, 1.0, 1.0, 0.28],
        "pouringWaterOffset": [8.0, -4.0, 0.0],
        "pivotPouringLeftPosition": [TUBE["left"] / BOTTLE_W, 1.0 - TUBE["top"] / BOTTLE_H],
        "pivotPouringRightPosition": [TUBE["right"] / BOTTLE_W, 1.0 - TUBE["top"] / BOTTLE_H],
        "pivotNormalPosition": [0.5, 0.0],
        "pouringAngleMinMax": [62.0, 96.0],
        "pouringOutOffset": [0.0, float(BOTTLE_H + 50), 0.0],
        "pouringWaterDurationMinMax": [0.45, 1.05],
        # Tilted about its mouth, this tube's lowest inside point falls a little below the water
        # reference, so the level is lowered slightly rather than raised.
        "rotationOffetMax": -15.0,
        "renderSizeOffset": BOTTLE_H / 4 - (WATER["bottom"] - WATER["top"]) / 4,
        "renderFillOffset": 0.06,
        "cutLineHightOffset": 0.0,
        "selectionOffset": [0.0, 60.0],
        "maxWaveSize": [0.0, 16.0],
        "hiddenWaterColor": [0.22, 0.24, 0.32, 1.0],
        "hiddenIndicatorColor": [1.0, 1.0, 1.0, 0.95],
    }


def sox(path, *effects):
    # -R: repeatable (a fixed seed for the dither), so the clips come out the same every run.
    cmd = ["sox", "-R", "-n", "-r", "44100", "-c", "1", "-b", "16", path, *effects]
    subprocess.run(cmd, check=True)


def sounds():
    if shutil.which("sox") is None:
        print("sox not found: sounds not made", file=sys.stderr)
        return
    sox(out("Sounds", "Click.wav"), "synth", "0.045", "sine", "1800-900", "fade", "q", "0.002", "0.045", "0.03",
        "gain", "-6")
    sox(out("Sounds", "Selection_01.wav"), "synth", "0.12", "sine", "520-880", "fade", "q", "0.004", "0.12", "0.08",
        "gain", "-5")
    sox(out("Sounds", "Selection_02.wav"), "synth", "0.12", "sine", "600-990", "fade", "q", "0.004", "0.12", "0.08",
        "gain", "-5")
    sox(out("Sounds", "Selection_03.wav"), "synth", "0.12", "sine", "470-800", "fade", "q", "0.004", "0.12", "0.08",
        "gain", "-5")
    # An arpeggio C5 E5 G5 C6 with a held final note.
    notes = [("0.00", "523.25"), ("0.11", "659.25"), ("0.22", "783.99"), ("0.33", "1046.50")]
    parts = []
    for i, (start, freq) in enumerate(notes):
        p = out("Sounds", f".win_{i}.wav")
        length = "0.5" if i == len(notes) - 1 else "0.16"
        sox(p, "synth", length, "sine", freq, "sine", str(float(freq) * 2), "remix", "1", "fade", "q", "0.005",
            length, "0.12", "gain", "-8", "pad", start)
        parts.append(p)
    subprocess.run(["sox", "-R", "-m", *parts, out("Sounds", "Win.wav"), "norm", "-3"], check=True)
    for p in parts:
        os.remove(p)


def main():
    jobs = [
        (bottle_body, ("Bottles", "Bottle_01", "Body.png")),
        (bottle_gloss, ("Bottles", "Bottle_01", "Gloss.png")),
        (cut_line, ("Bottles", "Bottle_01", "CutLine.png")),
        (stream, ("Bottles", "Bottle_01", "Stream.png")),
        (lambda: blob(48, 6), ("Bottles", "Bottle_01", "StreamPivot.png")),
        (confetti, ("Bottles", "Bottle_01", "Confetti.png")),
        (hidden_mark, ("Bottles", "Bottle_01", "HiddenMark.png")),
        (background, ("Backgrounds", "Background_01.png")),
        (lambda: rounded_button(240, 96, 28), ("Sprites", "UI", "Button.png")),
        (lambda: rounded_button(128, 128, 56), ("Sprites", "UI", "ButtonRound.png")),
        (lambda: ribbon_part(480, 88, 30, 1.0), ("Sprites", "UI", "RibbonForeground.png")),
        (lambda: ribbon_part(560, 72, 26, 0.82), ("Sprites", "UI", "RibbonBackground.png")),
        (lambda: blob(64, 1.5), ("Sprites", "UI", "Badge.png")),
        (lambda: blob(48, 10), ("Sprites", "UI", "Led.png")),
        (finger, ("Sprites", "UI", "Finger.png")),
        (shine_ray, ("Sprites", "UI", "Shine.png")),
        (lambda: icon("undo"), ("Sprites", "Icons", "Undo.png")),
        (lambda: icon("restart"), ("Sprites", "Icons", "Restart.png")),
        (lambda: icon("next"), ("Sprites", "Icons", "Next.png")),
        (lambda: icon("plus"), ("Sprites", "Icons", "Plus.png")),
    ]
    only = set(sys.argv[1:])
    for make, parts in jobs:
        if only and parts[-1] not in only:
            continue
        make().save(out(*parts))
        print("made", os.path.join(*parts))
    with open(out("Bottles", "Bottle_01.json"), "w") as f:
        json.dump(template_json(), f, indent=2)
        f.write("\n")
    if not only:
        sounds()
        print("made sounds")


if __name__ == "__main__":
    main()
