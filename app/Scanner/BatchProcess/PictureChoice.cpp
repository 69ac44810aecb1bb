#include "app/Scanner/BatchProcess/PictureChoice.h"

#include "app/Common/Imaging/AspectFit.h"
#include "app/Common/Theme/Theme.h"

#include <QPainter>

namespace skrim {
namespace {

using namespace theme;

constexpr int kTitlePx = 24;
constexpr int kPaddingPx = 4;
constexpr int kTitleFlags = int(Qt::AlignHCenter | Qt::AlignTop) | Qt::TextWordWrap;

int widestWordPx(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    return widest;
}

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
    // A word longer than the frame is wide, as "Конфиденциально" is, widens the tile rather than be cut.
    const QFontMetrics metrics(theme::font(TextStyle::Caption));
    setMinimumWidth(std::max(frameSize_.width(), widestWordPx(metrics, title) + kPaddingPx * 2));
    updateGeometry();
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
    // A title too long for one line, as German and Russian have, takes a second rather than be cut.
    const QFontMetrics metrics(theme::font(TextStyle::Caption));
    const int width = std::max(frameSize_.width(), minimumWidth());
    const int lines = metrics.boundingRect(QRect(0, 0, width, 0), kTitleFlags, text()).height();
    return {width, frameSize_.height() + std::max(kTitlePx, lines + kPaddingPx * 2)};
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
    const int lines = painter.fontMetrics().boundingRect(QRect(0, 0, width(), 0), kTitleFlags, text()).height();
    const QRectF title(0, frame.bottom(), width(), height() - frame.bottom());
    if (lines + kPaddingPx * 2 <= kTitlePx)
        painter.drawText(title.adjusted(0, 0, 0, -(title.height() - kTitlePx)), Qt::AlignCenter, text());
    else
        painter.drawText(title.adjusted(0, kPaddingPx, 0, 0), kTitleFlags, text());
    paintFocusRing(painter, this);
}

} // namespace skrim
