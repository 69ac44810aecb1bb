#include "app/Common/LiveScreen/SKExposurePopUpButton.h"

#include "app/Common/Foundation/Localization.h"

namespace skrim {

SKExposurePopUpButton::SKExposurePopUpButton(QWidget* parent)
    : SKPopUpButton("expsurePopupButton", localized("曝光"), parent)
{
    setGlyph(Icon::Exposure);
    addItems({localized("曝光：自动"), localized("曝光：手动")});
}

} // namespace skrim
