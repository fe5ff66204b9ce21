#!/usr/bin/env python3
"""Draws the game's sprites into Assets/Sprites as RGBA PNG files.

Every shape is a signed distance function: negative inside, positive outside,
measured in pixels. Coverage is taken straight from the distance, which gives
one pixel of anti-aliasing on every edge at any size without supersampling.
Only the standard library is used and nothing is random, so a rerun writes
byte-identical files.

Glyphs are drawn in a unit square (x and y from -1 to 1, y pointing down) and
placed on the image by `place`, so the same glyph serves a plain icon and the
smaller glyph on a round on/off badge.

To add a sprite, write a function that returns a `Canvas` and list it in
`SPRITES`.

Usage: tools/make_sprites.py [--out DIR] [NAME ...]
"""

import argparse
import functools
import math
import multiprocessing
import os
import struct
import sys
import zlib

WHITE = (1.0, 1.0, 1.0)
ON_GREEN = (0x3C / 255, 0xB3 / 255, 0x71 / 255)
OFF_GREY = (0x9A / 255, 0xA0 / 255, 0xA6 / 255)


def hex_colour(text):
    """Turns "#RRGGBB" into a float triple."""
    text = text.lstrip("#")
    return tuple(int(text[i : i + 2], 16) / 255 for i in (0, 2, 4))


# --- PNG output ---------------------------------------------------------------


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


def _filter_row(row, prev, bpp):
    """Picks the PNG row filter (none, sub or up) that compresses best."""
    sub = bytes((row[i] - (row[i - bpp] if i >= bpp else 0)) & 0xFF for i in range(len(row)))
    up = bytes((row[i] - prev[i]) & 0xFF for i in range(len(row)))

    def cost(data):
        return sum(b if b < 128 else 256 - b for b in data)

    options = [(cost(row), 0, row), (cost(sub), 1, sub), (cost(up), 2, up)]
    _, kind, data = min(options, key=lambda option: (option[0], option[1]))
    return bytes([kind]) + data


def write_png(path, width, height, rgba):
    """Writes 8-bit RGBA rows (a bytes object, top row first) as a PNG."""
    stride = width * 4
    raw = bytearray()
    prev = bytes(stride)
    for y in range(height):
        row = rgba[y * stride : (y + 1) * stride]
        raw += _filter_row(row, prev, 4)
        prev = row
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    png = b"\x89PNG\r\n\x1a\n"
    png += _chunk(b"IHDR", header)
    png += _chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += _chunk(b"IEND", b"")
    with open(path, "wb") as out:
        out.write(png)


# --- canvas ---------------------------------------------------------------------


class Canvas:
    """A straight-alpha float RGBA image that shapes are painted onto.

    Transparent pixels keep `base` as their colour, so texture filtering in the
    game does not pull dark fringes into a sprite's edge.
    """

    def __init__(self, width, height, base=WHITE):
        self.width = width
        self.height = height
        self.dither = False
        self.pixels = [[base[0], base[1], base[2], 0.0] for _ in range(width * height)]

    def fill(self, sdf, colour, opacity=1.0):
        """Paints colour wherever sdf(x, y), in pixels, is inside the shape."""
        for y in range(self.height):
            py = y + 0.5
            for x in range(self.width):
                coverage = 0.5 - sdf(x + 0.5, py)
                if coverage <= 0.0:
                    continue
                alpha = min(coverage, 1.0) * opacity
                self._blend(y * self.width + x, colour, alpha)

    def shade(self, colour_at):
        """Sets every pixel from colour_at(x, y), which returns (r, g, b, a)."""
        for y in range(self.height):
            for x in range(self.width):
                self.pixels[y * self.width + x] = list(colour_at(x + 0.5, y + 0.5))

    def _blend(self, index, colour, alpha):
        pixel = self.pixels[index]
        below = pixel[3] * (1.0 - alpha)
        total = alpha + below
        for c in range(3):
            pixel[c] = (colour[c] * alpha + pixel[c] * below) / total
        pixel[3] = total

    def to_bytes(self):
        """Quantises to 8-bit RGBA rows; with dither set, an ordered pattern
        hides the bands a slow gradient would otherwise show."""
        out = bytearray()
        for index, pixel in enumerate(self.pixels):
            offset = 0.5
            if self.dither:
                x, y = index % self.width, index // self.width
                offset = (BAYER[y % 4][x % 4] + 0.5) / 16
            for value in pixel:
                out.append(max(0, min(255, int(value * 255.0 + offset))))
        return bytes(out)


BAYER = ((0, 8, 2, 10), (12, 4, 14, 6), (3, 11, 1, 9), (15, 7, 13, 5))


class Picture:
    """An opaque picture whose every pixel is colour_at(u, v, pixel): u and v
    run from 0 to 1 across and down it, and pixel is one pixel's width in u.
    Nothing is held per pixel, so a full-screen picture costs no memory, and
    its rows are shaded on every core. colour_at must be a module-level
    function so that the worker processes can call it. Always dithered."""

    def __init__(self, width, height, colour_at):
        self.width = width
        self.height = height
        self.colour_at = colour_at

    def to_bytes(self):
        shade = functools.partial(_shade_row, self.colour_at, self.width, self.height)
        with multiprocessing.Pool() as pool:
            return b"".join(pool.map(shade, range(self.height), chunksize=16))


def _shade_row(colour_at, width, height, y):
    out = bytearray()
    pixel = 1.0 / width
    v = (y + 0.5) / height
    bayer = BAYER[y % 4]
    for x in range(width):
        r, g, b = colour_at((x + 0.5) / width, v, pixel)
        offset = (bayer[x % 4] + 0.5) / 16
        for value in (r, g, b):
            out.append(max(0, min(255, int(value * 255.0 + offset))))
        out.append(255)
    return bytes(out)


# --- distance functions -------------------------------------------------------
# Each takes a point and returns the signed distance in the same units.


def circle(px, py, cx, cy, r):
    return math.hypot(px - cx, py - cy) - r


def rounded_box(px, py, cx, cy, hw, hh, r):
    """Box centred at (cx, cy) with half sizes hw, hh and corner radius r."""
    qx = abs(px - cx) - hw + r
    qy = abs(py - cy) - hh + r
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - r


def capsule(px, py, ax, ay, bx, by, r):
    """Line segment from a to b with round ends, r its half thickness."""
    dx, dy = bx - ax, by - ay
    t = ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)
    t = max(0.0, min(1.0, t))
    return math.hypot(px - ax - dx * t, py - ay - dy * t) - r


def ellipse(px, py, cx, cy, rx, ry, angle=0.0):
    """Close approximation of an ellipse's distance, rotated by angle."""
    x, y = rotate(px - cx, py - cy, -angle)
    k0 = math.hypot(x / rx, y / ry)
    k1 = math.hypot(x / (rx * rx), y / (ry * ry))
    if k1 == 0.0:
        return -min(rx, ry)
    return k0 * (k0 - 1.0) / k1


def polygon(px, py, points):
    """Exact distance to a simple polygon given as a list of (x, y)."""
    best = float("inf")
    inside = False
    count = len(points)
    for i in range(count):
        ax, ay = points[i]
        bx, by = points[i - 1]
        ex, ey = bx - ax, by - ay
        wx, wy = px - ax, py - ay
        t = max(0.0, min(1.0, (wx * ex + wy * ey) / (ex * ex + ey * ey)))
        best = min(best, math.hypot(wx - ex * t, wy - ey * t))
        if (ay > py) != (by > py) and px < ax + (py - ay) * ex / ey:
            inside = not inside
    return -best if inside else best


def arc(px, py, cx, cy, r, facing, half_angle, thickness):
    """A stroke along a circle of radius r, centred on the direction facing
    (radians, 0 pointing right), spanning half_angle either side, round ends."""
    along, across = rotate(px - cx, py - cy, -facing)
    across = abs(across)
    if math.atan2(across, along) > half_angle:
        ex = r * math.cos(half_angle)
        ey = r * math.sin(half_angle)
        return math.hypot(along - ex, across - ey) - thickness
    return abs(math.hypot(along, across) - r) - thickness


def rotate(x, y, angle):
    c, s = math.cos(angle), math.sin(angle)
    return x * c - y * s, x * s + y * c


def union(*distances):
    return min(distances)


def subtract(shape, hole):
    return max(shape, -hole)


def place(glyph, cx, cy, half):
    """Maps a unit-square glyph onto the image at centre (cx, cy), scaled so
    the unit square spans half pixels either side; returns a pixel sdf."""
    return lambda px, py: glyph((px - cx) / half, (py - cy) / half) * half


# --- glyphs (unit square, y down) --------------------------------------------


# One tooth of the gear, pointing up: wider at the root than at the tip.
GEAR_TOOTH = [(-0.2, -0.5), (-0.13, -0.88), (0.13, -0.88), (0.2, -0.5)]


def glyph_gear(x, y):
    body = circle(x, y, 0, 0, 0.64)
    # Fold the point into the sector of the nearest tooth, turned upright.
    sector = 2 * math.pi / 8
    nearest = round(math.atan2(x, -y) / sector) * sector
    tx, ty = rotate(x, y, -nearest)
    tooth = polygon(tx, ty, GEAR_TOOTH) - 0.04
    return subtract(union(body, tooth), circle(x, y, 0, 0, 0.26))


def _star_points(outer, inner, cx, cy):
    points = []
    for i in range(10):
        r = outer if i % 2 == 0 else inner
        a = -math.pi / 2 + i * math.pi / 5
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return points


# The star's points reach further up than down; nudge it so it looks centred.
STAR = _star_points(0.86, 0.4, 0.0, 0.08)


def glyph_star(x, y):
    return polygon(x, y, STAR) - 0.06


def glyph_close(x, y):
    return union(
        capsule(x, y, -0.58, -0.58, 0.58, 0.58, 0.14),
        capsule(x, y, -0.58, 0.58, 0.58, -0.58, 0.14),
    )


def bezier(p0, p1, p2, p3, steps):
    """Points along a cubic Bezier curve, both ends included."""
    points = []
    for i in range(steps + 1):
        t = i / steps
        u = 1 - t
        weights = (u * u * u, 3 * u * u * t, 3 * u * t * t, t * t * t)
        controls = (p0, p1, p2, p3)
        points.append(tuple(sum(w * p[k] for w, p in zip(weights, controls)) for k in (0, 1)))
    return points


STEM_X, STEM_HALF, STEM_TOP = 0.06, 0.075, -0.82
FLAG_ROUND = 0.02
# The flag: out along its upper edge from the stem top, back along its lower
# edge. It starts inside the stem so that, once rounded, its top edge lines up
# with the stem's.
_FLAG_ROOT = STEM_X - STEM_HALF
FLAG = bezier(
    (_FLAG_ROOT, STEM_TOP + FLAG_ROUND), (0.28, -0.6), (0.58, -0.46), (0.44, -0.08), 14
) + bezier((0.4, -0.1), (0.4, -0.3), (0.22, -0.36), (_FLAG_ROOT, -0.42), 12)


def glyph_music(x, y):
    """An eighth note."""
    x += 0.06
    head = ellipse(x, y, -0.2, 0.52, 0.3, 0.22, -0.4)
    stem = rounded_box(x, y, STEM_X - STEM_HALF, -0.15, STEM_HALF, 0.67, 0.0)
    flag = polygon(x, y, FLAG) - FLAG_ROUND
    return union(head, stem, flag)


def _speaker(x, y):
    box = rounded_box(x, y, -0.47, 0.0, 0.17, 0.24, 0.05)
    cone = polygon(x, y, [(-0.36, -0.22), (0.0, -0.56), (0.0, 0.56), (-0.36, 0.22)]) - 0.05
    return union(box, cone)


def glyph_sound_on(x, y):
    x += 0.1
    waves = union(
        arc(x, y, 0.0, 0.0, 0.3, 0.0, 0.8, 0.09),
        arc(x, y, 0.0, 0.0, 0.6, 0.0, 0.85, 0.09),
    )
    return union(_speaker(x, y), waves)


def glyph_sound_off(x, y):
    x += 0.1
    cross = union(
        capsule(x, y, 0.2, -0.24, 0.64, 0.24, 0.09),
        capsule(x, y, 0.2, 0.24, 0.64, -0.24, 0.09),
    )
    return union(_speaker(x, y), cross)


def glyph_vibrate(x, y):
    """A phone with shakes on both sides."""
    body = abs(rounded_box(x, y, 0, 0, 0.3, 0.6, 0.12)) - 0.08
    button = capsule(x, y, -0.08, 0.42, 0.08, 0.42, 0.055)
    shakes = union(
        arc(x, y, 0, 0, 0.56, 0.0, 0.42, 0.08),
        arc(x, y, 0, 0, 0.56, math.pi, 0.42, 0.08),
        arc(x, y, 0, 0, 0.84, 0.0, 0.34, 0.08),
        arc(x, y, 0, 0, 0.84, math.pi, 0.34, 0.08),
    )
    return union(body, button, shakes)


STRIKE = (-0.82, -0.82, 0.82, 0.82)
STRIKE_HALF = 0.1
STRIKE_GAP = 0.11


def struck(glyph):
    """The glyph crossed out, with a clear gap cut around the stroke."""

    def draw(x, y):
        line = capsule(x, y, *STRIKE, STRIKE_HALF)
        return union(subtract(glyph(x, y), line - STRIKE_GAP), line)

    return draw


# --- sprites -------------------------------------------------------------------


def rounded_rect(width, height, radius):
    """A white rounded rectangle filling the image (one pixel left for the
    anti-aliased edge)."""
    canvas = Canvas(width, height)
    hw, hh = width / 2 - 1, height / 2 - 1
    canvas.fill(lambda x, y: rounded_box(x, y, width / 2, height / 2, hw, hh, radius), WHITE)
    return canvas


def sprite_panel():
    return rounded_rect(256, 256, 40)


def sprite_button():
    return rounded_rect(256, 96, 47)


def sprite_circle():
    canvas = Canvas(128, 128)
    canvas.fill(lambda x, y: circle(x, y, 64, 64, 63), WHITE)
    return canvas


BAR_W, BAR_H, BAR_BORDER = 512, 48, 5


def sprite_bar_frame():
    """The loading bar's track: a solid rim around a faint inside."""
    canvas = Canvas(BAR_W, BAR_H)
    r = BAR_H / 2 - 1

    def outer(x, y):
        return rounded_box(x, y, BAR_W / 2, BAR_H / 2, BAR_W / 2 - 1, r, r)

    canvas.fill(outer, WHITE, 0.25)
    canvas.fill(lambda x, y: abs(outer(x, y) + BAR_BORDER / 2) - BAR_BORDER / 2, WHITE)
    return canvas


def sprite_bar_fill():
    """The loading bar's fill, inset to sit just inside the frame's rim."""
    canvas = Canvas(BAR_W, BAR_H)
    inset = BAR_BORDER + 2
    r = BAR_H / 2 - inset
    hw = BAR_W / 2 - inset
    canvas.fill(lambda x, y: rounded_box(x, y, BAR_W / 2, BAR_H / 2, hw, r, r), WHITE)
    return canvas


DIALOG_W, DIALOG_H, DIALOG_RADIUS = 440, 560, 36
DIALOG_HEADER_H = 112
SHADOW_BLUR = 18


def sprite_dialog():
    """The body of a dialog at the size it is shown on a 540 x 960 window, so
    that its corners stay round instead of being stretched."""
    return rounded_rect(DIALOG_W, DIALOG_H, DIALOG_RADIUS)


def sprite_dialog_header():
    """The dialog's title band: the body's top corners, cut flat below."""
    canvas = Canvas(DIALOG_W, DIALOG_HEADER_H)
    hw = DIALOG_W / 2 - 1
    # A body tall enough that its lower corners fall outside the band.
    hh = DIALOG_HEADER_H

    def band(x, y):
        body = rounded_box(x, y, DIALOG_W / 2, hh - 1, hw, hh - 1, DIALOG_RADIUS)
        return max(body, y - DIALOG_HEADER_H)

    canvas.fill(band, WHITE)
    return canvas


def sprite_dialog_shadow():
    """A soft blur of the dialog's outline, to lie under it tinted dark."""
    pad = SHADOW_BLUR * 2
    width, height = DIALOG_W + 2 * pad, DIALOG_H + 2 * pad
    canvas = Canvas(width, height)
    hw, hh = DIALOG_W / 2 - 1, DIALOG_H / 2 - 1

    def colour_at(x, y):
        d = rounded_box(x, y, width / 2, height / 2, hw, hh, DIALOG_RADIUS)
        t = max(0.0, min(1.0, 0.5 - d / (2 * SHADOW_BLUR)))
        return (1.0, 1.0, 1.0, t * t * (3 - 2 * t))

    canvas.shade(colour_at)
    canvas.dither = True
    return canvas


ICON = 128
PLAIN_HALF = 56
BADGE_HALF = 40


def plain_icon(glyph):
    canvas = Canvas(ICON, ICON)
    canvas.fill(place(glyph, ICON / 2, ICON / 2, PLAIN_HALF), WHITE)
    return canvas


def badge_icon(glyph, colour):
    """A white glyph on a filled circle of colour."""
    canvas = Canvas(ICON, ICON, base=colour)
    canvas.fill(lambda x, y: circle(x, y, ICON / 2, ICON / 2, ICON / 2 - 1), colour)
    canvas.fill(place(glyph, ICON / 2, ICON / 2, BADGE_HALF), WHITE)
    return canvas


def on_icon(glyph):
    return lambda: badge_icon(glyph, ON_GREEN)


def off_icon(glyph):
    return lambda: badge_icon(glyph, OFF_GREY)


BACKDROP_TOP = hex_colour("#1B2A6B")
BACKDROP_BOTTOM = hex_colour("#5B2A86")
BACKDROP_GLOW = hex_colour("#4A67C9")


def sprite_background():
    """Deep blue fading to purple, with a soft light high in the middle."""
    width, height = 540, 960
    canvas = Canvas(width, height)

    def colour_at(x, y):
        t = y / height
        t = t * t * (3 - 2 * t)
        base = [BACKDROP_TOP[c] + (BACKDROP_BOTTOM[c] - BACKDROP_TOP[c]) * t for c in range(3)]
        d = math.hypot(x - width / 2, y - height * 0.3) / width
        glow = 0.3 * math.exp(-(d * d) / 0.18)
        rgb = [base[c] + (BACKDROP_GLOW[c] - base[c]) * glow for c in range(3)]
        return (rgb[0], rgb[1], rgb[2], 1.0)

    canvas.shade(colour_at)
    canvas.dither = True
    return canvas


# --- skins ---------------------------------------------------------------------
# The pictures behind the board, one per skin, drawn at the size a 1080 x 1920
# screen shows them and again as the shop's tiles. Each is a function of
# (u, v, pixel) made of a vertical gradient and soft shapes, so it comes out the
# same at any size. Distances are in widths of the picture: a vertical distance
# is scaled by the picture's height over its width.

SKIN_ASPECT = 16 / 9
SKIN_FULL = (1080, 1920)
SKIN_TILE = (216, 384)


def clamp01(x):
    return max(0.0, min(1.0, x))


def smoothstep(edge0, edge1, x):
    t = clamp01((x - edge0) / (edge1 - edge0))
    return t * t * (3 - 2 * t)


def lerp(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t)


def gradient(stops, t):
    """The colour at t along stops, a list of (position, colour) in order."""
    if t <= stops[0][0]:
        return stops[0][1]
    for (t0, c0), (t1, c1) in zip(stops, stops[1:]):
        if t <= t1:
            return lerp(c0, c1, smoothstep(t0, t1, t))
    return stops[-1][1]


def skin_distance(u, v, cu, cv):
    return math.hypot(u - cu, (v - cv) * SKIN_ASPECT)


def soft_disc(u, v, cu, cv, r, blur):
    """1 inside a disc of radius r, fading to 0 over blur either side of its edge."""
    return 1.0 - smoothstep(r - blur, r + blur, skin_distance(u, v, cu, cv))


def glow(u, v, cu, cv, spread):
    d = skin_distance(u, v, cu, cv)
    return math.exp(-(d * d) / spread)


def ridge(u, v, pixel, base, waves):
    """1 below a wavy skyline, 0 above it, with an anti-aliased edge; waves
    are (height, cycles across, phase) triples."""
    top = base + sum(a * math.sin(2 * math.pi * f * u + p) for a, f, p in waves)
    return smoothstep(-0.75 * pixel, 0.75 * pixel, (v - top) * SKIN_ASPECT)


def chance(i, j, salt):
    """A repeatable number from 0 to 1 for the whole numbers i, j and salt."""
    n = (i * 73856093) ^ (j * 19349663) ^ (salt * 83492791)
    n = ((n ^ (n >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((n ^ (n >> 16)) & 0xFFFF) / 65535


def sparkles(u, v, pixel, cell, salt, share):
    """Small bright dots scattered one to a cell of `cell` widths (`share` of the
    cells have one): stars, fireflies. Their size is in pixels, so they stay
    points at any picture size. Returns how much of a dot covers the pixel."""
    y = v * SKIN_ASPECT
    i, j = math.floor(u / cell), math.floor(y / cell)
    if chance(i, j, salt) > share:
        return 0.0
    cu = (i + 0.2 + 0.6 * chance(i, j, salt + 1)) * cell
    cy = (j + 0.2 + 0.6 * chance(i, j, salt + 2)) * cell
    radius = pixel * (1.2 + 2.3 * chance(i, j, salt + 3))
    d = math.hypot(u - cu, y - cy)
    core = clamp01(0.5 - (d - radius) / pixel)
    # The halo is gone well before the cell's edge, which it must not show.
    halo = 0.3 * math.exp(-((d / (radius * 2.0)) ** 2)) * (1.0 - smoothstep(0.1, 0.2, d / cell))
    return max(core, halo) * (0.55 + 0.45 * chance(i, j, salt + 4))


def bokeh_list(count, salt, r_min, r_max):
    return [
        (chance(k, 0, salt), chance(k, 1, salt), r_min + (r_max - r_min) * chance(k, 2, salt),
         0.05 + 0.1 * chance(k, 3, salt))
        for k in range(count)
    ]


TWILIGHT = ((0.0, hex_colour("#1B2A6B")), (0.55, hex_colour("#3A2A7E")), (1.0, hex_colour("#5B2A86")))
TWILIGHT_GLOW = hex_colour("#4A67C9")
TWILIGHT_BOKEH = bokeh_list(9, 11, 0.05, 0.14)


def skin_twilight(u, v, pixel):
    """Night blue into purple, a soft light high up, stars and blurred lights."""
    colour = gradient(TWILIGHT, v)
    colour = lerp(colour, TWILIGHT_GLOW, 0.35 * glow(u, v, 0.5, 0.32, 0.12))
    for cu, cv, r, alpha in TWILIGHT_BOKEH:
        colour = lerp(colour, WHITE, alpha * 0.6 * soft_disc(u, v, cu, cv, r, r * 0.5))
    stars = sparkles(u, v, pixel, 0.07, 3, 0.35) * (1.0 - smoothstep(0.25, 0.9, v))
    return lerp(colour, WHITE, stars)


SUNSET = (
    (0.0, hex_colour("#FF9E6B")),
    (0.38, hex_colour("#FF6F7D")),
    (0.7, hex_colour("#A2418F")),
    (1.0, hex_colour("#3C1F66")),
)
SUN = hex_colour("#FFE7A8")
SUNSET_HILLS = (
    (0.6, ((0.02, 1.1, 0.4), (0.012, 2.7, 1.9)), hex_colour("#9A3C86")),
    (0.7, ((0.025, 0.8, 2.2), (0.01, 3.1, 0.3)), hex_colour("#6E2A78")),
    (0.82, ((0.02, 1.3, 4.1), (0.012, 2.2, 2.6)), hex_colour("#4A1F68")),
)


def skin_sunset(u, v, pixel):
    """A warm evening: the sun low over three rows of soft purple hills."""
    colour = gradient(SUNSET, v)
    colour = lerp(colour, SUN, 0.5 * glow(u, v, 0.5, 0.57, 0.05))
    colour = lerp(colour, SUN, soft_disc(u, v, 0.5, 0.57, 0.17, 0.004))
    for base, waves, hill_colour in SUNSET_HILLS:
        colour = lerp(colour, hill_colour, ridge(u, v, pixel, base, waves))
    return colour


LAGOON = ((0.0, hex_colour("#2BB8D1")), (0.45, hex_colour("#147AA8")), (1.0, hex_colour("#0B2F5E")))
LAGOON_BUBBLES = bokeh_list(14, 29, 0.015, 0.06)


def skin_lagoon(u, v, pixel):
    """Under water: light falling in from above in rays, and rising bubbles."""
    colour = gradient(LAGOON, v)
    angle = math.atan2(u - 0.5, v + 0.25)
    rays = max(0.0, math.sin(angle * 9.0 + 0.6)) ** 6 * (1.0 - smoothstep(0.0, 0.75, v))
    colour = lerp(colour, WHITE, 0.16 * rays)
    for cu, cv, r, alpha in LAGOON_BUBBLES:
        d = skin_distance(u, v, cu, cv)
        ring = clamp01(1.0 - abs(d - r) / (0.09 * r + pixel))
        fill = 0.25 * (1.0 - smoothstep(r - pixel, r + pixel, d))
        shine = soft_disc(u, v, cu - 0.35 * r, cv - 0.35 * r / SKIN_ASPECT, 0.2 * r, 0.1 * r)
        colour = lerp(colour, WHITE, (alpha + 0.2) * max(ring, fill, shine))
    return colour


FOREST = ((0.0, hex_colour("#2F8C76")), (0.5, hex_colour("#175C50")), (1.0, hex_colour("#0A2F30")))
MOON = hex_colour("#F4F1D0")
FIREFLY = hex_colour("#FFE27A")
FOREST_HILLS = (
    (0.55, ((0.03, 0.9, 1.3), (0.015, 2.4, 0.2)), hex_colour("#1C6B58")),
    (0.68, ((0.025, 1.2, 3.0), (0.012, 3.3, 1.1)), hex_colour("#145246")),
    (0.8, ((0.03, 0.7, 5.0), (0.01, 2.9, 2.4)), hex_colour("#0D3B35")),
)


def skin_forest(u, v, pixel):
    """A green dusk: a pale moon, rolling hills and fireflies."""
    colour = gradient(FOREST, v)
    colour = lerp(colour, MOON, 0.25 * glow(u, v, 0.78, 0.14, 0.03))
    colour = lerp(colour, MOON, soft_disc(u, v, 0.78, 0.14, 0.07, 0.003))
    for base, waves, hill_colour in FOREST_HILLS:
        colour = lerp(colour, hill_colour, ridge(u, v, pixel, base, waves))
    flies = sparkles(u, v, pixel * 1.6, 0.09, 41, 0.35) * smoothstep(0.4, 0.7, v)
    return lerp(colour, FIREFLY, flies)


BLOSSOM = ((0.0, hex_colour("#F27BAA")), (0.5, hex_colour("#B2509F")), (1.0, hex_colour("#4B2A80")))
BLOSSOM_BOKEH = bokeh_list(22, 57, 0.03, 0.11)
PETAL = hex_colour("#FFD6E7")


def skin_blossom(u, v, pixel):
    """Pink into violet behind a drift of soft blossom-coloured lights."""
    colour = gradient(BLOSSOM, v)
    colour = lerp(colour, PETAL, 0.3 * glow(u, v, 0.2, 0.1, 0.08))
    for cu, cv, r, alpha in BLOSSOM_BOKEH:
        colour = lerp(colour, PETAL, 1.4 * alpha * soft_disc(u, v, cu, cv, r, 0.25 * r))
    return colour


SKINS = (skin_twilight, skin_sunset, skin_lagoon, skin_forest, skin_blossom)


def skin_picture(index, size):
    return lambda: Picture(size[0], size[1], SKINS[index])


def glyph_pause(x, y):
    return union(
        rounded_box(x, y, -0.3, 0, 0.15, 0.62, 0.1), rounded_box(x, y, 0.3, 0, 0.15, 0.62, 0.1)
    )


def glyph_play(x, y):
    return polygon(x, y, [(-0.42, -0.66), (0.7, 0.0), (-0.42, 0.66)]) - 0.1


def glyph_home(x, y):
    roof = polygon(x, y, [(0.0, -0.82), (0.86, -0.02), (-0.86, -0.02)]) - 0.06
    body = rounded_box(x, y, 0, 0.34, 0.6, 0.44, 0.08)
    door = rounded_box(x, y, 0, 0.5, 0.17, 0.3, 0.06)
    return subtract(union(roof, body), door)


def glyph_replay(x, y):
    """A ring open at the top left, its upper end an arrowhead pointing left
    into the gap: round again."""
    ring = arc(x, y, 0, 0, 0.58, math.pi * 0.25, math.pi * 0.8, 0.13)
    end = (0.58 * math.cos(-0.55 * math.pi), 0.58 * math.sin(-0.55 * math.pi))
    head = polygon(x, y, [(end[0] - 0.34, end[1] + 0.04), (end[0] + 0.06, end[1] - 0.3),
                          (end[0] + 0.06, end[1] + 0.3)]) - 0.04
    return union(ring, head)


def glyph_bag(x, y):
    """A shopping bag with a round handle."""
    body = polygon(x, y, [(-0.62, -0.28), (0.62, -0.28), (0.72, 0.78), (-0.72, 0.78)]) - 0.08
    handle = arc(x, y, 0, -0.34, 0.32, -math.pi / 2, math.pi / 2, 0.1)
    return union(body, handle)


def glyph_bulb(x, y):
    """A light bulb: the glass, its neck and the screw base."""
    glass = circle(x, y, 0, -0.22, 0.56)
    neck = polygon(x, y, [(-0.34, 0.1), (0.34, 0.1), (0.24, 0.46), (-0.24, 0.46)]) - 0.04
    base = union(
        rounded_box(x, y, 0, 0.58, 0.27, 0.07, 0.06), rounded_box(x, y, 0, 0.76, 0.18, 0.07, 0.06)
    )
    shine = arc(x, y, 0, -0.22, 0.34, math.pi * 1.2, math.pi * 0.18, 0.07)
    return union(subtract(union(glass, neck), shine), base)


def glyph_tick(x, y):
    return union(
        capsule(x, y, -0.5, 0.02, -0.14, 0.4, 0.14), capsule(x, y, -0.14, 0.4, 0.56, -0.38, 0.14)
    )


GOLD = hex_colour("#FFC83D")
GOLD_DEEP = hex_colour("#E09A12")
GOLD_LIGHT = hex_colour("#FFE89A")


def sprite_coin(size=128):
    """A gold coin: a darker rim, a raised face with a star and a glint."""
    k = size / 128
    c = size / 2
    canvas = Canvas(size, size, base=GOLD_DEEP)
    canvas.fill(lambda x, y: circle(x, y, c, c, c - 1), GOLD_DEEP)
    canvas.fill(lambda x, y: circle(x, y, c, c - 3 * k, c - 9 * k), GOLD)
    canvas.fill(lambda x, y: abs(circle(x, y, c, c - 3 * k, c - 21 * k)) - 2.5 * k, GOLD_DEEP, 0.55)
    canvas.fill(place(glyph_star, c, c - 3 * k, 27 * k), GOLD_DEEP, 0.8)
    canvas.fill(lambda x, y: arc(x, y, c, c - 3 * k, c - 15 * k, math.pi * 1.25, 0.5, 3.5 * k), GOLD_LIGHT)
    return canvas


TICK_GREEN = hex_colour("#1E8449")


RAYS = 1024
RAY_COUNT = 14


def sprite_rays():
    """A sunburst of soft white rays that fade towards its edge, to spin
    behind a prize."""
    canvas = Canvas(RAYS, RAYS)
    c = RAYS / 2

    def colour_at(x, y):
        dx, dy = x - c, y - c
        r = math.hypot(dx, dy) / c
        # Each ray is a wedge whose edges are smoothed over about a pixel.
        wedge = abs(math.remainder(math.atan2(dy, dx) * RAY_COUNT / (2 * math.pi), 1.0))
        edge = 0.5 / max(1.0, math.hypot(dx, dy) * 2 * math.pi / RAY_COUNT)
        ray = clamp01((0.25 - wedge) / edge + 0.5)
        fade = (1.0 - smoothstep(0.15, 1.0, r)) * smoothstep(0.02, 0.2, r)
        return (1.0, 1.0, 1.0, ray * fade)

    canvas.shade(colour_at)
    canvas.dither = True
    return canvas


# --- "well done" -----------------------------------------------------------------
# A ribbon with the words drawn as round strokes, the way the rest of the game's
# type is rounded. Letters are drawn in a box one unit high, x to the right and
# y down, each as strokes; WELL_DONE lists the letters and their advance.

LETTER_STROKE = 0.1


def _strokes(x, y, points):
    return min(
        capsule(x, y, ax, ay, bx, by, LETTER_STROKE) for (ax, ay), (bx, by) in zip(points, points[1:])
    )


def letter_w(x, y):
    return _strokes(x, y, [(0, 0), (0.17, 1), (0.35, 0.35), (0.53, 1), (0.7, 0)])


def letter_e(x, y):
    return union(_strokes(x, y, [(0.46, 0), (0, 0), (0, 1), (0.46, 1)]), _strokes(x, y, [(0, 0.5), (0.38, 0.5)]))


def letter_l(x, y):
    return _strokes(x, y, [(0, 0), (0, 1), (0.44, 1)])


def letter_d(x, y):
    bowl = arc(x, y, 0.16, 0.5, 0.5, 0.0, math.pi / 2, LETTER_STROKE)
    return union(_strokes(x, y, [(0.16, 0), (0, 0), (0, 1), (0.16, 1)]), bowl)


def letter_o(x, y):
    return abs(ellipse(x, y, 0.34, 0.5, 0.34, 0.5)) - LETTER_STROKE


def letter_n(x, y):
    return _strokes(x, y, [(0, 1), (0, 0), (0.56, 1), (0.56, 0)])


WELL_DONE = [(letter_w, 0.7), (letter_e, 0.46), (letter_l, 0.44), (letter_l, 0.44), (None, 0.3),
             (letter_d, 0.66), (letter_o, 0.68), (letter_n, 0.56), (letter_e, 0.46)]
LETTER_GAP = 0.22
RIBBON = hex_colour("#C8306A")
RIBBON_DEEP = hex_colour("#8E1F4C")
WELL_W, WELL_H = 960, 300


def sprite_well_done():
    """A pink ribbon with folded tails and WELL DONE in white across it."""
    canvas = Canvas(WELL_W, WELL_H, base=RIBBON)
    band_top, band_bottom = 40, 220
    mid = (band_top + band_bottom) / 2
    # The tails: notched ends behind the band, a little lower.
    for side in (-1, 1):
        outer = WELL_W / 2 + side * (WELL_W / 2 - 4)
        inner = WELL_W / 2 + side * (WELL_W / 2 - 150)
        tail = [(inner, band_top + 60), (outer, band_top + 60), (outer - side * 60, mid + 70),
                (outer, band_bottom + 70), (inner, band_bottom + 70)]
        canvas.fill(lambda x, y, tail=tail: polygon(x, y, tail) - 3, RIBBON_DEEP)
    canvas.fill(lambda x, y: rounded_box(x, y, WELL_W / 2, mid, WELL_W / 2 - 110, (band_bottom - band_top) / 2, 26), RIBBON)
    height = 100
    total = sum(advance for _, advance in WELL_DONE) + LETTER_GAP * (len(WELL_DONE) - 1)
    left = WELL_W / 2 - total * height / 2
    top = mid - height / 2
    for glyph, advance in WELL_DONE:
        if glyph is not None:
            origin = left
            canvas.fill(
                lambda x, y, g=glyph, o=origin: g((x - o) / height, (y - top) / height) * height, WHITE
            )
        left += (advance + LETTER_GAP) * height
    return canvas


# --- pieces drawn at the size they are shown ----------------------------------
# Stretching a picture blurs it and turns round corners oval, so the pills,
# dialogs and tiles of the screens around the board come at the sizes the game
# shows them on a 1080 x 1920 screen; the names carry the sizes.

SIZED_RADIUS = 48
SIZED_HEADER_H = 200
SIZED_BLUR = 36
# How far the dialog lies above its shadow (the scene's kShadowDrop), and how
# far inside the dialog's edge its body is surely opaque.
SIZED_SHADOW_DROP = 16
SIZED_COVER = 4


def sprite_pill(width, height):
    return lambda: rounded_rect(width, height, height / 2 - 1)


def sprite_sized_panel(width, height):
    return lambda: rounded_rect(width, height, SIZED_RADIUS)


def sprite_sized_header(width):
    """A dialog's title band: the body's top corners, cut flat below."""

    def draw():
        canvas = Canvas(width, SIZED_HEADER_H)

        def band(x, y):
            body = rounded_box(x, y, width / 2, SIZED_HEADER_H - 1, width / 2 - 1, SIZED_HEADER_H - 1,
                               SIZED_RADIUS)
            return max(body, y - SIZED_HEADER_H)

        canvas.fill(band, WHITE)
        return canvas

    return draw


def sprite_sized_shadow(width, height):
    """A soft blur of a dialog's outline, to lie under it tinted dark; it
    reaches SIZED_BLUR + 4 pixels past the dialog on every side. It is hollow
    where the dialog, SIZED_SHADOW_DROP pixels above it, surely covers it:
    see-through pixels cost the software renderer next to nothing, and a
    shadow under a full-height dialog is a large picture."""

    def draw():
        pad = SIZED_BLUR + 4
        canvas = Canvas(width + 2 * pad, height + 2 * pad)

        def colour_at(x, y):
            cx, cy = canvas.width / 2, canvas.height / 2
            hw, hh = width / 2 - 1, height / 2 - 1
            if rounded_box(x, y, cx, cy - SIZED_SHADOW_DROP, hw, hh, SIZED_RADIUS) < -SIZED_COVER:
                return (1.0, 1.0, 1.0, 0.0)
            d = rounded_box(x, y, cx, cy, hw, hh, SIZED_RADIUS)
            t = max(0.0, min(1.0, 0.5 - d / (2 * SIZED_BLUR)))
            return (1.0, 1.0, 1.0, t * t * (3 - 2 * t))

        canvas.shade(colour_at)
        canvas.dither = True
        return canvas

    return draw


PILLS = ((280, 110), (240, 110), (130, 56), (420, 130), (560, 150), (560, 170), (220, 90), (1000, 68))
DIALOGS = ((820, 880), (1000, 1560))


def sized_sprites():
    table = {f"pill_{w}x{h}.png": sprite_pill(w, h) for w, h in PILLS}
    for w, h in DIALOGS:
        table[f"dialog_{w}x{h}.png"] = sprite_sized_panel(w, h)
        table[f"dialog_header_{w}.png"] = sprite_sized_header(w)
        table[f"dialog_shadow_{w}x{h}.png"] = sprite_sized_shadow(w, h)
    table["tile_300x600.png"] = sprite_sized_panel(300, 600)
    return table


# --- the board ------------------------------------------------------------------
# Drawn at the size they have on a 540 x 960 window: half their size in canvas
# units.

NODE = 86
WHEEL = 320
CELL = 64

NODE_FACE = hex_colour("#FBF9FF")
NODE_SHADE = hex_colour("#D9D3EE")
NODE_GOLD = hex_colour("#FFC83D")
NODE_ORANGE = hex_colour("#F08A24")


def shaded_disc(size, top, bottom, rim, rim_width):
    """A disc fading from `top` to `bottom`, inside a rim of `rim`."""
    canvas = Canvas(size, size, base=top)
    c, r = size / 2, size / 2 - 1
    canvas.fill(lambda x, y: circle(x, y, c, c, r), rim)

    def face(x, y):
        return circle(x, y, c, c, r - rim_width)

    for y in range(size):
        t = max(0.0, min(1.0, (y + 0.5 - (c - r)) / (2 * r)))
        colour = tuple(top[i] + (bottom[i] - top[i]) * t for i in range(3))
        for x in range(size):
            coverage = 0.5 - face(x + 0.5, y + 0.5)
            if coverage > 0.0:
                canvas._blend(y * size + x, colour, min(coverage, 1.0))
    return canvas


def sprite_node():
    """A letter of the wheel: a pale disc with a soft lower shade."""
    return shaded_disc(NODE, NODE_FACE, NODE_SHADE, hex_colour("#B9B0DA"), 3)


def sprite_node_selected():
    """A letter of the word being spelled: warm gold, unmistakable beside the
    pale ones."""
    return shaded_disc(NODE, NODE_GOLD, NODE_ORANGE, hex_colour("#FFE7A3"), 3)


def sprite_wheel():
    """The wheel's backdrop: a faint disc with a brighter rim."""
    canvas = Canvas(WHEEL, WHEEL)
    c, r = WHEEL / 2, WHEEL / 2 - 1
    canvas.fill(lambda x, y: circle(x, y, c, c, r), WHITE, 0.16)
    canvas.fill(lambda x, y: abs(circle(x, y, c, c, r - 2)) - 2, WHITE, 0.35)
    return canvas


def sprite_cell():
    """A hidden cell of the table: a see-through square with a light edge."""
    canvas = Canvas(CELL, CELL)
    h = CELL / 2

    def box(x, y):
        return rounded_box(x, y, h, h, h - 1, h - 1, 10)

    canvas.fill(box, WHITE, 0.14)
    canvas.fill(lambda x, y: abs(box(x, y) + 1.25) - 1.25, WHITE, 0.55)
    return canvas


def sprite_cell_revealed():
    """A revealed cell: solid and warm, with a gold lip below."""
    canvas = Canvas(CELL, CELL, base=NODE_GOLD)
    h = CELL / 2
    canvas.fill(lambda x, y: rounded_box(x, y, h, h, h - 1, h - 1, 10), NODE_GOLD)
    canvas.fill(lambda x, y: rounded_box(x, y, h, h - 2, h - 1, h - 3, 10), hex_colour("#FFF8E7"))
    return canvas


SPRITES = {
    "panel.png": sprite_panel,
    "dialog.png": sprite_dialog,
    "dialog_header.png": sprite_dialog_header,
    "dialog_shadow.png": sprite_dialog_shadow,
    "button.png": sprite_button,
    "circle.png": sprite_circle,
    "bar_frame.png": sprite_bar_frame,
    "bar_fill.png": sprite_bar_fill,
    "icon_settings.png": lambda: plain_icon(glyph_gear),
    "icon_rate.png": lambda: plain_icon(glyph_star),
    "icon_close.png": lambda: plain_icon(glyph_close),
    "icon_pause.png": lambda: plain_icon(glyph_pause),
    "icon_play.png": lambda: plain_icon(glyph_play),
    "icon_home.png": lambda: plain_icon(glyph_home),
    "icon_replay.png": lambda: plain_icon(glyph_replay),
    "icon_shop.png": lambda: plain_icon(glyph_bag),
    "icon_hint.png": lambda: plain_icon(glyph_bulb),
    "icon_tick.png": lambda: badge_icon(glyph_tick, TICK_GREEN),
    "coin.png": sprite_coin,
    "coin_large.png": lambda: sprite_coin(300),
    "rays.png": sprite_rays,
    "well_done.png": sprite_well_done,
    "icon_music_on.png": on_icon(glyph_music),
    "icon_music_off.png": off_icon(struck(glyph_music)),
    "icon_sound_on.png": on_icon(glyph_sound_on),
    "icon_sound_off.png": off_icon(glyph_sound_off),
    "icon_vibrate_on.png": on_icon(glyph_vibrate),
    "icon_vibrate_off.png": off_icon(struck(glyph_vibrate)),
    "background.png": sprite_background,
    **{f"skin_{i}.png": skin_picture(i, SKIN_FULL) for i in range(len(SKINS))},
    **{f"skin_{i}_tile.png": skin_picture(i, SKIN_TILE) for i in range(len(SKINS))},
    **sized_sprites(),
    "node.png": sprite_node,
    "node_selected.png": sprite_node_selected,
    "wheel.png": sprite_wheel,
    "cell.png": sprite_cell,
    "cell_revealed.png": sprite_cell_revealed,
}


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    default_out = os.path.normpath(os.path.join(here, "..", "Assets", "Sprites"))
    parser = argparse.ArgumentParser(description="Draw the game's sprites.")
    parser.add_argument("--out", default=default_out, help="output folder")
    parser.add_argument("names", nargs="*", help="only these sprites (file names)")
    args = parser.parse_args(argv)

    unknown = [name for name in args.names if name not in SPRITES]
    if unknown:
        parser.error("unknown sprite(s): " + ", ".join(unknown))
    os.makedirs(args.out, exist_ok=True)
    for name in args.names or SPRITES:
        canvas = SPRITES[name]()
        path = os.path.join(args.out, name)
        write_png(path, canvas.width, canvas.height, canvas.to_bytes())
        print(f"{name:22} {canvas.width}x{canvas.height} {os.path.getsize(path)} bytes")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
