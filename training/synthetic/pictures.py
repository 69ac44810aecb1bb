"""Stand-ins for what is printed beside text: photographs and diagrams."""

import cv2
import numpy as np

from .chance import grain, log_uniform, pick, smooth_field


def photograph(rng, rows, cols, colour_only=False, pale=False):
    """Overlapping shapes of all sizes, which have the edges and statistics of natural pictures. 8-bit BGR; in greys
    on some, unless `colour_only`. A `pale` one is mostly of light tints, as skies, skin and paper-coloured grounds."""
    base = rng.uniform(40, 200, 3) if rng.random() < 0.6 else np.array([0.6, 0.78, 1]) * rng.uniform(100, 230)
    spread = rng.uniform(5, 45)
    if pale:
        base = 255 - (255 - base) * rng.uniform(0.1, 0.4)
        spread *= 0.5
    image = np.full((rows, cols, 3), base, np.uint8)
    for radius in sorted((log_uniform(rng, 0.02, 0.5) * max(rows, cols) for _ in range(50)), reverse=True):
        colour = (base + rng.normal(0, 15 if pale else 45) + rng.normal(0, spread, 3)).clip(0, 255).tolist()
        centre = rng.uniform(0, (cols, rows))
        if rng.random() < 0.5:
            axes = (int(radius), int(radius * rng.uniform(0.1, 1)))
            cv2.ellipse(image, centre.astype(int).tolist(), axes, rng.uniform(0, 180), 0, 360, colour, -1)
        else:
            cv2.fillPoly(image, [(centre + rng.normal(0, radius / 2, (4, 2))).astype(np.int32)], colour)
    texture = smooth_field(rng, image.shape, rng.uniform(3, 12)) * rng.uniform(0, 18)
    texture += smooth_field(rng, image.shape, max(rows, cols) / 4) * 25
    image = (cv2.GaussianBlur(image, (0, 0), rng.uniform(0.5, 2)) + texture[..., None]).clip(0, 255).astype(np.uint8)
    if colour_only or rng.random() < 0.6:
        return image
    return cv2.cvtColor(_in_one_ink(rng, image[..., 1]), cv2.COLOR_GRAY2BGR)


def inks(rng, count, strong=False):
    """`count` printing colours of every hue, from pale tints to deep inks, or only strong ones: BGR lists."""
    least_saturation, least_value = (0.55, 0.45) if strong else (0.2, 0.3)
    hsv = np.stack([rng.uniform(0, 180, count), rng.uniform(least_saturation, 1, count) * 255,
                    rng.uniform(least_value, 1, count) * 255], 1)
    return cv2.cvtColor(hsv.astype(np.uint8)[None], cv2.COLOR_HSV2BGR)[0].astype(int).tolist()


def colour_graphic(rng, rows, cols, strong=False):
    """Coloured matter in flat inks, only strong ones when `strong`: a bar or pie chart, a map of regions, a table of
    swatches or a cover's colour blocks, on white or a tint. 8-bit BGR."""
    ground = (255, 255, 255) if rng.random() < 0.6 else inks(rng, 1)[0]
    image = np.full((rows, cols, 3), ground, np.uint8)
    palette = inks(rng, int(rng.integers(3, 13)), strong)
    edge = _edge(rng)
    kind = rng.random()
    if kind < 0.25:
        count = int(rng.integers(3, 14))
        pitch = cols / count
        for i in range(count):
            top = int(rows * rng.uniform(0.05, 0.85))
            left = int(i * pitch + pitch * 0.15)
            cv2.rectangle(image, (left, top), (int(left + pitch * 0.7), rows - 1), palette[i % len(palette)], -1)
            if edge:
                cv2.rectangle(image, (left, top), (int(left + pitch * 0.7), rows - 1), edge, 1)
    elif kind < 0.45:
        centre, axes = (cols // 2, rows // 2), (int(cols * 0.45), int(rows * 0.45))
        angle = 0.0
        for i, share in enumerate(rng.dirichlet(np.ones(len(palette)))):
            cv2.ellipse(image, centre, axes, 0, angle, angle + share * 360, palette[i], -1)
            angle += share * 360
    elif kind < 0.7:
        # Regions round scattered seats, with borders, as on a map.
        seats = rng.uniform(0, 1, (int(rng.integers(4, 30)), 2)) * (cols, rows)
        y, x = np.mgrid[0:rows:4, 0:cols:4]
        nearest = np.argmin((x[..., None] - seats[:, 0]) ** 2 + (y[..., None] - seats[:, 1]) ** 2, -1)
        nearest = cv2.resize(nearest.astype(np.uint8), (cols, rows), interpolation=cv2.INTER_NEAREST)
        image[:] = np.array(palette)[nearest % len(palette)]
        if edge:
            borders = cv2.morphologyEx(nearest, cv2.MORPH_GRADIENT, np.ones((3, 3), np.uint8)) > 0
            image[borders] = edge
    else:
        grid_rows, grid_cols = int(rng.integers(1, 5)), int(rng.integers(1, 7))
        gap = int(min(rows, cols) * rng.uniform(0, 0.05))
        for r in range(grid_rows):
            for c in range(grid_cols):
                cv2.rectangle(image, (c * cols // grid_cols + gap, r * rows // grid_rows + gap),
                              ((c + 1) * cols // grid_cols - gap, (r + 1) * rows // grid_rows - gap),
                              palette[(r * grid_cols + c) % len(palette)], -1)
    return cv2.GaussianBlur(image, (0, 0), rng.uniform(0.3, 1.2))


def _edge(rng):
    """The colour of the lines round a graphic's shapes, or None."""
    return None if rng.random() < 0.4 else pick(rng, ((30, 30, 30), (255, 255, 255), (90, 90, 90)))


def _in_one_ink(rng, grey):
    """The picture in greys, as a halftone screen or dithered."""
    kind = rng.random()
    if kind < 0.5:
        return np.ascontiguousarray(grey)
    if kind < 0.8:
        y, x = np.ogrid[:grey.shape[0], :grey.shape[1]]
        pitch = rng.uniform(0.6, 1.5)
        screen = np.cos(x * pitch) * np.cos(y * pitch) * 127
    else:
        screen = grain(rng, grey.shape) * 50
    return np.where(grey > 128 + screen, 255, 0).astype(np.uint8)


def draw_diagram(rng, ink, stroke_px):
    """Draws geometry, a plot or a bar code into the coverage image `ink`."""
    rows, cols = ink.shape
    kind = rng.random()
    if kind < 0.12:
        ink[rows // 4:rows // 2] = np.repeat(rng.integers(0, 2, cols) * 255, stroke_px + 1)[:cols]
        return
    for _ in range(rng.integers(2, 7)):
        corners = rng.uniform((0, 0), (cols, rows), (4, 2)).astype(np.int32)
        shape = rng.integers(5)
        if shape == 0:
            cv2.polylines(ink, [corners[:rng.integers(2, 5)]], True, 255, stroke_px, cv2.LINE_AA)
        elif shape == 1:
            radius = int(min(rows, cols) * rng.uniform(0.05, 0.45))
            axes = (radius, radius if rng.random() < 0.7 else radius // 2)
            cv2.ellipse(ink, (int(corners[0, 0]), rows // 2), axes, 0, 0, 360, 255, stroke_px, cv2.LINE_AA)
        elif shape == 2:
            cv2.rectangle(ink, corners[0].tolist(), corners[1].tolist(), 255, stroke_px)
        elif shape == 3:
            cv2.arrowedLine(ink, corners[0].tolist(), corners[1].tolist(), 255, stroke_px, cv2.LINE_AA, tipLength=0.06)
        elif kind < 0.5:
            x = np.linspace(0, 1, 80)
            y = 0.5 + 0.4 * np.sin(x * rng.uniform(1, 9) + rng.uniform(0, 6)) * np.exp(-x * rng.uniform(0, 2))
            curve = (np.stack([x * cols, y * rows], 1) * 16).astype(np.int32)
            cv2.polylines(ink, [curve], False, 255, stroke_px, cv2.LINE_AA, shift=4)
            cv2.polylines(ink, [np.int32([(2, 0), (2, rows - 3), (cols, rows - 3)])], False, 255, stroke_px)
