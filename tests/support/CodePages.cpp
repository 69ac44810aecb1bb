#include "tests/support/CodePages.h"

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

namespace skrim::test {

QImage pageWithQrCode(const QString& text, QSize size)
{
    QImage page(size, QImage::Format_RGB32);
    page.fill(Qt::white);
    const int side = size.width() * 5 / 12;
    const ZXing::BitMatrix code =
        ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode).encode(text.toStdString(), side, side);
    const QPoint corner((size.width() - code.width()) / 2, (size.height() - code.height()) / 2);
    for (int y = 0; y < code.height(); ++y)
        for (int x = 0; x < code.width(); ++x)
            page.setPixel(corner + QPoint(x, y), code.get(x, y) ? 0xFF000000 : 0xFFFFFFFF);
    return page;
}

} // namespace skrim::test
