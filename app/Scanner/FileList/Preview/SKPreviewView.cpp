#include "app/Scanner/FileList/Preview/SKPreviewView.h"

#include "app/Common/CustomizeView/Views.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Theme/PaperShadow.h"

#include <QBoxLayout>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>

namespace skrim {
namespace {

constexpr int kShadowBlurPx = 5;
/// Above this the picture is painted straight from its pixels, which is smooth enough and needs no second copy.
constexpr double kLargestReduction = 0.6;

/// Only the visible part is handed to the painter: a zoomed page is larger than its coordinates allow.
void paintVisiblePart(QPainter& painter, const QImage& image, const QRect& frame, const QRect& visible)
{
    const QRectF target = frame & visible;
    const QTransform toImage =
        QTransform::fromScale(qreal(image.width()) / frame.width(), qreal(image.height()) / frame.height())
            .translate(-frame.x(), -frame.y());
    painter.drawImage(target, image, toImage.mapRect(target));
}

} // namespace

SKPreviewView::SKPreviewView(QWidget* parent) : QWidget(parent)
{
    setObjectName("previewView");
    setAccessibleName(localized("预览"));
    setFocusPolicy(Qt::ClickFocus);
    setMouseTracking(true);
    theme::setBackground(this, theme::kPictureArea);
    new QVBoxLayout(this);
}

void SKPreviewView::setPreviewModel(const ImageModelPtr& entry)
{
    isNewEntry_ |= entry != entry_;
    entry_ = entry;
    if (noImageTip_)
        noImageTip_->setVisible(!entry);
    needsBackup_ = keepsBackups_;
    loader_.forgetBackup();
    geometry_.recentre();
    reload();
}

void SKPreviewView::setEmptyTip(QWidget* tip)
{
    noImageTip_ = tip;
    tip->setObjectName("noImageTip");
    layout()->addWidget(tip);
}

void SKPreviewView::reload()
{
    showsEntryFile_ = true;
    if (entry_)
        entry_->isReload = false;
    if (entry_ && entry_->documentType == DocumentType::Jpeg && !entry_->isUnfinished())
        return load(entry_->filePath);
    loader_.cancelLoad();
    present({});
}

void SKPreviewView::loadImageData(const QString& path)
{
    showsEntryFile_ = false;
    load(path);
}

void SKPreviewView::load(const QString& path)
{
    // The reduced picture stays on show meanwhile, so that paging through the list does not flicker.
    if (reduced_.isNull())
        reduced_ = image_;
    loader_.discard(std::exchange(image_, {}));
    isLoading_ = true;
    const QSize room = size().shrunkBy(QMargins() + PictureGeometry::kMarginPt) * devicePixelRatioF();
    const bool backUp = showsEntryFile_ && needsBackup_;
    loader_.load(path, room, backUp, [this, path, backUp](PreviewLoader::Picture picture) {
        // Pages were renumbered meanwhile, so these may be another page's pixels.
        if (showsEntryFile_ && entry_->filePath != path) {
            if (backUp)
                loader_.forgetBackup();
            return reload();
        }
        if (backUp && !picture.whole.isNull())
            needsBackup_ = false;
        present(std::move(picture));
    });
}

void SKPreviewView::present(PreviewLoader::Picture picture)
{
    loader_.discard(std::exchange(image_, std::move(picture.whole)));
    loader_.discard(std::exchange(reduced_, std::move(picture.reduced)));
    isLoading_ = false;
    const bool refits = std::exchange(isNewEntry_, false) || image_.size() != geometry_.imageSize();
    geometry_.setImageSize(image_.size());
    if (refits)
        geometry_.setMode(PreviewMode::Automatic);
    explainMissingPicture();
    followGeometry();
    emit previewComplete();
}

void SKPreviewView::setImage(const QImage& image)
{
    loader_.cancelLoad();
    showsEntryFile_ = false;
    isLoading_ = false;
    loader_.discard(std::exchange(image_, image));
    reduced_ = {};
    geometry_.setImageSize(image.size());
    delete notice_;
    followGeometry();
}

void SKPreviewView::explainMissingPicture()
{
    delete notice_;
    if (!entry_ || !image_.isNull())
        return;
    if (entry_->state == PageState::Waiting)
        showNotice(Icon::Tasks, localized("正在处理此页"), localized("处理完成后会自动显示。"));
    else if (entry_->state == PageState::Failed)
        showNotice(Icon::Warning, localized("此页未能保存"), localized("拍摄的原图已保留。请点击该行的保存按钮重试。"));
    else if (entry_->documentType != DocumentType::Mpeg4)
        showNotice(Icon::BrokenImage, localized("无法显示此页"), localized("文件可能已损坏。请重新扫描或删除此页。"));
}

void SKPreviewView::showNotice(Icon icon, const QString& title, const QString& advice)
{
    notice_ = makeEmptyState(icon, title, advice);
    notice_->setObjectName("previewNotice");
    layout()->addWidget(notice_);
    notice_->show();
}

/// Rounded so that panning never changes the size.
QRect SKPreviewView::pictureRect() const
{
    const QRectF frame = geometry_.frame();
    return {frame.topLeft().toPoint(), frame.size().toSize()};
}

void SKPreviewView::updatePreviewMode(PreviewMode mode)
{
    geometry_.setMode(mode);
    followGeometry();
}

void SKPreviewView::panBy(QPointF offset)
{
    geometry_.panBy(offset);
    if (overlay_)
        overlay_->setGeometry(pictureRect());
    update();
}

void SKPreviewView::zoom(double delta)
{
    if (delta == 0 || !canMove())
        return;
    geometry_.zoom(delta > 0);
    followGeometry();
}

void SKPreviewView::setCanMove(bool canMove)
{
    canMove_ = canMove;
    followGeometry();
}

void SKPreviewView::setOverlay(QWidget* overlay)
{
    if (overlay_) {
        overlay_->hide();
        overlay_->deleteLater(); // It may be the one that asks.
    }
    overlay_ = overlay;
    if (!overlay)
        return;
    overlay->setParent(this);
    overlay->setGeometry(pictureRect());
    overlay->show();
}

void SKPreviewView::followGeometry()
{
    panBy({});
    if (!mouseDownPoint_)
        showRestingCursor(mapFromGlobal(QCursor::pos()));
    sharpen();
    emit displayChanged();
}

QSize SKPreviewView::shownPixelSize() const
{
    return pictureRect().size() * devicePixelRatioF();
}

bool SKPreviewView::isReducedSharp() const
{
    return !reduced_.isNull() && reduced_.size() == shownPixelSize();
}

void SKPreviewView::sharpen()
{
    if (image_.isNull() || isReducedSharp())
        return;
    if (geometry_.scale() * devicePixelRatioF() > kLargestReduction) {
        reduced_ = {};
        return;
    }
    loader_.reduce(image_, shownPixelSize(), [this, source = image_.cacheKey()](QImage reduced) {
        if (source != image_.cacheKey() || reduced.size() != shownPixelSize())
            return;
        reduced_ = std::move(reduced);
        update();
    });
}

void SKPreviewView::paintEvent(QPaintEvent* event)
{
    const QRect frame = pictureRect();
    const bool reducedWillDo = 3 * reduced_.width() >= 2 * shownPixelSize().width();
    const QImage& source = image_.isNull() || reducedWillDo ? reduced_ : image_;
    if (source.isNull() || frame.isEmpty())
        return;
    QPainter painter(this);
    paintPaperShadow(painter, frame & (rect() + (QMargins() + 2 * kShadowBlurPx)), kShadowBlurPx);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    paintVisiblePart(painter, source, frame, event->rect());
}

void SKPreviewView::resizeEvent(QResizeEvent*)
{
    geometry_.setViewSize(size());
    // Without zoom and pan, a page that was fitted by one side could no longer be seen whole.
    if (!canMove_)
        geometry_.setMode(PreviewMode::Automatic);
    followGeometry();
}

bool SKPreviewView::event(QEvent* event)
{
    if (event->type() != QEvent::NativeGesture)
        return QWidget::event(event);
    if (const auto* gesture = static_cast<QNativeGestureEvent*>(event); gesture->gestureType() == Qt::ZoomNativeGesture)
        zoom(gesture->value());
    return true;
}

void SKPreviewView::wheelEvent(QWheelEvent* event)
{
    zoom(event->angleDelta().y());
}

void SKPreviewView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !canMove())
        return;
    mouseDownPoint_ = event->position();
    setCursor(Qt::ClosedHandCursor);
}

void SKPreviewView::mouseMoveEvent(QMouseEvent* event)
{
    if (mouseDownPoint_)
        panBy(event->position() - *std::exchange(mouseDownPoint_, event->position()));
    else
        showRestingCursor(event->position());
}

void SKPreviewView::mouseReleaseEvent(QMouseEvent* event)
{
    mouseDownPoint_.reset();
    showRestingCursor(event->position());
}

void SKPreviewView::showRestingCursor(QPointF position)
{
    setCursor(canMove() && pictureRect().contains(position.toPoint()) ? Qt::OpenHandCursor : Qt::ArrowCursor);
}

} // namespace skrim
