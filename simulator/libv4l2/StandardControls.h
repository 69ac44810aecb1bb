#pragma once

// The driver's side of the camera's standard controls, those of its camera terminal and processing unit that the driver
// offers as V4L2 controls: their limits, flags and menus as it tells them, amiss where a faulty driver is asked to.
// Their values are the camera's, which the driver asks for each read and write.

#include <QStringList>

#include <linux/videodev2.h>

#include <optional>

namespace skrim::sim {

class StandardControls {
public:
    StandardControls() = default;
    /// `quirks` are those of `BusDevice::driverQuirks` that concern the controls.
    explicit StandardControls(const QStringList& quirks);

    /// VIDIOC_QUERYCTRL of one of them, with its limits as the camera has them; 0, or -1 with `errno` set.
    static int queryAsItIs(v4l2_queryctrl& query);
    /// What the driver tells of a control, this one's or one that a program mapped, whose limits as the camera has them
    /// `query` holds: while the camera `streams`, and with its exposure set by hand (`manualExposure`) or not.
    void tell(v4l2_queryctrl& query, bool streams, bool manualExposure) const;
    /// As the driver answers VIDIOC_QUERYMENU, whose items may have gaps between them; 0, or -1 with `errno` set.
    int queryMenu(v4l2_querymenu& menu) const;
    /// The `errno` with which the driver refuses a read or a write of the control without asking the camera, as
    /// uvcvideo refuses one whose GET_INFO says that it cannot be set, or read, with EACCES; 0 for none.
    int refusal(quint32 id, bool set, bool streams, bool manualExposure) const;
    /// The driver asks the camera how its exposure is set, to tell its controls.
    bool asksForTheExposureMode() const { return inactiveExposure_; }
    /// The value that the driver sends to the camera for `value` asked of the control that it told as `told`: rounded
    /// to its steps from its minimum and kept within its limits, as uvcvideo does, and an item of an integer menu
    /// for its index; nothing for an index that its menu lacks (EINVAL), or beyond it (ERANGE), with `errno` set.
    std::optional<int> toCamera(const v4l2_queryctrl& told, int value) const;
    /// The value that the driver answers for the camera's `value` of the control `id`, as `toCamera` turns it.
    int fromCamera(quint32 id, int value) const;
    /// A read of the control, whose value the camera changes by itself, as its automatic exposure does.
    int readBack(quint32 id, int value);

private:
    bool inverts_ = false;
    bool tellsDefaultsOutside_ = false;
    bool readOnly_ = false;
    bool writeOnly_ = false;
    bool grabbed_ = false;
    bool inactiveExposure_ = false;
    bool volatileExposure_ = false;
    bool coarseSteps_ = false;
    bool integerMenu_ = false;
    int exposureReads_ = 0;
};

} // namespace skrim::sim
