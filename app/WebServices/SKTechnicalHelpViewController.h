#pragma once

#include "app/Common/CustomizeView/SKSheet.h"

namespace skrim {

/// What support will ask for: the versions, the serial number and the way to the logs.
class SKTechnicalHelpViewController : public SKSheet {
    Q_OBJECT

public:
    explicit SKTechnicalHelpViewController(QWidget* parent);
};

} // namespace skrim
