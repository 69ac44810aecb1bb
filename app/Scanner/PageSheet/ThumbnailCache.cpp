#include "app/Scanner/PageSheet/ThumbnailCache.h"

#include "app/Common/Imaging/JpegCodec.h"
#include "app/Common/Movie/MovieFile.h"

namespace skrim {
namespace {

/// More rows than any screen shows at once.
constexpr qsizetype kMostWanted = 24;

/// A file that was rewritten, or another that took its name, has another key.
QString keyOf(const SKImageModel& entry, QSize fitting)
{
    return QString("%1 %2 %3 ")
               .arg(entry.modificationDate.toMSecsSinceEpoch())
               .arg(entry.fileSize)
               .arg(fitting.width()) +
           entry.UUID + entry.filePath;
}

} // namespace

ThumbnailCache::ThumbnailCache(qsizetype budgetKb, QObject* parent) : QObject(parent), pictures_(budgetKb) {}

std::optional<QPixmap> ThumbnailCache::thumbnail(const SKImageModel& entry, QSize fitting)
{
    const QString key = keyOf(entry, fitting);
    if (const QPixmap* picture = pictures_.object(key))
        return *picture;
    if (!decoding_.contains(key)) {
        wanted_.removeIf([&](const Request& request) { return request.key == key; });
        wanted_.append({key, entry.filePath, fitting, entry.documentType == DocumentType::Mpeg4});
        if (wanted_.size() > kMostWanted)
            wanted_.removeFirst();
        decodeNext();
    }
    return std::nullopt;
}

void ThumbnailCache::decodeNext()
{
    if (wanted_.isEmpty() || decoding_.size() == kThreadCount)
        return;
    const Request request = wanted_.takeLast();
    decoding_.insert(request.key);
    const auto decode = [request] {
        return (request.isVideo ? loadFirstFrame : loadImage)(request.path, request.fitting);
    };
    workers_.run(this, decode, [this, key = request.key](const QImage& image) {
        decoding_.remove(key);
        pictures_.insert(key, new QPixmap(QPixmap::fromImage(image)), 1 + image.width() * image.height() * 4 / 1024);
        decodeNext();
        emit ready();
    });
}

} // namespace skrim
