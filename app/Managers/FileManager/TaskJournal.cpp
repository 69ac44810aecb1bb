#include "app/Managers/FileManager/TaskJournal.h"

#include "app/Managers/FileManager/PageIdentity.h"
#include "platform/Log.h"
#include "platform/SafeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstring>
#include <future>
#include <tuple>
#include <type_traits>
#include <unordered_map>

namespace skrim {
namespace {

QByteArray compactJson(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

/// A hash of the record's texts, whole numbers, flags and times, each of which the record's == compares exactly: two
/// equal records have the same one. Rectangles, points and other records are compared within one hash alone.
size_t hashOfRecord(const SKImageStoreModel& page)
{
    size_t seed = 0;
    std::apply(
        [&](const auto&... field) {
            const auto add = [&](const auto& value) {
                using Value = std::remove_cvref_t<decltype(value)>;
                if constexpr (std::is_same_v<Value, QString> || std::is_integral_v<Value>)
                    seed = qHashMulti(seed, value);
                else if constexpr (std::is_enum_v<Value>)
                    seed = qHashMulti(seed, std::underlying_type_t<Value>(value));
                else if constexpr (std::is_same_v<Value, QDateTime>)
                    seed = qHashMulti(seed, value.isValid() ? value.toMSecsSinceEpoch() : -1);
            };
            (add(page.*field.member), ...);
        },
        SKImageStoreModel::fields());
    return seed;
}

/// A page's record twice, as a disk that wrote a block twice leaves it, would list the page twice. The plan names rows
/// of the list as the program wrote it, with each page once, which listing each page once gives back: its rows stay.
/// Records are looked up by their hash, so that a journal of many records of one file is read in linear time.
void dropIdenticalRecords(SKBackupListModel& journal)
{
    QList<SKImageStoreModel> pages;
    std::unordered_multimap<size_t, qsizetype> rowsByHash;
    rowsByHash.reserve(size_t(journal.files.size()));
    for (SKImageStoreModel& page : journal.files) {
        const size_t hash = hashOfRecord(page);
        const auto [first, last] = rowsByHash.equal_range(hash);
        if (std::any_of(first, last, [&](const auto& row) { return pages[row.second] == page; }))
            continue;
        rowsByHash.emplace(hash, pages.size());
        pages << std::move(page);
    }
    if (const qsizetype repeated = journal.files.size() - pages.size(); repeated > 0)
        logWarning("the journal holds %d records of pages twice; each page is listed once", repeated);
    journal.files = std::move(pages);
}

/// The program gives each listed page a file of its own, so different records of one file are not of its writing, and
/// would list the page as many times: of those, the one that comes last in the journal, as the program writes it last,
/// takes the place of the first. One case alone is the program's: while the pages behind an inserted capture are
/// renumbered, the capture has the name that the page which a move of the plan takes away from it still has. So a file
/// that a move leaves holds that page, in the move's row, and one other page of another capture beside it, as any
/// other file holds one.
/// The rows of the plan follow their pages; its re-scans stay out as in a torn journal, its rows being no longer sure.
void dropOtherRecordsOfFiles(SKBackupListModel& journal)
{
    const QList<SKImageStoreModel>& records = journal.files;
    const auto fileOf = [](const SKImageStoreModel& page) { return QDir::cleanPath(page.filePath); };
    QHash<QString, qsizetype> moverRows;
    const auto isMover = [&](const FileMove& move) {
        return move.row >= 0 && move.row < records.size() && !records[move.row].filePath.isEmpty() &&
               QDir::cleanPath(move.from) == fileOf(records[move.row]);
    };
    // A move whose row holds no page of the file that it leaves, as the rows of a torn journal may no longer be its
    // plan's, does not tell which of that file's pages it moves: they are each listed, and the start tells them apart
    // by the records in the files.
    QSet<QString> unsureFiles;
    for (const MovePass& pass : std::as_const(journal.plan.passes)) {
        for (const FileMove& move : pass) {
            if (!isMover(move))
                unsureFiles << QDir::cleanPath(move.from);
            else if (!moverRows.contains(fileOf(records[move.row])))
                moverRows.insert(fileOf(records[move.row]), move.row);
        }
    }

    // A page that a move takes away is one group, the other pages of its file another.
    struct Group {
        QString file;
        bool isMover = false;
        bool operator==(const Group&) const = default;
    };
    const auto groupOf = [&](qsizetype row) -> std::optional<Group> {
        const SKImageStoreModel& page = records[row];
        if (page.filePath.isEmpty()) // A capture that has no name yet has no file either.
            return std::nullopt;
        const QString file = fileOf(page);
        const auto mover = moverRows.constFind(file);
        if (mover == moverRows.cend())
            return unsureFiles.contains(file) ? std::nullopt : std::optional(Group{file, false});
        // Of the moved page, as another record of it, or made of its still, which would make it a second time.
        const SKImageStoreModel& moved = records[*mover];
        return Group{file,
                     *mover == row || moved.UUID == page.UUID ||
                         (!page.originalImagePath.isEmpty() && moved.originalImagePath == page.originalImagePath)};
    };
    QHash<QString, qsizetype> movedRows, otherRows;
    QList<qsizetype> newRows(records.size(), -1);
    QList<SKImageStoreModel> pages;
    qsizetype others = 0;
    for (qsizetype row = 0; row < records.size(); ++row) {
        const std::optional<Group> group = groupOf(row);
        QHash<QString, qsizetype>* rows = group ? (group->isMover ? &movedRows : &otherRows) : nullptr;
        // Those of a moved page before the move's own row give way to it.
        const bool waits = group && group->isMover && moverRows.value(group->file) > row;
        if (rows && rows->contains(group->file)) {
            newRows[row] = rows->value(group->file);
            // One of another capture made of the moved page's still gives way to the page itself.
            if (!group->isMover || records[row].UUID == records[moverRows.value(group->file)].UUID)
                pages[newRows[row]] = records[row];
            ++others;
        } else if (waits) {
            ++others;
        } else {
            newRows[row] = pages.size();
            if (rows)
                rows->insert(group->file, pages.size());
            pages << records[row];
        }
    }
    if (others == 0)
        return;
    logWarning("the journal holds %d other records of files that it lists; each file is listed once, as its last "
               "record has it",
               others);
    for (qsizetype row = 0; row < records.size(); ++row) {
        if (newRows[row] < 0)
            newRows[row] = movedRows.value(groupOf(row)->file, -1);
    }
    const auto follow = [&](FileMove& move) { move.row = newRows.value(move.row, -1); };
    for (MovePass& pass : journal.plan.passes)
        std::ranges::for_each(pass, follow);
    std::ranges::for_each(journal.plan.putBacks, follow);
    if (!journal.plan.replacements.isEmpty())
        logWarning("the journal's re-scans are not put in place; the pages that they were to replace stay");
    journal.plan.replacements.clear();
    journal.files = std::move(pages);
}

/// A back side of a journal of an earlier version that names its front says not whether that front was listed before it
/// or was being scanned again: deleted alone, the one leaves its back a page of its own, the other takes it along. Read
/// as the back of a re-scan, the back of a listed front that a page has come between, or that the user has moved, would
/// go with it, a scan that the user did not delete; read as one of a listed front, the back of a re-scan at worst stays
/// a page that the user can delete. The journal says which once this version has written it.
void readSideOfEarlierVersion(SKImageStoreModel& page, const QJsonValue& record)
{
    const bool isBack = page.imageProcessingMethod == SKImageProcessingMethod::CombineSides && !page.isFrontBack;
    if (isBack && !page.frontUUID.isEmpty() && page.frontUUID != page.UUID &&
        !record.toObject().contains("frontWasListed"))
        page.frontWasListed = true;
}

void dropRepeatedPages(SKBackupListModel& journal)
{
    dropIdenticalRecords(journal);
    dropOtherRecordsOfFiles(journal);
}

/// What a torn journal still holds, as a disk that did not keep the order of its writes leaves it: its first line
/// holds all but the pages, and each page has a line of its own. Nothing when the first line is not whole. The stills
/// of pages whose records are lost count as not named, so that the restore looks for their pages on the disk.
std::optional<SKBackupListModel> salvage(const QByteArray& json)
{
    const QList<QByteArray> lines = json.split('\n');
    if (!lines.front().endsWith(",\"files\":["))
        return std::nullopt;
    std::optional<SKBackupListModel> journal = SKBackupListModel::parse(lines.front() + "]}");
    if (!journal || !journal->files.isEmpty())
        return std::nullopt;
    for (QByteArray line : lines.sliced(1)) {
        if (line.endsWith(','))
            line.chop(1);
        const QJsonDocument document = QJsonDocument::fromJson(line);
        if (SKImageStoreModel page; document.isObject() && fromJson(document.object(), page)) {
            readSideOfEarlierVersion(page, document.object());
            journal->files << std::move(page);
        }
    }
    QSet<QString> named;
    for (const SKImageStoreModel& page : std::as_const(journal->files))
        named << QDir::cleanPath(page.originalImagePath) << QDir::cleanPath(page.backImagePath);
    // A re-scan that is not put in place is given up, as the old page stands: its stills stay named, else they would be
    // made a page of their own beside the page that they were to replace.
    for (const auto& [row, page] : std::as_const(journal->plan.replacements))
        named << QDir::cleanPath(page.originalImagePath) << QDir::cleanPath(page.backImagePath);
    for (const UnmadeRescan& rescan : std::exchange(journal->rescans, {})) {
        for (const auto& [row, page] : rescan.pages)
            named << QDir::cleanPath(page.originalImagePath);
    }
    journal->usedStills.removeIf([&](const QString& still) { return !named.contains(QDir::cleanPath(still)); });
    // Its rows may no longer be those of the pages that it names: a re-scan would take the place of another page. The
    // moves look at each file before they move it.
    QList<PageReplacement> replacements = std::exchange(journal->plan.replacements, {});
    dropRepeatedPages(*journal);
    // A re-scan whose file already stands in the place of the page that it replaced, as its record there says, is what
    // the user last saw of that page: it takes the row of the page listed with that file, wherever that row now is.
    // The old page's file is gone, and making it again of its still would put back what the user scanned anew.
    for (PageReplacement& replacement : replacements) {
        const QString name = QFileInfo(replacement.page.filePath).fileName();
        const auto inPlace = std::ranges::find_if(journal->files, [&](const SKImageStoreModel& page) {
            return !name.isEmpty() && QFileInfo(page.filePath).fileName() == name &&
                   ownerOfFile(page.filePath, replacement.page) == FileOwner::ThisPage;
        });
        replacement.row = inPlace - journal->files.begin();
        if (inPlace != journal->files.end())
            journal->plan.replacements << std::move(replacement);
        else
            logWarning("a torn journal's re-scan of %@ is not put in place; the page that it was to replace stays",
                       name);
    }
    return journal;
}

template <typename Value>
bool holdsTheSameValue(const Value& record, const Value& entry)
{
    if constexpr (requires { Value::fields(); }) {
        static constexpr auto kFields = Value::fields();
        return std::apply(
            [&](const auto&... field) { return (holdsTheSameValue(record.*field.member, entry.*field.member) && ...); },
            kFields);
    } else if constexpr (std::is_same_v<Value, QDateTime>) {
        // Its comparison works out the offset of local time; the same bits, kept inline or shared, are the same time.
        return std::memcmp(&record, &entry, sizeof(QDateTime)) == 0 || record == entry;
    } else if constexpr (requires {
                             record.constData();
                             record.size();
                         }) {
        // The same bytes are the same value: a text or a list is changed only once it has its own.
        return record.size() == entry.size() && (record.constData() == entry.constData() || record == entry);
    } else {
        return record == entry;
    }
}

} // namespace

bool holdsTheSame(const SKImageStoreModel& record, const SKImageStoreModel& entry)
{
    return holdsTheSameValue(record, entry);
}

std::optional<SKBackupListModel> SKBackupListModel::parse(const QByteArray& json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    SKBackupListModel journal;
    if (!document.isObject() || !fromJson(document.object(), journal))
        return std::nullopt;
    const QJsonArray records = document.object().value("files").toArray();
    for (qsizetype row = 0; row < journal.files.size(); ++row)
        readSideOfEarlierVersion(journal.files[row], records.at(row));
    dropRepeatedPages(journal);
    return journal;
}

TaskJournal::TaskJournal(QString folder, QString asideFolder)
    : folder_(std::move(folder)), asideFolder_(std::move(asideFolder))
{
}

TaskJournal::~TaskJournal()
{
    std::ignore = waitUntilWritten();
}

QString TaskJournal::pathOf(File file) const
{
    return folder_ + (file == File::BeforeProcessing ? "/before_pro.json" : "/after_pro.json");
}

SKBackupListModel TaskJournal::readNewest()
{
    SKBackupListModel newest;
    std::optional<SKBackupListModel> salvaged;
    for (const File file : {File::BeforeProcessing, File::AfterProcessing}) {
        // What is there and can never be read as a journal: a FIFO, a device, a folder or a file larger than any. It
        // goes aside whole, as it cannot be copied, and leaves its place to the next journal. So does a link, which no
        // journal is: to a journal of another run, it would bring that run's pages into this one's list.
        if (const QFileInfo entry(pathOf(file));
            entry.isSymLink() || (entry.exists() && (!entry.isFile() || entry.size() > kMaxReadBytes))) {
            keepDamagedCopy(pathOf(file), std::nullopt);
            continue;
        }
        const QByteArray json = readFile(pathOf(file)).value_or(QByteArray());
        if (json.isEmpty())
            continue;
        if (std::optional<SKBackupListModel> journal = SKBackupListModel::parse(json); !journal) {
            keepDamagedCopy(pathOf(file), json);
            if (std::optional<SKBackupListModel> part = salvage(json);
                part && (!salvaged || part->sequence > salvaged->sequence))
                salvaged = std::move(part);
        } else {
            sequenceOnDisk_[int(file)] = journal->sequence;
            if (!std::exchange(foundJournal_, true) || journal->sequence > newest.sequence)
                newest = std::move(*journal);
        }
    }
    // A whole journal, though older, knows all that it names; the restore finds on the disk what came since.
    if (!foundJournal_ && salvaged) {
        logWarning("the journal is torn; the %d pages whose records are whole are restored", salvaged->files.size());
        foundJournal_ = foundOnlyTorn_ = true;
        newest = std::move(*salvaged);
    }
    sequence_ = std::clamp<qint64>(newest.sequence, 0, std::numeric_limits<qint64>::max() / 2);
    {
        const std::scoped_lock lock(mutex_);
        handedInUpTo_ = triedUpTo_ = onDiskUpTo_ = sequence_;
    }
    return newest;
}

void TaskJournal::keepDamagedCopy(const QString& path, const std::optional<QByteArray>& json)
{
    const bool isFirst = !std::exchange(foundDamaged_, true);
    if (isFirst && !asideFolder_.isEmpty()) {
        const QString stamp = QDateTime::currentDateTime().toString("yyyy-MM-dd HH.mm.ss");
        damagedCopies_ = asideFolder_ + u'/' + stamp;
        for (int number = 2; QFileInfo::exists(damagedCopies_); ++number)
            damagedCopies_ = formatText("%@/%@ (%d)", asideFolder_, stamp, number);
    }
    const QString copy = damagedCopies_ + u'/' + QFileInfo(path).fileName();
    Status kept = damagedCopies_.isEmpty() ? Status::failure("nowhere to keep it") : makeFolder(damagedCopies_);
    if (kept)
        kept = json ? writeFile(copy, *json, IfExists::Fail) : moveFile(path, copy);
    if (kept) {
        logError(json ? "the journal %@ is damaged; it was copied to %@"
                      : "the journal %@ cannot be read; it was moved to %@",
                 path, copy);
    } else {
        logError("the journal %@ is damaged, and could not be copied: %@", path, kept.reason());
        if (isFirst)
            damagedCopies_.clear();
    }
}

void TaskJournal::record(SKBackupListModel snapshot, File file)
{
    if (closed_)
        return;
    snapshot.sequence = ++sequence_;
    {
        const std::scoped_lock lock(mutex_);
        handedInUpTo_ = sequence_;
        pending_.snapshots[int(file)] = std::move(snapshot);
    }
    thread_.post([this] { writePending(); });
}

Status TaskJournal::recordNow(SKBackupListModel snapshot)
{
    record(std::move(snapshot), File::BeforeProcessing);
    return waitUntilWritten();
}

void TaskJournal::flushFolderFirst(const QString& folder)
{
    const std::scoped_lock lock(mutex_);
    pending_.foldersToFlush.insert(folder);
}

void TaskJournal::whenWritten(QObject* context, std::function<void()> callback)
{
    thread_.post(
        [context = QPointer(context), callback = std::move(callback)] { postToMainThread(context, callback); });
}

Status TaskJournal::waitUntilWritten()
{
    const auto reached = std::make_shared<std::promise<Status>>();
    std::future<Status> future = reached->get_future();
    // Read on the journal's thread, which may go on to the next write as soon as it is handed over.
    thread_.post([this, reached] { reached->set_value(lastWrite_); });
    return future.get();
}

Status TaskJournal::waitUntilWrittenUpTo(qint64 sequence)
{
    std::unique_lock lock(mutex_);
    tried_.wait(lock, [&] { return triedUpTo_ >= std::min(sequence, handedInUpTo_); });
    return onDiskUpTo_ >= sequence ? Status() : lastTried_;
}

void TaskJournal::close()
{
    closed_ = true;
    std::ignore = waitUntilWritten();
}

QStringList TaskJournal::paths() const
{
    return {QDir::cleanPath(pathOf(File::BeforeProcessing)), QDir::cleanPath(pathOf(File::AfterProcessing))};
}

void TaskJournal::remove(const std::function<bool()>& stops)
{
    // Were the newer one to go first, a crash in between would leave the older one to bring back what came since: a
    // page deleted, or a still that was removed with its page made.
    const bool afterIsOlder =
        sequenceOnDisk_[int(File::AfterProcessing)] < sequenceOnDisk_[int(File::BeforeProcessing)];
    for (const File file : {File(afterIsOlder), File(!afterIsOlder)}) {
        if (stops && stops())
            return;
        if (const Status removed = removeFile(pathOf(file)); !removed)
            logError(file == File::BeforeProcessing ? "There was an error deleting beforeProcFilePath file: %@"
                                                    : "There was an error deleting afterProcFilePath file: %@",
                     removed.reason());
    }
}

void TaskJournal::writePending()
{
    Pending pending;
    {
        const std::scoped_lock lock(mutex_);
        std::swap(pending, pending_);
    }
    for (const QString& folder : std::as_const(pending.foldersToFlush)) {
        // The stills are kept, so a page that a power cut then takes away is made again.
        if (const Status flushed = flushFolder(folder); !flushed)
            logWarning("cannot flush the folder: %@", flushed.reason());
    }

    auto& [before, after] = pending.snapshots;
    const bool afterIsOlder = before && after && after->sequence < before->sequence;
    qint64 tried = 0;
    for (const File file : {File(afterIsOlder), File(!afterIsOlder)}) {
        std::optional<SKBackupListModel>& snapshot = pending.snapshots[int(file)];
        if (!snapshot)
            continue;
        tried = snapshot->sequence;
        Status written = write(std::move(*snapshot), file);
        if (written)
            sequenceOnDisk_[int(file)] = tried;
        // Told on the main thread, where the journal lives and the posting lock orders the reason's hand-over.
        if (!written && lastWrite_)
            postToMainThread(self_, [this, reason = written.reason()] { emit writeFailed(reason); });
        lastWrite_ = std::move(written);
    }
    if (tried == 0)
        return;
    {
        const std::scoped_lock lock(mutex_);
        triedUpTo_ = tried;
        onDiskUpTo_ =
            std::max(sequenceOnDisk_[int(File::BeforeProcessing)], sequenceOnDisk_[int(File::AfterProcessing)]);
        lastTried_ = lastWrite_;
    }
    tried_.notify_all();
}

Status TaskJournal::write(SKBackupListModel snapshot, File file)
{
    AtomicFile journal(pathOf(file), IfExists::Replace);
    Status written = journal.write(serialize(std::move(snapshot)));
    if (written)
        written = journal.commit();
    if (written)
        logDebug("backup file write success on %@", pathOf(file));
    else
        logError("backup file write error on %@", written.reason());
    return written;
}

// From one snapshot to the next only a page or two differ, so the others keep their text. The records stay where
// they are in the cache, and the text goes into the buffer of the last one: on a list of thousands of pages, a new
// cache, a list of texts and their joining into new buffers for every snapshot cost more than the records' text. A
// snapshot's records are copies of the entries, which share their texts and lists with those of the snapshot before
// where the entries have not changed them, so most are found the same without reading them.
const QByteArray& TaskJournal::serialize(SKBackupListModel snapshot)
{
    const quint64 current = ++serializedSnapshots_;
    const QList<SKImageStoreModel> files = std::exchange(snapshot.files, {});
    QJsonObject rest = toJson(snapshot).toObject();
    rest.remove("files");
    text_.resize(0);
    text_ += compactJson(rest).chopped(1) + ",\"files\":[\n";
    qsizetype held = 0;
    for (qsizetype row = 0; row < files.size(); ++row) {
        const SKImageStoreModel& page = files[row];
        SerializedPage& known = serializedPages_[page.workPath];
        if (known.text.isEmpty() || !holdsTheSame(known.page, page)) {
            known.text = compactJson(toJson(page).toObject());
            known.page = page;
        }
        held += std::exchange(known.snapshot, current) != current;
        if (row > 0)
            text_ += ",\n";
        text_ += known.text;
    }
    if (held < serializedPages_.size())
        serializedPages_.removeIf([current](const auto& known) { return known.value().snapshot != current; });
    text_ += "\n]}\n";
    return text_;
}

} // namespace skrim
