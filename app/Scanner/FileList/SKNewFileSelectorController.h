#pragma once

#include "app/Common/CustomizeView/SKSheet.h"
#include "app/Managers/Application/Modes.h"

#include <functional>

namespace skrim {

/// Asks where the pages to be inserted come from. It ends only through OK.
class SKNewFileSelectorController : public SKSheet {
    Q_OBJECT

public:
    enum class Source { Disk = 0, Scanner = 1 };

    /// `ok` runs after the sheet has closed.
    SKNewFileSelectorController(QWidget* parent, ScanMode placement, std::function<void(Source)> ok);

    void reject() override {}
};

} // namespace skrim
