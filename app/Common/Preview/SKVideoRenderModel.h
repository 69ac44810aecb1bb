#pragma once

#include "app/Common/Preview/SKOpenGLRenderer.h"

#include <QImage>

namespace skrim {

/// Draws the system camera's bi-planar 4:2:0 frames, converting them to RGB as it draws, and reads back what it drew
/// for the page detection. Its context must be current for every call, the destructor included.
class SKVideoRenderModel : public SKOpenGLRenderer {
public:
    /// The ITU-R BT.601 conversion: rgb = matrix · (sampled + offset), columns first.
    static constexpr std::array<float, 9> kConversionMatrix{1.0f,   1.0f, 1.0f,    0.0f, -0.343f,
                                                            1.765f, 1.4f, -0.711f, 0.0f};
    static constexpr std::array<float, 3> kConversionOffset{-16.0f / 255, -0.5f, -0.5f};

    SKVideoRenderModel();
    ~SKVideoRenderModel() override;

    /// Its bi-planar bytes.
    void setImage(const VideoFrame& frame) override;

    /// A part of the surface as it was last drawn, in 32-bit BGRA pixels (`QImage::Format_ARGB32` on this machine), top
    /// row first. `regionPx` has its origin at the bottom left, as a viewport does. The framebuffer that was drawn into
    /// must be bound.
    QImage readPixels(const QRect& regionPx);

private:
    void bindTextures() override;

    GLuint chroma_ = 0;
};

} // namespace skrim
