#!/usr/bin/python3
"""Tells where the library loses the thumbs that measure.py counts as lost, step by step.

The remover's steps after the detector are replayed here on the scenes of `measure.py --only hands`, beside the
library itself (the share of thumbs on which the two agree is printed). With --ideal-boxes the detector is replaced by
the boxes that the training aims at, and with --ideal-cut the colour segmentation by the true hands as well: that is
what any detector could reach at best.
"""

import argparse
import collections
import tempfile

import cv2
import numpy as np

import measure
from synthetic import hands
from synthetic.chance import RollingPool

REDUCTION = 8
BOX_GROWTH = 1.2
MIN_SKIN_PX = 400
SPECK = cv2.getStructuringElement(cv2.MORPH_ELLIPSE, (5, 5))
GROWTH = cv2.getStructuringElement(cv2.MORPH_ELLIPSE, (7, 13))
# The steps in their order; a thumb is lost at the first after which, grown as the last step grows the mask, less than
# nine tenths of its skin on the paper would be masked.
STEPS = ("box", "colour segmentation", "skin colour", "opening", "least blob", "hull")


def network_boxes(net, small):
    """(x, y, width, height, score) as the library decodes and keeps them, best first."""
    net.setInput(cv2.dnn.blobFromImage(small, 1.0, (300, 300), (0, 0, 0), True, False))
    rows, (height, width) = net.forward().reshape(-1, 7), small.shape[:2]
    candidates, scores = [], []
    for _, _, score, left, top, right, bottom in rows[rows[:, 2] > 0.2]:
        x1, y1 = int(np.clip(left * width, 0, width - 1)), int(np.clip(top * height, 0, height - 1))
        x2, y2 = int(np.clip(right * width, 0, width - 1)), int(np.clip(bottom * height, 0, height - 1))
        if x2 > x1 and y2 > y1:
            candidates.append([x1, y1, x2 - x1, y2 - y1])
            scores.append(float(score))
    kept = np.array(cv2.dnn.NMSBoxes(candidates, scores, 0.2, 0.5), int).flatten() if candidates else []
    return sorted((candidates[index] + [scores[index]] for index in kept), key=lambda box: -box[4])


def ideal_boxes(scene, size):
    """The boxes that the training aims at: each hand's bare skin with the exported margin."""
    boxes = []
    for index, hand in enumerate(scene.hands):
        x, y, width, height = cv2.boundingRect(cv2.resize(hand.astype(np.uint8), size, interpolation=cv2.INTER_AREA))
        margin = np.array(size) * 0.045
        x1, y1 = np.maximum(np.array([x, y]) - margin, 0).astype(int)
        x2, y2 = np.minimum(np.array([x + width, y + height]) + margin, np.array(size) - 1).astype(int)
        boxes.append([x1, y1, x2 - x1, y2 - y1, 1 - index / 10])
    return boxes


def grown(start, length, limit):
    """One side of a box widened by `BOX_GROWTH` about its centre and kept inside the picture, as the library does."""
    factor, length = np.float32(BOX_GROWTH), np.float32(length)
    new_start = int(max(np.float32(start) - (factor - 1) * length * np.float32(0.5), 0))
    new_length = length * factor
    return new_start, (limit if new_start + new_length > limit else new_start + int(new_length - 1)) - new_start


def skin_colour(region):
    """The library's skin-colour test: a box on the chroma, corrected for dark and light skin."""
    region = np.clip(np.rint(region.astype(np.float32) ** np.float32(0.95)), 0, 255).astype(np.uint8)
    luma, red, blue = np.moveaxis(cv2.cvtColor(region, cv2.COLOR_BGR2YCrCb).astype(np.float32), 2, 0)
    dark, light = luma < 125, luma > 188
    for where, red_width, blue_width, red_centre, blue_centre in (
            (dark, 20 + (luma - 16) * np.float32(18.76) / 109, 23 + (luma - 16) * np.float32(23.97) / 109,
             154 - (125 - luma) * 10 / 109, 108 + (125 - luma) * 10 / 109),
            (light, 10 + (235 - luma) * np.float32(28.76) / 47, 14 + (235 - luma) * np.float32(32.97) / 47,
             154 + (luma - 188) * 22 / 47, 108 + (luma - 188) * 10 / 47)):
        red = np.where(where, (red - red_centre) * np.float32(38.76) / red_width + 154, red)
        blue = np.where(where, (blue - blue_centre) * np.float32(46.97) / blue_width + 108, blue)
    return (77 < blue) & (blue < 140) & (133 < red) & (red < 230)


def step_masks(small, boxes, foreground=None):
    """For each step, the mask of the small copy as it would be if the steps after it let everything through."""
    height, width = small.shape[:2]
    if foreground is None:
        seeds = np.zeros((height, width), np.uint8)
        for x, y, box_width, box_height, _ in boxes:
            seeds[y:y + box_height, x:x + box_width] = cv2.GC_PR_FGD
        labels = cv2.dilate(seeds, np.ones((7, 7), np.uint8))
        middle = (int(0.1 * width), int(0.1 * height), int(0.8 * width), int(0.8 * height))
        try:
            cv2.grabCut(small, labels, middle, None, None, 3, cv2.GC_INIT_WITH_MASK)
            foreground = labels == cv2.GC_PR_FGD
        except cv2.error:
            foreground = np.zeros((height, width), bool)
    masks = {step: np.zeros((height, width), np.uint8) for step in STEPS}
    for x, y, box_width, box_height, _ in boxes[:2]:
        (x, box_width), (y, box_height) = grown(x, box_width, width), grown(y, box_height, height)
        area = np.s_[y:y + box_height, x:x + box_width]
        found = {"box": np.ones((box_height, box_width), bool), "colour segmentation": foreground[area]}
        found["skin colour"] = found["colour segmentation"] & skin_colour(small[area])
        found["opening"] = cv2.morphologyEx(found["skin colour"].astype(np.uint8), cv2.MORPH_OPEN, SPECK) > 0
        blobs = cv2.findContours(found["opening"].astype(np.uint8), cv2.RETR_EXTERNAL, cv2.CHAIN_APPROX_NONE)[0]
        largest = max(blobs, key=cv2.contourArea, default=None)
        if largest is None or cv2.contourArea(largest) < MIN_SKIN_PX:
            found["least blob"] = found["hull"] = np.zeros_like(found["opening"])
        else:
            found["least blob"] = found["opening"]
            hull = cv2.fillConvexPoly(np.zeros(found["opening"].shape, np.uint8), cv2.convexHull(largest), 1)
            found["hull"] = found["opening"] & (hull > 0)
        for step in STEPS:
            masks[step][area] |= cv2.dilate(found[step].astype(np.uint8), GROWTH)
    return masks


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--count", type=int, default=100, help="as for measure.py")
    parser.add_argument("--seed", type=int, default=1001)
    parser.add_argument("--models", default=measure.ROOT / "resources" / "models")
    parser.add_argument("--probe", default=measure.ROOT / "build" / "release" / "bin" / "skcv-probe")
    parser.add_argument("--ideal-boxes", action="store_true", help="the training's target boxes instead of the network")
    parser.add_argument("--ideal-cut", action="store_true", help="and the true hands instead of the segmentation")
    options = parser.parse_args()
    cv2.setNumThreads(1)
    net = cv2.dnn.readNetFromONNX(f"{options.models}/skcv0002_01.bin")
    rng = np.random.default_rng(options.seed)
    pages = RollingPool(rng, lambda: hands.page_texture(rng, 1400, held_out=True), uses=3, capacity=20)
    tally, losses, nail_shares = measure.Tally(), collections.Counter(), collections.defaultdict(list)
    with tempfile.TemporaryDirectory() as folder:
        library = measure.Library(options.probe, options.models, folder)
        for index in range(options.count * 2):
            scene = hands.desk_scene(rng, pages.take, (1632, 1224), index % 2 * 2)
            image = cv2.resize(scene.image, None, fx=2, fy=2)
            if not scene.hands:
                continue
            ideal = options.ideal_boxes or options.ideal_cut
            by_library = None if ideal else library.picture("hands", image)[::2, ::2] > 0
            small = cv2.resize(image, (image.shape[1] // REDUCTION, image.shape[0] // REDUCTION))
            size = small.shape[1::-1]
            boxes = ideal_boxes(scene, size) if ideal else network_boxes(net, small)
            truth = None
            if options.ideal_cut:
                truth = np.any([cv2.resize(hand.astype(np.uint8), size, interpolation=cv2.INTER_AREA) > 0
                                for hand in scene.hands], 0)
            masks = {step: cv2.resize(mask, image.shape[1::-1])[::2, ::2] > 0
                     for step, mask in step_masks(small, boxes, truth).items()}
            for hand, nails, (pose, varnished) in zip(scene.hands, scene.nails, scene.kinds):
                on_paper = hand & scene.paper
                if pose != "thumb" or not on_paper.any():
                    continue
                case = "with nail varnish" if varnished else "in close-ups" if scene.close_up else "in whole frames"
                masked = masks["hull"][on_paper].mean() >= 0.9
                tally.add("thumbs masked to nine tenths on the paper", masked)
                tally.add(f"thumbs {case} masked to nine tenths on the paper", masked)
                if by_library is not None:
                    tally.add("thumbs on which the library agrees", masked == (by_library[on_paper].mean() >= 0.9))
                if not masked:
                    step = next(step for step in STEPS if masks[step][on_paper].mean() < 0.9)
                    losses[f"thumbs lost at the {step}"] += 1
                    losses[f"thumbs {case} lost at the {step}"] += 1
                nail_shares[f"{case}, {'masked' if masked else 'lost'}"].append(nails[on_paper].mean())
    tally.print()
    for name, count in sorted(losses.items()):
        print(f"  {name}: {count}")
    for name, shares in sorted(nail_shares.items()):
        print(f"  nail's share of the skin on the paper, {name}: median {100 * np.median(shares):.1f} %,",
              f"from {100 * min(shares):.1f} % to {100 * max(shares):.1f} % ({len(shares)} thumbs)")


if __name__ == "__main__":
    main()
