#include "image_service/Rastra.h"

#include "image_service/ModelConvertTool.h"
#include "image_service/engine/PageDispatcher.h"
#include "image_service/engine/SkrimImageEngine.h"
#include "platform/Installation.h"
#include "platform/Log.h"
#include "platform/SafeFile.h"

namespace skrim {
namespace {

/// A calibration holds 152 or 41,508 bytes.
constexpr qint64 kMostCalibrationBytes = qint64(1) << 20;

EngineProcess getProcessMode(const PageParamModel& record)
{
    switch (record.processMode) {
    case SKImageProcessingMethod::FacingPages:
        return EngineProcess::Flatten;
    case SKImageProcessingMethod::ManualSelection:
        return EngineProcess::Clip;
    case SKImageProcessingMethod::NoProcessing:
        return EngineProcess::Copy;
    default:
        return EngineProcess::Cut;
    }
}

EngineColor getColorModel(const PageParamModel& record)
{
    switch (record.colorModel) {
    case SKImageColorMode::BlackAndWhite:
        return EngineColor::BlackAndWhite;
    case SKImageColorMode::Gray:
        return EngineColor::Gray;
    case SKImageColorMode::Stamp:
        return EngineColor::Stamp;
    case SKImageColorMode::Pattern:
        return EngineColor::Pattern;
    case SKImageColorMode::AncientBook:
        return EngineColor::AncientBook;
    case SKImageColorMode::Automatic:
        return EngineColor::WhitenBackground;
    case SKImageColorMode::None:
    case SKImageColorMode::Picture:
        return EngineColor::Unchanged;
    default:
        return EngineColor::Color;
    }
}

/// Only from a regular file no larger than a calibration, which stays open in `file` for the library to read again.
Status readCalibration(const QString& path, UniqueFd& file, QByteArray& content)
{
    Status opened;
    qint64 size = 0;
    file = openRegularFile(path, opened, &size);
    if (!file)
        return opened;
    if (size > kMostCalibrationBytes)
        return Status::failure(QStringLiteral("%1 bytes, more than a calibration holds").arg(size));
    return readFile(heldPath(file), content, kMostCalibrationBytes);
}

SkrimPageParam getPageParamModel(const PageParamModel& record)
{
    return {record, ModelConvertTool::pageParam2SkrimLineModel(record), record.isCornerWhite};
}

} // namespace

void Rastra::initModelPath(const QString& modelPath, const QString& logPath)
{
    modelPath_ = modelPath;
    logPath_ = logPath;
    if (!logPath.isEmpty() && logFilePath().isEmpty())
        startLogFile(logPath + "service.log");
}

void Rastra::loadLaserConfig(const QString& path, int width, int height, bool force)
{
    // Every scanner's calibration is kept under the same name, so only the content tells them apart. The library
    // reads the very file that was read here, so that nothing put in its place meanwhile can hold the service up.
    UniqueFd file;
    QByteArray content;
    const Status read = readCalibration(path, file, content);
    if (!read) {
        logError("cannot load the laser calibration %@: %@", path, read.reason());
        loadedConfig_.reset();
        return;
    }
    if (force || !loadedConfig_ || content != *loadedConfig_)
        loadedConfig_ = engine().loadLaserConfig(path, file, width, height) ? std::optional(content) : std::nullopt;
}

PageParamModel Rastra::pageProcessDispatch(const PageParamModel& record)
{
    SkrimPageParam param = getPageParamModel(record);
    engine::pageAppType(int(record.appType), record.isMultpleRect, getProcessMode(record), getColorModel(record),
                        param);
    return ModelConvertTool::assemblePageParam(record, param.lineModel);
}

SkrimImageEngine& Rastra::engine()
{
    return SkrimImageEngine::engineWithModelPath(modelPath_.isEmpty() ? resourcePath("models/") : modelPath_, logPath_);
}

} // namespace skrim
