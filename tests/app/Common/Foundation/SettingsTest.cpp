#include "app/Common/Foundation/AppFolders.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Foundation/SKTimer.h"
#include "app/Common/Foundation/UserDefaults.h"
#include "platform/Installation.h"
#include "platform/SafeFile.h"
#include "tests/support/QtSupport.h"

#include <QCoreApplication>
#include <QDir>

#include <functional>

namespace skrim::test {
namespace {

bool isPrivate(const QString& path)
{
    return QFileInfo::exists(path) && !(QFileInfo(path).permissions().toInt() & 0x77);
}

TEST(Settings, SurviveARestartInAPrivateFile)
{
    setObject(300, "DPI");
    setObject(0.75, "Quality");
    setObject(true, "Gone");
    setObject({}, "Gone");
    setAppLanguage("fr");
    reloadUserDefaults();
    EXPECT_EQ(objectForBehaviorKey("DPI"), 300);
    EXPECT_EQ(objectForBehaviorKey("Quality"), 0.75);
    EXPECT_FALSE(objectForBehaviorKey("Gone").isValid());
    EXPECT_TRUE(isPrivate(appConfigDirectory() + "/settings.json"));

    clearAllUserDefaultsData();
    EXPECT_FALSE(objectForBehaviorKey("DPI").isValid());
    EXPECT_EQ(objectForBehaviorKey(kAppleLanguagesKey).toStringList(), QStringList("fr"));
    EXPECT_EQ(objectForBehaviorKey(kAppVersionKey), applicationVersion());
}

TEST(Settings, ADamagedFileIsKeptAside)
{
    ASSERT_TRUE(setAppLanguage("en"));
    const QString path = appConfigDirectory() + "/settings.json";
    QFile::remove(path);
    reloadUserDefaults();
    EXPECT_FALSE(objectForBehaviorKey("DPI").isValid());
    EXPECT_EQ(takeSettingsResetNotice(), "") << "a first start has no file to read";
    makeFile(path, "{\"DPI\": 3");
    reloadUserDefaults();
    setObject(200, "DPI");
    EXPECT_EQ(objectForBehaviorKey("DPI"), 200);
    EXPECT_EQ(fileBytes(path + ".damaged"), "{\"DPI\": 3");
    const QString notice = takeSettingsResetNotice();
    EXPECT_TRUE(notice.contains("back at its default") && notice.contains(path + ".damaged")) << notice.toStdString();
    EXPECT_EQ(takeSettingsResetNotice(), "") << "once";

    // Every later bad start keeps its file beside those before: the first may hold settings that no later one has.
    makeFile(path, "{\"DPI\": 4");
    reloadUserDefaults();
    EXPECT_FALSE(objectForBehaviorKey("DPI").isValid());
    makeFile(path, "{}");
    ASSERT_TRUE(QFile(path).resize(kMaxReadBytes + 1));
    reloadUserDefaults();
    EXPECT_FALSE(objectForBehaviorKey("DPI").isValid());
    EXPECT_EQ(fileBytes(path + ".damaged"), "{\"DPI\": 3");
    EXPECT_EQ(fileBytes(path + ".damaged-2"), "{\"DPI\": 4");
    EXPECT_EQ(QFileInfo(path + ".damaged-3").size(), kMaxReadBytes + 1);
    for (const QString kept : {"", "-2", "-3"})
        QFile::remove(path + ".damaged" + kept);
}

// What stands in the file's place and cannot be read is no reason to write over it: it may hold all the settings.
TEST(Settings, AFileThatCannotBeReadIsKeptAside)
{
    const QString path = appConfigDirectory() + "/settings.json";
    const QByteArray stored = "{\"DPI\": 300, \"Quality\": 0.75}";
    struct Case {
        const char* name;
        std::function<bool()> spoil; // false where the reader could read it all the same
        std::function<void()> expectKept;
    };
    const Case cases[] = {
        {"unreadable",
         [&] {
             makeFile(path, stored);
             QFile::setPermissions(path, {});
             return !QFile(path).open(QIODevice::ReadOnly);
         },
         [&] {
             QFile::setPermissions(path + ".damaged", QFile::ReadOwner | QFile::WriteOwner);
             EXPECT_EQ(fileBytes(path + ".damaged"), stored);
         }},
        {"too large to be read whole",
         [&] {
             makeFile(path, stored);
             return QFile(path).resize(kMaxReadBytes + 1);
         },
         [&] { EXPECT_EQ(QFileInfo(path + ".damaged").size(), kMaxReadBytes + 1); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        QFile::remove(path + ".damaged");
        const bool spoiled = test.spoil();
        reloadUserDefaults();
        setObject(200, "Resolution");
        if (!spoiled)
            continue;
        test.expectKept();
        EXPECT_TRUE(settingsFailure().isEmpty()) << settingsFailure().toStdString();
        reloadUserDefaults();
        EXPECT_EQ(objectForBehaviorKey("Resolution"), 200);
    }
    QFile::remove(path + ".damaged");
}

TEST(Folders, TheHomeIsPrivateAndTheImageFolderComesBack)
{
    EXPECT_EQ(appHomeDirectory(), qEnvironmentVariable("XDG_STATE_HOME") + "/com.skrim.scanner/home");
    EXPECT_TRUE(isPrivate(appHomeDirectory()));
    EXPECT_NE(appRandomResetPath(), appRandomResetPath());

    ASSERT_TRUE(QDir().rmdir(userDirectory()));
    EXPECT_EQ(userDirectory(), QDir::homePath() + "/SkrimImages");
    EXPECT_TRUE(QFileInfo(QDir::homePath() + "/SkrimImages").isDir());
}

TEST(Language, SwitchesAtRunTimeAndFallsBackToEnglish)
{
    for (const auto& [code, text] :
         {std::pair{"zh-Hans", "取消"}, {"en", "Cancel"}, {"zh-Hant", "取消"}, {"xx", "Cancel"}}) {
        setObject(code, kAppleLanguagesKey);
        EXPECT_EQ(localized("取消"), text) << code;
        EXPECT_EQ(objectForBehaviorKey(kAppleLanguagesKey).toStringList(), QStringList(code));
    }
}

TEST(Language, LinuxLocalesGetTheirScript)
{
    removeObjectForBehaviorKey(kAppleLanguagesKey);
    for (const auto& [locale, tag] : {std::pair{"zh_CN.UTF-8", "zh-Hans-CN"},
                                      {"zh_TW", "zh-Hant-TW"},
                                      {"zh_HK.UTF-8", "zh-Hant-HK"},
                                      {"zh_MO", "zh-Hant-MO"},
                                      {"pt_BR.UTF-8", "pt-BR"},
                                      {"de_DE@euro", "de-DE"},
                                      {"C.UTF-8", "en"}}) {
        qputenv("LC_ALL", locale);
        EXPECT_EQ(objectForBehaviorKey(kAppleLanguagesKey).toStringList(), QStringList(tag));
    }
}

TEST(SKTimer, AOneShotThatStartsAtOnceFiresOncePerResume)
{
    int firings = 0;
    SKTimer& timer = SKTimer::sharedTimer().timerWithTimeInterval(3600, false, true, [&](SKTimer&) { ++firings; });
    ASSERT_TRUE(waitUntil([&] { return firings > 0; }));
    timer.resume();
    ASSERT_TRUE(waitUntil([&] { return firings > 1; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(firings, 2);
}

TEST(SKTimer, ARepeatingTimerThatWaitsFiresFirstAfterOneIntervalAndThenAgain)
{
    int firings = 0;
    SKTimer& timer = SKTimer::sharedTimer().timerWithTimeInterval(3600, true, false, [&](SKTimer&) { ++firings; });
    QCoreApplication::processEvents();
    EXPECT_EQ(firings, 0);
    timer.timerWithTimeInterval(0.01, true, false, [&](SKTimer&) { ++firings; });
    EXPECT_TRUE(waitUntil([&] { return firings >= 3; }));
    timer.pause();
}

} // namespace
} // namespace skrim::test
