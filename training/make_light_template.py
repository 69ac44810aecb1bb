#!/usr/bin/python3
"""Writes the light template of colour mode 17: the unit's average light over an empty white sheet.

The light is the simulator's lamp (simulator/scene/Scene.cpp, `exposeSensor`): the gain falls with the square of the
distance from the centre of the still, by a tenth at a distance of 0.625 of its width. Averaged over many stills its
noise is gone, so the template is the lamp's gain on white paper, drawn at a quarter of the still's size; the filter
stretches it to the page. Nothing here is random.
"""

import argparse

import cv2
import numpy as np

STILL_SIZE = (4608, 3456)
CORNER_DIMMING = 0.10
WHITE = 255


def lamp_light(width, height):
    """The grey of a white sheet under the lamp, at `width` x `height` pixels over the whole still."""
    x = (np.arange(width, dtype=np.float64) + 0.5) / width - 0.5
    y = ((np.arange(height, dtype=np.float64) + 0.5) / height - 0.5) * height / width
    distance_squared = x[None, :] ** 2 + y[:, None] ** 2
    gain = 1 - CORNER_DIMMING * distance_squared / 0.625**2
    return np.clip(np.rint(WHITE * gain), 0, 255).astype(np.uint8)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default="resources/models/avg_light.m")
    parser.add_argument("--scale", type=int, default=4, help="the still's size divided by this")
    args = parser.parse_args()
    light = lamp_light(STILL_SIZE[0] // args.scale, STILL_SIZE[1] // args.scale)
    ok, encoded = cv2.imencode(".png", light)
    assert ok
    with open(args.out, "wb") as file:
        file.write(encoded.tobytes())
    print(f"{args.out}: {light.shape[1]} x {light.shape[0]}, grey {light.min()} to {light.max()}")


if __name__ == "__main__":
    main()
