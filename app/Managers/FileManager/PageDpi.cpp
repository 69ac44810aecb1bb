#include "app/Managers/FileManager/PageDpi.h"

#include "platform/SafeFile.h"

#include <QFileInfo>

namespace skrim {
namespace {

/// Holds the horizontal, the vertical and the experience DPI, parted by blanks.
QString notePathOf(const SKImageModel& entry)
{
    return entry.unfilteredPath() + ".dpi";
}

} // namespace

void keepDpi(SKImageModel& entry)
{
    entry.cDPIWidth = entry.DPIWidth;
    entry.cDPIHeight = entry.DPIHeight;
    entry.cExperienceDPI = entry.experienceDPI;
}

Status noteUnfilteredDpi(const SKImageModel& entry)
{
    // An imported page gets its unfiltered copy with its first colour change, as it is by then.
    if (!QFileInfo::exists(entry.unfilteredPath()) || QFileInfo::exists(notePathOf(entry)))
        return {};
    const QString note = QString("%1 %2 %3").arg(entry.DPIWidth).arg(entry.DPIHeight).arg(entry.experienceDPI);
    return writeFile(notePathOf(entry), note.toLatin1(), IfExists::Replace);
}

void takeUnfilteredDpi(SKImageModel& entry)
{
    const QByteArrayList values = readFile(notePathOf(entry)).value_or(QByteArray()).split(' ');
    if (values.size() != 3)
        return;
    entry.DPIWidth = values[0].toInt();
    entry.DPIHeight = values[1].toInt();
    entry.experienceDPI = values[2].toInt();
    keepDpi(entry);
}

} // namespace skrim
