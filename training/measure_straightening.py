#!/usr/bin/python3
"""Measures how level the straightener leaves pages drawn in held-out fonts and tilted by known angles, by the
text-line method and by the network, through a program that answers `straighten IMAGE RESULT` and
`straighten-network IMAGE RESULT` with the turn it made, as skcv-probe does. With --checkpoint the network is the
training's torch copy in its shipped form, run here, for a look during training. With --real the pages are the given
scans, tilted here; as a scan may lie askew already, each error is taken against the turn found on the scan as it
is."""

import argparse
import subprocess
import tempfile
from pathlib import Path

import cv2
import numpy as np
import torch

import train_straightening as straightening
from synthetic import camera, corpus, typeset
from synthetic.fonts import pick_font

TILTS = (-4.5, -3, -1.5, -0.5, 0.5, 1.5, 3, 4.5)


def summary(name, errors):
    errors = np.abs(np.asarray(errors))
    return (f"{name}: {np.count_nonzero(errors <= 0.2 + 1e-4)} of {len(errors)} within 0.2°, median {np.median(errors):.2f}°, "
            f"worst {errors.max():.2f}°")


def single_line(rng, page):
    """A page of 1200 × 1600 with one line of print alone on it, in a held-out face of Latin, Chinese, Cyrillic or
    Japanese by turns, with type of 24 to 40 pixels."""
    script = ("latin", "chinese", "cyrillic", "japanese")[page % 4]
    rows, cols = 1600, 1200
    em_px = rng.uniform(24, 40)
    line = typeset.set_line(pick_font(rng, script, True), corpus.prose(rng, script, 200), em_px, cols * 0.8)
    sheet = typeset.Sheet.empty(rows, cols)
    typeset.stamp(sheet.text, line, int(cols * 0.1), int(rows * rng.uniform(0.3, 0.7)))
    return camera.print_sheet(rng, camera.paper(rng, (rows, cols)), sheet, em_px)[0]


def drawn_page(rng, page, options):
    if options.single_lines:
        return single_line(rng, page)
    return straightening.new_sheet(rng, held_out=True, wider=options.wider)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--probe", type=Path, help="skcv-probe")
    parser.add_argument("--models", type=Path, help="the probe's model folder, with the network to measure")
    parser.add_argument("--checkpoint", type=Path, help="weights of a training, measured here instead")
    parser.add_argument("--pages", type=int, default=12, help="pages, each tilted by every angle")
    parser.add_argument("--seed", type=int, default=7007)
    parser.add_argument("--tilts", type=float, nargs="+", default=TILTS)
    parser.add_argument("--save", type=Path, help="folder for the tilted pages, to look at")
    parser.add_argument("--real", type=Path, nargs="+", help="scans to tilt instead of drawn pages")
    parser.add_argument("--wider", action="store_true",
                        help="pages of the whole range that training draws, rather than of the first trainings' range")
    parser.add_argument("--single-lines", action="store_true", help="pages with one printed line alone on them")
    options = parser.parse_args()
    torch.set_num_threads(2)
    cv2.setNumThreads(2)
    rng = np.random.default_rng(options.seed)
    cases = []
    folder = options.save or Path(tempfile.mkdtemp())
    folder.mkdir(parents=True, exist_ok=True)
    if options.real:
        options.tilts = [0, *options.tilts]
    for page in range(len(options.real) if options.real else options.pages):
        sheet = cv2.imread(str(options.real[page])).astype(np.float32) if options.real else \
            drawn_page(rng, page, options)
        for degrees in options.tilts:
            path = folder / f"{page:02}_{degrees:+.1f}.png"
            rows, cols = sheet.shape[:2]
            turn = cv2.getRotationMatrix2D((cols / 2, rows / 2), -degrees, 1)
            picture = cv2.warpAffine(sheet, turn, (cols, rows), borderMode=cv2.BORDER_REPLICATE) if options.real \
                else straightening.tilted_photograph(rng, sheet, degrees, options.wider)
            cv2.imwrite(str(path), picture.clip(0, 255).astype(np.uint8))
            cases.append((path, degrees))

    if options.checkpoint:
        network = straightening.Tilt()
        network.load_state_dict(torch.load(options.checkpoint))
        network = straightening.Mirrored(network.eval()).eval()
        errors = []
        with torch.no_grad():
            for path, degrees in cases:
                scores = network(torch.from_numpy(straightening.network_input(cv2.imread(str(path))))[None]
                                 .permute(0, 3, 1, 2))
                found = 5 - straightening.STEP_DEGREES * int(scores.argmax())
                errors.append(found - degrees)
        print(summary("network (torch)", errors))
        return

    requests = "".join(f"{operation} {path} {folder}/levelled.png\n" for path, _ in cases
                       for operation in ("straighten", "straighten-network"))
    answers = subprocess.run([str(options.probe), str(options.models)], input=requests, capture_output=True,
                             text=True, check=True).stdout.split()
    found = np.asarray(answers, float).reshape(-1, 2)
    truth = np.asarray([degrees for _, degrees in cases])
    if options.real:
        # Against each scan's own turn, and without the scans as they are.
        found -= np.repeat(found[truth == 0], len(options.tilts), axis=0)
        found, truth = found[truth != 0], truth[truth != 0]
        options.tilts = options.tilts[1:]
    print(summary("text lines", found[:, 0] - truth))
    print(summary("network", found[:, 1] - truth))
    names = [path.stem for path, degrees in cases if not options.real or degrees != 0]
    for name, (lines, network), degrees in zip(names, found, truth):
        if abs(network - degrees) > 0.2 + 1e-4:
            print(f"  network misses page {name}: {network:+.1f}° (text lines {lines:+.2f}°)")
    for degrees in options.tilts:
        chosen = truth == degrees
        print(f"  {degrees:+.1f}°: text lines worst {np.abs(found[chosen, 0] - degrees).max():.2f}°, "
              f"network worst {np.abs(found[chosen, 1] - degrees).max():.2f}°")


if __name__ == "__main__":
    main()
