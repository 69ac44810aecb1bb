#pragma once

#include "app/Managers/Export/SKPDFManager.h"
#include "app/Scanner/Export/ExportSheet.h"

namespace skrim {

class SKCheckButton;
class SKPopUpButton;
class SKTextField;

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
    void keyPressEvent(QKeyEvent* event) override;

private:
    void addOutputOptions();
    void addQualityOptions();
    void addPaperOptions();

    void outputMethod(OutputMethod method);
    void restoreQuality();
    void PDFLevel(int item);
    void typedQualityChanged(const QString& text);
    void setLevel(int level);
    void uniteSize(bool isOn);
    void paperChanged();
    /// False while a uniform paper is asked for, and its size or its orientation is still to be chosen.
    bool isPaperSettled() const;

    PdfExportOptions options_;
    bool isShowSort_ = false;
    SKCheckButton* showSort_ = nullptr;
    SKPopUpButton* quality_ = nullptr;
    SKTextField* customizePDFQuality_ = nullptr;
    QWidget* customizeStackView_ = nullptr;
    SKCheckButton* formatCheck_ = nullptr;
    SKPopUpButton* formatPop_ = nullptr;
    SKPopUpButton* orientationPop_ = nullptr;
    QWidget* sizeStackView_ = nullptr;
};

} // namespace skrim
