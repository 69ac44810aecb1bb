#!/usr/bin/python3
"""Trains the detector of bare hands."""

import cv2
import numpy as np
import onnx
import onnx.numpy_helper
import torch
from torch import nn

import learning
from learning import conv
from synthetic import hands
from synthetic.chance import RollingPool, pick

INPUT_PX = 300
CELLS = 19
CELL_CENTRES = ((np.arange(CELLS) * 16 + 0.5) / INPUT_PX).astype(np.float32)
# For each cell its own (x, y, x, y), as shares of the picture.
CELL_BOXES = np.stack(np.meshgrid(CELL_CENTRES, CELL_CENTRES) * 2)
# The network gives a box's sides in this unit, relative to the cell.
BOX_UNIT = 0.2
# Nothing outside a box is repaired, and paper inside it does no harm, so boxes are given out this much wider.
BOX_MARGIN = np.float32([-0.045, -0.045, 0.045, 0.045])[:, None, None]
# Taken off every confidence: the library accepts as little as 0.2, and a false hand damages a picture.
DOUBT = 0.3


class Detector(nn.Module):
    """For each cell: the logit that a hand's centre lies in it, and that hand's left, top, right and bottom."""

    def __init__(self):
        super().__init__()
        self.layers = nn.Sequential(conv(3, 16, 4, 5), conv(16, 32, 2), conv(32, 32), conv(32, 64, 2), conv(64, 64),
                                    conv(64, 64, dilation=2), conv(64, 64, dilation=4), conv(64, 64))
        self.centre = nn.Conv2d(64, 1, 1)
        self.box = nn.Conv2d(64, 4, 1)
        nn.init.constant_(self.centre.bias, -4)

    def forward(self, image):
        features = self.layers(image)
        return torch.cat([self.centre(features), self.box(features)], 1)


class Rows(nn.Module):
    """One row for each cell: image, class, confidence, left, top, right, bottom."""

    def __init__(self, detector):
        super().__init__()
        self.detector = detector
        self.identity = nn.Conv2d(1, 2, 1).requires_grad_(False)
        self.identity.weight[:] = 0
        self.identity.bias[:] = torch.tensor([0, 1])
        self.register_buffer("cell_boxes", torch.from_numpy(CELL_BOXES + BOX_MARGIN)[None])

    def forward(self, image):
        features = self.detector.layers(image)
        heat = torch.sigmoid(self.detector.centre(features))
        # Only local peaks keep their confidence. Only two hands are repaired, so one must not be reported twice.
        confidence = torch.relu(heat - (nn.functional.max_pool2d(heat, 5, 1, 2) - heat) * 50 - DOUBT)
        boxes = self.detector.box(features) * BOX_UNIT + self.cell_boxes
        table = torch.cat([self.identity(heat), confidence, boxes], 1)
        return table.permute(0, 2, 3, 1).reshape(1, 1, CELLS * CELLS, 7)


def target_of(masks):
    """For each cell: how near it is to a hand's centre, and that hand's box."""
    target = np.zeros((5, CELLS, CELLS), np.float32)
    for mask in masks:
        size = np.array(mask.shape[::-1])
        x, y, width, height = cv2.boundingRect(mask.astype(np.uint8))
        box = np.array([x, y, x + width, y + height]) / np.tile(size, 2)
        centre, spread = (box[:2] + box[2:]) / 2, 0.035 + (box[2:] - box[:2]) * 0.08
        heat = np.exp(-(((CELL_BOXES[:2] - centre[:, None, None]) / spread[:, None, None]) ** 2).sum(0) / 2)
        heat /= heat.max()
        own = np.concatenate([heat[None], (box[:, None, None] - CELL_BOXES) / BOX_UNIT])
        target = np.where(heat > target[0], own, target).astype(np.float32)
    return target


def new_batch(rng, pages):
    images, targets = [], []
    for _ in range(8):
        size = pick(rng, ((320, 240), (320, 240), (320, 240), (340, 220), (230, 310)))
        scene = hands.desk_scene(rng, pages.take, size, pick(rng, (0, 0, 1, 2, 2)))
        image = cv2.resize(scene.image, (INPUT_PX, INPUT_PX))[..., ::-1]
        # Each scene also serves turned or mirrored, which costs far less than another one.
        for change in (np.asarray, np.fliplr, pick(rng, (np.flipud, np.rot90, np.transpose))):
            images.append(image.transpose(1, 0, 2) if change is np.transpose else change(image))
            targets.append(target_of([change(mask) for mask in scene.hands]))
    return learning.as_batch(images), torch.from_numpy(np.stack(targets))


def loss_of(output, target):
    heat = target[:, 0]
    centre = nn.functional.binary_cross_entropy_with_logits(output[:, 0], heat)
    weight = heat * (heat > 0.1)
    box = ((output[:, 1:] - target[:, 1:]).abs().mean(1) * weight).sum() / (weight.sum() + 1)
    return 20 * centre + 2 * box


def read_model(file):
    """The detector in the file that `main` writes, its batch norms folded into the convolutions as exported."""
    graph = onnx.load(file).graph
    values = {tensor.name: torch.from_numpy(onnx.numpy_helper.to_array(tensor).copy()) for tensor in graph.initializer}
    network = Detector()
    state = network.state_dict()
    for node in graph.node:
        if node.op_type != "Conv" or not node.output[0].startswith("/layers/"):
            continue
        # The output "/layers/layers.5/layers.5.0/Conv_output_0" belongs to the convolution "layers.5.0".
        conv_name = node.output[0].split("/")[-2]
        learning.unfold_norm(state, network, conv_name, conv_name[:-1] + "1", values[node.input[1]],
                             values[node.input[2]])
    for name in ("centre.weight", "centre.bias", "box.weight", "box.bias"):
        state[name] = values[f"detector.{name}"]
    network.load_state_dict(state)
    return network


def main():
    options, rng = learning.start(__doc__, steps=3200, shipped="the file")
    pages = RollingPool(rng, lambda: hands.page_texture(rng, pick(rng, (480, 900)), False), uses=40, capacity=300)
    network = read_model(options.out / "skcv0002_01.bin") if options.from_shipped else Detector()
    learning.fit(network, lambda: new_batch(rng, pages), loss_of, options, frozen_norms=options.from_shipped)
    example = new_batch(rng, pages)[0][:1].float().contiguous()
    (options.out / "skcv0002_01.bin").write_bytes(learning.to_onnx(Rows(network), example))


if __name__ == "__main__":
    main()
