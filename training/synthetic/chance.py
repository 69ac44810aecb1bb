"""Small helpers for random choices and random fields."""

import math

import cv2
import numpy as np


def pick(rng, items):
    return items[rng.integers(len(items))]


def pick_weighted(rng, weights):
    """A key of `weights`, each as likely as its value."""
    shares = np.cumsum(list(weights.values()))
    return list(weights)[np.searchsorted(shares, rng.uniform(0, shares[-1]))]


def log_uniform(rng, low, high):
    return math.exp(rng.uniform(math.log(low), math.log(high)))


def smooth_field(rng, shape, cell_px, channels=1):
    """Noise of about unit deviation whose features are `cell_px` wide."""
    rows, cols = shape[:2]
    coarse = rng.standard_normal((int(rows / cell_px) + 2, int(cols / cell_px) + 2, channels), dtype=np.float32)
    return cv2.resize(coarse, (cols, rows), interpolation=cv2.INTER_CUBIC)


_GRAIN_PX = 768
_GRAIN = np.random.default_rng(0).standard_normal((_GRAIN_PX, _GRAIN_PX), dtype=np.float32)


def grain(rng, shape):
    """White noise, cut from a stored tile: drawing it afresh would cost more than the rest of a sample."""
    rows, cols = shape[:2]
    if max(rows, cols) >= _GRAIN_PX:
        return rng.standard_normal((rows, cols), dtype=np.float32)
    y, x = rng.integers(_GRAIN_PX - rows), rng.integers(_GRAIN_PX - cols)
    return _GRAIN[y:y + rows, x:x + cols]


class RollingPool:
    """Hands out costly things about `uses` times each, renewing them as it goes."""

    def __init__(self, rng, make, uses, capacity=200):
        self._rng, self._make, self._uses, self._capacity = rng, make, uses, capacity
        self._items = []
        self._taken = 0

    def take(self):
        if self._taken % self._uses == 0:
            self._items = self._items[1 - self._capacity:] + [self._make()]
        self._taken += 1
        return pick(self._rng, self._items)
