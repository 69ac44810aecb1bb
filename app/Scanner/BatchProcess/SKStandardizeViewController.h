#pragma once

#include "app/Managers/FileManager/PaperSize.h"
#include "app/Scanner/BatchProcess/BatchSheet.h"

namespace skrim {

class SKPopUpButton;
class SKRadioGroup;

/// Brings the pages to one paper size and DPI.
class SKStandardizeViewController : public OperationSheet {
    Q_OBJECT

public:
    explicit SKStandardizeViewController(SheetContext context);

protected:
    PageOperation operation() const override;
    PageOperation previewedOperation() const override;
    QString describeResult(const SKImageModel& entry) const override;

private:
    PaperSize paper() const;
    PaperOrientation orientation() const;
    int dpi() const;

    SKPopUpButton* paper_;
    SKRadioGroup* orientation_;
    SKPopUpButton* dpi_;
};

} // namespace skrim
