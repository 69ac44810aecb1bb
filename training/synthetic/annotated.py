"""Printed pages with handwriting over and beside the print, and the truth about both."""

from dataclasses import dataclass

import cv2
import numpy as np

from . import camera, pen
from .chance import log_uniform, pick, smooth_field
from .typeset import Sheet, stamp

_SEAL_INKS = ((55, 45, 205), (55, 45, 205), (90, 80, 220), (170, 80, 60), (160, 60, 120))


@dataclass
class AnnotatedPage:
    image: np.ndarray    # 8-bit BGR
    printed: np.ndarray  # bool: type, rules and pictures
    written: np.ndarray  # float coverage of the pen


def clear_around(sheet, writing, gap_px):
    """Takes the letters and pictures near `writing` off the sheet, as if the writer had looked for room."""
    near = cv2.dilate(writing, np.ones((gap_px, gap_px), np.uint8)) > 0
    _, words = cv2.connectedComponents(cv2.dilate((sheet.text > 40).astype(np.uint8), np.ones((5, 5), np.uint8)))
    touched = np.zeros(words.max() + 1, bool)
    touched[words[near]] = True
    sheet.text[touched[words]] = 0
    sheet.pictures[:] = 255


def words_clear_of(sheet, writing, gap_px):
    """`writing` without the words that come within `gap_px` of the sheet's print, as a note squeezed in between
    printed lines."""
    printed = ((sheet.text > 40) | (sheet.lines > 40) | (sheet.pictures < 200).any(2)).astype(np.uint8)
    near = cv2.dilate(printed, np.ones((2 * gap_px + 1, 2 * gap_px + 1), np.uint8)) > 0
    count, words = cv2.connectedComponents(cv2.dilate((writing > 0).astype(np.uint8), np.ones((3, 9), np.uint8)))
    touching = np.zeros(count, bool)
    touching[words[near & (writing > 0)]] = True
    return np.where(touching[words], 0, writing).astype(np.uint8)


def thicken(rng, sheet, em_px):
    """Clogs or roughens the letters, as a typewriter, an old press or a copy of a copy does."""
    soft = cv2.GaussianBlur(sheet.text, (0, 0), max(0.5, em_px * rng.uniform(0.015, 0.04))).astype(np.float32)
    soft *= 1 + smooth_field(rng, soft.shape, rng.uniform(2, 5)) * rng.uniform(0.05, 0.25)
    soft *= 1 + smooth_field(rng, soft.shape, em_px) * rng.uniform(0, 0.2)
    sheet.text[:] = np.clip((soft - rng.uniform(25, 85)) * rng.uniform(2.5, 8), 0, 255)


def _ruling(rng, shape):
    """The float coverage of an exercise book's lines or squares."""
    ruling = np.zeros(shape, np.float32)
    pitch, width = int(rng.uniform(22, 100)), rng.integers(1, 4)
    for offset in range(width):
        ruling[pitch // 2 + offset::pitch] = 1
    if rng.random() < 0.3:
        ruling[:, rng.integers(shape[1]):][:, :width] = 1
    if rng.random() < 0.3:
        ruling[:, pitch // 3::pitch] = 1
    turn = cv2.getRotationMatrix2D((0, 0), rng.normal(0, 1), 1)
    return cv2.warpAffine(ruling, turn, shape[::-1], borderMode=cv2.BORDER_WRAP)


def _add_blemishes(rng, sheet):
    """Dust, a punched hole and the dark ground beside the page: none of them is handwriting."""
    rows, cols = sheet.lines.shape
    if rng.random() < 0.15:
        for x, y in rng.integers((cols, rows), size=(rng.integers(1, 25), 2)).tolist():
            cv2.circle(sheet.lines, (x, y), int(rng.integers(3)), int(rng.uniform(90, 255)), -1)
    if rng.random() < 0.03:
        cv2.circle(sheet.lines, rng.integers((cols, rows)).tolist(), int(rng.uniform(15, 40)), 255, -1)
    if rng.random() < 0.08:
        ground = np.rot90(sheet.pictures, rng.integers(4))[:int(rng.uniform(3, 140))]
        fibres = cv2.resize(smooth_field(rng, (64, 64), (pick(rng, (1, 2, 8)))), ground.shape[1::-1])
        colour = rng.uniform(10, 160) * np.array([rng.uniform(0.3, 1), rng.uniform(0.6, 1), 1])
        ground[:] = np.clip(colour * (1 + fibres[..., None] * rng.uniform(0, 0.2)), 0, 255)


def annotated_page(rng, sheet, em_px, writing, reverse=None, seal=None, rough=False, inks=None, other=None):
    """Photographs `sheet` with the 8-bit coverage `writing` and `seal` on it, and `reverse` showing through. A
    `rough` pen may be faint or skip (`pen.pen_ink`, which also takes `inks`). `other`, another writer's 8-bit
    coverage, is laid in a rough pen or pencil of its own, and is handwriting too."""
    shape = writing.shape
    sheet = sheet or Sheet.empty(*shape)
    picture = camera.paper(rng, shape)
    if reverse is not None:
        picture = camera.show_through(rng, picture, reverse, 1.8, rng.uniform(0.03, 0.2))
    ruled = np.zeros(shape, bool)
    if rng.random() < (0.04 if sheet.text.any() else 0.5):
        ruling = _ruling(rng, shape)
        picture = camera.lay_ink(picture, ruling, pick(rng, ((230, 185, 150), (170, 170, 170), (160, 200, 150), (170, 150, 240))))
        ruled = (ruling > 0.5) & (writing < 60)
    _add_blemishes(rng, sheet)
    picture, print_coverage = camera.print_sheet(rng, picture, sheet, em_px)
    if seal is not None:
        seal_coverage = camera.pressed(rng, seal, 30)
        picture = camera.lay_ink(picture, seal_coverage, pick(rng, _SEAL_INKS) + rng.normal(0, 12, 3))
        print_coverage = np.maximum(print_coverage, seal_coverage)
    if writing.any():
        picture = camera.lay_ink(picture, *pen.pen_ink(rng, writing, rough, inks=inks))
    if other is not None and other.any():
        picture = camera.lay_ink(picture, *pen.pen_ink(rng, other, True))
        writing, ruled = np.maximum(writing, other), ruled & (other < 60)
    image = camera.filtered(rng, camera.photographed(rng, picture, log_uniform(rng, 0.7, max(0.8, em_px / 18))))
    printed = (print_coverage > 0.3) | (sheet.pictures[..., 1] < 165) | ruled
    return AnnotatedPage(image, printed, writing.astype(np.float32) / 255)


def words_in_room(rng, sheet, writing, gap_px, tries, reach=0.0, near_px=None):
    """Words of `writing` moved to where the sheet has room for them, at least `gap_px` from its print: into
    brackets and blanks, onto answer lines, between printed lines and in the margins, as a writer fills a form. A
    word may `reach` that share of its size into the print round it, as a cramped hand touches the type, and, given
    `near_px`, goes only where print comes that near it."""
    printed = ((sheet.text > 40) | (sheet.lines > 40) | (sheet.pictures < 200).any(2)).astype(np.uint8)
    rows, cols = printed.shape
    crowded = cv2.dilate(printed, np.ones((2 * gap_px + 1, 2 * gap_px + 1), np.uint8))
    crowding, printing = cv2.integral(crowded), cv2.integral(printed)
    count, words, boxes, _ = cv2.connectedComponentsWithStats(
        cv2.dilate((writing > 0).astype(np.uint8), np.ones((3, 9), np.uint8)))
    placed = np.zeros((rows, cols), np.uint8)
    candidates = [index for index in range(1, count) if boxes[index, 2] < cols * 0.8 and boxes[index, 3] < rows / 2]
    for _ in range(tries if candidates else 0):
        index = pick(rng, candidates)
        x0, y0, w, h = boxes[index, :4].tolist()
        x, y = int(rng.integers(cols - w + 1)), int(rng.integers(rows - h + 1))
        dx, dy = int(w * reach / 2), int(h * reach / 2)
        top, left, bottom, right = y + dy, x + dx, y + h - dy, x + w - dx
        if crowding[bottom, right] - crowding[top, right] - crowding[bottom, left] + crowding[top, left]:
            continue
        if near_px is not None:
            top, left = max(y - near_px, 0), max(x - near_px, 0)
            bottom, right = min(y + h + near_px, rows), min(x + w + near_px, cols)
            if not printing[bottom, right] - printing[top, right] - printing[bottom, left] + printing[top, left]:
                continue
        word = np.where(words[y0:y0 + h, x0:x0 + w] == index, writing[y0:y0 + h, x0:x0 + w], 0)
        np.maximum(placed[y:y + h, x:x + w], word.astype(np.uint8), out=placed[y:y + h, x:x + w])
        crowding = cv2.integral(np.maximum(crowded, cv2.dilate(placed, np.ones((5, 5), np.uint8))))
    return placed


def words_into(rng, writing, rooms, shape):
    """The coverage of `shape` with a word of `writing` fitted into each of `rooms` (x, y, width, height), as answers
    are written into brackets and boxes: at times a little larger than the room, so that it touches the print."""
    placed = np.zeros(shape, np.uint8)
    count, words, boxes, _ = cv2.connectedComponentsWithStats(
        cv2.dilate((writing > 0).astype(np.uint8), np.ones((3, 9), np.uint8)))
    # Words: not whole lines of small writing run together, nor dots, nor a written bracket beside the printed one.
    candidates = [index for index in range(1, count)
                  if boxes[index, 3] >= 10 and 0.6 * boxes[index, 3] <= boxes[index, 2] <= 6 * boxes[index, 3]]
    for x, y, width, height in rooms if candidates else ():
        if min(width, height) < 4:
            continue
        index = pick(rng, candidates)
        x0, y0, w, h = boxes[index, :4].tolist()
        word = np.where(words[y0:y0 + h, x0:x0 + w] == index, writing[y0:y0 + h, x0:x0 + w], 0).astype(np.uint8)
        scale = min(width / w, height / h) * rng.uniform(0.55, 1.15)
        size = (max(1, round(w * scale)), max(1, round(h * scale)))
        word = cv2.resize(word, size, interpolation=cv2.INTER_AREA if scale < 1 else cv2.INTER_LINEAR)
        stamp(placed, word, int(x + (width - size[0]) * rng.uniform(0.2, 0.8)),
              int(y + (height - size[1]) * rng.uniform(0.2, 0.8)))
    return placed
