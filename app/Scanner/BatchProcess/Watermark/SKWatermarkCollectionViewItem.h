#pragma once

#include "app/Scanner/BatchProcess/PictureChoice.h"

namespace skrim {

/// One preset of the watermark sheet: its text, drawn as a mark, above its title.
class SKWatermarkCollectionViewItem : public PictureChoice {
    Q_OBJECT

public:
    explicit SKWatermarkCollectionViewItem(const QString& objectName);

    void setTtitleAndIconName(const QString& name);
};

} // namespace skrim
