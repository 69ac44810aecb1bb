#include "app/Scanner/Export/Destination.h"

#include "app/Common/Foundation/AppFolders.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Foundation/UserDefaults.h"
#include "app/Managers/Application/SettingKeys.h"
#include "platform/WorkQueue.h"

#include <QFileDialog>
#include <QMessageBox>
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

/// Asks before replacing the file that is written: the dialog asks about the name as typed, and adds the type's ending
/// only to a name without a dot, so that "Vol. 2" became "Vol. 2.pdf" in place of a file of that name unasked.
class SaveDialog : public QFileDialog {
public:
    SaveDialog(QWidget* parent, const QString& caption, const QString& folder, QStringList endings)
        : QFileDialog(parent, caption, folder), endings_(std::move(endings))
    {
    }

    void accept() override
    {
        const QString typed = selectedFiles().value(0);
        const QFileInfo written(typed + endings_.value(0));
        const bool isCompleted =
            !endings_.isEmpty() && !typed.isEmpty() && !QFileInfo(typed).isDir() && !hasEndingOf(typed, endings_);
        if (!isCompleted || !written.exists() || testOption(DontConfirmOverwrite))
            return QFileDialog::accept();
        // In the dialog's own words, which Qt's translations hold.
        const QString question = tr("%1 already exists.\nDo you want to replace it?").arg(written.fileName());
        if (QMessageBox::warning(this, windowTitle(), question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) !=
            QMessageBox::Yes)
            return;
        // The name as typed is not the file that is replaced, so the dialog need not ask about it.
        setOption(DontConfirmOverwrite);
        QFileDialog::accept();
        setOption(DontConfirmOverwrite, false);
    }

private:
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

void chooseSaveFile(QWidget* parent, const QString& suggestedName, const QString& extension, DestinationChosen chosen)
{
    const QStringList endings = endingsOf(extension);
    const QString& ending = endings.front();
    const auto completed = [=, chosen = std::move(chosen)](const QString& path) {
        chosen(path.isEmpty() || hasEndingOf(path, endings) ? path : path + ending);
    };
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
