#include "simulator/libv4l2/StandardControls.h"

#include "simulator/device/CameraFunction.h"

#include <algorithm>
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

} // namespace

StandardControls::StandardControls(const QStringList& quirks)
    : inverts_(quirks.contains("inverted-controls")), tellsDefaultsOutside_(quirks.contains("outside-defaults")),
      readOnly_(quirks.contains("read-only-controls"))
{
}

void StandardControls::tell(v4l2_queryctrl& query) const
{
    if (tellsDefaultsOutside_ && query.type == V4L2_CTRL_TYPE_INTEGER)
        query.default_value = query.maximum + std::max(query.step, 1) * 10;
    if (inverts_) {
        std::swap(query.minimum, query.maximum);
        query.step = 0;
    }
    if (refusesWrites(query.id))
        query.flags |= V4L2_CTRL_FLAG_READ_ONLY;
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

int StandardControls::queryMenu(v4l2_querymenu& menu)
{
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

bool StandardControls::refusesWrites(quint32 id) const
{
    return readOnly_ && std::ranges::count(kCameraControls, id, &CameraControlRange::id) > 0;
}

} // namespace skrim::sim
