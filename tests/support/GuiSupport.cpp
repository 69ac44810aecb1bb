#include "tests/support/GuiSupport.h"

#include "tests/support/Sandbox.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QPaintEngine>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QWindow>

#include <array>
#include <functional>
#include <tuple>

namespace skrim::test {
namespace {

/// Lets pending layouts place the widgets. A window that is deleted meanwhile is not waited for. False when the
/// window is gone or never came on screen: it can take no event then, and one sent to it would end the program.
[[nodiscard]] bool settle(QWidget* widget)
{
    const QPointer<QWidget> window = widget->window();
    const bool shown =
        waitUntil([&window] { return !window || (window->windowHandle() && window->windowHandle()->isExposed()); });
    EXPECT_TRUE(shown) << "the window of " << widget->objectName().toStdString() << " did not come on screen";
    if (!window || !shown)
        return false;
    QCoreApplication::processEvents();
    // A text that has just grown asks its layout for room, which asks its parent's in a later event, one level of
    // nesting at a time.
    constexpr int kDeepestNesting = 16;
    for (int level = 0; level < kDeepestNesting; ++level)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    return true;
}

/// There is no window manager to hand the keyboard to a window. One that is deleted meanwhile, as a message is once
/// it has been answered, is not waited for: it takes no keys any more.
void activate(QWidget* widget)
{
    const QPointer<QWidget> window = widget->window();
    const QWidget* sheet = QApplication::activeModalWidget();
    if ((sheet && sheet != window) || QApplication::activeWindow() == window)
        return;
    // A window that closes at the same time can take the request back, so it is made again until it holds.
    EXPECT_TRUE(waitUntil([&window] {
        if (!window)
            return true;
        if (QApplication::activeWindow() != window)
            window->activateWindow();
        return QApplication::activeWindow() == window;
    }));
}

QWidget* findClickable(const QString& objectName)
{
    const QWidget* sheet = QApplication::activeModalWidget();
    if (!sheet)
        return findShown(objectName);
    for (QWidget* widget : sheet->findChildren<QWidget*>(objectName)) {
        if (widget->isVisible())
            return widget;
    }
    return nullptr;
}

void paintWithSheets(QPainter& painter, QWidget* window, QPoint origin)
{
    painter.drawPixmap(window->mapToGlobal(QPoint()) - origin, window->grab());
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (child->isWindow() && child->isVisible() && child->parentWidget()->window() == window)
            paintWithSheets(painter, child, origin);
    }
}

/// Takes down each run of text that is painted on it, where it starts, and nothing else.
class TextRecorder : public QPaintDevice {
public:
    struct Run {
        QPointF at;
        QString text;
    };

    explicit TextRecorder(QSize size) : size_(size), engine_(runs_) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    const QList<Run>& runs() const { return runs_; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return size_.width();
        case PdmHeight:
            return size_.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        explicit Engine(QList<Run>& runs) : QPaintEngine(AllFeatures), runs_(runs) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPath(const QPainterPath&) override {}
        void drawTextItem(const QPointF& at, const QTextItem& item) override
        {
            runs_.append({painter()->transform().map(at), item.text()});
        }
        Type type() const override { return User; }

    private:
        QList<Run>& runs_;
    };

    QSize size_;
    QList<Run> runs_;
    mutable Engine engine_;
};

} // namespace

void click(QWidget* widget, Qt::KeyboardModifiers modifiers)
{
    const QPointer guarded = widget;
    if (!settle(widget) || !guarded)
        return;
    // As a user would, scroll to a widget that its scroll area holds out of sight, as a long list does in a language
    // with tall lines.
    for (QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(parent)) {
            area->ensureWidgetVisible(widget, 0, 0);
            if (!settle(widget) || !guarded)
                return;
        }
    }
    QWidget* window = widget->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, modifiers,
                      widget->mapTo(window, widget->rect().center()));
}

void click(const QString& objectName)
{
    if (!waitUntil([&] { return findClickable(objectName) != nullptr; })) {
        std::string failure = "nothing named \"" + objectName.toStdString() + "\" can be clicked";
        if (const QWidget* sheet = QApplication::activeModalWidget()) {
            failure += std::string(" while a ") + sheet->metaObject()->className() + " \"" +
                       sheet->objectName().toStdString() + "\" is open";
            for (const QLabel* label : sheet->findChildren<QLabel*>()) {
                if (label->isVisible() && !label->text().isEmpty())
                    failure += ": " + label->text().toStdString();
            }
        } else {
            const QWidgetList windows = QApplication::topLevelWidgets();
            const bool exists = std::any_of(windows.begin(), windows.end(), [&objectName](const QWidget* window) {
                return window->findChild<QWidget*>(objectName) != nullptr;
            });
            failure += exists ? ": it is hidden" : ": there is none";
        }
        throw std::runtime_error(failure);
    }
    click(findClickable(objectName));
}

void drag(QWidget* widget, QPoint from, QPoint to, Qt::KeyboardModifiers modifiers)
{
    const QPointer guarded = widget;
    if (!settle(widget) || !guarded)
        return;
    QWidget* window = widget->window();
    const auto send = [&](QTest::MouseAction action, Qt::MouseButton button, QPoint point) {
        QTest::mouseEvent(action, window->windowHandle(), button, modifiers, widget->mapTo(window, point));
    };
    send(QTest::MousePress, Qt::LeftButton, from);
    send(QTest::MouseMove, Qt::NoButton, (from + to) / 2);
    send(QTest::MouseMove, Qt::NoButton, to);
    send(QTest::MouseRelease, Qt::LeftButton, to);
}

void pressKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    const QPointer guarded = widget;
    if (!settle(widget) || !guarded)
        return;
    activate(widget);
    if (!guarded || !widget->window()->windowHandle())
        return;
    QTest::keyClick(widget->window()->windowHandle(), key, modifiers);
}

bool tabRoundTo(QWidget* widget)
{
    constexpr int kMostStops = 200;
    pressKey(widget, Qt::Key_Tab);
    for (int stop = 0; stop < kMostStops && QApplication::focusWidget() != widget; ++stop)
        pressKey(QApplication::focusWidget(), Qt::Key_Tab);
    return QApplication::focusWidget() == widget;
}

QSet<QString> buttonsThatTabMisses(const QWidget& window)
{
    QSet<QString> buttons;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->isVisible() && button->isEnabled() && button->focusPolicy() & Qt::TabFocus)
            buttons.insert(button->objectName());
    }
    QSet<QString> reached;
    for (qsizetype step = 0; step <= buttons.size() * 2 && reached != buttons; ++step) {
        pressKey(QApplication::focusWidget(), Qt::Key_Tab);
        if (qobject_cast<QAbstractButton*>(QApplication::focusWidget()))
            reached.insert(QApplication::focusWidget()->objectName());
    }
    return buttons - reached;
}

void typeText(QWidget* field, const QString& text)
{
    for (const QChar character : text) {
        // The test's own key events know only Latin-1; a letter beyond it comes as a keyboard of its script sends it,
        // with its text and no key of its own.
        if (character.unicode() < 0x100)
            QTest::keyClick(field, char(character.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }
}

void typeInto(QWidget* field, const QString& text)
{
    const QPointer guarded = field;
    // Each step waits, so each asks again whether the field is still there.
    const std::array<std::function<void()>, 6> steps = {
        [&] { std::ignore = settle(field); },
        [&] { activate(field); },
        [&] { click(field); },
        [&] { pressKey(field, Qt::Key_A, Qt::ControlModifier); },
        [&] { pressKey(field, Qt::Key_Backspace); },
        [&] { typeText(field, text); },
    };
    for (const std::function<void()>& step : steps) {
        if (!guarded)
            return;
        step();
    }
}

QStringList paintedLines(QWidget* widget, QRect area, bool withMarks)
{
    if (!settle(widget))
        return {};
    if (area.isEmpty())
        area = widget->rect();
    TextRecorder recorder(area.size());
    widget->render(&recorder, {}, QRegion(area), QWidget::DrawChildren);
    // Runs of one line share their baseline.
    QMap<int, QMap<qreal, QString>> lines;
    for (const TextRecorder::Run& run : recorder.runs())
        lines[qRound(run.at.y())][run.at.x()] += run.text;
    static const QRegularExpression marks("[\\x{2060}\\x{2066}-\\x{2069}]");
    QStringList seen;
    for (const QMap<qreal, QString>& line : std::as_const(lines)) {
        QString text = QStringList(line.values()).join(QString());
        seen << (withMarks ? text : text.remove(marks));
    }
    return seen;
}

QString paintedLeftToRight(QWidget* widget, QRect area)
{
    return paintedLines(widget, area).join(QString());
}

QStringList shownTexts(const QWidget* widget)
{
    QStringList texts;
    for (const QWidget* child : widget->findChildren<QWidget*>()) {
        if (!child->isVisible())
            continue;
        texts << child->toolTip();
        if (const auto* label = qobject_cast<const QLabel*>(child))
            texts << label->text();
        else if (const auto* button = qobject_cast<const QAbstractButton*>(child))
            texts << button->text() << button->accessibleDescription();
        else if (const auto* list = qobject_cast<const QComboBox*>(child))
            texts << list->currentText();
    }
    texts.removeAll(QString());
    return texts;
}

QImage saveScreenshot(QWidget* widget, const QString& name, const QString& language)
{
    const QPointer guarded = widget;
    // A window that is not on screen can still be drawn.
    std::ignore = settle(widget);
    if (!guarded) {
        ADD_FAILURE() << "the window of " << name.toStdString() << " closed before its screenshot";
        return {};
    }
    QWidget* window = widget->window();
    QImage picture(window->size() * window->devicePixelRatio(), QImage::Format_RGB32);
    picture.setDevicePixelRatio(window->devicePixelRatio());
    QPainter painter(&picture);
    paintWithSheets(painter, window, window->mapToGlobal(QPoint()));
    painter.end();

    const QString languageShot = qEnvironmentVariable("SKRIM_SCREENSHOT_LANGUAGE");
    if (!language.isEmpty() && !languageShot.isEmpty() && language != languageShot)
        return picture;
    const QDir folder(QString::fromStdString(buildDirectory() / "screenshots"));
    EXPECT_TRUE(folder.mkpath(".") && picture.save(folder.filePath(name + ".png")));
    return picture;
}

QString screenshotLanguage(const QString& requested)
{
    return requested == "en" ? qEnvironmentVariable("SKRIM_SCREENSHOT_LANGUAGE", requested) : requested;
}

namespace {

/// The window ids that a property of the root window holds, as the X tools print them.
QList<WId> rootWindowIds(const char* property)
{
    QProcess xprop;
    xprop.start("xprop", {"-root", "-notype", property});
    if (!xprop.waitForFinished(5000))
        return {};
    QList<WId> ids;
    static const QRegularExpression hex("0x[0-9a-f]+");
    for (const QRegularExpressionMatch& match : hex.globalMatch(QString::fromLatin1(xprop.readAllStandardOutput())))
        ids << match.captured().toULongLong(nullptr, 16);
    return ids;
}

/// Shows the window until the window manager has taken it, and then hides it. False when it takes it not in time.
bool showUntilManaged(QWidget& probe, std::chrono::milliseconds limit)
{
    probe.show();
    const bool managed = waitUntil([&probe] { return WindowManager::stacking().contains(probe.winId()); }, limit);
    probe.hide();
    return managed;
}

const WindowManager* running = nullptr;

/// The desktop's own settings of the window manager, with other margins.
QString settingsReserving(QMargins reserved)
{
    QFile system("/etc/xdg/openbox/rc.xml");
    if (!system.open(QIODevice::ReadOnly))
        throw std::runtime_error("the window manager's own settings cannot be read");
    QString settings = QString::fromUtf8(system.readAll());
    static const QRegularExpression margins("<margins>.*</margins>", QRegularExpression::DotMatchesEverythingOption);
    if (!settings.contains(margins))
        throw std::runtime_error("the window manager's own settings have no margins");
    return settings.replace(margins, QStringLiteral("<margins><top>%1</top><bottom>%2</bottom><left>%3</left>"
                                                    "<right>%4</right></margins>")
                                         .arg(reserved.top())
                                         .arg(reserved.bottom())
                                         .arg(reserved.left())
                                         .arg(reserved.right()));
}

/// The screen has the room that a window manager keeps free of `reserved`, which it tells in its own time.
void waitForRoom(QMargins reserved)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!waitUntil([&] { return screen->availableGeometry() == screen->geometry().marginsRemoved(reserved); }))
        throw std::runtime_error("the window manager does not leave the room asked");
}

} // namespace

QMargins reservedAround(QRect room)
{
    const QRect display(0, 0, 1920, 1200);
    return {room.left(), room.top(), display.right() - room.right(), display.bottom() - room.bottom()};
}

WindowManager::WindowManager(QMargins reserved) : process_(std::make_unique<QProcess>())
{
    QStringList arguments = {"--sm-disable"};
    if (!reserved.isNull()) {
        config_ = std::make_unique<QTemporaryDir>();
        QFile file(config_->filePath("rc.xml"));
        if (!file.open(QIODevice::WriteOnly) || file.write(settingsReserving(reserved).toUtf8()) < 0 || !file.flush())
            throw std::runtime_error("the window manager's settings could not be written");
        arguments << "--config-file" << file.fileName();
    }
    process_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_->start("openbox", arguments);
    if (!process_->waitForStarted() || !waitUntil([] { return !rootWindowIds("_NET_SUPPORTING_WM_CHECK").isEmpty(); }))
        throw std::runtime_error("the window manager did not start: " + process_->errorString().toStdString());
    // It names its own window on the root before it takes the windows that are shown, and one shown in that moment
    // stays unmapped for good: it is ready once it has taken a window, shown again until it does.
    QWidget probe;
    probe.resize(1, 1);
    constexpr int kTries = 20;
    for (int tries = 0; tries < kTries; ++tries) {
        if (showUntilManaged(probe, std::chrono::milliseconds(500)))
            break;
        if (tries == kTries - 1)
            throw std::runtime_error("the window manager takes no window");
    }
    // It tells the room that it leaves in its own time, and until then the screen has the room of the manager before.
    waitForRoom(reserved);
    running = this;
}

void WindowManager::reserve(QMargins reserved)
{
    if (!config_)
        throw std::runtime_error("the window manager was made with no settings of its own to change");
    QFile file(config_->filePath("rc.xml"));
    if (!file.open(QIODevice::WriteOnly) || file.write(settingsReserving(reserved).toUtf8()) < 0 || !file.flush())
        throw std::runtime_error("the window manager's settings could not be written");
    file.close();
    if (QProcess::execute("openbox", {"--reconfigure"}) != 0)
        throw std::runtime_error("the window manager was not told of its new settings");
    waitForRoom(reserved);
}

WindowManager::~WindowManager()
{
    running = nullptr;
    process_->terminate();
    process_->waitForFinished();
}

bool WindowManager::catchUp()
{
    if (!running)
        return true;
    // It deals with what it is asked in the order that the display hands it on, so once it has taken a window shown
    // after all the rest, it has dealt with that too. A window that cannot take the keyboard leaves the focus where
    // it was.
    QWidget probe(nullptr, Qt::WindowDoesNotAcceptFocus);
    probe.resize(1, 1);
    const bool managed = showUntilManaged(probe, std::chrono::seconds(60));
    // What it changed before it took the window has then been sent to this process too.
    QGuiApplication::sync();
    return managed;
}

qint64 WindowManager::processId() const
{
    return process_->processId();
}

QList<WId> WindowManager::stacking()
{
    return rootWindowIds("_NET_CLIENT_LIST_STACKING");
}

bool WindowManager::liesAbove(const QWidget* above, const QWidget* below)
{
    const QList<WId> stack = stacking();
    const qsizetype top = stack.indexOf(above->window()->winId());
    const qsizetype bottom = stack.indexOf(below->window()->winId());
    return top >= 0 && bottom >= 0 && top > bottom;
}

} // namespace skrim::test
