#include "image_service/ServiceDelegate.h"

#include "image_service/ModelConvertTool.h"
#include "image_service/Rastra.h"
#include "image_service/WorkingMemory.h"
#include "image_service/engine/Attempt.h"
#include "image_service/engine/ColorStep.h"
#include "image_service/engine/Flattening.h"
#include "image_service/engine/ImageEdits.h"
#include "image_service/engine/ImageFiles.h"
#include "image_service/engine/QualityAdjustment.h"
#include "image_service/engine/SkrimImageEngine.h"
#include "image_service/engine/SpreadSplit.h"
#include "image_service/engine/UnwrittenFiles.h"
#include "image_service/engine/WantOfMemory.h"
#include "protocol/RastraProtocol.h"

namespace skrim::ServiceDelegate {
namespace {

using namespace rastra;
using engine::FrameLayout;
using ModelConvertTool::assembleData;
using ModelConvertTool::assemblePageParam;

/// Binds the protocol's methods to the engine's operations.
class Connection {
public:
    explicit Connection(UniqueFd socket) : channel_(std::move(socket))
    {
        answerSetUp();
        answerPages();
        answerEdits();
        answerFrames(FrameLayout::Rgb, kPageTurningDetectorWork, kDetectSinglePagePoints, kDetectMultpleRectPoints);
        answerFrames(FrameLayout::Bgra, kPageTurningDetectorWorkWithBGRAData, kDetectSinglePagePointsWithBGRAData,
                     kDetectMultpleRectPointsWithBGRAData);
        channel_.handle(kDecodeBarWithRBG, [](const QByteArray&, int, int) { return QStringList(); });
        channel_.handle(kDecodeBarWithPath, [](const QString&) { return QStringList(); });
    }

    void run()
    {
        channel_.start();
        channel_.waitUntilClosed();
    }

private:
    /// The request boundary: the engine is running before the operation starts, and whatever goes wrong, the client
    /// gets the method's failure value.
    template <class Result, class... Args, class Operation>
    void answer(Method<Result(Args...)> method, const std::type_identity_t<Result>& failure, Operation operation)
    {
        // Made once, not for each of the live frames.
        const QString failureText = formatText("%@ failed", method.name);
        channel_.handle(method, [=, this](const Args&... arguments) {
            memory_.noteUse();
            // Whatever an earlier request left noted is not this one's.
            std::ignore = engine::takeWantOfMemory();
            std::ignore = engine::takeUnwrittenFiles();
            Result reply = failure;
            engine::attempt(failureText, [&] {
                rastra_.engine();
                reply = operation(arguments...);
            });
            tellFailedFiles(filesNamedByRequest(arguments...));
            return reply;
        });
    }

    /// A request that names no file, as a live frame's, leaves nothing that its caller could tell of; a file that the
    /// request does not name, as a still kept for a failure's study, is none of the caller's.
    void tellFailedFiles(const QStringList& files)
    {
        if (engine::takeWantOfMemory() && !files.isEmpty())
            channel_.send(kShortOfMemory, files);
        for (const auto& [path, errorNumber] : engine::takeUnwrittenFiles()) {
            if (files.contains(path))
                channel_.send(kFileNotWritten, path, errorNumber);
        }
    }

    void answerSetUp()
    {
        channel_.handle(kInitModelPath, std::bind_front(&Rastra::initModelPath, &rastra_));
        channel_.handle(kLoadLaserConfigForSize, std::bind_front(&Rastra::loadLaserConfig, &rastra_));
        channel_.handle(kLoadLaserConfig, [this](const QString& path) {
            rastra_.loadLaserConfig(path, engine::kStillWidthPx, engine::kStillHeightPx, false);
        });
    }

    void answerPages()
    {
        answer(kPageProcessDispatch, {}, std::bind_front(&Rastra::pageProcessDispatch, &rastra_));
        answer(kGetCurveImageLaserInfo, {}, [](const QString& image, const QString& laserFile) {
            return assemblePageParam({}, engine::getCurveImageLaserInfo(image, laserFile));
        });
        answer(kGetImageEdgeInfo, {},
               [](const QString& image) { return assemblePageParam({}, engine::getImageEdgeInfo(image)); });
        answer(kCumputeLineWithCtrlPoint, {}, engine::computeLineWithCtrlPoint);
        answer(kDectBlankPage, kPageHasContent, engine::dectBlankPage);
    }

    void answerEdits()
    {
        answer(kProcessByStampMode, kEditFailed,
               [](const auto&... arguments) { return engine::processByStampMode(arguments...); });
        answer(kProcessByPartternsMode, kEditFailed,
               [](const auto&... arguments) { return engine::processByPartternsMode(arguments...); });
        answer(kProcessByColorMode, kEditFailed, engine::processByColorMode);
        answer(kProcessByBlackWhite, kEditFailed,
               [](const auto&... arguments) { return engine::processByBlackWhite(arguments...); });
        answer(kProcessByGray, kEditFailed, engine::processByGray);
        answer(kProcessByBackgroundWithen, kEditFailed, engine::processByBackgroundWithen);
        answer(kProcessByAncientBooks, kEditFailed, engine::processByAncientBooks);
        answer(kSplitImg2Two, kEditFailed, engine::splitImg2Two);
        answer(kImage, kEditFailed, engine::image);
        answer(kImageRotate, kEditFailed, [](const auto&... arguments) { return engine::imageRotate(arguments...); });
        answer(kPictureHoleFile, kRepairFailed, engine::pictureHoleFile);
        answer(kPictureEraseHandWritten, kRepairFailed, engine::pictureEraseHandWritten);
    }

    void answerFrames(FrameLayout layout, PageTurnMethod pageTurn, CornerMethod singlePage, CornerMethod documents)
    {
        answer(pageTurn, kPageTurnFailed,
               [layout, this](const SharedBytes& bytes, int forceInit, int width, int height, qint64 appType) {
                   return rastra_.engine().pageTurns().pageTurningDetectorWork({bytes.view(), layout, width, height},
                                                                               forceInit, appType);
               });
        answer(singlePage, {}, [layout](const SharedBytes& bytes, int width, int height) {
            return assembleData(engine::detectSinglePagePoints({bytes.view(), layout, width, height}));
        });
        answer(documents, {}, [layout](const SharedBytes& bytes, int width, int height) {
            return assembleData(engine::detectMultipluRectPoints({bytes.view(), layout, width, height}));
        });
    }

    WorkingMemory memory_;
    Rastra rastra_;
    Channel channel_;
};

} // namespace

void serve(UniqueFd socket)
{
    Connection(std::move(socket)).run();
}

} // namespace skrim::ServiceDelegate
