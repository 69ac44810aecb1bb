#include "app/Common/CustomizeView/SKHelpSelect.h"

#include "app/Common/Theme/Theme.h"

#include <QBoxLayout>
#include <QGraphicsEffect>
#include <QPainter>

namespace skrim {

// Draws the panel and its children scaled about the anchor, moved as a layer is when its anchor leaves its corner:
// the point at `kAnchor` of the size stays where the panel's corner was, so the panel grows on every side.
class SKHelpSelect::Growth : public QGraphicsEffect {
public:
    using QGraphicsEffect::QGraphicsEffect;

    qreal scale() const { return scale_; }

    void setScale(qreal scale)
    {
        scale_ = scale;
        updateBoundingRect();
        update();
    }

    QRectF boundingRectFor(const QRectF& rect) const override { return transformFor(rect).mapRect(rect); }

protected:
    void draw(QPainter* painter) override
    {
        if (scale_ == 1) {
            drawSource(painter);
            return;
        }
        QPoint offset;
        const QPixmap drawn = sourcePixmap(Qt::LogicalCoordinates, &offset, NoPad);
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->setWorldTransform(transformFor(sourceBoundingRect(Qt::LogicalCoordinates)), true);
        painter->drawPixmap(offset, drawn);
        painter->restore();
    }

private:
    QTransform transformFor(const QRectF& rect) const
    {
        const QPointF anchor = QPointF(rect.width(), rect.height()) * kAnchor;
        return QTransform::fromTranslate(rect.left(), rect.top())
            .scale(scale_, scale_)
            .translate(-anchor.x() - rect.left(), -anchor.y() - rect.top());
    }

    qreal scale_ = 1;
};

SKHelpSelect::SKHelpSelect(QWidget* content, QWidget* parent) : QWidget(parent), growth_(new Growth(this))
{
    setGraphicsEffect(growth_);
    // Its palette gives what it holds the texts of a dark background; the box is drawn with rounded corners instead.
    theme::setBackground(this, kBackground);
    setAutoFillBackground(false);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(QMargins() + theme::kSpacing);
    row->addWidget(content);
}

qreal SKHelpSelect::scale() const
{
    return growth_->scale();
}

void SKHelpSelect::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    theme::paintBox(painter, rect(), kBackground, Qt::transparent, 2);
}

void SKHelpSelect::enterEvent(QEnterEvent*)
{
    growth_->setScale(kGrownScale);
}

void SKHelpSelect::leaveEvent(QEvent*)
{
    growth_->setScale(1);
}

} // namespace skrim
