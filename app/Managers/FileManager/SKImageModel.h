#pragma once

#include "app/Managers/FileManager/SKImageStoreModel.h"
#include "app/Managers/FileManager/SKNameRule.h"
#include "platform/Status.h"

#include <QMargins>

#include <memory>

namespace skrim {

struct SKImageModel;
using ImageModelPtr = std::shared_ptr<SKImageModel>;
using ImageModels = QList<ImageModelPtr>;

/// One entry of the document list: a page or a video, with what it was made from.
///
/// An entry that is listed belongs to the main thread. A worker gets a copy by value and leaves the partner alone.
/// No accessor touches the disk; the file's facts are read when it is imported or written, and by `updateImageInfo`.
struct SKImageModel : SKImageStoreModel {
    /// An entry for an existing file, with its facts read. Any thread.
    static ImageModelPtr initWithPath(const QString& path);

    /// An entry for a still pair, filled from the settings; for a spread that is split, with its partner.
    /// The store names it. Main thread.
    static ImageModelPtr initWithFiles(const QString& files, const QString& laserPath, const QString& prefixName,
                                       SKImageProcessingMethod processMethod, SKImageColorMode colorMode,
                                       ImageCutType cutType);

    /// An entry from the journal. Its naming rule is that of its name.
    static ImageModelPtr fromStoreModel(const SKImageStoreModel& stored);

    /// An entry of its own with the same file and choices, but without partner, barcode, marking and DPI to write.
    ImageModelPtr mutableCopy() const;

    std::optional<SKNameRule> nameRule;

    /// What an imported page is written with: the values first read from its file, until they are changed on purpose.
    int cDPIWidth = 0, cDPIHeight = 0, cExperienceDPI = 0;
    bool isFirstImport = false; ///< They have been read.

    // Screen state
    bool isPreview = false;
    bool isDetails = false;
    bool isSelect = false;
    bool isProcessing = false;
    bool isReload = false;
    QMarginsF edgeInsets;
    bool isMoveMarking = false;

    /// The store's: the sequence of the first journal snapshot that listed the entry under `journaledPath`, its path
    /// then; 0 while none has.
    qint64 journaledIn = 0;
    QString journaledPath;

    /// Of a re-scan: the listed entry whose place it is to take.
    std::weak_ptr<SKImageModel> replaces;
    /// Of a re-scanned front side: the listed back side that is to join it before it takes that place.
    std::weak_ptr<SKImageModel> joiningBack;

    /// Sets path and name, and takes the naming rule from the name.
    void setFilePath(const QString& path);
    QString imageName() const { return nameWithoutExtension(fileName); }
    bool isRegular() const { return nameRule.has_value(); }

    /// Captured, and its file not yet made.
    bool isUnfinished() const { return state != PageState::Written; }
    bool isFrontSide() const { return imageProcessingMethod == SKImageProcessingMethod::CombineSides && isFrontBack; }
    bool isBackSide() const { return imageProcessingMethod == SKImageProcessingMethod::CombineSides && !isFrontBack; }
    /// A back whose front the user deleted alone names itself: it is made a page of its own.
    bool standsAlone() const { return isBackSide() && !UUID.isEmpty() && frontUUID == UUID; }

    // The two halves of a spread
    bool isLeftHalf() const;
    bool isRightHalf() const;
    /// A left or right page whose other half is kept too.
    bool isOfPair() const;
    ImageModelPtr partner() const { return ownedPartner_ ? ownedPartner_ : owningPartner_.lock(); }
    /// The partner of a right half; null for any other entry.
    ImageModelPtr left() const { return isRightHalf() ? partner() : nullptr; }
    ImageModelPtr right() const { return isLeftHalf() ? partner() : nullptr; }
    /// The first keeps the second alive, not the other way round.
    static void linkPair(const ImageModelPtr& first, const ImageModelPtr& second);
    /// Parts the two; a partner that was of a pair becomes a lone page.
    void loosenPair();
    void becomeLonePage();

    /// Reads size, dates, DPI and identity from the file. A missing file changes nothing.
    void updateImageInfo();
    /// Stores `creationDate` with the file, where the file system can; a new file would lose it.
    void keepCreationDate() const;

    /// The page before its colour mode.
    QString unfilteredPath() const;
    /// Of an imported page: makes that file, once, as a copy of the page.
    Status ensureUnfilteredCopy() const;
    /// Whether that file is kept apart from the page's own, so that a colour change undoes the edits made since. An
    /// imported page has none before its first colour change, which therefore starts from the page as it is.
    bool keepsUnfilteredPage() const;

    void copyPreviewStausTo(SKImageModel& other) const;

    /// Fills `paramModel` from the entry and the settings. Lines edited by hand stay as they are. Main thread.
    PageParamModel& loadParamFromImageModel();

private:
    ImageModelPtr ownedPartner_;
    std::weak_ptr<SKImageModel> owningPartner_;
};

/// The entry, and its partner when it has one.
ImageModels withPartner(const ImageModelPtr& entry);

/// Of those, the ones that have a path: not the discarded half of a spread.
ImageModels pagesOfCapture(const ImageModelPtr& entry);

/// Of a new capture, the entries that are to get a file: not the half of a spread that is not kept.
ImageModels keptPagesOf(const ImageModelPtr& capture);

/// Links the left and right pages that share a UUID: of several copies of one spread, each half to the first of the
/// other side that is not linked yet, in the order given.
void linkPairs(const ImageModels& entries);

} // namespace skrim
