#pragma once

#include "app/Managers/Application/Modes.h"

#include <QVariantAnimation>
#include <QWidget>

class QTimer;

namespace skrim {

/// What is drawn over the live picture: the outlines of pages, the guide for a book, and the rings of a focus run.
class PreviewOverlay : public QWidget {
public:
    explicit PreviewOverlay(QWidget* parent);

    /// Where the picture and its pages lie, in the view's points.
    void setScene(const QRectF& picture, const QList<QPolygonF>& outlines);
    /// Shows where the gutter belongs, and dims a page that is not kept. Nothing takes the guide away.
    void showMarker(std::optional<ImageCutType> cutType);
    void showFocusRings(bool shown);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void paintMarker(QPainter& painter) const;
    void paintOpenBook(QPainter& painter) const;
    void paintFocusRings(QPainter& painter) const;

    QRectF picture_;
    QList<QPolygonF> outlines_;
    std::optional<ImageCutType> marker_;
    /// Runs while the guide shows a whole book, before only its gutter stays.
    QTimer* openBook_;
    QVariantAnimation ringDegrees_;
};

} // namespace skrim
