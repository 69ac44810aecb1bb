#pragma once

#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);

namespace skrim::test {

/// Runs the event loop until the condition holds. The limit is there only to end a failing test.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition,
                             std::chrono::milliseconds limit = std::chrono::seconds(60));

/// The file's bytes; empty when it cannot be read.
QByteArray fileBytes(const QString& path);

/// Writes a file, making its folder first.
void makeFile(const QString& path, const QByteArray& bytes);

} // namespace skrim::test
