#!/usr/bin/env python3
"""Makes the daily-challenge dialog's art: the window, the calendar's cell, selection disc,
completion stars, progress ring and weekday strip under Assets/Resources/Sprites/DailyChallenges,
the album's content enter animation (keyframes, JSON) beside them, and one cup per month reward
of the daily-challenge configuration (plus the default cup) under Assets/Resources/Cups/{id}.
Run from anywhere: python3 Tools/Art/make_dailychallenge_art.py
The output is deterministic, so running it again reproduces the committed files."""
import colorsys
import json
import math
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pngwriter import Canvas, coverage, sd_round_rect, sd_segment  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", "Assets", "Resources"))
WHITE = (1.0, 1.0, 1.0)
SAFE_ID = re.compile(r"^[A-Za-z0-9_-]+$")


def out(*parts):
    path = os.path.join(ROOT, *parts)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    return path


def sprite(name):
    return out("Sprites", "DailyChallenges", name + ".png")


def circle(x, y, cx, cy, r):
    return math.hypot(x - cx, y - cy) - r


def ring(x, y, cx, cy, r, w):
    return abs(math.hypot(x - cx, y - cy) - r) - w / 2


def star(x, y, cx, cy, outer, inner, points=5):
    """Signed distance to a star polygon with its tip up."""
    corners = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.pi * i / points
        corners.append((cx + r * math.sin(a), cy - r * math.cos(a)))
    inside = False
    d = float("inf")
    for i, (ax, ay) in enumerate(corners):
        bx, by = corners[(i + 1) % len(corners)]
        d = min(d, sd_segment(x, y, ax, ay, bx, by))
        if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
            inside = not inside
    return -d if inside else d


def shape(w, h, fn):
    c = Canvas(w, h)
    c.shade(fn)
    return c


def window():
    w, h = 250, 390
    def fn(x, y):
        d = sd_round_rect(x, y, w / 2, h / 2, w / 2 - 2, h / 2 - 2, 22)
        a = coverage(d, 1.2)
        if a <= 0:
            return None
        edge = coverage(d + 4, 1.2)
        tone = 1.0 * edge + 0.86 * (1 - edge)
        return (tone, tone * 0.98, 1.0, a)
    shape(w, h, fn).save(sprite("Window"))


def cell():
    w, h = 124, 105
    shape(w, h, lambda x, y: (*WHITE, coverage(sd_round_rect(x, y, w / 2, h / 2, w / 2 - 5, h / 2 - 5, 18), 1.2))).save(
        sprite("Cell"))


def disc():
    shape(96, 96, lambda x, y: (*WHITE, coverage(circle(x, y, 48, 48, 44), 1.2))).save(sprite("Disc"))


def rings():
    shape(96, 96, lambda x, y: (*WHITE, coverage(ring(x, y, 48, 48, 41, 8), 1.2))).save(sprite("RingTrack"))
    shape(96, 96, lambda x, y: (*WHITE, coverage(ring(x, y, 48, 48, 41, 8), 1.2))).save(sprite("Ring"))
    shape(14, 14, lambda x, y: (*WHITE, coverage(circle(x, y, 7, 7, 6), 1.2))).save(sprite("RingCap"))


def stars():
    shape(80, 80, lambda x, y: (*WHITE, coverage(star(x, y, 40, 42, 36, 15), 1.4))).save(sprite("Star"))
    blue = (0.25, 0.60, 0.95)
    def selected(x, y):
        s = coverage(star(x, y, 48, 50, 32, 13), 1.4)
        d = coverage(circle(x, y, 48, 48, 44), 1.2)
        if d <= 0:
            return None
        return (blue[0] + (1 - blue[0]) * s, blue[1] + (1 - blue[1]) * s, blue[2] + (1 - blue[2]) * s, d)
    shape(96, 96, selected).save(sprite("SelectedStar"))


def weekday_strip():
    w, h = 200, 30
    shape(w, h, lambda x, y: (0.95, 0.94, 1.0, coverage(sd_round_rect(x, y, w / 2, h / 2, w / 2 - 1, h / 2 - 1, 14), 1.2))).save(
        sprite("WeekdayHeader"))


def content_enter_animation():
    # Keyframes: time, value, in-tangent, out-tangent. The album fades in quickly and grows
    # with a slight overshoot.
    animation = {
        "startScale": 0.9,
        "alpha": [[0.0, 0.0, 0.0, 4.0], [0.25, 1.0, 0.0, 0.0]],
        "scale": [[0.0, 0.0, 0.0, 5.0], [0.28, 1.06, 0.0, 0.0], [0.4, 1.0, 0.0, 0.0]],
    }
    with open(out("Sprites", "DailyChallenges", "ContentEnterAnimation.json"), "w") as f:
        json.dump(animation, f, indent=2)
        f.write("\n")


def cup(path, hue):
    """A gold cup with a band in the month's own colour."""
    n = 200
    band = colorsys.hsv_to_rgb(hue, 0.75, 0.95)
    gold = (1.0, 0.78, 0.18)
    shadow = (0.86, 0.58, 0.08)
    def fn(x, y):
        bowl = max(circle(x, y, 100, 60, 62), y - 112)
        bowl = min(bowl, sd_round_rect(x, y, 100, 60, 62, 4, 3))
        stem = sd_round_rect(x, y, 100, 135, 12, 26, 4)
        base = sd_round_rect(x, y, 100, 172, 46, 12, 6)
        handles = min(ring(x, y, 40, 70, 20, 9), ring(x, y, 160, 70, 20, 9))
        d = min(bowl, stem, base, handles)
        a = coverage(d, 1.3)
        if a <= 0:
            return None
        c = gold
        if abs(y - 82) < 9 and bowl < 0:
            c = band
        elif x > 112 and bowl < 0:
            c = shadow
        return (*c, a)
    shape(n, n, fn).save(path)


def cups():
    with open(os.path.join(ROOT, "Vesk Daily Challenges Configuration.json")) as f:
        months = json.load(f)["_months"]
    for month in months:
        item = month["_rewardCatalogItemId"]
        if not SAFE_ID.match(item):
            raise SystemExit("month %s: reward id %r is not a resource id" % (month["_monthId"], item))
        cup(out("Cups", item + ".png"), (month["_monthId"] - 1) / 12.0)
    cup(out("Cups", "Default.png"), 0.6)


def main():
    window()
    cell()
    disc()
    rings()
    stars()
    weekday_strip()
    content_enter_animation()
    cups()


if __name__ == "__main__":
    main()
