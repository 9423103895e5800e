#!/usr/bin/env python3
"""Makes the game screen's own art under Assets/Resources/Sprites/Game: the header and tool-bar
icons (lightbulb, settings, wheel, calendar, home, add bottle, coin, video badge), the day
indicators and the header strip. Run from anywhere: python3 Tools/Art/make_gamescreen_art.py
The output is deterministic, so running it again reproduces the committed files."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pngwriter import Canvas, coverage, sd_round_rect, sd_segment  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", "Assets", "Resources"))
WHITE = (1.0, 1.0, 1.0)


def out(name):
    path = os.path.join(ROOT, "Sprites", "Game", name + ".png")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    return path


def circle(x, y, cx, cy, r):
    return math.hypot(x - cx, y - cy) - r


def ring(x, y, cx, cy, r, w):
    return abs(math.hypot(x - cx, y - cy) - r) - w / 2


def shape(n, distance, color=WHITE, aa=1.2):
    c = Canvas(n, n)
    c.shade(lambda x, y: (*color, coverage(distance(x, y), aa)))
    return c


def lightbulb(x, y):
    bulb = circle(x, y, 48, 38, 24)
    neck = sd_round_rect(x, y, 48, 64, 12, 8, 3)
    base = min(sd_round_rect(x, y, 48, 76, 11, 3, 2), sd_round_rect(x, y, 48, 84, 8, 3, 2))
    return min(min(bulb, neck), base)


def settings(x, y):
    a = math.atan2(y - 48, x - 48)
    r = 30 + 7 * (1 if math.cos(8 * a) > 0.2 else 0)
    gear = math.hypot(x - 48, y - 48) - r
    return max(gear, -circle(x, y, 48, 48, 12))


def wheel(x, y):
    d = ring(x, y, 48, 48, 34, 7)
    for k in range(4):
        a = k * math.pi / 4
        dx, dy = 32 * math.cos(a), 32 * math.sin(a)
        d = min(d, sd_segment(x, y, 48 - dx, 48 - dy, 48 + dx, 48 + dy) - 3)
    return min(d, circle(x, y, 48, 48, 9))


def calendar(x, y):
    frame = sd_round_rect(x, y, 48, 52, 34, 30, 7)
    inner = sd_round_rect(x, y, 48, 58, 27, 19, 3)
    d = max(frame, -inner)
    for cx in (32, 48, 64):
        for cy in (52, 66):
            d = min(d, sd_round_rect(x, y, cx, cy, 5, 4, 1))
    return min(d, min(sd_round_rect(x, y, 34, 20, 4, 9, 3), sd_round_rect(x, y, 62, 20, 4, 9, 3)))


def home(x, y):
    roof = min(sd_segment(x, y, 14, 48, 48, 16) - 6, sd_segment(x, y, 48, 16, 82, 48) - 6)
    body = sd_round_rect(x, y, 48, 64, 24, 20, 3)
    door = sd_round_rect(x, y, 48, 72, 7, 12, 2)
    return min(roof, max(body, -door))


def add_bottle(x, y):
    tube = max(sd_round_rect(x, y, 40, 52, 16, 36, 14), -sd_round_rect(x, y, 40, 56, 10, 28, 9))
    plus = min(sd_round_rect(x, y, 72, 30, 16, 5, 2), sd_round_rect(x, y, 72, 30, 5, 16, 2))
    return min(tube, plus)


def coin():
    n = 96
    c = Canvas(n, n)

    def fn(x, y):
        d = circle(x, y, 48, 48, 44)
        if d > 1:
            return None
        inner = circle(x, y, 48, 48, 34)
        shine = 0.12 * math.cos((x + y) / 30.0)
        if inner < 0:
            base = (0.98 + shine, 0.78 + shine, 0.18)
            if sd_round_rect(x, y, 48, 48, 6, 20, 3) < 0:
                base = (0.93, 0.62, 0.10)
            return (*base, coverage(d, 1.2))
        return (0.93, 0.62, 0.10, coverage(d, 1.2))

    c.shade(fn)
    return c


def video():
    n = 64
    c = Canvas(n, n)

    def fn(x, y):
        d = circle(x, y, 32, 32, 30)
        if d > 1:
            return None
        px, py = x - 32, y - 32
        tri = max(max(-px - 9, px * 0.55 + abs(py) - 9), abs(py) - 12)
        if tri < 0:
            return (1.0, 1.0, 1.0, 1.0)
        return (0.92, 0.30, 0.36, coverage(d, 1.2))

    c.shade(fn)
    return c


def badge_dot(color):
    return shape(48, lambda x, y: circle(x, y, 24, 24, 20), color)


def check(x, y):
    return min(sd_segment(x, y, 24, 50, 40, 66) - 7, sd_segment(x, y, 40, 66, 72, 30) - 7)


def header_strip():
    w, h = 64, 64
    c = Canvas(w, h)
    c.shade(lambda x, y: (0.10, 0.12, 0.24, 0.55 * coverage(sd_round_rect(x, y, 32, 32, 30, 30, 16), 1.2)))
    return c


def main():
    for name, fn in [("Lightbulb", lightbulb), ("Settings", settings), ("Wheel", wheel), ("Calendar", calendar),
                     ("Home", home), ("AddBottle", add_bottle), ("Check", check)]:
        shape(96, fn).save(out(name))
    coin().save(out("Coin"))
    video().save(out("Video"))
    badge_dot((0.95, 0.62, 0.20)).save(out("DotInProgress"))
    badge_dot((0.33, 0.76, 0.42)).save(out("DotComplete"))
    header_strip().save(out("HeaderStrip"))


if __name__ == "__main__":
    main()
