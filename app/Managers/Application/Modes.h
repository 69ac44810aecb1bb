#pragma once

#include "protocol/ImageModes.h"
#include "protocol/OcrStorageFormat.h"

/// The choices that the screens share through `SKApplication`.
namespace skrim {

enum class FingerRemovalType { Off = 0, FingerCots = 1, BareFingers = 2 };

/// Which pages of a spread are kept, and in which order.
enum class ImageCutType { Unsplit = -1, LeftPageFirst = 0, RightPageFirst = 1, LeftPageOnly = 2, RightPageOnly = 3 };

/// The paper on which a front and a back are combined.
enum class CompositeFormat { A3 = 1, A4 = 2 };
enum class CompositeOrientation { OneAboveTheOther = 0, SideBySide = 1 };

/// Where the next scan goes, relative to the previewed entry.
enum class ScanMode { Add = 0, Rescan = 1, InsertBefore = 2, InsertAfter = 3 };

enum class FileListType { Rows = 0, Thumbnails = 1 };

/// `Automatic` and `Fit` are requests: the next redraw turns them into one of the three between them.
enum class PreviewMode { Automatic = 0, FitWidth = 1, FitHeight = 2, OneToOne = 3, FreeZoom = 4, Fit = 5 };

enum class SKImageEditorMode {
    None = 0,
    Preview = 1,
    BoxSelect = 2,
    Crop = 3,
    Rotate = 4,
    Quality = 5,
    ColorMode = 6,
    Reset = 7,
    PageCorrection = 8,
    Print = 9,
    TextRecognition = 10,
    Barcode = 11,
    Formula = 12,
    FormulaSignIn = 13,
};

/// What becomes of the part of a page outside the crop box.
enum class ImageCropType { NotChosen = 0, LeaveBlank = 101, CutAway = 102 };

enum class OutputImageFormat { Png = 0, Bmp = 1 };

/// Where the purchase survey stands; stored under `keys::SendMail` once the survey has been shown or ruled out.
enum class SurveyState { NotNeeded = 0, Shown = 2, EmailConfirmed = 3, EmailHandedOver = 10 };

} // namespace skrim
