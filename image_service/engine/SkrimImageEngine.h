#pragma once

#include "image_service/engine/LiveDetection.h"
#include "platform/UniqueFd.h"

namespace skrim {

/// The process's hold on the image library. The operations in this folder (namespace `engine`) may be called once it
/// exists, and one at a time: they share the library's calibration, models and named parameters.
class SkrimImageEngine {
public:
    /// The first call starts the library; later ones ignore their arguments.
    static SkrimImageEngine& engineWithModelPath(const QString& modelPath, const QString& logPath);

    /// From `file`, which holds `path` open. A failure is logged and leaves the earlier calibration in place.
    [[nodiscard]] bool loadLaserConfig(const QString& path, const UniqueFd& file, int width, int height);

    engine::PageTurnDetection& pageTurns() { return pageTurns_; }

private:
    SkrimImageEngine(const QString& modelPath, const QString& logPath);

    engine::PageTurnDetection pageTurns_;
};

} // namespace skrim
