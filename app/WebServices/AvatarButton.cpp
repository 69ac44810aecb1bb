#include "app/WebServices/AvatarButton.h"

#include "app/Common/Imaging/JpegCodec.h"
#include "app/Common/Theme/Icons.h"
#include "app/Common/Theme/Theme.h"
#include "app/Managers/Network/SKNetwork.h"
#include "platform/WorkQueue.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

namespace skrim {
namespace {

constexpr qint64 kLargestPhotoBytes = 4 << 20;

/// Decoded at the size that fills the button, since a stranger's file can claim hundreds of megapixels.
QSize fillingSize(QSize size, QSize shownPx)
{
    const QSize filling = size.scaled(shownPx, Qt::KeepAspectRatioByExpanding);
    return filling.width() < size.width() ? filling : size;
}

/// Only the two usual decoders are let at a stranger's file, and a JPEG only through our own guard against scans that
/// repeat without end. Even within the limits of size and scans this takes seconds, so it runs on a thread of its own.
QImage decodePhoto(QByteArray bytes, QSize shownPx)
{
    QBuffer buffer(&bytes);
    QImageReader png(&buffer, "PNG");
    png.setAutoDetectImageFormat(false);
    QImage photo;
    if (png.canRead()) {
        png.setScaledSize(fillingSize(png.size(), shownPx));
        photo = png.read();
    } else if (const std::optional<JpegHeader> header = parseJpegHeader(bytes)) {
        photo = decodeJpeg(bytes, fillingSize(header->size, shownPx));
    }
    return photo.isNull() ? photo : photo.scaled(shownPx, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
}

WorkQueue& photoDecoder()
{
    static WorkQueue decoder("account-photo");
    return decoder;
}

} // namespace

AvatarButton::AvatarButton(const QString& objectName, int sidePx)
{
    setObjectName(objectName);
    setFixedSize(sidePx, sidePx);
    setFocusPolicy(Qt::NoFocus);
}

void AvatarButton::setPhoto(const QUrl& url)
{
    if (std::exchange(url_, url) == url && !photo_.isNull())
        return;
    photo_ = {};
    update();
    if (!isWebAddress(url))
        return;
    SKNetwork::download(url, kLargestPhotoBytes, this, [this](const WebReply& reply) {
        if (reply.url != url_)
            return;
        const auto decode = [bytes = reply.data, shownPx = size() * devicePixelRatio()] {
            return decodePhoto(bytes, shownPx);
        };
        photoDecoder().run(this, decode, [this, url = reply.url](QImage photo) {
            if (url != url_ || photo.isNull())
                return;
            photo_ = std::move(photo);
            update();
        });
    });
}

void AvatarButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (photo_.isNull())
        return paintIcon(painter, Icon::Account, rect(), theme::kSecondaryText);
    const int sidePx = std::min(photo_.width(), photo_.height());
    const qreal scale = qreal(width()) / sidePx;
    QBrush brush(photo_.copy((photo_.width() - sidePx) / 2, (photo_.height() - sidePx) / 2, sidePx, sidePx));
    brush.setTransform(QTransform::fromScale(scale, scale));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    painter.drawEllipse(rect());
}

} // namespace skrim
