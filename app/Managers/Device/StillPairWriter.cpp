#include "app/Managers/Device/StillPairWriter.h"

#include "app/Common/Foundation/AppFolders.h"
#include "app/Common/Foundation/StillRuns.h"
#include "app/Common/Foundation/UserDefaults.h"
#include "app/Managers/Application/SettingKeys.h"
#include "platform/Log.h"
#include "platform/SafeFile.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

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

Status writePair(const QString& prefixName, QByteArrayView page, QByteArrayView laser)
{
    // The failure to make the folder is what the user is told: the still's own write would only find it missing.
    if (const QString home = appHomeDirectory(); !QFileInfo(home).isDir()) {
        if (Status made = makeFolder(home, FileAccess::OwnerOnly); !made)
            return made;
    }
    if (Status status = writeFile(originalPathOf(prefixName), page, IfExists::Fail); !status)
        return status;
    Status status = writeFile(laserPathOf(prefixName), laser, IfExists::Fail);
    if (!status) {
        if (const Status removed = removeFile(originalPathOf(prefixName)); !removed)
            logError("half a still pair is left: %@", removed.reason());
    }
    return status;
}

/// Whether nothing in the home folder is under the name of a run, as its stills or their records would be.
bool isFreeRunName(const QString& name)
{
    return QDir(appHomeDirectory()).entryList({name + "_*"}, QDir::AllEntries | QDir::Hidden | QDir::System).isEmpty();
}

/// The name of a run that begins at `start`. An earlier run's stills are gone with its list, but its pages still name
/// them: a run under the same name would have them taken for its own, which a journal was behind, and restored into its
/// list. So a run takes the plain name of its second only when that second is later than that of every earlier run
/// that did, and than every run's whose stills are in the home folder, where the settings are gone. Otherwise it takes
/// a word of its own, after the latest of those seconds and one past the highest place in the home folder, which a
/// restore of their stills follows: the clock may have been put back between two runs.
QString runNameAt(const QDateTime& start)
{
    static const QRegularExpression kSecond("^\\d{14}$");
    const QString second = start.toString("yyyyMMddHHmmss");
    const StillRunOrder inHome = latestStillRunInHome();
    QString latest = objectForBehaviorKey(keys::LatestStillRun).toString();
    latest = kSecond.match(latest).hasMatch() ? std::max(latest, inHome.second) : inHome.second;
    const bool isSecond = kSecond.match(second).hasMatch();
    if (const QString plain = stillRunName({second}); isSecond && second > latest && isFreeRunName(plain)) {
        storeObject(second, keys::LatestStillRun);
        return plain;
    }
    const StillRunOrder order{isSecond           ? std::max(latest, second)
                              : latest.isEmpty() ? second
                                                 : latest,
                              inHome.place + 1};
    constexpr QLatin1StringView kLetters("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    for (;;) {
        QString word;
        for (int letter = 0; letter < 8; ++letter)
            word += kLetters[QRandomGenerator::system()->bounded(int(kLetters.size()))];
        if (QString name = stillRunName(order, word); isFreeRunName(name)) {
            logInfo("the stills of this run are named %@: the clock is not past the start of an earlier run", name);
            return name;
        }
    }
}

} // namespace

StillPairWriter::StillPairWriter(const std::function<QDateTime()>& clock) : prefix_(runNameAt(clock())) {}

StillPairWriter::~StillPairWriter()
{
    queue_.waitUntilIdle();
}

void StillPairWriter::write(const SharedBytes& page, const SharedBytes& laser, Source source)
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
            const qint64 count = original.sliced(head.size()).chopped(6).toLongLong(&isCount);
            if (isCount && count >= receivedCount_ && count < std::numeric_limits<qint64>::max() / 2)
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

void StillPairWriter::writeNow(const SharedBytes& page, const SharedBytes& laser, Source source)
{
    postToMainThread(self_, [this] { emit pending(); });
    const QString name = nextFreePrefixName();
    if (const Status status = writePair(name, page.view(), laser.view()); !status) {
        logError("still pair %@ was not written: %@", name, status.reason());
        postToMainThread(self_, [this, reason = status.reason()] { emit failed(reason); });
        return;
    }
    postToMainThread(self_, [this, name] { emit written(originalPathOf(name), laserPathOf(name), name); });
    logDebug(source == Source::Device ? "接受成功：%d" : "接受成功E：%d", receivedCount_);
    ++receivedCount_;
}

} // namespace skrim
