#include "app/Common/Preview/SKMetalRenderManager.h"

#include "app/Common/Foundation/UserDefaults.h"
#include "app/Common/Preview/SKOpenGLRenderer.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/Application/SettingKeys.h"
#include "platform/Log.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>

namespace skrim {
namespace {

/// The last two draw on the processor, where a plain painter does the same for much less.
constexpr const char* kUnfitRenderers[] = {"HD Graphics 4000", "llvmpipe", "softpipe"};
/// Devices that save power: a processor's own graphics, and drawing on the processor.
constexpr const char* kLowPowerRenderers[] = {"Intel", "llvmpipe", "softpipe", "Software Rasterizer"};

std::pair<QString, QString> driverNames()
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
        return {};
    }
    const auto text = [&](GLenum name) {
        return QString::fromUtf8(reinterpret_cast<const char*>(context.functions()->glGetString(name)));
    };
    return {text(GL_VENDOR), text(GL_RENDERER)};
}

bool containsAny(const QString& text, std::span<const char* const> parts)
{
    return std::ranges::any_of(parts, [&](const char* part) { return text.contains(part); });
}

} // namespace

const SKMetalRenderManager& SKMetalRenderManager::sharedSKMetalRenderManager()
{
    static const SKMetalRenderManager manager = [] {
        const auto [vendor, renderer] = driverNames();
        return SKMetalRenderManager(vendor, renderer);
    }();
    return manager;
}

SKMetalRenderManager::SKMetalRenderManager(const QString& vendor, const QString& renderer)
    : vendor_(vendor), renderer_(renderer)
{
    if (renderer_.isEmpty())
        return;
    appleSilicon_ = renderer_.contains("Apple");
    logDebug("Metal Device: %@", renderer_);
    isNAVIDIAGPU_ = vendor_.contains("NVIDIA") || renderer_.contains("NVIDIA");
    const bool lowPower = containsAny(vendor_ + ' ' + renderer_, kLowPowerRenderers);
    logDebug("lowPower: %d, removable: %d", lowPower, 0);
    hasDiscreteGPU_ = !lowPower && !appleSilicon_;
}

bool SKMetalRenderManager::supportMTL() const
{
    logInfo(renderer_.isEmpty() ? "Not Support Metal Method" : "Support Metal Method");
    return !renderer_.isEmpty() && !objectForBehaviorKey(keys::SupportMTL).toBool() &&
           !containsAny(renderer_, kUnfitRenderers);
}

void SKMetalRenderManager::checkRenderEnviroment() const
{
    if (!SKAppTypeFeatures::getAppFeature(AppFeature::SystemCamera) ||
        objectForBehaviorKey(keys::CheckMetalGPURender).toBool())
        return;
    if (!renderer_.isEmpty()) {
        logDebug("Metal Device: %@", renderer_);
        if (SKApplication::metalErrorGPUList().contains(renderer_))
            setObject(true, keys::CloseMetalRender);
    }
    setObject(true, keys::CheckMetalGPURender);
}

} // namespace skrim
