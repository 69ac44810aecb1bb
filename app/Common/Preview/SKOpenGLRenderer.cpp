#include "app/Common/Preview/SKOpenGLRenderer.h"

#include "app/Common/Preview/FrameSurface.h"
#include "app/Managers/Device/camera/VideoFrame.h"
#include "platform/Installation.h"
#include "platform/Log.h"

namespace skrim {
namespace {

struct Vertex {
    float x, y, z, u, v;
};

constexpr int kPositionAttribute = 0;
constexpr int kTextureAttribute = 1;
constexpr std::array<Vertex, 6> kQuad{
    {{-1, -1, 0, 0, 1}, {1, 1, 0, 1, 0}, {-1, 1, 0, 0, 0}, {-1, -1, 0, 0, 1}, {1, -1, 0, 1, 1}, {1, 1, 0, 1, 0}}};

const char* errorName(GLenum error)
{
    switch (error) {
    case GL_INVALID_ENUM:
        return "GL_INVALID_ENUM";
    case GL_INVALID_VALUE:
        return "GL_INVALID_VALUE";
    case GL_INVALID_OPERATION:
        return "GL_INVALID_OPERATION";
    case GL_OUT_OF_MEMORY:
        return "GL_OUT_OF_MEMORY";
    case GL_INVALID_FRAMEBUFFER_OPERATION:
        return "GL_INVALID_FRAMEBUFFER_OPERATION";
    default:
        return "(ERROR: Unknown Error Enum)";
    }
}

} // namespace

QSurfaceFormat SKOpenGLRenderer::surfaceFormat()
{
    QSurfaceFormat format;
    format.setVersion(3, 2);
    format.setProfile(QSurfaceFormat::CoreProfile);
    return format;
}

SKOpenGLRenderer::SKOpenGLRenderer(const char* fragmentShader)
{
    initializeOpenGLFunctions();
    const auto text = [this](GLenum name) { return reinterpret_cast<const char*>(glGetString(name)); };
    logInfo("%s %s", text(GL_RENDERER), text(GL_VERSION));
    buildProgram(fragmentShader);
    buildQuad();
    texture_ = makeTexture(GL_TEXTURE0, true);
    logErrors(__FILE__, __LINE__);
}

SKOpenGLRenderer::~SKOpenGLRenderer()
{
    glDeleteTextures(1, &texture_);
}

void SKOpenGLRenderer::buildQuad()
{
    const QOpenGLVertexArrayObject::Binder bound(&quad_);
    vertices_.create();
    fillQuad(0);
    program_.setAttributeBuffer(kPositionAttribute, GL_FLOAT, offsetof(Vertex, x), 3, sizeof(Vertex));
    program_.setAttributeBuffer(kTextureAttribute, GL_FLOAT, offsetof(Vertex, u), 2, sizeof(Vertex));
    glEnableVertexAttribArray(kPositionAttribute);
    glEnableVertexAttribArray(kTextureAttribute);
}

void SKOpenGLRenderer::fillQuad(int degrees)
{
    degrees_ = degrees;
    std::array quad = kQuad;
    for (Vertex& vertex : quad) {
        const QPointF turned = QTransform().rotate(degrees).map(QPointF(vertex.x, vertex.y));
        vertex.x = float(turned.x());
        vertex.y = float(turned.y());
    }
    vertices_.bind();
    vertices_.allocate(quad.data(), sizeof quad);
}

GLuint SKOpenGLRenderer::makeTexture(GLenum unit, bool mipmapped)
{
    GLuint texture = 0;
    glActiveTexture(unit);
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glActiveTexture(GL_TEXTURE0);
    return texture;
}

void SKOpenGLRenderer::bindTextures()
{
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
}

void SKOpenGLRenderer::buildProgram(const char* fragmentShader)
{
    const auto compiled = [this](QOpenGLShader::ShaderType type, const char* file, const char* logged,
                                 const char* failed) {
        const bool isCompiled = program_.addShaderFromSourceFile(type, resourcePath(file));
        if (!program_.log().isEmpty())
            logInfo(isCompiled ? logged : failed, program_.log());
        return isCompiled;
    };
    if (!compiled(QOpenGLShader::Vertex, "shaders/Shader.vs", "Vtx Shader compile log:%s\n",
                  "Failed to compile vtx shader:\n%s\n") ||
        !compiled(QOpenGLShader::Fragment, fragmentShader, "Frag Shader compile log:\n%s\n",
                  "Failed to compile frag shader:\n%s\n"))
        return;
    program_.bindAttributeLocation("position", kPositionAttribute);
    program_.bindAttributeLocation("textureCoordinate", kTextureAttribute);
    const bool isLinked = program_.link();
    if (!program_.log().isEmpty())
        logInfo("Program link log:\n%s\n", program_.log());
    if (!isLinked)
        logInfo("Failed to link program");
    logErrors(__FILE__, __LINE__);
}

void SKOpenGLRenderer::logErrors(const char* file, int line)
{
    for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError())
        logInfo("GLError %s set in File:%s Line:%d\n", errorName(error), file, line);
}

void SKOpenGLRenderer::setImage(const VideoFrame& frame)
{
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, frame.size.width(), frame.size.height(), 0, GL_RGB, GL_UNSIGNED_BYTE,
                 frame.rgb.constData());
    glGenerateMipmap(GL_TEXTURE_2D);
    hasImage_ = true;
}

void SKOpenGLRenderer::render(const QRect& viewportPx, int degrees)
{
    glClearColor(kShaderSurround.redF(), kShaderSurround.greenF(), kShaderSurround.blueF(), 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (!hasImage_ || !program_.isLinked())
        return;

    const QOpenGLVertexArrayObject::Binder bound(&quad_);
    if (degrees != degrees_)
        fillQuad(degrees);
    glViewport(viewportPx.x(), viewportPx.y(), viewportPx.width(), viewportPx.height());
    program_.bind();
    bindTextures();
    glDrawArrays(GL_TRIANGLES, 0, kQuad.size());
}

} // namespace skrim
