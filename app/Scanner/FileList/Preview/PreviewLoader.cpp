#include "app/Scanner/FileList/Preview/PreviewLoader.h"

#include "app/Common/Foundation/AppFolders.h"
#include "app/Common/Imaging/JpegCodec.h"
#include "platform/Log.h"
#include "platform/SafeFile.h"

#include <atomic>
#include <memory>

namespace skrim {
namespace {

struct Decoded {
    QByteArray bytes;
    PreviewLoader::Picture picture;
};

Decoded decodeFile(const QString& path, QSize fitting)
{
    Decoded decoded{.bytes = readFile(path).value_or(QByteArray())};
    const QImage& whole = decoded.picture.whole = decodeJpeg(decoded.bytes);
    if (!whole.isNull() && whole.size().boundedTo(fitting) != whole.size()) {
        // Rounded as the pane rounds, or the page would be reduced and painted a second time for one pixel.
        const QSize fitted = QSizeF(whole.size()).scaled(fitting, Qt::KeepAspectRatio).toSize();
        decoded.picture.reduced = whole.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return decoded;
}

/// Backups posted and not yet written or dropped, of every preview.
std::atomic<int> backupsOnTheirWay{0};

/// Counts a backup from its posting until its task has run or is dropped.
struct BackupOnItsWay {
    BackupOnItsWay() { ++backupsOnTheirWay; }
    ~BackupOnItsWay() { --backupsOnTheirWay; }
    BackupOnItsWay(const BackupOnItsWay&) = delete;
    BackupOnItsWay& operator=(const BackupOnItsWay&) = delete;
};

} // namespace

bool PreviewLoader::backupsAreWritten()
{
    return backupsOnTheirWay == 0;
}

void PreviewLoader::load(const QString& path, QSize fitting, bool backUp, std::function<void(Picture)> done)
{
    cancelLoad();
    const auto deliver = [this, request = newestLoad_, backUp, done = std::move(done)](Decoded decoded) {
        if (request != newestLoad_)
            return discard(std::move(decoded.picture.whole));
        if (backUp && !decoded.picture.whole.isNull())
            writeBackup(decoded.bytes);
        done(std::move(decoded.picture));
    };
    decoder_.run(
        this, [=] { return decodeFile(path, fitting); }, deliver);
}

void PreviewLoader::cancelLoad()
{
    ++newestLoad_;
    decoder_.cancelWaiting();
    reducer_.cancelWaiting();
}

void PreviewLoader::discard(QImage image)
{
    if (!image.isNull())
        discarder_.post([image = std::move(image)]() mutable { image = {}; });
}

void PreviewLoader::reduce(const QImage& image, QSize size, std::function<void(QImage)> done)
{
    reducer_.cancelWaiting();
    const auto work = [=] { return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation); };
    reducer_.run(this, work, std::move(done));
}

void PreviewLoader::forgetBackup()
{
    ++newestBackup_;
    backupPath_.clear();
    backupWriter_.cancelWaiting();
}

void PreviewLoader::writeBackup(const QByteArray& bytes)
{
    forgetBackup();
    const QString path = appResetDirectory() + "/editor_reset.jpg";
    const auto write = [=, onItsWay = std::make_shared<BackupOnItsWay>()] {
        return writeFile(path, bytes, IfExists::Replace);
    };
    backupWriter_.run(this, write, [this, path, request = newestBackup_](const Status& written) {
        if (!written)
            logWarning("cannot back up the previewed page: %@", written.reason());
        else if (request == newestBackup_)
            backupPath_ = path;
    });
}

} // namespace skrim
