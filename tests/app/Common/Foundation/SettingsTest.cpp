#include "app/Common/Foundation/AppFolders.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Foundation/SKTimer.h"
#include "app/Common/Foundation/UserDefaults.h"
#include "platform/Installation.h"
#include "platform/SafeFile.h"
#include "tests/app/Managers/FileManager/PowerCut.h"
#include "tests/support/QtSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <functional>
#include <random>
#include <thread>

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

QString storedLanguage()
{
    return objectForBehaviorKey(kAppleLanguagesKey).toStringList().value(0);
}

/// What the folder of the settings holds besides them, as a write cut short may leave.
QStringList besideTheSettings()
{
    QStringList entries = QDir(appConfigDirectory()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    entries.removeAll("settings.json");
    return entries;
}

/// Forks a child that runs `body`, which answers whether it did its work, and then ends; answers whether it was killed
/// on its way.
bool killedInChild(const std::function<bool()>& body)
{
    const pid_t child = fork();
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        _exit(body() ? 0 : 2);
    }
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) || WEXITSTATUS(status) == 0) << status;
    return WIFSIGNALED(status);
}

// A change of language killed at each step of its write, or with the power cut there, leaves the settings before it
// or after it, never a file that the next start cannot read; once the write has returned, the new language stays.
TEST(Settings, AChangeCutShortAtEachStepOfItsWriteLeavesTheSettingsBeforeOrAfterIt)
{
    const QString folder = appConfigDirectory();
    const QString shadow = QDir::home().filePath("power-cut");
    std::ignore = takeSettingsResetNotice();
    for (const bool powerCut : {false, true}) {
        for (int step = 0;; ++step) {
            SCOPED_TRACE(testing::Message() << (powerCut ? "power cut" : "killed") << " at step " << step);
            setupCurrentLanguage("fr");
            setObject(300, "DPI");
            reloadUserDefaults();
            const bool killed = killedInChild([&] {
                const PowerCut power({folder}, shadow);
                int count = 0;
                setFileFaultHook([&](FileOperation operation, const QString& path) {
                    if (count++ == step)
                        std::raise(SIGKILL);
                    power.see(operation, path);
                    return 0;
                });
                setupCurrentLanguage("de");
                return settingsFailure().isEmpty();
            });
            if (powerCut)
                PowerCut::cut(shadow, {folder});
            reloadUserDefaults();
            if (killed)
                EXPECT_TRUE(storedLanguage() == "fr" || storedLanguage() == "de") << storedLanguage().toStdString();
            else
                EXPECT_EQ(storedLanguage(), "de");
            EXPECT_EQ(objectForBehaviorKey("DPI"), 300);
            EXPECT_EQ(takeSettingsResetNotice(), "");
            EXPECT_EQ(besideTheSettings(), QStringList());
            if (!killed) {
                EXPECT_GE(step, 5) << "a create, a write, a flush, a rename and a flush of the folder";
                break;
            }
        }
    }
}

// Killed at random while it changes the language again and again, the writer leaves the last language whose write had
// returned, or the next one, and always settings that can be read.
TEST(Settings, KilledAtRandomWhileTheLanguageChangesItKeepsTheLastOneWritten)
{
    const QStringList codes = {"de", "fr", "ja"};
    auto* written = static_cast<std::atomic<int>*>(
        mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(written, MAP_FAILED);
    const unsigned seed = std::random_device()();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 random(seed);
    std::ignore = takeSettingsResetNotice();
    for (int round = 0; round < 40; ++round) {
        new (written) std::atomic<int>(-1);
        reloadUserDefaults();
        const pid_t child = fork();
        if (child == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            for (int change = 0;; ++change) {
                setupCurrentLanguage(codes[change % codes.size()]);
                written->store(change);
            }
        }
        const auto started = std::chrono::steady_clock::now();
        while (written->load() < 0 && std::chrono::steady_clock::now() - started < std::chrono::seconds(30))
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
        kill(child, SIGKILL);
        ASSERT_EQ(waitpid(child, nullptr, 0), child);
        const int last = written->load();
        ASSERT_GE(last, 0) << "the child wrote nothing";
        reloadUserDefaults();
        const QString stored = storedLanguage();
        EXPECT_TRUE(stored == codes[last % codes.size()] || stored == codes[(last + 1) % codes.size()])
            << stored.toStdString() << " after " << last << " changes";
        EXPECT_EQ(takeSettingsResetNotice(), "");
        EXPECT_EQ(besideTheSettings(), QStringList());
    }
    munmap(written, sizeof(std::atomic<int>));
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
