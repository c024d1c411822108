#!/usr/bin/env python3
"""Writes the seed corpus of the plain_png fuzz target (see plain_png_fuzz.cpp for the layout).

Run from anywhere: python3 tests/fuzz/make_plain_png_corpus.py. Three seeds: RGBA and RGB rows
of exactly the size their header needs, every filter type among them, and RGBA rows a row short.
"""
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))


def seed(width, height, kind, rows_given):
    """The three leading bytes, then rows_given filtered rows of varied bytes."""
    pixel_bytes = 4 if kind & 1 else 3
    generator = random.Random(width * 1000 + height * 10 + kind)
    out = bytearray([width - 1, height - 1, kind])
    for y in range(rows_given):
        out.append(y % 5)
        out.extend(generator.randrange(256) for _ in range(width * pixel_bytes))
    return bytes(out)


def main():
    out = os.path.join(HERE, "corpus", "plain_png")
    os.makedirs(out, exist_ok=True)
    seeds = {
        "rgba_exact": seed(7, 5, 3, 5),
        "rgb_exact": seed(5, 6, 2, 6),
        "rgba_row_short": seed(6, 4, 1, 3),
    }
    for name, data in seeds.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
