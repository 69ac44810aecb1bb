"""Open books photographed from above and at an angle, with the exact lines of their page edges.

A page is a sheet that leaves the spine at a steep angle and flattens out towards its outer side; its curl differs
between its top and its bottom and from the other page's. Under the pages lie the stack of sheets and the cover. The
scene is seen through a pinhole camera, tilted and turned, and painted by scattering dense samples of every surface
into the picture. Pictures are 8-bit BGR; lines are in pixels of the picture, pixel centres at whole coordinates.
"""

from dataclasses import dataclass

import cv2
import numpy as np

from . import camera, hands, pictures
from .chance import log_uniform, pick, pick_weighted, smooth_field

# The contour network's channels, in its order.
LEFT_TOP, RIGHT_TOP, LEFT_BOTTOM, RIGHT_BOTTOM, LEFT_SIDE, SPINE, RIGHT_SIDE = range(7)
_PROFILE_STEPS = 96


@dataclass
class Spread:
    image: np.ndarray  # 8-bit BGR
    lines: list        # seven polylines (N × 2 float) in the channels' order, or None when there is no book


def _profile(rng, length, rise_degrees, droop_degrees, tau):
    """(X, Z) of a sheet's cross-section from the spine (u = 0) to its outer side (u = 1), by arc length."""
    u = np.linspace(0, 1, _PROFILE_STEPS)
    angle = np.radians(rise_degrees * np.exp(-u / tau) - droop_degrees * u * u)
    step = length / (_PROFILE_STEPS - 1)
    x = np.concatenate([[0], np.cumsum((np.cos(angle[1:]) + np.cos(angle[:-1])) / 2 * step)])
    z = np.concatenate([[0], np.cumsum((np.sin(angle[1:]) + np.sin(angle[:-1])) / 2 * step)])
    return u, x, z, angle


class _Book:
    """The surfaces of an open book in its own frame: X to the right from the spine, Y down the page, Z upward."""

    def __init__(self, rng, steep_share=0.0, thick_share=0.0, pale_block_share=0.0, one_sided_gutter_share=0.0,
                 lit_slope=False, narrow_crease=False, gutter_curl=False):
        self.height = 1.0
        # Whether the tops and bottoms curl into the gutter far more steeply than the page's middle, the block's
        # faces show there and the camera is held by hand (see `_curl_into_gutter`).
        self.gutter_curl = gutter_curl
        width = self.height / rng.uniform(1.2, 1.65)
        rise = rng.uniform(8, 75) if rng.random() < 0.85 else rng.uniform(0, 8)
        if lit_slope:
            # Both pages rise steeply from the spine along their whole height, as a thick book's do.
            rise = rng.uniform(55, 80)
        self.pages = []
        for side in (-1, 1):
            length = width * rng.uniform(0.97, 1.03)
            # The curl at the page's top and at its bottom.
            ends = []
            own_rise = max(0, rise * rng.uniform(0.7, 1.3))
            skew = rng.uniform(-0.35, 0.35) if rng.random() < 0.7 else 0
            droop, tau = rng.uniform(-3, 12), log_uniform(rng, 0.06, 0.6)
            for v in (0, 1):
                end_rise, end_tau = own_rise * (1 + skew * (v - 0.5) * 2), tau
                if steep_share and rng.random() < steep_share:
                    # The page's top or bottom curls steeply into the gutter and flattens soon after.
                    end_rise, end_tau = rng.uniform(50, 85), log_uniform(rng, 0.03, 0.12)
                ends.append(_profile(rng, length, end_rise, droop, end_tau))
            if gutter_curl:
                ends = self._curl_into_gutter(rng, length, own_rise, droop, tau)
            self.pages.append((side, ends))
        outer_z = [min(end[2][-1] for end in ends) for _, ends in self.pages]
        self.desk_z = min(0, *outer_z) - rng.uniform(0.005, 0.08)
        self.cover_margin = rng.uniform(0.006, 0.05) if rng.random() < 0.75 else 0
        # A thick block of sheets whose edges fan out below the top sheet, seen from above as a band of page edges
        # beside the outer side.
        self.fan, self.stack_contrast = 0.0, (0.02, 0.12)
        if thick_share and rng.random() < thick_share:
            self.desk_z -= rng.uniform(0.02, 0.1)
            self.fan, self.stack_contrast = rng.uniform(0.005, 0.04), (0.08, 0.3)
        face_fan = None
        if gutter_curl:
            # A thick block whose top and bottom faces fan out, so that by the curled tops and bottoms the sheets
            # under the top one show as a band of page edges beyond its edge.
            self.desk_z -= rng.uniform(0.02, 0.08)
            self.fan, self.stack_contrast = rng.uniform(0.005, 0.03), (0.08, 0.3)
            face_fan = rng.uniform(0.004, 0.02)
        # How far the top and bottom faces of the block fan out, against the outer face's `fan`; the block's
        # brightness against the paper's and under the light; the darkening of the pages in the gutter.
        self.face_fan, self.stack_shade, self.gutter = self.fan / 2, (0.75, 0.97), (0.05, 0.6)
        if face_fan is not None:
            self.face_fan = face_fan
        self.stack_light = (0.6, 1.0)
        if pale_block_share and rng.random() < pale_block_share:
            # A thick book photographed close up under a lamp: the sheets under the top one step out at the outer
            # side, so the block shows as a wide band almost as bright and as smooth as the page, parted from it by
            # a faint line only, and the gutter casts hardly any shadow. The spine is then a faint step between two
            # bright surfaces as well.
            self.desk_z -= rng.uniform(0.03, 0.1)
            self.fan, self.face_fan = rng.uniform(0.03, 0.09), rng.uniform(0.002, 0.015)
            self.stack_contrast, self.stack_shade, self.gutter = (0.005, 0.03), (0.92, 1.0), (0.0, 0.12)
            self.stack_light = (0.9, 1.05)
        # Which page, if any, is lit right up to the crease while the other darkens into it, and how, each as a
        # depth and a length in shares of the page's width: the lit page's glow by the crease, the other page's
        # broad shade and its deep, narrow one by the crease.
        # How sharply the darkening by the crease ends: 1 fades it out, more ends it in an edge.
        self.lit_side, self.lit_crease, self.crease_hardness = None, None, 1.0
        if narrow_crease:
            # Both pages bright right up to the spine, where they part in a narrow crease darker than either, its
            # sides as crisp as a phone sharpens them: the whole page of a one-page frame then ends in a sharp dark line
            # with a bright page beyond, much as a page's outer side ends beside the desk. The lit page darkens only
            # in the last sliver by the crease.
            self.lit_side = pick(rng, (-1, 1))
            self.lit_glow = (rng.uniform(0, 0.06), log_uniform(rng, 0.005, 0.03))
            self.crease_hardness = rng.uniform(1, 6)
            self.lit_crease = (rng.uniform(0.4, 1.0), log_uniform(rng, 0.001, 0.006))
            self.broad_shade = (rng.uniform(0, 0.06), log_uniform(rng, 0.05, 0.3))
            self.crease_shade = (rng.uniform(0.8, 1.0), log_uniform(rng, 0.002, 0.015))
        elif lit_slope or (one_sided_gutter_share and rng.random() < one_sided_gutter_share):
            # The light falls into the gutter from one side. The page facing it stays bright up to the crease, its
            # slope there even catching more light than the page, so that its edge is sharp; the other page, almost
            # as bright, darkens only in a narrow line at the crease. The spine then looks much like a page's outer
            # side beside a pale block of sheets.
            self.lit_side = pick(rng, (-1, 1))
            self.lit_glow = (rng.uniform(0, 0.1), log_uniform(rng, 0.01, 0.05))
            self.broad_shade = (rng.uniform(0, 0.12), log_uniform(rng, 0.05, 0.3))
            self.crease_shade = (rng.uniform(0.25, 0.85), log_uniform(rng, 0.002, 0.012))

    def _curl_into_gutter(self, rng, length, rise, droop, tau):
        """The cross-sections of a page whose top and bottom both curl steeply into the gutter and flatten soon after,
        while its middle rises as gently as the page's own curl: the top's, the bottom's and the middle's. How far
        from each end the curl reaches down the page (`self.curl_reach`, a share of its height) is drawn per book."""
        self.curl_reach = log_uniform(rng, 0.04, 0.25)
        ends = [_profile(rng, length, rng.uniform(55, 88), droop, log_uniform(rng, 0.02, 0.1)) for _ in range(2)]
        return ends + [_profile(rng, length, min(rise, rng.uniform(0, 35)), droop, tau)]

    def _weights(self, ends, v):
        """How much each cross-section counts at height share v: the top's and the bottom's, in turn, and the middle's
        where the page has one."""
        if len(ends) == 2:
            return [1 - v, v]
        top, bottom = np.exp(-v / self.curl_reach), np.exp(-(1 - v) / self.curl_reach)
        middle = np.clip(1 - top - bottom, 0, None)
        total = top + bottom + middle
        return [top / total, bottom / total, middle / total]

    def page_points(self, page, u, v):
        """(X, Y, Z) of page points at arc share u and height share v, and the slope angle there."""
        side, ends = page
        weights = self._weights(ends, v)
        if len(ends) == 2:
            top, bottom = ends
            pieces = [np.interp(u, top[0], top[i]) * weights[0] + np.interp(u, bottom[0], bottom[i]) * weights[1]
                      for i in (1, 2, 3)]
        else:
            pieces = [sum(np.interp(u, end[0], end[i]) * w for end, w in zip(ends, weights)) for i in (1, 2, 3)]
        x, z, angle = pieces
        return np.stack([side * x, v * self.height, z], -1), angle

    def outer_x(self, page, v):
        side, ends = page
        return side * sum(end[1][-1] * w for end, w in zip(ends, self._weights(ends, v)))

    def lines(self):
        """The seven lines in the book's frame, each a list of 3-D points."""
        left, right = self.pages
        u = np.linspace(0, 1, 80)
        ends = np.array([0.0, 1.0])
        edge = lambda page, v, reverse: self.page_points(page, u[::-1] if reverse else u, np.full_like(u, v))[0]
        # A page curled at its ends only bows at its outer side: that side is followed down the page.
        down = np.linspace(0, 1, 41) if self.gutter_curl else ends
        return [edge(left, 0, True), edge(right, 0, False), edge(left, 1, True), edge(right, 1, False),
                self.page_points(left, np.ones_like(down), down)[0], self.page_points(right, np.zeros(2), ends)[0],
                self.page_points(right, np.ones_like(down), down)[0]]


class _Camera:
    """A pinhole over the book, tilted and turned, whose picture the book fills to some share."""

    def __init__(self, rng, book, size, close_up_share=0.0, one_page_share=0.0, narrow_strip_share=0.0):
        self.size = np.array(size, float)
        # The side of the page that a one-page frame keeps whole, and whether the other page shows as a narrow strip.
        self.kept_side, self.narrow_strip = None, False
        tilt = rng.normal(0, 14) if rng.random() < 0.7 else rng.uniform(-38, 38)
        roll = rng.normal(0, 7) if rng.random() < 0.6 else rng.uniform(-20, 20)
        pan = rng.normal(0, 6)
        self.distance = log_uniform(rng, 1.6, 8)
        if book.gutter_curl:
            # Held by hand over the book: close, tilted steeply from below or above it, turned and panned.
            tilt = pick(rng, (-1, 1)) * rng.uniform(15, 45)
            roll, pan = rng.normal(0, 10), rng.normal(0, 10)
            self.distance = log_uniform(rng, 1.15, 2.5)
        self.rotation = (_rotation(2, np.radians(roll)) @ _rotation(0, np.radians(tilt)) @
                         _rotation(1, np.radians(pan)))
        self.centre = np.array([0, book.height / 2, 0])
        # Scale and place so that the book (with its cover) fills a share of the picture.
        corners = []
        for page in book.pages:
            for v in (0.0, 1.0):
                corners.append([book.outer_x(page, v), v * book.height, book.desk_z])
                corners.append(book.page_points(page, np.array([0.0, 0.3, 1.0]), np.full(3, v))[0])
        corners = np.vstack([np.atleast_2d(c) for c in corners])
        self.scale, self.shift = 1.0, np.zeros(2)
        projected = self.project(corners)
        low, high = projected.min(0), projected.max(0)
        if rng.random() < close_up_share:
            if one_page_share and rng.random() < one_page_share:
                self._frame_one_page(rng, book, narrow_strip_share)
                return
            # Close to one page: the book overfills the picture, and the other page runs off its side.
            page_width = abs(book.outer_x(book.pages[1], 0.5))
            aim = self.project(np.array([[rng.uniform(-0.75, 0.75) * page_width, book.height * rng.uniform(0.4, 0.6),
                                          0]]))[0]
            self.scale = rng.uniform(1.0, 1.6) * min(self.size / (high - low))
            self.shift = self.size * rng.uniform(0.4, 0.6, 2) - aim * self.scale
            return
        fill = rng.uniform(0.55, 0.97) if rng.random() < 0.85 else rng.uniform(0.35, 0.55)
        self.scale = fill * min(self.size / (high - low))
        room = self.size - (high - low) * self.scale
        at = room * rng.uniform(0.1, 0.9, 2) if rng.random() < 0.8 else room / 2
        self.shift = at - low * self.scale

    def _frame_one_page(self, rng, book, narrow_strip_share=0.0):
        """As a phone photographs one page: that page fills most of the picture with its outer side and the block of
        sheets under it in view, the spine is seen, and the other page runs off the picture's side. On one picture
        in four the page's top or bottom runs off too; on `narrow_strip_share` of them the other page shows only as a
        narrow strip between the spine and the picture's side."""
        keep = book.pages[rng.integers(2)]
        self.kept_side = keep[0]
        u, v = np.array([0.0, 0.15, 0.4, 0.7, 1.0]), np.array([0.0, 1.0])
        uu, vv = np.meshgrid(u, v)
        points = [book.page_points(keep, uu.ravel(), vv.ravel())[0]]
        points.append([[book.outer_x(keep, end), end * book.height, book.desk_z] for end in (0.0, 1.0)])
        projected = self.project(np.vstack(points))
        low, high = projected.min(0), projected.max(0)
        height_share = rng.uniform(0.95, 1.25) if rng.random() < 0.25 else rng.uniform(0.7, 0.97)
        width_share = rng.uniform(0.6, 0.97)
        self.scale = min(self.size[1] * height_share / (high - low)[1], self.size[0] * width_share / (high - low)[0])
        low, high = low * self.scale, high * self.scale
        room = self.size - (high - low)
        # The outer side's margin is a part of the room beside the page; the rest, on the spine's side, shows the
        # other page.
        outer_margin = room[0] * rng.uniform(0.02, 0.6)
        x = self.size[0] - outer_margin - high[0] if keep[0] > 0 else outer_margin - low[0]
        y = room[1] * rng.uniform(0.15, 0.85) - low[1]
        if narrow_strip_share and rng.random() < narrow_strip_share:
            # Bright and mostly its blank margin, such a strip looks much like a pale block of sheets beside a
            # page's outer side, the spine like that side.
            strip = self.size[0] * rng.uniform(0.02, 0.2)
            outer_margin = max(room[0] - strip, room[0] * 0.02)
            x = self.size[0] - outer_margin - high[0] if keep[0] > 0 else outer_margin - low[0]
            self.narrow_strip = True
        self.shift = np.array([x, y])

    def project(self, points):
        return self.seen(points)[0]

    def seen(self, points):
        """Where the points fall in the picture, and how far they lie from the camera."""
        local = (np.asarray(points) - self.centre) @ self.rotation.T
        depth = self.distance - local[..., 2]
        return local[..., :2] / depth[..., None] * self.scale + self.shift, depth


def _rotation(axis, angle):
    c, s = np.cos(angle), np.sin(angle)
    i, j = [k for k in range(3) if k != axis]
    m = np.eye(3)
    m[i, i], m[i, j], m[j, i], m[j, j] = c, -s, s, c
    return m


def _scatter(picture, seen, colours, nearest, behind=0.0):
    """Paints each sample into the pixel it falls in, where it lies nearer the camera than what `nearest` (the
    depth of what each pixel shows) holds: a page that curls up by the spine hides what lies behind it, whichever
    was painted first. `behind` counts the samples that much farther, so that a surface that meets another along an
    edge stays under it there. On a tie the later sample wins. Returns the pixels that samples fell in."""
    rows, cols = picture.shape[:2]
    xy, depth = seen
    depth = depth + behind
    x, y = np.rint(xy[..., 0]).astype(np.int32).ravel(), np.rint(xy[..., 1]).astype(np.int32).ravel()
    inside = (x >= 0) & (x < cols) & (y >= 0) & (y < rows)
    x, y, depth = x[inside], y[inside], depth.ravel()[inside].astype(np.float32)
    colours = colours.reshape(-1, picture.shape[2])[inside]
    # Farthest first, so that of the samples in one pixel the nearest is painted last.
    order = np.argsort(-depth, kind="stable")
    x, y, depth, colours = x[order], y[order], depth[order], colours[order]
    shown = depth <= nearest[y, x] * np.float32(1 + 1e-6)
    picture[y[shown], x[shown]] = colours[shown]
    nearest[y[shown], x[shown]] = depth[shown]
    covered = np.zeros((rows, cols), np.uint8)
    covered[y, x] = 1
    return covered


def _grid_for(cam, corner_points, oversample=1.6):
    """How many samples along each of a surface's two directions keep it free of holes."""
    p = cam.project(corner_points)
    across = max(np.linalg.norm(p[1] - p[0]), np.linalg.norm(p[3] - p[2]))
    down = max(np.linalg.norm(p[2] - p[0]), np.linalg.norm(p[3] - p[1]))
    return int(across * oversample) + 2, int(down * oversample) + 2


def _fill_holes(picture, covered):
    """Fills single missed pixels inside a painted surface with the mean of their painted neighbours."""
    closed = cv2.morphologyEx(covered, cv2.MORPH_CLOSE, np.ones((3, 3), np.uint8))
    holes = (closed > 0) & (covered == 0)
    if holes.any():
        weight = cv2.blur(covered.astype(np.float32), (3, 3))
        summed = cv2.blur(picture * covered[..., None], (3, 3))
        picture[holes] = summed[holes] / np.maximum(weight[holes], 1e-6)[:, None]
    return closed


def _held_out_background(rng, shape):
    """Backgrounds that training never sees: tiles, a pile of loose sheets, and a smooth two-colour gradient."""
    rows, cols = shape
    kind = pick(rng, ("tiles", "sheets", "gradient"))
    base = rng.uniform(20, 220, 3)
    picture = np.full((rows, cols, 3), base, np.float32)
    if kind == "tiles":
        step = int(rng.uniform(30, 120) * max(rows, cols) / 640)
        grout = (base * rng.uniform(0.4, 1.4)).clip(0, 255).tolist()
        for x in range(int(rng.uniform(0, step)), cols, step):
            cv2.line(picture, (x, 0), (x, rows), grout, max(1, step // 20))
        for y in range(int(rng.uniform(0, step)), rows, step):
            cv2.line(picture, (0, y), (cols, y), grout, max(1, step // 20))
    elif kind == "sheets":
        for _ in range(rng.integers(3, 9)):
            centre = rng.uniform(0, (cols, rows))
            size = rng.uniform(0.1, 0.4, 2) * (cols, rows)
            box = cv2.boxPoints((centre.tolist(), size.tolist(), rng.uniform(0, 180)))
            cv2.fillConvexPoly(picture, box.astype(np.int32), rng.uniform(170, 255, 3).tolist())
    else:
        yy, xx = np.mgrid[0:rows, 0:cols].astype(np.float32)
        share = (xx / cols * rng.uniform(-1, 1) + yy / rows * rng.uniform(-1, 1))[..., None]
        picture = picture + share * (rng.uniform(20, 220, 3) - base).astype(np.float32)
    return picture * (1 + smooth_field(rng, shape, 3) * 0.03)[..., None]


def _background(rng, shape, held_out=False):
    if held_out:
        return _held_out_background(rng, shape)
    rows, cols = shape
    kind = pick_weighted(rng, {"desk": 3, "cloth": 2.5, "bed": 1.5, "clutter": 1.5, "dark": 1})
    if kind == "desk":
        return hands._desk(rng, shape)
    if kind == "dark":
        return np.full((rows, cols, 3), rng.uniform(0, 40), np.float32) + smooth_field(rng, shape, 30, 3) * 4
    base = rng.uniform(30, 235, 3)
    if kind == "clutter":
        picture = pictures.photograph(rng, rows, cols).astype(np.float32)
        return picture * rng.uniform(0.5, 1.1)
    picture = np.full((rows, cols, 3), base, np.float32)
    if rng.random() < 0.5:
        # A print of stripes or checks.
        period = rng.uniform(6, 60)
        angle = rng.uniform(0, np.pi)
        yy, xx = np.mgrid[0:rows, 0:cols].astype(np.float32)
        wave = np.sin((xx * np.cos(angle) + yy * np.sin(angle)) / period * 2 * np.pi)
        if rng.random() < 0.5:
            wave = wave * np.sin((-xx * np.sin(angle) + yy * np.cos(angle)) / period * 2 * np.pi)
        other = rng.uniform(30, 235, 3)
        share = (wave > rng.uniform(-0.5, 0.5)).astype(np.float32)[..., None]
        picture = picture * share + other.astype(np.float32) * (1 - share)
    folds = smooth_field(rng, shape, rng.uniform(40, 160) if kind == "bed" else rng.uniform(60, 300))
    depth = rng.uniform(0.1, 0.35) if kind == "bed" else rng.uniform(0.02, 0.12)
    picture *= (1 + folds * depth)[..., None]
    picture *= (1 + smooth_field(rng, shape, 2) * rng.uniform(0, 0.05))[..., None]
    return picture


def _quad(rng, centre, width, height, turn):
    """The corners of a sheet lying on the desk, seen a little in perspective: clockwise from its top left."""
    c, s = np.cos(turn), np.sin(turn)
    half = np.array([[-1, -1], [1, -1], [1, 1], [-1, 1]]) * [width / 2, height / 2]
    corners = half @ np.array([[c, s], [-s, c]]) + centre
    return (corners + rng.normal(0, 0.03 * min(width, height), (4, 2))).astype(np.float32)


def _lay(picture, image, corners, shade):
    """Lays the 8-bit `image` onto the float `picture` within `corners`, under a soft shadow."""
    rows, cols = picture.shape[:2]
    h, w = image.shape[:2]
    matrix = cv2.getPerspectiveTransform(np.float32([[0, 0], [w - 1, 0], [w - 1, h - 1], [0, h - 1]]), corners)
    shadow = np.zeros((rows, cols), np.float32)
    cv2.fillConvexPoly(shadow, np.round((corners + shade[:2]) * 4).astype(np.int32), 1.0, cv2.LINE_AA, 2)
    shadow = cv2.GaussianBlur(shadow, (0, 0), max(1.0, shade[2]))
    picture *= (1 - shadow * shade[3])[..., None]
    laid = cv2.warpPerspective(image.astype(np.float32), matrix, (cols, rows), flags=cv2.INTER_LINEAR)
    mask = cv2.warpPerspective(np.ones((h, w), np.float32), matrix, (cols, rows), flags=cv2.INTER_LINEAR)
    picture[:] = picture * (1 - mask[..., None]) + laid * mask[..., None]


def _things_beside(rng, picture, pages):
    """Page-like things on the desk that are not the book: loose printed sheets, ruled sheets of a notebook, piles of
    sheets and closed books, in the picture or running off it. The book is painted over them."""
    rows, cols = picture.shape[:2]
    for _ in range(pick_weighted(rng, {1: 3, 2: 2, 3: 1})):
        kind = pick_weighted(rng, {"printed": 3, "ruled": 1.5, "pile": 1, "closed": 1.5})
        height = rows * rng.uniform(0.2, 0.9)
        width = height * rng.uniform(0.6, 0.85)
        centre = rng.uniform([-0.1 * cols, -0.1 * rows], [1.1 * cols, 1.1 * rows])
        turn = rng.normal(0, 0.25) if rng.random() < 0.7 else rng.uniform(0, np.pi)
        shade = [rng.normal(0, 2), rng.uniform(0, 4), rng.uniform(1, 6), rng.uniform(0.1, 0.45)]
        paper = np.array(pick_weighted(rng, camera._PAPERS), float) * rng.uniform(0.75, 1.0)
        if kind == "closed":
            # A closed book: its cover, and the edges of its sheets along one or two sides.
            cover = np.full((64, 48, 3), rng.uniform(10, 230, 3), np.float32)
            block = max(2, int(rng.uniform(0.03, 0.12) * 48))
            cover[:, -block:] = paper * rng.uniform(0.75, 0.95)
            cover[:, -block:] *= (1 - np.abs(rng.standard_normal(block)) * 0.05)[None, :, None]
            if rng.random() < 0.5:
                cover[-block:, :] = paper * rng.uniform(0.75, 0.95)
            _lay(picture, cover.clip(0, 255), _quad(rng, centre, width, height, turn), shade)
            continue
        for index in range(int(rng.integers(2, 6)) if kind == "pile" else 1):
            if kind == "ruled":
                sheet = np.full((int(height), int(width), 3), paper, np.float32)
                step = height / rng.uniform(18, 40)
                line = (np.array(pick(rng, camera._COLOURED_INKS), float) * 0.4 + paper * 0.6).tolist()
                for y in np.arange(rng.uniform(2, 5) * step, height - step, step):
                    cv2.line(sheet, (0, int(y)), (int(width), int(y)), line, 1)
            else:
                sheet = pages.take().astype(np.float32) * (paper / 255)
            offset = rng.normal(0, 0.03 * height, 2) * index
            _lay(picture, sheet.clip(0, 255), _quad(rng, centre + offset, width, height, turn + rng.normal(0, 0.05)),
                 shade)


def _stack_texture(rng, count, colour, contrast=(0.02, 0.12)):
    """Colours of the stacked sheets' edges, from the top sheet down."""
    shade = 1 - np.abs(rng.standard_normal(count)) * rng.uniform(*contrast)
    return np.clip(colour[None] * shade[:, None], 0, 255)


def _paint_stack(rng, picture, nearest, cam, book, paper_colour, light):
    """The faces of the page block under the top sheets: the outer sides and the top and bottom faces."""
    colour = paper_colour * rng.uniform(*book.stack_shade)
    # The block meets the top sheet along its edges, where the sheet must stay on top: about three pixels of depth.
    behind = 3 * cam.distance / cam.scale
    for page in book.pages:
        side = page[0]
        # Outer face: the outer side line, from the top sheet's height down to the desk.
        top_points = book.page_points(page, np.ones(2), np.array([0.0, 1.0]))[0]
        n_along, n_down = _grid_for(cam, np.array([top_points[0], top_points[1],
                                                    [top_points[0][0], 0, book.desk_z],
                                                    [top_points[1][0], book.height, book.desk_z]]))
        n_down = max(n_down, 4)
        v = np.linspace(0, 1, n_along)
        s = np.linspace(0, 1, n_down)
        vv, ss = np.meshgrid(v, s)
        surface, _ = book.page_points(page, np.ones_like(vv), vv)
        points = surface.copy()
        points[..., 2] = surface[..., 2] * (1 - ss) + book.desk_z * ss
        points[..., 0] += side * ss * (book.cover_margin * rng.uniform(0, 0.5) + book.fan)
        stripes = _stack_texture(rng, n_down, colour, book.stack_contrast)[:, None, :].repeat(n_along, 1) * light
        _scatter(picture, cam.seen(points), stripes.astype(np.float32), nearest, behind)
        # Top and bottom faces: the edge of the sheet, from its height down to the desk.
        for v_face in (0.0, 1.0):
            along_points = book.page_points(page, np.array([0.0, 1.0]), np.full(2, v_face))[0]
            n_u, _ = _grid_for(cam, np.array([along_points[0], along_points[1], along_points[0], along_points[1]]))
            u = np.linspace(0, 1, max(n_u, 4))
            uu, ss = np.meshgrid(u, s)
            surface, _ = book.page_points(page, uu, np.full_like(uu, v_face))
            points = surface.copy()
            points[..., 2] = surface[..., 2] * (1 - ss) + book.desk_z * ss
            points[..., 1] += (v_face * 2 - 1) * ss * (book.cover_margin * rng.uniform(0, 0.4) + book.face_fan)
            stripes = _stack_texture(rng, n_down, colour * rng.uniform(0.85, 1), book.stack_contrast)
            stripes = stripes[:, None, :].repeat(len(u), 1)
            _scatter(picture, cam.seen(points), (stripes * light).astype(np.float32), nearest, behind)


def _paint_cover(rng, picture, cam, book):
    if not book.cover_margin:
        return
    m = book.cover_margin
    left, right = book.outer_x(book.pages[0], 0.5) - m, book.outer_x(book.pages[1], 0.5) + m
    corners = np.array([[left, -m, book.desk_z], [right, -m, book.desk_z], [left, book.height + m, book.desk_z],
                        [right, book.height + m, book.desk_z]])
    polygon = cam.project(corners)[[0, 1, 3, 2]]
    colour = hands.skin_colour(rng) if rng.random() < 0.2 else rng.uniform(10, 230, 3)
    cv2.fillConvexPoly(picture, np.round(polygon * 8).astype(np.int32), colour.tolist(), cv2.LINE_AA, 3)


def _inside_edges(cam, book, page, u, v):
    """The sample grid of a page, its top, bottom and outer edges pulled in by half a pixel of the picture.

    A scattered sample paints the whole pixel it falls in, so a surface sampled up to its edge covers every pixel whose
    centre lies within half a pixel outside it. Pulled in, the painted edge falls on the true line on average. The
    spine side is left as it is: the two pages meet there, and pulled in, they would leave a gap between them."""
    step = 1e-3

    def pixels_per_share(us, vs, du, dv):
        near = cam.project(book.page_points(page, us, vs)[0])
        far = cam.project(book.page_points(page, us + du, vs + dv)[0])
        return np.maximum(np.linalg.norm(far - near, axis=-1) / step, 1e-6)

    ends = np.ones_like(u)
    v_top = np.minimum(0.5 / pixels_per_share(u, 0 * ends, 0, step), 0.25)
    v_bottom = 1 - np.minimum(0.5 / pixels_per_share(u, ends, 0, -step), 0.25)
    u_outer = 1 - np.minimum(0.5 / pixels_per_share(np.ones_like(v), v, -step, 0), 0.25)
    uu = u[None, :] * u_outer[:, None]
    vv = v_top[None, :] + (v_bottom - v_top)[None, :] * v[:, None]
    return uu, vv


def _paint_pages(rng, picture, nearest, cam, book, pages, paper_colour, light_dir, light_strength):
    gutter = rng.uniform(*book.gutter)
    gutter_tau = log_uniform(rng, 0.01, 0.08)
    for page in book.pages:
        side = page[0]
        texture = pages.take().astype(np.float32)
        corners, _ = book.page_points(page, np.array([0.0, 1.0, 0.0, 1.0]), np.array([0.0, 0.0, 1.0, 1.0]))
        n_u, n_v = _grid_for(cam, corners)
        # Steep slopes near the spine are seen edge-on: more samples there.
        n_u = int(n_u * 1.3)
        u = np.linspace(0, 1, n_u) ** rng.uniform(1, 1.3)
        v = np.linspace(0, 1, n_v)
        uu, vv = _inside_edges(cam, book, page, u, v)
        points, angle = book.page_points(page, uu, vv)
        tex_x = (uu if side > 0 else 1 - uu) * (texture.shape[1] - 1)
        tex_y = vv * (texture.shape[0] - 1)
        colours = cv2.remap(texture, tex_x.astype(np.float32), tex_y.astype(np.float32), cv2.INTER_LINEAR,
                            borderMode=cv2.BORDER_REPLICATE)
        normal = np.stack([-side * np.sin(angle), np.zeros_like(angle), np.cos(angle)], -1)
        lambert = np.clip(normal @ light_dir, 0, 1)
        shade = (1 - light_strength) + light_strength * lambert
        if book.lit_side is None:
            shade *= 1 - gutter * np.exp(-uu / gutter_tau)
        elif side == book.lit_side:
            shade *= 1 + book.lit_glow[0] * np.exp(-uu / book.lit_glow[1])
            if book.lit_crease is not None:
                shade *= 1 - book.lit_crease[0] * np.exp(-(uu / book.lit_crease[1]) ** book.crease_hardness)
        else:
            shade *= 1 - book.broad_shade[0] * np.exp(-uu / book.broad_shade[1])
            shade *= 1 - book.crease_shade[0] * np.exp(-(uu / book.crease_shade[1]) ** book.crease_hardness)
        colours = colours * (paper_colour / 255)[None, None] * shade[..., None]
        covered = _scatter(picture, cam.seen(points), colours.astype(np.float32), nearest)
        _fill_holes(picture, covered)


def _thumbs(rng, picture, cam, book):
    count = pick_weighted(rng, {0: 5, 1: 2.5, 2: 2.5})
    thumb_px = max(picture.shape[:2]) * log_uniform(rng, 0.025, 0.06)
    for index in rng.permutation(2)[:count]:
        page = book.pages[index]
        v = rng.uniform(0.15, 0.95) if rng.random() < 0.8 else rng.choice([0.02, 0.98])
        where, _ = book.page_points(page, np.array([rng.uniform(0.8, 0.97)]), np.array([v]))
        tip = cam.project(where)[0]
        outward = cam.project(book.page_points(page, np.array([1.2]), np.array([v]))[0])[0] - tip
        angle = np.arctan2(-outward[1], -outward[0]) + rng.normal(0, 0.35)
        hands._Hand(rng, tip, angle, thumb_px).paint(picture)


def _side_light(rng, picture):
    rows, cols = picture.shape[:2]
    angle = rng.uniform(0, 2 * np.pi)
    yy, xx = np.mgrid[0:rows, 0:cols].astype(np.float32)
    ramp = (xx / cols - 0.5) * np.cos(angle) + (yy / rows - 0.5) * np.sin(angle)
    light = 1 + ramp * rng.uniform(0, 0.9)
    if rng.random() < 0.3:
        # A soft shadow, of the photographer or the phone.
        shadow = np.zeros((rows, cols), np.float32)
        centre = rng.uniform(0, (cols, rows)).astype(int)
        axes = (int(cols * rng.uniform(0.1, 0.4)), int(rows * rng.uniform(0.1, 0.5)))
        cv2.ellipse(shadow, centre.tolist(), axes, rng.uniform(0, 180), 0, 360, 1, -1)
        shadow = cv2.GaussianBlur(shadow, (0, 0), max(axes) * rng.uniform(0.1, 0.4))
        light *= 1 - shadow * rng.uniform(0.1, 0.45)
    return picture * light[..., None]


def _photographed(rng, picture, max_blur_px, sharpened_share):
    if sharpened_share and rng.random() < sharpened_share:
        return camera.sharpened(rng, picture)
    return camera.photographed(rng, picture, max_blur_px)


def add_drawing_options(parser, one_page_of="the pictures"):
    """Adds the options that choose how often a book is drawn curled steeply, framed as a phone frames one page, with
    a thick block of sheets or with a pale one, with one page lit up to the crease, with that page's steep slope
    facing a lamp beyond the spine, or with both pages bright up to a narrow dark crease, how often a one-page frame
    shows the other page as a narrow strip, and how often a picture is sharpened as a phone sharpens it: the shares
    `book_photo` takes."""
    parser.add_argument("--steep", type=float, default=0.0,
                        help="share of the pages' tops and bottoms that curl steeply into the gutter")
    parser.add_argument("--one-page", type=float, default=0.0, metavar="SHARE",
                        help=f"share of {one_page_of} framed as a phone frames one page: that page whole, the spine "
                             "in view, the other page running off the side")
    parser.add_argument("--thick", type=float, default=0.0, metavar="SHARE",
                        help="share of the books whose thick block of sheets fans out at their outer sides")
    parser.add_argument("--pale-block", type=float, default=0.0, metavar="SHARE",
                        help="share of the books whose thick block shows beside the outer side as a wide band almost "
                             "as bright as the page, with a gutter that casts hardly any shadow")
    parser.add_argument("--one-sided-gutter", type=float, default=0.0, metavar="SHARE",
                        help="share of the books whose gutter shades one page only: the other is lit right up to a "
                             "narrow dark crease, where its edge is sharp")
    parser.add_argument("--lit-slope", type=float, default=0.0, metavar="SHARE",
                        help="share of the books whose pages rise steeply from the spine, with a gutter that shades "
                             "one page only, lit from a lamp beyond the spine so that the lit page's slope faces it; "
                             "in a one-page frame the page kept whole is the lit one")
    parser.add_argument("--narrow-crease", type=float, default=0.0, metavar="SHARE",
                        help="share of the books whose pages both stay bright right up to a narrow crease much darker "
                             "than either; in a one-page frame the page kept whole is the one lit to the last")
    parser.add_argument("--narrow-strip", type=float, default=0.0, metavar="SHARE",
                        help="share of the one-page frames whose other page shows only as a narrow strip between the "
                             "spine and the picture's side, the page kept whole bright up to the spine")
    parser.add_argument("--bare-strip", type=float, default=0.0, metavar="SHARE",
                        help="share of the narrow-strip frames drawn without any gutter shade: both pages bright right "
                             "up to the crease")
    parser.add_argument("--gutter-curl", type=float, default=0.0, metavar="SHARE",
                        help="share of the books whose pages' tops and bottoms both curl steeply into the gutter while "
                             "their middles rise gently, with the block's faces showing there as bands of page edges, "
                             "photographed close by a hand-held camera, steeply tilted and turned")
    parser.add_argument("--sharpened", type=float, default=0.0, metavar="SHARE",
                        help="share of the pictures as a phone gives them: crisp, sharpened by unsharp masks with "
                             "their halos and amplified noise, then JPEG")


def book_photo(rng, pages, size, held_out=False, empty_share=0.05, close_up_share=0.0, steep_share=0.0,
               one_page_share=0.0, things_share=0.0, thick_share=0.0, pale_block_share=0.0,
               one_sided_gutter_share=0.0, lit_slope_share=0.0, narrow_crease_share=0.0, sharpened_share=0.0,
               narrow_strip_share=0.0, gutter_curl_share=0.0, bare_strip_share=0.0):
    """A photograph of an open book, `size` = (columns, rows), or of a scene without one. `held_out` draws the
    background from kinds that training never sees; `steep_share` of the pages' tops and bottoms curl steeply into
    the gutter; `one_page_share` of the close-ups (`close_up_share`) frame one page as a phone does; `things_share`
    of the pictures have loose sheets and other page-like things beside the book (never with `held_out`);
    `thick_share` of the books show a thick block of sheets fanning out at their outer sides; `pale_block_share` of
    them a thick block as bright as the pages, wide at the outer side, and a gutter without shadow;
    `one_sided_gutter_share` of them one page lit up to the crease and the other darkening into it;
    `lit_slope_share` of them pages rising steeply from the spine and a gutter lit so from a lamp beyond the spine,
    on the slope of the page that a one-page frame keeps whole; `narrow_crease_share` of them both pages bright up
    to a narrow dark crease; `sharpened_share` of the pictures come crisp and sharpened, as from a phone;
    `narrow_strip_share` of the one-page frames show the other page as a narrow strip only, with a faint gutter,
    and `bare_strip_share` of those with none, neither page shaded by the crease; `gutter_curl_share` of the books have tops and bottoms curling steeply into the gutter above gently curled
    middles, the block's faces showing there, under a hand-held camera's steep perspective."""
    cols, rows = size
    picture = _background(rng, (rows, cols), held_out)
    if things_share and not held_out and rng.random() < things_share:
        _things_beside(rng, picture, pages)
    if rng.random() < empty_share:
        if rng.random() < 0.5:
            hands._Hand(rng, rng.uniform(0, (cols, rows)), rng.uniform(0, 7), max(size) * 0.04).paint(picture)
        picture = _side_light(rng, picture)
        return Spread(_photographed(rng, picture.clip(0, 255), 2.0, sharpened_share), None)
    lit_slope = bool(lit_slope_share) and rng.random() < lit_slope_share
    narrow_crease = not lit_slope and bool(narrow_crease_share) and rng.random() < narrow_crease_share
    gutter_curl = bool(gutter_curl_share) and rng.random() < gutter_curl_share
    book = _Book(rng, steep_share, thick_share, pale_block_share, one_sided_gutter_share, lit_slope, narrow_crease,
                 gutter_curl)
    cam = _Camera(rng, book, size, close_up_share, one_page_share, narrow_strip_share)
    if (lit_slope or narrow_crease) and cam.kept_side is not None:
        book.lit_side = cam.kept_side
    bare_strip = False
    if cam.narrow_strip:
        # The page kept whole stays bright up to the spine, as the strip beyond it does; a bare strip has no gutter
        # shade at all, on either page, so that only the crease's fold parts the page from the strip.
        bare_strip = bool(bare_strip_share) and rng.random() < bare_strip_share
        book.gutter = (0.0, 0.0) if bare_strip else (0.0, 0.1)
    paper_colour = np.array(pick_weighted(rng, camera._PAPERS), float) + rng.normal(0, 4, 3)
    if rng.random() < 0.25:
        paper_colour *= [rng.uniform(0.7, 0.92), rng.uniform(0.85, 0.97), 1]
    light_dir = np.array([rng.normal(0, 0.6), rng.normal(0, 0.4), 1.0])
    if lit_slope:
        # The lamp stands beyond the spine: the lit page's slope faces it, the other page's turns away.
        light_dir[0] = -book.lit_side * rng.uniform(0.4, 1.5)
    light_dir /= np.linalg.norm(light_dir)
    if bare_strip:
        book.lit_side = None
    light_strength = rng.uniform(0.1, 0.6)
    _paint_cover(rng, picture, cam, book)
    nearest = np.full((rows, cols), np.inf, np.float32)
    _paint_stack(rng, picture, nearest, cam, book, paper_colour, rng.uniform(*book.stack_light))
    _paint_pages(rng, picture, nearest, cam, book, pages, paper_colour, light_dir, light_strength)
    if rng.random() < 0.5:
        _thumbs(rng, picture, cam, book)
    picture = _side_light(rng, picture)
    picture *= rng.normal(1, 0.03, 3).astype(np.float32)
    image = _photographed(rng, picture.clip(0, 255).astype(np.float32), log_uniform(rng, 0.5, 2.5), sharpened_share)
    lines = [cam.project(line) for line in book.lines()]
    return Spread(image, lines)


def flipped(spread):
    """The same scene mirrored left to right."""
    cols = spread.image.shape[1]
    image = spread.image[:, ::-1].copy()
    if spread.lines is None:
        return Spread(image, None)
    order = [RIGHT_TOP, LEFT_TOP, RIGHT_BOTTOM, LEFT_BOTTOM, RIGHT_SIDE, SPINE, LEFT_SIDE]
    return Spread(image, [np.stack([cols - 1 - spread.lines[k][:, 0], spread.lines[k][:, 1]], 1) for k in order])
