#include "app/Common/CustomizeView/SKSheet.h"
#include "app/Common/CustomizeView/SKWarningViewController.h"
#include "app/Common/Imaging/JpegCodec.h"
#include "app/Managers/FileManager/SKFileManager.h"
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
QStringList clickableButtons()
{
    QStringList names;
    const QWidget* sheet = QApplication::activeModalWidget();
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
        for (int number = 1; number <= 3; ++number)
            makeFile(pages + QString("/image%1.jpg").arg(number), encodeJpeg(drawPage(number), 0.9, {.dpi = {300, 300}}));
    }

    /// Closes menus, panels and sheets, and ends with none of them open.
    void closeEverything()
    {
        for (int round = 0; round < 12; ++round) {
            if (auto* menu = findShown<QMenu>()) {
                menu->close();
            } else if (auto* panel = findShown<QFileDialog>()) {
                panel->reject();
            } else if (QWidget* modal = QApplication::activeModalWidget()) {
                pressKey(modal, Qt::Key_Escape);
                if (!waitUntil([&] { return !modal->isVisible(); }, std::chrono::seconds(3))) {
                    if (auto* dialog = qobject_cast<QDialog*>(modal))
                        dialog->reject();
                }
            } else if (QWidget* other = otherWindow()) {
                other->close();
            } else if (findShown("editorCancel")) {
                click("editorCancel");
                if (findShown<SKWarningViewController>())
                    click("confirm");
            } else {
                return;
            }
            QCoreApplication::processEvents();
        }
        ADD_FAILURE() << "something will not close: " << currentSheetName().toStdString();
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
    bool reach(Screen target)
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
            if (target == Screen::Scanner) {
                if (!findShown("scanButton")->isEnabled())
                    return false;
                click("scanButton");
                if (!waitUntil([&] { return at(Screen::Scanner) && !findShown("transition"); }, kReactionLimit))
                    return false;
            }
        } else {
            if (!at(Screen::VideoList))
                click("showVideoView");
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
    void sweep(const QString& where, const std::function<bool()>& open, int depth = 1)
    {
        if (!open())
            return;
        const QStringList buttons = clickableButtons();
        for (const QString& name : buttons) {
            if (name.isEmpty()) {
                dead << where + ": a button without a name";
                continue;
            }
            if (swept.contains(where + '/' + name) || skipped.contains(name))
                continue;
            swept.insert(where + '/' + name);
            if (!open())
                return;
            auto* button = findShown<QAbstractButton>(name);
            if (!button || !button->isEnabled())
                continue;
            const QString before = stateOf(*app);
            const QString sheetBefore = currentSheetName();
            click(button);
            const bool reacted =
                waitUntil([&] { return stateOf(*app) != before || app->ending() != RunningApplication::Ending::None; },
                          kReactionLimit);
            ASSERT_EQ(app->ending(), RunningApplication::Ending::None) << where.toStdString() << '/' << name.toStdString();
            QString outcome = reacted ? "acts" : "DOES NOTHING";
            if (auto* warning = findShown<SKWarningViewController>())
                outcome += " and says \"" + warning->message() + '"';
            else if (currentSheetName() != sheetBefore && !currentSheetName().isEmpty())
                outcome += " and opens " + currentSheetName();
            log << where + '/' + name + ": " + outcome;
            if (!reacted)
                dead << where + '/' + name;
            const bool opened = currentSheetName() != sheetBefore && !currentSheetName().isEmpty() &&
                                !findShown<SKWarningViewController>() && !findShown<QFileDialog>();
            const bool openedPanel = name.endsWith("Btn") && findShown("editorPanel");
            if (depth < kDepth && (opened || openedPanel)) {
                sweep(where + '/' + name, [&, name] {
                    if (!open())
                        return false;
                    if (!findShown<QAbstractButton>(name))
                        return false;
                    click(name);
                    return waitUntil([] { return QApplication::activeModalWidget() || findShown("editorPanel"); },
                                     kReactionLimit) &&
                           waitUntil([] { return !findShown("HUD"); });
                }, depth + 1);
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
    /// Buttons whose work would end the sweep: they are proved by their own tests.
    const QStringList skipped = {};
    QStringList log;
    QStringList dead;
};

TEST_P(ButtonSweep, EveryVisibleButtonDoesSomethingOrSaysWhyNot)
{
    app->screenshot(QString("sweep-welcome-") + GetParam().name);
    sweep("welcome", [&] { return !screen() || (closeEverything(), false); });
    for (const auto& [where, target] : {std::pair("fileList", Screen::FileList), {"videoList", Screen::VideoList},
                                        {"scanning", Screen::Scanner}, {"booth", Screen::VideoBooth}}) {
        const bool reached = reach(target);
        log << QString("%1 %2").arg(where, reached ? "reached" : "cannot be reached");
        if (reached)
            app->screenshot(QString("sweep-%1-%2").arg(where, GetParam().name));
        sweep(where, [&, target] { return reach(target); });
    }
    report();
}

INSTANTIATE_TEST_SUITE_P(Devices, ButtonSweep,
                         testing::Values(Device{"type65", 65}, Device{"type62", 62}, Device{"none", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace skrim::test
