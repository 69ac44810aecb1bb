#!/usr/bin/python3
"""Trains the network that tells by how many clockwise quarter turns a page's text lies turned."""

import cv2
import numpy as np
import torch
from torch import nn

import learning
from learning import conv
from synthetic import camera, pen, typeset
from synthetic.chance import RollingPool, log_uniform

CROP_PX = 256
CELL_PX = 16
MEAN = np.float32([153, 167, 163])
# A cell votes only with the probability that it has above this, so a page without text stays as it is.
VOTE_FLOOR = 0.6
SHARES = {**typeset.TEXT_BLOCK_SHARES, "diagram": 0.3, "photograph": 0.4}


def network_input(page):
    """What `recog_text_rotation` feeds the network: black and white, halved, stretched, less the mean twice."""
    grey = cv2.cvtColor(page, cv2.COLOR_BGR2GRAY)
    two_level = cv2.addWeighted(grey, 4.0, cv2.blur(grey, (53, 53)), -3.8, 255)
    half = cv2.resize(two_level, (grey.shape[1] // 2, grey.shape[0] // 2))
    low, high = cv2.minMaxLoc(cv2.GaussianBlur(half, (5, 5), 2))[:2]
    gain = 255 / max(high - low, 1)
    stretched = [cv2.addWeighted(half, gain, half, 0, -offset * gain) for offset in (low, 0, 0)]
    return np.maximum(cv2.merge(stretched) - MEAN, 0) - MEAN


class Orientation(nn.Module):
    """Four scores for each cell of 16 × 16 pixels."""

    def __init__(self):
        super().__init__()
        # White becomes 0 and black 1, so that the layers' zero padding is more paper.
        self.to_ink = nn.Conv2d(3, 3, 1).requires_grad_(False)
        self.to_ink.weight[:] = torch.diag(torch.from_numpy(-1 / (255 - MEAN)))[..., None, None]
        self.to_ink.bias[:] = torch.from_numpy((255 - 2 * MEAN) / (255 - MEAN))
        self.layers = nn.Sequential(conv(3, 16, 2, 4), conv(16, 32, 2), conv(32, 32), conv(32, 64, 2), conv(64, 64),
                                    conv(64, 96, 2), conv(96, 96), nn.Conv2d(96, 4, 1))

    def forward(self, image):
        return self.layers(self.to_ink(image))


class Votes(nn.Module):
    def __init__(self, orientation):
        super().__init__()
        self.orientation = orientation

    def forward(self, image):
        return torch.relu(torch.softmax(self.orientation(image), 1) - VOTE_FLOOR)


def new_sheet(rng):
    em_px = log_uniform(rng, 13, 80)
    side = int(max(420, em_px * 12))
    if rng.random() < 0.06:
        sheet = typeset.Sheet.empty(side, side)
        sheet.text = pen.written_sheet(rng, side, side, max(em_px, 30), held_out=False, marks=False)
        return sheet, em_px
    return typeset.printed_sheet(rng, side, side, em_px, False, SHARES), em_px


def upright_sample(rng, sheets):
    """The network's input, and for each cell whether it has text in or near it."""
    sheet, em_px = sheets.take()
    sheet = sheet.warped(typeset.random_view(rng, sheet.text.shape, CROP_PX, 2.5), (CROP_PX, CROP_PX))
    picture, _ = camera.print_sheet(rng, camera.paper(rng, sheet.text.shape), sheet, em_px)
    page = camera.filtered(rng, camera.photographed(rng, picture, max(0.7, em_px / 22)))
    cells = CROP_PX // 2 // CELL_PX
    density = cv2.blur(cv2.resize(sheet.text, (cells, cells), interpolation=cv2.INTER_AREA), (2, 2))
    return network_input(page), density > 3


def new_batch(rng, sheets):
    images, targets = [], []
    for _ in range(12):
        image, has_text = upright_sample(rng, sheets)
        for turns in range(4):
            images.append(np.rot90(image, -turns))
            targets.append(np.where(np.rot90(has_text, -turns)[..., None], np.eye(4, dtype=np.float32)[turns], 0.25))
    return learning.as_batch(images), learning.as_batch(targets)


def main():
    options, rng = learning.start(__doc__, steps=6000)
    sheets = RollingPool(rng, lambda: new_sheet(rng), uses=8)
    network = Orientation()
    learning.fit(network, lambda: new_batch(rng, sheets), nn.functional.cross_entropy, options)
    pages = [rng.integers(0, 256, (rows, cols, 3), np.uint8) for rows, cols in ((400, 400), (614, 450))]
    examples = [learning.as_batch([network_input(page)]).contiguous() for page in pages]
    (options.out / "skcv0001_01.bin").write_bytes(learning.to_onnx(Votes(network), *examples))


if __name__ == "__main__":
    main()
