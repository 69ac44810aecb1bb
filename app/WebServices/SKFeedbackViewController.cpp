#include "app/WebServices/SKFeedbackViewController.h"

#include "app/Common/CustomizeView/NoticeView.h"
#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/SKWarningViewController.h"
#include "app/Common/CustomizeView/Views.h"
#include "app/Common/Foundation/AppFolders.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Foundation/Text.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/FileManager/SKImageModel.h"
#include "app/Scanner/Export/Destination.h"
#include "platform/SafeFile.h"

#include <QBoxLayout>
#include <QFileInfo>
#include <QPainter>
#include <QPlainTextEdit>

namespace skrim {
namespace {

using namespace theme;

constexpr QSize kSize(560, 460);

/// A field of several lines, in the frame of the one-line fields.
class TextArea : public QPlainTextEdit {
public:
    TextArea()
    {
        setFrameShape(QFrame::NoFrame);
        setTabChangesFocus(true);
        viewport()->setAutoFillBackground(false);
        document()->setDocumentMargin(kSpacing);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        {
            QPainter painter(viewport());
            paintBox(painter, viewport()->rect(), isEnabled() ? kWhite : kPictureArea,
                     hasFocus() ? kAccent : kFieldFrame);
        }
        QPlainTextEdit::paintEvent(event);
    }

    // Scrolling moves the pixels of the frame too.
    void scrollContentsBy(int dx, int dy) override
    {
        QPlainTextEdit::scrollContentsBy(dx, dy);
        viewport()->update();
    }
};

FeedbackFiles filesOf(const SKImageModel& page)
{
    FeedbackFiles files{.originalPath = page.originalImagePath,
                        .laserImagePath = page.laserImagePath,
                        .laserDataPath = laserDataPath(),
                        .logPath = SKApplication::logPath(),
                        .leftImagePath = page.filePath};
    if (const ImageModelPtr left = page.left())
        files.rightImagePath = std::exchange(files.leftImagePath, left->filePath);
    else if (const ImageModelPtr right = page.right())
        files.rightImagePath = right->filePath;
    return files;
}

} // namespace

SKFeedbackViewController::SKFeedbackViewController(const SKImageModel& page, QWidget* parent)
    : SKFeedbackViewController(localized("问题反馈"), localized("这一页的处理结果有什么问题？"), filesOf(page), parent)
{
}

SKSuggestViewController::SKSuggestViewController(QWidget* parent)
    : SKFeedbackViewController(localized("意见建议"), localized("您希望我们改进什么？"), std::nullopt, parent)
{
}

SKFeedbackViewController::SKFeedbackViewController(const QString& title, const QString& question,
                                                   std::optional<FeedbackFiles> files, QWidget* parent)
    : SKSheet(title, parent), files_(std::move(files)), uploads_(SKNetwork::hasConnectivity(WebService::Maker)),
      description_(new TextArea), status_(new NoticeView("feedbackStatus")),
      saveInstead_(new SKButton(SKButton::Style::Flat, "saveInstead", localized("保存为文件…"), Icon::Save))
{
    description_->setObjectName("description");
    description_->setAccessibleName(question);
    QStringList notes = {files_ ? localized("报告包含这一页及其原始照片、激光数据、日志，以及软件版本和扫描仪序列号。")
                                : localized("将附上软件版本和扫描仪序列号。")};
    if (!uploads_)
        notes << localized("当前无法连接反馈服务，因此将保存为文件，您可以自行发送给技术支持。");

    contentLayout()->addWidget(makeLabel(question, TextStyle::Strong));
    contentLayout()->addWidget(description_, 1);
    contentLayout()->addWidget(makeParagraph(notes.join('\n'), TextStyle::Secondary));
    contentLayout()->addWidget(status_);
    footerLayout()->addWidget(saveInstead_);
    saveInstead_->hide();
    confirmButton()->setTitle(uploads_ ? localized("发送") : localized("保存为文件…"));
    description_->setFocus();
    resize(kSize);
    connect(saveInstead_, &SKButton::clicked, this, &SKFeedbackViewController::save);
    connect(description_, &QPlainTextEdit::textChanged, this, &SKFeedbackViewController::dropBlankWarning);
}

void SKFeedbackViewController::dropBlankWarning()
{
    if (!isWarnedBlank_ || jn_isEmpty(description_->toPlainText()))
        return;
    isWarnedBlank_ = false;
    status_->hide();
}

void SKFeedbackViewController::confirmAction()
{
    uploads_ ? send() : save();
}

bool SKFeedbackViewController::hasDescription()
{
    const bool isBlank = jn_isEmpty(description_->toPlainText());
    if (isBlank)
        fail(localized("请先填写描述。"));
    isWarnedBlank_ = isBlank;
    return !isBlank;
}

void SKFeedbackViewController::send()
{
    if (!hasDescription())
        return;
    pack(localized("正在发送…"), [this](const WebParams& record, const QByteArray& bytes) {
        uploadFeedback(record, files_ ? bytes : QByteArray(), this, [this](const QString& failure) {
            if (failure.isEmpty())
                return succeed(localized("已发送，感谢您的反馈。"));
            saveInstead_->show();
            fail(failure);
        });
    });
}

void SKFeedbackViewController::save()
{
    if (!hasDescription())
        return;
    const QFileInfo name(files_ ? kFeedbackZipName : "Suggestion.json");
    chooseSaveFile(this, name.baseName(), name.suffix(), [this](const QString& path) {
        if (path.isEmpty())
            return;
        pack(localized("正在保存…"), [this, path](const WebParams&, const QByteArray& bytes) {
            const auto write = [path, bytes] { return writeFile(path, bytes, IfExists::Replace); };
            packer_.run(this, write, [this, path](const Status& written) {
                if (!written)
                    return fail(localized("无法保存报告：%@", isolatedReason(written.reason())));
                rememberDestination(path);
                succeed(localized("已保存至 %@", leftToRight(path)));
            });
        });
    });
}

void SKFeedbackViewController::pack(const QString& activity, Packed packed)
{
    setWaiting(true);
    status_->showNotice(NoticeView::Kind::Waiting, activity);
    const WebParams record = feedbackRecord(description_->toPlainText().trimmed());
    const auto work = [record, files = files_] {
        QByteArray bytes = feedbackJson(record);
        const Status status = files ? makeFeedbackZip(record, *files, bytes) : Status();
        return std::pair(status, bytes);
    };
    packer_.run(this, work, [this, record, packed = std::move(packed)](const std::pair<Status, QByteArray>& result) {
        const auto& [status, bytes] = result;
        status ? packed(record, bytes) : fail(localized("无法保存报告：%@", isolatedReason(status.reason())));
    });
}

void SKFeedbackViewController::setWaiting(bool waiting)
{
    for (QWidget* control : std::initializer_list<QWidget*>{description_, saveInstead_, confirmButton()})
        control->setEnabled(!waiting);
}

void SKFeedbackViewController::fail(const QString& text)
{
    setWaiting(false);
    status_->showNotice(NoticeView::Kind::Failure, text);
    description_->setFocus();
}

void SKFeedbackViewController::succeed(const QString& text)
{
    accept();
    SKHandleCompleteViewController::present(parentWidget(), text);
}

} // namespace skrim
