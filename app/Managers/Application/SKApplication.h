#pragma once

#include "app/Managers/Application/Modes.h"
#include "app/Managers/DeviceCatalogue/SKAppTypeFeatures.h"
#include "app/Managers/DeviceCatalogue/SKDeviceFeatures.h"
#include "app/Managers/DeviceCatalogue/SkrimDeviceCate.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <QVariantMap>

#include <atomic>
#include <memory>

namespace skrim {

class SKNameRule;

/// What the screens share for the length of a run. None of it is stored, and none of it has rules.
struct SharedState {
    // Scanning
    ScanMode scanMode = ScanMode::Add;
    bool isRepair = false;
    bool flatCropParamEnable = false;
    bool facingCropParamEnable = false;
    bool isFrontBack = false;                   ///< The front of a sheet has been captured and its back is awaited.
    std::shared_ptr<const SKNameRule> nameRule; ///< Null until one is chosen. Copy it to step its counter.

    // Lists, editor and export
    FileListType fileListType = FileListType::Rows;
    FileListType videoFileListType = FileListType::Rows;
    PreviewMode previewMode = PreviewMode::Automatic;
    SKImageEditorMode editorMode = SKImageEditorMode::None;
    ImageCropType imageCropTyep = ImageCropType::NotChosen;
    int PDFQuality = 75;
    OcrStorageFormats ocr_StorageFormat;
    OutputImageFormat outputImageFormat = OutputImageFormat::Png;
    bool isMouseFlag = false; ///< The pointer is busy with an overlay of the picture.
    bool isBackup = false;    ///< Unfinished pages of an earlier run are being restored.
    QStringList systemFont;   ///< The names of the installed font families, sorted for display.
    /// The family behind each name of `systemFont`.
    QHash<QString, QString> systemFontDic;

    // The main window
    QRect currentFrame;    ///< Its frame as it was last moved, resized or minimised; empty until then.
    QRect oldVisibleFrame; ///< Its frame before it last came to fill the screen; empty until then.

    // Web services
    bool isHaveNewAppVersion = false;
    bool isFWVersion = false; ///< There is a newer firmware.
    bool isShowMessage = false;
    bool isLogin = false;
    /// The account pages that are open.
    QList<QPointer<QObject>> modelShowWebs;
    QJsonArray events;
    /// For the user: why the messages could not be fetched this time; empty once they were.
    QString eventsFailure;
    QJsonObject userInfo;

    // Quitting without a question
    bool tagAppRelaunch = false; ///< In order to start again.
    bool isForce = false;        ///< Because an update is required.
};

/// The application as a whole: who it is, which device is connected, its language, and the stored settings with the
/// rules that tie them to the device's model. It belongs to the main thread; workers take copies of what they need.
/// Only `appDeviceType`, `deviceFeatures`, `hasFeature` and the identity may be asked from any thread.
class SKApplication : public QObject, public SharedState {
    Q_OBJECT

public:
    static SKApplication& sharedApplication();

    // Identity
    static constexpr AppType appType() { return kAppType; }
    static QString appBundleName();
    static QString appBundleID();
    static QString appVersion();
    static QString appBuildVersion();
    static QString systemVersion();
    /// The current log file.
    static QString logPath();
    /// The folder of the image library's models.
    static QString getImageCoreBundlePath();

    // The connected device
    /// The device layer calls this on each connect, and with an empty text when the device has gone.
    void setDeviceSerialNumber(const QString& serialNumber);
    QString serialNumber() const { return serialNumber_; }
    /// 1 to 249, or 0 without a recognised device.
    int appDeviceType() const { return deviceType_; }
    /// The hardware family, as the update services know it.
    QString appDeviceTypeString() const;
    /// The display name of the model with this serial number; empty when it is not in the catalogue.
    static QString strDcviceTypeFromScanner(const QString& serialNumber);
    /// The catalogue's record of the connected device; null until one was found.
    static const DeviceCateRecord* deviceCate() { return SkrimDeviceCate::deviceCate(); }
    SKDeviceFeatures deviceFeatures() const { return SKDeviceFeatures(deviceType_); }
    bool hasFeature(DeviceFeature feature) const { return deviceFeatures().getFeature(feature); }
    bool isA3Device() const;
    bool business() const;
    /// False for an overseas model. The web services spell it "1" and "0".
    bool domestic() const { return !hasFeature(DeviceFeature::Overseas); }
    bool offersFormulas() const { return domestic() && hasFeature(DeviceFeature::FormulaRecognition) && !business(); }
    static constexpr bool appDeviceRequireFrameCrop() { return false; }
    double frameCropConfig() const;
    static bool useDeviceHelper();

    /// The USB devices of the resources' device list, each with "vid_number", "pid_number" and "固件方案" (its
    /// firmware scheme).
    static const QList<QVariantMap>& skrimDeviceList();
    /// Those of the partner firm Haldor: whose firmware scheme names it.
    static const QList<QVariantMap>& skrimHaldorDeviceList();
    static bool isHaldorDeviceVonder(int vendorId, int productId);
    /// The graphics devices, by their renderer's whole name, on which the system camera's road is not taken.
    static const QStringList& metalErrorGPUList();
    /// While this is set the application refuses to quit.
    bool isFirmwareUpgrading() const { return isFirmwareUpgrading_; }
    void setIsFirmwareUpgrading(bool upgrading) { isFirmwareUpgrading_ = upgrading; }

    // What the model offers. Resolutions are pixel counts.
    QList<int> DPIItems() const;
    int defaultDPI() const;
    int experienceDPI() const;
    bool customDPI() const { return deviceFeatures().getCustomDPI(); }
    QList<int> resolutionItems() const { return deviceFeatures().getResolutionItems(); }
    int defaultResolution() const { return deviceFeatures().getDefaultResolution(); }
    bool customResolution() const { return deviceFeatures().getCustomResolution(); }
    int maxResolution() const { return deviceFeatures().getMaxResolution(); }

    static QSize computeWidthAndHeight(int pixelCount);
    /// Chooses `stillResolution` and `hardInterpolation` for the model and the chosen `resolution`.
    void loadDeviceStillResolution();
    int stillResolution() const { return stillResolution_; }
    bool hardInterpolation() const { return hardInterpolation_; }

    // Language
    /// The code of the interface language: the stored one, or else the system's.
    static QString appLanguage();
    /// Stores the code; texts looked up from now on are in that language.
    static void setAppLanguage(const QString& code);
    static QString systemLanguage();
    /// The offered language that comes closest to any language code.
    static QString conversionLanguage(const QString& code);
    static QString appLanguageOfServerFormat();

    // Keys held, as far as the lists are concerned
    bool isFlagShift() const { return isFlagShift_; }
    void setIsFlagShift(bool held);
    bool isFlagCommand() const { return isFlagCommand_; }
    void setIsFlagCommand(bool held);

    // Stored settings. A getter answers what the connected model allows and stores its correction; without a device
    // it stores nothing that depends on a model.
    SKImageColorMode imageColorMode() const;
    void setImageColorMode(SKImageColorMode mode);
    SKImageProcessingMethod imageProcessingMethod() const;
    void setImageProcessingMethod(SKImageProcessingMethod method);
    FingerRemovalType fingerRemovalType() const;
    void setFingerRemovalType(FingerRemovalType type);
    ImageCutType imageCutType() const;
    void setImageCutType(ImageCutType type);
    CompositeFormat compositeFormat() const;
    void setCompositeFormat(CompositeFormat format);
    CompositeOrientation compositeOrientation() const;
    void setCompositeOrientation(CompositeOrientation orientation);
    bool isRoundedCorners() const;
    void setIsRoundedCorners(bool on);
    bool isMultiplePage() const;
    void setIsMultiplePage(bool on);
    bool isRemoveBlackEdges() const;
    void setIsRemoveBlackEdges(bool on);
    bool isTurnPositive() const;
    void setIsTurnPositive(bool on);
    /// The crop margins are stored negated and read back so: 300 × 200 is answered as -300 × -200.
    QSizeF flatCropParamValue() const;
    void setFlatCropParamValue(QSizeF margins);
    QSizeF facingCropParamValue() const;
    void setFacingCropParamValue(QSizeF margins);

    /// Of the mains, in Hz: 50 or 60.
    int frequency() const;
    void setFrequency(int hertz);
    int resolution() const;
    void setResolution(int pixelCount);
    QSize customResolutionSize() const;
    void setCustomResolutionSize(QSize size);
    /// An index beyond `DPIItems` chooses the typed value of `setDPI`.
    int selectDPIIndex() const;
    void setSelectDPIIndex(int index);
    int DPI() const;
    void setDPI(int dpi);
    /// JPEG quality, 0 to 100.
    int compressionQuality() const;
    void setCompressionQuality(int quality);
    bool supportPictureMode() const;
    void setSupportPictureMode(bool on);
    bool support1080Frame() const;
    void setSupport1080Frame(bool on);

    QString videoSavePath() const;
    QString screenshotsSavePath() const;

    bool isSendNetwork() const;
    void setIsSendNetwork(bool allowed);
    /// 1 when the scanner was bought online, 0 when elsewhere, -1 when the survey was not answered.
    int online() const;
    void setOnline(int answer);
    QString channel() const;
    void setChannel(const QString& channel);

signals:
    /// Another device, or none, is connected: every answer about the model may have changed.
    void deviceChanged();
    /// The user chose another `resolution`; the still size is to follow.
    void resolutionChanged();
    void frequencyChanged();

private:
    SKApplication() = default;

    int largestResolution() const;
    int defaultCompressionQuality() const;
    /// Answers `value`, and stores it when there is a model that it was worked out for.
    int corrected(const QString& key, int value) const;

    QString serialNumber_;
    std::atomic<int> deviceType_ = 0;
    int stillResolution_ = 0;
    bool hardInterpolation_ = false;
    bool isFirmwareUpgrading_ = false;
    bool isFlagShift_ = false;
    bool isFlagCommand_ = false;
};

} // namespace skrim
