#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QTimer>
#include <gtest/gtest.h>
#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);

namespace skrim::test {

/// Runs the event loop until the condition holds. The limit is there only to end a failing test.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition,
                             std::chrono::milliseconds limit = std::chrono::seconds(60));

/// Runs the test that is running again, in a child process of this binary that keeps this process's home folders, and
/// kills it `after` it is ready, so that this one can look at what it left. The test tells which it is by
/// `isChildRun`. False if the child ended by itself first.
bool killChildRun(const std::function<bool()>& isReady, std::chrono::milliseconds after);
bool isChildRun();

/// Whether faketime is there to run a test under.
bool hasFaketime();
/// Preloads faketime's `library` into the programs started with `environment`, before what it preloads already, as
/// the faketime command does. The command is not run for it: it names a semaphore and a shared memory segment after
/// its process id and removes them as it ends, so that one that was killed leaves them behind, and every later
/// command that gets the same id refuses to run at once ("sem_open: File exists"). Ids come round again within
/// minutes on a busy machine. The library alone makes its own under the first program's id, and goes on faking the
/// clock where those names are taken.
void preloadFaketime(QProcessEnvironment& environment, const QString& library = "libfaketime.so.1");
/// Whether this is the run of the test that is running under faketime. Otherwise runs it again there, with faketime's
/// library preloaded, tells how that went, and the test is to return: faketime fakes the monotonic clock too unless it
/// is told not to, and puts it at the wall clock's time, which the kernel's waits until a time of that clock do not
/// see.
bool isUnderFakedClock();
/// Seconds of the monotonic clock as the system keeps it, which faketime does not reach.
double systemSeconds();

/// Stops a child of this process with SIGSTOP and returns once every thread of it has stopped: `kill` returns
/// before that, and until then the child may still take and answer what it is sent. False if it could not be stopped.
[[nodiscard]] bool stopChild(pid_t child);

/// The same for a process that is not a child of this one. False if it ended before it stopped.
[[nodiscard]] bool stopProcess(pid_t process);

/// The processes that `parent` has started and not yet reaped, in the order they came.
std::vector<pid_t> childrenOf(pid_t parent);

/// Stops the processes that the child has started, then the child, as a whole service stands still: a service stopped
/// alone would leave its own workers to go on with the job it was given, and to finish it unseen.
[[nodiscard]] bool stopChildWithItsOwn(pid_t child);

/// Whether the process has ended, or ended and waits to be reaped by whoever has taken it as an orphan, which may be
/// never.
bool hasEnded(pid_t process);

/// A process held by a descriptor of its own (a pidfd), which names that process and no other: once it has ended, a
/// signal reaches nothing, where one sent by its id would reach whatever has taken the id since. Ids come round again
/// within minutes on a busy machine (the kernel gives out 32768 of them, to threads as well), and a process that is
/// not a child of this one is reaped by whoever took it as an orphan as soon as it ends. Any thread may use one; copies
/// hold the same process.
class HeldProcess {
public:
    /// Holds nothing: signals reach nothing, and it has ended.
    HeldProcess() = default;
    /// The process that has the id now, where its stat's start (field 22, in ticks since boot) is `startTicks` as read
    /// before, where given; else nothing.
    explicit HeldProcess(pid_t process, std::optional<unsigned long long> startTicks = std::nullopt);

    [[nodiscard]] pid_t pid() const { return pid_; }
    /// Sends it the signal; false where it has ended or nothing is held.
    bool signal(int signal) const;
    /// Whether it has ended, also while it waits to be reaped.
    [[nodiscard]] bool hasEnded() const;

private:
    struct Descriptor {
        explicit Descriptor(int descriptor) : fd(descriptor) {}
        ~Descriptor() { close(fd); }
        Descriptor(const Descriptor&) = delete;
        Descriptor& operator=(const Descriptor&) = delete;
        const int fd;
    };

    pid_t pid_ = 0;
    std::shared_ptr<const Descriptor> descriptor_;
};

/// `stopProcess` of one held already, as one that the test lets go later must be.
[[nodiscard]] bool stopProcess(const HeldProcess& process);

/// When the process of that id started, as field 22 of its stat tells it; nothing where there is no such process.
std::optional<unsigned long long> startTicksOf(pid_t process);

/// Runs `startHelper`, which starts a helper program and waits for it, in a child process of this one that stands for
/// the application, and kills the application once the helper runs its program: with the helper stopped, where
/// `isStopped`, and with the first program that the helper starts in its turn stopped, once `isChildReady` holds for
/// it, where given. True when they are all gone within five seconds; those left are killed.
[[nodiscard]] bool aCrashEndsTheHelper(const std::function<void()>& startHelper, bool isStopped,
                                       const std::function<bool(pid_t)>& isChildReady = {});

/// The file's bytes; empty when it cannot be read.
QByteArray fileBytes(const QString& path);

/// The data that a process has mapped, in bytes, which a limit of its data counts; -1 where it cannot be read.
long long dataBytesOf(pid_t process);

/// Writes a file, making its folder first.
void makeFile(const QString& path, const QByteArray& bytes);

/// A progressive JPEG with its second scan repeated `times` times more: a few bytes each, and each a pass of the
/// decoder over the whole picture.
QByteArray withRepeatedScan(const QByteArray& progressiveJpeg, int times);

/// A JPEG and copies of it as damage and cameras leave them, each with its end marker: `isWhole` where every reader
/// of pages takes it, as with stray bytes before its end or its scan, and not where its data runs out before its
/// picture does (cut at half, a few rows short of its end, or its frame announcing three times its height), which a
/// decoder would fill in.
struct JpegCopy {
    const char* name;
    QByteArray bytes;
    bool isWhole;
};
QList<JpegCopy> damagedAndStrayCopies(const QByteArray& baselineJpeg);

/// The PNG with `chunks` compressed text chunks before its pixels, each of which inflates to `inflatedBytes`: they hold
/// nothing of the picture, and a decoder that keeps them inflates them all.
QByteArray withTextChunks(const QByteArray& png, int chunks, int inflatedBytes);

/// The PNG with a chunk of this type and data after its header, its checksum right.
QByteArray withPngChunk(const QByteArray& png, const char* type, const QByteArray& data);

/// The PNG with a text chunk after its header that announces 2 GB, within which the rest of the file lies.
QByteArray withCutTextChunk(const QByteArray& png);

/// A grey PNG whose compressed rows go on, in the same stream, with `extraBytes` of zeros: they hold nothing of the
/// picture, and a decoder inflates them all the same.
QByteArray greyPngWithDataBeyondItsRows(int width, int height, qint64 extraBytes);

/// A grey JPEG 2000 codestream of a picture in square tiles of `tileSide` pixels, each of them there and blank: a
/// tile-part of one empty packet. `precincts` gives a byte of precinct sizes for each resolution, from the smallest
/// (powers of two, a nibble across and one down), and so the wavelet's levels; without it a tile is one resolution
/// in one precinct. They are set in the main header, or in each tile-part's.
QByteArray greyJpeg2000InTiles(int width, int height, int tileSide, const QByteArray& precincts = {},
                               bool precinctsInTileParts = false);

/// A grey TIFF of `side` × `side` pixels in one tile of `tileSide`, uncompressed, with `dataBytes` of pixels for it.
QByteArray tiledTiff(int side, int tileSide, qsizetype dataBytes);

/// A JP2 file of a blank grey picture of one tile whose samples go through a palette of two entries and `columns`
/// columns, each column a channel.
QByteArray jp2ThroughPalette(int width, int height, int columns);

/// A JPEG of 200 dpi in its JFIF header and copies of it with an EXIF header, as cameras write one, each with the
/// density that a reader of pages takes from it: the EXIF's before the JFIF header's, where it names one.
struct JpegDensityCase {
    const char* name;
    QByteArray bytes;
    int dpi;
};
QList<JpegDensityCase> densityCases(const QByteArray& jpegOf200Dpi);

/// The JPEG with `headers` EXIF headers of 300 dpi, each linking to a directory of `links` links to itself.
QByteArray withSelfLinkedExif(const QByteArray& jpeg, int links, int headers);

/// The processor time that the calling thread, or the whole process, has used, in ms. Unlike the time on the clock, a
/// loaded machine does not lengthen it.
double threadCpuMs();
double processCpuMs();

/// The main thread's longest wait between two ticks of a 10 ms timer, while this lives.
class MainThreadTicks {
public:
    MainThreadTicks()
    {
        timer_.callOnTimeout([this] {
            const auto now = std::chrono::steady_clock::now();
            longest_ = std::max(longest_, now - last_);
            last_ = now;
        });
        timer_.start(std::chrono::milliseconds(10));
    }
    /// The wait since the last tick counts too.
    std::chrono::steady_clock::duration longest() const
    {
        return std::max(longest_, std::chrono::steady_clock::now() - last_);
    }

private:
    QTimer timer_;
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
    std::chrono::steady_clock::duration longest_{};
};

} // namespace skrim::test
