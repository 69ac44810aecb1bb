"""From coverage to a picture: ink, paper, light and the camera's faults. Pictures are float BGR, 0 to 255."""

import cv2
import numpy as np

from .chance import grain, log_uniform, pick, pick_weighted, smooth_field

_PAPERS = {(250, 250, 250): 4, (255, 255, 255): 2, (228, 240, 246): 2, (175, 212, 232): 1.2, (215, 215, 215): 1,
           (170, 235, 235): 0.3, (240, 228, 215): 0.4, (220, 215, 245): 0.2}
_COLOURED_INKS = ((40, 40, 200), (160, 70, 20), (60, 120, 20), (200, 140, 20), (110, 30, 170), (30, 110, 225))


def three(plane):
    return cv2.merge([plane] * 3)


def paper(rng, shape):
    colour = np.array(pick_weighted(rng, _PAPERS)) + rng.normal(0, 3, 3)
    texture = 1 + smooth_field(rng, shape, log_uniform(rng, 3, 60)) * log_uniform(rng, 0.001, 0.02)
    return cv2.merge([texture * float(value) for value in colour])


def lay_ink(picture, coverage, colour):
    """The picture under an ink that lets `colour` through where the float `coverage` is 1."""
    return picture * cv2.merge([1 - coverage * float(1 - value / 255) for value in colour])


def pressed(rng, coverage, em_px):
    """The float coverage of type as a press leaves it: bolder or thinner, and sometimes worn."""
    ink = coverage.astype(np.float32) / 255
    if rng.random() < 0.4:
        return ink
    ink = cv2.GaussianBlur(ink, (0, 0), max(0.4, em_px * rng.uniform(0.01, 0.032)))
    if rng.random() < 0.5:
        ink *= 1 + smooth_field(rng, ink.shape, max(2, em_px * rng.uniform(0.05, 0.3))) * rng.uniform(0.05, 0.28)
    return np.clip((ink - rng.uniform(0.03, 0.28)) * rng.uniform(1.6, 4), 0, 1)


def print_colour(rng):
    if rng.random() < 0.13:
        return np.clip(pick(rng, _COLOURED_INKS) + rng.normal(0, 15, 3), 0, 255)
    return np.clip(log_uniform(rng, 12, 125) + rng.normal(0, 4, 3), 0, 255)


def print_sheet(rng, picture, sheet, em_px):
    """Prints `sheet` on `picture`. Returns the new picture and the ink's float coverage."""
    coverage = pressed(rng, cv2.max(sheet.text, sheet.lines), em_px)
    picture = cv2.multiply(picture, sheet.pictures, scale=1 / 255, dtype=cv2.CV_32F)
    split = int(rng.integers(1, len(picture))) if rng.random() < 0.15 else 0
    inked = lay_ink(picture, coverage, print_colour(rng))
    if split:
        inked[:split] = lay_ink(picture[:split], coverage[:split], print_colour(rng))
    return inked, coverage


def show_through(rng, picture, coverage, blur_px, strength):
    """Adds the 8-bit `coverage` of the reverse side, mirrored and faint."""
    behind = cv2.GaussianBlur(cv2.flip(coverage, 1), (0, 0), blur_px * rng.uniform(0.6, 1.6))
    return picture * three(1 - behind * np.float32(strength / 255))


def photographed(rng, picture, max_blur_px=1.5, own_light=True):
    """The 8-bit picture after uneven light (unless not `own_light`), blur, sharpening, noise and JPEG."""
    if own_light:
        picture = _uneven_light(rng, picture)
    if rng.random() < 0.75:
        picture = cv2.GaussianBlur(picture, (0, 0), log_uniform(rng, 0.4, max_blur_px))
    if rng.random() < 0.2:
        amount = rng.uniform(0.3, 1.2)
        picture = cv2.addWeighted(picture, 1 + amount, cv2.GaussianBlur(picture, (0, 0), 1.5), -amount, 0)
    noise = three(grain(rng, picture.shape) * log_uniform(rng, 0.3, 7))
    picture = cv2.add(picture, noise, dtype=cv2.CV_8U)
    if rng.random() < 0.65:
        _, encoded = cv2.imencode(".jpg", picture, (cv2.IMWRITE_JPEG_QUALITY, int(rng.uniform(35, 95))))
        picture = cv2.imdecode(encoded, cv2.IMREAD_COLOR)
    return picture


def _uneven_light(rng, picture):
    if rng.random() < 0.7:
        light = rng.uniform(0.65, 1.05) + smooth_field(rng, picture.shape, max(*picture.shape, 400) / 2) * 0.04
        picture = picture * three(light)
    return picture


def sharpened(rng, picture):
    """The 8-bit picture as a phone gives it: uneven light, hardly any blur, noise, then one or two unsharp masks
    that amplify the noise and leave a halo beside every edge, and mostly JPEG after them."""
    picture = _uneven_light(rng, picture)
    if rng.random() < 0.3:
        picture = cv2.GaussianBlur(picture, (0, 0), rng.uniform(0.3, 0.6))
    picture = picture + three(grain(rng, picture.shape) * log_uniform(rng, 0.7, 4))
    for _ in range(rng.integers(1, 3)):
        amount = log_uniform(rng, 0.4, 2.5)
        detail = cv2.GaussianBlur(picture, (0, 0), log_uniform(rng, 0.6, 3))
        picture = cv2.addWeighted(picture, 1 + amount, detail, -amount, 0)
    picture = np.clip(picture, 0, 255).astype(np.uint8)
    if rng.random() < 0.85:
        _, encoded = cv2.imencode(".jpg", picture, (cv2.IMWRITE_JPEG_QUALITY, int(rng.uniform(60, 96))))
        picture = cv2.imdecode(encoded, cv2.IMREAD_COLOR)
    return picture


def filtered(rng, image):
    """The 8-bit picture as it is, or as a scanner's colour modes leave it: grey, hard in contrast, or two-level."""
    mode = pick_weighted(rng, {"colour": 5.5, "grey": 1.5, "contrast": 1.5, "two-level": 1.5})
    if mode == "colour":
        return image
    grey = cv2.cvtColor(image, cv2.COLOR_BGR2GRAY)
    if mode == "grey":
        return three(grey)
    white = float(np.percentile(grey[::4, ::4], 85)) + 1
    if mode == "two-level":
        return three(cv2.threshold(grey, white * rng.uniform(0.62, 0.82), 255, cv2.THRESH_BINARY)[1])
    black = white * rng.uniform(0, 0.45)
    gain = 255 / (white * rng.uniform(0.82, 0.97) - black)
    return cv2.addWeighted(image, gain, image, 0, -black * gain)


def creased_light(rng, shape, size_px):
    """The float light on a sheet that was folded or crumpled, photographed under a lamp: a smooth fall-off, and
    along each crease a shadow with a sharp edge on one side and a narrow glare on the other."""
    rows, cols = shape[:2]
    light = 1 - rng.uniform(0, 0.25) * np.clip(smooth_field(rng, shape, size_px * rng.uniform(0.5, 2)) * 0.5 + 0.5,
                                               0, 1)
    x, y = np.meshgrid(np.arange(cols, dtype=np.float32), np.arange(rows, dtype=np.float32))
    for _ in range(rng.integers(0, 3)):
        turn, through = rng.uniform(0, np.pi), rng.uniform((0, 0), (cols, rows))
        across = (x - through[0]) * np.cos(turn) + (y - through[1]) * np.sin(turn)
        edge = rng.uniform(0.5, 6)
        falling = np.exp(-np.maximum(across, 0) / (size_px * rng.uniform(0.1, 1)))
        shadow = falling / (1 + np.exp(np.clip(-across / edge, -50, 50)))
        glare = np.exp(-((across + rng.uniform(2, 15)) / rng.uniform(4, 25)) ** 2)
        light *= 1 - rng.uniform(0.08, 0.35) * shadow + rng.uniform(0, 0.12) * glare
    return light.astype(np.float32)


# How far `phone_photo` goes, as (low, high) of each fault: the measure's photographed view, and the training's wider
# one (`--photo-share`).
PHONE_VIEW = {"corner": 0.025, "shrink": (1.2, 2.2), "blur": (0.4, 1.4), "cast": 0.06, "grey": 0.5, "dim": (0.6, 0.95),
              "shadow": 0.35, "lift": (0, 40), "noise": (1.5, 6), "jpeg": (30, 80)}
PHONE_WIDE = {"corner": 0.04, "shrink": (1.1, 2.8), "blur": (0.3, 1.8), "cast": 0.12, "grey": 0.8, "dim": (0.4, 1.0),
              "shadow": 0.55, "lift": (0, 70), "noise": (1, 12), "jpeg": (15, 90)}


def phone_photo(rng, image, layers=(), view=PHONE_VIEW):
    """The 8-bit page as a phone or a webcam gives it, within `view`'s reach: seen a little askew, taken at a lower
    resolution and enlarged again, out of focus or shaken, under a lamp's colour and a fall of light with a soft
    shadow across it, its blacks lifted and its colours washed out, with the sensor's grain in light and colour, and
    saved as JPEG. Returns the picture and `layers` (the page's truth, any 2-D arrays of its size) moved as the page
    was."""
    rows, cols = image.shape[:2]
    corners = np.float32([[0, 0], [cols, 0], [cols, rows], [0, rows]])
    moved = corners + rng.uniform(-1, 1, (4, 2)).astype(np.float32) * view["corner"] * np.float32([cols, rows])
    warp = cv2.getPerspectiveTransform(corners, moved)
    picture = cv2.warpPerspective(image, warp, (cols, rows), flags=cv2.INTER_LINEAR, borderMode=cv2.BORDER_REFLECT)
    layers = [cv2.warpPerspective(layer.astype(np.uint8) if layer.dtype == bool else layer, warp, (cols, rows),
                                  flags=cv2.INTER_NEAREST if layer.dtype in (bool, np.uint8) else cv2.INTER_LINEAR,
                                  borderMode=cv2.BORDER_REFLECT).astype(layer.dtype) for layer in layers]
    picture = picture.astype(np.float32)
    if rng.random() < 0.6:
        shrink = rng.uniform(*view["shrink"])
        small = cv2.resize(picture, (max(8, int(cols / shrink)), max(8, int(rows / shrink))),
                           interpolation=cv2.INTER_AREA)
        picture = cv2.resize(small, (cols, rows), interpolation=pick(rng, (cv2.INTER_LINEAR, cv2.INTER_CUBIC)))
    if rng.random() < 0.6:
        if rng.random() < 0.7:
            picture = cv2.GaussianBlur(picture, (0, 0), rng.uniform(*view["blur"]))
        else:
            length = max(2, int(round(rng.uniform(*view["blur"]) * 3)))
            kernel = np.zeros((length, length), np.float32)
            kernel[length // 2] = 1 / length
            kernel = cv2.warpAffine(kernel, cv2.getRotationMatrix2D(((length - 1) / 2, (length - 1) / 2),
                                                                    rng.uniform(0, 180), 1), (length, length))
            picture = cv2.filter2D(picture, -1, kernel / max(float(kernel.sum()), 1e-6))
    grey = picture.mean(2, keepdims=True)
    if rng.random() < 0.5:
        picture = picture + (grey - picture) * rng.uniform(0, view["grey"])
    if rng.random() < 0.8:
        picture = picture * (1 + rng.normal(0, view["cast"], 3)).astype(np.float32)
    if rng.random() < 0.8:
        x, y = np.meshgrid(np.linspace(-1, 1, cols, dtype=np.float32), np.linspace(-1, 1, rows, dtype=np.float32))
        turn = rng.uniform(0, 2 * np.pi)
        slope = (x * np.cos(turn) + y * np.sin(turn)) * rng.uniform(0, 0.25)
        light = rng.uniform(*view["dim"]) * (1 + slope - rng.uniform(0, 0.3) * (x ** 2 + y ** 2) / 2)
        if rng.random() < view["shadow"]:
            across = x * np.cos(turn + 1) + y * np.sin(turn + 1) - rng.uniform(-0.8, 0.8)
            darkness, edge = rng.uniform(0.15, 0.45), np.clip(-across / rng.uniform(0.02, 0.2), -50, 50)
            light = light * (1 - darkness / (1 + np.exp(edge)))
        picture = picture * light[..., None]
    if rng.random() < 0.5:
        lift = rng.uniform(*view["lift"])
        picture = lift + picture * (1 - lift / 255)
    picture = picture + grain(rng, picture.shape)[..., None] * log_uniform(rng, *view["noise"])
    if rng.random() < 0.5:
        chroma = rng.standard_normal((rows // 2 + 1, cols // 2 + 1, 3)).astype(np.float32)
        picture = picture + cv2.resize(chroma, (cols, rows))[:rows, :cols] * log_uniform(rng, *view["noise"]) / 2
    picture = np.clip(picture, 0, 255).astype(np.uint8)
    if rng.random() < 0.85:
        _, encoded = cv2.imencode(".jpg", picture, (cv2.IMWRITE_JPEG_QUALITY, int(rng.uniform(*view["jpeg"]))))
        picture = cv2.imdecode(encoded, cv2.IMREAD_COLOR)
    return picture, layers
