#pragma once

#include "text_recognition_service/RecognizedPage.h"

#include <stop_token>

namespace tesseract {
class TessBaseAPI;
}

namespace skrim::lexio {

class PageImage;

/// `what` is the language.
struct MissingLanguage : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One instance of Tesseract; no other class knows of it. One thread at a time. Loading throws `MissingLanguage`.
class TextEngine {
public:
    enum class Layout {
        Columns, ///< Finds the blocks of text and their order.
        Rows,    ///< Reads straight across the page, as a table wants it.
    };

    explicit TextEngine(const QStringList& languages);
    ~TextEngine();

    /// Nothing when the engine failed or was cancelled.
    std::optional<QList<Paragraph>> recognize(const PageImage& image, Layout layout, std::stop_token cancelled);

    /// The clockwise quarter turns that bring the page upright; 0 when there is too little text to tell.
    int quarterTurnsToUpright(const PageImage& image);

private:
    /// The engine's mean confidence in the words it reads on the page, from 0 to 100.
    int wordConfidence(const PageImage& image);

    std::unique_ptr<tesseract::TessBaseAPI> reader_;
    std::unique_ptr<tesseract::TessBaseAPI> orientation_; ///< Loaded on first use.
};

} // namespace skrim::lexio
