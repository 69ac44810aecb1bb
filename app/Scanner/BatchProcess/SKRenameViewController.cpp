#include "app/Scanner/BatchProcess/SKRenameViewController.h"

#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/Views.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/FileManager/SKFileManager.h"
#include "app/Scanner/BatchProcess/BatchControls.h"

#include <QBoxLayout>

namespace skrim {
namespace {

using namespace theme;

constexpr int kMostPrefixCharacters = 60; // At up to four bytes each they leave room for the counter.
constexpr int kMostStartIndex = 999'999;
constexpr int kMostIncrement = 999;
constexpr int kMostDigits = 9;
constexpr qsizetype kExampleCount = 3;
constexpr int kExamplesWidthPx = 420;

SKNumberTextField* makeNumberField(const char* objectName, const QString& name, int max, const QString& text)
{
    auto* field = new SKNumberTextField(objectName, name, max);
    field->setText(text);
    field->setMaximumWidth(QWIDGETSIZE_MAX);
    field->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return field;
}

} // namespace

SKRenameViewController::SKRenameViewController(SheetContext context, bool isRename)
    : BatchSheet(localized(isRename ? "命名规则" : "重命名"), localized("批量重命名已完成"), std::move(context)),
      isRename_(isRename), prefix_(new SKTextField("prefix", localized("前缀"))), examples_(makeLabel({}))
{
    const auto chosen = SKApplication::sharedApplication().nameRule;
    const SKNameRule first = isRename && chosen ? *chosen : SKNameRule();
    prefix_->setMaxLength(kMostPrefixCharacters);
    prefix_->setText(first.prefix);
    startIndex_ = makeNumberField("startIndex", localized("起始编号"), kMostStartIndex, first.startIndex);
    increment_ = makeNumberField("increment", localized("步长"), kMostIncrement, first.increment);
    digit_ = makeNumberField("digit", localized("位数"), kMostDigits, first.digit);

    examples_->setObjectName("examples");
    examples_->setAlignment((examples_->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
    examples_->setMargin(kSpacing * 3 / 2);
    examples_->setFixedSize(kExamplesWidthPx,
                            int(kExampleCount + 1) * examples_->fontMetrics().lineSpacing() + 4 * kSpacing);
    setBackground(examples_, kPictureArea);

    addOption(localized("前缀"), prefix_);
    addOption(localized("编号"), makeCaptionedRow({startIndex_, increment_, digit_}));
    addOption(localized(isRename ? "新扫描的页面将命名为" : "新名称"), examples_);
    if (isRename) {
        hideProgress();
        confirmButton()->setTitle(localized("确定"));
    }

    for (SKTextField* field : std::initializer_list<SKTextField*>{prefix_, startIndex_, increment_, digit_})
        connect(field, &SKTextField::textEdited, this, &SKRenameViewController::showExamples);
    // Scanning goes on behind the sheet, hands-free, and each new page takes the name that was shown first.
    if (isRename)
        connect(&SKFileManager::sharedFileManager().imageList(), &DocumentList::changed, this,
                &SKRenameViewController::showExamples);
    showExamples();
}

std::optional<SKNameRule> SKRenameViewController::rule() const
{
    SKNameRule rule;
    rule.prefix = prefix_->text();
    rule.startIndex = QString::number(startIndex_->value());
    rule.increment = QString::number(increment_->value());
    rule.digit = QString::number(digit_->value());
    const bool isComplete = startIndex_->value() > 0 && increment_->value() > 0 && digit_->value() > 0;
    // A leading dot would hide the pages, also from an import of their folder.
    if (!isComplete || rule.prefix.startsWith(u'.') || rule.buildCurrentFileName().isEmpty())
        return std::nullopt;
    return rule;
}

/// Each page stays in its folder, and the counter runs on from one folder to the next.
QList<Renaming> SKRenameViewController::renamings(SKNameRule rule) const
{
    const ImageModels& list = SKFileManager::sharedFileManager().imageList().entries();
    QList<Renaming> renamings;
    for (auto page = selectArray.begin(); page != selectArray.end();) {
        const QString folder = folderOfPage(**page);
        const auto isElsewhere = [&](const ImageModelPtr& other) { return folderOfPage(*other) != folder; };
        const qsizetype count = std::find_if(page, selectArray.end(), isElsewhere) - page;
        for (const PageName& name : PageNaming(list, folder).freeNames(rule, count, selectArray))
            renamings.append({*page++, name});
        rule = *renamings.back().name.rule;
        rule.stepOn();
    }
    return renamings;
}

QStringList SKRenameViewController::examples(const SKNameRule& rule) const
{
    if (isRename_)
        return SKFileManager::sharedFileManager().namesOfNewPages(kExampleCount, rule) << "…";
    QStringList lines;
    for (const auto& [entry, name] : renamings(rule))
        lines << QString("%1  →  %2").arg(entry->fileName, name.path.section(u'/', -1));
    if (lines.size() > kExampleCount + 1)
        lines = lines.first(kExampleCount - 1) << "…" << lines.back();
    return lines;
}

void SKRenameViewController::showExamples()
{
    const std::optional<SKNameRule> typed = rule();
    confirmButton()->setEnabled(typed.has_value());
    examples_->setWordWrap(!typed);
    if (!typed)
        return examples_->setText(localized("请填写三个数字，每个至少为 1。前缀不能包含“/”，也不能以“.”开头。"));
    QStringList lines = examples(*typed);
    for (QString& line : lines)
        line = elided(line, examples_->fontMetrics(), Qt::ElideMiddle, kExamplesWidthPx - 2 * examples_->margin());
    examples_->setText(lines.join(u'\n'));
}

void SKRenameViewController::confirmAction()
{
    if (isRename_) {
        SKApplication::sharedApplication().nameRule = std::make_shared<const SKNameRule>(*rule());
        return dismiss();
    }
    const BatchListener listener = beginBatch(selectArray.size());
    SKFileManager& store = SKFileManager::sharedFileManager();
    // Planned once the deleted pages' files are gone and those pages have left the list, so that no file moves under
    // its removal; the shield stands meanwhile, and the window goes on.
    store.whenRemovalsMade(this, [this, &store, listener, typed = *rule()] {
        selectArray.removeIf([&](const ImageModelPtr& page) { return store.imageList().indexOf(page) < 0; });
        if (const Status renamed = store.renameImageModels(renamings(typed)); !renamed)
            return endRunWithWarning(localized("无法重命名，所有页面保持原名：%@", isolatedReason(renamed.reason())));
        listener.rate(selectArray.size());
        listener.done({});
    });
}

} // namespace skrim
