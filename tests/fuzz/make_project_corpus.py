#!/usr/bin/env python3
"""Writes the seed corpus of the project_file fuzz target.

Run from anywhere: python3 tests/fuzz/make_project_corpus.py. The seeds are a well-formed
project file, one with text layers in use, and damaged ones of each kind the reader mends or
refuses; the fuzzer mutates them from there.
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
HEADER, RECORD, SLOTS = 812, 1128, 25


def text_field(value, size):
    data = value.encode("utf-8")
    return (data + b"\0" * size)[:size]


def header(frame=b"oak.png", photo=b"/home/ann/Pictures/beach.jpg", print_size=16, x=0, y=0,
           zoom=1.0, position=0, rgb=(0, 0, 0), pack=b"Classic", flips=(0, 0), rotation=0.0,
           zoom_bits=None, rotation_bits=None):
    zoom_field = struct.pack("<I", zoom_bits) if zoom_bits is not None else struct.pack("<f", zoom)
    rotation_field = (struct.pack("<I", rotation_bits) if rotation_bits is not None
                      else struct.pack("<f", rotation))
    out = (frame + b"\0" * 255)[:255] + (photo + b"\0" * 257)[:257]
    out += struct.pack("<iii", print_size, x, y) + zoom_field + struct.pack("<i", position)
    out += struct.pack("<iii", *rgb) + (pack + b"\0" * 256)[:256]
    out += struct.pack("<ii", *flips) + rotation_field
    assert len(out) == HEADER
    return out


def text_record(text=b"", state=0, left=0, top=0, face=b"Arial", colour=0):
    font = struct.pack("<iiiii", 24, 0, 0, 0, 400) + bytes([0, 0, 0, 0, 4, 0, 0, 0])
    font += (face + b"\0" * 32)[:32]
    out = struct.pack("<i4xiiii8xi", state, left, top, left + 100, top + 30, 0) + font
    out += (text + b"\0" * 1024)[:1024] + struct.pack("<I", colour) + b"\0\0\0\0"
    assert len(out) == RECORD
    return out


def project(head, records=None):
    records = records or [text_record() for _ in range(SLOTS)]
    return head + b"".join(records)


def with_texts():
    records = [text_record() for _ in range(SLOTS)]
    records[0] = text_record(b"Summer 2026", 2, 40, 300, b"DejaVu Sans", 0xFF8000)
    records[7] = text_record(b"caf\xe9 \x80", 2, 10, 10, b"Liberation Serif", 0x0000FF)
    records[24] = text_record(b"T" * 1024, 2, -5, 9999, b"F" * 32, 0xFFFFFFFF)
    return project(header(print_size=1, zoom=1.25, rotation=9.0, rgb=(10, 20, 30),
                          flips=(1, 1)), records)


SEEDS = {
    "plain_6x4": project(header()),
    "texts_8x10": with_texts(),
    "short": project(header())[:HEADER + 3 * RECORD],
    "long": project(header()) + b"\0",
    "bad_print_size": project(header(print_size=2)),
    "nan_zoom_inf_turn": project(header(zoom_bits=0x7FC00000, rotation_bits=0x7F800000)),
    "huge_zoom_colours_above_255": project(header(zoom=1e9, rgb=(300, -1, 0x12345),
                                                   print_size=8)),
    "no_terminators": project(header(frame=b"f" * 255, photo=b"p" * 257, pack=b"k" * 256)),
    "names_leaving_folders_odd_flips": project(header(frame=b"../oak.png",
                                                      pack=b"../8X10/Classic", flips=(7, -1))),
}

folder = os.path.join(HERE, "corpus", "project_file")
os.makedirs(folder, exist_ok=True)
for name, data in SEEDS.items():
    with open(os.path.join(folder, name + ".alv"), "wb") as f:
        f.write(data)
