#include "app/Common/Foundation/Text.h"

#include "app/Common/Foundation/Pinyin.h"
#include "platform/Installation.h"

#include "tests/support/QtSupport.h"

#include <QLocale>

#include <clocale>

namespace skrim::test {
namespace {

TEST(Text, Tests)
{
    EXPECT_TRUE(jn_isEmpty(QString(" \t\n") + QChar::Null));
    EXPECT_FALSE(jn_isEmpty("0"));
    EXPECT_TRUE(jn_isNumeric(" -1.5e3\n"));
    EXPECT_FALSE(jn_isNumeric("1.5x"));
    EXPECT_TRUE(jn_isAllDigits("٣4"));
    EXPECT_FALSE(jn_isValidateByRegex("12\n", "1|12"));
    EXPECT_TRUE(jn_isEmailAddress("a.b@example.org"));
    EXPECT_FALSE(jn_isEmailAddress("a@example"));
}

TEST(Text, Conversions)
{
    for (const auto& [text, number] : {std::pair<QString, std::optional<double>>{" YES ", 1},
                                       {"<NULL>", {}},
                                       {"0x1F", 31},
                                       {"-0X10", -16},
                                       {"0xg", {}},
                                       {"12.5", 12.5},
                                       {"", {}}})
        EXPECT_EQ(jn_numberWithString(text), number) << text.toStdString();
    // Line breaks and the wide space of Chinese and Japanese text are trimmed too, inside as out.
    EXPECT_EQ(jn_stringByTrim(QString::fromUtf8("\u3000\t 12 ab\r\n\u00a0")), "12 ab");
    EXPECT_EQ(jn_numberValue(QString::fromUtf8("\n\u3000yes\u3000")), 1);
    EXPECT_EQ(jn_numberValue("\r\n0x1f\t"), 31);
    EXPECT_EQ(jn_numberValue("null"), std::nullopt);
    for (const auto& [bytes, text] : {std::pair<quint64, QString>{1023, "1023 byte"},
                                      {1024, "1.00 KB"},
                                      {1048575, "1024.00 KB"},
                                      {1048576, "1.00 MB"},
                                      {~0ull, "16.00 EB"}})
        EXPECT_EQ(jn_convertDataSize(bytes), text);
}

TEST(Text, StoredNumbersReadAlikeUnderAGermanLocale)
{
    // Debian's locales-all has it; a machine without that package would test nothing.
    ASSERT_TRUE(std::setlocale(LC_ALL, "de_DE.UTF-8"));
    QLocale::setDefault(QLocale("de_DE"));

    // In German "." groups thousands and "," is the decimal separator.
    for (const auto& [text, number] : {std::pair<QString, std::optional<double>>{"1.5", 1.5},
                                       {"1.500", 1.5},
                                       {"-2.25e2", -225},
                                       {"1,5", {}},
                                       {"1,500", {}},
                                       {"1.500,5", {}}})
        EXPECT_EQ(jn_numberWithString(text), number) << text.toStdString();
    EXPECT_EQ(jn_longValue("1.500"), 1);

    std::setlocale(LC_ALL, "C.UTF-8");
    QLocale::setDefault(QLocale::c());
}

TEST(Text, NumbersVersionsAndCodes)
{
    // As a C cast of the number, cut toward zero.
    EXPECT_EQ(jn_charValue("300"), 44);
    EXPECT_EQ(jn_unsignedCharValue("-1"), 255);
    EXPECT_EQ(jn_shortValue("-3.9"), -3);
    EXPECT_EQ(jn_unsignedShortValue("0x10001"), 1);
    EXPECT_EQ(jn_unsignedIntValue("no"), 0u);
    EXPECT_EQ(jn_longValue("yes"), 1);
    EXPECT_EQ(jn_unsignedLongValue("-1"), ~0ull);
    EXPECT_EQ(jn_unsignedLongLongValue("12.7"), 12u);
    EXPECT_EQ(jn_unsignedIntegerValue("letters"), 0u);
    // Unsigned numbers beyond the signed range keep their value.
    EXPECT_EQ(jn_unsignedLongLongValue("10000000000000000000"), 10000000000000000000ull);
    EXPECT_EQ(jn_unsignedIntegerValue("1e19"), 10000000000000000000ull);

    EXPECT_EQ(removeLastSubString("abcbc", "bc"), "a");
    EXPECT_EQ(removeLastSubString("aaa", "a"), "");
    EXPECT_EQ(removeLastSubString("abc", ""), "abc");

    for (const auto& [mine, theirs, order] :
         {std::tuple<QString, QString, VersionOrder>{"1.10", "1.9", VersionOrder::ReceiverHigher},
          {"2.0", "10.0", VersionOrder::OtherHigher},
          {"1.2", "1.2.0", VersionOrder::Equal},
          {"1.2", "1.2.1", VersionOrder::OtherHigher},
          {"1.x", "1.0", VersionOrder::Equal},
          {"3.1b", "3.2a", VersionOrder::OtherHigher},
          {"1.0", "", VersionOrder::Empty},
          {" ", "1.0", VersionOrder::Empty}})
        EXPECT_EQ(jn_compareVesion(mine, theirs), order) << mine.toStdString() << " " << theirs.toStdString();

    for (const auto& [code, shown] : {std::pair<QString, QString>{"M3R", "M30 Pro"},
                                      {"S2R", "S2 Pro"},
                                      {"M3P", "M30 Plus"},
                                      {"S2P", "S2 Plus"},
                                      {"M12", "M101"},
                                      {"S12_", "S12"},
                                      {"S12", "S12"},
                                      {"M", "M"},
                                      {QString("M3") + QChar::Null, ""},
                                      {{}, ""}})
        EXPECT_EQ(jn_deviceTypeForDisplayWithDeviceType(code), shown) << code.toStdString();
}

TEST(Text, ResourceTexts)
{
    const QString path = resourcePath("foundation-test-note.txt");
    makeFile(path, "第一页\n");
    EXPECT_EQ(jn_stringNamed("foundation-test-note"), "第一页\n");
    EXPECT_EQ(jn_stringNamed("foundation-test-note.txt"), "第一页\n");
    QFile::remove(path);
    EXPECT_FALSE(jn_stringNamed("foundation-test-note"));
}

TEST(Text, PinyinIsIcusHanLatin)
{
    // As ICU's uconv -x Han-Latin writes them.
    EXPECT_EQ(jn_pinyinWithPhoneticSymbol("中文 重庆 绿"), "zhōng wén chóng qìng lǜ");
    EXPECT_EQ(jn_pinyin("中文 重庆 绿"), "zhong wen chong qing lu");
    EXPECT_EQ(jn_pinyinArray("中文  A"), (QStringList{"zhong", "wen", "", "A"}));
    EXPECT_EQ(jn_pinyinWithoutBlank("中文 A"), "zhongwenA");
    EXPECT_EQ(jn_pinyinInitialsArray("银行"), (QStringList{"y", "x"}));
    EXPECT_EQ(jn_pinyinInitialsString("中文  书"), "zws");
    // Not Chinese: unchanged but for combining marks.
    EXPECT_EQ(jn_pinyin("Café\nx"), "Cafe\nx");
}

} // namespace
} // namespace skrim::test
