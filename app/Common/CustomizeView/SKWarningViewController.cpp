#include "app/Common/CustomizeView/SKWarningViewController.h"

#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/SKCheckButton.h"
#include "app/Common/CustomizeView/Views.h"
#include "app/Common/Foundation/Localization.h"

#include <QBoxLayout>
#include <QPointer>

namespace skrim {
namespace {

using namespace theme;

constexpr int kIconPx = 40;
constexpr int kMessageWidthPx = 360;

void fitHeight(QLabel& text)
{
    // A label reckons its height for a width as no less than its minimum: a message told again in fewer lines would
    // keep the height of the longer one, and stand lower than its icon.
    text.setMinimumHeight(0);
    text.setFixedHeight(std::max(kIconPx, text.heightForWidth(kMessageWidthPx)));
}

QLayout* makeMessageRow(WarningType type, const QString& message)
{
    auto* icon = new IconView(type == WarningType::Question ? Icon::Question : Icon::Warning, kIconPx, kAccent);
    if (type == WarningType::Done)
        icon->setGlyph(Icon::Done, kSuccess);
    QLabel* text = makeParagraph(message);
    text->setObjectName("messageTextField");
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    text->setFixedWidth(kMessageWidthPx);
    fitHeight(*text);

    auto* row = new QHBoxLayout;
    row->setSpacing(2 * kSpacing);
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addWidget(text, 1);
    return row;
}

} // namespace

std::function<void(const QString& path)> warnOfNoFileManager(QWidget* parent)
{
    return [parent = QPointer(parent)](const QString& path) {
        if (parent)
            SKWarningViewController::present(parent,
                                             {.message = localized("无法打开文件管理器。位置：%@", leftToRight(path))});
    };
}

SKWarningViewController* SKWarningViewController::present(QWidget* parent, Warning warning)
{
    auto* sheet = new SKWarningViewController(parent, std::move(warning));
    sheet->open();
    return sheet;
}

SKWarningViewController::SKWarningViewController(QWidget* parent, Warning warning)
    : SKSheet(warning.warningTitle.isEmpty() ? localized("警告") : warning.warningTitle, parent),
      warning_(std::move(warning)),
      checkButton_(new SKCheckButton("checkButton", warning_.checkTitle, SKCheckButton::Style::Plain, this))
{
    contentLayout()->addLayout(makeMessageRow(warning_.warningType, warning_.message));
    footerLayout()->addWidget(checkButton_);
    checkButton_->toggleOnClick();
    checkButton_->setHidden(warning_.checkTitle.isEmpty());
    // A warning or a notice has one answer, and OK gives it. Escape and the desktop's close still give it too.
    cancelButton()->setVisible(warning_.warningType == WarningType::Question);
    closeButton()->setVisible(warning_.warningType == WarningType::Question);
    if (!warning_.confirmTitle.isEmpty())
        confirmButton()->setTitle(warning_.confirmTitle);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    connect(this, &SKSheet::finished, this, [this](int result) { answer(result == Accepted); });
}

void SKWarningViewController::setMessage(const QString& message)
{
    warning_.message = message;
    auto* text = findChild<QLabel*>("messageTextField");
    text->setText(message);
    fitHeight(*text);
}

void SKWarningViewController::answer(bool confirmed)
{
    // The functions may well delete our parent, and us with it.
    const auto confirm = std::move(warning_.confirm);
    const auto cancel = std::move(warning_.cancel);
    const bool hasOneAnswer = warning_.warningType != WarningType::Question;
    if (confirm && (confirmed || (hasOneAnswer && !cancel)))
        confirm(confirmed && checkButton_->isChecked());
    else if (cancel && (!confirmed || hasOneAnswer))
        cancel();
}

SKHandleCompleteViewController* SKHandleCompleteViewController::present(QWidget* parent, const QString& msg,
                                                                        std::function<void()> complete,
                                                                        CompletionAction action)
{
    auto* sheet = new SKHandleCompleteViewController(parent, msg, std::move(action));
    if (complete)
        connect(sheet, &SKSheet::finished, sheet, std::move(complete));
    sheet->open();
    return sheet;
}

SKHandleCompleteViewController::SKHandleCompleteViewController(QWidget* parent, const QString& msg,
                                                               CompletionAction action)
    : SKSheet(localized("完成"), parent), msg_(msg)
{
    contentLayout()->addLayout(makeMessageRow(WarningType::Done, msg));
    // Nothing is left to cancel: a cross would offer a choice that the button does not.
    cancelButton()->hide();
    closeButton()->hide();
    if (action.run) {
        auto* button = new SKButton(SKButton::Style::Secondary, action.objectName, action.title);
        footerLayout()->addStretch();
        footerLayout()->addWidget(button);
        connect(button, &SKButton::clicked, this, [this, run = std::move(action.run)] {
            run();
            accept();
        });
    } else if (!action.title.isEmpty()) {
        confirmButton()->setTitle(action.title);
    }
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace skrim
