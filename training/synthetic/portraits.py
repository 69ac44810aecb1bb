"""Portrait photographs as identity papers and résumés carry them: head and shoulders before a plain background.

The head is lit as a rounded body is, from a side and a height that vary, so that the eyes sit in sockets darker than
the brow and the cheeks, the nose has a lit ridge and a shaded side, and the hair has strands; the pose turns and
tilts a little. A face finder looks for exactly that play of light and shade.

`varied` portraits, which the box network learns from, go further: heads up to four fifths of the photograph's width,
flat-shaded drawings and line art besides the lit heads, halftone screens and engraved hatching, edges from crisp to
soft, and backgrounds as light as the paper they are printed on, so that the photograph's edge may be faint or missing.
"""

import math

import cv2
import numpy as np

from .chance import log_uniform, pick, smooth_field
from .pictures import photograph

_SKINS = ((120, 150, 200), (95, 125, 180), (140, 170, 215), (70, 95, 140), (50, 70, 105), (110, 140, 185),
          (150, 180, 225), (85, 115, 165))
_HAIRS = ((30, 30, 40), (20, 25, 30), (40, 70, 110), (70, 110, 160), (150, 150, 150), (20, 40, 80), (200, 200, 205),
          (60, 90, 150))
_IRISES = ((30, 50, 80), (20, 30, 45), (120, 100, 60), (80, 110, 90), (50, 80, 110))
_BACKGROUNDS = ((255, 255, 255), (240, 240, 240), (200, 190, 180), (215, 160, 110), (170, 170, 170),
                (235, 225, 215), (120, 120, 120), (200, 210, 230))
_CLOTHES = ((60, 50, 40), (30, 30, 30), (150, 90, 40), (220, 220, 220), (40, 40, 120), (90, 90, 90), (120, 60, 60))
# Drawn no wider than this and then enlarged: finer than the face finder's quarter of the page or the box network's
# window at 300 pixels shows any portrait of the pages' sizes, and a lens gives a photograph no finer detail.
_DRAWN_PX = 420


def _jitter(rng, colour, spread):
    return np.clip(np.array(colour, np.float32) + rng.normal(0, spread, 3), 0, 255).astype(np.float32)


def _background(rng, rows, cols, paper=None):
    if paper is not None:  # as light as the page around it: the photograph's edge is faint or not there
        photo = np.full((rows, cols, 3), _jitter(rng, paper, rng.uniform(0, 12)), np.float32)
        photo += (smooth_field(rng, photo.shape, max(rows, cols) / 2) * rng.uniform(0, 6))[..., None]
        return photo
    kind = rng.random()
    if kind < 0.65:
        photo = np.full((rows, cols, 3), _jitter(rng, pick(rng, _BACKGROUNDS), 8), np.float32)
        photo += (smooth_field(rng, photo.shape, max(rows, cols) / 2) * rng.uniform(0, 12))[..., None]
    elif kind < 0.85:
        photo = photograph(rng, rows, cols).astype(np.float32)
        photo = cv2.GaussianBlur(photo, (0, 0), max(rows, cols) / 40)
    else:
        top, bottom = _jitter(rng, pick(rng, _BACKGROUNDS), 20), _jitter(rng, (90, 90, 90), 30)
        ramp = np.linspace(0, 1, rows, dtype=np.float32)[:, None, None]
        photo = np.broadcast_to(top * (1 - ramp) + bottom * ramp, (rows, cols, 3)).astype(np.float32).copy()
    return photo


def _over(photo, mask, colour):
    """Lays `colour` (a colour or a picture) over `photo` where `mask` (0 to 1) says, in place."""
    photo += mask[..., None] * (colour - photo)


def _soft(distance, edge):
    """1 inside (distance below 0), 0 outside, with a soft edge of `edge` units."""
    return np.clip(0.5 - distance / edge, 0, 1)


class _Head:
    """Coordinates in the head's own frame: u across and v down, -1 to 1 over the head's ellipse, turned by its roll."""

    def __init__(self, shape, cx, cy, half_w, half_h, roll_degrees):
        rows, cols = shape
        yy, xx = np.mgrid[0:rows, 0:cols].astype(np.float32)
        roll = math.radians(roll_degrees)
        dx, dy = xx - cx, yy - cy
        self.u = (dx * math.cos(roll) + dy * math.sin(roll)) / half_w
        self.v = (-dx * math.sin(roll) + dy * math.cos(roll)) / half_h
        self.half_w, self.half_h = half_w, half_h
        self.edge = 1.5 / half_w  # a pixel and a half, in head units

    def ellipse(self, u0, v0, su, sv):
        """Mask of an ellipse with centre (u0, v0) and half axes (su, sv), in head units."""
        distance = np.sqrt(((self.u - u0) / su) ** 2 + ((self.v - v0) / sv) ** 2) - 1
        return _soft(distance * min(su, sv), self.edge)

    def blob(self, u0, v0, su, sv):
        """A soft Gaussian spot, for shade and light."""
        return np.exp(-0.5 * (((self.u - u0) / su) ** 2 + ((self.v - v0) / sv) ** 2))

    def lit(self, light, ambient):
        """How bright a rounded body of the head's outline is, lit from `light` (a unit vector, z towards the
        camera), with `ambient` light besides."""
        nz = np.sqrt(np.clip(1 - self.u ** 2 - self.v ** 2, 0, 1))
        diffuse = np.clip(self.u * light[0] + self.v * light[1] + nz * light[2], 0, 1)
        return ambient + (1 - ambient) * diffuse


def _strands(rng, shape, colour, across_px):
    """Hair: its colour in fine strands running down, brighter and darker."""
    rows, cols = shape
    noise = rng.standard_normal((rows, cols), dtype=np.float32)
    length = max(3, int(across_px * rng.uniform(0.1, 0.3))) | 1
    noise = cv2.GaussianBlur(noise, (1, length), 0, sigmaY=length / 3)
    noise /= noise.std() + 1e-6
    coarse = smooth_field(rng, shape, max(across_px / 4, 2))
    return colour * (1 + 0.18 * noise[..., None] + 0.12 * coarse[..., None])


def _draw(rng, rows, cols, varied=False, paper=None):
    photo = _background(rng, rows, cols, paper)
    # From a head and shoulders with room around them to an identity photograph's close crop.
    head_w = cols * rng.uniform(0.3, 0.8 if varied else 0.68)
    head_h = head_w * rng.uniform(1.2, 1.45)
    most = 0.74 if varied else 0.62
    if head_h > most * rows:  # a close crop still shows the top of the hair and the chin
        head_w, head_h = head_w * most * rows / head_h, most * rows
    cx = cols * rng.uniform(0.42, 0.58)
    cy = max(rows * rng.uniform(0.38, 0.55), head_h * 0.62)
    roll = rng.normal(0, 5)
    yaw = float(np.clip(rng.normal(0, 0.1), -0.25, 0.25))  # how far the features move across, in head units
    head = _Head((rows, cols), cx, cy, head_w / 2, head_h / 2, roll)
    skin = _jitter(rng, pick(rng, _SKINS), 10)
    hair = _jitter(rng, pick(rng, _HAIRS), 10)
    # Light from the front, somewhat to a side and usually from above.
    side, height = rng.uniform(-0.8, 0.8), rng.uniform(-0.7, 0.2)
    light = np.float32([side, height, rng.uniform(0.6, 1.2)])
    light /= np.linalg.norm(light)
    ambient = rng.uniform(0.25, 0.55)
    shade = head.lit(light, ambient)[..., None]

    # Long hair falls behind the shoulders, drawn first.
    style = rng.random()
    if style < 0.35:
        long_hair = head.ellipse(0, rng.uniform(0.15, 0.45), rng.uniform(1.15, 1.4), rng.uniform(1.1, 1.5))
        _over(photo, long_hair, _strands(rng, (rows, cols), hair, head_w) * (0.55 + 0.45 * shade))

    neck = _soft(np.maximum(np.abs(head.u) - 0.42, 0.6 - head.v) * head.half_w, 1.5)
    under_chin = np.clip(1 - 0.45 * np.exp(-np.maximum(head.v - 0.85, 0) * 4), 0.4, 1)
    _over(photo, neck, skin * (ambient + (1 - ambient) * 0.8) * under_chin[..., None])
    clothes = _jitter(rng, pick(rng, _CLOTHES), 25)
    body_v = rng.uniform(2.3, 2.6)
    shoulders = rng.uniform(2.4, 3.4)
    body = np.maximum(head.ellipse(0, body_v, shoulders, 1.6),
                      _soft((np.abs(head.u) - shoulders) * head.half_w, 1.5) * (head.v > body_v))
    cloth_light = np.clip(1 - 0.25 * head.u * light[0] + 0.08 * smooth_field(rng, (rows, cols), head_w / 3),
                          0.5, 1.3)
    _over(photo, body, clothes * cloth_light[..., None])
    if rng.random() < 0.5:  # an open collar
        collar = head.ellipse(0, 1.1, 0.45, 0.6) * (head.v > 0.9)
        _over(photo, collar, skin * 0.8)
    for ear in (-1, 1):
        _over(photo, head.ellipse(ear * 0.97 + yaw * 0.3, 0.0, 0.13, 0.22), skin * (0.75 + 0.2 * shade))

    face = head.ellipse(0, 0, 1, 1)
    texture = 1 + 0.03 * smooth_field(rng, (rows, cols), max(head_w / 30, 1.5))[..., None]
    _over(photo, face, skin * shade * texture)

    # Light and shade of the features, as factors on the lit skin.
    eye_v = rng.uniform(-0.18, -0.05)
    gap = rng.uniform(0.4, 0.48)
    factor = np.ones((rows, cols), np.float32)
    sockets = rng.uniform(0.35, 0.55)
    for eye in (-1, 1):
        factor -= sockets * head.blob(eye * gap + yaw, eye_v + 0.01, 0.21, 0.13)
        factor += 0.08 * head.blob(eye * gap * 1.1 + yaw, eye_v + 0.3, 0.2, 0.12)  # the cheekbone
    factor += 0.12 * head.blob(yaw, eye_v - 0.3, 0.4, 0.1)  # the brow
    factor += rng.uniform(0.1, 0.25) * head.blob(yaw + 0.03 * light[0], eye_v + 0.22, 0.045, 0.2)  # the nose's ridge
    factor -= 0.2 * head.blob(yaw - 0.09 * math.copysign(1, light[0]), eye_v + 0.25, 0.05, 0.15)  # its shaded side
    factor -= 0.35 * head.blob(yaw, eye_v + 0.48, 0.13, 0.04)  # under its tip
    factor -= 0.2 * head.blob(yaw, eye_v + 0.85, 0.35, 0.06)  # under the lower lip
    photo *= np.clip(factor, 0.2, 1.6)[..., None] * face[..., None] + (1 - face[..., None])

    dark = skin * rng.uniform(0.25, 0.45)
    brow_colour = np.minimum(hair, skin * 0.5)
    iris = _jitter(rng, pick(rng, _IRISES), 10)
    open_v = rng.uniform(0.03, 0.06)
    for eye in (-1, 1):
        eu = eye * gap + yaw
        white = head.ellipse(eu, eye_v, 0.13, open_v)
        _over(photo, white * 0.9, np.float32([215, 220, 225]) * (0.5 + 0.5 * shade))
        _over(photo, head.ellipse(eu + yaw * 0.2, eye_v, 0.055, min(0.055 * head_w / head_h, open_v * 1.1)) * white,
              iris)
        _over(photo, head.ellipse(eu + yaw * 0.2, eye_v, 0.022, 0.018) * white, np.float32([15, 15, 15]))
        lid = head.ellipse(eu, eye_v - open_v * 0.7, 0.14, 0.018)
        _over(photo, lid * 0.8, dark)
        brow_v = eye_v - rng.uniform(0.14, 0.2)
        arch = brow_v + 0.5 * (head.u - eu) ** 2
        brow = _soft(np.abs(head.v - arch) - rng.uniform(0.02, 0.04), head.edge * 1.5) * \
            (np.abs(head.u - eu - eye * 0.02) < 0.18)
        _over(photo, brow * rng.uniform(0.6, 0.95), brow_colour)
    for nostril in (-1, 1):
        _over(photo, head.ellipse(yaw + nostril * 0.07, eye_v + 0.45, 0.04, 0.02) * 0.7, dark)
    mouth_v = eye_v + rng.uniform(0.6, 0.7)
    lips = _jitter(rng, skin * np.float32([0.75, 0.7, 0.95]), 8)
    _over(photo, head.ellipse(yaw, mouth_v, rng.uniform(0.17, 0.24), 0.055) * 0.8, lips * (0.6 + 0.4 * shade))
    _over(photo, head.ellipse(yaw, mouth_v, 0.2, 0.012) * 0.8, dark)
    if rng.random() < 0.12:  # a beard
        beard = face * _soft((eye_v + 0.62 - head.v) * head.half_h, 3) * (1 - head.ellipse(yaw, mouth_v, 0.22, 0.07))
        _over(photo, beard * 0.85, _strands(rng, (rows, cols), hair, head_w) * (0.5 + 0.5 * shade))

    # Hair over the top of the head, down to a hairline, unless bald.
    if style < 0.93:
        hairline = rng.uniform(-0.75, -0.5) + rng.uniform(0.1, 0.4) * head.u ** 2
        cap = head.ellipse(0, -0.05, rng.uniform(1.04, 1.15), rng.uniform(1.02, 1.12)) * \
            _soft((head.v - hairline) * head.half_h, 3)
        if style < 0.35:  # long hair down the sides of the face
            sides = _soft((rng.uniform(0.88, 0.96) - np.abs(head.u)) * head.half_w, 4)
            cap = np.maximum(cap, head.ellipse(0, 0.1, 1.12, 1.08) * sides)
        _over(photo, cap, _strands(rng, (rows, cols), hair, head_w) * (0.45 + 0.55 * shade))
    if rng.random() < 0.15:  # glasses
        frame = np.zeros((rows, cols), np.float32)
        for eye in (-1, 1):
            eu = eye * gap + yaw
            ring = head.ellipse(eu, eye_v, 0.24, 0.14) - head.ellipse(eu, eye_v, 0.21, 0.115)
            frame = np.maximum(frame, np.clip(ring, 0, 1))
        _over(photo, frame, np.float32(_jitter(rng, (30, 30, 30), 15)))

    # The studio's light across the whole picture, and a colour or grey print.
    ramp = 1 + rng.uniform(-0.12, 0.12) * (np.linspace(-1, 1, cols, dtype=np.float32)[None, :, None])
    photo *= ramp * rng.uniform(0.85, 1.1)
    if rng.random() < 0.15:
        grey = cv2.cvtColor(photo.clip(0, 255), cv2.COLOR_BGR2GRAY)
        photo = np.repeat(grey[..., None], 3, 2) * (np.float32([0.85, 0.95, 1.05]) if rng.random() < 0.4 else 1)
    if not varied:
        photo = cv2.GaussianBlur(photo, (0, 0), max(0.5, cols / log_uniform(rng, 250, 600)))
    box = (cx - head_w / 2, cy - head_h / 2, head_w, head_h)
    return photo, box


def _colour(values):
    """A colour as OpenCV's drawing takes it."""
    return tuple(float(v) for v in values)


def _draw_flat(rng, rows, cols, paper=None):
    """A drawn head and shoulders: flat colours in simple shapes, or their outlines only (line art)."""
    photo = _background(rng, rows, cols, paper)
    head_w = cols * rng.uniform(0.3, 0.8)
    head_h = head_w * rng.uniform(1.1, 1.5)
    most = rng.uniform(0.55, 0.74)
    if head_h > most * rows:
        head_w, head_h = head_w * most * rows / head_h, most * rows
    cx = cols * rng.uniform(0.4, 0.6)
    cy = max(rows * rng.uniform(0.35, 0.55), head_h * 0.62)
    line_art = rng.random() < 0.3
    ink = _colour(_jitter(rng, (35, 35, 35), 20))
    outline = int(rng.integers(1, 4)) if line_art or rng.random() < 0.35 else 0
    skin = _colour(_jitter(rng, pick(rng, _SKINS), 15))
    hair = _colour(_jitter(rng, pick(rng, _HAIRS), 15))
    clothes = _colour(_jitter(rng, pick(rng, _CLOTHES), 25))
    canvas = np.ascontiguousarray(photo.clip(0, 255).astype(np.uint8))
    background = tuple(float(v) for v in canvas[0, 0])

    def shape(centre, axes, colour, start=0, end=360, angle=0):
        centre = (int(centre[0]), int(centre[1]))
        axes = (max(int(axes[0]), 1), max(int(axes[1]), 1))
        cv2.ellipse(canvas, centre, axes, angle, start, end, background if line_art else colour, -1, cv2.LINE_AA)
        if outline:
            cv2.ellipse(canvas, centre, axes, angle, start, end, ink, outline, cv2.LINE_AA)

    hw, hh = head_w / 2, head_h / 2
    if rng.random() < 0.3:  # long hair behind the head
        shape((cx, cy + hh * 0.3), (hw * rng.uniform(1.1, 1.35), hh * rng.uniform(1.0, 1.3)), hair)
    shape((cx, cy + hh * rng.uniform(2.0, 2.6)), (hw * rng.uniform(1.6, 3.2), hh * rng.uniform(1.0, 1.5)), clothes)
    neck = np.int32([[cx - hw * 0.4, cy + hh * 0.6], [cx + hw * 0.4, cy + hh * 0.6], [cx + hw * 0.45, cy + hh * 1.35],
                     [cx - hw * 0.45, cy + hh * 1.35]])
    cv2.fillConvexPoly(canvas, neck, background if line_art else skin, cv2.LINE_AA)
    shape((cx, cy), (hw, hh), skin, angle=rng.normal(0, 4))
    if rng.random() < 0.9:  # hair over the top: a cap, a fringe or a half ellipse
        top = cy - hh * rng.uniform(0.35, 0.75)
        shape((cx, top), (hw * rng.uniform(1.0, 1.12), hh * rng.uniform(0.35, 0.55)), hair, 180, 360)
    eye_y = cy - hh * rng.uniform(0.05, 0.2)
    gap = hw * rng.uniform(0.35, 0.5)
    eye = (hw * rng.uniform(0.1, 0.22), hh * rng.uniform(0.03, 0.08))
    dark = _colour(0.5 * np.float32(hair if rng.random() < 0.5 else (40, 40, 40)))
    for side in (-1, 1):
        cv2.ellipse(canvas, (int(cx + side * gap), int(eye_y)), tuple(max(int(a), 1) for a in eye), 0, 0, 360,
                    ink if line_art else dark, -1 if rng.random() < 0.7 else max(outline, 1), cv2.LINE_AA)
        if rng.random() < 0.8:  # a brow
            cv2.ellipse(canvas, (int(cx + side * gap), int(eye_y - hh * rng.uniform(0.12, 0.2))),
                        (max(int(eye[0] * 1.1), 1), max(int(hh * 0.04), 1)), 0, 180 if rng.random() < 0.5 else 0, 360,
                        ink if line_art else dark, max(1, int(hh * 0.03)), cv2.LINE_AA)
    nose_y = cy + hh * rng.uniform(0.1, 0.25)
    cv2.ellipse(canvas, (int(cx), int(nose_y)), (max(int(hw * 0.08), 1), max(int(hh * 0.07), 1)), 0, 0, 360,
                ink if line_art else _colour(0.8 * np.float32(skin)), -1 if rng.random() < 0.5 else 1, cv2.LINE_AA)
    mouth = (int(cx), int(cy + hh * rng.uniform(0.4, 0.55)))
    lips = _colour(np.float32(skin) * np.float32([0.65, 0.6, 0.95]))
    if rng.random() < 0.5:
        cv2.ellipse(canvas, mouth, (max(int(hw * rng.uniform(0.2, 0.35)), 1), max(int(hh * 0.06), 1)), 0, 0, 360,
                    ink if line_art else lips, -1, cv2.LINE_AA)
    else:
        cv2.ellipse(canvas, mouth, (max(int(hw * rng.uniform(0.2, 0.35)), 1), max(int(hh * 0.08), 1)), 0, 20, 160,
                    ink if line_art else dark, max(1, int(hh * 0.025)), cv2.LINE_AA)
    return canvas.astype(np.float32), (cx - hw, cy - hh, head_w, head_h)


def _printed(rng, photo):
    """The photograph as the press renders it: a halftone screen, engraved hatching, or as it is."""
    kind = rng.random()
    if kind < 0.6:
        return photo
    grey = cv2.cvtColor(photo.clip(0, 255), cv2.COLOR_BGR2GRAY)
    rows, cols = grey.shape
    y, x = np.mgrid[:rows, :cols].astype(np.float32)
    angle = math.radians(rng.choice([0, 15, 45, 75]) + rng.normal(0, 3))
    u, v = x * math.cos(angle) + y * math.sin(angle), -x * math.sin(angle) + y * math.cos(angle)
    pitch = rng.uniform(3, 7)
    if kind < 0.85:  # dots on a screen
        screen = 0.5 + 0.25 * (np.cos(2 * math.pi * u / pitch) + np.cos(2 * math.pi * v / pitch))
    else:  # engraved lines, thicker where the picture is darker
        screen = 0.5 + 0.5 * np.cos(2 * math.pi * v / pitch + 0.3 * smooth_field(rng, grey.shape, cols / 3))
    paper = np.float32(rng.uniform(215, 255))
    inked = np.where(grey / 255 > screen, 1, 0).astype(np.float32)
    inked = cv2.GaussianBlur(inked, (0, 0), 0.6)
    tone = np.float32(rng.uniform(10, 60))
    out = tone + (paper - tone) * inked
    return np.repeat(out[..., None], 3, 2)


def portrait(rng, rows, cols, varied=False, paper=None):
    """An 8-bit BGR photograph of `rows` x `cols` and the face's box in it (x, y, width, height). `varied` draws from
    the wider range described above; `paper` (BGR), with `varied`, gives the photograph the page's own light
    background."""
    scale = min(1.0, _DRAWN_PX / cols)
    drawn_rows, drawn_cols = max(int(round(rows * scale)), 8), max(int(round(cols * scale)), 8)
    if varied:
        flat = rng.random() < 0.4
        photo, box = (_draw_flat if flat else _draw)(rng, drawn_rows, drawn_cols, **({} if flat else {"varied": True}),
                                                     paper=paper)
        photo = _printed(rng, photo)
        photo = cv2.GaussianBlur(photo, (0, 0), max(0.4, drawn_cols / log_uniform(rng, 60, 600)))
    else:
        photo, box = _draw(rng, drawn_rows, drawn_cols)
    if scale < 1:
        photo = cv2.resize(photo, (cols, rows), interpolation=cv2.INTER_CUBIC)
    photo = np.ascontiguousarray(photo.clip(0, 255).astype(np.uint8))
    fx, fy = cols / drawn_cols, rows / drawn_rows
    return photo, (int(box[0] * fx), int(box[1] * fy), int(box[2] * fx), int(box[3] * fy))
