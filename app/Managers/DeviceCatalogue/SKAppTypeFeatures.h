#pragma once

#include <initializer_list>

namespace skrim {

/// The product family that a member of the application family serves.
enum class AppType { Scanner = 0, Veyra, Tesh, TeshPlus, Orvo, Corvel, Pexa, Mirel };

/// The member that this program is.
inline constexpr AppType kAppType = AppType::Scanner;

/// A yes-or-no capability of a member. The numbers are the columns of the feature table, which also
/// carries an answer for 13; nothing depends on it.
enum class AppFeature {
    WarnBeforeFolderImport = 0,
    FilesInsteadOfFolders = 1,
    VideoFiles = 2,
    InsertAndAddPages = 3,
    QrButton = 4,
    BarButton = 5,
    FileListOpensDevice = 6,
    EdgeFlattening = 7, ///< Books are flattened from their edges, without laser lines.
    LiveRecording = 8,
    PolledCaptureButton = 9,
    RomanianAndArabic = 10,
    IspVersion = 11,
    DeviceTypeText = 12,
    TimeStampedPageNames = 14,
    BoothExposure = 15,
    RotateButtons = 16,
    Czech = 17,
    SystemCamera = 18,
};

/// Constant answers; any thread may ask.
class SKAppTypeFeatures {
public:
    [[nodiscard]] static bool getAppFeature(AppFeature feature, AppType appType = kAppType);
    /// For tests of what only other members have: these count as on, until the next call.
    static void forceOn(std::initializer_list<AppFeature> features);
};

} // namespace skrim
