#!/usr/bin/python3
"""Tells which of the pen that Erase ink leaves stays, through the image library, on the measure's pages of a reader's
marks on print and of writing over print: the pen gone and the pen left by ink (and whether the scan kept its
colour), by mark (and how long an underline or a strike-through runs), by stroke width and by distance from the
print. The pages are drawn as `measure.py` draws them, seed for seed, so that the totals are its own; `--crops
FOLDER` writes a few crops of each kind's pen left, beside what the library made of them."""

import argparse
import collections
import tempfile
from pathlib import Path

import cv2
import numpy as np

import measure
from synthetic import pen

ROOT = Path(__file__).resolve().parent.parent
KINDS = ("marks on print", "over print")
# The measure's inks by name: the black and dark-blue ballpoint first, as users meet it most.
INK_NAMES = {(28, 25, 25): "black", (70, 65, 65): "dark grey", (100, 45, 35): "dark blue", (150, 60, 30): "blue",
             (200, 110, 40): "blue", (190, 90, 60): "light blue", (215, 140, 80): "light blue", (55, 50, 205): "red",
             (80, 80, 180): "red", (100, 90, 230): "pink", (150, 110, 235): "pink", (140, 50, 95): "violet",
             (90, 140, 30): "green"}
WIDTHS = ((2.5, "up to 2 px"), (4.5, "3 to 4 px"), (6.5, "5 to 6 px"), (np.inf, "7 px or more"))
DISTANCES = ((1.5, "touching print"), (4.5, "1 to 3 px clear"), (np.inf, "further"))
AXES = ("ink", "ink as seen", "flag", "mark", "straight mark by length", "width", "distance", "block",
        "ink by distance", "mark by distance")


class Noted:
    """Notes each page's ink and its marks' kinds and strokes while `measure.handwriting_page` draws it, without
    drawing anything of its own from the generator."""

    def __init__(self):
        self.ink, self.flags, self.marks = None, [], []
        self._pen_ink, self._reader_mark, self._pick_weighted = pen.pen_ink, pen._reader_mark, pen.pick_weighted

    def __enter__(self):
        def pen_ink(rng, coverage, rough=False, kinds=None, inks=None):
            noted = []
            ink, colour = self._pen_ink(rng, coverage, rough, noted, inks)
            self.flags = noted[:-1]
            if noted[-1] == "pencil":
                self.ink = "pencil"
            else:
                keys = np.array(list(INK_NAMES))
                self.ink = INK_NAMES[tuple(keys[np.abs(keys - colour).sum(1).argmin()])]
            return ink, colour

        def reader_mark(rng, box, em_px, shares):
            chosen = []

            def pick_weighted(rng, weights):
                chosen.append(self._pick_weighted(rng, weights))
                return chosen[-1]

            pen.pick_weighted = pick_weighted
            try:
                strokes = self._reader_mark(rng, box, em_px, shares)
            finally:
                pen.pick_weighted = self._pick_weighted
            self.marks.append((chosen[0], strokes, em_px))
            return strokes

        pen.pen_ink, pen._reader_mark = pen_ink, reader_mark
        return self

    def __exit__(self, *_):
        pen.pen_ink, pen._reader_mark, pen.pick_weighted = self._pen_ink, self._reader_mark, self._pick_weighted

    def start(self):
        self.ink, self.flags, self.marks = None, [], []


def mark_labels(marks, shape):
    """Which mark (an index into `marks`) each pixel lies nearest to: the measure draws them straight, as they are
    noted."""
    seeds = np.zeros(shape, np.int32)
    for index, (_, strokes, _) in enumerate(marks, 1):
        paths = [np.round(stroke).astype(np.int32) for stroke in strokes]
        cv2.polylines(seeds, paths, False, index, 1)
    if not seeds.any():
        return np.full(shape, -1)
    _, nearest = cv2.distanceTransformWithLabels((seeds == 0).astype(np.uint8), cv2.DIST_L2, 5,
                                                 labelType=cv2.DIST_LABEL_PIXEL)
    ys, xs = np.nonzero(seeds)
    lookup = np.zeros(nearest.max() + 1, np.int32)
    lookup[nearest[ys, xs]] = seeds[ys, xs]
    return lookup[nearest] - 1


def mark_length(name, strokes, em_px):
    """How long an underline or a strike-through runs, in ems, as a name's ending; nothing for other marks."""
    if name not in ("underline", "strike"):
        return ""
    length = max(np.linalg.norm(np.diff(stroke, axis=0), axis=1).sum() for stroke in strokes) / em_px
    return ", under 4 em" if length < 4 else ", 4 to 10 em" if length < 10 else ", 10 em or more"


def stroke_widths(pen_mask):
    """Each pen pixel's local stroke width: twice the deepest distance to the paper within a pen's reach."""
    depth = cv2.distanceTransform(pen_mask.astype(np.uint8), cv2.DIST_L2, 5)
    return 2 * cv2.dilate(depth, np.ones((13, 13), np.uint8)) - 1


def binned(values, bins):
    names = np.array([name for _, name in bins])
    return names[np.searchsorted(np.array([edge for edge, _ in bins]), values)]


class Split:
    def __init__(self):
        self.counts = collections.defaultdict(lambda: np.zeros(2, np.int64))  # pixels of pen, pixels gone

    def add(self, key, gone):
        self.counts[key] += (gone.size, gone.sum())

    def print(self, kind):
        total = sum(count[0] for key, count in self.counts.items() if key[:2] == (kind, "all"))
        left = sum(count[0] - count[1] for key, count in self.counts.items() if key[:2] == (kind, "all"))
        print(f"{kind}: {total} px of pen, {100 * (total - left) / max(total, 1):.2f} % gone, {left} px left")
        for axis in AXES:
            rows = sorted((key[2], count) for key, count in self.counts.items() if key[:2] == (kind, axis))
            if rows:
                print(f"  by {axis}:")
            for name, (pixels, gone) in rows:
                print(f"    {name}: {pixels} px ({100 * pixels / max(total, 1):.1f} % of the pen), "
                      f"{100 * gone / max(pixels, 1):.2f} % gone, {100 * (pixels - gone) / max(left, 1):.1f} % "
                      "of what is left")


def page_keys(page, kind, written, noted):
    """For each axis but the flags, the name of each pen pixel's part."""
    count = written.sum()
    near = binned(cv2.distanceTransform((~page.printed).astype(np.uint8), cv2.DIST_L2, 5)[written], DISTANCES)
    grey = (page.image[..., :1] == page.image).all()
    keys = {"all": np.full(count, ""), "ink": np.full(count, noted.ink), "distance": near,
            "ink as seen": np.full(count, f"{noted.ink}, {'in grey' if grey else 'in colour'}"),
            "width": binned(stroke_widths(page.written > 0.5)[written], WIDTHS)}
    keys["ink by distance"] = np.char.add(np.char.add(keys["ink"], ", "), near)
    # The training's classes are taken at half resolution, and a 2 by 2 block that holds print is print there.
    rows, cols = written.shape
    blocks = cv2.resize(page.printed.astype(np.uint8), (cols // 2, rows // 2), interpolation=cv2.INTER_AREA) > 0
    blocks = np.repeat(np.repeat(blocks, 2, 0), 2, 1)[:rows, :cols]
    keys["block"] = np.where(blocks[written], "in a block with print", "in a block without print")
    if kind == "marks on print":
        names = np.array([name for name, *_ in noted.marks] + ["none"])
        lengths = np.array([mark_length(*mark) for mark in noted.marks] + [""])
        nearest = mark_labels(noted.marks, written.shape)[written]
        keys["mark"] = names[nearest]
        keys["straight mark by length"] = np.char.add(keys["mark"], lengths[nearest])
        keys["mark by distance"] = np.char.add(np.char.add(keys["mark"], ", "), near)
    return keys


def save_crops(folder, number, page, erased, written, stays, crops):
    """A few crops round the pen left: the page, and the library's result with the pen left in magenta, the pen
    gone in green and the print lost in red."""
    count, _, boxes, _ = cv2.connectedComponentsWithStats(cv2.dilate(stays.astype(np.uint8), np.ones((15, 15))))
    shown = page.image.copy()
    shown[written & erased] = (60, 200, 60)
    shown[stays] = (200, 0, 200)
    shown[page.printed & erased] = (0, 0, 255)
    for index in np.argsort(-boxes[1:, 4])[:crops] + 1:
        x, y, w, h = boxes[index, :4]
        cx, cy, half = x + w // 2, y + h // 2, max(w, h, 120) // 2 + 20
        top, left = max(cy - half, 0), max(cx - half, 0)
        pair = np.hstack([page.image[top:cy + half, left:cx + half], shown[top:cy + half, left:cx + half]])
        cv2.imwrite(str(folder / f"{number:03d}_{index}.png"), pair)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--count", type=int, default=60, help="pages, as `measure.py --count` takes it")
    parser.add_argument("--seeds", type=int, nargs="+", default=[1001, 2002, 3003])
    parser.add_argument("--models", default=ROOT / "resources" / "models")
    parser.add_argument("--probe", default=ROOT / "build" / "release" / "bin" / "skcv-probe")
    parser.add_argument("--crops", type=Path, help="a folder for crops of the pen left")
    parser.add_argument("--pages", action="store_true", help="a line for each page besides")
    options = parser.parse_args()
    cv2.setNumThreads(1)
    if options.crops:
        options.crops.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as folder, Noted() as noted:
        library = measure.Library(options.probe, options.models, folder)
        every = Split()
        for seed in options.seeds:
            rng, split = np.random.default_rng(seed), Split()
            for number in range(options.count):
                noted.start()
                page, kind = measure.handwriting_page(rng)
                _, written = measure.handwriting_truth(page)
                if kind not in KINDS or not written.any():
                    continue
                erased = (library.picture("handwriting", page.image) != page.image).any(2)
                gone = erased[written]
                keys = page_keys(page, kind, written, noted)
                for axis, names in keys.items():
                    for name in np.unique(names):
                        for tally in (split, every):
                            tally.add((kind, axis, name), gone[names == name])
                for flag in noted.flags or ["none"]:
                    for tally in (split, every):
                        tally.add((kind, "flag", flag), gone)
                if options.pages:
                    marks = collections.Counter(name for name, *_ in noted.marks)
                    print(f"  {seed}/{number}: {kind}, {noted.ink} {' '.join(noted.flags)}, {gone.size} px,",
                          f"{100 * gone.mean():.2f} % gone; {dict(marks) if marks else ''}", flush=True)
                if options.crops:
                    save_crops(options.crops, seed * 1000 + number, page, erased, written, written & ~erased, 2)
            print(f"seed {seed}", flush=True)
            for kind in KINDS:
                split.print(kind)
        print("all seeds", flush=True)
        for kind in KINDS:
            every.print(kind)


if __name__ == "__main__":
    main()
