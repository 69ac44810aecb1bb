#pragma once

#include "app/Common/CustomizeView/SKSheet.h"
#include "app/Scanner/BatchProcess/Operations/Watermark.h"

namespace skrim {

class PagePicture;

/// Edits a watermark's text, font, size, colour and opacity, and shows it on an empty page.
class SKCustomMarkViewController : public SKSheet {
    Q_OBJECT

public:
    /// `confirm` runs after OK.
    SKCustomMarkViewController(QWidget* parent, Watermark mark, std::function<void(const Watermark&)> confirm);

private:
    QWidget* makeTextField();
    QWidget* makeFontList();
    QWidget* makeSizeSlider();
    QWidget* makeSwatches();
    QWidget* makeOpacitySlider();
    void showMark();

    Watermark mark_;
    PagePicture* picture_;
    QList<SKButton*> swatches_;
};

} // namespace skrim
