#pragma once

#include "app/Common/CustomizeView/SKSheet.h"

namespace skrim {

class SKCheckButton;
class SKRadioGroup;

/// The options for putting a front and a back on one page. Nothing is stored until it is confirmed.
class SKCombineSidesSettingViewController : public SKSheet {
    Q_OBJECT

public:
    explicit SKCombineSidesSettingViewController(QWidget* parent);

protected:
    void confirmAction() override;

private:
    SKRadioGroup* pageSize_;
    SKRadioGroup* orientation_;
    SKCheckButton* roundedCornersButton_;
    SKCheckButton* turnPositiveButton_;
};

} // namespace skrim
