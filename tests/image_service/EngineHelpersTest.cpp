#include "image_service/engine/ImageEdits.h"
#include "image_service/engine/ImageFiles.h"
#include "image_service/engine/LiveDetection.h"
#include "image_service/toolbox/ImageToolbox.h"
#include "tests/support/QtSupport.h"
#include "tests/support/Sandbox.h"

#include <QImage>
#include <opencv2/core.hpp>

namespace skrim::engine {
namespace {

class EngineHelpers : public testing::Test {
protected:
    QString path(const char* name) const { return QString::fromStdString(folder.file(name)); }
    test::TempDir folder;
};

TEST_F(EngineHelpers, AnEditThatFailsHalfWayLeavesTheInputsPixels)
{
    const cv::Mat page(20, 30, CV_8UC3, cv::Scalar(10, 120, 200));
    writeImage(path("in.jpg"), page);
    for (const QString& output : {path("out.jpg"), path("out.png"), path("in.jpg")}) {
        const cv::Mat before = readImage(path("in.jpg"));
        EXPECT_FALSE(editOrCopy(path("in.jpg"), output, "expected", [](cv::Mat& image) -> cv::Mat {
            image = 0;
            throw std::runtime_error("half way");
        }));
        EXPECT_EQ(cv::norm(readImage(output), before), 0);
    }
}

TEST_F(EngineHelpers, RotationAndResolutionRewriteAFile)
{
    const QString file = path("page.jpg");
    writeImage(file, cv::Mat(20, 30, CV_8UC3, cv::Scalar::all(90)));
    EXPECT_EQ(fileRotate(file, 90, rastra::Flip::UpsideDown, file), rastra::kDone);
    EXPECT_TRUE(setImageDPI(254, file));
    const QImage page(file);
    EXPECT_EQ(page.size(), QSize(20, 30));
    EXPECT_EQ(page.dotsPerMeterY(), 10'000);
}

TEST_F(EngineHelpers, AnNv21FrameHasHalfAsManyRowsAgain)
{
    PageTurnDetection detection;
    const QByteArray bytes(460'800, '\x80');
    EXPECT_EQ(detection.pageTurningDetectorWork({bytes, FrameLayout::Nv21, 640, 480}, 0, 0), 0);
    EXPECT_EQ(detection.pageTurningDetectorWork({bytes, FrameLayout::Nv21, 640, 482}, 0, 0), -1);
}

TEST_F(EngineHelpers, MatricesKeepTheirChannelOrder)
{
    const cv::Mat matrix = cv::Mat(4, 5, CV_8UC3, cv::Scalar(65, 66, 67))(cv::Rect(1, 1, 3, 2));
    EXPECT_TRUE(matWrite(folder.file("raw"), matrix));
    EXPECT_EQ(test::fileBytes(path("raw")),
              "CmMat" + QByteArray::fromHex("030000000200000010000000") + QByteArray("ABC").repeated(6));
    EXPECT_FALSE(matWrite(folder.file("raw"), {}));
    EXPECT_EQ(imageWithCVMat(matrix).pixel(2, 1), qRgb(65, 66, 67));
}

TEST_F(EngineHelpers, BarsAreFoundWithRoomAroundThem)
{
    cv::Mat image(600, 800, CV_8UC1, cv::Scalar(230));
    const cv::Rect bars(300, 200, 200, 100);
    for (int x = bars.x; x < bars.br().x; x += 20)
        image(cv::Rect(x, bars.y, 10, bars.height)) = 20;
    std::vector<cv::Rect> regions;
    ASSERT_EQ(one_dim_bar_detect(image, regions), 0);
    ASSERT_EQ(regions.size(), 1u);
    EXPECT_EQ(regions[0] & bars, bars);
    EXPECT_LT(regions[0].area(), 5 * bars.area());
    EXPECT_EQ(get_larger_rect(image, {20, 10, 40, 8}, 1.5f, 1.5f), cv::Rect(10, 8, 59, 11));
    EXPECT_EQ(one_dim_bar_detect({}, regions), -1);
}

} // namespace
} // namespace skrim::engine
