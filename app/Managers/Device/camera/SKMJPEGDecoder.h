#pragma once

#include "app/Managers/Device/camera/VideoFrame.h"

#include <memory>
#include <optional>

namespace skrim {

/// Decodes the frames of one stream. One thread at a time.
class SKMJPEGDecoder {
public:
    explicit SKMJPEGDecoder(QSize videoSize = {});

    /// A frame of the stream's size, whatever the size of the picture. A damaged picture is logged and gives nothing.
    [[nodiscard]] std::optional<VideoFrame> decode(const QByteArray& jpeg);
    /// For analysis: the picture at half its size, which is much quicker, if that leaves `leastWidth` columns.
    [[nodiscard]] std::optional<VideoFrame> decodeReduced(const QByteArray& jpeg, int leastWidth);

private:
    struct SessionCloser {
        void operator()(void* session) const;
    };

    const QSize videoSize_;
    const std::unique_ptr<void, SessionCloser> session_;
};

} // namespace skrim
