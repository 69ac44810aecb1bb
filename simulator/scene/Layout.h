#pragma once

#include "simulator/scene/Scene.h"
#include "simulator/scene/Surface.h"

/// Turns a scene into surfaces, in the order in which they are painted.
namespace skrim::sim {

/// The paper at rest, still unprinted: the sheet, each card, or the left and the right page.
[[nodiscard]] std::vector<Surface> paperShapes(const Scene& scene);

/// The paper with its pictures, and a leaf that is being turned.
[[nodiscard]] std::vector<Surface> paperSurfaces(const Scene& scene);

[[nodiscard]] std::vector<Surface> handSurfaces(const Scene& scene);

} // namespace skrim::sim
