#include "app/Managers/FileManager/FileChanges.h"

#include "app/Common/Foundation/Text.h"
#include "app/Managers/FileManager/PageIdentity.h"
#include "app/Managers/FileManager/PageWriter.h"
#include "platform/Log.h"
#include "platform/SafeFile.h"

#include <QDir>

#include <sys/stat.h>

namespace skrim {
namespace {

constexpr QLatin1String kAsideSuffix("_temp");

MovePass movesFor(const ImageModels& list, const QList<Renaming>& renamings)
{
    QHash<const SKImageModel*, qsizetype> rows;
    for (qsizetype row = 0; row < list.size(); ++row)
        rows.insert(list[row].get(), row);
    MovePass moves;
    for (const auto& [entry, name] : renamings) {
        if (entry->filePath != name.path && rows.contains(entry.get()))
            moves.append({rows[entry.get()], entry->filePath, name.path, ownsFile(*entry)});
    }
    return moves;
}

/// Puts each move after the one that vacates its target. Where files trade names in a ring, one of them steps aside
/// under a temporary name and arrives in a second pass.
QList<MovePass> inSafeOrder(const MovePass& moves)
{
    QHash<QString, FileMove> waitingByFrom;
    for (const FileMove& move : moves)
        waitingByFrom.insert(move.from, move);

    MovePass first, second;
    for (const FileMove& start : moves) {
        MovePass chain;
        for (QString from = start.from; waitingByFrom.contains(from); from = chain.front().to)
            chain.prepend(waitingByFrom.take(from));
        if (!chain.isEmpty() && chain.front().to == start.from) {
            FileMove& aside = chain.front();
            const QString temporary = QFileInfo(aside.to).path() + u'/' + jn_UUID() + kAsideSuffix;
            second.append({aside.row, temporary, aside.to, aside.hasFile});
            aside.to = temporary;
        }
        first += chain;
    }
    return second.isEmpty() ? QList<MovePass>{first} : QList<MovePass>{first, second};
}

/// A plan that takes a pass back.
MovePass reversed(MovePass pass)
{
    std::reverse(pass.begin(), pass.end());
    for (FileMove& move : pass)
        std::swap(move.from, move.to);
    return pass;
}

enum class Progress { NotBegun, Unknown };

/// One file under both names: a move on a disk that cannot rename without replacing links the file under its new name
/// before it removes the old one, and a run that ended in between leaves both.
bool isOneFile(const QString& from, const QString& to)
{
    struct stat source {};
    struct stat target {};
    return ::lstat(QFile::encodeName(from).constData(), &source) == 0 &&
           ::lstat(QFile::encodeName(to).constData(), &target) == 0 && S_ISREG(source.st_mode) &&
           source.st_dev == target.st_dev && source.st_ino == target.st_ino;
}

/// At start-up. A plan that was given up stays in a journal that could not be written again, and pages may have been
/// made since, so the files' records have the last word.
bool isStillToMove(const FileMove& move, const SKImageModel& entry)
{
    if (!move.hasFile)
        return ownerOfFile(move.from, entry) == FileOwner::ThisPage;
    // A file that another page's record names is not taken under this one's name: a page being deleted may have lost
    // its file once the plan began, and the page moved before it holds its old name by now.
    if (!QFileInfo::exists(move.to))
        return ownerOfFile(move.from, entry) != FileOwner::AnotherPage;
    // A file without a record there, such as an imported picture, is not the page while the page is still where it
    // was: the move is to be tried, and fails.
    const FileOwner atTarget = ownerOfFile(move.to, entry);
    return atTarget == FileOwner::AnotherPage ||
           (atTarget == FileOwner::Unknown && ownerOfFile(move.from, entry) == FileOwner::ThisPage);
}

/// Stops at the first failure. `done` gets the moves that were made.
Status runPass(const ImageModels& list, const MovePass& pass, Progress progress, MovePass& done)
{
    QSet<QString> folders;
    Status status;
    for (const FileMove& move : pass) {
        const ImageModelPtr entry = list.value(move.row);
        if (!entry || entry->filePath != move.from)
            continue;
        if (progress == Progress::Unknown && isOneFile(move.from, move.to))
            status = removeFile(move.from);
        else if (progress == Progress::Unknown ? isStillToMove(move, *entry) : move.hasFile)
            status = moveFile(move.from, move.to, FolderFlush::Later);
        if (!status)
            break;
        entry->filePath = move.to;
        entry->fileName = QFileInfo(move.to).fileName();
        folders << QFileInfo(move.to).path();
        done << move;
    }
    for (const QString& folder : std::as_const(folders)) {
        if (status && QFileInfo::exists(folder))
            status = flushFolder(folder);
    }
    return status;
}

void logIfFailed(const Status& status)
{
    if (!status)
        logError("renaming pages: %@", status.reason());
}

/// The last pass needs no new plan: the journal's still leads from wherever it stands to its end.
void undo(const ImageModels& list, const QList<MovePass>& donePasses, const PlanRecorder& record)
{
    for (qsizetype i = donePasses.size() - 1; i >= 0; --i) {
        const MovePass back = reversed(donePasses[i]);
        if (i < donePasses.size() - 1)
            logIfFailed(record({.passes = {back}}));
        MovePass undone;
        if (const Status status = runPass(list, back, Progress::NotBegun, undone); !status)
            return logIfFailed(status);
    }
}

void takeRulesFromNames(const ImageModels& list)
{
    for (const ImageModelPtr& entry : list) {
        if (!entry->nameRule || entry->nameRule->buildCurrentFileName() != entry->fileName)
            entry->setFilePath(entry->filePath);
    }
}

/// The files of the folders that are not among `claimed`, by the UUID in their records.
QMultiHash<QString, QString> unclaimedPages(const QSet<QString>& folders, const QSet<QString>& claimed)
{
    QMultiHash<QString, QString> paths;
    for (const QString& folder : folders) {
        for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) {
            if (const auto identity =
                    claimed.contains(file.filePath()) ? std::nullopt : PageIdentity::ofFile(file.filePath()))
                paths.insert(identity->UUID, file.filePath());
        }
    }
    return paths;
}

/// On a full disk, moves are undone that the journal still has as done. Each entry then looks for its own record.
void findFilesAgain(const ImageModels& list)
{
    ImageModels strays;
    QSet<QString> folders, claimed;
    for (const ImageModelPtr& entry : list) {
        if (QFileInfo::exists(entry->filePath) && ownerOfFile(entry->filePath, *entry) != FileOwner::AnotherPage) {
            claimed << entry->filePath;
        } else {
            strays << entry;
            folders << folderOfPage(*entry);
        }
    }

    QMultiHash<QString, QString> unclaimed = unclaimedPages(folders, claimed);
    for (const ImageModelPtr& entry : std::as_const(strays)) {
        const QStringList paths = unclaimed.values(entry->UUID);
        const auto isOwn = [&](const QString& path) { return ownerOfFile(path, *entry) == FileOwner::ThisPage; };
        if (const auto own = std::ranges::find_if(paths, isOwn); own != paths.end()) {
            entry->setFilePath(*own);
            unclaimed.remove(entry->UUID, *own);
        } else if (QFileInfo::exists(entry->filePath) || entry->fileName.endsWith(kAsideSuffix)) {
            PageNaming(list, folderOfPage(*entry)).freeNames({}, 1).front().giveTo(*entry);
        }
    }
}

/// The journal's plan ends before the old files go, so those that are still aside are put back, whatever the new ones
/// are by then, and one that has gone was put back already.
void putBackPages(const ImageModels& list, const QList<FileMove>& putBacks)
{
    for (const FileMove& back : putBacks) {
        const ImageModelPtr entry = list.value(back.row);
        if (!entry || entry->filePath != back.to || !QFileInfo::exists(back.from))
            continue;
        if (const Status status = moveOver(back.from, back.to); !status)
            logError("cannot put back a page: %@", status.reason());
    }
}

} // namespace

Status renameFiles(const ImageModels& list, const QList<Renaming>& renamings, const PlanRecorder& record)
{
    const MovePass moves = movesFor(list, renamings);
    const QList<MovePass> passes = moves.isEmpty() ? QList<MovePass>() : inSafeOrder(moves);

    Status status;
    QList<MovePass> done;
    for (qsizetype i = 0; status && i < passes.size(); ++i) {
        done.emplace_back();
        status = record({.passes = passes.mid(i)});
        if (status)
            status = runPass(list, passes[i], Progress::NotBegun, done.back());
    }
    if (status) {
        for (const auto& [entry, name] : renamings) {
            if (entry->filePath == name.path) // One that has left the list was not moved.
                name.giveTo(*entry);
        }
    } else {
        undo(list, done, record);
        takeRulesFromNames(list);
    }
    if (!passes.isEmpty())
        logIfFailed(record({}));
    return status;
}

Status replaceFile(const SKImageModel& old, SKImageModel& rescan)
{
    const auto isInPlace = [&] { return ownerOfFile(old.filePath, rescan) == FileOwner::ThisPage; };
    if (!isInPlace()) {
        Status copied =
            copyFile(rescan.filePath, old.filePath, old.isUnfinished() ? IfExists::Fail : IfExists::Replace);
        if (!copied && !isInPlace())
            return copied;
    }
    PageName{old.filePath, old.nameRule}.giveTo(rescan);
    rescan.creationDate = old.creationDate;
    rescan.keepCreationDate();
    rescan.updateImageInfo();
    return {};
}

void finishPlan(ImageModels& list, const FilePlan& plan, const PlanRecorder& record)
{
    putBackPages(list, plan.putBacks);
    Status status;
    for (qsizetype i = 0; status && i < plan.passes.size(); ++i) {
        MovePass done;
        // A pass that cannot be journaled, with no room left in the home folder, is made all the same: the journal that
        // was read, or one written since, still leads from wherever the files stand, and a page left aside would keep
        // its temporary name, which is no picture's, in the user's folder.
        if (i > 0)
            logIfFailed(record({.passes = plan.passes.mid(i)}));
        status = runPass(list, plan.passes[i], Progress::Unknown, done);
    }
    logIfFailed(status);
    if (!plan.passes.isEmpty())
        findFilesAgain(list);
    takeRulesFromNames(list);

    for (const auto& [row, page] : plan.replacements) {
        const ImageModelPtr old = list.value(row);
        const ImageModelPtr rescan = SKImageModel::fromStoreModel(page);
        if (old && replaceFile(*old, *rescan))
            list[row] = rescan;
    }
    logIfFailed(record({}));
}

} // namespace skrim
