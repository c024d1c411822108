#!/usr/bin/env python3
"""Writes the seed corpora of the pack fuzz targets (pack_directory, pack_entry).

Run from anywhere: python3 tests/fuzz/make_pack_corpus.py. The seeds are small, valid or
nearly valid pak archives; the fuzzer mutates them from there.
"""
import io
import os
import struct
import zipfile
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


def zip_bytes(entries, comment=b""):
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w") as archive:
        for name, data, method in entries:
            info = zipfile.ZipInfo(name, date_time=(2026, 1, 1, 0, 0, 0))
            info.compress_type = method
            archive.writestr(info, data)
        archive.comment = comment
    return out.getvalue()


def unlisted_local_entry():
    """A local header and data, but an end record listing no entries."""
    data = b"orphan"
    local = struct.pack("<IHHHHHIIIHH", 0x04034B50, 20, 0, 0, 0, 0,
                        zlib.crc32(data), len(data), len(data), 1, 0) + b"a" + data
    end = struct.pack("<IHHHHIIH", 0x06054B50, 0, 0, 0, 0, 0, len(local), 0)
    return local + end


def text(n):
    words = [b"frame ", b"gold ", b"oak ", b"rose "]
    return b"".join(words[(i * 7) % 4] for i in range(n))[:n]


STORED, DEFLATED = zipfile.ZIP_STORED, zipfile.ZIP_DEFLATED

SEEDS = {
    "stored_one": zip_bytes([("a.png", b"0123456789" * 10, STORED)]),
    "deflated_one": zip_bytes([("Frames/Gold.png", text(3000), DEFLATED)]),
    "mixed_three": zip_bytes([("b.png", text(500), DEFLATED), ("A.png", b"xyz", STORED),
                              ("c.PNG", b"", STORED)]),
    "case_pair": zip_bytes([("gold.png", b"lower", STORED), ("GOLD.png", b"upper", STORED)]),
    "comment": zip_bytes([("x", b"1", STORED)], comment=b"PK\x05\x06 in a comment" * 4),
    "long_name": zip_bytes([("n" * 200, text(64), DEFLATED)]),
    "zero_entries": unlisted_local_entry(),
}

for target in ("pack_directory", "pack_entry"):
    folder = os.path.join(HERE, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    for name, data in SEEDS.items():
        with open(os.path.join(folder, name + ".pak"), "wb") as f:
            f.write(data)
