#include "app/Managers/Export/Export.h"

#include "app/Common/Imaging/JpegCodec.h"
#include "platform/OrderedPool.h"
#include "platform/SafeFile.h"

#include <QDir>
#include <QSet>
#include <QThread>

namespace skrim {
namespace {

constexpr qint64 kDecodedBudgetBytes = 512 << 20;
constexpr int kDecodedBytesPerPixel = 4;
constexpr qsizetype kIccColourSpaceOffset = 16;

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
    const QByteArray profile = iccProfileOf(metadata);
    return profile.mid(kIccColourSpaceOffset, 4) == (forGrey ? "GRAY" : "RGB ") ? profile : QByteArray();
}

int exportThreadCount(const QStringList& pages)
{
    qint64 largestBytes = 1;
    for (const QString& page : pages) {
        if (const std::optional<JpegHeader> header = readJpegHeader(page)) {
            const qint64 pixels = qint64(header->size.width()) * header->size.height();
            largestBytes = std::max(largestBytes, pixels * kDecodedBytesPerPixel);
        }
    }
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
                               const ExportProgress& progress)
{
    ExportResult all;
    if (folder.isEmpty())
        return all;
    removeStaleTemporaryFiles(folder);
    const QStringList outputs = outputPathsInFolder(pages, folder, extension);
    produceInOrder(
        pages.size(), exportThreadCount(pages), [&](qsizetype index) { return writeOne(pages[index], outputs[index]); },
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
