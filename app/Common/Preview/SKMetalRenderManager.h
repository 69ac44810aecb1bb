#pragma once

#include <QString>

namespace skrim {

/// What is known of the computer's graphics. It is found out once, on first use. Main thread.
class SKMetalRenderManager {
public:
    static const SKMetalRenderManager& sharedSKMetalRenderManager();

    /// Whether live frames are drawn by shaders. The setting "SupportMTL" turns them off.
    bool supportMTL() const;

private:
    SKMetalRenderManager();

    /// As the driver gives it; empty when there is no OpenGL 3.2.
    QString gpuName_;
};

} // namespace skrim
