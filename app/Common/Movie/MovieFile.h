#pragma once

#include <QImage>

#include <optional>

/// Reading MPEG-4 and QuickTime movies. Stateless.
namespace skrim {

struct MovieFacts {
    QSize size;
    double seconds = 0;
};

/// From the file's index, and from its first frames where only they give the size. Nothing when the file is no movie.
std::optional<MovieFacts> readMovieFacts(const QString& path);

/// Upright, and reduced to fit into `fitting` if that is given. Null when the file is no movie.
QImage loadFirstFrame(const QString& path, QSize fitting = {});

} // namespace skrim
