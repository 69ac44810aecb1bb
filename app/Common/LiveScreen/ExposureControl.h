#pragma once

#include <QWidget>

namespace skrim {

class SKExposurePopUpButton;
class SKSlider;

/// Chooses between the camera's automatic exposure and a slider.
class ExposureControl : public QWidget {
    Q_OBJECT

public:
    explicit ExposureControl(QWidget* parent = nullptr);

    /// Each stream starts with automatic exposure. This sends nothing.
    void showAutomatic();

    /// The exposure packets reach the device only through the helper: on the system camera's road they go to the unit
    /// that the video driver holds, which refuses them, so the control is not offered there.
    static bool reachesTheDevice();

private:
    void chooseExposure(bool manual);

    SKExposurePopUpButton* popUp_;
    SKSlider* slider_;
};

} // namespace skrim
