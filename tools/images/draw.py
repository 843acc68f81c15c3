#!/usr/bin/env python3
"""Draws every picture of the calculator as SVG (standard library only).

Writes one SVG per picture into tools/images/svg/<folder>/<name>.svg (or into the
folder given as the first argument), with the pixel size of the picture as its
width and height, and prints "<folder>/<name> <width> <height>" per picture;
render.sh turns them into the PNG files under resources/images/<folder>/<name>.png.

Every letter in the pictures is drawn with strokes (see StrokeFont), so the
output does not depend on the fonts installed on the machine that renders it.
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "svg")

# Colours of the form: header bar, footer bar / text, white.
GREEN = "#74b643"
BLUE = "#20344b"
WHITE = "#ffffff"
GREY = "#7d858d"        # normal method pictograms on the light grey work area
GREY_FRAME = "#c9ced3"  # thin frame of a normal method tile
INK = "#1f2328"         # outlines and dimensions of the object drawings


def f(v):
    """Number for SVG: short, no '-0'."""
    s = ("%.2f" % v).rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def pt(x, y):
    return f(x) + "," + f(y)


def ring(cx, cy, r):
    """Closed circle path made of two half arcs (a single arc back to its start draws nothing)."""
    return "M%s A%s %s 0 0 1 %s A%s %s 0 0 1 %s Z" % (pt(cx + r, cy), f(r), f(r), pt(cx - r, cy),
                                                     f(r), f(r), pt(cx + r, cy))


# ---------------------------------------------------------------- primitives

class Canvas:
    """Collects SVG elements drawn in the coordinates of a view box."""

    def __init__(self, width, height, view_w=None, view_h=None):
        self.width, self.height = width, height
        self.view_w = view_w if view_w is not None else width
        self.view_h = view_h if view_h is not None else height
        self.defs = []
        self.items = []

    def add(self, s):
        self.items.append(s)

    def path(self, d, stroke="none", width=1.0, fill="none", cap="round", join="round", extra=""):
        self.add('<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linecap="%s" '
                 'stroke-linejoin="%s"%s/>' % (d, fill, stroke, f(width), cap, join, extra))

    def circle(self, cx, cy, r, stroke="none", width=1.0, fill="none"):
        self.add('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="%s"/>'
                 % (f(cx), f(cy), f(r), fill, stroke, f(width)))

    def ellipse(self, cx, cy, rx, ry, stroke="none", width=1.0, fill="none"):
        self.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" stroke="%s" stroke-width="%s"/>'
                 % (f(cx), f(cy), f(rx), f(ry), fill, stroke, f(width)))

    def rect(self, x, y, w, h, rx=0.0, stroke="none", width=1.0, fill="none"):
        self.add('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s" stroke="%s" '
                 'stroke-width="%s" stroke-linejoin="round"/>'
                 % (f(x), f(y), f(w), f(h), f(rx), fill, stroke, f(width)))

    def line(self, x1, y1, x2, y2, stroke, width):
        self.path("M%s L%s" % (pt(x1, y1), pt(x2, y2)), stroke=stroke, width=width)

    def svg(self):
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %s %s">\n'
                % (self.width, self.height, f(self.view_w), f(self.view_h)))
        body = ""
        if self.defs:
            body += "<defs>\n" + "\n".join(self.defs) + "\n</defs>\n"
        body += "\n".join(self.items) + "\n"
        return head + body + "</svg>\n"


def polar(cx, cy, r, deg):
    """Point on a circle; angles in degrees, counted clockwise on screen from +x."""
    a = math.radians(deg)
    return cx + r * math.cos(a), cy + r * math.sin(a)


def arc(cx, cy, r, a0, a1, move=True):
    """Circular arc path from angle a0 to a1, drawn clockwise on screen."""
    span = (a1 - a0) % 360.0
    x0, y0 = polar(cx, cy, r, a0)
    x1, y1 = polar(cx, cy, r, a1)
    d = ("M%s " % pt(x0, y0)) if move else ""
    return d + "A%s %s 0 %d 1 %s" % (f(r), f(r), 1 if span > 180 else 0, pt(x1, y1))


def arrow_head(c, tip, back, half, colour):
    """Filled arrow head with its point at tip, pointing away from back."""
    tx, ty = tip
    bx, by = back
    dx, dy = tx - bx, ty - by
    n = math.hypot(dx, dy)
    ux, uy = dx / n, dy / n
    length = n
    px, py = -uy * half, ux * half
    b1 = (tx - ux * length + px, ty - uy * length + py)
    b2 = (tx - ux * length - px, ty - uy * length - py)
    c.path("M%s L%s L%s Z" % (pt(tx, ty), pt(*b1), pt(*b2)), fill=colour)


def drop_path(cx, top, h):
    """Tear drop with its tip at (cx, top) and height h."""
    rr = h * 0.34
    cy = top + h - rr
    return ("M%s Q%s %s A%s %s 0 0 1 %s Q%s %s Z"
            % (pt(cx, top), pt(cx + rr * 1.08, top + h * 0.42), pt(cx + rr, cy),
               f(rr), f(rr), pt(cx - rr, cy), pt(cx - rr * 1.08, top + h * 0.42), pt(cx, top)))


# ---------------------------------------------------------------- stroke font

class StrokeFont:
    """The few letters the pictures need, built from lines and arcs.

    size is the ascender height; lower-case letters have an x-height of 0.56 * size.
    Each glyph returns (list of path data, advance width).
    """

    def __init__(self, size):
        self.s = size
        self.r = 0.28 * size  # bowl radius = x-height / 2

    def glyph(self, ch, x, b):
        s, r = self.s, self.r
        cy = b - r
        if ch == "o":
            return [ring(x + r, cy, r)], 2 * r
        if ch == "c":
            return [arc(x + r, cy, r, 40, 320)], 1.85 * r
        if ch == "a":
            return [ring(x + r, cy, r), "M%s L%s" % (pt(x + 2 * r, b - 2 * r), pt(x + 2 * r, b))], 2 * r
        if ch == "d":
            return [ring(x + r, cy, r), "M%s L%s" % (pt(x + 2 * r, b - s), pt(x + 2 * r, b))], 2 * r
        if ch == "q":
            return [ring(x + r, cy, r),
                    "M%s L%s" % (pt(x + 2 * r, b - 2 * r), pt(x + 2 * r, b + 0.4 * s))], 2 * r
        if ch == "n":
            return ["M%s L%s" % (pt(x, b - 2 * r), pt(x, b)),
                    "M%s %s L%s" % (pt(x, cy), arc(x + r, cy, r, 180, 360, move=False), pt(x + 2 * r, b))], 2 * r
        if ch == "h":
            return ["M%s L%s" % (pt(x, b - s), pt(x, b)),
                    "M%s %s L%s" % (pt(x, cy), arc(x + r, cy, r, 180, 360, move=False), pt(x + 2 * r, b))], 2 * r
        if ch == "r":
            return ["M%s L%s" % (pt(x, b - 2 * r), pt(x, b)),
                    "M%s %s L%s" % (pt(x, cy), arc(x + r, cy, r, 180, 270, move=False), pt(x + 1.5 * r, b - 2 * r))], 1.5 * r
        if ch == "v":
            return ["M%s L%s L%s" % (pt(x, b - 2 * r), pt(x + 1.05 * r, b), pt(x + 2.1 * r, b - 2 * r))], 2.1 * r
        if ch == "w":
            return ["M%s L%s L%s L%s L%s" % (pt(x, b - 2 * r), pt(x + 0.75 * r, b), pt(x + 1.5 * r, b - 1.4 * r),
                                             pt(x + 2.25 * r, b), pt(x + 3 * r, b - 2 * r))], 3 * r
        if ch == "L":
            return ["M%s L%s L%s" % (pt(x, b - s), pt(x, b), pt(x + 0.55 * s, b))], 0.55 * s
        if ch == "C":
            R = 0.5 * s
            return [arc(x + R, b - R, R, 45, 315)], 1.75 * R
        if ch == "°":
            rd = 0.17 * s
            return [ring(x + rd, b - s + rd, rd)], 2 * rd
        raise ValueError("no glyph for %r" % ch)

    def width(self, text, gap):
        total = 0.0
        for i, ch in enumerate(text):
            total += self.glyph(ch, 0, 0)[1] + (gap if i else 0)
        return total

    def draw(self, c, text, x, b, colour, stroke, gap):
        for ch in text:
            paths, adv = self.glyph(ch, x, b)
            for d in paths:
                c.path(d, stroke=colour, width=stroke)
            x += adv + gap
        return x


# ---------------------------------------------------------------- palettes

class Palette:
    """main: the pictogram's lines; accent: the element that names the choice."""

    def __init__(self, main, accent, backing=None, frame=None, frame_w=1.0):
        self.main, self.accent = main, accent
        self.backing, self.frame, self.frame_w = backing, frame, frame_w


# White line pictograms on the green header bar; the hover picture lays them dark
# blue and green on a white badge, so the tile under the mouse stands out.
HEADER_NORMAL = Palette(WHITE, WHITE)
HEADER_HOVER = Palette(BLUE, GREEN, backing=WHITE)
# Method tiles stand on the light grey work area.
METHOD_NORMAL = Palette(GREY, GREY, frame=GREY_FRAME, frame_w=1.0)
METHOD_HOVER = Palette(BLUE, GREEN, backing=WHITE, frame=GREEN, frame_w=1.5)


def tile_canvas(w, h, p):
    c = Canvas(w, h)
    if p.backing or p.frame:
        inset = p.frame_w / 2 if p.frame else 0
        c.rect(inset, inset, w - 2 * inset, h - 2 * inset, rx=5,
               fill=p.backing or "none", stroke=p.frame or "none", width=p.frame_w)
    return c


# ---------------------------------------------------------------- object tiles (42 x 34)

SW_HEAD = 1.8  # line width of the header pictograms, px


def tile_truboprovod(p):
    """A pipe bend with a drop falling from its open end."""
    c = tile_canvas(42, 34, p)
    sw = SW_HEAD
    cx, cy = 18.0, 16.0          # centre of the bend
    ro, ri = 12.0, 4.0           # outer and inner radius of the bend (pipe 8 px wide)
    x_left, y_end = 4.0, 20.0
    c.path("M%s L%s %s L%s" % (pt(x_left, cy - ro), pt(cx, cy - ro), arc(cx, cy, ro, 270, 360, move=False),
                               pt(cx + ro, y_end)), stroke=p.main, width=sw)
    c.path("M%s L%s %s L%s" % (pt(x_left, cy - ri), pt(cx, cy - ri), arc(cx, cy, ri, 270, 360, move=False),
                               pt(cx + ri, y_end)), stroke=p.main, width=sw)
    # flanges at both ends
    c.line(x_left, cy - ro - 2, x_left, cy - ri + 2, p.main, sw)
    c.line(cx + ri - 2, y_end, cx + ro + 2, y_end, p.main, sw)
    c.path(drop_path(cx + 8, 23.5, 9.5), stroke=p.accent, width=sw)
    return c


def fan(c, cx, cy, r, colour, sw):
    """Three-bladed fan: solid curved blades around a hub."""
    c.circle(cx, cy, 1.6, fill=colour)
    for k in range(3):
        a = -90 + k * 120
        tip = polar(cx, cy, r, a)
        lead = polar(cx, cy, r * 0.95, a + 42)
        base1 = polar(cx, cy, 2.0, a - 25)
        base2 = polar(cx, cy, 2.0, a + 70)
        c.path("M%s Q%s %s Q%s %s Z" % (pt(*base1), pt(*polar(cx, cy, r * 0.72, a - 14)), pt(*tip),
                                        pt(*lead), pt(*base2)),
               fill=colour, stroke=colour, width=sw * 0.4)


def tile_vozduhovod_pramougolniy(p):
    """A rectangular duct section seen from its open end, with a fan inside."""
    c = tile_canvas(42, 34, p)
    sw = SW_HEAD
    x0, y0, a = 5.0, 11.0, 18.0   # front face: a square of side a
    dx, dy = 15.0, -6.5           # depth of the section
    c.rect(x0, y0, a, a, stroke=p.main, width=sw)
    c.path("M%s L%s L%s L%s L%s" % (pt(x0, y0), pt(x0 + dx, y0 + dy), pt(x0 + a + dx, y0 + dy),
                                    pt(x0 + a + dx, y0 + a + dy), pt(x0 + a, y0 + a)), stroke=p.main, width=sw)
    c.line(x0 + a, y0, x0 + a + dx, y0 + dy, p.main, sw)
    fan(c, x0 + a / 2, y0 + a / 2, 6.5, p.accent, sw)
    return c


def tile_vozduhovod_krugliy(p):
    """A round duct section seen from its open end, with a fan inside."""
    c = tile_canvas(42, 34, p)
    sw = SW_HEAD
    cx, cy, r = 14.0, 19.0, 10.0
    dx, dy = 16.0, -6.0
    n = math.hypot(dx, dy)
    nx, ny = -dy / n * r, dx / n * r   # perpendicular to the axis, length r
    a_top = math.degrees(math.atan2(-ny, -nx))
    a_bot = math.degrees(math.atan2(ny, nx))
    # far end: the half of the back circle that is not hidden by the front
    c.path("M%s L%s %s L%s" % (pt(cx - nx, cy - ny), pt(cx - nx + dx, cy - ny + dy),
                               arc(cx + dx, cy + dy, r, a_top, a_bot, move=False), pt(cx + nx, cy + ny)),
           stroke=p.main, width=sw)
    c.circle(cx, cy, r, stroke=p.main, width=sw)
    fan(c, cx, cy, 6.5, p.accent, sw)
    return c


def tile_rezervuar(p):
    """A barrel with hoops and a drop beside it."""
    c = tile_canvas(42, 34, p)
    sw = SW_HEAD
    xl, xr, yt, yb, bulge = 8.0, 27.0, 6.0, 29.0, 2.5
    ry = 2.2
    rx = (xr - xl) / 2
    mid = (yt + yb) / 2
    c.path("M%s Q%s %s A%s %s 0 0 0 %s Q%s %s A%s %s 0 0 0 %s Z"
           % (pt(xl, yt), pt(xl - 2 * bulge, mid), pt(xl, yb), f(rx), f(ry), pt(xr, yb),
              pt(xr + 2 * bulge, mid), pt(xr, yt), f(rx), f(ry), pt(xl, yt)), stroke=p.main, width=sw)
    c.path("M%s A%s %s 0 0 0 %s" % (pt(xl, yt), f(rx), f(ry), pt(xr, yt)), stroke=p.main, width=sw)
    # hoops follow the bulge of the staves
    for yy in (12.5, 22.5):
        t = (yy - yt) / (yb - yt)
        bx = 2 * bulge * 2 * t * (1 - t)  # offset of the quadratic side at this height
        c.path("M%s Q%s %s" % (pt(xl - bx, yy), pt((xl + xr) / 2, yy + 2.6), pt(xr + bx, yy)),
               stroke=p.main, width=sw * 0.8)
    c.path(drop_path(35.5, 14.5, 12.0), stroke=p.accent, width=sw)
    return c


# ---------------------------------------------------------------- placement tiles (42 x 34)

def circle_meet(c1, r1, c2, r2):
    """Upper intersection point of two circles (smaller y on screen)."""
    (x1, y1), (x2, y2) = c1, c2
    d = math.hypot(x2 - x1, y2 - y1)
    a = (r1 * r1 - r2 * r2 + d * d) / (2 * d)
    h = math.sqrt(max(r1 * r1 - a * a, 0.0))
    mx, my = x1 + a * (x2 - x1) / d, y1 + a * (y2 - y1) / d
    pa = (mx + h * (y2 - y1) / d, my - h * (x2 - x1) / d)
    pb = (mx - h * (y2 - y1) / d, my + h * (x2 - x1) / d)
    return pa if pa[1] < pb[1] else pb


def angle_of(c, p):
    return math.degrees(math.atan2(p[1] - c[1], p[0] - c[0])) % 360


def tile_na_ulice(p):
    """A rain cloud in front of the sun."""
    c = tile_canvas(42, 34, p)
    sw = SW_HEAD
    sx, sy, sr = 31.5, 8.5, 4.0
    c.circle(sx, sy, sr, stroke=p.accent, width=sw)
    for a in (-135, -90, -45, 0, 45, 180):   # the rays down and to the lower left would run into the cloud
        x1, y1 = polar(sx, sy, sr + 2.2, a)
        x2, y2 = polar(sx, sy, sr + 4.4, a)
        c.line(x1, y1, x2, y2, p.accent, sw)
    base = 23.0
    c1, r1 = (8.5, 18.5), 4.5
    c2, r2 = (16.0, 14.5), 7.0
    c3, r3 = (24.5, 17.5), 5.5
    p12 = circle_meet(c1, r1, c2, r2)
    p23 = circle_meet(c2, r2, c3, r3)
    d = "M%s L%s " % (pt(c3[0], base), pt(c1[0], base))
    d += arc(c1[0], c1[1], r1, 90, angle_of(c1, p12), move=False) + " "
    d += arc(c2[0], c2[1], r2, angle_of(c2, p12), angle_of(c2, p23), move=False) + " "
    d += arc(c3[0], c3[1], r3, angle_of(c3, p23), 90, move=False) + " Z"
    c.path(d, stroke=p.main, width=sw)
    for x in (10.5, 17.0, 23.5):
        c.line(x, 26.5, x - 1.8, 31.5, p.accent, sw)
    return c


def tile_v_pomeshenii(p):
    """A house with a door and a window."""
    c = tile_canvas(42, 34, p)
    sw = SW_HEAD
    c.path("M%s L%s L%s" % (pt(5, 16), pt(21, 4), pt(37, 16)), stroke=p.main, width=sw)
    c.path("M%s L%s L%s L%s" % (pt(28, 8.8), pt(28, 5), pt(31.5, 5), pt(31.5, 11.4)), stroke=p.main, width=sw)
    c.path("M%s L%s L%s L%s" % (pt(9.5, 13.5), pt(9.5, 30.5), pt(32.5, 30.5), pt(32.5, 13.5)), stroke=p.main, width=sw)
    c.rect(14, 21, 6, 9.5, stroke=p.accent, width=sw)
    c.rect(23.5, 18.5, 5.5, 5.5, stroke=p.accent, width=sw)
    c.line(3, 30.5, 39, 30.5, p.main, sw)
    return c


def tile_v_kanale(p):
    """A buried channel with a pipe, under a heap of soil, and a shovel."""
    c = tile_canvas(42, 34, p)
    sw = SW_HEAD
    g = 14.5  # ground level
    c.path("M%s Q%s %s" % (pt(3, g), pt(15, 1.5), pt(27, g)), stroke=p.main, width=sw)
    c.line(2, g, 40, g, p.main, sw)
    c.rect(7.5, g + 3.5, 15, 12.5, stroke=p.main, width=sw)
    c.circle(15, g + 9.75, 3.6, stroke=p.accent, width=sw)
    # loose soil in the heap
    for x, y in ((10.5, 12.4), (15.0, 11.0), (19.5, 12.4)):
        c.circle(x, y, 0.9, fill=p.main)
    # a shovel standing on the ground beside the heap
    hx = 35.0
    c.line(hx, 1.8, hx, 7.5, p.accent, sw)
    c.line(hx - 2.8, 1.8, hx + 2.8, 1.8, p.accent, sw)
    c.path("M%s L%s L%s Q%s %s Z" % (pt(hx - 3.8, 7.5), pt(hx + 3.8, 7.5), pt(hx + 3.8, 10.3),
                                     pt(hx, g + 0.3), pt(hx - 3.8, 10.3)), stroke=p.accent, width=sw)
    return c


def tile_v_tonnele(p):
    """A masonry tunnel arch with a pipe inside."""
    c = tile_canvas(42, 34, p)
    sw = SW_HEAD
    floor = 30.5
    cx, cy = 21.0, 17.0
    ro, ri = 17.0, 10.0
    c.path("M%s L%s %s L%s" % (pt(cx - ro, floor), pt(cx - ro, cy), arc(cx, cy, ro, 180, 360, move=False),
                               pt(cx + ro, floor)), stroke=p.main, width=sw)
    c.path("M%s L%s %s L%s" % (pt(cx - ri, floor), pt(cx - ri, cy), arc(cx, cy, ri, 180, 360, move=False),
                               pt(cx + ri, floor)), stroke=p.main, width=sw)
    for a in (225, 270, 315):   # joints of the arch stones
        x1, y1 = polar(cx, cy, ri, a)
        x2, y2 = polar(cx, cy, ro, a)
        c.line(x1, y1, x2, y2, p.main, sw * 0.8)
    c.line(1.5, floor, 40.5, floor, p.main, sw)
    c.circle(cx, floor - 5.2, 3.6, stroke=p.accent, width=sw)
    return c


# ---------------------------------------------------------------- method tiles (58 x 49)

SW_METHOD = 2.0


def thermometer(c, x, top, bottom_cy, p, sw, tube_w=8.0, bulb_r=5.5, level=None):
    """Thermometer whose tube spans x .. x + tube_w; returns the right edge of the tube."""
    half = tube_w / 2
    cx = x + half
    yj = bottom_cy - math.sqrt(bulb_r * bulb_r - half * half)
    c.path("M%s L%s %s L%s %s"
           % (pt(x, yj), pt(x, top + half), arc(cx, top + half, half, 180, 360, move=False),
              pt(x + tube_w, yj), arc(cx, bottom_cy, bulb_r, angle_of((cx, bottom_cy), (x + tube_w, yj)),
                                      angle_of((cx, bottom_cy), (x, yj)), move=False)),
           stroke=p.main, width=sw)
    c.circle(cx, bottom_cy, bulb_r - 2.6, fill=p.accent)
    lv = level if level is not None else top + (bottom_cy - top) * 0.35
    c.line(cx, bottom_cy - 1, cx, lv, p.accent, sw * 1.2)
    return x + tube_w


def scaled_thermometer(c, x, p, sw):
    """Thermometer of a method tile (tube top 7, bulb centre 37) with three scale ticks right of its tube."""
    right = thermometer(c, x, 7, 37, p, sw)
    for y in (13, 18.5, 24):
        c.line(right + 2.5, y, right + 5.5, y, p.main, sw * 0.7)


def updown_arrow(c, x, y1, y2, p, sw):
    c.line(x, y1 + 2, x, y2 - 2, p.accent, sw)
    c.path("M%s L%s L%s" % (pt(x - 4, y1 + 5), pt(x, y1 + 1), pt(x + 4, y1 + 5)), stroke=p.accent, width=sw)
    c.path("M%s L%s L%s" % (pt(x - 4, y2 - 5), pt(x, y2 - 1), pt(x + 4, y2 - 5)), stroke=p.accent, width=sw)


def method_nptp(p):
    """q beside a table: heat flux taken from the normative tables."""
    c = tile_canvas(58, 49, p)
    sw = SW_METHOD
    StrokeFont(20).draw(c, "q", 7, 29, p.main, sw * 1.1, 0)
    x0, y0, w, h = 25.0, 9.5, 26.0, 29.0
    c.rect(x0, y0, w, h, rx=1.5, stroke=p.main, width=sw)
    c.rect(x0, y0, w, h / 4, rx=1.5, fill=p.accent, stroke=p.main, width=sw)
    for k in (2, 3):
        c.line(x0, y0 + k * h / 4, x0 + w, y0 + k * h / 4, p.main, sw * 0.7)
    c.line(x0 + w * 0.42, y0, x0 + w * 0.42, y0 + h, p.main, sw * 0.7)
    return c


def method_zptp(p):
    """q beside an input box: the heat flux is given by the user."""
    c = tile_canvas(58, 49, p)
    sw = SW_METHOD
    StrokeFont(20).draw(c, "q", 7, 29, p.main, sw * 1.1, 0)
    x0, y0, w, h = 24.0, 15.0, 28.0, 17.0
    c.rect(x0, y0, w, h, rx=2, stroke=p.main, width=sw)
    c.line(x0 + w - 8, y0, x0 + w - 8, y0 + h, p.main, sw * 0.7)
    # spin arrows
    ax = x0 + w - 4
    c.path("M%s L%s L%s Z" % (pt(ax - 2.2, y0 + 6.5), pt(ax, y0 + 3.8), pt(ax + 2.2, y0 + 6.5)), fill=p.main)
    c.path("M%s L%s L%s Z" % (pt(ax - 2.2, y0 + h - 6.5), pt(ax, y0 + h - 3.8), pt(ax + 2.2, y0 + h - 6.5)), fill=p.main)
    # typed value and the text cursor
    c.line(x0 + 4, y0 + h / 2, x0 + 11, y0 + h / 2, p.accent, sw * 1.3)
    c.line(x0 + 14, y0 + 4, x0 + 14, y0 + h - 4, p.accent, sw)
    return c


def three_drops(c, cx, cy, scale, p, sw):
    for dx, dy in ((0, -8.5), (-8.5, 6.0), (8.5, 6.0)):
        h = 14.0 * scale
        c.path(drop_path(cx + dx * scale, cy + dy * scale - h / 2, h), stroke=p.accent, width=sw)


def method_pkvvp(p):
    """Three drops: no condensation on the outer surface."""
    c = tile_canvas(58, 49, p)
    three_drops(c, 29, 25, 1.15, p, SW_METHOD)
    return c


def method_ztnp(p):
    """A thermometer with degrees Celsius: the surface temperature is given."""
    c = tile_canvas(58, 49, p)
    sw = SW_METHOD
    scaled_thermometer(c, 14, p, sw)
    font = StrokeFont(17)
    font.draw(c, "°", 33, 32, p.main, sw, 0)
    font.draw(c, "C", 39, 32, p.main, sw * 1.1, 0)
    return c


def method_zsptv(p):
    """A thermometer and an up-and-down arrow: the temperature change along the pipe."""
    c = tile_canvas(58, 49, p)
    sw = SW_METHOD
    scaled_thermometer(c, 15, p, sw)
    updown_arrow(c, 40, 7, 43, p, sw)
    return c


def method_zvpdvtz(p):
    """A snowflake in a circle: no freezing while the flow stops."""
    c = tile_canvas(58, 49, p)
    sw = SW_METHOD
    cx, cy = 29.0, 24.5
    c.circle(cx, cy, 19, stroke=p.main, width=sw)
    arm = 12.5
    for k in range(6):
        a = 90 + k * 60
        x2, y2 = polar(cx, cy, arm, a)
        c.line(cx, cy, x2, y2, p.accent, sw)
        bx, by = polar(cx, cy, arm * 0.58, a)
        for side in (-45, 45):
            x3, y3 = polar(bx, by, 4.2, a + side)
            c.line(bx, by, x3, y3, p.accent, sw * 0.85)
    return c


def method_zvonve(p):
    """A tank, a thermometer and an up-and-down arrow: cooling of a stored substance."""
    c = tile_canvas(58, 49, p)
    sw = SW_METHOD
    xl, xr, yt, yb, ry = 6.0, 26.0, 12.0, 39.0, 3.0
    rx = (xr - xl) / 2
    c.ellipse((xl + xr) / 2, yt, rx, ry, stroke=p.main, width=sw)
    c.path("M%s L%s A%s %s 0 0 0 %s L%s" % (pt(xl, yt), pt(xl, yb), f(rx), f(ry), pt(xr, yb), pt(xr, yt)),
           stroke=p.main, width=sw)
    c.path("M%s A%s %s 0 0 0 %s" % (pt(xl, 26), f(rx), f(ry), pt(xr, 26)), stroke=p.main, width=sw * 0.7)
    thermometer(c, 31, 8, 36, p, sw, tube_w=6.0, bulb_r=4.6)
    updown_arrow(c, 48.5, 8, 42, p, sw)
    return c


def method_pkvvpo(p):
    """Three drops in a square frame: no condensation inside a duct."""
    c = tile_canvas(58, 49, p)
    sw = SW_METHOD
    c.rect(11, 6, 36, 37, rx=3, stroke=p.main, width=sw)
    three_drops(c, 29, 25, 0.92, p, sw)
    return c


def spisok_raschetov(p):
    """A list: the place where the method tiles go."""
    c = tile_canvas(58, 49, p)
    sw = SW_METHOD
    for k, y in enumerate((14, 24.5, 35)):
        c.circle(15, y, 2.3, fill=p.accent)
        c.line(21, y, 44 if k != 1 else 40, y, p.main, sw)
    return c


# ---------------------------------------------------------------- object drawings

# Line widths in pixels for each picture size, so thin lines stay thin when drawn bigger.
DRAWING_LINES = {92: (1.4, 0.9, 1.3), 185: (2.0, 1.2, 1.8), 276: (2.6, 1.5, 2.3)}


class Drawing:
    """A dimension drawing in a 100 x 100 view box, scaled to the picture size."""

    def __init__(self, w, h):
        self.c = Canvas(w, h, 100, 100 * h / w if h >= w else 100)
        if h < w:
            self.c.view_w = 100 * w / h
        self.dy = (self.c.view_h - 100) / 2     # keep the drawing centred in a non-square picture
        self.dx = (self.c.view_w - 100) / 2
        scale = min(w, h) / 100.0
        outline, dim, text = DRAWING_LINES[min(w, h) if min(w, h) in DRAWING_LINES else 92]
        self.ow, self.dw, self.tw = outline / scale, dim / scale, text / scale
        self.c.add('<g transform="translate(%s %s)">' % (f(self.dx), f(self.dy)))

    def done(self):
        self.c.add("</g>")
        return self.c

    def gradient(self, gid, horizontal, stops):
        x2, y2 = ("1", "0") if horizontal else ("0", "1")
        s = "".join('<stop offset="%s" stop-color="%s"/>' % (o, col) for o, col in stops)
        self.c.defs.append('<linearGradient id="%s" x1="0" y1="0" x2="%s" y2="%s">%s</linearGradient>'
                           % (gid, x2, y2, s))

    def dimension(self, a, b, ext_a=None, ext_b=None):
        """Dimension line from a to b with arrows; optional extension lines (start, end)."""
        c = self.c
        for e in (ext_a, ext_b):
            if e:
                c.line(e[0][0], e[0][1], e[1][0], e[1][1], INK, self.dw * 0.8)
        c.line(a[0], a[1], b[0], b[1], INK, self.dw)
        ux, uy = b[0] - a[0], b[1] - a[1]
        n = math.hypot(ux, uy)
        ux, uy = ux / n, uy / n
        L, half = 4.2, 1.5
        arrow_head(c, a, (a[0] + ux * L, a[1] + uy * L), half, INK)
        arrow_head(c, b, (b[0] - ux * L, b[1] - uy * L), half, INK)

    def letter(self, ch, x, b, size=10.0):
        StrokeFont(size).draw(self.c, ch, x, b, INK, self.tw, 0)

    def letter_centred(self, ch, cx, b, size=10.0):
        w = StrokeFont(size).width(ch, 0)
        self.letter(ch, cx - w / 2, b, size)


def drawing_cylinder(w, h):
    """A lying cylinder (pipe, round duct): length L and diameter d."""
    dr = Drawing(w, h)
    c = dr.c
    x0, x1, cy, R, e = 28.0, 87.0, 40.0, 16.0, 5.5
    dr.gradient("body", False, [("0", "#aab1b8"), ("0.3", "#eef0f2"), ("0.55", "#d6dade"), ("1", "#8e969e")])
    c.path("M%s L%s A%s %s 0 0 1 %s L%s Z" % (pt(x0, cy - R), pt(x1, cy - R), f(e), f(R), pt(x1, cy + R),
                                              pt(x0, cy + R)), fill="url(#body)", stroke=INK, width=dr.ow)
    c.ellipse(x0, cy, e, R, fill="#e6e9ec", stroke=INK, width=dr.ow)
    c.ellipse(x0, cy, e * 0.68, R * 0.72, fill="#6f7880", stroke=INK, width=dr.ow * 0.8)
    # diameter, left of the open end
    xd = 9.0
    dr.dimension((xd, cy - R), (xd, cy + R), ((x0 - 2, cy - R), (xd - 3, cy - R)), ((x0 - 2, cy + R), (xd - 3, cy + R)))
    dr.letter("d", 12.0, cy + 4.0)
    # length, below
    yl = cy + R + 14
    dr.dimension((x0, yl), (x1, yl), ((x0, cy + R + 3), (x0, yl + 3)), ((x1, cy + R + 3), (x1, yl + 3)))
    dr.letter_centred("L", (x0 + x1) / 2, yl + 14)
    return dr.done()


def drawing_box(w, h):
    """A rectangular duct: length L, height h and width w."""
    dr = Drawing(w, h)
    c = dr.c
    x0, y0, bw, bh = 19.0, 48.0, 28.0, 22.0    # front (cross-section) face
    dx, dy = 38.0, -19.0                       # length of the duct, drawn oblique
    top = [(x0, y0), (x0 + bw, y0), (x0 + bw + dx, y0 + dy), (x0 + dx, y0 + dy)]
    side = [(x0 + bw, y0), (x0 + bw, y0 + bh), (x0 + bw + dx, y0 + bh + dy), (x0 + bw + dx, y0 + dy)]
    poly = lambda pts: "M" + " L".join(pt(*q) for q in pts) + " Z"
    c.path(poly(top), fill="#e4e7ea", stroke=INK, width=dr.ow)
    c.path(poly(side), fill="#a9b0b7", stroke=INK, width=dr.ow)
    c.rect(x0, y0, bw, bh, fill="#eef0f2", stroke=INK, width=dr.ow)
    t = 2.6  # wall thickness: the open end shows the inside
    c.rect(x0 + t, y0 + t, bw - 2 * t, bh - 2 * t, fill="#6f7880", stroke=INK, width=dr.ow * 0.8)
    # height, left
    xh = 6.0
    dr.dimension((xh, y0), (xh, y0 + bh), ((x0 - 2, y0), (xh - 3, y0)), ((x0 - 2, y0 + bh), (xh - 3, y0 + bh)))
    dr.letter("h", 9.0, y0 + bh / 2 + 5)
    # width, below
    yw = y0 + bh + 9
    dr.dimension((x0, yw), (x0 + bw, yw), ((x0, y0 + bh + 2), (x0, yw + 3)), ((x0 + bw, y0 + bh + 2), (x0 + bw, yw + 3)))
    dr.letter_centred("w", x0 + bw / 2, yw + 12)
    # length, along the lower edge of the side
    n = math.hypot(dx, dy)
    px, py = -dy / n, dx / n          # outward normal of the lower edge
    off = 9.0
    a = (x0 + bw + px * off, y0 + bh + py * off)
    b = (x0 + bw + dx + px * off, y0 + bh + dy + py * off)
    ea = ((x0 + bw + px * 2, y0 + bh + py * 2), (a[0] + px * 3, a[1] + py * 3))
    eb = ((x0 + bw + dx + px * 2, y0 + bh + dy + py * 2), (b[0] + px * 3, b[1] + py * 3))
    dr.dimension(a, b, ea, eb)
    mx, my = (a[0] + b[0]) / 2 + px * 6, (a[1] + b[1]) / 2 + py * 6
    dr.letter_centred("L", mx, my + 5)
    return dr.done()


def drawing_tank(w, h):
    """A standing cylinder (tank): height h and diameter d."""
    dr = Drawing(w, h)
    c = dr.c
    xl, xr, yt, yb, ry = 22.0, 74.0, 36.0, 83.0, 7.0
    rx = (xr - xl) / 2
    dr.gradient("tank", True, [("0", "#9aa2aa"), ("0.3", "#eef0f2"), ("0.6", "#d3d7db"), ("1", "#8a929a")])
    c.path("M%s L%s A%s %s 0 0 0 %s L%s Z" % (pt(xl, yt), pt(xl, yb), f(rx), f(ry), pt(xr, yb), pt(xr, yt)),
           fill="url(#tank)", stroke=INK, width=dr.ow)
    c.ellipse((xl + xr) / 2, yt, rx, ry, fill="#e6e9ec", stroke=INK, width=dr.ow)
    # diameter, above
    yd = 17.0
    dr.dimension((xl, yd), (xr, yd), ((xl, yt - 2), (xl, yd - 3)), ((xr, yt - 2), (xr, yd - 3)))
    dr.letter_centred("d", (xl + xr) / 2, yd - 3.5, size=9.5)
    # height, right
    xh = 89.0
    dr.dimension((xh, yt), (xh, yb), ((xr + 2, yt), (xh + 3, yt)), ((xr + 2, yb), (xh + 3, yb)))
    dr.letter("h", 78.5, (yt + yb) / 2 + 5)
    return dr.done()


# ---------------------------------------------------------------- logo

def logo():
    """Abstract mark of the calculator: a pipe in layers of insulation that form a C, over the name."""
    w, h = 78, 72
    c = Canvas(w, h)
    cx, cy = 39.0, 25.0
    gap = 42   # half opening of the rings to the right, degrees
    c.path(arc(cx, cy, 20.5, gap, 360 - gap), stroke=WHITE, width=6.0, cap="butt")
    c.path(arc(cx, cy, 12.5, gap + 12, 360 - gap - 12), stroke=BLUE, width=4.0, cap="butt")
    c.circle(cx, cy, 5.2, fill=WHITE)
    font = StrokeFont(12.0)
    gapx = 2.3
    text = "corvana"
    tw = font.width(text, gapx)
    font.draw(c, text, (w - tw) / 2, 64, WHITE, 2.0, gapx)
    return c


# ---------------------------------------------------------------- catalogue of pictures

OBJECT_TILES = [
    ("truboprovod", tile_truboprovod),
    ("vozduhovod_pramougolniy", tile_vozduhovod_pramougolniy),
    ("vozduhovod_krugliy", tile_vozduhovod_krugliy),
    ("rezervuar", tile_rezervuar),
]
PLACEMENT_TILES = [
    ("na_ulice", tile_na_ulice),
    ("v_pomeshenii", tile_v_pomeshenii),
    ("v_kanale", tile_v_kanale),
    ("v_tonnele", tile_v_tonnele),
]
METHOD_TILES = [
    ("nptp", method_nptp), ("zptp", method_zptp), ("pkvvp", method_pkvvp), ("ztnp", method_ztnp),
    ("zsptv", method_zsptv), ("zvpdvtz", method_zvpdvtz), ("zvonve", method_zvonve), ("pkvvpo", method_pkvvpo),
]
# The pipe and the round duct share one drawing.
OBJECT_DRAWINGS = [
    ("truboprovod", drawing_cylinder),
    ("vozduhovod_krugliy", drawing_cylinder),
    ("vozduhovod_pramougolniy", drawing_box),
    ("rezervuar", drawing_tank),
]
# suffix -> picture size; the picture without suffix is the same as "_100"
DRAWING_SIZES = [("", 92, 94), ("_100", 92, 94), ("_200", 185, 185), ("_300", 276, 276)]


def pictures():
    """Yields (path below images/ without .png, Canvas)."""
    for code, fn in OBJECT_TILES:
        yield "img_tip_objecta/img_tip_objecta_%s_bw" % code, fn(HEADER_NORMAL)
        yield "img_tip_objecta/img_tip_objecta_%s_gb" % code, fn(HEADER_HOVER)
    for code, fn in PLACEMENT_TILES:
        yield "img_razmeshenie_objecta/img_razmeshenie_objecta_%s_bw" % code, fn(HEADER_NORMAL)
        yield "img_razmeshenie_objecta/img_razmeshenie_objecta_%s_gb" % code, fn(HEADER_HOVER)
    for code, fn in METHOD_TILES:
        yield "img_tw_rascheti/img_tw_rascheti_%s_bw" % code, fn(METHOD_NORMAL)
        yield "img_tw_rascheti/img_tw_rascheti_%s_gb" % code, fn(METHOD_HOVER)
    yield "img_tw_rascheti/img_tw_rascheti_spisok_raschetov_gb", spisok_raschetov(METHOD_HOVER)
    for code, fn in OBJECT_DRAWINGS:
        for suffix, w, h in DRAWING_SIZES:
            yield "img_object/img_%s%s" % (code, suffix), fn(w, h)
    yield "logo/cv_logo_prog", logo()


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else OUT
    count = 0
    for name, canvas in pictures():
        path = os.path.join(out, name + ".svg")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as fh:
            fh.write(canvas.svg())
        print("%s %d %d" % (name, canvas.width, canvas.height))
        count += 1
    sys.stderr.write("%d pictures drawn\n" % count)


if __name__ == "__main__":
    main()
