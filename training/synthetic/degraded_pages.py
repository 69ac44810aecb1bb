"""Camera pictures of pages with their clean truth: the page under even light on white paper in colour, and its
print as crisp black on white."""

import cv2
import numpy as np

from . import camera, pen, pictures, typeset
from .chance import log_uniform, pick, smooth_field

_STAMP_INKS = ((40, 40, 190), (170, 60, 30), (120, 40, 150), (30, 30, 30))
WHITE = 250


def _content(rng, rows, cols, held_out, colour, flat_colours=False):
    """(sheet, writing coverage or None, stamp coverage or None, where the pictures are) of one page. The colour
    network's pages have more and larger pictures in colour; with `flat_colours`, two to four of them in strong flat
    inks."""
    em_px = log_uniform(rng, 9, 30)
    sheet = typeset.printed_sheet(rng, rows, cols, em_px, held_out, margin=rng.uniform(0.02, 0.1))
    if rng.random() < 0.2:
        sheet.text = _single_strokes(sheet.text, int(rng.integers(1, 3)))
    writing = None
    if rng.random() < 0.35:
        top = int(rng.uniform(0, 0.6) * rows)
        writing = np.zeros((rows, cols), np.uint8)
        writing[top:] = pen.written_sheet(rng, rows - top, cols, em_px * rng.uniform(1, 2), held_out)
    stamp = typeset.rubber_stamp(rng, min(rows, cols))[:rows, :cols] if rng.random() < 0.25 else None
    if stamp is not None and stamp.shape != (rows, cols):
        stamp = cv2.copyMakeBorder(stamp, 0, rows - stamp.shape[0], 0, cols - stamp.shape[1], cv2.BORDER_CONSTANT)
    if rng.random() < 0.2:
        side = int(min(rows, cols) * rng.uniform(0.2, 0.5))
        top, left = int(rng.uniform(0, rows - side)), int(rng.uniform(0, cols - side))
        sheet.pictures[top:top + side, left:left + side] = pictures.photograph(rng, side, side)
    in_pictures = _colour_matter(rng, sheet, flat_colours) if colour else None
    return sheet, writing, stamp, in_pictures


def _colour_matter(rng, sheet, flat_colours=False):
    """Lays colour on `sheet` beside its print: a coloured band behind print on a page in five, as on covers, title
    pages and boxed notes, and up to three photographs (some of them pale), charts, maps or colour tables (half of
    them in strong inks), printed over on a quarter of the photographs and half of the rest. Returns where they
    are."""
    rows, cols = sheet.text.shape
    where = np.zeros((rows, cols), bool)
    if rng.random() < 0.2:
        tall = int(rows * rng.uniform(0.08, 0.5))
        top = int(rng.uniform(0, rows - tall))
        left, right = (0, cols) if rng.random() < 0.5 else sorted(int(v) for v in rng.uniform(0, cols, 2))
        sheet.pictures[top:top + tall, left:right] = pictures.inks(rng, 1)[0]
        where[top:top + tall, left:right] = True
    for _ in range(pick(rng, (2, 3, 4) if flat_colours else (0, 1, 1, 2, 2, 3))):
        tall = int(min(rows, cols) * rng.uniform(0.15, 0.65))
        wide = min(int(tall * log_uniform(rng, 0.6, 1.7)), cols)
        top, left = int(rng.uniform(0, rows - tall)), int(rng.uniform(0, cols - wide))
        box = (slice(top, top + tall), slice(left, left + wide))
        kind = rng.uniform(0.55, 1) if flat_colours else rng.random()
        if kind < 0.35:
            sheet.pictures[box] = pictures.photograph(rng, tall, wide, colour_only=True)
        elif kind < 0.45:
            sheet.pictures[box] = pictures.photograph(rng, tall, wide, colour_only=True, pale=True)
        elif kind < 0.55:
            sheet.pictures[box] = pictures.photograph(rng, tall, wide)
        else:
            sheet.pictures[box] = pictures.colour_graphic(rng, tall, wide, strong=flat_colours or rng.random() < 0.5)
        if rng.random() < (0.75 if kind < 0.55 else 0.5):
            sheet.text[box], sheet.lines[box] = 0, 0
        where[box] = True
    return where


def _single_strokes(text, width_px):
    """The letters of `text` (coverage) redrawn as strokes of one width along their middles, as pens, plotters and
    engravers letter: hairlines of one or two pixels that a face's own strokes are seldom as thin as."""
    middles = cv2.ximgproc.thinning(np.where(text > 127, 255, 0).astype(np.uint8))
    if width_px > 1:
        middles = cv2.dilate(middles, cv2.getStructuringElement(cv2.MORPH_ELLIPSE, (width_px, width_px)))
    return middles


def _inked(rng, picture, sheet, writing, stamp, em_px, fade):
    """Prints on `picture` (float BGR). Returns it, the coverage of everything dark that was laid, and how much the
    print darkens the paper (0 to 1)."""
    picture = cv2.multiply(picture, sheet.pictures, scale=1 / 255, dtype=cv2.CV_32F)
    coverage = camera.pressed(rng, cv2.max(sheet.text, sheet.lines), em_px) * fade
    colour = camera.print_colour(rng)
    picture = camera.lay_ink(picture, coverage, colour)
    if writing is not None:
        ink, colour = pen.pen_ink(rng, writing)
        picture = camera.lay_ink(picture, ink * fade, colour)
        coverage = np.maximum(coverage, ink)
    if stamp is not None:
        ink = stamp.astype(np.float32) / 255 * rng.uniform(0.5, 0.9)
        picture = camera.lay_ink(picture, ink, pick(rng, _STAMP_INKS))
        coverage = np.maximum(coverage, ink)
    return picture, coverage, (1 - np.max(colour) / 255) * fade


def _light(rng, rows, cols, steep_share=0):
    """Light falling off to one side, a gutter's shade, a cast shadow and the lamp's unevenness; on `steep_share` of
    the pages the light falls by more than a third."""
    y, x = np.mgrid[0:rows, 0:cols].astype(np.float32)
    x, y = x / cols, y / rows
    angle = rng.uniform(0, 2 * np.pi)
    along = (x - 0.5) * np.cos(angle) + (y - 0.5) * np.sin(angle) + 0.5
    steep = steep_share > 0 and rng.random() < steep_share
    light = 1 - along * (rng.uniform(0.35, 0.7) if steep else rng.uniform(0, 0.7))
    light *= 1 + smooth_field(rng, (rows, cols), max(rows, cols) / rng.uniform(1, 4)) * rng.uniform(0, 0.08)
    if rng.random() < 0.4:
        distance = pick(rng, (x, 1 - x, y, 1 - y))
        light *= 1 - np.exp(-distance / log_uniform(rng, 0.02, 0.2)) * rng.uniform(0.2, 0.75)
    if rng.random() < 0.3:
        shadow = np.zeros((rows, cols), np.float32)
        corner = rng.uniform(0, 1, 2) * (cols, rows)
        points = corner + rng.normal(0, max(rows, cols) / 2.5, (5, 2))
        cv2.fillPoly(shadow, [points.astype(np.int32)], 1)
        shadow = cv2.GaussianBlur(shadow, (0, 0), log_uniform(rng, 2, max(rows, cols) / 8))
        light *= 1 - shadow * rng.uniform(0.2, 0.6)
    return light


def _stains(rng, shape):
    """Brownish blots and tide marks as a float BGR multiplier."""
    stains = np.ones(shape + (3,), np.float32)
    for _ in range(int(rng.integers(1, 5))):
        blot = np.clip(smooth_field(rng, shape, max(shape) / rng.uniform(3, 10)) - rng.uniform(0.5, 1.5), 0, 1)
        tint = np.float32([rng.uniform(0.55, 0.85), rng.uniform(0.7, 0.92), rng.uniform(0.85, 0.98)])
        stains *= 1 - blot[..., None] * (1 - tint) * rng.uniform(0.5, 1.5)
    return stains


def _rings_and_creases(rng, shape):
    """Cup rings and folds, which training never draws: a float BGR multiplier for pages kept for measuring."""
    rows, cols = shape
    marks = np.zeros(shape, np.float32)
    for _ in range(int(rng.integers(1, 4))):
        centre = (int(rng.uniform(0, cols)), int(rng.uniform(0, rows)))
        cv2.circle(marks, centre, int(rng.uniform(0.08, 0.25) * max(shape)), 1, int(rng.uniform(3, 12)))
    for _ in range(int(rng.integers(1, 3))):
        start, end = rng.uniform(0, 1, 2) * (cols, 0), rng.uniform(0, 1, 2) * (cols, 0) + (0, rows)
        cv2.line(marks, start.astype(int).tolist(), end.astype(int).tolist(), 0.8, int(rng.uniform(2, 6)))
    marks = cv2.GaussianBlur(marks, (0, 0), rng.uniform(1.5, 4))
    return 1 - camera.three(marks) * np.float32([0.45, 0.35, 0.2]) * rng.uniform(0.6, 1.2)


def degraded_page(rng, rows, cols, held_out=False, unseen=False):
    """(camera picture, clean colour page, black-and-white page), all 8-bit; the first two BGR. `unseen` adds
    marks that training never draws."""
    picture, clean, coverage, sheet, _ = _photographed_page(rng, rows, cols, held_out, unseen, colour=False)
    # Black where there is ink or the dark of a picture.
    grey = cv2.cvtColor(sheet.pictures, cv2.COLOR_BGR2GRAY)
    black = (coverage > 0.5) | (grey < 110)
    black_white = np.where(black, 0, 255).astype(np.uint8)
    return picture, clean, black_white


PAPER, PRINT, PICTURE = 0, 1, 2


def colour_page(rng, rows, cols, held_out=False, unseen=False):
    """(camera picture, clean colour page, regions, whether evenly lit) for the colour network, the first two 8-bit
    BGR: pages with more
    colour than `degraded_page` draws, and half of them under light falling steeply. A page in four is already
    evenly and fully lit on clean white or nearly white paper, and its truth is the page as it lies: what needs no
    mending must come out as it went in, its colours and paper and print alike. A page in eight has light falling
    only mildly and many strong flat colours. The regions tell each pixel of the truth as PAPER, PRINT (ink, writing
    and stamps) or PICTURE."""
    kind = rng.random()
    if kind < 1 / 4:
        picture, clean, coverage, sheet, in_pictures = _lit_page(rng, rows, cols, held_out)
    else:
        picture, clean, coverage, sheet, in_pictures = _photographed_page(rng, rows, cols, held_out, unseen, True,
                                                                          mild=kind < 1 / 4 + 1 / 8)
    regions = np.full((rows, cols), PAPER, np.uint8)
    regions[in_pictures | (sheet.pictures.min(-1) < 245)] = PICTURE
    regions[coverage > 0.35] = PRINT
    return picture, clean, regions, kind < 1 / 4


def _lit_page(rng, rows, cols, held_out):
    """A colour page photographed under even, full light on paper of 235 to 252, with nothing on it but its print and
    pictures and nothing wrong with the picture but the camera's blur, noise and JPEG: (camera picture, clean page,
    the print's coverage, sheet, where the colour matter is). The clean page is the page as it lies."""
    sheet, writing, stamp, in_pictures = _content(rng, rows, cols, held_out, True, flat_colours=rng.random() < 0.3)
    em_px = rng.uniform(9, 30)
    tone = rng.uniform(235, 252) + np.clip(rng.normal(0, 2, 3), -4, 4)
    texture = 1 + smooth_field(rng, (rows, cols), log_uniform(rng, 3, 60)) * log_uniform(rng, 0.001, 0.006)
    paper = cv2.merge([texture * float(min(value, 252)) for value in tone])
    clean, coverage, _ = _inked(rng, paper, sheet, writing, stamp, em_px, 1)
    clean = np.clip(clean, 0, 255)
    picture = camera.photographed(rng, clean, max_blur_px=1.5, own_light=False)
    return picture, clean.astype(np.uint8), coverage, sheet, in_pictures


def _mild_light(rng, rows, cols):
    """Light falling by at most a fifth across the page, and the lamp's slight unevenness."""
    y, x = np.mgrid[0:rows, 0:cols].astype(np.float32)
    angle = rng.uniform(0, 2 * np.pi)
    along = (x / cols - 0.5) * np.cos(angle) + (y / rows - 0.5) * np.sin(angle) + 0.5
    light = 1 - np.clip(along, 0, 1) * rng.uniform(0, 0.2)
    return light * (1 + smooth_field(rng, (rows, cols), max(rows, cols) / rng.uniform(1, 4)) * rng.uniform(0, 0.02))


def _photographed_page(rng, rows, cols, held_out, unseen, colour, mild=False):
    """(camera picture, clean page, the print's coverage, sheet, where the colour matter is or None). A `mild` page
    has many strong flat colours, light falling by a fifth at most, and neither stains nor show-through."""
    sheet, writing, stamp, in_pictures = _content(rng, rows, cols, held_out, colour, flat_colours=mild)
    em_px = rng.uniform(9, 30)
    state = rng.bit_generator.state
    clean, coverage, _ = _inked(rng, np.full((rows, cols, 3), WHITE, np.float32), sheet, writing, stamp, em_px, 1)
    # The camera sees the same print, from the same press and inks, perhaps faded, on aged paper: the inking draws
    # again what it drew for the truth, and what follows it goes on from where the paper's draws ended.
    fade = rng.uniform(0.35, 1) if rng.random() < 0.3 else 1
    paper = camera.paper(rng, (rows, cols))
    if rng.random() < 0.4:
        paper *= np.float32([rng.uniform(0.7, 0.9), rng.uniform(0.85, 0.97), 1])
    after_paper = rng.bit_generator.state
    rng.bit_generator.state = state
    seen, _, darkening = _inked(rng, paper, sheet, writing, stamp, em_px, fade)
    rng.bit_generator.state = after_paper
    if not mild and rng.random() < 0.4:
        # The reverse side's print shows fainter than the front's, however faded that is: where it would not, even a
        # reader could not tell which strokes belong to the page.
        behind = typeset.printed_sheet(rng, rows, cols, log_uniform(rng, 9, 30), held_out, typeset.TEXT_BLOCK_SHARES)
        strength = min(rng.uniform(0.1, 0.45), 0.6 * darkening)
        seen = camera.show_through(rng, seen, behind.text, rng.uniform(0.5, 2.5), strength)
    if not mild and rng.random() < 0.4:
        seen *= _stains(rng, (rows, cols))
    if unseen:
        seen *= _rings_and_creases(rng, (rows, cols))
    if mild:
        seen *= camera.three(_mild_light(rng, rows, cols))
    else:
        # Four in five of the colour pages that are neither evenly nor mildly lit: as many pages as before under
        # light falling steeply, where the paper is hardest to even.
        light = _light(rng, rows, cols, steep_share=0.8 if colour else 0)
        seen *= camera.three(light * np.float32(rng.uniform(0.75, 1.05)))
    picture = camera.photographed(rng, np.clip(seen, 0, 255), max_blur_px=2.2, own_light=not mild)
    return picture, np.clip(clean, 0, 255).astype(np.uint8), coverage, sheet, in_pictures
