#pragma once

#include <QImage>

namespace skrim::test {

/// A white page of this size with a QR code of `text` in its middle, a third as wide as the page.
QImage pageWithQrCode(const QString& text, QSize size);

} // namespace skrim::test
