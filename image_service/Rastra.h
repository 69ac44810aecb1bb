#pragma once

#include "protocol/PageParamModel.h"

namespace skrim {

class SkrimImageEngine;

/// What the service knows of its one connection. Used only on that channel's handler thread.
class Rastra {
public:
    void initModelPath(const QString& modelPath, const QString& logPath);

    /// Loads when forced, when no load has succeeded yet, and when the file holds another calibration by now.
    void loadLaserConfig(const QString& path, int width, int height, bool force);

    [[nodiscard]] PageParamModel pageProcessDispatch(const PageParamModel& record);

    /// Made at first use; with the installed models and no log file, if the client has named none.
    SkrimImageEngine& engine();

private:
    QString modelPath_;
    QString logPath_;
    std::optional<QByteArray> loadedConfig_;
};

} // namespace skrim
