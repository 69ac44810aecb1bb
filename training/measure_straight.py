#!/usr/bin/python3
"""Measures how much of a straight, even pen stroke the handwriting network erases, by where the stroke lies: across
the type of a printed line, just under it, or clear of all print; and by its ink. The strokes are drawn with a ruler,
of one width from end to end, 48 to 768 px long, on pages of the held-out faces: the pen that a network which takes
every straight line off the type for print leaves.

The network runs in torch as the library paints (the scores enlarged bilinearly to the page, a tie counting as
handwriting), at the offset that the weights carry and at the offset that erases `--print-loss` of these pages'
print; with `--probe`, through the image library as well.
"""

import argparse
import collections
import tempfile
from pathlib import Path

import cv2
import numpy as np
import torch

import learning
import measure
import train_handwriting
from synthetic import annotated, pen, typeset
from synthetic.chance import log_uniform

PLACES = ("across the type", "just under a line", "clear of print")
# The inks, one to a page in turn; the grey stands for a pencil's line, which has no ink of its own to choose.
INKS = {"black": (28, 25, 25), "blue": (150, 60, 30), "red": (55, 50, 205), "grey": (120, 120, 120)}


def _line_stroke(rng, line, em_px, place):
    """The two ends of a stroke along the printed `line` (its words' boxes), across its type or just under it."""
    first = int(rng.integers(len(line)))
    last = int(rng.integers(first, len(line)))
    (x0, y0, _, h0), (x1, y1, w1, h1) = line[first], line[last]
    at = (lambda y, h: y + h * rng.uniform(0.4, 0.65)) if place == "across the type" else (
        lambda y, h: y + h + em_px * rng.uniform(0.12, 0.3))
    return np.array([(x0, at(y0, h0)), (x1 + w1, at(y1, h1))], float)


def _clear_stroke(rng, blocked, em_px, width):
    """The ends of a level stroke that passes no print by a third of an em, or None where the page has no room."""
    rows, cols = blocked.shape
    for attempt in range(200):
        length = log_uniform(rng, 48, 768) * 0.97 ** attempt
        x, y = rng.uniform(0, cols - length), rng.uniform(width, rows - width)
        if x < 0:
            continue
        row = blocked[int(y - width):int(y + width) + 1, int(x):int(x + length)]
        if row.size and not row.any():
            return np.array([(x, y), (x + length, y)])
    return None


def straight_page(rng, ink, side=1024):
    """A page of held-out print with straight, even strokes across its type, just under its lines and clear of it,
    two of each where there is room, all in `ink`; and each place's 8-bit coverage."""
    em_px = log_uniform(rng, 20, 56)
    sheet = typeset.printed_sheet(rng, side, side, em_px, True, margin=rng.uniform(0.06, 0.15))
    lines = [line for line in pen._printed_lines(sheet.text, em_px) if line]
    width = max(2, round(em_px * rng.uniform(0.05, 0.1)))
    printed = (sheet.text > 40) | (sheet.lines > 40) | (sheet.pictures < 200).any(2)
    gap = max(3, int(em_px / 3))
    blocked = cv2.dilate(printed.astype(np.uint8), np.ones((2 * gap + 1, 2 * gap + 1), np.uint8)) > 0
    places = {place: np.zeros((side, side), np.uint8) for place in PLACES}
    for place in PLACES:
        for _ in range(2):
            if place == "clear of print":
                ends = _clear_stroke(rng, blocked | (sum(places.values()) > 0), em_px, width + gap)
            else:
                ends = _line_stroke(rng, lines[rng.integers(len(lines))], em_px, place) if lines else None
            if ends is None or np.linalg.norm(ends[1] - ends[0]) < 48:
                continue
            ends[1] = ends[0] + (ends[1] - ends[0]) * min(1, 768 / np.linalg.norm(ends[1] - ends[0]))
            cv2.line(places[place], tuple(np.round(ends[0] * 16).astype(int).tolist()),
                     tuple(np.round(ends[1] * 16).astype(int).tolist()), 255, width, cv2.LINE_AA, 4)
    writing = np.maximum.reduce(list(places.values()))
    page = annotated.annotated_page(rng, sheet, em_px, writing, inks={INKS[ink]: 1})
    return page, places


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--count", type=int, default=36, help="pages, the inks in turn")
    parser.add_argument("--seed", type=int, default=516)
    parser.add_argument("--print-loss", type=float, default=0.005)
    parser.add_argument("--models", type=Path, default=learning.MODELS)
    parser.add_argument("--weights", type=Path, help="a run's kept weights (.kept.pt) instead of the model files")
    parser.add_argument("--probe", type=Path, help="also erase through this skcv-probe, with the model files")
    options = parser.parse_args()
    cv2.setNumThreads(1)
    torch.set_num_threads(4)
    network = train_handwriting.network_to_measure(options.weights, options.models)
    rng, pages = np.random.default_rng(options.seed), []
    with tempfile.TemporaryDirectory() as folder:
        library = measure.Library(options.probe, options.models, folder) if options.probe else None
        for index in range(options.count):
            ink = list(INKS)[index % len(INKS)]
            page, places = straight_page(rng, ink)
            printed, written = measure.handwriting_truth(page)
            with torch.no_grad():
                margin = train_handwriting._margin(network, page.image[..., ::-1].copy())
            erased = (library.picture("handwriting", page.image) != page.image).any(2) if library else None
            strokes = {place: (margin[written & (coverage > 0)],
                               None if erased is None else erased[written & (coverage > 0)])
                       for place, coverage in places.items()}
            print_lost = 0 if erased is None else (erased & printed).sum()
            pages.append((ink, margin[printed], strokes, print_lost, printed.sum()))
    printed_margins = np.concatenate([entry[1] for entry in pages])
    level = float(np.quantile(printed_margins, 1 - options.print_loss))
    print(f"{options.count} pages of seed {options.seed}: as the weights stand {100 * (printed_margins >= 0).mean():.2f}"
          f" % of the print erased; the offset {-level:+.3f} erases {100 * options.print_loss:.2f} %")
    if options.probe:
        lost = sum(entry[3] for entry in pages)
        print(f"through the library {100 * lost / sum(entry[4] for entry in pages):.2f} % of the print erased")
    tallies = collections.defaultdict(lambda: np.zeros(4))
    for ink, _, strokes, *_ in pages:
        for place, (margins, erased) in strokes.items():
            for name in (place, f"{place}, {ink}"):
                tallies[name] += ((margins >= 0).sum(), (margins >= level).sum(),
                                  0 if erased is None else erased.sum(), len(margins))
    library_head = f" {'library':>8}" if options.probe else ""
    print(f"{'straight strokes':>34} {'as they stand':>13} {'at offset':>9}{library_head} pixels")
    for name in sorted(tallies, key=lambda name: (PLACES.index(name.split(",")[0]), name)):
        gone, at_level, in_library, total = tallies[name]
        if total:
            print(f"{name:>34} {100 * gone / total:12.2f}% {100 * at_level / total:8.2f}%" +
                  (f" {100 * in_library / total:7.2f}%" if options.probe else "") + f" {int(total)}")


if __name__ == "__main__":
    main()
