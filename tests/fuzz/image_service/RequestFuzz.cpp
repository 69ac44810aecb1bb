// A request's numbers as the image service's handlers receive them, decoded, on the engine that the service runs:
// levels, ratios, degrees, radii, columns, colour and processing modes, a page job's corners, rectangle and guide
// lines, control points, and live frames with their sizes. The input picks a method and its arguments; each value is
// either small or any of its type, so that both near misses and absurd sizes come. The pages are small pictures made
// here, since the files themselves are fuzzed apart; the results go to a folder of the target's own.
//
// As the service does, every call runs inside the request boundary, which turns what throws into the method's
// failure value; what escapes it, or a reply that names more pixels than the picture, is a fault.

#include "image_service/Rastra.h"
#include "image_service/SleepingPool.h"
#include "image_service/engine/Attempt.h"
#include "image_service/engine/ColorStep.h"
#include "image_service/engine/ImageEdits.h"
#include "image_service/engine/LiveDetection.h"
#include "image_service/engine/QualityAdjustment.h"
#include "image_service/engine/SkrimImageEngine.h"
#include "image_service/engine/SpreadSplit.h"
#include "protocol/RastraProtocol.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/image_service/ServiceEnvironment.h"
#include "tests/image_service/SceneJob.h"
#include "tests/support/Sandbox.h"

#include <QCoreApplication>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>

namespace {

using namespace skrim;

/// Takes the values of a request from the front of the input, each from as many bytes as it needs; nought once the
/// input has run out.
class Input {
public:
    Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    template <class T>
    T any()
    {
        T value{};
        const size_t taken = std::min(sizeof(T), size_);
        std::memcpy(&value, data_, taken);
        data_ += taken;
        size_ -= taken;
        return value;
    }

    /// Between `lowest` and `highest`, both included.
    template <class T>
    T in(T lowest, T highest)
    {
        const auto range = uint64_t(highest) - uint64_t(lowest);
        const uint64_t value = range <= UINT8_MAX    ? any<uint8_t>()
                               : range <= UINT16_MAX ? any<uint16_t>()
                                                     : any<uint64_t>();
        return T(uint64_t(lowest) + (range == UINT64_MAX ? value : value % (range + 1)));
    }

    bool anyBool() { return any<uint8_t>() & 1; }

    template <class T>
    T oneOf(std::initializer_list<T> values)
    {
        return values.begin()[in<size_t>(0, values.size() - 1)];
    }

    double anyDouble() { return any<double>(); }

private:
    const uint8_t* data_;
    size_t size_;
};

test::TempDir& folder()
{
    static const std::unique_ptr<test::TempDir> made = std::make_unique<test::TempDir>();
    return *made;
}

QString path(const char* name)
{
    return QString::fromStdString(folder().file(name));
}

/// A page of a book: dark lines of "text" on paper, on a dark desk.
cv::Mat bookPage(cv::Size size)
{
    cv::Mat page(size, CV_8UC3, cv::Scalar(40, 50, 60));
    const cv::Rect paper(size.width / 10, size.height / 12, size.width * 8 / 10, size.height * 10 / 12);
    page(paper).setTo(cv::Scalar(225, 230, 235));
    for (int y = paper.y + 8; y + 4 < paper.br().y; y += 9)
        cv::line(page, {paper.x + 6, y}, {paper.br().x - 6, y}, cv::Scalar(30, 30, 30), 2);
    return page;
}

const std::vector<QString>& pictures()
{
    static const std::vector<QString> made = [] {
        const std::vector<std::pair<const char*, cv::Mat>> images{
            {"page.jpg", bookPage({320, 240})},
            {"portrait.png", bookPage({150, 210})},
            {"grey.jpg",
             [] {
                 cv::Mat grey;
                 cv::cvtColor(bookPage({200, 160}), grey, cv::COLOR_BGR2GRAY);
                 return grey;
             }()},
            {"dot.jpg", cv::Mat(1, 1, CV_8UC3, cv::Scalar(200, 200, 200))},
            {"strip.png", bookPage({900, 6})},
        };
        std::vector<QString> paths;
        for (const auto& [name, image] : images) {
            FUZZ_CHECK(cv::imwrite(folder().file(name), image));
            paths.push_back(path(name));
        }
        return paths;
    }();
    return made;
}

/// Small, near the edges of a small page, or anything at all.
int anyInt(Input& input)
{
    switch (input.in(0, 2)) {
    case 0:
        return input.in(-8, 8);
    case 1:
        return input.in(-2000, 2000);
    default:
        return input.any<int>();
    }
}

double anyCoordinate(Input& input)
{
    switch (input.in(0, 3)) {
    case 0:
        return input.in(-20, 400);
    case 1:
        return input.in(-10000, 10000) + input.in(0, 255) / 256.0;
    case 2:
        return input.anyDouble();
    default:
        return input.oneOf<double>({0.0, -0.0, 1e300, -1e300, std::numeric_limits<double>::quiet_NaN(),
                                    std::numeric_limits<double>::infinity(), double(INT_MAX), double(INT_MIN)});
    }
}

PointList anyPoints(Input& input, int most)
{
    PointList points;
    for (int count = input.in(0, most); count > 0; --count)
        points.append(QPointF(anyCoordinate(input), anyCoordinate(input)));
    return points;
}

QRectF anyRect(Input& input)
{
    return {anyCoordinate(input), anyCoordinate(input), anyCoordinate(input), anyCoordinate(input)};
}

PageParamModel anyJob(Input& input, const QString& still)
{
    PageParamModel job = test::sceneJob(
        folder().path(), SKImageProcessingMethod(input.anyBool() ? input.in(200, 206) : input.any<qint64>()));
    job.originalImage = job.laserImage = still;
    job.appType = input.oneOf<qint64>({0, 1, 2, 3, 5, -1, INT64_MAX});
    job.colorModel = SKImageColorMode(input.anyBool() ? input.in(100, 110) : input.any<qint64>());
    job.isMultpleRect = input.anyBool();
    job.isCornerWhite = input.anyBool();
    job.curveChanged = input.anyBool();
    job.cutPage = input.anyBool();
    job.isAssist = input.anyBool();
    job.isRepair = input.anyBool();
    job.isRemoveBlackEdges = input.anyBool();
    job.pageWordOrientation = input.anyBool();
    job.curedMethod = anyInt(input);
    job.stampType = anyInt(input);
    job.horizontalExtendPixel = anyInt(input);
    job.verticalExtendPixel = anyInt(input);
    job.middleLine = anyInt(input);
    job.selectRect = anyRect(input);
    job.pageRectPoints = anyPoints(input, 6);
    job.centLineTop = QPointF(anyCoordinate(input), anyCoordinate(input));
    job.centLineBottom = QPointF(anyCoordinate(input), anyCoordinate(input));
    for (PointList* line : {&job.leftTop, &job.leftMiddle, &job.leftBottom, &job.rightTop, &job.rightMiddle,
                            &job.rightBottom, &job.leftSide, &job.centerSide, &job.rightSide})
        *line = anyPoints(input, 5);
    for (QList<PointList>* curves : {&job.curves, &job.curves_points}) {
        for (int count = input.in(0, 5); count > 0; --count)
            curves->append(anyPoints(input, 5));
    }
    return job;
}

engine::FrameLayout anyLayout(Input& input)
{
    return input.oneOf({engine::FrameLayout::Rgb, engine::FrameLayout::Bgra});
}

/// A frame's size, and bytes for it that are often just enough, sometimes one short and sometimes anything.
std::pair<cv::Size, QByteArray> anyFrame(Input& input, engine::FrameLayout layout)
{
    const bool small = input.anyBool();
    const cv::Size size =
        small ? cv::Size(input.in(-2, 200), input.in(-2, 160)) : cv::Size(anyInt(input), anyInt(input));
    const qint64 needed = qint64(size.width) * size.height * (layout == engine::FrameLayout::Bgra ? 4 : 3);
    const qint64 bytes = input.oneOf<qint64>({needed, needed - 1, qint64(input.in(0, 1 << 16))});
    const QByteArray pixels =
        bytes >= 0 && bytes <= (1 << 20) ? QByteArray(bytes, char(input.any<uchar>())) : QByteArray();
    return {size, pixels};
}

template <class Operation>
void asTheServiceDoes(Operation operation)
{
    engine::attempt("the request failed", operation);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    test::runInServiceEnvironment(*argv);
    static const test::PrivateHome home;
    static const QCoreApplication application(*argc, *argv);
    runOpenCvOnSleepingPool(2);
    pictures();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Rastra rastra;
    Input input(data, size);
    const QString in = pictures()[input.in<size_t>(0, pictures().size() - 1)];
    const QString out = path(input.anyBool() ? "out.jpg" : "out.png");
    const auto method = input.in(0, 12);
    asTheServiceDoes([&] {
        rastra.engine();
        switch (method) {
        case 0:
            (void)engine::processByStampMode(in, anyInt(input), anyInt(input), out);
            break;
        case 1:
            (void)engine::processByPartternsMode(in, anyInt(input), out);
            break;
        case 2:
            (void)engine::processByBlackWhite(in, anyInt(input), out);
            break;
        case 3:
            (void)engine::splitImg2Two(in, anyInt(input), path("left.jpg"), path("right.jpg"));
            break;
        case 4:
            (void)engine::image(in, out, anyInt(input), anyInt(input), anyInt(input),
                                rastra::AdjustItem(anyInt(input)));
            break;
        case 5:
            (void)engine::imageRotate(in, anyInt(input), rastra::Flip(anyInt(input)), out);
            break;
        case 6:
            (void)engine::pictureHoleFile(in, out, anyInt(input), anyInt(input));
            break;
        case 7:
            (void)engine::pictureEraseHandWritten(in, out, input.anyBool());
            break;
        case 8: {
            const PointList curve = engine::computeLineWithCtrlPoint(anyPoints(input, 12));
            FUZZ_CHECK(curve.size() <= 1'000'000);
            break;
        }
        case 9:
        case 10: {
            const engine::FrameLayout layout = anyLayout(input);
            const auto [frameSize, pixels] = anyFrame(input, layout);
            const engine::Frame frame{pixels, layout, frameSize.width, frameSize.height};
            if (method == 9)
                (void)rastra.engine().pageTurns().pageTurningDetectorWork(frame, input.in(0, 1), input.any<qint64>());
            else if (input.anyBool())
                (void)engine::detectSinglePagePoints(frame);
            else
                (void)engine::detectMultipluRectPoints(frame);
            break;
        }
        default:
            (void)rastra.pageProcessDispatch(anyJob(input, in));
            break;
        }
    });
    return 0;
}
