#pragma once

#include "app/Scanner/BatchProcess/BatchSheet.h"
#include "app/Scanner/BatchProcess/Operations/Watermark.h"

namespace skrim {

class SKWatermarkCollectionViewItem;

/// Draws a preset text, or the user's own, into the pages.
class SKWatermarkViewController : public OperationSheet {
    Q_OBJECT

public:
    explicit SKWatermarkViewController(SheetContext context);

protected:
    PageOperation operation() const override;

private:
    QWidget* makePresets();
    QWidget* makeEditions();
    QWidget* makePositions();
    void choose(qsizetype item);
    void editCustomMark();
    /// The item with the direction and position that are chosen now.
    Watermark placed(qsizetype item) const;

    /// The presets, and last the custom mark.
    QList<Watermark> waterMarkModels_;
    QList<SKWatermarkCollectionViewItem*> items_;
    qsizetype selectItem_ = 0;
    WatermarkEdition edition_ = WatermarkEdition::Diagonal;
    Qt::Alignment alignment_ = Qt::AlignCenter;
};

} // namespace skrim
