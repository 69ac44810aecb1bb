#!/usr/bin/python3
"""Measures the models through the image library, on pages from other seeds and fonts than the training's."""

import argparse
import collections
import subprocess
import tempfile
from pathlib import Path

import cv2
import numpy as np

from synthetic import annotated, camera, corpus, hands, pen, sparse_pages, typeset
from synthetic.chance import RollingPool, log_uniform, pick

ROOT = Path(__file__).resolve().parent.parent


class Library:
    """The image library, asked through tools/skcv-probe."""

    def __init__(self, program, models, folder):
        self._probe = subprocess.Popen([program, models], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        self._image, self._result = f"{folder}/image.bmp", f"{folder}/result.bmp"

    def ask(self, operation, image, result=""):
        cv2.imwrite(self._image, image)
        print(operation, self._image, result, file=self._probe.stdin, flush=True)
        reply = self._probe.stdout.readline().strip()
        if not reply:
            raise RuntimeError("the probe has ended")
        return reply

    def picture(self, operation, image):
        self.ask(operation, image, self._result)
        return cv2.imread(self._result, cv2.IMREAD_UNCHANGED)


class Tally:
    """Shares by name."""

    def __init__(self):
        self._counts = collections.defaultdict(lambda: np.zeros(2, int))

    def add(self, name, hits, total=1):
        self._counts[name] += (hits, total)

    def print(self):
        for name, (hits, total) in sorted(self._counts.items()):
            print(f"  {name}: {100 * hits / max(total, 1):.2f} % ({hits} of {total})", flush=True)


def measure_blank(library, rng, tally, count):
    reverses = RollingPool(rng, lambda: sparse_pages.reverse_layer(rng, True), uses=10)
    for _ in range(count * 6):
        lines = pick(rng, (0, 0, 0, 1, 2, 3, 5, None))
        front = None if lines == 0 else sparse_pages.content_layer(rng, True, lines)
        size = pick(rng, ((1200, 1650), (1500, 2000), (1100, 1500), (900, 1200)))
        picture, _ = sparse_pages.page(rng, size, front, reverses.take() if rng.random() < 0.35 else None)
        verdict, decider = library.ask("blank", sparse_pages.exposed(rng, picture)).split()
        name = {0: "blank pages", None: "mixed content"}.get(lines, f"{lines} lines")
        tally.add(f"{name} called blank", verdict == "blank")
        if decider == "svm":
            tally.add(f"{name} called blank, of those left to the SVM", verdict == "blank")


def measure_rotation(library, rng, tally, count):
    for _ in range(count):
        script, rows = pick(rng, list(corpus.SCRIPT_SHARES)), int(rng.uniform(1200, 2200))
        em_px, cols = rows / rng.uniform(35, 80), int(rows * 0.72)
        sheet = typeset.printed_sheet(rng, rows, cols, em_px, True, margin=0.08, script=script)
        sheet = sheet.warped(cv2.getRotationMatrix2D((cols / 2, rows / 2), rng.normal(0, 1), 1), (cols, rows))
        page = annotated.annotated_page(rng, sheet, em_px, np.zeros((rows, cols), np.uint8)).image
        for turns in range(4):
            upright = int(library.ask("rotation", np.rot90(page, turns))) == turns
            tally.add("upright", upright)
            tally.add(f"upright, {script}", upright)


def measure_hands(library, rng, tally, count):
    pages = RollingPool(rng, lambda: hands.page_texture(rng, 1400, held_out=True), uses=3, capacity=20)
    for index in range(count * 2):
        scene = hands.desk_scene(rng, pages.take, (1632, 1224), index % 2 * 2)
        masked = library.picture("hands", cv2.resize(scene.image, None, fx=2, fy=2))[::2, ::2] > 0
        if not scene.hands:
            tally.add("pictures without hands unchanged", not masked.any())
        for hand, (pose, varnished) in zip(scene.hands, scene.kinds):
            on_paper = hand & scene.paper
            if on_paper.any():
                kind = "thumbs" if pose == "thumb" else "open hands"
                case = "with nail varnish" if varnished else "in close-ups" if scene.close_up else "in whole frames"
                for name in (kind, f"{kind} {case}"):
                    tally.add(f"{name} masked to nine tenths on the paper", masked[on_paper].mean() >= 0.9)


HANDWRITING_KINDS = ("print alone", "beside print", "over print", "marks on print", "between lines")


def handwriting_page(rng, side=1024):
    """A drawn page of held-out fonts and hands, and which of `HANDWRITING_KINDS` it is."""
    kind, em_px = pick(rng, HANDWRITING_KINDS), log_uniform(rng, 20, 56)
    if rng.random() < 0.25:
        sheet = typeset.exam_sheet(rng, side, side, em_px, True)
    else:
        sheet = typeset.printed_sheet(rng, side, side, em_px, True, margin=0.03)
    writing = np.zeros((side, side), np.uint8)
    if kind in ("beside print", "over print"):
        top = rng.integers(side - 400)
        writing[top:top + 400] = pen.written_sheet(rng, 400, side, log_uniform(rng, 35, 100), True, rough=True)
    elif kind == "between lines":
        writing = pen.written_sheet(rng, side, side, em_px * rng.uniform(0.8, 1.6), True, rough=True)
        writing = annotated.words_clear_of(sheet, writing, int(em_px * 0.15) + 1)
    elif kind == "marks on print":
        writing = pen.reader_marks(rng, sheet.text, em_px, rng.uniform(0.1, 0.4))
    if kind == "beside print":
        annotated.clear_around(sheet, writing, 15)
    return annotated.annotated_page(rng, sheet, em_px, writing, rough=True), kind


def handwriting_truth(page):
    """The print and the handwriting that a measure counts: what shows, the pen only where no print is."""
    visible = (page.image < 250).any(2)
    return page.printed & visible, (page.written > 0.5) & ~page.printed & visible


def photographed_page(rng, side=1024):
    """A page of `handwriting_page` as a phone or a webcam gives it (`camera.phone_photo`), its print and pen moved
    with it, and its kind."""
    page, kind = handwriting_page(rng, side)
    image, (printed, written) = camera.phone_photo(rng, page.image, handwriting_truth(page))
    return image, printed, written, kind


def measure_handwriting(library, rng, tally, count, side=1024, photographed=False):
    for _ in range(count):
        if photographed:
            image, printed, written, kind = photographed_page(rng, side)
        else:
            page, kind = handwriting_page(rng, side)
            image, (printed, written) = page.image, handwriting_truth(page)
        erased = (library.picture("handwriting", image) != image).any(2)
        for suffix in ("", f", {kind}"):
            tally.add(f"print stays{suffix}", (printed & ~erased).sum(), printed.sum())
            if written.any():
                tally.add(f"handwriting goes{suffix}", (written & erased).sum(), written.sum())


def measure_real_pages(library, files):
    """For upright pages: the verdict, the orientations found, and how much of the ink the two removers change."""
    for file in files:
        page = cv2.imread(str(file))
        grey = cv2.cvtColor(page, cv2.COLOR_BGR2GRAY)
        paper = cv2.morphologyEx(grey, cv2.MORPH_CLOSE, np.ones((41, 41), np.uint8))
        ink = grey < paper * 0.7
        upright = sum(int(library.ask("rotation", np.rot90(page, turns))) == turns for turns in range(4))
        erased = (library.picture("handwriting", page) != page).any(2)
        print(f"{file.name}: {library.ask('blank', page)}; upright {upright} of 4;",
              f"ink erased {100 * (erased & ink).sum() / max(ink.sum(), 1):.2f} %;",
              f"masked as hands {100 * (library.picture('hands', page) > 0).mean():.2f} %", flush=True)


MEASURES = {"blank": measure_blank, "rotation": measure_rotation, "hands": measure_hands,
            "handwriting": measure_handwriting}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--only", choices=MEASURES)
    parser.add_argument("--count", type=int, default=100, help="pages for each model; some take a multiple")
    parser.add_argument("--seed", type=int, default=1001)
    parser.add_argument("--models", default=ROOT / "resources" / "models")
    parser.add_argument("--probe", default=ROOT / "build" / "release" / "bin" / "skcv-probe")
    parser.add_argument("--photographed", action="store_true",
                        help="handwriting: the pages as a phone or a webcam gives them, askew, soft, unevenly lit")
    parser.add_argument("pages", nargs="*", type=Path, help="real, upright pages to try instead")
    options = parser.parse_args()
    cv2.setNumThreads(1)
    with tempfile.TemporaryDirectory() as folder:
        library = Library(options.probe, options.models, folder)
        if options.pages:
            measure_real_pages(library, options.pages)
            return
        for name in [options.only] if options.only else MEASURES:
            print(name, flush=True)
            tally = Tally()
            more = {"photographed": True} if options.photographed and name == "handwriting" else {}
            MEASURES[name](library, np.random.default_rng(options.seed), tally, options.count, **more)
            tally.print()


if __name__ == "__main__":
    main()
