#!/usr/bin/python3
"""Trains the linear support-vector machine that tells blank pages from pages with content."""

import functools
import multiprocessing
from pathlib import Path

import cv2
import numpy as np
import torch

import learning
from synthetic import sparse_pages
from synthetic.chance import RollingPool, pick

SIDE = 100
# The library cuts a margin off all round from large pages, and off the left and the top from small ones.
WINDOWS = [(0.0625, 0.05, 0.9375, 0.95)] * 3 + [(0.0625, 0.1, 1, 1)]
PAGE_SIZES = ((1200, 1650), (1500, 2000), (1100, 1500), (900, 1200))
FILTERS = 18
HISTOGRAM_VALUES = 72
# One weight for each of 180,000 responses would only learn the training pages by heart. So a filter's weights are
# shared within the cells of this grid, which is finest at the edges, where shadows and holes lie.
GRID = np.array([0, 1, 2, 3, 4, 6, 9, 14, 30, 50, 70, 86, 91, 94, 96, 97, 98, 99, 100])
CELL_SIDES = np.diff(GRID)
# A page called blank may be thrown away, so that mistake costs this much more than the other.
LOST_PAGE_COST = 8
# And what lies this far on the blank side of the plane still counts as content.
DOUBT = 0.8
REGULARISATION = 3e-5
# Lines of print on the pages with content; None is a full page, a picture or handwriting. One line is the hardest.
LINE_COUNTS = (1, 1, 1, 2, 2, 3, 4, 7, None, None)


def gabor_kernel(orientation, scale):
    k, sigma = 2.5 * np.pi * 2 ** (-(scale + 2) / 2), 2 * np.pi
    phi = orientation * np.pi / 8 + np.pi / 2
    y, x = np.mgrid[-4:5, -2:3]
    envelope = k * k / sigma ** 2 * np.exp(-k * k * (x * x + y * y) / (2 * sigma ** 2))
    theta = k * (x * np.cos(phi) + y * np.sin(phi))
    return np.float32(envelope * (np.cos(theta) - np.exp(-sigma ** 2 / 2))), np.float32(envelope * np.sin(theta))


KERNELS = [gabor_kernel(orientation, scale) for orientation in range(6) for scale in range(3)]


def unit_range(image):
    return cv2.normalize(image, None, 0, 1, cv2.NORM_MINMAX, cv2.CV_32F)


def gradient_histogram(thumbnail):
    small = cv2.resize(thumbnail, (64, 64))
    gx, gy = (cv2.Sobel(small, cv2.CV_32F, *order)[:63, :63] for order in ((1, 0), (0, 1)))
    rows, cols = np.ogrid[:63, :63]
    bins = (rows // 21 * 3 + cols // 21) * 8 + (np.arctan2(gy, gx) % (2 * np.pi)).astype(int)
    cells = np.bincount(bins.ravel(), np.hypot(gx, gy).ravel(), HISTOGRAM_VALUES).reshape(9, 8)
    return (cells / np.maximum(cells.max(1, keepdims=True), 1e-9)).ravel()


def pooled_features(thumbnail):
    """The library's features (skcv_scan/classify), with each filter's responses averaged over the grid's cells."""
    image = unit_range(thumbnail)
    values = [gradient_histogram(thumbnail)]
    for pair in KERNELS:
        parts = (cv2.filter2D(image, cv2.CV_32F, kernel, borderType=cv2.BORDER_REPLICATE) for kernel in pair)
        sums = cv2.integral(unit_range(cv2.magnitude(*parts)))[np.ix_(GRID, GRID)]
        values.append((np.diff(np.diff(sums, axis=0), axis=1) / np.outer(CELL_SIDES, CELL_SIDES)).ravel())
    return np.concatenate(values).astype(np.float32)


def reaches_classifier(thumbnail):
    mean, deviation = thumbnail.mean(), thumbnail.std()
    blocks = [thumbnail[top:bottom, left:left + 50] for top, bottom in ((0, 33), (33, 66), (66, 100)) for left in (0, 50)]
    return min(block.std() for block in blocks) <= 15 and deviation >= 5 and not (deviation > 42 and mean > 200)


def library_thumbnail(grey):
    """The library's thumbnail of a whole grey page (skcv_scan/classify)."""
    rows, cols = grey.shape
    if cols >= 1001 and rows >= 1201:
        inner = cv2.resize(grey, (1600, 2000))[100:1900, 100:1500]
    else:
        inner = grey[int(200 / 2000 * rows):, int(100 / 1600 * cols):]
    return cv2.resize(inner, (SIDE, SIDE))


def examples(rng, count, content_share=0.5, holes=0.2):
    """Features and labels (1 for content, -1 for blank) of pages that the library's fixed rules leave open.
    `holes` is the chance of punched holes."""
    fronts = RollingPool(rng, lambda: sparse_pages.content_layer(rng, False, pick(rng, LINE_COUNTS)),
                         uses=12, capacity=60)
    reverses = RollingPool(rng, lambda: sparse_pages.reverse_layer(rng, False), uses=200, capacity=20)
    features, labels = [], []
    while len(labels) < count:
        has_content = rng.random() < content_share
        picture, ink = sparse_pages.page(rng, (SIDE, SIDE), fronts.take() if has_content else None,
                                         reverses.take() if rng.random() < 0.35 else None, pick(rng, WINDOWS), holes)
        thumbnail = sparse_pages.exposed(rng, picture, least_noise=0.1)
        # A line that falls between the thumbnail's rows leaves nothing to learn from.
        if reaches_classifier(thumbnail) and (not has_content or (ink > 0.3).sum() >= 3):
            features.append(pooled_features(thumbnail))
            labels.append(1.0 if has_content else -1.0)
    return torch.from_numpy(np.stack(features)), torch.tensor(labels)


def whole_page_examples(rng, count):
    """As `examples`, but from whole pages that the library shrinks itself, as it will in use. These are slow to
    draw, but show the thumbnail as it is: a full page of faint small type, a picture or one line in the shadow of
    an edge."""
    reverses = RollingPool(rng, lambda: sparse_pages.reverse_layer(rng, False), uses=10, capacity=20)
    features, labels = [], []
    for _ in range(count):
        lines = pick(rng, (0, 0, 0) + LINE_COUNTS)
        front = None if lines == 0 else sparse_pages.content_layer(rng, False, lines)
        reverse = reverses.take() if rng.random() < 0.35 else None
        picture, ink = sparse_pages.page(rng, pick(rng, PAGE_SIZES), front, reverse)
        thumbnail = library_thumbnail(sparse_pages.exposed(rng, picture))
        if reaches_classifier(thumbnail) and (front is None or (library_thumbnail(ink) > 0.3).sum() >= 3):
            features.append(pooled_features(thumbnail))
            labels.append(-1.0 if lines == 0 else 1.0)
    return torch.from_numpy(np.stack(features)), torch.tensor(labels)


# What can be drawn: the number of each kind's stream of random numbers, the function, and the size of a part. Pages
# are drawn in parts, each from its own generator, so that the data do not depend on --workers. Blank pages with
# punched holes are the ones most often taken for content, so there is a kind of those alone.
KINDS = {"thumbnails": (0, examples, 2000), "whole pages": (1, whole_page_examples, 500),
         "holed blank thumbnails": (2, functools.partial(examples, content_share=0, holes=1), 2000)}


def _drawn_part(task):
    kind, seed, index, count = task
    cv2.setNumThreads(1)
    torch.set_num_threads(1)
    stream, draw, _ = KINDS[kind]
    return draw(np.random.default_rng((seed, stream, index)), count)


def drawn_examples(seed, counts, workers):
    """So many examples of each kind of `counts`, drawn in parts by `workers` processes, in the order of `counts`."""
    tasks = []
    for kind, count in counts.items():
        size = KINDS[kind][2]
        tasks += [(kind, seed, index, min(size, count - start)) for index, start in enumerate(range(0, count, size))]
    with multiprocessing.get_context("spawn").Pool(workers) as pool:
        parts = pool.map(_drawn_part, tasks, chunksize=1)
    return tuple(torch.cat(values) for values in zip(*parts))


def fit_svm(features, labels, regularisation=REGULARISATION):
    """The weights and the bias that minimise the squared hinge loss. Centres `features` in place."""
    mean = features.mean(0)
    centred = features.sub_(mean)
    # A cell of many pixels is the less noisy, so its weight may grow the more.
    freedom = torch.tensor([1.0] * HISTOGRAM_VALUES + np.sqrt(np.outer(CELL_SIDES, CELL_SIDES)).ravel().tolist() * FILTERS)
    freedom /= freedom.max()
    costs = torch.where(labels > 0, LOST_PAGE_COST, 1.0) / len(labels)
    weights, bias = torch.zeros(len(mean), requires_grad=True), torch.zeros(1, requires_grad=True)
    optimiser = torch.optim.LBFGS([weights, bias], max_iter=250, history_size=40, line_search_fn="strong_wolfe")

    def loss():
        optimiser.zero_grad()
        shortfall = torch.relu(1 - labels * (centred.mv(weights * freedom) + bias))
        value = (costs * shortfall ** 2).sum() + regularisation * weights.square().sum()
        value.backward()
        return value

    optimiser.step(loss)
    weights = (weights * freedom).detach()
    return weights.numpy(), bias.item() - float(mean.dot(weights))


def svm_document(weights, bias):
    """OpenCV's storage form, with the whole plane as one support vector. It answers the first label above zero."""
    cells = weights[HISTOGRAM_VALUES:].reshape(FILTERS, len(CELL_SIDES), -1) / np.outer(CELL_SIDES, CELL_SIDES)
    plane = -np.concatenate([weights[:HISTOGRAM_VALUES], cells.repeat(CELL_SIDES, 1).repeat(CELL_SIDES, 2).ravel()])
    # Whole numbers keep the file short; alpha scales them back.
    unit = np.abs(plane).max() / 99999
    numbers = np.rint(plane / unit).astype(int).astype(str)
    rows = "\n".join(" ".join(numbers[start:start + SIDE]) for start in range(0, len(numbers), SIDE))
    return f"""<?xml version="1.0"?>
<opencv_storage>
<opencv_ml_svm>
<format>3</format>
<svmType>C_SVC</svmType>
<kernel><type>LINEAR</type></kernel>
<C>1.</C>
<term_criteria><iterations>1000</iterations></term_criteria>
<var_count>{len(plane)}</var_count>
<class_count>2</class_count>
<class_labels type_id="opencv-matrix"><rows>2</rows><cols>1</cols><dt>i</dt><data>48 49</data></class_labels>
<sv_total>1</sv_total>
<support_vectors><_>
{rows}
</_></support_vectors>
<decision_functions><_><sv_count>1</sv_count><rho>{bias:.9e}</rho><alpha>{unit:.9e}</alpha><index>0</index></_></decision_functions>
</opencv_ml_svm>
</opencv_storage>
"""


def main():
    def add_options(parser):
        parser.add_argument("--whole-pages", type=int, default=16000, help="whole pages drawn besides the thumbnails")
        parser.add_argument("--holed-blanks", type=int, default=16000,
                            help="blank thumbnails with punched holes drawn besides the others")
        parser.add_argument("--drawn", type=Path,
                            help="file that keeps the drawn examples; a run that finds it only fits")
        parser.add_argument("--workers", type=int, default=1, help="processes that draw")
    options, _ = learning.start(__doc__, steps=40000, add_options=add_options)
    if options.drawn and options.drawn.exists():
        features, labels = torch.load(options.drawn)
    else:
        counts = {"thumbnails": options.steps, "whole pages": options.whole_pages,
                  "holed blank thumbnails": options.holed_blanks}
        features, labels = drawn_examples(options.seed, counts, options.workers)
        if options.drawn:
            torch.save((features, labels), options.drawn)
    weights, bias = fit_svm(features, labels)
    (options.out / "skcv0001_02.xml").write_text(svm_document(weights, bias + DOUBT))


if __name__ == "__main__":
    main()
