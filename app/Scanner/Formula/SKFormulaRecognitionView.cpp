#include "app/Scanner/Formula/SKFormulaRecognitionView.h"

#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/Views.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Foundation/Notifications.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/Formula/FormulaQueue.h"
#include "app/WebServices/AccountSheet.h"

namespace skrim {

using Style = SKButton::Style;

constexpr int kLongestNamePx = 170;

SKFormulaRecognitionView::SKFormulaRecognitionView(int capacity)
    : SKBasePanelView(localized("公式云识别")), capacity_(capacity), boxCount_(makePanelHint({})),
      account_(new SKButton(Style::Row, "formulaAccount", {}, Icon::Account)), allowance_(makePanelHint({}))
{
    boxCount_->setFont(theme::font(theme::TextStyle::Strong));
    boxCount_->setForegroundRole(QPalette::WindowText);
    auto* tasks = new SKButton(Style::Secondary, "formulaTasks", localized("后台任务"), Icon::Tasks);

    addHeading(localized("框选公式"));
    addHint(localized("在每个公式周围拖出一个框，最多 %d 个。框内的图片将发送到识别服务。", capacity));
    add(boxCount_);
    addHint(localized("结果是一个 Word 文档，完成后自动打开。请另存该文档：退出软件时它会被删除。"));
    addHeading(localized("账号"));
    add(account_);
    add(allowance_);
    addFooterButton(tasks);
    confirmButton()->setTitle(localized("识别"));

    const auto showTasks = [tasks](TaskSummary summary) { tasks->setBadge(summary == TaskSummary::Running); };
    connect(account_, &SKButton::clicked, this, &SKFormulaRecognitionView::showPersonView);
    connect(tasks, &SKButton::clicked, this, &SKFormulaRecognitionView::showBackgroundTasks);
    connect(&FormulaQueue::shared(), &FormulaQueue::OCRProcessingFormula, this, showTasks);
    connect(&Notifications::shared(), &Notifications::formulaCompleted, this, &SKFormulaRecognitionView::showAccount);
    showTasks(summaryOf(FormulaQueue::shared().formulaList()));
    showAccount();
    setBoxCount(0);
}

void SKFormulaRecognitionView::setBoxCount(qsizetype count)
{
    boxCount_->setText(localized("已框选：%d / %d", count, capacity_));
}

void SKFormulaRecognitionView::showAccount()
{
    const QString name = SKApplication::sharedApplication().userInfo.value("name").toString().simplified();
    account_->setTitle(elided(name, fontMetrics(), Qt::ElideRight, kLongestNamePx));
    account_->setToolTip(localized("查看账号信息"));
    allowance_->setText(formulaAllowanceText());
}

SKLoginRegisterView::SKLoginRegisterView() : SKBasePanelView(localized("公式云识别"))
{
    addHint(localized("公式识别需要联网使用，请先登录账号。"));
    addWay(new SKImageTextButton("loginBtn", localized("登录"), Icon::Account), &SKLoginRegisterView::showLoginView);
    addWay(new SKImageTextButton("registerBtn", localized("注册"), Icon::OpenInBrowser),
           &SKLoginRegisterView::showRegisterView);
    confirmButton()->hide();
}

void SKLoginRegisterView::addWay(SKButton* button, void (SKLoginRegisterView::*signal)())
{
    add(button);
    // The pressed way shows as under way until its page has closed or could not open.
    connect(&Notifications::shared(), &Notifications::closeLoginView, button,
            [button] { button->setState(SKButton::State::Off); });
    connect(button, &SKButton::clicked, this, [this, button, signal] {
        button->setState(SKButton::State::Mixed);
        emit(this->*signal)();
    });
}

} // namespace skrim
