#!/usr/bin/env python3
"""Writes the seed corpus of the ani fuzz target into tests/fuzz/corpus/ani/.

Run from anywhere: python3 tests/platform/make_ani_corpus.py. The seeds are small animated
cursor files (RIFF "ACON" holding CUR and ICO images with DIB or PNG payloads) and a few
nearly valid ones; the fuzzer mutates them from there.
"""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "fuzz", "corpus", "ani")


def chunk(cid, body):
    data = cid + struct.pack("<I", len(body)) + body
    return data + (b"\0" if len(body) % 2 else b"")


def dib(side, bgra):
    header = struct.pack("<IiiHHIIiiII", 40, side, 2 * side, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = bytes(bgra) * (side * side)
    mask = b"\0" * (((side + 31) // 32) * 4 * side)
    return header + pixels + mask


def png(side, rgb):
    def png_chunk(cid, body):
        return struct.pack(">I", len(body)) + cid + body + struct.pack(">I", zlib.crc32(cid + body))
    rows = b"".join(b"\0" + bytes(rgb) * side for _ in range(side))
    return (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", struct.pack(">IIBBBBB", side, side, 8, 2, 0, 0, 0))
            + png_chunk(b"IDAT", zlib.compress(rows)) + png_chunk(b"IEND", b""))


def icon_file(payload, side, cursor, hot=(0, 0)):
    fields = hot if cursor else (1, 32)
    entry = struct.pack("<BBBBHHII", side & 0xFF, side & 0xFF, 0, 0, fields[0], fields[1], len(payload), 22)
    return struct.pack("<HHH", 0, 2 if cursor else 1, 1) + entry + payload


def ani(icons, rates=None, seq=None, jiffies=6):
    steps = len(seq) if seq else len(icons)
    flags = 1 | (2 if seq else 0)
    body = b"ACON" + chunk(b"anih", struct.pack("<9I", 36, len(icons), steps, 0, 0, 0, 0, jiffies, flags))
    if rates:
        body += chunk(b"rate", struct.pack("<%dI" % len(rates), *rates))
    if seq:
        body += chunk(b"seq ", struct.pack("<%dI" % len(seq), *seq))
    body += chunk(b"LIST", b"fram" + b"".join(chunk(b"icon", i) for i in icons))
    return b"RIFF" + struct.pack("<I", len(body)) + body


def main():
    os.makedirs(OUT, exist_ok=True)
    red = icon_file(dib(8, (0, 0, 200, 255)), 8, True, (2, 3))
    blue = icon_file(dib(4, (220, 0, 0, 255)), 4, True, (3, 0))
    green_png = icon_file(png(4, (0, 128, 0)), 4, True, (1, 1))
    plain_icon = icon_file(dib(2, (9, 9, 9, 255)), 2, False)
    seeds = {
        "one_frame.ani": ani([red]),
        "sequence_and_rates.ani": ani([red, blue], rates=[3, 6, 12], seq=[1, 0, 1]),
        "png_and_icon.ani": ani([green_png, plain_icon], jiffies=20),
        "bad_sequence.ani": ani([blue], rates=[1, 2], seq=[0, 5]),
        "truncated.ani": ani([red, blue])[:-40],
        "plain.cur": red,
    }
    for name, data in seeds.items():
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
