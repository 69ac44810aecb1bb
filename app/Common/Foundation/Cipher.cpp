#include "app/Common/Foundation/Cipher.h"

#include "app/Common/Foundation/CryptoLibrary.h"

#include <openssl/evp.h>

#include <memory>

namespace skrim {
namespace {

struct CipherChoice {
    QByteArray name; ///< OpenSSL's
    qsizetype keyBytes = 0;
};

/// The key's length and the cipher, by the key material's length and whether an IV chains the blocks.
std::optional<CipherChoice> chooseCipher(CryptAlgorithm algorithm, qsizetype materialBytes, bool chained)
{
    const QByteArray mode = chained ? "-CBC" : "-ECB";
    switch (algorithm) {
    case CryptAlgorithm::AES: {
        const qsizetype keyBytes = materialBytes <= 16 ? 16 : materialBytes <= 24 ? 24 : 32;
        return CipherChoice{"AES-" + QByteArray::number(keyBytes * 8) + mode, keyBytes};
    }
    case CryptAlgorithm::DES:
        return CipherChoice{"DES" + mode, 8};
    case CryptAlgorithm::TripleDES:
        return CipherChoice{"DES-EDE3" + mode, 24};
    case CryptAlgorithm::CAST:
        return CipherChoice{"CAST5" + mode, std::clamp<qsizetype>(materialBytes, 5, 16)};
    case CryptAlgorithm::RC4:
        if (materialBytes == 0)
            return std::nullopt;
        return CipherChoice{"RC4", std::min<qsizetype>(materialBytes, 512)};
    }
    return std::nullopt;
}

const unsigned char* bytesOf(const QByteArray& data)
{
    return reinterpret_cast<const unsigned char*>(data.constData());
}

/// Cut to the key's length, then zero-padded to the block, for a key shorter than a block (CAST of 5 to 7 bytes).
QByteArray initialBlock(const std::optional<QByteArray>& iv, qsizetype keyBytes, qsizetype blockBytes)
{
    return iv.value_or(QByteArray()).left(std::min(keyBytes, blockBytes)).leftJustified(blockBytes, '\0', true);
}

} // namespace

std::optional<QByteArray> jn_CCCryptData(QByteArrayView data, CryptAlgorithm algorithm, CryptOperation operation,
                                         const QString& key, const std::optional<QByteArray>& iv)
{
    const QByteArray material = key.toUtf8();
    const std::optional<CipherChoice> choice = chooseCipher(algorithm, material.size(), iv.has_value());
    if (!choice)
        return std::nullopt;
    const std::unique_ptr<EVP_CIPHER, decltype(&EVP_CIPHER_free)> cipher(
        EVP_CIPHER_fetch(cryptoLibrary(), choice->name.constData(), nullptr), EVP_CIPHER_free);
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    if (!cipher || !context)
        return std::nullopt;

    const QByteArray fixedKey = material.leftJustified(choice->keyBytes, '\0', true);
    const QByteArray block = initialBlock(iv, choice->keyBytes, EVP_CIPHER_get_iv_length(cipher.get()));
    const int encrypt = operation == CryptOperation::Encrypt ? 1 : operation == CryptOperation::Decrypt ? 0 : -1;
    QByteArray output(data.size() + EVP_CIPHER_get_block_size(cipher.get()), Qt::Uninitialized);
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int bodyBytes = 0;
    int tailBytes = 0;
    if (encrypt < 0 || !EVP_CipherInit_ex(context.get(), cipher.get(), nullptr, nullptr, nullptr, encrypt) ||
        !EVP_CIPHER_CTX_set_key_length(context.get(), int(fixedKey.size())) ||
        !EVP_CipherInit_ex(context.get(), nullptr, nullptr, bytesOf(fixedKey),
                           block.isEmpty() ? nullptr : bytesOf(block), encrypt) ||
        !EVP_CipherUpdate(context.get(), out, &bodyBytes, reinterpret_cast<const unsigned char*>(data.data()),
                          int(data.size())) ||
        !EVP_CipherFinal_ex(context.get(), out + bodyBytes, &tailBytes))
        return std::nullopt;
    return output.left(bodyBytes + tailBytes);
}

// NOLINTBEGIN(bugprone-macro-parentheses)
#define SKRIM_CIPHER_MEMBERS(NAME, ALGORITHM)                                                                          \
    std::optional<QByteArray> jn_encryptedWith##NAME##UsingKey(QByteArrayView data, const QString& key,                \
                                                               const std::optional<QByteArray>& iv)                    \
    {                                                                                                                  \
        return jn_CCCryptData(data, ALGORITHM, CryptOperation::Encrypt, key, iv);                                      \
    }                                                                                                                  \
    std::optional<QByteArray> jn_decryptedWith##NAME##UsingKey(QByteArrayView data, const QString& key,                \
                                                               const std::optional<QByteArray>& iv)                    \
    {                                                                                                                  \
        return jn_CCCryptData(data, ALGORITHM, CryptOperation::Decrypt, key, iv);                                      \
    }                                                                                                                  \
    std::optional<QString> jn_encryptedWith##NAME##UsingKey(QStringView text, const QString& key,                      \
                                                            const std::optional<QByteArray>& iv)                       \
    {                                                                                                                  \
        const auto data = jn_CCCryptData(text.toUtf8(), ALGORITHM, CryptOperation::Encrypt, key, iv);                  \
        return data ? std::optional(jn_base64EncodedString(*data)) : std::nullopt;                                     \
    }                                                                                                                  \
    std::optional<QString> jn_decryptedWith##NAME##UsingKey(QStringView base64, const QString& key,                    \
                                                            const std::optional<QByteArray>& iv)                       \
    {                                                                                                                  \
        const auto data = jn_dataWithBase64EncodedString(base64.toString());                                           \
        const auto plain = data ? jn_CCCryptData(*data, ALGORITHM, CryptOperation::Decrypt, key, iv) : std::nullopt;   \
        return plain ? jn_UTF8String(*plain) : std::nullopt;                                                           \
    }
// NOLINTEND(bugprone-macro-parentheses)

SKRIM_CIPHER_MEMBERS(AES, CryptAlgorithm::AES)
SKRIM_CIPHER_MEMBERS(DES, CryptAlgorithm::DES)
SKRIM_CIPHER_MEMBERS(3DES, CryptAlgorithm::TripleDES)

} // namespace skrim
