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
import math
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
    "icon_music_on.png": on_icon(glyph_music),
    "icon_music_off.png": off_icon(struck(glyph_music)),
    "icon_sound_on.png": on_icon(glyph_sound_on),
    "icon_sound_off.png": off_icon(glyph_sound_off),
    "icon_vibrate_on.png": on_icon(glyph_vibrate),
    "icon_vibrate_off.png": off_icon(struck(glyph_vibrate)),
    "background.png": sprite_background,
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
