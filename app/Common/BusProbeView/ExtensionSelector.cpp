#include "app/Common/BusProbeView/ExtensionSelector.h"

#include "app/Common/Foundation/Localization.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>

namespace skrim {
namespace {

constexpr int kMarginPx = 8;
constexpr int kSpacingPx = 4;
constexpr int kPopupMinimumWidthPx = 220;
constexpr int kControlHeightPx = 32;

/// The file name of a save dialog as typed, without its folder.
QString typedFileName(const QFileDialog& dialog)
{
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty())
        return {};
    const QFileInfo file(files.first());
    return file.isDir() ? QString() : file.fileName();
}

/// `fileName` with its last extension replaced by `extension`, or given it when it has none.
QString withExtension(const QString& fileName, const QString& extension)
{
    const QFileInfo file(fileName);
    QString stem = file.suffix().isEmpty() ? fileName : fileName.chopped(file.suffix().size() + 1);
    // The dot of a hidden file's name begins no extension.
    if (stem.isEmpty())
        stem = fileName;
    return extension.isEmpty() ? stem : stem + u'.' + extension;
}

} // namespace

ExtensionSelector::ExtensionSelector(QWidget* parent)
    : QWidget(parent), label_(new QLabel(localized("文件类型："), this)), extensionSelectionButton_(new QComboBox(this))
{
    setObjectName("extensionSelector");
    extensionSelectionButton_->setObjectName("extensionSelectionButton");
    extensionSelectionButton_->setAccessibleName(label_->text());
    extensionSelectionButton_->setToolTip(label_->text());
    extensionSelectionButton_->setMinimumSize(kPopupMinimumWidthPx, kControlHeightPx);
    label_->setBuddy(extensionSelectionButton_);

    // As wide as the dialog, with the room to spare on the right.
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kMarginPx, kMarginPx, kMarginPx, kMarginPx);
    row->setSpacing(kSpacingPx);
    row->addWidget(label_);
    row->addWidget(extensionSelectionButton_);
    row->addStretch(1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    connect(extensionSelectionButton_, &QComboBox::activated, this, [this] { popupAction(); });
}

void ExtensionSelector::populatePopuButtonWithArray(const QMap<QString, QString>& itemDictionary)
{
    itemDictionary_ = itemDictionary;
    extensionSelectionButton_->clear();
    extensionSelectionButton_->addItems(itemDictionary.keys());
}

void ExtensionSelector::setCurrentSelection(const QString& title)
{
    const int index = extensionSelectionButton_->findText(title);
    if (index >= 0)
        extensionSelectionButton_->setCurrentIndex(index);
}

void ExtensionSelector::popupAction()
{
    if (!savePanel_)
        return;
    const auto extension = itemDictionary_.constFind(extensionSelectionButton_->currentText());
    if (extension == itemDictionary_.constEnd())
        return;
    const QString fileName = typedFileName(*savePanel_);
    if (!fileName.isEmpty())
        savePanel_->selectFile(withExtension(fileName, *extension));
}

} // namespace skrim
