#include "app/BaseClass/PageStack.h"

#include <QPainter>
#include <QVariantAnimation>

namespace skrim {
namespace {

constexpr int kDurationMs = 200;
constexpr int kSlidePx = 96;

QPointF directionOf(Transition options)
{
    switch (options) {
    case Transition::SlideUp:
        return {0, -1};
    case Transition::SlideDown:
        return {0, 1};
    case Transition::SlideLeft:
        return {-1, 0};
    case Transition::SlideRight:
        return {1, 0};
    default:
        return {};
    }
}

class LeavingPicture : public QWidget {
public:
    LeavingPicture(QWidget* window, QPixmap picture, QPointF direction)
        : QWidget(window), picture_(std::move(picture)), direction_(direction)
    {
        setObjectName("transition");
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(window->rect());
        progress.setStartValue(0.0);
        progress.setEndValue(1.0);
        progress.setDuration(kDurationMs);
        progress.setEasingCurve(QEasingCurve::OutQuad);
        connect(&progress, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
        show();
    }

    QVariantAnimation progress;

protected:
    void paintEvent(QPaintEvent*) override
    {
        const qreal gone = progress.currentValue().toReal();
        QPainter painter(this);
        painter.setOpacity(1 - gone);
        painter.drawPixmap((direction_ * kSlidePx * gone).toPoint(), picture_);
    }

private:
    QPixmap picture_;
    QPointF direction_;
};

} // namespace

PageStack::PageStack(QWidget* parent) : QStackedWidget(parent)
{
    connect(this, &QStackedWidget::currentChanged, this, &QWidget::updateGeometry);
}

QSize PageStack::minimumSizeHint() const
{
    const QWidget* page = currentWidget();
    if (!page)
        return {};
    QSize size = page->minimumSizeHint();
    // As a layout reckons it: a minimum that is set takes the place of the hint.
    if (page->minimumWidth() > 0)
        size.setWidth(page->minimumWidth());
    if (page->minimumHeight() > 0)
        size.setHeight(page->minimumHeight());
    return size;
}

void PageStack::transition(Transition options, const std::function<void()>& change, std::function<void()> completion)
{
    finishTransition();
    QPixmap before = window()->grab();
    change();

    auto* picture = new LeavingPicture(window(), std::move(before), directionOf(options));
    leaving_ = picture;
    completion_ = std::move(completion);
    connect(&picture->progress, &QVariantAnimation::finished, this, &PageStack::finishTransition);
    picture->progress.start();
}

void PageStack::finishTransition()
{
    if (auto* picture = static_cast<LeavingPicture*>(std::exchange(leaving_, nullptr).get())) {
        picture->progress.disconnect(this);
        picture->hide();
        picture->deleteLater();
    }
    if (const std::function<void()> completion = std::exchange(completion_, {}))
        completion();
}

} // namespace skrim
