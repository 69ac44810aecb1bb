#include "app/Scanner/Export/Destination.h"

#include "app/Common/Foundation/AppFolders.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Foundation/UserDefaults.h"
#include "app/Managers/Application/SettingKeys.h"
#include "platform/WorkQueue.h"

#include <QFileDialog>
#include <algorithm>

namespace skrim {
namespace {

QFileDialog* makeDialog(QWidget* parent, DestinationChosen chosen)
{
    // Kept across starts, as the desktop's own save dialogs keep their last folder.
    const QString lastFolder = objectForBehaviorKey(keys::LastExportFolder).toString();
    const QString documents = jn_documentPath();
    // The folder may have been removed or closed to us since, and listing a special one such as /proc can block the
    // dialog for good.
    const QString start = QFileInfo(lastFolder).isDir() && QFileInfo(lastFolder).isWritable() ? lastFolder
                          : QFileInfo(documents).isDir()                                      ? documents
                                                                                              : QDir::homePath();
    auto* dialog = new QFileDialog(parent, localized("保存位置"), start);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QDialog::finished, parent, [=, chosen = std::move(chosen)](int result) {
        const QString path = result == QDialog::Accepted ? dialog->selectedFiles().value(0) : QString();
        postToMainThread(parent, [=] { chosen(path); });
    });
    return dialog;
}

/// The endings that name a file of this type, the usual one first: "book.tif" is a TIFF already.
QStringList endingsOf(const QString& extension)
{
    if (extension.compare("tiff", Qt::CaseInsensitive) == 0)
        return {".tiff", ".tif"};
    return {u'.' + extension};
}

} // namespace

void chooseSaveFile(QWidget* parent, const QString& suggestedName, const QString& extension, DestinationChosen chosen)
{
    const QStringList endings = endingsOf(extension);
    const QString& ending = endings.front();
    QFileDialog* dialog = makeDialog(parent, [=, chosen = std::move(chosen)](const QString& path) {
        const auto hasEnding = [&](const QString& one) { return path.endsWith(one, Qt::CaseInsensitive); };
        chosen(path.isEmpty() || std::ranges::any_of(endings, hasEnding) ? path : path + ending);
    });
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
