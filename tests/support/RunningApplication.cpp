#include "tests/support/RunningApplication.h"

#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/SKPopUpButton.h"
#include "app/Common/CustomizeView/SKWarningViewController.h"
#include "app/Common/Foundation/AppFolders.h"
#include "app/Common/Foundation/UserDefaults.h"
#include "app/Managers/Application/Languages.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/Application/SettingKeys.h"
#include "app/Managers/Device/SKUVCManager.h"
#include "app/Managers/FileManager/SKFileManager.h"
#include "platform/SafeFile.h"

#include <algorithm>

#include <QAbstractAnimation>
#include <QDir>
#include <QDirIterator>
#include <QHelpEvent>
#include <QRegularExpression>
#include <QToolTip>

namespace skrim::test {
namespace {

/// What a folder holds, at any depth, relative to it: for a folder that should have been emptied.
QStringList filesLeftIn(const QString& folder)
{
    QStringList left;
    QDirIterator found(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                       QDirIterator::Subdirectories);
    while (found.hasNext())
        left << QDir(folder).relativeFilePath(found.next());
    return left;
}

void forgetEarlierRuns()
{
    const QString home = appHomeDirectory();
    const Status emptied = emptyFolder(home);
    EXPECT_TRUE(emptied) << emptied.reason().toStdString() << "; left: " << filesLeftIn(home).join(", ").toStdString();
    EXPECT_TRUE(QDir(QDir::home().filePath("SkrimImages")).removeRecursively());
    clearAllUserDefaultsData();
    removeObjectForBehaviorKey(kAppleLanguagesKey);
}

void expectNoChinese(const QWidget& window)
{
    static const QRegularExpression han(R"(\p{Han})");
    QStringList texts = shownTexts(&window);
    for (const Language& language : offeredLanguages())
        texts.removeAll(language.nativeName);
    EXPECT_EQ(texts.filter(han).join(" | "), "");
}

} // namespace

RunningApplication::RunningApplication(Features features, const ApplicationOptions& options)
    : windowSize_(options.windowSize)
{
    SKFileManager::reloadSharedFileManager();
    if (!options.continuesLastRun)
        forgetEarlierRuns();
    reloadUserDefaults();
    static_cast<SharedState&>(SKApplication::sharedApplication()) = {};
    if (!options.language.isEmpty())
        SKApplication::setAppLanguage(screenshotLanguage(options.language));

    AppDelegate::applyLanguageAndTheme();
    delegate_ = std::make_unique<AppDelegate>(std::move(features));
    QObject::connect(&delegate_->termination(), &Termination::terminated, [this](bool relaunch) {
        EXPECT_EQ(ending_, Ending::None) << "the application ended twice";
        ending_ = relaunch ? Ending::Relaunch : Ending::Quit;
    });
}

RunningApplication::~RunningApplication()
{
    delegate_.reset();
    // The device session outlives the window. A test that ends on the scanning screen never leaves it, and automatic
    // capture left on would take a shot at every turn of the next test, beside the one it asks for.
    SKUVCManager::sharedUVCManager().setAutoScan(false);
    SKUVCManager::sharedUVCManager().disconnectDevice();
    SKApplication::sharedApplication().setDeviceSerialNumber({});
    SKFileManager::reloadSharedFileManager();
}

SKBaseViewController* RunningApplication::page()
{
    const SKMainViewController* content = window().mainViewController();
    return content ? content->currentPage() : nullptr;
}

void RunningApplication::waitForScanner()
{
    if (!waitUntil([] { return SKUVCManager::sharedUVCManager().isReachability(); }))
        throw std::runtime_error("no scanner connected");
}

void RunningApplication::enter(Screen list)
{
    if (findShown("skip"))
        click("skip");
    click(list == Screen::VideoList ? "goToVideoBooth" : "goToScanner");
    waitForScreen(list);
    resize(windowSize_);
}

void RunningApplication::waitForScreen(Screen screen)
{
    const auto isShown = [this, screen] {
        const SKMainViewController* content = window().mainViewController();
        return content && content->currentScreen() == screen && !findShown("transition");
    };
    if (!waitUntil(isShown))
        throw std::runtime_error("screen " + std::to_string(int(screen)) + " is not shown");
}

void RunningApplication::resize(QSize size)
{
    window().setWindowState(Qt::WindowNoState);
    window().setGeometry(QRect(QPoint(), size));
    // On a desktop, each of the two brings its own frame from the window manager, and the last one holds.
    EXPECT_TRUE(WindowManager::catchUp()) << "the window manager does not answer";
    QGuiApplication::sync();
    EXPECT_EQ(window().size(), size) << "the screens do not fit into the window";
}

QImage RunningApplication::screenshot(const QString& name)
{
    // Side panels slide in, and editor panels fade in as they are shown: both animations are named for this wait.
    static const QRegularExpression settling("^(slide|fade)$");
    EXPECT_TRUE(waitUntil([this] {
        const auto moving = window().findChildren<QAbstractAnimation*>(settling);
        return !findShown("transition") && std::ranges::none_of(moving, [](const QAbstractAnimation* animation) {
            return animation->state() == QAbstractAnimation::Running;
        });
    }));
    const QString language = SKApplication::appLanguage();
    QImage picture = saveScreenshot(&window(), formatText("%@-%@-%d", name, language, window().width()), language);
    // Japanese writes Chinese characters too.
    if (!language.startsWith("zh") && language != "ja")
        expectNoChinese(window());
    return picture;
}

QStringList expectCutTextsWholeInTips(const QWidget* root)
{
    QStringList cut;
    const auto check = [&](QWidget* control, bool whole, const QString& text) {
        if (!control->isVisible() || whole || text.isEmpty())
            return;
        cut << control->objectName() + ": " + text;
        const QPoint middle = control->rect().center();
        QHelpEvent asked(QEvent::ToolTip, middle, control->mapToGlobal(middle));
        QApplication::sendEvent(control, &asked);
        EXPECT_TRUE(QToolTip::isVisible() && QToolTip::text().contains(text))
            << control->objectName().toStdString() << ": " << text.toStdString() << " has the tip "
            << QToolTip::text().toStdString();
        QToolTip::hideText();
    };
    // A sheet is a child of the window that it lies over.
    for (SKButton* button : root->findChildren<SKButton*>())
        check(button, button->showsWholeText(), button->text());
    for (SKPopUpButton* list : root->findChildren<SKPopUpButton*>())
        check(list, list->showsWholeText(), list->currentText());
    return cut;
}

void RunningApplication::quit()
{
    window().close();
    if (findShown<SKWarningViewController>())
        click("confirm");
    if (!waitUntil([this] { return ending_ != Ending::None; }))
        throw std::runtime_error("the application did not quit");
}

} // namespace skrim::test
