#!/usr/bin/python3
"""Tells which pen the handwriting network leaves on the measure's drawn pages, broken down by what the generator
chose: the kind of page, the writer's script, the ink, how far the pen lies from print, and how dark it shows.

The network runs in torch as the library paints (the scores enlarged bilinearly to the page, a tie counting as
handwriting), as it stands and with the handwriting score offset until `--print-loss` of the pages' print is erased.
"""

import argparse
import collections
from pathlib import Path

import cv2
import numpy as np
import torch

import learning
import measure
import train_handwriting
from synthetic import pen

_CONTRAST_BINS = (0, 25, 50, 90, 256)
_NEAR_PRINT_BINS = (0, 2, 6, 16, 10_000)
# The share of a stroke's pen that goes at the offset, in percent: a stroke is a connected part of the pen, over print
# as well, so that a stroke across a letter is one.
_STROKE_BINS = (0, 10, 50, 90, 10_000)


def _bin(value, edges, unit=""):
    for low, high in zip(edges, edges[1:]):
        if value < high:
            return f"{low}-{high}{unit}" if high < 10_000 else f"{low}{unit} and more"
    return "?"


class Recording:
    """Notes what `pen.pen_ink` and `pen.Writer` choose while a page is drawn."""

    def __init__(self):
        self.kinds, self.scripts, self.pen_px, self.marks = [], [], [], None
        self._pen_ink, self._writer_init, self._reader_mark = pen.pen_ink, pen.Writer.__init__, pen._reader_mark
        recording = self

        def pen_ink(rng, coverage, rough=False, kinds=None, inks=None):
            return recording._pen_ink(rng, coverage, rough, recording.kinds, inks)

        def writer_init(writer, *args, **kwargs):
            recording._writer_init(writer, *args, **kwargs)
            recording.scripts.append(writer._script)
            recording.pen_px.append(writer._pen_px)

        def reader_mark(rng, box, em_px, shares):
            # The kind is the generator's own choice: seen by replaying its draw on a copy of the generator.
            kind = pen.pick_weighted(_replayed(rng), shares)
            strokes = recording._reader_mark(rng, box, em_px, shares)
            recording.marks.append((kind, strokes))
            return strokes

        pen.pen_ink, pen.Writer.__init__, pen._reader_mark = pen_ink, writer_init, reader_mark

    def clear(self):
        self.kinds.clear(), self.scripts.clear(), self.pen_px.clear()
        self.marks = []

    def mark_kinds(self, shape, pen_px=3):
        """The kind of reader's mark at each pixel, as an index into `pen.MARK_SHARES`, -1 where there is none."""
        layers = np.zeros((len(pen.MARK_SHARES), *shape), np.uint8)
        for kind, strokes in self.marks:
            cv2.polylines(layers[list(pen.MARK_SHARES).index(kind)],
                          [stroke.astype(np.int32) for stroke in strokes], False, 255, pen_px * 3)
        return np.where(layers.any(0), layers.argmax(0), -1)


def _replayed(rng):
    """A generator in the state of `rng`, to see what it will draw without drawing it."""
    copy = np.random.default_rng()
    copy.bit_generator.state = rng.bit_generator.state
    # _reader_mark draws its wobble first, one uniform number.
    copy.uniform(0.01, 0.05)
    return copy


def _true_margin(printed, written):
    """The margin that scores of the true shares of paper, pen and print in each 2 by 2 block would give, enlarged and
    compared as the library does: what a network scoring at half resolution could do at best."""
    shares = np.stack([~(printed | written), written, printed]).astype(np.float32)
    half = torch.nn.functional.avg_pool2d(torch.from_numpy(shares)[None], 2)
    scores = torch.nn.functional.interpolate(half, size=printed.shape, mode="bilinear", align_corners=False)[0]
    return (scores[1] - torch.maximum(scores[0], scores[2])).numpy()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--count", type=int, default=60)
    parser.add_argument("--seed", type=int, default=4004)
    parser.add_argument("--print-loss", type=float, default=0.005)
    parser.add_argument("--models", type=Path, default=learning.MODELS)
    parser.add_argument("--weights", type=Path, help="a run's kept weights (.kept.pt) instead of the model files")
    parser.add_argument("--true-shares", action="store_true",
                        help="score with the true shares of each class at the network's output size instead")
    options = parser.parse_args()
    cv2.setNumThreads(1)
    torch.set_num_threads(4)
    network = train_handwriting.network_to_measure(options.weights, options.models)
    recording, rng = Recording(), np.random.default_rng(options.seed)
    pixels = []  # per page: (labels of the page, margins at the pen, per-pixel label arrays, margins at the print)
    for _ in range(options.count):
        recording.clear()
        page, kind = measure.handwriting_page(rng)
        printed, written = measure.handwriting_truth(page)
        image = page.image[..., ::-1].copy()
        if options.true_shares:
            margin = _true_margin(printed, written)
        else:
            with torch.no_grad():
                scores = network((learning.as_batch([image]).float() - 127.5) / 127.5)
                scores = torch.nn.functional.interpolate(scores, size=image.shape[:2], mode="bilinear",
                                                         align_corners=False)[0]
            margin = (scores[1] - torch.maximum(scores[0], scores[2])).numpy()
        grey = cv2.cvtColor(page.image, cv2.COLOR_BGR2GRAY).astype(np.float32)
        paper = cv2.morphologyEx(grey, cv2.MORPH_CLOSE, np.ones((31, 31), np.uint8))
        from_print = cv2.distanceTransform((~page.printed).astype(np.uint8), cv2.DIST_L2, 3)
        labels = {"page": kind, "script": "/".join(sorted(set(recording.scripts))) or "none",
                  "ink": next((k for k in recording.kinds if k.endswith("ink") or k == "pencil"), "none"),
                  "pen width": _bin(round(np.median(recording.pen_px)), (0, 2, 4, 8, 99), " px")
                  if recording.pen_px else "marks"}
        for flag in ("grainy", "skipping", "faint"):
            labels[flag] = "yes" if flag in recording.kinds else "no"
        marks = recording.mark_kinds(written.shape)[written]
        strokes = cv2.connectedComponents(((page.written > 0.5) & (page.image < 250).any(2)).astype(np.uint8))[1]
        pixels.append((labels, margin[written], (paper - grey)[written], from_print[written], margin[printed], marks,
                       strokes[written]))
    printed_margins = np.concatenate([entry[4] for entry in pixels])
    level = float(np.quantile(printed_margins, 1 - options.print_loss))
    print(f"{options.count} pages of seed {options.seed}; as it stands {100 * (printed_margins < 0).mean():.2f} % "
          f"of the print stays; the offset {-level:+.3f} erases {100 * options.print_loss:.2f} % of it")
    tallies = collections.defaultdict(lambda: np.zeros(3))
    for labels, margins, contrast, distance, _, marks, strokes in pixels:
        # Each pen pixel by the share of its stroke's pen that goes at the offset.
        gone_share = 100 * (np.bincount(strokes, margins >= level) / np.maximum(np.bincount(strokes), 1))[strokes]
        for index, name in enumerate(pen.MARK_SHARES):
            chosen = marks == index
            tallies["mark", name] += ((margins[chosen] >= 0).sum(), (margins[chosen] >= level).sum(), chosen.sum())
        if labels["page"] != "marks on print":
            near = distance < 6
            tallies["writing near print", "within 6 px"] += (
                (margins[near] >= 0).sum(), (margins[near] >= level).sum(), near.sum())
        rows = [("all", "all")] + list(labels.items()) + [("ink and page", f"{labels['ink']}, {labels['page']}")]
        for name, value in rows:
            tallies[name, value] += ((margins >= 0).sum(), (margins >= level).sum(), len(margins))
        for edges, name, values, unit in ((_CONTRAST_BINS, "darker than the paper by", contrast, ""),
                                          (_NEAR_PRINT_BINS, "distance from print", distance, " px"),
                                          (_STROKE_BINS, "its stroke gone at offset", gone_share, " %")):
            which = np.digitize(values, edges[1:-1])
            for index in range(len(edges) - 1):
                chosen = which == index
                tallies[name, _bin(edges[index], edges, unit)] += (
                    (margins[chosen] >= 0).sum(), (margins[chosen] >= level).sum(), chosen.sum())
    _, all_gone, all_pen = tallies["all", "all"]
    print(f"{'':>42} {'gone':>7} {'at offset':>9} {'of the pen':>10} {'of what stays':>13}")
    for (name, value), (gone, gone_offset, total) in sorted(tallies.items()):
        if total:
            print(f"{name + ': ' + value:>42} {100 * gone / total:6.2f}% {100 * gone_offset / total:8.2f}% "
                  f"{100 * total / all_pen:9.2f}% {100 * (total - gone_offset) / max(all_pen - all_gone, 1):12.2f}%")


if __name__ == "__main__":
    main()
