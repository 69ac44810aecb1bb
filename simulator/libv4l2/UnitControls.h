#pragma once

// The driver's side of the controls of a camera's units that are not plain V4L2 controls: UVCIOC_CTRL_QUERY on an
// extension unit, and UVCIOC_CTRL_MAP of a camera-terminal control into a V4L2 control id. One object belongs to one
// open of the camera and lives as long as it; what the driver learns of a device (its mappings, and GET_INFO and
// GET_LEN of each extension-unit control) is kept for all opens of that device, under a lock of its own, so any thread
// may call.

#include <QByteArray>
#include <QString>

#include <linux/uvcvideo.h>
#include <linux/videodev2.h>

#include <functional>
#include <map>
#include <optional>
#include <set>

namespace skrim::sim {

/// A control of a unit that a program has made one of the driver's.
struct MappedControl {
    quint32 id;
    QByteArray name;
    int unit;
    int selector;
    int bytes;
    bool isSigned;
};

class UnitControls {
public:
    /// Sends one class request of the USB Video Class to the video-control interface and answers the bytes that it
    /// moved, or nothing with `errno` set.
    using Request = std::function<std::optional<QByteArray>(int request, int unit, int selector, const QByteArray& data,
                                                            int length)>;

    /// `configuration` is the device's configuration descriptor, whose extension units name the selectors that the
    /// driver lets a query reach; `device` tells one device from another, also across buses.
    UnitControls(QString device, const QByteArray& configuration, Request request);

    /// As the driver answers UVCIOC_CTRL_QUERY; 0, or -1 with `errno` set.
    int query(uvc_xu_control_query& query);
    /// As the driver takes UVCIOC_CTRL_MAP; 0, or -1 with `errno` set.
    int map(const uvc_xu_control_mapping& mapping);

    /// The mapped control of this id, if a program mapped one on this device.
    std::optional<MappedControl> mapped(quint32 id) const;
    /// VIDIOC_QUERYCTRL and VIDIOC_G_CTRL / VIDIOC_S_CTRL of a mapped control.
    int queryMapped(const MappedControl& control, v4l2_queryctrl& query);
    int mappedValue(const MappedControl& control, v4l2_control& value, bool set);

private:
    std::optional<qint64> read(const MappedControl& control, int request);

    const QString device_;
    const std::map<int, std::set<int>> extensionUnits_;
    const Request request_;
};

} // namespace skrim::sim
