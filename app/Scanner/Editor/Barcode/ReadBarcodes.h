#pragma once

#include <QImage>
#include <QStringList>

namespace skrim {

/// The texts of the codes on a page, each once and at most four: of five or more, the second to the fifth. Any thread.
QStringList readBarcodes(const QImage& page);

} // namespace skrim
