#include "app/Common/RastraClient/RastraClient.h"
#include "app/Managers/Device/LiveDetection.h"
#include "app/Managers/DeviceCatalogue/SKAppTypeFeatures.h"

#include <chrono>

namespace skrim {
namespace {

class ServiceFrameDetector : public FrameDetector {
public:
    QList<QPointF> pagePoints(const VideoFrame& frame, bool multiple) override
    {
        const auto detect = multiple ? &RastraClient::detectMultpleRectPoints : &RastraClient::detectSinglePagePoints;
        const auto found =
            (RastraClient::serviceClient().*detect)(frame.packedRgb(), frame.size.width(), frame.size.height());
        return found ? found->rectPoints : QList<QPointF>();
    }

    std::optional<bool> hasPageTurned(const VideoFrame& frame, bool afresh) override
    {
        RastraClient& client = RastraClient::serviceClient();
        const int answer = client.pageTurningDetectorWork(frame.packedRgb(), afresh, frame.size.width(),
                                                          frame.size.height(), qint64(kAppType));
        // A service that was started again since the last answer has not seen the frames before this one: the turn
        // that they began cannot end in its eyes, so its "not turned" is no answer, unless none was to end. A turn that
        // it does see stands.
        const pid_t service = client.manager2().pid();
        const pid_t lastService = std::exchange(lastService_, service);
        if (answer == rastra::kPageTurnFailed ||
            (answer != rastra::kPageTurned && !afresh && lastService != 0 && lastService != service))
            return std::nullopt;
        return answer == rastra::kPageTurned;
    }

    /// The service sets its detector up for the second device type with two still frames after three moving ones,
    /// and for the others with six and six.
    int stillFramesOfATurn() const override { return kAppType == AppType::Tesh ? 2 : kStillFramesOfATurn; }

    bool isHeldBack() override { return RastraClient::serviceClient().manager2().isHeldBack(); }

    bool standsStill() override
    {
        // Some looks in a row, so that threads that hand work to each other, each waiting an instant, are not taken
        // for one asleep; a frame takes the service a fraction of a second.
        constexpr std::chrono::seconds kStandingStill{1};
        return RastraClient::serviceClient().manager2().standstill().longest() >= kStandingStill;
    }

private:
    /// The service that gave the last answer; only the detection's thread asks.
    pid_t lastService_ = 0;
};

} // namespace

std::unique_ptr<FrameDetector> makeServiceFrameDetector()
{
    return std::make_unique<ServiceFrameDetector>();
}

} // namespace skrim
