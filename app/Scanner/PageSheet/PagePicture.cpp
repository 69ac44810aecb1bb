#include "app/Scanner/PageSheet/PagePicture.h"

#include "app/Common/Foundation/Localization.h"
#include "app/Common/Imaging/AspectFit.h"
#include "app/Common/Imaging/JpegCodec.h"
#include "app/Common/Theme/Icons.h"
#include "app/Common/Theme/Theme.h"

#include <QPainter>

namespace skrim {
namespace {

constexpr QSize kUsualSize(400, 420);
constexpr QSize kSmallestSize(320, PagePicture::kLeastHeightPx);
constexpr int kInsetPx = 16;
constexpr QSizeF kIconSize(48, 48);

QImage reducedTo(const QImage& image, QSize fitting)
{
    if (image.isNull() || fitting.isEmpty() || image.size().boundedTo(fitting) == image.size())
        return image;
    return image.scaled(fitting, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace

PagePicture::PagePicture(QWidget* parent) : QWidget(parent)
{
    setObjectName("imageView");
    setAccessibleName(localized("预览"));
    setMinimumSize(kSmallestSize);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void PagePicture::load(const QString& path)
{
    render([path](QSize fitting) { return loadImage(path, fitting); });
}

void PagePicture::setImage(const QImage& image)
{
    render([image](QSize) { return image; });
}

void PagePicture::render(Renderer renderer)
{
    renderer_ = std::move(renderer);
    startRendering();
}

void PagePicture::clear()
{
    render({});
    present({});
}

void PagePicture::startRendering()
{
    const int request = ++newestRequest_;
    worker_.cancelWaiting();
    if (!renderer_)
        return;
    const auto work = [renderer = renderer_, fitting = room().size() * devicePixelRatioF()] {
        return reducedTo(renderer(fitting), fitting);
    };
    worker_.run(this, work, [this, request](QImage image) {
        if (request == newestRequest_)
            present(std::move(image));
    });
}

void PagePicture::present(QImage image)
{
    image_ = std::move(image);
    isUnreadable_ = image_.isNull() && renderer_;
    setOverlay(overlay_);
    update();
    emit pictureChanged();
}

QRect PagePicture::room() const
{
    return rect() - (QMargins() + kInsetPx);
}

QRect PagePicture::pictureRect() const
{
    return aspectFit(image_.size(), room()).toRect();
}

void PagePicture::setOverlay(QWidget* overlay)
{
    overlay_ = overlay;
    if (!overlay)
        return;
    if (overlay->parentWidget() != this) {
        overlay->setParent(this);
        overlay->show();
    }
    overlay->setGeometry(pictureRect());
}

QSize PagePicture::sizeHint() const
{
    return kUsualSize;
}

void PagePicture::resizeEvent(QResizeEvent*)
{
    setOverlay(overlay_);
    startRendering();
}

void PagePicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    theme::paintBox(painter, rect(), theme::kPictureArea, theme::kFrame);
    if (isUnreadable_) {
        QRectF box({}, kIconSize);
        box.moveCenter(rect().center());
        paintIcon(painter, Icon::BrokenImage, box, theme::kFrame);
    } else if (!image_.isNull()) {
        painter.fillRect(pictureRect() + (QMargins() + 1), theme::kDivider);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(pictureRect(), image_);
    }
}

} // namespace skrim
