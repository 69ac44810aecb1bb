#include "app/Common/CustomizeView/CloseBlocker.h"
#include "app/Common/CustomizeView/SKSheet.h"
#include "app/Common/CustomizeView/SKWarningViewController.h"
#include "app/Common/Imaging/JpegCodec.h"
#include "app/Managers/FileManager/SKFileManager.h"
#include "app/Scanner/PageSheet/PagePicture.h"
#include "tests/app/Scanner/FileList/FileListFixture.h"
#include "tests/support/Simulator.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTimer>

#include <optional>
#include <set>

namespace skrim::test {
namespace {

/// Long enough for any reply of the services; a button that has done nothing by then is dead.
constexpr std::chrono::seconds kReactionLimit(8);
/// Below the sheets of a sheet, a button is only clicked, not explored further.
constexpr int kDepth = 2;

struct Device {
    const char* name;
    std::optional<int> type; ///< None: no scanner plugged in.
};

void PrintTo(const Device& device, std::ostream* out)
{
    *out << device.name;
}

/// What a user can see of the application, and the files it has written. A button that changes none of it has done
/// nothing.
QString stateOf(const RunningApplication& app)
{
    QStringList state;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || QByteArray(window->metaObject()->className()) == "QTipLabel")
            continue;
        state << QString("window %1 %2").arg(window->metaObject()->className(), window->objectName());
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            if (!widget->isVisible())
                continue;
            QString line = widget->objectName();
            if (auto* button = qobject_cast<QAbstractButton*>(widget))
                line += QString(" %1 %2 %3").arg(button->text()).arg(button->isChecked()).arg(button->isEnabled());
            else if (auto* label = qobject_cast<QLabel*>(widget))
                line += ' ' + label->text();
            else if (auto* field = qobject_cast<QLineEdit*>(widget))
                line += ' ' + field->text();
            else if (auto* box = qobject_cast<QComboBox*>(widget))
                line += ' ' + box->currentText();
            else if (auto* preview = qobject_cast<SKPreviewView*>(widget))
                line += ' ' + QString::number(preview->image().cacheKey());
            else if (auto* picture = qobject_cast<PagePicture*>(widget))
                line += ' ' + QString::number(picture->image().cacheKey());
            state << line;
        }
    }
    for (QDirIterator file(QDir::homePath(), QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
        file.next();
        state << file.filePath() + ' ' + QString::number(file.fileInfo().size());
    }
    (void)app;
    return state.join(u'\n');
}

QString currentSheetName()
{
    const QWidget* sheet = QApplication::activeModalWidget();
    return sheet ? QString(sheet->metaObject()->className()) : QString();
}

/// The buttons that a user can click now: in the topmost sheet, or in the window when none is open.
QStringList clickableButtons(const QWidget* scope)
{
    QStringList names;
    const QWidget* sheet = scope ? scope : QApplication::activeModalWidget();
    const auto addFrom = [&](const QWidget* root) {
        for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
            if (button->isVisible() && button->isEnabled() && !button->window()->isHidden() &&
                !names.contains(button->objectName()))
                names << button->objectName();
        }
    };
    if (sheet) {
        addFrom(sheet);
    } else {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && QByteArray(window->metaObject()->className()) != "QTipLabel")
                addFrom(window);
        }
    }
    return names;
}

/// The application on one kind of device, with a few pages in its list.
class ButtonSweep : public testing::TestWithParam<Device> {
protected:
    ButtonSweep()
    {
        if (GetParam().type)
            scanner.emplace(SimulatorOptions{.type = *GetParam().type, .scene = "sheet"});
        else
            scanner.emplace(SimulatorOptions{.pluggedIn = false});
        app = std::make_unique<RunningApplication>(productFeatures());
        if (GetParam().type)
            app->waitForScanner();
    }

    /// Closes menus, panels and sheets, and ends with none of them open.
    void closeEverything()
    {
        for (int round = 0; round < 12; ++round) {
            if (auto* menu = findShown<QMenu>()) {
                menu->close();
            } else if (auto* panel = findShown<QFileDialog>()) {
                panel->reject();
            } else if (const QPointer modal = QApplication::activeModalWidget()) {
                // Work that goes on keeps its sheet open until it ends.
                EXPECT_TRUE(waitUntil([&] { return !modal || !CloseBlocker::blocks(modal); }));
                const auto closed = [&] { return !modal || !modal->isVisible(); };
                // A message that has just come may not have the keyboard yet.
                const bool escaped = waitUntil(
                    [&] {
                        if (!closed())
                            pressKey(modal, Qt::Key_Escape);
                        return closed();
                    },
                    std::chrono::seconds(3));
                if (!escaped) {
                    log << "Escape does not close " + currentSheetName();
                    auto* button = modal->findChild<QAbstractButton*>("confirm");
                    if (button && button->isVisible() && button->isEnabled())
                        click(button);
                    if (!waitUntil(closed))
                        ADD_FAILURE() << currentSheetName().toStdString() << " will not close";
                }
            } else if (QWidget* other = otherWindow()) {
                other->close();
            } else if (QWidget* cancel = findShown("editorCancel")) {
                waitForPanel();
                click(cancel);
                EXPECT_TRUE(
                    waitUntil([] { return !findShown("editorPanel") || findShown<SKWarningViewController>(); }));
                if (findShown<SKWarningViewController>())
                    click("confirm");
                waitForPanel();
            } else {
                return;
            }
            QCoreApplication::processEvents();
        }
        QWidget* other = otherWindow();
        ADD_FAILURE() << "something will not close: " << currentSheetName().toStdString() << ' '
                      << (other ? other->metaObject()->className() : "") << ' '
                      << (other ? other->objectName().toStdString() : "") << ' ' << bool(findShown("editorCancel"));
        saveScreenshot(&app->window(), "sweep-stuck");
    }

    /// Waits until the editor's panel has slid in or out.
    static void waitForPanel()
    {
        EXPECT_TRUE(waitUntil([] {
            const QWidget* panel = findShown("editorPanel");
            return (!panel || panel->x() == 0) && !findShown("HUD");
        }));
    }

    QWidget* otherWindow()
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window != &app->window() && !qobject_cast<QDialog*>(window) &&
                QByteArray(window->metaObject()->className()) != "QTipLabel" && !window->inherits("QMenu"))
                return window;
        }
        return nullptr;
    }

    std::optional<Screen> screen()
    {
        const SKMainViewController* content = app->window().mainViewController();
        return content ? std::optional(content->currentScreen()) : std::nullopt;
    }

    void waitForQuiet()
    {
        EXPECT_TRUE(waitUntil([] { return !findShown("transition") && SKFileManager::sharedFileManager().isIdle(); }));
    }

    /// Brings the window back to a screen, from wherever the last click has left it. False if it cannot be reached,
    /// which is the case of the scanning screen without a scanner.
    bool reach(Screen target, bool ticked = false)
    {
        closeEverything();
        waitForQuiet();
        const auto at = [&](Screen wanted) { return screen() == wanted; };
        if (!screen()) {
            app->enter(Screen::FileList);
        }
        if (at(Screen::Scanner) || at(Screen::VideoBooth)) {
            click("backButton");
            if (findShown<SKWarningViewController>())
                click("confirm");
            EXPECT_TRUE(waitUntil([&] { return !at(Screen::Scanner) && !at(Screen::VideoBooth); }));
            waitForQuiet();
        }
        if (target == Screen::FileList || target == Screen::Scanner) {
            if (!at(Screen::FileList))
                click("showScanView");
            app->waitForScreen(Screen::FileList);
            ensurePages();
            const DocumentList& list = SKFileManager::sharedFileManager().imageList();
            const bool allTicked =
                std::ranges::all_of(list.entries(), [](const ImageModelPtr& entry) { return entry->isSelect; });
            if (ticked != allTicked && target == Screen::FileList)
                click("allSelectButton");
            if (target == Screen::Scanner) {
                // The scanner comes back a moment after the scanning screen was left.
                if (!waitUntil([] { return findShown("scanButton")->isEnabled(); }, kReactionLimit))
                    return false;
                click("scanButton");
                if (!waitUntil([&] { return at(Screen::Scanner) && !findShown("transition"); }, kReactionLimit))
                    return false;
            }
        } else {
            if (!at(Screen::VideoList)) {
                if (!findShown("showVideoView"))
                    return false; // Not offered for this device.
                click("showVideoView");
            }
            app->waitForScreen(Screen::VideoList);
            if (target == Screen::VideoBooth) {
                click("boothButton");
                if (!waitUntil([&] { return at(Screen::VideoBooth) && !findShown("transition"); }, kReactionLimit))
                    return false;
            }
        }
        closeEverything();
        return true;
    }

    void ensurePages()
    {
        if (SKFileManager::sharedFileManager().imageList().size() >= 2)
            return;
        // Deleting pages deletes their files, so they are written afresh.
        for (int number = 1; number <= 3; ++number)
            makeFile(pages + QString("/image%1.jpg").arg(number),
                     encodeJpeg(drawPage(number), 0.9, {.dpi = {300, 300}}));
        const bool asksFirst = !SKFileManager::sharedFileManager().imageList().isEmpty();
        click("inputFileButton");
        if (asksFirst)
            click("confirm");
        chooseInOpenPanel({pages});
        EXPECT_TRUE(waitUntil([] { return SKFileManager::sharedFileManager().imageList().size() >= 2; }));
        waitForQuiet();
    }

    /// Clicks every button that a user can click after `open`, one by one, each time from the state that `open`
    /// makes. What a button opens is explored in the same way, down to `kDepth`.
    void sweep(const QString& where, const std::function<bool()>& open, int depth = 1, const QString& scope = {})
    {
        if (!open())
            return;
        QStringList buttons = clickableButtons(scope.isEmpty() ? nullptr : findShown(scope));
        if (buttons.removeAll("knowButton") > 0)
            buttons.prepend("knowButton"); // A tutorial lies over the rest.
        // The welcome page's entries leave it for good, so they come last.
        for (const char* entry : {"goToVideoBooth", "goToScanner"}) {
            if (buttons.removeAll(entry) > 0)
                buttons.append(entry);
        }
        for (const QString& name : buttons) {
            if (name.isEmpty()) {
                dead << where + ": a button without a name";
                continue;
            }
            if (swept.contains(where + '/' + name) || (where == "fileListTicked" && !wantTicks.contains(name)))
                continue;
            // What a batch or an export does once confirmed is proved by the whole road and by their own tests.
            if (where.startsWith("fileListTicked/") && name == "confirm") {
                log << where + "/confirm: left to the tests of the work it starts";
                continue;
            }
            swept.insert(where + '/' + name);
            if (!open())
                return;
            auto* button = findShown<QAbstractButton>(name);
            if (!button || !button->isEnabled())
                continue;
            const bool wasChosen = button->isChecked();
            const QString before = stateOf(*app);
            const QString sheetBefore = currentSheetName();
            click(button);
            const bool reacted =
                waitUntil([&] { return stateOf(*app) != before || app->ending() != RunningApplication::Ending::None; },
                          wasChosen ? std::chrono::seconds(1) : kReactionLimit);
            ASSERT_EQ(app->ending(), RunningApplication::Ending::None)
                << where.toStdString() << '/' << name.toStdString();
            QString outcome = reacted ? "acts" : wasChosen ? "is the chosen one already" : "DOES NOTHING";
            if (auto* warning = findShown<SKWarningViewController>())
                outcome += " and says \"" + warning->message() + '"';
            else if (currentSheetName() != sheetBefore && !currentSheetName().isEmpty())
                outcome += " and opens " + currentSheetName();
            if (auto* warning = findShown<SKWarningViewController>();
                warning && depth == 1 && where == "fileList" && warning->message().startsWith("First tick"))
                wantTicks << name;
            log << where + '/' + name + ": " + outcome;
            std::cerr << log.back().toStdString() << std::endl;
            if (!reacted && !wasChosen)
                dead << where + '/' + name;
            // Qt's own dialogs, for files and printers, are not ours to sweep.
            const bool opened = currentSheetName() != sheetBefore &&
                                qobject_cast<SKSheet*>(QApplication::activeModalWidget()) &&
                                !findShown<SKWarningViewController>();
            const bool openedPanel = name.endsWith("Btn") && findShown("editorPanel");
            if (depth < kDepth && (opened || openedPanel)) {
                sweep(
                    where + '/' + name,
                    [&, name] {
                        if (!open())
                            return false;
                        if (!findShown<QAbstractButton>(name))
                            return false;
                        click(name);
                        const bool opened =
                            waitUntil([] { return QApplication::activeModalWidget() || findShown("editorPanel"); },
                                      kReactionLimit);
                        waitForPanel();
                        // A sheet's first visit may bring its tutorial over it.
                        if (swept.contains(where + '/' + name + "/knowButton") && findShown("knowButton"))
                            click("knowButton");
                        return opened;
                    },
                    depth + 1, openedPanel && !opened ? "editorPanel" : "");
            }
        }
    }

    void report()
    {
        QFile file(QString::fromStdString(buildDirectory() / "screenshots") + "/buttons-" + GetParam().name + ".txt");
        QDir().mkpath(QFileInfo(file).path());
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(log.join(u'\n').toUtf8() + '\n');
        EXPECT_EQ(dead.join("\n"), "");
    }

    TempDir folder;
    const QString pages = QString::fromStdString(folder.path()) + "/book";
    std::optional<Simulator> scanner;
    std::unique_ptr<RunningApplication> app;
    std::set<QString> swept;
    /// What asked for ticked pages in the file list; the rest is the same with pages ticked.
    QStringList wantTicks;
    QStringList log;
    QStringList dead;
};

TEST_P(ButtonSweep, EveryVisibleButtonDoesSomethingOrSaysWhyNot)
{
    app->screenshot(QString("sweep-welcome-") + GetParam().name);
    sweep("welcome", [&] { return !screen() || (closeEverything(), false); });
    const struct {
        const char* where;
        Screen target;
        bool ticked = false;
    } screens[] = {{"fileList", Screen::FileList},
                   {"fileListTicked", Screen::FileList, true},
                   {"videoList", Screen::VideoList},
                   {"scanning", Screen::Scanner},
                   {"booth", Screen::VideoBooth}};
    for (const auto& [where, target, ticked] : screens) {
        const bool reached = reach(target, ticked);
        log << QString("%1 %2").arg(where, reached ? "reached" : "cannot be reached");
        if (reached)
            app->screenshot(QString("sweep-%1-%2").arg(where, GetParam().name));
        sweep(where, [&, target, ticked] { return reach(target, ticked); });
    }
    report();
}

INSTANTIATE_TEST_SUITE_P(Devices, ButtonSweep,
                         testing::Values(Device{"type65", 65}, Device{"type62", 62}, Device{"none", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace skrim::test
