#pragma once

#include "simulator/SimulatorProtocol.h"
#include "simulator/device/DeskCamera.h"
#include "simulator/device/Faults.h"

#include <linux/videodev2.h>

#include <chrono>

namespace skrim::sim {

/// A control of the camera as the video driver offers it.
struct CameraControlRange {
    quint32 id;
    const char* name;
    int minimum;
    int maximum;
    int step;
    int defaultValue;
    quint32 type = V4L2_CTRL_TYPE_INTEGER;
    /// The control's selector on its unit, the camera terminal or the processing unit, as faults name it.
    int selector = 0;
};

/// Those of a UVC camera terminal and processing unit that the device has, in the driver's order.
inline constexpr std::array kCameraControls{
    CameraControlRange{V4L2_CID_BRIGHTNESS, "Brightness", -64, 64, 1, 0, V4L2_CTRL_TYPE_INTEGER, 2},
    CameraControlRange{V4L2_CID_CONTRAST, "Contrast", 0, 95, 1, 32, V4L2_CTRL_TYPE_INTEGER, 3},
    CameraControlRange{V4L2_CID_SHARPNESS, "Sharpness", 0, 7, 1, 2, V4L2_CTRL_TYPE_INTEGER, 8},
    CameraControlRange{V4L2_CID_POWER_LINE_FREQUENCY, "Power Line Frequency", 0, 2, 1, 1, V4L2_CTRL_TYPE_MENU, 5},
    CameraControlRange{V4L2_CID_EXPOSURE_AUTO, "Auto Exposure", 0, 3, 1, 3, V4L2_CTRL_TYPE_MENU, 2},
    CameraControlRange{V4L2_CID_EXPOSURE_ABSOLUTE, "Exposure Time, Absolute", 1, 5000, 1, 156, V4L2_CTRL_TYPE_INTEGER,
                       4},
    CameraControlRange{V4L2_CID_EXPOSURE_AUTO_PRIORITY, "Exposure, Dynamic Framerate", 0, 1, 1, 0,
                       V4L2_CTRL_TYPE_BOOLEAN, 3},
    CameraControlRange{V4L2_CID_FOCUS_ABSOLUTE, "Focus, Absolute", 0, 1023, 1, 68, V4L2_CTRL_TYPE_INTEGER, 6},
    CameraControlRange{V4L2_CID_FOCUS_AUTO, "Focus, Automatic Continuous", 0, 1, 1, 1, V4L2_CTRL_TYPE_BOOLEAN, 8},
};

/// The pixel formats of the camera, in the driver's order. Each comes in every frame size of the descriptors, unless
/// the video driver is told to list them by size (see `BusDevice::formatsBySize`).
inline constexpr std::array<quint32, 3> kCameraPixelFormats{V4L2_PIX_FMT_MJPEG, V4L2_PIX_FMT_YUYV, V4L2_PIX_FMT_NV12};

/// The scanner's camera as the video driver streams it: the desk in the format asked for, a still after the take-photo
/// request, and the controls. Forgotten when the plug is pulled. Used by one thread at a time.
class CameraFunction {
public:
    /// `mjpeg422`: see `ScannerOptions::mjpeg422`.
    CameraFunction(DeskCamera& camera, Faults& faults, bool mjpeg422 = false);

    CameraFrame frame(quint32 pixelFormat, QSize size);
    /// Nothing for a control that the camera does not have, or a value outside its range.
    std::optional<int> control(quint32 id, bool set, int value);

    /// Frames have been asked for lately.
    bool isStreaming() const;
    /// A later frame is the page at rest, once it is rendered at the size of the stream.
    void takePhoto();

private:
    using Clock = std::chrono::steady_clock;

    DeskCamera& camera_;
    Faults& faults_;
    const bool mjpeg422_;
    std::map<quint32, int> values_;
    Clock::time_point lastFrameAt_;
    bool stillWanted_ = false;
    std::shared_ptr<const Rendering> pendingStill_;
    /// The MJPEG picture of the frame before, for `two-pictures`.
    QByteArray lastPicture_;
};

/// The picture converted to a pixel format of the camera, or nothing for one that it does not have. MJPEG is the
/// JPEG itself.
std::optional<QByteArray> convertedFrame(const QByteArray& jpeg, quint32 pixelFormat, QSize size);

} // namespace skrim::sim
