#pragma once

#include "platform/Status.h"
#include "platform/Wire.h"
#include "platform/WorkQueue.h"

namespace skrim {

/// Writes still pairs into the application's home folder, in order and without dropping any.
/// Any thread may hand it a pair; the signals come on the main thread.
class StillPairWriter : public QObject {
    Q_OBJECT

public:
    enum class Source { Device, Stream };

    /// `clock` gives the time at which the run begins.
    explicit StillPairWriter(const std::function<QDateTime()>& clock = &QDateTime::currentDateTime);
    /// Finishes the pairs that wait.
    ~StillPairWriter() override;

    /// The pair's bytes are held until its files are written: those of the helper's message, which they keep past the
    /// helper's end.
    void write(const SharedBytes& page, const SharedBytes& laser, Source source);

    /// Runs a function on the main thread, after the signals of the pairs handed in so far.
    void afterWaitingPairs(std::function<void()> function);

    /// Original stills that a journal names, whose files may be gone, as those of a restore that was declined: after a
    /// crash, a new pair under such a name would be taken for the one given up, and not offered. The pairs handed in
    /// from now on take none of them, and under this writer's name follow the highest count among them.
    void passOver(const QSet<QString>& namedOriginals);

    /// The name that its pairs take before their counts, "skrim_<second it was made>", and no earlier run's: with the
    /// clock put back or held onto the second of an earlier run, "skrim_<latest second>_r<place>_<word>", with a word
    /// of its own and a place past those of the runs whose stills are in the home folder as it is made
    /// (`stillRunName`). Any thread.
    const QString& runName() const { return prefix_; }

signals:
    /// Each is followed by either `written` or `failed`.
    void pending();
    void written(const QString& originalPath, const QString& laserPath, const QString& prefixName);
    /// Nothing of the pair is left on the disk.
    void failed(const QString& reason);

private:
    void writeNow(const SharedBytes& page, const SharedBytes& laser, Source source);
    QString nextFreePrefixName();

    const QPointer<QObject> self_{this};
    const QString prefix_;
    qint64 receivedCount_ = 0;     ///< A journal may name counts at the end of the 32-bit numbers.
    QSet<QString> namedOriginals_; ///< The queue's thread alone uses it.
    WorkQueue queue_{"still pairs"};
};

} // namespace skrim
