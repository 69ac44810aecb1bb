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

private:
    void chooseExposure(bool manual);

    SKExposurePopUpButton* popUp_;
    SKSlider* slider_;
};

} // namespace skrim
