#!/usr/bin/env python3
"""Draws the hub window's pictures for Trevalon Harness Racing.

    python3 tools/make_pictures.py [output folder]      (default: assets/ beside tools/)

Writes hub_background.png (1600 x 1000, an evening raceway: sky, tree line, a lit
grandstand and the oval) and notice.png (64 x 64, a folded newspaper with a red seal).
Everything is drawn here from shapes and gradients, with Python's standard library alone
(PNG through zlib), and the same bytes come out of every run.

The background stays dark everywhere (no part brighter than a dim amber), so the hub's
labels are written on it in white.
"""

import math
import os
import struct
import sys
import zlib


# --------------------------------------------------------------------------------------
# PNG output


def write_png(path, width, height, rows, alpha=False):
    """rows: one bytes object per row, 3 (or 4 with alpha) bytes a pixel."""

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + bytes(r) for r in rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 6 if alpha else 2, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", header))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


# --------------------------------------------------------------------------------------
# Small helpers


def clamp01(v):
    return 0.0 if v < 0.0 else 1.0 if v > 1.0 else v


def mix(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t)


def smooth(e0, e1, x):
    t = clamp01((x - e0) / (e1 - e0))
    return t * t * (3.0 - 2.0 * t)


def hexc(s):
    return (int(s[0:2], 16), int(s[2:4], 16), int(s[4:6], 16))


def hashnoise(x, y, seed=0):
    """A fixed pseudo-random value in [0, 1) for a pixel."""
    n = (int(x) * 374761393 + int(y) * 668265263 + seed * 2147483647) & 0xFFFFFFFF
    n = ((n ^ (n >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((n ^ (n >> 16)) & 0xFFFF) / 65536.0


def valuenoise(x, seed=0):
    """Smooth 1-D noise in [0, 1)."""
    i = math.floor(x)
    f = x - i
    a, b = hashnoise(i, 0, seed), hashnoise(i + 1, 0, seed)
    f = f * f * (3 - 2 * f)
    return a + (b - a) * f


def ellipse_distance(x, y, cx, cy, a, b):
    """Approximate signed distance in pixels from the ellipse outline (negative inside)."""
    dx, dy = (x - cx) / a, (y - cy) / b
    f = dx * dx + dy * dy - 1.0
    gx, gy = 2.0 * dx / a, 2.0 * dy / b
    g = math.sqrt(gx * gx + gy * gy) or 1e-9
    return f / g


def segment_distance(px, py, ax, ay, bx, by):
    vx, vy = bx - ax, by - ay
    t = clamp01(((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy))
    qx, qy = ax + vx * t - px, ay + vy * t - py
    return math.sqrt(qx * qx + qy * qy)


# --------------------------------------------------------------------------------------
# The hub background

W, H = 1600, 1000
HORIZON = 392

SKY_TOP = hexc("141c22")
SKY_MID = hexc("2a3236")
SKY_LOW = hexc("5e4a34")
SKY_GLOW = hexc("7a5a38")
TREES = hexc("16201a")
TREES_FAR = hexc("25302a")
GRASS_FAR = hexc("2a3a2a")
GRASS_NEAR = hexc("141d15")
INFIELD = hexc("2c4530")
INFIELD_STRIPE = hexc("284029")
DIRT_FAR = hexc("5a4532")
DIRT_NEAR = hexc("4a3626")
RAIL = hexc("b3a88e")
STAND_ROOF = hexc("1a1a1b")
WINDOW_LIT = hexc("c09a5a")
LAMP = hexc("e8d2a0")

# The oval: outer and inner edges of the racing surface.
OCX, OCY = 800.0, 668.0
OUTER_A, OUTER_B = 735.0, 236.0
INNER_A, INNER_B = 590.0, 152.0

# Grandstand on the far side, to the left of centre.
STAND_X0, STAND_X1 = 230, 860
STAND_TOP, STAND_BASE = 300, 404

SUN_X, SUN_Y = 1240.0, HORIZON + 6.0

# Light towers: (x, top y)
TOWERS = [(180, 270), (520, 258), (900, 262), (1180, 276), (1450, 286)]


def treeline_height(x):
    h = 16 + 14 * valuenoise(x / 38.0, 3) + 9 * valuenoise(x / 11.0, 7) + 4 * valuenoise(x / 4.0, 11)
    # Taller clumps here and there.
    h += 18 * smooth(0.62, 0.9, valuenoise(x / 120.0, 5))
    return h


def sky(x, y):
    t = y / HORIZON
    if t < 0.55:
        c = mix(SKY_TOP, SKY_MID, smooth(0.0, 0.55, t))
    else:
        c = mix(SKY_MID, SKY_LOW, smooth(0.55, 1.0, t))
    # The low sun's glow, wide and soft.
    dx, dy = (x - SUN_X) / 620.0, (y - SUN_Y) / 210.0
    glow = math.exp(-(dx * dx + dy * dy) * 1.6)
    c = mix(c, SKY_GLOW, 0.75 * glow)
    # Long thin clouds, a little lighter on their undersides.
    band = math.sin(y / 9.0 + 2.0 * valuenoise(x / 260.0, 17)) * 0.5 + 0.5
    cloud = smooth(0.78, 1.0, band) * smooth(0.35, 0.8, valuenoise(x / 190.0 + y / 60.0, 23))
    cloud *= smooth(70, 190, y) * (1.0 - smooth(330, HORIZON, y))
    c = mix(c, mix(hexc("3a3a38"), hexc("7e6244"), glow), 0.55 * cloud)
    # The first few stars, high up and faint.
    if y < 210 and hashnoise(int(x), int(y), 131) < 0.00035:
        c = mix(c, hexc("c8ccc8"), 0.55 * (1.0 - y / 210.0) * (1.0 - cloud))
    return c


def ground(x, y):
    """Grass, the oval and its infield below the horizon."""
    depth = (y - HORIZON) / (H - HORIZON)
    c = mix(GRASS_FAR, GRASS_NEAR, smooth(0.0, 1.0, depth))
    # Gentle patches in the outer grass.
    c = mix(c, hexc("1a261b"), 0.35 * valuenoise(x / 90.0 + 0.02 * y, 29) * smooth(0.0, 0.2, depth))

    d_out = ellipse_distance(x, y, OCX, OCY, OUTER_A, OUTER_B)
    d_in = ellipse_distance(x, y, OCX, OCY, INNER_A, INNER_B)
    # Perspective: lines further away are thinner.
    scale = 0.55 + 0.9 * clamp01((y - (OCY - OUTER_B)) / (2 * OUTER_B))

    on_track = clamp01(0.5 - d_out) * clamp01(0.5 + d_in)
    if on_track > 0.0:
        dirt = mix(DIRT_FAR, DIRT_NEAR, clamp01((y - (OCY - OUTER_B)) / (2 * OUTER_B)))
        # Hoof and wheel marks along the lanes: faint rings.
        ring = (d_in - 0.0) / ((d_in - d_out) or 1.0)
        ring = math.sin(ring * math.pi * 9) * 0.5 + 0.5
        dirt = mix(dirt, hexc("3e2e21"), 0.16 * ring)
        dirt = mix(dirt, hexc("6a523a"), 0.10 * hashnoise(x, y, 41))
        c = mix(c, dirt, on_track)

    in_field = clamp01(-0.5 - d_in)
    if in_field > 0.0:
        field = INFIELD
        # Mown stripes across the infield, following the perspective.
        if math.sin((x - OCX) / 46.0 + (y - OCY) / 90.0) > 0.3:
            field = INFIELD_STRIPE
        field = mix(field, hexc("1f3222"), 0.5 * smooth(OCY - INNER_B, OCY + INNER_B, y))
        c = mix(c, field, in_field)
        # A small pond and hedges in the infield.
        dp = ellipse_distance(x, y, 1010, 690, 120, 26)
        if dp < 2:
            # Dark water with the evening sky caught in it.
            water = mix(hexc("222c30"), hexc("3a4448"), smooth(716, 664, y))
            water = mix(water, hexc("6a5236"), 0.45 * math.exp(-((x - 1070) / 45.0) ** 2) * smooth(716, 680, y))
            c = mix(c, water, clamp01(0.5 - dp))
            c = mix(c, hexc("1a2619"), clamp01(1.6 - abs(dp)) * 0.7)

    # Rails: the outer rail on the outside edge, the inner rail on the inside edge.
    rail_w = 2.2 * scale
    c = mix(c, RAIL, 0.85 * clamp01(rail_w * 0.5 + 0.5 - abs(d_out + rail_w)))
    c = mix(c, RAIL, 0.85 * clamp01(rail_w * 0.5 + 0.5 - abs(d_in - rail_w)))
    # Rail posts along the near outer rail.
    if y > OCY and abs(d_out + rail_w) < 9 * scale and d_out < -rail_w:
        if (int(x) // 34) % 2 == 0 and abs((x % 34) - 2) < 1.2 * scale:
            c = mix(c, mix(RAIL, hexc("5a5040"), 0.4), 0.7)

    # The finish line across the near stretch, with its post.
    if y > OCY:
        fx = 1050.0
        if abs(x - fx) < 1.3 and d_out < 0 and d_in > 0:
            c = mix(c, hexc("d8d0bc"), 0.8)
    return c


CROWD = [hexc("6a5a48"), hexc("4a4038"), hexc("7a6a58"), hexc("5a4a44"), hexc("3a3a40"), hexc("6a4a3a")]


def grandstand(x, y, c):
    """A long covered grandstand: roof, lit seating tiers with the crowd, and the concourse."""
    x0, x1 = STAND_X0, STAND_X1
    if x < x0 - 40 or x > x1 + 2 or y < STAND_TOP - 60 or y > STAND_BASE + 2:
        return c
    ix, iy = int(x), int(y)
    # The clubhouse at the left end stands taller, with its own lit windows.
    cx0, cx1, ctop = x0 - 34, x0 + 46, STAND_TOP - 16
    if cx0 <= x < cx1 and ctop <= y < STAND_BASE:
        if y < ctop + 5:
            return hexc("161616")
        wall = hexc("242220")
        if 8 <= (ix - cx0) % 16 < 13 and 6 <= (iy - ctop) % 14 < 11 and y < STAND_BASE - 8:
            on = hashnoise((ix - cx0) // 16, (iy - ctop) // 14, 83)
            wall = mix(wall, WINDOW_LIT, 0.2 + 0.6 * on)
        return wall
    # Flag on the clubhouse.
    if abs(x - (cx0 + 40)) < 1 and ctop - 24 <= y < ctop:
        return hexc("141414")
    if cx0 + 41 <= x < cx0 + 41 + 12 - 0.5 * (y - (ctop - 24)) and ctop - 24 <= y < ctop - 16:
        return mix(c, hexc("6a2a22"), 0.9)
    if not (x0 <= x <= x1 and STAND_TOP <= y <= STAND_BASE):
        return c
    roof_bottom = STAND_TOP + 9
    if y < roof_bottom:
        # The roof slab, its front edge caught by the last light.
        return mix(STAND_ROOF, hexc("3a3630"), 0.6 * smooth(STAND_TOP + 5, roof_bottom, y))
    if y < roof_bottom + 3:
        # The lamps under the roof.
        return mix(hexc("8a7454"), LAMP, 0.5 * (ix % 12 < 4))
    seats_bottom = STAND_BASE - 30
    if y < seats_bottom:
        # Tiers of seats, brighter toward the lamps; the crowd as coloured specks.
        tier = (iy - roof_bottom) % 5
        base = mix(hexc("3c342a"), hexc("2a2622"), (y - roof_bottom) / (seats_bottom - roof_bottom))
        if tier == 4:
            base = mix(base, hexc("1c1a18"), 0.7)
        elif hashnoise(ix // 3, iy, 91) < 0.5:
            base = mix(base, CROWD[int(hashnoise(ix // 3, iy, 93) * len(CROWD))], 0.4)
        # Roof columns.
        if (ix - x0) % 90 < 2:
            base = hexc("1a1a1a")
        return base
    # The concourse: a wall with wide lit openings, then the apron to the track.
    if y < STAND_BASE - 8:
        wall = hexc("201f1e")
        if 6 <= (ix - x0) % 45 < 38 and seats_bottom + 6 <= y < STAND_BASE - 12:
            on = hashnoise((ix - x0) // 45, 0, 87)
            wall = mix(wall, WINDOW_LIT, 0.35 + 0.45 * on)
        return wall
    return mix(hexc("3a3630"), hexc("2c2a26"), (y - (STAND_BASE - 8)) / 8.0)


# Horses and sulkies on the far stretch: (x of the horse's chest, ground y, size).
RUNNERS = [(690, 455, 1.15), (732, 456, 1.15), (776, 452, 1.15), (1010, 446, 1.05)]


def runner_coverage(x, y, hx, gy, s):
    """How much of the pixel a small horse-and-sulky silhouette covers (facing left)."""
    if not (hx - 8 * s <= x <= hx + 40 * s and gy - 22 * s <= y <= gy + 1):
        return 0.0
    d = 1e9
    by = gy - 11 * s  # body height
    # Body.
    d = min(d, ellipse_distance(x, y, hx + 9 * s, by, 9 * s, 3.6 * s))
    # Neck and head, stretched forward.
    d = min(d, segment_distance(x, y, hx + 2 * s, by - 1 * s, hx - 2 * s, by - 7 * s) - 2.0 * s)
    d = min(d, segment_distance(x, y, hx - 2 * s, by - 7 * s, hx - 6 * s, by - 5 * s) - 1.3 * s)
    # Legs in a pacer's stride: the two on a side move together.
    for (ax, bx) in ((hx + 2 * s, hx - 3 * s), (hx + 4 * s, hx + 1 * s), (hx + 14 * s, hx + 18 * s), (hx + 16 * s, hx + 13 * s)):
        d = min(d, segment_distance(x, y, ax, by + 2 * s, bx, gy) - 0.8 * s)
    # Tail.
    d = min(d, segment_distance(x, y, hx + 18 * s, by - 1 * s, hx + 22 * s, by + 4 * s) - 0.8 * s)
    # Shafts to the sulky, the wheel and the driver.
    wx, wy, wr = hx + 27 * s, gy - 5 * s, 5 * s
    d = min(d, segment_distance(x, y, hx + 6 * s, by, wx, wy - 1 * s) - 0.55 * s)
    ring = math.sqrt((x - wx) ** 2 + (y - wy) ** 2)
    d = min(d, abs(ring - wr) - 0.6 * s)
    d = min(d, segment_distance(x, y, wx - 1 * s, wy - 2 * s, wx - 3 * s, wy - 10 * s) - 1.6 * s)
    d = min(d, math.sqrt((x - (wx - 4 * s)) ** 2 + (y - (wy - 13 * s)) ** 2) - 1.8 * s)
    d = min(d, segment_distance(x, y, wx - 3 * s, wy - 8 * s, hx + 16 * s, by - 2 * s) - 0.35 * s)
    return clamp01(0.5 - d)


def runners(x, y, c):
    for hx, gy, s in RUNNERS:
        cov = runner_coverage(x, y, hx, gy, s)
        if cov > 0.0:
            c = mix(c, hexc("17130f"), 0.92 * cov)
    return c


def finish_pole(x, y, c):
    """The finish pole at the outer rail of the near stretch."""
    fx, base = 1050.0, OCY + OUTER_B * math.sqrt(max(0.0, 1 - ((1050.0 - OCX) / OUTER_A) ** 2)) - 2
    if abs(x - fx) < 1.6 and base - 46 <= y <= base:
        c = mix(c, hexc("c8c0ac"), 0.9 * clamp01(1.6 - abs(x - fx)))
    dd = math.sqrt((x - fx) ** 2 + (y - (base - 50)) ** 2)
    if dd < 6:
        c = mix(c, hexc("d8d0bc") if dd < 4.5 else hexc("3a3228"), clamp01(6 - dd))
    return c


def towers(x, y, c):
    for tx, ty in TOWERS:
        # Pole.
        if ty + 10 <= y <= HORIZON + 10:
            c = mix(c, hexc("121514"), 0.9 * clamp01(1.6 - abs(x - tx)))
        # Lamp bank and its halo.
        dx, dy = x - tx, y - ty
        halo = math.exp(-(dx * dx + dy * dy * 1.8) / (2 * 34.0 * 34.0))
        c = mix(c, hexc("a08660"), 0.45 * halo)
        if abs(dx) <= 13 and abs(dy) <= 6:
            cell = ((int(dx + 13) // 3) % 2 == 0) and ((int(dy + 6) // 3) % 2 == 0)
            c = mix(c, LAMP if cell else hexc("6a5a40"), 0.9)
    return c


def tote_board(x, y, c):
    """A small dark tote board standing in the infield."""
    bx0, bx1, by0, by1 = 560, 700, 600, 640
    if bx0 <= x < bx1 and by0 <= y < by1:
        c = hexc("151816")
        if 4 <= (x - bx0) % 12 < 9 and 6 <= (y - by0) % 10 < 9 and y < by1 - 6 and x < bx1 - 4:
            c = mix(c, hexc("b08850"), 0.55 + 0.3 * hashnoise((x - bx0) // 12, (y - by0) // 10, 71))
    for lx in (576, 684):
        if by1 <= y < 660 and abs(x - lx) < 2:
            c = hexc("141614")
    return c


def hub_pixel(x, y):
    px, py = x + 0.5, y + 0.5
    if py < HORIZON + 30:
        c = sky(px, py)
    else:
        c = None
    # Distant trees sit on the horizon; a lighter, hazier row behind a darker one.
    far_top = HORIZON - treeline_height(px * 1.7 + 500) * 0.7
    near_top = HORIZON - treeline_height(px)
    if py >= HORIZON:
        g = ground(px, py)
        # Blend the ground's upper edge into the trees' base.
        c = g if c is None else mix(c, g, clamp01(py - HORIZON + 0.5))
    if c is None:
        c = ground(px, py)
    if py < HORIZON + 4:
        c = mix(c, TREES_FAR, clamp01(py - far_top + 0.5) * (1.0 - clamp01(py - HORIZON - 3)))
        c = mix(c, TREES, clamp01(py - near_top + 0.5) * (1.0 - clamp01(py - HORIZON - 3)))
    c = towers(px, py, c)
    c = grandstand(px, py, c)
    c = tote_board(x, y, c)
    c = runners(px, py, c)
    c = finish_pole(px, py, c)
    # Vignette: darker toward the corners and the bottom, so the centre stays calm.
    vx, vy = (px - W / 2) / (W / 2), (py - H * 0.45) / (H * 0.6)
    c = mix(c, (6, 8, 7), clamp01(0.55 * (vx * vx + vy * vy) - 0.15))
    return (int(clamp01(c[0] / 255.0) * 255 + 0.5),
            int(clamp01(c[1] / 255.0) * 255 + 0.5),
            int(clamp01(c[2] / 255.0) * 255 + 0.5))


def hub_background():
    rows = []
    for y in range(H):
        row = bytearray()
        for x in range(W):
            row.extend(hub_pixel(x, y))
        rows.append(row)
    return rows


# --------------------------------------------------------------------------------------
# The notice: a folded newspaper with a red seal, drawn at 4 x 4 samples a pixel.

N = 64
SS = 4


def rotate(x, y, cx, cy, angle):
    s, c = math.sin(angle), math.cos(angle)
    dx, dy = x - cx, y - cy
    return cx + dx * c + dy * s, cy - dx * s + dy * c


def notice_sample(x, y):
    """RGBA (0..1) of one sample point; transparent outside the drawing."""
    # The paper, turned slightly.
    px, py = rotate(x, y, 32, 33, math.radians(-8))
    col, a = (0.0, 0.0, 0.0), 0.0
    # Soft shadow under the paper.
    sx, sy = px - 2.0, py - 3.0
    if 9 <= sx <= 55 and 8 <= sy <= 58:
        col, a = (0.0, 0.0, 0.0), 0.35
    if 8 <= px <= 53 and 6 <= py <= 56:
        paper = (0.93, 0.90, 0.80)
        # The fold down the middle: a shaded crease.
        fold = math.exp(-((px - 30.5) ** 2) / 6.0)
        paper = mix(paper, (0.70, 0.66, 0.56), 0.6 * fold)
        if px > 30.5:
            paper = mix(paper, (0.80, 0.76, 0.66), 0.35)
        # Masthead.
        if 11 <= px <= 50 and 9.5 <= py <= 15.5:
            paper = (0.12, 0.12, 0.12)
            # The paper's name in light letters of uneven widths, with a gap between words.
            k = int((px - 13.0) / 3.0)
            if 13.0 <= px <= 48.0 and 11 <= py <= 14 and k != 5 and (px - 13.0) % 3.0 < 1.2 + 0.9 * hashnoise(k, 0, 3):
                paper = (0.85, 0.82, 0.72)
        # Rule under the masthead.
        elif 11 <= px <= 50 and 17 <= py <= 18:
            paper = (0.35, 0.33, 0.30)
        # Headline.
        elif 11 <= px <= 40 and 20.5 <= py <= 24:
            paper = (0.25, 0.24, 0.22)
        # A picture block.
        elif 11 <= px <= 28 and 27 <= py <= 38:
            paper = mix((0.45, 0.50, 0.42), (0.30, 0.34, 0.28), (py - 27) / 11)
            # A tiny horse-and-track shape: the rail.
            if abs(py - 35) < 0.6:
                paper = (0.80, 0.76, 0.66)
        else:
            # Columns of text lines.
            in_col = (11 <= px <= 28 and py > 40) or (33 <= px <= 50 and py > 27)
            if in_col and py <= 53 and (py - 27) % 3.2 < 1.3:
                ragged = hashnoise(int(py * 2), int(px // 17), 5)
                end = (28 if px <= 28 else 50) - 6 * ragged
                if px <= end:
                    paper = (0.42, 0.40, 0.36)
        col, a = paper, 1.0
        # Thin edge so the paper stands off light window colours.
        edge = min(px - 8, 53 - px, py - 6, 56 - py)
        if edge < 0.7:
            col = mix(col, (0.40, 0.36, 0.28), 0.8)
    # A red seal at the upper right: the invitation.
    dx, dy = x - 50.0, y - 13.0
    r = math.sqrt(dx * dx + dy * dy)
    if r <= 10.5:
        seal = (0.70, 0.12, 0.10)
        seal = mix(seal, (0.88, 0.30, 0.24), clamp01((-dx - dy) / 14.0) * 0.6)
        # Scalloped rim.
        ang = math.atan2(dy, dx)
        rim = 9.5 + 0.8 * math.cos(ang * 10)
        if r > rim:
            seal = (0.50, 0.08, 0.07)
        # An exclamation mark.
        if abs(dx) < 1.4 and -6.5 < dy < 2.0:
            seal = (0.98, 0.94, 0.86)
        if abs(dx) < 1.4 and 3.6 < dy < 6.2:
            seal = (0.98, 0.94, 0.86)
        col, a = seal, 1.0
    return col, a


def notice():
    rows = []
    for y in range(N):
        row = bytearray()
        for x in range(N):
            r = g = b = a = 0.0
            for j in range(SS):
                for i in range(SS):
                    (cr, cg, cb), ca = notice_sample(x + (i + 0.5) / SS, y + (j + 0.5) / SS)
                    r += cr * ca
                    g += cg * ca
                    b += cb * ca
                    a += ca
            n = SS * SS
            if a > 0:
                r, g, b = r / a, g / a, b / a
            row.extend((int(r * 255 + 0.5), int(g * 255 + 0.5), int(b * 255 + 0.5), int(a / n * 255 + 0.5)))
        rows.append(row)
    return rows


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "assets")
    only = sys.argv[2] if len(sys.argv) > 2 else None
    if only in (None, "notice"):
        write_png(os.path.join(folder, "notice.png"), N, N, notice(), alpha=True)
    if only in (None, "hub"):
        write_png(os.path.join(folder, "hub_background.png"), W, H, hub_background())


if __name__ == "__main__":
    main()
