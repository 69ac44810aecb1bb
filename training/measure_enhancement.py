#!/usr/bin/python3
"""Measures an enhancement network on pages drawn in held-out fonts. The networks run here (they agree with the
library to the grey level).

Black and white: against the library's own black-and-white filter (mode 5), on pages with cup rings and folds that
training never drew, the F-measure of the black text against the truth; mode 5 runs through skcv-probe, which answers
`filter IMAGE MODE LEVEL RESULT` on its input.

Colour: a clean page with a photograph, photographed under even light and under light falling to half from one side
to the other; of the second page's result, the paper's level in eight bands across the fall (its spread and its
lowest), the text's median grey in the darker half beside the same text under even light, and that beside the
camera's own (a network that washes print out under any light is no better for keeping it alike), and the
photograph's colour against the truth (mean distance in the a*b* plane of CIELAB)."""

import argparse
import subprocess
import tempfile
from pathlib import Path

import cv2
import numpy as np
import torch

import enhancement_net as net_module
import test_page
from synthetic import camera, degraded_pages, pictures

MODELS = Path(__file__).resolve().parent.parent / "resources" / "models"


def f_measure(result, truth):
    found, black = result < 128, truth < 128
    hits = np.count_nonzero(found & black)
    precision, recall = hits / max(np.count_nonzero(found), 1), hits / max(np.count_nonzero(black), 1)
    return 2 * precision * recall / max(precision + recall, 1e-9)


def network_of(weights, kind):
    network = net_module.EnhanceNet(kind).eval()
    values = torch.from_numpy(np.frombuffer(Path(weights).read_bytes(), "<f4").copy())
    at = 0
    with torch.no_grad():
        for tensor in network.weights():
            tensor.copy_(values[at:at + tensor.numel()].view_as(tensor))
            at += tensor.numel()
    assert at == len(values), "the file is not a network of this kind"
    return network


def run(network, picture):
    rgb, maps = net_module.page_inputs(picture)
    with torch.no_grad():
        out = network(rgb, maps)[0].numpy()
    out = np.clip(np.rint(out * 255), 0, 255).astype(np.uint8)
    return out[0] if len(out) == 1 else cv2.cvtColor(out.transpose(1, 2, 0), cv2.COLOR_RGB2BGR)


def falling_light_page(rng, rows, cols):
    """(clean page, text mask, paper mask, photograph's box): print in held-out fonts on white with a photograph."""
    sheet = degraded_pages.typeset.printed_sheet(rng, rows, cols, rng.uniform(10, 24), True, margin=0.05)
    side = int(min(rows, cols) * rng.uniform(0.25, 0.4))
    top, left = int(rng.uniform(0, rows - side)), int(rng.uniform(0, cols - side))
    photo = pictures.photograph(rng, side, side)
    while np.std(cv2.cvtColor(photo, cv2.COLOR_BGR2Lab)[..., 1:]) < 4:  # a colour one
        photo = pictures.photograph(rng, side, side)
    sheet.pictures[top:top + side, left:left + side] = photo
    coverage = np.maximum(sheet.text, sheet.lines).astype(np.float32) / 255
    clean = camera.lay_ink(np.full((rows, cols, 3), degraded_pages.WHITE, np.float32), coverage, (30, 30, 30))
    clean = cv2.multiply(clean, sheet.pictures, scale=1 / 255, dtype=cv2.CV_32F)
    text = coverage > 0.5
    text[top:top + side, left:left + side] = False
    near = cv2.dilate((coverage > 0.02).astype(np.uint8), np.ones((9, 9), np.uint8)) > 0
    near[max(top - 6, 0):top + side + 6, max(left - 6, 0):left + side + 6] = True
    return np.clip(clean, 0, 255).astype(np.uint8), text, ~near, (top, left, side)


def _camera(rng, picture):
    """A camera's blur, noise and JPEG, and no light of its own."""
    picture = cv2.GaussianBlur(picture.astype(np.float32), (0, 0), 0.8)
    picture = np.clip(picture + rng.normal(0, 2, picture.shape), 0, 255).astype(np.uint8)
    return cv2.imdecode(cv2.imencode(".jpg", picture, (cv2.IMWRITE_JPEG_QUALITY, 85))[1], cv2.IMREAD_COLOR)


def colour_figures(network, rng, rows, cols):
    clean, text, paper, (top, left, side) = falling_light_page(rng, rows, cols)
    x = np.linspace(0, 1, cols, dtype=np.float32)
    falling = np.broadcast_to(1 - 0.5 * x, (rows, cols))
    even_picture, fall_picture = _camera(rng, clean), _camera(rng, clean * camera.three(falling))
    even, fall = run(network, even_picture), run(network, fall_picture)
    grey = cv2.cvtColor(fall, cv2.COLOR_BGR2GRAY)
    bands = [np.median(grey[:, i * cols // 8:(i + 1) * cols // 8][paper[:, i * cols // 8:(i + 1) * cols // 8]])
             for i in range(8)]
    darker = np.zeros_like(text)
    darker[:, cols // 2:] = True
    even_text = np.median(cv2.cvtColor(even, cv2.COLOR_BGR2GRAY)[text & darker])
    seen_text = np.median(cv2.cvtColor(even_picture, cv2.COLOR_BGR2GRAY)[text & darker])
    fall_text = np.median(grey[text & darker])
    box = (slice(top, top + side), slice(left, left + side))
    lab_out = cv2.cvtColor(fall[box], cv2.COLOR_BGR2Lab).astype(np.float32)
    lab_truth = cv2.cvtColor(clean[box], cv2.COLOR_BGR2Lab).astype(np.float32)
    colour_error = np.mean(np.linalg.norm(lab_out[..., 1:] - lab_truth[..., 1:], axis=-1))
    before = np.mean(np.linalg.norm(cv2.cvtColor(fall_picture[box], cv2.COLOR_BGR2Lab).astype(np.float32)[..., 1:] -
                                    lab_truth[..., 1:], axis=-1))
    return (max(bands) - min(bands), min(bands), fall_text - even_text, colour_error, before, even_text, seen_text), \
        np.hstack([fall_picture, fall, even])


def measure_colour(network, options):
    rng = np.random.default_rng(options.seed)
    figures = []
    for index in range(options.count):
        rows, cols = (768, 1024) if index % 2 else (1024, 768)
        row, picture = colour_figures(network, rng, rows, cols)
        figures.append(row)
        print(f"page {index}: paper spread {row[0]:.0f}, lowest {row[1]:.0f}; text {row[2]:+.0f} grey levels against "
              f"even light, where it is {row[5]:.0f} (the camera's {row[6]:.0f}); photograph's colour {row[3]:.1f} "
              f"from the truth (the camera's {row[4]:.1f})")
        if options.save:
            options.save.mkdir(parents=True, exist_ok=True)
            cv2.imwrite(str(options.save / f"colour{index:03}.jpg"), picture)
    figures = np.array(figures)
    held = ((figures[:, 0] <= 10) & (figures[:, 1] >= 230) & (figures[:, 2] <= 10) &
            (figures[:, 5] <= figures[:, 6] + 10))
    # Where the light has fallen far, even the camera's own picture is further than 12 from the truth's colours, and
    # a network that brightens each pixel by the light it lacks cannot do much better: kept is within 12 or no
    # further than the camera's.
    kept = figures[:, 3] <= np.maximum(12, figures[:, 4])
    print(f"worst: paper spread {figures[:, 0].max():.0f}, lowest {figures[:, 1].min():.0f}, text "
          f"{figures[:, 2].max():+.0f} and under even light {figures[:, 5].max():.0f}, colour "
          f"{figures[:, 3].max():.1f} (mean {figures[:, 3].mean():.1f}, the camera's {figures[:, 4].mean():.1f}); "
          f"paper and text within bounds, and the text no lighter than the camera saw it, on "
          f"{np.count_nonzero(held)} of {len(figures)} pages, the colour kept on {np.count_nonzero(kept)}, all of it "
          f"on {np.count_nonzero(held & kept)} (seed {options.seed})")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("weights", type=Path, help="rvx_bw.weights or rvx_auto.weights, or a candidate")
    parser.add_argument("--kind", choices=(net_module.COLOUR, net_module.BLACK_WHITE), default=net_module.BLACK_WHITE)
    parser.add_argument("--probe", type=Path, help="skcv-probe, for mode 5")
    parser.add_argument("--count", type=int, default=20)
    parser.add_argument("--seed", type=int, default=7007)
    parser.add_argument("--save", type=Path, help="folder for the pictures, to look at")
    parser.add_argument("--test-page", action="store_true",
                        help="colour: the page of the library's figure test and its checks, not drawn pages")
    options = parser.parse_args()
    torch.set_num_threads(2)
    network = network_of(options.weights, options.kind)
    if options.kind == net_module.COLOUR and options.test_page:
        figures, held, _ = test_page.checks(lambda picture: run(network, picture))
        print(test_page.describe(figures, held))
        return
    if options.kind == net_module.COLOUR:
        measure_colour(network, options)
        return
    rng = np.random.default_rng(options.seed)
    ours, theirs = [], []
    with tempfile.TemporaryDirectory() as folder:
        for index in range(options.count):
            picture, _, truth = degraded_pages.degraded_page(rng, 1024, 768, held_out=True, unseen=True)
            result = run(network, picture)
            cv2.imwrite(f"{folder}/page.png", picture)
            subprocess.run([options.probe, MODELS], input=f"filter {folder}/page.png 5 3 {folder}/mode5.png\n",
                           text=True, check=True, capture_output=True)
            mode5 = cv2.imread(f"{folder}/mode5.png", cv2.IMREAD_GRAYSCALE)
            ours.append(f_measure(result, truth))
            theirs.append(f_measure(mode5, truth))
            if options.save:
                options.save.mkdir(parents=True, exist_ok=True)
                row = np.hstack([cv2.cvtColor(picture, cv2.COLOR_BGR2GRAY), result, mode5, truth])
                cv2.imwrite(str(options.save / f"{index:03}.png"), row)
    print(f"F-measure: network {100 * np.mean(ours):.2f} %, mode 5 {100 * np.mean(theirs):.2f} % "
          f"({options.count} pages, seed {options.seed}); network better on {sum(np.greater(ours, theirs))}")


if __name__ == "__main__":
    main()
