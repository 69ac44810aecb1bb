"""Lays out printed matter: paragraphs, columns, headings, tables, forms, formulas and figures."""

from dataclasses import dataclass

import cv2
import numpy as np

from . import corpus, pictures
from .chance import log_uniform, pick, pick_weighted, smooth_field
from .fonts import BASELINE_PX, EM_PX, LINE_PX, pick_font

BLOCK_SHARES = {"paragraph": 10, "heading": 2, "table": 1.5, "form": 1.5, "formulas": 1, "diagram": 0.8,
                "photograph": 0.8, "rule": 0.7, "gap": 1}
# The text under a running head: mostly paragraphs, so that its rule is the one rule in sight.
_BODY_SHARES = {"paragraph": 10, "heading": 1, "table": 0.4, "formulas": 0.3}
# Where a line's baseline lies below its top, in ems.
BASELINE_OFFSET = BASELINE_PX / EM_PX
TEXT_BLOCK_SHARES = {"paragraph": 10, "heading": 1.5, "table": 1.5, "form": 0.7, "formulas": 0.4, "rule": 0.3}


@dataclass
class Sheet:
    """What the press puts on the paper."""
    text: np.ndarray      # coverage of the letters, 0 to 255
    lines: np.ndarray     # coverage of rules and diagrams
    pictures: np.ndarray  # BGR, white where there is none

    @staticmethod
    def empty(rows, cols):
        return Sheet(np.zeros((rows, cols), np.uint8), np.zeros((rows, cols), np.uint8),
                     np.full((rows, cols, 3), 255, np.uint8))

    def part(self, top, bottom, left, right):
        return Sheet(*(layer[top:bottom, left:right] for layer in (self.text, self.lines, self.pictures)))

    def warped(self, matrix, size):
        return Sheet(cv2.warpAffine(self.text, matrix, size), cv2.warpAffine(self.lines, matrix, size),
                     cv2.warpAffine(self.pictures, matrix, size, borderValue=(255, 255, 255)))


def stamp(target, coverage, x, y):
    """Adds `coverage` to `target` with its corner at (x, y); what falls outside is lost."""
    coverage = coverage[max(-y, 0):, max(-x, 0):]
    area = target[max(y, 0):max(y, 0) + coverage.shape[0], max(x, 0):max(x, 0) + coverage.shape[1]]
    np.maximum(area, coverage[:area.shape[0], :area.shape[1]], out=area)


def set_line(font, text, em_px, width_px, tracking=0.0, stretch=1.0):
    """The coverage of as much of `text` as fits into `width_px`."""
    scale = em_px / EM_PX
    room = int(width_px / scale / stretch)
    line = np.zeros((LINE_PX, room + 3 * EM_PX), np.uint8)
    x = EM_PX / 8
    for glyph in filter(None, map(font.glyph, text)):
        coverage, left, top, advance = glyph
        if x + advance > room:
            break
        stamp(line, coverage, int(x + left), top)
        x += advance + tracking * EM_PX
    line = line[:, :int(x) + EM_PX // 4]
    size = (max(int(line.shape[1] * scale * stretch), 1), max(int(LINE_PX * scale), 1))
    if scale <= 1:
        return cv2.resize(line, size, interpolation=cv2.INTER_AREA)
    enlarged = cv2.resize(line, size, interpolation=cv2.INTER_CUBIC)
    return cv2.addWeighted(enlarged, scale, enlarged, 0, 128 * (1 - scale))


class Typesetter:
    """One document's style. Each block method fills the top of a sheet and returns the rows that it took."""

    def __init__(self, rng, em_px, held_out, script=None, vertical_share=0.12):
        self._rng, self._em, self._held_out, self._vertical_share = rng, em_px, held_out, vertical_share
        self._script = script or corpus.pick_script(rng)
        self._square = self._script in corpus.SQUARE_SCRIPTS
        self._font = pick_font(rng, self._script, held_out)
        self._leading = log_uniform(rng, 1.25 if self._square else 1.02, 2.1)
        self._tracking = rng.uniform(-0.04, 0.05) if rng.random() < 0.9 else rng.uniform(0.05, 0.3)
        self._stretch = log_uniform(rng, 0.85, 1.12) if rng.random() < 0.9 else rng.uniform(0.6, 0.85)
        self._stroke = max(1, round(em_px * rng.uniform(0.03, 0.1)))

    def fill(self, sheet, shares):
        rows, cols = sheet.text.shape
        if self._square and self._rng.random() < self._vertical_share:
            self._vertical_text(sheet)
            return
        columns = min(pick(self._rng, (1, 1, 1, 2, 2, 3)), max(1, int(cols / self._em / 12)))
        for column in range(columns):
            left, right = cols * column // columns, cols * (column + 1) // columns - int(self._em) * (columns > 1)
            y = 0
            while y < rows - self._em:
                y += getattr(self, pick_weighted(self._rng, shares))(sheet.part(y, rows, left, right))

    def paragraph(self, sheet, count=None):
        rng, cols = self._rng, sheet.text.shape[1]
        count = count or rng.integers(2, 10)
        font = self._font if rng.random() < 0.75 else self._other_font()
        capitals = rng.random() < 0.07
        pitch = self._em * self._leading
        for row in range(min(count, int(sheet.text.shape[0] / pitch) + 1)):
            width = cols * (rng.uniform(0.3, 1) if row == count - 1 else 1)
            text = self._prose(width)
            stamp(sheet.text, self._line(font, text.upper() if capitals else text, width), 0, int(row * pitch))
        return int((count + rng.uniform(0, 0.6)) * pitch)

    def punctuated(self, sheet):
        """A paragraph thick with punctuation."""
        rng, cols = self._rng, sheet.text.shape[1]
        count, share = rng.integers(1, 6), rng.uniform(0.06, 0.25)
        pitch = self._em * self._leading
        for row in range(min(count, int(sheet.text.shape[0] / pitch) + 1)):
            width = cols * (rng.uniform(0.3, 1) if row == count - 1 else 1)
            text = punctuated(rng, self._prose(width), self._square, share)
            if rng.random() < 0.3:
                # An enumeration of numbers, as an exam's question lists them: 404400、400044、404040.
                at = rng.integers(len(text) // 2 + 1)
                numbers = pick(rng, ("、", "、", "，") if self._square else (", ", ", ", "; ")).join(
                    corpus.number(rng) for _ in range(rng.integers(2, 6)))
                text = text[:at] + numbers + text[at:]
            stamp(sheet.text, self._line(self._font, text, width), 0, int(row * pitch))
        return int((count + rng.uniform(0, 0.6)) * pitch)

    def _caption(self, sheet, largest, bolder_share):
        """Sets a heading or a caption at the top of `sheet`, from 0.85 to `largest` times the type's size and on
        `bolder_share` of them bolder than its face; its em, the column where its line starts and the columns of the
        line that its letters ink."""
        rng, cols = self._rng, sheet.text.shape[1]
        em = self._em * log_uniform(rng, 0.85, largest)
        text = self._prose(cols)[:rng.integers(3, 24)].strip() or "Notes"
        if rng.random() < 0.5:
            text = pick(rng, _CAPTIONS).format(rng.integers(1, 40)) + " " + text
        line = set_line(self._font if rng.random() < 0.5 else self._other_font(), text, em, cols, self._tracking)
        if rng.random() < bolder_share:
            line = cv2.dilate(line, np.ones((2, 2), np.uint8))
        x = int(max(cols - line.shape[1], 0) * pick(rng, (0, 0, 0.5)))
        stamp(sheet.text, line, x, 0)
        return em, x, np.flatnonzero(line.max(0) > 96)

    def underlined(self, sheet):
        """A heading or a caption with a printed rule under its letters, from a hair to a tenth of an em thick and a
        little below their baseline, at times running on past them, and at times a line of text under it."""
        rng, cols = self._rng, sheet.text.shape[1]
        em, x, inked = self._caption(sheet, 1.8, 0.4)
        if inked.size:
            width = max(1, round(self._em * log_uniform(rng, 0.03, 0.1)))
            y = int(em * (BASELINE_OFFSET + rng.uniform(0.06, 0.3)))
            start, end = x + inked[0], x + inked[-1] + 1
            if rng.random() < 0.25:
                end = cols if rng.random() < 0.5 else min(cols, end + int(self._em * rng.uniform(0.5, 4)))
            sheet.lines[y:y + width, start:end] = 255
            if rng.random() < 0.15:
                gap = width + max(1, round(self._em * 0.08))
                sheet.lines[y + gap:y + gap + width, start:end] = 255
        taken = int(em * rng.uniform(1.4, 2))
        if rng.random() < 0.4 and taken < sheet.text.shape[0]:
            taken += self.punctuated(sheet.part(taken, sheet.text.shape[0], 0, cols))
        return taken

    def heavy_underlined(self, sheet):
        """A heading or a caption underlined as a typewriter or a worn press does it: the rule as heavy as the
        letters' strokes or heavier, an eighth to a quarter of an em, touching their feet, broken word by word on
        most of them and nibbled along its edges."""
        rng = self._rng
        em, x, inked = self._caption(sheet, 1.4, 0.5)
        if inked.size:
            width = max(3, round(em * rng.uniform(0.12, 0.25)))
            y = int(em * (BASELINE_OFFSET + rng.uniform(-0.02, 0.06)))
            words = [inked]
            if rng.random() < 0.7:
                words = np.split(inked, np.flatnonzero(np.diff(inked) > em * 0.25) + 1)
            for word in words:
                start = x + max(0, word[0] + int(em * rng.uniform(-0.1, 0.15)))
                end = x + word[-1] + 1 + int(em * rng.uniform(-0.15, 0.1))
                if end - start < 3:
                    continue
                piece = np.full((width, end - start), 255, np.uint8)
                nibbled = rng.random((2, end - start)) < rng.uniform(0.1, 0.5)
                piece[0][nibbled[0]], piece[-1][nibbled[1]] = 0, 0
                under = sheet.lines[y:y + width, start:end]
                under[:] = np.maximum(under, piece[:under.shape[0], :under.shape[1]])
        return int(em * rng.uniform(1.4, 2))

    def typed_underscored(self, sheet):
        """A line typed and underscored as a typewriter does it: the rule a little under the letters, a hair to a
        tenth of an em thick, unbroken under the words and the spaces between them and running on past the last word,
        at times with the slight breaks of one underscore after another; at times lines of text under it."""
        rng, cols = self._rng, sheet.text.shape[1]
        font = pick_font(rng, "thermal", self._held_out) if rng.random() < 0.6 else self._font
        em = self._em * log_uniform(rng, 0.85, 1.3)
        text = self._prose(cols)[:rng.integers(3, 30)].strip() or "Notes"
        if rng.random() < 0.5:
            text = pick(rng, _CAPTIONS).format(rng.integers(1, 40)) + " " + text
        line = set_line(font, text, em, cols * rng.uniform(0.4, 0.9))
        x = int(max(cols - line.shape[1], 0) * pick(rng, (0, 0, 0.3)))
        stamp(sheet.text, line, x, 0)
        inked = np.flatnonzero(line.max(0) > 96)
        if inked.size:
            width = max(1, round(em * log_uniform(rng, 0.035, 0.1)))
            y = int(em * (BASELINE_OFFSET + rng.uniform(0.03, 0.2)))
            start = max(0, x + inked[0] - int(em * rng.uniform(0, 0.6)))
            end = min(cols, x + inked[-1] + 1 + int(em * rng.uniform(0.3, 3)))
            sheet.lines[y:y + width, start:end] = 255
            if rng.random() < 0.4:
                pitch = em * rng.uniform(0.5, 0.62)
                for at in np.arange(start + pitch, end, pitch).astype(int):
                    sheet.lines[y:y + width, at:at + 1] = 0
        taken = int(em * rng.uniform(1.4, 2))
        if rng.random() < 0.5 and taken < sheet.text.shape[0]:
            taken += self.paragraph(sheet.part(taken, sheet.text.shape[0], 0, cols), rng.integers(1, 4))
        return taken

    def addressed(self, sheet):
        """Lines each in its own face and size, with addresses whose "@" rings a letter, or in a CJK text with its
        full-width enumeration commas after numbers, stops and corner quotes."""
        rng, cols = self._rng, sheet.text.shape[1]
        y = 0
        for _ in range(rng.integers(1, 5)):
            em = self._em * log_uniform(rng, 0.7, 1.5)
            if rng.random() < 0.5:
                script = pick(rng, ("chinese", "chinese", "japanese"))
                text = punctuated(rng, corpus.prose(rng, script, int(cols / em) + 2), True, rng.uniform(0.1, 0.3))
                at = rng.integers(len(text) // 2 + 1)
                numbers = "、".join(corpus.number(rng) for _ in range(rng.integers(2, 6))) + pick(rng, ("、", "。"))
                text = text[:at] + numbers + text[at:]
            else:
                script = "latin"
                words = corpus.prose(rng, script, int(cols / em * 3) + 4).split(" ")
                for _ in range(rng.integers(1, 3)):
                    name = "".join(c for c in pick(rng, words).lower() if c.isalnum()) or "info"
                    host = "".join(c for c in pick(rng, words).lower() if c.isalnum()) or "mail"
                    words.insert(rng.integers(len(words) + 1), f"{name}@{host}.{pick(rng, _DOMAINS)}")
                text = punctuated(rng, " ".join(words), False, rng.uniform(0.05, 0.2))
            font = pick_font(rng, pick(rng, (script, script, "thermal")), self._held_out)
            line = set_line(font, text, em, cols, self._tracking)
            if y + line.shape[0] > sheet.text.shape[0]:
                break
            stamp(sheet.text, line, 0, y)
            y += int(em * rng.uniform(1.3, 2))
        return max(y, int(self._em))

    def heading(self, sheet):
        rng, cols = self._rng, sheet.text.shape[1]
        em = self._em * log_uniform(rng, 1.1, 3.2)
        text = self._prose(cols)[:rng.integers(4, 30)]
        line = set_line(self._other_font(), text.upper() if rng.random() < 0.4 else text, em, cols, self._tracking)
        stamp(sheet.text, line, int(max(cols - line.shape[1], 0) * pick(rng, (0, 0.5))), 0)
        band = sheet.part(0, line.shape[0], 0, cols)
        if rng.random() < 0.1:
            band.lines[:] = 255 - band.text
            band.text[:] = 0
        elif rng.random() < 0.1:
            band.pictures[:] = rng.uniform(170, 250, 3)
        return int(em * 1.5)

    def table(self, sheet):
        rng, cols = self._rng, sheet.text.shape[1]
        cell, pitch = int(self._em * rng.uniform(4, 9)), int(self._em * rng.uniform(1.4, 2.4))
        count, ruling, numeric = rng.integers(2, 9), rng.integers(3), rng.random()
        for y in range(0, min(count * pitch, sheet.text.shape[0]), pitch):
            for x in range(0, cols, cell):
                if rng.random() < 0.85:
                    text = corpus.number(rng) if x and rng.random() < numeric else self._prose(cell)
                    stamp(sheet.text, self._line(self._font, text, cell * 0.8), x + self._stroke + 2, y + 2)
                if ruling == 2:
                    cv2.rectangle(sheet.lines, (x, y), (x + cell, y + pitch), 255, self._stroke)
            if ruling == 1:
                sheet.lines[y:y + self._stroke] = 255
        return (count + 1) * pitch

    def form(self, sheet):
        rng, cols = self._rng, sheet.text.shape[1]
        count, pitch = rng.integers(1, 5), int(self._em * rng.uniform(1.6, 3))
        for row in range(count):
            blank = pick(rng, ("(        )", "________", " . . . . . . . . . . . .", " □ ", "—", " • ", "……", " * "))
            text = f"{rng.integers(1, 30)}. {self._prose(cols)[:rng.integers(3, 14)]}{blank}{corpus.number(rng)}"
            line = self._line(self._font, text, cols)
            stamp(sheet.text, line, 0, row * pitch)
            if rng.random() < 0.5:
                y = row * pitch + int(self._em * 1.2)
                sheet.lines[y:y + self._stroke, line.shape[1] * pick(rng, (0, 1, 1)):rng.integers(cols) + 1] = 255
        return count * pitch

    def formulas(self, sheet):
        rng, cols = self._rng, sheet.text.shape[1]
        font, count, pitch = pick_font(rng, "latin", self._held_out), rng.integers(1, 4), int(self._em * 1.7)
        for row in range(count):
            line = self._line(font, corpus.formula(rng, rng.integers(6, 50)), cols)
            stamp(sheet.text, line, int(self._em * rng.uniform(0, 4)), row * pitch)
        return count * pitch

    def diagram(self, sheet):
        area = self._figure_area(sheet)
        pictures.draw_diagram(self._rng, area.lines, self._stroke)
        for x, y in self._rng.integers(area.text.shape[::-1], size=(4, 2)):
            stamp(area.text, self._line(self._font, pick(self._rng, "ABCDOxy0123"), self._em * 2), x, y)
        return area.text.shape[0] + int(self._em)

    def photograph(self, sheet):
        area = self._figure_area(sheet)
        area.pictures[:] = pictures.photograph(self._rng, *area.text.shape)
        return area.text.shape[0] + int(self._em)

    def rule(self, sheet):
        sheet.lines[int(self._em / 2):int(self._em / 2) + self._stroke * pick(self._rng, (1, 1, 2, 5))] = 255
        return int(self._em * 1.2)

    def gap(self, _sheet):
        return int(self._em * self._rng.uniform(1, 5))

    def _figure_area(self, sheet):
        cols = sheet.text.shape[1]
        width = int(cols * self._rng.uniform(0.4, 1))
        return sheet.part(0, int(self._em * self._rng.uniform(4, 14)), (cols - width) // 2, (cols + width) // 2)

    def _vertical_text(self, sheet):
        rows, cols = sheet.text.shape
        pitch = self._em * self._leading
        for x in np.arange(0, cols - self._em, pitch):
            count = int(rows / self._em * min(self._rng.uniform(0.3, 3), 1))
            for row, char in enumerate(corpus.prose(self._rng, self._script, count)):
                stamp(sheet.text, set_line(self._font, char, self._em, self._em * 2), int(x), int(row * self._em))

    def _other_font(self):
        return pick_font(self._rng, self._script, self._held_out)

    def _prose(self, width_px):
        text = corpus.prose(self._rng, self._script, int(width_px / self._em * 4) + 4)
        if self._rng.random() < 0.25:
            at = self._rng.integers(len(text) // 3 + 1)
            text = f"{text[:at]} {corpus.number(self._rng)} {text[at:]}"
        return text

    def _line(self, font, text, width_px):
        return set_line(font, text, self._em, width_px, self._tracking, self._stretch)


def printed_sheet(rng, rows, cols, em_px, held_out, shares=BLOCK_SHARES, margin=0.0, script=None, vertical_share=0.12):
    """A sheet filled with print inside a margin that is given as a share of its size. Of the scripts that can be
    set in columns, `vertical_share` of the sheets are."""
    sheet = Sheet.empty(rows, cols)
    top, left = int(rows * margin), int(cols * margin)
    setter = Typesetter(rng, em_px, held_out, script, vertical_share)
    setter.fill(sheet.part(top, rows - top, left, cols - left), shares)
    return sheet


def sheet_of_oddments(rng, rows, cols, em_px, held_out):
    """Print that is easily taken for handwriting: lone page numbers and words, and script faces."""
    sheet = Sheet.empty(rows, cols)
    for y in np.arange(0, rows, em_px * rng.uniform(1.5, 4)):
        script = corpus.pick_script(rng)
        ornate = rng.random() < 0.3
        font = pick_font(rng, "display script" if ornate else script, held_out)
        x = em_px * rng.uniform(0, 4)
        while x < cols:
            if ornate:
                text = corpus.prose(rng, "latin", rng.integers(6, 30)).title()
            else:
                text = pick(rng, (str(rng.integers(400)), corpus.number(rng), corpus.prose(rng, script, rng.integers(1, 7)),
                                  pick(rng, "①②③*†§@&©•?()[]<>")))
            line = set_line(font, text, em_px * (1.5 if ornate else 1), cols, rng.uniform(-0.03, 0.03))
            stamp(sheet.text, line, int(x), int(y))
            x += line.shape[1] + em_px * rng.uniform(2, 8)
    return sheet


def rubber_stamp(rng, side_px):
    """The coverage of a round or square stamp, set down askew somewhere in a square of `side_px`."""
    radius = int(rng.uniform(60, 190))
    centre, em_px, script = radius + 10, radius * rng.uniform(0.2, 0.36), corpus.pick_script(rng)
    coverage, round_one = np.zeros((2 * centre, 2 * centre), np.uint8), rng.random() < 0.7
    for reach in (radius, int(radius * 0.88))[:rng.integers(1, 3)]:
        width = int(rng.uniform(2, 11))
        if round_one:
            cv2.circle(coverage, (centre * 16, centre * 16), reach * 16, 255, width, cv2.LINE_AA, shift=4)
        else:
            cv2.rectangle(coverage, (centre - reach, radius // 2), (centre + reach, centre + reach // 2), 255, width)
    font = pick_font(rng, script, held_out=False)
    for row in (-1.3, -0.1):
        line = set_line(font, corpus.prose(rng, script, 14).upper(), em_px, radius * 1.5)
        stamp(coverage, line, centre - line.shape[1] // 2, int(centre + row * em_px))
    matrix = cv2.getRotationMatrix2D((centre, centre), rng.normal(0, 18), 1)
    matrix[:, 2] += rng.uniform(0.2, 0.8, 2) * side_px - centre
    return cv2.warpAffine(coverage, matrix, (side_px, side_px))


def random_view(rng, shape, size_px, tilt_degrees):
    """An affine map that shows a random, slightly turned and scaled square of an image of `shape`."""
    centre = rng.uniform(size_px * 0.4, np.array(shape[1::-1]) - size_px * 0.4)
    matrix = cv2.getRotationMatrix2D(centre.tolist(), rng.normal(0, tilt_degrees), log_uniform(rng, 0.85, 1.2))
    matrix[:, 2] += size_px / 2 - centre
    return matrix


DISPLAY_FACES = ("display calligraphic", "display calligraphic", "display thin", "display script")
# A page's headings: mostly in heavy brush and script faces.
HEADING_FACES = ("display brush", "display brush", "display brush", "display script", "display calligraphic")


def display_sheet(rng, rows, cols, em_px, held_out, faces=DISPLAY_FACES, heavy=0.0):
    """Headings and title lines in calligraphic, script, hairline and decorative faces, small to very large, among
    a few plain lines. They are print, however much they look like a pen's. A `heavy` share of the headings is set
    bolder than its face, as a brush's strokes are."""
    sheet = Sheet.empty(rows, cols)
    setter = Typesetter(rng, em_px, held_out, pick(rng, ("latin", "latin", "latin", "cyrillic")))
    y = int(em_px * rng.uniform(0, 2))
    while y < rows - em_px:
        if rng.random() < 0.3:
            y += setter.paragraph(sheet.part(y, rows, 0, cols), rng.integers(1, 4))
            continue
        em = em_px * log_uniform(rng, 1, 5)
        font = pick_font(rng, pick(rng, faces), held_out)
        text = corpus.prose(rng, "latin", int(rng.integers(3, 36)))
        text = pick(rng, (text, text.title(), text.title(), text.upper()))
        tracking = rng.uniform(-0.03, 0.03) if rng.random() < 0.8 else rng.uniform(0.05, 0.4)
        line = set_line(font, text, em, cols, tracking, log_uniform(rng, 0.8, 1.15))
        if heavy and rng.random() < heavy:
            side = 2 * round(em * rng.uniform(0.01, 0.04)) + 1
            line = cv2.dilate(line, cv2.getStructuringElement(cv2.MORPH_ELLIPSE, (side, side)))
        stamp(sheet.text, line, int(max(cols - line.shape[1], 0) * pick(rng, (0, 0.5, 0.5, 1))), y)
        y += int(line.shape[0] * rng.uniform(0.8, 1.5))
    return sheet


# Print set in the faces that look most like a brush's or a felt pen's writing, headings and text alike.
BRUSH_FACES = ("display brush", "display brush", "display felt")


def brush_sheet(rng, rows, cols, em_px, held_out, heavy=0.5):
    """A menu's, a poster's or a leaflet's print: headings one to four times the text's size and paragraphs at it,
    all set in heavy brush and felt-tip faces, whose strokes are as wide and round as a felt pen's. They are print,
    however much they look like a pen's. A `heavy` share of the headings is set bolder than its face."""
    sheet = Sheet.empty(rows, cols)
    text_font = pick_font(rng, pick(rng, BRUSH_FACES), held_out)
    tracking, pitch = rng.uniform(-0.02, 0.04), em_px * log_uniform(rng, 1.1, 1.8)
    y = int(em_px * rng.uniform(0, 2))
    while y < rows - em_px:
        if rng.random() < 0.55:
            count = int(rng.integers(1, 6))
            for row in range(count):
                width = cols * (rng.uniform(0.3, 1) if row == count - 1 else rng.uniform(0.85, 1))
                text = corpus.prose(rng, "latin", int(width / em_px * 4) + 4)
                stamp(sheet.text, set_line(text_font, text, em_px, width, tracking), 0, int(y + row * pitch))
            y += int((count + rng.uniform(0.3, 1)) * pitch)
            continue
        em = em_px * log_uniform(rng, 1, 4)
        font = pick_font(rng, pick(rng, BRUSH_FACES), held_out)
        text = corpus.prose(rng, "latin", int(rng.integers(3, 30)))
        text = pick(rng, (text, text.title(), text.title(), text.upper()))
        line = set_line(font, text, em, cols, rng.uniform(-0.03, 0.05))
        if rng.random() < heavy:
            side = 2 * round(em * rng.uniform(0.01, 0.04)) + 1
            line = cv2.dilate(line, cv2.getStructuringElement(cv2.MORPH_ELLIPSE, (side, side)))
        stamp(sheet.text, line, int(max(cols - line.shape[1], 0) * pick(rng, (0, 0.5, 0.5, 1))), y)
        y += int(line.shape[0] * rng.uniform(0.8, 1.4))
    return sheet


def _price(rng):
    """An amount as tills print it: decimal point or comma, currency, quantity and tax code."""
    amount = f"{rng.integers(10 ** rng.integers(1, 4))}{pick(rng, ('.', ',', '.'))}{rng.integers(100):02d}"
    return pick(rng, ("{}", "{}", "{} A", "{} B", "{}*", "-{}", "EUR {}", "€{}", "${}", "£{}", "{} x2",
                      "3 x {}", "{} €", "{} EUR")).format(amount)


def _till_line(rng, script):
    """A line of a receipt that is not an item: a date, a number, an address or a few words."""
    return pick(rng, (
        f"{rng.integers(1, 29):02d}.{rng.integers(1, 13):02d}.{rng.integers(2000, 2030)} "
        f"{rng.integers(24):02d}:{rng.integers(60):02d}",
        pick(rng, ("#", "NR ", "BON ", "TSE ", "KASSE ", "TEL. ", "UST-ID "))
        + str(rng.integers(10 ** rng.integers(2, 9))),
        corpus.prose(rng, script, int(rng.integers(6, 40))),
        " ".join(pick(rng, corpus.words()) for _ in range(rng.integers(1, 4))).upper(),
        f"{rng.integers(1, 9)} {pick(rng, ('STK', 'PCS', 'x', 'kg'))} {_price(rng)}"))


def _dotted(rng, coverage, em_px):
    """The type as a dot-matrix head prints it: in round dots on a grid."""
    pitch = max(2.0, em_px / rng.uniform(6, 10))
    rows, cols = coverage.shape
    grid = np.zeros((rows, cols), np.float32)
    radius = max(1, round(pitch * rng.uniform(0.3, 0.5)))
    for y in np.arange(pitch / 2, rows, pitch).astype(int):
        for x in np.arange(pitch / 2, cols, pitch).astype(int):
            cv2.circle(grid, (int(x), int(y)), radius, 1, -1)
    dots = coverage * grid
    return np.clip(cv2.GaussianBlur(dots, (0, 0), pitch * 0.25) * 1.6, 0, 255).astype(np.uint8)


def receipt_sheet(rng, rows, cols, em_px, held_out, worn=False):
    """A till receipt from a thermal or dot-matrix printer: a narrow roll in a monospaced or dotted face, faded in
    streaks along the feed, with a large header, doubled totals, prices, dates and short words. A `worn` head prints
    its type bolder than the face, in strokes as wide as a ballpoint's, or has faded it to grey."""
    sheet = Sheet.empty(rows, cols)
    em = em_px * rng.uniform(0.55, 1)
    width = int(min(cols, em * rng.uniform(16, 30)))
    left = rng.integers(cols - width + 1)
    font = pick_font(rng, "thermal", held_out)
    script = pick(rng, ("latin", "latin", "cyrillic"))
    y = 0
    while y < rows - em:
        kind = pick_weighted(rng, {"item": 6, "rule": 1, "header": 0.8, "total": 0.8, "words": 1.5, "gap": 0.5})
        size, stretch = em, rng.uniform(0.85, 1.05)
        if kind in ("header", "total"):
            size, stretch = em * pick(rng, (1.5, 2, 2)), pick(rng, (1, 2))
        if kind == "gap":
            y += int(em * rng.uniform(0.5, 3))
            continue
        if kind == "rule":
            text = pick(rng, "-=*.#_~") * 60
        elif kind == "item":
            name = corpus.prose(rng, "latin", int(rng.integers(4, 20))).upper()
            if rng.random() < 0.4:
                name = " ".join(pick(rng, corpus.words())[:rng.integers(3, 9)]
                                for _ in range(rng.integers(1, 3))).upper()
            price = _price(rng) if rng.random() < 0.7 else corpus.number(rng)
            # The price is set flush right on its own, so that a long name never cuts it off.
            tracking = rng.uniform(-0.02, 0.1)
            amount = set_line(font, price, size, width * 0.45, tracking, stretch)
            stamp(sheet.text, amount, int(left + max(width - amount.shape[1], 0)), y)
            text = name
        elif kind == "total":
            text = f"{pick(rng, ('TOTAL', 'SUMME', 'CASH', 'CHANGE', 'VISA', 'MWST', 'BAR', 'SUM'))} {_price(rng)}"
        else:
            text = _till_line(rng, script)
        room = width - (amount.shape[1] + em if kind == "item" else 0)
        line = set_line(font, text, size, room / stretch if stretch > 1 else room, rng.uniform(-0.02, 0.1), stretch)
        x = left if kind in ("item", "rule") else left + int(max(width - line.shape[1], 0) * pick(rng, (0, 0.5)))
        stamp(sheet.text, line, int(x), y)
        y += int(size * rng.uniform(1.1, 1.6))
    if rng.random() < 0.3:
        sheet.text[:] = _dotted(rng, sheet.text.astype(np.float32), em)
    # The head's dots wear unevenly, so the type fades in stripes along the feed and in patches.
    stripes = 1 + np.repeat(smooth_field(rng, (1, cols), rng.uniform(2, 30)), rows, 0) * rng.uniform(0, 0.25)
    patches = 1 + smooth_field(rng, (rows, cols), em * rng.uniform(1, 6)) * rng.uniform(0, 0.2)
    sheet.text[:] = np.clip(sheet.text * np.minimum(stripes * patches, 1) * rng.uniform(0.75, 1), 0, 255)
    if worn:
        _wear(rng, sheet, em)
    return sheet


def _wear(rng, sheet, em_px):
    """A thermal head's type made bolder, with round stroke ends, or faded to grey in patches."""
    if rng.random() < 0.6:
        radius = em_px * rng.uniform(0.015, 0.045)
        if radius >= 0.5:
            side = 2 * round(radius) + 1
            sheet.text[:] = cv2.dilate(sheet.text, cv2.getStructuringElement(cv2.MORPH_ELLIPSE, (side, side)))
        sheet.text[:] = cv2.GaussianBlur(sheet.text, (0, 0), max(0.6, radius * 0.6))
    if rng.random() < 0.5:
        faded = np.clip(rng.uniform(0.35, 0.8) + smooth_field(rng, sheet.text.shape, em_px * 4) * 0.15, 0.25, 1)
        sheet.text[:] = np.clip(sheet.text * faded, 0, 255)


def running_head_sheet(rng, rows, cols, em_px, held_out, bar_share=0.3, body_shares=_BODY_SHARES, worn_bars=False,
                       doubled=0.2, short_lower=0.0):
    """The top of a book's page: a running head, bold or plain, with its page number, over a thin rule across the
    text block, which may be doubled (on `doubled` of them, the lower rule on `short_lower` of those only towards one
    end), end in a short bar (on `bar_share` of them; `worn_bars` as `_head_rule` draws them) or bend with the page,
    and the text below it, of the blocks `body_shares` weighs. All print."""
    sheet = Sheet.empty(rows, cols)
    setter = Typesetter(rng, em_px, held_out, vertical_share=0)
    font = setter._font if rng.random() < 0.5 else setter._other_font()
    top, left = int(em_px * rng.uniform(0.2, 1.5)), int(em_px * rng.uniform(0, 2))
    right = cols - int(em_px * rng.uniform(0, 2))
    head = setter._prose(cols * 0.5)[:rng.integers(3, 24)]
    size = em_px * rng.uniform(0.8, 1.1)
    at = pick(rng, (0, 0.5, 1))
    for text, at in ((head, at), (str(rng.integers(1, 600)), 1 - at if at != 0.5 else pick(rng, (0, 1)))):
        line = set_line(font, text, size, (right - left) * 0.6)
        stamp(sheet.text, line, left + int(max(right - left - line.shape[1], 0) * at), top)
    if rng.random() < 0.5:
        sheet.text[:] = cv2.dilate(sheet.text, np.ones((2, 2), np.uint8))
    y = top + size * (BASELINE_OFFSET + rng.uniform(0.15, 0.7))
    _head_rule(rng, sheet.lines, em_px, y, left, right, bar_share, worn_bars, doubled, short_lower)
    body = int(y + em_px * rng.uniform(0.8, 2.5))
    if body < rows - em_px:
        setter.fill(sheet.part(body, rows, left, right), body_shares)
    return sheet


def _head_rule(rng, lines, em_px, y, left, right, bar_share, worn_bars=False, doubled=0.2, short_lower=0.0):
    """A running head's thin rule at `y` from `left` to `right`, doubled on `doubled` of them (the lower rule on
    `short_lower` of those running only from one end, 2 to 10 ems), bending a little with the page, and on
    `bar_share` of them ending in a short upright bar at one end; with `worn_bars`, the bar doubled as the rule is on
    most doubled ones, and on some leaning a little and broken, as a worn block prints it."""
    width = max(1, round(em_px * log_uniform(rng, 0.025, 0.09)))
    along = np.linspace(left, right, 24)
    bend = smooth_field(rng, (1, 24), 6)[0] * em_px * rng.uniform(0, 0.12)
    ends = (np.maximum(0, np.abs(np.linspace(-1, 1, 24)) - 0.8) / 0.2) ** 2 * em_px * rng.normal(0, 0.15)
    offsets = (0, width + max(1, round(em_px * rng.uniform(0.06, 0.15))))[:1 + (rng.random() < doubled)]
    for offset in offsets:
        path = np.stack([along, y + offset + bend + ends], 1)
        if offset and short_lower and rng.random() < short_lower:
            span = em_px * rng.uniform(2, 10)
            path = path[along >= right - span] if rng.random() < 0.5 else path[along <= left + span]
            if len(path) < 2:
                continue
        cv2.polylines(lines, [(path * 16).astype(np.int32)], False, 255, width, cv2.LINE_8, 4)
    if rng.random() < bar_share:
        x = int(pick(rng, (left, right - width)))
        top = max(0, int(y - em_px * rng.uniform(0.6, 1.6)))
        lines[top:int(y) + width, x:x + width] = 255
        if worn_bars and len(offsets) > 1 and rng.random() < 0.7:
            # The second bar inside the first, down to the lower rule.
            inside = x + (offsets[1] if x == left else -offsets[1])
            lines[top + offsets[1]:int(y) + offsets[1] + width, max(0, inside):max(0, inside + width)] = 255
        if worn_bars and rng.random() < 0.4:
            _worn_bars(rng, lines, em_px, top, int(y) + offsets[-1] + width, x, offsets[-1] + width)


def _worn_bars(rng, lines, em_px, top, bottom, x, spread):
    """The upright bars between rows `top` and `bottom` near column `x` (`spread` on either side) as a worn block
    prints them: leaning a little, with a gap or two."""
    left, right = max(0, x - spread), min(lines.shape[1], x + 2 * spread + 1)
    part = lines[top:bottom, left:right]
    lean = rng.normal(0, 0.06)
    moved = np.float32([[1, lean, -lean * part.shape[0] / 2], [0, 1, 0]])
    part[:] = cv2.warpAffine(part, moved, (part.shape[1], part.shape[0]), flags=cv2.INTER_NEAREST)
    for _ in range(rng.integers(1, 3)):
        at = int(rng.uniform(0, max(1, part.shape[0] - 2)))
        part[at:at + max(1, round(em_px * rng.uniform(0.03, 0.1)))] = 0


def exam_sheet(rng, rows, cols, em_px, held_out):
    """An exam paper, a worksheet or a form: numbered or bulleted lines with blanks, brackets, boxes to tick, ruled
    answer lines and framed fields, with room between them for a pen. Every mark on it is print."""
    sheet = Sheet.empty(rows, cols)
    script = corpus.pick_script(rng)
    font = pick_font(rng, script, held_out)
    stroke = max(1, round(em_px * rng.uniform(0.04, 0.1)))
    bullet = pick(rng, ("{}.", "{})", "({})", "•", "▪", "■", "◦", "–", "►", "☐", "□", "●", "*", "{}、"))
    pitch = em_px * log_uniform(rng, 1.6, 4)
    y, number = em_px * rng.uniform(0, 1.5), rng.integers(1, 20)
    while y < rows - em_px:
        kind = pick_weighted(rng, {"question": 5, "answer lines": 1, "boxes": 1, "field": 1})
        top = int(y)
        if kind == "question":
            blank = pick(rng, ("(        )", "(      )", "________", "…………", " □ ", "[    ]", "", ""))
            text = corpus.prose(rng, script, int(rng.integers(4, 40)))
            at = rng.integers(len(text) + 1)
            line = set_line(font, f"{bullet.format(number)} {text[:at]}{blank}{text[at:]}", em_px, cols)
            stamp(sheet.text, line, int(em_px * rng.uniform(0, 1.5)), top)
            number += 1
        elif kind == "answer lines":
            for _ in range(rng.integers(1, 4)):
                level = int(y + em_px * 1.1)
                if level + stroke < rows:
                    sheet.lines[level:level + stroke, int(em_px * rng.uniform(0, 2)):cols - int(em_px)] = 255
                y += pitch
        elif kind == "boxes":
            side, x = int(em_px * rng.uniform(0.7, 1.2)), em_px * rng.uniform(0, 2)
            while x < cols - em_px * 6:
                cv2.rectangle(sheet.lines, (int(x), top), (int(x) + side, top + side), 255, stroke)
                label = set_line(font, corpus.prose(rng, script, int(rng.integers(2, 12))), em_px, em_px * 8)
                stamp(sheet.text, label, int(x + side + em_px * 0.3), top - int(em_px * 0.1))
                x += side + label.shape[1] + em_px * rng.uniform(1, 4)
        else:
            label = set_line(font, corpus.prose(rng, script, int(rng.integers(3, 14))) + ":", em_px, cols / 3)
            stamp(sheet.text, label, 0, top)
            height = int(em_px * rng.uniform(1.3, 3))
            cv2.rectangle(sheet.lines, (label.shape[1] + int(em_px / 2), top), (cols - 1, top + height), 255, stroke)
            y += height - pitch + em_px
        y += pitch
    return sheet


# Brackets that a question leaves an answer between, set in the text's face, and in full width in a CJK one.
_BRACKETS = ("()", "()", "[]", "{}", "<>")
_WIDE_BRACKETS = ("（）", "（）", "【】", "〔〕", "［］", "｛｝", "〈〉")


def bracket_sheet(rng, rows, cols, em_px, held_out):
    """Lines of print with brackets, parentheses or braces left open for an answer, some at a line's start or alone
    on it and often larger than the type, and rows of answer boxes; all print. Also the room (x, y, width, height)
    inside each, which a pen may fill."""
    sheet, rooms = Sheet.empty(rows, cols), []
    script = corpus.pick_script(rng)
    font, wide_font = pick_font(rng, script, held_out), pick_font(rng, "chinese", held_out)
    stroke = max(1, round(em_px * rng.uniform(0.04, 0.1)))
    pitch = em_px * log_uniform(rng, 1.8, 3.5)
    y, number = em_px * rng.uniform(0, 1.5), rng.integers(1, 20)
    while y < rows - em_px * 1.5:
        top, x = int(y), em_px * rng.uniform(0, 1.5)
        if rng.random() < 0.12:
            side = int(em_px * rng.uniform(1, 2.5))
            while x < cols - side * 3:
                width = int(side * rng.uniform(1, 3))
                cv2.rectangle(sheet.lines, (int(x), top), (int(x) + width, top + side), 255, stroke)
                rooms.append((int(x) + stroke, top + stroke, width - 2 * stroke, side - 2 * stroke))
                x += width + em_px * rng.uniform(0.5, 4)
            y += side + pitch
            continue
        text = corpus.prose(rng, script, int(rng.integers(0, 30)))
        at = rng.integers(len(text) + 1) if rng.random() < 0.6 else pick(rng, (0, len(text)))
        lead = f"{number}. " if rng.random() < 0.6 else ""
        wide = rng.random() < 0.4
        pair, bracket_font = (pick(rng, _WIDE_BRACKETS), wide_font) if wide else (pick(rng, _BRACKETS), font)
        size = em_px * log_uniform(rng, 1, 1.8)
        before = set_line(font, lead + text[:at], em_px, cols)
        stamp(sheet.text, before, int(x), top)
        x += before.shape[1]
        opening, closing = (set_line(bracket_font, char, size, size * 2) for char in pair)
        opening_ink, closing_ink = (np.flatnonzero(part.max(0) > 40) for part in (opening, closing))
        if opening_ink.size and closing_ink.size:
            # Centred on the line of type.
            drop = (before.shape[0] - opening.shape[0]) // 2
            stamp(sheet.text, opening, int(x), top + drop)
            inside = int(x) + opening_ink[-1] + 1
            gap = int(em_px * rng.uniform(1.5, 6))
            stamp(sheet.text, closing, inside + gap - closing_ink[0], top + drop)
            ink_rows = np.flatnonzero(opening.max(1) > 40)
            rooms.append((inside, top + drop + ink_rows[0], gap, ink_rows[-1] - ink_rows[0]))
            x = inside + gap + closing.shape[1] - closing_ink[0]
        stamp(sheet.text, set_line(font, text[at:], em_px, max(cols - x, 1)), int(x), top)
        number += 1
        y += pitch
    return sheet, rooms


def _dot(layer, centre, radius, hollow=False, square=False):
    """A printed disc, or with `square` a square, reaching `radius` from its middle at `centre` (x, y)."""
    thickness = max(1, round(radius * 0.4)) if hollow else -1
    if square:
        corners = np.array([[centre[0] - radius, centre[1] - radius], [centre[0] + radius, centre[1] + radius]])
        cv2.rectangle(layer, *(tuple(int(value * 16) for value in corner) for corner in corners), 255, thickness,
                      cv2.LINE_AA, shift=4)
    else:
        cv2.circle(layer, (int(centre[0] * 16), int(centre[1] * 16)), int(radius * 16), 255, thickness, cv2.LINE_AA,
                   shift=4)


def _choices_row(rng, setter, sheet, em_px, top):
    """A form's row of choices: a circle or a square before each word, some filled as the form was printed."""
    cols = sheet.text.shape[1]
    x, square = em_px * rng.uniform(0, 2), rng.random() < 0.35
    radius = em_px * rng.uniform(0.15, 0.3)
    while True:
        word = setter._line(setter._font, setter._prose(cols * 0.3)[:rng.integers(2, 12)].strip() or "a", cols)
        if x + 2 * radius + em_px * 0.4 + word.shape[1] > cols:
            return
        _dot(sheet.text, (x + radius, top + em_px * (BASELINE_OFFSET - 0.3)), radius, rng.random() < 0.4, square)
        x += 2 * radius + em_px * rng.uniform(0.25, 0.6)
        stamp(sheet.text, word, int(x), top)
        x += word.shape[1] + em_px * rng.uniform(1, 3)


# The marks that set off the items of a list, as fonts have them; "{}" is the item's number.
_LIST_MARKS = ("•", "•", "•", "●", "◦", "▪", "■", "‣", "·", "–", "{}.", "{})", "{}.")
# Lone dots of print: decimal points, times, abbreviations, section numbers and separators.
_DOTTED_WORDS = ("{}.{}", "{}.{}", "{}:{}", "{}.{}.{}", "{},{}", "No. {}", "p. {}", "§ {}.{}", "{}.{} kg", "{} · {}",
                 "e.g.", "i.e.", "a.m.", "etc.", "…", ":", "·", "{}.")


def list_sheet(rng, rows, cols, em_px, held_out, dotted=False):
    """Bulleted and numbered lists in one to three columns, their items indented and wrapped, and the lone dots of
    print about them: round bullets of the sizes that lists use, the font's or drawn, full stops, colons, decimal
    points and leaders of dots. All print, however much a bullet looks like a pen's dot. A `dotted` sheet has more
    of them: most bullets drawn, solid and a third to a half of an em across, filled squares among them, and rows
    of a form's choices (a filled or empty circle or square before each) and of words parted by middle dots."""
    sheet = Sheet.empty(rows, cols)
    setter = Typesetter(rng, em_px, held_out, vertical_share=0)
    columns = min(pick(rng, (1, 2, 2, 3)), max(1, int(cols / em_px / 10)))
    for column in range(columns):
        left, right = cols * column // columns, cols * (column + 1) // columns - int(em_px) * (columns > 1)
        _list_column(rng, setter, sheet.part(0, rows, left, right), em_px, dotted)
    return sheet


def _list_column(rng, setter, sheet, em_px, dotted=False):
    rows, cols = sheet.text.shape
    pitch = em_px * setter._leading
    y, number, mark = em_px * rng.uniform(0, 1.5), rng.integers(1, 20), None
    while y < rows - em_px:
        if mark is None or rng.random() < 0.12:
            # A new list: its mark, drawn as a dot a fifth to a half of an em across on one list in two, and indent.
            mark, drawn = pick(rng, _LIST_MARKS), rng.random() < (0.8 if dotted else 0.5)
            radius, hollow = em_px * rng.uniform(0.1, 0.25), rng.random() < 0.2
            indent, hang = em_px * rng.uniform(0, 2.5), em_px * log_uniform(rng, 0.9, 2.2)
            if dotted:
                # The solid discs of a printed list, a third to a half of an em across, and at times squares.
                radius, hollow, square = em_px * rng.uniform(0.15, 0.25), rng.random() < 0.1, rng.random() < 0.25
        kind = pick_weighted(rng, {"item": 6, "figures": 1, "leaders": 1, "choices": 3, "middots": 1.5} if dotted else
                             {"item": 6, "figures": 1, "leaders": 1})
        top = int(y)
        if kind == "choices":
            _choices_row(rng, setter, sheet, em_px, top)
            y += pitch * rng.uniform(1, 1.6)
            continue
        if kind == "item":
            left = int(indent + hang)
            if drawn:
                centre = (indent + radius, top + em_px * (BASELINE_OFFSET - 0.27))
                _dot(sheet.text, centre, radius, hollow, dotted and square)
            else:
                stamp(sheet.text, setter._line(setter._font, mark.format(number), hang), int(indent), top)
            number += 1
            count = rng.integers(1, 5)
            for row in range(count):
                text = setter._prose(cols - left)
                if row == count - 1:
                    # The item's last line ends short, in a full stop, a semicolon or a colon.
                    text = text[:int(len(text) * rng.uniform(0.1, 0.45))].rstrip() + pick(rng, ".;:.,")
                stamp(sheet.text, setter._line(setter._font, text, cols - left), left, int(y))
                y += pitch
            y += pitch * rng.uniform(0, 0.6)
            continue
        width = cols - indent
        if kind == "figures":
            text = "  ".join(pick(rng, _DOTTED_WORDS).format(*rng.integers(1, 100, 3).tolist())
                             for _ in range(rng.integers(2, 9)))
        elif kind == "middots":
            # Words parted by middle dots or bullets, as a page's footer or a menu's line.
            text = pick(rng, (" · ", " • ", "  ·  ", " ● ")).join(
                setter._prose(cols * 0.3)[:rng.integers(3, 14)].strip() or "a" for _ in range(rng.integers(2, 7)))
        else:
            # A table of contents' line: its leaders run up to the page number set flush right.
            page = setter._line(setter._font, str(rng.integers(1, 400)), cols)
            stamp(sheet.text, page, cols - page.shape[1], top)
            width -= page.shape[1] + em_px * rng.uniform(0.3, 1.5)
            text = setter._prose(cols * 0.5)[:rng.integers(3, 30)] + pick(rng, (" .", ".", ". ", " ·")) * 80
        stamp(sheet.text, setter._line(setter._font, text, width), int(indent), top)
        y += pitch


# The punctuation that stands small and dark beside the type: a CJK text's enumeration commas, stops, corner quotes,
# colons and brackets in full width, and a Latin text's commas, stops, colons, quotes and brackets.
_CJK_MARKS = ("、", "、", "、", "。", "。", "，", "，", "：", "；", "・", "…")
_CJK_PAIRS = ("「」", "「」", "『』", "（）", "【】", "“”", "〈〉")
_LATIN_MARKS = (",", ",", ",", ".", ".", ":", ":", ";", "!", "?", "'", "…")
_LATIN_PAIRS = ("\u201c\u201d", "\u2018\u2019", '""', "()", "()", "[]", "«»", "„\u201c")
# Lines under which a printed rule runs: headings, figure and table captions and section titles.
_CAPTIONS = ("Figure {}", "Fig. {}.", "Table {}:", "Notes on Figure {}", "Plate {}", "Section {}", "§ {}", "图{}",
             "表{}", "第{}章", "注{}", "{}.", "{})")
# The blocks of a sheet of small print beside type.
_SMALL_PRINT_SHARES = {"punctuated": 6, "underlined": 2.5, "paragraph": 1, "rule": 0.3}


# The blocks of a sheet of two-level print: punctuation beside the type and headings with heavy, broken rules.
_TWO_LEVEL_SHARES = {"punctuated": 4, "heavy_underlined": 5, "paragraph": 1}


def punctuated(rng, text, square, share):
    """`text` with punctuation marks after about `share` of its characters (a CJK text's) or words (another's), and
    a pair of quotes or brackets round a run of it on most lines."""
    marks, pairs = (_CJK_MARKS, _CJK_PAIRS) if square else (_LATIN_MARKS, _LATIN_PAIRS)
    if square:
        pieces = [char + (pick(rng, marks) if rng.random() < share else "") for char in text]
    else:
        pieces = [word + (pick(rng, marks) if word and rng.random() < share else "") for word in text.split(" ")]
    for _ in range(rng.integers(0, 3)):
        if len(pieces) > 1:
            start = rng.integers(len(pieces) - 1)
            end = min(len(pieces) - 1, start + rng.integers(0, 6))
            pair = pick(rng, pairs)
            pieces[start], pieces[end] = pair[0] + pieces[start], pieces[end] + pair[1]
    return ("" if square else " ").join(pieces)


def small_print_sheet(rng, rows, cols, em_px, held_out, worn_bars=False):
    """Small dark print right beside the type: lines thick with punctuation (enumeration commas, stops and corner
    quotes; commas, colons, quotes and brackets), headings and captions with a printed rule under their letters,
    and on a sheet in three the top of a book's page whose running head's thin rule ends in a short bar on most of
    them (`worn_bars` as `_head_rule` draws them). All print, however much a comma looks like a pen's tick or a rule
    like a pen's underline."""
    if rng.random() < 0.35:
        return running_head_sheet(rng, rows, cols, em_px, held_out, 0.7, _SMALL_PRINT_SHARES, worn_bars)
    return printed_sheet(rng, rows, cols, em_px, held_out, _SMALL_PRINT_SHARES, vertical_share=0)


# The blocks of a sheet of a scan's own print: typed underscores running on under the spaces and past the words,
# lines with addresses and full-width punctuation in many faces and sizes, and lines thick with punctuation.
_SCAN_SHARES = {"typed_underscored": 4, "addressed": 4, "punctuated": 2, "paragraph": 1}
_DOMAINS = ("org", "com", "net", "de", "fr", "cn", "jp", "edu", "ac.uk", "co.jp", "gov")


def scan_print_sheet(rng, rows, cols, em_px, held_out):
    """Print that a black-and-white scan shows and a pen's marks resemble: typed underscores that run on unbroken
    under the spaces and past the last word, lines with an address's "@" and a CJK text's full-width punctuation
    (enumeration commas after numbers, stops, corner quotes) in many faces and sizes, and on a sheet in three the top
    of a book's page whose running head's rule is doubled and ends in a doubled bar on most of them. All print."""
    if rng.random() < 0.35:
        return running_head_sheet(rng, rows, cols, em_px, held_out, 0.8, _SCAN_SHARES, True, 0.85, 0.5)
    return printed_sheet(rng, rows, cols, em_px, held_out, _SCAN_SHARES, vertical_share=0)


def scan_edge(rng, lines, em_px, text=None, held_out=False):
    """The dark band that a scan shows down one edge of a page, ragged on its inner side, at times with a thinner
    broken strip beside it and specks round it: print to keep, as the page's own ground. Given the sheet's `text`,
    on most crops the letters of the next column stand cut off a few pixels from the band, as the page's edge cut
    them (`_cut_letters`)."""
    turns = rng.integers(4)
    edge = np.rot90(lines, turns)
    rows, cols = edge.shape
    depth = rng.uniform(6, 60) * np.ones(rows) + smooth_field(rng, (1, rows), rng.uniform(4, 40))[0] * rng.uniform(0, 4)
    if text is not None and rng.random() < CUT_LETTERS:
        _cut_letters(rng, np.rot90(text, turns), depth, em_px, held_out, turns)
    reach = np.arange(cols)[None, :] < depth[:, None]
    edge[reach] = 255
    if rng.random() < 0.6:
        gap, width = rng.uniform(2, 15), rng.uniform(3, 14)
        start = depth + gap
        strip = (np.arange(cols)[None, :] >= start[:, None]) & (np.arange(cols)[None, :] < (start + width)[:, None])
        kept = np.ones(rows, bool)
        for _ in range(rng.integers(0, 5)):
            at = rng.integers(rows)
            kept[at:at + int(rng.uniform(3, 120))] = False
        edge[strip & kept[:, None]] = 255
    if rng.random() < 0.5:
        for _ in range(rng.integers(3, 40)):
            x, y, size = int(depth.max() + rng.uniform(0, 40)), int(rng.integers(rows)), int(rng.integers(1, 5))
            edge[y:y + size, x:x + size] = 255


# The share of `scan_edge`'s bands, given the text, beside which the next column's letters stand cut off.
CUT_LETTERS = 0.7


def _cut_letters(rng, text, depth, em_px, held_out, turns):
    """Down the inner side of a band `depth` pixels deep in each row of `text` (its left edge, the page's turned by
    `turns` quarters), the letters of a next column or line as the page's edge cuts them: a tenth to nine tenths of
    each left, one to a dozen pixels clear of the band, upright on the page, with gaps."""
    rows, cols = text.shape
    script = corpus.pick_script(rng)
    font = pick_font(rng, script, held_out)
    size = em_px * rng.uniform(0.8, 1.3)
    # Down a band at the page's side a line's pitch apart, a letter or a few each; along one at its top or foot, the
    # letters of one line.
    along = turns % 2 == 1
    pitch, gap = size * (rng.uniform(0.05, 0.4) if along else rng.uniform(1.1, 1.8)), rng.uniform(1, 12)
    y = rng.uniform(-size, pitch)
    while y < rows:
        if rng.random() < (0.85 if along else 0.75):
            words = corpus.prose(rng, script, 1 if along else int(rng.integers(1, 4))).strip() or "a"
            line = set_line(font, words, size, size * 4)
            ink = np.flatnonzero(line.max(0))
            if ink.size:
                letters = np.rot90(line[:, ink[0]:ink[-1] + 1], turns)
                cut = int(letters.shape[1] * rng.uniform(0.1, 0.9)) if rng.random() < 0.8 else 0
                at = int(y)
                x = int(depth[min(max(at + letters.shape[0] // 2, 0), rows - 1)] + gap)
                stamp(text, np.ascontiguousarray(letters[:, cut:]), x, at)
                y += letters.shape[0] if along else 0
        y += pitch


def thin_rules(rng, printed, em_px):
    """The float coverage and the darkness of thin rules as a scan in grey shows a book's running head: doubled rules
    whose lines are one to three pixels wide and one to four apart, set at a slope and drawn smooth, ending on most
    in an upright bar of two such lines that meet the doubled rule, each line in a grey of its own (90 to 170 of 255
    on most, darker on the others); set in the rows that `printed` leaves free."""
    rows, cols = printed.shape
    fine = 4
    coverage, darkness = np.zeros((rows, cols), np.float32), np.zeros((rows, cols), np.float32)
    free = cv2.dilate(printed.astype(np.uint8), np.ones((9, 9), np.uint8)) == 0

    def line(points, width):
        canvas = np.zeros((rows * fine, cols * fine), np.uint8)
        cv2.polylines(canvas, [(np.asarray(points) * fine * 16).astype(np.int32)], False, 255,
                      max(1, round(width * fine)), cv2.LINE_AA, 4)
        part = cv2.resize(canvas, (cols, rows), interpolation=cv2.INTER_AREA).astype(np.float32) / 255
        grey = rng.uniform(90, 170) if rng.random() < 0.65 else rng.uniform(20, 90)
        np.maximum(coverage, part, out=coverage)
        np.maximum(darkness, part * (1 - grey / 235), out=darkness)

    def width():
        return 1.0 if rng.random() < 0.6 else rng.uniform(1.2, 3)

    wanted, placed = rng.integers(1, 4), 0
    for _ in range(12):
        if placed == wanted:
            break
        left, right = sorted(rng.uniform(0, cols, 2))
        left, right = (0, cols) if rng.random() < 0.3 else (left, max(right, left + em_px * 4))
        y = rng.uniform(em_px, rows - 4)
        span = slice(int(max(left, 0)), int(min(right, cols)))
        if not free[int(y), span].all() or not free[min(int(y) + 6, rows - 1), span].all():
            continue
        placed += 1
        slope = rng.normal(0, 0.004)
        upper, lower = width(), width()
        below = y + upper / 2 + rng.uniform(0.8, 4) + lower / 2
        doubled = rng.random() < 0.85
        for at, across in ((y, upper), (below, lower))[:1 + doubled]:
            line([(left, at + slope * left), (right, at + slope * right)], across)
        if rng.random() < 0.8:
            end = right if rng.random() < 0.5 else left
            inward = -1 if end == right else 1
            top = y - em_px * rng.uniform(0.6, 1.6)
            column = slice(int(max(end - 6, 0)), int(min(end + 6, cols)))
            if free[max(int(top), 0):int(y) - 2, column].all():
                outer, inner = width(), width()
                bottom = (below if doubled else y) + slope * end
                line([(end, top), (end, bottom)], outer)
                if rng.random() < 0.75:
                    x = end + inward * (outer / 2 + rng.uniform(0.8, 4) + inner / 2)
                    line([(x, top), (x, (bottom if rng.random() < 0.5 else y + slope * end))], inner)
    return coverage, darkness


def two_level_print_sheet(rng, rows, cols, em_px, held_out):
    """Print as a two-level scan of a typed or worn page shows it: lines thick with punctuation and numbers, and
    headings and captions whose rule is as heavy as their letters' strokes, touching them and broken word by word.
    All print, however much a rule's piece looks like a felt pen's stroke or a comma like a pen's tick."""
    return printed_sheet(rng, rows, cols, em_px, held_out, _TWO_LEVEL_SHARES, vertical_share=0)
