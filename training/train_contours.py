#!/usr/bin/python3
"""Trains the contour network: the page edges, outer sides and spine of an open book, as seven thin ridges."""

import time

import cv2
import numpy as np
import onnx
import torch
from torch import nn

import learning
from learning import conv
from synthetic import hands, spreads
from synthetic.chance import RollingPool, pick_weighted
from train_handwriting import deciphered, enciphered

INPUT_PX = 512
CELLS = 128
CHANNELS = 7
# Cell (row i, column j) stands for the point (4j + 1, 4i + 1) of the 512-pixel frame: the library enlarges the
# output twice, and reads map pixel c as the point 2c.
CELL_POINTS = (np.arange(CELLS) * 4 + 1).astype(np.float32)
# Half width of the ridge, in pixels of the 512-pixel frame: the tracing takes cells above one half.
RIDGE_SIGMA = 3.0
# The library scales points from the 512-pixel frame to the photograph without a half-pixel shift, while resizing
# shifts the picture by half a pixel of each: a line at photograph x shows at (x + 0.5) / s - 0.5 of the frame, s the
# photograph's pixels per frame pixel. Labels are placed where a photograph of this size shows the line, so that drawn
# pictures of another size teach what the camera's pictures need.
PHOTO_SIZE = np.array([4608, 3456], np.float32)
MODEL_FILE = "skcv0004_01.bin"
# Pictures taken close to one page, the other running off the side.
CLOSE_UP_SHARE = 0.35
# With pictures framed as a phone frames one page (`--one-page`), the other close-ups keep at least this share.
OTHER_CLOSE_UP_SHARE = 0.15
# With `--near-spine-gain`, how far from the spine its extra weight reaches: the width of its bump, in pixels of the
# 512-pixel frame (20 are 180 columns of a 4608-pixel photograph, where the tops' ridges were worst).
NEAR_SPINE_SPREAD_PX = 20.0
# With `--frozen-context`, the levels of the way down from this one on (at 32 and 16 cells) keep their weights.
CONTEXT_LEVELS = 2


class Contours(learning.UNet):
    """A U-Net from 512 × 512 RGBA to 7 logits at a quarter of its resolution."""

    def __init__(self):
        super().__init__()
        self.down = nn.ModuleList([
            nn.Sequential(conv(4, 16, 2, 5), conv(16, 32, 2), conv(32, 32)),
            nn.Sequential(conv(32, 64, 2), conv(64, 64)),
            nn.Sequential(conv(64, 96, 2), conv(96, 96)),
            nn.Sequential(conv(96, 128, 2), conv(128, 128, dilation=2), conv(128, 128, dilation=4), conv(128, 128))])
        widths = (128, 96, 64, 32)
        self.narrow = nn.ModuleList(nn.Conv2d(wide, slim, 1) for wide, slim in zip(widths, widths[1:]))
        self.up = nn.ModuleList(conv(width, width) for width in widths[1:])
        self.scores = nn.Conv2d(32, CHANNELS, 1)
        nn.init.constant_(self.scores.bias, -4)


def _distances(line, reach=6 * RIDGE_SIGMA):
    """Distance of every cell's point from the polyline, in pixels of the 512-pixel frame; infinite for the cells
    outside the line's bounds widened by `reach`."""
    a, b = line[:-1], line[1:]
    ys, xs = np.meshgrid(CELL_POINTS, CELL_POINTS, indexing="ij")
    low, high = line.min(0) - reach, line.max(0) + reach
    near = (xs >= low[0]) & (xs <= high[0]) & (ys >= low[1]) & (ys <= high[1])
    result = np.full((CELLS, CELLS), np.inf, np.float32)
    if not near.any():
        return result
    p = np.stack([xs[near], ys[near]], 1)[:, None, :]
    ab = (b - a)[None]
    t = np.clip(((p - a[None]) * ab).sum(-1) / np.maximum((ab * ab).sum(-1), 1e-9), 0, 1)
    closest = a[None] + t[..., None] * ab
    result[near] = np.sqrt(((p - closest) ** 2).sum(-1)).min(1)
    return result


def _in_frame(line, size):
    """A line of the picture in pixels of the 512-pixel frame, where a photograph of PHOTO_SIZE shows it."""
    to_frame = np.float32(INPUT_PX) / np.array(size, np.float32)
    return line.astype(np.float32) * to_frame + (0.5 * to_frame - 0.5 * INPUT_PX / PHOTO_SIZE)


def target_of(spread, size):
    """Seven ridges from the geometry: exp(-d² / 2σ²) of the distance d to each line."""
    target = np.zeros((CHANNELS, CELLS, CELLS), np.float32)
    if spread.lines is None:
        return target
    for channel, line in enumerate(spread.lines):
        d = _distances(_in_frame(line, size))
        target[channel] = np.exp(-d * d / (2 * RIDGE_SIGMA ** 2))
    return target


def near_spine_of(spread, size, gain):
    """How much more each cell weighs in the loss for being near the spine: `gain` times exp(-d² / 2s²) of its
    distance d from the spine's line, s = NEAR_SPINE_SPREAD_PX. Where the tops curl into the gutter their ridges were
    worst, and a side's ridge must not fire along the spine; the spine is known from the geometry, as the labels are."""
    if spread.lines is None or not gain:
        return np.zeros((CELLS, CELLS), np.float32)
    d = _distances(_in_frame(spread.lines[spreads.SPINE], size), 4 * NEAR_SPINE_SPREAD_PX)
    return np.float32(gain) * np.exp(-d * d / (2 * NEAR_SPINE_SPREAD_PX ** 2))


def network_input(image):
    """As the library feeds it: resized with bilinear interpolation, RGBA, each plane scaled to -1 .. 1."""
    small = cv2.resize(image, (INPUT_PX, INPUT_PX), interpolation=cv2.INTER_LINEAR)
    rgba = cv2.cvtColor(small, cv2.COLOR_BGR2RGBA)
    return (rgba.astype(np.float32) - 127.5) * np.float32(1 / 127.5)


class Scenes:
    """Draws the pictures. In each of `fit`'s drawing processes but the first, from a generator of its own, seeded
    from `seed` and the process's number, so that the processes draw different pictures."""

    def __init__(self, rng, steep_share=0.0, one_page_share=0.0, things_share=0.0, thick_share=0.0, seed=None,
                 pale_block_share=0.0, one_sided_gutter_share=0.0, lit_slope_share=0.0, narrow_crease_share=0.0,
                 sharpened_share=0.0, narrow_strip_share=0.0, gutter_curl_share=0.0, near_spine_gain=0.0,
                 bare_strip_share=0.0):
        self._near_spine_gain, self._bare_strip_share = near_spine_gain, bare_strip_share
        self._rng, self._steep_share, self._things_share, self._thick_share = rng, steep_share, things_share, \
            thick_share
        self._pale_block_share, self._one_sided_gutter_share = pale_block_share, one_sided_gutter_share
        self._lit_slope_share, self._narrow_crease_share = lit_slope_share, narrow_crease_share
        self._sharpened_share, self._narrow_strip_share = sharpened_share, narrow_strip_share
        self._gutter_curl_share = gutter_curl_share
        self._seed, self._drawer = seed, 0
        # One-page frames are drawn as a kind of close-up.
        self._close_up_share = max(CLOSE_UP_SHARE, one_page_share + OTHER_CLOSE_UP_SHARE) if one_page_share else \
            CLOSE_UP_SHARE
        self._one_page_share = one_page_share / self._close_up_share
        self._pages = RollingPool(rng, self._new_page, uses=12, capacity=120)

    def _new_page(self):
        rng = self._rng
        page = hands.page_texture(rng, int(rng.uniform(520, 900)), False)
        if rng.random() < 0.25:
            # Dense text to the very edge, or a page that is mostly picture.
            page = page[int(page.shape[0] * 0.04):int(page.shape[0] * 0.96), int(page.shape[1] * 0.05):]
        return page

    def size(self):
        # Phones take pictures upright as often as not, and most of all close to one page.
        upright = 3 + 4 * self._one_page_share * self._close_up_share
        return pick_weighted(self._rng, {(640, 480): 5, (660, 440): 1, (704, 396): 0.7, (600, 480): 0.3,
                                         (480, 640): upright * 5 / 6, (440, 660): upright / 6})

    def spread(self):
        size = self.size()
        return spreads.book_photo(self._rng, self._pages, size, close_up_share=self._close_up_share,
                                  steep_share=self._steep_share, one_page_share=self._one_page_share,
                                  things_share=self._things_share, thick_share=self._thick_share,
                                  pale_block_share=self._pale_block_share,
                                  one_sided_gutter_share=self._one_sided_gutter_share,
                                  lit_slope_share=self._lit_slope_share,
                                  narrow_crease_share=self._narrow_crease_share,
                                  sharpened_share=self._sharpened_share,
                                  narrow_strip_share=self._narrow_strip_share,
                                  gutter_curl_share=self._gutter_curl_share,
                                  bare_strip_share=self._bare_strip_share), size

    def batch(self, count=8):
        drawer = learning.drawer_number()
        if drawer != self._drawer and self._seed is not None:
            self._drawer, self._rng = drawer, np.random.default_rng([self._seed, drawer])
            self._pages = RollingPool(self._rng, self._new_page, uses=12, capacity=120)
        images, targets = [], []
        while len(images) < count:
            spread, size = self.spread()
            for version in (spread, spreads.flipped(spread)):
                images.append(network_input(version.image))
                target = target_of(version, size)
                if self._near_spine_gain:
                    # The weight near the spine travels as an eighth plane, for `loss_of`.
                    target = np.concatenate([target, near_spine_of(version, size, self._near_spine_gain)[None]])
                targets.append(target)
        return learning.as_batch(images[:count]), torch.from_numpy(np.stack(targets[:count]))


# The channels that a weight near the spine applies to: the edges and the sides, not the spine's own ridge, which
# lies there whole.
NEAR_SPINE_CHANNELS = [c for c in range(CHANNELS) if c != spreads.SPINE]


def loss_of(output, target):
    # Ridges are rare: their cells weigh more, but no more than keeps a stray cell out of channels 0 to 3.
    near_spine = None
    if target.shape[1] == CHANNELS + 1:
        target, near_spine = target[:, :CHANNELS], target[:, CHANNELS:]
    weight = 1 + 6 * target
    if near_spine is not None:
        weight[:, NEAR_SPINE_CHANNELS] *= 1 + near_spine
    return nn.functional.binary_cross_entropy_with_logits(output, target, weight)


class Exported(nn.Module):
    def __init__(self, network):
        super().__init__()
        self.network = network

    def forward(self, image):
        return self.network(image)


def to_onnx(network, examples):
    """ONNX bytes whose output "mask" OpenCV computes as torch does."""
    import io
    file = io.BytesIO()
    torch.onnx.export(Exported(network).eval(), examples[0], file, opset_version=11, input_names=["image"],
                      output_names=["mask"])
    for example in examples:
        loaded = cv2.dnn.readNetFromONNX(np.frombuffer(file.getvalue(), np.uint8))
        loaded.setInput(example.numpy())
        got = loaded.forward("mask")
        assert got.shape == (1, CHANNELS, CELLS, CELLS), got.shape
        np.testing.assert_allclose(got, network(example).detach().numpy(), rtol=1e-2, atol=2e-2)
    return file.getvalue()


def export(network, folder, rng):
    network.eval()
    scenes = Scenes(rng)
    examples = [scenes.batch(2)[0][:1].float().contiguous(), torch.rand(1, 4, INPUT_PX, INPUT_PX) * 2 - 1]
    with torch.no_grad():
        plain = to_onnx(network, examples)
    (folder / MODEL_FILE).write_bytes(enciphered(plain))
    return plain


class Snapshots:
    """Keeps the weights `fit` shows it beside the checkpoint, as FILE.STEP.pt or FILE.STEP-averaged.pt, for
    `--export-only --checkpoint` to write the one that measures best."""

    def __init__(self, checkpoint):
        self._checkpoint = checkpoint

    def __call__(self, network, step):
        name = str(step).replace(" ", "-")
        path = self._checkpoint.with_name(f"{self._checkpoint.stem}.{name}.pt")
        torch.save(network.state_dict(), path)
        print(f"kept the weights of step {step} in {path.name}", flush=True)


def main():
    def add_options(parser):
        parser.add_argument("--export-only", action="store_true",
                            help="train nothing: write the model file from the weights in --checkpoint")
        parser.add_argument("--samples", type=int, default=0,
                            help="train nothing: write this many pictures and their ridges into --out")
        spreads.add_drawing_options(parser)
        parser.add_argument("--things", type=float, default=0.0, metavar="SHARE",
                            help="share of the pictures with loose sheets, piles of them and closed books beside the "
                                 "book")
        parser.add_argument("--keep-every", type=int, default=0, metavar="STEPS",
                            help="also keep the weights every so many steps, beside --checkpoint, to be measured and "
                                 "chosen from after the run")
        parser.add_argument("--near-spine-gain", type=float, default=0.0, metavar="GAIN",
                            help="weigh the edges' and the sides' cells near the spine up to 1 + GAIN times as much "
                                 "in the loss, falling off over about 20 pixels of the 512-pixel frame")
        parser.add_argument("--frozen-context", action="store_true",
                            help="keep the two coarsest levels of the way down as they are, learning only the finer "
                                 "levels, the way up and the scores")
        parser.add_argument("--average", type=float, default=0.0,
                            help="with --from-shipped and --keep-every, also keep a running average of the weights "
                                 "that keeps this much of itself at every step")
    options, rng = learning.start(__doc__, steps=6000, add_options=add_options, minutes=True, drawers=1,
                                   shipped="the file")
    network = Contours()
    if options.from_shipped:
        plain = deciphered((options.out / MODEL_FILE).read_bytes())
        network = learning.with_exported_weights(network, onnx.load_from_string(plain).graph, "network.")
    if options.frozen_context:
        # What tells a page's outer side from the spine over the whole page lies in the coarse levels; the ridges'
        # place near the spine is the fine levels' business.
        for level in network.down[CONTEXT_LEVELS:]:
            level.requires_grad_(False)
    if options.samples:
        scenes = Scenes(rng, options.steep, options.one_page, options.things, options.thick,
                        pale_block_share=options.pale_block, one_sided_gutter_share=options.one_sided_gutter,
                        lit_slope_share=options.lit_slope, narrow_crease_share=options.narrow_crease,
                        sharpened_share=options.sharpened, narrow_strip_share=options.narrow_strip,
                        gutter_curl_share=options.gutter_curl, bare_strip_share=options.bare_strip)
        options.out.mkdir(parents=True, exist_ok=True)
        for index in range(options.samples):
            began = time.monotonic()
            spread, size = scenes.spread()
            target = target_of(spread, size)
            took = time.monotonic() - began
            ridges = cv2.resize((target.max(0) * 255).astype(np.uint8), size, interpolation=cv2.INTER_NEAREST)
            overlay = spread.image.copy()
            overlay[ridges > 127] = (0, 0, 255)
            cv2.imwrite(str(options.out / f"spread{index:02}.jpg"), np.hstack([spread.image, overlay]))
            print(f"sample {index}: {took:.2f} s", flush=True)
        return
    if options.export_only:
        network.load_state_dict(torch.load(options.checkpoint))
    else:
        scenes = Scenes(rng, options.steep, options.one_page, options.things, options.thick, options.seed,
                        options.pale_block, options.one_sided_gutter, options.lit_slope, options.narrow_crease,
                        options.sharpened, options.narrow_strip, options.gutter_curl, options.near_spine_gain,
                        options.bare_strip)
        keep = Snapshots(options.checkpoint) if options.keep_every and options.checkpoint else None
        learning.fit(network, scenes.batch, loss_of, options, frozen_norms=options.from_shipped,
                     drawers=options.drawers, check=keep, check_every=options.keep_every,
                     average=options.average if keep and options.from_shipped else 0.0)
    export(network, options.out, rng)


if __name__ == "__main__":
    main()
