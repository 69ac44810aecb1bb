#pragma once

#include <QWidget>

/// The controls that the PDF sheet shares with the recognition sheet.
namespace skrim {

class SKCheckButton;
class SKPopUpButton;
class SKTextField;

/// The quality of a PDF's pictures: three presets and, on some models, a typed percentage. It opens on the level that
/// was chosen last, in whichever sheet.
class PdfQualityBox : public QWidget {
public:
    PdfQualityBox();

    int level() const { return level_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void restoreQuality();
    void PDFLevel(int item);
    void typedQualityChanged(const QString& text);
    void setLevel(int level);

    int level_ = 0;
    SKPopUpButton* quality_;
    SKTextField* customizePDFQuality_;
    QWidget* customizeStackView_;
};

/// The papers on offer, each with its `PaperSize` as its data.
void addPaperItems(SKPopUpButton& choice);

/// A check box that toggles by itself.
SKCheckButton* makeToggle(const QString& objectName, const QString& text);

} // namespace skrim
