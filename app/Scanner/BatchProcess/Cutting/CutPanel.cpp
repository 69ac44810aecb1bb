#include "app/Scanner/BatchProcess/Cutting/CutPanel.h"

#include "app/Common/CustomizeView/Views.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Imaging/AspectFit.h"
#include "app/Common/Imaging/JpegCodec.h"
#include "app/Common/Theme/PaperShadow.h"
#include "app/Scanner/BatchProcess/Cutting/SKCropMarkingView.h"

#include <QBoxLayout>
#include <QMouseEvent>

namespace skrim {
namespace {

using namespace theme;

constexpr QSize kAloneSize(560, 440);
constexpr QSize kOfPairSize(380, 440);
// Two such pages and the options beside them fit a screen of 1024 pixels, in every language.
constexpr int kNarrowestOfPairPx = 240;
// And on a narrower screen, as one of 1024 × 768 at 125 %, which leaves 819 points, the pages give way down to these;
// the options keep their width, which their texts need.
constexpr int kNarrowestAloneOnNarrowScreenPx = 320;
constexpr int kNarrowestOfPairOnNarrowScreenPx = 200;
// And a page of this height leaves the sheet whole on a screen 600 points high, as a laptop of 1920 × 1200 at 200 %
// has: at the usual height the sheet was 671 points high and its Apply button lay below the screen.
constexpr int kCaptionPx = 32;
constexpr int kRulerPx = 20;
constexpr int kPaddingPx = 12;
constexpr int kShadowPx = 3;
constexpr qreal kCursorWidthPx = 14;
constexpr qreal kCursorTipPx = 7;
constexpr qreal kClosestTicksPx = 6;
constexpr int kTicksPerLongOne = 5;
constexpr qreal kShortTickPx = 4, kLongTickPx = 8;
constexpr QSizeF kMarkSize(32, 32);

QRectF markAround(QPointF centre)
{
    QRectF box({}, kMarkSize);
    box.moveCenter(centre);
    return box;
}

} // namespace

CutPanel::CutPanel(Side side)
    : side_(side), imageName_(makeGivingLabel({})), sizes_(makeLabel({}, TextStyle::Secondary)),
      markingView_(new SKCropMarkingView("markingView", this)), captions_(new QHBoxLayout)
{
    setObjectName(side == Side::Alone ? "bigView" : side == Side::Left ? "leftView" : "rightView");
    setAccessibleName(localized("预览"));
    setMouseTracking(true);
    setMinimumHeight(kShortestPx);
    giveUpWidth(0);
    imageName_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    sizes_->setObjectName("sizes");

    captions_->addStrut(kCaptionPx);
    captions_->addWidget(imageName_, 1);
    captions_->addWidget(sizes_);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kPaddingPx, 0, kPaddingPx, 0);
    column->addLayout(captions_);
    column->addStretch();

    connect(markingView_, &SKCropMarkingView::boxWithMarkingView, this, &CutPanel::boxDragged);
}

void CutPanel::giveUpWidth(int px)
{
    const bool isAlone = side_ == Side::Alone;
    const int ownPx = isAlone ? kAloneSize.width() : kNarrowestOfPairPx;
    setMinimumWidth(std::max(ownPx - px, isAlone ? kNarrowestAloneOnNarrowScreenPx : kNarrowestOfPairOnNarrowScreenPx));
}

void CutPanel::showPage(const QString& path, const QString& name, QSize pageSize, QSize fittedSize)
{
    imageName_->setText(name);
    fitCaptions();
    pageSize_ = pageSize;
    fittedSize_ = fittedSize;
    if (std::exchange(path_, path) != path)
        image_.reset();
    layOut();
}

void CutPanel::showMargins(QMargins baseline, QMargins box, Qt::Edges edges)
{
    baseline_ = baseline;
    edges_ = edges;
    markingView_->setAreaOption(edges);
    markingView_->updateEdgeInsets(box);
    update();
}

void CutPanel::setSizes(const QString& pageSize, const QString& cutSize)
{
    pageSizeText_ = pageSize;
    cutSizeText_ = cutSize;
    fitCaptions();
}

/// Narrowed to 200 points, a page of A4 at 300 dpi had no room left for its name beside both sizes, which ran on
/// beyond it.
void CutPanel::fitCaptions()
{
    const QString whole = pageSizeText_ + " → " + cutSizeText_;
    const int roomPx = width() - 2 * kPaddingPx - captions_->spacing();
    const bool fits = imageName_->fontMetrics().horizontalAdvance(imageName_->text()) +
                          sizes_->fontMetrics().horizontalAdvance(whole) <=
                      roomPx;
    sizes_->setText(fits ? whole : "→ " + cutSizeText_);
    sizes_->setToolTip(fits ? QString() : whole);
}

void CutPanel::setCentreMarked(bool marked)
{
    isCentreMarked_ = marked;
    update();
}

QSize CutPanel::sizeHint() const
{
    return side_ == Side::Alone ? kAloneSize : kOfPairSize;
}

QRect CutPanel::pictureArea() const
{
    return rect() -
           QMargins(side_ == Side::Right ? 1 : kRulerPx, kCaptionPx, side_ == Side::Right ? kRulerPx : 1, kRulerPx);
}

QRectF CutPanel::imageRect() const
{
    if (pageSize_.isEmpty())
        return {};
    const QRectF room = pictureArea() - (QMargins() + kPaddingPx);
    QRectF place({}, QSizeF(pageSize_) * (aspectFit(fittedSize_, room).width() / fittedSize_.width()));
    place.moveCenter(room.center());
    if (side_ == Side::Left)
        place.moveRight(room.right());
    else if (side_ == Side::Right)
        place.moveLeft(room.left());
    return place;
}

QRectF CutPanel::cursorRect(Qt::Edge edge) const
{
    const qreal start = positionOfEdge(shownBox(pageSize_, imageRect(), baseline_), edge) - kCursorWidthPx / 2;
    if (isSideEdge(edge))
        return {start, qreal(height() - kRulerPx), kCursorWidthPx, kRulerPx};
    return {side_ == Side::Right ? width() - kRulerPx : 0.0, start, kRulerPx, kCursorWidthPx};
}

void CutPanel::layOut()
{
    markingView_->setGeometry(pictureArea());
    markingView_->setImageSize(pageSize_, imageRect().translated(-pictureArea().topLeft()));
    update();
    if (path_.isEmpty())
        return;
    worker_.cancelWaiting();
    worker_.run(
        this,
        [path = path_, fitting = (imageRect().size() * devicePixelRatioF()).toSize()] {
            return loadImage(path, fitting);
        },
        [this, path = path_](const QImage& image) {
            if (path == path_)
                image_ = image;
            update();
        });
}

void CutPanel::resizeEvent(QResizeEvent*)
{
    fitCaptions();
    layOut();
}

void CutPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintBox(painter, rect(), kWhite, kFrame);
    painter.fillRect(pictureArea(), kPictureArea);
    if (image_ && image_->isNull())
        paintIcon(painter, Icon::BrokenImage, markAround(pictureArea().center()), kFrame);
    if (pageSize_.isEmpty())
        return;

    const QRect place = imageRect().toRect();
    if (image_ && !image_->isNull()) {
        paintPaperShadow(painter, place, kShadowPx);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(place, *image_);
    }
    if (isCentreMarked_)
        paintIcon(painter, Icon::Centre, markAround(imageRect().center()), kAccent);
    paintRulers(painter);
    for (const Qt::Edge edge : kEdges) {
        if (edges_.testFlag(edge))
            paintCursor(painter, edge);
    }
}

void CutPanel::paintRulers(QPainter& painter) const
{
    const QRectF area = pictureArea();
    const QRectF page = imageRect();
    if (page.isEmpty())
        return;
    qreal step = 10 * page.width() / pageSize_.width();
    while (step < kClosestTicksPx)
        step *= 2;
    const auto lengthOf = [](int tick) { return tick % kTicksPerLongOne == 0 ? kLongTickPx : kShortTickPx; };
    const qreal sideX = side_ == Side::Right ? area.right() : area.left();
    const qreal outwards = side_ == Side::Right ? 1 : -1;

    painter.setPen(kFrame);
    for (int tick = 0; tick * step <= page.width(); ++tick) {
        const qreal x = page.left() + tick * step;
        painter.drawLine(QLineF(x, area.bottom(), x, area.bottom() + lengthOf(tick)));
    }
    for (int tick = 0; tick * step <= page.height(); ++tick) {
        const qreal y = page.top() + tick * step;
        painter.drawLine(QLineF(sideX, y, sideX + outwards * lengthOf(tick), y));
    }
}

void CutPanel::paintCursor(QPainter& painter, Qt::Edge edge) const
{
    // Drawn pointing up, then turned towards the picture.
    constexpr qreal side = kCursorWidthPx / 2 - 1, tip = -kRulerPx / 2.0, foot = kRulerPx / 2.0 - 4;
    const QPolygonF shape(
        {{0, tip}, {side, tip + kCursorTipPx}, {side, foot}, {-side, foot}, {-side, tip + kCursorTipPx}});
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(cursorRect(edge).center());
    painter.rotate(isSideEdge(edge) ? 0 : side_ == Side::Right ? -90 : 90);
    painter.setPen(QPen(kChosenText, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(kAccent);
    painter.drawPolygon(shape);
    painter.restore();
}

std::optional<Qt::Edge> CutPanel::cursorAt(QPointF position) const
{
    for (const Qt::Edge edge : kEdges) {
        if (!pageSize_.isEmpty() && edges_.testFlag(edge) && cursorRect(edge).contains(position))
            return edge;
    }
    return std::nullopt;
}

void CutPanel::mousePressEvent(QMouseEvent* event)
{
    downPoint_ = event->position();
    currentArea_ = event->button() == Qt::LeftButton ? cursorAt(downPoint_) : std::nullopt;
    if (currentArea_)
        downInsetPx_ = insetOf(baseline_, *currentArea_);
}

void CutPanel::mouseMoveEvent(QMouseEvent* event)
{
    if (currentArea_ && event->buttons().testFlag(Qt::LeftButton)) {
        const QPointF movement = event->position() - downPoint_;
        emit cursorDragged(*currentArea_,
                           downInsetPx_ + inwardMovementPx(pageSize_, imageRect(), *currentArea_, movement));
    } else if (const std::optional<Qt::Edge> edge = cursorAt(event->position())) {
        setCursor(isSideEdge(*edge) ? Qt::SizeHorCursor : Qt::SizeVerCursor);
    } else {
        unsetCursor();
    }
}

void CutPanel::mouseReleaseEvent(QMouseEvent*)
{
    if (std::exchange(currentArea_, std::nullopt))
        emit cursorReleased();
}

} // namespace skrim
