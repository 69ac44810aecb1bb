#pragma once

#include "app/Scanner/BatchProcess/BatchSheet.h"

namespace skrim {

class PixelField;

/// Fills the punched holes near the sides of the pages.
class SKHoleFillingViewController : public OperationSheet {
    Q_OBJECT

public:
    explicit SKHoleFillingViewController(SheetContext context);

protected:
    PageOperation operation() const override;

private:
    PixelField* minRadius_;
    PixelField* maxRadius_;
};

} // namespace skrim
