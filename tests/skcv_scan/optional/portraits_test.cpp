// Faces, portrait windows and the identity-photo cutter, on portraits drawn plainly enough for a face cascade.

#include "simulator/scene/Pages.h"
#include "skcv_scan/api_v2/skcv_optional.h"
#include "skcv_scan/optional/PersonIcons.h"
#include "tests/skcv_scan/drawn_portrait.h"
#include "tests/skcv_scan/failures.h"

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

#include <array>
#include <cstdint>
#include <thread>

namespace skcv {
namespace {

TEST(Faces, AFaceOnAPageIsFoundAndTextAloneHasNone)
{
    cv::Mat page = skrim::sim::renderPage(4).picture.clone();
    ASSERT_GT(page.cols, 1200);
    std::vector<cv::Rect> faces;
    ASSERT_EQ(detect_faces(page, faces, 80), 0);
    EXPECT_TRUE(faces.empty());

    const cv::Rect photo_box(page.cols / 2, page.rows / 3, 560, 728);
    drawn_portrait(photo_box.width, {200, 190, 180}).copyTo(page(photo_box));
    ASSERT_EQ(detect_faces(page, faces, 80), 0);
    ASSERT_EQ(faces.size(), 1U);
    EXPECT_EQ((faces[0] & photo_box), faces[0]);
    EXPECT_GT(faces[0].width, photo_box.width / 2);

    faces.clear();
    ASSERT_EQ(detect_faces(page, faces, 100), 0);
    EXPECT_TRUE(faces.empty());
}

/// A plain 1200 x 1600 page with one portrait, whose face the cascades find.
cv::Mat page_with_a_portrait()
{
    cv::Mat page(1600, 1200, CV_8UC3, cv::Scalar::all(235));
    const cv::Rect photo_box(300, 400, 560, 728);
    drawn_portrait(photo_box.width, {200, 190, 180}).copyTo(page(photo_box));
    return page;
}

TEST(Faces, CallsAtOnceFindWhatOneFindsAlone)
{
    // The service's connections share the one cascade.
    const cv::Mat page = page_with_a_portrait();
    std::vector<cv::Rect> alone;
    ASSERT_EQ(detect_faces(page, alone, 80), 0);
    ASSERT_EQ(alone.size(), 1U);
    constexpr int kCalls = 4;
    std::vector<std::vector<cv::Rect>> found(kCalls);
    std::vector<int> results(kCalls, -2);
    {
        std::vector<std::jthread> calls;
        for (int i = 0; i < kCalls; ++i)
            calls.emplace_back([&, i] { results[i] = detect_faces(page, found[i], 80); });
    }
    for (int i = 0; i < kCalls; ++i) {
        EXPECT_EQ(results[i], 0) << i;
        EXPECT_EQ(found[i], alone) << i;
    }
}

TEST(Faces, AHeadRolledPastTheCascadesToleranceIsFoundEitherWay)
{
    // Turned by 18 degrees the drawn head is no face to the cascade looking at the page upright.
    for (const double roll : {-18.0, 18.0}) {
        cv::Mat upright(2400, 1800, CV_8UC3, cv::Scalar::all(235));
        const cv::Rect photo_box(600, 800, 560, 728);
        drawn_portrait(photo_box.width, {200, 190, 180}).copyTo(upright(photo_box));
        const cv::Point2f centre((photo_box.tl() + photo_box.br()) / 2);
        cv::Mat page;
        cv::warpAffine(upright, page, cv::getRotationMatrix2D(centre, roll, 1), upright.size(), cv::INTER_LINEAR,
                       cv::BORDER_CONSTANT, cv::Scalar::all(235));
        std::vector<cv::Rect> faces;
        ASSERT_EQ(detect_faces(page, faces, 80), 0);
        ASSERT_EQ(faces.size(), 1U) << roll;
        EXPECT_TRUE(photo_box.contains((faces[0].tl() + faces[0].br()) / 2)) << roll;
    }
}

TEST(Faces, ConfidenceGrowsWithTheLastStagesMarginWithinZeroToAHundred)
{
    EXPECT_EQ(face_confidence(-3, 1.2), 0);
    EXPECT_EQ(face_confidence(0, 1.2), 0);
    EXPECT_EQ(face_confidence(1.2, 1.2), 80);
    EXPECT_EQ(face_confidence(2, 2), 80);
    EXPECT_LT(face_confidence(1.9, 2), 80);
    int previous = 0;
    for (const double margin : {0.3, 1.0, 2.0, 3.0, 6.0}) {
        const int confidence = face_confidence(margin, 1.2);
        EXPECT_GT(confidence, previous) << margin;
        EXPECT_LE(confidence, 100);
        previous = confidence;
    }
}

TEST(PortraitWindow, StaysInsideThePageAndAroundTheFace)
{
    EXPECT_EQ(person_icon_window(800, 300, 100), cv::Range(0, 800));
    EXPECT_EQ(person_icon_window(600, 500, 80), cv::Range(0, 600));
    // A 3000-pixel side, faces of 100 pixels centred at 300, 1500 and 2900.
    EXPECT_EQ(person_icon_window(3000, 250, 100), cv::Range(0, 800));
    EXPECT_EQ(person_icon_window(3000, 1450, 100), cv::Range(1100, 1900));
    EXPECT_EQ(person_icon_window(3000, 2850, 100), cv::Range(2199, 2999));
}

TEST(PortraitBox, IsCutToThePageAndTheInvertedWeakAndOffPageOnesCountForNone)
{
    // An 800 x 800 window whose left 100 columns lie past the page's right edge; the face is centred at (1500, 400).
    const cv::Rect window(1000, 0, 800, 800);
    const cv::Size page(1700, 1200);
    const cv::Point face(1500, 400);
    const auto box_of = [&](std::initializer_list<float> values) {
        cv::Mat1f rows(static_cast<int>(values.size() / 7), 7);
        std::copy(values.begin(), values.end(), rows.begin());
        return portrait_box(rows, window, page, face);
    };
    struct Case {
        const char* what;
        std::initializer_list<float> rows;
        cv::Rect box;
    };
    const Case cases[] = {
        {"reaches past the page", {0, 1, 0.9f, 0.5f, 0.25f, 1.25f, 0.75f}, {1400, 200, 300, 400}},
        {"inverted", {0, 1, 0.9f, 0.75f, 0.25f, 0.5f, 0.75f}, {}},
        {"off the page", {0, 1, 0.9f, 0.9f, 0.25f, 1.2f, 0.75f}, {}},
        {"at the bar", {0, 1, 0.5f, 0.25f, 0.25f, 0.75f, 0.75f}, {}},
        {"no rows", {}, {}},
        {"the face's own before a more confident one",
         {0, 1, 0.99f, 0, 0, 0.25f, 0.25f, 0, 1, 0.6f, 0.25f, 0.25f, 0.75f, 0.75f, 0, 1, 0.7f, 0.75f, 0.5f, 0.5f, 0.6f},
         {1200, 200, 400, 400}},
        {"else the most confident",
         {0, 1, 0.6f, 0, 0, 0.25f, 0.25f, 0, 1, 0.8f, 0, 0.75f, 0.25f, 1},
         {1000, 600, 200, 200}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(box_of(c.rows), c.box) << c.what;
}

/// A portrait-box network that answers `row` for every window: the window's mean, then a 1 x 1 convolution whose
/// weights are 0 and whose bias is the row.
cv::dnn::Net network_answering(const std::array<float, 7>& row)
{
    cv::dnn::Net net;
    cv::dnn::LayerParams mean;
    mean.set("pool", "ave");
    mean.set("global_pooling", true);
    net.addLayerToPrev("mean", "Pooling", mean);
    cv::dnn::LayerParams answer;
    answer.set("kernel_size", 1);
    answer.set("num_output", static_cast<int>(row.size()));
    answer.set("bias_term", true);
    const int weights_shape[] = {static_cast<int>(row.size()), 3, 1, 1};
    const cv::Mat bias = cv::Mat1f(1, static_cast<int>(row.size()), const_cast<float*>(row.data())).clone();
    answer.blobs = {cv::Mat(4, weights_shape, CV_32F, cv::Scalar(0)), bias};
    net.addLayerToPrev("answer", "Convolution", answer);
    return net;
}

TEST(PersonIcons, EachFaceAddsOneBoxEmptyWhenItsWindowShowsNoPortrait)
{
    cv::dnn::Net unsure = network_answering({0, 1, 0.4f, 0.25f, 0.25f, 0.75f, 0.75f});
    cv::dnn::Net sure = network_answering({0, 1, 0.9f, 0.25f, 0.25f, 0.75f, 0.75f});
    const cv::Mat page = page_with_a_portrait();
    std::vector<cv::Rect> faces;
    ASSERT_EQ(detect_faces(page, faces, 80), 0);
    ASSERT_EQ(faces.size(), 1U);
    const cv::Range columns = person_icon_window(page.cols, faces[0].x, faces[0].width);
    const cv::Range rows = person_icon_window(page.rows, faces[0].y, faces[0].height);

    // The list is appended to, and keeps one entry per face, so that a box can be told to which face it belongs.
    const cv::Rect earlier(1, 2, 3, 4);
    std::vector<cv::Rect> icons{earlier};
    ASSERT_EQ(detect_person_icons(page, unsure, icons), 0);
    EXPECT_EQ(icons, (std::vector<cv::Rect>{earlier, cv::Rect()}));

    icons.clear();
    ASSERT_EQ(detect_person_icons(page, sure, icons), 0);
    EXPECT_EQ(icons, (std::vector<cv::Rect>{{columns.start + 200, rows.start + 200, 400, 400}}));
}

TEST(IdentityPhoto, ThePersonStaysAndTheWhiteAroundBecomesTransparent)
{
    cv::Mat photo = drawn_portrait(300, cv::Scalar::all(255));
    cv::Mat person;
    idcard_icon_segmentation(photo, person);
    ASSERT_EQ(person.type(), CV_8UC4);
    ASSERT_EQ(person.size(), photo.size());
    cv::Mat alpha;
    cv::extractChannel(person, alpha, 3);
    EXPECT_EQ(cv::countNonZero(alpha(cv::Rect(0, 0, 40, 40))), 0);
    EXPECT_EQ(cv::countNonZero(alpha(cv::Rect(photo.cols - 40, 0, 40, 40))), 0);
    const cv::Rect face(110, 150, 80, 100);
    EXPECT_EQ(cv::countNonZero(alpha(face) != 255), 0);
    cv::Mat colours;
    cv::cvtColor(person, colours, cv::COLOR_BGRA2BGR);
    EXPECT_EQ(cv::norm(colours, photo, cv::NORM_INF), 0);

    _InputDataInfo info{.width = photo.cols, .height = photo.rows, .bgr_order = true};
    unsigned char* buffer = nullptr;
    idcard_icon_segmentation(photo.data, buffer, info);
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(cv::Vec3i(info.width, info.height, info.out_channels), cv::Vec3i(photo.cols, photo.rows, 4));
    EXPECT_EQ(cv::norm(cv::Mat(person.size(), CV_8UC4, buffer), person, cv::NORM_INF), 0);
    release_img_data_buffer(buffer);
}

TEST(IdentityPhoto, APhotoIsCutAlikeWhateverRanBefore)
{
    // The cut's colour models start from random centres; another call's use of the thread's random numbers must not
    // move the person's outline.
    cv::Mat photo = drawn_portrait(300, cv::Scalar::all(255));
    cv::ellipse(photo, {150, 250}, {20, 12}, 0, 0, 360, {60, 90, 130}, cv::FILLED);
    cv::Mat first;
    idcard_icon_segmentation(photo, first);
    for (const std::uint64_t state : {1ULL, 12345ULL, 0xdeadbeefULL}) {
        cv::theRNG().state = state;
        cv::Mat again;
        idcard_icon_segmentation(photo, again);
        EXPECT_EQ(cv::norm(again, first, cv::NORM_INF), 0) << state;
    }
}

TEST(IdentityPhoto, APhotoWithoutWhiteOrAllWhiteHasNothingToLearnFrom)
{
    for (const int grey : {255, 200}) {
        cv::Mat photo(120, 90, CV_8UC3, cv::Scalar::all(grey));
        cv::Mat person;
        const SKCV_Exception failure = failure_of([&] { idcard_icon_segmentation(photo, person); });
        EXPECT_EQ(failure.code, -215) << grey;
        EXPECT_EQ(failure.extern_function, "idcard_icon_segmentation mat interface");
        EXPECT_TRUE(person.empty());
    }
}

} // namespace
} // namespace skcv
