#include "app/Scanner/Editor/Rotate/Rotation.h"

#include <QPainter>

namespace skrim {

constexpr int kRightAngleDeg = 90;

QImage rotateImage(const QImage& image, int angleDeg)
{
    // With y downwards, Qt's positive angles are clockwise.
    const QTransform turn = QTransform().rotate(-(angleDeg % (4 * kRightAngleDeg)));
    if (angleDeg % kRightAngleDeg == 0)
        return image.transformed(turn);

    const QRectF bounds = turn.mapRect(QRectF(image.rect()));
    QImage canvas(int(bounds.width()), int(bounds.height()), image.format());
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setTransform(turn * QTransform::fromTranslate(-bounds.x(), -bounds.y()));
    painter.drawImage(0, 0, image);
    painter.end();
    return canvas;
}

void Rotation::apply(RotateStep step)
{
    if (step.type != RotateType::FreeAngle)
        freeAngleSource_ = {};
    else if (freeAngleSource_.isNull())
        freeAngleSource_ = image_;

    switch (step.type) {
    case RotateType::Left:
        image_ = rotateImage(image_, kRightAngleDeg);
        break;
    case RotateType::Right:
        image_ = rotateImage(image_, -kRightAngleDeg);
        break;
    case RotateType::HalfTurn:
        image_ = rotateImage(image_, 2 * kRightAngleDeg);
        break;
    case RotateType::FlipVertical:
        image_ = image_.mirrored(false, true);
        break;
    case RotateType::FlipHorizontal:
        image_ = image_.mirrored(true, false);
        break;
    case RotateType::FreeAngle:
        image_ = rotateImage(freeAngleSource_, step.angleDeg);
        break;
    }
}

} // namespace skrim
