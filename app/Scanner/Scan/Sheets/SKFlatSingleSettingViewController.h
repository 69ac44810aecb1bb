#pragma once

#include "app/Common/CustomizeView/SKSheet.h"

namespace skrim {

class CropMarginGroup;
class SKCheckButton;

/// The options of flat pages. Nothing is stored until it is confirmed.
class SKFlatSingleSettingViewController : public SKSheet {
    Q_OBJECT

public:
    explicit SKFlatSingleSettingViewController(QWidget* parent);

protected:
    void confirmAction() override;

private:
    SKCheckButton* removeBlackEdgesButton_;
    SKCheckButton* roundedCornersButton_;
    SKCheckButton* multipleGoalsButton_;
    SKCheckButton* turnPositiveButton_;
    SKCheckButton* repairButton_;
    CropMarginGroup* cropMargins_;
};

} // namespace skrim
