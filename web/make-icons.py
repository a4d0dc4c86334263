#!/usr/bin/env python3
"""Draws the home-screen icons (icon-192.png, icon-512.png) from the shapes of icon.svg: a crescent
moon over two mountain ridges on a deep red ground. Full bleed, so they work as maskable icons.
Usage: make-icons.py OUTPUT_DIR"""
import math
import struct
import sys
import zlib

TOP, BOTTOM = (0x8C, 0x23, 0x23), (0x5A, 0x15, 0x15)
GOLD = (0xE8, 0xC1, 0x70)
FAR, FAR_ALPHA = (0xC2, 0x6B, 0x55), 0.55
NEAR = (0x2A, 0x1A, 0x17)
MOON, CUT = (300, 196, 92), (338, 170, 80)  # centre x, centre y, radius in a 512 square
FAR_RIDGE = [(0, 372), (84, 300), (150, 338), (236, 252), (318, 330), (392, 282), (512, 356)]
NEAR_RIDGE = [(0, 430), (96, 368), (170, 410), (270, 338), (360, 404), (430, 372), (512, 414)]
SUB = 4  # sub-columns per pixel for the ridges' edges


def ridge_height(ridge, x):
    for (x0, y0), (x1, y1) in zip(ridge, ridge[1:]):
        if x0 <= x <= x1:
            return y0 + (y1 - y0) * (x - x0) / (x1 - x0)
    return ridge[-1][1]


def mix(c, d, a):
    return tuple(ci + (di - ci) * a for ci, di in zip(c, d))


def draw(size):
    k = size / 512.0
    rows = []
    far_h = [[ridge_height(FAR_RIDGE, (x + (s + 0.5) / SUB) / k) * k for s in range(SUB)] for x in range(size)]
    near_h = [[ridge_height(NEAR_RIDGE, (x + (s + 0.5) / SUB) / k) * k for s in range(SUB)] for x in range(size)]
    for y in range(size):
        row = bytearray([0])  # filter: none
        t = y / (size - 1)
        ground = mix(TOP, BOTTOM, t)
        for x in range(size):
            c = ground
            px, py = (x + 0.5) / k, (y + 0.5) / k
            moon = min(max(0.5 - (math.hypot(px - MOON[0], py - MOON[1]) - MOON[2]) * k, 0), 1)
            if moon > 0:
                cut = min(max(0.5 - (math.hypot(px - CUT[0], py - CUT[1]) - CUT[2]) * k, 0), 1)
                c = mix(c, GOLD, moon * (1 - cut))
            far = sum(min(max(y + 1 - h, 0), 1) for h in far_h[x]) / SUB
            if far > 0:
                c = mix(c, FAR, far * FAR_ALPHA)
            near = sum(min(max(y + 1 - h, 0), 1) for h in near_h[x]) / SUB
            if near > 0:
                c = mix(c, NEAR, near)
            row += bytes(int(round(v)) for v in c)
        rows.append(bytes(row))
    return rows


def png(size, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)  # 8-bit RGB
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b"")


def main():
    out = sys.argv[1]
    for size in (192, 512):
        with open(f"{out}/icon-{size}.png", "wb") as f:
            f.write(png(size, draw(size)))


if __name__ == "__main__":
    main()
