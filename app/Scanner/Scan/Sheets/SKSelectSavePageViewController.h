#pragma once

#include "app/Common/CustomizeView/SKSheet.h"
#include "app/Managers/FileManager/Rescan.h"

namespace skrim {

/// Asks what to keep of a spread that was scanned in the place of one page. It closes only with an answer.
class SKSelectSavePageViewController : public SKSheet {
    Q_OBJECT

public:
    SKSelectSavePageViewController(QWidget* parent, std::function<void(KeptPage)> ok);

    void reject() override {}
};

} // namespace skrim
