#!/usr/bin/python3
"""Shows that the flatness of a flattened spread (flatness.py) tells what a reader sees: a drawn page of text lines
is flat as drawn and when bowed or turned by less than the eye sees, and warped when bowed across the page, hooked by
its side, turned, or turned in its top half only; a blank page and a strip too narrow for its lines cannot be
measured. And that `choose_contours.py` counts a photograph flattened only when its spread is flat as well: a warped
spread that the extraction gives back without falling back is not. Fails with the first thing that differs."""

import resource
import tempfile
from pathlib import Path

import cv2
import numpy as np

import choose_contours
import flatness

MEMORY_BYTES = 2 << 30
_WORDS = ("the", "page", "of", "flattened", "lines", "spine", "margin", "edge", "book", "and", "chapter", "to",
          "print", "gutter", "read", "straight")


def _page(rows=2000, columns=1500, seed=3):
    """A page of justified-looking text lines, 8 % margins, a line every 2.4 % of its height."""
    rng = np.random.default_rng(seed)
    page = np.full((rows, columns, 3), 250, np.uint8)
    for y in np.arange(0.1, 0.9, 0.024) * rows:
        x = int(0.08 * columns)
        while True:
            word = _WORDS[rng.integers(len(_WORDS))]
            width = cv2.getTextSize(word, cv2.FONT_HERSHEY_SIMPLEX, 1.2, 2)[0][0]
            if x + width > 0.92 * columns:
                break
            cv2.putText(page, word, (x, int(y)), cv2.FONT_HERSHEY_SIMPLEX, 1.2, (30, 30, 30), 2, cv2.LINE_AA)
            x += width + 22
    return page


def _moved(page, rows_down):
    """The page with each pixel moved down by rows_down(u, v), u and v its place across and down, 0 to 1."""
    rows, columns = page.shape[:2]
    yy, xx = np.mgrid[0:rows, 0:columns].astype(np.float32)
    shift = rows_down(xx / columns, yy / rows).astype(np.float32)
    return cv2.remap(page, xx, yy - shift, cv2.INTER_LINEAR, borderValue=(250, 250, 250))


def _turned(page, degrees):
    rows, columns = page.shape[:2]
    turn = cv2.getRotationMatrix2D((columns / 2, rows / 2), degrees, 1)
    return cv2.warpAffine(page, turn, (columns, rows), borderValue=(250, 250, 250))


def main():
    # A page measured at a size it should not be fails here, not by taking the machine's memory.
    resource.setrlimit(resource.RLIMIT_AS, (MEMORY_BYTES, MEMORY_BYTES))
    page = _page()
    width = page.shape[1]
    cases = [
        ("as drawn", page, "flat"),
        ("bowed by 0.2 % of its width", _moved(page, lambda u, v: 0.002 * width * 4 * u * (1 - u)), "flat"),
        ("turned by 0.5 degrees", _turned(page, 0.5), "flat"),
        ("bowed by 1.5 % of its width", _moved(page, lambda u, v: 0.015 * width * 4 * u * (1 - u)), "warped"),
        ("hooked by 1.5 % of its width over its last fifth",
         _moved(page, lambda u, v: 0.015 * width * np.clip((u - 0.72) / 0.2, 0, 1) ** 2), "warped"),
        ("turned by 2 degrees", _turned(page, 2), "warped"),
        ("sheared by 2 degrees in its top half",
         _moved(page, lambda u, v: np.tan(np.radians(2)) * width * (u - 0.5) * np.clip(1 - 2 * v, 0, 1)), "warped"),
        ("blank", np.full_like(page, 250), "not measured"),
        ("a strip of 120 columns", page[:, 600:720], "not measured"),
        ("of one row", page[1000:1001], "not measured"),
    ]
    for name, drawn, expected in cases:
        said = flatness.verdict(drawn)[0]
        assert said.split(":")[0] == expected, f"a page {name}: {said}, not {expected}"
    print(f"{len(cases)} pages told as drawn")

    bowed = _moved(page, lambda u, v: 0.015 * width * 4 * u * (1 - u))
    with tempfile.TemporaryDirectory() as folder:
        photo, spread = Path(folder) / "photo.jpg", Path(folder) / "spread.png"
        cv2.imwrite(str(photo), np.full((3000, 4000, 3), 128, np.uint8))
        spreads = (("two flat pages", (page, page), True), ("a bowed left page", (bowed, page), False),
                   ("a turned right page", (page, _turned(page, 2)), False))
        for name, pages, expected in spreads:
            cv2.imwrite(str(spread), np.hstack(pages))
            found = choose_contours.flattened(photo, spread, width, "")
            assert found == expected, f"a spread of {name} counted {'flat' if found else 'not flat'}"
    print("spreads counted flat only when flat")


if __name__ == "__main__":
    main()
