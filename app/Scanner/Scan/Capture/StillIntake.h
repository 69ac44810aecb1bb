#pragma once

#include "app/Managers/FileManager/Restore.h"
#include "platform/WorkQueue.h"

#include <QPolygonF>

namespace skrim {

/// What the live picture showed when a pair arrived, in the pixels of the turned still, from its top left.
struct Framing {
    int turnDegrees = 0; ///< Counter-clockwise.
    QList<QPolygonF> pages;
    QList<QRectF> selectedAreas;
};

/// The size of the stills now, once they are turned.
QSize turnedStillSize(int turnDegrees);

/// Turns still pairs into entries, by the settings in force when they arrive, and keeps those entries beside the pair
/// as its capture record. Each pair ends in `taken` or `refused`, in the order of arrival. Main thread; the files are
/// written and checked on a worker.
class StillIntake : public QObject {
    Q_OBJECT

public:
    /// `pageFolder` is the store's folder for new pages as it stands, which the capture record names too, as it names
    /// `rescanOf`, the UUID of the page that the pair is to replace while pages are scanned again, and `insertAt`,
    /// where it goes while pages are inserted, behind the captures still on their way where it goes behind a page.
    /// `barName`, a code read to name the page, goes to the first entry, and with it into the record.
    void receivedPairFiles(const QString& originalPath, const QString& laserPath, const QString& prefixName,
                           const Framing& framing, const QString& pageFolder, const QString& rescanOf = {},
                           const std::optional<InsertPlace>& insertAt = {}, const QString& barName = {});

signals:
    /// One entry for each page or area in the still. They are neither named nor listed yet.
    void taken(const skrim::ImageModels& captures);
    /// `message` is for the user, who is asked to scan the page again. `isNotWritten` where the still was not damaged
    /// but its redraw could not be written, as on a full disk, which refuses the pairs that follow as well.
    /// `barName` is the code that was to name the pair's page, for the page that is scanned in its place.
    void refused(const QString& originalPath, const QString& message, bool isNotWritten, const QString& barName);

private:
    WorkQueue queue_{"still intake"};
    /// The captures of the pairs that have come and are neither taken nor refused yet.
    ImageModels onTheirWay_;
};

} // namespace skrim
