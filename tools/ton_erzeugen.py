#!/usr/bin/env python3
"""Writes data/ton/treffer.wav, the short chime the match-day window plays when a live query
changed a score: two tones (a fifth apart) with a soft attack and an exponential decay,
22,050 Hz, 16-bit mono, about 0.4 s. Run by hand; the file is committed and compiled into the
program's resources."""
import math
import struct
import sys
import wave
from pathlib import Path

RATE = 22050


def ton(frequenz, dauer, lautstaerke):
    n = int(RATE * dauer)
    proben = []
    for i in range(n):
        t = i / RATE
        huelle = min(1.0, t / 0.005) * math.exp(-t * 9.0)
        wert = math.sin(2 * math.pi * frequenz * t) + 0.25 * math.sin(4 * math.pi * frequenz * t)
        proben.append(lautstaerke * huelle * wert / 1.25)
    return proben


def main():
    ziel = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "data/ton/treffer.wav"
    proben = ton(880.0, 0.15, 0.6) + ton(1318.5, 0.25, 0.6)
    ziel.parent.mkdir(parents=True, exist_ok=True)
    with wave.open(str(ziel), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, p)) * 32767)) for p in proben))


if __name__ == "__main__":
    main()
