#pragma once

#include "app/Scanner/BatchProcess/Cutting/CutSheet.h"

#include <QMap>

namespace skrim {

class IconView;

/// Crops all pages, or those that are no half of a pair, by four margins.
class SKCropViewController : public CutSheet {
    Q_OBJECT

public:
    explicit SKCropViewController(SheetContext context);

protected:
    QList<ImageModels> steps() const override;
    QSize fittedSize(const ImageModels& pages) const override;
    QMargins baselineOf(const SKImageModel& page) const override;
    void setBaseline(const SKImageModel& page, Qt::Edge edge, int insetPx) override;
    Qt::Edges movableEdges(const SKImageModel& page) const override;
    PageCut treat(const SKImageModel& page, QMargins insets) const override;
    bool isNoticeDue(PixelField* field, int number) const override;

private:
    /// What the four values are: pixels taken from each side, or pixels kept on each side of the centre.
    enum class Reading { CropXpx, KeepXpx };
    enum class Range { All, OnlySingle };

    QWidget* makeFields();
    void setReading(Reading reading);
    bool accepts(Qt::Edge edge, int number) const;
    bool exceedsEveryHalf(Qt::Edge edge, int number) const;

    ImageModels singlepageImages_;
    QSize maxSize_{0, 0};
    Reading reading_ = Reading::CropXpx;
    QMap<Qt::Edge, PixelField*> fields_;
    IconView* inputCenter_;
    SKRadioGroup* treatment_;
    SKRadioGroup* range_;
};

} // namespace skrim
