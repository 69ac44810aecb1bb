#pragma once

#include "app/Scanner/BatchProcess/BatchSheet.h"

namespace skrim {

class SKCheckButton;

/// Erases handwriting and leaves the print.
class SKHandwritingErasureViewController : public OperationSheet {
    Q_OBJECT

public:
    explicit SKHandwritingErasureViewController(SheetContext context);

protected:
    PageOperation operation() const override;

private:
    SKCheckButton* bgcOptimizationBtn_;
};

} // namespace skrim
