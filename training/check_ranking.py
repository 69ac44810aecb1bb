#!/usr/bin/python3
"""Shows that `--rank-weight`'s loss moves the pixels it is meant to: of a small batch of scores, the pen that falls
short of the print scored nearest to pen is pushed towards pen, that print away from it, and nothing else is moved by
it; it is the mean over all those pairs, a shift of all the scores alike moves nothing, and a batch without print
gives it nothing to learn. Fails with the first thing that differs."""

import torch

import train_handwriting as th


def _margins(scores):
    return scores[:, th.HANDWRITING] - torch.maximum(scores[:, th.PAPER], scores[:, th.PRINT])


def _gradient(scores, classes, rank_weight):
    scores = scores.clone().requires_grad_(True)
    th.loss_of(scores, classes, rank_weight=rank_weight).backward()
    return scores.grad


def main():
    torch.manual_seed(3)
    side = 32
    classes = torch.full((1, side, side), th.PAPER, dtype=torch.uint8)
    classes[0, :16] = th.PRINT
    classes[0, 16:24] = th.HANDWRITING + th.INKED
    classes[0, 24:26] = th.MARK + th.INKED
    scores = torch.randn(1, 3, side, side)
    # The print's margins run from -6 to -1.6; 5 of its 512 pixels stand above -1.7, the 1 % that sets the bar.
    scores[0, :, :16] = torch.tensor([-3.0, -3.0, 3.0])[:, None, None]
    scores[0, th.HANDWRITING, :16] += torch.linspace(0, 4.4, 512).reshape(16, side)
    # The pen from well under the bar to well over it.
    scores[0, :, 16:26] = torch.tensor([0.0, 0.0, 0.0])[:, None, None]
    scores[0, th.HANDWRITING, 16:26] += torch.linspace(-4, 4, 320).reshape(10, side)
    margins = _margins(scores)[0]
    top = margins[:16].flatten().topk(5).values
    bar = top.min()
    moved = _gradient(scores, classes, 1.0) - _gradient(scores, classes, 0.0)
    # Each pixel's push on its own margin: the pen's handwriting score and the print's.
    towards_pen = -(moved[0, th.HANDWRITING] - moved[0, th.PAPER] - moved[0, th.PRINT])
    print_pushed = (margins[:16] >= bar)
    pen = torch.zeros(side, side, dtype=torch.bool)
    pen[16:26] = True
    pen_short = pen & (margins < top.max() + th.RANK_MARGIN)
    checks = {
        "the print at the bar is pushed away from pen": bool((towards_pen[:16][print_pushed] < 0).all()),
        "no other print is moved": bool((moved[0, :, :16].abs().sum(0)[~print_pushed] == 0).all()),
        "the pen short of the bar is pushed towards pen": bool((towards_pen[pen_short] > 0).all()),
        "the pen past it is not moved": bool((moved[0, :, pen & ~pen_short].abs() == 0).all()),
        "the paper is not moved": bool((moved[0, :, 26:] == 0).all()),
        "there is pen short of the bar and past it": bool(pen_short.any() and (pen & ~pen_short).any()),
    }
    pen_margins, print_margins = margins[pen], margins[:16].flatten()
    pairs = (th.RANK_MARGIN + top[None] - pen_margins[:, None]).clamp(min=0).mean()
    checks["the loss is the mean over the pairs"] = abs(
        float(th.ranking_loss(pen_margins, print_margins)) - float(pairs)) < 1e-5
    checks["a shift of all the scores moves nothing"] = abs(float(towards_pen.sum())) < 1e-6
    no_print = classes.clone()
    no_print[0, :16] = th.PAPER
    alone = th.ranking_loss(_margins(scores)[no_print >= th.INKED], _margins(scores)[no_print == th.PRINT])
    checks["a batch without print has nothing to learn"] = float(alone) == 0.0
    for name, held in checks.items():
        print(f"{'ok' if held else 'FAILED'}: {name}")
        if not held:
            raise SystemExit(1)


if __name__ == "__main__":
    main()
