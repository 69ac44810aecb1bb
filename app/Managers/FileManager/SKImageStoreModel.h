#pragma once

#include "app/Managers/Application/Modes.h"
#include "protocol/PageParamModel.h"

namespace skrim {

/// What kind of page an entry is. Stored in the page's identity record.
enum class SKScannerImageType {
    Single = 0,
    WholeSpread = 1,
    LeftPage = 2, ///< Of a spread whose two pages are both kept.
    RightPage = 3,
    LoneLeftPage = 4,
    LoneRightPage = 5,
};

enum class DocumentType { Other, Jpeg, Mpeg4 };

enum class PageState {
    Written, ///< The entry has had its file.
    Waiting, ///< Captured; its file is yet to be made from the stills.
    Failed,  ///< Making the file failed. The stills are kept, and it can be tried again.
};

/// The part of an entry that the journal keeps.
struct SKImageStoreModel {
    // File and identity
    QString filePath;
    QString fileName;
    QString UUID;       ///< Of the capture: the two pages of a spread share it.
    QString prefixName; ///< The stem of the work files' names.
    bool isImported = false;
    PageState state = PageState::Written;

    // What the page is made from
    QString originalImagePath;
    QString laserImagePath;
    QString backImagePath; ///< Of a front side: the original still of the back that was joined to it.
    QString tempPath;      ///< The page before its colour mode.
    QString cutTempPath;   ///< The same, of this half of a spread.
    QString workPath;      ///< The page in its colour mode.
    QSize deviceOutputSize{0, 0};
    int resolution = 0; ///< The chosen one at the time of capture, as a pixel count.

    // Facts of the file
    DocumentType documentType = DocumentType::Other;
    qint64 fileSize = 0;
    QDateTime creationDate;
    QDateTime modificationDate;
    int pixelWidth = 0;
    int pixelHeight = 0;
    int DPIWidth = 0;
    int DPIHeight = 0;
    int experienceDPI = 0; ///< Pixels per inch of the paper that was scanned.
    int depth = 0;
    int orientation = 0;
    QString colorSpace;
    QString colorProfileName;

    // Processing choices
    SKImageColorMode imageColorMode = SKImageColorMode::Color;
    SKImageProcessingMethod imageProcessingMethod = SKImageProcessingMethod::FlatSinglePage;
    SKScannerImageType scannerImageType = SKScannerImageType::Single;
    FingerRemovalType fingerType = FingerRemovalType::Off;
    bool isMultiplePage = false;
    bool pageWordOrientation = false;
    bool isCornerWhite = false;
    bool isRepair = false;
    bool isRemoveBlackEdges = false;
    bool comeFromPictureMode = false;
    QRectF selectArea;
    PointList pageRectPoints;
    QString barName;

    // Combining the two sides of a sheet
    bool isFrontBack = false; ///< This is the front.
    bool hasBack = false;     ///< It takes no back: its back has been merged into it, or its page edited alone.
    /// A back side taken for a front that is being scanned again, until it has had its turn in the queue: after a
    /// crash, a back that no kept re-scan waits for goes with its front, and the old sheet stands.
    bool isBackOfRescan = false;
    /// Of a back side: the UUID of the front that it was taken for, the one that stood before it as it was listed, or a
    /// front that is being scanned again. Made again after a failure or a crash, the back joins that front's sheet
    /// wherever it stands by then, rather than the entry before it, and goes once that front has been scanned again. A
    /// back whose front the user deleted alone names itself: it is a page of its own. Empty for any other page, for a
    /// back that found no front, and in journals of earlier versions.
    QString frontUUID;
    /// Of a back side: that front was an entry of the list, the one before it, when the back was taken for it; not so
    /// for a front that was being scanned again. Such a back is an entry that the user sees beside its sheet, wherever
    /// it has been moved since: its front deleted alone, it stays a page of its own. A journal of an earlier version
    /// that names a back's front without this is read with it: whether the back is of a re-scan is not known, and
    /// going, the back of a listed front would be lost.
    bool frontWasListed = false;
    /// Of a back side: it was taken for a front that was being scanned again. Such a back goes with its front where the
    /// user deletes that front alone, wherever the back has been moved since. False in journals of earlier versions.
    bool frontWasRescanned = false;
    CompositeFormat compositeFormat{};
    CompositeOrientation compositeOrientation{};

    // Edits
    int contrast = 0;
    int sharpness = 0;
    int thickness = 0;
    int adjustItem = 0;
    /// The strengths of three colour modes, 1 to 5.
    int partternBias = 3, stampBias = 3, blackWhiteBias = 3;
    double level = 0; ///< The JPEG quality of the next write alone, 0 to 1; 0 for the usual one.

    /// The request and result of the last processing.
    PageParamModel paramModel;

    bool operator==(const SKImageStoreModel&) const = default;

    static constexpr auto fields()
    {
        using R = SKImageStoreModel;
        return std::tuple{
            Field{"isImported", &R::isImported},
            Field{"fileName", &R::fileName},
            Field{"documentType", &R::documentType},
            Field{"fileSize", &R::fileSize},
            Field{"creationDate", &R::creationDate},
            Field{"modificationDate", &R::modificationDate},
            Field{"pixelHeight", &R::pixelHeight},
            Field{"pixelWidth", &R::pixelWidth},
            Field{"DPIHeight", &R::DPIHeight},
            Field{"DPIWidth", &R::DPIWidth},
            Field{"experienceDPI", &R::experienceDPI},
            Field{"depth", &R::depth},
            Field{"orientation", &R::orientation},
            Field{"colorSpace", &R::colorSpace},
            Field{"colorProfileName", &R::colorProfileName},
            Field{"UUID", &R::UUID},
            Field{"filePath", &R::filePath},
            Field{"originalImagePath", &R::originalImagePath},
            Field{"laserImagePath", &R::laserImagePath},
            Field{"backImagePath", &R::backImagePath},
            Field{"prefixName", &R::prefixName},
            Field{"tempPath", &R::tempPath},
            Field{"cutTempPath", &R::cutTempPath},
            Field{"workPath", &R::workPath},
            Field{"imageColorMode", &R::imageColorMode},
            Field{"imageProcessingMethod", &R::imageProcessingMethod},
            Field{"scannerImageType", &R::scannerImageType},
            Field{"fingerType", &R::fingerType},
            Field{"isMultiplePage", &R::isMultiplePage},
            Field{"pageWordOrientation", &R::pageWordOrientation},
            Field{"isFrontBack", &R::isFrontBack},
            Field{"hasBack", &R::hasBack},
            Field{"isBackOfRescan", &R::isBackOfRescan},
            Field{"frontUUID", &R::frontUUID},
            Field{"frontWasListed", &R::frontWasListed},
            Field{"frontWasRescanned", &R::frontWasRescanned},
            Field{"compositeFormat", &R::compositeFormat},
            Field{"compositeOrientation", &R::compositeOrientation},
            Field{"selectArea", &R::selectArea},
            Field{"deviceOutputSize", &R::deviceOutputSize},
            Field{"contrast", &R::contrast},
            Field{"sharpness", &R::sharpness},
            Field{"thickness", &R::thickness},
            Field{"adjustItem", &R::adjustItem},
            Field{"resolution", &R::resolution},
            Field{"partternBias", &R::partternBias},
            Field{"stampBias", &R::stampBias},
            Field{"blackWhiteBias", &R::blackWhiteBias},
            Field{"isCornerWhite", &R::isCornerWhite},
            Field{"pageRectPoints", &R::pageRectPoints},
            Field{"isRepair", &R::isRepair},
            Field{"isRemoveBlackEdges", &R::isRemoveBlackEdges},
            Field{"barName", &R::barName},
            Field{"comeFromPictureMode", &R::comeFromPictureMode},
            Field{"level", &R::level},
            Field{"paramModel", &R::paramModel},
            Field{"state", &R::state},
        };
    }
};

} // namespace skrim
