#!/usr/bin/env python3
"""Draws the windows' pictures for Trevalon Harness Racing.

    python3 tools/make_pictures.py [output folder] [one picture]
        (default folder: assets/ beside tools/; pictures: hub, notice, yearend, postrace,
         stable, auction, lists, tick)

Writes hub_background.png (1600 x 1000, an evening raceway: sky, tree line, a lit
grandstand and the oval), notice.png (64 x 64, a folded newspaper with a red seal), and
tick.png and tick_disabled.png (32 x 32, the mark of a ticked check box, dark and greyed),
and the other windows' backgrounds:
    yearend_background.png   1600 x 1000  fireworks over the winner's circle and its trophy
    postrace_background.png  1200 x  800  a ruled ledger page in lamplight
    stable_background.png    1600 x 1000  a barn at dusk, a horse looking out of the door
    auction_background.png   1600 x 1000  the sale ring: rostrum, board, a yearling, buyers
    lists_background.png     1600 x 1000  empty grandstand benches in shadow, a programme
Everything is drawn here from shapes and gradients, with Python's standard library alone
(PNG through zlib), and the same bytes come out of every run.

The backgrounds stay dark over most of their area, so the windows' labels and lists can be
written on them in white and cream.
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


def taper_distance(px, py, ax, ay, ar, bx, by, br):
    """Rough distance from a limb that narrows from radius ar at a to br at b."""
    vx, vy = bx - ax, by - ay
    t = clamp01(((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy))
    qx, qy = ax + vx * t - px, ay + vy * t - py
    return math.sqrt(qx * qx + qy * qy) - (ar + (br - ar) * t)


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


# --------------------------------------------------------------------------------------
# The other windows' backgrounds. Each is a function of one pixel; render() draws the rows
# in several worker processes and puts them back in order, so the bytes never depend on
# how the work was split.


def vnoise2(x, y, seed=0):
    """Smooth 2-D value noise in [0, 1)."""
    ix, iy = math.floor(x), math.floor(y)
    fx, fy = x - ix, y - iy
    fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
    a = hashnoise(ix, iy, seed)
    b = hashnoise(ix + 1, iy, seed)
    c = hashnoise(ix, iy + 1, seed)
    d = hashnoise(ix + 1, iy + 1, seed)
    return a + (b - a) * fx + (c - a) * fy + (a - b - c + d) * fx * fy


def fbm(x, y, seed=0, octaves=3):
    total, amp, norm = 0.0, 1.0, 0.0
    for k in range(octaves):
        total += amp * vnoise2(x, y, seed + 17 * k)
        norm += amp
        x, y, amp = x * 2.03, y * 2.03, amp * 0.5
    return total / norm


def to_bytes(c):
    return (int(clamp01(c[0] / 255.0) * 255 + 0.5),
            int(clamp01(c[1] / 255.0) * 255 + 0.5),
            int(clamp01(c[2] / 255.0) * 255 + 0.5))


def vignette(c, px, py, w, h, strength=0.55, cy=0.5):
    vx, vy = (px - w / 2) / (w / 2), (py - h * cy) / (h * 0.62)
    return mix(c, (5, 5, 6), clamp01(strength * (vx * vx + vy * vy) - 0.12))


def _render_rows(job):
    name, y0, y1 = job
    fn, w, _ = SCENES[name]
    out = []
    for y in range(y0, y1):
        row = bytearray()
        for x in range(w):
            row.extend(to_bytes(fn(x + 0.5, y + 0.5)))
        out.append(row)
    return out


def render(name):
    import multiprocessing
    _, w, h = SCENES[name]
    step = 25
    jobs = [(name, y, min(h, y + step)) for y in range(0, h, step)]
    with multiprocessing.Pool() as pool:
        parts = pool.map(_render_rows, jobs)
    return w, h, [row for part in parts for row in part]


def light(c, tint, amount):
    """Adds light of a colour, as a lamp would (brightens, never darkens)."""
    return (c[0] + tint[0] * amount, c[1] + tint[1] * amount, c[2] + tint[2] * amount)


# ---- End of the year: a night over the winner's circle, fireworks and the trophy -------

YW, YH = 1600, 1000
Y_HORIZON = 700

# (centre x, centre y, radius, colour, streaks, seed)
FIREWORKS = [
    (290, 210, 160, hexc("d8a850"), 34, 1),
    (1290, 175, 185, hexc("c8605a"), 40, 2),
    (800, 120, 95, hexc("8ab8a8"), 26, 3),
    (1500, 430, 80, hexc("d8b868"), 22, 4),
    (110, 470, 75, hexc("7890c8"), 22, 5),
    (560, 380, 60, hexc("c87890"), 18, 6),
]


def firework(x, y, c, burst):
    cx, cy, R, col, n, seed = burst
    dx, dy = x - cx, y - cy
    # Bursts droop a little as they fall.
    dy -= 0.12 * (dx * dx) / R
    r = math.sqrt(dx * dx + dy * dy)
    if r > R * 1.35:
        return c
    # A soft haze of smoke and light around the burst.
    c = light(c, col, 0.10 * math.exp(-(r / (0.7 * R)) ** 2))
    if r < 2:
        return c
    sector = 2 * math.pi / n
    a = math.atan2(dy, dx)
    k = round(a / sector)
    best = 0.0
    for kk in (k - 1, k, k + 1):
        ang = kk * sector + (hashnoise(kk % n, 0, seed) - 0.5) * sector * 0.6
        length = R * (0.78 + 0.3 * hashnoise(kk % n, 1, seed))
        da = a - ang
        perp = abs(r * math.sin(da))
        along = r * math.cos(da)
        if along <= 0:
            continue
        width = 0.9 + 1.1 * along / R
        line = clamp01(width - perp) if perp < width + 1 else 0.0
        # The streak fades in from the centre, and sparkles along its length.
        line *= smooth(0.2 * length, 0.85 * length, along) * (1.0 - smooth(length, length * 1.06, along))
        line *= 0.55 + 0.45 * (math.sin(along / 3.1 + kk) > -0.2)
        # A bright spark at the tip.
        tip = math.exp(-((along - length) ** 2 + perp * perp) / (2 * (1.6 + 1.4 * length / R) ** 2))
        best = max(best, 0.75 * line + 0.9 * tip)
    return mix(c, mix(col, (240, 232, 214), 0.35), 0.85 * best)


def trophy_halfwidth(y):
    """The trophy's outline: half width at a height, 0 outside it."""
    if 606 <= y < 620:
        return 112
    if 620 <= y < 760:
        return 105 - 87 * ((y - 620) / 140.0) ** 2.2
    if 760 <= y < 846:
        t = (y - 760) / 86.0
        hw = 18 + 24 * t * t
        # The knot on the stem.
        hw += 12 * math.exp(-((y - 782) / 6.0) ** 2)
        return hw
    if 846 <= y < 864:
        return 70
    if 864 <= y < 884:
        return 86
    return 0


TROPHY_X = 800


def gold(u, y):
    """Gold under a lamp from the upper left: u is across the surface, -1 .. 1."""
    u = max(-1.0, min(1.0, u))
    nz = math.sqrt(max(0.0, 1 - u * u))
    lit = clamp01(0.25 + 0.75 * (nz * 0.8 - u * 0.5))
    c = mix(hexc("2e220e"), hexc("96763a"), lit)
    shine = math.exp(-((u + 0.42) / 0.09) ** 2)
    c = mix(c, hexc("d8c08a"), 0.45 * shine)
    return c


TROPHY_DROP = 34


def trophy(x, y, c):
    y -= TROPHY_DROP
    if not (470 <= x <= 1130 and 600 <= y <= 884):
        return c
    hw = trophy_halfwidth(y)
    dx = x - TROPHY_X
    if hw > 0 and abs(dx) < hw + 0.5:
        g = gold(dx / hw, y)
        if 606 <= y < 620:
            g = mix(g, hexc("d0b070"), 0.25 * (y < 610))
        # An engraved band around the bowl and the plinth's dark lower step.
        if 688 <= y < 694:
            g = mix(g, hexc("2a1e0c"), 0.6)
        if 864 <= y < 884:
            g = mix(hexc("1c1610"), hexc("3a2c1c"), clamp01(0.5 - dx / 172.0)) if y >= 868 else hexc("8a6c34")
        return mix(c, g, clamp01(hw + 0.5 - abs(dx)))
    # The handles: rings on each side of the bowl.
    for side in (-1, 1):
        hx, hy = TROPHY_X + side * 112, 668
        rr = math.sqrt((x - hx) ** 2 + ((y - hy) * 0.85) ** 2)
        if side * (x - hx) > -6 and abs(rr - 36) < 6.5:
            u = (rr - 36) / 6.5
            g = gold(u * side * -1 if y > hy else u * side, y)
            bowl = trophy_halfwidth(y)
            if abs(dx) > bowl:
                c = mix(c, g, clamp01(6.5 - abs(rr - 36)))
    return c


def yearend_pixel(x, y):
    # Deep night sky, with a faint warm glow over the course lights.
    t = y / Y_HORIZON
    c = mix(hexc("04060d"), hexc("0c1222"), smooth(0.0, 1.0, t))
    c = light(c, hexc("3a2a3a"), 0.5 * math.exp(-((y - Y_HORIZON) / 140.0) ** 2))
    # Stars.
    n = hashnoise(int(x), int(y), 211)
    if n < 0.0011 and y < Y_HORIZON - 40:
        c = mix(c, hexc("d8dce8"), 0.25 + 0.5 * hashnoise(int(x), int(y), 213))
    # Drifting smoke from the display.
    smoke = fbm(x / 260.0, y / 120.0, 31)
    c = light(c, hexc("2a2630"), 0.45 * smooth(0.5, 0.85, smoke) * (1.0 - smooth(200, Y_HORIZON, y)))
    if y < Y_HORIZON + 20:
        for b in FIREWORKS:
            c = firework(x, y, c, b)
    # The stands and trees on the far side of the course, lit here and there.
    top = Y_HORIZON - 14 - 10 * valuenoise(x / 60.0, 41) - 6 * valuenoise(x / 13.0, 43)
    stand = 350 <= x <= 1250
    if stand:
        top = Y_HORIZON - 52 + 6 * (abs(x - 800) > 420)
    if y >= top:
        s = hexc("0a0c10") if not stand else hexc("0d0e12")
        if stand and y > top + 8 and y < Y_HORIZON - 4:
            if (int(x) % 24) < 14 and (int(y - top) % 12) < 6 and hashnoise(int(x) // 24, int(y - top) // 12, 47) < 0.45:
                s = mix(s, hexc("8a6a3a"), 0.5)
        if stand and y < top + 4:
            s = mix(s, hexc("6a5a48"), 0.4)
        c = mix(c, s, clamp01(y - top + 0.5))
    if y >= Y_HORIZON:
        # The dark course below, with the rail catching the light.
        depth = (y - Y_HORIZON) / (YH - Y_HORIZON)
        c = mix(hexc("10140f"), hexc("07090a"), depth)
        rail = Y_HORIZON + 34 + 0.00004 * (x - 800) ** 2
        c = mix(c, hexc("8a8270"), 0.6 * clamp01(1.3 - abs(y - rail)))
        if y > rail and y < rail + 16 and (int(x) % 64) < 2:
            c = mix(c, hexc("4a463c"), 0.6)
    # The winner's circle: a raised round floor ringed with flowers, under a spotlight.
    d = ellipse_distance(x, y, TROPHY_X, 918, 380, 70)
    if d < 0:
        floor = mix(hexc("1c1a16"), hexc("2e2a22"), clamp01(1.0 + d / 60.0) * 0.0 + math.exp(-((x - 800) / 230.0) ** 2))
        c = mix(c, floor, clamp01(-d))
    if abs(d + 5) < 9:
        # Blooms in clumps among the leaves.
        gx, gy = math.floor(x / 7.0), math.floor(y / 6.0)
        petal = hexc("1a2a1a")
        for ox in (0, 1):
            for oy in (0, 1):
                cx = (gx + ox) * 7.0 + 7.0 * hashnoise(gx + ox, gy + oy, 61) - 3.5
                cy = (gy + oy) * 6.0 + 6.0 * hashnoise(gx + ox, gy + oy, 62) - 3.0
                f = hashnoise(gx + ox, gy + oy, 64)
                bloom = hexc("8a2228") if f < 0.55 else hexc("b0a482") if f < 0.78 else hexc("9a4a2a")
                rb = math.sqrt((x - cx) ** 2 + (y - cy) ** 2)
                petal = mix(petal, bloom, clamp01(3.2 - rb) * (0.6 + 0.4 * (f * 7 % 1)))
        c = mix(c, petal, 0.9 * clamp01(9 - abs(d + 5)))
    # The spotlight's cone, falling from above onto the trophy.
    if y > 0:
        spread = 60 + 0.30 * y
        cone = math.exp(-((x - TROPHY_X) / spread) ** 2 * 2.0) * smooth(0, 880, y)
        c = light(c, hexc("d8c8a0"), 0.07 * cone)
    c = light(c, hexc("4a3a20"), 0.35 * math.exp(-(((x - TROPHY_X) / 260.0) ** 2 + ((y - 750) / 170.0) ** 2)))
    # The trophy's shadow on the floor of the circle.
    c = mix(c, hexc("0c0b09"), 0.5 * clamp01(0.5 - ellipse_distance(x, y, TROPHY_X + 20, 918, 120, 12)))
    c = trophy(x, y, c)
    return vignette(c, x, y, YW, YH, 0.5, 0.55)


# ---- Post race information: a dim ledger page -------------------------------------------

PW, PH = 1200, 800


def postrace_pixel(x, y):
    # Old paper in low lamplight: dark, warm and uneven.
    m = fbm(x / 220.0, y / 180.0, 71)
    c = mix(hexc("221d16"), hexc("2e271d"), m)
    c = mix(c, hexc("1a1611"), 0.35 * smooth(0.55, 0.85, fbm(x / 70.0, y / 60.0, 73)))
    # Fibres.
    c = mix(c, hexc("3a3226"), 0.12 * hashnoise(int(x), int(y), 75))
    c = mix(c, hexc("3a3226"), 0.10 * smooth(0.93, 1.0, vnoise2(x / 3.0, y / 40.0, 77)))
    # The ruled lines, and a double rule under the head of the page.
    ink = hexc("3e3629")
    if y > 96 and (int(y) - 96) % 30 == 0:
        c = mix(c, ink, 0.8)
    for r in (62, 66):
        if int(y) == r:
            c = mix(c, hexc("4a3f2f"), 0.9)
    # Column rules; the margin in faded red.
    for cx, col, a in ((84, hexc("4a2a22"), 0.8), (88, hexc("4a2a22"), 0.8), (470, ink, 0.6),
                       (760, ink, 0.6), (980, ink, 0.6)):
        if int(x) == cx and y > 40:
            c = mix(c, col, a)
    # The lamp's glow from the upper left, and a coffee ring left on the page.
    c = light(c, hexc("3a2c18"), 0.35 * math.exp(-(((x - 260) / 520.0) ** 2 + ((y - 120) / 380.0) ** 2)))
    rr = math.sqrt((x - 1010) ** 2 + (y - 650) ** 2)
    ring = math.exp(-((rr - 66) / 2.5) ** 2) * (0.6 + 0.4 * vnoise2(math.atan2(y - 650, x - 1010) * 3, 0, 79))
    c = mix(c, hexc("1a130c"), 0.35 * ring)
    # The binding's shadow along the left edge.
    c = mix(c, hexc("0c0a08"), 0.7 * (1.0 - smooth(0, 46, x)))
    return vignette(c, x, y, PW, PH, 0.45, 0.45)


# ---- The stable: a barn at dusk ---------------------------------------------------------

SW, SH = 1600, 1000
S_GROUND = 760
BARN_X0, BARN_X1 = 420, 1180
EAVE_Y, KNEE_Y, PEAK_Y = 420, 300, 226
KNEE_DX = 105


def barn_roof_top(x):
    """The gambrel roof's upper outline at x, or None beyond the barn."""
    if x < BARN_X0 - 14 or x > BARN_X1 + 14:
        return None
    mid = (BARN_X0 + BARN_X1) / 2
    d = abs(x - mid)
    half = (BARN_X1 - BARN_X0) / 2 + 14
    knee = half - KNEE_DX
    if d > knee:
        return KNEE_Y + (EAVE_Y - KNEE_Y) * (d - knee) / KNEE_DX
    return PEAK_Y + (KNEE_Y - PEAK_Y) * d / knee


def stable_pixel(x, y):
    c = None
    if y < S_GROUND:
        t = y / S_GROUND
        c = mix(hexc("0e111c"), hexc("2a2336"), smooth(0.0, 0.75, t))
        c = mix(c, hexc("5a3a2c"), smooth(0.62, 1.0, t))
        # The sun has just gone down behind the barn's right.
        c = light(c, hexc("4a2a16"), 0.6 * math.exp(-(((x - 1350) / 420.0) ** 2 + ((y - S_GROUND) / 150.0) ** 2)))
        if y < 380 and hashnoise(int(x), int(y), 301) < 0.0007:
            c = mix(c, hexc("c8ccd8"), 0.5 * (1 - y / 380.0))
        # A thin new moon.
        md = math.sqrt((x - 1330) ** 2 + (y - 140) ** 2)
        md2 = math.sqrt((x - 1339) ** 2 + (y - 135) ** 2)
        if md < 19 and md2 > 17:
            c = mix(c, hexc("d8d0b8"), 0.8 * clamp01(19 - md) * clamp01(md2 - 17))
        c = light(c, hexc("3a3630"), 0.25 * math.exp(-((md - 19) / 40.0) ** 2))
        # Far hills and a tree line.
        hill = 560 - 60 * valuenoise(x / 300.0, 303) - 20 * valuenoise(x / 90.0, 305)
        if y > hill:
            c = mix(c, hexc("1e1e24"), clamp01(y - hill + 0.5))
        trees = 650 - 30 * valuenoise(x / 45.0, 307) - 14 * valuenoise(x / 12.0, 309) - 60 * smooth(0.6, 0.95, valuenoise(x / 150.0, 311))
        if y > trees:
            c = mix(c, hexc("12151a"), clamp01(y - trees + 0.5))
    else:
        depth = (y - S_GROUND) / (SH - S_GROUND)
        c = mix(hexc("2a2219"), hexc("100d0a"), smooth(0.0, 1.0, depth))
        c = mix(c, hexc("1a150f"), 0.4 * fbm(x / 80.0, y / 20.0, 313))
        # Lamplight spilling out of the open door across the yard.
        spread = 110 + 0.9 * (y - S_GROUND)
        spill = math.exp(-((x - 800) / spread) ** 4) * (1.0 - smooth(S_GROUND, SH - 40, y))
        c = light(c, hexc("8a5a28"), 0.38 * spill)
        # Cart ruts leading to the door.
        for rx in (-70, 70):
            lane = 800 + rx * (1 + 1.8 * depth)
            c = mix(c, hexc("0e0b08"), 0.35 * math.exp(-((x - lane) / (4 + 10 * depth)) ** 2))
    c = barn(x, y, c)
    c = yard(x, y, c)
    return vignette(c, x, y, SW, SH, 0.5, 0.5)


def barn(x, y, c):
    top = barn_roof_top(x)
    if top is None or y < top - 40 or y > S_GROUND:
        # The weathervane above the peak.
        return weathervane(x, y, c)
    mid = (BARN_X0 + BARN_X1) / 2
    ix, iy = int(x), int(y)
    if y >= top and y < EAVE_Y + 6 and (y < EAVE_Y or x < BARN_X0 or x > BARN_X1 or y < top + 10):
        # Roof shingles in rows, the ridge catching the last light of the sky.
        row = int((y - top) // 9)
        r = mix(hexc("1e1818"), hexc("151112"), hashnoise(ix // 22 + row * 7, row, 321) * 0.8)
        if (y - top) % 9 < 1.2:
            r = mix(r, hexc("0c0a0a"), 0.7)
        r = mix(r, hexc("5a4038"), 0.45 * (1.0 - smooth(0, 6, y - top)))
        c = mix(c, r, clamp01(y - top + 0.5))
        return c
    if not (BARN_X0 <= x <= BARN_X1 and EAVE_Y <= y <= S_GROUND):
        return weathervane(x, y, c)
    # Red board walls, darkening toward the ground.
    w = mix(hexc("3e1d17"), hexc("2a1410"), (y - EAVE_Y) / (S_GROUND - EAVE_Y))
    if ix % 15 == 0:
        w = mix(w, hexc("1a0c0a"), 0.7)
    w = mix(w, hexc("1c0e0a"), 0.25 * hashnoise(ix // 15, iy // 40, 323))
    # The gable wall above the eaves is the front face too: drawn the same.
    trim = hexc("8a8272")
    # Corner trim and eave trim.
    if x < BARN_X0 + 8 or x > BARN_X1 - 8 or y < EAVE_Y + 6:
        return mix(trim, hexc("4a4640"), 0.4)
    # The big door, rolled open onto the lit aisle.
    dx0, dx1, dy0 = 690, 910, 530
    if dx0 <= x <= dx1 and dy0 <= y:
        if x < dx0 + 6 or x > dx1 - 6 or y < dy0 + 6:
            return mix(trim, hexc("3a3630"), 0.3)
        depth = (y - dy0) / (S_GROUND - dy0)
        aisle = mix(hexc("7a5226"), hexc("a06c30"), depth)
        aisle = mix(aisle, hexc("3a2614"), 0.6 * (1 - math.exp(-((x - 800) / 70.0) ** 2)))
        # Stall posts receding down the aisle, and a horse looking out.
        for px in (740, 860):
            if abs(x - px) < 3 and y > dy0 + 30:
                aisle = mix(aisle, hexc("2a1a0e"), 0.8)
        hd = horse_head(x, y, 770, 606)
        aisle = mix(aisle, hexc("1e140c"), 0.92 * hd)
        if 716 <= x <= 884 and y >= 690:
            aisle = mix(hexc("3a2414"), hexc("2a1a0e"), (y - 690) / 70.0)
            if y < 696 or abs(x - 800) < 2 or x < 721 or x > 879:
                aisle = mix(trim, hexc("3a3630"), 0.5)
        return aisle
    # The rolled-back door leaves hang beside the opening, with their cross braces.
    for lx0, lx1 in ((dx0 - 112, dx0 - 4), (dx1 + 4, dx1 + 112)):
        if lx0 <= x <= lx1 and dy0 <= y:
            u, v = (x - lx0) / (lx1 - lx0), (y - dy0) / (S_GROUND - dy0)
            if u < 0.06 or u > 0.94 or v < 0.03 or v > 0.97 or abs(u - v) < 0.035 or abs(u - (1 - v)) < 0.035:
                return mix(trim, hexc("3a3630"), 0.45)
            return mix(w, hexc("1a0c0a"), 0.15)
    # The hayloft door, open, with a lamp inside.
    if 755 <= x <= 845 and 330 <= y <= 420:
        if x < 761 or x > 839 or y < 336:
            return mix(trim, hexc("3a3630"), 0.4)
        loft = mix(hexc("5a3a1a"), hexc("2a1a0c"), (y - 336) / 84.0)
        if y > 392:
            loft = mix(hexc("6a5024"), hexc("4a3418"), hashnoise(ix // 2, iy // 3, 325))
        return loft
    # Stall windows along both sides, some lit.
    for k, wx in enumerate((470, 575, 960, 1065)):
        if wx <= x <= wx + 68 and 560 <= y <= 622:
            if x < wx + 5 or x > wx + 63 or y < 565 or y > 617 or abs(x - (wx + 34)) < 2 or abs(y - 591) < 2:
                return mix(trim, hexc("3a3630"), 0.45)
            on = (0.15, 0.75, 0.55, 0.9)[k]
            return mix(hexc("1a120c"), mix(hexc("8a5a24"), hexc("b07a34"), (y - 565) / 52.0), on)
    # The lantern over the door.
    ld = math.sqrt((x - 800) ** 2 + (y - 505) ** 2)
    w = light(w, hexc("c08040"), 0.6 * math.exp(-(ld / 60.0) ** 2))
    if abs(x - 800) < 6 and 496 <= y <= 514:
        return mix(hexc("f0c878"), hexc("a06a28"), abs(x - 800) / 6.0)
    if abs(x - 800) < 9 and (492 <= y < 496 or 514 <= y < 517):
        return hexc("1a1410")
    return w


def horse_head(x, y, hx, hy):
    """A horse's head and neck looking out of a stall, facing right."""
    if not (hx - 60 <= x <= hx + 90 and hy - 30 <= y <= hy + 150):
        return 0.0
    d = 1e9
    # The neck rises from the chest to the poll, broad at its base.
    d = min(d, taper_distance(x, y, hx - 34, hy + 140, 30, hx + 10, hy + 14, 13))
    # The head, tapering from the jaw to the muzzle.
    d = min(d, taper_distance(x, y, hx + 12, hy + 14, 14, hx + 56, hy + 60, 8))
    d = min(d, math.sqrt((x - (hx + 20)) ** 2 + (y - (hy + 34)) ** 2) - 16)
    # Ears, and the forelock between them.
    d = min(d, segment_distance(x, y, hx + 6, hy + 2, hx + 2, hy - 16) - 3.5)
    d = min(d, segment_distance(x, y, hx + 14, hy + 2, hx + 15, hy - 15) - 3.5)
    return clamp01(0.5 - d)


def weathervane(x, y, c):
    mid = (BARN_X0 + BARN_X1) / 2
    if abs(x - mid) < 1.5 and PEAK_Y - 70 <= y <= PEAK_Y:
        return mix(c, hexc("0c0a0a"), 0.9)
    if abs(y - (PEAK_Y - 52)) < 1.2 and abs(x - mid) < 26:
        return mix(c, hexc("0c0a0a"), 0.9)
    # A trotting horse on the vane.
    d = ellipse_distance(x, y, mid, PEAK_Y - 74, 16, 5)
    d = min(d, segment_distance(x, y, mid - 14, PEAK_Y - 76, mid - 20, PEAK_Y - 86) - 2.5)
    for ax, bx in ((mid - 10, mid - 16), (mid - 6, mid - 2), (mid + 8, mid + 14), (mid + 12, mid + 6)):
        d = min(d, segment_distance(x, y, ax, PEAK_Y - 72, bx, PEAK_Y - 63) - 1.2)
    d = min(d, segment_distance(x, y, mid + 15, PEAK_Y - 76, mid + 22, PEAK_Y - 68) - 1.2)
    return mix(c, hexc("0c0a0a"), 0.9 * clamp01(0.5 - d))


def yard(x, y, c):
    """Hay bales by the barn and the paddock fence across the foreground."""
    ix, iy = int(x), int(y)
    for bx0, by0, bw, bh in ((300, 714, 96, 46), (330, 672, 80, 42), (1210, 716, 100, 44)):
        if bx0 <= x <= bx0 + bw and by0 <= y <= by0 + bh:
            b = mix(hexc("5a4420"), hexc("3a2a14"), (y - by0) / bh)
            b = mix(b, hexc("2a1e0e"), 0.4 * hashnoise(ix // 2, iy, 331))
            if abs(x - (bx0 + bw * 0.3)) < 1.5 or abs(x - (bx0 + bw * 0.7)) < 1.5:
                b = mix(b, hexc("1e160c"), 0.7)
            b = light(b, hexc("6a4420"), 0.2 * (bx0 > 1000))
            c = b
    # Fence: two rails and posts, nearest at the bottom of the picture.
    for ry, th in ((868, 10), (918, 11)):
        sag = ry + 8 * math.sin(x / 240.0)
        if abs(y - sag) < th / 2:
            f = mix(hexc("2a2016"), hexc("120e0a"), (y - sag + th / 2) / th)
            c = mix(c, f, clamp01(th / 2 + 0.5 - abs(y - sag)))
    px = (ix + 60) % 250
    if px < 16 and 842 <= y <= 968:
        f = mix(hexc("241c14"), hexc("0e0b08"), px / 16.0)
        if y < 846:
            f = hexc("3a3024")
        c = f
    return c


# ---- The auction: the ring of the sale pavilion ------------------------------------------

AW, AH = 1600, 1000
RING_X, RING_Y, RING_A, RING_B = 800.0, 650.0, 500.0, 160.0
RAIL_H = 44


def ring_edges(x):
    u = (x - RING_X) / RING_A
    if abs(u) >= 1:
        return None
    s = RING_B * math.sqrt(1 - u * u)
    return RING_Y - s, RING_Y + s


def auction_pixel(x, y):
    ix, iy = int(x), int(y)
    # The pavilion's back wall of dark boards, and the roof trusses overhead.
    c = mix(hexc("0c0a09"), hexc("1e1813"), smooth(0, 520, y))
    if ix % 26 == 0:
        c = mix(c, hexc("0a0807"), 0.6)
    c = mix(c, hexc("100d0a"), 0.25 * hashnoise(ix // 26, iy // 90, 401))
    if y < 250:
        for k in range(-3, 4):
            tx = 800 + k * 280
            # Rafters rising to the ridge, and a tie beam.
            dd = min(abs((x - tx) - (y - 250) * 1.6), abs((x - tx) + (y - 250) * 1.6))
            if dd < 5 and abs(x - tx) < 250:
                c = mix(c, hexc("050404"), 0.8)
        if abs(y - 200) < 6:
            c = mix(c, hexc("070606"), 0.8)
    # The sale board: lots and prices in dim amber.
    if 600 <= x <= 1000 and 190 <= y <= 300:
        c = hexc("0e0f0c")
        if x < 606 or x > 994 or y < 196 or y > 294:
            c = hexc("3a3226")
        elif 214 <= y <= 230 or 250 <= y <= 270:
            cell = (ix - 620) % 30
            if 620 <= x <= 980 and cell < 20 and hashnoise((ix - 620) // 30, iy // 40, 403) < 0.7:
                c = mix(hexc("2a1a08"), hexc("c08838"), 0.7 if (iy % 4) < 3 else 0.3)
    # The rostrum, with the auctioneer behind it.
    if 650 <= x <= 950 and 360 <= y <= 480:
        c = mix(hexc("3a2616"), hexc("24180e"), (y - 360) / 120.0)
        if y < 368:
            c = hexc("5a4028")
        elif 12 <= (ix - 650) % 75 < 63 and 384 <= y <= 462:
            c = mix(c, hexc("160e08"), 0.5)
    d = min(math.sqrt((x - 800) ** 2 + (y - 322) ** 2) - 15,
            ellipse_distance(x, y, 800, 372, 34, 30))
    if y < 360:
        c = mix(c, hexc("0c0908"), 0.9 * clamp01(0.5 - d))
    # The lamp over the rostrum.
    c = light(c, hexc("a07848"), 0.16 * math.exp(-(((x - 800) / 260.0) ** 2 + ((y - 340) / 120.0) ** 2)))
    # The ring: sawdust floor in a pool of lamplight, walled by a rail.
    edges = ring_edges(x)
    near_wall = back_wall = on_floor = False
    if edges:
        top, bottom = edges
        on_floor = top <= y <= bottom
        near_wall = bottom - RAIL_H <= y <= bottom
        back_wall = top - RAIL_H <= y < top
    if back_wall and not on_floor:
        c = ring_wall(x, y, edges[0])
    if on_floor and not near_wall:
        u = (x - RING_X) / RING_A
        v = (y - RING_Y) / RING_B
        pool = math.exp(-(u * u * 2.2 + (v + 0.1) ** 2 * 2.4))
        f = mix(hexc("2a1e14"), hexc("8a6a44"), pool)
        f = mix(f, hexc("3a2a1a"), 0.25 * hashnoise(ix, iy, 405))
        # Raked rings in the sawdust.
        rho = math.sqrt(u * u + v * v)
        f = mix(f, hexc("241a10"), 0.12 * (math.sin(rho * 60) > 0.6))
        c = f
        c = yearling(x, y, c)
    if near_wall:
        c = ring_wall(x, y, edges[1])
    # Tiers of seats around the front and sides, with the buyers on them.
    if not (on_floor or near_wall) and y > RING_Y - 60:
        u = (x - RING_X) / (RING_A + 60)
        v = (y - RING_Y) / (RING_B + 40)
        rho = math.sqrt(u * u + v * v)
        if rho > 1.0:
            k = (rho - 1.0) / 0.16
            row, frac = int(k), k - int(k)
            seat = mix(hexc("2a2018"), hexc("161210"), clamp01(row / 6.0))
            if frac > 0.72:
                seat = mix(seat, hexc("0a0807"), 0.5)
            elif frac < 0.12:
                seat = mix(seat, hexc("4a3a2a"), 0.3)
            seat = mix(c, seat, smooth(RING_Y - 150, RING_Y - 30, y))
            c = mix(c, seat, smooth(1.0, 1.03, rho))
            # Buyers' heads and shoulders, dark against the ring.
            ang = math.atan2(v, u)
            slot = int((ang + math.pi) / (0.045 / (1 + row * 0.25)))
            if hashnoise(slot, row, 407) < 0.35 and 0.1 < frac < 0.72 and y > RING_Y - 20:
                cx_ang = (slot + 0.5) * (0.045 / (1 + row * 0.25)) - math.pi
                hx = RING_X + (RING_A + 60) * (1.0 + (row + 0.45) * 0.16) * math.cos(cx_ang)
                hy = RING_Y + (RING_B + 40) * (1.0 + (row + 0.45) * 0.16) * math.sin(cx_ang)
                size = 7 + row * 1.6
                dh = math.sqrt((x - hx) ** 2 + (y - (hy - size * 1.2)) ** 2) - size
                dsh = ellipse_distance(x, y, hx, hy + size * 0.4, size * 1.8, size * 1.2)
                body = clamp01(0.5 - min(dh, dsh))
                c = mix(c, hexc("0b0908"), 0.75 * body)
    # Hanging lamps over the ring.
    for lx, ly in ((520, 150), (800, 130), (1080, 150)):
        if abs(x - lx) < 1.2 and y < ly:
            c = mix(c, hexc("050404"), 0.9)
        sd = ellipse_distance(x, y, lx, ly + 10, 34, 12)
        if sd < 0 and y < ly + 10:
            c = mix(hexc("1a1612"), hexc("3a3024"), clamp01((x - lx + 34) / 68.0))
        if sd < 0 and y >= ly + 10:
            c = mix(c, hexc("f0d8a0"), clamp01(-sd) * 0.9)
        c = light(c, hexc("a08050"), 0.20 * math.exp(-(((x - lx) / 70.0) ** 2 + ((y - ly - 14) / 40.0) ** 2)))
    return vignette(c, x, y, AW, AH, 0.55, 0.5)


def ring_wall(x, y, base):
    ix = int(x)
    t = (base - y) / RAIL_H
    w = mix(hexc("2a1c10"), hexc("40301e"), t)
    if t > 0.86:
        w = hexc("6a5234")
    elif t > 0.80:
        w = hexc("1a120a")
    if ix % 40 < 3:
        w = mix(w, hexc("160e08"), 0.7)
    # Lamplight on the near wall fades toward the ends.
    u = (x - RING_X) / RING_A
    return mix(w, hexc("0c0806"), 0.6 * u * u)


def yearling(x, y, c):
    """A yearling standing in the ring, led by its handler, in silhouette."""
    if not (560 <= x <= 940 and 500 <= y <= 710):
        return c
    hx, gy = 700.0, 690.0  # chest and ground
    by = gy - 82
    d = ellipse_distance(x, y, hx + 68, by, 70, 26)
    # Chest and hindquarters round out the barrel.
    d = min(d, math.sqrt((x - (hx + 18)) ** 2 + (y - (by + 1)) ** 2) - 24)
    d = min(d, math.sqrt((x - (hx + 120)) ** 2 + (y - (by - 3)) ** 2) - 27)
    # Neck from the withers and chest up to the poll, then the head down to the muzzle.
    d = min(d, taper_distance(x, y, hx + 14, by + 2, 22, hx - 24, by - 58, 10))
    d = min(d, taper_distance(x, y, hx - 26, by - 62, 10, hx - 54, by - 34, 6))
    d = min(d, segment_distance(x, y, hx - 24, by - 66, hx - 20, by - 80) - 3)
    # Legs: thigh and forearm, then cannon down to the hoof.
    for lx, kx, fx in ((hx + 14, hx + 12, hx + 10), (hx + 32, hx + 34, hx + 38),
                       (hx + 112, hx + 118, hx + 112), (hx + 126, hx + 132, hx + 136)):
        d = min(d, taper_distance(x, y, lx, by + 6, 9, kx, gy - 34, 4.5))
        d = min(d, taper_distance(x, y, kx, gy - 34, 4.5, fx, gy - 3, 4))
    d = min(d, taper_distance(x, y, hx + 140, by - 20, 6, hx + 152, by + 34, 4))
    # The handler at the horse's head.
    mx = hx - 90
    d = min(d, math.sqrt((x - mx) ** 2 + (y - (gy - 112)) ** 2) - 10)
    d = min(d, segment_distance(x, y, mx, gy - 98, mx, gy - 50) - 11)
    d = min(d, segment_distance(x, y, mx - 5, gy - 50, mx - 8, gy) - 5)
    d = min(d, segment_distance(x, y, mx + 5, gy - 50, mx + 8, gy) - 5)
    d = min(d, segment_distance(x, y, mx + 8, gy - 92, hx - 44, by - 40) - 2.5)
    sh = ellipse_distance(x, y, hx + 40, gy + 2, 170, 8)
    c = mix(c, hexc("1a120a"), 0.5 * clamp01(0.5 - sh))
    return mix(c, hexc("120c08"), 0.93 * clamp01(0.5 - d))


# ---- The list and record windows: empty grandstand seats in shadow -------------------------

LW, LH = 1600, 1000


def lists_pixel(x, y):
    ix = int(x)
    # Tiers of benches rising away from the viewer: rows get shorter toward the top.
    depth = y / LH
    k = (math.log(1 + 4 * depth) / math.log(5)) * 15
    row, frac = int(k), k - int(k)
    base = mix(hexc("101214"), hexc("1a1c1f"), depth)
    if frac < 0.30:
        base = mix(base, hexc("23262a"), 0.9)          # bench plank
        if frac < 0.05:
            base = mix(base, hexc("34373a"), 0.6)      # its front edge
    elif frac < 0.40:
        base = mix(base, hexc("08090a"), 0.8)          # shadow under the plank
    # Seat numbers' little plates along the planks.
    if frac < 0.3 and (ix + row * 37) % 180 < 10 and 0.08 < frac < 0.22:
        base = mix(base, hexc("3a3a34"), 0.5)
    # Aisle steps and the stand's iron columns.
    if abs(x - 420 - 0.1 * (y - 500)) < 26:
        base = mix(base, hexc("15171a"), 0.7)
    for cx in (160, 1290):
        if abs(x - cx - 0.05 * (y - 500)) < 14:
            base = mix(hexc("0a0b0c"), hexc("1a1c1e"), clamp01((x - cx + 14) / 28.0) * 0.5)
    c = base
    # Sun through the roof slats: long slanting bands of soft light.
    band = math.sin((x * 0.5 + y * 0.85) / 70.0 + 0.8 * valuenoise(x / 400.0, 503))
    c = light(c, hexc("3a3832"), 0.16 * smooth(0.3, 0.95, band) * smooth(0, 900, x + 0.5 * y))
    c = program(x, y, c)
    return vignette(c, x, y, LW, LH, 0.55, 0.5)


def program(x, y, c):
    """A race programme left open on a bench, low in the right corner."""
    px, py = rotate(x + 260, y - 10, 1340, 845, math.radians(-7))
    if not (1150 <= px <= 1530 and 760 <= py <= 930):
        if 1152 <= px - 6 <= 1536 and 766 <= py - 8 <= 938:
            return mix(c, hexc("050505"), 0.4)
        return c
    p = mix(hexc("3a3630"), hexc("2c2924"), (px - 1150) / 380.0)
    p = mix(p, hexc("1e1c18"), 0.7 * math.exp(-((px - 1340) / 6.0) ** 2))
    side = 1150 if px < 1340 else 1350
    if 780 <= py <= 790 and side + 20 <= px <= side + 140:
        p = mix(p, hexc("1a1816"), 0.7)
    elif 800 <= py <= 915 and (py - 800) % 11 < 3 and side + 20 <= px <= side + 170 - 40 * hashnoise(int(py) // 11, side, 501):
        p = mix(p, hexc("1e1c1a"), 0.55)
    return p


# ---- The tick of a check box --------------------------------------------------------

TICK = 32
# The mark's strokes, in the picture's pixels: down to the foot, then up to the right.
TICK_POINTS = [(6.5, 16.5), (13.0, 24.5), (26.0, 7.5)]
TICK_HALFWIDTH = 2.9


def tick(colour):
    """A check mark in one colour on a clear ground, its edge smoothed by supersampling."""
    ss = 4
    rows = []
    for y in range(TICK):
        row = bytearray()
        for x in range(TICK):
            cover = 0
            for j in range(ss):
                for i in range(ss):
                    px, py = x + (i + 0.5) / ss, y + (j + 0.5) / ss
                    d = min(
                        segment_distance(px, py, *TICK_POINTS[k], *TICK_POINTS[k + 1])
                        for k in range(len(TICK_POINTS) - 1)
                    )
                    cover += d <= TICK_HALFWIDTH
            row.extend((colour[0], colour[1], colour[2], int(255 * cover / (ss * ss) + 0.5)))
        rows.append(row)
    return rows


SCENES = {
    "yearend": (yearend_pixel, YW, YH),
    "postrace": (postrace_pixel, PW, PH),
    "stable": (stable_pixel, SW, SH),
    "auction": (auction_pixel, AW, AH),
    "lists": (lists_pixel, LW, LH),
}

def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "assets")
    only = sys.argv[2] if len(sys.argv) > 2 else None
    if only in (None, "notice"):
        write_png(os.path.join(folder, "notice.png"), N, N, notice(), alpha=True)
    if only in (None, "hub"):
        write_png(os.path.join(folder, "hub_background.png"), W, H, hub_background())
    if only in (None, "tick"):
        # Dark on the light box of an enabled check box; grey on a disabled one's.
        write_png(os.path.join(folder, "tick.png"), TICK, TICK, tick(hexc("1d1a14")), alpha=True)
        write_png(os.path.join(folder, "tick_disabled.png"), TICK, TICK, tick(hexc("4a463c")), alpha=True)
    for name in SCENES:
        if only in (None, name):
            w, h, rows = render(name)
            write_png(os.path.join(folder, name + "_background.png"), w, h, rows)


if __name__ == "__main__":
    main()
