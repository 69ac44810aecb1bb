#include "app/WebServices/AvatarButton.h"

#include "app/Common/Imaging/JpegCodec.h"
#include "app/Common/Theme/Icons.h"
#include "app/Common/Theme/Theme.h"
#include "app/Managers/Network/SKNetwork.h"

#include <QPainter>

namespace skrim {
namespace {

constexpr qint64 kLargestPhotoBytes = 4 << 20;

/// Only the two usual decoders are let at a stranger's file, and a JPEG only through our own guard against scans that
/// repeat without end, which Qt's reader would decode on the main thread for as long as they go on.
QImage decodePhoto(const QByteArray& bytes)
{
    const QImage png = QImage::fromData(bytes, "PNG");
    return png.isNull() ? decodeJpeg(bytes) : png;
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
        const QImage photo = reply.url == url_ ? decodePhoto(reply.data) : QImage();
        if (photo.isNull())
            return;
        photo_ = photo.scaled(size() * devicePixelRatio(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        update();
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
