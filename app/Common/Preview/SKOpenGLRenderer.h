#pragma once

#include <QOpenGLBuffer>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QOpenGLVertexArrayObject>
#include <QSurfaceFormat>

namespace skrim {

struct VideoFrame;

/// Draws frames as one textured quad. Its context must be current for every call, the destructor included.
class SKOpenGLRenderer : private QOpenGLFunctions {
public:
    static QSurfaceFormat surfaceFormat();

    SKOpenGLRenderer();
    ~SKOpenGLRenderer();

    void setImage(const VideoFrame& frame);

    /// Clears the whole surface and draws the last frame, turned counter-clockwise, into `viewportPx`, whose origin
    /// is at the bottom left.
    void render(const QRect& viewportPx, int degrees);

private:
    void buildQuad();
    void buildTexture();
    void buildProgram();
    void fillQuad(int degrees);
    void logErrors(const char* file, int line);

    QOpenGLShaderProgram program_;
    QOpenGLVertexArrayObject quad_;
    QOpenGLBuffer vertices_;
    GLuint texture_ = 0;
    int degrees_ = 0;
    bool hasImage_ = false;
};

} // namespace skrim
