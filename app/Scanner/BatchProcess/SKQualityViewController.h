#pragma once

#include "app/Scanner/BatchProcess/BatchSheet.h"

namespace skrim {

class SKQualityPanelView;

/// The editor's quality panel, for many pages.
class SKQualityViewController : public OperationSheet {
    Q_OBJECT

public:
    explicit SKQualityViewController(SheetContext context);

protected:
    PageOperation operation() const override;

private:
    SKQualityPanelView* panel_;
};

} // namespace skrim
