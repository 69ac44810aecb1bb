#!/usr/bin/python3
"""Tells where the handwriting network's training loss lies, beside the figure the weights are chosen by, for one or
more runs' kept weights (.kept.pt files, as they stand, without their offset).

On the measure's drawn pages (the choosing pages by default): the loss as the training takes it, parted into paper,
pen, print and the erased print's cost, by kind of page, beside the share of each kind's pen erased at `--print-loss`
of all the pages' print; the loss again with the handwriting score shifted, so that a loss that only moves the bar can
be told from one that orders the pen and the print worse; and the figure with the pages scored in quarters of
`--crop-px`, as the training sees them. On the training's crops (`--crops` of each kind, drawn as `--shares` and the
options after it draw them): the loss by kind of crop and the share of the crops of each kind.
"""

import argparse
import collections
from pathlib import Path

import cv2
import numpy as np
import torch
from torch import nn

import learning
import measure
import train_handwriting as th

_PLAIN_KINDS = ("print", "writing", "beside", "over", "between", "room", "marked")
_SHIFTS = np.arange(-1.5, 1.51, 0.25)


def _network(file):
    state = torch.load(file)["state"]
    network = th.segmenter_for(state)
    network.load_state_dict(state)
    return network.eval()


def _scores(network, image):
    return network((learning.as_batch([image]).float() - 127.5) / 127.5)


def _margin(scores, shape):
    scores = nn.functional.interpolate(scores, size=shape, mode="bilinear", align_corners=False)[0]
    return (scores[th.HANDWRITING] - torch.maximum(scores[th.PAPER], scores[th.PRINT])).numpy()


def _pages(seed, count):
    """The measure's pages, their kinds, their classes as the training takes them, and their print and pen."""
    rng, pages = np.random.default_rng(seed), []
    for _ in range(count):
        page, kind = measure.handwriting_page(rng)
        # A page of a reader's marks holds no other pen.
        marks = (page.written * 255).astype(np.uint8) if kind == "marks on print" else np.zeros_like(page.printed,
                                                                                                       np.uint8)
        pages.append((page.image[..., ::-1].copy(), kind, torch.from_numpy(th.classes_of(page, marks))[None],
                      *measure.handwriting_truth(page)))
    return pages


def on_pages(network, pages, print_loss, crop_px, neat_weight):
    sums = collections.defaultdict(lambda: np.zeros(4))  # weighed cross-entropy of paper, pen, print; erased print
    weight, pixels, shifted, printed, written, kinds, quartered = 0.0, 0, np.zeros(len(_SHIFTS)), [], [], [], []
    with torch.no_grad():
        for image, kind, classes, print_mask, pen_mask in pages:
            scores = _scores(network, image)
            terms = th.loss_terms(scores, classes, neat_weight)
            for index in range(3):
                sums[kind][index] += terms.each[terms.classes == index].sum().item()
            sums[kind][3] += terms.erased_print.sum().item()
            weight, pixels = weight + terms.weight.sum().item(), pixels + terms.classes.numel()
            for index, shift in enumerate(_SHIFTS):
                moved = scores.clone()
                moved[:, th.HANDWRITING] += shift
                shifted[index] += th.loss_of(moved, classes, neat_weight).item() / len(pages)
            margin = _margin(scores, image.shape[:2])
            printed.append(margin[print_mask])
            written.append(margin[pen_mask])
            kinds.append(np.full(pen_mask.sum(), kind, object))
            pieces = np.zeros_like(margin)
            for top in range(0, image.shape[0], crop_px):
                for left in range(0, image.shape[1], crop_px):
                    piece = image[top:top + crop_px, left:left + crop_px].copy()
                    pieces[top:top + crop_px, left:left + crop_px] = _margin(_scores(network, piece), piece.shape[:2])
            quartered.append((pieces[print_mask], pieces[pen_mask]))
    printed, written, kinds = np.concatenate(printed), np.concatenate(written), np.concatenate(kinds)
    level = float(np.quantile(printed, 1 - print_loss))
    total = np.sum(list(sums.values()), axis=0) / (weight, weight, weight, pixels / th.ERASED_PRINT_COST)
    print(f"  on the pages: loss {total.sum():.4f} = paper {total[0]:.4f} + pen {total[1]:.4f} + print "
          f"{total[2]:.4f} + erased print {total[3]:.4f}; the offset {-level:+.3f} erases "
          f"{100 * print_loss:.2f} % of the print and {100 * (written >= level).mean():.2f} % of the pen")
    for kind, parts in sorted(sums.items()):
        parts = parts / (weight, weight, weight, pixels / th.ERASED_PRINT_COST)
        chosen = kinds == kind
        gone = f"{100 * (written[chosen] >= level).mean():6.2f} % of its pen gone" if chosen.any() else "no pen"
        print(f"  {kind:>16}: paper {parts[0]:.4f}, pen {parts[1]:.4f}, print {parts[2]:.4f}, erased print "
              f"{parts[3]:.4f}; {100 * chosen.mean():5.1f} % of the pen, {gone}")
    print("  the loss with the handwriting score shifted by: " +
          ", ".join(f"{shift:+.2f} {loss:.4f}" for shift, loss in zip(_SHIFTS, shifted)))
    pieces_printed, pieces_written = (np.concatenate(part) for part in zip(*quartered))
    level = float(np.quantile(pieces_printed, 1 - print_loss))
    print(f"  scored in pieces of {crop_px}: the offset {-level:+.3f}, {100 * (pieces_written >= level).mean():.2f} "
          "% of the pen gone")


def on_crops(network, crops, count, neat_weight, hard_weight):
    shares = {kind: share / sum(crops._kinds.values()) for kind, share in crops._kinds.items()}
    losses = {}
    with torch.no_grad():
        for kind in shares:
            total = 0.0
            for _ in range(count):
                page = crops.page(kind)
                images = (learning.as_batch([page[0].image[..., ::-1]]).float() - 127.5) / 127.5
                classes = torch.from_numpy(th.classes_of(*page))[None]
                total += th.loss_of(network(images), classes, neat_weight, hard_weight).item()
            losses[kind] = total / count
    print("  on the crops, the loss by kind (its share of the crops): " +
          ", ".join(f"{kind} {loss:.4f} ({100 * shares[kind]:.1f} %)" for kind, loss in losses.items()))
    for name, kinds in (("the plain kinds", _PLAIN_KINDS), ("the added kinds", [k for k in shares
                                                                               if k not in _PLAIN_KINDS])):
        print(f"  {name}: {100 * sum(shares[kind] for kind in kinds):.1f} % of the crops, "
              f"{sum(shares[kind] * losses[kind] for kind in kinds):.4f} of the loss")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("weights", type=Path, nargs="+", help="kept weights, .kept.pt files")
    parser.add_argument("--count", type=int, default=96, help="pages")
    parser.add_argument("--seed", type=int, default=6116, help="the pages' generator's seed")
    parser.add_argument("--print-loss", type=float, default=0.005)
    parser.add_argument("--crops", type=int, default=0, help="crops of each kind (0: none)")
    parser.add_argument("--crop-seed", type=int, default=99)
    parser.add_argument("--shares", default="", metavar="KIND=SHARE,...", help="the added kinds' shares of the crops")
    parser.add_argument("--crop-px", type=int, default=512)
    parser.add_argument("--neat-share", type=float, default=0.6)
    parser.add_argument("--neat-weight", type=float, default=2.0)
    parser.add_argument("--hard-weight", type=float, default=0.05)
    parser.add_argument("--by-hand-share", type=float, default=0.4)
    parser.add_argument("--across-rules", type=float, default=0.7)
    parser.add_argument("--across-apart", action="store_true")
    parser.add_argument("--ruled-pen", action="store_true")
    options = parser.parse_args()
    cv2.setNumThreads(1)
    torch.set_num_threads(4)
    shares = {kind: float(share) for kind, share in (item.split("=") for item in options.shares.split(",") if item)}
    if any(kind not in th.KIND_SHARES for kind in shares):
        raise SystemExit(f"--shares takes the kinds {', '.join(th.KIND_SHARES)}")
    pages = _pages(options.seed, options.count)
    for file in options.weights:
        print(f"{file.name}:", flush=True)
        network = _network(file)
        on_pages(network, pages, options.print_loss, options.crop_px, options.neat_weight)
        if options.crops:
            # The same crops for every network.
            crops = th.Crops(np.random.default_rng(options.crop_seed), options.neat_share, shares,
                             by_hand=options.by_hand_share, crop_px=options.crop_px,
                             across_apart=options.across_apart, across_rules=options.across_rules,
                             ruled_pen=options.ruled_pen)
            on_crops(network, crops, options.crops, options.neat_weight, options.hard_weight)


if __name__ == "__main__":
    main()
