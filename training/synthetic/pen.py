"""Handwriting as pen strokes: letter shapes from stroke and handwriting fonts, bent by an unsteady hand."""

import functools
from pathlib import Path

import cv2
import numpy as np

from . import corpus
from .chance import log_uniform, pick, pick_weighted, smooth_field
from .fonts import BASELINE_PX, EM_PX, pick_font

_SUBPIXEL_BITS = 4
_PEN_INKS = {(150, 60, 30): 2, (190, 90, 60): 1, (100, 45, 35): 1, (55, 50, 205): 2, (100, 90, 230): 0.7,
             (28, 25, 25): 3.5, (70, 65, 65): 1.5, (90, 140, 30): 0.25}
# Inks that rough pages add: light and washed-out blues, violet, pink and a fading red.
_MORE_PEN_INKS = {(215, 140, 80): 1, (200, 110, 40): 1, (140, 50, 95): 0.4, (150, 110, 235): 0.4, (80, 80, 180): 0.5}
# The everyday ballpoint: black, or a blue dark enough to pass for black on a grey scan.
BALLPOINT_INKS = {(28, 25, 25): 3, (50, 45, 45): 1.5, (100, 45, 35): 1.5, (130, 55, 35): 1, (75, 40, 40): 0.5}
# A felt pen's or a marker's inks: dark and saturated, black most of all.
FELT_INKS = {(22, 20, 20): 3, (45, 42, 42): 1.5, (150, 55, 20): 1.5, (40, 30, 185): 1, (50, 120, 25): 0.5,
             (120, 35, 90): 0.3}


def _rounded(points, times=2):
    """Cuts the corners of a polyline (Chaikin), keeping its ends."""
    for _ in range(times):
        a, b = points[:-1], points[1:]
        points = np.vstack([points[:1], np.stack([0.75 * a + 0.25 * b, 0.25 * a + 0.75 * b], 1).reshape(-1, 2),
                            points[-1:]])
    return points


# A letter is (strokes, advance) in ems, with the origin on the baseline and y pointing down.

@functools.cache
def _stroke_font(name):
    """The ASCII letters of one of the Hershey single-stroke fonts."""
    letters = {}
    for code, row in enumerate(Path(f"/usr/share/hershey-fonts/{name}.jhf").read_text().splitlines(), 32):
        pairs = [(ord(row[i]) - ord("R"), ord(row[i + 1]) - ord("R")) for i in range(8, len(row) - 1, 2)]
        (left, right), strokes = pairs[0], [[]]
        for x, y in pairs[1:]:
            if x == ord(" ") - ord("R"):
                strokes.append([])
            else:
                strokes[-1].append((x - left, y - 9))
        letters[chr(code)] = [_rounded(np.array(s) / 30, 1) for s in strokes if s], (right - left) / 30
    return letters


@functools.cache
def _traced_letter(font, char):
    """The centre lines of a glyph."""
    glyph = font.glyph(char)
    if glyph is None:
        return None
    coverage, left, top, advance = glyph
    skeleton = cv2.ximgproc.thinning(np.pad((coverage > 70).astype(np.uint8) * 255, 2))
    contours, _ = cv2.findContours(skeleton, cv2.RETR_LIST, cv2.CHAIN_APPROX_NONE)
    origin = np.array([left - 2, top - 2 - BASELINE_PX])
    closed = [np.vstack([contour[::3, 0], contour[:1, 0]]) for contour in contours]
    return [(_rounded(points, 1) + origin) / EM_PX for points in closed], advance / EM_PX


def _scrawled_letter(rng):
    """The humps and loops of fast joined-up writing."""
    points, x = [(0, -0.05)], 0
    for _ in range(rng.integers(1, 3)):
        height = pick(rng, (-0.4, -0.4, -0.35, -0.25, -0.3, -0.95, 0.55))
        loop, width = rng.uniform(-0.12, 0.2), rng.uniform(0.18, 0.4)
        points += [(x + width / 2 + loop, height * 0.85), (x + width / 2 - loop, height), (x + width * 0.55, 0.06)]
        x += width
    return [_rounded(np.array(points + [(x, -0.05)]) + rng.normal(0, 0.025, (len(points) + 1, 2)))], x


def _scrawled_square(rng):
    """A square character written so fast that its strokes run together."""
    strokes = []
    for _ in range(rng.integers(2, 6)):
        steps = [pick(rng, ((0.55, -0.1), (0, 0.6), (-0.35, 0.35), (0.25, 0.25), (-0.4, 0.15), (0.15, -0.3)))
                 for _ in range(rng.integers(1, 5))]
        path = np.cumsum([(0, 0)] + steps + rng.normal(0, 0.07, (len(steps) + 1, 2)), 0) * rng.uniform(0.5, 1.1)
        strokes.append(_rounded(np.repeat(path, rng.integers(1, 3), 0)) - path.mean(0)
                       + rng.uniform((0.2, -0.65), (0.75, -0.1)))
    return strokes, 1.0


class Writer:
    """One person's hand and pen."""

    def __init__(self, rng, em_px, held_out, rough=False, neat=False, upright=False, felt=False, marker=False,
                 round_hand=False):
        self._rng, self._em = rng, em_px
        self._lower_only = False
        self._script = pick_weighted(rng, {"latin": 7, "chinese": 2.5, "korean": 0.4})
        self._letter = self._pick_letters(held_out)
        # A square character's strokes wander apart in a quick hand, so that one traced face stands for many hands.
        self._stroke_drift = 0.0 if held_out or self._script == "latin" else float(rng.uniform(0, 0.06))
        self._slant = rng.normal(0.08, 0.2) * (1 if self._script == "latin" else 0.4)
        self._stretch = log_uniform(rng, 0.8, 1.6 if self._script == "latin" else 1.15)
        self._tracking = rng.uniform(-0.05, 0.12)
        self._unsteadiness = rng.uniform(0.45, 1.5)
        self._joining = pick(rng, (0, 0, 0.4, 0.9))
        self._pen_px = float(np.clip(em_px * log_uniform(rng, 0.03, 0.125), 1.1, 14))
        # How far the letters climb and sink about the line, each from where the last one sat.
        self._wander = rng.uniform(0, 0.06) if rough else 0.0
        if neat:
            # A careful hand with a ballpoint: steady letters on the line, an even stroke.
            self._letter = self._pick_letters(held_out, hasty=False)
            self._unsteadiness, self._wander = rng.uniform(0.3, 0.7), rng.uniform(0, 0.015)
            self._pen_px = float(np.clip(em_px * log_uniform(rng, 0.035, 0.12), 1.1, 10))
        if upright:
            # A form filled in with care: Latin letters printed one by one, upright and round, on the line, in a
            # ballpoint as wide as a bold face's stems or wider.
            self._script, self._stroke_drift = "latin", 0.0
            self._letter = self._pick_letters(held_out, hasty=False, stroke_fonts=("futural", "futuram"))
            self._slant, self._stretch = rng.normal(0, 0.05), log_uniform(rng, 0.95, 1.3)
            self._tracking, self._joining = rng.uniform(0.06, 0.22), pick(rng, (0, 0, 0.15))
            self._unsteadiness, self._wander = rng.uniform(0.15, 0.45), rng.uniform(0, 0.01)
            self._pen_px = float(np.clip(em_px * log_uniform(rng, 0.085, 0.15), 1.5, 14))
        if upright and round_hand:
            # The same careful hand in small letters as round as type: wide, set well apart, a few of them joined, and
            # steadier still, in a ballpoint about an eighth of an em wide, as wide as a bold face's stems or wider.
            self._letter = self._pick_letters(held_out, hasty=False, stroke_fonts=("futural", "futuram"),
                                              stroke_share=0.6)
            self._slant, self._stretch = rng.normal(0, 0.04), log_uniform(rng, 1.1, 1.55)
            self._tracking, self._joining = rng.uniform(0.1, 0.3), pick(rng, (0, 0.3, 0.6))
            self._unsteadiness, self._wander = rng.uniform(0.1, 0.3), rng.uniform(0, 0.008)
            self._pen_px = float(np.clip(em_px * log_uniform(rng, 0.1, 0.145), 2, 14))
            self._lower_only = True
        if felt:
            # A felt pen or a marker: a heavy stroke of one width throughout, in letters that still climb and sink
            # about the line and are never the same twice.
            self._letter = self._pick_letters(held_out, hasty=False)
            self._wander = rng.uniform(0.01, 0.06)
            self._pen_px = float(np.clip(em_px * log_uniform(rng, 0.06, 0.15), 2, 22))
        if felt and marker:
            # A broad marker: a stroke as wide as a heavy face's stems or wider, so wide that a letter's bowls
            # nearly close; its letters printed apart, as one writes with it.
            self._tracking = rng.uniform(0.1, 0.3)
            self._pen_px = float(np.clip(em_px * log_uniform(rng, 0.1, 0.19), 3, 32))

    def _pick_letters(self, held_out, hasty=True, stroke_fonts=("scripts", "cursive", "futural"), stroke_share=0.3):
        rng, kind = self._rng, self._rng.random()
        if self._script == "latin" and kind < stroke_share and not held_out:
            return _stroke_font(pick(rng, stroke_fonts)).get
        font = pick_font(rng, f"{self._script} hand", held_out)
        scrawl = _scrawled_letter if self._script == "latin" else _scrawled_square
        haste = pick(rng, (0, 0, 0.3, 0.7)) if hasty else 0
        return lambda char: scrawl(rng) if char.isalpha() and rng.random() < haste else _traced_letter(font, char)

    def line(self, width_px):
        """Strokes in pixels, starting at the origin."""
        rng = self._rng
        length = int(width_px / self._em * 3) + 2
        text = corpus.prose(rng, self._script, length) if rng.random() < 0.75 else corpus.formula(rng, length)
        strokes, x, last_end, sink = [], 0, None, 0.0
        for char in text.upper() if rng.random() < 0.06 and not self._lower_only else text:
            letter = self._letter(char)
            if x * self._em * self._stretch > width_px and strokes:
                break
            if not letter or not letter[0]:
                x, last_end = x + rng.uniform(0.3, 0.8), None
                continue
            shape = np.eye(2) * rng.normal(1, 0.08) + rng.normal(0, 0.065 * self._unsteadiness, (2, 2))
            sink = 0.85 * sink + rng.normal(0, self._wander) if self._wander else 0.0
            placed = self._bent(letter[0], shape, (x, sink + rng.normal(0, 0.03 * self._unsteadiness)))
            points = np.vstack(placed)
            if last_end is not None and rng.random() < self._joining:
                start = points[np.argmin(points[:, 0] + 0.3 * points[:, 1])]
                strokes.append(_rounded(np.array([last_end, (last_end + start) / 2 + (0, 0.15), start])))
            last_end = points[np.argmax(points[:, 0] + 0.7 * points[:, 1])]
            strokes += placed
            x += letter[1] * shape[0, 0] + self._tracking + rng.normal(0, 0.03)
        to_page = np.array([[self._stretch, rng.normal(0, 0.035)], [-self._slant, 1]]) * self._em
        return [stroke.dot(to_page) for stroke in strokes]

    def _bent(self, strokes, shape, offset):
        waves, phases = self._rng.normal(0, 5, (2, 2)), self._rng.uniform(0, 7, 2)
        bent = [s.dot(shape) + np.sin(s.dot(waves) + phases) * 0.035 * self._unsteadiness + offset for s in strokes]
        if self._stroke_drift:
            bent = [self._drifted(stroke) for stroke in bent]
        return bent

    def _drifted(self, stroke):
        """A stroke moved, turned and stretched a little on its own, about its centre."""
        centre = stroke.mean(0)
        shape = np.eye(2) + self._rng.normal(0, self._stroke_drift * 2.5, (2, 2))
        return (stroke - centre).dot(shape) + centre + self._rng.normal(0, self._stroke_drift, 2)

    def mark(self):
        """A tick, cross, ring, underline, wavy line, bracket, arrow or scribble, in pixels around the origin."""
        rng = self._rng
        t = np.linspace(0, 1, 14)
        length, turn = rng.uniform(2, 7), t * rng.uniform(5.8, 7.8) + rng.uniform(0, 7)
        zigzag = np.resize([1, -1], len(t))
        strokes = pick(rng, (
            [[(-0.4, -0.3), (0, 0.3), (0, 0.3), (0.6, -0.5), (1.5, -1.2)]],
            [[(-0.5, -0.5), (0, 0), (0.5, 0.5)], [(0.5, -0.5), (0, 0), (-0.5, 0.5)]],
            [np.stack([np.cos(turn) * length / 3, np.sin(turn) * 0.7], 1) * (1 + 0.25 * t[:, None])],
            [np.stack([t[::3] * length, t[::3] * rng.normal(0, 0.3)], 1)],
            [np.stack([t * length, zigzag * 0.18], 1)],
            [[(0.4, -1), (0, -1), (0, 0), (0, 1), (0.4, 1)]],
            [[(0, 0), (1, rng.normal(0, 0.4)), (2, 0)], [(1.6, -0.3), (2, 0), (2, 0), (1.6, 0.3)]],
            [np.stack([t * 1.5 + zigzag * 0.2, zigzag * -0.5], 1)],
            [[(0.3, -0.8), (0.1, 0), (-0.3, 0.8)]]))
        size = self._em * rng.uniform(0.6, 1.4)
        return [_rounded(np.array(s) + rng.normal(0, 0.07, np.shape(s)), 3) * size for s in strokes]

    def draw(self, coverage, strokes, origin):
        """Draws into an image of twice the resolution, so that a pen may be a fraction of a pixel wide."""
        paths = [((stroke + origin) * 2 * (1 << _SUBPIXEL_BITS)).astype(np.int32) for stroke in strokes]
        cv2.polylines(coverage, paths, False, 255, round(self._pen_px * 2), cv2.LINE_8, _SUBPIXEL_BITS)


def _elastic(rng, coverage, em_px):
    """The coverage bent by a smooth field, as a hand that is never the same twice bends its letters and lines."""
    rows, cols = coverage.shape
    cell, amount = em_px * log_uniform(rng, 0.7, 6), em_px * log_uniform(rng, 0.02, 0.12)
    shift = smooth_field(rng, (rows, cols), cell, 2) * amount
    x, y = np.meshgrid(np.arange(cols, dtype=np.float32), np.arange(rows, dtype=np.float32))
    return cv2.remap(coverage, x + shift[..., 0], y + shift[..., 1], cv2.INTER_LINEAR)


def written_sheet(rng, rows, cols, em_px, held_out, marks=True, rough=False, neat=False, upright=False,
                  felt=False, marker=False, round_hand=False):
    """The 8-bit coverage of full lines of writing, or of short notes and marks strewn about. A `rough` hand also
    wanders off its line and is bent out of shape; a `neat` one keeps to it, in an even stroke; an `upright` one
    prints its letters apart on widely spaced lines, as forms are filled in, and a `round_hand` among them in small,
    wide letters as round as type. A `felt` pen draws a heavy stroke of
    one width with round ends, at times with a faint rim where the ink bled into the paper (`_felt`); a `marker`, a
    felt pen twice as broad, whose edge is ragged and whose ink lays down in streaks."""
    writer = Writer(rng, em_px, held_out, rough, neat, upright, felt or marker, marker, round_hand)
    coverage = np.zeros((rows * 2, cols * 2), np.uint8)
    strewn = marks and rng.random() < 0.42
    pitch = em_px * (rng.uniform(2.2, 4) if upright else rng.uniform(1.2, 2.4))
    for y in np.arange(em_px, rows, pitch):
        x = em_px * rng.uniform(0, 4 if strewn else 1)
        while x < cols:
            width = em_px * rng.uniform(0.4, 5) if strewn else cols
            strokes = writer.mark() if strewn and rng.random() < 0.3 else writer.line(width)
            writer.draw(coverage, strokes, (x, y + strewn * rng.normal(0, em_px / 4)))
            x += width + em_px * rng.uniform(2, 7)
    if rough and rng.random() < (0.25 if neat else 0.6):
        coverage = _elastic(rng, coverage, em_px * (0.5 if neat else 2))
    if felt or marker:
        return _felt(rng, cv2.resize(coverage, (cols, rows), interpolation=cv2.INTER_AREA), writer._pen_px, marker)
    if rng.random() < 0.6:
        return _pressed_unevenly(rng, coverage, em_px)
    return cv2.resize(coverage, (cols, rows), interpolation=cv2.INTER_AREA)


def _felt(rng, coverage, pen_px, ragged=False):
    """A felt pen's 8-bit coverage: its edge a little soft, and on some sheets a faint rim where the ink bled. A
    `ragged` one's edge wanders by a pixel or two where the tip caught the paper's grain, and its ink is a little
    lighter in streaks."""
    if ragged:
        grain = smooth_field(rng, coverage.shape, max(1.5, pen_px * rng.uniform(0.1, 0.3)))
        blurred = cv2.GaussianBlur(coverage, (0, 0), max(1.0, pen_px * 0.12)).astype(np.float32)
        coverage = ((blurred > np.clip(128 + grain * rng.uniform(20, 70), 60, 200)) * 255).astype(np.uint8)
        streaks = smooth_field(rng, coverage.shape, max(2.0, pen_px * rng.uniform(0.3, 1)))
        coverage = (coverage * np.clip(1 - rng.uniform(0.05, 0.25) * (streaks * 0.5 + 0.5), 0, 1)).astype(np.uint8)
    soft = cv2.GaussianBlur(coverage, (0, 0), max(0.5, pen_px * rng.uniform(0.03, 0.1))).astype(np.float32)
    if rng.random() < 0.35:
        rim = cv2.GaussianBlur(coverage, (0, 0), max(1.0, pen_px * rng.uniform(0.15, 0.4))).astype(np.float32)
        soft = np.maximum(soft, np.minimum(rim * 2, 255) * rng.uniform(0.15, 0.4))
    return np.clip(soft, 0, 255).astype(np.uint8)


def pen_ink(rng, coverage, rough=False, kinds=None, inks=None):
    """(float coverage, colour) of 8-bit writing in pencil, ballpoint or felt pen. A `rough` pen may also be faint,
    skip where the ball runs dry, and come in more colours. `kinds`, a list, receives the names of what was chosen.
    `inks` (colour: share) chooses among those inks alone, never pencil."""
    kinds = [] if kinds is None else kinds
    ink = coverage.astype(np.float32) / 255
    pencil = rng.random() < 0.2 and inks is None
    ink *= np.clip(0.95 + smooth_field(rng, ink.shape, rng.uniform(6, 30)) * rng.uniform(0, 0.2), 0.45, 1)
    if pencil or rng.random() < 0.25:
        ink *= np.clip(0.9 + smooth_field(rng, ink.shape, 2) * rng.uniform(0.05, 0.25), 0.3, 1)
        kinds.append("grainy")
    if rough and rng.random() < 0.25:
        ink *= np.clip((smooth_field(rng, ink.shape, rng.uniform(1.5, 5)) + rng.uniform(1.2, 2.2)) * 2, 0, 1)
        kinds.append("skipping")
    if rough and rng.random() < 0.2:
        ink *= rng.uniform(0.4, 0.85)
        kinds.append("faint")
    inks = inks or ({**_PEN_INKS, **_MORE_PEN_INKS} if rough else _PEN_INKS)
    if pencil:
        colour = rng.uniform(70, 160) + rng.normal(0, 3, 3)
        kinds.append("pencil")
    else:
        chosen = pick_weighted(rng, inks)
        colour = chosen + rng.normal(0, 9, 3)
        kinds.append(_ink_name(chosen))
    return ink, np.clip(colour, 0, 255)


def _ink_name(bgr):
    blue, green, red = bgr
    if max(bgr) - min(bgr) < 20:
        return "black ink"
    if green > blue and green > red:
        return "green ink"
    return "red ink" if red > blue + 40 else "violet ink" if red > blue - 20 else "blue ink"


MARK_SHARES = {"underline": 3, "strike": 2.5, "scribble": 1, "ring": 2.5, "box": 0.6, "tick": 1.5, "cross": 1,
               "bar": 0.8}


def _reader_mark(rng, box, em_px, shares):
    """One stroke or two of a reader's pen about a printed word's box (x, y, w, h): an underline, a strike-through, a
    scribble over it, a ring or a box round it, a tick or a cross beside it, or a bar in the margin."""
    x, y, w, h = box
    wobble = em_px * rng.uniform(0.01, 0.05)
    kind = pick_weighted(rng, shares)
    overhang = em_px * rng.uniform(-0.1, 0.6, 2)
    if kind in ("underline", "strike"):
        level = y + h + em_px * rng.uniform(0.02, 0.3) if kind == "underline" else y + h * rng.uniform(0.3, 0.7)
        along = np.linspace(x - overhang[0], x + w + overhang[1], 8)
        rows = level + np.linspace(0, rng.normal(0, em_px * 0.12), 8)
        strokes = [np.stack([along, rows], 1)]
        if rng.random() < 0.25:
            strokes.append(strokes[0] + (0, em_px * rng.uniform(0.12, 0.3)))
    elif kind == "scribble":
        turns = max(3, int(w / em_px * rng.uniform(1.5, 4)))
        along = np.linspace(x - overhang[0], x + w + overhang[1], turns)
        strokes = [np.stack([along, y + h * np.resize([0.15, 0.85], turns) + rng.normal(0, h * 0.1, turns)], 1)]
    elif kind in ("ring", "box"):
        centre, half = np.array([x + w / 2, y + h / 2]), np.array([w / 2, h / 2]) + em_px * rng.uniform(0.15, 0.5, 2)
        if kind == "ring":
            turn = np.linspace(0, 2 * np.pi + rng.uniform(0, 0.8), 24) + rng.uniform(0, 7)
            strokes = [centre + np.stack([np.cos(turn), np.sin(turn)], 1) * half * 1.1]
        else:
            corners = np.array([(-1, -1), (1, -1), (1, 1), (-1, 1), (-1, -1.1)])
            strokes = [centre + corners * half]
    elif kind in ("tick", "cross"):
        size, left = em_px * rng.uniform(0.5, 1.2), x - em_px * rng.uniform(0.4, 1.6)
        if rng.random() < 0.3:
            left, size = x + w / 2 - size / 2, max(size, h)
        corner = np.array([left, y + h / 2])
        if kind == "tick":
            strokes = [corner + np.array([(0, 0), (0.35, 0.45), (1, -0.7)]) * size]
        else:
            strokes = [corner + np.array([(0, -0.5), (1, 0.5)]) * size, corner + np.array([(1, -0.5), (0, 0.5)]) * size]
    else:
        left = x - em_px * rng.uniform(0.5, 2)
        strokes = [np.array([(left, y - h * 0.2), (left + rng.normal(0, em_px * 0.1), y + h * 1.2)])]
    return [_rounded(np.repeat(np.asarray(s, float), 2, 0) + rng.normal(0, wobble, (2 * len(s), 2)), 3)
            for s in strokes]


def _word_boxes(printed, em_px, apart=False):
    """The boxes (x, y, w, h) of the printed words of the 8-bit `printed`: its letters joined a little across and
    less along, and what is neither too narrow nor taller than a few lines. Joined so, the words of a line set
    with narrow spaces run into one box; `apart` parts each box again at its words' spaces (`_words_apart`)."""
    ink = printed > 60
    high, wide = max(3, int(em_px * 0.25)), max(3, int(em_px * 0.6))
    joined = cv2.dilate(ink.astype(np.uint8), np.ones((high, wide), np.uint8))
    labels, boxes = cv2.connectedComponentsWithStats(joined)[1:3]
    found = [(label, box) for label, box in enumerate(boxes[1:, :4].tolist(), 1)
             if box[2] > em_px * 0.4 and box[3] < em_px * 3]
    if not apart:
        return [box for _, box in found]
    return [word for label, box in found for word in _words_apart(ink, labels, label, box, em_px, high // 2)
            if word[2] > em_px * 0.4]


def _words_apart(ink, labels, label, box, em_px, pad_px):
    """The boxes (x, y, w, h) of the ink joined as `label` of `labels` in `box`, parted at the spaces between its
    words (`_space_px`), so that a word set with wide letter spaces stays whole and a line set with narrow word
    spaces parts; each part's
    ink boxed with `pad_px` round it, as the joined box is. The columns run along the type's slant, upright or
    sloped as an italic's, whichever leaves most of them blank, so that an italic's ascenders and descenders do
    not bridge its spaces."""
    x, y, w, h = box
    part = ink[y:y + h, x:x + w] & (labels[y:y + h, x:x + w] == label)
    rows, cols = np.nonzero(part)
    if not cols.size:
        return []
    sloped = max((np.round(cols + slope * (rows - h / 2)).astype(int) for slope in (0, 0.1, 0.2, 0.3)),
                 key=lambda along: np.ptp(along) + 1 - np.unique(along).size)
    inked = np.unique(sloped)
    gaps = [(start + 1, end) for start, end in zip(inked[:-1], inked[1:]) if end - start > 1]
    widths = np.array([end - start for start, end in gaps])
    least = _space_px(widths, em_px)
    cuts = [start for start, end in gaps if end - start >= least]
    words = []
    for part in np.split(np.argsort(sloped, kind="stable"), np.searchsorted(np.sort(sloped), cuts)):
        left, top = x + cols[part].min(), y + rows[part].min()
        words.append([left - pad_px, top - pad_px, x + cols[part].max() + 1 - left + 2 * pad_px,
                      y + rows[part].max() + 1 - top + 2 * pad_px])
    return words


def _space_px(widths, em_px):
    """The least width of a space between words among the widths of the blank runs between a line's letters: the
    wider of the two groups that they fall in, where it is nearly twice as wide as the other and a tenth of an em
    or more; else half an em, the spaces of a face whose letters all stand as far apart."""
    widths = np.sort(widths)
    split = [(sum(part.size * (part.mean() - widths.mean()) ** 2 for part in (widths[:at], widths[at:])), at)
             for at in range(1, widths.size)]
    if split:
        at = max(split)[1]
        if widths[at:].mean() >= 1.8 * widths[:at].mean() and widths[at] >= em_px * 0.1:
            return widths[at]
    return em_px * 0.5


def reader_marks(rng, printed, em_px, share, shares=MARK_SHARES, rough=False, by_hand=0.75):
    """The 8-bit coverage, at the size of the 8-bit `printed`, of a reader's marks on about `share` of its words, of
    the kinds in `shares` (`MARK_SHARES`). A `rough` reader's pen also presses unevenly along each stroke, changes
    width from mark to mark, and bends its lines; the share `by_hand` of its marks is drawn by hand, with no ruler
    (`_by_hand`), the others as straight as a steady hand draws them."""
    rows, cols = printed.shape
    boxes = _word_boxes(printed, em_px)
    coverage = np.zeros((rows * 2, cols * 2), np.uint8)
    pen_px = float(np.clip(em_px * log_uniform(rng, 0.04, 0.14), 1.1, 12))
    for index in np.flatnonzero(rng.random(len(boxes)) < share):
        strokes = _reader_mark(rng, boxes[index], em_px, shares)
        width = pen_px * log_uniform(rng, 0.7, 1.5) if rough else pen_px
        if rough and rng.random() < by_hand:
            _draw_by_hand(rng, coverage, _by_hand(rng, strokes, em_px), width)
            continue
        paths = [(stroke * 2 * (1 << _SUBPIXEL_BITS)).astype(np.int32) for stroke in strokes]
        cv2.polylines(coverage, paths, False, 255, max(2, round(width * 2)), cv2.LINE_8, _SUBPIXEL_BITS)
    if rough and rng.random() < 0.5:
        coverage = _elastic(rng, coverage, em_px * 2)
    if rough and rng.random() < 0.6:
        return _pressed_unevenly(rng, coverage, em_px)
    return cv2.resize(coverage, (cols, rows), interpolation=cv2.INTER_AREA)


def ticks_across(rng, printed, em_px, share):
    """The 8-bit coverage, at the size of the 8-bit `printed`, of a pen's short strokes across about `share` of its
    words, one to three each, between their letters: as a reader marks off the digits of a number in groups, or
    parts of a word, with a stroke as short as the type is tall and as small as its commas."""
    rows, cols = printed.shape
    boxes = _word_boxes(printed, em_px)
    coverage = np.zeros((rows * 2, cols * 2), np.uint8)
    pen_px = float(np.clip(em_px * log_uniform(rng, 0.06, 0.15), 1.2, 10))
    for x, y, w, h in (box for box in boxes if rng.random() < share):
        for _ in range(rng.integers(1, 4)):
            at = x + w * rng.uniform(0.1, 0.9)
            top, bottom = y - em_px * rng.uniform(0.1, 0.6), y + h + em_px * rng.uniform(-0.2, 0.5)
            slant = rng.normal(0, 0.2) * (bottom - top)
            stroke = np.array([(at + slant / 2, top), (at - slant / 2, bottom)])
            _draw_by_hand(rng, coverage, _by_hand(rng, [np.repeat(stroke, 2, 0)], em_px),
                          pen_px * log_uniform(rng, 0.8, 1.3))
    return cv2.resize(coverage, (cols, rows), interpolation=cv2.INTER_AREA)


def _by_hand(rng, strokes, em_px):
    """A mark's strokes as a hand draws them with no ruler: turned a little off the line of the type, bowed, drifting
    to and fro along their length, and running on past where they were meant to end in a short flick."""
    points = np.vstack(strokes)
    centre, turn = points.mean(0), np.radians(rng.normal(0, 2.5))
    turned = np.array([[np.cos(turn), np.sin(turn)], [-np.sin(turn), np.cos(turn)]])
    strength = rng.uniform(0.2, 1)
    bow, drift = rng.normal(0, em_px * 0.08) * strength, em_px * rng.uniform(0.01, 0.05) * strength
    drawn = []
    for stroke in strokes:
        stroke = (stroke - centre).dot(turned) + centre
        steps = np.linalg.norm(np.diff(stroke, axis=0), axis=1)
        length = steps.sum()
        if length < 2:
            drawn.append(stroke)
            continue
        # Finer points, so that the drift bends a straight stroke between its corners too.
        along = np.concatenate([[0], np.cumsum(steps)]) / length
        fine = np.linspace(0, 1, max(8, int(length / 3)))
        stroke = np.stack([np.interp(fine, along, stroke[:, 0]), np.interp(fine, along, stroke[:, 1])], 1)
        tangent = np.gradient(stroke, axis=0)
        normal = np.stack([-tangent[:, 1], tangent[:, 0]], 1)
        normal /= np.maximum(np.linalg.norm(normal, axis=1), 1e-6)[:, None]
        cycles, phase = rng.uniform(0.5, 2.5), rng.uniform(0, 7)
        sideways = bow * np.sin(np.pi * fine) + drift * np.sin(2 * np.pi * cycles * fine + phase)
        stroke = stroke + normal * sideways[:, None]
        for end, inward in ((-1, -2), (0, 1)):
            if rng.random() < 0.5 * strength:
                heading = stroke[end] - stroke[inward]
                heading /= max(np.linalg.norm(heading), 1e-6)
                reach, curl = em_px * rng.uniform(0.05, 0.3), rng.normal(0, 0.6)
                flick = stroke[end] + np.outer(np.linspace(0.25, 1, 4), heading * reach) + np.outer(
                    np.linspace(0.25, 1, 4) ** 2, (-heading[1], heading[0])) * reach * curl
                stroke = np.vstack([stroke, flick]) if end == -1 else np.vstack([flick[::-1], stroke])
        drawn.append(stroke)
    return drawn


def _draw_by_hand(rng, coverage, strokes, width_px):
    """Draws the strokes into `coverage`, at twice the resolution, as a pen does that is set down and lifted: thinner
    at one or both ends, and pressed harder or softer along the way."""
    for stroke in strokes:
        count = len(stroke) - 1
        if count < 1:
            continue
        fine = np.linspace(0, 1, count)
        taper = np.minimum(1, np.minimum(fine / rng.uniform(0.03, 0.25), (1 - fine) / rng.uniform(0.03, 0.25)))
        taper = rng.uniform(0.3, 0.7) + (1 - rng.uniform(0.3, 0.7)) * taper if rng.random() < 0.7 else np.ones(count)
        pressure = 1 + rng.uniform(0, 0.35) * np.sin(2 * np.pi * rng.uniform(0.5, 3) * fine + rng.uniform(0, 7))
        scaled = (stroke * 2 * (1 << _SUBPIXEL_BITS)).astype(np.int32)
        for index, thickness in enumerate(width_px * 2 * taper * pressure):
            cv2.line(coverage, tuple(scaled[index].tolist()), tuple(scaled[index + 1].tolist()), 255,
                     max(1, round(thickness)), cv2.LINE_8, _SUBPIXEL_BITS)


def _along(rng, count, length_px, cell_px):
    """Noise of about unit size along a stroke's `count` points, `length_px` long, whose features are about
    `cell_px` long."""
    knots = max(2, int(length_px / cell_px) + 2)
    return np.interp(np.linspace(0, knots - 1, count), np.arange(knots), rng.uniform(-1, 1, knots))


def _draw_with_ruler(rng, coverage, strokes, width_px):
    """Draws the strokes into `coverage`, at twice the resolution, as a pen drawn along a ruler: straight, but laid a
    little askew of the type, set down with a little more ink where the ball first rests and lifted thinner, pressed
    harder or softer along the way, its ink lighter where it presses least. A printed rule is even from end to end;
    a pen's line along a ruler is not."""
    points = np.vstack(strokes)
    centre, turn = points.mean(0), np.radians(rng.normal(0, 0.6))
    turned = np.array([[np.cos(turn), np.sin(turn)], [-np.sin(turn), np.cos(turn)]])
    swell, lighter = rng.uniform(0.08, 0.3), rng.uniform(0.1, 0.4)
    for stroke in strokes:
        stroke = (stroke - centre).dot(turned) + centre
        steps = np.linalg.norm(np.diff(stroke, axis=0), axis=1)
        length = steps.sum()
        if length < 1:
            continue
        along = np.concatenate([[0], np.cumsum(steps)]) / length
        fine = np.linspace(0, 1, max(4, int(length / 1.5)))
        stroke = np.stack([np.interp(fine, along, stroke[:, 0]), np.interp(fine, along, stroke[:, 1])], 1)
        pressure = _along(rng, len(fine), length, rng.uniform(6, 40) * width_px)
        from_start, to_end = fine * length, (1 - fine) * length
        set_down = 1 + rng.uniform(0.1, 0.5) * np.exp(-from_start / max(width_px * rng.uniform(0.7, 2), 0.5))
        lifted = np.clip(to_end / max(width_px * rng.uniform(1, 6), 0.5), rng.uniform(0.3, 0.7), 1)
        thickness = width_px * 2 * (1 + swell * pressure) * set_down * lifted
        ink = np.clip(1 - lighter * (0.5 - 0.5 * pressure), 0.55, 1) * np.minimum(1, lifted + 0.2)
        scaled = (stroke * 2 * (1 << _SUBPIXEL_BITS)).astype(np.int32)
        for index in range(len(fine) - 1):
            cv2.line(coverage, tuple(scaled[index].tolist()), tuple(scaled[index + 1].tolist()),
                     int(round(255 * ink[index])), max(1, round(thickness[index])), cv2.LINE_8, _SUBPIXEL_BITS)


def _pressed_unevenly(rng, coverage, em_px):
    """Coverage drawn at twice the resolution, halved, its line swelling and thinning with the pen's pressure."""
    rows, cols = coverage.shape[0] // 2, coverage.shape[1] // 2
    soft = cv2.resize(cv2.blur(coverage, (5, 5)), (cols, rows), interpolation=cv2.INTER_AREA).astype(np.float32)
    level = 75 + 32 * smooth_field(rng, soft.shape, em_px / 3).clip(-1.6, 1.6)
    return np.clip((soft - level) * 3.5, 0, 255).astype(np.uint8)


STRAIGHT_SHARES = {"underline": 3, "under": 2, "line": 2, "strike": 1.5, "arrow": 1.2, "bar": 1, "beside rule": 2.5}


def straight_strokes(rng, printed, em_px, count, rules=None, by_hand=0.5, ruled=False):
    """The 8-bit coverage, at the size of the boolean `printed` (all the print), of up to `count` straight pen
    strokes that keep clear of the print: underlines and lines across the margins and blank room, underlines just
    below a printed line, strike-throughs and arrows aslant across empty room, bars down a margin, and lines laid
    beside and along the printed rules of the boolean `rules`. The share `by_hand` is drawn with no ruler
    (`_by_hand`), with thin ends and uneven pressure; the others with a ruler, even, or wobbling a little, or, if
    `ruled`, as a pen along a ruler lays them (`_draw_with_ruler`). A stroke is dropped where the crop has no room
    for it."""
    rows, cols = printed.shape
    gap = max(2, int(round(em_px * rng.uniform(0.1, 0.4))))
    blocked = cv2.dilate(printed.astype(np.uint8), np.ones((2 * gap + 1, 2 * gap + 1), np.uint8)) > 0
    bottoms = np.argwhere(printed & ~np.vstack([printed[1:], np.zeros((1, cols), bool)]))
    rule_points = np.argwhere(rules) if rules is not None else np.zeros((0, 2), int)
    shares = {kind: share for kind, share in STRAIGHT_SHARES.items()
              if kind != "beside rule" or len(rule_points) > 20}
    pen_px = float(np.clip(em_px * log_uniform(rng, 0.04, 0.14), 1.1, 12))
    coverage = np.zeros((rows, cols), np.uint8)
    for _ in range(count):
        kind = pick_weighted(rng, shares)
        width = pen_px * log_uniform(rng, 0.8, 1.3)
        longest = log_uniform(rng, em_px * 2, max(em_px * 3, 0.95 * min(rows, cols)))
        # As long as it was meant to be where there is room, shorter where there is less.
        for attempt in range(30):
            length = max(em_px * 1.5, longest * 0.94 ** attempt)
            turn = np.radians(rng.normal(0, 1.5))
            start = np.array([rng.uniform(0, cols), rng.uniform(0, rows)])
            if kind == "under" and len(bottoms):
                y, x = bottoms[rng.integers(len(bottoms))]
                start = np.array([x - length * rng.uniform(0, 1), y + gap + width + em_px * rng.uniform(0, 0.3)])
            elif kind == "beside rule":
                y, x = rule_points[rng.integers(len(rule_points))]
                near = rule_points[np.abs(rule_points - (y, x)).max(1) < em_px * 3]
                direction = cv2.fitLine(near[:, ::-1].astype(np.float32), cv2.DIST_L2, 0, 0.01, 0.01)[:2, 0]
                turn = np.arctan2(direction[1], direction[0]) + np.radians(rng.normal(0, 1))
                side = np.array([-np.sin(turn), np.cos(turn)]) * rng.choice((-1, 1))
                start = np.array([x, y]) + side * (gap + width + em_px * rng.uniform(0, 1))
                start -= np.array([np.cos(turn), np.sin(turn)]) * length * rng.uniform(0, 1)
            elif kind == "bar":
                turn += np.pi / 2
            elif kind in ("strike", "arrow"):
                turn = rng.uniform(-1, 1) * np.radians(rng.uniform(15, 70)) if kind == "strike" else rng.uniform(0, 7)
            heading = np.array([np.cos(turn), np.sin(turn)])
            stroke = np.stack([start, start + heading * length])
            strokes = [np.vstack([stroke[0] + heading * length * step for step in np.linspace(0, 1, 8)])]
            if kind == "arrow":
                head = em_px * rng.uniform(0.3, 0.8)
                for bend in (1, -1):
                    angle = turn + np.pi - bend * np.radians(rng.uniform(20, 35))
                    tip = strokes[0][-1]
                    strokes.append(np.stack([tip, tip + head * np.array([np.cos(angle), np.sin(angle)])]))
            drawn = np.zeros((rows * 2, cols * 2), np.uint8)
            if rng.random() < by_hand:
                _draw_by_hand(rng, drawn, _by_hand(rng, strokes, em_px), width)
            elif ruled:
                _draw_with_ruler(rng, drawn, strokes, width)
            else:
                wobble = em_px * rng.uniform(0, 0.02) if rng.random() < 0.5 else 0.0
                paths = [((s + rng.normal(0, wobble, s.shape)) * 2 * (1 << _SUBPIXEL_BITS)).astype(np.int32)
                         for s in strokes]
                cv2.polylines(drawn, paths, False, 255, max(2, round(width * 2)), cv2.LINE_8, _SUBPIXEL_BITS)
            halved = cv2.resize(drawn, (cols, rows), interpolation=cv2.INTER_AREA)
            inside = halved > 0
            # Mostly on the crop, clear of the print and of the strokes before it.
            if inside.sum() < 0.5 * length * width or (inside & (blocked | (coverage > 0))).any():
                continue
            coverage = np.maximum(coverage, _pressed_unevenly(rng, drawn, em_px) if rng.random() < 0.5 else halved)
            break
    return coverage


ACROSS_SHARES = {"under": 3, "through": 3, "under word": 1.2, "through word": 1.2, "tick": 0.8, "cross": 0.5,
                 "ring": 0.8}


def _printed_lines(printed, em_px, apart=False):
    """The printed lines of the 8-bit `printed`, each a list of its words' boxes (x, y, w, h) from left to right:
    words whose middles lie within a third of an em of each other's, as the type runs nearly level; with `apart`,
    the words parted at their spaces (`_word_boxes`)."""
    lines = []
    for box in sorted(_word_boxes(printed, em_px, apart), key=lambda box: box[1] + box[3] / 2):
        middle = box[1] + box[3] / 2
        if lines and abs(lines[-1][-1][1] + lines[-1][-1][3] / 2 - middle) < em_px / 3:
            lines[-1].append(box)
        else:
            lines.append([box])
    return [sorted(line) for line in lines]


def straight_across(rng, printed, em_px, count, by_hand=0.4, apart=False, ruled=False):
    """The 8-bit coverage, at the size of the 8-bit `printed`, of up to `count` straight pen strokes that touch and
    cross the type: underlines just under a printed line or a run of its words, touching their descenders or a pixel
    or two below them, strike-throughs through such a run or one word, and ticks, crosses and rings drawn over
    words. The share `by_hand` is drawn with no ruler (`_by_hand`), thinner at the ends and pressed unevenly; the
    others with a ruler, as even as print's rules, or, if `ruled`, as a pen along a ruler lays them
    (`_draw_with_ruler`): pressed unevenly, heavier where it was set down and thinner where it was lifted, a little
    askew of the type. With `apart`, a stroke meant for a word or a run of words keeps to them where the line's
    words are set close (`_word_boxes`); without, such a line is one box, and a stroke for one of its words spans
    it."""
    rows, cols = printed.shape
    lines = [line for line in _printed_lines(printed, em_px, apart) if line]
    coverage = np.zeros((rows * 2, cols * 2), np.uint8)
    if not lines:
        return coverage[::2, ::2]
    pen_px = float(np.clip(em_px * log_uniform(rng, 0.04, 0.13), 1.1, 12))
    for _ in range(count):
        kind, line = pick_weighted(rng, ACROSS_SHARES), lines[rng.integers(len(lines))]
        first = int(rng.integers(len(line)))
        last = first if "word" in kind or kind in ("tick", "cross", "ring") else int(rng.integers(first, len(line)))
        (x0, y0, _, h0), (x1, y1, w1, h1) = line[first], line[last]
        left, right = x0 - em_px * rng.uniform(-0.1, 0.4), x1 + w1 + em_px * rng.uniform(-0.1, 0.4)
        if kind.startswith("under"):
            # Just under the line's lowest ink, or touching it.
            drop = em_px * rng.uniform(-0.08, 0.15)
            ends = [(left, y0 + h0 + drop), (right, y1 + h1 + drop)]
            strokes = [np.array(ends)]
        elif kind.startswith("through"):
            at = rng.uniform(0.35, 0.7)
            strokes = [np.array([(left, y0 + h0 * at), (right, y1 + h1 * at)])]
        elif kind == "tick":
            size = max(h1, em_px * 0.5) * rng.uniform(0.6, 1.2)
            foot = np.array([x1 + w1 * rng.uniform(0.2, 0.8), y1 + h1 * rng.uniform(0.5, 1.0)])
            strokes = [np.array([foot + (-size * 0.4, -size * 0.4), foot, foot + (size * 0.7, -size * 1.1)])]
        elif kind == "cross":
            strokes = [np.array([(x1, y1), (x1 + w1, y1 + h1)]), np.array([(x1, y1 + h1), (x1 + w1, y1)])]
        else:
            # Round the word, but tight enough to run over its ends and its tallest letters.
            angles = np.linspace(0, 2 * np.pi * rng.uniform(1.02, 1.12), 40) + rng.uniform(0, 7)
            half = np.array([w1 / 2 * rng.uniform(0.85, 1.1), h1 / 2 * rng.uniform(0.7, 1.05)])
            strokes = [np.stack([np.cos(angles), np.sin(angles)], 1) * half + (x1 + w1 / 2, y1 + h1 / 2)]
        strokes = [np.vstack([a + (b - a) * step for a, b in zip(stroke[:-1], stroke[1:])
                              for step in np.linspace(0, 1, 6)[:-1]] + [stroke[-1:]]) for stroke in strokes]
        width = pen_px * log_uniform(rng, 0.8, 1.3)
        if rng.random() < by_hand:
            _draw_by_hand(rng, coverage, _by_hand(rng, strokes, em_px), width)
        elif ruled:
            _draw_with_ruler(rng, coverage, strokes, width)
        else:
            paths = [(stroke * 2 * (1 << _SUBPIXEL_BITS)).astype(np.int32) for stroke in strokes]
            cv2.polylines(coverage, paths, False, 255, max(2, round(width * 2)), cv2.LINE_8, _SUBPIXEL_BITS)
    if rng.random() < 0.3:
        return _pressed_unevenly(rng, coverage, em_px)
    return cv2.resize(coverage, (cols, rows), interpolation=cv2.INTER_AREA)
