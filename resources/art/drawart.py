#!/usr/bin/env python3
"""Draws the program's toolbar images, icons, cursor and pictures as pixel art and writes them
as resource text (resources/images/*.vlr), which the build compiles. Run it after changing a
drawing:  python3 resources/art/drawart.py   (add --png DIR to get PNG previews as well).

Only the Python standard library is used. The drawings share one palette so that they look
alike; every image lists just the colours it uses."""

import math
import os
import struct
import sys
import zlib

PALETTE = {
    '.': None,        # transparent
    'k': '#000000',   # black outline
    'K': '#404040',   # dark grey
    'g': '#808080',   # grey
    'G': '#c0c0c0',   # light grey
    'w': '#ffffff',
    'r': '#d02020',   # red
    'R': '#800000',   # dark red
    'o': '#f08020',   # orange
    'y': '#f0d030',   # yellow
    'Y': '#b08000',   # dark yellow
    'n': '#20a020',   # green
    'N': '#006000',   # dark green
    'b': '#2050d0',   # blue
    'B': '#102080',   # dark blue
    'c': '#40c0e0',   # cyan
    'l': '#a0c8f0',   # light blue
    'm': '#c040c0',   # magenta
    's': '#b07038',   # soil
    'S': '#6a3c16',   # dark soil
    't': '#e8cc88',   # sand
    'u': '#8a9a5a',   # clay olive
    'p': '#8fa3b8',   # pile (concrete)
    'P': '#4a5a70',   # pile shade
}


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [['.'] * w for _ in range(h)]

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def get(self, x, y):
        return self.px[y][x]

    def hline(self, x0, x1, y, c):
        for x in range(min(x0, x1), max(x0, x1) + 1):
            self.set(x, y, c)

    def vline(self, x, y0, y1, c):
        for y in range(min(y0, y1), max(y0, y1) + 1):
            self.set(x, y, c)

    def line(self, x0, y0, x1, y1, c):
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx = 1 if x0 < x1 else -1
        sy = 1 if y0 < y1 else -1
        err = dx + dy
        while True:
            self.set(x0, y0, c)
            if x0 == x1 and y0 == y1:
                break
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def rect(self, x0, y0, x1, y1, c):
        self.hline(x0, x1, y0, c)
        self.hline(x0, x1, y1, c)
        self.vline(x0, y0, y1, c)
        self.vline(x1, y0, y1, c)

    def fill(self, x0, y0, x1, y1, c):
        for y in range(y0, y1 + 1):
            self.hline(x0, x1, y, c)

    def box(self, x0, y0, x1, y1, fillc, edge='k'):
        self.fill(x0, y0, x1, y1, fillc)
        self.rect(x0, y0, x1, y1, edge)

    def poly(self, pts, c):
        """Fills a polygon (even-odd rule, pixel centres)."""
        ys = [p[1] for p in pts]
        for y in range(max(0, math.floor(min(ys))), min(self.h, math.ceil(max(ys)) + 1)):
            yc = y + 0.5
            xs = []
            for i in range(len(pts)):
                (xa, ya), (xb, yb) = pts[i], pts[(i + 1) % len(pts)]
                if (ya <= yc < yb) or (yb <= yc < ya):
                    xs.append(xa + (yc - ya) * (xb - xa) / (yb - ya))
            xs.sort()
            for i in range(0, len(xs) - 1, 2):
                for x in range(math.ceil(xs[i] - 0.5), math.floor(xs[i + 1] - 0.5) + 1):
                    self.set(x, y, c)

    def outline(self, pts, c):
        for i in range(len(pts)):
            (xa, ya), (xb, yb) = pts[i], pts[(i + 1) % len(pts)]
            self.line(round(xa), round(ya), round(xb), round(yb), c)

    def disc(self, cx, cy, r, c):
        for y in range(self.h):
            for x in range(self.w):
                if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r:
                    self.set(x, y, c)

    def circle(self, cx, cy, r, c, a0=0, a1=360):
        steps = max(16, int(r * 12))
        for i in range(steps + 1):
            a = math.radians(a0 + (a1 - a0) * i / steps)
            self.set(int(math.floor(cx + r * math.cos(a))), int(math.floor(cy - r * math.sin(a))), c)

    def ring(self, cx, cy, r, c):
        """A one-pixel circle without gaps."""
        for y in range(self.h):
            for x in range(self.w):
                d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
                if r - 0.5 <= d < r + 0.5:
                    self.set(x, y, c)

    def blit(self, other, ox, oy):
        for y in range(other.h):
            for x in range(other.w):
                if other.px[y][x] != '.':
                    self.set(ox + x, oy + y, other.px[y][x])

    def scaled(self, k):
        out = Canvas(self.w * k, self.h * k)
        for y in range(out.h):
            for x in range(out.w):
                out.px[y][x] = self.px[y // k][x // k]
        return out

    def halo(self, c='w'):
        """Surrounds every drawn pixel with a one-pixel border (for cursors)."""
        add = []
        for y in range(self.h):
            for x in range(self.w):
                if self.px[y][x] == '.':
                    for dx in (-1, 0, 1):
                        for dy in (-1, 0, 1):
                            if 0 <= x + dx < self.w and 0 <= y + dy < self.h and self.px[y + dy][x + dx] not in ('.', c):
                                add.append((x, y))
        for x, y in add:
            self.px[y][x] = c


# ------------------------------------------------------------------------------------------
# A 3 x 5 font for the letters of the pictures (only what they need).
FONT = {
    'X': ['k.k', 'k.k', '.k.', 'k.k', 'k.k'],
    'Y': ['k.k', 'k.k', '.k.', '.k.', '.k.'],
    'Z': ['kkk', '..k', '.k.', 'k..', 'kkk'],
    'u': ['...', 'k.k', 'k.k', 'k.k', 'kkk'],
    'v': ['...', 'k.k', 'k.k', 'k.k', '.k.'],
    'w': ['.....', 'k...k', 'k.k.k', 'k.k.k', '.k.k.'],
    'T': ['kkk', '.k.', '.k.', '.k.', '.k.'],
    'R': ['kk.', 'k.k', 'kk.', 'k.k', 'k.k'],
    'b': ['k..', 'k..', 'kk.', 'k.k', 'kk.'],
    '+': ['...', '.k.', 'kkk', '.k.', '...'],
    '-': ['...', '...', 'kkk', '...', '...'],
    '?': ['kk.', '..k', '.k.', '...', '.k.'],
    'O': ['.k.', 'k.k', 'k.k', 'k.k', '.k.'],
}


def text(cv, x, y, s, c='k', k=1):
    for ch in s:
        g = FONT[ch]
        for j, row in enumerate(g):
            for i, p in enumerate(row):
                if p != '.':
                    cv.fill(x + i * k, y + j * k, x + i * k + k - 1, y + j * k + k - 1, c)
        x += (len(g[0]) + 1) * k


# ------------------------------------------------------------------------------------------
# Motifs shared by several drawings (16 x 16).

def page(cv, x0=2, y0=1, x1=12, y1=14, lines=True):
    """A sheet with a folded corner."""
    cv.box(x0, y0, x1, y1, 'w')
    for i in range(3):
        cv.set(x1 - i, y0, '.')
    cv.line(x1 - 3, y0, x1, y0 + 3, 'k')
    cv.vline(x1 - 3, y0, y0 + 3, 'k')
    cv.hline(x1 - 3, x1, y0 + 3, 'k')
    cv.set(x1 - 2, y0 + 2, 'G'); cv.set(x1 - 2, y0 + 1, 'G'); cv.set(x1 - 1, y0 + 2, 'G')
    if lines:
        for y in range(y0 + 5, y1 - 1, 2):
            cv.hline(x0 + 2, x1 - 2, y, 'G')


def soil_bands(cv, x0, y0, x1, y1):
    colours = ['t', 's', 'u', 'S']
    hgt = y1 - y0 + 1
    for i, c in enumerate(colours):
        a = y0 + hgt * i // 4
        b = y0 + hgt * (i + 1) // 4 - 1
        cv.fill(x0, a, x1, b, c)
    cv.rect(x0, y0, x1, y1, 'k')


def pile(cv, x, y0, y1, w=2):
    cv.fill(x, y0, x + w - 1, y1, 'p')
    cv.vline(x + w - 1, y0, y1, 'P')


def cap(cv, x0, y0, x1, y1):
    cv.box(x0, y0, x1, y1, 'G', 'K')
    cv.hline(x0 + 1, x1 - 1, y0 + 1, 'w')


def arrow_down(cv, x, y0, y1, c='b'):
    cv.vline(x, y0, y1 - 1, c)
    cv.vline(x + 1, y0, y1 - 1, c)
    cv.hline(x - 2, x + 3, y1 - 2, c)
    cv.hline(x - 1, x + 2, y1 - 1, c)
    cv.hline(x, x + 1, y1, c)


def arrow(cv, direction, c='b', edge='B'):
    """A bold arrow filling most of the 16 x 16 cell."""
    pts = [(8, 1), (15, 8), (11, 8), (11, 15), (5, 15), (5, 8), (1, 8)]
    rot = {'up': lambda p: p,
           'down': lambda p: (16 - p[0], 16 - p[1]),
           'left': lambda p: (p[1], 16 - p[0]),
           'right': lambda p: (16 - p[1], p[0])}[direction]
    pts = [rot(p) for p in pts]
    cv.poly(pts, c)
    cv.outline([(min(15, x), min(15, y)) for x, y in pts], edge)


def cube(cv, face=None, x0=2, y0=1):
    """An isometric-ish cube; face names the side drawn highlighted."""
    front = [(x0, y0 + 4), (x0 + 8, y0 + 4), (x0 + 8, y0 + 13), (x0, y0 + 13)]
    top = [(x0, y0 + 4), (x0 + 4, y0), (x0 + 12, y0), (x0 + 8, y0 + 4)]
    side = [(x0 + 8, y0 + 4), (x0 + 12, y0), (x0 + 12, y0 + 9), (x0 + 8, y0 + 13)]
    cv.poly(front, 'y' if face == 'front' else 'l')
    cv.poly(top, 'y' if face == 'top' else 'w')
    cv.poly(side, 'y' if face == 'side' else 'c')
    for p in (front, top, side):
        cv.outline(p, 'B')


def magnifier(cv, sign=None):
    cv.disc(6.5, 6.5, 5, 'l')
    cv.ring(6.5, 6.5, 5, 'k')
    for i in range(4):
        cv.set(10 + i, 11 + i, 'K'); cv.set(11 + i, 11 + i, 'K'); cv.set(11 + i, 10 + i, 'K')
    if sign in ('+', '-'):
        cv.hline(4, 9, 6, 'k'); cv.hline(4, 9, 7, 'k')
    if sign == '+':
        cv.vline(6, 4, 9, 'k'); cv.vline(7, 4, 9, 'k')
    if sign == 'reset':
        cv.rect(4, 4, 9, 9, 'k')


def table_lines(cv, x0, y0, x1, y1):
    cv.box(x0, y0, x1, y1, 'w')
    cv.fill(x0 + 1, y0 + 1, x1 - 1, y0 + 2, 'l')
    for y in range(y0 + 4, y1, 2):
        cv.hline(x0 + 2, x1 - 2, y, 'g')


def axes(cv, x0=2, y0=14, x1=14, y1=1):
    cv.vline(x0, y1, y0, 'k')
    cv.hline(x0, x1, y0, 'k')
    cv.set(x0 - 1, y1 + 1, 'k'); cv.set(x0 + 1, y1 + 1, 'k')
    cv.set(x1 - 1, y0 - 1, 'k'); cv.set(x1 - 1, y0 + 1, 'k')


def curve(cv, f, x0, x1, c):
    prev = None
    for x in range(x0, x1 + 1):
        y = round(f(x))
        if prev is not None:
            cv.line(x - 1, prev, x, y, c)
        prev = y


def depth_plot(cv, c='r'):
    """A result along the pile: depth downwards, the value drawn as a filled diagram."""
    cv.box(1, 0, 14, 15, 'w', 'g')
    pts = [(5 + round(7 * math.sin(math.pi * (y - 1) / 10) * math.exp(-(y - 1) / 9)), y) for y in range(1, 15)]
    for x, y in pts:
        if x > 5:
            cv.hline(6, x, y, 'l' if c == 'b' else 'y')
        elif x < 5:
            cv.hline(x, 4, y, 'l' if c == 'b' else 'y')
    for (xa, ya), (xb, yb) in zip(pts, pts[1:]):
        cv.line(xa, ya, xb, yb, c)
    cv.vline(5, 1, 14, 'k')


def gear(cv, cx=8, cy=8, c='g'):
    for k in range(8):
        a = k * math.pi / 4
        for r in (5.2, 6.3):
            cv.disc(cx + r * math.cos(a), cy + r * math.sin(a), 1.2, c)
    cv.disc(cx, cy, 5, c)
    cv.disc(cx, cy, 2, '.')
    cv.ring(cx, cy, 2, 'K')


def padlock(cv, open_=True):
    cv.box(3, 8, 12, 14, 'y', 'Y')
    cv.set(7, 10, 'k'); cv.set(8, 10, 'k'); cv.vline(7, 11, 12, 'k'); cv.vline(8, 11, 12, 'k')
    left = 5 if not open_ else 8
    cv.vline(5 if not open_ else 8, 4, 7, 'K')
    cv.vline(10 if not open_ else 13, 4 if open_ else 4, 7 if not open_ else 5, 'K')
    cx = (left + (10 if not open_ else 13)) / 2
    cv.hline(left + 1, (10 if not open_ else 13) - 1, 2, 'K')
    cv.set(left, 3, 'K'); cv.set(10 if not open_ else 13, 3, 'K')
    _ = cx


# ------------------------------------------------------------------------------------------
# Toolbar buttons, by command id.

def b_new():
    cv = Canvas(16, 16); page(cv, lines=False)
    cv.set(13, 9, 'y'); cv.set(13, 11, 'y'); cv.set(12, 10, 'y'); cv.set(14, 10, 'y'); cv.set(13, 10, 'o')
    return cv


def b_open():
    cv = Canvas(16, 16)
    cv.box(1, 4, 13, 13, 'Y', 'K')
    cv.box(1, 3, 6, 4, 'Y', 'K')
    cv.poly([(3, 7), (15.5, 7), (13.5, 14), (1, 14)], 'y')
    cv.outline([(3, 7), (15, 7), (13, 13), (1, 13)], 'K')
    return cv


def floppy(cv):
    cv.box(1, 1, 14, 14, 'b', 'B')
    cv.box(4, 1, 11, 6, 'w', 'B')
    cv.fill(9, 2, 10, 5, 'B')
    cv.box(3, 9, 12, 14, 'G', 'B')
    cv.hline(5, 10, 11, 'g')


def b_save():
    cv = Canvas(16, 16); floppy(cv); return cv


def b_save_as():
    cv = Canvas(16, 16); floppy(cv)
    cv.line(15, 6, 9, 12, 'o'); cv.line(15, 7, 10, 12, 'o'); cv.line(14, 6, 9, 11, 'R')
    cv.set(8, 13, 'k'); cv.set(9, 13, 'k')
    return cv


def b_print():
    cv = Canvas(16, 16)
    cv.box(4, 1, 11, 6, 'w')
    cv.box(1, 6, 14, 12, 'G', 'K')
    cv.hline(2, 13, 7, 'w')
    cv.set(12, 9, 'n')
    cv.box(4, 10, 11, 15, 'w')
    cv.hline(5, 10, 12, 'g'); cv.hline(5, 9, 14, 'g')
    return cv


def b_title():
    cv = Canvas(16, 16); page(cv, lines=False)
    cv.fill(4, 4, 8, 5, 'B'); cv.fill(6, 4, 6, 10, 'B'); cv.fill(5, 6, 7, 10, '.'); cv.vline(6, 6, 10, 'B')
    cv.fill(5, 4, 7, 5, 'B')
    for y in (8, 10, 12):
        cv.hline(8, 10, y, 'g')
    return cv


def b_settings():
    cv = Canvas(16, 16)
    for i, (x, k) in enumerate(((3, 5), (8, 10), (13, 7))):
        cv.vline(x, 1, 14, 'K')
        cv.box(x - 2, k - 1, x + 2, k + 1, 'l', 'B')
    return cv


def b_section():
    cv = Canvas(16, 16)
    cv.disc(8, 8, 7, 'p')
    cv.ring(8, 8, 7, 'P')
    cv.disc(8, 8, 3.5, '.')
    cv.ring(8, 8, 3.5, 'P')
    cv.hline(0, 15, 8, 'r')
    cv.set(0, 7, 'r'); cv.set(15, 7, 'r'); cv.set(0, 9, 'r'); cv.set(15, 9, 'r')
    return cv


def plan_dots(cv, hi=None):
    cv.box(1, 1, 14, 14, 'w', 'g')
    for i, x in enumerate((3, 7, 11)):
        for j, y in enumerate((3, 7, 11)):
            c = 'r' if (i, j) == hi else 'P'
            cv.fill(x, y, x + 1, y + 1, c)
            if (i, j) == hi:
                cv.rect(x - 1, y - 1, x + 2, y + 2, 'R')


def b_layout():
    cv = Canvas(16, 16)
    pile(cv, 2, 3, 14); pile(cv, 7, 3, 14); pile(cv, 12, 3, 14)
    cap(cv, 0, 0, 15, 3)
    cv.hline(1, 15, 14, 'r'); cv.set(1, 13, 'r'); cv.set(15, 13, 'r'); cv.set(1, 15, 'r'); cv.set(15, 15, 'r')
    return cv


def b_connection():
    cv = Canvas(16, 16)
    cap(cv, 1, 1, 14, 6)
    pile(cv, 6, 5, 15, 4)
    cv.disc(8, 6, 2.2, 'r'); cv.ring(8, 6, 2.2, 'R')
    return cv


def b_soil():
    cv = Canvas(16, 16); soil_bands(cv, 0, 1, 15, 14); return cv


def b_cap_load():
    cv = Canvas(16, 16)
    cap(cv, 1, 10, 14, 14)
    arrow_down(cv, 7, 0, 9, 'r')
    return cv


def b_cyclic():
    cv = Canvas(16, 16)
    curve(cv, lambda x: 8 - 5 * math.sin((x - 1) * math.pi / 6.5), 1, 14, 'b')
    curve(cv, lambda x: 9 - 5 * math.sin((x - 1) * math.pi / 6.5), 1, 14, 'b')
    cv.hline(0, 15, 8, 'g')
    return cv


def b_group_factors():
    cv = Canvas(16, 16)
    cv.disc(5.5, 8, 4.5, 'l'); cv.ring(5.5, 8, 4.5, 'B')
    cv.disc(10.5, 8, 4.5, 'y'); cv.ring(10.5, 8, 4.5, 'Y')
    for y in range(16):
        for x in range(16):
            if math.hypot(x + 0.5 - 5.5, y + 0.5 - 8) < 4 and math.hypot(x + 0.5 - 10.5, y + 0.5 - 8) < 4:
                cv.set(x, y, 'n')
    cv.disc(5.5, 8, 1.3, 'P'); cv.disc(10.5, 8, 1.3, 'P')
    return cv


def b_view(face):
    def make():
        cv = Canvas(16, 16); cube(cv, face); return cv
    return make


def b_unlock():
    cv = Canvas(16, 16); padlock(cv, True); return cv


def b_run():
    cv = Canvas(16, 16)
    cv.poly([(3, 1), (14, 8), (3, 15)], 'n')
    cv.outline([(3, 1), (14, 8), (3, 14)], 'N')
    return cv


def b_help():
    cv = Canvas(16, 16)
    cv.disc(8, 8, 7.5, 'b'); cv.ring(8, 8, 7.2, 'B')
    text(cv, 5, 3, '?', 'w', 2)
    return cv


def summary(motif):
    def make():
        cv = Canvas(16, 16)
        table_lines(cv, 5, 1, 15, 15)
        motif(cv)
        return cv
    return make


def m_soil(cv):
    soil_bands(cv, 0, 3, 5, 13)


def m_pile(cv):
    cap(cv, 0, 2, 5, 4)
    pile(cv, 2, 5, 14)


def m_load(cv):
    arrow_down(cv, 2, 2, 13, 'r')


def b_report():
    cv = Canvas(16, 16); page(cv)
    cv.fill(4, 3, 7, 4, 'b')
    cv.fill(10, 10, 14, 15, 'y'); cv.rect(10, 10, 14, 15, 'Y')
    cv.line(11, 14, 14, 11, 'R')
    return cv


def b_pile_top():
    cv = Canvas(16, 16)
    pile(cv, 3, 6, 15, 3)
    cv.hline(1, 7, 6, 'K')
    arrow_down(cv, 3, 0, 5, 'r')
    table_lines(cv, 8, 3, 15, 14)
    return cv


def b_cap_deform():
    cv = Canvas(16, 16)
    bands = ['b', 'c', 'n', 'y', 'o', 'r']
    for y in range(2, 14):
        for x in range(1, 15):
            v = math.hypot(x - 12, y - 11) / 2.6
            cv.set(x, y, bands[max(0, min(5, 5 - int(v)))])
    cv.rect(1, 2, 14, 13, 'k')
    return cv


def b_group_results():
    cv = Canvas(16, 16); depth_plot(cv, 'b'); return cv


def b_py():
    cv = Canvas(16, 16); axes(cv)
    curve(cv, lambda x: 13 - 10 * (1 - math.exp(-(x - 2) / 2.5)), 2, 14, 'r')
    return cv


def b_settlement():
    cv = Canvas(16, 16); axes(cv)
    curve(cv, lambda x: 13 - 10 * math.sqrt(max(0, x - 2) / 12), 2, 14, 'b')
    curve(cv, lambda x: 13 - 6 * (1 - math.exp(-(x - 2) / 2)), 2, 14, 'r')
    return cv


def b_3d_settings():
    cv = Canvas(16, 16); cube(cv, None, 0, 0)
    gear(cv, 11, 11, 'g'); cv.disc(11, 11, 1.5, '.'); cv.ring(11, 11, 1.5, 'K')
    return cv


def b_display_soil():
    cv = Canvas(16, 16)
    front = [(1, 5), (10, 5), (10, 15), (1, 15)]
    soil_bands(cv, 1, 5, 10, 15)
    top = [(1, 5), (5, 1), (14, 1), (10, 5)]
    cv.poly(top, 't'); cv.outline(top, 'k')
    side = [(10, 5), (14, 1), (14, 11), (10, 15)]
    cv.poly(side, 'S'); cv.outline(side, 'k')
    _ = front
    return cv


def b_select():
    cv = Canvas(16, 16)
    pts = [(3, 1), (3, 13), (6, 10), (9, 15), (11, 14), (8, 9), (12, 9)]
    cv.poly(pts, 'w'); cv.outline(pts, 'k')
    return cv


def b_pan():
    cv = Canvas(16, 16)
    cv.hline(2, 13, 7, 'B'); cv.hline(2, 13, 8, 'B')
    cv.vline(7, 2, 13, 'B'); cv.vline(8, 2, 13, 'B')
    for d in range(1, 4):
        cv.vline(2 + d - 1, 7 - d + 1, 8 + d - 1, 'B')
        cv.vline(13 - d + 1, 7 - d + 1, 8 + d - 1, 'B')
        cv.hline(7 - d + 1, 8 + d - 1, 2 + d - 1, 'B')
        cv.hline(7 - d + 1, 8 + d - 1, 13 - d + 1, 'B')
    return cv


def rotate_arrow(cv, cx, cy, r, c, thick=2, head=3):
    """An open circle turning clockwise, its head at the upper right."""
    a0 = 50
    for t in range(thick):
        cv.circle(cx, cy, r - t, c, a0 + 25, a0 + 330)
    a = math.radians(a0)
    rm = r - (thick - 1) / 2
    px, py = cx + rm * math.cos(a), cy - rm * math.sin(a)
    tx, ty = math.sin(a), math.cos(a)          # clockwise tangent on the screen
    nx, ny = math.cos(a), -math.sin(a)         # outward normal
    cv.poly([(px + tx * head * 1.4, py + ty * head * 1.4),
             (px + nx * head - tx * 0.5, py + ny * head - ty * 0.5),
             (px - nx * head - tx * 0.5, py - ny * head - ty * 0.5)], c)


def b_rotate():
    cv = Canvas(16, 16); rotate_arrow(cv, 7.5, 8.5, 6, 'B', 2, 3.5); return cv


def b_move(direction):
    def make():
        cv = Canvas(16, 16); arrow(cv, direction); return cv
    return make


def b_zoom(sign):
    def make():
        cv = Canvas(16, 16); magnifier(cv, sign); return cv
    return make


def b_copy():
    cv = Canvas(16, 16)
    cv.box(1, 1, 10, 11, 'w', 'K')
    cv.box(5, 4, 14, 14, 'w', 'K')
    cube_small = Canvas(8, 8)
    cube_small.poly([(0, 3), (5, 3), (5, 7), (0, 7)], 'l')
    cube_small.poly([(0, 3), (2, 1), (7, 1), (5, 3)], 'w')
    cube_small.poly([(5, 3), (7, 1), (7, 5), (5, 7)], 'c')
    cube_small.outline([(0, 3), (5, 3), (5, 7), (0, 7)], 'B')
    cube_small.outline([(0, 3), (2, 1), (7, 1), (5, 3)], 'B')
    cube_small.outline([(5, 3), (7, 1), (7, 5), (5, 7)], 'B')
    cv.blit(cube_small, 6, 5)
    return cv


BUTTONS = {
    40126: b_new, 40118: b_open, 40117: b_save, 40116: b_save_as, 40125: b_print,
    40106: b_title, 40113: b_settings, 40147: b_section, 40114: b_layout, 40119: b_connection,
    40111: b_soil, 40112: b_cap_load, 40123: b_cyclic, 40120: b_group_factors,
    40144: b_view(None), 40124: b_view('front'), 40140: b_view('side'), 40141: b_view('top'),
    40146: b_unlock, 40108: b_run, 40105: b_help,
    40101: summary(m_soil), 40104: summary(m_pile), 40145: summary(m_load), 40148: b_report,
    40121: b_pile_top, 40137: b_cap_deform, 40103: b_group_results, 40110: b_py, 40107: b_settlement,
    40127: b_3d_settings, 40129: b_display_soil, 40139: b_select, 40109: b_pan, 40122: b_rotate,
    40132: b_move('up'), 40115: b_move('down'), 40128: b_move('left'), 40130: b_move('right'),
    40135: b_zoom('+'), 40133: b_zoom('-'), 40131: b_zoom('reset'), 40134: b_copy,
}

# ------------------------------------------------------------------------------------------
# Icons (16 x 16 title-bar icons), by resource id.


def i_program():
    cv = Canvas(16, 16)
    soil_bands(cv, 0, 6, 15, 15)
    cv.rect(0, 6, 15, 15, 'S')
    for x in (2, 7, 12):
        pile(cv, x, 4, 14)
    cap(cv, 0, 2, 15, 5)
    return cv


def i_soil_loading():
    cv = Canvas(16, 16)
    soil_bands(cv, 0, 5, 15, 15)
    pile(cv, 7, 3, 13)
    arrow_down(cv, 7, 0, 4, 'r')
    return cv


def i_load_table():
    # A dark red block with a blue arrow pointing right above it.
    cv = Canvas(16, 16)
    cv.box(2, 9, 13, 14, 'R', 'k')
    cv.fill(1, 3, 10, 4, 'b')
    cv.poly([(10, 0.5), (15, 4), (10, 7.5)], 'b')
    return cv


def i_cyclic():
    cv = Canvas(16, 16)
    cv.hline(2, 13, 5, 'b'); cv.hline(2, 13, 6, 'b')
    cv.poly([(12, 2), (15.5, 5.5), (12, 9)], 'b')
    cv.hline(2, 13, 10, 'r'); cv.hline(2, 13, 11, 'r')
    cv.poly([(4, 7), (0.5, 10.5), (4, 14)], 'r')
    return cv


def i_analyze():
    cv = Canvas(16, 16)
    cv.poly([(2, 1), (11, 6), (2, 11)], 'n'); cv.outline([(2, 1), (11, 6), (2, 11)], 'N')
    cv.box(1, 12, 14, 15, 'w', 'K')
    cv.fill(2, 13, 9, 14, 'n')
    return cv


def i_axes():
    cv = Canvas(16, 16)
    cv.line(5, 11, 15, 11, 'r'); cv.set(14, 10, 'r'); cv.set(14, 12, 'r')
    cv.line(5, 11, 5, 0, 'n'); cv.set(4, 1, 'n'); cv.set(6, 1, 'n')
    cv.line(5, 11, 0, 15, 'b'); cv.set(1, 13, 'b'); cv.set(2, 15, 'b')
    return cv


def i_soil_summary():
    cv = Canvas(16, 16)
    table_lines(cv, 1, 1, 14, 14)
    for i, c in enumerate('tsuS'):
        cv.fill(2, 4 + 2 * i, 4, 5 + 2 * i, c)
    return cv


def i_pile_summary():
    cv = Canvas(16, 16)
    table_lines(cv, 1, 1, 14, 14)
    pile(cv, 3, 4, 12)
    return cv


def i_load_summary():
    cv = Canvas(16, 16)
    table_lines(cv, 1, 1, 14, 14)
    arrow_down(cv, 3, 4, 12, 'r')
    return cv


def i_pile_head_results():
    cv = Canvas(16, 16)
    plan_dots(cv, (1, 1))
    return cv


def i_graph(single):
    def make():
        cv = Canvas(16, 16)
        cv.box(0, 0, 15, 15, 'w', 'g')
        axes(cv, 2, 13, 14, 2)
        curve(cv, lambda x: 12 - 9 * (1 - math.exp(-(x - 2) / 3)), 2, 14, 'r')
        if not single:
            curve(cv, lambda x: 12 - 6 * (1 - math.exp(-(x - 2) / 4)), 2, 14, 'b')
            curve(cv, lambda x: 12 - 3 * (1 - math.exp(-(x - 2) / 5)), 2, 14, 'n')
        return cv
    return make


def i_document():
    cv = Canvas(16, 16); page(cv); return cv


def i_copying():
    cv = Canvas(16, 16)
    cv.box(1, 1, 9, 11, 'w', 'K')
    cv.box(6, 4, 14, 14, 'w', 'K')
    for y in (7, 9, 11):
        cv.hline(8, 12, y, 'g')
    return cv


ICONS = {
    2001: i_document, 2003: b_3d_settings, 2005: i_soil_loading, 2007: b_soil, 2009: lambda: plan(),
    2011: i_copying, 2013: i_graph(True), 2015: i_graph(False), 2022: b_title, 2024: b_settings,
    2026: i_load_table, 2028: i_cyclic, 2030: b_group_results, 2032: b_py, 2034: i_analyze,
    2036: b_connection, 2038: b_group_factors, 2042: i_axes, 2043: i_soil_summary,
    2044: i_pile_summary, 2049: i_pile_head_results, 2050: i_load_summary, 2051: b_cap_deform,
    2052: b_settlement, 2053: b_section,
    # The two graph buttons of the pile cap results show their pictures from the start, so that
    # the toolkit gives them their texts as tool tips.
    1443: i_graph(True), 1444: i_graph(False),
}


def plan():
    cv = Canvas(16, 16); plan_dots(cv); return cv


# ------------------------------------------------------------------------------------------
# The rotate cursor and the coordinate-system picture.

def rotate_cursor():
    cv = Canvas(32, 32)
    rotate_arrow(cv, 16, 16.5, 10, 'k', 3, 5)
    cv.set(15, 16, 'k'); cv.set(16, 16, 'k'); cv.set(16, 15, 'k'); cv.set(15, 15, 'k')
    cv.halo('w')
    return cv


def coordinate_picture():
    W, H = 300, 220
    cv = Canvas(W, H)
    cv.fill(0, 0, W - 1, H - 1, 'w')
    # ground and soil
    cv.fill(0, 96, W - 1, H - 1, 't')
    for x in range(0, W, 6):
        cv.set(x, 97, 's'); cv.set(x + 3, 99, 's')
    cv.hline(0, W - 1, 95, 'S')
    # pile cap (oblique box)
    ox, oy, dx, dy = 60, 70, 22, -14
    front = [(ox, oy), (ox + 150, oy), (ox + 150, oy + 20), (ox, oy + 20)]
    top = [(ox, oy), (ox + dx, oy + dy), (ox + 150 + dx, oy + dy), (ox + 150, oy)]
    side = [(ox + 150, oy), (ox + 150 + dx, oy + dy), (ox + 150 + dx, oy + 20 + dy), (ox + 150, oy + 20)]
    cv.poly(front, 'G'); cv.poly(top, 'w'); cv.poly(side, 'g')
    for p in (front, top, side):
        cv.outline(p, 'K')
    # a vertical pile and a battered pile
    cv.fill(92, 90, 99, 200, 'p'); cv.vline(99, 90, 200, 'P'); cv.rect(92, 90, 99, 200, 'P')
    bat = [(165, 90), (173, 90), (203, 200), (195, 200)]
    cv.poly(bat, 'p'); cv.outline(bat, 'P')
    # batter: horizontal run against depth
    cv.line(169, 140, 169, 196, 'r'); cv.line(169, 196, 184, 196, 'r')
    text(cv, 140, 178, 'Xb', 'r', 2)
    # global axes at the origin on the cap's top face
    gx, gy = 62, 48
    cv.line(gx, gy, gx + 44, gy, 'r'); cv.poly([(gx + 44, gy - 4), (gx + 52, gy + 0.5), (gx + 44, gy + 5)], 'r')
    cv.line(gx, gy, gx, gy - 32, 'n'); cv.poly([(gx - 4, gy - 30), (gx + 0.5, gy - 38), (gx + 5, gy - 30)], 'n')
    cv.line(gx, gy, gx - 24, gy + 22, 'b'); cv.poly([(gx - 21, gy + 16), (gx - 30, gy + 27), (gx - 16, gy + 22)], 'b')
    cv.disc(gx + 0.5, gy + 0.5, 2.5, 'k')
    text(cv, gx + 54, gy - 2, 'X', 'r', 2)
    text(cv, gx + 8, gy - 42, 'Y', 'n', 2)
    text(cv, gx - 40, gy + 22, 'Z', 'b', 2)
    # local axes of the vertical pile at its head: u along the pile downwards, w = +x, v = -z
    lx, ly = 96, 122
    cv.line(lx, ly, lx, ly + 36, 'm'); cv.poly([(lx - 4, ly + 32), (lx + 0.5, ly + 40), (lx + 5, ly + 32)], 'm')
    cv.line(lx, ly, lx + 34, ly, 'm'); cv.poly([(lx + 32, ly - 4), (lx + 40, ly + 0.5), (lx + 32, ly + 5)], 'm')
    cv.line(lx, ly, lx + 18, ly - 16, 'm'); cv.poly([(lx + 14, ly - 18), (lx + 23, ly - 21), (lx + 20, ly - 12)], 'm')
    text(cv, lx - 14, ly + 32, 'u', 'm', 2)
    text(cv, lx + 42, ly - 4, 'w', 'm', 2)
    text(cv, lx + 24, ly - 32, 'v', 'm', 2)
    cv.rect(0, 0, W - 1, H - 1, 'K')
    return cv


# ------------------------------------------------------------------------------------------
# The text editor's toolbar strips (32109 small, 32117 large: new, open, save, print, find, cut,
# copy, paste, undo, redo; 32108 and 32116: bold, italic, underline, three alignments, bullets)
# and the icon of the command line's "Go" button (32137).

def e_page(cv):
    page(cv)


def e_find():
    cv = Canvas(16, 16); magnifier(cv); return cv


def e_cut():
    cv = Canvas(16, 16)
    cv.line(4, 1, 9, 9, 'K'); cv.line(11, 1, 6, 9, 'K')
    cv.ring(4.5, 12, 2.5, 'r'); cv.ring(11.5, 12, 2.5, 'r')
    return cv


def e_copy():
    cv = Canvas(16, 16)
    cv.box(1, 1, 9, 11, 'w', 'K'); cv.hline(3, 7, 4, 'g'); cv.hline(3, 7, 6, 'g')
    cv.box(6, 4, 14, 14, 'w', 'K'); cv.hline(8, 12, 7, 'g'); cv.hline(8, 12, 9, 'g'); cv.hline(8, 12, 11, 'g')
    return cv


def e_paste():
    cv = Canvas(16, 16)
    cv.box(1, 2, 11, 14, 'Y', 'K')
    cv.box(4, 1, 8, 3, 'G', 'K')
    cv.box(6, 6, 14, 15, 'w', 'K'); cv.hline(8, 12, 9, 'g'); cv.hline(8, 12, 11, 'g')
    return cv


def e_turn(back):
    cv = Canvas(16, 16)
    cv.circle(8, 9, 5, 'b', 0, 180)
    cv.circle(8, 9, 4, 'b', 0, 180)
    tip = 3 if back else 13
    cv.poly([(tip - 3, 8), (tip + 3.5, 8), (tip + 0.5, 12)], 'b')
    return cv


def e_letter(rows, c='k'):
    cv = Canvas(16, 16)
    for y, row in enumerate(rows):
        for x, ch in enumerate(row):
            if ch != '.':
                cv.set(3 + x, 2 + y, c)
    return cv


E_BOLD = ['kkkkkk...', '.kk..kk..', '.kk..kk..', '.kkkkk...', '.kk..kk..', '.kk..kk..', '.kk..kk..', 'kkkkkk...']
E_ITALIC = ['...kkkk..', '....kk...', '....kk...', '...kk....', '...kk....', '..kk.....', '..kk.....', '.kkkk....']
E_UNDER = ['kk...kk..', '.k....k..', '.k....k..', '.k....k..', '.k....k..', '.k....k..', '..kkkk...', '.........',
           'kkkkkkkk.']


def e_align(where):
    cv = Canvas(16, 16)
    widths = [12, 8, 12, 6, 12, 8]
    for i, w in enumerate(widths):
        x0 = 2 if where == 'l' else 14 - w if where == 'r' else 8 - w // 2
        cv.hline(x0, x0 + w - 1, 2 + 2 * i, 'K')
    return cv


def e_bullets():
    cv = Canvas(16, 16)
    for y in (3, 8, 13):
        cv.fill(2, y - 1, 3, y, 'b')
        cv.hline(6, 14, y, 'K')
    return cv


def e_go():
    cv = Canvas(16, 16)
    cv.poly([(2, 6), (9, 6), (9, 2), (15, 8), (9, 14), (9, 10), (2, 10)], 'n')
    cv.outline([(2, 6), (9, 6), (9, 2), (15, 8), (9, 14), (9, 10), (2, 10)], 'N')
    return cv


EDITOR_STANDARD = [b_new, b_open, b_save, b_print, e_find, e_cut, e_copy, e_paste, lambda: e_turn(True),
                   lambda: e_turn(False), lambda: e_letter(['k' * 8])]
EDITOR_FORMAT = [lambda: e_letter(E_BOLD), lambda: e_letter(E_ITALIC), lambda: e_letter(E_UNDER),
                 lambda: e_align('l'), lambda: e_align('c'), lambda: e_align('r'), e_bullets]


def strip(fns, k):
    cells = [f().scaled(k) if k > 1 else f() for f in fns]
    out = Canvas(sum(c.w for c in cells), cells[0].h)
    x = 0
    for c in cells:
        out.blit(c, x, 0)
        x += c.w
    return out


# ------------------------------------------------------------------------------------------
# Output

def emit(kind, key, cv, extra=''):
    used = []
    for row in cv.px:
        for c in row:
            if c not in used:
                used.append(c)
    used.sort(key=lambda c: list(PALETTE).index(c))
    lines = [f'{kind} {key} {cv.w} {cv.h}{extra}']
    for c in used:
        lines.append(f'  colour {c} {PALETTE[c] or "none"}')
    lines.append('  pixels')
    for row in cv.px:
        lines.append('  ' + ''.join(row))
    lines.append('end')
    return '\n'.join(lines) + '\n'


def png(path, cv, scale):
    rows = []
    for row in cv.px:
        line = bytearray([0])
        for c in row:
            col = PALETTE[c]
            rgba = (255, 0, 255, 0) if col is None else (int(col[1:3], 16), int(col[3:5], 16), int(col[5:7], 16), 255)
            line += bytes(rgba) * scale
        rows += [bytes(line)] * scale
    raw = b''.join(rows)

    def chunk(t, d):
        return struct.pack('>I', len(d)) + t + d + struct.pack('>I', zlib.crc32(t + d) & 0xffffffff)
    data = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', cv.w * scale, cv.h * scale, 8, 6, 0, 0, 0))
    data += chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b'')
    with open(path, 'wb') as f:
        f.write(data)


def sheet(items, cols, scale):
    """All images of a kind on one preview sheet (on a light grey ground)."""
    cell = max(max(cv.w, cv.h) for _, cv in items) + 4
    rows = (len(items) + cols - 1) // cols
    out = Canvas(cols * cell, rows * cell)
    out.fill(0, 0, out.w - 1, out.h - 1, 'G')
    for i, (_, cv) in enumerate(items):
        out.blit(cv, (i % cols) * cell + 2, (i // cols) * cell + 2)
    return out, scale


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    outdir = os.path.join(os.path.dirname(here), 'images')
    os.makedirs(outdir, exist_ok=True)
    head = '# Generated by resources/art/drawart.py; edit the drawings there, not here.\n\n'

    buttons = [(k, f()) for k, f in sorted(BUTTONS.items())]
    with open(os.path.join(outdir, 'buttons.vlr'), 'w') as f:
        f.write(head + '\n'.join(emit('button', k, cv) for k, cv in buttons))

    icons = []
    prog = i_program()
    icons.append(('icon1', prog))
    icons.append(('icon1', prog.scaled(2)))
    icons.append(('icon1', prog.scaled(3)))
    for k, fn in sorted(ICONS.items()):
        icons.append((k, fn()))
    icons.append((2002, i_document().scaled(2)))
    with open(os.path.join(outdir, 'icons.vlr'), 'w') as f:
        f.write(head + '\n'.join(emit('icon', k, cv) for k, cv in icons))

    cur = rotate_cursor()
    with open(os.path.join(outdir, 'cursors.vlr'), 'w') as f:
        f.write(head + emit('cursor', 2047, cur, ' hotspot 16 16'))

    pic = coordinate_picture()
    with open(os.path.join(outdir, 'pictures.vlr'), 'w') as f:
        f.write(head + emit('bitmap', 2040, pic))

    with open(os.path.join(outdir, 'editor.vlr'), 'w') as f:
        f.write(head + '\n'.join([emit('bitmap', 32109, strip(EDITOR_STANDARD, 1)),
                                  emit('bitmap', 32117, strip(EDITOR_STANDARD, 2)),
                                  emit('bitmap', 32108, strip(EDITOR_FORMAT, 1)),
                                  emit('bitmap', 32116, strip(EDITOR_FORMAT, 2)),
                                  emit('icon', 32137, e_go())]))

    # The grid editing window's toolbar strips share the editor's first eight drawings.
    with open(os.path.join(outdir, 'gridwindow.vlr'), 'w') as f:
        f.write(head + '\n'.join([emit('bitmap', 32110, strip(EDITOR_STANDARD[:8], 1)),
                                  emit('bitmap', 32118, strip(EDITOR_STANDARD[:8], 2))]))

    if '--png' in sys.argv:
        d = sys.argv[sys.argv.index('--png') + 1]
        os.makedirs(d, exist_ok=True)
        s, k = sheet(buttons, 11, 6)
        png(os.path.join(d, 'buttons.png'), s, k)
        s, k = sheet([i for i in icons if i[1].w == 16], 9, 6)
        png(os.path.join(d, 'icons.png'), s, k)
        png(os.path.join(d, 'icon1-48.png'), icons[2][1], 3)
        png(os.path.join(d, 'cursor.png'), cur, 6)
        png(os.path.join(d, 'picture2040.png'), pic, 2)
        png(os.path.join(d, 'editor.png'), strip(EDITOR_STANDARD + EDITOR_FORMAT + [e_go], 1), 6)


if __name__ == '__main__':
    main()
