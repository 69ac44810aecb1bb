#!/usr/bin/python3
"""Trains one of the two enhancement networks (colour or black-and-white) on drawn camera pictures of pages, and
writes its weights where the library builds them in. --check exports the untrained network and stops."""

import copy
import time
from pathlib import Path

import cv2
import numpy as np
import torch
import torch.nn.functional as F

import enhancement_net as net_module
import learning
from synthetic import degraded_pages

LIBRARY = Path(__file__).resolve().parent.parent / "skcv_scan" / "nimbo_rvx"
# Pages of three sizes, as many of each to a step as make about the same number of pixels: the network shrinks every
# page to its fixed working size, so text must reach it at the scales of real pages too, not only of small ones.
SIZES = ((512, 384, 4), (768, 576, 2), (1024, 768, 1))


def options_of(parser):
    parser.add_argument("--kind", choices=(net_module.COLOUR, net_module.BLACK_WHITE), required=True)
    parser.add_argument("--check", action="store_true", help="export the untrained network and stop")
    parser.add_argument("--straight-curves", action="store_true",
                        help="colour: start the colour channels' curves straight, the rest from the checkpoint, "
                             "and keep them near it")
    parser.add_argument("--pictures-to-truth", action="store_true",
                        help="colour: pull the pictures' colour to their truth's under any light (the earlier loss), "
                             "not only where it comes out further from it than the camera saw it")
    parser.add_argument("--picture-margin", type=float, default=1.0,
                        help="colour: how much further than the camera's a picture's a*b* may come from its truth")
    parser.add_argument("--even-pictures", type=float, default=1.0,
                        help="colour: how many times more the pictures' colour term counts on evenly lit pages")
    parser.add_argument("--go-on", action="store_true",
                        help="go on from the checkpoint as it is: with --straight-curves its curves are not started "
                             "straight again, and its running average is kept")
    parser.add_argument("--even-paper", type=float, default=0,
                        help="colour: weight of the paper's departure from its own page's mean lightness, beyond "
                             "the truth's")
    parser.add_argument("--average", type=float, default=0.995,
                        help="decay per step of the running average of the weights that the candidates are exported "
                             "from (0: export the weights as they are)")


def batch(rng, kind):
    tall, wide, count = SIZES[rng.choice(len(SIZES), p=(0.4, 0.35, 0.25))]
    rgbs, maps, targets, regions, even = [], [], [], [], []
    for _ in range(count):
        rows, cols = (tall, wide) if rng.random() < 0.7 else (wide, tall)
        if kind == net_module.COLOUR:
            picture, clean, region, lit = degraded_pages.colour_page(rng, rows, cols)
            even.append(lit)
        else:
            picture, clean, black_white = degraded_pages.degraded_page(rng, rows, cols)
        rgb, guide = net_module.page_inputs(picture)
        if (rows, cols) != (tall, wide):
            rgb, guide = rgb.transpose(2, 3), guide.transpose(2, 3)
            if kind == net_module.COLOUR:
                clean, region = clean.transpose(1, 0, 2), region.T
            else:
                black_white = black_white.T
        rgbs.append(rgb)
        maps.append(guide)
        if kind == net_module.COLOUR:
            targets.append(torch.from_numpy(cv2.cvtColor(np.ascontiguousarray(clean), cv2.COLOR_BGR2RGB)
                                            .astype(np.float32) / 255).permute(2, 0, 1)[None])
            regions.append(torch.from_numpy(np.ascontiguousarray(region))[None])
        else:
            targets.append(torch.from_numpy(np.ascontiguousarray(black_white).astype(np.float32) / 255)[None, None])
    return (torch.cat(rgbs), torch.cat(maps), torch.cat(targets), torch.cat(regions) if regions else torch.zeros(0),
            torch.tensor(even, dtype=torch.bool))


_SRGB_TO_XYZ = torch.tensor([[0.412453, 0.357580, 0.180423], [0.212671, 0.715160, 0.072169],
                             [0.019334, 0.119193, 0.950227]]) / torch.tensor([0.950456, 1, 1.088754])[:, None]


def chroma(rgb):
    """a* and b* of CIELAB of RGB in 0..1 (batch × 3 × rows × cols), as the measures convert 8-bit pages."""
    rgb = rgb.clamp(0, 1)
    linear = torch.where(rgb <= 0.04045, rgb / 12.92, ((rgb + 0.055) / 1.055) ** 2.4)
    xyz = torch.einsum("kc,bcyx->bkyx", _SRGB_TO_XYZ, linear)
    f = torch.where(xyz > 0.008856, xyz.clamp(min=0.008856) ** (1 / 3), 7.787 * xyz + 16 / 116)
    return torch.stack([500 * (f[:, 0] - f[:, 1]), 200 * (f[:, 1] - f[:, 2])], 1)


# What one unit of a*b* by which a picture comes further from its truth than the camera saw it weighs, against a
# distance of the whole scale in colour.
HINGE_WEIGHT = 1 / 25
_BLOCK = 4
_LUMA = torch.tensor([0.299, 0.587, 0.114])[None, :, None, None]


def chroma_excess(output, camera, target, margin):
    """How much further each 4 × 4 block's mean a*b* is from its truth in the output than in the camera's picture,
    less `margin`, and nothing where it is not (batch × rows × cols, in a*b* units, each block's value on its pixels).
    Blocks, because the camera's own noise would otherwise give every pixel a random allowance."""
    truth = F.avg_pool2d(chroma(target), _BLOCK)

    def distance(rgb):
        return ((F.avg_pool2d(chroma(rgb), _BLOCK) - truth).square().sum(1) + 1e-6).sqrt()

    excess = F.relu(distance(output) - distance(camera) - margin)
    return excess.repeat_interleave(_BLOCK, 1).repeat_interleave(_BLOCK, 2)


def uneven_paper(output, target, regions):
    """Each page's paper: the mean distance of its lightness from the mean of that page's paper, less the truth's
    own (batch). The mean distance to the truth forgives a network that lifts every page's paper by about the mean
    of what it needs and leaves the paper where the light fell furthest too dark; this counts only that."""
    paper = (regions == degraded_pages.PAPER).float()
    count = paper.sum((1, 2)).clamp(min=1)

    def centred(rgb):
        lightness = (rgb * _LUMA).sum(1)
        return lightness - ((lightness * paper).sum((1, 2)) / count)[:, None, None]

    return ((centred(output) - centred(target)).abs() * paper).sum((1, 2)) / count


def colour_loss(output, curves, through_colour, target, regions, even, straight_curves=False, camera=None,
                margin=1.0, even_pictures=1.0, even_paper=0.0):
    """The mean distance to the truth over each of the page's paper, print and pictures, the paper weighed twice and
    each whatever share of the page it covers, with a quarter of the distance over the whole page: paper is most of a
    page, and a network judged by the page alone learns to whiten what it cannot tell from paper. On paper and print
    the distance is that of the colour, that of its departure from grey (each channel less the mean of the three), so
    that grey stays grey, and that of its a*b* (a hundredth of it), so that colours keep their hue and strength
    whatever their lightness.
    On pictures, given the camera's picture (`camera`), the distance is that of the lightness (the grey the measures
    take) and, for each 4 × 4 block, how far its a*b* comes further from the truth's than the camera's own picture was,
    beyond `margin` (a twenty-fifth of it): what lifts a page where its light fell lifts the three channels of a
    colour by about the same amount, so no network of this structure brings a colour under fallen light back to its
    full strength, and one asked to learns to saturate every page or to lift less everywhere. Under even light the
    camera is near the truth and the allowance near nothing. Without `camera` the pictures are pulled to their truth
    like paper and print (the earlier loss).
    The colour channels' curves are the same over the whole page and cannot know where its light fell: with
    `straight_curves`, penalties on their departure from straight lines and on what they add keep them to a page's
    tone and white, and leave following the light to the guided channels, which otherwise learn to take back off
    print a lift of every dark and middle value that the curves give. On pages already evenly lit (`even`), which
    must come out as they went in, the pictures' colour term counts `even_pictures` times more: a network that lifts
    and saturates every page alike, as most pages need, is wrong on them mostly there. `even_paper` weighs how
    unevenly the paper comes out (`uneven_paper`)."""
    distance = (output - target).abs().mean(1)
    distance = distance + ((output - output.mean(1, keepdim=True)) -
                           (target - target.mean(1, keepdim=True))).abs().mean(1)
    hue = (chroma(output) - chroma(target)).norm(dim=1) / 100
    distance = distance + hue
    pictures = regions == degraded_pages.PICTURE
    if camera is not None:
        hue = HINGE_WEIGHT * chroma_excess(output, camera, target, margin)
        lightness = ((output - target) * _LUMA).sum(1).abs()
        distance = torch.where(pictures, lightness + hue, distance)
    sums, present = [], []
    for region in (degraded_pages.PAPER, degraded_pages.PRINT, degraded_pages.PICTURE):
        inside = (regions == region).float()
        count = inside.sum((1, 2))
        sums.append((distance * inside).sum((1, 2)) / count.clamp(min=1))
        present.append((count > 0).float())
    # The paper counts twice: the evenly lit pages teach the network to leave dark matter alone, and the paper where
    # the light has fallen furthest is what it must still lift the most.
    present = torch.stack(present, 1) * torch.tensor([2.0, 1, 1])
    sums = torch.stack(sums, 1)
    loss = 0.25 * distance.mean() + ((sums * present).sum(1) / present.sum(1).clamp(min=1)).mean()
    if even.any() and even_pictures:
        inside = pictures[even].float()
        loss = loss + even_pictures * ((hue[even] * inside).sum((1, 2)) /
                                       inside.sum((1, 2)).clamp(min=1)).sum() / len(even)
    if even_paper:
        loss = loss + even_paper * uneven_paper(output, target, regions).mean()
    if straight_curves:
        bent = (curves[:, :3] - torch.linspace(0, 1, curves.shape[-1])).square().mean()
        loss = loss + bent + 0.25 * through_colour.abs().mean()
    return loss


class RunningAverage:
    """A running average of a network's weights and batch-norm statistics, `decay` of it kept at every step: 25
    steps apart, the weights themselves swing further than the loss tells."""

    def __init__(self, network, decay):
        self.network, self.decay = copy.deepcopy(network).eval(), decay

    def update(self, network):
        with torch.no_grad():
            mine = self.network.state_dict()
            for name, value in network.state_dict().items():
                if value.dtype.is_floating_point:
                    mine[name].mul_(self.decay).add_(value, alpha=1 - self.decay)
                else:
                    mine[name].copy_(value)


def loss_of(kind, output, target, regions, even, straight_curves=False, camera=None, margin=1.0, even_pictures=1.0,
            even_paper=0.0):
    if kind == net_module.COLOUR:
        return colour_loss(*output, target, regions, even, straight_curves, camera, margin, even_pictures, even_paper)
    # The page is judged by the F-measure of what is darker than mid-grey: a soft one of each page, so that
    # precision and recall weigh alike, whatever share of the page the print covers. It counts a stroke as black only
    # once it is darker than the middle, so faded print must come out black, not grey; the plain distance keeps
    # white white and black black.
    black, found = 1 - target, torch.sigmoid((0.5 - output) * 12)
    hits = (black * found).sum((1, 2, 3))
    f_measure = 2 * hits / (black.sum((1, 2, 3)) + found.sum((1, 2, 3)) + 1)
    return F.l1_loss(output, target) + (1 - f_measure).mean()


def main():
    options, rng = learning.start(__doc__, steps=3000, add_options=options_of, minutes=True)
    kind = options.kind
    network = net_module.EnhanceNet(kind)
    name = "rvx_auto" if kind == net_module.COLOUR else "rvx_bw"
    out = options.out if options.out != learning.MODELS else LIBRARY
    if options.check:
        (out / f"{name}.untrained").write_bytes(network.eval().export())
        return
    # A checkpoint holds the weights as they are and their running average; an older one only the weights.
    kept = torch.load(options.checkpoint) if options.checkpoint and options.checkpoint.exists() else None
    if kept is not None:
        network.load_state_dict(kept.get("weights", kept))
        if options.straight_curves and not options.go_on:
            network.straighten_colour_curves()
    average = RunningAverage(network, options.average) if options.average else None
    if (average is not None and kept is not None and "average" in kept
            and (options.go_on or not options.straight_curves)):
        average.network.load_state_dict(kept["average"])
    exported = average.network if average is not None else network
    optimiser = torch.optim.AdamW(network.parameters(), options.rate, weight_decay=0.01)
    began, losses = time.monotonic(), []
    network.train()
    # Another process draws the pages while this one learns.
    batches = iter(torch.utils.data.DataLoader(learning.Batches(lambda: batch(rng, kind)), batch_size=None,
                                               num_workers=1, prefetch_factor=4))
    for step in range(1, options.steps + 1):
        progress = step / options.steps
        if options.minutes:
            progress = max(progress, (time.monotonic() - began) / 60 / options.minutes)
        optimiser.param_groups[0]["lr"] = options.rate * min(step / 50, 1, (1.02 - progress) / 0.5)
        rgb, maps, target, regions, even = next(batches)
        camera = None if options.pictures_to_truth else rgb
        loss = loss_of(kind, network(rgb, maps, with_parts=kind == net_module.COLOUR), target, regions, even,
                       options.straight_curves, camera, options.picture_margin, options.even_pictures,
                       options.even_paper)
        optimiser.zero_grad()
        loss.backward()
        torch.nn.utils.clip_grad_norm_(network.parameters(), 2)
        optimiser.step()
        if average is not None:
            average.update(network)
        losses.append(loss.item())
        if step % 25 == 0 or progress >= 1:
            print(f"step {step}: loss {np.mean(losses[-25:]):.4f}, {time.monotonic() - began:.0f} s", flush=True)
            if options.checkpoint:
                torch.save({"weights": network.state_dict(), "average": exported.state_dict()}, options.checkpoint)
            (out / f"{name}.candidate").write_bytes(exported.eval().export())
            network.train()
        if progress >= 1:
            break
    (out / f"{name}.candidate").write_bytes(exported.eval().export())


if __name__ == "__main__":
    main()
