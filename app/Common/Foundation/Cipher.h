#pragma once

#include "app/Common/Foundation/Encoding.h"

#include <optional>

/// The symmetric ciphers of stored data, always with PKCS#7 padding: ECB without an IV, which the pages' identity
/// records and the stored login are enciphered in, and CBC with one. Stateless; any thread.
namespace skrim {

/// The numbering that stored data and callers use.
enum class CryptAlgorithm : quint32 { AES = 0, DES = 1, TripleDES = 2, CAST = 3, RC4 = 4 };
enum class CryptOperation : quint32 { Encrypt = 0, Decrypt = 1 };

/// The key text's UTF-8 bytes are fixed to the algorithm's length with zeros or by cutting: AES 16, 24 or 32 bytes
/// (the next that holds them), DES 8, 3DES 24 (three keys), CAST 5 to 16, RC4 up to 512. The IV is likewise fixed to
/// the key's length and its first block used. RC4, a stream cipher, takes no IV and no padding. Nothing when the
/// cipher fails: a wrong key, a cipher text that is not whole blocks, broken padding, an unknown algorithm.
[[nodiscard]] std::optional<QByteArray> jn_CCCryptData(QByteArrayView data, CryptAlgorithm algorithm,
                                                       CryptOperation operation, const QString& key,
                                                       const std::optional<QByteArray>& iv = {});

// Between bytes and bytes, and between a text and one line of base64.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define SKRIM_CIPHER_MEMBERS(NAME)                                                                                     \
    [[nodiscard]] std::optional<QByteArray> jn_encryptedWith##NAME##UsingKey(                                          \
        QByteArrayView data, const QString& key, const std::optional<QByteArray>& iv = {});                            \
    [[nodiscard]] std::optional<QByteArray> jn_decryptedWith##NAME##UsingKey(                                          \
        QByteArrayView data, const QString& key, const std::optional<QByteArray>& iv = {});                            \
    [[nodiscard]] std::optional<QString> jn_encryptedWith##NAME##UsingKey(QStringView text, const QString& key,        \
                                                                          const std::optional<QByteArray>& iv = {});   \
    [[nodiscard]] std::optional<QString> jn_decryptedWith##NAME##UsingKey(QStringView base64, const QString& key,      \
                                                                          const std::optional<QByteArray>& iv = {});
// NOLINTEND(bugprone-macro-parentheses)

SKRIM_CIPHER_MEMBERS(AES)
SKRIM_CIPHER_MEMBERS(DES)
SKRIM_CIPHER_MEMBERS(3DES)

#undef SKRIM_CIPHER_MEMBERS

} // namespace skrim
