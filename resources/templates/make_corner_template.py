#!/usr/bin/env python3
"""Writes corner_templ.m: a grey PNG of an ID-1 card, black, and white outside its four rounded corners."""

import math
import pathlib
import struct
import zlib

# ISO/IEC 7810, in tenths of a millimetre.
WIDTH, HEIGHT, RADIUS = 856, 540, 31.8


def outside(x, y):
    dx = max(RADIUS - min(x + 0.5, WIDTH - x - 0.5), 0)
    dy = max(RADIUS - min(y + 0.5, HEIGHT - y - 0.5), 0)
    return math.hypot(dx, dy) > RADIUS


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


rows = b"".join(b"\0" + bytes(255 * outside(x, y) for x in range(WIDTH)) for y in range(HEIGHT))
pathlib.Path(__file__).with_name("corner_templ.m").write_bytes(
    b"\x89PNG\r\n\x1a\n"
    + chunk(b"IHDR", struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 0, 0, 0, 0))
    + chunk(b"IDAT", zlib.compress(rows, 9))
    + chunk(b"IEND", b"")
)
