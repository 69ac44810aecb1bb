#pragma once

#include <QString>

#include <optional>

/// The cipher and the text encodings of stored data. Stateless.
namespace skrim {

/// AES with PKCS#7 padding: ECB without an IV, which the pages' identity records are stored in, and CBC with one.
/// The key's UTF-8 bytes are padded with zeros to 16, 24 or 32 bytes, or cut to 32. Nothing when the cipher fails.
std::optional<QByteArray> jn_encryptedWithAESUsingKey(const QByteArray& data, const QString& key,
                                                      const std::optional<QByteArray>& iv = {});
std::optional<QByteArray> jn_decryptedWithAESUsingKey(const QByteArray& data, const QString& key,
                                                      const std::optional<QByteArray>& iv = {});

/// The same between a text and one line of base64.
std::optional<QString> jn_encryptedWithAESUsingKey(const QString& text, const QString& key,
                                                   const std::optional<QByteArray>& iv = {});
std::optional<QString> jn_decryptedWithAESUsingKey(const QString& base64, const QString& key,
                                                   const std::optional<QByteArray>& iv = {});

QString jn_base64EncodedString(const QByteArray& data);

/// Lines of the width, rounded down to a multiple of 4, joined by CR LF. A width under 4 gives one line.
QString jn_base64EncodedStringWithWrapWidth(const QByteArray& data, qsizetype width);

/// Foreign characters are skipped. Nothing when no byte comes out.
std::optional<QByteArray> jn_dataWithBase64EncodedString(const QString& base64);

/// Nothing when the bytes are not UTF-8.
std::optional<QString> jn_UTF8String(const QByteArray& data);

/// Percent-encodes all but ASCII letters, digits and "-._~".
QString jn_encode(const QString& text);

} // namespace skrim
