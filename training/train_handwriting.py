#!/usr/bin/python3
"""Trains the network that sorts a page's pixels into paper, handwriting and print."""

import collections
import functools
from pathlib import Path

import cv2
import numpy as np
import onnx
import onnx.numpy_helper
import torch
from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes
from torch import nn

import learning
import measure
from learning import conv
from synthetic import annotated, camera, pen, typeset
from synthetic.chance import RollingPool, log_uniform, pick, pick_weighted, smooth_field

CROP_PX = 256
PAPER, HANDWRITING, PRINT = range(3)
# The training's classes also tell a reader's marks from other handwriting, so that the loss may weigh them apart; the
# network scores them as handwriting; so is the neat ballpoint's writing, `NEAT`.
MARK, NEAT = 3, 4
# Added to the class where the pen itself lies, not its blurred rim: the pixels that `--hard-weight` looks among.
INKED = 8
# Erased print cannot be brought back, so it has this cost on top of that of any wrong class.
ERASED_PRINT_COST = 3.0
# A bar beside the print is drawn more seldom than the measure draws it: long printed rules look much like it. Boxes
# and rings round words, and strike-throughs, are drawn more often: they look most like a form's printed frames and
# rules, and were the marks most often left.
MARK_SHARES = {**pen.MARK_SHARES, "bar": 0.3, "box": 2.5, "ring": 3.0, "strike": 3.5}
# A reader's mark within this many pixels of print, at the scores' resolution, weighs this much more: it is the pen most
# often left, and a stroke across the print leaves a stub where it is. Writing near print keeps its weight, as weighing
# it up made the network take more print for writing.
NEAR_PRINT_PX, NEAR_PRINT_WEIGHT = 3, 2.0
# The share of a rough reader's marks that is drawn by hand (`pen._by_hand`), the others straight and even as a steady
# hand draws them (`--by-hand-share`): marks drawn by hand are the ones the network erases more readily, and the
# straight ones, which look like the printed rules, the ones it leaves.
BY_HAND_SHARE = 0.75
# With `--hard-weight`, the loss also takes the mean over the inked pen's and over the print's pixels that it scores
# worst, this share of each in every batch: what a network leaves is a few dark strokes it takes for print (straight
# strikes, underlines and boxes, strokes over type), which a mean over all the pen hardly sees.
HARD_SHARE = 0.1
# `--rank-weight`: the share of each batch's print scored nearest to pen that the pen is ranked against, as the choice
# erases a fixed share of the print, and by how much the pen should score over it.
RANK_SHARE, RANK_MARGIN = 0.01, 0.5
# The share of the writing that is neat ballpoint, black or dark blue, in an even stroke (`--neat-share`): the pen
# that users meet most, and the one that looks most like print.
NEAT_SHARE = 0.35
# The kinds of crop that a run may add, each to this share of all crops (`--form-share`, `--receipt-share`,
# `--head-share`, `--heading-share`, `--bracket-share`, `--bare-share`, `--list-share`, `--close-share`,
# `--brush-share`, `--felt-share`, `--dots-share`, `--punct-share`, `--ticks-share`), none by default: writing printed
# letter by letter on forms, in the neat ballpoint's inks; till receipts in bold or faded thermal type under a creased
# sheet's light, print to keep; the tops of book pages, whose thin rule under the running head is print that looks like
# a pen's underline; headings in heavy brush, script and display faces, print however much they look like a pen's;
# brackets, parentheses, braces and boxes left open for answers, most of them filled in by a pen; and print alone, of
# the plain kind or of the added ones, with no pen at all; lists with round bullets and lone dots of print (full stops,
# colons, decimal points, leaders), print to keep however much it looks like a pen's dot; and black or dark-blue
# ballpoint written right beside the print, touching it at times, the pen that users meet most; and headings and text
# alike set in brush and felt-tip faces, print to keep, with a reader's marks drawn on it, the straight pen to erase;
# and writing in felt pen and marker, heavy and even, beside and over print in those faces or in plain ones, the pen to
# erase however much its strokes look like such print: told apart by the hand's wander and one-off shapes; and printed
# bullets, list dots, leaders, middle dots and a form's filled circles and squares right beside and among felt-pen and
# ballpoint writing, whose own dots (an i's, a full stop) are pen: a round dark blob alone tells neither; and small dark
# print right beside the type (enumeration commas, stops, corner quotes, commas, colons and brackets, the rules under
# headings and captions, a running head's rule and its end bar) with writing and a reader's marks beside it: a comma
# next to a letter looks like a pen's tick, a printed underline like a pen's; and print as a black-and-white scan of a
# typed or worn page shows it, headings whose rule is as heavy as their letters and broken word by word, and lines thick
# with commas, with a pen's short strokes across their words or none: a piece of such a rule looks like a felt pen's
# stroke, and a comma beside a number like the stroke that marks its digits off; and large writing in a broad marker,
# its stroke as wide as a heavy face's or wider, on plain, ruled or squared paper or beside print, often with a
# thinner pen's or a pencil's writing beside it: pen to erase, however much heavier than the rest it is; and straight
# pen strokes clear of the type, underlines in margins and under blank room or just below a printed line, lines,
# strike-throughs, bars and arrows, drawn with a ruler or by hand, beside printed rules that stay print: on the
# other crops every straight line off the type is print, so that only the stroke's look tells a pen's line there; and
# straight pen strokes that touch and cross the type, underlines just under a printed line, strike-throughs through
# its words, ticks, crosses and rings over them, in black and dark-blue ballpoint most of all, beside printed rules,
# a form's lines and running heads that stay print: a straight, even stroke under or through the type is not a
# reader's mark by its place alone, nor print by its look alone; and a form filled in by the steadiest hands, in
# small letters as round as type, wide and set apart, in a ballpoint as wide as a bold face's stems or wider: the
# round bowls of such writing look like type's, and they are pen however round; and a scan's own print, typed
# underscores running on under the spaces and past the last word, an address's "@", a CJK text's full-width commas and
# stops in many faces and sizes, running heads' doubled rules with doubled end bars, and the dark band down a scan's
# edge, with writing beside them, made two-level on most: each looks like a pen's underline, ring, tick or stroke.
KIND_SHARES = ("form", "receipt", "head", "heading", "bracket", "bare", "list", "close", "brush", "felt", "dots",
               "punct", "ticks", "marker", "straight", "across", "round", "scan")
# Kinds whose held-out crops are drawn only when a run draws them, so that the runs before them choose as they did.
_KINDS_IF_DRAWN = ("brush", "felt", "dots", "punct", "ticks", "marker", "straight", "across", "round", "scan")
_KIND_HELP = ("upright neat writing on forms", "receipts in worn thermal type under a creased sheet's light",
              "tops of book pages with a running head's rule", "headings in heavy brush, script and display faces",
              "brackets and boxes left open for answers, most of them written in", "print alone, with no pen",
              "lists with round bullets and lone printed dots", "black or dark-blue ballpoint right beside print",
              "headings and text in brush and felt-tip faces, a reader's marks on them",
              "felt-pen writing beside and over print in brush, felt-tip and plain faces",
              "printed bullets, dots and a form's filled circles and squares among felt-pen writing",
              "punctuation, underlined headings and captions and running-head rules with writing beside them",
              "black-and-white scans of print with heavy, broken rules under headings and commas, a pen's short "
              "strokes across its words",
              "large writing in a broad marker, on plain, ruled or squared paper or beside print, thinner writing "
              "beside it",
              "straight pen strokes clear of the type, underlines, lines, strike-throughs, bars and arrows, beside "
              "printed rules",
              "straight pen strokes under and through the type, ticks, crosses and rings over it, most in black or "
              "dark-blue ballpoint, beside printed rules",
              "forms filled in with small, wide letters as round as type in a broad ballpoint",
              "a scan's own print: typed underscores past the words, addresses and full-width punctuation, doubled "
              "rules and end bars, dark bands down an edge, with writing beside it, two-level on most")
# The share of `--felt-share`'s crops whose print is set in brush and felt-tip faces (`typeset.brush_sheet`), the
# others in the plain kinds' faces.
FELT_ON_BRUSH = 0.5
# The share of `--dots-share`'s crops whose writing is in felt pen, the others in the rough ballpoint.
DOTS_IN_FELT = 0.75
# The share of `--punct-share`'s crops with a reader's marks on the print, so that pen underlines and ticks stand
# beside the printed rules and commas.
PUNCT_MARKED = 0.3
# The shares of `--ticks-share`'s crops with a pen's short strokes across the words (the others print alone) and
# of those made two-level, as a scan to black and white makes them; the others are scanned in grey.
TICKED, TWO_LEVEL = 0.7, 0.6
# The share of `--scan-share`'s crops with a dark band down an edge (`typeset.scan_edge`), and with `--thin-bars` of
# those with thin grey doubled rules and their end bars (`typeset.thin_rules`).
SCAN_EDGED, THIN_RULED = 0.35, 0.7
# The shares of `--marker-share`'s crops set beside print (the others on plain, ruled or squared paper) and with a
# thinner pen's or a pencil's writing beside the marker's.
MARKER_ON_PRINT, MARKER_BESIDE_THIN = 0.4, 0.6
# The shares of `--straight-share`'s crops with one or two printed rules laid beside the pen's straight strokes, of
# those strokes drawn by hand, and of the crops with some written words besides.
STRAIGHT_RULED, STRAIGHT_BY_HAND, STRAIGHT_WORDS = 0.6, 0.5, 0.3
# The shares of `--across-share`'s crops whose pen is black or dark-blue ballpoint (the others in the rough pen's
# inks and pencil), and with straight strokes clear of the type as well, in the same pen; and of their strokes drawn
# by hand, the others with a ruler.
ACROSS_DARK, ACROSS_CLEAR, ACROSS_BY_HAND = 0.75, 0.5, 0.4
# The kinds of printed rule that `--across-rules` lays right by the type of `--across-share`'s crops, and their
# shares: a running head's rule under a line, a form's answer line after a line's words or a rule under them, a
# frame round a form's field, and a table's lines between its rows and down between its columns.
RULES_BY_TYPE = {"head": 0.35, "answer": 0.25, "frame": 0.15, "table": 0.25}
# The features of a `--full-head`'s two convolutions at the input's resolution.
HEAD_WIDTH = 8
# The steps of a `--grow` network's refinement, the features of its step and those of the finest level's it sees.
GROW_STEPS, GROW_WIDTH, GROW_SEEN = 4, 8, 8
# The features at each of the network's five levels, finest first, and those of a `--wider` one, which has more at the
# three coarsest, where it tells a hand from type by a word's shape.
WIDTHS, WIDER = (16, 32, 64, 96, 96), (16, 32, 80, 128, 128)
_RULE_INKS = ((110, 110, 225), (90, 80, 200), (150, 150, 150), (60, 60, 60), (150, 110, 40))
# The default of the library's parameter "_model_key_s_".
MODEL_KEY = b"skcv-model-files-key-version-001"


class FullHead(nn.Module):
    """Scores at the input's own resolution: the half-resolution scores enlarged bilinearly, as the library would
    enlarge them, plus what two convolutions make of the input's own pixels beside the finest level's features. Its
    last convolution starts at zero, so that a network that gains it scores what it did before, and learns from
    there. A pen's stroke of one to three pixels across a letter is under two at half resolution, where the
    training's classes call every block that holds print print: here the pen beside the type is told from it pixel
    by pixel."""

    def __init__(self, features, width=HEAD_WIDTH):
        super().__init__()
        self.seen = nn.Conv2d(3, width, 3, padding=1)
        self.narrow = nn.Conv2d(features, width, 1)
        self.body = nn.Sequential(nn.LeakyReLU(0.05), nn.Conv2d(width, width, 3, padding=1), nn.LeakyReLU(0.05),
                                  nn.Conv2d(width, 3, 1))
        nn.init.zeros_(self.body[-1].weight)
        nn.init.zeros_(self.body[-1].bias)

    def forward(self, image, features, scores):
        enlarged = nn.functional.interpolate(scores, scale_factor=2.0, mode="bilinear", align_corners=False)
        near = self.seen(image) + nn.functional.interpolate(self.narrow(features), scale_factor=2.0)
        return enlarged + self.body(near)


class Grow(nn.Module):
    """Grows the scores along the strokes: a few steps of one small pair of convolutions, the same at each step, on
    the scores so far beside what the finest level saw, each adding its result to the scores. A stroke that is
    mostly called pen carries that to its pixels beside a letter, where the scores alone called it print; a step
    reaches three pixels at the scores' resolution, so that four reach about a letter's height. Its last convolution
    starts at zero, so that a network that gains it scores what it did before. `shift` is added to what it gives and
    never learns: a handwriting offset, which a shift of the scores before it would not give."""

    def __init__(self, features, steps=GROW_STEPS, width=GROW_WIDTH, seen=GROW_SEEN):
        super().__init__()
        self.steps = steps
        self.seen = nn.Conv2d(features, seen, 1)
        self.body = nn.Sequential(nn.Conv2d(3 + seen, width, 3, padding=1), nn.LeakyReLU(0.05),
                                  nn.Conv2d(width, width, 3, padding=2, dilation=2), nn.LeakyReLU(0.05),
                                  nn.Conv2d(width, 3, 1))
        nn.init.zeros_(self.body[-1].weight)
        nn.init.zeros_(self.body[-1].bias)
        self.shift = nn.Parameter(torch.zeros(1, 3, 1, 1), requires_grad=False)

    def forward(self, features, scores):
        seen = self.seen(features)
        for _ in range(self.steps):
            # Bounded, so that a step learns from how sure the scores are and not from their scale.
            scores = scores + self.body(torch.cat([torch.tanh(0.5 * scores), seen], 1))
        return scores + self.shift


class Segmenter(learning.UNet):
    """A U-Net whose three scores come at half the input's resolution, with `widths` features at its five levels. A
    `deeper` one has residual blocks at each level below that, two at the two coarsest, to see more of a letter's
    surroundings and tell type from a hand by more of its shape; they add about a quarter to the time that erasing
    takes. One `deeper_up` has a residual block after the convolution of each level on the way up, the scores' own
    included, where a stroke's own shape from the way down meets what the coarser levels saw round it: the strokes
    that a network leaves are whole ones taken for print, not the rims of the ones it erases. One with a `full_head`
    scores at the input's own resolution (`FullHead`). One that can `grow` refines its scores along the strokes
    (`Grow`)."""

    def __init__(self, deeper=False, widths=WIDTHS, deeper_up=False, full_head=False, grow=False):
        super().__init__()

        def more(width, count):
            return [learning.Residual(width) for _ in range(count if deeper else 0)]
        first, second, third, fourth, fifth = widths
        self.down = nn.ModuleList([
            conv(3, first, 2, 4),
            nn.Sequential(conv(first, second, 2), conv(second, second), *more(second, 1)),
            nn.Sequential(conv(second, third, 2), conv(third, third), *more(third, 1)),
            nn.Sequential(conv(third, fourth, 2), conv(fourth, fourth), *more(fourth, 2)),
            nn.Sequential(conv(fourth, fifth, 2), conv(fifth, fifth), *more(fifth, 2))])
        widths = widths[::-1]
        self.narrow = nn.ModuleList(nn.Conv2d(wide, slim, 1) for wide, slim in zip(widths, widths[1:]))
        self.up = nn.ModuleList(conv(width, width) for width in widths[1:])
        if deeper_up:
            # Appended to each level's own layers, so that the names of the weights it had stay as they were.
            for up, width in zip(self.up, widths[1:]):
                up.append(learning.Residual(width))
        self.scores = nn.Conv2d(first, 3, 1)
        self.head = FullHead(first) if full_head else None
        self.grow = Grow(first) if grow else None

    def forward(self, image):
        features = self.features(image)
        scores = self.scores(features)
        if self.grow:
            scores = self.grow(features, scores)
        return self.head(image, features, scores) if self.head else scores

    def offset_handwriting(self, amount):
        """Adds `amount` to the handwriting score that the network gives."""
        with torch.no_grad():
            (self.grow.shift[0, :, 0] if self.grow else self.scores.bias)[HANDWRITING] += amount


def learn_last(network, levels):
    """Leaves to learn only the last `levels` levels on the way up (each one's narrowing from the level below and its
    convolution) and what comes after them: the scores, a `FullHead` and a `Grow` refinement but its offset. The rest,
    the way down among it, keeps its weights, and every batch norm its scale and shift, as the export left them.
    Returns the names of the weights that learn."""
    if not 1 <= levels <= len(network.up):
        raise ValueError(f"the network has {len(network.up)} levels on the way up, not {levels}")
    norms = {name for name, module in network.named_modules() if isinstance(module, nn.BatchNorm2d)}
    first = len(network.up) - levels
    learnt = tuple(f"{part}.{index}." for part in ("up", "narrow") for index in range(first, len(network.up)))
    learnt += ("scores.", "head.", "grow.")
    names = []
    for name, weights in network.named_parameters():
        learns = name.startswith(learnt) and name.rpartition(".")[0] not in norms and name != "grow.shift"
        weights.requires_grad_(learns)
        names += [name] if learns else []
    return names


def _depths(names):
    """Whether the weights of these names have the residual blocks of a `deeper` and of a `deeper_up` network, a
    `full_head` and a `grow` refinement."""
    return (any(name.startswith("down.") and ".body." in name for name in names),
            any(name.startswith("up.") and ".body." in name for name in names),
            any(name.startswith("head.") for name in names),
            any(name.startswith("grow.") for name in names))


def segmenter_for(state):
    """A `Segmenter` of the depth, widths, head and refinement whose weights `state` holds."""
    narrow = [state[f"narrow.{index}.weight"].shape for index in range(4)]
    widths = (narrow[3][0], narrow[2][0], narrow[1][0], narrow[0][0], narrow[0][1])
    deeper, deeper_up, full_head, grow = _depths(state)
    return Segmenter(deeper, tuple(int(width) for width in widths), deeper_up, full_head, grow)


def widened(network, widths):
    """A `Segmenter` of the larger `widths` that computes what `network` does. Each layer keeps the weights it had
    between the old features, and the new features take no part in the old ones: their weights into those start at
    zero, while their own weights start as a new network's do, so that they learn from the first steps."""
    deeper, deeper_up, full_head, grow = _depths(network.state_dict())
    wide = Segmenter(deeper, widths, deeper_up, full_head, grow)
    state = wide.state_dict()
    for name, old in network.state_dict().items():
        new = state[name]
        if old.shape == new.shape:
            state[name] = old.clone()
            continue
        if old.dim() == 4:
            new[:old.shape[0], old.shape[1]:] = 0
        elif name.endswith(".weight") and name.replace(".weight", ".running_var") in state:
            new.fill_(1.0)
        elif name.endswith(".bias") or name.endswith(".running_mean"):
            new.zero_()
        new[tuple(slice(0, size) for size in old.shape)] = old
    wide.load_state_dict(state)
    return wide


class Crops:
    """Draws training crops: print alone, writing alone, and writing beside or over print."""

    def __init__(self, rng, neat_share=NEAT_SHARE, shares=None, held_out=False, by_hand=BY_HAND_SHARE,
                 crop_px=CROP_PX, across_apart=False, across_rules=0.0, ruled_pen=False, full=False, marked_over=1.0,
                 photo_share=0.0, worn_bars=False, thin_bars=False):
        """`held_out` crops are drawn in the fonts and hands that training never sees; `by_hand` of a reader's marks
        are drawn by hand. Crops are `crop_px` square, drawn from sheets as much larger than `CROP_PX`'s as they are,
        with the same sizes of type and writing: a larger crop shows more of the page round each pixel. The straight
        strokes across the type keep to the words they are meant for if `across_apart` (`pen.straight_across`), and
        `across_rules` of their crops have printed rules right by the type (`_rules_by_type`). With `ruled_pen`, the
        straight kinds' strokes drawn with a ruler are pressed unevenly, set down and lifted as a pen's are
        (`pen.straight_across`'s `ruled`). A batch's classes are at the crops' own resolution if `full`, for a
        network with a `FullHead`. Of the plain crops, a reader's marks on print and writing over print are drawn
        `marked_over` times as often as by default, the added kinds keeping their shares of all crops. A batch's
        crops, of any kind, are `photo_share` of them seen as a phone or a webcam sees a page, far beyond the
        measure's photographed view (`camera.phone_photo`, `camera.PHONE_WIDE`). With `worn_bars`, the bars at the
        ends of running heads' rules are drawn doubled and worn on some (`typeset._head_rule`). With `thin_bars`, a
        scan's own print (`--scan-share`) has thin grey doubled rules with their end bars on most crops
        (`typeset.thin_rules`), and the letters cut off by a page's edge beside most of its dark bands."""
        self._rng, self._neat_share, self._held_out, self._by_hand = rng, neat_share, held_out, by_hand
        self._photo_share, self._worn_bars, self._thin_bars = photo_share, worn_bars, thin_bars
        self._full = full
        self._across_apart, self._across_rules, self._ruled_pen = across_apart, across_rules, ruled_pen
        self._px, scale = crop_px, crop_px / CROP_PX
        self._least_side, self._written_side = 420 * scale, int(480 * scale)
        # As many pixels in a batch as 16 crops of `CROP_PX`.
        self._batch = max(1, round(16 / scale ** 2))
        self._kinds = {"print": 2.6, "writing": 2, "beside": 2.2, "over": 3.2, "between": 1.2, "room": 1.6,
                       "marked": 3.6}
        if marked_over <= 0:
            raise ValueError("a reader's marks and writing over print must be drawn at some weight")
        self._kinds["over"] *= marked_over
        self._kinds["marked"] *= marked_over
        shares = {kind: share for kind, share in (shares or {}).items() if share > 0}
        if sum(shares.values()) >= 1:
            raise ValueError("the shares of the added kinds of crop come to all crops or more")
        scale = sum(self._kinds.values()) / (1 - sum(shares.values()))
        self._kinds.update({kind: share * scale for kind, share in shares.items()})
        self._upright = RollingPool(rng, self._new_upright, uses=9)
        self._round = RollingPool(rng, lambda: self._new_upright(round_hand=True), uses=9)
        self._forms = RollingPool(rng, self._new_form, uses=7)
        self._receipts = RollingPool(rng, self._new_receipt, uses=7)
        self._heads = RollingPool(rng, self._new_head, uses=5)
        self._headings = RollingPool(rng, self._new_heading, uses=5)
        self._brackets = RollingPool(rng, self._new_bracket, uses=7)
        self._lists = RollingPool(rng, self._new_list, uses=5)
        self._brushed = RollingPool(rng, self._new_brushed, uses=5)
        self._felt_written = RollingPool(rng, self._new_felt_written, uses=9)
        self._dotted = RollingPool(rng, self._new_dotted, uses=5)
        self._small_print = RollingPool(rng, self._new_small_print, uses=5)
        self._two_level = RollingPool(rng, self._new_two_level, uses=5)
        self._scan = RollingPool(rng, self._new_scan, uses=5)
        self._printed = RollingPool(rng, self._new_printed, uses=7)
        self._written = RollingPool(rng, self._new_written, uses=9)
        self._small_written = RollingPool(rng, self._new_small_written, uses=9)
        self._neat = RollingPool(rng, lambda: self._new_written(neat=True), uses=9)
        self._small_neat = RollingPool(rng, lambda: self._new_small_written(neat=True), uses=9)
        self._markers = RollingPool(rng, self._new_marker_written, uses=9)

    def batch(self):
        pages = [self._photographed(*self.page()) for _ in range(self._batch)]
        images = learning.as_batch([page.image[..., ::-1] for page, *_ in pages])
        classes = np.stack([classes_of(*page, full=self._full) for page in pages])
        return (images - 127.5) / 127.5, torch.from_numpy(classes)

    def _photographed(self, page, marks, neat):
        """The crop, its marks and neatness, at times (`photo_share`) as a phone or a webcam takes it."""
        if not self._photo_share or self._rng.random() >= self._photo_share:
            return page, marks, neat
        image, (printed, written, marks) = camera.phone_photo(
            self._rng, page.image, (page.printed, page.written, np.ascontiguousarray(marks)), camera.PHONE_WIDE)
        return annotated.AnnotatedPage(image, printed, written), marks, neat

    def page(self, kind=None):
        """An annotated crop, of `kind` or of any, the coverage of the reader's marks on it, and whether its writing
        is neat."""
        rng, size = self._rng, (self._px, self._px)
        kind = kind or pick_weighted(rng, self._kinds)
        if kind in KIND_SHARES:
            return getattr(self, f"_{kind}_page")()
        neat = kind in ("writing", "beside", "over", "between", "room") and rng.random() < self._neat_share
        written, small_written = (self._neat, self._small_neat) if neat else (self._written, self._small_written)
        marks = np.zeros(size, np.uint8)
        sheet, em_px, view = self._seen(self._printed, 2, with_view=True)
        if rng.random() < 0.3:
            annotated.thicken(rng, sheet, em_px)
        # A fifth of the crops: the rule is drawn only where the crop has room for it, on about three in five.
        if rng.random() < 0.2:
            _rule(rng, sheet, view, em_px)
        if kind == "marked":
            writing = marks = pen.reader_marks(rng, sheet.text, em_px, rng.uniform(0.1, 0.6), MARK_SHARES, rough=True,
                                                    by_hand=self._by_hand)
            if rng.random() < 0.3:
                writing = np.maximum(writing, self._some_words(self._writing()))
        elif kind == "between":
            writing = annotated.words_clear_of(sheet, self._writing(small_written), int(rng.uniform(1, 8)))
        elif kind == "room":
            writing = annotated.words_in_room(rng, sheet, self._writing(small_written), int(rng.uniform(2, 10)),
                                              int(rng.uniform(10, 80)))
        else:
            writing = self._writing(written) if kind != "print" else np.zeros(size, np.uint8)
        if kind in ("beside", "over") and (writing > 0).mean() > 0.06 and rng.random() < 0.5:
            writing = self._some_words(writing)
        if kind == "beside":
            annotated.clear_around(sheet, writing, int(rng.uniform(3, 25)))
        reverse = None
        if rng.random() < 0.2:
            reverse = self._writing() if kind == "writing" else np.roll(sheet.text, rng.integers(self._px), 0)
        seal = typeset.rubber_stamp(rng, self._px) if rng.random() < 0.05 else None
        page = annotated.annotated_page(rng, None if kind == "writing" else sheet, em_px, writing, reverse, seal,
                                        rough=not neat or rng.random() < 0.5,
                                        inks=pen.BALLPOINT_INKS if neat else None)
        page.image = _as_found(rng, page.image)
        if rng.random() < 0.1:
            turns = rng.integers(1, 4)
            page = annotated.AnnotatedPage(*(np.rot90(layer, turns).copy() for layer in vars(page).values()))
            marks = np.rot90(marks, turns)
        return page, marks, neat

    def _form_page(self, bare=False, pool=None):
        """Upright neat writing (of `pool`, or of the upright hands) alone, beside a form's print, or in its blanks;
        a clean scan. A `bare` form is not filled in."""
        rng, size = self._rng, (self._px, self._px)
        writing = np.zeros(size, np.uint8) if bare else self._writing(pool or self._upright, tilt_degrees=1.5)
        place = "bare" if bare else pick_weighted(rng, {"alone": 1.2, "beside": 1, "room": 1})
        sheet, em_px = (None, 30) if place == "alone" else self._seen(self._forms, 1.5)
        if place == "beside":
            annotated.clear_around(sheet, writing, int(rng.uniform(5, 40)))
        elif place == "room":
            writing = annotated.words_in_room(rng, sheet, writing, int(rng.uniform(3, 12)), int(rng.uniform(10, 60)))
        page = annotated.annotated_page(rng, sheet, em_px, writing, inks=pen.BALLPOINT_INKS)
        page.image = _as_found(rng, page.image)
        return page, np.zeros(size, np.uint8), True

    def _round_page(self):
        """A form filled in with small, wide letters as round as type, in a broad ballpoint."""
        return self._form_page(pool=self._round)

    def _receipt_page(self, bare=False):
        """A till receipt in worn thermal type, photographed on a creased sheet; at times, unless `bare`, with a few
        written words."""
        rng, size = self._rng, (self._px, self._px)
        sheet, em_px = self._seen(self._receipts, 6)
        writing = np.zeros(size, np.uint8)
        if not bare and rng.random() < 0.25:
            writing = annotated.words_in_room(rng, sheet, self._writing(self._small_written), int(rng.uniform(3, 12)),
                                              int(rng.uniform(5, 30)))
        # A till's type is crisp, however large: the camera's blur is that of smaller print.
        page = annotated.annotated_page(rng, sheet, em_px / 2, writing, rough=True)
        light = camera.creased_light(rng, size, self._px)
        page.image = np.clip(page.image * light[..., None], 0, 255).astype(np.uint8)
        return page, np.zeros(size, np.uint8), False

    def _head_page(self, bare=False):
        """The top of a book's page with its running head and rule; at times, unless `bare`, with a reader's marks
        on the text."""
        rng, size = self._rng, (self._px, self._px)
        sheet, em_px = self._seen(self._heads, 1.5)
        marks = np.zeros(size, np.uint8)
        if not bare and rng.random() < 0.35:
            marks = pen.reader_marks(rng, sheet.text, em_px, rng.uniform(0.1, 0.4), MARK_SHARES, rough=True,
                                     by_hand=self._by_hand)
        page = annotated.annotated_page(rng, sheet, em_px, marks, rough=True)
        page.image = _as_found(rng, page.image)
        return page, marks, False

    def _heading_page(self, bare=False):
        """Headings in heavy brush, script and display faces among a few plain lines; unless `bare`, often with
        writing where the page has room for it."""
        return self._print_with_words(self._headings, bare, 0.6, 3)

    def _list_page(self, bare=False):
        """Lists with round bullets and the lone dots of print about them; unless `bare`, on half of them writing
        where the page has room for it, at times right beside a bullet."""
        return self._print_with_words(self._lists, bare, 0.5, 1)

    def _brush_page(self):
        """Headings and text set in brush and felt-tip faces; on half of them a reader's marks on the print, most of
        them straight, and on two in five words written where the page has room for them."""
        rng, size = self._rng, (self._px, self._px)
        sheet, em_px = self._seen(self._brushed, 2)
        writing = marks = np.zeros(size, np.uint8)
        if rng.random() < 0.5:
            writing = marks = pen.reader_marks(rng, sheet.text, em_px, rng.uniform(0.1, 0.5), MARK_SHARES,
                                               rough=True, by_hand=self._by_hand)
        neat = not marks.any() and rng.random() < self._neat_share
        if rng.random() < 0.4:
            words = annotated.words_in_room(rng, sheet, self._writing(self._neat if neat else self._written),
                                            int(rng.uniform(3, 15)), int(rng.uniform(5, 40)))
            writing = np.maximum(writing, words)
        page = annotated.annotated_page(rng, sheet, em_px, writing, rough=not neat,
                                        inks=pen.BALLPOINT_INKS if neat else None)
        page.image = _as_found(rng, page.image)
        return page, marks, neat and writing.any()

    def _felt_page(self):
        """Felt-pen writing, heavy and even, on print in brush and felt-tip faces or in plain ones: words where the
        page has room for them, across the print, or with the print cleared from round them."""
        rng, size = self._rng, (self._px, self._px)
        sheet, em_px = self._seen(self._brushed if rng.random() < FELT_ON_BRUSH else self._printed, 2)
        writing = self._writing(self._felt_written)
        place = pick_weighted(rng, {"room": 1.2, "over": 1, "beside": 0.8})
        if place == "room":
            writing = annotated.words_in_room(rng, sheet, writing, int(rng.uniform(2, 12)), int(rng.uniform(5, 30)))
        elif (writing > 0).mean() > 0.06:
            writing = self._some_words(writing)
        if place == "beside":
            annotated.clear_around(sheet, writing, int(rng.uniform(3, 25)))
        page = annotated.annotated_page(rng, sheet, em_px, writing, inks=pen.FELT_INKS)
        page.image = _as_found(rng, page.image)
        return page, np.zeros(size, np.uint8), False

    def _dots_page(self):
        """Print with many round dots (bullets, list dots, leaders, middle dots, a form's filled circles and
        squares) and writing right beside and among them, in felt pen on most crops: some words with the print
        cleared from round them by a pixel or three, words set where the page has room within a few pixels of
        print, or words across the print. The writing's own dots are pen and the print's are print."""
        rng = self._rng
        sheet, em_px = self._seen(self._dotted, 2)
        felt = rng.random() < DOTS_IN_FELT
        writing = self._writing(self._felt_written if felt else self._written)
        place = pick_weighted(rng, {"cleared": 1, "near": 1.5, "over": 0.6})
        if place == "near":
            writing = annotated.words_in_room(rng, sheet, writing, 0, int(rng.uniform(80, 200)), rng.uniform(0, 0.3),
                                              int(rng.uniform(1, 12)))
        elif (writing > 0).mean() > 0.04:
            writing = self._some_words(writing)
        if place == "cleared":
            annotated.clear_around(sheet, writing, int(rng.uniform(1, 4)))
        page = annotated.annotated_page(rng, sheet, em_px, writing, rough=not felt,
                                        inks=pen.FELT_INKS if felt else None)
        page.image = _as_found(rng, page.image)
        return page, np.zeros((self._px, self._px), np.uint8), False

    def _punct_page(self):
        """Small dark print right beside the type (punctuation, underlined headings and captions, a running head's
        rule and end bar) with writing right beside it (`_beside_small_print`)."""
        sheet, em_px = self._seen(self._small_print, 2)
        page, marks, neat = self._beside_small_print(sheet, em_px)
        page.image = _as_found(self._rng, page.image)
        return page, marks, neat

    def _scan_page(self):
        """A scan's own print (`typeset.scan_print_sheet`), on some crops with the dark band down an edge, and
        writing beside it as `_beside_small_print` sets it; made two-level on most, the pen that thresholding takes
        away no longer pen."""
        rng = self._rng
        sheet, em_px = self._seen(self._scan, 1.5)
        if rng.random() < SCAN_EDGED:
            typeset.scan_edge(rng, sheet.lines, em_px, *((sheet.text, self._held_out) if self._thin_bars else ()))
        page, marks, neat = self._beside_small_print(sheet, em_px)
        thin = None
        if self._thin_bars and rng.random() < THIN_RULED:
            coverage, darkness = typeset.thin_rules(rng, page.printed, em_px)
            page.image = np.clip(page.image * (1 - darkness[..., None]), 0, 255).astype(np.uint8)
            thin = (coverage > 0.3) & ~page.printed
            page.printed = page.printed | thin
        if rng.random() < TWO_LEVEL:
            grey = cv2.cvtColor(page.image, cv2.COLOR_BGR2GRAY)
            grey = cv2.threshold(grey, 0, 255, cv2.THRESH_BINARY | cv2.THRESH_OTSU)[1]
            page.image = cv2.cvtColor(grey, cv2.COLOR_GRAY2BGR)
            page.written = np.where(grey == 255, 0, page.written).astype(page.written.dtype)
            marks = np.where(grey == 255, 0, marks).astype(marks.dtype)
            if thin is not None:
                # A thin rule that the threshold whitens is paper now.
                page.printed = page.printed & ~(thin & (grey == 255))
        page.image = _as_found(rng, page.image)
        return page, marks, neat

    def _beside_small_print(self, sheet, em_px):
        """The crop of `sheet` with writing right beside its print: ballpoint, neat on some, or felt pen; some
        words with the print cleared from round them by a pixel or three, words set where the page has room within a
        few pixels of print, or words across it; on some crops a reader's marks on the print as well."""
        rng, size = self._rng, (self._px, self._px)
        felt, neat = rng.random() < 0.2, rng.random() < self._neat_share
        neat = neat and not felt
        place = pick_weighted(rng, {"cleared": 1, "near": 1.5, "over": 0.5})
        if place == "near":
            pool = self._felt_written if felt else self._small_neat if neat else self._small_written
            writing = annotated.words_in_room(rng, sheet, self._writing(pool), 0, int(rng.uniform(60, 200)),
                                              rng.uniform(0, 0.3), int(rng.uniform(1, 10)))
        else:
            writing = self._writing(self._felt_written if felt else self._neat if neat else self._written)
            if (writing > 0).mean() > 0.04:
                writing = self._some_words(writing)
            if place == "cleared":
                annotated.clear_around(sheet, writing, int(rng.uniform(1, 4)))
        marks = np.zeros(size, np.uint8)
        if rng.random() < PUNCT_MARKED:
            marks = pen.reader_marks(rng, sheet.text, em_px, rng.uniform(0.1, 0.4), MARK_SHARES, rough=True,
                                     by_hand=self._by_hand)
            writing = np.maximum(writing, marks)
        page = annotated.annotated_page(rng, sheet, em_px, writing, rough=not neat,
                                        inks=pen.FELT_INKS if felt else pen.BALLPOINT_INKS if neat else None)
        return page, marks, neat and not marks.any()

    def _ticks_page(self):
        """Print as a black-and-white scan of a typed or worn page shows it: headings with heavy rules broken word by
        word, and lines thick with punctuation and numbers, with a pen's short strokes across some of their words on
        most crops, print alone on the others; in grey, and made two-level on most."""
        rng = self._rng
        sheet, em_px = self._seen(self._two_level, 1.5)
        marks = np.zeros((self._px, self._px), np.uint8)
        if rng.random() < TICKED:
            marks = pen.ticks_across(rng, sheet.text, em_px, rng.uniform(0.1, 0.4))
        page = annotated.annotated_page(rng, sheet, em_px, marks, rough=True, inks=pen.BALLPOINT_INKS)
        grey = cv2.cvtColor(page.image, cv2.COLOR_BGR2GRAY)
        if rng.random() < TWO_LEVEL:
            grey = cv2.threshold(grey, 0, 255, cv2.THRESH_BINARY | cv2.THRESH_OTSU)[1]
        page.image = cv2.cvtColor(grey, cv2.COLOR_GRAY2BGR)
        page.image = _as_found(rng, page.image)
        return page, marks, False

    def _marker_page(self):
        """Large writing in a broad marker, on plain, ruled or squared paper or beside print in plain or brush faces,
        and on most crops a thinner pen's or a pencil's writing beside it: all of it pen, the marker however heavy."""
        rng, size = self._rng, (self._px, self._px)
        writing = self._writing(self._markers)
        if (writing > 0).mean() > 0.05:
            writing = self._some_words(writing)
        sheet, em_px = None, 30
        if rng.random() < MARKER_ON_PRINT:
            sheet, em_px = self._seen(self._brushed if rng.random() < 0.4 else self._printed, 2)
            if rng.random() < 0.5:
                writing = annotated.words_in_room(rng, sheet, writing, int(rng.uniform(2, 12)), int(rng.uniform(5, 30)))
            else:
                annotated.clear_around(sheet, writing, int(rng.uniform(3, 25)))
        other = None
        if rng.random() < MARKER_BESIDE_THIN:
            other = self._some_words(self._writing(self._small_written if rng.random() < 0.6 else self._written))
            other = other * (cv2.dilate(writing, np.ones((9, 9), np.uint8)) == 0)
            if sheet is not None:
                annotated.clear_around(sheet, other, int(rng.uniform(3, 15)))
        page = annotated.annotated_page(rng, sheet, em_px, writing, inks=pen.FELT_INKS, other=other)
        page.image = _as_found(rng, page.image)
        return page, np.zeros(size, np.uint8), False

    def _straight_page(self):
        """Straight pen strokes clear of the type (`pen.straight_strokes`) on a page's, a form's or a running head's
        print, on most crops beside printed rules that stay print, and on some with a few words written in the room
        left: a pen's line and a press's told apart by the stroke's look alone."""
        rng = self._rng
        sheet, em_px, rules = self._ruled_print()[:3]
        printed = (sheet.text > 40) | (sheet.lines > 40) | (sheet.pictures < 200).any(2)
        marks = pen.straight_strokes(rng, printed, em_px, int(rng.integers(1, 6)), rules, STRAIGHT_BY_HAND,
                                     self._ruled_pen)
        writing = marks
        if rng.random() < STRAIGHT_WORDS:
            words = annotated.words_in_room(rng, sheet, self._writing(self._small_written), int(rng.uniform(2, 10)),
                                            int(rng.uniform(5, 30)))
            writing = np.maximum(marks, words * (cv2.dilate(marks, np.ones((5, 5), np.uint8)) == 0))
        page = annotated.annotated_page(rng, sheet, em_px, writing, rough=True)
        page.image = _as_found(rng, page.image)
        return page, marks, False

    def _ruled_print(self):
        """A page's, a form's or a running head's print as the straight-stroke kinds draw on it, with printed rules
        added on most, the mask of those rules (None without) and the map from the sheet to the crop."""
        rng = self._rng
        pool = self._printed if rng.random() < 0.6 else self._forms if rng.random() < 0.5 else self._heads
        sheet, em_px, view = self._seen(pool, 2, with_view=True)
        rules = None
        if rng.random() < STRAIGHT_RULED:
            before = sheet.pictures.copy()
            for _ in range(rng.integers(1, 3)):
                _rule(rng, sheet, view, em_px)
            rules = (np.abs(sheet.pictures.astype(np.int16) - before).max(2) > 30)
        return sheet, em_px, rules, view

    def _across_page(self):
        """Straight pen strokes that touch and cross the type (`pen.straight_across`) on a page's, a form's or a
        running head's print, on most crops beside printed rules that stay print, on half with straight strokes clear
        of the type as well; in black or dark-blue ballpoint on most: a pen's line and a press's told apart by the
        ink's look, not by where the line lies. With `across_rules`, printed rules lie right by the type beside
        them, as a running head's, a form's and a table's do."""
        rng = self._rng
        sheet, em_px, rules, view = self._ruled_print()
        marks = pen.straight_across(rng, sheet.text, em_px, int(rng.integers(1, 7)), ACROSS_BY_HAND,
                                    self._across_apart, self._ruled_pen)
        if rng.random() < ACROSS_CLEAR:
            printed = (sheet.text > 40) | (sheet.lines > 40) | (sheet.pictures < 200).any(2) | (marks > 0)
            marks = np.maximum(marks, pen.straight_strokes(rng, printed, em_px, int(rng.integers(1, 4)), rules,
                                                           ACROSS_BY_HAND, self._ruled_pen))
        if self._across_rules and rng.random() < self._across_rules:
            _rules_by_type(rng, sheet, view, em_px, marks, self._across_apart, self._worn_bars)
        dark = rng.random() < ACROSS_DARK
        page = annotated.annotated_page(rng, sheet, em_px, marks, rough=True,
                                        inks=pen.BALLPOINT_INKS if dark else None)
        page.image = _as_found(rng, page.image)
        return page, marks, False

    def _print_with_words(self, pool, bare, written_share, least_gap_px):
        """A sheet of `pool` with, on `written_share` of the crops unless `bare`, words written where it has room for
        them, at least `least_gap_px` from its print."""
        rng, size = self._rng, (self._px, self._px)
        sheet, em_px = self._seen(pool, 2)
        writing, neat = np.zeros(size, np.uint8), rng.random() < self._neat_share
        if not bare and rng.random() < written_share:
            writing = annotated.words_in_room(rng, sheet, self._writing(self._neat if neat else self._written),
                                              int(rng.uniform(least_gap_px, 15)), int(rng.uniform(5, 40)))
        page = annotated.annotated_page(rng, sheet, em_px, writing, rough=not neat,
                                        inks=pen.BALLPOINT_INKS if neat else None)
        page.image = _as_found(rng, page.image)
        return page, np.zeros(size, np.uint8), neat and writing.any()

    def _bracket_page(self, bare=False):
        """Lines of print with brackets, parentheses, braces and boxes left open for answers; unless `bare`, most
        of them written in, the words made to fit."""
        rng, size = self._rng, (self._px, self._px)
        sheet, em_px, rooms = self._brackets.take()
        view = self._view(sheet.text, 1.5)
        writing, neat = np.zeros(sheet.text.shape, np.uint8), rng.random() < self._neat_share
        if not bare:
            words = (self._small_neat if neat else self._small_written).take()
            writing = annotated.words_into(rng, words, [room for room in rooms if rng.random() < 0.8], writing.shape)
        page = annotated.annotated_page(rng, sheet.warped(view, size), em_px, cv2.warpAffine(writing, view, size),
                                        rough=not neat, inks=pen.BALLPOINT_INKS if neat else None)
        page.image = _as_found(rng, page.image)
        return page, np.zeros(size, np.uint8), neat and not bare

    def _close_page(self):
        """Black or dark-blue ballpoint right beside the print: some words with the print cleared from round them by
        a pixel or three, or words set in the room between the print with no gap at all, within a few pixels of it
        and reaching at times into the type round them."""
        rng = self._rng
        neat = rng.random() < self._neat_share
        sheet, em_px = self._seen(self._forms if rng.random() < 0.6 else self._printed, 2)
        if rng.random() < 0.4:
            writing = self._some_words(self._writing(self._neat if neat else self._written))
            annotated.clear_around(sheet, writing, int(rng.uniform(1, 4)))
        else:
            writing = annotated.words_in_room(rng, sheet, self._writing(self._small_neat if neat else
                                                                        self._small_written),
                                              0, int(rng.uniform(40, 160)), rng.uniform(0, 0.4),
                                              int(rng.uniform(1, 6)))
        page = annotated.annotated_page(rng, sheet, em_px, writing, rough=not neat or rng.random() < 0.5,
                                        inks=pen.BALLPOINT_INKS)
        page.image = _as_found(rng, page.image)
        return page, np.zeros((self._px, self._px), np.uint8), neat

    def _bare_page(self):
        """Print alone, of the plain kind or of the added kinds, with no pen at all."""
        kind = pick_weighted(self._rng, {"print": 1, "form": 1, "receipt": 1, "head": 1, "heading": 1.5,
                                         "bracket": 1.5})
        return self.page("print") if kind == "print" else getattr(self, f"_{kind}_page")(bare=True)

    def _new_upright(self, round_hand=False):
        side = self._written_side
        return pen.written_sheet(self._rng, side, side, log_uniform(self._rng, 30, 75), self._held_out, marks=False,
                                 neat=True, upright=True, round_hand=round_hand)

    def _new_form(self):
        em_px = log_uniform(self._rng, 14, 40)
        side = int(max(self._least_side, em_px * 10))
        lay_out = typeset.exam_sheet if self._rng.random() < 0.6 else typeset.printed_sheet
        return lay_out(self._rng, side, side, em_px, held_out=self._held_out), em_px

    def _square_sheet(self, smallest_em, largest_em, lay_out, *options, **named):
        """A sheet that `lay_out` sets at an em drawn between the two, on a square of ten ems and at least 420 px
        (for crops of `CROP_PX`), and that em."""
        em_px = log_uniform(self._rng, smallest_em, largest_em)
        side = int(max(self._least_side, em_px * 10))
        return lay_out(self._rng, side, side, em_px, self._held_out, *options, **named), em_px

    def _new_receipt(self):
        return self._square_sheet(40, 65, typeset.receipt_sheet, worn=True)

    def _new_heading(self):
        return self._square_sheet(14, 40, typeset.display_sheet, typeset.HEADING_FACES, 0.5)

    def _new_brushed(self):
        return self._square_sheet(14, 40, typeset.brush_sheet)

    def _new_list(self):
        return self._square_sheet(14, 45, typeset.list_sheet)

    def _new_dotted(self):
        return self._square_sheet(12, 36, typeset.list_sheet, dotted=True)

    def _new_small_print(self):
        return self._square_sheet(12, 40, typeset.small_print_sheet, worn_bars=self._worn_bars)

    def _new_two_level(self):
        return self._square_sheet(14, 32, typeset.two_level_print_sheet)

    def _new_scan(self):
        return self._square_sheet(12, 36, typeset.scan_print_sheet)

    def _new_bracket(self):
        (sheet, rooms), em_px = self._square_sheet(14, 40, typeset.bracket_sheet)
        return sheet, em_px, rooms

    def _new_head(self):
        em_px = log_uniform(self._rng, 14, 40)
        return typeset.running_head_sheet(self._rng, int(self._px * 1.15), int(max(self._least_side, em_px * 14)),
                                          em_px, held_out=self._held_out, worn_bars=self._worn_bars), em_px

    def _new_printed(self):
        em_px = log_uniform(self._rng, 16, 60) if self._rng.random() < 0.75 else log_uniform(self._rng, 10, 120)
        side = int(max(self._least_side, em_px * 10))
        lay_out = pick_weighted(self._rng, {typeset.printed_sheet: 6.2, typeset.sheet_of_oddments: 1.6,
                                            typeset.display_sheet: 2.2, typeset.receipt_sheet: 1.6,
                                            typeset.exam_sheet: 1.6})
        return lay_out(self._rng, side, side, em_px, held_out=self._held_out), em_px

    def _new_written(self, neat=False):
        side = self._written_side
        return pen.written_sheet(self._rng, side, side, log_uniform(self._rng, 26, 110), self._held_out, rough=True,
                                 neat=neat)

    def _new_felt_written(self):
        side = self._written_side
        return pen.written_sheet(self._rng, side, side, log_uniform(self._rng, 34, 130), self._held_out, rough=True,
                                 felt=True)

    def _new_marker_written(self):
        side = self._written_side
        return pen.written_sheet(self._rng, side, side, log_uniform(self._rng, 40, 130), self._held_out, rough=True,
                                 marker=True)

    def _new_small_written(self, neat=False):
        """Small writing, to squeeze in between printed lines."""
        side = self._written_side
        return pen.written_sheet(self._rng, side, side, log_uniform(self._rng, 14, 45), self._held_out, rough=True,
                                 neat=neat)

    def _seen(self, pool, tilt_degrees, with_view=False):
        """A sheet of the pool as the crop sees it, tilted by up to `tilt_degrees`, and the em of its type; `with_view`,
        also the map from the sheet to the crop."""
        sheet, em_px = pool.take()
        view = self._view(sheet.text, tilt_degrees)
        seen = sheet.warped(view, (self._px, self._px))
        return (seen, em_px, view) if with_view else (seen, em_px)

    def _view(self, layer, tilt_degrees):
        return typeset.random_view(self._rng, layer.shape, self._px, tilt_degrees)

    def _writing(self, pool=None, tilt_degrees=5):
        writing = (pool or self._written).take()
        return cv2.warpAffine(writing, self._view(writing, tilt_degrees), (self._px, self._px))

    def _some_words(self, writing):
        count, words = cv2.connectedComponents(cv2.dilate((writing > 0).astype(np.uint8), np.ones((1, 7), np.uint8)))
        return writing * (self._rng.random(count) < 0.45)[words]


def _as_found(rng, image):
    """The crop as some pages reach the scanner's user: a two-level scan photographed or saved again as JPEG, or a
    photograph whose light falls off steeply across the sheet."""
    if np.isin(image[::7, ::7], (0, 255)).all():
        if rng.random() < 0.5:
            soft = cv2.GaussianBlur(image, (0, 0), rng.uniform(0.4, 1.2))
            _, encoded = cv2.imencode(".jpg", soft, (cv2.IMWRITE_JPEG_QUALITY, int(rng.uniform(25, 85))))
            image = cv2.imdecode(encoded, cv2.IMREAD_COLOR)
    elif rng.random() < 0.2:
        field = smooth_field(rng, image.shape, min(image.shape[:2]) * rng.uniform(0.5, 2))
        light = 1 - rng.uniform(0.1, 0.45) * np.clip(field * 0.5 + 0.5, 0, 1)
        image = np.clip(image * light[..., None], 0, 255).astype(np.uint8)
    return image


def classes_of(page, marks, neat=False, full=False):
    """The classes at half resolution, or at the page's own if `full`. Handwriting takes in its blurred rim, but never
    a pixel with print in it; the handwriting that is a reader's mark (the 8-bit coverage `marks`) is `MARK`, and all
    of it `NEAT` on a `neat` page; `INKED` is added where the pen itself lies."""
    def halved(mask):
        if full:
            return mask
        return cv2.resize(mask.astype(np.uint8) * 255, None, fx=0.5, fy=0.5, interpolation=cv2.INTER_AREA) > 0

    written = halved(cv2.dilate(page.written, np.ones((3, 3), np.uint8)) > 0.12)
    marked = written & halved(cv2.dilate(marks, np.ones((3, 3), np.uint8)) > 30)
    writing = NEAT if neat else HANDWRITING
    classes = np.where(halved(page.printed), PRINT, np.where(marked, MARK, np.where(written, writing, PAPER)))
    inked = (classes != PRINT) & (classes != PAPER) & halved((page.written > 0.5) & ~page.printed)
    return (classes + INKED * inked).astype(np.uint8)


def loss_of(scores, classes, neat_weight=1.0, hard_weight=0.0, near_px=NEAR_PRINT_PX, rank_weight=0.0):
    terms = loss_terms(scores, classes, neat_weight, near_px)
    classes, wrong, inked, erasing = terms.classes, terms.wrong, terms.inked, terms.erasing
    loss = terms.each.sum() / terms.weight.sum() + ERASED_PRINT_COST * terms.erased_print.mean()
    if hard_weight:
        loss = loss + hard_weight * (_hardest(wrong[inked]) + _hardest(wrong[classes == PRINT]))
    if rank_weight:
        loss = loss + rank_weight * ranking_loss(erasing[inked], erasing[classes == PRINT])
    return loss


LossTerms = collections.namedtuple("LossTerms", "classes inked erasing wrong each weight erased_print")


def loss_terms(scores, classes, neat_weight=1.0, near_px=NEAR_PRINT_PX):
    """What `loss_of` is made of, at each pixel: the classes as it scores them (`PAPER`, `HANDWRITING` or `PRINT`),
    where the pen itself lies, the handwriting margin, the cross-entropy, that weighed (`each`) and the weight that its
    sum is divided by, and the erased print's cost before `ERASED_PRINT_COST`."""
    # Paper may be painted white at little cost; what counts is to tell the two inks apart. `near_px` is
    # `NEAR_PRINT_PX` at the scores' resolution: twice that for scores at the page's own.
    weights = torch.tensor([0.25, 1.0, 1.0])
    inked, classes = classes >= INKED, classes % INKED
    scores, marked, neat = scores.contiguous(), classes == MARK, classes == NEAT
    classes = torch.where(marked | neat, HANDWRITING, classes.long())
    erasing = scores[:, HANDWRITING] - torch.maximum(scores[:, PAPER], scores[:, PRINT])
    erased_print = nn.functional.softplus(erasing) * (classes == PRINT)
    wrong = nn.functional.cross_entropy(scores, classes, reduction="none")
    each = wrong * weights[classes]
    near_print = nn.functional.max_pool2d((classes == PRINT).float()[:, None], 2 * near_px + 1, 1, near_px)[:, 0]
    each = each * (1 + (NEAR_PRINT_WEIGHT - 1) * near_print * marked) * (1 + (neat_weight - 1) * neat)
    return LossTerms(classes, inked, erasing, wrong, each, weights[classes], erased_print)


def ranking_loss(pen_margins, print_margins, share=RANK_SHARE, margin=RANK_MARGIN):
    """The mean, over every pair of a pen pixel and one of the `share` of the print scored nearest to pen, of how far
    the pen's handwriting margin falls short of that print's by `margin`. The mean over all the pixels rewards scoring
    everything more as pen; this rewards only the order at about the share of the print that the choice erases, and a
    shift of all the scores alike changes nothing. 0 where the batch holds no pen or no print."""
    if not pen_margins.numel() or not print_margins.numel():
        return pen_margins.sum() * 0 + print_margins.sum() * 0
    top = torch.sort(torch.topk(print_margins, max(1, int(print_margins.numel() * share)), sorted=False).values).values
    # For each pen pixel, the print that stands over it by less than `margin` is the print from `first` on.
    first = torch.searchsorted(top.detach(), (pen_margins - margin).detach())
    above = torch.cat([torch.flip(torch.cumsum(torch.flip(top, (0,)), 0), (0,)), top.new_zeros(1)])
    short = (len(top) - first) * (margin - pen_margins) + above[first]
    return short.sum() / (pen_margins.numel() * len(top))


def _hardest(losses):
    """The mean of the largest `HARD_SHARE` of `losses`, 0 if there are none."""
    if not losses.numel():
        return losses.sum()
    return torch.topk(losses, max(1, int(losses.numel() * HARD_SHARE)), sorted=False).values.mean()


def _rule(rng, sheet, view, em_px):
    """A margin's rule, or a ruled line, down or across the whole sheet, in print's colours or red. As a press rules
    a page: along the type (the sheet's axes through `view`, the map from the sheet to the crop), even and straight,
    and clear of the letters, in a margin or between the lines; none where the crop has no room for one. A straight
    line across the letters is a reader's strike-through, not print."""
    width, colour = int(rng.integers(1, 5)), np.clip(np.array(pick(rng, _RULE_INKS)) + rng.normal(0, 10, 3), 0, 255)
    rows, cols = sheet.text.shape
    along = view[:, :2].dot((0.0, 1.0) if rng.random() < 0.65 else (1.0, 0.0))
    along /= np.linalg.norm(along)
    across = np.array([-along[1], along[0]])
    # Each pixel's distance across the rule's direction; a rule at a distance must pass no letter by the gap.
    gap = max(2, int(em_px * 0.2))
    letters = cv2.dilate((sheet.text > 40).astype(np.uint8), np.ones((2 * gap + 1, 2 * gap + 1), np.uint8)) > 0
    y, x = np.mgrid[:rows, :cols]
    distance = np.floor(x * across[0] + y * across[1]).astype(int)
    low = distance.min()
    taken = np.zeros(distance.max() - low + width + 2, bool)
    taken[np.unique(distance[letters]) - low] = True
    taken = np.convolve(taken, np.ones(width + 1), "same") > 0
    # Rules that run through the crop, not across a corner of it.
    centre = distance[rows // 2, cols // 2]
    free = [offset for offset in range(centre - int(0.45 * min(rows, cols)), centre + int(0.45 * min(rows, cols)))
            if not taken[offset - low]]
    if not free:
        return
    offset = float(pick(rng, free)) + rng.uniform(0, 1)
    middle, reach = across * offset, 2 * (rows + cols)
    ends = [np.round((middle + along * side) * 16).astype(np.int32).tolist() for side in (-reach, reach)]
    ink = np.zeros((rows, cols), np.uint8)
    cv2.line(ink, tuple(ends[0]), tuple(ends[1]), 255, width, cv2.LINE_AA, 4)
    ink = ink[..., None].astype(np.float32) / 255
    sheet.pictures[:] = np.clip(sheet.pictures * (1 - ink) + colour * ink, 0, 255).astype(np.uint8)


def _rules_by_type(rng, sheet, view, em_px, marks, apart, worn_bars=False):
    """One to three printed rules, of the kinds of `RULES_BY_TYPE`, drawn right by the type of `sheet` as print:
    a running head's thin rule under a line and across the text block, at times doubled or ending in a short bar; a
    form's answer line from a line's last word to the block's end, or a rule just under its words; a frame round a
    run of its words, as a form's field; a table's rules between two to five lines and down between their words.
    They run along the type (the sheet's rows through `view`), and none comes within two pixels of the pen's
    `marks` or runs through more than a little of the type, so that a pen's line and a press's lie side by side."""
    rows, cols = sheet.lines.shape
    lines = [line for line in pen._printed_lines(sheet.text, em_px, apart) if line]
    if not lines:
        return
    slope = view[1, 0] / view[0, 0]
    keep_off = cv2.dilate((marks > 0).astype(np.uint8), np.ones((5, 5), np.uint8)) > 0
    letters = sheet.text > 60
    left = min(line[0][0] for line in lines)
    right = max(line[-1][0] + line[-1][2] for line in lines)

    def foot(box):
        # Where the foot of the box's ink, which the box holds with an eighth of an em round it, meets the crop's
        # left edge along the type.
        return box[1] + box[3] - em_px * 0.125 - slope * box[0]

    def level(x0, x1, y, ink, width):
        # A rule from x0 to x1 through (x0, y) along the type.
        ends = np.array([(x0, y), (x1, y + slope * (x1 - x0))])
        cv2.polylines(ink, [(ends * 16).astype(np.int32)], False, 255, width, cv2.LINE_8, 4)

    for _ in range(rng.integers(1, 4)):
        kind, at = pick_weighted(rng, RULES_BY_TYPE), int(rng.integers(len(lines)))
        line, ink = lines[at], np.zeros((rows, cols), np.uint8)
        width = max(1, round(em_px * log_uniform(rng, 0.025, 0.1)))
        below = max(foot(box) for box in line)
        if kind == "head":
            y = below + em_px * rng.uniform(0.1, 0.45)
            typeset._head_rule(rng, ink, em_px, y + slope * left, left, right, 0.5, worn_bars)
            ink = cv2.warpAffine(ink, np.float32([[1, 0, 0], [slope, 1, -slope * left]]), (cols, rows),
                                 flags=cv2.INTER_NEAREST)
        elif kind == "answer":
            if rng.random() < 0.5:
                start = line[-1][0] + line[-1][2] + em_px * rng.uniform(0, 0.6)
                level(start, right, below - em_px * rng.uniform(0, 0.25) + slope * start, ink, width)
            else:
                start = line[0][0] - em_px * rng.uniform(0, 1)
                level(start, right, below + em_px * rng.uniform(0.05, 0.35) + slope * start, ink, width)
        elif kind == "frame":
            first = int(rng.integers(len(line)))
            last = int(rng.integers(first, len(line)))
            margin = em_px * rng.uniform(0.05, 0.3)
            x0, x1 = line[first][0] - margin, line[last][0] + line[last][2] + margin
            top = min(box[1] - slope * box[0] for box in line[first:last + 1]) - margin
            bottom = max(foot(box) for box in line[first:last + 1]) + em_px * 0.125 + margin
            corners = np.array([(x0, top + slope * x0), (x1, top + slope * x1), (x1, bottom + slope * x1),
                                (x0, bottom + slope * x0)])
            cv2.polylines(ink, [(corners * 16).astype(np.int32)], True, 255, width, cv2.LINE_8, 4)
        else:
            run = lines[at:at + int(rng.integers(2, 6))]
            feet = [max(foot(box) for box in row) + em_px * 0.125 for row in run]
            heads = [min(box[1] - slope * box[0] for box in row) for row in run]
            gaps = [heads[0] - em_px * 0.15] + [(foot + head) / 2 for foot, head in zip(feet, heads[1:])] + \
                [feet[-1] + em_px * 0.15]
            for y in gaps:
                level(left, right, y + slope * left, ink, width)
            # Down between the words of the first row, where no row of the run has ink.
            for x in {int(box[0] + em_px * 0.05) for box in run[0][1:] if rng.random() < 0.5}:
                top, bottom = int(max(0, gaps[0] + slope * x)), int(min(rows, gaps[-1] + slope * x))
                if 0 < x < cols - 1 and top < bottom and not letters[top:bottom, x - 1:x + 2].any():
                    cv2.line(ink, (x, top), (x, bottom), 255, width)
        if (keep_off & (ink > 0)).any() or (letters & (ink > 0)).sum() > 0.05 * max(1, (ink > 0).sum()):
            continue
        sheet.lines[:] = np.maximum(sheet.lines, ink)


def neat_page(rng, side=1024):
    """A drawn page of held-out fonts with a block of neat ballpoint writing beside the print, in a held-out hand."""
    em_px = log_uniform(rng, 20, 56)
    sheet = typeset.printed_sheet(rng, side, side, em_px, True, margin=0.03)
    writing = np.zeros((side, side), np.uint8)
    top = rng.integers(side - 400)
    writing[top:top + 400] = pen.written_sheet(rng, 400, side, log_uniform(rng, 35, 100), True, rough=True, neat=True)
    annotated.clear_around(sheet, writing, 15)
    return annotated.annotated_page(rng, sheet, em_px, writing, inks=pen.BALLPOINT_INKS)


class HeldOut:
    """Drawn pages of a generator seed that training never uses, in the held-out fonts and hands, `neat_count`
    pages of neat ballpoint beside print (`neat_page`) of the next seed, and `kind_count` crops of each of the kinds
    that a run may add (`kinds`, of `KIND_SHARES`; those of `--across-share` drawn as `across_apart` and `across_rules`
    say) of the seed after that. Each check finds the handwriting score's offset that
    erases no more than `print_loss` of the first pages' print, and the shares of all the pen, of the black writing
    beside print and of the neat pages' writing that it erases, and of each added kind's print. The weights that
    erase most of all the pen so far, among those that erase no less of the black writing beside print, nor of the
    neat writing, and no more of the added kinds' print (the mean of their shares) than the first check did, nor
    more of any one kind's print than it did and `print_loss` besides, are kept, with their offset, also in the file
    `keep`: so that a gain elsewhere cannot hide a loss on the pen that users meet most, nor on print that the first
    pages seldom draw. The added kinds of `pen_kinds` must also lose none of their pen against the first check: so
    that weights which keep more print by taking a heavy pen for it are not kept. With a `slack`, each of those
    floors but the mean of the kinds' print gives way by so much (a share: 0.005 is half a point), so that a gain of
    several points on all the pen is not thrown away for a tenth of a point on one of them. The kinds' crops are
    drawn with `ruled_pen` as `Crops` draws them. `photo_count` pages of `measure.photographed_page`, drawn with
    `photo_seed`, join the first pages: their pen counts with theirs, and their print too unless `plain_offset`, which
    finds the offset on the first pages' print alone: so that the photographed pages, which lose more of their print
    at any offset, do not set the offset that the plain pages are then erased at. The kinds' crops are drawn with
    `worn_bars` and `thin_bars` as `Crops` draws them."""

    def __init__(self, seed, count, print_loss, keep=None, keep_checked=False, neat_count=0, kind_count=0,
                 kinds=KIND_SHARES, pen_kinds=(), across_apart=False, across_rules=0.0, slack=0.0, ruled_pen=False,
                 photo_count=0, photo_seed=0, plain_offset=False, worn_bars=False, thin_bars=False):
        rng, self._print_loss, self._pages, self._keep = np.random.default_rng(seed), print_loss, [], keep
        self._plain_pages = count if plain_offset else None
        self._pen_kinds, self._slack = tuple(pen_kinds), slack
        self._keep_checked = keep_checked
        drawn_inks, pen_ink = [], pen.pen_ink

        def noted_ink(rng, coverage, rough=False, kinds=None, inks=None):
            return pen_ink(rng, coverage, rough, drawn_inks, inks)

        pen.pen_ink = noted_ink
        try:
            for _ in range(count):
                drawn_inks.clear()
                page, kind = measure.handwriting_page(rng)
                black_beside = kind == "beside print" and "black ink" in drawn_inks
                self._pages.append((page.image[..., ::-1].copy(), *measure.handwriting_truth(page), black_beside))
        finally:
            pen.pen_ink = pen_ink
        rng = np.random.default_rng(photo_seed)
        for _ in range(photo_count):
            image, printed, written, _ = measure.photographed_page(rng)
            self._pages.append((image[..., ::-1].copy(), printed, written, False))
        print(f"{count} held-out pages, {sum(page[-1] for page in self._pages)} of them with black writing beside "
              f"print" + (f", and {photo_count} photographed" if photo_count else ""), flush=True)
        rng, self._neat_pages = np.random.default_rng(seed + 1), []
        for _ in range(neat_count):
            page = neat_page(rng)
            self._neat_pages.append((page.image[..., ::-1].copy(), measure.handwriting_truth(page)[1]))
        crops = Crops(np.random.default_rng(seed + 2), held_out=True, across_apart=across_apart,
                      across_rules=across_rules, ruled_pen=ruled_pen, worn_bars=worn_bars, thin_bars=thin_bars)
        self._kind_pages = []
        for kind in kinds if kind_count else ():
            for _ in range(kind_count):
                page = crops.page(kind)[0]
                self._kind_pages.append((kind, page.image[..., ::-1].copy(), *measure.handwriting_truth(page)))
        self.best, self.best_step, self.best_offset, self.best_gone = None, None, 0.0, -1.0
        self.floors = None

    def state(self):
        """What the choice has seen so far, for `restore` in a run that goes on."""
        return {"best": self.best, "best_step": self.best_step, "best_offset": self.best_offset,
                "best_gone": self.best_gone, "floors": self.floors}

    def restore(self, state):
        """Goes on with the choice that `state` holds. The file `keep` takes its kept weights again: a check after
        the checkpoint, which the run now does anew, may have written others into it."""
        for name, value in state.items():
            setattr(self, name, value)
        if self._keep and self.best is not None:
            torch.save({"state": self.best, "step": self.best_step, "offset": self.best_offset}, self._keep)

    def margins(self, network):
        """The handwriting score above the larger of the others, as the library sees it, at the print that sets the
        offset, the pen and the black writing beside print."""
        printed, written, black = [], [], []
        with torch.no_grad():
            for image, print_mask, pen_mask, black_beside in self._pages:
                margin = _margin(network, image)
                printed.append(margin[print_mask])
                written.append(margin[pen_mask])
                if black_beside:
                    black.append(margin[pen_mask])
        return (np.concatenate(printed[:self._plain_pages]), np.concatenate(written),
                np.concatenate(black or [np.zeros(0)]))

    def neat_margins(self, network):
        with torch.no_grad():
            return np.concatenate([_margin(network, image)[pen_mask] for image, pen_mask in self._neat_pages] or
                                  [np.zeros(0)])

    def kind_margins(self, network):
        """For each added kind, the handwriting score above the larger of the others at its print and its pen."""
        margins = {}
        with torch.no_grad():
            for kind, image, print_mask, pen_mask in self._kind_pages:
                margin = _margin(network, image)
                printed, written = margins.setdefault(kind, ([], []))
                printed.append(margin[print_mask])
                written.append(margin[pen_mask])
        return {kind: (np.concatenate(printed), np.concatenate(written)) for kind, (printed, written) in
                margins.items()}

    def __call__(self, network, step):
        printed, written, black = self.margins(network)
        neat = self.neat_margins(network)
        level = float(np.quantile(printed, 1 - self._print_loss))
        gone, black_gone = (written >= level).mean(), (black >= level).mean() if black.size else 1.0
        neat_gone, kinds_lost, pen_gone = (neat >= level).mean() if neat.size else 1.0, {}, {}
        print(f"held out at step {step}: as it stands {100 * (printed < 0).mean():.2f} % of the print stays and "
              f"{100 * (written >= 0).mean():.2f} % of the pen goes; with the offset {-level:+.3f}, "
              f"{100 * (1 - self._print_loss):.2f} % and {100 * gone:.2f} %, of the black writing beside print "
              f"{100 * black_gone:.2f} %" + (f", of the neat writing {100 * neat_gone:.2f} %" if neat.size else ""),
              flush=True)
        if self._kind_pages:
            kinds = self.kind_margins(network)
            gone = (np.concatenate([written, *(kind_pen for _, kind_pen in kinds.values())]) >= level).mean()
            # A kind whose crops came out with no print at all has no share to keep.
            kinds_lost = {kind: float((kind_print >= level).mean()) for kind, (kind_print, _) in kinds.items()
                          if kind_print.size}
            by_kind = ", ".join(f"{kind} {100 * (kind_print < level).mean() if kind_print.size else 100:.2f}" + (
                f"/{100 * (kind_pen >= level).mean():.2f}" if kind_pen.size else "")
                for kind, (kind_print, kind_pen) in kinds.items())
            print(f"  the added kinds' print stays / pen goes: {by_kind}; {100 * _mean(kinds_lost):.2f} % of their "
                  f"print goes, and {100 * gone:.2f} % of all the pen", flush=True)
            pen_gone = {kind: float((kinds[kind][1] >= level).mean()) for kind in self._pen_kinds
                        if kind in kinds and kinds[kind][1].size}
        if self.floors is None:
            self.floors = black_gone, neat_gone, kinds_lost, pen_gone
        if self._keep and self._keep_checked:
            checked = {"state": network.state_dict(), "step": step, "offset": -level}
            torch.save(checked, self._keep.with_name(f"{self._keep.stem}.{str(step).replace(' ', '-')}.pt"))
        slack = self._slack
        kinds_kept = _mean(kinds_lost) <= _mean(self.floors[2]) and all(
            lost <= self.floors[2][kind] + self._print_loss + slack for kind, lost in kinds_lost.items())
        pens_kept = all(gone_now >= self.floors[3].get(kind, 0.0) - slack for kind, gone_now in pen_gone.items())
        if (gone > self.best_gone and black_gone >= self.floors[0] - slack and neat_gone >= self.floors[1] - slack
                and kinds_kept and pens_kept):
            self.best = {name: value.clone() for name, value in network.state_dict().items()}
            self.best_step, self.best_offset, self.best_gone = step, -level, gone
            if self._keep:
                torch.save({"state": self.best, "step": step, "offset": -level}, self._keep)


def _mean(shares):
    return float(np.mean(list(shares.values()))) if shares else 0.0


def _margin(network, image):
    """The handwriting score above the larger of the others, at each pixel of the RGB `image`, as the library paints."""
    scores = network((learning.as_batch([image]).float() - 127.5) / 127.5)
    scores = nn.functional.interpolate(scores, size=image.shape[:2], mode="bilinear", align_corners=False)
    return (scores[0, HANDWRITING] - torch.maximum(scores[0, PAPER], scores[0, PRINT])).numpy()


def enciphered(plain):
    padding = -len(plain) % 16
    encryptor = Cipher(algorithms.AES(MODEL_KEY), modes.ECB()).encryptor()
    return bytes([padding]) + encryptor.update(plain + bytes(padding)) + encryptor.finalize()


def write_model(onnx_bytes, folder):
    """The layers go into one file and the weights into another. Joined, the two messages parse as the whole."""
    layers, weights = onnx.load_from_string(onnx_bytes), onnx.ModelProto()
    weights.graph.initializer.extend(layers.graph.initializer)
    layers.graph.ClearField("initializer")
    (folder / "skcv0008_01.bin").write_bytes(enciphered(layers.SerializeToString()))
    (folder / "skcv0008_02.bin").write_bytes(enciphered(weights.SerializeToString()))


def deciphered(secret):
    decryptor = Cipher(algorithms.AES(MODEL_KEY), modes.ECB()).decryptor()
    plain = decryptor.update(secret[1:]) + decryptor.finalize()
    return plain[:len(plain) - secret[0]]


def read_model(folder, deeper=False, deeper_up=False, full_head=False, grow=False):
    """The weights of the two files that `write_model` writes, as a state of `Segmenter`. A `deeper`, `deeper_up`,
    `full_head` or `grow` network that they lack the residual blocks, the head or the refinement of computes what they
    do."""
    plain = b"".join(deciphered((folder / name).read_bytes()) for name in ("skcv0008_01.bin", "skcv0008_02.bin"))
    graph = onnx.load_from_string(plain).graph
    had_down, had_up, had_head, had_grow = _depths([tensor.name for tensor in graph.initializer])
    narrow = {tensor.name: tensor.dims for tensor in graph.initializer if tensor.name.startswith("narrow.")}
    widths = tuple(narrow[f"narrow.{index}.weight"][0] for index in (3, 2, 1, 0)) + (narrow["narrow.0.weight"][1],)
    network = Segmenter(deeper or had_down, widths, deeper_up or had_up, full_head or had_head, grow or had_grow)
    return learning.with_exported_weights(network, graph)


def network_to_measure(weights, models):
    """The network as a measure scores it: a run's kept weights (`weights`, a .kept.pt file) with their handwriting
    offset, or else the model files in `models`; ready to evaluate."""
    kept = torch.load(weights) if weights else None
    network = segmenter_for(kept["state"]) if kept else read_model(models)
    if kept:
        network.load_state_dict(kept["state"])
        network.offset_handwriting(kept["offset"])
    network.eval()
    return network


def shift_handwriting(folder, amount):
    """Adds `amount` to the handwriting score of the files in `folder`: more writing goes, and more print with it."""
    layers = onnx.load_from_string(deciphered((folder / "skcv0008_01.bin").read_bytes()))
    # The scores' convolution, the last of all but in a network with a `FullHead`, which enlarges its scores.
    last = next(node for node in layers.graph.node if node.op_type == "Conv" and (
        node.output[0] == layers.graph.output[0].name or node.output[0].startswith("/scores/")))
    weights = onnx.load_from_string(deciphered((folder / "skcv0008_02.bin").read_bytes()))
    # A network that grows its scores along the strokes (`Grow`) takes the offset after that.
    bias = next((tensor for tensor in weights.graph.initializer if tensor.name == "grow.shift"), None) or next(
        tensor for tensor in weights.graph.initializer if tensor.name == last.input[2])
    values = onnx.numpy_helper.to_array(bias).copy()
    values.reshape(-1)[HANDWRITING] += amount
    bias.CopyFrom(onnx.numpy_helper.from_array(values, bias.name))
    (folder / "skcv0008_02.bin").write_bytes(enciphered(weights.SerializeToString()))


def main():
    def add_options(parser):
        parser.add_argument("--shift", type=float,
                            help="train nothing, but add this to the handwriting score of the files in --out")
        parser.add_argument("--held-out", type=int, default=96, metavar="PAGES",
                            help="drawn pages that choose the weights to keep; 0 keeps the last ones as they are")
        parser.add_argument("--held-out-seed", type=int, default=6116, help="their generator's seed")
        parser.add_argument("--print-loss", type=float, default=0.005,
                            help="the share of their print that the kept weights may erase")
        parser.add_argument("--neat-held-out", type=int, default=0, metavar="PAGES",
                            help="pages of neat ballpoint beside print, of the next seed, that the kept weights must "
                                 "erase no less of than the first check")
        parser.add_argument("--kinds-held-out", type=int, default=0, metavar="CROPS",
                            help="crops of each kind that a run may add, of the seed after the neat pages': the kept "
                                 "weights must erase no more of their print than the first check, and their pen "
                                 "counts with the pages'")
        parser.add_argument("--pen-floor-kinds", default="", metavar="KINDS",
                            help="added kinds, parted by commas, of which the kept weights must erase no less of the "
                                 "pen than the first check (with --kinds-held-out)")
        parser.add_argument("--photo-held-out", type=int, default=0, metavar="PAGES",
                            help="photographed pages (measure.py --photographed) that join the held-out pages")
        parser.add_argument("--photo-held-out-seed", type=int, default=6119, help="their generator's seed")
        parser.add_argument("--offset-on-plain", action="store_true",
                            help="find the offset on the print of the --held-out pages alone, not of the "
                                 "photographed pages too (their pen still counts)")
        parser.add_argument("--worn-bars", action="store_true",
                            help="draw the bars at the ends of running heads' rules doubled and worn on some")
        parser.add_argument("--thin-bars", action="store_true",
                            help="draw thin grey doubled rules ending in bars on a scan's own print (--scan-share), "
                                 "and letters cut off beside its dark bands")
        parser.add_argument("--photo-share", type=float, default=0.0, metavar="SHARE",
                            help="crops seen as a phone or a webcam sees a page, far beyond the photographed view")
        parser.add_argument("--check-every", type=int, default=500, metavar="STEPS")
        parser.add_argument("--neat-share", type=float, default=NEAT_SHARE,
                            help="share of the crops with writing whose writing is neat ballpoint")
        for kind, what in zip(KIND_SHARES, _KIND_HELP):
            parser.add_argument(f"--{kind}-share", type=float, default=0.0, metavar="SHARE",
                                help=f"share of all crops that are {what}")
        parser.add_argument("--marked-over", type=float, default=1.0, metavar="TIMES",
                            help="of the plain crops, a reader's marks on print and writing over print are drawn so "
                                 "many times as often (the added kinds keep their shares)")
        parser.add_argument("--across-apart", action="store_true",
                            help="--across-share's strokes meant for a word or a run of words keep to them where "
                                 "a line's words are set close (without, such a line is one box)")
        parser.add_argument("--across-rules", type=float, default=0.0, metavar="SHARE",
                            help="share of --across-share's crops with printed rules right by the type: a running "
                                 "head's, a form's lines and frames, a table's lines")
        parser.add_argument("--ruled-pen", action="store_true",
                            help="the straight kinds' strokes drawn with a ruler are pressed unevenly, heavier where "
                                 "the pen was set down and thinner where it was lifted, a little askew of the type "
                                 "(without, as even as a printed rule)")
        parser.add_argument("--floor-slack", type=float, default=0.0, metavar="POINTS",
                            help="the kept weights may fall short of the first check's black writing beside print, "
                                 "neat writing and --pen-floor-kinds, and lose more of each added kind's print than "
                                 "it did and --print-loss, by so many points (not the mean of the kinds' print)")
        parser.add_argument("--neat-weight", type=float, default=1.0,
                            help="how much more the neat ballpoint's writing weighs in the loss")
        parser.add_argument("--hard-weight", type=float, default=0.0,
                            help=f"weight of the mean loss over the {100 * HARD_SHARE:.0f} %% of the pen's and of the "
                                 "print's pixels scored worst in each batch, added to the loss (0: none)")
        parser.add_argument("--rank-weight", type=float, default=0.0,
                            help=f"weight of a loss on the order of the pen and of the {100 * RANK_SHARE:.0f} %% of "
                                 "each batch's print scored nearest to pen, added to the loss (0: none)")
        parser.add_argument("--crop-px", type=int, default=CROP_PX, metavar="PX",
                            help="side of the training crops, a multiple of 32; batches hold as many pixels as 16 "
                                 f"crops of {CROP_PX}")
        parser.add_argument("--by-hand-share", type=float, default=BY_HAND_SHARE, metavar="SHARE",
                            help="share of a rough reader's marks drawn by hand, the others straight and even")
        parser.add_argument("--average", type=float, default=0.0,
                            help="with --from-shipped, also check a running average of the weights that keeps this "
                                 "much of itself at every step")
        parser.add_argument("--keep-checked", action="store_true",
                            help="with --checkpoint FILE, also keep the weights of every check, as "
                                 "FILE.kept.STEP.pt, for --export-kept")
        parser.add_argument("--deeper", action="store_true",
                            help="residual blocks at each level below the scores', two at the two coarsest (with "
                                 "--from-shipped, each starting as if it were not there)")
        parser.add_argument("--deeper-up", action="store_true",
                            help="a residual block after the convolution of each level on the way up (with "
                                 "--from-shipped, each starting as if it were not there)")
        parser.add_argument("--full-head", action="store_true",
                            help="scores at the input's own resolution, and the loss there (with --from-shipped, "
                                 "the head starting as the shipped scores enlarged bilinearly)")
        parser.add_argument("--grow", action="store_true",
                            help=f"refine the scores along the strokes in {GROW_STEPS} steps of one small pair of "
                                 "convolutions (with --from-shipped, starting as if it were not there)")
        parser.add_argument("--grow-only", action="store_true",
                            help="with --grow, learn the refinement alone, the rest of the network as it is")
        parser.add_argument("--learn-last", type=int, default=0, metavar="LEVELS",
                            help="with --from-shipped, learn only the last LEVELS levels on the way up and the "
                                 "scores, the rest of the network and every batch norm kept as exported (0: all "
                                 "of it learns)")
        parser.add_argument("--wider", action="store_true",
                            help=f"{WIDER} features at the five levels instead of {WIDTHS} (with --from-shipped, "
                                 "the new ones starting as if they were not there)")
        parser.add_argument("--resume", action="store_true",
                            help="with --checkpoint FILE, keep in it all that the run needs to go on (the optimiser, "
                                 "the step, the minutes trained, the average, the choice so far) and go on from it "
                                 "if it is there, the rate planned over the whole run; the crops are drawn anew from "
                                 "the seed and the segment at every segment of --save-every steps")
        parser.add_argument("--save-every", type=int, default=500, metavar="STEPS",
                            help="with --resume, steps between checkpoints")
        parser.add_argument("--leave-after", type=float, default=0.0, metavar="MINUTES",
                            help="with --resume, leave at the last checkpoint before so many minutes of this "
                                 "process have passed, to go on later with the same command (0: run to the end)")
        parser.add_argument("--leave-at", type=int, default=0, metavar="STEP",
                            help="with --resume, leave at this step's checkpoint (0: none)")
        parser.add_argument("--export-kept", type=Path, nargs="+", metavar="FILE",
                            help="train nothing, but write the weights that a run kept into FILE (its checkpoint's "
                                 ".kept.pt) into --out, offset anew on the held-out pages; given several files (the "
                                 "checks of --keep-checked, the first check first), choose among them anew, as a run "
                                 "chooses among its checks")
    options, rng = learning.start(__doc__, steps=8500, add_options=add_options, minutes=True,
                                   shipped="the files")
    if options.crop_px < 64 or options.crop_px % 32:
        raise SystemExit("--crop-px takes a multiple of 32 from 64 on")
    if options.shift is not None:
        shift_handwriting(options.out, options.shift)
        return
    if options.resume and not options.checkpoint:
        raise SystemExit("--resume needs --checkpoint")
    if options.grow_only and not options.grow:
        raise SystemExit("--grow-only needs --grow")
    if options.learn_last and (not options.from_shipped or options.grow_only):
        raise SystemExit("--learn-last needs --from-shipped, and not --grow-only")
    widths = WIDER if options.wider else WIDTHS
    if options.from_shipped:
        network = read_model(options.out, options.deeper, options.deeper_up, options.full_head, options.grow)
        if options.wider:
            network = widened(network, widths)
    else:
        network = Segmenter(options.deeper, widths, options.deeper_up, options.full_head, options.grow)
    full = network.head is not None
    if options.grow_only:
        # What the network gives stays as it was but where the refinement changes it; its offset never learns.
        for name, weights in network.named_parameters():
            weights.requires_grad_(name.startswith("grow.") and name != "grow.shift")
    if options.learn_last:
        try:
            learnt = learn_last(network, options.learn_last)
        except ValueError as error:
            raise SystemExit(f"--learn-last: {error}")
        print(f"learning {sum(network.get_parameter(name).numel() for name in learnt):,} weights of "
              f"{sum(weights.numel() for weights in network.parameters()):,}: {', '.join(learnt)}", flush=True)
    keep = options.checkpoint.with_suffix(".kept.pt") if options.checkpoint else None
    kinds = tuple(kind for kind in KIND_SHARES if kind not in _KINDS_IF_DRAWN or getattr(options, f"{kind}_share"))
    pen_kinds = [kind for kind in options.pen_floor_kinds.split(",") if kind]
    if any(kind not in kinds for kind in pen_kinds):
        raise SystemExit(f"--pen-floor-kinds takes kinds that the run draws: {', '.join(kinds)}")
    held_out = HeldOut(options.held_out_seed, options.held_out, options.print_loss, keep, options.keep_checked,
                       options.neat_held_out, options.kinds_held_out, kinds, pen_kinds, options.across_apart,
                       options.across_rules, options.floor_slack / 100, options.ruled_pen, options.photo_held_out,
                       options.photo_held_out_seed, options.offset_on_plain,
                       options.worn_bars, options.thin_bars) if options.held_out else None
    if options.export_kept:
        for path in options.export_kept:
            state = torch.load(path)["state"]
            network = segmenter_for(state)
            network.load_state_dict(state)
            held_out(network.eval(), path.name if len(options.export_kept) > 1 else "kept")
    else:
        shares = {kind: getattr(options, f"{kind}_share") for kind in KIND_SHARES}
        def crops_of(rng):
            return Crops(rng, options.neat_share, shares, by_hand=options.by_hand_share, crop_px=options.crop_px,
                         across_apart=options.across_apart, across_rules=options.across_rules,
                         ruled_pen=options.ruled_pen, full=full, marked_over=options.marked_over,
                         photo_share=options.photo_share, worn_bars=options.worn_bars,
                         thin_bars=options.thin_bars)

        ran_out = learning.fit(
            network, None if options.resume else crops_of(rng).batch,
            functools.partial(loss_of, neat_weight=options.neat_weight, hard_weight=options.hard_weight,
                              near_px=NEAR_PRINT_PX * (2 if full else 1), rank_weight=options.rank_weight), options,
            frozen_norms=options.from_shipped, check=held_out, check_every=options.check_every,
            average=options.average if options.from_shipped else 0.0,
            drawer=lambda segment: crops_of(np.random.default_rng([options.seed, segment])).batch)
        if not ran_out:
            return
    if held_out:
        network.load_state_dict(held_out.best)
        network.offset_handwriting(held_out.best_offset)
        print(f"kept the weights of step {held_out.best_step}, the handwriting score offset by "
              f"{held_out.best_offset:+.3f}: {100 * held_out.best_gone:.2f} % of the held-out pen goes", flush=True)
    examples = [torch.rand(1, 3, 256, 256) * 2 - 1, torch.rand(1, 3, 96, 416) * 2 - 1]
    write_model(learning.to_onnx(network, *examples), options.out)


if __name__ == "__main__":
    main()
