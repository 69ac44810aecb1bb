#include "app/Managers/FileManager/PageRequest.h"

#include "app/Common/Foundation/AppFolders.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/RastraClient/RastraClient.h"
#include "app/Managers/Application/SKApplication.h"
#include "platform/Log.h"
#include "platform/PointText.h"
#include "platform/SafeFile.h"

#include <QFileInfo>

#include <cerrno>

namespace skrim {
namespace {

constexpr int kRedSeals = 1;
constexpr int kBlueSeals = 2;
constexpr int kStampRatio = 2;
constexpr int kBlackWhiteLevel = 3;

void setSplitOutputs(const SKImageModel& entry, PageParamModel& request)
{
    // A half that is not kept needs some place to go.
    const ImageModelPtr partner = entry.isOfPair() || !request.isAssist ? entry.partner() : nullptr;
    const QString otherTempPath = partner ? partner->cutTempPath : appRandomResetPath();
    const QString otherWorkPath = partner ? partner->workPath : appRandomResetPath();

    request.cutPage = true;
    request.pageProcessOut1 = entry.isLeftHalf() ? entry.cutTempPath : otherTempPath;
    request.pageProcessOut2 = entry.isLeftHalf() ? otherTempPath : entry.cutTempPath;
    request.colorModeOut1 = entry.isLeftHalf() ? entry.workPath : otherWorkPath;
    request.colorModeOut2 = entry.isLeftHalf() ? otherWorkPath : entry.workPath;
}

void setMargins(QSizeF margins, PageParamModel& request)
{
    request.horizontalExtendPixel = int(margins.width());
    request.verticalExtendPixel = int(margins.height());
}

QString handModelFile(const char* extension)
{
    const QString path = SKApplication::getImageCoreBundlePath() + "/skrim_hand_inference_graph." + extension;
    return QFileInfo::exists(path) ? path : QString();
}

void setFacingOptions(const SKImageModel& entry, const SKApplication& settings, PageParamModel& request)
{
    if (SKAppTypeFeatures::getAppFeature(AppFeature::EdgeFlattening)) {
        request.A3_pb_path = handModelFile("pb");
        request.A3_pbtxt_path = handModelFile("pbtxt");
    }
    request.fingerType = settings.hasFeature(DeviceFeature::BookFingerDetection) ? 1 : 0;
    switch (entry.fingerType) {
    case FingerRemovalType::Off:
        request.curedMethod = 0;
        break;
    case FingerRemovalType::FingerCots:
        request.curedMethod = 2;
        break;
    case FingerRemovalType::BareFingers:
        request.curedMethod = 3;
        break;
    }
    if (settings.facingCropParamEnable)
        setMargins(settings.facingCropParamValue(), request);
}

void setFlatOptions(const SKImageModel& entry, const SKApplication& settings, PageParamModel& request)
{
    request.isMultpleRect = entry.isMultiplePage;
    if (entry.isMultiplePage) {
        for (const QPointF& corner : entry.pageRectPoints)
            logDebug("Page cut points: %@", stringFromPoint(corner));
    }
    if (settings.flatCropParamEnable)
        setMargins(settings.flatCropParamValue(), request);
}

void setColourOptions(PageParamModel& request)
{
    if (request.colorModel == SKImageColorMode::Stamp) {
        request.stampType = stampTypeOfDevice();
        request.stampRatio = kStampRatio;
        logInfo(request.stampType == kBlueSeals ? "***** 蓝章 (国外) *****" : "***** 红章 (国内) *****");
    } else if (request.colorModel == SKImageColorMode::BlackAndWhite) {
        request.blackWhiteLevel = kBlackWhiteLevel;
    }
}

/// A search that ran short of memory, or whose service stopped, found no lines though the stills may hold them: that is
/// what the user is to be told, not that the page lacks them.
Status takeGuideLines(SKImageModel& entry, const std::optional<PageParamModel>& lines, bool wantedMemory)
{
    entry.paramModel = lines.value_or(PageParamModel());
    entry.paramModel.processMode = SKImageProcessingMethod::FacingPages;
    if (!lines)
        return serviceStopped();
    return wantedMemory ? Status::failure(qt_error_string(ENOMEM), ENOMEM) : Status();
}

/// The outputs that the page is read from once the request is answered.
QStringList pageOutputs(const PageParamModel& request)
{
    return request.cutPage ? QStringList{request.colorModeOut1, request.colorModeOut2}
                           : QStringList{request.colorModeOut};
}

/// An earlier run's output, or one that the service died over, must not pass for this run's.
Status removeOutputs(const PageParamModel& request)
{
    for (const QString& output : pageOutputs(request)) {
        if (!QFileInfo::exists(output))
            continue;
        if (Status removed = removeFile(output); !removed)
            return removed;
    }
    return {};
}

/// Whether the service told that its work on the request failed for want of memory. The word names every file that the
/// request may write, the unfiltered pages among them, and is taken for each: one left over would pass a later call's
/// failure on that file, such as a colour change reading the unfiltered page, off as one of memory.
bool tookWantOfMemory(const PageParamModel& request)
{
    bool took = false;
    for (const QString& output : request.writtenFiles())
        took = RastraClient::serviceClient().tookWantOfMemory(output) || took;
    return took;
}

/// A request that ran short of memory has left its page unmade, or made without a step that failed for it, such as the
/// flattening or the colour filter: either way it is not the page that was asked for, and a try with more memory makes
/// it. It is told as a page left for want of memory, not as one that the disk could not take, and a half-made page is
/// not kept.
Status unmadeForWantOfMemory(const PageParamModel& request)
{
    if (Status removed = removeOutputs(request); !removed)
        logError("cannot remove a page that was made short of memory: %@", removed.reason());
    return Status::failure(qt_error_string(ENOMEM), ENOMEM);
}

/// A page that the service could not write, as on a full disk, fails with the system's reason: found missing, it was
/// told as a picture that could not be read. The words of every file of the request are taken, so that none is left
/// over for a later call on the same file.
Status writeFailureOf(const PageParamModel& request)
{
    Status failure;
    const QStringList pages = pageOutputs(request);
    for (const QString& file : request.writtenFiles()) {
        const int errorNumber = RastraClient::serviceClient().tookWriteFailure(file);
        if (errorNumber != 0 && failure && pages.contains(file) && !QFileInfo::exists(file))
            failure = systemFailure(file, errorNumber);
    }
    return failure;
}

} // namespace

AppType requestAppType(AppType appType)
{
    const AppType sent = appType == AppType::Pexa || appType == AppType::Mirel ? AppType::Tesh : appType;
    // A member that flattens spreads by their edges asks the service's road for scanners without lasers.
    const bool withoutLasers = sent == AppType::Tesh || sent == AppType::Corvel;
    return SKAppTypeFeatures::getAppFeature(AppFeature::EdgeFlattening, appType) && !withoutLasers ? AppType::Corvel
                                                                                                   : sent;
}

void fillPageRequest(const SKImageModel& entry, PageParamModel& request)
{
    request.processMode = entry.imageProcessingMethod;
    request.colorModel = entry.imageColorMode;
    request.originalImage = entry.originalImagePath;
    request.laserImage = entry.laserImagePath;
    request.selectRect = entry.selectArea;
    request.pageProcessOut = entry.tempPath;
    request.colorModeOut = entry.workPath;
    request.isCornerWhite = entry.isCornerWhite;
    request.pageWordOrientation = entry.pageWordOrientation;
    request.pageRectPoints = entry.pageRectPoints;
    request.isRepair = entry.isRepair;
    request.isRemoveBlackEdges = entry.isRemoveBlackEdges;
    if (entry.isLeftHalf() || entry.isRightHalf())
        setSplitOutputs(entry, request);

    request.appType = int(requestAppType(SKApplication::appType()));

    const SKApplication& settings = SKApplication::sharedApplication();
    if (request.processMode == SKImageProcessingMethod::FacingPages)
        setFacingOptions(entry, settings, request);
    else if (request.processMode == SKImageProcessingMethod::FlatSinglePage)
        setFlatOptions(entry, settings, request);
    setColourOptions(request);
}

std::optional<PageParamModel> processInImageService(const PageParamModel& request, std::optional<QSize> stillSize)
{
    RastraClient& client = RastraClient::serviceClient();
    if (stillSize)
        client.loadLaserConfig(laserDataPath(), stillSize->width(), stillSize->height());
    return client.pageProcessDispatch(request);
}

Status processPage(const PageProcessor& processor, PageParamModel& request, std::optional<QSize> stillSize)
{
    constexpr int kTries = 2;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        if (Status cleared = removeOutputs(request); !cleared)
            return cleared;
        // An earlier request's words are not this one's.
        std::ignore = tookWantOfMemory(request);
        std::ignore = writeFailureOf(request);
        if (std::optional<PageParamModel> reply = processor(request, stillSize)) {
            const bool wantedMemory = tookWantOfMemory(*reply);
            const Status written = writeFailureOf(*reply);
            request = std::move(*reply);
            return wantedMemory ? unmadeForWantOfMemory(request) : written;
        }
        logWarning("the image service ended while it worked on %@", request.originalImage);
    }
    return serviceStopped();
}

Status loadLaserConfigInfo(SKImageModel& entry)
{
    if (entry.laserImagePath.isEmpty())
        return {};
    RastraClient& client = RastraClient::serviceClient();
    const std::optional<PageParamModel> lines =
        client.getCurveImageLaserInfo(entry.originalImagePath, entry.laserImagePath);
    const bool wantedMemory = client.tookWantOfMemory(entry.originalImagePath, entry.laserImagePath);
    return takeGuideLines(entry, lines, wantedMemory);
}

Status loadEdgeConfigInfo(SKImageModel& entry)
{
    if (entry.originalImagePath.isEmpty())
        return {};
    RastraClient& client = RastraClient::serviceClient();
    const std::optional<PageParamModel> lines = client.getImageEdgeInfo(entry.originalImagePath);
    return takeGuideLines(entry, lines, client.tookWantOfMemory(entry.originalImagePath));
}

std::optional<QSize> calibrationSizeOf(const SKImageModel& entry)
{
    if (SKAppTypeFeatures::getAppFeature(AppFeature::EdgeFlattening))
        return std::nullopt;
    return entry.deviceOutputSize;
}

int stampTypeOfDevice()
{
    return SKApplication::sharedApplication().domestic() ? kRedSeals : kBlueSeals;
}

} // namespace skrim
