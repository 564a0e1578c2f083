#!/usr/bin/env python3
"""Writes the chat's recording sounds (resources/sounds/record_*.wav): short sine tones."""
import math
import os
import struct
import wave

RATE = 22050
SOUNDS = {
    # name: [(frequency Hz, seconds), ...]
    "record_start": [(660, 0.08), (990, 0.12)],
    "record_finished": [(990, 0.08), (660, 0.12)],
    "record_error": [(220, 0.12), (0, 0.05), (220, 0.12)],
}


def tone(frequency, seconds):
    count = int(RATE * seconds)
    fade = max(1, int(RATE * 0.01))
    for i in range(count):
        envelope = min(1.0, i / fade, (count - i) / fade)
        value = math.sin(2 * math.pi * frequency * i / RATE) if frequency else 0.0
        yield int(12000 * envelope * value)


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "sounds")
    os.makedirs(folder, exist_ok=True)
    for name, parts in SOUNDS.items():
        samples = [s for f, d in parts for s in tone(f, d)]
        with wave.open(os.path.join(folder, name + ".wav"), "wb") as out:
            out.setnchannels(1)
            out.setsampwidth(2)
            out.setframerate(RATE)
            out.writeframes(struct.pack("<%dh" % len(samples), *samples))


if __name__ == "__main__":
    main()
