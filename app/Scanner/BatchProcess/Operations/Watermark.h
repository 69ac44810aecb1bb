#pragma once

#include "app/Managers/FileManager/PageBatch.h"

#include <QColor>
#include <QFont>

/// A line of text drawn into a page. Stateless; any thread.
namespace skrim {

enum class WatermarkEdition { Level = 0, Diagonal = 1 };

struct Watermark {
    QString contents;
    QString fontFamily;
    /// The font's size, in hundredths of the page's shorter side: it looks the same at any resolution.
    int sizePercent = 10;
    QColor color{128, 128, 128, 128};
    WatermarkEdition edition = WatermarkEdition::Diagonal;
    Qt::Alignment alignment = Qt::AlignCenter;
};

/// Where the middle of a text of this size lies, from the page's top left corner.
QPointF watermarkCentre(QSize page, QSizeF text, double fontSizePx, WatermarkEdition edition, Qt::Alignment alignment);

void drawWatermark(QImage& page, const Watermark& mark);

/// Null when the file cannot be read.
QImage addTextWatermarkWithImagePath(const QString& path, const Watermark& mark);

PageOperation addWatermark(const Watermark& mark);

} // namespace skrim
