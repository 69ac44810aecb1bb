#pragma once

#include "app/Common/Foundation/SKLock.h"
#include "app/Common/Movie/MovieWriter.h"
#include "app/Managers/Recording/RecordingClock.h"
#include "platform/WorkQueue.h"

#include <QObject>

#include <memory>
#include <mutex>

namespace skrim {

/// Offered beside the device's recording size, which is 16:9.
inline constexpr QSize kFourByThreeVideoSize{1600, 1200};

/// The picture with a drawing stretched over it. The drawing may be null. Any thread.
QImage composeFrame(const QImage& picture, const QImage& marking);

/// What the two recorders share: it times frames and sound, and has them encoded on a thread of its own. A frame that
/// finds the encoder busy is dropped; sound never is. It belongs to the main thread, where its signals arrive.
///
/// Each recording that was started ends with exactly one `recordingFinished`.
class Recorder : public QObject {
    Q_OBJECT
public:
    ~Recorder() override;

    /// From the start until the stop, or a failure. The next recording may start before the last file is finished.
    bool isRecording() const { return take_ != nullptr; }
    /// For quitting: returns when the files of all stopped recordings are on the disk.
    void waitUntilWritten() { encoder_.waitUntilIdle(); }

signals:
    /// A frame was written; the first is at 0 seconds.
    void recordingWithPath(const QString& path, double second, qint64 fileBytes);
    /// `path` is empty unless there is a playable movie. `status` is why the recording ended by itself or was lost.
    void recordingFinished(const QString& path, const skrim::Status& status);

protected:
    void start(const MovieSettings& settings, RecordingClock::Silent silent);
    /// Harmless when not recording. A derived class calls it in its destructor.
    void stop();
    void takeFrame(const QImage& picture, const QImage& marking = {});

    // Any thread.
    void takeSound(const AudioFrame& sound);
    void loseSound();

    /// The recording has ended, whichever way.
    virtual void stopSound() = 0;

private:
    struct Take;

    void postSound(const AudioFrame& sound);
    void writeFrame(const std::shared_ptr<Take>& take, const QImage& frame, RecordingClock::Time time);
    void check(const std::shared_ptr<Take>& take, const Status& status);
    void finish(Take& take);

    const QPointer<QObject> self_{this};
    /// Guards the clock, and `take_` against other threads.
    const std::unique_ptr<SKLocking> mutex_ = SKLockCreate();
    std::shared_ptr<Take> take_;
    WorkQueue encoder_{"recording"};
};

} // namespace skrim
