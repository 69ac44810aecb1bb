#include "app/Scanner/Scan/Capture/StillIntake.h"

#include "app/Common/Foundation/Localization.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/FileManager/Restore.h"
#include "app/Scanner/Scan/Capture/StillPreparation.h"
#include "platform/Log.h"

namespace skrim {
namespace {

using Method = SKImageProcessingMethod;

SKApplication& app()
{
    return SKApplication::sharedApplication();
}

qsizetype entryCount(const Framing& framing)
{
    qsizetype framed = 0;
    if (app().imageProcessingMethod() == Method::FlatSinglePage)
        framed = framing.pages.size();
    else if (app().imageProcessingMethod() == Method::ManualSelection)
        framed = framing.selectedAreas.size();
    return std::max<qsizetype>(framed, 1);
}

void frame(SKImageModel& entry, const Framing& framing, qsizetype index)
{
    if (entry.imageProcessingMethod == Method::ManualSelection) {
        const QRectF area = framing.selectedAreas.value(index);
        entry.selectArea = area.isEmpty() ? QRectF(QPointF(), turnedStillSize(framing.turnDegrees)) : area;
    } else if (entry.imageProcessingMethod == Method::FlatSinglePage) {
        // Without corners the service looks for the page itself.
        entry.pageRectPoints = framing.pages.value(index);
        if (entry.pageRectPoints.isEmpty())
            logInfo("没有检测到任何的顶点坐标。。。");
    }
}

StillPreparation preparationOf(const QString& originalPath, const QString& laserPath, int turnDegrees)
{
    return {.originalPath = originalPath,
            .laserPath = app().hasFeature(DeviceFeature::StillSizeCheck) ? QString() : laserPath,
            .stillSize = turnedStillSize(turnDegrees),
            .turnDegrees = turnDegrees,
            .frameCropRatio = app().appDeviceRequireFrameCrop() ? app().frameCropConfig() : 0,
            .alwaysRedraw = app().imageColorMode() == SKImageColorMode::None &&
                            app().imageProcessingMethod() == Method::NoProcessing};
}

} // namespace

QSize turnedStillSize(int turnDegrees)
{
    const QSize size = SKApplication::computeWidthAndHeight(app().stillResolution());
    return turnDegrees == 0 ? size : size.transposed();
}

void StillIntake::receivedPairFiles(const QString& originalPath, const QString& laserPath, const QString& prefixName,
                                    const Framing& framing, const QString& pageFolder, const QString& rescanOf,
                                    const std::optional<InsertPlace>& insertAt, const QString& barName)
{
    logInfo("固定前缀:%@", prefixName);
    logInfo("接收到原图:%@", originalPath);
    logInfo("接收到激光图:%@", laserPath);
    ImageModels captures;
    for (qsizetype index = 0; index < entryCount(framing); ++index) {
        captures << SKImageModel::initWithFiles(originalPath, laserPath, prefixName, app().imageProcessingMethod(),
                                                app().imageColorMode(), app().imageCutType());
        frame(*captures.back(), framing, index);
    }
    captures.first()->barName = barName;

    QList<SKImageStoreModel> record;
    for (const ImageModelPtr& capture : std::as_const(captures)) {
        for (const ImageModelPtr& entry : keptPagesOf(capture))
            record << *entry;
    }
    // The visit takes them before this one, each behind the one before it where they go behind a page.
    std::optional<InsertPlace> place = insertAt;
    if (place && place->isBehind) {
        for (const ImageModelPtr& capture : std::as_const(onTheirWay_))
            place->follows << capture->UUID;
    }
    onTheirWay_ += captures;
    const StillPreparation still = preparationOf(originalPath, laserPath, framing.turnDegrees);
    const bool isRescan = app().scanMode == ScanMode::Rescan;
    queue_.run(
        this,
        [still, record, pageFolder, rescanOf, insertAt = place, isRescan] {
            // First, so that a crash while the still is prepared leaves a record already.
            if (const Status kept = writeCaptureRecord(record, pageFolder, rescanOf, insertAt); !kept) {
                // A re-scan's record tells it from a new page: without it, a crash before a journal names the pair, as
                // with the home folder full, would offer it as a page of its own beside the page that it replaces.
                if (isRescan)
                    return kept;
                logWarning("no capture record beside %@: a restore would take the settings of its own time: %@",
                           still.originalPath, kept.reason());
            }
            return prepareStill(still);
        },
        [this, captures, prefixName, originalPath, barName](const Status& prepared) {
            onTheirWay_.removeIf([&captures](const ImageModelPtr& capture) { return captures.contains(capture); });
            if (prepared) {
                emit taken(captures);
                return;
            }
            logError("still pair %@ was refused: %@", prefixName, prepared.reason());
            // A still that is damaged fails with no system error; one whose redraw cannot be written, with its own.
            emit refused(originalPath,
                         localized("刚拍摄的页面无法使用，请重新扫描该页。") + u'\n' +
                             isolatedReason(prepared.reason()),
                         prepared.errorNumber() != 0, barName);
        });
}

} // namespace skrim
