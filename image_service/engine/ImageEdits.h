#pragma once

#include "protocol/RastraProtocol.h"

#include <opencv2/core/mat.hpp>

/// Edits and repairs of finished pages, with the results that protocol/RastraProtocol.h names. An edit that fails
/// leaves the output as it was. Positive degrees turn counter-clockwise, onto a white canvas that holds the whole page.
namespace skrim::engine {

/// Turns, then mirrors. Writes JPEG whatever the output's extension, and keeps a grey page grey.
[[nodiscard]] int imageRotate(const QString& input, int degree, rastra::Flip flip, const QString& output);

/// The same in colour, in the format of the output's extension.
[[nodiscard]] int fileRotate(const QString& input, int degree, rastra::Flip flip, const QString& output);
/// Only turns. No request asks for this.
[[nodiscard]] inline int imageRotate(const QString& input, int degree, const QString& output)
{
    return fileRotate(input, degree, rastra::Flip::None, output);
}

/// The part of the image inside `area`, whose numbers are truncated toward zero; empty, and logged with the path the
/// image came from, when the area reaches outside the image or holds no pixel. A crop other than the one asked for
/// would be taken for the user's page.
[[nodiscard]] cv::Mat imageClip(const cv::Mat& image, const QRectF& area, const QString& input);

/// Rewrites the file as a JPEG of this resolution.
[[nodiscard]] bool setImageDPI(int dpi, const QString& path);

[[nodiscard]] int pictureHoleFile(const QString& input, const QString& output, int minRadius, int maxRadius);
[[nodiscard]] int pictureEraseHandWritten(const QString& input, const QString& output, bool preprocess);

} // namespace skrim::engine
