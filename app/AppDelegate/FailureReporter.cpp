#include "app/AppDelegate/FailureReporter.h"

#include "app/Common/CustomizeView/SKWarningViewController.h"
#include "app/Common/Foundation/Localization.h"

namespace skrim {

constexpr qsizetype kMostShown = 3;

void FailureReporter::report(const QString& message)
{
    if (!waiting_.contains(message))
        waiting_ << message;
    if (!showing_)
        showWaiting();
}

void FailureReporter::reportConsequence(const QString& message)
{
    // While the failure waits for the next sheet, it joins it there.
    if (!waiting_.isEmpty() || !shown_ || !shown_->isVisible())
        return report(message);
    if (!shown_->message().contains(message))
        shown_->setMessage(shown_->message() + "\n\n" + message);
}

void FailureReporter::showWaiting()
{
    showing_ = !waiting_.isEmpty();
    if (!showing_)
        return;
    QStringList paragraphs = waiting_.mid(0, kMostShown);
    if (waiting_.size() > kMostShown)
        paragraphs << localizedCount("其他错误：%n。未能保存的页面已在列表中标出。", waiting_.size() - kMostShown);
    waiting_.clear();
    shown_ = SKWarningViewController::present(
        &window_, {.message = paragraphs.join("\n\n"), .cancel = [this] { showWaiting(); }});
}

} // namespace skrim
