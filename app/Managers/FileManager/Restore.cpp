#include "app/Managers/FileManager/Restore.h"

#include "app/Common/Foundation/AppFolders.h"
#include "app/Common/Foundation/StillRuns.h"
#include "app/Common/Foundation/Text.h"
#include "app/Common/Imaging/JpegHeader.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/FileManager/FileChanges.h"
#include "app/Managers/FileManager/FolderImport.h"
#include "app/Managers/FileManager/PageIdentity.h"
#include "app/Managers/FileManager/PageWriter.h"
#include "platform/Log.h"
#include "platform/SafeFile.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <mutex>

#include <sys/stat.h>

namespace skrim {
namespace {

/// The journal may be a step behind the disk, or the disk may have lost what the journal says was written. A written
/// page's name may also have gone to another page since, as when the page was deleted while the journal could not be
/// written.
bool hasItsFile(const SKImageModel& entry)
{
    // Not a size of 0 alone: Qt gives -1 for a name that no file can have, such as one with a NUL in it.
    if (const QFileInfo file(entry.filePath); !file.isFile() || file.size() == 0)
        return false;
    const FileOwner owner = ownerOfFile(entry.filePath, entry);
    return entry.isUnfinished() ? owner == FileOwner::ThisPage : owner != FileOwner::AnotherPage;
}

bool canBeMadeAgain(const SKImageModel& entry)
{
    return !entry.isImported && QFileInfo::exists(entry.originalImagePath);
}

/// A page is made in the application's scratch folders, where its outputs are removed before and written. A journaled
/// path that leads elsewhere, which no run gives, is not followed: the page is made in a scratch file of its own.
void keepScratchInItsFolders(SKImageModel& entry)
{
    const auto confine = [](QString& path, const QString& folder) {
        if (!path.isEmpty() && QFileInfo(QDir::cleanPath(path)).path() != QDir::cleanPath(folder)) {
            logWarning("a page's scratch %@ lies beyond its folder, and is made there afresh", path);
            path = folder + u'/' + jn_UUID() + ".jpg";
        }
    };
    confine(entry.tempPath, appTempDirectory());
    confine(entry.cutTempPath, appTempDirectory());
    confine(entry.workPath, appWorkDirectory());
}

/// False when there is neither a file nor anything to make it from.
bool settleState(SKImageModel& entry)
{
    if (hasItsFile(entry)) {
        entry.state = PageState::Written;
        entry.updateImageInfo();
        // An edited front says so, also where the journal is behind the edit: a back would be drawn over it.
        if (entry.isFrontSide() && !entry.hasBack)
            entry.hasBack = PageIdentity::ofFile(entry.filePath).value_or(PageIdentity()).takesNoBack;
        return true;
    }
    if (!canBeMadeAgain(entry))
        return false;
    if (const QFileInfo file(entry.filePath); file.isFile() && file.size() == 0) {
        if (const Status removed = removeFile(entry.filePath); !removed)
            logWarning("cannot remove an empty page: %@", removed.reason());
    }
    entry.state = PageState::Waiting;
    return true;
}

constexpr QLatin1String kOriginalSuffix("_o.jpg"), kLaserSuffix("_l.jpg"), kRecordSuffix("_c.json");
constexpr QLatin1String kRecordEntriesKey("entries"), kRecordFolderKey("pageFolder"), kRecordRescanKey("rescanOf");
constexpr QLatin1String kRecordInsertKey("insertAt"), kInsertUUIDKey("UUID"), kInsertFileKey("filePath"),
    kInsertBehindKey("behind"), kInsertFollowsKey("follows");
/// Far beyond the entries of one still, even with many selected areas.
constexpr qint64 kMaxRecordBytes = qint64(1) << 20;

QString laserStillOf(const QString& original)
{
    return original.chopped(kOriginalSuffix.size()) + kLaserSuffix;
}

/// What a capture record says, where it is whole and of this still pair alone.
struct CaptureRecord {
    ImageModels captures;
    /// Where the store put new pages when the pair came; empty while it had no folder, and in records of earlier
    /// versions, which held the list of entries alone.
    QString pageFolder;
    /// The UUID of the page that the pair was to replace, while the screen scanned pages again; empty for any other
    /// pair, and in records of earlier versions.
    QString rescanOf;
    /// Where the screen inserted the pair; nothing for any other pair, and in records of earlier versions.
    std::optional<InsertPlace> insertAt;
};

/// A record as its file holds it, but for the captures that an insert follows where they are not asked for: only the
/// placing of inserts reads them, and in a long burst of inserts they are the bulk of its records.
struct RecordOfFile {
    QList<SKImageStoreModel> entries;
    QString pageFolder;
    QString rescanOf;
    std::optional<InsertPlace> insertAt;
};

std::optional<RecordOfFile> parseCaptureRecord(const QString& path, const QString& original, bool withFollows)
{
    QByteArray bytes;
    if (const Status read = readFile(path, bytes, kMaxRecordBytes); !read) {
        if (QFileInfo(path).exists() || QFileInfo(path).isSymLink())
            logWarning("the capture record %@ cannot be read: %@", path, read.reason());
        return std::nullopt;
    }
    RecordOfFile record;
    const QJsonDocument json = QJsonDocument::fromJson(bytes);
    const QJsonValue entries = json.isArray() ? QJsonValue(json.array()) : json.object().value(kRecordEntriesKey);
    const QJsonValue pageFolder = json.isArray() ? QJsonValue(QString()) : json.object().value(kRecordFolderKey);
    const auto isOfThisPair = [&](const SKImageStoreModel& entry) {
        return QDir::cleanPath(entry.originalImagePath) == original && entry.backImagePath.isEmpty() &&
               !entry.isImported && entry.filePath.isEmpty() &&
               (entry.laserImagePath == original || entry.laserImagePath == laserStillOf(original));
    };
    const bool isFolder =
        pageFolder.isString() && (pageFolder.toString().isEmpty() || QDir::isAbsolutePath(pageFolder.toString()));
    if (!entries.isArray() || !fromJson(entries.toArray(), record.entries) || record.entries.isEmpty() ||
        !std::ranges::all_of(record.entries, isOfThisPair) || !isFolder) {
        logWarning("the capture record %@ is damaged", path);
        return std::nullopt;
    }
    if (!pageFolder.toString().isEmpty())
        record.pageFolder = QDir::cleanPath(pageFolder.toString());
    record.rescanOf = json.isArray() ? QString() : json.object().value(kRecordRescanKey).toString();
    if (const QJsonObject place = json.isArray() ? QJsonObject() : json.object().value(kRecordInsertKey).toObject();
        !place.value(kInsertUUIDKey).toString().isEmpty()) {
        record.insertAt = InsertPlace{place.value(kInsertUUIDKey).toString(), place.value(kInsertFileKey).toString(),
                                      place.value(kInsertBehindKey).toBool()};
        for (const auto& follows : withFollows ? place.value(kInsertFollowsKey).toArray() : QJsonArray()) {
            if (follows.isString() && !follows.toString().isEmpty())
                record.insertAt->follows << follows.toString();
        }
    }
    return record;
}

/// A start reads each record several times, for the folders to look for pages in, the captures, their pages' folders
/// and their places: 1000 inserts behind one page, each following all those before it, were 19 MB of records read
/// five times. A record is read again only where its file is another since, or has changed.
class CaptureRecordsRead {
public:
    std::optional<RecordOfFile> read(const QString& path, const QString& original, bool withFollows)
    {
        struct stat facts {};
        const bool isThere = ::stat(QFile::encodeName(path).constData(), &facts) == 0;
        const Stamp stamp{facts.st_dev,          facts.st_ino,         facts.st_size,        facts.st_mtim.tv_sec,
                          facts.st_mtim.tv_nsec, facts.st_ctim.tv_sec, facts.st_ctim.tv_nsec};
        if (isThere && !withFollows) {
            const std::scoped_lock lock(mutex_);
            if (const auto known = known_.constFind(path); known != known_.cend() && known->stamp == stamp)
                return known->record;
        }
        std::optional<RecordOfFile> record = parseCaptureRecord(path, original, withFollows);
        const std::scoped_lock lock(mutex_);
        if (!record || !isThere) {
            known_.remove(path);
            return record;
        }
        if (known_.size() >= kMostKnown)
            known_.clear();
        RecordOfFile kept = *record;
        if (kept.insertAt)
            kept.insertAt->follows.clear();
        known_.insert(path, {stamp, std::move(kept)});
        return record;
    }

private:
    using Stamp = std::tuple<dev_t, ino_t, off_t, time_t, long, time_t, long>;
    struct Known {
        Stamp stamp;
        RecordOfFile record;
    };
    static constexpr qsizetype kMostKnown = 10'000;
    std::mutex mutex_;
    QHash<QString, Known> known_;
};

/// With the captures that an insert follows where `withFollows`.
std::optional<CaptureRecord> readCaptureRecord(const QString& original, bool withFollows = false)
{
    static CaptureRecordsRead records;
    std::optional<RecordOfFile> read = records.read(captureRecordOf(original), original, withFollows);
    if (!read)
        return std::nullopt;
    CaptureRecord record;
    for (SKImageStoreModel& entry : read->entries) {
        entry.state = PageState::Waiting;
        record.captures << SKImageModel::fromStoreModel(entry);
    }
    linkPairs(record.captures);
    record.pageFolder = std::move(read->pageFolder);
    record.rescanOf = std::move(read->rescanOf);
    record.insertAt = std::move(read->insertAt);
    return record;
}

/// The listed page that an insert went before or behind: the one of its file, else the first of its UUID, or the last
/// for one behind it.
ImageModelPtr pageOfPlace(const ImageModels& entries, const InsertPlace& place)
{
    ImageModelPtr ofUUID;
    for (const ImageModelPtr& entry : entries) {
        if (entry->UUID != place.UUID)
            continue;
        if (!place.filePath.isEmpty() && entry->filePath == place.filePath)
            return entry;
        if (!ofUUID || place.isBehind)
            ofUUID = entry;
    }
    return ofUUID;
}

std::optional<ImageModels> capturesOfRecord(const QString& original)
{
    std::optional<CaptureRecord> record = readCaptureRecord(original);
    return record ? std::optional(std::move(record->captures)) : std::nullopt;
}

/// Where pages of the stills may be: the folders of the entries, those that the stills' capture records name, and those
/// that pages are written into when no folder is chosen: the user's, and a dated one in it for each run.
QStringList pageFolders(const RestoredList& list, const QFileInfoList& stills)
{
    const QDir user(userDirectory());
    QStringList folders;
    for (const ImageModelPtr& entry : list.entries) {
        if (!entry->filePath.isEmpty())
            folders << QDir::cleanPath(folderOfPage(*entry));
    }
    if (!list.pageFolder.isEmpty())
        folders << list.pageFolder;
    for (const QFileInfo& still : stills) {
        // The user may have chosen a folder of their own since the journal was written.
        if (const std::optional<CaptureRecord> record = readCaptureRecord(QDir::cleanPath(still.filePath()));
            record && !record->pageFolder.isEmpty())
            folders << record->pageFolder;
    }
    folders << QDir::cleanPath(user.path());
    for (const QString& name : user.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        folders << QDir::cleanPath(user.filePath(name));
    folders.removeDuplicates();
    return folders;
}

/// Written pages whose files are gone from their places, as when the user renamed or moved their folder or a file
/// within the folders that a restore reads while the list was open: each takes the file of those folders that carries
/// its identity and that no other entry has. Made again of its still, the page would be there twice. The folders are
/// read only while such a page is listed, and no further than the last one is found. An unfinished page of a folder
/// that is gone is then made where the written pages of that folder are now, so that the book stays in one folder.
void findMovedPages(RestoredList& list)
{
    QHash<QString, ImageModels> missing;
    QSet<QString> claimed;
    for (const ImageModelPtr& entry : std::as_const(list.entries)) {
        if (hasItsFile(*entry))
            claimed << QDir::cleanPath(entry->filePath);
        else if (!entry->isUnfinished() && !entry->filePath.isEmpty() && !entry->UUID.isEmpty())
            missing[entry->UUID] << entry;
    }
    /// Where the written pages of each folder are now; empty where they went to several.
    QHash<QString, QString> movedFolders;
    const QStringList folders = missing.isEmpty() ? QStringList() : pageFolders(list, {});
    for (auto folder = folders.cbegin(); folder != folders.cend() && !missing.isEmpty(); ++folder) {
        for (const QFileInfo& file : QDir(*folder).entryInfoList({"*.jpg", "*.jpeg", "*.JPG", "*.JPEG"}, QDir::Files)) {
            const QString path = QDir::cleanPath(file.filePath());
            const auto wanted = claimed.contains(path)
                                    ? missing.end()
                                    : missing.find(PageIdentity::ofFile(path).value_or(PageIdentity()).UUID);
            if (wanted == missing.end())
                continue;
            const auto own = std::ranges::find_if(
                *wanted, [&](const ImageModelPtr& entry) { return ownerOfFile(path, *entry) == FileOwner::ThisPage; });
            if (own == wanted->end())
                continue;
            logInfo("the page %@ is %@ now", (*own)->filePath, path);
            const QString from = QDir::cleanPath(folderOfPage(**own));
            const auto moved = movedFolders.constFind(from);
            movedFolders[from] = moved == movedFolders.cend() || *moved == *folder ? *folder : QString();
            (*own)->setFilePath(path);
            claimed << path;
            wanted->erase(own);
            if (wanted->isEmpty())
                missing.erase(wanted);
            if (missing.isEmpty())
                break;
        }
    }
    for (const ImageModelPtr& entry : std::as_const(list.entries)) {
        const QString from =
            entry->isUnfinished() && !entry->filePath.isEmpty() ? QDir::cleanPath(folderOfPage(*entry)) : QString();
        if (const QString to = movedFolders.value(from); !to.isEmpty() && to != from && !QFileInfo::exists(from)) {
            logInfo("the unfinished page %@ is to be made in %@, where the pages of its folder are now",
                    entry->filePath, to);
            entry->setFilePath(to + u'/' + entry->fileName);
        }
    }
}

/// For each of the stills whose pages files of those folders are, by their identity records, those pages.
/// Only the header of each file is read, and only while a still is left to be found; the folder in which the last one
/// is found is read to its end, for the other page of a spread. `UUIDs` gets those of all the pages read.
QHash<QString, QStringList> pagesOfStills(const QFileInfoList& stills, const QStringList& pageFolders,
                                          QSet<QString>& UUIDs)
{
    QHash<QString, QFileInfo> byName;
    for (const QFileInfo& still : stills)
        byName.insert(still.fileName(), still);
    QHash<QString, QStringList> pages;
    for (const QString& folder : pageFolders) {
        if (pages.size() == byName.size())
            return pages;
        for (const QFileInfo& file : QDir(folder).entryInfoList({"*.jpg", "*.jpeg", "*.JPG", "*.JPEG"}, QDir::Files)) {
            const PageIdentity identity = PageIdentity::ofFile(file.filePath()).value_or(PageIdentity());
            if (!identity.UUID.isEmpty())
                UUIDs << identity.UUID;
            for (const StillName& name : identity.stills) {
                const auto found = byName.constFind(name.name);
                if (found != byName.cend() && found->size() == name.size) {
                    logInfo("the still pair %@ is the page %@ already", name.name, file.filePath());
                    pages[QDir::cleanPath(found->filePath())] << QDir::cleanPath(file.filePath());
                }
            }
        }
    }
    return pages;
}

/// As the file of a page of this application has it.
CaptureDpi dpiOfPage(const QString& path)
{
    const std::optional<JpegHeader> header = readJpegHeader(path);
    if (!header)
        return {};
    const std::optional<PageIdentity> identity = PageIdentity::fromUserComment(header->metadata.userComment);
    return {header->metadata.dpi.width(), header->metadata.dpi.height(),
            identity ? int(identity->experienceDPI.value_or(0)) : 0};
}

/// Of the last capture of the list that has one.
CaptureDpi dpiOfEntries(const ImageModels& entries)
{
    for (auto entry = entries.crbegin(); entry != entries.crend(); ++entry) {
        const CaptureDpi dpi{(*entry)->DPIWidth, (*entry)->DPIHeight, (*entry)->experienceDPI};
        if (!(*entry)->isImported && dpi.isKnown())
            return dpi;
    }
    return {};
}

/// A still's place among the stills of its run, as its name "<run>_<count>_o.jpg" tells it.
struct StillRun {
    QString name;
    qint64 count = -1; ///< -1 when the name holds none.
};

StillRun runOfStill(const QString& fileName)
{
    const QString stem = fileName.chopped(kOriginalSuffix.size());
    const qsizetype at = stem.lastIndexOf(u'_');
    bool isCount = false;
    const qint64 count = at < 0 ? -1 : stem.sliced(at + 1).toLongLong(&isCount);
    return isCount && count >= 0 ? StillRun{stem.left(at), count} : StillRun{stem};
}

/// Whether a page can be made of the still pair: its original and, where there is one, its laser still are pictures
/// that can be read whole.
ImportFault faultOfStillPair(const QString& original)
{
    if (const ImportFault fault = importFaultOf(original); fault != ImportFault::None)
        return fault;
    const QString laser = laserStillOf(original);
    return QFileInfo::exists(laser) || QFileInfo(laser).isSymLink() ? importFaultOf(laser) : ImportFault::None;
}

/// A page of a spread whose other page is kept too, as its identity record says.
bool isPageOfPair(const QString& page)
{
    const std::optional<PageIdentity> identity = PageIdentity::ofFile(page);
    const std::optional<SKScannerImageType> type = identity ? identity->type : std::nullopt;
    return type == SKScannerImageType::LeftPage || type == SKScannerImageType::RightPage;
}

/// For each still of a run that the journal names stills of, or of the run that wrote it, which the journal does not
/// name and which is gone, the pages of the entries' folders that were made of it and that no entry has: the journal
/// was behind them, and the still went since. Such a still was taken after every still of its run that the journal
/// names, and so has a higher count. A page of another run, whose still went at that run's normal end, is not one of
/// them; nor is one of a run whose last capture, on its way as the run ended, was restored into this one: its other
/// pages were let go with its list.
QHash<QString, QStringList> pagesOfGoneStills(const ImageModels& entries, const QSet<QString>& named,
                                              const QString& stillRun)
{
    QHash<QString, qint64> lastNamedCount;
    if (!stillRun.isEmpty())
        lastNamedCount.insert(stillRun, -1);
    QSet<QString> listed, folders;
    for (const QString& still : named) {
        if (!still.endsWith(kOriginalSuffix))
            continue;
        const StillRun run = runOfStill(QFileInfo(still).fileName());
        if (!lastNamedCount.contains(run.name) || lastNamedCount[run.name] < run.count)
            lastNamedCount[run.name] = run.count;
    }
    for (const ImageModelPtr& entry : entries) {
        if (entry->filePath.isEmpty())
            continue;
        folders << QDir::cleanPath(folderOfPage(*entry));
        if (hasItsFile(*entry))
            listed << QDir::cleanPath(entry->filePath);
    }
    const QDir home(appHomeDirectory());
    QHash<QString, QStringList> pages;
    for (const QString& folder : std::as_const(folders)) {
        for (const QFileInfo& file : QDir(folder).entryInfoList({"*.jpg", "*.jpeg", "*.JPG", "*.JPEG"}, QDir::Files)) {
            const QString page = QDir::cleanPath(file.filePath());
            if (listed.contains(page))
                continue;
            for (const StillName& name : PageIdentity::ofFile(page).value_or(PageIdentity()).stills) {
                const QString still = QDir::cleanPath(home.filePath(name.name));
                const bool isOriginal =
                    QFileInfo(name.name).fileName() == name.name && name.name.endsWith(kOriginalSuffix);
                const StillRun run = isOriginal ? runOfStill(name.name) : StillRun();
                const bool isOfNamedRun =
                    isOriginal && lastNamedCount.contains(run.name) && run.count > lastNamedCount.value(run.name);
                if (isOfNamedRun && !named.contains(still) && !QFileInfo::exists(still) &&
                    !QFileInfo(still).isSymLink()) {
                    logWarning("the page %@ was made of the still pair %@, which is gone", page, name.name);
                    pages[still] << page;
                }
            }
        }
    }
    return pages;
}

/// A still pair that no journal names, and the pages on the disk that were made of it already.
struct StillLeftBehind {
    QString original;
    QStringList pages;
};

/// In the order in which they were taken. The pages on the disk tell which are made already: the journal that is read
/// may be a step behind them, as after a disk was full, or when the newer one is damaged; it may be of an older version
/// that named no used stills. Those pages are listed. Without a journal that can be read, they are not, and their
/// folder is the others'; but a page of a spread whose other page is not there is, so that the other is made too.
/// With a journal that can be read, the stills of pages that it was behind are among them though they are gone since.
QList<StillLeftBehind> stillsLeftBehind(RestoredList& list, bool isJournalRead)
{
    QSet<QString> named(list.usedStills.cbegin(), list.usedStills.cend());
    for (const ImageModelPtr& entry : std::as_const(list.entries))
        named << originalStillOf(entry->originalImagePath) << originalStillOf(entry->backImagePath);
    QFileInfoList unnamed = QDir(appHomeDirectory()).entryInfoList({u'*' + kOriginalSuffix}, QDir::Files);
    // The count in their names, which only grows within a run, tells the order of a run's stills: stills written
    // within one tick of the file system's clock share their time, and the clock may have been put back between two.
    // The runs follow one another by the seconds that their names carry, and among those of a second, by their places:
    // a run that began with the clock not past an earlier one carries the latest second of those before it, and a place
    // past theirs. Those of other names come first, by the times of their first stills.
    QHash<QString, QDateTime> runStarts;
    for (const QFileInfo& still : std::as_const(unnamed)) {
        QDateTime& start = runStarts[runOfStill(still.fileName()).name];
        if (!start.isValid() || still.lastModified() < start)
            start = still.lastModified();
    }
    const auto order = [&](const QFileInfo& still) {
        const StillRun run = runOfStill(still.fileName());
        const std::optional<StillRunOrder> place = orderOfStillRun(run.name);
        return std::tuple(place.has_value(), place ? place->second : QString(), place ? place->place : 0,
                          runStarts.value(run.name), run.name, run.count, still.fileName());
    };
    std::ranges::sort(unnamed, {}, order);
    unnamed.removeIf([&](const QFileInfo& still) { return named.contains(QDir::cleanPath(still.filePath())); });
    // The pages that stand: those that the journal lists, or without one, those in the folders.
    QSet<QString> pagesInFolders;
    QHash<QString, QStringList> pages = unnamed.isEmpty()
                                            ? QHash<QString, QStringList>()
                                            : pagesOfStills(unnamed, pageFolders(list, unnamed), pagesInFolders);
    QHash<QString, ImageModels> listedPages;
    for (const ImageModelPtr& entry : std::as_const(list.entries))
        listedPages[entry->UUID] << entry;
    // A listed page that has neither its file nor its still is given up after this: it does not stand. The pages on the
    // disk that the journal was behind are listed as well, as when it is torn, and stand.
    std::optional<QSet<QString>> pagesListedFromDisk;
    const auto stands = [&](const QString& UUID) {
        if (!isJournalRead)
            return pagesInFolders.contains(UUID);
        if (std::ranges::any_of(listedPages.value(UUID), [](const ImageModelPtr& entry) {
                return hasItsFile(*entry) || canBeMadeAgain(*entry);
            }))
            return true;
        if (!pagesListedFromDisk) {
            pagesListedFromDisk.emplace();
            for (const QStringList& files : std::as_const(pages)) {
                for (const QString& file : files)
                    *pagesListedFromDisk << PageIdentity::ofFile(file).value_or(PageIdentity()).UUID;
            }
        }
        return pagesListedFromDisk->contains(UUID);
    };
    if (isJournalRead) {
        // Their pages go in their stills' places as well: what cannot be made of the stills is named to the user.
        const QHash<QString, QStringList> ofGoneStills = pagesOfGoneStills(list.entries, named, list.stillRun);
        for (const auto& [still, files] : ofGoneStills.asKeyValueRange()) {
            pages.insert(still, files);
            unnamed << QFileInfo(still);
        }
        std::ranges::sort(unnamed, {}, order);
    } else {
        // The others join the pages of the last still that was made into one, and take their DPI if need be.
        QString lastPage;
        for (const QFileInfo& still : std::as_const(unnamed))
            lastPage = pages.value(QDir::cleanPath(still.filePath())).value(0, lastPage);
        if (!lastPage.isEmpty()) {
            list.folder = QFileInfo(lastPage).path();
            if (!list.dpiOfRun.isKnown())
                list.dpiOfRun = dpiOfPage(lastPage);
        }
    }
    list.usedStills += pages.keys();

    // A sheet's page names the still of its back as well: it is listed already, or goes with its front's still.
    QSet<QString> listedFiles;
    for (const ImageModelPtr& entry : std::as_const(list.entries)) {
        if (hasItsFile(*entry))
            listedFiles << QDir::cleanPath(entry->filePath);
    }
    QList<StillLeftBehind> left;
    for (const QFileInfo& still : std::as_const(unnamed)) {
        const QString original = QDir::cleanPath(still.filePath());
        // A re-scan is provisional until it is committed, which journals it: the page that it was to replace stands,
        // and beside it, the pair would be that page twice.
        if (const std::optional<CaptureRecord> record =
                pages.contains(original) ? std::nullopt : readCaptureRecord(original);
            record && !record->rescanOf.isEmpty() && stands(record->rescanOf)) {
            logWarning("the still pair %@ was to re-scan a page that stands; it is not offered", still.fileName());
            list.usedStills << original;
            continue;
        }
        if (pages.contains(original)) {
            QStringList files = pages[original];
            files.removeIf([&](const QString& file) { return listedFiles.contains(file); });
            const bool isHalfAlone = files.size() == 1 && isPageOfPair(files.front());
            if ((isJournalRead && !files.isEmpty()) || isHalfAlone) {
                left << StillLeftBehind{original, files};
                listedFiles.unite(QSet<QString>(files.cbegin(), files.cend()));
            }
            continue;
        }
        // A link to a device, or a file that no page can be made of, would only fail when it is processed.
        if (const ImportFault fault = faultOfStillPair(original); fault != ImportFault::None) {
            logWarning("the still pair %@ cannot be read: %@; it is not offered", still.fileName(),
                       describeImportFault(fault));
            list.unreadableStills << LeftOutFile{still.fileName(), fault};
            list.usedStills << original;
            continue;
        }
        logWarning("the journal does not name the still pair %@; it is offered again", still.fileName());
        left << StillLeftBehind{original, {}};
    }
    return left;
}

/// Of the still pair, with the settings of now but for the method and the cut.
ImageModels capturesOfStill(const QString& original, SKImageProcessingMethod method, ImageCutType cutType,
                            const CaptureDpi& dpiOfRun)
{
    const SKApplication& settings = SKApplication::sharedApplication();
    const QString prefix = QFileInfo(original).fileName().chopped(kOriginalSuffix.size());
    const QString laser = laserStillOf(original);
    const ImageModels pages = keptPagesOf(SKImageModel::initWithFiles(
        original, QFileInfo::exists(laser) ? laser : original, prefix, method, settings.imageColorMode(), cutType));
    // Without a scanner the settings know no DPI, and the page would be far too large wherever it is printed.
    if (settings.DPI() <= 0 && dpiOfRun.isKnown()) {
        logInfo("no scanner tells the DPI of %@; it takes the %d of the other pages", original, dpiOfRun.width);
        for (const ImageModelPtr& page : pages) {
            page->DPIWidth = dpiOfRun.width;
            page->DPIHeight = dpiOfRun.height;
            if (dpiOfRun.experience > 0)
                page->experienceDPI = dpiOfRun.experience;
        }
    }
    return pages;
}

/// Gives each entry of the capture the file on the disk that carries its identity, and takes that file from `files`.
/// With its capture record, an entry is given the file of its own identity; without, a file of its kind, and the answer
/// is the UUID of the last such file.
QString giveFilesOnDisk(const ImageModels& entries, QStringList& files, bool isRecorded, const QString& original)
{
    QString uuidOnDisk;
    for (const ImageModelPtr& entry : entries) {
        const auto isItsFile = [&](const QString& page) {
            const std::optional<PageIdentity> identity = PageIdentity::ofFile(page);
            return identity && (isRecorded ? ownerOfFile(page, *entry) == FileOwner::ThisPage
                                           : identity->type == entry->scannerImageType);
        };
        const auto file = std::ranges::find_if(files, isItsFile);
        if (file == files.end())
            continue;
        const PageIdentity identity = PageIdentity::ofFile(*file).value_or(PageIdentity());
        if (!isRecorded)
            uuidOnDisk = identity.UUID;
        if (entry->isFrontSide()) {
            // A sheet whose back was joined to it names the back's still too: it awaits no back any more.
            for (const StillName& name : identity.stills) {
                if (name.name != QFileInfo(original).fileName()) {
                    entry->hasBack = true;
                    entry->backImagePath = QDir::cleanPath(QDir(appHomeDirectory()).filePath(name.name));
                }
            }
        }
        entry->filePath = *file;
        entry->fileName = QFileInfo(*file).fileName();
        files.erase(file);
    }
    return uuidOnDisk;
}

/// The capture of a spread of which the page is one and whose other page is kept too, as its identity record says,
/// made with the settings of now but cut into two pages; empty for any other page. The record does not say which of
/// the two pages came first in the list: the settings say so where they keep both pages. Where they do not, the left
/// page stands first for now, and `isInOrderOfNames` says that the names are to tell once the made page has one.
ImageModels spreadOfPage(const QString& original, const QString& page, const CaptureDpi& dpiOfRun,
                         bool& isInOrderOfNames)
{
    if (!isPageOfPair(page))
        return {};
    const ImageCutType cutNow = SKApplication::sharedApplication().imageCutType();
    isInOrderOfNames = cutNow != ImageCutType::LeftPageFirst && cutNow != ImageCutType::RightPageFirst;
    logInfo("the page %@ is one of a spread of the still pair %@, whose other page is made too", page, original);
    return capturesOfStill(original, SKImageProcessingMethod::FacingPages,
                           cutNow == ImageCutType::RightPageFirst ? cutNow : ImageCutType::LeftPageFirst, dpiOfRun);
}

/// The capture of a still that pages on the disk were made of already, each entry with the file that carries its
/// identity. A page that its capture record names and that is not there yet is made. Without the record, the capture
/// is made with the settings of now: where they give the kinds of page that are on the disk, a page of them that is not
/// there yet is made too. Where they do not, a page of a spread whose other page is kept too makes the capture a
/// spread of two pages, and the other page is made; any other pages on the disk are listed as they are.
ImageModels captureMadeAlready(const StillLeftBehind& still, const CaptureDpi& dpiOfRun, ImageModels& inOrderOfNames)
{
    const bool isRecorded = capturesOfRecord(still.original).has_value();
    ImageModels entries = capturesOfStills({still.original}, dpiOfRun);
    QStringList files = still.pages;
    QString uuidOnDisk = giveFilesOnDisk(entries, files, isRecorded, still.original);
    if (isRecorded || entries.isEmpty())
        return entries;
    if (!files.isEmpty() && still.pages.size() == 1) {
        bool isInOrderOfNames = false;
        if (ImageModels spread = spreadOfPage(still.original, still.pages.front(), dpiOfRun, isInOrderOfNames);
            !spread.isEmpty()) {
            if (isInOrderOfNames)
                inOrderOfNames << spread.front();
            entries = std::move(spread);
            files = still.pages;
            uuidOnDisk = giveFilesOnDisk(entries, files, false, still.original);
        }
    }
    if (files.isEmpty()) {
        // The two pages of a spread share their UUID and their DPI, and a page that is made takes those of its
        // partner on the disk: the settings may have changed since.
        const auto onDisk =
            std::ranges::find_if(entries, [](const ImageModelPtr& entry) { return !entry->filePath.isEmpty(); });
        const CaptureDpi dpi = onDisk == entries.end() ? CaptureDpi() : dpiOfPage((*onDisk)->filePath);
        for (const ImageModelPtr& entry : entries) {
            entry->UUID = uuidOnDisk;
            if (dpi.isKnown()) {
                entry->DPIWidth = dpi.width;
                entry->DPIHeight = dpi.height;
                if (dpi.experience > 0)
                    entry->experienceDPI = dpi.experience;
            }
        }
        return entries;
    }
    // Made with other settings: each page on the disk is listed with its own kind and UUID, in the order of its name.
    ImageModels pages;
    for (const QString& file : std::as_const(still.pages)) {
        const auto entry = std::ranges::find(entries, file, &SKImageModel::filePath);
        // A copy: an entry of the capture may hold a partner that is not listed.
        const ImageModelPtr page = SKImageModel::fromStoreModel(entry != entries.end() ? **entry : *entries.front());
        const PageIdentity identity = PageIdentity::ofFile(file).value_or(PageIdentity());
        page->scannerImageType = identity.type.value_or(page->scannerImageType);
        page->UUID = identity.UUID;
        page->filePath = file;
        page->fileName = QFileInfo(file).fileName();
        pages << page;
    }
    return pages;
}

/// A committed re-scan stands in the files of the page that it replaced, though the journal that is read is from before
/// its commit, as when the newer one is damaged: each of its pages takes the row of the listed page whose file it took,
/// as the commit left the list. The old page's file is gone, and making it again of its still would put back what the
/// user scanned anew, and the re-scan would be left out or follow at the end of the list. The files tell by the stills
/// that they name, and the capture record of the re-scan's still by the page that it was to replace.
void takeRowsOfReplacedPages(RestoredList& list)
{
    const QDir home(appHomeDirectory());
    QHash<QString, QList<qsizetype>> rowsOfRescans; ///< By the original still of each re-scan.
    for (qsizetype row = 0; row < list.entries.size(); ++row) {
        const ImageModelPtr& entry = list.entries[row];
        if (entry->filePath.isEmpty() || entry->UUID.isEmpty() || !QFileInfo(entry->filePath).isFile() ||
            hasItsFile(*entry))
            continue;
        for (const StillName& name : PageIdentity::ofFile(entry->filePath).value_or(PageIdentity()).stills) {
            if (QFileInfo(name.name).fileName() != name.name || !name.name.endsWith(kOriginalSuffix))
                continue;
            const QString original = QDir::cleanPath(home.filePath(name.name));
            if (const std::optional<CaptureRecord> record = readCaptureRecord(original);
                record && record->rescanOf == entry->UUID)
                rowsOfRescans[original] << row;
        }
    }
    for (const auto& [original, rows] : rowsOfRescans.asKeyValueRange()) {
        QStringList files;
        for (const qsizetype row : rows)
            files << QDir::cleanPath(list.entries[row]->filePath);
        const ImageModels made =
            captureMadeAlready(StillLeftBehind{original, files}, list.dpiOfRun, list.inOrderOfNames);
        for (const qsizetype row : rows) {
            const ImageModelPtr old = list.entries[row];
            const auto page = std::ranges::find_if(made, [&](const ImageModelPtr& candidate) {
                return QDir::cleanPath(candidate->filePath) == QDir::cleanPath(old->filePath);
            });
            if (page == made.end())
                continue;
            logWarning("the re-scan %@ stands in the file of the page that it replaced, and takes its row",
                       QFileInfo(original).fileName());
            for (const QString& still : {originalStillOf(old->originalImagePath), original}) {
                if (!still.isEmpty())
                    list.usedStills << still;
            }
            list.entries[row] = *page;
        }
    }
}

/// The name under which a re-scan of the page is made in the reset folder: that of its file, which is a name alone.
QString rescanNameOf(const SKImageModel& page)
{
    const QString name = QFileInfo(QDir::cleanPath(page.filePath)).fileName();
    return name.isEmpty() || name == "." || name == ".." ? QString() : name;
}

/// The re-scans that the journal carries as unmade, each page aimed at the entry that it replaces: the one in its row,
/// or where that row holds another page, as after records of the journal were dropped, the first with its UUID that no
/// other re-scan takes. Of two re-scans of one page, kept by two quits, the later is the user's last word on it and
/// takes the place of the earlier, whose stills the journal names as used.
ImageModels unmadeRescansOfJournal(const QList<UnmadeRescan>& journaled, const ImageModels& entries)
{
    ImageModels rescans;
    /// The re-scan that takes each listed page's place.
    QHash<const SKImageModel*, ImageModelPtr> replacedBy;
    for (const UnmadeRescan& rescan : journaled) {
        ImageModels pages, olds;
        for (qsizetype i = 0; i < rescan.pages.size(); ++i) {
            const QString UUID = rescan.replaced.value(i);
            const auto isReplaced = [&](const ImageModelPtr& entry) {
                return entry && !UUID.isEmpty() && entry->UUID == UUID && !olds.contains(entry);
            };
            ImageModelPtr old = entries.value(rescan.pages[i].row);
            if (!isReplaced(old)) {
                const auto found = std::ranges::find_if(entries, [&](const ImageModelPtr& entry) {
                    return isReplaced(entry) && !replacedBy.contains(entry.get());
                });
                old = found == entries.end() ? nullptr : *found;
            }
            const ImageModelPtr page = SKImageModel::fromStoreModel(rescan.pages[i].page);
            keepScratchInItsFolders(*page);
            const QString name = old ? rescanNameOf(*old) : QString();
            if (name.isEmpty() || !isStill(page->originalImagePath) || !QFileInfo::exists(page->originalImagePath)) {
                pages.clear();
                break;
            }
            olds << old;
            // Made where a re-scan is made, whatever path the journal gives.
            page->setFilePath(appResetDirectory() + u'/' + name);
            page->state = PageState::Waiting;
            page->replaces = old;
            pages << page;
        }
        if (pages.isEmpty()) {
            logWarning("a re-scan that the journal names is not put in place: its page or its still is gone");
            continue;
        }
        for (const ImageModelPtr& old : std::as_const(olds)) {
            const ImageModelPtr earlier = replacedBy.value(old.get());
            if (!earlier)
                continue;
            logWarning("the re-scan %@ was scanned again; the later one takes its place",
                       QFileInfo(earlier->originalImagePath).fileName());
            rescans.removeOne(earlier);
            replacedBy.removeIf([&](const auto& taken) { return taken.value() == earlier; });
        }
        linkPairs(pages);
        for (const ImageModelPtr& old : std::as_const(olds))
            replacedBy.insert(old.get(), pages.front());
        if (!rescan.back.isEmpty() && pages.front()->isFrontSide()) {
            const auto back = std::ranges::find_if(
                entries, [&](const ImageModelPtr& entry) { return entry->UUID == rescan.back && entry->isBackSide(); });
            if (back != entries.end())
                pages.front()->joiningBack = *back;
        }
        rescans << pages.front();
    }
    return rescans;
}

/// A back side that was on its way to a re-scanned front, which no kept re-scan waits for, as after a crash before the
/// end of the scanning screen's visit, goes with its front: the old sheet stands, and the back would be a page of its
/// own, the sheet's back twice in the book. Its still stays named as used.
void giveUpBacksOfGoneRescans(RestoredList& list)
{
    QSet<const SKImageModel*> awaited;
    for (const ImageModelPtr& rescan : std::as_const(list.rescans))
        awaited << rescan->joiningBack.lock().get();
    list.entries.removeIf([&](const ImageModelPtr& entry) {
        if (!entry->isBackOfRescan || awaited.contains(entry.get()) || !entry->isUnfinished() ||
            QFileInfo::exists(entry->filePath))
            return false;
        logWarning("the back %@ was taken for a re-scan that is not put in place; it goes with it",
                   QFileInfo(entry->originalImagePath).fileName());
        list.usedStills << originalStillOf(entry->originalImagePath);
        return true;
    });
}

/// A re-scan whose page the restore gave up, with neither file nor still, is all that is left of that page: it is
/// listed as a capture of its own, at the end.
void listRescansOfGonePages(RestoredList& list)
{
    list.rescans.removeIf([&](const ImageModelPtr& rescan) {
        const ImageModels pages = pagesOfCapture(rescan);
        // Committed already, though the journal that was read is from before: it stands in its page's file.
        if (std::ranges::any_of(list.entries, [&](const ImageModelPtr& entry) { return entry->UUID == rescan->UUID; }))
            return true;
        if (std::ranges::all_of(pages, [&](const ImageModelPtr& page) {
                const ImageModelPtr old = page->replaces.lock();
                return old && list.entries.contains(old);
            }))
            return false;
        logWarning("the page that the re-scan %@ was to replace is gone; the re-scan is listed instead",
                   QFileInfo(rescan->originalImagePath).fileName());
        for (const ImageModelPtr& page : pages) {
            page->replaces.reset();
            page->filePath.clear();
            page->fileName.clear();
        }
        list.entries += pages;
        return true;
    });
}

void removeStaleTemporaryFilesAround(const ImageModels& entries)
{
    QSet<QString> folders;
    for (const ImageModelPtr& entry : entries)
        folders << folderOfPage(*entry);
    std::ranges::for_each(std::as_const(folders), removeStaleTemporaryFiles);
}

/// The reset folder holds scratch alone: the outputs of corrections, the editors' copies, and re-scans until they take
/// their places. What a run that did not quit left there goes, but a re-scan that its plan could not put in place
/// stays, for the next start to try again.
void clearResetFolder(const ImageModels& entries, const FilePlan& plan)
{
    QSet<QString> notInPlace;
    for (const auto& [row, page] : plan.replacements) {
        if (const ImageModelPtr listed = entries.value(row); !listed || listed->UUID != page.UUID)
            notInPlace << QDir::cleanPath(page.filePath);
    }
    const auto isNeeded = [&](const QString& path) { return notInPlace.contains(QDir::cleanPath(path)); };
    if (const Status emptied = emptyFolder(appResetDirectory(), isNeeded); !emptied)
        logWarning("cannot empty the reset folder: %@", emptied.reason());
}

/// Whether the file at the path is the page's: its record says so, or, for an imported picture, which has none, it is
/// as large as the picture was and was last changed when it was: a picture put at its name since, of the same size,
/// is the user's.
bool isFileOfPage(const QString& path, const SKImageStoreModel& page)
{
    const FileOwner owner = ownerOfFile(path, page);
    if (owner != FileOwner::Unknown || !page.isImported)
        return owner == FileOwner::ThisPage;
    const QFileInfo file(path);
    return file.size() == page.fileSize && page.modificationDate.isValid() &&
           file.lastModified() == page.modificationDate;
}

/// Ends a deletion that a crash cut short: the file goes, as the user asked, unless it is another page's by now, one
/// that a listed entry holds or that is not the page's. False where the file stays.
bool finishDeletion(const QString& path, const SKImageStoreModel& page, bool toTrash, const ImageModels& listed)
{
    const QString clean = QDir::cleanPath(path);
    const auto holds = [&](const ImageModelPtr& entry) { return QDir::cleanPath(entry->filePath) == clean; };
    if (!QFileInfo(path).isFile() || std::ranges::any_of(listed, holds) || !isFileOfPage(path, page))
        return true;
    if (const Status deleted = toTrash ? moveToTrash(path) : removeFile(path); !deleted) {
        logWarning("cannot finish the deletion of %@, which is listed again: %@", path, deleted.reason());
        return false;
    }
    logInfo("the deletion of %@ that the last run began is finished", path);
    return true;
}

/// A file whose move to the Trash the journal names: where the Trash no longer has it and the page's file is at its
/// place again, the user has put it back, as a file manager does or by moving it out of the Trash by hand, which leaves
/// the Trash's record of where it came from behind. Where the Trash has it still, the deletion is done, whatever has
/// come to its place since. Another program's change to the file in place, as of its mode, tells nothing of the kind: a
/// deletion whose move no journal names is finished as it was asked for.
bool isPutBackFromTheTrash(const PageDeletion& deletion, const ImageModels& listed)
{
    const QString clean = QDir::cleanPath(deletion.page.filePath);
    const auto holds = [&](const ImageModelPtr& entry) { return QDir::cleanPath(entry->filePath) == clean; };
    return !QFileInfo::exists(deletion.trashedAs) && QFileInfo(deletion.page.filePath).isFile() &&
           !std::ranges::any_of(listed, holds) && isFileOfPage(deletion.page.filePath, deletion.page);
}

/// The pages being deleted that the journal leaves out of its list: those whose files cannot be removed now either are
/// listed again in their rows, as the deletion's failure would have left them, and so are those that the user has put
/// back from the Trash.
void finishDeletionsLeftOut(ImageModels& entries, const QList<PageDeletion>& deletions)
{
    qsizetype relisted = 0;
    for (const PageDeletion& deletion : deletions) {
        if (deletion.isListed)
            continue;
        if (deletion.toTrash && !deletion.trashedAs.isEmpty()) {
            if (!isPutBackFromTheTrash(deletion, entries))
                continue;
            logInfo("%@ was put back from the Trash since the last run deleted it; it is listed again",
                    deletion.page.filePath);
        } else if (finishDeletion(deletion.page.filePath, deletion.page, deletion.toTrash, entries)) {
            continue;
        }
        entries.insert(std::clamp<qsizetype>(deletion.row + relisted++, 0, entries.size()),
                       SKImageModel::fromStoreModel(deletion.page));
    }
}

/// The pages being deleted that a plan's journal lists, as it names pages by their rows, each with whether its file
/// goes to the Trash. Found in their rows, or where a torn journal's rows are off, by their records.
QList<std::pair<ImageModelPtr, bool>> deletionsListed(const ImageModels& entries, const QList<PageDeletion>& deletions)
{
    QList<std::pair<ImageModelPtr, bool>> listed;
    for (const PageDeletion& deletion : deletions) {
        const SKImageStoreModel& page = deletion.page;
        const auto isIt = [&page](const ImageModelPtr& entry) {
            return entry && entry->UUID == page.UUID && entry->scannerImageType == page.scannerImageType;
        };
        if (!deletion.isListed)
            continue;
        if (const ImageModelPtr inRow = entries.value(deletion.row); isIt(inRow)) {
            listed.append({inRow, deletion.toTrash});
        } else if (const auto found = std::ranges::find_if(
                       entries,
                       [&](const ImageModelPtr& entry) { return isIt(entry) && entry->filePath == page.filePath; });
                   found != entries.end()) {
            listed.append({*found, deletion.toTrash});
        }
    }
    return listed;
}

/// Once the plan is done, they leave the list as their files go, from wherever the plan has put them.
void finishDeletionsListed(ImageModels& entries, const QList<std::pair<ImageModelPtr, bool>>& deleted)
{
    for (const auto& [entry, toTrash] : deleted) {
        const qsizetype row = entries.indexOf(entry);
        if (row < 0)
            continue;
        entries.removeAt(row);
        if (!finishDeletion(entry->filePath, *entry, toTrash, entries))
            entries.insert(row, entry);
    }
}

} // namespace

RestoredList RestoredList::recover(TaskJournal& journal)
{
    const SKBackupListModel newest = journal.readNewest();
    RestoredList list{{},
                      newest.flatCropParamEnable,
                      newest.facingCropParamEnable,
                      journal.foundDamaged() && (!journal.foundJournal() || journal.foundOnlyTornJournal()),
                      newest.usedStills};
    std::ranges::transform(newest.files, std::back_inserter(list.entries), SKImageModel::fromStoreModel);
    for (const ImageModelPtr& entry : std::as_const(list.entries))
        keepScratchInItsFolders(*entry);
    if (QDir::isAbsolutePath(newest.pageFolder))
        list.pageFolder = QDir::cleanPath(newest.pageFolder);
    list.stillRun = newest.stillRun;
    finishDeletionsLeftOut(list.entries, newest.deletions);
    const QList<std::pair<ImageModelPtr, bool>> deletedInPlan = deletionsListed(list.entries, newest.deletions);

    // The unmade re-scans are found once the plan is done, which may have put another in place of their page; until
    // then its journals carry them as they were read, in the same rows.
    if (!newest.plan.isEmpty())
        finishPlan(list.entries, newest.plan, [&](const FilePlan& plan) {
            SKBackupListModel snapshot = list.snapshot(plan);
            snapshot.rescans = newest.rescans;
            snapshot.deletions = newest.deletions;
            return journal.recordNow(std::move(snapshot));
        });
    finishDeletionsListed(list.entries, deletedInPlan);
    clearResetFolder(list.entries, newest.plan);
    list.rescans = unmadeRescansOfJournal(newest.rescans, list.entries);
    giveUpBacksOfGoneRescans(list);
    removeStaleTemporaryFilesAround(list.entries);
    findMovedPages(list);
    list.dpiOfRun = dpiOfEntries(list.entries);
    takeRowsOfReplacedPages(list);
    for (const StillLeftBehind& still : stillsLeftBehind(list, journal.foundJournal()))
        list.entries += still.pages.isEmpty() ? capturesOfStills({still.original}, list.dpiOfRun)
                                              : captureMadeAlready(still, list.dpiOfRun, list.inOrderOfNames);

    list.entries.removeIf([&](const ImageModelPtr& entry) {
        if (settleState(*entry))
            return false;
        const ImageModelPtr partner = entry->partner();
        if (entry->filePath.isEmpty() && partner && !partner->filePath.isEmpty()) {
            logWarning("the other page of %@ is gone, and nothing is left to make it again", partner->filePath);
            list.pagesWithoutTheirOther << partner->filePath;
            return true;
        }
        logWarning("the page %@ is gone, and nothing is left to make it again", entry->filePath);
        list.lostPages << (entry->filePath.isEmpty() ? entry->originalImagePath : entry->filePath);
        return true;
    });
    listRescansOfGonePages(list);
    linkPairs(list.entries);
    for (const ImageModelPtr& entry : std::as_const(list.entries)) {
        if (!entry->isImported && !entry->partner())
            entry->becomeLonePage();
    }
    return list;
}

SKBackupListModel RestoredList::snapshot(const FilePlan& plan) const
{
    SKBackupListModel journal{0, flatCropParamEnable, facingCropParamEnable, plan, {}, usedStills, pageFolder};
    journal.stillRun = stillRun;
    journal.files.reserve(entries.size());
    for (const ImageModelPtr& entry : entries)
        journal.files.append(*entry);
    journal.rescans = unmadeRescansOf(rescans, entries);
    return journal;
}

QList<UnmadeRescan> unmadeRescansOf(const ImageModels& captures, const ImageModels& entries)
{
    QList<UnmadeRescan> rescans;
    for (const ImageModelPtr& capture : captures) {
        UnmadeRescan rescan;
        for (const ImageModelPtr& page : pagesOfCapture(capture)) {
            const ImageModelPtr old = page->replaces.lock();
            const qsizetype row = old ? entries.indexOf(old) : -1;
            if (row < 0) {
                rescan = {};
                break;
            }
            rescan.pages.append({row, *page});
            rescan.replaced << old->UUID;
        }
        if (rescan.pages.isEmpty())
            continue;
        if (const ImageModelPtr back = capture->joiningBack.lock(); back && entries.contains(back))
            rescan.back = back->UUID;
        rescans << std::move(rescan);
    }
    return rescans;
}

bool isStill(const QString& path)
{
    return QFileInfo(path).path() == QDir::cleanPath(appHomeDirectory()) &&
           (path.endsWith(kOriginalSuffix) || path.endsWith(kLaserSuffix) || path.endsWith(kRecordSuffix));
}

QString originalStillOf(const QString& still)
{
    if (still.isEmpty())
        return {};
    const QString path = QDir::cleanPath(still);
    for (const QLatin1String suffix : {kLaserSuffix, kRecordSuffix}) {
        if (path.endsWith(suffix))
            return path.chopped(suffix.size()) + kOriginalSuffix;
    }
    return path;
}

QString captureRecordOf(const QString& original)
{
    const QString path = QDir::cleanPath(original);
    return path.endsWith(kOriginalSuffix) ? path.chopped(kOriginalSuffix.size()) + kRecordSuffix : QString();
}

Status writeCaptureRecord(const QList<SKImageStoreModel>& entries, const QString& pageFolder, const QString& rescanOf,
                          const std::optional<InsertPlace>& insertAt)
{
    const QString path = entries.isEmpty() ? QString() : captureRecordOf(entries.front().originalImagePath);
    if (path.isEmpty())
        return Status::failure(formatText("no capture record for %@", entries.value(0).originalImagePath));
    QJsonObject record{{kRecordEntriesKey, toJson(entries).toArray()},
                       {kRecordFolderKey, pageFolder.isEmpty() ? QString() : QDir::cleanPath(pageFolder)}};
    if (!rescanOf.isEmpty())
        record.insert(kRecordRescanKey, rescanOf);
    if (insertAt) {
        QJsonObject place{{kInsertUUIDKey, insertAt->UUID},
                          {kInsertFileKey, insertAt->filePath},
                          {kInsertBehindKey, insertAt->isBehind}};
        if (!insertAt->follows.isEmpty())
            place.insert(kInsertFollowsKey, QJsonArray::fromStringList(insertAt->follows));
        record.insert(kRecordInsertKey, place);
    }
    return writeFile(path, QJsonDocument(record).toJson(QJsonDocument::Compact), IfExists::Replace);
}

Status removeStillPair(const QString& original)
{
    if (!isStill(original) || !original.endsWith(kOriginalSuffix))
        return {};
    for (const QString& path : {original, laserStillOf(original), captureRecordOf(original)}) {
        if (Status removed = removeFile(path); !removed)
            return removed;
    }
    return {};
}

QString pageFolderOfCapture(const QString& original)
{
    const std::optional<CaptureRecord> record = readCaptureRecord(QDir::cleanPath(original));
    const QFileInfo folder(record ? record->pageFolder : QString());
    return folder.isDir() && folder.isReadable() && folder.isWritable() ? record->pageFolder : QString();
}

ImageModels capturesOfStills(const QStringList& originals, const CaptureDpi& dpiOfRun)
{
    const SKApplication& settings = SKApplication::sharedApplication();
    ImageModels captures;
    for (const QString& original : originals) {
        if (std::optional<ImageModels> recorded = capturesOfRecord(QDir::cleanPath(original))) {
            captures += *recorded;
            continue;
        }
        logInfo("the still pair %@ is made with the settings of now", original);
        captures += capturesOfStill(original, settings.imageProcessingMethod(), settings.imageCutType(), dpiOfRun);
    }
    return captures;
}

void putInsertsInTheirPlaces(ImageModels& entries)
{
    // The entries of each pair, which stand together.
    QList<ImageModels> pairs;
    for (const ImageModelPtr& entry : std::as_const(entries)) {
        if (!entry->filePath.isEmpty() || entry->isImported || entry->originalImagePath.isEmpty())
            continue;
        if (pairs.isEmpty() || pairs.back().front()->originalImagePath != entry->originalImagePath)
            pairs.append(ImageModels());
        pairs.back() << entry;
    }
    // Of each page that captures were put behind, the last of them: one inserted behind that page after them, as when
    // it came before they were listed, goes behind them.
    QHash<const SKImageModel*, ImageModelPtr> lastBehind;
    // Those whose turn has not come: no capture goes beside one that came after it, which no run has, and records that
    // named one another would have one go behind the other for ever.
    QSet<const SKImageModel*> unplaced;
    for (const ImageModels& pages : std::as_const(pairs)) {
        for (const ImageModelPtr& page : pages)
            unplaced << page.get();
    }
    for (const ImageModels& pages : std::as_const(pairs)) {
        for (const ImageModelPtr& page : pages)
            unplaced.remove(page.get());
        const std::optional<CaptureRecord> record =
            readCaptureRecord(QDir::cleanPath(pages.front()->originalImagePath), true);
        // A page made for the other page of its spread, which is on the disk, stays beside it.
        const bool staysPut = std::ranges::any_of(pages, [&pages](const ImageModelPtr& page) {
            const ImageModelPtr partner = page->partner();
            return page->isFrontSide() || page->isBackSide() || (partner && !pages.contains(partner));
        });
        if (!record || !record->insertAt || staysPut)
            continue;
        const InsertPlace& place = *record->insertAt;
        ImageModels others = entries;
        others.removeIf([&pages](const ImageModelPtr& entry) { return pages.contains(entry); });
        ImageModels placed = others;
        placed.removeIf([&unplaced](const ImageModelPtr& entry) { return unplaced.contains(entry.get()); });
        ImageModelPtr page = pageOfPlace(placed, place);
        if (!page)
            continue;
        qsizetype row = others.indexOf(page);
        if (place.isBehind) {
            while (lastBehind.contains(page.get()))
                page = lastBehind.value(page.get());
            lastBehind.insert(page.get(), pages.back());
            row = others.indexOf(page) + 1;
            // Those that came before it, listed behind the page while it was on its way, as the run listed them; never
            // one whose turn has not come, which came after it.
            while (row < others.size() && !unplaced.contains(others[row].get()) &&
                   place.follows.contains(others[row]->UUID))
                ++row;
        }
        logInfo("the inserted capture %@ goes %@ %@", pages.front()->originalImagePath,
                place.isBehind ? "behind" : "before", page->fileName);
        for (qsizetype i = 0; i < pages.size(); ++i)
            others.insert(row + i, pages[i]);
        entries = std::move(others);
    }
}

ImageModels unfinishedCaptures(const ImageModels& entries)
{
    ImageModels captures;
    QSet<QString> taken;
    for (const ImageModelPtr& entry : entries) {
        if (entry->isUnfinished() && !taken.contains(entry->UUID)) {
            taken << entry->UUID;
            captures << entry;
        }
    }
    return captures;
}

} // namespace skrim
