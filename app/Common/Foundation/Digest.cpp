#include "app/Common/Foundation/Digest.h"

#include "app/Common/Foundation/CryptoLibrary.h"

#include <nettle/md2.h>
#include <openssl/evp.h>
#include <openssl/params.h>
#include <zlib.h>

#include <memory>

namespace skrim {
namespace {

/// OpenSSL's names. MD2 is in no OpenSSL build of Debian, so nettle computes it.
const char* openSslName(Digest digest)
{
    switch (digest) {
    case Digest::MD2:
        return nullptr;
    case Digest::MD4:
        return "MD4";
    case Digest::MD5:
        return "MD5";
    case Digest::SHA1:
        return "SHA1";
    case Digest::SHA224:
        return "SHA224";
    case Digest::SHA256:
        return "SHA256";
    case Digest::SHA384:
        return "SHA384";
    case Digest::SHA512:
        return "SHA512";
    }
    return nullptr;
}

std::optional<Digest> hmacDigest(HmacAlgorithm algorithm)
{
    switch (algorithm) {
    case HmacAlgorithm::SHA1:
        return Digest::SHA1;
    case HmacAlgorithm::MD5:
        return Digest::MD5;
    case HmacAlgorithm::SHA256:
        return Digest::SHA256;
    case HmacAlgorithm::SHA384:
        return Digest::SHA384;
    case HmacAlgorithm::SHA512:
        return Digest::SHA512;
    case HmacAlgorithm::SHA224:
        return Digest::SHA224;
    }
    return std::nullopt;
}

const unsigned char* bytesOf(QByteArrayView data)
{
    return reinterpret_cast<const unsigned char*>(data.data());
}

QByteArray md2(QByteArrayView data)
{
    md2_ctx context;
    md2_init(&context);
    md2_update(&context, size_t(data.size()), bytesOf(data));
    QByteArray digest(MD2_DIGEST_SIZE, Qt::Uninitialized);
    md2_digest(&context, MD2_DIGEST_SIZE, reinterpret_cast<uint8_t*>(digest.data()));
    return digest;
}

QByteArray hmac(Digest digest, QByteArrayView data, QByteArrayView key)
{
    QByteArray result(EVP_MAX_MD_SIZE, Qt::Uninitialized);
    size_t resultBytes = 0;
    // An empty key still needs an address: OpenSSL takes a null key for none at all.
    const unsigned char noKey = 0;
    if (!EVP_Q_mac(cryptoLibrary(), "HMAC", nullptr, openSslName(digest), nullptr,
                   key.isEmpty() ? &noKey : bytesOf(key), size_t(key.size()), bytesOf(data), size_t(data.size()),
                   reinterpret_cast<unsigned char*>(result.data()), size_t(result.size()), &resultBytes))
        return {};
    result.truncate(qsizetype(resultBytes));
    return result;
}

} // namespace

QByteArray digestData(Digest digest, QByteArrayView data)
{
    if (digest == Digest::MD2)
        return md2(data);
    const std::unique_ptr<EVP_MD, decltype(&EVP_MD_free)> type(
        EVP_MD_fetch(cryptoLibrary(), openSslName(digest), nullptr), EVP_MD_free);
    QByteArray result(EVP_MAX_MD_SIZE, Qt::Uninitialized);
    unsigned int resultBytes = 0;
    if (!type || !EVP_Digest(data.data(), size_t(data.size()), reinterpret_cast<unsigned char*>(result.data()),
                             &resultBytes, type.get(), nullptr))
        return {};
    result.truncate(qsizetype(resultBytes));
    return result;
}

std::optional<QString> jn_hmacStringUsingAlg(QByteArrayView data, HmacAlgorithm algorithm, const QString& key)
{
    // Read as a C string, which ends at the first NUL.
    const QByteArray keyBytes(key.toUtf8().constData());
    const auto result = jn_hmacDataUsingAlg(data, algorithm, keyBytes);
    return result ? std::optional(QString::fromLatin1(result->toHex())) : std::nullopt;
}

std::optional<QByteArray> jn_hmacDataUsingAlg(QByteArrayView data, HmacAlgorithm algorithm, QByteArrayView key)
{
    const std::optional<Digest> digest = hmacDigest(algorithm);
    return digest ? std::optional(hmac(*digest, data, key)) : std::nullopt;
}

quint32 jn_crc32(QByteArrayView data)
{
    return quint32(crc32_z(0, bytesOf(data), size_t(data.size())));
}

QString jn_crc32String(QByteArrayView data)
{
    return QString::asprintf("%08x", jn_crc32(data));
}

} // namespace skrim
