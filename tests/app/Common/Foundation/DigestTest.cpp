#include "app/Common/Foundation/Digest.h"

#include "tests/support/QtSupport.h"

namespace skrim::test {
namespace {

const QByteArray kAlphabet = "abcdefghijklmnopqrstuvwxyz";
const QByteArray kAlphanumerics = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
const QByteArray kEightyDigits = QByteArray("1234567890").repeated(8);
const QByteArray kFips448 = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";
const QByteArray kFips896 =
    "abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrs"
    "mnopqrstnopqrstu";

struct DigestCase {
    Digest digest;
    QByteArray message;
    const char* hex;
};

// RFC 1319, 1320 and 1321 (their test suites) and the examples of FIPS 180-4.
const DigestCase kDigestCases[] = {
    {Digest::MD2, "", "8350e5a3e24c153df2275c9f80692773"},
    {Digest::MD2, "abc", "da853b0d3f88d99b30283a69e6ded6bb"},
    {Digest::MD2, "message digest", "ab4f496bfb2a530b219ff33031fe06b0"},
    {Digest::MD2, kAlphabet, "4e8ddff3650292ab5a4108c3aa47940b"},
    {Digest::MD2, kAlphanumerics, "da33def2a42df13975352846c30338cd"},
    {Digest::MD2, kEightyDigits, "d5976f79d83d3a0dc9806c3c66f3efd8"},
    {Digest::MD4, "", "31d6cfe0d16ae931b73c59d7e0c089c0"},
    {Digest::MD4, "abc", "a448017aaf21d8525fc10ae87aa6729d"},
    {Digest::MD4, "message digest", "d9130a8164549fe818874806e1c7014b"},
    {Digest::MD4, kAlphanumerics, "043f8582f241db351ce627e153e7f0e4"},
    {Digest::MD4, kEightyDigits, "e33b4ddc9c38f2199c3e7b164fcc0536"},
    {Digest::MD5, "", "d41d8cd98f00b204e9800998ecf8427e"},
    {Digest::MD5, "abc", "900150983cd24fb0d6963f7d28e17f72"},
    {Digest::MD5, "message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {Digest::MD5, kAlphanumerics, "d174ab98d277d9f5a5611c2c9f419d9f"},
    {Digest::MD5, kEightyDigits, "57edf4a22be3c955ac49da2e2107b67a"},
    {Digest::SHA1, "abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
    {Digest::SHA1, kFips448, "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
    {Digest::SHA224, "abc", "23097d223405d8228642a477bda255b32aadbce4bda0b3f7e36c9da7"},
    {Digest::SHA224, kFips448, "75388b16512776cc5dba5da1fd890150b0c6455cb4f58b1952522525"},
    {Digest::SHA256, "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
    {Digest::SHA256, kFips448, "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    {Digest::SHA384, "abc",
     "cb00753f45a35e8bb5a03d699ac65007272c32ab0eded1631a8b605a43ff5bed8086072ba1e7cc2358baeca134c825a7"},
    {Digest::SHA384, kFips896,
     "09330c33f71147e83d192fc782cd1b4753111b173b3b05d22fa08086e3b0f712fcc7c71a557e2db966c3e9fa91746039"},
    {Digest::SHA512, "abc",
     "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2"
     "a9"
     "ac94fa54ca49f"},
    {Digest::SHA512, kFips896,
     "8e959b75dae313da8cf4f72814fc143f8f7779c6eb9f7fa17299aeadb6889018501d289e4900f7e4331b99dec4b5433ac7d329eeb6dd265"
     "45e96e55b874be909"},
};

TEST(Digests, MatchThePublishedVectors)
{
    for (const auto& [digest, message, hex] : kDigestCases)
        EXPECT_EQ(digestData(digest, message).toHex(), hex) << int(digest) << " of " << message.toStdString();
}

TEST(Digests, NamedMembersHashBytesAndTextsAlike)
{
    EXPECT_EQ(jn_MD2String(QByteArrayView("abc")), "da853b0d3f88d99b30283a69e6ded6bb");
    EXPECT_EQ(jn_MD4Data(QByteArrayView("abc")).toHex(), "a448017aaf21d8525fc10ae87aa6729d");
    EXPECT_EQ(jn_SHA1String(QString("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(jn_SHA512String(QString()).size(), 128);
    EXPECT_EQ(jn_SHA224Data(QString("abc")).size(), 28);
    // A text is hashed as its UTF-8 bytes.
    EXPECT_EQ(jn_MD5String(QString("中")), jn_MD5String(QByteArrayView("\xE4\xB8\xAD")));
    EXPECT_EQ(jn_SHA256String(QString("中")), jn_SHA256Data(QByteArrayView("\xE4\xB8\xAD")).toHex());
    EXPECT_EQ(jn_SHA384String(QString("abc")), digestData(Digest::SHA384, "abc").toHex());
}

struct HmacCase {
    HmacAlgorithm algorithm;
    QByteArray key;
    QByteArray message;
    const char* hex;
};

const QByteArray kJefe = "Jefe";
const QByteArray kJefeMessage = "what do ya want for nothing?";

// RFC 2202 for MD5 and SHA-1, RFC 4231 for the SHA-2 family: test cases 1, 2 and 6.
const HmacCase kHmacCases[] = {
    {HmacAlgorithm::MD5, QByteArray(16, 0x0b), "Hi There", "9294727a3638bb1c13f48ef8158bfc9d"},
    {HmacAlgorithm::MD5, kJefe, kJefeMessage, "750c783e6ab0b503eaa86e310a5db738"},
    {HmacAlgorithm::SHA1, QByteArray(20, 0x0b), "Hi There", "b617318655057264e28bc0b6fb378c8ef146be00"},
    {HmacAlgorithm::SHA1, kJefe, kJefeMessage, "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79"},
    {HmacAlgorithm::SHA224, QByteArray(20, 0x0b), "Hi There",
     "896fb1128abbdf196832107cd49df33f47b4b1169912ba4f53684b22"},
    {HmacAlgorithm::SHA224, kJefe, kJefeMessage, "a30e01098bc6dbbf45690f3a7e9e6d0f8bbea2a39e6148008fd05e44"},
    {HmacAlgorithm::SHA256, QByteArray(20, 0x0b), "Hi There",
     "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
    {HmacAlgorithm::SHA256, kJefe, kJefeMessage, "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
    {HmacAlgorithm::SHA256, QByteArray(131, char(0xaa)), "Test Using Larger Than Block-Size Key - Hash Key First",
     "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
    {HmacAlgorithm::SHA384, QByteArray(20, 0x0b), "Hi There",
     "afd03944d84895626b0825f4ab46907f15f9dadbe4101ec682aa034c7cebc59cfaea9ea9076ede7f4af152e8b2fa9cb6"},
    {HmacAlgorithm::SHA384, kJefe, kJefeMessage,
     "af45d2e376484031617f78d2b58a6b1b9c7ef464f5a01b47e42ec3736322445e8e2240ca5e69e2c78b3239ecfab21649"},
    {HmacAlgorithm::SHA512, QByteArray(20, 0x0b), "Hi There",
     "87aa7cdea5ef619d4ff0b4241a1d6cb02379f4e2ce4ec2787ad0b30545e17cdedaa833b7d6b8a702038b274eaea3f4e4be9d914eeb61f170"
     "2e696c203a126854"},
    {HmacAlgorithm::SHA512, kJefe, kJefeMessage,
     "164b7a7bfcf819e2e395fbe73b56e0a387bd64222e831fd610270cd7ea2505549758bf75c05a994a6d034f65f8f0e6fdcaeab1a34d4a6b4b"
     "636e070a38bce737"},
};

TEST(Hmacs, MatchThePublishedVectors)
{
    for (const auto& [algorithm, key, message, hex] : kHmacCases) {
        EXPECT_EQ(jn_hmacDataUsingAlg(message, algorithm, key).value_or("none").toHex(), hex) << int(algorithm);
        if (!key.startsWith(char(0xaa))) { // a text key must be UTF-8
            EXPECT_EQ(jn_hmacStringUsingAlg(message, algorithm, QString::fromUtf8(key)), hex) << int(algorithm);
        }
    }
    // Of no key over no bytes, by Python's hmac module.
    EXPECT_EQ(jn_hmacSHA256DataWithKey(QByteArrayView(""), QByteArrayView()).toHex(),
              "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad");
    EXPECT_FALSE(jn_hmacStringUsingAlg("abc", HmacAlgorithm(6), "key"));
    EXPECT_FALSE(jn_hmacDataUsingAlg("abc", HmacAlgorithm(6), "key"));
}

TEST(Hmacs, NamedMembersAndTheirKeys)
{
    const QString text = "what do ya want for nothing?";
    EXPECT_EQ(jn_hmacMD5StringWithKey(text, "Jefe"), "750c783e6ab0b503eaa86e310a5db738");
    EXPECT_EQ(jn_hmacSHA1DataWithKey(text, "Jefe").toHex(), "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
    EXPECT_EQ(jn_hmacSHA224StringWithKey(kJefeMessage, "Jefe"),
              "a30e01098bc6dbbf45690f3a7e9e6d0f8bbea2a39e6148008fd05e44");
    EXPECT_EQ(jn_hmacSHA256StringWithKey(text, "Jefe"), jn_hmacSHA256DataWithKey(text, "Jefe").toHex());
    EXPECT_EQ(jn_hmacSHA384DataWithKey(kJefeMessage, "Jefe").size(), 48);
    EXPECT_EQ(jn_hmacSHA512StringWithKey(text, "Jefe").size(), 128);
    // A key text ends at its first NUL; key bytes do not.
    const QString cutKey = QString("Je") + QChar(0) + "fe";
    EXPECT_EQ(jn_hmacSHA256StringWithKey(text, cutKey), jn_hmacSHA256DataWithKey(text, "Je").toHex());
    EXPECT_NE(jn_hmacSHA256DataWithKey(text, QByteArrayView("Je\0fe", 5)), jn_hmacSHA256DataWithKey(text, "Je"));
}

TEST(Checksum, IsZlibsCrc32)
{
    // The check value of CRC-32 and that of the pangram, by Python's zlib module.
    EXPECT_EQ(jn_crc32(QByteArrayView("123456789")), 0xcbf43926u);
    EXPECT_EQ(jn_crc32String(QString("The quick brown fox jumps over the lazy dog")), "414fa339");
    EXPECT_EQ(jn_crc32(QByteArrayView()), 0u);
    EXPECT_EQ(jn_crc32String(QString()), "00000000");
    EXPECT_EQ(jn_crc32(QString("中")), jn_crc32(QByteArrayView("\xE4\xB8\xAD")));
}

} // namespace
} // namespace skrim::test
