#pragma once

#include "app/Scanner/PageSheet/PageSheet.h"

namespace skrim {

class LanguageList;
class PdfQualityBox;
class SKCheckButton;
class SKPopUpButton;

/// Asks how the ticked pages are to be recognised and where the result goes, then queues the task and closes.
/// It opens on the settings' `ocr_StorageFormat`; with `CurrentImageOnly` it takes the previewed page alone.
class SKOCRViewController : public PageSheet {
    Q_OBJECT

public:
    explicit SKOCRViewController(SheetContext context);

protected:
    void confirmAction() override;

private:
    void addProcessingOptions();
    void addFormatOptions();
    void addPdfOptions();
    void refresh();
    void queueTask(const QString& savePath);

    LanguageList* languages_;
    SKCheckButton* turnUpright_ = nullptr;
    SKCheckButton* straighten_ = nullptr;
    SKCheckButton* showSort_ = nullptr;
    PdfQualityBox* quality_ = nullptr;
    SKPopUpButton* paper_ = nullptr;
};

} // namespace skrim
