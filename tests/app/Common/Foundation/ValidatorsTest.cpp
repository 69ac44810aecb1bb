#include "app/Common/Foundation/Validators.h"

#include "tests/support/QtSupport.h"

#include <atomic>
#include <functional>
#include <thread>

namespace skrim::test {
namespace {

struct PatternCase {
    const char* name;
    std::function<bool(const QString&)> test;
    QStringList valid;
    QStringList invalid;
};

TEST(Validators, FixedPatterns)
{
    const PatternCase cases[] = {
        {"mobile",
         jn_isMobileNumber,
         {"13812345678", "8613812345678", "013812345678", "1795113812345678"},
         {"23812345678", "1381234567", "138123456789", "+8613812345678"}},
        {"identity",
         jn_simpleVerifyIdentityCardNum,
         {"11010519491231002X", "110105194912310021"},
         {"11010519491231002x", "1101051949123100", "11010519491231002Y"}},
        {"car", jn_isCarNumber, {"京A-12345", "沪b-1a_2学", "粤Z-ABCDE"}, {"京A12345", "AA-12345", "京A-1234"}},
        {"mac", jn_isMacAddress, {"00:1a:2B:3c:4D:5e"}, {"00:1a:2b:3c:4d", "00-1a-2b-3c-4d-5e", "0g:1a:2b:3c:4d:5e"}},
        {"url",
         jn_isValidUrl,
         {"http://example.org", "https://a.b/c?d=e"},
         {"ftp://example.org", "http://example", "http://a b.c"}},
        {"chinese", jn_isValidChinese, {"中文", "龥"}, {"", "中a", "中 文", "鿿"}},
        {"blank space", jn_isBlankSpace, {"\n\r", "\n \t \r"}, {"\r\n", " \n\r", "\nx\r"}},
        {"integer", jn_isInteger, {"7", "-12"}, {"0", "-0", "07", "1.0", "+3"}},
        {"positive integer", jn_isPositiveInteger, {"7", "120"}, {"0", "-7", "07"}},
        {"negative integer", jn_isNegativeInteger, {"-7"}, {"0", "7", "-07"}},
        {"non-positive integer", jn_Non_PositiveInteger, {"0", "-7"}, {"7", "-0", "00"}},
        {"non-negative integer", jn_Non_NegativeInteger, {"0", "7"}, {"07", "-7"}},
        {"positive float", jn_PositiveFloat, {"5.", "1.25", "0.5"}, {"5", "0.0", "-1.5", "01.5"}},
        {"negative float", jn_NegativeFloat, {"-5.", "-0.5"}, {"-0.0", "5.5", "-5"}},
        {"postal code", jn_isValidPostalcode, {"100871"}, {"010871", "10087", "1008712"}},
        {"tax number", jn_isValidTaxNo, {"123456789012345", "12345678901234X"}, {"12345678901234", "12345678901234x"}},
        {"ip",
         jn_isIPAddress,
         {"192.168.001.010", "255.255.255.255", "0.0.0.0"},
         {"256.1.1.1", "1.2.3", "1.2.3.4.5", "1.2.3.1000"}},
    };
    for (const PatternCase& test : cases) {
        for (const QString& text : test.valid)
            EXPECT_TRUE(test.test(text)) << test.name << ": " << text.toStdString();
        for (const QString& text : test.invalid)
            EXPECT_FALSE(test.test(text)) << test.name << ": " << text.toStdString();
    }
}

TEST(Validators, BuiltPatternsAcceptTheMinimumToTheMaximum)
{
    // Without the first-character rule as with it, 3 to 5 characters.
    for (const bool firstCannotBeDigit : {false, true}) {
        EXPECT_FALSE(jn_isValidWithMinLenth("ab", 3, 5, false, firstCannotBeDigit)) << firstCannotBeDigit;
        EXPECT_TRUE(jn_isValidWithMinLenth("abc", 3, 5, false, firstCannotBeDigit)) << firstCannotBeDigit;
        EXPECT_TRUE(jn_isValidWithMinLenth("ab_de", 3, 5, false, firstCannotBeDigit)) << firstCannotBeDigit;
        EXPECT_FALSE(jn_isValidWithMinLenth("abcdef", 3, 5, false, firstCannotBeDigit)) << firstCannotBeDigit;
    }
    EXPECT_TRUE(jn_isValidWithMinLenth("1abc", 3, 5, false, false));
    EXPECT_FALSE(jn_isValidWithMinLenth("1abc", 3, 5, false, true));
    EXPECT_FALSE(jn_isValidWithMinLenth("中文字", 3, 5, false, false));
    EXPECT_TRUE(jn_isValidWithMinLenth("中文字", 3, 5, true, false));
    EXPECT_FALSE(jn_isValidWithMinLenth("ab-c", 3, 5, false, false));

    const auto password = [](const QString& text, bool digit, bool letter, const QString& others, bool first) {
        return jn_isValidWithMinLenth(text, 6, 8, false, digit, letter, others, first);
    };
    EXPECT_TRUE(password("abc123", true, true, {}, false));
    EXPECT_FALSE(password("abcdef", true, true, {}, false));
    EXPECT_FALSE(password("123456", true, true, {}, false));
    EXPECT_TRUE(password("123456", true, false, {}, false));
    EXPECT_FALSE(password("abc12", true, true, {}, false));
    EXPECT_FALSE(password("abc123456", true, true, {}, false));
    EXPECT_FALSE(password("abc!23", true, true, {}, false));
    EXPECT_TRUE(password("abc!23", true, true, "!@", false));
    EXPECT_FALSE(password("1abc23", true, true, {}, true));
    EXPECT_TRUE(password("_abc23", true, true, {}, true));
    EXPECT_TRUE(jn_isValidWithMinLenth("中文ab", 4, 8, true, false, true, {}, false));
}

TEST(Validators, KeptPatternsJudgeAsTheirOwnInEveryThread)
{
    // More length rules than a thread keeps compiled, in several threads at once, each round after the first
    // judged by patterns compiled before or compiled anew.
    constexpr int kThreads = 4, kRounds = 3, kRules = 40;
    std::atomic<int> misjudged = 0;
    const auto judge = [&] {
        for (int round = 0; round < kRounds; ++round) {
            for (int least = 1; least <= kRules; ++least) {
                for (const bool firstCannotBeDigit : {false, true}) {
                    const int most = least + 1;
                    for (const int length : {least - 1, least, most, most + 1}) {
                        const bool fits = length >= least && length <= most;
                        if (jn_isValidWithMinLenth(QString(length, u'a'), least, most, false, firstCannotBeDigit) !=
                            fits)
                            ++misjudged;
                    }
                    if (!jn_isMobileNumber("13812345678") || jn_isMobileNumber("23812345678"))
                        ++misjudged;
                }
            }
        }
    };
    std::vector<std::thread> threads;
    for (int thread = 0; thread < kThreads; ++thread)
        threads.emplace_back(judge);
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(misjudged, 0);
}

TEST(Validators, IdentityNumbers)
{
    // The example of GB 11643, and numbers whose check characters were worked out by its rule.
    for (const char* number : {"11010519491231002X", "11010519491231002x", " 11010519491231002X\n",
                               "110105200002290013", "440304202412311235", "110105840229001"})
        EXPECT_TRUE(jn_accurateVerifyIDCardNumber(number)) << number;
    for (const char* number : {"110105194912310021", // wrong check character
                               "990105194912310025", // no such region
                               "110105200102290013", // 2001 has no 29 February
                               "110105210001010013", // born 2100
                               "110105185001010013", // born 1850
                               "110105830229001", "110105841301001", "11010519491231002", ""})
        EXPECT_FALSE(jn_accurateVerifyIDCardNumber(number)) << number;
}

TEST(Validators, LuhnCheckDigit)
{
    EXPECT_TRUE(jn_bankCardluhmCheck("79927398713"));
    EXPECT_TRUE(jn_bankCardluhmCheck("4111111111111111"));
    EXPECT_FALSE(jn_bankCardluhmCheck("79927398714"));
    EXPECT_FALSE(jn_bankCardluhmCheck("4111111111111112"));
    EXPECT_TRUE(jn_bankCardluhmCheck("0"));
    EXPECT_FALSE(jn_bankCardluhmCheck(""));
}

} // namespace
} // namespace skrim::test
