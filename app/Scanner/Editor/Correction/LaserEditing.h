#pragma once

namespace skrim {

/// What the mouse does on a spread: the panel's choice, for the overlay.
struct LaserEditing {
    enum class Target { Nothing, CentreLine, LaserLines, EdgeCurves };
    enum class PointMode { Move, Redraw };

    /// The left page's top, middle and bottom line are 1 to 3; the right page's are 4 to 6. A spread without laser
    /// lines has seven page edges instead, numbered from 1 as the edge-curve overlay orders them.
    static constexpr int kLineCount = 6;
    static constexpr int kEdgeCount = 7;
    static constexpr int kNoLine = 0;

    Target target = Target::Nothing;
    int line = kNoLine;
    PointMode pointMode = PointMode::Move;
};

} // namespace skrim
