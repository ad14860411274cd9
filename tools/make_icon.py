#!/usr/bin/env python3
"""Draws the game's desktop icon for Trevalon Harness Racing.

    python3 tools/make_icon.py [output file]
        (default: assets/trevalon.png beside tools/)

A 256 x 256 badge with transparent corners: a gold-rimmed, rounded green plate with the
raceway's oval on it and a lucky horseshoe (open end up) over the oval. Drawn from shapes
with Python's standard library alone, like the windows' pictures (tools/make_pictures.py),
and the same bytes come out of every run.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_pictures import clamp01, hexc, mix, smooth, write_png  # noqa: E402

SIZE = 256
SAMPLES = 4  # per axis, for smooth edges
CORNER = 46
RIM = 9


def rounded_square_distance(x, y):
    """Signed distance from the plate's edge (negative inside)."""
    h = SIZE / 2.0 - 4
    qx = abs(x - SIZE / 2.0) - (h - CORNER)
    qy = abs(y - SIZE / 2.0) - (h - CORNER)
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - CORNER


def plate(x, y, d):
    """The green plate, its gold rim, the oval and the horseshoe; d: distance from the edge."""
    c = mix(hexc("2a5e38"), hexc("0f2616"), clamp01(y / SIZE))
    # A soft light from the upper left.
    c = mix(c, hexc("3f7a4c"), 0.35 * math.exp(-(((x - 70) / 120.0) ** 2 + ((y - 60) / 110.0) ** 2)))
    # The oval: a brown racing strip with a white inside rail.
    ox, oy, oa, ob = 128.0, 160.0, 92.0, 52.0
    rho = math.hypot((x - ox) / oa, (y - oy) / ob)
    if 0.80 < rho < 1.0:
        c = mix(hexc("9a6638"), hexc("6e4424"), clamp01((y - 110) / 100.0))
    elif 0.76 < rho <= 0.80:
        c = hexc("f4efe2")
    c = shoe(x, y, c)
    # The rim: gold, lit at the top.
    if d > -RIM:
        rim = mix(hexc("ffe1a0"), hexc("a87424"), clamp01(y / SIZE))
        c = mix(c, rim, smooth(-RIM, -RIM + 1.5, d))
        if d > -2.0:
            c = mix(c, hexc("5a3c12"), 0.6)
    return c


def shoe(x, y, c):
    """A horseshoe, open end up, with its nail holes."""
    cx, cy, rmid, half = 128.0, 112.0, 50.0, 15.0
    r = math.hypot(x - cx, y - cy)
    ang = math.degrees(math.atan2(x - cx, cy - y))  # 0 straight up, growing clockwise
    if abs(ang) < 34:  # the open end
        return c
    if abs(r - rmid) > half:
        return c
    # Gold, darker toward the outer edge, a bright line along the middle.
    t = (r - rmid) / half
    g = mix(hexc("ffe7a0"), hexc("b07a22"), clamp01(0.5 + 0.5 * t))
    g = mix(g, hexc("fff4cc"), 0.5 * math.exp(-(t / 0.25) ** 2))
    # Squared ends get a darker face.
    if abs(ang) < 40:
        g = mix(g, hexc("8a5a18"), 0.5)
    # Nail holes, four a side.
    for a in (62, 92, 122, 150, -62, -92, -122, -150):
        hx = cx + rmid * math.sin(math.radians(a))
        hy = cy - rmid * math.cos(math.radians(a))
        if math.hypot(x - hx, y - hy) < 3.6:
            g = hexc("3a2608")
    return g


def icon():
    rows = []
    for py in range(SIZE):
        row = bytearray()
        for px in range(SIZE):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = px + (sx + 0.5) / SAMPLES
                    y = py + (sy + 0.5) / SAMPLES
                    d = rounded_square_distance(x, y)
                    if d > 0:
                        continue
                    c = plate(x, y, d)
                    acc[0] += c[0]
                    acc[1] += c[1]
                    acc[2] += c[2]
                    acc[3] += 1.0
            n = acc[3]
            if n == 0:
                row += bytes((0, 0, 0, 0))
                continue
            row += bytes(int(max(0, min(255, round(v / n)))) for v in acc[:3])
            row.append(int(round(255 * n / (SAMPLES * SAMPLES))))
        rows.append(bytes(row))
    return rows


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "assets", "trevalon.png")
    write_png(out, SIZE, SIZE, icon(), alpha=True)


if __name__ == "__main__":
    main()
