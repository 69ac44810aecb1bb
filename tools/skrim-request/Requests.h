#pragma once

#include <QJsonObject>

namespace skrim {

class Channel;

/// Sends `{"method": …, "args": […]}` to the image service and gives `{"reply": …, "ms": …}` or `{"error": …}`.
[[nodiscard]] QJsonObject runRequest(Channel& service, const QByteArray& line);

} // namespace skrim
