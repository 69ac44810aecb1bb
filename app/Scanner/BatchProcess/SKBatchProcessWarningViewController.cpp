#include "app/Scanner/BatchProcess/SKBatchProcessWarningViewController.h"

#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Theme/Theme.h"

#include <QBoxLayout>

namespace skrim {

SKBatchProcessWarningViewController::SKBatchProcessWarningViewController(QWidget* parent, Warning warning)
    : SKWarningViewController(parent, std::move(warning))
{
}

void SKBatchProcessWarningViewController::present(QWidget* parent, Warning warning, std::function<void()> skip)
{
    const bool isQuestion = warning.warningType == WarningType::Question;
    const bool offersSkip = isQuestion && skip;
    // Skipping closes the sheet as cancelling does, with another function to run.
    const auto onRejected = std::make_shared<std::function<void()>>(warning.cancel);
    if (offersSkip) {
        warning.cancel = [onRejected] {
            if (*onRejected)
                (*onRejected)();
        };
    }

    auto* sheet = new SKBatchProcessWarningViewController(parent, std::move(warning));
    sheet->closeButton()->setVisible(isQuestion);
    if (offersSkip) {
        auto* button = new SKButton(SKButton::Style::Secondary, "skip", localized("跳过"));
        button->setFixedHeight(theme::kPrimaryHeight);
        sheet->footerLayout()->addWidget(button);
        connect(button, &SKButton::clicked, sheet, [=, skip = std::move(skip)] {
            *onRejected = skip;
            sheet->reject();
        });
    }
    sheet->open();
}

} // namespace skrim
