#include "app/Common/Foundation/Encoding.h"

#include "tests/support/QtSupport.h"

#include <QJsonArray>
#include <QJsonObject>

namespace skrim::test {
namespace {

TEST(Encodings, Base64)
{
    EXPECT_EQ(jn_dataWithBase64EncodedString("SGVs\nbG8="), "Hello");
    EXPECT_EQ(jn_dataWithBase64EncodedString(" SG Vs\r\n*bG8= "), "Hello");
    EXPECT_FALSE(jn_dataWithBase64EncodedString(""));
    EXPECT_FALSE(jn_dataWithBase64EncodedString("==="));
    EXPECT_EQ(jn_stringWithBase64EncodedString("5Lit"), "中");
    EXPECT_FALSE(jn_stringWithBase64EncodedString("/w==")); // the byte 0xFF
    EXPECT_EQ(jn_base64EncodedString(QString("中")), "5Lit");
    EXPECT_EQ(jn_base64EncodedString(QString()), "");

    const QByteArray hundred(100, 'x');
    for (const auto& [width, lines] : {std::pair<qsizetype, QList<qsizetype>>{10, QList<qsizetype>(17, 8)},
                                       {76, {76, 60}},
                                       {64, {64, 64, 8}},
                                       {0, {136}},
                                       {136, {136}},
                                       // Widths below 4 would make chunks of nothing: one line.
                                       {1, {136}},
                                       {3, {136}}}) {
        const QStringList wrapped = jn_base64EncodedStringWithWrapWidth(hundred, width).split("\r\n");
        QList<qsizetype> sizes;
        for (const QString& line : wrapped)
            sizes << line.size();
        EXPECT_EQ(sizes, lines) << width;
        EXPECT_EQ(wrapped.join(""), jn_base64EncodedString(hundred));
    }
    EXPECT_EQ(jn_base64EncodedStringWithWrapWidth("0123456789", 10), "MDEyMzQ1\r\nNjc4OQ==");
    EXPECT_EQ(jn_base64EncodedStringWithWrapWidth(QString("0123456789"), 10), "MDEyMzQ1\r\nNjc4OQ==");
}

TEST(Encodings, Hexadecimal)
{
    for (const auto& [text, bytes] : {std::pair<QString, std::optional<QByteArray>>{"0A 1b", QByteArray("\x0a\x1b")},
                                      {"abc", QByteArray("\xab")},
                                      {"a", QByteArray()},
                                      {"FFg1zz", QByteArray("\xff\x00\x00", 3)},
                                      {"1g", QByteArray("\x01")},
                                      {"中1", QByteArray("\xff")}, // U+4E2D ends in the byte of "-": strtol reads -1
                                      {"  ", {}},
                                      {"", {}}})
        EXPECT_EQ(jn_dataWithHexString(text), bytes) << text.toStdString();
}

TEST(Encodings, Utf8AndJson)
{
    EXPECT_EQ(jn_UTF8String("\xE4\xB8\xAD"), "中");
    EXPECT_FALSE(jn_UTF8String("\xE4\xB8"));
    EXPECT_EQ(jn_jsonValueDecoded(QByteArrayView(R"({"a": [1, "页"]})")),
              QJsonValue(QJsonObject{{"a", QJsonArray{1, "页"}}}));
    EXPECT_EQ(jn_jsonValueDecoded(QString("[]")), QJsonValue(QJsonArray()));
    for (const char* broken : {"", "1", "\"text\"", "{", "[1,]", "{\"a\":1}x", "\xff"})
        EXPECT_FALSE(jn_jsonValueDecoded(QByteArrayView(broken))) << broken;
}

TEST(Encodings, UrlsAndQueries)
{
    EXPECT_EQ(jn_urlEncode("a-b_c.d~e/f?g"), "a-b_c.d~e/f?g");
    EXPECT_EQ(jn_urlEncode("中 &=+#@:!'"), "%E4%B8%AD%20%26%3D%2B%23%40%3A%21%27");
    EXPECT_EQ(jn_urlEncode(""), "");
    EXPECT_EQ(jn_urlEncode("😀"), "%F0%9F%98%80");
    EXPECT_EQ(jn_encode("a-b_c.~ 中/+!"), "a-b_c.~%20%E4%B8%AD%2F%2B%21");
    // RFC 2396's marks and reserved characters, and what it leaves out of URLs ("%", "#", the brackets).
    EXPECT_EQ(jn_encode("*'();:@&=$,?#[]%"), "%2A%27%28%29%3B%3A%40%26%3D%24%2C%3F%23%5B%5D%25");
    EXPECT_EQ(jn_urlDecode("a+b%20c"), "a+b c");
    EXPECT_EQ(jn_urlDecode("%e4%B8%AD"), "中");
    for (const char* broken : {"%", "%2", "%zz", "a%2", "%ff"})
        EXPECT_FALSE(jn_urlDecode(broken)) << broken;

    const QHash<QString, QString> parameters = jn_dictionaryFromURLParameters("a=1&b=x%20y&a=3&bare&c=%zz&d=1=2&=e");
    EXPECT_EQ(parameters, (QHash<QString, QString>{{"a", "3"}, {"b", "x y"}, {"c", "%zz"}, {"d", "1"}, {"", "e"}}));
    EXPECT_TRUE(jn_dictionaryFromURLParameters("").isEmpty());
}

} // namespace
} // namespace skrim::test
