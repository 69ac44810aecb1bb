#pragma once

#include "app/Common/CustomizeView/SKSheet.h"
#include "app/Managers/Application/Modes.h"

namespace skrim {

class CropMarginGroup;
class SKCheckButton;
class SKPopUpButton;
class SKRadioButton;
class SKRadioGroup;

/// The options of an open book. Nothing is stored until it is confirmed.
class SKFacingSettingViewController : public SKSheet {
    Q_OBJECT

public:
    explicit SKFacingSettingViewController(QWidget* parent);

protected:
    void confirmAction() override;

private:
    void addFingerGroup();
    void addPagingGroup();
    SKRadioButton* addKeepChoice(const QString& objectName, const QString& text, ImageCutType cutType);
    void fingerCotsAction(FingerRemovalType kind);
    void showChoices();

    // What each group returns to when it is switched on
    FingerRemovalType fingerKind_;
    ImageCutType cutType_;
    bool isLeftToRight_;

    SKCheckButton* fingerRemovalCheck_;
    SKRadioGroup* fingerKinds_;
    SKCheckButton* smartPagingCheck_;
    SKRadioButton* keepLeftAndRightRadio_;
    SKPopUpButton* orderPopUp_;
    SKRadioButton* saveLeftRadio_;
    SKRadioButton* saveRightRadio_;
    SKCheckButton* repairButton_;
    CropMarginGroup* cropMargins_;
};

} // namespace skrim
