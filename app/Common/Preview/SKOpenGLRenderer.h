#pragma once

#include <QOpenGLBuffer>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QOpenGLVertexArrayObject>
#include <QSurfaceFormat>

namespace skrim {

struct VideoFrame;

/// Draws frames as one textured quad. Its context must be current for every call, the destructor included.
class SKOpenGLRenderer : protected QOpenGLFunctions {
public:
    static QSurfaceFormat surfaceFormat();

    SKOpenGLRenderer() : SKOpenGLRenderer("shaders/Shader.frag") {}
    virtual ~SKOpenGLRenderer();

    /// Its RGB pixels.
    virtual void setImage(const VideoFrame& frame);

    /// Clears the whole surface and draws the last frame, turned counter-clockwise, into `viewportPx`, whose origin
    /// is at the bottom left.
    void render(const QRect& viewportPx, int degrees);

protected:
    /// With a fragment shader of the resources that samples texture unit 0, and others that `bindTextures` binds.
    explicit SKOpenGLRenderer(const char* fragmentShader);

    /// A texture that is sampled linearly and clamped at its edges, bound to `unit`.
    GLuint makeTexture(GLenum unit, bool mipmapped);
    /// Binds what the shader samples. The program is bound.
    virtual void bindTextures();
    void logErrors(const char* file, int line);

    QOpenGLShaderProgram program_;
    GLuint texture_ = 0;
    bool hasImage_ = false;

private:
    void buildQuad();
    void buildProgram(const char* fragmentShader);
    void fillQuad(int degrees);

    QOpenGLVertexArrayObject quad_;
    QOpenGLBuffer vertices_;
    int degrees_ = 0;
};

} // namespace skrim
