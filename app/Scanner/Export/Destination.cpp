#include "app/Scanner/Export/Destination.h"

#include "app/Common/Foundation/Localization.h"
#include "platform/WorkQueue.h"

#include <QFileDialog>
#include <QStandardPaths>

namespace skrim {
namespace {

/// Where the last export of this run went.
QString lastFolder;

QFileDialog* makeDialog(QWidget* parent, DestinationChosen chosen)
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString start = QFileInfo(lastFolder).isDir()  ? lastFolder
                          : QFileInfo(documents).isDir() ? documents
                                                         : QDir::homePath();
    auto* dialog = new QFileDialog(parent, localized("保存位置"), start);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QDialog::finished, parent, [=](int result) {
        const QString path = result == QDialog::Accepted ? dialog->selectedFiles().value(0) : QString();
        if (!path.isEmpty())
            lastFolder = QFileInfo(path).isDir() ? path : QFileInfo(path).absolutePath();
        postToMainThread(parent, [=] { chosen(path); });
    });
    return dialog;
}

} // namespace

void chooseSaveFile(QWidget* parent, const QString& suggestedName, const QString& extension, DestinationChosen chosen)
{
    const QString ending = u'.' + extension;
    QFileDialog* dialog = makeDialog(parent, [=](const QString& path) {
        chosen(path.isEmpty() || path.endsWith(ending, Qt::CaseInsensitive) ? path : path + ending);
    });
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setNameFilter(QString("%1 (*%2)").arg(extension.toUpper(), ending));
    dialog->setDefaultSuffix(extension);
    dialog->selectFile(suggestedName + ending);
    dialog->open();
}

void chooseFolder(QWidget* parent, DestinationChosen chosen)
{
    QFileDialog* dialog = makeDialog(parent, std::move(chosen));
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    dialog->open();
}

} // namespace skrim
