#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

/// Message digests, keyed digests and the CRC-32 checksum of bytes, or of a text's UTF-8 bytes, as raw bytes or as
/// lower-case hexadecimal text. Stateless; any thread.
namespace skrim {

enum class Digest { MD2, MD4, MD5, SHA1, SHA224, SHA256, SHA384, SHA512 };

QByteArray digestData(Digest digest, QByteArrayView data);

/// The numbering that stored settings and callers use.
enum class HmacAlgorithm : quint32 { SHA1 = 0, MD5 = 1, SHA256 = 2, SHA384 = 3, SHA512 = 4, SHA224 = 5 };

/// The key is the key text's UTF-8 bytes up to its first NUL character. Nothing for an algorithm beyond SHA224.
std::optional<QString> jn_hmacStringUsingAlg(QByteArrayView data, HmacAlgorithm algorithm, const QString& key);

/// Every byte of the key counts, NUL bytes included.
std::optional<QByteArray> jn_hmacDataUsingAlg(QByteArrayView data, HmacAlgorithm algorithm, QByteArrayView key);

/// zlib's CRC-32, the checksum of gzip and PNG.
quint32 jn_crc32(QByteArrayView data);
inline quint32 jn_crc32(QStringView text)
{
    return jn_crc32(text.toUtf8());
}

/// Eight hexadecimal digits.
QString jn_crc32String(QByteArrayView data);
inline QString jn_crc32String(QStringView text)
{
    return jn_crc32String(text.toUtf8());
}

// The named members, one line each. A text's forms digest its UTF-8 bytes.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define SKRIM_DIGEST_MEMBERS(NAME)                                                                                     \
    inline QByteArray jn_##NAME##Data(QByteArrayView data)                                                             \
    {                                                                                                                  \
        return digestData(Digest::NAME, data);                                                                         \
    }                                                                                                                  \
    inline QByteArray jn_##NAME##Data(QStringView text)                                                                \
    {                                                                                                                  \
        return digestData(Digest::NAME, text.toUtf8());                                                                \
    }                                                                                                                  \
    inline QString jn_##NAME##String(QByteArrayView data)                                                              \
    {                                                                                                                  \
        return QString::fromLatin1(jn_##NAME##Data(data).toHex());                                                     \
    }                                                                                                                  \
    inline QString jn_##NAME##String(QStringView text)                                                                 \
    {                                                                                                                  \
        return QString::fromLatin1(jn_##NAME##Data(text).toHex());                                                     \
    }

#define SKRIM_HMAC_MEMBERS(NAME)                                                                                       \
    inline QString jn_hmac##NAME##StringWithKey(QByteArrayView data, const QString& key)                               \
    {                                                                                                                  \
        return *jn_hmacStringUsingAlg(data, HmacAlgorithm::NAME, key);                                                 \
    }                                                                                                                  \
    inline QString jn_hmac##NAME##StringWithKey(QStringView text, const QString& key)                                  \
    {                                                                                                                  \
        return *jn_hmacStringUsingAlg(text.toUtf8(), HmacAlgorithm::NAME, key);                                        \
    }                                                                                                                  \
    inline QByteArray jn_hmac##NAME##DataWithKey(QByteArrayView data, QByteArrayView key)                              \
    {                                                                                                                  \
        return *jn_hmacDataUsingAlg(data, HmacAlgorithm::NAME, key);                                                   \
    }                                                                                                                  \
    inline QByteArray jn_hmac##NAME##DataWithKey(QStringView text, QByteArrayView key)                                 \
    {                                                                                                                  \
        return *jn_hmacDataUsingAlg(text.toUtf8(), HmacAlgorithm::NAME, key);                                          \
    }
// NOLINTEND(bugprone-macro-parentheses)

SKRIM_DIGEST_MEMBERS(MD2)
SKRIM_DIGEST_MEMBERS(MD4)
SKRIM_DIGEST_MEMBERS(MD5)
SKRIM_DIGEST_MEMBERS(SHA1)
SKRIM_DIGEST_MEMBERS(SHA224)
SKRIM_DIGEST_MEMBERS(SHA256)
SKRIM_DIGEST_MEMBERS(SHA384)
SKRIM_DIGEST_MEMBERS(SHA512)

SKRIM_HMAC_MEMBERS(MD5)
SKRIM_HMAC_MEMBERS(SHA1)
SKRIM_HMAC_MEMBERS(SHA224)
SKRIM_HMAC_MEMBERS(SHA256)
SKRIM_HMAC_MEMBERS(SHA384)
SKRIM_HMAC_MEMBERS(SHA512)

#undef SKRIM_DIGEST_MEMBERS
#undef SKRIM_HMAC_MEMBERS

} // namespace skrim
