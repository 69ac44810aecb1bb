#pragma once

#include "app/Scanner/BatchProcess/BatchSheet.h"

namespace skrim {

class SKColorPanelView;

/// The editor's colour panel, for many pages.
class SKColorModeViewController : public OperationSheet {
    Q_OBJECT

public:
    explicit SKColorModeViewController(SheetContext context);

protected:
    PageOperation operation() const override;
    PageOperation previewedOperation() const override;

private:
    SKColorPanelView* panel_;
};

} // namespace skrim
