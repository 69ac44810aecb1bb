#include "image_service/engine/SkrimImageEngine.h"

#include "image_service/engine/Attempt.h"
#include "platform/SafeFile.h"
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
}

bool SkrimImageEngine::loadLaserConfig(const QString& path, const UniqueFd& file, int width, int height)
{
    logInfo("File Path:%@", path);
    return engine::attempt("cannot load the laser calibration",
                           [&] { skcv::load_laser_config(qUtf8Printable(heldPath(file)), width, height); });
}

} // namespace skrim
