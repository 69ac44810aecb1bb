#include "app/Common/RastraClient/RastraClient.h"
#include "app/Managers/Device/LiveDetection.h"
#include "app/Managers/DeviceCatalogue/SKAppTypeFeatures.h"

namespace skrim {
namespace {

class ServiceFrameDetector : public FrameDetector {
public:
    QList<QPointF> pagePoints(const VideoFrame& frame, bool multiple) override
    {
        const auto detect = multiple ? &RastraClient::detectMultpleRectPoints : &RastraClient::detectSinglePagePoints;
        const auto found = (RastraClient::serviceClient().*detect)(frame.rgb, frame.size.width(), frame.size.height());
        return found ? found->rectPoints : QList<QPointF>();
    }

    std::optional<bool> hasPageTurned(const VideoFrame& frame) override
    {
        const int answer = RastraClient::serviceClient().pageTurningDetectorWork(frame.rgb, false, frame.size.width(),
                                                                                 frame.size.height(), qint64(kAppType));
        if (answer == rastra::kPageTurnFailed)
            return std::nullopt;
        return answer == rastra::kPageTurned;
    }
};

} // namespace

std::unique_ptr<FrameDetector> makeServiceFrameDetector()
{
    return std::make_unique<ServiceFrameDetector>();
}

} // namespace skrim
