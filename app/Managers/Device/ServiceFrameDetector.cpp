#include "app/Common/RastraClient/RastraClient.h"
#include "app/Managers/Device/LiveDetection.h"
#include "app/Managers/DeviceCatalogue/SKAppTypeFeatures.h"

namespace skrim {
namespace {

/// The page-turn detector reduces every frame to this width.
constexpr int kTurnDetectorWidthPx = 640;

/// Sending whole frames takes most of the time between two of them, and a detector that falls behind misses turns.
VideoFrame halvedForTurns(const VideoFrame& frame)
{
    constexpr int kChannels = 3;
    if (frame.size.width() < 2 * kTurnDetectorWidthPx)
        return frame;
    const QSize size(frame.size.width() / 2, frame.size.height() / 2);
    const qsizetype rowBytes = qsizetype(frame.size.width()) * kChannels;
    QByteArray rgb(qsizetype(size.width()) * size.height() * kChannels, Qt::Uninitialized);
    char* out = rgb.data();
    for (int y = 0; y < size.height(); ++y) {
        const auto* in = reinterpret_cast<const uchar*>(frame.rgb.constData()) + 2 * y * rowBytes;
        for (int x = 0; x < size.width(); ++x, in += kChannels) {
            for (int channel = 0; channel < kChannels; ++channel, ++in)
                *out++ = char((in[0] + in[kChannels] + in[rowBytes] + in[rowBytes + kChannels]) / 4);
        }
    }
    return {size, rgb};
}

class ServiceFrameDetector : public FrameDetector {
public:
    QList<QPointF> pagePoints(const VideoFrame& frame, bool multiple) override
    {
        const auto detect = multiple ? &RastraClient::detectMultpleRectPoints : &RastraClient::detectSinglePagePoints;
        const auto found = (RastraClient::serviceClient().*detect)(frame.rgb, frame.size.width(), frame.size.height());
        return found ? found->rectPoints : QList<QPointF>();
    }

    bool hasPageTurned(const VideoFrame& wholeFrame) override
    {
        const VideoFrame frame = halvedForTurns(wholeFrame);
        return RastraClient::serviceClient().pageTurningDetectorWork(
                   frame.rgb, false, frame.size.width(), frame.size.height(), qint64(kAppType)) == rastra::kPageTurned;
    }
};

} // namespace

std::unique_ptr<FrameDetector> makeServiceFrameDetector()
{
    return std::make_unique<ServiceFrameDetector>();
}

} // namespace skrim
