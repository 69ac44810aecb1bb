"""The two enhancement networks of the image library, layer for layer as skcv_scan/nimbo_rvx builds them, and the
export of their weights in the order in which the library reads them (float32, little-endian, nothing else)."""

import cv2
import numpy as np
import torch
import torch.nn.functional as F
from torch import nn

COLOUR, BLACK_WHITE = "colour", "bw"
CURVE_SIDE = 128


def guidance_maps(grey):
    """The colour network's two maps from an 8-bit grey page, as the library computes them: bright, then dark."""
    page = grey.astype(np.float32)
    rows, cols = page.shape
    small = cv2.resize(page, (cols // 8, rows // 8), interpolation=cv2.INTER_LINEAR)
    grid = small.copy()
    grid[::3, ::3] = 0

    def level(operation):
        total = sum(cv2.morphologyEx(grid, operation, cv2.getStructuringElement(cv2.MORPH_RECT, (side, side)),
                                     borderType=cv2.BORDER_CONSTANT)
                    for side in (15, 11, 7)) * np.float32(1 / 3)
        return cv2.blur(total, (11, 11), borderType=cv2.BORDER_REFLECT_101)

    def spread(value):
        return np.maximum(np.sqrt(np.abs(cv2.blur((small - value) ** 2, (11, 11)))), 60)

    low, high = level(cv2.MORPH_ERODE), level(cv2.MORPH_DILATE)
    low_spread, high_spread = spread(low), spread(high)
    low, high, low_spread, high_spread = (cv2.resize(m, (cols, rows), interpolation=cv2.INTER_LINEAR)
                                          for m in (low, high, low_spread, high_spread))
    above = (page - low) * 60 / (low_spread + 1e-7)
    below = (high - page) * 15 / (high_spread + 1e-7)
    return np.stack([cv2.normalize(below, None, 0, 1, cv2.NORM_MINMAX),
                     cv2.normalize(above, None, 0, 1, cv2.NORM_MINMAX)])


def interp(x, size):
    return F.interpolate(x, size=size, mode="bilinear", align_corners=False)


def piecewise(nodes, x):
    """Each channel's curve through its N nodes at the inputs 0, 1 / (N - 1), …, 1, straight between them; inputs
    outside 0..1 take the nearer end's value. `nodes` is batch × C × N, `x` batch × C × rows × cols."""
    last = nodes.shape[-1] - 1
    position = x.clamp(0, 1) * last
    left = position.detach().floor().clamp(max=last - 1).long()
    along = position - left
    batch, channels, rows, cols = x.shape
    flat = left.view(batch, channels, -1)
    at_left = torch.gather(nodes, 2, flat).view_as(x)
    at_right = torch.gather(nodes, 2, flat + 1).view_as(x)
    return at_left + (at_right - at_left) * along


class Stage(nn.Module):
    def __init__(self, inputs, width, up, final=False, full=False):
        super().__init__()
        self.pointwise = nn.Conv2d(inputs, width, 1)
        if up:
            out = 1 if full else width
            self.resample = nn.ConvTranspose2d(width, out, 4, 2, 1, groups=1 if full else width)
        else:
            self.resample = nn.Conv2d(width, width, 4, 2, 1, groups=width)
        self.norm = nn.BatchNorm2d(width) if up and not final else None


class EnhanceNet(nn.Module):
    def __init__(self, kind):
        super().__init__()
        colour = kind == COLOUR
        self.kind = kind
        self.low_side = 512 if colour else 384
        self.guide_channels = 3 if colour else 1
        self.curve_channels = 5 if colour else 4
        self.curve_nodes = 12 if colour else 8
        widths = (16, 32, 64, 128, 128) if colour else (24, 48, 96, 192, 192)
        gc = self.guide_channels
        self.colour_to_grey = nn.Conv2d(3, 1, 1)
        self.encoder = nn.ModuleList()
        channels = gc
        for width in widths:
            self.encoder.append(Stage(channels, width, up=False))
            channels = width
        self.decoder = nn.ModuleList()
        for i in range(5):
            final = i == 4
            width = (3 if colour else 8) if final else widths[3 - i]
            self.decoder.append(Stage(channels, width, up=True, final=final, full=final and not colour))
            channels = 2 * width
        self.mean_kernel = nn.Parameter(torch.full((1, 1, 3, 3), 1 / 9))
        self.gf1, self.gf2, self.gf3 = nn.Conv2d(2 * gc, 32, 1), nn.Conv2d(32, 32, 1), nn.Conv2d(32, 1, 1)
        hidden = 4 if colour else 2
        self.guide_a, self.guide_b = nn.Conv2d(gc, hidden, 3, 1, 1), nn.Conv2d(hidden, 1, 1)
        self.detail_a, self.detail_slopes_a = nn.Conv2d(gc, 2, 3, 1, 1), nn.PReLU(2)
        self.detail_b, self.detail_slopes_b = nn.Conv2d(2, 4, 3, 1, 1), nn.PReLU(4)
        self.detail_c = nn.Conv2d(4, 1, 1)
        self.to_curve_input = nn.Conv2d(3, 2, 3, 1, 1) if colour else None
        self.curve_convs, self.curve_slopes = nn.ModuleList(), nn.ModuleList()
        channels = self.curve_channels
        for width in (16, 32, 64, 64):
            self.curve_convs.append(nn.Conv2d(channels, width, 3, 2, 0))
            self.curve_slopes.append(nn.PReLU(width))
            channels = width
        self.fc1, self.fc_slopes = nn.Linear(64, 64), nn.PReLU(64)
        self.fc2 = nn.Linear(64, self.curve_channels * self.curve_nodes)
        self.last = nn.Conv2d(self.curve_channels, 3 if colour else 1, 3, 1, 1)
        # Start from straight curves and from the page as it is.
        with torch.no_grad():
            self.fc2.weight.mul_(0.01)
            self.fc2.bias.copy_(torch.linspace(0, 1, self.curve_nodes).repeat(self.curve_channels))
            self.last.weight.mul_(0.1)

    def straighten_colour_curves(self):
        """Starts the colour channels' curves as straight lines again and the last convolution's colour part at zero,
        so that the colour passes as the camera saw it and only the light-following channels change it; the rest of
        the network keeps what it learnt."""
        colour_rows = slice(0, 3 * self.curve_nodes)
        with torch.no_grad():
            self.fc2.weight[colour_rows] *= 0.01
            self.fc2.bias[colour_rows] = torch.linspace(0, 1, self.curve_nodes).repeat(3)
            self.last.weight[:, :3] = 0

    def local_mean(self, x):
        batch, channels, rows, cols = x.shape
        return F.conv2d(x.reshape(batch * channels, 1, rows, cols), self.mean_kernel, padding=1).view_as(x)

    def low_resolution(self, guide):
        x = interp(guide, (self.low_side, self.low_side))
        skips = []
        for stage in self.encoder:
            x = F.leaky_relu(stage.resample(stage.pointwise(x)), 0.2)
            skips.append(x)
        for i, stage in enumerate(self.decoder):
            x = stage.resample(stage.pointwise(x))
            if stage.norm is not None:
                x = F.leaky_relu(torch.cat([stage.norm(x), skips[3 - i]], 1), 0.2)
        return torch.tanh(x)

    def curves(self, blob):
        x = interp(blob, (CURVE_SIDE, CURVE_SIDE)) - 0.5
        for conv, slopes in zip(self.curve_convs, self.curve_slopes):
            x = slopes(conv(x))
        x = self.fc2(self.fc_slopes(self.fc1(x.mean((2, 3)))))
        return x.view(-1, self.curve_channels, self.curve_nodes)

    def forward(self, rgb, maps=None, with_parts=False):
        colour = self.kind == COLOUR
        size = rgb.shape[-2:]
        grey = self.colour_to_grey(rgb)
        guide = torch.cat([grey, maps], 1) if colour else grey
        low_guide = interp(guide, (self.low_side, self.low_side))
        target = self.low_resolution(guide)
        mean_guide, mean_target = self.local_mean(low_guide), self.local_mean(target)
        cov = self.local_mean(low_guide * target) - mean_guide * mean_target
        var = self.local_mean(low_guide * low_guide) - mean_guide * mean_guide
        a = self.gf3(F.relu(self.gf2(F.relu(self.gf1(torch.cat([cov, var], 1))))))
        b = mean_target - a * mean_guide
        full_guide = self.guide_b(F.relu(self.guide_a(guide)))
        detail = self.detail_c(self.detail_slopes_b(self.detail_b(self.detail_slopes_a(self.detail_a(guide)))))
        filtered = interp(a, size) * full_guide + interp(b, size) + detail
        if colour:
            blob = torch.cat([rgb, self.to_curve_input(filtered)], 1)
        else:
            blob = torch.cat([filtered + grey, rgb], 1)
        curves = self.curves(blob)
        curved = piecewise(curves, blob)
        out = self.last(curved)
        if not colour:
            return out
        if with_parts:
            # What the colour channels' curves add, apart from the light-following channels and the bias.
            through_colour = F.conv2d(curved[:, :3], self.last.weight[:, :3], padding=1)
            return out + rgb, curves, through_colour
        return out + rgb

    def weights(self):
        """The tensors in the order in which the library reads them."""
        order = [self.colour_to_grey.weight, self.colour_to_grey.bias]
        for stage in self.encoder:
            order += [stage.pointwise.weight, stage.pointwise.bias, stage.resample.weight, stage.resample.bias]
        for stage in self.decoder:
            order += [stage.pointwise.weight, stage.pointwise.bias, stage.resample.weight, stage.resample.bias]
            if stage.norm is not None:
                order += [stage.norm.running_mean, stage.norm.running_var, stage.norm.weight, stage.norm.bias]
        order += [self.mean_kernel, self.gf1.weight, self.gf1.bias, self.gf2.weight, self.gf2.bias, self.gf3.weight,
                  self.gf3.bias, self.guide_a.weight, self.guide_a.bias, self.guide_b.weight, self.guide_b.bias,
                  self.detail_a.weight, self.detail_a.bias, self.detail_slopes_a.weight, self.detail_b.weight,
                  self.detail_b.bias, self.detail_slopes_b.weight, self.detail_c.weight, self.detail_c.bias]
        if self.to_curve_input is not None:
            order += [self.to_curve_input.weight, self.to_curve_input.bias]
        for conv, slopes in zip(self.curve_convs, self.curve_slopes):
            order += [conv.weight, conv.bias, slopes.weight]
        order += [self.fc1.weight, self.fc1.bias, self.fc_slopes.weight, self.fc2.weight, self.fc2.bias,
                  self.last.weight, self.last.bias]
        return order

    def export(self):
        """The weights as the library builds them in (a .weights file of skcv_scan/nimbo_rvx)."""
        return b"".join(t.detach().float().contiguous().numpy().astype("<f4").tobytes() for t in self.weights())


def page_inputs(bgr):
    """The network's inputs for an 8-bit BGR page, as the library makes them: RGB in 0..1 and, for the colour
    network, the guidance maps."""
    rgb = torch.from_numpy(cv2.cvtColor(bgr, cv2.COLOR_BGR2RGB).astype(np.float32) / 255).permute(2, 0, 1)[None]
    maps = torch.from_numpy(guidance_maps(cv2.cvtColor(bgr, cv2.COLOR_BGR2GRAY)))[None]
    return rgb, maps
