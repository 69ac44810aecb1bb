#pragma once

#include "app/Managers/FileManager/SKImageModel.h"
#include "platform/WorkQueue.h"

#include <QDateTime>
#include <QSet>

#include <condition_variable>

namespace skrim {

/// A rename of the file of the entry in `row`. Without a file, only the entry's name changes.
struct FileMove {
    qsizetype row = 0;
    QString from, to;
    bool hasFile = false;

    static constexpr auto fields()
    {
        using R = FileMove;
        return std::tuple{Field{"row", &R::row}, Field{"from", &R::from}, Field{"to", &R::to},
                          Field{"hasFile", &R::hasFile}};
    }
};

/// Moves in an order in which each target is vacant at its turn, and stays occupied afterwards.
using MovePass = QList<FileMove>;

/// A finished re-scan that takes the place of the entry in `row`.
struct PageReplacement {
    qsizetype row = 0;
    SKImageStoreModel page;

    static constexpr auto fields()
    {
        return std::tuple{Field{"row", &PageReplacement::row}, Field{"page", &PageReplacement::page}};
    }
};

/// What is about to be done to the listed files. It is journaled first, so that the next start can finish it.
struct FilePlan {
    QList<MovePass> passes;
    QList<PageReplacement> replacements;
    /// The pages that belong together are being given new files, and their old ones lie aside under `from`: the new
    /// ones may be in place for some pages only, so all that are still aside are put back.
    QList<FileMove> putBacks;

    bool isEmpty() const { return passes.isEmpty() && replacements.isEmpty() && putBacks.isEmpty(); }
    static constexpr auto fields()
    {
        return std::tuple{Field{"passes", &FilePlan::passes}, Field{"replacements", &FilePlan::replacements},
                          Field{"putBacks", &FilePlan::putBacks}};
    }
};

/// A re-scan that the end of the scanning screen's visit was to put in place while it was still being made, as a quit
/// that asks nothing does: the next start makes it again of its stills, and commits it as a re-scan is committed.
struct UnmadeRescan {
    /// Its pages, with their files in the reset folder, each with the row of the listed page that it is to replace.
    QList<PageReplacement> pages;
    /// The UUIDs of those listed pages, in the same order: a row that holds another page is found by its UUID.
    QStringList replaced;
    /// Of a re-scanned front side: the UUID of the listed back side that was on its way to join it. Empty for none,
    /// and in journals of earlier versions.
    QString back;

    static constexpr auto fields()
    {
        return std::tuple{Field{"pages", &UnmadeRescan::pages}, Field{"replaced", &UnmadeRescan::replaced},
                          Field{"back", &UnmadeRescan::back}};
    }
};

/// A page whose deletion the user asked for, and whose file may still be there: the next start finishes the deletion,
/// as a crash cut it short. Where the file cannot be removed even then, the page is listed again in its row.
struct PageDeletion {
    /// Where `isListed`, the page's row in the journal's list, which a plan names pages by; else the row that it would
    /// take in that list, where it is left out.
    qsizetype row = 0;
    SKImageStoreModel page;
    bool toTrash = false;
    bool isListed = false;
    /// Of a file that has gone to the Trash: where the Trash keeps it, as the move said. A start that finds the Trash's
    /// entries of it gone and the page's file at its place again finds it put back by the user. Empty until the move
    /// is done, for a deletion for good, and in journals of earlier versions; earlier builds pass over it.
    QString trashedAs;

    static constexpr auto fields()
    {
        using R = PageDeletion;
        return std::tuple{Field{"row", &R::row}, Field{"page", &R::page}, Field{"toTrash", &R::toTrash},
                          Field{"isListed", &R::isListed}, Field{"trashedAs", &R::trashedAs}};
    }
};

/// Whether `record` holds what `entry` holds in every field that a journal writes. A text or a list that shares its
/// bytes with the other's, as the copies of an entry do until it is changed, is not read. Any thread that may read
/// both.
bool holdsTheSame(const SKImageStoreModel& record, const SKImageStoreModel& entry);

/// One journal: the whole list at one moment.
struct SKBackupListModel {
    qint64 sequence = 0; ///< Of the two journals, the higher is the newer.
    bool flatCropParamEnable = false;
    bool facingCropParamEnable = false;
    FilePlan plan;
    QList<SKImageStoreModel> files;
    /// The original stills of every capture that the run has listed, offered or re-scanned, by path: also those that
    /// no entry holds any more, since they were joined to another page, deleted, replaced or given up. A still of the
    /// home folder that neither these nor the entries name came after this journal.
    QStringList usedStills;
    /// The folder that new pages went into; empty while there was none, and in journals of earlier versions.
    QString pageFolder;
    /// The name that the stills of the run that wrote the journal take before their counts, as "skrim_<second>": a
    /// page of such a still that the journal does not name came after it, though it names no still of that run yet.
    /// Empty in journals of earlier versions.
    QString stillRun;
    /// Empty in journals of earlier versions.
    QList<UnmadeRescan> rescans;
    /// Of the pages that are being deleted, those with a file. Empty in journals of earlier versions.
    QList<PageDeletion> deletions;

    static constexpr auto fields()
    {
        using R = SKBackupListModel;
        return std::tuple{Field{"sequence", &R::sequence},
                          Field{"flatCropParamEnable", &R::flatCropParamEnable},
                          Field{"facingCropParamEnable", &R::facingCropParamEnable},
                          Field{"plan", &R::plan},
                          Field{"files", &R::files},
                          Field{"usedStills", &R::usedStills},
                          Field{"pageFolder", &R::pageFolder},
                          Field{"stillRun", &R::stillRun},
                          Field{"rescans", &R::rescans},
                          Field{"deletions", &R::deletions}};
    }

    /// Nothing when the text is not a journal.
    static std::optional<SKBackupListModel> parse(const QByteArray& json);
};

/// The two journals in the home folder, by which the list survives a crash. The main thread hands in snapshots, which
/// cost it no disk access; they are written on the journal's own thread, where the newest wins.
class TaskJournal : public QObject {
    Q_OBJECT

public:
    enum class File {
        BeforeProcessing, ///< "before_pro.json": when a page is queued or the list changes.
        AfterProcessing,  ///< "after_pro.json": when a page is done.
    };

    /// A journal found damaged is copied into a new folder inside `asideFolder`, since the next write replaces it; what
    /// cannot be read in a journal's place is moved there.
    explicit TaskJournal(QString folder, QString asideFolder = {});
    ~TaskJournal() override;

    /// The newer of the journals that can be read; empty without one. Later ones continue its sequence.
    SKBackupListModel readNewest();
    /// After `readNewest`: whether it gave a journal.
    bool foundJournal() const { return foundJournal_; }
    /// After `readNewest`: whether the journal that it gave is what could be read of a torn one, which may have named
    /// more pages.
    bool foundOnlyTornJournal() const { return foundOnlyTorn_; }
    /// After `readNewest`: whether a journal was damaged, and where the damaged ones were copied (empty if nowhere).
    bool foundDamaged() const { return foundDamaged_; }
    const QString& damagedCopies() const { return damagedCopies_; }

    /// Returns at once.
    void record(SKBackupListModel snapshot, File file);

    /// Waits for the disk, and leaves no older snapshot to be written after this one.
    Status recordNow(SKBackupListModel snapshot);

    /// Before the next journal is written: it will say that a file is in this folder.
    void flushFolderFirst(const QString& folder);

    /// Calls back on the main thread once all that was handed in has been written, or has failed.
    void whenWritten(QObject* context, std::function<void()> callback);

    /// The same, waiting, with how the last write went: a failure says that the journal on the disk is behind what was
    /// handed in. Any thread but the journal's.
    Status waitUntilWritten();
    /// The sequence of the snapshot last handed in. The thread that hands them in.
    qint64 lastSequence() const { return sequence_; }
    /// Waits until the snapshot of that sequence, or one that came after it, has been written or has failed, but not
    /// for the snapshots handed in since: those go into the next write, together. Succeeds where a journal on the disk
    /// is of that sequence or later, as the one that a start reads: a later write that failed, as with the home folder
    /// full, takes back nothing of what it says. Any thread but the journal's.
    Status waitUntilWrittenUpTo(qint64 sequence);

    /// Nothing is written from now on.
    void close();
    /// After `close`, on any thread. The older journal goes first, so that the one that stays to the last is the
    /// newer; the newer stays too once `stops` holds.
    void remove(const std::function<bool()>& stops = {});
    /// Of both journals, cleaned.
    QStringList paths() const;

signals:
    /// A write failed, and the one before it had not. On the main thread.
    void writeFailed(const QString& reason);

private:
    struct Pending {
        std::optional<SKBackupListModel> snapshots[2];
        QSet<QString> foldersToFlush;
    };

    QString pathOf(File file) const;
    void writePending();
    Status write(SKBackupListModel snapshot, File file);
    /// Into `text_`, which it returns.
    const QByteArray& serialize(SKBackupListModel snapshot);

    /// `json` is what was read of it; without it, the journal is moved aside.
    void keepDamagedCopy(const QString& path, const std::optional<QByteArray>& json);

    const QString folder_;
    const QString asideFolder_;
    bool foundJournal_ = false;
    bool foundOnlyTorn_ = false;
    bool foundDamaged_ = false;
    QString damagedCopies_;
    const QPointer<QObject> self_{this}; ///< Made here, for the journal's thread to post with.
    qint64 sequence_ = 0;
    bool closed_ = false;
    /// Of the snapshot that each file holds, as read or last written on the journal's thread; 0 for none.
    qint64 sequenceOnDisk_[2] = {0, 0};

    std::mutex mutex_;
    Pending pending_;
    /// Of the snapshots handed in, the last; of those whose write has been tried, the last; of those on the disk, the
    /// last; and how the write of the last tried went.
    qint64 handedInUpTo_ = 0;
    qint64 triedUpTo_ = 0;
    qint64 onDiskUpTo_ = 0;
    Status lastTried_;
    std::condition_variable tried_;

    // The journal's thread alone
    Status lastWrite_;
    /// A page's record as last written, by its work file, and the snapshot that last held it.
    struct SerializedPage {
        SKImageStoreModel page;
        QByteArray text;
        quint64 snapshot = 0;
    };
    QHash<QString, SerializedPage> serializedPages_;
    quint64 serializedSnapshots_ = 0;
    /// The last journal's text: its buffer is kept, as the next one is about as long.
    QByteArray text_;

    WorkQueue thread_{"journal"};
};

} // namespace skrim
