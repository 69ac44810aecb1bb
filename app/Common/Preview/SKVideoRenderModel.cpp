#include "app/Common/Preview/SKVideoRenderModel.h"

#include "app/Managers/Device/camera/VideoFrame.h"

namespace skrim {

SKVideoRenderModel::SKVideoRenderModel() : SKOpenGLRenderer("shaders/ShaderYuv.frag")
{
    chroma_ = makeTexture(GL_TEXTURE1, false);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    if (program_.isLinked()) {
        program_.bind();
        program_.setUniformValue("luma", 0);
        program_.setUniformValue("chroma", 1);
        glUniformMatrix3fv(program_.uniformLocation("conversion"), 1, GL_FALSE, kConversionMatrix.data());
        glUniform3fv(program_.uniformLocation("offset"), 1, kConversionOffset.data());
        program_.release();
    }
    logErrors(__FILE__, __LINE__);
}

SKVideoRenderModel::~SKVideoRenderModel()
{
    glDeleteTextures(1, &chroma_);
}

void SKVideoRenderModel::setImage(const VideoFrame& frame)
{
    const int width = frame.size.width(), height = frame.size.height();
    if (frame.biPlanar.size() != qsizetype(width) * height * 3 / 2 || width % 2 || height % 2)
        return;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, frame.biPlanar.constData());
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, chroma_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RG8, width / 2, height / 2, 0, GL_RG, GL_UNSIGNED_BYTE,
                 frame.biPlanar.constData() + qsizetype(width) * height);
    glActiveTexture(GL_TEXTURE0);
    hasImage_ = true;
    logErrors(__FILE__, __LINE__);
}

void SKVideoRenderModel::bindTextures()
{
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, chroma_);
    SKOpenGLRenderer::bindTextures();
}

QImage SKVideoRenderModel::readPixels(const QRect& regionPx)
{
    QImage picture(regionPx.size(), QImage::Format_ARGB32);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(regionPx.x(), regionPx.y(), regionPx.width(), regionPx.height(), GL_BGRA, GL_UNSIGNED_BYTE,
                 picture.bits());
    logErrors(__FILE__, __LINE__);
    // OpenGL's rows start at the bottom.
    return picture.mirrored();
}

} // namespace skrim
