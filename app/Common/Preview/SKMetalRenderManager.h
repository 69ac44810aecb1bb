#pragma once

#include <QString>

namespace skrim {

/// What is known of the computer's graphics device, from the names that its OpenGL driver gives: found out once, on
/// first use, by the main thread, and never changed, so that any thread may read it afterwards.
class SKMetalRenderManager {
public:
    static const SKMetalRenderManager& sharedSKMetalRenderManager();

    /// Of the device that a driver names so. An empty renderer is a computer without OpenGL 3.2.
    SKMetalRenderManager(const QString& vendor, const QString& renderer);

    /// The device is Apple's own.
    bool appleSilicon() const { return appleSilicon_; }
    /// Outside Apple's, a device that does not save power: neither a processor's own graphics nor drawing on the
    /// processor. Frames of the system's camera are then drawn as they come, not at the view's pace.
    bool hasDiscreteGPU() const { return hasDiscreteGPU_; }
    bool isNAVIDIAGPU() const { return isNAVIDIAGPU_; }
    /// The renderer's name, as the driver gives it.
    QString gpuName() const { return renderer_; }

    /// Whether live frames are drawn by shaders: where there is OpenGL 3.2, the setting "SupportMTL" does not turn
    /// them off, and the device is not one that a plain painter outdoes.
    bool supportMTL() const;

    /// Once per installation, and only where the application type streams the system's camera (app feature 18):
    /// stores "CloseMetalRender" when the device's name is one of `SKApplication::metalErrorGPUList`, which sends the
    /// application to the helper's road for good, then "CheckMetalGPURender", which keeps the check from running again.
    void checkRenderEnviroment() const;

private:
    QString vendor_;
    QString renderer_;
    bool appleSilicon_ = false;
    bool hasDiscreteGPU_ = false;
    bool isNAVIDIAGPU_ = false;
};

} // namespace skrim
