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

/// The part of the image inside `area`, whose numbers are truncated; the whole image if there is none.
[[nodiscard]] cv::Mat imageClip(const cv::Mat& image, const QRectF& area);

/// Rewrites the file as a JPEG of this resolution.
[[nodiscard]] bool setImageDPI(int dpi, const QString& path);

[[nodiscard]] int pictureHoleFile(const QString& input, const QString& output, int minRadius, int maxRadius);
[[nodiscard]] int pictureEraseHandWritten(const QString& input, const QString& output, bool preprocess);

} // namespace skrim::engine
