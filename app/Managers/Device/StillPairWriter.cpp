#include "app/Managers/Device/StillPairWriter.h"

#include "app/Common/Foundation/AppFolders.h"
#include "platform/Log.h"
#include "platform/SafeFile.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <limits>

namespace skrim {
namespace {

QString originalPathOf(const QString& prefixName)
{
    return formatText("%@/%@_o.jpg", appHomeDirectory(), prefixName);
}

QString laserPathOf(const QString& prefixName)
{
    return formatText("%@/%@_l.jpg", appHomeDirectory(), prefixName);
}

/// The record of the capture that the scanning screen keeps beside the pair. One left behind must not be taken for
/// that of a new pair under the same name, as a restore would if the crash came before the new one was written.
QString captureRecordPathOf(const QString& prefixName)
{
    return formatText("%@/%@_c.json", appHomeDirectory(), prefixName);
}

/// Anything under the name takes it, a link whose target is gone too: the pair is written only where nothing is.
bool isTaken(const QString& path)
{
    const QFileInfo file(path);
    return file.exists() || file.isSymLink();
}

Status writePair(const QString& prefixName, const QByteArray& page, const QByteArray& laser)
{
    if (Status status = writeFile(originalPathOf(prefixName), page, IfExists::Fail); !status)
        return status;
    Status status = writeFile(laserPathOf(prefixName), laser, IfExists::Fail);
    if (!status) {
        if (const Status removed = removeFile(originalPathOf(prefixName)); !removed)
            logError("half a still pair is left: %@", removed.reason());
    }
    return status;
}

} // namespace

StillPairWriter::StillPairWriter() : prefix_("skrim_" + QDateTime::currentDateTime().toString("yyyyMMddHHmmss")) {}

StillPairWriter::~StillPairWriter()
{
    queue_.waitUntilIdle();
}

void StillPairWriter::write(const QByteArray& page, const QByteArray& laser, Source source)
{
    queue_.post([=, this] { writeNow(page, laser, source); });
}

void StillPairWriter::afterWaitingPairs(std::function<void()> function)
{
    queue_.post([this, function = std::move(function)] { postToMainThread(self_, function); });
}

void StillPairWriter::passOver(const QSet<QString>& namedOriginals)
{
    QSet<QString> cleaned;
    for (const QString& original : namedOriginals)
        cleaned << QDir::cleanPath(original);
    queue_.post([this, cleaned = std::move(cleaned)]() mutable {
        namedOriginals_ = std::move(cleaned);
        // Counts only grow under a name, and a restore tells a still that the journal was behind from one of an earlier
        // run under the same name by its count being above those that the journal names: so the next pairs follow.
        const QString head = QDir::cleanPath(appHomeDirectory() + u'/' + prefix_) + u'_';
        for (const QString& original : std::as_const(namedOriginals_)) {
            if (!original.startsWith(head) || !original.endsWith("_o.jpg"))
                continue;
            bool isCount = false;
            const int count = original.sliced(head.size()).chopped(6).toInt(&isCount);
            if (isCount && count >= receivedCount_ && count < std::numeric_limits<int>::max())
                receivedCount_ = count + 1;
        }
    });
}

/// The prefix repeats when the clock is put back, and an earlier run's stills may not have become pages yet, or may be
/// named by a journal.
QString StillPairWriter::nextFreePrefixName()
{
    for (;; ++receivedCount_) {
        QString name = formatText("%@_%d", prefix_, receivedCount_);
        if (!namedOriginals_.contains(QDir::cleanPath(originalPathOf(name))) && !isTaken(originalPathOf(name)) &&
            !isTaken(laserPathOf(name)) && !isTaken(captureRecordPathOf(name)))
            return name;
    }
}

void StillPairWriter::writeNow(const QByteArray& page, const QByteArray& laser, Source source)
{
    postToMainThread(self_, [this] { emit pending(); });
    const QString name = nextFreePrefixName();
    if (const Status status = writePair(name, page, laser); !status) {
        logError("still pair %@ was not written: %@", name, status.reason());
        postToMainThread(self_, [this, reason = status.reason()] { emit failed(reason); });
        return;
    }
    postToMainThread(self_, [this, name] { emit written(originalPathOf(name), laserPathOf(name), name); });
    logDebug(source == Source::Device ? "接受成功：%d" : "接受成功E：%d", receivedCount_);
    ++receivedCount_;
}

} // namespace skrim
