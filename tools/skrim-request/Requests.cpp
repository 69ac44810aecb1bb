#include "tools/skrim-request/Requests.h"

#include "image_service/engine/ImageFiles.h"
#include "protocol/RastraProtocol.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <opencv2/imgproc.hpp>

#include <cmath>

namespace skrim {
namespace {

using namespace rastra;

/// What the tool needs to know of a method, taken from its declaration.
struct Entry {
    template <class Result, class... Args>
    Entry(Method<Result(Args...)> method) : Entry(Notice<Args...>{method.name})
    {
        replies = true;
    }

    template <class... Args>
    Entry(Notice<Args...> notice)
        : wireName(notice.name),
          takesFrame(((std::is_same_v<Args, QByteArray> || std::is_same_v<Args, SharedBytes>) || ...)),
          wireCount(sizeof...(Args)), fits([](const QCborValue& arguments) {
              std::tuple<Args...> values;
              return fromWire(arguments, values);
          })
    {
    }

    /// A path stands for a frame's bytes, width and height.
    bool matches(const QString& method, qsizetype count) const
    {
        return wireName.section(u':', 0, 0) == method && count == (takesFrame ? wireCount - 2 : wireCount);
    }

    QString wireName;
    bool replies = false;
    bool takesFrame;
    qsizetype wireCount;
    bool (*fits)(const QCborValue&);
};

const Entry& entryFor(const QString& method, qsizetype argumentCount)
{
    static const std::vector<Entry> entries{kInitModelPath,
                                            kLoadLaserConfig,
                                            kLoadLaserConfigForSize,
                                            kPageProcessDispatch,
                                            kGetCurveImageLaserInfo,
                                            kGetImageEdgeInfo,
                                            kCumputeLineWithCtrlPoint,
                                            kDectBlankPage,
                                            kProcessByStampMode,
                                            kProcessByPartternsMode,
                                            kProcessByBlackWhite,
                                            kProcessByColorMode,
                                            kProcessByGray,
                                            kProcessByBackgroundWithen,
                                            kProcessByAncientBooks,
                                            kSplitImg2Two,
                                            kImage,
                                            kImageRotate,
                                            kPictureHoleFile,
                                            kPictureEraseHandWritten,
                                            kDetectSinglePagePoints,
                                            kDetectSinglePagePointsWithBGRAData,
                                            kDetectMultpleRectPoints,
                                            kDetectMultpleRectPointsWithBGRAData,
                                            kPageTurningDetectorWork,
                                            kPageTurningDetectorWorkWithBGRAData,
                                            kDecodeBarWithRBG,
                                            kDecodeBarWithPath};
    for (const Entry& entry : entries) {
        if (entry.matches(method, argumentCount))
            return entry;
    }
    throw std::invalid_argument("no such method with this number of arguments");
}

void putFrameForPath(const Entry& entry, QCborArray& arguments)
{
    // As the service reads its pages: a FIFO or a device in the picture's place is refused at once.
    cv::Mat frame = engine::readImage(arguments.at(0).toString());
    cv::cvtColor(frame, frame, entry.wireName.contains("BGRA") ? cv::COLOR_BGR2BGRA : cv::COLOR_BGR2RGB);
    arguments[0] = QByteArray(frame.ptr<char>(), qsizetype(frame.total() * frame.elemSize()));
    // The page-turn methods have `forceInit` between the bytes and the size.
    const qsizetype sizeIndex = arguments.size() > 1 ? 2 : 1;
    arguments.insert(sizeIndex, frame.cols);
    arguments.insert(sizeIndex + 1, frame.rows);
}

QCborValue exchange(Channel& service, const Entry& entry, const QCborArray& arguments)
{
    Channel::WireReply reply;
    if (entry.replies) {
        reply = service.callWire(entry.wireName, arguments);
    } else {
        service.sendWire(entry.wireName, Delivery::InOrder, arguments);
        // Requests are served in order: once this idle one is answered, the set-up is done and its time is its own.
        if (service.call(kDecodeBarWithPath, {}))
            reply = QCborValue(nullptr);
    }
    if (!reply)
        throw std::runtime_error(service.isOpen() ? "the call failed" : "the service has ended");
    return *reply;
}

} // namespace

QJsonObject runRequest(Channel& service, const QByteArray& line)
{
    try {
        const QJsonDocument request = QJsonDocument::fromJson(line);
        if (!request.isObject())
            throw std::invalid_argument("not a JSON object");
        QCborArray arguments = QCborArray::fromJsonArray(request["args"].toArray());
        const Entry& entry = entryFor(request["method"].toString(), arguments.size());
        if (entry.takesFrame)
            putFrameForPath(entry, arguments);
        if (!entry.fits(arguments))
            throw std::invalid_argument("the arguments do not fit the method");

        QElapsedTimer timer;
        timer.start();
        const QCborValue reply = exchange(service, entry, arguments);
        return {{"reply", reply.toJsonValue()}, {"ms", std::floor(double(timer.nsecsElapsed()) / 1e4) / 100}};
    } catch (const std::exception& error) {
        return {{"error", error.what()}};
    }
}

} // namespace skrim
