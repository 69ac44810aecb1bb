#pragma once

#include "app/Scanner/BatchProcess/BatchSheet.h"

namespace skrim {

class SKSlider;

/// Makes the pages' files smaller, by their JPEG quality and by their pixels.
class SKSizeViewController : public OperationSheet {
    Q_OBJECT

public:
    explicit SKSizeViewController(SheetContext context);

protected:
    PageOperation operation() const override;

private:
    void showExample();

    SKSlider* level_;
    SKSlider* scale_;
    QLabel* example_;
};

} // namespace skrim
