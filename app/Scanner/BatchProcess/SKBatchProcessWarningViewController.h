#pragma once

#include "app/Common/CustomizeView/SKWarningViewController.h"

namespace skrim {

/// The notices and questions of the batch sheets. A question may have a third answer, to skip what it is about.
class SKBatchProcessWarningViewController : public SKWarningViewController {
    Q_OBJECT

public:
    /// `skip` runs after the sheet has closed, in the place of the warning's own functions.
    static void present(QWidget* parent, Warning warning, std::function<void()> skip = {});

private:
    SKBatchProcessWarningViewController(QWidget* parent, Warning warning);
};

} // namespace skrim
