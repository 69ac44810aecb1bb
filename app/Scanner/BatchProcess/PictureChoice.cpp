#include "app/Scanner/BatchProcess/PictureChoice.h"

#include "app/Common/Imaging/AspectFit.h"
#include "app/Common/Theme/Theme.h"

#include <QPainter>

namespace skrim {
namespace {

using namespace theme;

constexpr int kTitlePx = 24;
constexpr int kPaddingPx = 4;

} // namespace

PictureChoice::PictureChoice(const QString& objectName, QSize frameSize) : frameSize_(frameSize)
{
    setObjectName(objectName);
    setCheckable(true);
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setMinimumWidth(frameSize.width());
}

void PictureChoice::setTitle(const QString& title)
{
    setText(title);
    setAccessibleName(title);
    setToolTip(title.toHtmlEscaped());
}

void PictureChoice::setPicture(const QImage& picture)
{
    picture_ = picture;
    update();
}

QSize PictureChoice::sizeHint() const
{
    return frameSize_ + QSize(0, kTitlePx);
}

void PictureChoice::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QRectF frame(0, 0, width(), frameSize_.height());
    painter.drawImage(aspectFit(picture_.size(), frame - (QMarginsF() + kPaddingPx)), picture_);

    const qreal borderPx = isChecked() ? 2 : 1;
    painter.setPen(QPen(isChecked() ? kAccent : kFieldFrame, borderPx));
    painter.drawRoundedRect(frame - (QMarginsF() + borderPx / 2), kRadius, kRadius);

    painter.setFont(theme::font(TextStyle::Caption));
    painter.setPen(isChecked() ? kChosenText : kText);
    painter.drawText(QRectF(0, frame.bottom(), width(), kTitlePx), Qt::AlignCenter,
                     painter.fontMetrics().elidedText(text(), Qt::ElideRight, width()));
    paintFocusRing(painter, this);
}

} // namespace skrim
