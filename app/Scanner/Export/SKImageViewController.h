#pragma once

#include "app/Scanner/Export/ExportSheet.h"

namespace skrim {

/// Exports each page as a PNG or a BMP file, as the application's `outputImageFormat` says.
class SKImageViewController : public ExportSheet {
    Q_OBJECT

public:
    explicit SKImageViewController(SheetContext context);

protected:
    void confirmAction() override;
};

} // namespace skrim
