// The foundation's other readers of outside text: base64, hexadecimal, percent-encoding and query strings, cipher
// texts of any length, dates by pattern, and property lists in either form.
//
// Input: one byte that chooses, then UTF-8 text (raw bytes for the ciphers).

#include "app/Common/Foundation/Cipher.h"
#include "app/Common/Foundation/Dates.h"
#include "app/Common/Foundation/PropertyList.h"
#include "tests/fuzz/FuzzCheck.h"

#include <QTimeZone>

namespace {

using namespace skrim;

enum class Door { Base64, Hexadecimal, Url, Cipher, Date, PropertyList };

void readCipherText(const QByteArray& bytes)
{
    for (const CryptAlgorithm algorithm : {CryptAlgorithm::AES, CryptAlgorithm::DES, CryptAlgorithm::TripleDES,
                                           CryptAlgorithm::CAST, CryptAlgorithm::RC4})
        (void)jn_CCCryptData(bytes, algorithm, CryptOperation::Decrypt, "key", bytes.left(8));
    if (const std::optional<QByteArray> plain = jn_decryptedWithAESUsingKey(bytes, "key"))
        FUZZ_CHECK(jn_encryptedWithAESUsingKey(*plain, "key") == bytes);
}

void readDate(const QString& text)
{
    if (const std::optional<QDateTime> date = jn_dateWithISOFormatString(text))
        FUZZ_CHECK(jn_dateWithISOFormatString(jn_stringWithISOFormat(*date)) == date);
    (void)jn_dateWithString(text, "yyyy-MM-dd HH:mm", QTimeZone("Asia/Shanghai"), "zh_CN");
    const QDateTime sometime(QDate(2024, 6, 1), QTime(12, 0), QTimeZone("Asia/Shanghai"));
    (void)jn_stringWithFormat(sometime, text); // the text as a pattern
}

/// What is read is written in both forms alike, unless it holds what no property list can (a number that is not
/// finite).
void readPropertyListBytes(const QByteArray& bytes)
{
    const std::optional<QVariant> root = readPropertyList(bytes);
    if (!root)
        return;
    if (const std::optional<QByteArray> binary = binaryPropertyList(*root))
        FUZZ_CHECK(readPropertyList(*binary) == root);
    if (const std::optional<QString> xml = xmlPropertyList(*root))
        FUZZ_CHECK(readPropertyList(xml->toUtf8()).has_value());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const QString text = QString::fromUtf8(bytes);
    switch (Door(data[0] % 6)) {
    case Door::Base64:
        if (const std::optional<QByteArray> decoded = jn_dataWithBase64EncodedString(text))
            FUZZ_CHECK(jn_dataWithBase64EncodedString(jn_base64EncodedStringWithWrapWidth(*decoded, 76)) == decoded);
        (void)jn_stringWithBase64EncodedString(text);
        break;
    case Door::Hexadecimal:
        if (const std::optional<QByteArray> decoded = jn_dataWithHexString(text))
            FUZZ_CHECK(decoded->size() <= text.size() / 2);
        // Written by either hexadecimal form, any bytes read back as they were.
        if (!bytes.isEmpty()) {
            FUZZ_CHECK(jn_dataWithHexString(jn_hexString(bytes)) == bytes);
            FUZZ_CHECK(jn_dataWithHexString(jn_APNSToken(bytes)) == bytes);
        }
        break;
    case Door::Url:
        if (const std::optional<QString> decoded = jn_urlDecode(text))
            FUZZ_CHECK(jn_urlDecode(jn_urlEncode(*decoded)) == decoded);
        (void)jn_dictionaryFromURLParameters(text);
        break;
    case Door::Cipher:
        readCipherText(bytes);
        break;
    case Door::Date:
        readDate(text);
        break;
    case Door::PropertyList:
        readPropertyListBytes(bytes);
        break;
    }
    return 0;
}
