#!/usr/bin/env python3
"""Writes the seed corpora of the wave and settings fuzz targets into tests/fuzz/corpus/.

Run from anywhere: python3 tests/platform/make_platform_corpus.py. The seeds are small wave
files (PCM of several shapes, a float one, a cut one) and settings files (valid, garbage,
broken lines); the fuzzer mutates them from there.
"""
import math
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
CORPUS = os.path.join(HERE, "..", "fuzz", "corpus")


def chunk(cid, body):
    data = cid + struct.pack("<I", len(body)) + body
    return data + (b"\0" if len(body) % 2 else b"")


def wave(rate, channels, bits, frames, fmt_tag=1):
    if fmt_tag == 3:
        samples = b"".join(struct.pack("<f", 0.3 * math.sin(i * 0.2)) for i in range(frames * channels))
    elif bits == 8:
        samples = bytes((128 + int(60 * math.sin(i * 0.2))) & 0xFF for i in range(frames * channels))
    else:
        samples = b"".join(struct.pack("<h", int(8000 * math.sin(i * 0.2))) for i in range(frames * channels))
    block = channels * bits // 8
    fmt = struct.pack("<HHIIHH", fmt_tag, channels, rate, rate * block, block, bits)
    body = b"WAVE" + chunk(b"fmt ", fmt) + chunk(b"data", samples)
    return b"RIFF" + struct.pack("<I", len(body)) + body


def write(folder, seeds):
    out = os.path.join(CORPUS, folder)
    os.makedirs(out, exist_ok=True)
    for name, data in seeds.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(data)


def main():
    write("wave", {
        "mono16.wav": wave(22050, 1, 16, 64),
        "stereo16.wav": wave(44100, 2, 16, 48),
        "mono8.wav": wave(8000, 1, 8, 80),
        "float.wav": wave(48000, 1, 32, 32, fmt_tag=3),
        "cut.wav": wave(22050, 1, 16, 64)[:60],
    })
    write("settings", {
        "valid.ini": b"[General]\nFullScreen=1\nCompValue=60\nGrowStep=2\nRotStep=4\n"
                     b"CurrentFrame=17\nPhotoPath=/home/me/Pictures\nHORZ_OFF=-3\n",
        "garbage.ini": b"[General]\nCompValue=abc\nGrowStep=99999999999\n[\nRotStep\n=\n"
                       b"PhotoPath=\"unterminated\nInstallPath=@Variant(\\0\\0\\0\\x7f)\n",
        "long.ini": b"[General]\nPhotoPath=" + b"a" * 600 + b"\nWebSite=x,y,z\n",
        "binary.ini": bytes(range(256)),
        "escapes.ini": b"\xef\xbb\xbf; written by hand\n[general]\r\nPhotoPath=\"  a, b; c\"\r\n"
                       b"WebSite=x\\\n y\\x41\\101\\0\\t\nInstallPath=@String(a\\0b)\n"
                       b"Comp%56alue=70 ; note\nWallpaperPath=@@x\nFrameCount=\"open\n",
        "sections.ini": b"[Other]\nCompValue=1\n[General]\nGrowStep=2\n[%General]\nRotStep=3\n"
                        b"[General\nCurrentFrame=4\nCurrentFrame=@Invalid()\n",
    })


if __name__ == "__main__":
    main()
