#include "app/Common/CustomizeView/SKSheet.h"

#include "app/Common/CustomizeView/CloseBlocker.h"
#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/Views.h"
#include "app/Common/Foundation/Localization.h"

#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>

namespace skrim {
namespace {

using namespace theme;

constexpr int kBandPx = 48;
constexpr int kNarrowestPx = 420;
constexpr QSize kLargerThanAnyWindow(16384, 16384);

/// The whole content of a sheet that what it gives up itself does not fit on its screen: as high as the content asks
/// where there is room, so that it scrolls only while the room is short.
class ContentScroll : public QScrollArea {
public:
    explicit ContentScroll(QWidget* content)
    {
        setObjectName("contentScroll");
        setUpScrollColumn(*this, content);
        // The sheet's white shows through.
        viewport()->setAutoFillBackground(false);
        content->setAutoFillBackground(false);
    }

    /// Where the room came back, the content lies whole at its least height, with no room kept for a scroll bar: the
    /// sheet had stayed wider by the bar's width, its content off centre.
    void setScrolls(bool scrolls)
    {
        scrolls_ = scrolls;
        updateGeometry();
    }

    QSize sizeHint() const override { return widget()->sizeHint() + QSize(barWidth(), 0); }
    QSize minimumSizeHint() const override
    {
        const QSize least = widget()->minimumSizeHint();
        return {least.width() + barWidth(), scrolls_ ? QScrollArea::minimumSizeHint().height() : least.height()};
    }

private:
    int barWidth() const { return scrolls_ ? verticalScrollBar()->sizeHint().width() : 0; }

    bool scrolls_ = true;
};

/// Dims a window for as long as a sheet lies over it, which sets the sheet off on desktops that draw no shadows.
class Scrim : public QWidget {
public:
    explicit Scrim(QWidget* window) : QWidget(window)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        resize(kLargerThanAnyWindow);
        show();
    }

protected:
    void paintEvent(QPaintEvent* event) override { QPainter(this).fillRect(event->rect(), withAlpha(kText, 0.25)); }
};

} // namespace

SKSheet::SKSheet(const QString& title, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), title_(makeLabel({}, TextStyle::Title)),
      close_(new SKButton(SKButton::Style::IconOnly, "close", localized("关闭"), Icon::Close)),
      cancel_(new SKButton(SKButton::Style::Secondary, "cancel", localized("取消"))),
      confirm_(new SKButton(SKButton::Style::Primary, "confirm", localized("确定"))), content_(new QVBoxLayout),
      footer_(new QHBoxLayout)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setBackground(this, kWhite);
    // A click on the background ends the editing of a field.
    setFocusPolicy(Qt::ClickFocus);
    setTitle(title);

    content_->setContentsMargins(QMargins() + kMargin);
    content_->setSpacing(kSpacing * 3 / 2);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(QMargins() + 1);
    column->setSpacing(0);
    column->addStrut(kNarrowestPx);
    column->addWidget(makeTitleBand());
    column->addLayout(content_, 1);
    column->addLayout(makeButtonRow());

    connect(close_, &SKButton::clicked, this, &SKSheet::reject);
    connect(cancel_, &SKButton::clicked, this, &SKSheet::reject);
    connect(confirm_, &SKButton::clicked, this, &SKSheet::confirmAction);
}

QWidget* SKSheet::makeTitleBand()
{
    QWidget* band = makePane(kBand);
    band->setFixedHeight(kBandPx);
    title_->setObjectName("titleTextField");
    close_->setFocusPolicy(Qt::NoFocus);
    auto* row = new QHBoxLayout(band);
    row->setContentsMargins(fromLineStart(kMargin, 0, kSpacing, 0));
    row->addWidget(title_, 1);
    row->addWidget(close_);
    return band;
}

QLayout* SKSheet::makeButtonRow()
{
    cancel_->setFixedHeight(kPrimaryHeight);
    footer_->setSpacing(kSpacing);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(kMargin, 0, kMargin, kMargin);
    row->setSpacing(kSpacing * 3 / 2);
    row->addLayout(footer_);
    row->addStretch();
    row->addWidget(cancel_);
    row->addWidget(confirm_);
    return row;
}

void SKSheet::setTitle(const QString& title)
{
    title_->setText(title);
    setWindowTitle(title);
}

void SKSheet::open()
{
    if (cancel_->isHidden() && confirm_->isHidden() && footer_->isEmpty())
        layout()->itemAt(layout()->count() - 1)->layout()->setContentsMargins({});
    if (parentWidget())
        lieOver(parentWidget()->window());
    putButtonsLastInTabOrder();
    if (!focusWidget())
        setFocus();
    QDialog::open();
}

void SKSheet::lieOver(QWidget* window)
{
    auto* scrim = new Scrim(window);
    connect(this, &SKSheet::finished, scrim, &QWidget::hide);
    connect(this, &QObject::destroyed, scrim, &QObject::deleteLater);

    if (testAttribute(Qt::WA_Resized))
        ownSize_ = size();
    refitScreen();
    window->installEventFilter(this);
    followScreenOf(window);
}

void SKSheet::refitScreen()
{
    QWidget* window = parentWidget()->window();
    const QScopedValueRollback refitting(refitting_, true);
    // Widgets that the content shows or hides as it changes lay the sheet out on the way, holding it to a least size
    // that the sheet would ask the window manager for too; it is laid out once, below, when the content is settled.
    layout()->setEnabled(false);
    unfitScreen();
    // Measured whole, as though it did not scroll.
    if (contentScroll_)
        static_cast<ContentScroll*>(contentScroll_)->setScrolls(false);
    forgetLaidOutSizes();
    if (const int beyondPx = heightBeyondScreen(); beyondPx > 0) {
        fitScreen(beyondPx);
        forgetLaidOutSizes();
        if (heightBeyondScreen() > 0)
            scrollContent();
    }
    // Once the options scroll, with their bar beside them.
    if (const int beyondPx = widthBeyondScreen(); beyondPx > 0) {
        fitScreenWidth(beyondPx);
        forgetLaidOutSizes();
    }
    layout()->setEnabled(true);
    // A size that the sheet set itself is held to the screen's room too: the settings' 640 points ran on below a
    // laptop of 1366 × 768 at 125 %, whose room is 614 points high, and the list's last pages with them.
    const QSize size = ownSize_ ? ownSize_->boundedTo(screenRoom(window)) : fittedSize(window);
    // The sheet asks the window manager for that size alone. Held to its new least size on the way, it asked for that
    // too, and a late answer of the manager to it could leave the sheet there: a sheet whose room came back stayed at
    // its least size. Its layout's bounds of before are let go, and the sheet is sized at once, before the content
    // would tell it of its new height.
    setMinimumSize(0, 0);
    if (layout()->sizeConstraint() == QLayout::SetFixedSize)
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(size.expandedTo(layout()->totalMinimumSize()));
    layout()->activate();
    centreOverParent();
}

/// The window may be moved onto another screen while the sheet is open, and a desktop's panel may come, go or grow.
void SKSheet::followScreenOf(QWidget* window)
{
    QWindow* handle = window->windowHandle();
    if (!handle)
        return;
    const auto watchRoom = [this](QScreen* screen) {
        disconnect(roomWatch_);
        if (screen)
            roomWatch_ = connect(screen, &QScreen::availableGeometryChanged, this, &SKSheet::refitScreen);
    };
    watchRoom(handle->screen());
    connect(handle, &QWindow::screenChanged, this, [this, watchRoom](QScreen* screen) {
        watchRoom(screen);
        refitScreen();
    });
}

QSize SKSheet::fittedSize(const QWidget* window) const
{
    // The toolkit's own adjustment holds a window to two thirds of its screen, which on a screen 720 pixels high,
    // or 1440 at twice the density, squeezed a sheet's rows until their fields were cut.
    QSize size = sizeHint();
    if (layout()->hasHeightForWidth())
        size.setHeight(layout()->totalHeightForWidth(size.width()));
    return size.boundedTo(screenRoom(window));
}

void SKSheet::scrollContent()
{
    if (contentScroll_) {
        static_cast<ContentScroll*>(contentScroll_)->setScrolls(true);
        return;
    }
    // The focus stays where it was: taken out of the sheet for a moment, the options gave it up to the buttons, where
    // the next Space would have closed the sheet.
    QWidget* focused = focusWidget();
    auto* column = static_cast<QBoxLayout*>(layout());
    const int at = column->indexOf(content_);
    column->removeItem(content_);
    auto* content = new QWidget;
    content->setLayout(content_);
    contentScroll_ = new ContentScroll(content);
    column->insertWidget(at, contentScroll_, 1);
    // Shown now, not once the sheet is laid out, so that the sheet is sized for it.
    contentScroll_->show();
    forgetLaidOutSizes();
    if (focused && content->isAncestorOf(focused))
        focused->setFocus();
}

int SKSheet::heightBeyondScreen() const
{
    return parentWidget() ? std::max(0, layout()->totalMinimumSize().height() - screenRoom(parentWidget()).height())
                          : 0;
}

int SKSheet::widthBeyondScreen() const
{
    return parentWidget() ? std::max(0, layout()->totalMinimumSize().width() - screenRoom(parentWidget()).width()) : 0;
}

void SKSheet::forgetLaidOutSizes()
{
    for (QLayout* inner : findChildren<QLayout*>())
        inner->invalidate();
}

QSize SKSheet::screenRoom(const QWidget* window)
{
    return window->screen()->availableGeometry().size();
}

void SKSheet::centreOverParent()
{
    const QWidget* window = parentWidget()->window();
    const QRect desktop = window->screen()->availableGeometry();
    const QPoint centred = window->geometry().center() - rect().center();
    // The title band stays within reach even if the sheet does not fit.
    move(std::max(desktop.left(), std::min(centred.x(), desktop.right() + 1 - width())),
         std::max(desktop.top(), std::min(centred.y(), desktop.bottom() + 1 - height())));
}

void SKSheet::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The window manager's answers, late ones among them, come as events of their own and are no size of the sheet's.
    // A sheet that sizes itself while open, as the firmware sheet grows when its texts wrap, keeps that size where the
    // room of its screen changes: it went back to its size as it opened, and its last lines were cut.
    if (event->spontaneous())
        return;
    if (ownSize_ && isVisible() && !refitting_)
        ownSize_ = event->size();
    // A sheet that grows with its content once open stays centred over its window. It is not moved for a size that the
    // manager tells: moving it asks the manager for its size too, and a late answer to least sizes that the sheet set
    // on the way was asked for again over the size that the sheet meant, which the manager then kept: a sheet whose
    // room came back stayed at its short room's width and its least height.
    if (isVisible() && parentWidget())
        centreOverParent();
}

bool SKSheet::eventFilter(QObject* watched, QEvent* event)
{
    const bool isOwnWindow = parentWidget() && watched == parentWidget()->window();
    const bool moved = event->type() == QEvent::Move || event->type() == QEvent::Resize;
    if (moved && isOwnWindow)
        centreOverParent();
    // A click on the window behind has the desktop give that window the keys, which it may not take while the sheet
    // is open: Escape and Return would go nowhere. They go back to the sheet, and from there to a sheet over it.
    if (event->type() == QEvent::WindowActivate && isOwnWindow && isVisible())
        QMetaObject::invokeMethod(this, &SKSheet::giveKeysToTopmost, Qt::QueuedConnection);
    return QDialog::eventFilter(watched, event);
}

bool SKSheet::event(QEvent* event)
{
    // So too a click on the sheet itself while a dialog of its own lies over it, as the save location of an export.
    if (event->type() == QEvent::WindowActivate)
        QMetaObject::invokeMethod(this, &SKSheet::giveKeysToTopmost, Qt::QueuedConnection);
    return QDialog::event(event);
}

void SKSheet::giveKeysToTopmost()
{
    if (!isVisible())
        return;
    // The last modal one lies over this sheet when it is a dialog of this sheet's own, or another sheet over the same
    // window, as a task's notice over the quit question: the toolkit blocks every earlier one that shares the window.
    QWidget* topmost = this;
    QWidget* modal = QApplication::activeModalWidget();
    for (const QWidget* below = modal; below; below = below->parentWidget())
        if (below == this || (parentWidget() && below == parentWidget()->window()))
            topmost = modal;
    if (topmost->isVisible() && !topmost->isActiveWindow())
        topmost->activateWindow();
}

void SKSheet::putButtonsLastInTabOrder()
{
    QWidget* last = previousInFocusChain();
    while (last != this && !(last->focusPolicy() & Qt::TabFocus))
        last = last->previousInFocusChain();
    if (last == confirm_)
        return;
    setTabOrder(last, cancel_);
    setTabOrder(cancel_, confirm_);
}

void SKSheet::reject()
{
    if (!CloseBlocker::blocks(this))
        QDialog::reject();
}

void SKSheet::done(int result)
{
    if (std::exchange(done_, true))
        return;
    QDialog::done(result);
    // The window beneath takes the keys back where they went with the sheet. A word that closes the sheet that it
    // stands on, as a batch's that it is done, left no window of the application active: the window manager gave the
    // keys to the sheet beneath, which was gone too, and they went nowhere until the user clicked the window.
    QWidget* beneath = parentWidget() ? parentWidget()->window() : nullptr;
    const QWidget* active = QApplication::activeWindow();
    if (beneath && beneath->isVisible() && (!active || active == this || !active->isVisible()))
        beneath->activateWindow();
}

void SKSheet::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return QDialog::keyPressEvent(event);
    auto* focused = qobject_cast<SKButton*>(focusWidget());
    SKButton* meant = focused ? focused : confirm_;
    if (meant->isVisible() && !event->isAutoRepeat() && !CloseBlocker::blocks(this))
        meant->click();
}

void SKSheet::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && event->pos().y() < kBandPx)
        windowHandle()->startSystemMove();
}

void SKSheet::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintBox(painter, rect(), kWhite, kFrame, 0);
}

} // namespace skrim
