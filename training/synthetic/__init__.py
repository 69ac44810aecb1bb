"""Seeded generators of pages, handwriting and hands. Every function draws from the `rng` that it is given."""
