#include "app/Scanner/Export/Destination.h"

#include "app/Common/CustomizeView/SKWarningViewController.h"
#include "app/Common/Foundation/AppFolders.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Foundation/UserDefaults.h"
#include "app/Managers/Application/SettingKeys.h"
#include "platform/WorkQueue.h"

#include <QFileDialog>
#include <algorithm>

namespace skrim {
namespace {

/// The endings that name a file of this type, the usual one first: "book.tif" is a TIFF already.
QStringList endingsOf(const QString& extension)
{
    if (extension.compare("tiff", Qt::CaseInsensitive) == 0)
        return {".tiff", ".tif"};
    return {u'.' + extension};
}

bool hasEndingOf(const QString& path, const QStringList& endings)
{
    return std::ranges::any_of(endings,
                               [&](const QString& ending) { return path.endsWith(ending, Qt::CaseInsensitive); });
}

/// The name with the type's ending, as the export writes it.
QString withEnding(const QString& path, const QStringList& endings)
{
    return path.isEmpty() || endings.isEmpty() || hasEndingOf(path, endings) ? path : path + endings.front();
}

/// Asks once before the file that is written takes the place of what stands there. The dialog's own question is about
/// the name as typed, with the ending only where it has no dot ("Vol. 2" became "Vol. 2.pdf" unasked), misses a link
/// that leads nowhere, and comes in English where the toolkit has no catalogue of the language; so this one asks in
/// the application's words, and the dialog does not ask again.
class SaveDialog : public QFileDialog {
public:
    SaveDialog(QWidget* parent, const QString& caption, const QString& folder, QStringList endings)
        : QFileDialog(parent, caption, folder), endings_(std::move(endings))
    {
    }

    void accept() override
    {
        const QString chosen = selectedFiles().value(0);
        const QString written = withEnding(chosen, endings_);
        // A folder is opened, as the dialog opens one. A dialog of the desktop's own, which the toolkit may show in
        // this one's place, has asked already, and this one is not on screen for a question to lie over.
        if (acceptMode() != AcceptSave || testAttribute(Qt::WA_DontShowOnScreen) || chosen.isEmpty() ||
            QFileInfo(chosen).isDir() || !isTaken(written))
            return acceptUnasked();
        SKWarningViewController::present(
            this, {.message = localized("“%@”已存在。要替换它吗？", leftToRight(QFileInfo(written).fileName())),
                   .warningType = WarningType::Question,
                   .confirm = [this](bool) { acceptUnasked(); },
                   .confirmTitle = localized("替换")});
    }

private:
    void acceptUnasked()
    {
        const bool asks = !testOption(DontConfirmOverwrite);
        setOption(DontConfirmOverwrite);
        QFileDialog::accept();
        setOption(DontConfirmOverwrite, !asks);
    }

    QStringList endings_;
};

QFileDialog* makeDialog(QWidget* parent, DestinationChosen chosen, const QStringList& endings = {})
{
    // Kept across starts, as the desktop's own save dialogs keep their last folder.
    const QString lastFolder = objectForBehaviorKey(keys::LastExportFolder).toString();
    const QString documents = jn_documentPath();
    // The folder may have been removed or closed to us since, and listing a special one such as /proc can block the
    // dialog for good.
    const QString start = QFileInfo(lastFolder).isDir() && QFileInfo(lastFolder).isWritable() ? lastFolder
                          : QFileInfo(documents).isDir()                                      ? documents
                                                                                              : QDir::homePath();
    auto* dialog = new SaveDialog(parent, localized("保存位置"), start, endings);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QDialog::finished, parent, [=, chosen = std::move(chosen)](int result) {
        const QString path = result == QDialog::Accepted ? dialog->selectedFiles().value(0) : QString();
        postToMainThread(parent, [=] { chosen(path); });
    });
    return dialog;
}

} // namespace

bool isTaken(const QString& path)
{
    const QFileInfo entry(path);
    return entry.exists() || entry.isSymLink();
}

void chooseSaveFile(QWidget* parent, const QString& suggestedName, const QString& extension, DestinationChosen chosen)
{
    const QStringList endings = endingsOf(extension);
    const QString& ending = endings.front();
    const auto completed = [=, chosen = std::move(chosen)](const QString& path) { chosen(withEnding(path, endings)); };
    QFileDialog* dialog = makeDialog(parent, completed, endings);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setNameFilter(QString("%1 (*%2)").arg(extension.toUpper(), endings.join(" *")));
    dialog->setDefaultSuffix(extension);
    dialog->selectFile(suggestedName + ending);
    dialog->open();
}

void rememberDestination(const QString& path)
{
    storeObject(QFileInfo(path).isDir() ? path : QFileInfo(path).absolutePath(), keys::LastExportFolder);
}

void chooseFolder(QWidget* parent, DestinationChosen chosen)
{
    QFileDialog* dialog = makeDialog(parent, std::move(chosen));
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    dialog->open();
}

QString describeExport(qsizetype pages, const QString& path)
{
    if (QFileInfo(path).isDir())
        return formatText(localizedCount("已导出 %n 页，每页一个文件，保存在文件夹：\n%@", pages), path);
    return formatText(localizedCount("已导出 %n 页，保存为：\n%@", pages), path);
}

} // namespace skrim
