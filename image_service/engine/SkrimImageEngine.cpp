#include "image_service/engine/SkrimImageEngine.h"

#include "image_service/LibraryLogs.h"
#include "image_service/engine/Attempt.h"
#include "image_service/engine/ImageFiles.h"
#include "platform/SafeFile.h"
#include "protocol/RastraProtocol.h"
#include "skcv_scan/api_v2/skcv_dewarp.h"
#include "skcv_scan/api_v2/skcv_v2.h"

namespace skrim {

SkrimImageEngine& SkrimImageEngine::engineWithModelPath(const QString& modelPath, const QString& logPath)
{
    static SkrimImageEngine engine(modelPath, logPath);
    return engine;
}

SkrimImageEngine::SkrimImageEngine(const QString& modelPath, const QString& logPath)
{
    skcv::init_skcv(qUtf8Printable(logPath), qUtf8Printable(modelPath), skcv::LogLevel::Info);
    // The library has begun this process's file by now, which is kept among the newest.
    removeOldLibraryLogs(logPath);
}

namespace {

bool isStillSize(int width, int height)
{
    return width > 0 && height > 0 && qint64(width) * height <= rastra::kMaxPicturePixels;
}

} // namespace

bool SkrimImageEngine::loadLaserConfig(const QString& path, const UniqueFd& file, int width, int height)
{
    logInfo("File Path:%@", path);
    // The library makes its dewarper again for each still's own size, so the size only says which it makes now. For a
    // size that no still has, that took up to gigabytes, or failed and took the calibration with it.
    if (!isStillSize(width, height)) {
        logWarning("no still has %d × %d pixels: the calibration is loaded for %d × %d", width, height,
                   engine::kStillWidthPx, engine::kStillHeightPx);
        width = engine::kStillWidthPx;
        height = engine::kStillHeightPx;
    }
    return engine::attempt("cannot load the laser calibration",
                           [&] { skcv::load_laser_config(qUtf8Printable(heldPath(file)), width, height); });
}

} // namespace skrim
