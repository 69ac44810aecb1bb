#pragma once

#include <QSize>
#include <QStringList>

#include <optional>
#include <vector>

namespace skrim::sim {

enum class Fault {
    Stall,
    ShortRead,
    NoAnswer,
    Slow,
    CorruptJpeg,
    EndlessScans,
    WrongSize,
    LostStill,
    LateLaser,
    ErrorBit,
    BadCrc,
    UnplugMidFrame,
    NoAudio,
    UnknownSerial,
    StreamError,
    StreamStops,
    StillBit,
    StrayBytes,
    BrokenFrame,
    EmptyFrame,
    FrameSize,
    ProbeSize,
    UnplugAtCall,
    CallError,
    CutFrame,
    NoHuffmanTables,
    ProbeFormat,
    RepeatedBuffer,
    ForeignBuffer,
    LostBuffer,
    NotJpeg,
    OverlongFrame,
    ReplugAtCall,
    HeldFrames,
    EarlyStamps,
    LateStamps,
    NewestFirst,
    CountAnew,
    SourceChange,
    SlowCall,
    Thumbnail,
    TwoPictures,
    LatePair,
};

/// What the device is doing when it asks whether to go wrong.
struct Occasion {
    int selector = 0;
    bool isVideoFrame = false;
};

/// The faults that have been ordered and are not used up.
class Faults {
public:
    struct Order {
        Fault fault = Fault::Stall;
        /// How many occasions it strikes, after letting `skip` pass. Negative for all.
        int count = 1;
        int skip = 0;
        /// 0 for any.
        int selector = 0;
        int delayMs = 100;
        bool onVideo = false;
        /// The `errno` that a call is answered with.
        int error = 0;
        /// Of `source-change`: the source keeps its new size, which the driver lists alone from then on.
        bool keeps = false;
        /// Of `source-change`: the size that the source changes to; empty for half the size set, each way.
        QSize size;
        /// Of `source-change keep`: a size that the bridge's scaler lists beside the source's own; empty for none.
        QSize alsoListed;
        /// Of `two-pictures cut`: the picture of the frame before comes cut short, as the camera broke it off.
        bool cut = false;
    };

    /// Takes "NAME [count=N|always] [skip=N] [selector=N] [ms=N] [on=still|video] [errno=NAME] [keep] [size=WxH]
    /// [also=WxH] [cut]", or "none" to drop all. The errors are EAGAIN, EBUSY, EINVAL, EIO, ENOMEM, ENOTTY, EPIPE and
    /// ETIMEDOUT.
    [[nodiscard]] bool order(const QStringList& words);

    /// Counts an occasion, and gives the order that strikes it.
    [[nodiscard]] std::optional<Order> strikes(Fault fault, Occasion occasion = {});

    static QStringList names();

private:
    std::vector<Order> orders_;
};

/// For `endless-scans`: a flat progressive picture of the frame's size whose shortest scan comes again and again, a
/// few bytes each time, up to about a megabyte. A decoder passes over the whole picture for each.
[[nodiscard]] QByteArray withEndlessScans(QByteArray jpeg);
/// For `stray-bytes`: the frame with bytes before its start-of-image marker and after its end, as some cameras send
/// their MJPEG frames.
[[nodiscard]] QByteArray withStrayBytes(const QByteArray& jpeg);
/// For `no-huffman-tables`: the frame without its Huffman tables, as many cameras send their MJPEG frames, which
/// leave out the standard tables that a decoder of such frames takes in their place.
[[nodiscard]] QByteArray withoutHuffmanTables(const QByteArray& jpeg);
/// For `frame-size`: the picture at half its size in each direction, as a camera that sends its MJPEG frames at
/// another size than the one agreed with the driver, which passes them on as they come.
[[nodiscard]] QByteArray atAnotherSize(const QByteArray& jpeg);
/// For `thumbnail`: the frame with an EXIF segment after its start-of-image marker that holds a small JPEG of the
/// picture, with start and end markers of its own, as cameras that tag their frames send it.
[[nodiscard]] QByteArray withThumbnail(const QByteArray& jpeg);

} // namespace skrim::sim
