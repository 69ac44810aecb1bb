#!/usr/bin/env python3
"""Writes screen_shot_sound.wav beside this script: the two clicks of a shutter, as decaying noise."""
import math
import pathlib
import random
import struct
import wave

RATE = 22050
CLICKS = [(0.0, 0.6), (0.07, 0.4)]  # start in seconds, loudness

random.seed(1)
with wave.open(str(pathlib.Path(__file__).with_name("screen_shot_sound.wav")), "wb") as sound:
    sound.setparams((1, 2, RATE, 0, "NONE", ""))
    for sample in range(RATE // 6):
        time = sample / RATE
        level = sum(loudness * math.exp((start - time) / 0.012) for start, loudness in CLICKS if time >= start)
        sound.writeframes(struct.pack("<h", int(32767 * level * random.uniform(-1, 1))))
