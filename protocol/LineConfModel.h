#pragma once

#include "protocol/GuideLines.h"

namespace skrim {

/// What was found in a live frame.
struct LineConfModel : GuideLines {
    QString name;
    bool curveChanged = false; ///< Does not travel.
    PointList rectPoints;      ///< Four corners for each document, clockwise from the top left.

    bool operator==(const LineConfModel&) const = default;

    static constexpr auto fields()
    {
        return std::tuple_cat(GuideLines::fields(), std::tuple{Field{"name", &LineConfModel::name},
                                                               Field{"rectPoints", &LineConfModel::rectPoints}});
    }
};

} // namespace skrim
