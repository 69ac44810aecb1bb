"""Portrait photographs as identity papers and résumés carry them: head and shoulders before a plain background."""

import cv2
import numpy as np

from .chance import log_uniform, pick, smooth_field
from .pictures import photograph

_SKINS = ((120, 150, 200), (95, 125, 180), (140, 170, 215), (70, 95, 140), (50, 70, 105), (110, 140, 185))
_HAIRS = ((30, 30, 40), (20, 25, 30), (40, 70, 110), (70, 110, 160), (150, 150, 150), (20, 40, 80))
_BACKGROUNDS = ((255, 255, 255), (240, 240, 240), (200, 190, 180), (215, 160, 110), (170, 170, 170),
                (235, 225, 215), (120, 120, 120), (200, 210, 230))


def _jitter(rng, colour, spread):
    return np.clip(np.array(colour, float) + rng.normal(0, spread, 3), 0, 255).tolist()


def portrait(rng, rows, cols):
    """An 8-bit BGR photograph of `rows` x `cols` and the face's box in it (x, y, width, height)."""
    kind = rng.random()
    if kind < 0.65:
        photo = np.full((rows, cols, 3), _jitter(rng, pick(rng, _BACKGROUNDS), 8), np.float32)
        photo += (smooth_field(rng, photo.shape, max(rows, cols) / 2) * rng.uniform(0, 12))[..., None]
    elif kind < 0.85:
        photo = photograph(rng, rows, cols).astype(np.float32)
        photo = cv2.GaussianBlur(photo, (0, 0), max(rows, cols) / 40)
    else:
        top, bottom = np.array(_jitter(rng, pick(rng, _BACKGROUNDS), 20)), np.array(_jitter(rng, (90, 90, 90), 30))
        ramp = np.linspace(0, 1, rows, dtype=np.float32)[:, None, None]
        photo = np.broadcast_to(top * (1 - ramp) + bottom * ramp, (rows, cols, 3)).astype(np.float32).copy()
    photo = np.ascontiguousarray(photo.clip(0, 255).astype(np.uint8))

    head_w = cols * rng.uniform(0.3, 0.5)
    head_h = head_w * rng.uniform(1.2, 1.45)
    cx = cols * rng.uniform(0.42, 0.58)
    cy = rows * rng.uniform(0.38, 0.55)
    skin = _jitter(rng, pick(rng, _SKINS), 10)
    hair = _jitter(rng, pick(rng, _HAIRS), 10)
    clothes = _jitter(rng, pick(rng, ((60, 50, 40), (30, 30, 30), (150, 90, 40), (220, 220, 220), (40, 40, 120))), 25)
    point = lambda x, y: (int(x), int(y))
    axes = lambda w, h: (max(int(w), 1), max(int(h), 1))
    cv2.ellipse(photo, point(cx, cy + head_h * 1.45), axes(head_w * rng.uniform(1.2, 1.7), head_h * 0.9), 0, 0, 360,
                clothes, -1)
    cv2.rectangle(photo, point(cx - head_w * 0.2, cy + head_h * 0.5), point(cx + head_w * 0.2, cy + head_h * 0.9),
                  skin, -1)
    if rng.random() < 0.5:
        cv2.ellipse(photo, point(cx, cy + head_h * 0.1), axes(head_w * 0.62, head_h * 0.62), 0, 0, 360, hair, -1)
    tilt = rng.normal(0, 5)
    cv2.ellipse(photo, point(cx, cy), axes(head_w / 2, head_h / 2), tilt, 0, 360, skin, -1)
    cv2.ellipse(photo, point(cx, cy - head_h * 0.3), axes(head_w * 0.54, head_h * 0.28), tilt, 180, 360, hair, -1)
    eye_y = cy - head_h * 0.07
    # Eyes and brows lie darker than the skin around them, whatever the skin.
    dark = (np.array(skin) * rng.uniform(0.3, 0.5)).tolist()
    for side in (-1, 1):
        eye_x = cx + side * head_w * 0.21
        cv2.ellipse(photo, point(eye_x, eye_y), axes(head_w * 0.1, head_h * 0.035), 0, 0, 360, dark, -1)
        cv2.ellipse(photo, point(eye_x, eye_y - head_h * 0.08), axes(head_w * 0.11, head_h * 0.02), 0, 0, 360,
                    np.minimum(hair, dark).tolist(), -1)
        if rng.random() < 0.15:
            cv2.circle(photo, point(eye_x, eye_y), int(head_w * 0.14), dark, max(1, int(head_w * 0.02)))
    shade = (np.array(skin) * 0.75).tolist()
    cv2.ellipse(photo, point(cx, cy + head_h * 0.08), axes(head_w * 0.05, head_h * 0.06), 0, 0, 360, shade, -1)
    cv2.ellipse(photo, point(cx, cy + head_h * 0.24), axes(head_w * 0.15, head_h * 0.03), 0, 0, 360,
                _jitter(rng, (70, 70, 140), 15), -1)
    photo = cv2.GaussianBlur(photo, (0, 0), max(0.5, cols / log_uniform(rng, 150, 500)))
    face = (int(cx - head_w / 2), int(cy - head_h / 2), int(head_w), int(head_h))
    return photo, face
