#include "app/Scanner/FileList/SupportButtons.h"

#include "app/BaseClass/SKBaseViewController.h"
#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Theme/Theme.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/WebServices/SKFeedbackViewController.h"
#include "app/WebServices/SKTechnicalHelpViewController.h"

#include <QBoxLayout>

namespace skrim {
namespace {

template <class Sheet>
SKButton* makeSheetButton(const QString& objectName, const QString& title, Icon icon, QWidget& screen)
{
    auto* button = new SKButton(SKButton::Style::IconOnly, objectName, title, icon);
    QObject::connect(button, &SKButton::clicked, &screen, [&screen] { (new Sheet(&screen))->open(); });
    return button;
}

} // namespace

QWidget* makeSupportButtons(QWidget& screen)
{
    auto* buttons = new QWidget;
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins({});
    row->setSpacing(theme::kSpacing);
    row->addWidget(
        makeSheetButton<SKSuggestViewController>("suggestButton", localized("意见建议"), Icon::Mail, screen));
    row->addWidget(
        makeSheetButton<SKTechnicalHelpViewController>("helpButton", localized("技术支持"), Icon::Help, screen));
    return buttons;
}

bool isFeedbackOffered(const SKImageModel* entry)
{
    return entry && !entry->isImported &&
           SKApplication::sharedApplication().hasFeature(DeviceFeature::AuxiliaryCorrection);
}

void showFeedbackAction(EditorContext context)
{
    (new SKFeedbackViewController(*context.entry, &context.screen))->open();
}

} // namespace skrim
