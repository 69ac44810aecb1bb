#!/usr/bin/python3
"""Trains the portrait-box network: in a window around a face, the box of the portrait photograph that holds it.

The library finds faces with a cascade, cuts a window of at most 800 x 800 page pixels around each and shows it to
this network at 300 x 300, raw BGR 0 to 255. The network answers one row (image, class, confidence, left, top, right,
bottom), the box in fractions of the window. A portrait may be larger than the window: its box then reaches past the
window's sides (fractions below 0 or above 1, from -1 to 2), guessed from the face and from the portrait's edges that
the window shows, and the library keeps what lies on the page. `--measure N` boxes N drawn pages through skcv-probe
instead.
"""

import subprocess
import tempfile
from pathlib import Path

import cv2
import numpy as np
import torch
from torch import nn

import learning
from learning import conv
from synthetic import camera, typeset
from synthetic.chance import log_uniform
from synthetic.pictures import photograph
from synthetic.portraits import portrait

WINDOW_PX = 800
INPUT_PX = 300
# The box's sides, as fractions of the window, lie between these.
BOX_LOW, BOX_HIGH = -1.0, 2.0


def new_background(rng, side_px, held_out=False):
    """Paper with print, as a float BGR picture."""
    em_px = log_uniform(rng, 14, 60)
    sheet = typeset.printed_sheet(rng, side_px, side_px, em_px, held_out, margin=rng.uniform(0, 0.05))
    picture, _ = camera.print_sheet(rng, camera.paper(rng, (side_px, side_px)), sheet, em_px)
    return picture


def framed(rng, picture, box):
    """Draws a frame around `box` (x, y, width, height) at a small distance, as forms and résumés have."""
    x, y, w, h = box
    gap = int(rng.uniform(0, 20))
    colour = float(rng.uniform(0, 120))
    cv2.rectangle(picture, (x - gap, y - gap), (x + w + gap, y + h + gap), (colour,) * 3, int(rng.integers(1, 5)))


def paste(picture, photo, x, y):
    """Puts `photo` with its corner at (x, y); returns the part of it that lies on `picture` as (x, y, w, h)."""
    rows, cols = picture.shape[:2]
    left, top = max(x, 0), max(y, 0)
    right, bottom = min(x + photo.shape[1], cols), min(y + photo.shape[0], rows)
    if right <= left or bottom <= top:
        return None
    picture[top:bottom, left:right] = photo[top - y:bottom - y, left - x:right - x]
    return left, top, right - left, bottom - top


def window_sample(rng, backgrounds, with_portrait):
    """A window as the library cuts it, and its truth: confidence, then the box in fractions (left, top, right,
    bottom)."""
    picture = backgrounds.take()
    y0, x0 = rng.integers(0, picture.shape[0] - WINDOW_PX + 1, 2)
    picture = picture[y0:y0 + WINDOW_PX, x0:x0 + WINDOW_PX].copy()
    paper = np.median(picture.reshape(-1, 3), 0)
    if rng.random() < 0.3:  # a margin or the gap between columns: bare paper along a side
        side, depth = rng.integers(4), int(rng.uniform(0.1, 0.5) * WINDOW_PX)
        band = np.s_[:, :depth] if side == 0 else np.s_[:, -depth:] if side == 1 else \
            np.s_[:depth] if side == 2 else np.s_[-depth:]
        picture[band] = paper + rng.normal(0, 2, picture[band].shape)
    for _ in range(rng.poisson(0.5)):
        rows, cols = (int(log_uniform(rng, 80, 500)) for _ in range(2))
        spot = paste(picture, photograph(rng, rows, cols).astype(np.float32), *rng.integers(-100, WINDOW_PX, 2))
        if spot and rng.random() < 0.3:
            framed(rng, picture, spot)
    truth = np.zeros(5, np.float32)
    if with_portrait:
        # Wider than the pages' portraits on both sides, and taller than the window.
        cols = int(log_uniform(rng, 140, 1100))
        rows = int(cols * rng.uniform(0.95, 1.6))
        # One in four on a background as light as the paper around it, whose edge then barely shows.
        photo, (fx, fy, fw, fh) = portrait(rng, rows, cols, varied=True, paper=paper if rng.random() < 0.25 else None)
        # The window is centred on the face, unless the face lies near the page's edge.
        # The face finder's box need not be centred on the head that the portrait drew.
        shift = rng.uniform(-300, 300, 2) if rng.random() < 0.3 else rng.normal(0, 15 + 0.1 * fw, 2)
        x = int(WINDOW_PX / 2 + shift[0] - (fx + fw / 2))
        y = int(WINDOW_PX / 2 + shift[1] - (fy + fh / 2))
        if paste(picture, photo.astype(np.float32), x, y):
            whole = (x, y, cols, rows)
            if rng.random() < 0.35:
                framed(rng, picture, whole)
            # The whole portrait, also where it reaches past the window.
            edges = np.float32([x, y, x + cols, y + rows]) / WINDOW_PX
            truth = np.concatenate([[1], edges.clip(BOX_LOW, BOX_HIGH)]).astype(np.float32)
    # The camera's faults at the network's scale: drawing them at the page's would triple the cost of a sample.
    small = cv2.resize(picture.clip(0, 255), (INPUT_PX, INPUT_PX), interpolation=cv2.INTER_AREA)
    return camera.photographed(rng, small, max_blur_px=1.2), truth


def new_batch(rng, backgrounds, size=24):
    samples = [window_sample(rng, backgrounds, rng.random() < 0.75) for _ in range(size)]
    return learning.as_batch([image for image, _ in samples]), torch.from_numpy(np.stack([t for _, t in samples]))


def page_background(rng):
    return new_background(rng, 1400)


class PortraitBox(nn.Module):
    """Six strided stages to 5 x 5, then one box and its confidence."""

    def __init__(self):
        super().__init__()
        widths = (3, 16, 24, 32, 48, 64, 96)
        self.features = nn.Sequential(*(conv(a, b, stride=2) for a, b in zip(widths, widths[1:])))
        self.head = nn.Sequential(nn.Flatten(), nn.Linear(96 * 5 * 5, 96), nn.LeakyReLU(0.05), nn.Linear(96, 5))

    def forward(self, image):
        return self.head(self.features(image / 128 - 1))


def box_of(raw):
    """The box's sides in fractions of the window, from the network's raw outputs."""
    return BOX_LOW + (BOX_HIGH - BOX_LOW) * torch.sigmoid(raw)


class Detections(nn.Module):
    """The rows that the library reads: (0, 1, confidence, left, top, right, bottom), shaped 1 x 1 x 1 x 7."""

    def __init__(self, network):
        super().__init__()
        self.network = network

    def forward(self, image):
        raw = self.network(image)
        fixed = torch.cat([torch.zeros_like(raw[:, :1]), torch.ones_like(raw[:, :1])], 1)
        return torch.cat([fixed, torch.sigmoid(raw[:, :1]), box_of(raw[:, 1:])], 1).reshape(1, 1, -1, 7)


def loss_of(output, truth):
    confidence = nn.functional.binary_cross_entropy_with_logits(output[:, 0], truth[:, 0])
    present = truth[:, 0] > 0
    box = nn.functional.l1_loss(box_of(output[present, 1:]), truth[present, 1:]) if present.any() else 0
    return confidence + 5 * box


def drawn_page(rng, varied=False, rows=3456, cols=2592):
    """A page with one to three portraits among print and frames, and their boxes. `varied` draws the portraits as
    training does (drawings, screens, light backgrounds), and one in four as light as the paper."""
    page = new_background(rng, max(rows, cols), held_out=True)[:rows, :cols].copy()
    paper = np.median(page[::8, ::8].reshape(-1, 3), 0)
    boxes = []
    for _ in range(rng.integers(1, 4)):
        width = int(log_uniform(rng, 350, 900))
        if varied:
            photo, _ = portrait(rng, int(width * rng.uniform(1.0, 1.5)), width, varied=True,
                                paper=paper if rng.random() < 0.25 else None)
        else:
            photo, _ = portrait(rng, int(width * rng.uniform(1.2, 1.4)), width)
        for _ in range(20):
            x, y = int(rng.integers(0, cols - photo.shape[1])), int(rng.integers(0, rows - photo.shape[0]))
            if all(x + photo.shape[1] < bx or bx + bw < x or y + photo.shape[0] < by or by + bh < y
                   for bx, by, bw, bh in boxes):
                boxes.append(paste(page, photo.astype(np.float32), x, y))
                if rng.random() < 0.4:
                    framed(rng, page, boxes[-1])
                break
    return camera.photographed(rng, page.clip(0, 255), max_blur_px=3), boxes


def overlap(a, b):
    ax, ay, aw, ah = a
    bx, by, bw, bh = b
    w, h = min(ax + aw, bx + bw) - max(ax, bx), min(ay + ah, by + bh) - max(ay, by)
    inter = max(w, 0) * max(h, 0)
    return inter / (aw * ah + bw * bh - inter)


def measure(count, seed, models, varied):
    """Draws pages of a seed apart from training's and asks skcv-probe for their portrait boxes."""
    rng = np.random.default_rng(seed)
    probe = Path(__file__).resolve().parent.parent / "build" / "release" / "bin" / "skcv-probe"
    with tempfile.TemporaryDirectory() as folder:
        pages = []
        for index in range(count):
            page, boxes = drawn_page(rng, varied)
            path = f"{folder}/{index}.png"
            cv2.imwrite(path, page)
            pages.append((path, boxes))
        requests = "".join(f"icons {path}\n" for path, _ in pages)
        answers = subprocess.run([str(probe), str(models)], input=requests, capture_output=True, text=True,
                                 check=True).stdout.splitlines()
    # Per portrait: boxed, or a box that holds its centre but overlaps it too little, or none; short or tall.
    tally = {(kind, tall): 0 for kind in ("boxed", "poor box", "no box") for tall in (False, True)}
    extra = 0
    for (_, boxes), answer in zip(pages, answers):
        values = [int(v) for v in answer.split()]
        # A face without a portrait answers the empty box, which boxes nothing.
        icons = [tuple(values[i:i + 4]) for i in range(0, len(values), 4) if values[i + 2] > 0 and values[i + 3] > 0]
        for box in boxes:
            x, y, w, h = box
            holds_centre = any(ix <= x + w / 2 < ix + iw and iy <= y + h / 2 < iy + ih for ix, iy, iw, ih in icons)
            kind = "boxed" if any(overlap(box, icon) >= 0.7 for icon in icons) else \
                "poor box" if holds_centre else "no box"
            tally[kind, h > WINDOW_PX] += 1
        extra += sum(not any(overlap(box, icon) >= 0.7 for box in boxes) for icon in icons)
    found, total = sum(tally["boxed", tall] for tall in (False, True)), sum(tally.values())
    print(f"{found} of {total} portraits boxed ({100 * found / total:.1f} %), with an overlap of 0.7 or more; "
          f"{extra} boxes besides")
    for tall in (False, True):
        print(f"  {'taller than' if tall else 'up to'} {WINDOW_PX} pixels: " +
              ", ".join(f"{kind} {tally[kind, tall]}" for kind in ("boxed", "poor box", "no box")))


def main():
    def add_options(parser):
        parser.add_argument("--measure", type=int, default=0, help="measure on so many drawn pages instead of training")
        parser.add_argument("--varied", action="store_true", help="measure on pages whose portraits vary as training's")

    options, rng = learning.start(__doc__.splitlines()[0], steps=3000, add_options=add_options, minutes=True,
                                   drawers=3)
    if options.measure:
        measure(options.measure, options.seed + 1000, options.out, options.varied)
        return
    network = PortraitBox()
    drawer = learning.PooledDrawer(options.seed, page_background, new_batch, uses=12, capacity=40)
    learning.fit(network, drawer, loss_of, options, drawers=options.drawers)
    examples = [torch.from_numpy(rng.uniform(0, 255, (1, 3, INPUT_PX, INPUT_PX)).astype(np.float32))
                for _ in range(2)]
    (options.out / "skcv0002_02.bin").write_bytes(learning.to_onnx(Detections(network), *examples))


if __name__ == "__main__":
    main()
