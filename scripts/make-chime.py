#!/usr/bin/env python3
"""Writes resources/sounds/Avviso.mp3, the schedule's alert: a two-note
chime (a struck bell's partials, decaying), mono, 22.05 kHz, 32 kbit/s.

Encoded with the LAME library (libmp3lame0, which Debian installs with the
multimedia libraries) through ctypes, so that no encoder program is needed.
Run it again only to change the sound; the build copies the file as it is.
"""
import ctypes
import ctypes.util
import math
import pathlib
import sys

RATE = 22050
NOTES = [(0.00, 1318.5), (0.28, 1046.5)]  # E6, then C6
LENGTH = 1.3  # seconds


def chime():
    samples = [0.0] * int(RATE * LENGTH)
    for start, freq in NOTES:
        first = int(start * RATE)
        for i in range(first, len(samples)):
            t = (i - first) / RATE
            attack = min(1.0, t / 0.004)
            # The fundamental and two inharmonic partials of a small bell.
            tone = (math.sin(2 * math.pi * freq * t) * math.exp(-3.2 * t)
                    + 0.45 * math.sin(2 * math.pi * freq * 2.76 * t) * math.exp(-6.0 * t)
                    + 0.2 * math.sin(2 * math.pi * freq * 5.4 * t) * math.exp(-9.0 * t))
            samples[i] += 0.32 * attack * tone
    return [max(-32767, min(32767, int(s * 32767))) for s in samples]


def encode(pcm):
    name = ctypes.util.find_library("mp3lame") or "libmp3lame.so.0"
    lame = ctypes.CDLL(name)
    lame.lame_init.restype = ctypes.c_void_p
    gfp = ctypes.c_void_p(lame.lame_init())
    lame.lame_set_in_samplerate(gfp, RATE)
    lame.lame_set_out_samplerate(gfp, RATE)
    lame.lame_set_num_channels(gfp, 1)
    lame.lame_set_mode(gfp, 3)  # MONO
    lame.lame_set_brate(gfp, 32)
    lame.lame_set_quality(gfp, 2)
    lame.lame_set_bWriteVbrTag(gfp, 0)
    if lame.lame_init_params(gfp) < 0:
        sys.exit("lame_init_params failed")
    samples = (ctypes.c_short * len(pcm))(*pcm)
    size = int(1.25 * len(pcm)) + 7200
    out = (ctypes.c_ubyte * size)()
    n = lame.lame_encode_buffer(gfp, samples, samples, len(pcm), out, size)
    if n < 0:
        sys.exit("lame_encode_buffer failed: %d" % n)
    data = bytes(out[:n])
    n = lame.lame_encode_flush(gfp, out, size)
    data += bytes(out[:max(n, 0)])
    lame.lame_close(gfp)
    return data


if __name__ == "__main__":
    target = pathlib.Path(__file__).resolve().parent.parent / "resources" / "sounds" / "Avviso.mp3"
    target.write_bytes(encode(chime()))
    print(target, target.stat().st_size, "bytes")
