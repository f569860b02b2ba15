#!/usr/bin/env python3
"""Writes the built-in order sounds of the sample: one short tone per notice kind, 8 kHz
8-bit mono PCM WAV files of a few hundred bytes, each kind at its own pitch.

    python3 scripts/make_sample_sounds.py sample/Sound/en
"""
import math
import sys
import wave
from pathlib import Path

RATE = 8000
SECONDS = 0.05
# File name and pitch (Hz) of each kind's sound.
SOUNDS = [("orderreceipt.wav", 880), ("modifyconfirm.wav", 660), ("cancelconfirm.wav", 520),
          ("execution.wav", 1320), ("reject.wav", 330)]


def tone(pitch):
    count = int(RATE * SECONDS)
    return bytes(128 + int(60 * math.sin(2 * math.pi * pitch * i / RATE)) for i in range(count))


def main(folder):
    out = Path(folder)
    out.mkdir(parents=True, exist_ok=True)
    for name, pitch in SOUNDS:
        with wave.open(str(out / name), "wb") as file:
            file.setnchannels(1)
            file.setsampwidth(1)
            file.setframerate(RATE)
            file.writeframes(tone(pitch))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "sample/Sound/en")
