"""Bare hands holding a book or a sheet, as an overhead camera sees them."""

from dataclasses import dataclass

import cv2
import numpy as np

from . import camera, pictures, typeset
from .chance import log_uniform, pick, pick_weighted, smooth_field

# BGR, from very light to very dark.
_SKIN_TONES = np.array([(195, 208, 245), (160, 182, 230), (125, 158, 212), (95, 130, 185), (68, 98, 150), (42, 60, 98)])
_SUBPIXEL_BITS = 3


@dataclass
class DeskScene:
    image: np.ndarray  # 8-bit BGR
    hands: list        # a bool mask for each hand's bare skin
    nails: list        # and the part of it that is nail
    kinds: list        # and its pose, and whether its nails are varnished
    paper: np.ndarray  # bool
    close_up: bool     # the paper fills the picture


def skin_colour(rng):
    at = rng.uniform(0, len(_SKIN_TONES) - 1)
    tone = np.array([np.interp(at, range(len(_SKIN_TONES)), channel) for channel in _SKIN_TONES.T])
    return tone * rng.normal(1, (0.06, 0.025, 0.02))


def _limbs(rng, pose):
    """(fingers, the rest), each a list of (from, to, radius, radius).

    The unit is a thumb's width. The leading fingertip is at the origin and the arm runs towards negative x.
    """
    length, palm_y = rng.uniform(2.4, 4), rng.uniform(0, 1.3)
    joint = (-length / 2, rng.normal(0, 0.15))
    fingers = [(joint, (-0.45, 0), rng.uniform(0.48, 0.58), rng.uniform(0.42, 0.5))]
    rest = [((-length - 0.5, palm_y / 3), joint, rng.uniform(0.5, 0.85), 0.5)]
    palm, palm_radius = np.array([-length - 1.2, palm_y]), rng.uniform(1.1, 1.7)
    if pose != "thumb":
        palm[1], palm_radius, spread = 0.9, 1.8, rng.uniform(0, 0.4)
        for index, reach in ((1, 0.1), (2, -0.3), (3, -1.1)):
            curled = pose == "pointing" and (index > 1 or rng.random() < 0.6)
            tip = (-length + 0.9 if curled else reach - 0.4, index * (0.85 + spread))
            fingers.append(((-length - 0.4, index * 0.72), tip, 0.48, 0.38))
        fingers.append((palm - (1.2, 1), palm + (rng.uniform(0.5, 1.6), -rng.uniform(2, 3.2)), 0.75, 0.45))
    elif rng.random() < 0.5:
        rest.append((palm, palm + (rng.uniform(0.8, 1.8), rng.uniform(0.8, 1.8)), palm_radius, 0.6))
    wrist, bend = palm - (rng.uniform(1.5, 2.5), 0), rng.normal(0.1, 0.3)
    rest.append((palm, wrist, palm_radius, rng.uniform(1, 1.35)))
    rest.append((wrist, wrist + 30 * np.array([-np.cos(bend), np.sin(bend)]), rest[-1][3], rng.uniform(1.2, 3)))
    return fingers, rest


class _Hand:
    """A hand in a random pose, with its leading fingertip at `tip` and pointing along `angle`."""

    def __init__(self, rng, tip, angle, thumb_px):
        self._rng, self._tip, self._thumb_px = rng, np.array(tip), thumb_px
        self.pose = pick_weighted(rng, {"thumb": 5.5, "flat": 2.5, "pointing": 2})
        self.varnished = rng.random() < 0.1
        self._fingers, self._rest = _limbs(rng, self.pose)
        cos, sin, side = np.cos(angle), np.sin(angle), pick(rng, (-1, 1))
        self._to_image = np.array([[cos, sin], [-sin * side, cos * side]]) * thumb_px

    def _capsule(self, canvas, limb, value):
        start, end, *radii = limb
        turn = np.linspace(0, 2 * np.pi, 20)
        ring = np.stack([np.cos(turn), np.sin(turn)], 1)
        outline = np.vstack([ring * radius + centre for centre, radius in zip((start, end), radii)])
        points = ((outline.dot(self._to_image) + self._tip) * (1 << _SUBPIXEL_BITS)).astype(np.int32)
        cv2.fillConvexPoly(canvas, cv2.convexHull(points), value, cv2.LINE_8, _SUBPIXEL_BITS)

    def _shading(self, outline):
        rng = self._rng
        depth = cv2.distanceTransform(outline, cv2.DIST_L2, 3)
        rim = 1 - np.minimum(depth / (self._thumb_px * rng.uniform(0.25, 0.9)), 1)
        soft = cv2.blur(rim, (int(self._thumb_px / 4) + 1,) * 2)
        side_light = sum(cv2.Sobel(soft, cv2.CV_32F, *axis) * rng.normal(0, 0.008) for axis in ((1, 0), (0, 1)))
        mottle = smooth_field(rng, outline.shape, self._thumb_px * rng.uniform(0.4, 2)) * rng.uniform(0, 0.06)
        return 1 - rim * rim * rng.uniform(0.1, 0.45) + side_light * self._thumb_px + mottle

    def paint(self, picture):
        """Paints the hand, its sleeve and its shadow on the float picture. Returns the masks of bare skin and of the
        nails on it."""
        rng, tone = self._rng, skin_colour(self._rng)
        outline, colours = np.zeros(picture.shape[:2], np.uint8), np.full(picture.shape, tone, np.float32)
        nails = np.zeros_like(outline)
        for limb in self._rest + self._fingers:
            self._capsule(outline, limb, 1)
        nail = rng.uniform(20, 230, 3) if self.varnished else tone * 0.7 + (60, 55, 70)
        for start, end, _, radius in self._fingers:
            along = np.subtract(end, start) / np.linalg.norm(np.subtract(end, start))
            across = along[::-1] * (0.25, -0.25)
            for canvas, value in ((colours, nail.tolist()), (nails, 1)):
                self._capsule(canvas, (end - along * 0.2, end + along * 0.05, radius * 0.6, radius * 0.65), value)
            self._capsule(colours, (end - along + across, end - along - across, 0.02, 0.02), (tone * 0.85).tolist())
        skin = outline.copy()
        if rng.random() < 0.35:
            wrist, elbow, radius, far_radius = self._rest[-1]
            sleeve = (wrist + (elbow - wrist) * rng.uniform(0.04, 0.12), elbow, radius + 0.3, far_radius + 0.5)
            for canvas, value in ((outline, 1), (skin, 0), (colours, _cloth_colour(rng).tolist())):
                self._capsule(canvas, sleeve, value)
        shift = np.hstack([np.eye(2), rng.normal(0, self._thumb_px * 0.2, (2, 1))])
        shadow = cv2.warpAffine(outline.astype(np.float32), shift, outline.shape[::-1], borderMode=cv2.BORDER_REPLICATE)
        shadow = cv2.blur(shadow, (int(self._thumb_px * rng.uniform(0.2, 0.9)) + 1,) * 2)
        picture *= camera.three(1 - shadow * rng.uniform(0, 0.4))
        cv2.copyTo(colours * camera.three(self._shading(outline)), outline, picture)
        return skin > 0, (skin > 0) & (nails > 0)


def _cloth_colour(rng):
    return np.clip(rng.uniform(20, 210) * np.array([rng.uniform(1, 1.5), rng.uniform(0.9, 1.2), 1]), 0, 255)


def page_texture(rng, rows, held_out):
    """An 8-bit page on white, often with a photograph, and sometimes one of faces or of a hand."""
    cols = int(rows * 0.72)
    sheet = typeset.printed_sheet(rng, rows, cols, rows / rng.uniform(40, 70), held_out, margin=rng.uniform(0.05, 0.13))
    if rng.random() < 0.1:
        sheet = typeset.Sheet.empty(rows, cols)
    if rng.random() < 0.45:
        height, width = int(rows * rng.uniform(0.2, 0.85)), int(cols * rng.uniform(0.35, 0.9))
        top, left = (int(rng.uniform(0.2, 0.8) * room) for room in (rows - height, cols - width))
        area = sheet.part(top, top + height, left, left + width)
        area.text[:], area.lines[:], area.pictures[:] = 0, 0, _portrait(rng, height, width)
    ink = camera.three(255 - cv2.max(sheet.text, sheet.lines) * np.float32(rng.uniform(0.6, 0.95)))
    return cv2.multiply(ink, sheet.pictures, scale=1 / 255, dtype=cv2.CV_8U)


def _portrait(rng, rows, cols):
    picture = pictures.photograph(rng, rows, cols).astype(np.float32)
    for _ in range(rng.integers(4)):
        radius, face = int(min(rows, cols) * rng.uniform(0.08, 0.35)), np.zeros((rows, cols), np.uint8)
        cv2.ellipse(face, rng.integers((cols, rows)).tolist(), (radius, radius * 4 // 3), rng.normal(0, 20), 0, 360, 1, -1)
        light = 1 + smooth_field(rng, face.shape, radius / 2 + 1) * 0.1
        cv2.copyTo(cv2.merge([light * float(value) for value in skin_colour(rng)]), face, picture)
    if rng.random() < 0.25:
        _Hand(rng, (cols / 2, rows / 2), rng.uniform(0, 7), min(rows, cols) * rng.uniform(0.04, 0.12)).paint(picture)
    return picture.clip(0, 255).astype(np.uint8)


def _desk(rng, shape):
    kind = pick_weighted(rng, {"mat": 6.5, "wood": 2, "other": 1.5})
    colour = {"mat": rng.uniform(10, 65) + rng.normal(0, 3, 3), "other": _cloth_colour(rng),
              "wood": np.array([rng.uniform(0.25, 0.65), rng.uniform(0.55, 0.8), 1]) * rng.uniform(60, 210)}[kind]
    fibres = cv2.resize(smooth_field(rng, (pick(rng, (6, 100)), pick(rng, (6, 100))), 2), shape[::-1])
    texture = 1 + fibres * rng.uniform(0, 0.12 if kind == "wood" else 0.04)
    return cv2.merge([texture * float(value) for value in colour])


def _lay_paper(rng, picture, pages, half_size, to_image):
    """Lays the pages side by side about the paper's origin. Returns where there is paper."""
    size = picture.shape[1::-1]
    tint = camera.paper(rng, picture.shape)
    if rng.random() < 0.2:
        tint *= np.float32([rng.uniform(0.65, 0.9), rng.uniform(0.85, 0.95), 1])
    paper = np.zeros(picture.shape[:2], np.uint8)
    for index, page in enumerate(pages):
        width = 2 * half_size[0] / len(pages)
        place = np.array([[width / page.shape[1], 0, index * width - half_size[0]],
                          [0, 2 * half_size[1] / page.shape[0], -half_size[1]], [0, 0, 1]])
        matrix = to_image.dot(place)
        gutter = np.exp(-np.linspace(0, rng.uniform(6, 25), page.shape[1], dtype=np.float32))[::1 if index else -1]
        light = np.tile(1 - gutter * rng.uniform(0.1, 0.5) * (len(pages) - 1), (page.shape[0], 1))
        light = cv2.warpAffine(light, matrix, size, flags=cv2.INTER_NEAREST)
        printed = cv2.warpAffine(page, matrix, size, borderMode=cv2.BORDER_REPLICATE)
        covered = (light > 0).astype(np.uint8)
        cv2.copyTo(tint * camera.three(light / 255) * printed, covered, picture)
        paper |= covered
    return paper > 0


def desk_scene(rng, next_page, size, hand_count):
    """A book or sheet on a desk, or filling the picture, held from the sides or from below."""
    cols, rows = size
    picture = _desk(rng, (rows, cols))
    close_up = rng.random() < 0.25
    pages = [next_page() for _ in range(1 if cols < rows or rng.random() < 0.15 else 2)]
    half_size = np.array(size) / 2 * (rng.uniform(0.97, 1.1) if close_up else rng.uniform(0.5, 0.88) * rng.normal(1, 0.06, 2))
    if len(pages) == 1 and cols > rows and not close_up:
        half_size[0] *= 0.55
    to_image = cv2.getRotationMatrix2D((0, 0), rng.normal(0, 1 if close_up else 4), 1)
    to_image[:, 2] = np.array(size) / 2 * (1 + rng.normal(0, 0.01 if close_up else 0.05, 2))
    if rng.random() < 0.3:
        cover = np.array([(-1, -1), (1, -1), (1, 1), (-1, 1)]) * half_size * rng.uniform(1.01, 1.08, 2)
        colour = skin_colour(rng) if rng.random() < 0.4 else rng.uniform(20, 220, 3)
        cv2.fillConvexPoly(picture, cv2.transform(cover[None], to_image).astype(np.int32), colour.tolist())
    paper = _lay_paper(rng, picture, pages, half_size, to_image)

    thumb_px = max(size) * (log_uniform(rng, 0.045, 0.11) if close_up else log_uniform(rng, 0.03, 0.062))
    masks, nails, kinds = [], [], []
    for side in rng.permutation((-1, 1))[:hand_count]:
        reach, seen = thumb_px * rng.uniform(0.9, 3), np.minimum(half_size, np.array(size) / 2)
        if rng.random() < 0.8:
            tip, rise = (side * (seen[0] - reach), seen[1] * rng.uniform(-0.6, 0.8)), rng.normal(0.3, 0.35)
        else:
            tip, rise = (side * seen[0] * rng.uniform(0.35, 0.85), seen[1] - reach), rng.normal(1.2, 0.25)
        angle = np.arctan2(-np.sin(rise), -side * np.cos(rise))
        hand = _Hand(rng, to_image.dot((*tip, 1)), angle, thumb_px)
        mask, nail = hand.paint(picture)
        if mask.any():
            masks.append(mask)
            nails.append(nail)
            kinds.append((hand.pose, hand.varnished))
    picture *= rng.normal(1, 0.03, 3).astype(np.float32)
    return DeskScene(camera.photographed(rng, picture, 0.7), masks, nails, kinds, paper, close_up)
