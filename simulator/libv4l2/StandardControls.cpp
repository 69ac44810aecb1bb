#include "simulator/libv4l2/StandardControls.h"

#include "simulator/device/CameraFunction.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <map>

namespace skrim::sim {
namespace {

int failure(int error)
{
    errno = error;
    return -1;
}

/// The items of the integer menu that the driver makes of the sharpness when told to, by index: a gap at 2.
constexpr std::array<std::pair<int, int>, 3> kSharpnessItems{{{0, 2}, {1, 4}, {3, 7}}};

bool isStandard(quint32 id)
{
    return std::ranges::count(kCameraControls, id, &CameraControlRange::id) > 0;
}

} // namespace

StandardControls::StandardControls(const QStringList& quirks)
    : inverts_(quirks.contains("inverted-controls")), tellsDefaultsOutside_(quirks.contains("outside-defaults")),
      readOnly_(quirks.contains("read-only-controls")), writeOnly_(quirks.contains("write-only-controls")),
      grabbed_(quirks.contains("grabbed-controls")), inactiveExposure_(quirks.contains("inactive-exposure")),
      volatileExposure_(quirks.contains("volatile-exposure")), coarseSteps_(quirks.contains("coarse-steps")),
      integerMenu_(quirks.contains("integer-menu"))
{
}

void StandardControls::tell(v4l2_queryctrl& query, bool streams, bool manualExposure) const
{
    if (coarseSteps_ && query.type == V4L2_CTRL_TYPE_INTEGER)
        query.step = 7;
    if (integerMenu_ && query.id == V4L2_CID_SHARPNESS) {
        query.type = V4L2_CTRL_TYPE_INTEGER_MENU;
        query.minimum = 0;
        query.maximum = kSharpnessItems.back().first;
        query.step = 1;
        query.default_value = fromCamera(query.id, query.default_value);
    }
    if (tellsDefaultsOutside_ && query.type == V4L2_CTRL_TYPE_INTEGER)
        query.default_value = query.maximum + std::max(query.step, 1) * 10;
    if (inverts_) {
        std::swap(query.minimum, query.maximum);
        query.step = 0;
    }
    if (!isStandard(query.id))
        return;
    if (readOnly_)
        query.flags |= V4L2_CTRL_FLAG_READ_ONLY;
    if (writeOnly_)
        query.flags |= V4L2_CTRL_FLAG_WRITE_ONLY;
    if (grabbed_ && streams)
        query.flags |= V4L2_CTRL_FLAG_GRABBED;
    if (query.id == V4L2_CID_EXPOSURE_ABSOLUTE && inactiveExposure_ && !manualExposure)
        query.flags |= V4L2_CTRL_FLAG_INACTIVE;
    if (query.id == V4L2_CID_EXPOSURE_ABSOLUTE && volatileExposure_)
        query.flags |= V4L2_CTRL_FLAG_VOLATILE;
}

int StandardControls::queryAsItIs(v4l2_queryctrl& query)
{
    const quint32 wanted = query.id & ~quint32(V4L2_CTRL_FLAG_NEXT_CTRL);
    const bool next = query.id & V4L2_CTRL_FLAG_NEXT_CTRL;
    const auto range = std::ranges::find_if(kCameraControls, [wanted, next](const CameraControlRange& candidate) {
        return next ? candidate.id > wanted : candidate.id == wanted;
    });
    if (range == kCameraControls.end())
        return failure(EINVAL);
    query = {.id = range->id,
             .type = range->type,
             .minimum = range->minimum,
             .maximum = range->maximum,
             .step = range->step,
             .default_value = range->defaultValue};
    std::strncpy(reinterpret_cast<char*>(query.name), range->name, sizeof query.name - 1);
    return 0;
}

int StandardControls::queryMenu(v4l2_querymenu& menu) const
{
    if (integerMenu_ && menu.id == V4L2_CID_SHARPNESS) {
        const auto item = std::ranges::find(kSharpnessItems, int(menu.index), &std::pair<int, int>::first);
        if (item == kSharpnessItems.end())
            return failure(EINVAL);
        menu.value = item->second;
        return 0;
    }
    static const std::map<std::pair<quint32, quint32>, const char*> kItems{
        {{V4L2_CID_POWER_LINE_FREQUENCY, 0}, "Disabled"},        {{V4L2_CID_POWER_LINE_FREQUENCY, 1}, "50 Hz"},
        {{V4L2_CID_POWER_LINE_FREQUENCY, 2}, "60 Hz"},           {{V4L2_CID_EXPOSURE_AUTO, 1}, "Manual Mode"},
        {{V4L2_CID_EXPOSURE_AUTO, 3}, "Aperture Priority Mode"},
    };
    const auto item = kItems.find({quint32(menu.id), quint32(menu.index)});
    if (item == kItems.end())
        return failure(EINVAL);
    std::strncpy(reinterpret_cast<char*>(menu.name), item->second, sizeof menu.name - 1);
    return 0;
}

int StandardControls::refusal(quint32 id, bool set, bool streams, bool manualExposure) const
{
    if (!isStandard(id))
        return 0;
    if (set && readOnly_)
        return EACCES;
    if (!set && writeOnly_)
        return EACCES;
    if (set && grabbed_ && streams)
        return EBUSY;
    // As uvcvideo refuses a control whose automatic counterpart is on.
    if (set && id == V4L2_CID_EXPOSURE_ABSOLUTE && inactiveExposure_ && !manualExposure)
        return EACCES;
    return 0;
}

std::optional<int> StandardControls::toCamera(const v4l2_queryctrl& told, int value) const
{
    const int least = std::min(told.minimum, told.maximum), most = std::max(told.minimum, told.maximum);
    switch (told.type) {
    case V4L2_CTRL_TYPE_BOOLEAN:
        return std::clamp(value, 0, 1);
    case V4L2_CTRL_TYPE_MENU:
    case V4L2_CTRL_TYPE_INTEGER_MENU: {
        if (value < least || value > most) {
            errno = ERANGE;
            return std::nullopt;
        }
        v4l2_querymenu item{.id = told.id, .index = quint32(value)};
        if (queryMenu(item) != 0)
            return std::nullopt;
        return told.type == V4L2_CTRL_TYPE_INTEGER_MENU ? int(item.value) : value;
    }
    default: {
        const qint64 step = std::max(told.step, 1);
        const qint64 onStep =
            least + (2 * (qint64(value) - least) + (value >= least ? step : -step)) / (2 * step) * step;
        return int(std::clamp<qint64>(onStep, least, most));
    }
    }
}

int StandardControls::fromCamera(quint32 id, int value) const
{
    if (!integerMenu_ || id != V4L2_CID_SHARPNESS)
        return value;
    const auto nearest = std::ranges::min_element(
        kSharpnessItems, {}, [value](const std::pair<int, int>& item) { return std::abs(item.second - value); });
    return nearest->first;
}

int StandardControls::readBack(quint32 id, int value)
{
    v4l2_queryctrl limits{.id = id};
    if (id != V4L2_CID_EXPOSURE_ABSOLUTE || !volatileExposure_ || queryAsItIs(limits) != 0)
        return fromCamera(id, value);
    return std::min(value + 10 * ++exposureReads_, limits.maximum);
}

} // namespace skrim::sim
