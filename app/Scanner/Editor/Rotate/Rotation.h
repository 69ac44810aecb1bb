#pragma once

#include <QImage>

namespace skrim {

enum class RotateType { Left, Right, FlipVertical, FlipHorizontal, HalfTurn, FreeAngle };

struct RotateStep {
    RotateType type;
    int angleDeg = 0; ///< Of `FreeAngle`; positive is anticlockwise.
};

/// A page and what has been done to it. A value: any thread may turn its own copy.
class Rotation {
public:
    explicit Rotation(const QImage& page = {}) : original_(page), image_(page) {}

    /// Free angles do not add up: each turns the page as it was before the first of them in a row.
    void apply(RotateStep step);

    const QImage& image() const { return image_; }
    /// False also when the steps have undone each other.
    bool changesPage() const { return image_ != original_; }

private:
    QImage original_;
    QImage image_;
    QImage freeAngleSource_;
};

/// Anticlockwise about the centre, on a white canvas that holds the whole of it.
QImage rotateImage(const QImage& image, int angleDeg);

} // namespace skrim
