#pragma once

#include "app/Managers/Export/SKTIFF.h"
#include "app/Scanner/Export/ExportSheet.h"

namespace skrim {

/// Exports the pages as one TIFF file, or as one for each.
class SKTIFFViewController : public ExportSheet {
    Q_OBJECT

public:
    explicit SKTIFFViewController(SheetContext context);

protected:
    void confirmAction() override;
    void showInFileManager(const QString& savePath) override;

private:
    void changeColor(TiffColorMode mode);
    void changeCompression(TiffCompression compression);

    TiffExportOptions options_;
    /// The user's own choice, which comes back when a compression no longer forces grey.
    TiffColorMode chosenColorMode_ = TiffColorMode::Rgb;
    SKRadioGroup* colorModes_;
};

} // namespace skrim
