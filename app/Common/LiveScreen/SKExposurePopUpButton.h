#pragma once

#include "app/Common/CustomizeView/SKPopUpButton.h"

namespace skrim {

/// The choice between the device's automatic exposure and the user's own, drawn as every pop-up button is.
class SKExposurePopUpButton : public SKPopUpButton {
    Q_OBJECT

public:
    static constexpr int kAutomaticItem = 0;

    explicit SKExposurePopUpButton(QWidget* parent = nullptr);
};

} // namespace skrim
