#!/usr/bin/env python3
"""Writes the seed corpus of the make_pack_frame fuzz target: small PNG frames (a good one,
an opaque one, a truncated one, a one-column one) and a few names."""
import os
import struct
import zlib

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus", "make_pack_frame")


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def png(width, height, pixel):
    rows = b"".join(b"\0" + b"".join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def ring(x, y, w=12, h=8):
    inside = 2 <= x < w - 3 and 2 <= y < h - 2
    return (0, 0, 0, 0) if inside else (120, 70, 30, 255)


def main():
    os.makedirs(HERE, exist_ok=True)
    seeds = {
        "ring.png": png(12, 8, ring),
        "opaque.png": png(12, 8, lambda x, y: (200, 200, 200, 255)),
        "truncated.png": png(12, 8, ring)[:45],
        "one_column.png": png(1, 8, lambda x, y: (0, 0, 0, 0)),
        "name_good.txt": b"rose.png",
        "name_dotdot.txt": b"../evil.png",
    }
    for name, data in seeds.items():
        with open(os.path.join(HERE, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
