#!/usr/bin/python3
"""Trains the straightening network: a page's tilt, from -5 to 5 degrees in steps of a tenth.

The library pads the page to a square by wrapping it round, shrinks it to 320 x 320, makes its strokes bright and
thick along the lines (`PageStraightener::preprocess`), and reads the network's 101 scores from its output "650":
score k stands for 5 - 0.1 k degrees, positive where the lines fall to the right. The file is enciphered.
"""

import functools
import io

import cv2
import numpy as np
import onnx
import torch
from torch import nn

import learning
from learning import conv
from synthetic import camera, corpus, typeset
from synthetic.chance import log_uniform, pick, pick_weighted
from train_handwriting import enciphered

SIDE_PX = 320
CLASSES = 101
STEP_DEGREES = 0.1


def network_input(page):
    """What `PageStraightener::predict_angle` gives the network, as float (value - 127.5) / 255."""
    rows, cols = page.shape[:2]
    pad_rows, pad_cols = max(cols - rows, 0) // 2, max(rows - cols, 0) // 2
    square = cv2.copyMakeBorder(page, pad_rows, pad_rows, pad_cols, pad_cols, cv2.BORDER_WRAP)
    square = cv2.resize(square, (SIDE_PX, SIDE_PX), interpolation=cv2.INTER_LINEAR)
    grey = cv2.cvtColor(square, cv2.COLOR_BGR2GRAY)
    sharp = cv2.addWeighted(cv2.blur(grey, (13, 13)), 3.8, grey, -4, 0)
    strokes = cv2.dilate(sharp, cv2.getStructuringElement(cv2.MORPH_RECT, (7, 1)))
    return ((strokes.astype(np.float32) - 127.5) / 255)[..., None]


# What the pages show, beyond the ordinary mix of text, headings, tables and figures: small print set close with
# many tables, forms and rules; print in vertical columns, which gives no lines across; and pages full of pictures.
LAYOUTS = {"ordinary": 4, "dense": 2, "vertical": 1.2, "pictures": 1}
DENSE_SHARES = {"paragraph": 10, "heading": 1, "table": 4, "form": 2, "formulas": 1, "diagram": 0.5,
                "photograph": 0.5, "rule": 1.5, "gap": 0.3}
PICTURE_SHARES = {"paragraph": 6, "heading": 1.5, "table": 1, "diagram": 2, "photograph": 4, "rule": 0.5, "gap": 0.5}


def new_sheet(rng, held_out=False, wider=True, ends=0.0, small_print=0.0):
    """A printed page as float BGR, of a size and shape that pages have once cut. Without `wider` the pages are of
    the narrower range that the first trainings drew (900 to 2,400 pixels high, 0.55 to 1.5 times as wide, the
    ordinary mix), which earlier figures were measured on. With chance `ends` a page of the whole range is of one of
    its ends of shape, at most 0.6 or at least 1.55 times as wide as high, where padding to a square wraps most of
    the picture round or shrinks its print most; with chance `small_print` a page of small print set close at one
    of those ends, where its lines shrink to a pixel or two and the seams of the wrapping cut most of them."""
    if not wider:
        rows = int(log_uniform(rng, 900, 2400))
        cols = int(rows * rng.uniform(0.55, 1.5))
        em_px = log_uniform(rng, 10, 45) * rows / 1600
        sheet = typeset.printed_sheet(rng, rows, cols, em_px, held_out, margin=rng.uniform(0.02, 0.12))
        picture, _ = camera.print_sheet(rng, camera.paper(rng, (rows, cols)), sheet, em_px)
        return picture
    crowded_end = bool(small_print) and rng.random() < small_print
    layout = "dense" if crowded_end else pick_weighted(rng, LAYOUTS)
    rows = int(log_uniform(rng, 800, 2400))
    if crowded_end or (ends and rng.random() < ends):
        cols = int(rows * (log_uniform(rng, 0.4, 0.6) if rng.random() < 0.6 else log_uniform(rng, 1.55, 1.9)))
    else:
        cols = int(rows * log_uniform(rng, 0.4, 1.9))
    em_px = log_uniform(rng, *((6, 14) if layout == "dense" else (10, 45))) * rows / 1600
    margin = rng.uniform(0.02, 0.12)
    shares = {"dense": DENSE_SHARES, "pictures": PICTURE_SHARES}.get(layout, typeset.BLOCK_SHARES)
    script = pick(rng, corpus.SQUARE_SCRIPTS) if layout == "vertical" else None
    sheet = typeset.printed_sheet(rng, rows, cols, em_px, held_out, shares, margin, script,
                                  vertical_share=1 if layout == "vertical" else 0.12)
    if layout == "vertical" and rng.random() < 0.4:
        # A frame round the columns, as old books have.
        top, left = int(rows * margin * 0.7), int(cols * margin * 0.7)
        cv2.rectangle(sheet.lines, (left, top), (cols - left, rows - top), 255, max(1, round(em_px * 0.08)))
    picture, _ = camera.print_sheet(rng, camera.paper(rng, (rows, cols)), sheet, em_px)
    return picture


def sparse_sheet(rng, held_out=False):
    """A page with little on it (a title, a chapter's last lines, a note), which gives only a line or a few to go by:
    one to three short blocks far apart, each a heading or one to three lines of print."""
    rows = int(log_uniform(rng, 800, 2400))
    cols = int(rows * log_uniform(rng, 0.4, 1.9))
    em_px = log_uniform(rng, 10, 45) * rows / 1600
    margin = rng.uniform(0.02, 0.12)
    sheet = typeset.Sheet.empty(rows, cols)
    setter = typeset.Typesetter(rng, em_px, held_out, vertical_share=0)
    left = int(cols * margin)
    tops = np.sort(rng.uniform(margin, 0.9, int(rng.integers(1, 4)))) * rows
    for top, bottom in zip(tops, [*tops[1:], rows * (1 - margin)]):
        block = sheet.part(int(top), int(min(bottom, top + em_px * 8)), left, cols - left)
        if rng.random() < 0.3:
            setter.heading(block)
        else:
            setter.paragraph(block, int(rng.integers(1, 4)))
    return camera.print_sheet(rng, camera.paper(rng, (rows, cols)), sheet, em_px)[0]


def uneven_light(rng, picture):
    """Light that falls off towards one side, and the shade of a gutter or a lifted edge along one side."""
    rows, cols = picture.shape[:2]
    light = np.ones((rows, cols), np.float32)
    if rng.random() < 0.35:
        across = rng.uniform(0, 2 * np.pi)
        y, x = np.ogrid[:rows, :cols]
        ramp = (x / cols - 0.5) * np.cos(across) + (y / rows - 0.5) * np.sin(across)
        light *= 1 - rng.uniform(0.2, 0.6) * (ramp - ramp.min()) / np.ptp(ramp)
    if rng.random() < 0.25:
        side = int(rng.integers(4))
        length = cols if side < 2 else rows
        distance = np.arange(length, dtype=np.float32)[::1 if side % 2 == 0 else -1]
        shade = 1 - rng.uniform(0.2, 0.75) * np.exp(-distance / (length * rng.uniform(0.02, 0.2)))
        light *= shade[None, :] if side < 2 else shade[:, None]
    return picture * light[..., None]


def bent(rng, picture):
    """The page with its lines bending gently, as a book's do where the page curls down into the gutter or where a
    sheet lies bowed: the print shifted up or down by an amount that grows towards one side (by up to 3 % of the
    page's height over its last tenth to third) or across the whole page like a shallow arc. The rest of the lines
    keep the page's tilt."""
    rows, cols = picture.shape[:2]
    x = np.arange(cols, dtype=np.float32) / cols
    if rng.random() < 0.7:
        reach = rng.uniform(0.1, 0.35)
        distance = (reach - (x if rng.random() < 0.5 else 1 - x)).clip(0) / reach
        shift = distance ** rng.uniform(1.5, 2.5) * rng.uniform(0.005, 0.03)
    else:
        shift = ((2 * x - 1) ** 2 - 1 / 3) * rng.uniform(0.003, 0.012)
    # Lines near the top and the bottom bend by different amounts, as a curl seen in perspective does.
    y = np.arange(rows, dtype=np.float32)[:, None] / rows
    shift = shift[None, :] * (1 + rng.uniform(-0.6, 0.6) * (2 * y - 1)) * rows * (1 if rng.random() < 0.5 else -1)
    map_x = np.broadcast_to(np.arange(cols, dtype=np.float32)[None, :], (rows, cols))
    map_y = (np.arange(rows, dtype=np.float32)[:, None] + shift).astype(np.float32)
    return cv2.remap(picture, np.ascontiguousarray(map_x), map_y, cv2.INTER_LINEAR, borderMode=cv2.BORDER_REPLICATE)


def tilted_photograph(rng, picture, degrees, wider=True, bend=0.0):
    """The page as the camera sees it once it lies turned so that its lines fall to the right by `degrees`. Without
    `wider`, under the milder light and blur of the first trainings. With chance `bend` its lines bend (`bent`)."""
    if bend and rng.random() < bend:
        picture = bent(rng, picture)
    rows, cols = picture.shape[:2]
    # Lines that fall to the right by `degrees`: the picture turned clockwise.
    turn = cv2.getRotationMatrix2D((cols / 2, rows / 2), -degrees, 1)
    turned = cv2.warpAffine(picture, turn, (cols, rows), flags=cv2.INTER_LINEAR, borderMode=cv2.BORDER_REPLICATE)
    if rng.random() < 0.5:
        # A cut that kept some desk or a dark edge.
        edge = int(rng.uniform(0, 0.04) * cols)
        turned[:, :edge] *= rng.uniform(0.1, 0.6)
    if wider:
        turned = uneven_light(rng, turned)
    return camera.photographed(rng, turned.clip(0, 255), max_blur_px=3 if wider else 2.5)


def mixed_sheet(rng, first_share=0.0, sparse_share=0.0, ends=0.0, small_print=0.0):
    """A page of the whole range (`ends` and `small_print` as for `new_sheet`); with chance `sparse_share` one with
    little on it; with chance `first_share` one of the first trainings' narrower range, which a continuation keeps
    drawing so that what it learnt on them holds. Returns the page and whether it is to be photographed as the whole
    range's pages are."""
    if sparse_share and rng.random() < sparse_share:
        return sparse_sheet(rng), True
    wider = first_share == 0 or rng.random() >= first_share
    return new_sheet(rng, wider=wider, ends=ends, small_print=small_print), wider


def sample(rng, sheets, mirror_share=0.0, bend=0.0):
    """The network's input and label of a page. With chance `mirror_share` the input is mirrored across, up and
    down, or both, as the exported network reads it besides the page itself (`Mirrored`); a mirror one way turns
    the tilt the other way. With chance `bend` the page's lines bend gently (`bent`)."""
    label = int(rng.integers(CLASSES))
    degrees = 5 - STEP_DEGREES * label + rng.uniform(-0.04, 0.04)
    picture, wider = sheets.take()
    image = network_input(tilted_photograph(rng, picture, degrees, wider, bend))
    if mirror_share and rng.random() < mirror_share:
        across, upright = pick(rng, ((True, False), (False, True), (True, True)))
        image = image[::-1 if upright else 1, ::-1 if across else 1].copy()
        label = CLASSES - 1 - label if across != upright else label
    return image, label


def new_batch(rng, sheets, size=24, mirror_share=0.0, bend=0.0):
    samples = [sample(rng, sheets, mirror_share, bend) for _ in range(size)]
    return learning.as_batch([image for image, _ in samples]), torch.tensor([label for _, label in samples])


class Tilt(nn.Module):
    """Oriented stroke detectors over the whole page, pooled, then one score per tenth of a degree."""

    def __init__(self):
        super().__init__()
        widths = (1, 16, 32, 48, 64, 96)
        self.features = nn.Sequential(conv(1, 16, stride=2, kernel=5),
                                      *(conv(a, b, stride=2) for a, b in zip(widths[1:], widths[2:])),
                                      conv(96, 128, kernel=3, dilation=2))
        self.scores = nn.Sequential(nn.AdaptiveAvgPool2d(1), nn.Flatten(), nn.Linear(128, CLASSES))

    def forward(self, image):
        return self.scores(self.features(image))


class Mirrored(nn.Module):
    """The shipped form of `Tilt`: it reads the page and its three mirror images and averages their chances, each
    mirror's scores turned back (a page mirrored one way leans the other way, mirrored both ways it leans alike), so
    that whatever leaning a page's own layout gives it cancels. The mirrors are products with a reversed identity,
    as OpenCV's ONNX reader takes neither a negative slice step nor a gather of many indices."""

    def __init__(self, network):
        super().__init__()
        self.network = network
        self.register_buffer("reversed_side", torch.eye(SIDE_PX).flip(0))
        self.register_buffer("reversed_scores", torch.eye(CLASSES).flip(0))

    def forward(self, image):
        across = image @ self.reversed_side
        upright = (image.transpose(2, 3) @ self.reversed_side).transpose(2, 3)
        both = (across.transpose(2, 3) @ self.reversed_side).transpose(2, 3)
        chances = torch.softmax(self.network(torch.cat([image, across, upright, both])), 1)
        return (chances[0:1] + chances[3:4] + (chances[1:2] + chances[2:3]) @ self.reversed_scores) / 4


def loss_of(scores, labels):
    """Cross-entropy against a target spread over the neighbouring tenths, which are nearly as right."""
    classes = torch.arange(CLASSES, dtype=torch.float32)
    target = torch.exp(-0.5 * ((classes[None] - labels[:, None].float()) / 1.0) ** 2)
    target /= target.sum(1, keepdim=True)
    return -(target * nn.functional.log_softmax(scores, 1)).sum(1).mean()


def export(network, examples):
    """ONNX of the network's `Mirrored` form, whose scores are the output "650", which torch cannot name itself;
    checked against OpenCV."""
    network = Mirrored(network.eval()).eval()
    file = io.BytesIO()
    torch.onnx.export(network.eval(), examples[0], file, opset_version=11, input_names=["image"],
                      output_names=["scores"])
    model = onnx.load_from_string(file.getvalue())
    for node in model.graph.node:
        node.output[:] = ["650" if name == "scores" else name for name in node.output]
    model.graph.output[0].name = "650"
    onnx.checker.check_model(model)
    exported = model.SerializeToString()
    for example in examples:
        loaded = cv2.dnn.readNetFromONNX(np.frombuffer(exported, np.uint8))
        loaded.setInput(example.numpy())
        np.testing.assert_allclose(loaded.forward("650"), network(example).detach().numpy(), rtol=1e-2, atol=1e-2)
    return exported


def main():
    def add_options(parser):
        parser.add_argument("--first-share", type=float, default=0,
                            help="share of the pages drawn from the first trainings' narrower range")
        parser.add_argument("--sparse-share", type=float, default=0, help="share of the pages with little on them")
        parser.add_argument("--ends", type=float, default=0,
                            help="share of the whole range's pages drawn at its ends of shape, narrowest and widest")
        parser.add_argument("--mirror-share", type=float, default=0, help="share of the pages shown mirrored")
        parser.add_argument("--small-print", type=float, default=0,
                            help="share of the whole range's pages of small print set close at its ends of shape")
        parser.add_argument("--bend", type=float, default=0, help="share of the pages whose lines bend gently")

    options, rng = learning.start(__doc__.splitlines()[0], steps=4000, add_options=add_options, minutes=True,
                                   drawers=6)
    network = Tilt()
    drawer = learning.PooledDrawer(options.seed, functools.partial(mixed_sheet, first_share=options.first_share,
                                                                     sparse_share=options.sparse_share,
                                                                     ends=options.ends,
                                                                     small_print=options.small_print),
                                   functools.partial(new_batch, mirror_share=options.mirror_share,
                                                     bend=options.bend), uses=6,
                                   capacity=12)
    learning.fit(network, drawer, loss_of, options, drawers=options.drawers)
    examples = [torch.from_numpy(rng.uniform(-0.5, 0.5, (1, 1, SIDE_PX, SIDE_PX)).astype(np.float32))]
    (options.out / "skcv0003_01.bin").write_bytes(enciphered(export(network, examples)))


if __name__ == "__main__":
    main()
