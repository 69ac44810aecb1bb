#include "bench/sitting_export_attacks.h"

#include "app/Managers/Recognition/SKOCRListModel.h"
#include "bench/sitting_blows.h"
#include "bench/sitting_disks.h"
#include "bench/support/Bench.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <optional>

using namespace std::chrono_literals;

namespace skrim::sitting {
namespace {

QString exportPath(const QString& folder, const QString& kind, const QString& tag = {})
{
    return folder + "/book-" + kind + tag + (kind == "tiff" ? ".tif" : kind == "pdf" ? ".pdf" : "");
}

/// Where a searchable PDF or a text was written, as the application told it.
QString writtenPath(const QString& kind, const QString& path, const QStringList& heard)
{
    for (const QString& line : heard)
        if (line.startsWith("exported ") && (kind == "searchable" || kind == "text") && line.section(u' ', 3, 3) != "")
            return line.section(u' ', 4);
    return path;
}

} // namespace

ExportAttacks::ExportAttacks(Stage& stage, std::mt19937& random, ServiceBlows& blows, MemoryDisks& disks)
    : stage_(stage), random_(random), blows_(blows), disks_(disks)
{
}

void ExportAttacks::run()
{
    const QString folder = QDir::home().filePath("exports-killed");
    QDir().mkpath(folder);
    for (const QString kind : {"pdf", "tiff", "searchable", "text"}) {
        const QString path = exportPath(folder, kind);
        const QString command = QString("export %1 %2").arg(kind, path);
        // Once the export has begun its file, or has taken as long as it took before, the kill falls at a random
        // moment within half that time again: on a busy machine a time alone would often fall before or after.
        const int exportMs = std::max(1, int(stage_.exportMs(kind)));
        const int afterMs = std::uniform_int_distribution(0, exportMs / 2)(random_);
        stage_.application().order(command.toUtf8());
        bool done = false;
        const auto began = Clock::now();
        std::optional<Clock::time_point> killAt;
        while (!done && (!killAt || Clock::now() < *killAt)) {
            if (!killAt && (Clock::now() > began + exportMs * 1ms ||
                            !QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System).isEmpty()))
                killAt = Clock::now() + afterMs * 1ms;
            if (const std::optional<QString> line = stage_.application().nextLine(20ms)) {
                stage_.hear(*line);
                done = *line == "done " + command;
            }
        }
        stage_.kill();
        ++exportKills_;
        std::fprintf(stderr, "sitting: killed after %d ms of the %s export%s\n", afterMs, qPrintable(kind),
                     done ? ", done" : "");
        stage_.startAgain();
        stage_.checkList(QString("restored after a kill in the %1 export").arg(kind).toUtf8());
        // What the kill left under the export's name is the whole export or nothing: a part of it would pass for
        // the book. Searchable PDFs and texts are named by the job, so whatever it left that is not hidden counts.
        const QStringList killedLeft = QDir(folder).entryList(QDir::Files);
        for (const QString& name : killedLeft) {
            const std::string checked = (kind + "_left_by_a_kill").toStdString();
            killedExportsInPart_ +=
                stage_.checkExport(checked, folder + u'/' + name, stage_.exportedOrder(kind), false) != 0;
        }
        // Made again under another name, into the same folder: whatever a crash left there is swept.
        const QString again = exportPath(folder, kind, "-again");
        const QStringList heard = stage_.order(QString("export %1 %2").arg(kind, again));
        const QString written = writtenPath(kind, again, heard);
        stage_.checkExport((kind + "_after_a_kill").toStdString(), written, stage_.exportedOrder(kind));
        for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
            if (name != QFileInfo(written).fileName() && !killedLeft.contains(name)) {
                ++exportStrays_;
                std::fprintf(stderr, "sitting: %s left beside the %s export <- fault\n", qPrintable(name),
                             qPrintable(kind));
            }
        }
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
    }
    blowTheTextService();
    ontoAFullDisk();
}

void ExportAttacks::blowTheTextService()
{
    const QString folder = QDir::home().filePath("exports-blown");
    const int rounds = std::max(1, qEnvironmentVariableIntValue("SKRIM_SITTING_TEXT_BLOWS"));
    for (int round = 0; round < rounds; ++round) {
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        for (const QString kind : {"searchable", "text"})
            blowTheTextServiceDuring(kind, folder);
    }
}

void ExportAttacks::blowTheTextServiceDuring(const QString& kind, const QString& folder)
{
    const QString path = exportPath(folder, kind);
    const QString command = QString("export %1 %2").arg(kind, path);
    const int afterMs = std::uniform_int_distribution(0, std::max(1, int(stage_.exportMs(kind))))(random_);
    stage_.application().order(command.toUtf8());
    bool done = false;
    QStringList heard = stage_.hearUntil(command, Clock::now() + afterMs * 1ms, done);
    auto services = soak::childrenOf(stage_.application().pid());
    std::erase_if(services, [](const auto& service) { return service.second != "Lexio"; });
    for (const auto& [service, name] : std::vector(services)) {
        for (const auto& worker : soak::childrenOf(service.pid()))
            services.emplace_back(worker.first, "Lexio-worker");
    }
    QString blow = done ? QString() : blows_.blowOneOf(services, random_);
    if (blow.isEmpty())
        blow = "nothing";
    if (!done)
        heard += stage_.await([&](const QString& line) { return line == "done " + command; }, "the export");
    const QString written = writtenPath(kind, path, heard);
    bool toldAsMade = false;
    for (const QString& line : heard)
        toldAsMade |= line.startsWith("exported ") && line.section(u' ', 3, 3).toInt() == int(TaskState::Done);
    const QString how = blow == "nothing" ? blow : blow.section(u' ', 1, 1);
    // One told as made is whole; one told as failed leaves nothing under its name, where nothing was.
    if (toldAsMade) {
        stage_.checkExport((kind + "_with_" + how).toStdString(), written, stage_.exportedOrder(kind));
    } else if (QFileInfo::exists(written)) {
        ++exportStrays_;
        std::fprintf(stderr, "sitting: the failed %s export left %s <- fault\n", qPrintable(kind), qPrintable(written));
    }
    // A service short of memory may fail it whatever was done to it.
    const bool failedByAStop = !toldAsMade && how != "killed" && !stage_.servicesShortOfMemory();
    failedByAStop_ += failedByAStop;
    std::fprintf(stderr, "sitting: the %s export with %s after %d ms: told as %s%s\n", qPrintable(kind),
                 qPrintable(blow), afterMs, toldAsMade ? "made" : "not made", failedByAStop ? " <- fault" : "");
    stage_.checkList(QString("after the %1 export with %2").arg(kind, blow).toUtf8());
}

void ExportAttacks::ontoAFullDisk()
{
    const QString folder = QDir::home().filePath("exports-full");
    QDir().mkpath(folder);
    const qint64 size =
        std::max<qint64>(64 * 1024, QFileInfo(exportPath(QDir::home().filePath("exports"), "tiff")).size() / 3);
    if (!disks_.tryMount(folder, size)) {
        std::fprintf(stderr, "sitting: no small disk could be mounted, so no export fills one\n");
        return;
    }
    for (const QString kind : {"pdf", "tiff", "searchable", "text"}) {
        const QString path = exportPath(folder, kind);
        const QStringList heard = stage_.order(QString("export %1 %2").arg(kind, path));
        const QString written = writtenPath(kind, path, heard);
        // As told: the count of pages written with no failure, the recognition's state, the sheet's words.
        bool toldAsMade = false;
        for (const QString& line : heard) {
            if (!line.startsWith("exported "))
                continue;
            if (kind == "tiff")
                toldAsMade = line.section(u' ', 3, 3).toInt() == stage_.listed() && line.section(u' ', 8, 8) == "0";
            else if (kind == "pdf")
                toldAsMade = !line.startsWith("exported pdf failed ");
            else
                toldAsMade = line.section(u' ', 3, 3).toInt() == int(TaskState::Done);
        }
        const QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
        // A part of the export is no fault where it was told as failed: what counts is told below.
        const std::string checked = (kind + "_on_a_full_disk").toStdString();
        const bool whole =
            QFileInfo::exists(written) && stage_.checkExport(checked, written, stage_.exportedOrder(kind), false) == 0;
        fullDiskToldAsMade_ += toldAsMade && !whole;
        fullDiskLeftInPart_ += !whole && !left.isEmpty();
        std::fprintf(stderr, "sitting: the %s export onto a full disk: told as %s, %s; %lld files left%s\n",
                     qPrintable(kind), toldAsMade ? "made" : "failed", whole ? "whole" : "not whole",
                     qlonglong(left.size()), (toldAsMade && !whole) || (!whole && !left.isEmpty()) ? " <- fault" : "");
        for (const QString& name : left)
            QFile::remove(folder + u'/' + name);
        stage_.checkList(QString("after the %1 export onto a full disk").arg(kind).toUtf8());
    }
    disks_.unmount(folder);
}

void ExportAttacks::report() const
{
    bench::report("sitting.kills_in_an_export", exportKills_);
    bench::report("sitting.files_left_beside_the_exports", exportStrays_);
    bench::report("sitting.exports_left_in_part_by_a_kill", killedExportsInPart_);
    bench::report("sitting.exports_onto_a_full_disk_told_as_made", fullDiskToldAsMade_);
    bench::report("sitting.exports_onto_a_full_disk_left_in_part", fullDiskLeftInPart_);
    bench::report("sitting.exports_failed_by_a_stop", failedByAStop_);
}

} // namespace skrim::sitting
