#pragma once

#include "tests/support/QtSupport.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>

class QProcess;

/// Driving screens as a user would: only what is on show can be found, and it is worked by mouse and key events.
namespace skrim::test {

/// The visible widget of this type and object name in any window, or null. An empty name matches all.
template <class Widget = QWidget>
Widget* findShown(const QString& objectName = {})
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        QList<Widget*> candidates = window->findChildren<Widget*>();
        if (auto* itself = qobject_cast<Widget*>(window))
            candidates.prepend(itself);
        for (Widget* widget : candidates) {
            if (widget->isVisible() && (objectName.isEmpty() || widget->objectName() == objectName))
                return widget;
        }
    }
    return nullptr;
}

/// Waits for `findShown`; throws, which fails the test, when the widget does not come.
template <class Widget = QWidget>
Widget* waitForShown(const QString& objectName = {})
{
    if (!waitUntil([&] { return findShown<Widget>(objectName) != nullptr; }))
        throw std::runtime_error(std::string(Widget::staticMetaObject.className()) + " \"" + objectName.toStdString() +
                                 "\" is not shown");
    return findShown<Widget>(objectName);
}

// The functions below that take a widget first wait for its window to be on screen and, for keys, to have the
// keyboard; deferred deletions run during those waits. A widget deleted meanwhile, as a message is once it has been
// answered, gets no event, and the caller's own checks tell whether that mattered.

/// Clicks through the widget's window, so that an overlay or a modal sheet takes the click as it would from a user.
void click(QWidget* widget, Qt::KeyboardModifiers modifiers = {});

/// Waits for a widget of that name in the topmost sheet, or anywhere when no sheet is open, and clicks it.
void click(const QString& objectName);

/// Drags with the left button, in two steps, between two points of the widget.
void drag(QWidget* widget, QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {});

/// Sends a key to the focus of the widget's window.
void pressKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {});

/// Tabs away from the widget and on round its window until the widget has the keyboard again, as a user does; false
/// when it never does.
[[nodiscard]] bool tabRoundTo(QWidget* widget);

/// The object names of the buttons of the window that can take the keyboard by Tab, but which Tab, pressed from the
/// widget that has the keyboard, does not reach in as many presses as there are such buttons, twice over.
QSet<QString> buttonsThatTabMisses(const QWidget& window);

/// Types the text into the widget, where it has the keyboard: letters of any script.
void typeText(QWidget* field, const QString& text);

/// Clicks into a field and types over its text.
void typeInto(QWidget* field, const QString& text);

/// The texts of all visible labels, buttons and lists in the widget, with their tool tips.
QStringList shownTexts(const QWidget* widget);

/// The lines of text that the widget paints inside `area` (all of it by default), top to bottom, each as its runs of
/// one direction follow from left to right: what a right-to-left layout moves to another run stands here as it does
/// on screen. The invisible marks that isolate a run or join two letters are left out, unless `withMarks`.
QStringList paintedLines(QWidget* widget, QRect area = {}, bool withMarks = false);

/// Those lines one after the other, for an area of one line.
QString paintedLeftToRight(QWidget* widget, QRect area = {});

/// Saves the widget's window, with the sheets that lie over it, as screenshots/`name`.png in the build tree.
/// `language` is that of the texts on show, where the test knows it: while the screenshot script runs the tests for
/// one language, a shot in another is taken but not saved, so that each language's folder holds only its own.
QImage saveScreenshot(QWidget* widget, const QString& name, const QString& language = {});

/// The language that a test asks for, but English gives way to SKRIM_SCREENSHOT_LANGUAGE where that is set: the
/// screenshot script runs the tests once in each language so.
QString screenshotLanguage(const QString& requested);

/// What a laptop of 1366 × 768 at 125 % leaves free under a panel of 48 pixels, in points, on the test's display of
/// 1920 × 1200: the window manager keeps no more than half of it free along one edge, so the room lies lower down.
inline constexpr QRect kShortLaptopRoom(0, 300, 1093, 576);

/// The edges of the test's display that a `WindowManager` keeps free to leave just that room.
QMargins reservedAround(QRect room);

/// A window manager on the test's display, as on a desktop: it frames, stacks and focuses the windows, where without
/// one each window lies where and as high as it was last shown. Make it after the QApplication; it ends with this.
class WindowManager {
public:
    /// `reserved`: edges of the screen that it keeps free, as a desktop's panels do, which the screen's available
    /// geometry leaves out.
    explicit WindowManager(QMargins reserved = {});
    ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    /// Keeps other edges free from now on, as a panel that comes, goes or grows, and returns once the screen has that
    /// room. Only for a manager that was made keeping some free.
    void reserve(QMargins reserved);

    /// The shown windows that it manages, from the bottom of its stack to the top.
    static QList<WId> stacking();
    /// Whether the window of `above` lies higher in that stack than that of `below`.
    static bool liesAbove(const QWidget* above, const QWidget* below);
    /// Returns once the window manager that runs, if any, has dealt with all that this process asked of it before, a
    /// frame or a state, and its answers have come in: it answers in its own time, under load long after the request,
    /// and one request can bring several answers, of which only the last stays. False when it does not answer.
    [[nodiscard]] static bool catchUp();

    qint64 processId() const;

private:
    std::unique_ptr<QTemporaryDir> config_;
    std::unique_ptr<QProcess> process_;
};

} // namespace skrim::test
