#include "app/Common/CustomizeView/SkrimScannerHUD.h"

#include "app/Common/CustomizeView/CloseBlocker.h"
#include "app/Common/CustomizeView/Views.h"
#include "app/Common/Theme/Icons.h"
#include "app/Common/Theme/Theme.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QWindow>

#include <cmath>
#include <functional>
#include <numbers>

namespace skrim {
namespace {

using namespace theme;

constexpr int kFrameMs = 33;
constexpr int kFadeInMs = 200;
constexpr int kFadeOutMs = 300;
constexpr int kPanelRadius = 10;
constexpr int kCaptionPx = 40;
constexpr int kCaptionInsetPx = 10;
/// Above and below a caption, as a line of it has in the strip of `kCaptionPx`.
constexpr int kCaptionMarginPx = 8;
constexpr int kCaptionFontPx = 16;
constexpr int kMessageFontPx = 14;
constexpr int kDotCount = 10;
constexpr int kDotCycleMs = 1000;
constexpr int kTickPx = 56;
constexpr QColor kDarkPanel(0, 0, 0, 191);
constexpr QColor kLightPanel(255, 255, 255, 204);
constexpr qreal kSpeck = 0.01;
constexpr qreal kSmallestDot = 0.3;

/// How long a notice stays before it fades out: the tick a second, a message half as long.
int stayMs(bool tick)
{
    return tick ? 1000 : 500;
}

/// The given host, or else the application's window that is active or, failing that, the last one shown of those
/// open; null when there is none.
QWidget* hostOrLastWindow(QWidget* host)
{
    if (host)
        return host;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    QWidget* last = nullptr;
    qsizetype lastOrder = -1;
    const QWindowList order = QGuiApplication::topLevelWindows();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = window->windowType();
        if (!window->isVisible() || (type != Qt::Window && type != Qt::Dialog && type != Qt::Sheet))
            continue;
        if (const qsizetype at = order.indexOf(window->windowHandle()); at > lastOrder) {
            last = window;
            lastOrder = at;
        }
    }
    return last;
}

/// The narrowest width from `narrowPx` to `widePx` that `fits`, which the widest does, and every width beyond one that
/// does.
int narrowestFittingPx(int narrowPx, int widePx, const std::function<bool(int widthPx)>& fits)
{
    while (narrowPx < widePx) {
        const int middlePx = (narrowPx + widePx) / 2;
        if (fits(middlePx))
            widePx = middlePx;
        else
            narrowPx = middlePx + 1;
    }
    return widePx;
}

/// The narrowest width, up to `widthPx`, at which a caption that wraps takes no more lines: its lines come out even.
/// Chinese and Japanese break after any character, and the last line held a lone "す…". A word that is wider than the
/// box does not wrap but runs past it, and would be cut: the box stays as wide as the widest line.
int balancedWidthPx(const QFontMetrics& metrics, const QString& text, int widthPx, int flags)
{
    const auto sizeAt = [&](int atPx) { return metrics.boundingRect(0, 0, atPx, 1 << 16, flags, text).size(); };
    const int heightPx = sizeAt(widthPx).height();
    if (heightPx <= metrics.height())
        return widthPx;
    const auto fits = [&](int atPx) {
        const QSize size = sizeAt(atPx);
        return size.height() <= heightPx && size.width() <= atPx;
    };
    return narrowestFittingPx(1, widthPx, fits);
}

/// The most lines that a busy panel's caption takes before the panel widens for it: the slow disk's two sentences
/// ran to 8 lines in Japanese and 10 in German in the square, a narrow column to read.
constexpr int kMostCaptionLines = 4;
/// A line of some 60 Latin letters, or 30 Chinese ones, at the caption's size.
constexpr int kWidestPanelPx = 480;
/// Kept free on either side of a widened panel.
constexpr int kHostMarginPx = 24;

/// By the height of one line of the text itself: a line of Japanese or Arabic, in the fonts that stand in for the
/// caption's, is higher than one of Latin letters.
int linesOf(const QFontMetrics& metrics, const QString& text, int widthPx)
{
    const auto heightPx = [&](const QString& laid, int atPx) {
        return metrics.boundingRect(0, 0, atPx, 1 << 16, SpinnerLayout::kFlags, laid).height();
    };
    const int linePx = std::max(1, heightPx(QString(text).replace(u'\n', u' '), 1 << 20));
    return qRound(qreal(heightPx(keepingPhrasesWhole(text, metrics, widthPx), widthPx)) / linePx);
}

/// The narrowest width from the square's up to the widest that the host leaves, at which the caption takes no more
/// than `kMostCaptionLines`; the widest where none does.
int busyPanelWidthPx(const QFontMetrics& metrics, const QString& title, int hostWidthPx, int squarePx)
{
    const int widestPx = std::max(squarePx, std::min(kWidestPanelPx, hostWidthPx - 2 * kHostMarginPx));
    const auto fits = [&](int panelPx) {
        return linesOf(metrics, title, panelPx - 2 * kCaptionInsetPx) <= kMostCaptionLines;
    };
    if (title.isEmpty() || fits(squarePx))
        return squarePx;
    return fits(widestPx) ? narrowestFittingPx(squarePx, widestPx, fits) : widestPx;
}

} // namespace

SpinnerLayout spinnerLayout(const QFont& font, const QString& title, QSize hostSize, bool isSmall)
{
    SpinnerLayout layout{.font = font};
    layout.font.setPixelSize(kCaptionFontPx);
    const QFontMetrics metrics(layout.font);
    const int squarePx = isSmall ? 100 : 200;
    const int widthPx = isSmall ? squarePx : busyPanelWidthPx(metrics, title, hostSize.width(), squarePx);
    const int captionWidthPx = widthPx - 2 * kCaptionInsetPx;
    // A caption of several lines, as many are in German, takes the room it needs below the wheel, which keeps its
    // size: in the strip of one line, a second stood on the panel's bottom edge.
    // The toolkit breaks Japanese after any character, inside a word as readily as between two.
    layout.title = keepingPhrasesWhole(title, metrics, captionWidthPx);
    const int textPx =
        metrics.boundingRect(0, 0, captionWidthPx, 1 << 16, SpinnerLayout::kFlags, layout.title).height();
    // A line of Japanese or Arabic stands higher than one of Latin letters, but a caption of one line keeps the square:
    // an Arabic word made it 200 × 210.
    const bool isOneLine = textPx <= kCaptionPx && linesOf(metrics, title, captionWidthPx) <= 1;
    const int captionPx = title.isEmpty() ? 0
                          : isOneLine     ? kCaptionPx
                                          : std::max(kCaptionPx, textPx + 2 * kCaptionMarginPx);
    const QSize size(widthPx, squarePx + std::max(0, captionPx - kCaptionPx));
    layout.panel = QRect(QPoint((hostSize.width() - size.width()) / 2, (hostSize.height() - size.height()) / 2), size);
    if (captionPx > 0) {
        const QRectF strip(layout.panel.left(), layout.panel.bottom() + 1 - captionPx, layout.panel.width(), captionPx);
        const qreal insetPx =
            (layout.panel.width() - balancedWidthPx(metrics, layout.title, captionWidthPx, SpinnerLayout::kFlags)) /
            2.0;
        layout.caption = strip.adjusted(insetPx, 0, -insetPx, 0);
    }
    return layout;
}

qreal spinnerDotScale(int dot, qint64 elapsedMs)
{
    const qint64 ownMs = elapsedMs - qint64(dot) * kDotCycleMs / kDotCount;
    if (ownMs < 0)
        return kSpeck;
    return 1 - (1 - kSmallestDot) * qreal(ownMs % kDotCycleMs) / kDotCycleMs;
}

SkrimScannerHUD* SkrimScannerHUD::showOnView(QWidget* host, Style style, const QString& title)
{
    host = hostOrLastWindow(host);
    return host ? new SkrimScannerHUD(host, style == Style::Shield ? Kind::Shield : Kind::Busy, title) : nullptr;
}

SkrimSmallScannerHUD* SkrimSmallScannerHUD::showOnView(QWidget* host, const QString& title)
{
    host = hostOrLastWindow(host);
    return host ? new SkrimSmallScannerHUD(host, title) : nullptr;
}

SkrimSmallScannerHUD::SkrimSmallScannerHUD(QWidget* host, QString title)
    : SkrimScannerHUD(host, Kind::Small, std::move(title))
{
    indicatorColor_ = Qt::black;
}

void SkrimSmallScannerHUD::setIndicatorColor(const QColor& color)
{
    indicatorColor_ = color;
    update();
}

SKImageHUD* SKImageHUD::showOnView(QWidget* host)
{
    host = hostOrLastWindow(host);
    return host ? new SKImageHUD(host) : nullptr;
}

SKImageHUD::SKImageHUD(QWidget* host) : SkrimScannerHUD(host, Kind::Done, {}) {}

SkrimSannerTextHUD* SkrimSannerTextHUD::showOnView(QWidget* host, const QString& message)
{
    host = hostOrLastWindow(host);
    return message.trimmed().isEmpty() || !host ? nullptr : new SkrimSannerTextHUD(host, message);
}

SkrimSannerTextHUD::SkrimSannerTextHUD(QWidget* host, QString message)
    : SkrimScannerHUD(host, Kind::Text, std::move(message))
{
}

SkrimScannerHUD::SkrimScannerHUD(QWidget* host, Kind kind, QString title)
    : AnimatedView(kind == Kind::Shield ? std::numeric_limits<int>::max() : kFrameMs, host), indicatorColor_(kText),
      kind_(kind), title_(std::move(title))
{
    setObjectName("HUD");
    setAccessibleName(title_);
    setAttribute(Qt::WA_NoMousePropagation);
    setGeometry(host->rect());
    host->installEventFilter(this);
    show();
    raise();

    if (isBlocking()) {
        closeBlocker_ = new CloseBlocker(this);
        focusBefore_ = window()->focusWidget();
        setFocus();
    } else if (kind != Kind::Small) {
        QTimer::singleShot(stayMs(kind == Kind::Done) + kFadeOutMs, this, [this] {
            if (isAutoDismiss_)
                dismiss();
        });
    }
}

void SkrimScannerHUD::dismiss()
{
    delete closeBlocker_;
    if (window()->focusWidget() == this)
        (focusBefore_ ? focusBefore_.get() : parentWidget())->setFocus();
    hide();
    deleteLater();
}

bool SkrimScannerHUD::event(QEvent* event)
{
    // Tab, Return or a shortcut would reach the controls beneath.
    if (isBlocking() && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
        event->accept();
        return true;
    }
    return AnimatedView::event(event);
}

bool SkrimScannerHUD::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return false;
}

QRect SkrimScannerHUD::centredPanel(QSize size) const
{
    return {QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size};
}

void SkrimScannerHUD::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (kind_ == Kind::Busy || kind_ == Kind::Small)
        paintSpinner(painter);
    else if (kind_ != Kind::Shield)
        paintNotice(painter);
}

void SkrimScannerHUD::paintSpinner(QPainter& painter) const
{
    const bool small = kind_ == Kind::Small;
    const QColor content = small ? indicatorColor_ : kWhite;
    const SpinnerLayout layout = spinnerLayout(painter.font(), title_, size(), small);
    const QRect& panel = layout.panel;
    paintBox(painter, panel, small ? kLightPanel : kDarkPanel, Qt::transparent, kPanelRadius);

    const int captionPx = layout.caption.isEmpty() ? 0 : int(panel.bottom() + 1 - layout.caption.top());
    if (captionPx > 0) {
        painter.setFont(layout.font);
        painter.setPen(content);
        painter.drawText(layout.caption, SpinnerLayout::kFlags, layout.title);
    }
    // The wheel is a square over the caption. Its first dot stands 30 to the right of the wheel's left edge and 80
    // above its bottom edge; the others follow it clockwise.
    const qreal wheelSide = panel.height() - captionPx;
    const QPointF centre(panel.left() + panel.width() / 2.0, panel.top() + wheelSide / 2);
    const QPointF first(30 - wheelSide / 2, wheelSide / 2 - 80);
    const qreal wheelRadius = std::hypot(first.x(), first.y());
    const qreal firstAngle = std::atan2(first.y(), first.x());
    const qreal dotRadius = small ? 7.5 : 12.5;
    painter.setPen(Qt::NoPen);
    painter.setBrush(content);
    for (int dot = 0; dot < kDotCount; ++dot) {
        const qreal angle = firstAngle + 2 * std::numbers::pi * dot / kDotCount;
        const qreal radius = dotRadius * spinnerDotScale(dot, elapsedMs());
        painter.drawEllipse(centre + wheelRadius * QPointF(std::cos(angle), std::sin(angle)), radius, radius);
    }
}

void SkrimScannerHUD::setAutoDismiss(bool autoDismiss)
{
    isAutoDismiss_ = autoDismiss;
    update();
}

qreal SkrimScannerHUD::noticeOpacity() const
{
    const qreal fadingIn = qreal(elapsedMs()) / kFadeInMs;
    const qreal fadingOut = isAutoDismiss_ ? 1 - qreal(elapsedMs() - stayMs(kind_ == Kind::Done)) / kFadeOutMs : 1.0;
    return std::clamp(std::min(fadingIn, fadingOut), 0.0, 1.0);
}

void SkrimScannerHUD::paintNotice(QPainter& painter) const
{
    painter.setOpacity(noticeOpacity());
    if (kind_ == Kind::Done) {
        const QRect panel = centredPanel({kTickPx + 40, kTickPx + 40});
        paintBox(painter, panel, kWhite, kDivider, kPanelRadius);
        paintIcon(painter, Icon::Done, centredPanel({kTickPx, kTickPx}), kSuccess);
        return;
    }
    QFont messageFont = painter.font();
    messageFont.setPixelSize(kMessageFontPx);
    messageFont.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    painter.setFont(messageFont);
    const QRect panel = centredPanel(painter.fontMetrics().size(0, title_) + QSize(20, 20));
    paintBox(painter, panel, kDarkPanel, Qt::transparent, kPanelRadius);
    painter.setPen(kWhite);
    painter.drawText(panel, Qt::AlignCenter, title_);
}

} // namespace skrim
