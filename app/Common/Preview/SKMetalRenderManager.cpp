#include "app/Common/Preview/SKMetalRenderManager.h"

#include "app/Common/Foundation/UserDefaults.h"
#include "app/Common/Preview/SKOpenGLRenderer.h"
#include "app/Managers/Application/SettingKeys.h"
#include "platform/Log.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>

namespace skrim {
namespace {

/// The last two draw on the processor, where a plain painter does the same for much less.
constexpr const char* kUnfitRenderers[] = {"HD Graphics 4000", "llvmpipe", "softpipe"};

} // namespace

const SKMetalRenderManager& SKMetalRenderManager::sharedSKMetalRenderManager()
{
    static const SKMetalRenderManager manager;
    return manager;
}

SKMetalRenderManager::SKMetalRenderManager()
{
    const QSurfaceFormat wanted = SKOpenGLRenderer::surfaceFormat();
    QOffscreenSurface surface;
    surface.setFormat(wanted);
    surface.create();
    QOpenGLContext context;
    context.setFormat(wanted);
    if (!context.create() || context.isOpenGLES() || context.format().version() < wanted.version() ||
        !context.makeCurrent(&surface)) {
        logInfo("No OpenGL pixel format");
        return;
    }
    gpuName_ = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    logInfo("GPU: %@", gpuName_);
}

bool SKMetalRenderManager::supportMTL() const
{
    return !gpuName_.isEmpty() && !objectForBehaviorKey(keys::SupportMTL).toBool() &&
           std::ranges::none_of(kUnfitRenderers, [this](const char* name) { return gpuName_.contains(name); });
}

} // namespace skrim
