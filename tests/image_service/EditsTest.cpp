#include "simulator/scene/Pages.h"
#include "tests/image_service/ServiceFixture.h"

#include <opencv2/imgproc.hpp>

namespace skrim::test {
namespace {

using namespace rastra;

cv::Mat scannedPage(const cv::Mat& picture)
{
    sim::Scene scene = *sim::sceneNamed("sheet");
    scene.tiltDeg = 0;
    scene.pictures = {picture};
    const auto corners = sim::sceneTruth(scene).corners[0];
    return sim::renderFrame(scene)(cv::Rect(cv::Point(corners[0]) + cv::Point(2, 2), cv::Point(corners[2])));
}

TEST_F(ImageService, RotationTurnsCounterClockwiseAndThenMirrors)
{
    cv::Mat page(300, 400, CV_8UC1, cv::Scalar(128));
    page(cv::Rect(0, 0, 40, 40)) = 0;
    const QString in = save("in.png", page);
    const QString out = path("out.png");
    const std::tuple<int, Flip, cv::Size, cv::Point> cases[] = {
        {90, Flip::None, {300, 400}, {20, 380}},     {-90, Flip::None, {300, 400}, {280, 20}},
        {180, Flip::None, {400, 300}, {380, 280}},   {0, Flip::UpsideDown, {400, 300}, {20, 280}},
        {0, Flip::LeftRight, {400, 300}, {380, 20}}, {90, Flip::UpsideDown, {300, 400}, {20, 20}},
        {30, Flip::None, {496, 459}, {27, 207}},
    };
    for (const auto& [degrees, flip, size, mark] : cases) {
        ASSERT_EQ(ask(kImageRotate, in, degrees, flip, out), kDone);
        const cv::Mat turned = load(out);
        ASSERT_EQ(turned.size(), size) << degrees;
        ASSERT_EQ(turned.channels(), 1);
        EXPECT_LT(turned.at<uchar>(mark), 10) << degrees << ' ' << int(flip);
    }
    EXPECT_GT(load(out).at<uchar>(5, 5), 250) << "the new corners are white";
}

TEST_F(ImageService, ARotatedPictureIsWrittenInTheFormatItsNameAsksFor)
{
    const QString in = save("in.jpg", cv::Mat(30, 40, CV_8UC3, cv::Scalar::all(128)));
    const std::pair<const char*, QByteArray> formats[] = {{"out.jpg", "\xFF\xD8"},
                                                          {"out.JPEG", "\xFF\xD8"},
                                                          {"out.png", "\x89PNG"},
                                                          {"out.tiff", "II*"},
                                                          {"out.bmp", "BM"}};
    for (const auto& [name, start] : formats) {
        ASSERT_EQ(ask(kImageRotate, in, 90, Flip::None, path(name)), kDone) << name;
        EXPECT_TRUE(fileBytes(path(name)).startsWith(start)) << name;
        EXPECT_EQ(load(path(name)).size(), cv::Size(30, 40)) << name;
    }
    for (const char* name : {"out", "out.unknown"}) {
        EXPECT_EQ(ask(kImageRotate, in, 90, Flip::None, path(name)), kEditFailed) << name;
        EXPECT_FALSE(QFile::exists(path(name))) << name;
    }
}

TEST_F(ImageService, AnEditIgnoresTheExifOrientation)
{
    // An EXIF segment whose one entry asks for a quarter turn.
    const QByteArray exif = QByteArray::fromHex("ffe100224578696600004d4d002a000000080001011200030000000100060000"
                                                "00000000");
    const QString in = save("in.jpg", cv::Mat(300, 400, CV_8UC3, cv::Scalar::all(128)));
    makeFile(in, fileBytes(in).insert(2, exif));
    ASSERT_EQ(ask(kImageRotate, in, 180, Flip::None, path("out.jpg")), kDone);
    EXPECT_EQ(load(path("out.jpg")).size(), cv::Size(400, 300));
}

TEST_F(ImageService, QualityStepsRunWithTheLastChangedOneFirst)
{
    cv::Mat page(60, 60, CV_8UC3, cv::Scalar::all(180));
    page.colRange(28, 32) = cv::Scalar::all(60);
    const QString in = save("in.png", page);
    const auto adjusted = [&](int thickness, int contrast, int sharpness, AdjustItem item) {
        EXPECT_EQ(ask(kImage, in, path("out.png"), thickness, contrast, sharpness, item), kDone);
        return cv::Mat1b(greyOf(load(path("out.png"))).row(30));
    };
    EXPECT_EQ(adjusted(0, 120, 0, AdjustItem::Thickness)(0), 216);
    EXPECT_EQ(cv::countNonZero(adjusted(2, 100, 0, AdjustItem::Thickness) < 100), 6);
    EXPECT_EQ(cv::countNonZero(adjusted(-2, 100, 0, AdjustItem::Thickness) < 100), 2);

    const cv::Mat1b sharpened = adjusted(0, 100, 50, AdjustItem::Contrast);
    EXPECT_GT(sharpened(27), 195);
    EXPECT_GT(sharpened(23), 180) << "the blur reaches beyond three pixels";
    EXPECT_EQ(sharpened(30), 60) << "sharpening never darkens";

    // Halving the contrast before a strong sharpening leaves the seam beside the stroke below white; after it, the seam
    // was white and becomes half of that.
    EXPECT_GT(adjusted(0, 50, 300, AdjustItem::Contrast)(27), 140);
    EXPECT_EQ(adjusted(0, 50, 300, AdjustItem::Sharpness)(27), 128);
    EXPECT_GT(adjusted(0, 50, 300, AdjustItem::Thickness)(27), 140);

    // Thinning first removes the stroke, and with it the bright seam that sharpening would add.
    EXPECT_EQ(adjusted(-4, 100, 50, AdjustItem::Thickness)(27), 180);
    EXPECT_GT(adjusted(-4, 100, 50, AdjustItem::Sharpness)(27), 195);
    EXPECT_EQ(ask(kImage, in, path("out.png"), 0, 100, 0, AdjustItem(4)), kEditFailed);
}

TEST_F(ImageService, ASplitDividesAtTheColumnOrElseInTheMiddle)
{
    const QString in = save("in.jpg", cv::Mat(800, 1000, CV_8UC3, cv::Scalar::all(200)));
    const QString left = path("left.jpg");
    const QString right = path("right.jpg");
    EXPECT_EQ(ask(kSplitImg2Two, in, 1000, left, right), kEditFailed);
    EXPECT_FALSE(QFile::exists(left));
    for (const auto& [column, leftWidth] : {std::pair(0, 500), std::pair(600, 600), std::pair(-5, 500)}) {
        EXPECT_EQ(ask(kSplitImg2Two, in, column, left, right), kDone);
        EXPECT_EQ(load(left).cols, leftWidth);
        EXPECT_EQ(load(right).cols, 1000 - leftWidth);
    }
}

TEST_F(ImageService, ALevelReachesItsFilter)
{
    const QString in = save("in.jpg", scannedPage(sim::renderPage(3).picture).rowRange(1200, 2200));
    const QString out = path("out.png");
    const std::function<int(int)> filters[] = {
        [&](int level) { return ask(kProcessByBlackWhite, in, level, out); },
        [&](int level) { return ask(kProcessByPartternsMode, in, level, out); },
        [&](int level) { return ask(kProcessByStampMode, in, 1, level, out); },
    };
    for (const auto& filter : filters) {
        EXPECT_EQ(filter(1), kDone);
        const cv::Mat weak = load(out);
        EXPECT_EQ(filter(5), kDone);
        EXPECT_GT(difference(weak, load(out)), 0.01);
    }
}

TEST_F(ImageService, OnlyAnEmptyPageIsBlank)
{
    EXPECT_EQ(ask(kDectBlankPage, save("blank.jpg", scannedPage(sim::renderBlankPage()))), 0);
    EXPECT_EQ(ask(kDectBlankPage, save("text.jpg", scannedPage(sim::renderPage(4).picture))), 1);
}

TEST_F(ImageService, RepairsWorkInPlaceAndSpareThePrint)
{
    cv::Mat picture = sim::renderPage(4).picture;
    const cv::Point hole(90, 900);
    cv::circle(picture, hole, 30, cv::Scalar::all(18), cv::FILLED, cv::LINE_AA);
    const QString file = save("page.jpg", scannedPage(picture));
    ASSERT_LT(greyOf(load(file))(hole), 40);

    EXPECT_EQ(ask(kPictureHoleFile, file, file, 30, 100), kDone);
    EXPECT_GT(greyOf(load(file))(hole), 190);
    const int inkPx = cv::countNonZero(greyOf(load(file)) < 128);
    EXPECT_EQ(ask(kPictureEraseHandWritten, file, file, true), kDone);
    EXPECT_NEAR(cv::countNonZero(greyOf(load(file)) < 128), inkPx, inkPx / 10.0);
}

} // namespace
} // namespace skrim::test
