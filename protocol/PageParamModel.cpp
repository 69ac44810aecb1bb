#include "protocol/PageParamModel.h"

#include <algorithm>

namespace skrim {
namespace {

constexpr qsizetype kLeastControlPoints = 4;

/// The same fields under another type, for which the general record format applies.
struct TabledPageParam : PageParamModel {};

} // namespace

LaserLineCheck PageParamModel::checkLaserLine() const
{
    if (processMode != SKImageProcessingMethod::FacingPages)
        return LaserLineCheck::Usable;
    const qsizetype fewestLeft = std::min({leftTop.size(), leftMiddle.size(), leftBottom.size()});
    const qsizetype fewestRight = std::min({rightTop.size(), rightMiddle.size(), rightBottom.size()});
    if (fewestLeft == 0)
        return LaserLineCheck::LeftLineMissing;
    if (fewestRight == 0)
        return LaserLineCheck::RightLineMissing;
    return std::min(fewestLeft, fewestRight) >= kLeastControlPoints ? LaserLineCheck::Usable
                                                                    : LaserLineCheck::TooFewPoints;
}

EdgeLineCheck PageParamModel::checkA3Line() const
{
    const bool complete = leftSide.size() == 2 && centerSide.size() == 2 && rightSide.size() == 2 &&
                          curves.size() == 4 && curves_points.size() == 4;
    return complete || processMode != SKImageProcessingMethod::FacingPages ? EdgeLineCheck::Usable
                                                                           : EdgeLineCheck::Incomplete;
}

QCborValue WireFormat<PageParamModel>::write(const PageParamModel& value)
{
    return toWire(TabledPageParam{value});
}

bool WireFormat<PageParamModel>::read(const QCborValue& wire, PageParamModel& value)
{
    TabledPageParam record{value};
    const bool fits = fromWire(wire, record);
    value = std::move(record);
    return fits;
}

} // namespace skrim
