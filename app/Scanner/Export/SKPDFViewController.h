#pragma once

#include "app/Managers/Export/SKPDFManager.h"
#include "app/Scanner/Export/ExportSheet.h"

namespace skrim {

class PdfQualityBox;
class SKCheckButton;
class SKPopUpButton;

/// Exports the pages as one PDF, or as one for each, and previews a page as it will lie on its paper.
/// Only the quality outlives the sheet.
class SKPDFViewController : public ExportSheet {
    Q_OBJECT

public:
    explicit SKPDFViewController(SheetContext context);

protected:
    void showImage() override;
    void confirmAction() override;
    void exportAbandoned() override;

private:
    void addOutputOptions();
    void addPaperOptions();

    void outputMethod(OutputMethod method);
    void uniteSize(bool isOn);
    void paperChanged();
    /// False while a uniform paper is asked for, and its size or its orientation is still to be chosen.
    bool isPaperSettled() const;

    PdfExportOptions options_;
    bool isShowSort_ = false;
    SKCheckButton* showSort_ = nullptr;
    PdfQualityBox* quality_ = nullptr;
    SKCheckButton* formatCheck_ = nullptr;
    SKPopUpButton* formatPop_ = nullptr;
    SKPopUpButton* orientationPop_ = nullptr;
    QWidget* sizeStackView_ = nullptr;
};

} // namespace skrim
