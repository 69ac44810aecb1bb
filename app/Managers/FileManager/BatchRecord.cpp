#include "app/Managers/FileManager/BatchRecord.h"

#include "app/Common/Foundation/AppFolders.h"
#include "platform/Log.h"
#include "platform/SafeFile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <sys/stat.h>

namespace skrim {
namespace {

constexpr qint64 kMaxRecordBytes = qint64(64) << 20;

QString recordPath()
{
    return appHomeDirectory() + "/batch.json";
}

/// A page is replaced by renaming a new file over it, so a page that the batch has changed is another file, even
/// where its size and time happen to be the same.
QString identityOf(const QString& path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    return QString("%1:%2:%3.%4")
        .arg(status.st_ino)
        .arg(status.st_size)
        .arg(status.st_mtim.tv_sec)
        .arg(status.st_mtim.tv_nsec);
}

} // namespace

void beginBatchRecord(const QString& title, const ImageModels& pages)
{
    QJsonArray listed;
    for (const ImageModelPtr& page : pages)
        listed.append(QJsonObject{{"path", page->filePath}, {"identity", identityOf(page->filePath)}});
    const QByteArray bytes = QJsonDocument(QJsonObject{{"title", title}, {"pages", listed}}).toJson();
    if (const Status written = writeFile(recordPath(), bytes, IfExists::Replace, FileAccess::OwnerOnly); !written)
        logWarning("the batch runs without its record: %@", written.reason());
}

void endBatchRecord()
{
    if (const Status removed = removeFile(recordPath()); !removed)
        logWarning("the record of a finished batch stays: %@", removed.reason());
}

std::optional<InterruptedBatch> interruptedBatch()
{
    const std::optional<QByteArray> bytes = readFile(recordPath(), kMaxRecordBytes);
    if (!bytes)
        return std::nullopt;
    const QJsonObject record = QJsonDocument::fromJson(*bytes).object();
    const QJsonArray pages = record["pages"].toArray();
    if (record["title"].toString().isEmpty() || pages.isEmpty()) {
        logWarning("an unreadable batch record was dropped");
        endBatchRecord();
        return std::nullopt;
    }
    InterruptedBatch batch{.title = record["title"].toString(), .pageCount = pages.size()};
    for (const QJsonValue& value : pages) {
        const QJsonObject page = value.toObject();
        const QString path = page["path"].toString();
        const QString identity = page["identity"].toString();
        if (!path.isEmpty() && !identity.isEmpty() && identityOf(path) == identity)
            batch.leftAsTheyWere << path;
    }
    return batch;
}

} // namespace skrim
