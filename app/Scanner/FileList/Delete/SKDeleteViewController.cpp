#include "app/Scanner/FileList/Delete/SKDeleteViewController.h"

#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/SKCheckButton.h"
#include "app/Common/CustomizeView/Views.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Managers/FileManager/SKFileManager.h"
#include "app/Scanner/FileList/Delete/DeletePages.h"

#include <QBoxLayout>

namespace skrim {
namespace {

using namespace theme;

constexpr int kIconPx = 40;
constexpr int kQuestionWidthPx = 340;

/// Answers the check box, which starts on the choice that can be undone. Below the question, the details and then what
/// becomes of a file that the box does not send to the Trash.
SKCheckButton* addQuestion(QBoxLayout* layout, const QString& question, const QStringList& details = {})
{
    auto* moveToTrash = new SKCheckButton("moveToTrash", localized("移到回收站"));
    moveToTrash->toggleOnClick();
    moveToTrash->setChecked(true);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(kSpacing / 2);
    QList<QLabel*> paragraphs{makeParagraph(question, TextStyle::Strong)};
    for (const QString& detail : details + QStringList{localized("不移到回收站的文件将无法恢复。")})
        paragraphs << makeParagraph(detail, TextStyle::Secondary);
    for (QLabel* text : paragraphs) {
        text->setFixedWidth(kQuestionWidthPx);
        texts->addWidget(text);
    }
    texts->addSpacing(kSpacing);
    texts->addWidget(moveToTrash);

    auto* row = new QHBoxLayout;
    row->setSpacing(2 * kSpacing);
    row->addWidget(new IconView(Icon::Question, kIconPx, kAccent), 0, Qt::AlignTop);
    row->addLayout(texts, 1);
    layout->addLayout(row);
    return moveToTrash;
}

} // namespace

SKDeleteViewController::SKDeleteViewController(SheetContext context)
    : PageSheet(localized("删除"), std::move(context)),
      check_(addQuestion(optionsLayout(), localized("删除所选文件？")))
{
    confirmButton()->setTitle(localized("删除"));
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void SKDeleteViewController::confirmAction()
{
    beginRun(selectArray.size());
    deletePages(
        selectArray, check_->isChecked(), this, [this](qsizetype done) { setRunProgress(done); },
        [this](const QString& warning) {
            if (!warning.isEmpty())
                return endRunWithWarning(warning);
            // Those that no journal could take stay, and the notice of the journal's failure names them: the sheet
            // does not claim to be done.
            SKFileManager& store = SKFileManager::sharedFileManager();
            const bool stays = std::ranges::any_of(selectArray, [&](const ImageModelPtr& entry) {
                return store.imageList().indexOf(entry) >= 0 || store.videoAndImageList().indexOf(entry) >= 0;
            });
            stays ? dismiss() : endRun(localized("已完成"));
        });
}

SKDeleteWarningViewController::SKDeleteWarningViewController(QWidget* parent, const QString& fileName,
                                                             std::function<void(bool)> ok)
    : SKSheet(localized("删除"), parent)
{
    const SKCheckButton* moveToTrash = addQuestion(contentLayout(), localized("彻底删除？"), {fileName});
    confirmButton()->setTitle(localized("删除"));
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    connect(this, &SKSheet::accepted, this, [moveToTrash, ok = std::move(ok)] { ok(moveToTrash->isChecked()); });
}

} // namespace skrim
