#include "app/Common/CustomizeView/Progress.h"

#include "app/Common/CustomizeView/Views.h"
#include "app/Common/Foundation/Localization.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>

namespace skrim {
namespace {

using namespace theme;

constexpr int kBarPx = 6;
constexpr int kTaskStepMs = 250;
constexpr int kSmoothFrameMs = 33;
constexpr int kRevealAfterMs = 3000;

class Ring : public AnimatedView {
public:
    Ring() : AnimatedView(kSmoothFrameMs, nullptr) { setFixedSize(80, 80); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        constexpr int kSixteenths = 16;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(kWhite, 5, Qt::SolidLine, Qt::RoundCap));
        const int turned = int(elapsedMs() % 1000) * 360 * kSixteenths / 1000;
        painter.drawArc(rect() - (QMargins() + 5), -turned, 270 * kSixteenths);
    }
};

} // namespace

SKProgressIndicator::SKProgressIndicator(const QString& objectName, QWidget* parent) : QWidget(parent)
{
    setObjectName(objectName);
    setAccessibleName(localized("进度"));
    setFixedHeight(kBarPx);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void SKProgressIndicator::setMinValue(double value)
{
    min_ = value;
    update();
}

void SKProgressIndicator::setMaxValue(double value)
{
    max_ = value == 0 ? 100 : value;
    update();
}

void SKProgressIndicator::setDoubleValue(double value)
{
    value_ = value;
    setAccessibleDescription(QString::number(qRound(100 * fraction())) + '%');
    update();
}

double SKProgressIndicator::fraction() const
{
    return std::clamp((value_ - min_) / (max_ == min_ ? 1 : max_ - min_), 0.0, 1.0);
}

void SKProgressIndicator::setBackgroundColor(const QColor& color)
{
    background_ = color;
    update();
}

QColor SKProgressIndicator::backgroundColor() const
{
    return background_.isValid() ? background_ : isOnDark(this) ? kSecondaryText : kTrack;
}

void SKProgressIndicator::setTintColor(const QColor& color)
{
    tint_ = color;
    update();
}

QColor SKProgressIndicator::tintColor() const
{
    return tint_.isValid() ? tint_ : textColor(this);
}

void SKProgressIndicator::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintBox(painter, rect(), backgroundColor(), Qt::transparent, kBarPx / 2.0);
    // The bar fills from where the interface's lines start, the right in a language written from right to left.
    const double filled = width() * fraction();
    paintBox(painter, QRectF(isRightToLeft() ? width() - filled : 0, 0, filled, height()), tintColor(), Qt::transparent,
             kBarPx / 2.0);
}

AnimatedView::AnimatedView(int frameMs, QWidget* parent) : QWidget(parent)
{
    frames_.setInterval(frameMs);
    frames_.callOnTimeout(this, qOverload<>(&QWidget::update));
    clock_.start();
}

void AnimatedView::showEvent(QShowEvent*)
{
    frames_.start();
    clock_.start();
}

void AnimatedView::hideEvent(QHideEvent*)
{
    frames_.stop();
}

SKTaskLoadingIcon::SKTaskLoadingIcon(const QColor& imageColor, QWidget* parent)
    : AnimatedView(kTaskStepMs, parent), imageColor_(imageColor)
{
    setFixedSize(22, 19);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

int taskLoadingStep(qint64 elapsedMs)
{
    const qint64 ticks = elapsedMs / kTaskStepMs;
    return ticks == 0 ? 0 : int((ticks - 1) % 3) + 1;
}

void SKTaskLoadingIcon::paintEvent(QPaintEvent*)
{
    const qreal step = taskLoadingStep(elapsedMs());

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The shapes are given with y pointing up.
    painter.translate(0, height());
    painter.scale(1, -1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(imageColor_);
    for (const qreal left : {0, 7, 14})
        painter.drawPolygon(QPolygonF({{0, 5}, {4, 5}, {7, 1}, {3, 1}}).translated(left + step, 0));
    const QPolygonF arrow({{13.5, 19}, {13.5, 14}, {16, 14}, {11, 10}, {6, 14}, {8.5, 14}, {8.5, 19}});
    painter.drawPolygon(arrow.translated(0, -step));
    painter.setPen(QPen(imageColor_, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(1, 1, 20, 5), 1, 1);
}

SKScannerLoadingView::SKScannerLoadingView(QWidget* parent) : QWidget(parent), ring_(new Ring), hint_(makeParagraph({}))
{
    setObjectName("loadingView");
    ring_->setObjectName("loadingRing");
    setBackground(this, Qt::black);
    hint_->setObjectName("loadingTip");
    hint_->setAlignment(Qt::AlignCenter);
    QSizePolicy keepsItsRoom = hint_->sizePolicy();
    keepsItsRoom.setRetainSizeWhenHidden(true);
    hint_->setSizePolicy(keepsItsRoom);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(QMargins() + kMargin);
    column->setSpacing(kMargin);
    column->addStretch();
    column->addWidget(ring_, 0, Qt::AlignHCenter);
    column->addWidget(hint_);
    column->addStretch();

    reveal_.setSingleShot(true);
    reveal_.callOnTimeout(hint_, &QLabel::show);
}

void SKScannerLoadingView::setHint(const QString& text)
{
    isAdvice_ = false;
    hint_->setText(text);
    ring_->show();
}

void SKScannerLoadingView::setAdvice(const QString& text)
{
    isAdvice_ = true;
    hint_->setText(text);
    ring_->hide();
    reveal_.stop();
    hint_->show();
}

void SKScannerLoadingView::showEvent(QShowEvent*)
{
    if (isAdvice_)
        return;
    hint_->hide();
    reveal_.start(kRevealAfterMs);
}

} // namespace skrim
