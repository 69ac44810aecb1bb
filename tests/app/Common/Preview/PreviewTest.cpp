#include "app/Common/Foundation/UserDefaults.h"
#include "app/Common/Preview/SKMetalRenderManager.h"
#include "app/Common/Preview/SKOpenGLView.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/Application/SettingKeys.h"
#include "app/Managers/Device/LiveView.h"
#include "tests/support/GuiSupport.h"

#include <QElapsedTimer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

namespace skrim {
namespace {

/// Its rows are no multiple of four bytes long.
constexpr QSize kFrameSize(202, 101);

/// White, but for the top left quarter.
VideoFrame frameWithCorner(QColor corner)
{
    VideoFrame frame{.size = kFrameSize};
    for (int y = 0; y < kFrameSize.height(); ++y) {
        for (int x = 0; x < kFrameSize.width(); ++x) {
            const QColor color = x < kFrameSize.width() / 2 && y < kFrameSize.height() / 2 ? corner : Qt::white;
            frame.rgb.append(char(color.red())).append(char(color.green())).append(char(color.blue()));
        }
    }
    return frame;
}

/// The same in the system camera's bi-planar 4:2:0 form, with a red corner: full-range BT.601, as JPEG has it.
VideoFrame biPlanarWithRedCorner()
{
    const QSize size(202, 100);
    VideoFrame frame{.size = size};
    frame.biPlanar.resize(qsizetype(size.width()) * size.height() * 3 / 2);
    const auto inCorner = [&](int x, int y) { return x < size.width() / 2 && y < size.height() / 2; };
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            frame.biPlanar[y * size.width() + x] = char(inCorner(x, y) ? 76 : 255);
    char* chroma = frame.biPlanar.data() + size.width() * size.height();
    for (int y = 0; y < size.height(); y += 2)
        for (int x = 0; x < size.width(); x += 2) {
            chroma[y / 2 * size.width() + x] = char(inCorner(x, y) ? 85 : 128);
            chroma[y / 2 * size.width() + x + 1] = char(inCorner(x, y) ? 255 : 128);
        }
    return frame;
}

bool isNear(QColor colour, QColor expected)
{
    return std::abs(colour.red() - expected.red()) <= 3 && std::abs(colour.green() - expected.green()) <= 3 &&
           std::abs(colour.blue() - expected.blue()) <= 3;
}

class Preview : public testing::TestWithParam<RenderPath> {
protected:
    void SetUp() override
    {
        view.resize(404, 404);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        view.setImageBuffer(frameWithCorner(Qt::red));
        view.startRenderWithInterval(15);
    }

    QColor at(int x, int y) { return view.grab().toImage().pixelColor(x, y); }

    SKOpenGLView view{nullptr, GetParam()};
    QSignalSpy firstFrames{&view, &SKOpenGLView::firstFrame};
};

TEST_P(Preview, FitsAndTurnsThePicture)
{
    // The shaders clear to a dark grey of 0.2, 0.2, 0.2; the painter leaves the view black.
    const QColor surround = GetParam() == RenderPath::Shaders ? QColor(51, 51, 51) : QColor(Qt::black);
    EXPECT_EQ(at(100, 50), surround);
    EXPECT_EQ(at(100, 150), Qt::red);
    EXPECT_EQ(at(300, 150), Qt::white);
    EXPECT_EQ(at(100, 250), Qt::white);

    view.videoRotate(90);
    EXPECT_EQ(at(50, 300), surround);
    EXPECT_EQ(at(150, 300), Qt::red);
    EXPECT_EQ(at(250, 300), Qt::white);
}

TEST_P(Preview, ShowsTheNewestFrameUnlessFrozen)
{
    view.setFrozen(true);
    view.setImageBuffer(frameWithCorner(Qt::green));
    view.stopRender();
    view.setImageBuffer(frameWithCorner(Qt::green));
    view.setImageBuffer(frameWithCorner(Qt::blue));
    view.startRenderWithInterval(15);
    EXPECT_EQ(at(100, 150), Qt::red);
    EXPECT_EQ(firstFrames.size(), 1);

    view.setFrozen(false);
    ASSERT_TRUE(test::waitUntil([&] { return firstFrames.size() == 2; }));
    EXPECT_EQ(at(100, 150), Qt::blue);
}

TEST_P(Preview, PaintsFramesOnlyWithoutTheShaders)
{
    EXPECT_EQ(view.paintsFrames(), GetParam() == RenderPath::Painter);
}

TEST_P(Preview, OutlinesWholePagesAndDimsTheHalfThatIsNotKept)
{
    view.setPoints({{110, 60}, {190, 60}, {190, 90}, {110, 90}, {1, 1}, {2, 2}});
    EXPECT_EQ(at(300, 221), QColor(0xFF, 0x97, 0x3A));
    EXPECT_EQ(view.getPageRectPoints(2020),
              QList<QPolygonF>{QPolygonF({{1100, 600}, {1900, 600}, {1900, 900}, {1100, 900}})});
    EXPECT_EQ(view.getPageRectPointsWithIndex(0, 404), QPolygonF({{220, 120}, {380, 120}, {380, 180}, {220, 180}}));
    EXPECT_TRUE(view.getPageRectPointsWithIndex(1, 2020).isEmpty()) << "the two points left over are no page";

    SKApplication& app = SKApplication::sharedApplication();
    app.setDeviceSerialNumber("SK00652401000001");
    app.setImageCutType(ImageCutType::LeftPageOnly);
    view.showLineAnimate(true);
    EXPECT_EQ(at(100, 250), Qt::white);
    EXPECT_LT(at(300, 150).lightness(), 100);
}

TEST_P(Preview, TheOpenBookShowsForFourSecondsOverASpreadKeptWhole)
{
    SKApplication& app = SKApplication::sharedApplication();
    app.setDeviceSerialNumber("SK00652401000001");
    app.setImageCutType(ImageCutType::LeftPageFirst);
    // White in the frame, and under the right page of the book.
    const auto showsBook = [&] { return at(283, 230).blue() < 245; };
    QElapsedTimer shown;
    shown.start();
    view.showLineAnimate(true);
    ASSERT_TRUE(test::waitUntil(showsBook));
    ASSERT_TRUE(test::waitUntil([&] { return !showsBook(); }));
    // The timer may be 5 % early, and Qt sets a coarse timer's moment in whole milliseconds: 3799 ms has been seen.
    EXPECT_GE(shown.elapsed(), 3800 - 1);
}

/// The degrees, counter-clockwise from three o'clock, at which a circle of `radius` about the view's centre is orange.
std::vector<bool> orangeAround(const QImage& shown, qreal radius)
{
    std::vector<bool> orange(360);
    const QPointF centre = QRectF(shown.rect()).center();
    for (int degree = 0; degree < 360; ++degree) {
        const qreal radians = qDegreesToRadians(qreal(degree));
        const QPointF at = centre + radius * QPointF(std::cos(radians), -std::sin(radians));
        const QColor colour = shown.pixelColor(at.toPoint());
        orange[degree] = colour.red() > 200 && colour.green() > 110 && colour.green() < 190 && colour.blue() < 120;
    }
    return orange;
}

/// By how many degrees counter-clockwise `later` has turned from `earlier`, within a sixth of a turn.
int turnedDegrees(const std::vector<bool>& earlier, const std::vector<bool>& later)
{
    int best = 0, bestMatches = -1;
    for (int shift = -59; shift <= 59; ++shift) {
        int matches = 0;
        for (int degree = 0; degree < 360; ++degree)
            matches += earlier[degree] == later[(degree + shift + 360) % 360];
        if (matches > bestMatches)
            std::tie(best, bestMatches) = std::pair(shift, matches);
    }
    return best;
}

TEST_P(Preview, FocusRingsTurnEachTheirOwnWayInPlaceOfTheGuideWhichComesBackAfterwards)
{
    SKApplication& app = SKApplication::sharedApplication();
    app.setDeviceSerialNumber("SK00652401000001");
    app.setImageCutType(ImageCutType::LeftPageOnly);
    view.showLineAnimate(true);
    ASSERT_LT(at(300, 150).lightness(), 100);

    view.showAutoFoucsAnimate(true);
    const QImage first = view.grab().toImage();
    EXPECT_EQ(first.pixelColor(300, 150), Qt::white) << "the guide makes way for the rings";
    const auto big = orangeAround(first, 70), small = orangeAround(first, 52);
    for (const auto* ring : {&big, &small})
        EXPECT_NEAR(std::ranges::count(*ring, true), 240, 20) << "three arcs of 80 degrees";
    QTest::qWait(150);
    const QImage later = view.grab().toImage();
    // A turn takes 1.5 s: 36 degrees in 150 ms, the big ring one way and the small one the other.
    EXPECT_GT(turnedDegrees(big, orangeAround(later, 70)), 10);
    EXPECT_LT(turnedDegrees(small, orangeAround(later, 52)), -10);

    view.showAutoFoucsAnimate(false);
    EXPECT_LT(at(300, 150).lightness(), 100);
    EXPECT_LT(std::ranges::count(orangeAround(view.grab().toImage(), 70), true), 10) << "only the gutter line crosses";
}

TEST_P(Preview, DrawsFramesOfTheSystemCameraAndReadsBackWhatItDrew)
{
    QImage drawn;
    view.setReadBackReceiver([&](const QImage& picture) { drawn = picture; });
    view.setImageBuffer(biPlanarWithRedCorner());
    ASSERT_TRUE(test::waitUntil([&] { return !drawn.isNull(); }));

    // The shaders convert with the preview's own constants, whose luma offset leaves white a little grey.
    const bool shaders = GetParam() == RenderPath::Shaders;
    const QColor white = shaders ? QColor(239, 239, 239) : QColor(Qt::white);
    const QColor red = shaders ? QColor(238, 0, 0) : QColor(254, 0, 0);
    EXPECT_TRUE(isNear(at(100, 150), red)) << at(100, 150).name().toStdString();
    EXPECT_TRUE(isNear(at(300, 150), white)) << at(300, 150).name().toStdString();
    EXPECT_EQ(drawn.format(), QImage::Format_ARGB32);
    // The shaders give the picture as it is shown, the painter the frame as it is: neither has the surround.
    EXPECT_EQ(drawn.size(), shaders ? QSize(404, 200) * view.devicePixelRatio() : QSize(202, 100));
    const QPoint corner(drawn.width() / 4, drawn.height() / 4),
        elsewhere(drawn.width() * 3 / 4, drawn.height() * 3 / 4);
    EXPECT_TRUE(isNear(drawn.pixelColor(corner), red)) << drawn.pixelColor(corner).name().toStdString();
    EXPECT_TRUE(isNear(drawn.pixelColor(elsewhere), white)) << drawn.pixelColor(elsewhere).name().toStdString();
}

/// A light page of `page` on a dark desk, bi-planar.
VideoFrame biPlanarPage(QSize size, QRect page)
{
    VideoFrame frame{.size = size};
    frame.biPlanar = QByteArray(qsizetype(size.width()) * size.height(), char(16)) +
                     QByteArray(qsizetype(size.width()) * size.height() / 2, char(128));
    for (int y = page.top(); y <= page.bottom(); ++y)
        for (int x = page.left(); x <= page.right(); ++x)
            frame.biPlanar[y * size.width() + x] = char(235);
    return frame;
}

/// The corners of what is light in `picture`, clockwise from the top left, as a page detector gives them.
QList<QPointF> lightCorners(const QImage& picture)
{
    QRect light;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qGray(picture.pixel(x, y)) > 128)
                light |= QRect(x, y, 1, 1);
    const QRectF edges(light.topLeft(), light.size());
    return {edges.topLeft(), edges.topRight(), edges.bottomRight(), edges.bottomLeft()};
}

TEST_P(Preview, APageFoundInTheReadBackIsOutlinedWhereItLiesInAViewOfAnotherShapeWithThePictureTurned)
{
    const QSize frameSize(202, 100);
    const QRect page(60, 20, 80, 60);
    view.resize(520, 300);
    view.videoRotate(90);
    QImage drawn;
    view.setReadBackReceiver([&](const QImage& picture) { drawn = picture; });
    view.setImageBuffer(biPlanarPage(frameSize, page));
    ASSERT_TRUE(test::waitUntil([&] { return !drawn.isNull(); }));

    view.setPoints(LiveView::inFramePixels(lightCorners(drawn), drawn.size(), frameSize));
    // In the turned picture, a still as wide as the frame is high: the page's top edge now lies on its left.
    const QList<QPolygonF> outlines = view.getPageRectPoints(frameSize.height());
    ASSERT_EQ(outlines.size(), 1);
    const QRectF outlined = outlines.front().boundingRect();
    const QRectF expected(page.top(), frameSize.width() - page.left() - page.width(), page.height(), page.width());
    for (const auto& [found, wanted] :
         {std::pair(outlined.topLeft(), expected.topLeft()), std::pair(outlined.bottomRight(), expected.bottomRight())})
        EXPECT_LT(QLineF(found, wanted).length(), 3) << found.x() << ", " << found.y();
}

INSTANTIATE_TEST_SUITE_P(BothPaths, Preview, testing::Values(RenderPath::Shaders, RenderPath::Painter));

/// The shaders draw packed pixels; the painter takes frames that hold 32-bit ones alone.
class PainterPreview : public Preview {};

TEST_P(PainterPreview, TakesFramesInThirtyTwoBits)
{
    const VideoFrame frame{.size = kFrameSize,
                           .painted = frameWithCorner(Qt::green).image().convertToFormat(QImage::Format_RGB32)};
    view.setImageBuffer(frame);
    ASSERT_TRUE(test::waitUntil([&] { return view.shownFrame().painted == frame.painted; }));
    EXPECT_EQ(at(100, 150), Qt::green);
    EXPECT_EQ(at(300, 150), Qt::white);
}

/// The painter fills only the surround: as the picture moves, what it left behind on the screen must go, and its own
/// edges, at whatever fraction of a pixel they lie, must leave no gap. The window on the screen is set against the same
/// frame painted from nothing.
TEST_P(PainterPreview, LeavesNothingOfTheLastPlaceOnTheScreen)
{
    struct Step {
        QSize viewSize;
        int degrees;
        QSize frameSize;
    };
    const std::vector<Step> steps{
        {{404, 404}, 90, kFrameSize}, // from a wide picture to a tall one
        {{301, 403}, 0, kFrameSize},  // bands above and below, at fractions of a pixel
        {{403, 151}, 0, kFrameSize},  // bands at the sides
        {{403, 151}, 270, {97, 203}}, // another frame, turned
        {{5, 5}, 0, kFrameSize},      // a picture too small for anything to be left out of the fill
    };
    const auto frameOf = [](QSize size, QColor corner) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        for (int y = 0; y < size.height() / 2; ++y)
            for (int x = 0; x < size.width() / 2; ++x)
                image.setPixelColor(x, y, corner);
        return VideoFrame{.size = size, .painted = image};
    };
    for (const Step& step : steps) {
        const VideoFrame frame = frameOf(step.frameSize, Qt::blue);
        SKOpenGLView fresh(nullptr, RenderPath::Painter);
        fresh.resize(step.viewSize);
        fresh.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fresh));
        fresh.videoRotate(step.degrees);
        fresh.setImageBuffer(frame);
        fresh.startRenderWithInterval(15);
        ASSERT_TRUE(test::waitUntil([&] { return fresh.shownFrame().painted == frame.painted; }));
        const QImage expected = fresh.grab().toImage().convertToFormat(QImage::Format_RGB32);

        view.resize(step.viewSize);
        view.videoRotate(step.degrees);
        view.setImageBuffer(frame);
        const auto onScreen = [&] {
            QCoreApplication::processEvents();
            return view.screen()->grabWindow(view.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        };
        EXPECT_TRUE(test::waitUntil([&] { return onScreen() == expected; }))
            << step.viewSize.width() << " x " << step.viewSize.height() << ", " << step.degrees << " degrees";
        // The next step starts from another picture in this place.
        const VideoFrame before = frameOf(step.frameSize, Qt::red);
        view.setImageBuffer(before);
        ASSERT_TRUE(test::waitUntil([&] { return view.shownFrame().painted == before.painted; }));
    }
}

INSTANTIATE_TEST_SUITE_P(Painter, PainterPreview, testing::Values(RenderPath::Painter));

TEST(GraphicsFacts, FollowTheNamesThatTheDriverGives)
{
    struct Case {
        const char* vendor;
        const char* renderer;
        bool apple, discrete, nvidia, shaders;
    };
    const std::vector<Case> cases{
        {"", "", false, false, false, false}, // no OpenGL 3.2
        {"Intel", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false, false, false, true},
        {"NVIDIA Corporation", "NVIDIA GeForce GTX 1060/PCIe/SSE2", false, true, true, true},
        {"AMD", "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)", false, true, false, true},
        {"Mesa", "llvmpipe (LLVM 15.0.6, 256 bits)", false, false, false, false},
        {"Mesa", "Apple M1 (G13G B1)", true, false, false, true},
        {"Intel", "Mesa Intel(R) HD Graphics 4000 (IVB GT2)", false, false, false, false},
    };
    for (const Case& device : cases) {
        const SKMetalRenderManager facts(device.vendor, device.renderer);
        EXPECT_EQ((std::array{facts.appleSilicon(), facts.hasDiscreteGPU(), facts.isNAVIDIAGPU(), facts.supportMTL()}),
                  (std::array{device.apple, device.discrete, device.nvidia, device.shaders}))
            << device.renderer;
    }
    setObject(true, keys::SupportMTL);
    EXPECT_FALSE(SKMetalRenderManager("NVIDIA Corporation", "NVIDIA GeForce GTX 1060/PCIe/SSE2").supportMTL());
    clearAllUserDefaultsData();
}

TEST(GraphicsFacts, TheCheckRunsOncePerInstallationAndSendsOnlyAListedDeviceToTheHelpersRoad)
{
    const QString listed = SKApplication::metalErrorGPUList().front();
    const auto stored = [] {
        return std::pair(objectForBehaviorKey(keys::CheckMetalGPURender).toBool(),
                         objectForBehaviorKey(keys::CloseMetalRender).toBool());
    };
    clearAllUserDefaultsData();
    SKMetalRenderManager("Intel", listed).checkRenderEnviroment();
    EXPECT_EQ(stored(), std::pair(false, false)) << "this application type has no system-camera road";

    SKAppTypeFeatures::forceOn({AppFeature::SystemCamera});
    // Only the whole name counts.
    SKMetalRenderManager("Intel", listed + " rev 2").checkRenderEnviroment();
    EXPECT_EQ(stored(), std::pair(true, false));
    EXPECT_FALSE(SKApplication::useDeviceHelper());
    // Checked once: another device later changes nothing.
    SKMetalRenderManager("Intel", listed).checkRenderEnviroment();
    EXPECT_EQ(stored(), std::pair(true, false));

    for (const QString& renderer : {listed, QString()}) {
        clearAllUserDefaultsData();
        SKMetalRenderManager("Intel", renderer).checkRenderEnviroment();
        EXPECT_EQ(stored(), std::pair(true, !renderer.isEmpty()));
        EXPECT_EQ(SKApplication::useDeviceHelper(), !renderer.isEmpty());
    }
    clearAllUserDefaultsData();
    SKAppTypeFeatures::forceOn({});
}

} // namespace
} // namespace skrim
