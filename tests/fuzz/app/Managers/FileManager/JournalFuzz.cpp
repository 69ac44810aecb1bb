// A journal of the store, "before_pro.json" or "after_pro.json", as the next start reads it and rebuilds the list:
// parsing, finishing its plan of moves, put-backs and replacements, and settling every entry against the disk.
//
// The journal may name any file. So that the fuzzer moves none but its own, every path and name is moved into a
// folder of its own first (with ".." taken out), and the stills and pages that it names as JPEG files are made there.

#include "app/Managers/FileManager/Restore.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/support/Sandbox.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

namespace {

using namespace skrim;

QString sandbox()
{
    static const std::unique_ptr<test::TempDir> folder = std::make_unique<test::TempDir>();
    return QString::fromStdString(folder->path());
}

QString confined(QString path)
{
    return path.isEmpty() ? path : sandbox() + "/files/" + path.replace("..", "__");
}

void confine(SKImageStoreModel& page)
{
    for (QString* path : {&page.filePath, &page.originalImagePath, &page.laserImagePath, &page.tempPath,
                          &page.cutTempPath, &page.workPath})
        *path = confined(*path);
    page.fileName.replace("..", "__");
    page.prefixName.replace("..", "__");
}

void confine(SKBackupListModel& journal)
{
    std::ranges::for_each(journal.files, [](SKImageStoreModel& page) { confine(page); });
    for (MovePass& pass : journal.plan.passes) {
        for (FileMove& move : pass) {
            move.from = confined(move.from);
            move.to = confined(move.to);
        }
    }
    for (FileMove& back : journal.plan.putBacks) {
        back.from = confined(back.from);
        back.to = confined(back.to);
    }
    for (PageReplacement& replacement : journal.plan.replacements)
        confine(replacement.page);
}

void makeFile(const QString& path)
{
    if (!path.endsWith(".jpg") || QFile::exists(path) || !QDir().mkpath(QFileInfo(path).path()))
        return;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write("\xFF\xD8\xFF\xD9");
}

void makeFilesOf(const SKBackupListModel& journal)
{
    for (const SKImageStoreModel& page : journal.files) {
        for (const QString& path : {page.filePath, page.originalImagePath, page.laserImagePath})
            makeFile(path);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::optional<SKBackupListModel> journal =
        SKBackupListModel::parse(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!journal)
        return 0;
    confine(*journal);

    QDir(sandbox()).removeRecursively();
    const QString home = sandbox() + "/home";
    QDir().mkpath(home);
    makeFilesOf(*journal);
    QFile before(home + "/before_pro.json");
    if (!before.open(QIODevice::WriteOnly))
        return 0;
    before.write(QJsonDocument(toJson(*journal).toObject()).toJson());
    before.close();

    TaskJournal taskJournal(home);
    const RestoredList list = RestoredList::recover(taskJournal);
    for (const ImageModelPtr& entry : list.entries)
        FUZZ_CHECK(entry->state != PageState::Written || QFileInfo(entry->filePath).isFile());
    (void)unfinishedCaptures(list.entries);
    (void)list.snapshot({});
    return 0;
}
