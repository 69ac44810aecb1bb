#pragma once

#include "app/Managers/FileManager/PageEditing.h"

/// Colour and quality changes, for the editor and the batch sheets alike. Each is a `PageMaker`, made on the main
/// thread and good for one page: give it to `PageEditing::saveModel` to rewrite the page, or to `previewPage`.
namespace skrim {

struct ColorChoice {
    SKImageColorMode mode = SKImageColorMode::Color;
    /// The strengths of three modes, 1 to 5.
    int partternBias = 3, stampBias = 3, blackWhiteBias = 3;

    static ColorChoice of(const SKImageModel& entry);
    /// For the listed entry, once its page has been written.
    void applyTo(SKImageModel& entry) const;

    bool operator==(const ColorChoice&) const = default;
};

/// Numbered as the image service numbers them.
enum class QualityItem { None = 0, Contrast = 1, Sharpness = 2, Thickness = 3 };

struct QualityChoice {
    static constexpr int kMinValue = -5;
    static constexpr int kMaxValue = 5;

    int contrast = 0, sharpness = 0, thickness = 0;
    /// The one changed last, which is applied first.
    QualityItem adjustItem = QualityItem::None;

    bool changesNothing() const { return adjustItem == QualityItem::None || (!contrast && !sharpness && !thickness); }
};

/// Starts from the page as it was before any colour mode, so changes do not add up, and earlier edits are undone.
PageEditing::PageMaker colorModeChange(ColorChoice choice);

/// Starts from the page's present file.
PageEditing::PageMaker qualityChange(QualityChoice choice);

struct PagePreview {
    Status status;
    QImage image; ///< At full size; null after a failure.
};

/// The pixels that the page would get. No page is written. Blocks: call it on a worker.
PagePreview previewPage(SKImageModel copy, const PageEditing::PageMaker& make);

} // namespace skrim
