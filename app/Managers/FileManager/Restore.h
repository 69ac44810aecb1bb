#pragma once

#include "app/Managers/FileManager/FolderImport.h"
#include "app/Managers/FileManager/TaskJournal.h"

namespace skrim {

/// What the captures of a run were taken at.
struct CaptureDpi {
    int width = 0;
    int height = 0;
    int experience = 0;

    bool isKnown() const { return width > 0 && height > 0; }
};

/// The list of a run that did not end normally, as far as the disk bears it out.
struct RestoredList {
    ImageModels entries;
    bool flatCropParamEnable = false;
    bool facingCropParamEnable = false;
    /// No journal could be read, though one was there.
    bool wasLost = false;
    /// The original stills that the earlier runs used up, as their journal and the pages on the disk name them.
    QStringList usedStills;
    /// Where pages were found to be made of stills that the journal did not name: the others go there too.
    QString folder;
    /// The folder that new pages went into when the journal was written, which pages of stills that it does not name
    /// may be in: the user may have chosen it, empty, before the journal fell behind.
    QString pageFolder;
    /// The name of the stills of the run that wrote the journal, which is the newest run of its list.
    QString stillRun;
    /// Of the run's last page, as the journal or its file has it.
    CaptureDpi dpiOfRun;
    /// Still pairs that no journal named but that no page can be made of, and why. `usedStills` names them too, so
    /// that they are offered no more.
    QList<LeftOutFile> unreadableStills;
    /// Pages of the journal that are gone and that nothing is left to make again: neither their file nor, for a
    /// capture, its original still is there. By the paths they had.
    QStringList lostPages;
    /// Pages on the disk the other page of whose spread is gone like that, before it ever had a name. By their paths.
    QStringList pagesWithoutTheirOther;
    /// The first entries of spreads of which one page is made, and whose order neither their capture record nor the
    /// settings tell: once the made page has its name, the two stand in the order of their names.
    ImageModels inOrderOfNames;
    /// Re-scans that the run's quit was to put in place while they were still being made: one capture each, whose
    /// pages are to be made in the reset folder, each aimed at the entry that it replaces (`replaces`).
    ImageModels rescans;

    /// Reads the newest journal, finishes its plan, removes temporary files, and finds which pages are unfinished.
    /// Still pairs of the home folder that the journal does not name follow as unfinished pages without a name: a
    /// crash took them before they were journaled. Those that a page on the disk names as its own follow with that
    /// page, which the journal was behind; when no journal can be read, they are used up instead. Of the pages that a
    /// journal that can be read was behind, those whose stills are gone since are listed too.
    static RestoredList recover(TaskJournal& journal);

    SKBackupListModel snapshot(const FilePlan& plan) const;
};

/// The re-scans among `captures` as a journal holds them, each page with the row of the entry among `entries` that it
/// replaces. One whose entry is not listed any more is left out.
QList<UnmadeRescan> unmadeRescansOf(const ImageModels& captures, const ImageModels& entries);

/// A still of a capture in the home folder, which an ordinary quit empties, or the record of its capture.
bool isStill(const QString& path);

/// The original still of the pair that a still or a capture record belongs to, by which lists and journals name the
/// pair.
QString originalStillOf(const QString& still);

/// Beside a still pair, for as long as the pair is there: the entries that the scanning screen made of it when it came,
/// with the settings and the framing of that moment. A restore of a pair that no journal names makes its pages from
/// them, as they would have been made without the crash.
QString captureRecordOf(const QString& original);
/// Where the scanning screen inserts a capture: before or behind a listed page, by its UUID, which both pages of a
/// spread share, and its file.
struct InsertPlace {
    QString UUID;
    QString filePath;
    bool isBehind = false;
    /// Of one behind the page, the UUIDs of the captures that came before it and were still on their way as it came:
    /// the screen lists each behind the one before, so those that are listed go between the page and this one.
    QStringList follows;
};

/// Whole or not at all, beside the original still of the first entry, before the store is given the entries, with the
/// folder that the store puts pages into at that moment (empty while it has none), for a re-scan the UUID of the
/// page that it is to replace, and for an insert its place. Any thread.
[[nodiscard]] Status writeCaptureRecord(const QList<SKImageStoreModel>& entries, const QString& pageFolder,
                                        const QString& rescanOf = {}, const std::optional<InsertPlace>& insertAt = {});

/// The captures among `entries` that no journal named, made of their stills, whose capture records name the place
/// they were inserted at, go there in the order in which they came, rather than at the end: where the renumbering
/// behind an insert could not be journaled, as with the home folder full, the run had listed it in its place under a
/// free name, and so it is listed again. One whose page is not listed, or is a capture that came after it, stays where
/// it is, and so do the sides of a sheet, which a scan after the restore joins at the end, and a page made for the
/// other page of its spread, beside it.
void putInsertsInTheirPlaces(ImageModels& entries);

/// Removes a still pair of the home folder and its capture record, the original first, by which a restore finds a
/// pair. Nothing for a path that is no still there.
[[nodiscard]] Status removeStillPair(const QString& original);

/// The folder that the store put new pages into when the still pair came, as its capture record names it; empty when
/// the record names none or is not there, or when that is no folder that can be read and written now.
QString pageFolderOfCapture(const QString& original);

/// One capture for each of these original stills, in order: as its capture record has it, or, where that is missing or
/// cannot be read, with the settings of now. Where those know no DPI, as while no scanner is there, it takes the run's.
ImageModels capturesOfStills(const QStringList& originals, const CaptureDpi& dpiOfRun = {});

/// One entry for each capture that has an unfinished page, in order.
ImageModels unfinishedCaptures(const ImageModels& entries);

} // namespace skrim
