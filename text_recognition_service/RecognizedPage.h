#pragma once

#include "pdf/PdfDocument.h"

#include <QLineF>
#include <QList>
#include <QRect>

/// What the engine has read on a page, in reading order. Pixels count from the page's upper left corner.
namespace skrim::lexio {

struct Word {
    QString text;
    QRect boxPx;
};

/// Never without a word. In scripts that have no spaces, a word is all that stands close together.
struct TextLine {
    QList<Word> words;
    QLineF baselinePx;
    double fontSizePx = 0;

    /// Adds the word, or continues the last one with it.
    void append(const Word& word);
    QString text() const;
};

/// Never without a line.
struct Paragraph {
    QList<TextLine> lines;

    /// The lines run together, for a program that breaks them anew.
    QString flowingText() const;
};

struct RecognizedPage {
    QList<Paragraph> paragraphs;
    QList<QRect> columnRulesPx; ///< The upright lines of tables; only for a workbook.
    PdfPicture picture;         ///< Only for a PDF, as are the DPI.
    QSizeF dpi;                 ///< Across and down; 0 on an axis counts as 72, a point a pixel.
};

} // namespace skrim::lexio
