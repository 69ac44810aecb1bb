#include "app/WebServices/SKTechnicalHelpViewController.h"

#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/Views.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Setting/SettingPages.h"

#include <QBoxLayout>

namespace skrim {

constexpr int kContentPx = 472;

SKTechnicalHelpViewController::SKTechnicalHelpViewController(QWidget* parent) : SKSheet(localized("技术支持"), parent)
{
    contentLayout()->addStrut(kContentPx);
    contentLayout()->addWidget(
        makeParagraph(localized("联系技术支持时，请提供以下信息和日志。"), theme::TextStyle::Secondary));
    addHelp(contentLayout());
    cancelButton()->hide();
    confirmButton()->setTitle(localized("完成"));
}

} // namespace skrim
