"""Blank pages with all their blemishes, and the same pages with a little or a lot on them."""

import cv2
import numpy as np

from . import camera, pen, pictures, typeset
from .chance import log_uniform, pick, smooth_field

ROWS, COLS = 2000, 1500


def content_layer(rng, held_out, lines=None):
    """The 8-bit coverage of a page with so many `lines`, or with any content if that is None."""
    em_px = rng.uniform(22, 48)
    margin = rng.uniform(0.07, 0.14)
    if lines is None and rng.random() < 0.7:
        sheet = typeset.printed_sheet(rng, ROWS, COLS, em_px, held_out, margin=margin)
        return cv2.max(cv2.max(sheet.text, sheet.lines), 255 - sheet.pictures[..., 1])
    sheet = typeset.Sheet.empty(ROWS, COLS)
    height = int(em_px * 2.2 * (lines + 1)) if lines else int(ROWS * rng.uniform(0.15, 0.7))
    top = int(rng.uniform(ROWS * margin, max(ROWS * (1 - margin) - height, ROWS * margin)))
    area = sheet.part(top, top + height, int(COLS * margin), int(COLS * (1 - margin)))
    if lines == 1 and rng.random() < 0.2:
        typeset.Typesetter(rng, em_px * 0.8, held_out).heading(area)
    elif lines:
        typeset.Typesetter(rng, em_px, held_out).paragraph(area, lines)
    elif rng.random() < 0.6:
        area.text[:] = pen.written_sheet(rng, *area.text.shape, em_px * 2, held_out, marks=False)
    else:
        area.text[:] = 255 - pictures.photograph(rng, *area.text.shape)[..., 1]
    return cv2.max(sheet.text, sheet.lines)


def _light(rng, x, y):
    """The lamp's fall-off, the waves of the paper and shadows along the edges."""
    light = 1 + (x - 0.5) * rng.normal(0, 0.07) + (y - 0.5) * rng.normal(0, 0.07)
    light -= ((x - rng.uniform(0.2, 0.8)) ** 2 + (y - rng.uniform(0.2, 0.8)) ** 2) * rng.uniform(0, 0.25)
    light += smooth_field(rng, light.shape, len(light) / rng.uniform(1.5, 6)) * rng.uniform(0, 0.015)
    if rng.random() < 0.2:
        light[:] = 1
    for distance in (x, 1 - x, y, 1 - y):
        if rng.random() < 0.22:
            light *= 1 - np.exp(-distance / log_uniform(rng, 0.01, 0.09)) * rng.uniform(0.1, 0.6)
        if rng.random() < 0.08:
            edge = rng.uniform(0, 0.03) + (x + y - 1) * rng.normal(0, 0.008)
            light *= np.where(distance < edge, np.float32(rng.uniform(0.1, 0.5)), np.float32(1))
    return light


def _holes(rng, x, y):
    across, along = pick(rng, ((x, y * 1.33), (1 - x, y * 1.33), (y * 1.33, x * 1.33)))
    inset, radius = rng.uniform(0.04, 0.075), rng.uniform(0.012, 0.02)
    places = pick(rng, ((0.365, 0.635), (0.115, 0.5, 0.885), (0.1, 0.365, 0.635, 0.9)))
    inside = sum(np.hypot(across - inset, along - place * 1.33) < radius for place in places)
    return 1 - inside.astype(np.float32) * rng.uniform(0.3, 0.9)


def page(rng, size, front, reverse, window=(0, 0, 1, 1), holes=0.2):
    """The grey page as a float picture, and the ink's coverage. A layer may be None. `holes` is the chance of
    punched holes.

    `window` is the left, top, right and bottom of what is shown, as shares of the page. Layers are sampled without
    smoothing, so a small `size` gives what the library's thumbnail sees of a large page.
    """
    corner, pixel = np.array(window[:2]), np.subtract(window[2:], window[:2]) / size
    x, y = np.meshgrid(*(np.float32(corner[axis] + (np.arange(size[axis]) + 0.5) * pixel[axis]) for axis in (0, 1)))

    def sampled(layer):
        matrix = cv2.getRotationMatrix2D((COLS / 2, ROWS / 2), rng.normal(0, 0.7), rng.uniform(0.95, 1.03))
        matrix[:, 2] += rng.uniform(-40, 40, 2) - corner * (COLS, ROWS)
        matrix /= (pixel * (COLS, ROWS))[:, None]
        return cv2.warpAffine(layer, matrix, size).astype(np.float32) / 255

    picture = _light(rng, x, y) * rng.uniform(160, 255)
    picture *= 1 + smooth_field(rng, picture.shape, len(picture) / 60) * log_uniform(rng, 0.001, 0.01)
    if rng.random() < holes:
        picture *= _holes(rng, x, y)
    if reverse is not None:
        picture *= 1 - sampled(reverse)[:, ::-1] * rng.uniform(0.02, 0.13)
    ink = np.zeros_like(picture) if front is None else sampled(front) * rng.uniform(0.55, 0.95)
    return picture * (1 - ink), ink


def reverse_layer(rng, held_out):
    """A full page as it shows through from behind."""
    sheet = typeset.printed_sheet(rng, ROWS, COLS, rng.uniform(24, 44), held_out, typeset.TEXT_BLOCK_SHARES, 0.1)
    return cv2.GaussianBlur(sheet.text, (0, 0), rng.uniform(2, 4))


def exposed(rng, picture, least_noise=0.3):
    """The 8-bit grey picture with the sensor's noise."""
    return cv2.add(picture, camera.grain(rng, picture.shape) * log_uniform(rng, least_noise, 3.5), dtype=cv2.CV_8U)
