#include "app/Common/Foundation/Cipher.h"

#include <QStringDecoder>
#include <QStringList>
#include <openssl/evp.h>

#include <memory>

namespace skrim {
namespace {

constexpr int kAesBlockBytes = 16;

enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* bytesOf(const QByteArray& data)
{
    return reinterpret_cast<const unsigned char*>(data.constData());
}

std::optional<QByteArray> runAes(Direction direction, const QByteArray& input, const QString& keyText,
                                 const std::optional<QByteArray>& iv)
{
    const QByteArray material = keyText.toUtf8();
    const int keyBytes = material.size() <= 16 ? 16 : material.size() <= 24 ? 24 : 32;
    const QByteArray key = material.leftJustified(keyBytes, '\0', true);
    const QByteArray ivBlock = iv.value_or(QByteArray()).leftJustified(kAesBlockBytes, '\0', true);
    const QByteArray name = "aes-" + QByteArray::number(keyBytes * 8) + (iv ? "-cbc" : "-ecb");

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    QByteArray output(input.size() + kAesBlockBytes, Qt::Uninitialized);
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int bodyBytes = 0;
    int tailBytes = 0;
    if (!EVP_CipherInit_ex(context.get(), EVP_get_cipherbyname(name.constData()), nullptr, bytesOf(key),
                           bytesOf(ivBlock), int(direction)) ||
        !EVP_CipherUpdate(context.get(), out, &bodyBytes, bytesOf(input), int(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), out + bodyBytes, &tailBytes))
        return std::nullopt;
    return output.left(bodyBytes + tailBytes);
}

} // namespace

std::optional<QByteArray> jn_encryptedWithAESUsingKey(const QByteArray& data, const QString& key,
                                                      const std::optional<QByteArray>& iv)
{
    return runAes(Direction::Encrypt, data, key, iv);
}

std::optional<QByteArray> jn_decryptedWithAESUsingKey(const QByteArray& data, const QString& key,
                                                      const std::optional<QByteArray>& iv)
{
    return runAes(Direction::Decrypt, data, key, iv);
}

std::optional<QString> jn_encryptedWithAESUsingKey(const QString& text, const QString& key,
                                                   const std::optional<QByteArray>& iv)
{
    const auto data = jn_encryptedWithAESUsingKey(text.toUtf8(), key, iv);
    return data ? std::optional(jn_base64EncodedString(*data)) : std::nullopt;
}

std::optional<QString> jn_decryptedWithAESUsingKey(const QString& base64, const QString& key,
                                                   const std::optional<QByteArray>& iv)
{
    const auto data = jn_dataWithBase64EncodedString(base64);
    const auto plain = data ? jn_decryptedWithAESUsingKey(*data, key, iv) : std::nullopt;
    return plain ? jn_UTF8String(*plain) : std::nullopt;
}

QString jn_base64EncodedString(const QByteArray& data)
{
    return QString::fromLatin1(data.toBase64());
}

QString jn_base64EncodedStringWithWrapWidth(const QByteArray& data, qsizetype width)
{
    QString line = jn_base64EncodedString(data);
    const qsizetype chunk = width / 4 * 4;
    if (chunk <= 0 || width >= line.size())
        return line;
    QStringList lines;
    for (qsizetype start = 0; start < line.size(); start += chunk)
        lines << line.mid(start, chunk);
    return lines.join("\r\n");
}

std::optional<QByteArray> jn_dataWithBase64EncodedString(const QString& base64)
{
    const QByteArray data = QByteArray::fromBase64(base64.toLatin1());
    return data.isEmpty() ? std::nullopt : std::optional(data);
}

std::optional<QString> jn_UTF8String(const QByteArray& data)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(data);
    return decoder.hasError() ? std::nullopt : std::optional(text);
}

QString jn_encode(const QString& text)
{
    return QString::fromLatin1(text.toUtf8().toPercentEncoding());
}

} // namespace skrim
