#include "app/Managers/Export/Export.h"

#include "app/Common/Imaging/JpegCodec.h"
#include "platform/OrderedPool.h"
#include "platform/SafeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QThread>

namespace skrim {
namespace {

constexpr qint64 kDecodedBudgetBytes = 512 << 20;
constexpr int kDecodedBytesPerPixel = 4;

/// More than a page encoded anew at the highest level takes, even a noisy photograph's.
constexpr int kEncodedBytesPerPixel = 1;
/// The page being encoded and the two finished ones that may wait for the writer.
constexpr int kEncodedPagesPerThread = 3;
/// The decoder's rows, the band and the encoder's rows: a few rows of blocks.
constexpr int kRowsHeldInBands = 64;
/// A decoder that waits for a picture's last scan keeps 2 bytes for each of its samples, at most one sample of each
/// component per pixel.
constexpr int kCoefficientBytesPerSample = 2;

/// What one thread of an export holds for a page, at most.
qint64 bytesHeldFor(const QString& page, PageDecoding decoding)
{
    const std::optional<JpegHeader> header = readJpegHeader(page);
    if (!header)
        return 0;
    const qint64 pixels = qint64(header->size.width()) * header->size.height();
    // Such a page is never decoded, and left out.
    if (pixels > kMaxPixels)
        return 0;
    if (decoding == PageDecoding::Whole)
        return pixels * kDecodedBytesPerPixel;
    const qint64 encoded = kEncodedPagesPerThread * pixels * kEncodedBytesPerPixel;
    if (!reencodesInBands(*header))
        return pixels * kDecodedBytesPerPixel + encoded;
    const qint64 rows = qint64(header->size.width()) * header->componentCount * kRowsHeldInBands;
    const qint64 coefficients =
        header->hasMultipleScans ? pixels * header->componentCount * kCoefficientBytesPerSample : 0;
    return QFileInfo(page).size() + rows + coefficients + encoded;
}

} // namespace

void ExportResult::addFile(const Status& written, qsizetype pageCount)
{
    if (written)
        writtenPages += pageCount;
    else
        failures << written.reason();
}

SourcePage SourcePage::read(const QString& path)
{
    return {loadImage(path), readJpegHeader(path).value_or(JpegHeader()).metadata};
}

SourcePage SourcePage::fromData(const QByteArray& bytes)
{
    return {decodeImage(bytes), parseJpegHeader(bytes).value_or(JpegHeader()).metadata};
}

QByteArray SourcePage::iccProfile(bool forGrey) const
{
    return iccProfileFor(metadata, forGrey);
}

int exportThreadCount(const QStringList& pages, PageDecoding decoding)
{
    qint64 largestBytes = 1;
    for (const QString& page : pages)
        largestBytes = std::max(largestBytes, bytesHeldFor(page, decoding));
    const qint64 threads =
        std::min<qint64>({QThread::idealThreadCount(), pages.size(), kDecodedBudgetBytes / largestBytes});
    return std::max(int(threads), 1);
}

QStringList outputPathsInFolder(const QStringList& pages, const QString& folder, const QString& extension)
{
    // Without regard to case, as a memory stick would compare them.
    QSet<QString> ownNames, given;
    for (const QString& page : pages)
        ownNames << QFileInfo(page).completeBaseName().toCaseFolded();

    QStringList paths;
    for (const QString& page : pages) {
        const QString ownName = QFileInfo(page).completeBaseName();
        QString name = ownName;
        const auto isTaken = [&] {
            return given.contains(name.toCaseFolded()) || (name != ownName && ownNames.contains(name.toCaseFolded()));
        };
        for (int number = 2; isTaken(); ++number)
            name = ownName + QString(" (%1)").arg(number);
        given << name.toCaseFolded();
        paths << QDir(folder).filePath(name + u'.' + extension);
    }
    return paths;
}

ExportResult exportFilePerPage(const QStringList& pages, const QString& folder, const QString& extension,
                               const std::function<ExportResult(const QString& page, const QString& output)>& writeOne,
                               const ExportProgress& progress, PageDecoding decoding)
{
    ExportResult all;
    if (folder.isEmpty())
        return all;
    // First, as they may be what leaves no room.
    removeStaleTemporaryFiles(folder);
    const QStringList outputs = outputPathsInFolder(pages, folder, extension);
    // A folder that is none, or where nothing can be made, fails every page alike: once, before any is read.
    if (const Status made = AtomicFile(outputs.value(0), IfExists::Replace).status(); !made && !pages.isEmpty())
        return {.failures = {made.reason()}};
    produceInOrder(
        pages.size(), exportThreadCount(pages, decoding),
        [&](qsizetype index) {
            // As the file of a single-file export: a FIFO or a device at a page's name stays, and that page fails.
            if (const Status target = checkReplaceable(outputs[index]); !target)
                return ExportResult{.failures = {target.reason()}};
            return writeOne(pages[index], outputs[index]);
        },
        [&](qsizetype index, const ExportResult& one) {
            all.writtenPages += one.writtenPages;
            all.unreadablePages += one.unreadablePages;
            all.failures += one.failures;
            if (progress)
                progress(index + 1);
            return true;
        });
    return all;
}

} // namespace skrim
