#pragma once

#include "app/Managers/Device/camera/VideoFrame.h"

#include <memory>
#include <optional>
#include <vector>

namespace skrim {

/// Decodes the frames of one stream. One thread at a time.
class SKMJPEGDecoder {
public:
    /// With `painted`, frames come in `VideoFrame::painted`, not in `VideoFrame::rgb`.
    explicit SKMJPEGDecoder(QSize videoSize = {}, bool painted = false);

    /// A frame of the stream's size, whatever the size of the picture. A damaged picture is logged and gives nothing.
    [[nodiscard]] std::optional<VideoFrame> decode(const SharedBytes& jpeg);
    /// For analysis: the picture at half its size, which is much quicker, if that leaves `leastWidth` columns.
    [[nodiscard]] std::optional<VideoFrame> decodeReduced(const SharedBytes& jpeg, int leastWidth);

    /// `decode`'s frame, and beside it, of the same decoding, one of `decodeReduced`'s size for `leastWidth`: where
    /// that is half the picture, each of its pixels is the mean of the four that it covers, in `VideoFrame::rgb`.
    struct Both {
        std::optional<VideoFrame> shown, reduced;
    };
    [[nodiscard]] Both decodeBoth(const SharedBytes& jpeg, int leastWidth);

    /// The processor's steps that halving takes: all that it has, as a rule. Each way gives the same bytes, which tests
    /// show by narrowing them, on a processor that has them all, to those that every one of its kind has, or to none.
    enum class HalvingSteps { All, WithoutShuffles, None };
    static void setHalvingSteps(HalvingSteps steps);

private:
    /// A picture of `size` for the painter's pixels of the next frame, in memory that a frame before it held where no
    /// frame holds that any more: a stream's frames do not each take fresh memory, which the kernel clears page by page
    /// at the first write. Null where there is no memory for it.
    QImage pictureOf(QSize size);
    /// The same for the packed pixels of a reduced frame: `bytes` of memory that no frame holds any more, or new, and
    /// the array that holds them, which the frame is to share.
    std::pair<uchar*, QByteArray> reducedMemoryOf(qsizetype bytes);

    struct SessionCloser {
        void operator()(void* session) const;
    };

    const QSize videoSize_;
    const bool painted_;
    const std::unique_ptr<void, SessionCloser> session_;
    std::vector<std::shared_ptr<QByteArray>> pictureMemory_;
    std::vector<QByteArray> reducedMemory_;
};

} // namespace skrim
