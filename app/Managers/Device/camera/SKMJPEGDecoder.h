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
    [[nodiscard]] std::optional<VideoFrame> decode(const QByteArray& jpeg);
    /// For analysis: the picture at half its size, which is much quicker, if that leaves `leastWidth` columns.
    [[nodiscard]] std::optional<VideoFrame> decodeReduced(const QByteArray& jpeg, int leastWidth);

private:
    /// A picture of `size` for the painter's pixels of the next frame, in memory that a frame before it held where no
    /// frame holds that any more: a stream's frames do not each take fresh memory, which the kernel clears page by page
    /// at the first write. Null where there is no memory for it.
    QImage pictureOf(QSize size);

    struct SessionCloser {
        void operator()(void* session) const;
    };

    const QSize videoSize_;
    const bool painted_;
    const std::unique_ptr<void, SessionCloser> session_;
    std::vector<std::shared_ptr<QByteArray>> pictureMemory_;
};

} // namespace skrim
