#pragma once

// The driver's side of the camera's standard controls, those of its camera terminal and processing unit that the driver
// offers as V4L2 controls: their limits, flags and menus as it tells them, amiss where a faulty driver is asked to.
// Their values are the camera's, which the driver asks for each read and write.

#include <QStringList>

#include <linux/videodev2.h>

namespace skrim::sim {

class StandardControls {
public:
    StandardControls() = default;
    /// `quirks` are those of `BusDevice::driverQuirks` that concern the controls.
    explicit StandardControls(const QStringList& quirks);

    /// VIDIOC_QUERYCTRL of one of them, with its limits as the camera has them; 0, or -1 with `errno` set.
    static int queryAsItIs(v4l2_queryctrl& query);
    /// What the driver tells of a control, this one's or one that a program mapped, whose limits as the camera has them
    /// `query` holds.
    void tell(v4l2_queryctrl& query) const;
    /// As the driver answers VIDIOC_QUERYMENU, whose items may have gaps between them; 0, or -1 with `errno` set.
    static int queryMenu(v4l2_querymenu& menu);
    /// Whether the driver refuses a write of the control without asking the camera, as uvcvideo refuses one whose
    /// GET_INFO says that it cannot be set, with EACCES.
    bool refusesWrites(quint32 id) const;

private:
    bool inverts_ = false;
    bool tellsDefaultsOutside_ = false;
    bool readOnly_ = false;
};

} // namespace skrim::sim
