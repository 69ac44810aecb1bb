#pragma once

#include "app/Common/CustomizeView/SKSheet.h"
#include "app/Managers/Network/VersionOffer.h"

namespace skrim {

/// Tells of a new version. When the update is required, the only other way out is to quit.
class SKVersionAlertController : public SKSheet {
    Q_OBJECT

public:
    /// `upgradeBlock` runs after the sheet has closed.
    SKVersionAlertController(const VersionOffer& offer, std::function<void()> upgradeBlock, QWidget* parent);

    void reject() override;

private:
    bool isRequired_;
};

} // namespace skrim
