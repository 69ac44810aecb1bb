#pragma once

#include "app/Common/CustomizeView/SKSheet.h"
#include "app/Managers/Network/Feedback.h"
#include "platform/WorkQueue.h"

class QPlainTextEdit;

namespace skrim {

class NoticeView;
struct SKImageModel;

/// A report to the maker: the user's description, with the files of a page if it is about one. It is uploaded when the
/// service can be reached, and is otherwise saved where the user says.
class SKFeedbackViewController : public SKSheet {
    Q_OBJECT

public:
    SKFeedbackViewController(const SKImageModel& page, QWidget* parent);

protected:
    SKFeedbackViewController(const QString& title, const QString& question, std::optional<FeedbackFiles> files,
                             QWidget* parent);

    void confirmAction() override;

private:
    /// The zip, or for a report without files its JSON.
    using Packed = std::function<void(const WebParams& record, const QByteArray& bytes)>;

    bool hasDescription();
    /// The warning of a blank description goes with the blank.
    void dropBlankWarning();
    void send();
    void save();
    void pack(const QString& activity, Packed packed);
    void setWaiting(bool waiting);
    void fail(const QString& text);
    void succeed(const QString& text);

    const std::optional<FeedbackFiles> files_;
    const bool uploads_;
    QPlainTextEdit* description_;
    NoticeView* status_;
    SKButton* saveInstead_;
    bool isWarnedBlank_ = false;
    WorkQueue packer_{"feedback"};
};

/// The same form without files.
class SKSuggestViewController : public SKFeedbackViewController {
    Q_OBJECT

public:
    explicit SKSuggestViewController(QWidget* parent);
};

} // namespace skrim
