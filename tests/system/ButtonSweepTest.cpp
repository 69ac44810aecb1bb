#include "app/Common/CustomizeView/CloseBlocker.h"
#include "app/Common/CustomizeView/NoticeView.h"
#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/SKSheet.h"
#include "app/Common/CustomizeView/SKWarningViewController.h"
#include "app/Common/Imaging/JpegCodec.h"
#include "app/Common/Preview/SKOpenGLView.h"
#include "app/Managers/FileManager/SKFileManager.h"
#include "app/Scanner/PageSheet/PagePicture.h"
#include "app/VideoBooth/PenView.h"
#include "tests/app/Scanner/FileList/FileListFixture.h"
#include "tests/support/Simulator.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <optional>
#include <set>

namespace skrim::test {
namespace {

/// Long enough for any reply of the services; a button that has done nothing by then is dead.
constexpr std::chrono::seconds kReactionLimit(8);
/// What a click opens is explored down to this depth: the sheet of a screen, then the page or sheet that one of its
/// buttons brings. Below that, a button is only clicked.
constexpr int kDepth = 3;

/// The start page and the lists; the batch and export buttons with pages ticked; the two screens of the live picture;
/// or the settings sheets of the processing methods. Each part on its own keeps within the time that a test may take.
enum class Part { Lists, Ticked, Live, Methods };

struct Device {
    const char* name;
    std::optional<int> type; ///< None: no scanner plugged in.
    Part part;
};

void PrintTo(const Device& device, std::ostream* out)
{
    *out << device.name;
}

/// What a user can see of the application, and the files it has written, but for `ignored`. A button that changes none
/// of it has done nothing.
QString stateOf(const RunningApplication& app, const QWidget* ignored = nullptr)
{
    QStringList state;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || QByteArray(window->metaObject()->className()) == "QTipLabel")
            continue;
        state << QString("window %1 %2").arg(window->metaObject()->className(), window->objectName());
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            if (!widget->isVisible() || widget == ignored)
                continue;
            QString line = widget->objectName();
            if (auto* button = qobject_cast<QAbstractButton*>(widget))
                line += QString(" %1 %2 %3 %4")
                            .arg(button->text(), button->toolTip())
                            .arg(button->isChecked())
                            .arg(button->isEnabled());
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

/// The buttons that a user can click now: in the topmost sheet, or in the windows when none is open.
QList<QAbstractButton*> clickable()
{
    QList<QAbstractButton*> buttons;
    const auto addFrom = [&](const QWidget* root) {
        for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
            if (button->isVisible() && button->isEnabled() && !button->window()->isHidden())
                buttons << button;
        }
    };
    if (const QWidget* sheet = QApplication::activeModalWidget()) {
        addFrom(sheet);
    } else {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && QByteArray(window->metaObject()->className()) != "QTipLabel")
                addFrom(window);
        }
    }
    return buttons;
}

QStringList clickableButtons()
{
    QStringList names;
    for (const QAbstractButton* button : clickable()) {
        if (!names.contains(button->objectName()))
            names << button->objectName();
    }
    return names;
}

QAbstractButton* clickableButton(const QString& name)
{
    for (QAbstractButton* button : clickable()) {
        if (button->objectName() == name)
            return button;
    }
    return nullptr;
}

/// The drop-down lists that a user can open now: in the topmost sheet, or in the windows when none is open.
QList<QComboBox*> shownPopUps()
{
    QList<QComboBox*> boxes;
    const auto addFrom = [&](const QWidget* root) {
        for (QComboBox* box : root->findChildren<QComboBox*>()) {
            if (box->isVisible() && box->isEnabled())
                boxes << box;
        }
    };
    if (const QWidget* sheet = QApplication::activeModalWidget()) {
        addFrom(sheet);
        return boxes;
    }
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && QByteArray(window->metaObject()->className()) != "QTipLabel")
            addFrom(window);
    }
    return boxes;
}

QComboBox* shownPopUp(const QString& name)
{
    const QList<QComboBox*> boxes = shownPopUps();
    const auto found = std::ranges::find(boxes, name, &QObject::objectName);
    return found == boxes.end() ? nullptr : *found;
}

/// Opens the list with a click and clicks its entry, as a user would. False if the list does not open, or does not
/// close on the entry that was clicked.
bool chooseFromPopUp(QComboBox* box, int item)
{
    click(box);
    QAbstractItemView* list = box->view();
    if (!waitUntil([&] { return list->isVisible(); }, std::chrono::seconds(3)))
        return false;
    // A release that comes as soon as the list has opened ends the press that opened it, and chooses nothing.
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    const QRect entry = list->visualRect(box->model()->index(item, box->modelColumn()));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, entry.center());
    return waitUntil([&] { return !list->isVisible(); }, std::chrono::seconds(3)) && box->currentIndex() == item;
}

/// A dialog of Qt's own, for files or printers, rather than one of our sheets.
QDialog* openedQtDialog(const QWidget* before)
{
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    return dialog && dialog != before && !qobject_cast<SKSheet*>(dialog) ? dialog : nullptr;
}

/// Cancels a dialog of Qt's by its own Cancel button, as a user would. False if it stays open.
bool cancelByItsButton(QDialog* dialog)
{
    const QPointer shown(dialog);
    QAbstractButton* cancel = nullptr;
    for (const QDialogButtonBox* box : dialog->findChildren<QDialogButtonBox*>()) {
        if (QAbstractButton* button = box->button(QDialogButtonBox::Cancel); button && button->isVisible())
            cancel = button;
    }
    if (!cancel)
        return false;
    click(cancel);
    return waitUntil([&] { return !shown || !shown->isVisible(); });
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
        start();
    }

    /// Starts the application afresh, on its welcome page. The one before, if any, goes first.
    void start()
    {
        app.reset();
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
                // Work that goes on keeps its sheet open until it ends, and may then bring its message over it.
                EXPECT_TRUE(waitUntil([&] { return !modal || !CloseBlocker::blocks(modal); }));
                QCoreApplication::processEvents();
                if (modal != QApplication::activeModalWidget())
                    continue;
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
            } else if (findShown("barView")) {
                // The codes of a page stay on show, and keep the list as it is, until the button is pressed again.
                click("QRBtn");
                EXPECT_TRUE(waitUntil([] { return !findShown("barView"); }));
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

    /// Notes why the way back to a screen failed, for the failure to say, and shows where it stopped.
    bool fails(const QString& why)
    {
        whyNot = why;
        saveScreenshot(&app->window(), "sweep-unreached-" + QString(GetParam().name));
        return false;
    }

    /// Brings the window back to a screen, from wherever the last click has left it, and waits until it has loaded:
    /// its page on show, or its live picture when there is a scanner. False if that cannot be done.
    bool reach(Screen target, bool ticked = false)
    {
        whyNot.clear();
        if (app->ending() != RunningApplication::Ending::None) {
            log << "the application has ended, and starts afresh";
            start();
        }
        closeEverything();
        waitForQuiet();
        const auto at = [&](Screen wanted) { return screen() == wanted; };
        if (!screen()) {
            app->enter(Screen::FileList);
        }
        if (at(Screen::Scanner) || at(Screen::VideoBooth)) {
            // While a page is still being processed, Back says so and stays; a recording asks whether to end it.
            const bool left = waitUntil(
                [&] {
                    if (!at(Screen::Scanner) && !at(Screen::VideoBooth))
                        return true;
                    if (auto* warning = findShown<SKWarningViewController>())
                        click(warning->confirmButton());
                    else if (!QApplication::activeModalWidget() && !findShown("HUD"))
                        click("backButton");
                    (void)waitUntil([&] { return findShown<SKWarningViewController>() || !at(Screen::Scanner); },
                                    std::chrono::seconds(1));
                    return false;
                },
                kReactionLimit * 3);
            if (!left)
                return fails("the scanning screen stays after Back");
            waitForQuiet();
        }
        if (target == Screen::FileList || target == Screen::Scanner) {
            if (!at(Screen::FileList))
                click("showScanView");
            app->waitForScreen(Screen::FileList);
            ensurePages();
            const DocumentList& list = SKFileManager::sharedFileManager().imageList();
            // Deleting the page on show leaves none on show, and a user picks another one.
            if (target == Screen::FileList && !list.at(list.previewRow))
                FileListApp::clickRow(0);
            const bool allTicked =
                std::ranges::all_of(list.entries(), [](const ImageModelPtr& entry) { return entry->isSelect; });
            if (ticked != allTicked && target == Screen::FileList)
                click("allSelectButton");
            // The page on show, and the buttons of its row, come once its picture has loaded.
            if (target == Screen::FileList && !waitUntil(
                                                  [] {
                                                      const auto* preview = findShown<SKPreviewView>();
                                                      return preview && preview->previewModel() &&
                                                             !preview->isLoading() && findShown("previewedRow");
                                                  },
                                                  kReactionLimit))
                return fails("the page on show does not load");
            if (target == Screen::Scanner) {
                // The scanner comes back a moment after the scanning screen was left.
                if (!waitUntil([] { return findShown("scanButton")->isEnabled(); }, kReactionLimit))
                    return fails("the list's scan button stays off");
                click("scanButton");
                if (!waitUntil([&] { return at(Screen::Scanner) && !findShown("transition"); }, kReactionLimit))
                    return fails("the scanning screen does not come");
                // Its controls wait for the live picture, which only a scanner sends.
                if (GetParam().type && !waitUntil([] { return findShown("scanButton")->isEnabled(); }, kReactionLimit))
                    return fails("the scanning screen's scan button stays off");
            }
        } else {
            if (!at(Screen::VideoList)) {
                // Without a scanner that has a booth, only the welcome page leads to the videos.
                if (findShown("showVideoView")) {
                    click("showVideoView");
                } else {
                    start();
                    app->enter(Screen::VideoList);
                }
            }
            app->waitForScreen(Screen::VideoList);
            if (target == Screen::VideoBooth) {
                click("boothButton");
                if (!waitUntil([&] { return at(Screen::VideoBooth) && !findShown("transition"); }, kReactionLimit))
                    return fails("the booth does not come");
                if (GetParam().type &&
                    !waitUntil([] { return findShown("recordButton")->isEnabled(); }, kReactionLimit))
                    return fails("the booth's record button stays off");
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
    /// makes; or only those of `only`, when it is given. What a click brings on the same screen, a sheet or buttons
    /// that were not there, is explored in the same way, down to `kDepth`.
    void sweep(const QString& where, const std::function<bool()>& open, int depth = 1, const QStringList& only = {})
    {
        // What cannot be reached even once would otherwise go unswept, and unreported.
        if (!open()) {
            dead << where + ": cannot be reached" + (whyNot.isEmpty() ? "" : ": " + whyNot);
            return;
        }
        QStringList buttons = only.isEmpty() ? clickableButtons() : only;
        if (buttons.removeAll("knowButton") > 0)
            buttons.prepend("knowButton"); // A tutorial lies over the rest.
        // The welcome page's entries leave it for good, so they come last.
        for (const char* entry : {"goToVideoBooth", "goToScanner"}) {
            if (buttons.removeAll(entry) > 0)
                buttons.append(entry);
        }
        QString last = "its first visit";
        // The first button is clicked in the state that the first `open` has made: a tutorial shows only then.
        bool fresh = true;
        for (const QString& name : buttons) {
            if (name.isEmpty()) {
                dead << where + ": a button without a name";
                continue;
            }
            if (swept.contains(where + '/' + name) || (where == "fileListTicked" && !wantTicks.contains(name)))
                continue;
            swept.insert(where + '/' + name);
            if (!std::exchange(fresh, false) && !open()) {
                dead << where + ": cannot be come back to after " + last + (whyNot.isEmpty() ? "" : ": " + whyNot);
                return;
            }
            last = name;
            QAbstractButton* button = clickableButton(name);
            if (!button) {
                log << where + '/' + name + ": not there on a second visit";
                continue;
            }
            clickOne(where, name, button, depth, open);
        }
        // A screen may show more once it has loaded, or after what was clicked on it.
        if (only.isEmpty() && open()) {
            QStringList later = clickableButtons();
            later.removeIf([&](const QString& name) {
                return swept.contains(where + '/' + name) || (where == "fileListTicked" && !wantTicks.contains(name));
            });
            if (!later.isEmpty())
                sweep(where, open, depth, later);
        }
    }

    /// Clicks one button, notes what it did, and explores what it brought.
    void clickOne(const QString& where, const QString& name, QAbstractButton* button, int depth,
                  const std::function<bool()>& open)
    {
        const QString path = where + '/' + name;
        const bool wasChosen = button->isChecked();
        const QString before = stateOf(*app);
        const QWidget* sheetWas = QApplication::activeModalWidget(); // Only compared: it may be gone after the click.
        const QPointer<QWidget> sheetBefore = QApplication::activeModalWidget();
        const QString sheetNameBefore = currentSheetName();
        const QStringList shownBefore = clickableButtons();
        const std::optional<Screen> screenBefore = screen();
        const QPointer<QAbstractButton> clicked(button);
        click(button);
        const bool reacted =
            waitUntil([&] { return stateOf(*app) != before || app->ending() != RunningApplication::Ending::None; },
                      wasChosen ? std::chrono::seconds(1) : kReactionLimit);
        settle();
        if (app->ending() != RunningApplication::Ending::None) {
            log << path + ": acts and " +
                       (app->ending() == RunningApplication::Ending::Relaunch ? "restarts" : "quits") +
                       " the application";
            start();
            return;
        }
        QString outcome = reacted ? "acts" : wasChosen ? "is the chosen one already" : "DOES NOTHING";
        // Trying again what cannot be done may give the same notice, which still says why.
        const NoticeView* notice = reacted || wasChosen ? nullptr : noticeBeside(clicked);
        if (notice)
            outcome = "changes nothing, beside the notice \"" + notice->text() + '"';
        else if (!reacted && !wasChosen)
            dead << path;
        if (QDialog* dialog = openedQtDialog(sheetBefore)) {
            // Qt's own dialogs are only seen to open and to cancel.
            const QString kind = dialog->metaObject()->className();
            const bool cancelled = cancelByItsButton(dialog);
            log << path + ": " + outcome + " and opens " + kind +
                       (cancelled ? ", which cancels" : ", which WILL NOT CANCEL");
            if (!cancelled)
                dead << path + ": " + kind + " will not cancel";
            return;
        }
        if (auto* warning = findShown<SKWarningViewController>())
            outcome += " and says \"" + warning->message() + '"';
        else if (currentSheetName() != sheetNameBefore && !currentSheetName().isEmpty() &&
                 (!sheetWas || (sheetBefore && sheetBefore->isVisible())))
            outcome += " and opens " + currentSheetName();
        log << path + ": " + outcome;
        std::cerr << log.back().toStdString() << std::endl;

        // Closing a panel or a sheet shows the screen's own buttons again: they are swept as such.
        QStringList brought = broughtButtons(sheetWas, sheetBefore, shownBefore);
        const QString screenPath = path.section('/', 0, 0);
        brought.removeIf([&](const QString& shown) { return swept.contains(screenPath + '/' + shown); });
        if (depth < kDepth && screen() == screenBefore && !brought.isEmpty()) {
            const QString sheet = currentSheetName();
            sweep(
                path, [this, open, path, sheet, brought] { return open() && bringAgain(path, sheet, brought); },
                depth + 1, brought);
        }
    }

    /// A notice on show beside the button, within the same part of the page.
    static const NoticeView* noticeBeside(const QWidget* button)
    {
        if (!button || !button->parentWidget())
            return nullptr;
        for (const NoticeView* notice : button->parentWidget()->findChildren<NoticeView*>()) {
            if (notice->isVisible() && !notice->text().isEmpty())
                return notice;
        }
        return nullptr;
    }

    /// Waits until what a click set off has come to rest: a sheet may open only once its pictures have loaded. A
    /// sweep cannot know what else is still to come, so rest is a short while without change.
    void settle()
    {
        constexpr auto kRest = std::chrono::milliseconds(150);
        QString state = stateOf(*app);
        const auto start = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() - start < kReactionLimit &&
               app->ending() == RunningApplication::Ending::None) {
            QTest::qWait(int(kRest.count()));
            QString now = stateOf(*app);
            if (now == state && !findShown("transition"))
                return;
            state = std::move(now);
        }
    }

    /// The buttons that a click has brought: all those of a sheet that it opened, or else those of the same sheet or
    /// window that were not there before it. None when it has closed the sheet.
    static QStringList broughtButtons(const QWidget* sheetWas, const QPointer<QWidget>& sheetBefore,
                                      const QStringList& shownBefore)
    {
        const QWidget* sheet = QApplication::activeModalWidget();
        const bool stillOpen = !sheetWas || (sheetBefore && sheetBefore->isVisible());
        const bool opened = sheet && sheet != sheetWas && stillOpen;
        if (!opened && (sheet != sheetWas || !stillOpen))
            return {};
        QStringList brought = clickableButtons();
        if (!opened)
            brought.removeIf([&](const QString& name) { return shownBefore.contains(name); });
        return brought;
    }

    /// Clicks the last button of `path` again and waits until it has brought `sheet` (empty for none) and one of the
    /// buttons that it brought the first time can be clicked.
    bool bringAgain(const QString& path, const QString& sheet, const QStringList& brought)
    {
        QAbstractButton* button = clickableButton(path.section('/', -1));
        if (!button)
            return fails(path.section('/', -1) + " cannot be clicked" +
                         (currentSheetName().isEmpty() ? QString() : " under " + currentSheetName()));
        click(button);
        const bool back = waitUntil(
            [&] {
                return currentSheetName() == sheet &&
                       std::ranges::any_of(brought, [](const QString& name) { return clickableButton(name); });
            },
            kReactionLimit);
        waitForPanel();
        // A sheet's first visit may bring its tutorial over it.
        if (QAbstractButton* know = clickableButton("knowButton"); know && swept.contains(path + "/knowButton"))
            click(know);
        return back ||
               fails(path.section('/', -1) + " does not bring " + sheet + " again, but \"" + currentSheetName() + '"');
    }

    /// Chooses every entry of each drop-down list that `open` shows, in turn, from the one after that on show round to
    /// it again. On a screen, each choice must change what it shows besides the list, or say beside it why not. In a
    /// sheet, a choice takes effect on OK: the sheet is confirmed and opened again, and must show it.
    void sweepPopUps(const QString& where, const std::function<bool()>& open)
    {
        if (!open())
            return;
        const bool inSheet = QApplication::activeModalWidget() != nullptr;
        QStringList names;
        for (const QComboBox* box : shownPopUps())
            names << box->objectName();
        bool fresh = true;
        for (const QString& name : names) {
            const QString path = where + '/' + name;
            if (name.isEmpty()) {
                dead << where + ": a drop-down list without a name";
                continue;
            }
            const QComboBox* box = std::exchange(fresh, false) || open() ? shownPopUp(name) : nullptr;
            if (!box) {
                log << path + ": not there on a second visit";
                continue;
            }
            const int count = box->count();
            const int first = box->currentIndex();
            if (count < 2)
                log << path + ": has only \"" + box->currentText() + "\" to choose";
            for (int step = 1; step <= count && count > 1; ++step) {
                if (!choosePopUpEntry(path, name, (first + step) % count, inSheet ? open : nullptr)) {
                    closeEverything();
                    break;
                }
            }
        }
    }

    /// Chooses one entry of a list and notes what it did. In a sheet, that `openSheet` opens again once it is
    /// confirmed. False when the sweep of the list cannot go on.
    bool choosePopUpEntry(const QString& path, const QString& name, int item, const std::function<bool()>& openSheet)
    {
        QComboBox* box = shownPopUp(name);
        if (!box) {
            dead << path + ": is gone after a choice";
            return false;
        }
        const QString entry = path + " \"" + box->itemText(item) + '"';
        const QString before = openSheet ? QString() : stateOf(*app, box);
        if (!chooseFromPopUp(box, item)) {
            dead << entry + ": cannot be chosen";
            return false;
        }
        if (openSheet) {
            const QPointer<QWidget> sheet = QApplication::activeModalWidget();
            click("confirm");
            const bool confirmed = waitUntil([&] { return !sheet || !sheet->isVisible(); });
            const bool kept = confirmed && openSheet() && shownPopUp(name) && shownPopUp(name)->currentIndex() == item;
            log << entry + ": " + (kept ? "is kept once confirmed" : "IS NOT KEPT once confirmed");
            if (!kept)
                dead << entry + ": is not kept once confirmed";
            return kept;
        }
        const bool reacted = waitUntil([&] { return stateOf(*app, shownPopUp(name)) != before; }, kReactionLimit);
        settle();
        QString outcome = reacted ? "acts" : "DOES NOTHING";
        if (const NoticeView* notice = reacted ? nullptr : noticeBeside(shownPopUp(name)))
            outcome = "changes nothing, beside the notice \"" + notice->text() + '"';
        else if (!reacted)
            dead << entry;
        if (auto* warning = findShown<SKWarningViewController>())
            outcome += " and says \"" + warning->message() + '"';
        else if (!currentSheetName().isEmpty())
            outcome += " and opens " + currentSheetName();
        log << entry + ": " + outcome;
        std::cerr << log.back().toStdString() << std::endl;
        app->screenshot(QString("sweep-%1-%2%3-%4").arg(path.section('/', 0, -2), name).arg(item).arg(GetParam().name));
        closeEverything();
        return true;
    }

    /// The settings sheet of each processing method that has one, chosen as a user would before opening it. That of
    /// `swept`, the method chosen when the screen's own buttons were, has been explored with them.
    void sweepMethodSheets(const QString& swept)
    {
        if (!reach(Screen::Scanner))
            return;
        QStringList methods;
        for (const QString& name : clickableButtons()) {
            if (name.startsWith("method") && name != "methodSettings" && name != swept)
                methods << name;
        }
        for (const QString& method : methods) {
            const QString where = "scanning/" + method;
            const auto open = [this, method] {
                if (!reach(Screen::Scanner))
                    return false;
                // A colour mode may leave a method off; the first one goes with every method.
                if (QAbstractButton* radio = clickableButton(method); !radio && findShown("colorMode101"))
                    click("colorMode101");
                QAbstractButton* radio = clickableButton(method);
                if (!radio)
                    return false;
                if (!radio->isChecked())
                    click(radio);
                return waitUntil([] { return clickableButton("methodSettings") != nullptr; }, std::chrono::seconds(2));
            };
            if (!open()) {
                log << where + ": has no settings on this model";
                continue;
            }
            const auto openSheet = [open] {
                if (!open())
                    return false;
                click("methodSettings");
                return waitUntil([] { return QApplication::activeModalWidget() != nullptr; });
            };
            if (openSheet())
                app->screenshot(QString("sweep-%1-settings-%2").arg(method, GetParam().name));
            sweep(where, open, 1, {"methodSettings"});
            sweepPopUps(where + "/methodSettings", openSheet);
        }
    }

    /// Clear is on only once something is drawn: a stroke is drawn with the mouse, and Clear must take it away.
    void sweepPenClear()
    {
        if (!reach(Screen::VideoBooth))
            return;
        auto* pen = findShown<PenView>("penView");
        auto* clear = findShown<QAbstractButton>("clearButton");
        const auto* live = findShown<SKOpenGLView>();
        if (!pen || !clear || !live) {
            log << "booth/clearButton: not on show";
            return;
        }
        const QRect picture = live->getVideoShowPosition().toRect();
        if (picture.isEmpty() || !findShown("penColor1")->isEnabled()) {
            log << QString("booth/clearButton: there is no picture to draw on, and Clear stays ") +
                       (clear->isEnabled() ? "ON" : "off");
            if (clear->isEnabled())
                dead << "booth/clearButton: on with nothing drawn";
            return;
        }
        const QPoint reach(picture.width() / 4, picture.height() / 8);
        drag(pen, picture.center() - reach, picture.center() + reach);
        if (!waitUntil([&] { return clear->isEnabled() && !pen->markingScreenShot().isNull(); })) {
            dead << "booth/penView: a stroke drawn with the mouse does not show, or does not turn Clear on";
            return;
        }
        app->screenshot(QString("sweep-booth-drawn-") + GetParam().name);
        click(clear);
        const bool gone = waitUntil([&] { return pen->markingScreenShot().isNull() && !clear->isEnabled(); });
        app->screenshot(QString("sweep-booth-cleared-") + GetParam().name);
        log << QString("booth/clearButton: ") + (gone ? "acts, and the drawing is gone" : "LEAVES THE DRAWING");
        if (!gone)
            dead << "booth/clearButton: leaves the drawing";
    }

    static QStringList batchAndExportButtons()
    {
        QStringList names;
        for (const QAbstractButton* button : findShown("leftBackgroundView")->findChildren<QAbstractButton*>()) {
            if (button->isVisible() && button->isEnabled())
                names << button->objectName();
        }
        return names;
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
    /// The buttons that work on ticked pages; the rest of the file list is the same with pages ticked.
    QStringList wantTicks;
    QStringList log;
    QStringList dead;
    /// Why `reach` or `bringAgain` last failed.
    QString whyNot;
};

TEST_P(ButtonSweep, EveryVisibleButtonDoesSomethingOrSaysWhyNot)
{
    if (GetParam().part == Part::Lists) {
        app->screenshot(QString("sweep-welcome-") + GetParam().name);
        // Each entry of the welcome page leaves it for good, so the application starts afresh for the next.
        sweep("welcome", [&] {
            if (screen())
                start();
            return !screen();
        });
    }
    const struct {
        const char* where;
        Part part;
        Screen target;
        bool ticked = false;
    } screens[] = {
        {"fileList", Part::Lists, Screen::FileList},   {"fileListTicked", Part::Ticked, Screen::FileList, true},
        {"videoList", Part::Lists, Screen::VideoList}, {"scanning", Part::Live, Screen::Scanner},
        {"booth", Part::Live, Screen::VideoBooth},     {"scanning", Part::Methods, Screen::Scanner}};
    for (const auto& [where, part, target, ticked] : screens) {
        if (part != GetParam().part)
            continue;
        const bool reached = reach(target, ticked);
        log << QString("%1 %2").arg(where, reached ? "reached" : "cannot be reached");
        EXPECT_TRUE(reached) << where << ": " << whyNot.toStdString();
        if (reached)
            app->screenshot(QString("sweep-%1-%2").arg(where, GetParam().name));
        if (reached && ticked)
            wantTicks = batchAndExportButtons();
        if (reached && (target == Screen::Scanner || target == Screen::VideoBooth) && !GetParam().type) {
            // Its controls stay off without a scanner, and the screen says what to do.
            const auto tip = [] { return findShown<QLabel>("loadingTip"); };
            EXPECT_TRUE(waitUntil([&] { return tip() && !tip()->text().isEmpty(); }, kReactionLimit));
            if (tip())
                log << QString(where) + " says \"" + tip()->text() + '"';
        }
        if (part == Part::Methods) {
            // The sheet of the method chosen at first is explored with the rest of the screen.
            QStringList chosen = clickableButtons();
            chosen.removeIf(
                [](const QString& name) { return !name.startsWith("method") || !clickableButton(name)->isChecked(); });
            sweepMethodSheets(chosen.value(0));
            continue;
        }
        const auto open = [&, target = target, ticked = ticked] { return reach(target, ticked); };
        sweep(where, open);
        if (!ticked)
            sweepPopUps(where, open);
        if (target == Screen::VideoBooth)
            sweepPenClear();
    }
    report();
}

INSTANTIATE_TEST_SUITE_P(Devices, ButtonSweep,
                         testing::Values(Device{"type65", 65, Part::Lists}, Device{"type65Ticked", 65, Part::Ticked},
                                         Device{"type65Live", 65, Part::Live},
                                         Device{"type65Methods", 65, Part::Methods}, Device{"type62", 62, Part::Lists},
                                         Device{"type62Ticked", 62, Part::Ticked}, Device{"type62Live", 62, Part::Live},
                                         Device{"type62Methods", 62, Part::Methods},
                                         Device{"none", std::nullopt, Part::Lists},
                                         Device{"noneTicked", std::nullopt, Part::Ticked},
                                         Device{"noneLive", std::nullopt, Part::Live}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace skrim::test
