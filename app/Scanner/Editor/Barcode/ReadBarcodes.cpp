#include "app/Scanner/Editor/Barcode/ReadBarcodes.h"

#include <QHash>
#include <QTransform>

#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

namespace skrim {
namespace {

constexpr qsizetype kMostCodes = 4;
constexpr int kRowsScanned = 500;
/// A single row of print can look like a barcode by chance.
constexpr int kRowsThatMustAgree = 3;

QStringList decode(const QImage& grey, int top, int rows, const ZXing::DecodeHints& hints)
{
    const ZXing::ImageView view(grey.constScanLine(top), grey.width(), rows, ZXing::ImageFormat::Lum,
                                int(grey.bytesPerLine()));
    QStringList texts;
    for (const ZXing::Result& code : ZXing::ReadBarcodes(view, hints)) {
        if (code.isValid())
            texts << QString::fromStdString(code.text());
    }
    return texts;
}

QStringList readMatrixCodes(const QImage& grey)
{
    return decode(grey, 0, grey.height(), ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::MatrixCodes));
}

/// Row by row, because ZXing 1.4 aborts when it meets a barcode again that it has already read on several rows.
QStringList readLinearCodes(const QImage& grey)
{
    const auto hints = ZXing::DecodeHints()
                           .setFormats(ZXing::BarcodeFormat::LinearCodes)
                           .setBinarizer(ZXing::Binarizer::GlobalHistogram)
                           .setMinLineCount(1)
                           .setTryRotate(false)
                           .setTryDownscale(false);
    QStringList texts;
    QHash<QString, int> rowsSeen;
    for (int row = 0; row < grey.height(); row += std::max(1, grey.height() / kRowsScanned)) {
        for (const QString& text : decode(grey, row, 1, hints)) {
            if (++rowsSeen[text] == kRowsThatMustAgree)
                texts << text;
        }
    }
    return texts;
}

} // namespace

QStringList readBarcodes(const QImage& page)
{
    const QImage grey = page.convertToFormat(QImage::Format_Grayscale8);
    QStringList texts =
        readMatrixCodes(grey) + readLinearCodes(grey) + readLinearCodes(grey.transformed(QTransform().rotate(90)));
    texts.removeDuplicates();
    return texts.size() > kMostCodes ? texts.mid(1, kMostCodes) : texts;
}

} // namespace skrim
