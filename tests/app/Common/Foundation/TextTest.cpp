#include "app/Common/Foundation/Text.h"

#include "tests/support/QtSupport.h"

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
    for (const auto& [bytes, text] : {std::pair<quint64, QString>{1023, "1023 byte"},
                                      {1024, "1.00 KB"},
                                      {1048575, "1024.00 KB"},
                                      {1048576, "1.00 MB"},
                                      {~0ull, "16.00 EB"}})
        EXPECT_EQ(jn_convertDataSize(bytes), text);
    EXPECT_EQ(jn_stringWithFormat(QDateTime({2024, 3, 1}, {9, 15, 2, 47}), "yyyy-MM-dd HH:mm:ss SSS"),
              "2024-03-01 09:15:02 047");
    EXPECT_EQ(jn_pinyinWithoutBlank("中文 A"), "zhongwenA");
}

} // namespace
} // namespace skrim::test
