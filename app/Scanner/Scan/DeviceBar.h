#pragma once

#include "app/Common/CustomizeView/GivingWay.h"

#include <QWidget>

namespace skrim {

class CaptureControl;
class ExposureControl;
class SKButton;

/// The controls below the live picture that act on the camera: focus, beep and exposure.
class DeviceBar : public QWidget {
    Q_OBJECT

public:
    explicit DeviceBar(CaptureControl& control, QWidget* parent = nullptr);

    /// Offers what the connected model has. Each stream starts with automatic exposure, so that is shown too.
    void showFeatures();
    /// Where the bar under the picture is short of room: the beep, then the focus, each down to its icon, and the
    /// exposure last.
    QList<GivingControl> givingInTurn() const;

private:
    void showBeep();

    CaptureControl& control_;
    SKButton* focusButton_;
    SKButton* beepButton_;
    ExposureControl* exposure_;
};

} // namespace skrim
