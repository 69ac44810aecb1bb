#include "app/Common/Imaging/ReadBarcodes.h"

#include "platform/HelperProgram.h"
#include "platform/Installation.h"
#include "platform/Log.h"

#include <QProcess>

namespace skrim {
namespace {

constexpr qsizetype kMostCodes = 4;
/// The reader limits its own time; this is only for one that has been stopped.
constexpr int kPatienceMs = 180'000;

QStringList listedTexts(const QByteArray& output)
{
    QStringList texts;
    for (const QByteArray& line : output.split('\n')) {
        if (!line.isEmpty())
            texts << QString::fromUtf8(QByteArray::fromHex(line));
    }
    texts.removeDuplicates();
    return texts.size() > kMostCodes ? texts.mid(1, kMostCodes) : texts;
}

} // namespace

Barcodes readBarcodes(const QImage& page)
{
    const QImage grey = page.convertToFormat(QImage::Format_Grayscale8);
    QProcess reader;
    endWithStarter(reader);
    reader.start(programPath("SkrimBarcodeReader"), {QString::number(grey.width()), QString::number(grey.height())});
    if (!reader.waitForStarted(kPatienceMs)) {
        logError("cannot start the barcode reader: %@", reader.errorString());
        return {};
    }
    for (int row = 0; row < grey.height(); ++row)
        reader.write(reinterpret_cast<const char*>(grey.constScanLine(row)), grey.width());
    reader.closeWriteChannel();

    const bool isComplete =
        reader.waitForFinished(kPatienceMs) && reader.exitStatus() == QProcess::NormalExit && reader.exitCode() == 0;
    if (!isComplete)
        logWarning("the barcode reader gave up: %@", QString::fromUtf8(reader.readAllStandardError()).trimmed());
    return {listedTexts(reader.readAllStandardOutput()), isComplete};
}

} // namespace skrim
