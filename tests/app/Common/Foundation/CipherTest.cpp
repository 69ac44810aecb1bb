#include "app/Common/Foundation/Cipher.h"

#include "tests/support/QtSupport.h"

namespace skrim::test {
namespace {

struct CipherCase {
    CryptAlgorithm algorithm;
    QString key;
    std::optional<QByteArray> iv;
    const char* base64;
};

// From `openssl enc -<cipher> -K <the key as fixed here> [-iv <the IV as fixed here>] -base64` over "page 页", whose
// 8 bytes become one block and one of padding.
const CipherCase kOpenSslCases[] = {
    {CryptAlgorithm::AES, "key", {}, "ubIYE7KGnRtighcdAzldbA=="},
    {CryptAlgorithm::AES, "12345678901234567", {}, "MK2L2uIyPneF4oHalo5z7A=="},
    {CryptAlgorithm::AES, "123456789012345678901234567890", {}, "T4bA+BOdVthdF7EMhcMGtw=="},
    {CryptAlgorithm::AES, "123456789012345678901234567890", "iv", "K5qUpmxRaku2P7NPnwxlBQ=="},
    {CryptAlgorithm::DES, "10bytekey!", {}, "Ryd7mPQxj8/Rc83PIsftSw=="},
    {CryptAlgorithm::DES, "10bytekey!", "12345678abc", "RPvNshlOq686T5ZDg98NyQ=="},
    {CryptAlgorithm::TripleDES, "10bytekey!", {}, "/6J+Z1pclHSXbf8YFWsU+Q=="},
    {CryptAlgorithm::TripleDES, "10bytekey!", "12345678abc", "kQupwbhw+ZXvBnXhOxqIAQ=="},
};

TEST(Ciphers, MatchOpenSslsCommandAndRoundTrip)
{
    const QByteArray plain = "page 页";
    for (const auto& [algorithm, key, iv, base64] : kOpenSslCases) {
        const auto cipherText = jn_CCCryptData(plain, algorithm, CryptOperation::Encrypt, key, iv);
        ASSERT_TRUE(cipherText) << int(algorithm) << " " << key.toStdString();
        EXPECT_EQ(cipherText->toBase64(), base64) << int(algorithm) << " " << key.toStdString();
        EXPECT_EQ(jn_CCCryptData(*cipherText, algorithm, CryptOperation::Decrypt, key, iv), plain);
    }
}

TEST(Ciphers, MatchTheStandardsVectors)
{
    const auto firstBlock = [](CryptAlgorithm algorithm, const QString& key, const char* plainHex) {
        const auto out = jn_CCCryptData(QByteArray::fromHex(plainHex), algorithm, CryptOperation::Encrypt, key);
        return out.value_or(QByteArray()).left(8).toHex();
    };
    const QString ones(8, QChar(1));
    // The DES known-answer tables (NBS SP 500-20): key 01…01, one plaintext bit. 3DES of three equal keys is DES, and
    // 01…01 followed by its zero padding is such a key, the parity bits aside.
    EXPECT_EQ(firstBlock(CryptAlgorithm::DES, ones, "95f8a5e5dd31d900"), "8000000000000000");
    EXPECT_EQ(firstBlock(CryptAlgorithm::DES, ones + "cut", "dd7f121ca5015619"), "4000000000000000");
    EXPECT_EQ(firstBlock(CryptAlgorithm::TripleDES, ones, "95f8a5e5dd31d900"), "8000000000000000");
    // RFC 2144, B.1: the 80- and 40-bit keys, whose bytes are all below 0x80 and so a text's.
    const QString key80 = QString::fromLatin1(QByteArray::fromHex("01234567123456782345"));
    EXPECT_EQ(firstBlock(CryptAlgorithm::CAST, key80, "0123456789abcdef"), "eb6a711a2c02271b");
    EXPECT_EQ(firstBlock(CryptAlgorithm::CAST, key80.left(5), "0123456789abcdef"), "7ac816d16e9b302e");
    // The widely published RC4 examples: a stream, no padding.
    for (const auto& [key, plain, hex] :
         {std::tuple<QString, QByteArray, QByteArray>{"Key", "Plaintext", "bbf316e8d940af0ad3"},
          {"Wiki", "pedia", "1021bf0420"},
          {"Secret", "Attack at dawn", "45a01f645fc35b383552544b9bf5"}})
        EXPECT_EQ(jn_CCCryptData(plain, CryptAlgorithm::RC4, CryptOperation::Encrypt, key).value_or("").toHex(), hex);
}

TEST(Ciphers, KeyAndIvLengths)
{
    const QByteArray plain = "sixteen bytes!!!";
    const auto encrypt = [&](CryptAlgorithm algorithm, const QString& key, const std::optional<QByteArray>& iv = {}) {
        return jn_CCCryptData(plain, algorithm, CryptOperation::Encrypt, key, iv).value_or("failed");
    };
    // Keys are padded with zeros or cut; IVs likewise, to the key's length, of which the first block counts.
    EXPECT_EQ(encrypt(CryptAlgorithm::AES, ""), encrypt(CryptAlgorithm::AES, QString(16, QChar(0))));
    EXPECT_EQ(encrypt(CryptAlgorithm::AES, "17 bytes of a key"),
              encrypt(CryptAlgorithm::AES, "17 bytes of a key" + QString(7, QChar(0))));
    EXPECT_EQ(encrypt(CryptAlgorithm::DES, "ten bytes!"), encrypt(CryptAlgorithm::DES, "ten byte"));
    EXPECT_EQ(encrypt(CryptAlgorithm::TripleDES, "ten bytes!"),
              encrypt(CryptAlgorithm::TripleDES, "ten bytes!" + QString(14, QChar(0))));
    EXPECT_EQ(encrypt(CryptAlgorithm::AES, "key", "iv"),
              encrypt(CryptAlgorithm::AES, "key", QByteArray("iv").leftJustified(16, 0)));
    EXPECT_EQ(encrypt(CryptAlgorithm::AES, "key", QByteArray(40, 'v')),
              encrypt(CryptAlgorithm::AES, "key", QByteArray(16, 'v')));
    EXPECT_NE(encrypt(CryptAlgorithm::AES, "key", QByteArray()), encrypt(CryptAlgorithm::AES, "key"));
    EXPECT_EQ(encrypt(CryptAlgorithm::AES, "key").size(), 32);
}

TEST(Ciphers, FailuresGiveNothing)
{
    const auto decrypt = [](QByteArrayView data, CryptAlgorithm algorithm, const QString& key) {
        return jn_CCCryptData(data, algorithm, CryptOperation::Decrypt, key);
    };
    const QByteArray sealed = *jn_encryptedWithAESUsingKey(QByteArrayView("secret"), "key");
    EXPECT_FALSE(decrypt(sealed.left(15), CryptAlgorithm::AES, "key")); // not whole blocks
    EXPECT_FALSE(decrypt(sealed + "x", CryptAlgorithm::AES, "key"));
    EXPECT_FALSE(decrypt(sealed, CryptAlgorithm::AES, "another key")); // broken padding
    EXPECT_FALSE(decrypt("", CryptAlgorithm::DES, "key"));
    EXPECT_FALSE(decrypt("1234567", CryptAlgorithm::TripleDES, "key"));
    EXPECT_FALSE(jn_CCCryptData("abc", CryptAlgorithm(9), CryptOperation::Encrypt, "key"));
    EXPECT_FALSE(jn_CCCryptData("abc", CryptAlgorithm::AES, CryptOperation(2), "key"));
    EXPECT_FALSE(jn_CCCryptData("abc", CryptAlgorithm::RC4, CryptOperation::Encrypt, ""));
}

TEST(Ciphers, TextWrappersSpeakBase64)
{
    // The empty text is one block of padding.
    EXPECT_EQ(jn_encryptedWithAESUsingKey(QString(), "key")->size(), 24);
    EXPECT_EQ(jn_decryptedWithAESUsingKey(*jn_encryptedWithAESUsingKey(QString(), "key"), "key"), "");
    for (const QString& plain : {QString("page 页"), QString(300, QChar(u'书'))}) {
        for (const std::optional<QByteArray>& iv : {std::optional<QByteArray>(), std::optional<QByteArray>("iv")}) {
            EXPECT_EQ(jn_decryptedWithAESUsingKey(*jn_encryptedWithAESUsingKey(plain, "k", iv), "k", iv), plain);
            EXPECT_EQ(jn_decryptedWithDESUsingKey(*jn_encryptedWithDESUsingKey(plain, "k", iv), "k", iv), plain);
            EXPECT_EQ(jn_decryptedWith3DESUsingKey(*jn_encryptedWith3DESUsingKey(plain, "k", iv), "k", iv), plain);
            EXPECT_EQ(
                jn_decryptedWith3DESUsingKey(*jn_encryptedWith3DESUsingKey(QByteArrayView("b"), "k", iv), "k", iv),
                "b");
        }
    }
    EXPECT_EQ(jn_encryptedWithDESUsingKey(QString("page 页"), "10bytekey!"), "Ryd7mPQxj8/Rc83PIsftSw==");
    EXPECT_EQ(jn_decryptedWith3DESUsingKey(QString("kQupwbhw+ZXvBnXhOxqIAQ=="), "10bytekey!", "12345678abc"),
              "page 页");
    // Same text, same key, no IV: the same cipher text.
    EXPECT_EQ(jn_encryptedWithAESUsingKey(QString("a"), "k"), jn_encryptedWithAESUsingKey(QString("a"), "k"));
    EXPECT_FALSE(jn_decryptedWithAESUsingKey(QString("==="), "key"));
    EXPECT_FALSE(jn_decryptedWithDESUsingKey(QString("ubIYE7KGnRtighcdAzldbA=="), "key"));
    // Deciphered bytes that are not UTF-8.
    const QByteArray latin1 = *jn_encryptedWithAESUsingKey(QByteArrayView("\xff"), "k");
    EXPECT_FALSE(jn_decryptedWithAESUsingKey(QString::fromLatin1(latin1.toBase64()), "k"));
}

} // namespace
} // namespace skrim::test
