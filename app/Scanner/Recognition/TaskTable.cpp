#include "app/Scanner/Recognition/TaskTable.h"

#include "app/Common/CustomizeView/Progress.h"
#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/SKWarningViewController.h"
#include "app/Common/CustomizeView/Views.h"
#include "app/Common/Desktop/Desktop.h"
#include "app/Common/Foundation/Localization.h"

#include <QBoxLayout>
#include <QFileInfo>
#include <QPainter>
#include <QScrollArea>

namespace skrim {
namespace {

using namespace theme;

constexpr QSize kTableSize(720, 400);
constexpr int kStateIconPx = 24;
constexpr int kNameColumnPx = 264;
/// A book's worth of file names would make a tool tip as large as the screen.
constexpr qsizetype kLongestToolTip = 600;

std::pair<Icon, QColor> markOf(TaskState state)
{
    switch (state) {
    case TaskState::Waiting:
        return {Icon::Waiting, kSecondaryText};
    case TaskState::Done:
        return {Icon::Done, kSuccess};
    case TaskState::Cancelled:
        return {Icon::Cancelled, kSecondaryText};
    case TaskState::Failed:
        return {Icon::Warning, kFailure};
    case TaskState::PartlyDone:
        return {Icon::Warning, kAccent};
    default:
        return {Icon::Working, kAccent};
    }
}

QLabel* makeElidedLabel(const QString& objectName, const QString& text, TextStyle style)
{
    QLabel* label = makeLabel({}, style);
    label->setObjectName(objectName);
    label->setFixedWidth(kNameColumnPx);
    label->setText(elided(text, label->fontMetrics(), Qt::ElideMiddle, kNameColumnPx));
    if (label->text() != text) {
        const QString more = text.size() > kLongestToolTip ? "…" : "";
        label->setToolTip("<p>" + text.left(kLongestToolTip).toHtmlEscaped() + more + "</p>");
    }
    return label;
}

} // namespace

class TaskTable::Row : public QWidget {
public:
    explicit Row(TaskPtr task) : task_(std::move(task))
    {
        state_->setObjectName("taskState");
        progress_->setObjectName("taskProgress");
        // A long path must not widen the table.
        progress_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        progress_->setWordWrap(true);
        progress_->setTextInteractionFlags(Qt::TextSelectableByMouse);
        bar_->setMaxValue(1);
        layOut();
        connect(cancel_, &SKButton::clicked, this, [this] { cancelTasks({task_}); });
        connect(reveal_, &SKButton::clicked, this,
                [this] { revealInFileManager(task_->savePath, warnOfNoFileManager(this)); });
    }

    void refresh()
    {
        const auto [icon, color] = markOf(task_->state);
        mark_->setGlyph(icon, color);
        state_->setText(task_->taskState);
        QStringList progress;
        if (task_->taskProgress != task_->taskState)
            progress = task_->taskProgress.split(u'\n');
        if (task_->hasOutput()) {
            // The written file's name, as the folder, reads left to right in any language.
            for (QString& line : progress)
                line = line == task_->fileName() ? leftToRight(line) : line;
            progress << localized("文件夹：%@", leftToRight(QFileInfo(task_->savePath).path()));
        }
        progress_->setText(startingLinesRightToLeft(progress.join(u'\n')));
        bar_->setDoubleValue(task_->fraction);
        bar_->setVisible(!task_->hasEnded() && task_->state != TaskState::Waiting);
        cancel_->setVisible(!task_->hasEnded());
        reveal_->setVisible(task_->hasOutput());
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(0, height() - 1, width(), 1, kDivider); }

private:
    void layOut()
    {
        auto* buttonSlot = new QWidget;
        buttonSlot->setFixedSize(kControlHeight, kControlHeight);
        cancel_->setParent(buttonSlot);
        reveal_->setParent(buttonSlot);

        auto* grid = new QGridLayout(this);
        grid->setContentsMargins(fromLineStart(2 * kSpacing, kSpacing * 3 / 2, kSpacing, kSpacing * 3 / 2));
        grid->setHorizontalSpacing(2 * kSpacing);
        grid->setVerticalSpacing(kSpacing / 2);
        grid->addWidget(mark_, 0, 0, 2, 1);
        grid->addWidget(makeElidedLabel("taskName", task_->taskName, TextStyle::Strong), 0, 1);
        grid->addWidget(makeElidedLabel("taskFileList", task_->taskFileList, TextStyle::Caption), 1, 1, Qt::AlignTop);
        auto* stateRow = new QHBoxLayout;
        stateRow->setSpacing(2 * kSpacing);
        stateRow->addWidget(state_);
        stateRow->addWidget(bar_, 1);
        grid->addLayout(stateRow, 0, 2);
        grid->addWidget(progress_, 1, 2);
        grid->addWidget(buttonSlot, 0, 3, 2, 1);
        grid->setColumnStretch(2, 1);
    }

    TaskPtr task_;
    IconView* mark_ = new IconView(Icon::None, kStateIconPx, kSecondaryText);
    QLabel* state_ = makeLabel({});
    QLabel* progress_ = makeLabel({}, TextStyle::Caption);
    SKProgressIndicator* bar_ = new SKProgressIndicator("taskBar");
    SKButton* cancel_ = new SKButton(SKButton::Style::IconOnly, "cancelTask", localized("取消此任务"), Icon::Close);
    SKButton* reveal_ =
        new SKButton(SKButton::Style::IconOnly, "revealTask", localized("打开所在文件夹"), Icon::Folder);
};

TaskTable::TaskTable(TaskList& list, std::optional<OCRType> type)
    : type_(type),
      emptyState_(makeEmptyState(Icon::Tasks, localized("无后台任务"),
                                 localized("将页面导出为 Word、Excel、文本或可搜索PDF时，可在此查看进度。")))
{
    setObjectName("taskTable");
    QWidget* rows = makePane(kWhite);
    column_ = new QVBoxLayout(rows);
    column_->setContentsMargins({});
    column_->setSpacing(0);
    column_->addStretch(1);
    scrollView_ = makeScrollColumn(rows);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(QMargins() + 1);
    layout->addWidget(scrollView_);
    layout->addWidget(emptyState_);
    scrollView_->hide();

    std::for_each(list.OCRList().rbegin(), list.OCRList().rend(), [this](const TaskPtr& task) { OCRProcessing(task); });
    connect(&list, &TaskList::OCRProcessing, this, &TaskTable::OCRProcessing);
}

QSize TaskTable::sizeHint() const
{
    return kTableSize;
}

void TaskTable::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintBox(painter, rect(), kWhite, kDivider, 0);
}

void TaskTable::OCRProcessing(const TaskPtr& task)
{
    if (type_ && task->OCRType != *type_)
        return;
    Row*& row = rows_[task.get()];
    if (!row) {
        column_->insertWidget(0, row = new Row(task));
        tasks_.prepend(task);
        emptyState_->hide();
        scrollView_->show();
    }
    row->refresh();
}

} // namespace skrim
