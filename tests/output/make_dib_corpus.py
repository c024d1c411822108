#!/usr/bin/env python3
"""Writes the seed corpus of the DIB reader's fuzz target into tests/fuzz/corpus/dib/.

Run from anywhere: python3 tests/output/make_dib_corpus.py. The seeds are small BMP and
headerless DIB files of each header kind and bit count, a compressed one, a top-down one, and
a few the reader refuses (newer header, cut short, size beyond the file, rows beyond any
size).
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "fuzz", "corpus", "dib")


def rows(width, height, bits):
    stride = (bits * width + 31) // 32 * 4
    return bytes((i * 7) & 0xFF for i in range(stride * abs(height)))


def info(width, height, bits, compression=0, image_size=0, colours_used=0, size=40):
    header = struct.pack("<IiiHHIIiiII", size, width, height, 1, bits, compression, image_size,
                         2835, 2835, colours_used, 0)
    return header + bytes(max(0, size - 40))


def core(width, height, bits):
    return struct.pack("<IHHHH", 12, width, height, 1, bits)


def bmp(body, pixel_offset=0):
    return b"BM" + struct.pack("<IHHI", 14 + len(body), 0, 0, pixel_offset) + body


def palette(count, entry=4):
    return b"".join(bytes([i & 0xFF, (255 - i) & 0xFF, (i // 2) & 0xFF] + [0] * (entry - 3))
                    for i in range(count))


def main():
    os.makedirs(OUT, exist_ok=True)
    seeds = {
        "rgb24.bmp": bmp(info(3, 2, 24) + rows(3, 2, 24), 54),
        "rgb24_headerless.dib": info(3, 2, 24) + rows(3, 2, 24),
        "core8.bmp": bmp(core(3, 2, 8) + palette(256, 3) + rows(3, 2, 8)),
        "pal1.bmp": bmp(info(9, 3, 1) + palette(2) + rows(9, 3, 1), 14 + 40 + 8),
        "pal4_used5.bmp": bmp(info(5, 2, 4, colours_used=5) + palette(5) + rows(5, 2, 4)),
        "rle8.bmp": bmp(info(4, 2, 8, compression=1, image_size=8) + palette(256)
                        + b"\x04\x01\x00\x00\x04\x02\x00\x01"),
        "bitfields32.bmp": bmp(info(2, 2, 32, compression=3)
                               + struct.pack("<III", 0xFF0000, 0xFF00, 0xFF) + rows(2, 2, 32),
                               14 + 40 + 12),
        "top_down16.bmp": bmp(info(3, -2, 16) + rows(3, 2, 16)),
        "header108.bmp": bmp(info(3, 2, 24, size=108) + rows(3, 2, 24)),
        "cut_rows.bmp": bmp(info(3, 2, 24) + rows(3, 2, 24))[:-5],
        "size_beyond.bmp": bmp(info(3, 2, 24, image_size=4000) + rows(3, 2, 24)),
        # width and height whose rows overflow 64 bits (found by the fuzzer)
        "row_overflow.dib": info(0x60FFFF03, -0x7495FF70, 24, image_size=0x0B330000)
                            + bytes(range(7, 161, 7)),
    }
    for name, data in seeds.items():
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
