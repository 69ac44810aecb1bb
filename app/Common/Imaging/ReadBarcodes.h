#pragma once

#include <QImage>
#include <QStringList>

namespace skrim {

struct Barcodes {
    /// Each once and at most four: of five or more, the second to the fifth.
    QStringList texts;
    /// False when the reader gave up on some kind of code, so that there may be more.
    bool isComplete = false;
};

/// Has the page read by a program of its own, whose crash does no harm. Blocks: call it on a worker.
Barcodes readBarcodes(const QImage& page);

} // namespace skrim
