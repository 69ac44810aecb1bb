#pragma once

namespace skrim {

/// A yes-or-no property of a device model. The numbers are the columns of the model table, which
/// also carries answers for 51 to 53 and 56 to 58; nothing depends on those.
enum class DeviceFeature {
    // Colour modes
    PatternsMode = 1,
    BlackAndWhiteMode = 2,
    GrayscaleMode = 3,
    AncientBooksMode = 4,
    AutoMode = 5,
    PictureMode = 6,
    NoFilterMode = 7,
    ColorIntensity = 8,

    // Processing methods and their options
    CombineSides = 9,
    FacingPages = 10,
    FlatSingleSettings = 11,
    FacingSettings = 12,
    CombineSidesSettings = 13,
    MultiplePage = 14,
    RoundedCorners = 15,
    FlatCropParameters = 16,
    FingerCotChoice = 17,
    SmartPaging = 18,
    KeepBothPages = 19,
    KeepOnePage = 20,
    FacingCropParameters = 21,
    CombineSidesPageFormat = 22,

    // The scanning screen
    Exposure = 23,
    Tutorial = 24,
    Barcode = 25,

    // Tools of the file list
    Watermark = 26,
    BlankPageDetection = 27,
    EdgeCutting = 28,
    HoleFilling = 29,
    SizeOutput = 30,
    TiffExport = 31,
    ExcelExport = 32,
    SearchablePdfExport = 33,

    // Pages of the settings window
    SoftwareUpdatePage = 34,
    FirmwarePage = 35,
    LanguagePage = 36,
    HelpPage = 37,
    PrivacyPage = 38,
    FrequencyPage = 39,
    ResolutionPage = 40,
    DpiPage = 41,
    ImageQualityPage = 42,
    PaginationPage = 43,
    SaveFolderPage = 44,
    VideoSettingsPage = 45,
    NotificationsPage = 47,

    AuxiliaryCorrection = 46, ///< The preview's feedback and auxiliary-correction buttons.
    VideoBooth = 48,
    TwoVideoSizes = 49,
    Overseas = 50,
    Repair = 54,
    TurnPositive = 55, ///< Turning pages upright.
    CustomPdfQuality = 59,
    Buzzer = 60,
    Rename = 61,
    BookFingerDetection = 62,
    RecognitionOptions = 63,
    AutoFocus = 64,
    InsertBeginsNewImageFile = 65,
    FormulaRecognition = 66,
    TargetResizeSize = 67,
    StillSizeCheck = 68, ///< The helper pairs stills by the sizes that the device announces.
    ShortBuzzerPackets = 69,
    CaptureSound = 70,
    AccountArea = 71,
    InterpolationList = 72,
};

} // namespace skrim
