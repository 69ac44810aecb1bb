#pragma once

#include <QByteArrayView>
#include <QVariant>

#include <optional>

/// The reader of the old plain-text form of property lists, which `readPropertyList` tries after the binary and the
/// XML forms. Its leaves are all texts or data. Stateless; any thread.
namespace skrim {

/// How deep lists and maps may nest in any form before the bytes count as damaged.
inline constexpr int kPropertyListMaxDepth = 512;

/// The root value of a plain-text property list in UTF-8; nothing when the text is not one or is damaged.
std::optional<QVariant> readPlainPropertyList(QByteArrayView data);

} // namespace skrim
