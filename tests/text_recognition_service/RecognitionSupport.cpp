#include "tests/text_recognition_service/RecognitionSupport.h"

#include "platform/FormatText.h"
#include "platform/Installation.h"
#include "platform/ServiceProcess.h"

#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <tiffio.h>

#include <memory>
#include <mutex>
#include <vector>

namespace skrim::test {

QImage printText(const QString& text, const QString& family)
{
    constexpr int kDotsPerMetre = 11811;
    QImage page(1200, 600, QImage::Format_RGB32);
    page.fill(QColor(240, 238, 232));
    QPainter painter(&page);
    QFont font(family);
    font.setPixelSize(40);
    painter.setFont(font);
    painter.drawText(page.rect() - (QMargins() + 60), Qt::TextWordWrap, text);
    painter.end();
    page.setDotsPerMeterX(kDotsPerMetre);
    page.setDotsPerMeterY(kDotsPerMetre);
    return page;
}

QString tiffOf(const QImage& page, const TiffLayout& layout, const QString& path)
{
    const QImage grey = page.convertToFormat(QImage::Format_Grayscale8);
    const QImage colour = page.convertToFormat(QImage::Format_RGB888);
    const int samples = layout.bits == 24 ? 3 : 1;
    const int planes = layout.inPlanes ? samples : 1;
    const int held = samples / planes;
    const auto width = uint32_t(page.width()), height = uint32_t(page.height());
    const std::unique_ptr<TIFF, decltype(&TIFFClose)> tiff(TIFFOpen(qPrintable(path), "w"), TIFFClose);
    if (!tiff)
        return {};
    TIFF* const out = tiff.get();
    TIFFSetField(out, TIFFTAG_IMAGEWIDTH, width);
    TIFFSetField(out, TIFFTAG_IMAGELENGTH, height);
    TIFFSetField(out, TIFFTAG_BITSPERSAMPLE, layout.bits == 1 ? 1 : 8);
    TIFFSetField(out, TIFFTAG_SAMPLESPERPIXEL, samples);
    TIFFSetField(out, TIFFTAG_PHOTOMETRIC,
                 layout.bits == 1   ? PHOTOMETRIC_MINISWHITE
                 : layout.bits == 8 ? PHOTOMETRIC_MINISBLACK
                                    : PHOTOMETRIC_RGB);
    TIFFSetField(out, TIFFTAG_PLANARCONFIG, layout.inPlanes ? PLANARCONFIG_SEPARATE : PLANARCONFIG_CONTIG);
    TIFFSetField(out, TIFFTAG_COMPRESSION, layout.compression);
    TIFFSetField(out, TIFFTAG_ORIENTATION, layout.orientation);
    TIFFSetField(out, TIFFTAG_XRESOLUTION, 300.0f);
    TIFFSetField(out, TIFFTAG_YRESOLUTION, 300.0f);
    TIFFSetField(out, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
    if (layout.tileSide > 0) {
        TIFFSetField(out, TIFFTAG_TILEWIDTH, layout.tileSide);
        TIFFSetField(out, TIFFTAG_TILELENGTH, layout.tileSide);
    } else {
        TIFFSetField(out, TIFFTAG_ROWSPERSTRIP, 16);
    }
    const uint32_t chunkWidth = layout.tileSide > 0 ? layout.tileSide : width;
    const uint32_t chunkHeight = layout.tileSide > 0 ? layout.tileSide : 1;
    const size_t rowBytes = layout.bits == 1 ? (chunkWidth + 7) / 8 : chunkWidth * held;
    std::vector<uint8_t> chunk(rowBytes * chunkHeight);
    for (int plane = 0; plane < planes; ++plane) {
        for (uint32_t top = 0; top < height; top += chunkHeight) {
            for (uint32_t left = 0; left < width; left += chunkWidth) {
                std::ranges::fill(chunk, 0);
                for (uint32_t row = 0; row < chunkHeight && top + row < height; ++row) {
                    uint8_t* const line = chunk.data() + row * rowBytes;
                    const uint32_t y = top + row;
                    for (uint32_t column = 0; column < chunkWidth && left + column < width; ++column) {
                        const uint32_t x = left + column;
                        if (layout.bits == 1 && grey.constScanLine(int(y))[x] < 128)
                            line[column / 8] |= uint8_t(0x80 >> column % 8);
                        for (int sample = 0; layout.bits != 1 && sample < held; ++sample)
                            line[column * held + sample] = layout.bits == 8
                                                               ? grey.constScanLine(int(y))[x]
                                                               : colour.constScanLine(int(y))[3 * x + plane + sample];
                    }
                }
                const bool written = layout.tileSide > 0
                                         ? TIFFWriteTile(out, chunk.data(), left, top, 0, uint16_t(plane)) > 0
                                         : TIFFWriteScanline(out, chunk.data(), top, uint16_t(plane)) > 0;
                if (!written)
                    return {};
            }
        }
    }
    return path;
}

QString outputOf(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setEnvironment(QProcess::systemEnvironment() << lexio::kEnvironment);
    process.start(program, arguments);
    // The packages hold every program that the tests read their files with, so a missing one fails, saying so.
    EXPECT_TRUE(process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        << program.toStdString() << ": "
        << (process.error() == QProcess::UnknownError ? QString() : process.errorString() + u' ').toStdString()
        << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QStringList runInLexio(const lexio::Job& job, const MessageAnswer& answer, const QString& last)
{
    std::mutex mutex;
    QStringList messages;
    ServiceProcess service(programPath(lexio::kProgramName), {}, {lexio::kEnvironment});
    Channel& channel = service.channel();
    channel.handle(lexio::SKOCRProtocol::kShowMessage, [&](lexio::Code code, const QString& message) {
        const std::scoped_lock lock(mutex);
        messages << formatText("%d %@", code, message);
        if (answer)
            answer(channel, code, message);
        if (last.isEmpty() ? code == lexio::Code::Ended || code == lexio::Code::Cancelled : messages.last() == last)
            channel.close();
    });
    channel.start();
    channel.send(lexio::LexioProtocol::kAddTaskWithFilePaths, job);
    // A job that never ends, or a service that dies, fails the test instead of holding it up.
    EXPECT_TRUE(waitUntil([&] { return !channel.isOpen(); }, std::chrono::minutes(3)));
    channel.close();
    channel.waitUntilClosed();
    const std::scoped_lock lock(mutex);
    return messages;
}

QList<QStringList> cellsOfWorkbook(const QString& path)
{
    static const QRegularExpression sharedText("<t[^>]*>([^<]*)</t>");
    static const QRegularExpression cell(R"x(<c r="([A-Z])(\d+)"([^>]*)><v>([^<]*)</v>)x");
    QStringList texts;
    const QString sharedTexts = outputOf("unzip", {"-p", path, "xl/sharedStrings.xml"});
    for (const QRegularExpressionMatch& match : sharedText.globalMatch(sharedTexts))
        texts << match.captured(1);

    QList<QStringList> rows;
    const QString sheet = outputOf("unzip", {"-p", path, "xl/worksheets/sheet1.xml"});
    for (const QRegularExpressionMatch& match : cell.globalMatch(sheet)) {
        rows.resize(match.captured(2).toInt());
        rows.last().resize(match.captured(1)[0].unicode() - 'A');
        rows.last() << (match.captured(3).contains("t=\"s\"") ? texts.value(match.captured(4).toInt())
                                                              : "#" + match.captured(4));
    }
    return rows;
}

} // namespace skrim::test
