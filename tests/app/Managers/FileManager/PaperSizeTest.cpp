#include "app/Managers/FileManager/PaperSize.h"

#include <gtest/gtest.h>

namespace skrim {
namespace {

TEST(PaperSize, EachCodeHasItsSizeInMillimetresAndInPoints)
{
    // Portrait: millimetres, then points.
    const struct {
        QSize millimetres, points;
    } table[] = {
        {{297, 420}, {842, 1191}},  {{210, 297}, {595, 842}},  {{148, 210}, {420, 595}},  {{105, 148}, {298, 420}},
        {{353, 500}, {1001, 1417}}, {{250, 353}, {709, 1001}}, {{176, 250}, {499, 709}},  {{125, 176}, {354, 499}},
        {{105, 241}, {298, 683}},   {{120, 235}, {340, 666}},  {{110, 220}, {312, 624}},  {{182, 257}, {516, 729}},
        {{197, 273}, {558, 774}},   {{330, 483}, {935, 1369}}, {{279, 432}, {791, 1225}}, {{305, 457}, {865, 1295}},
        {{216, 279}, {612, 791}},   {{216, 356}, {612, 1009}}, {{89, 127}, {252, 360}},   {{102, 152}, {289, 431}},
        {{127, 178}, {360, 505}},   {{152, 203}, {431, 575}},
    };
    for (int code = 1; code <= 22; ++code) {
        const auto paper = PaperSize(code);
        const auto& expected = table[code - 1];
        EXPECT_EQ(getPhysicalSize(paper, PaperOrientation::Portrait), expected.millimetres) << code;
        EXPECT_EQ(PDFPaperPixels(paper, PaperOrientation::Portrait), expected.points) << code;
        EXPECT_EQ(getPhysicalSize(paper, PaperOrientation::Landscape), expected.millimetres.transposed()) << code;
        EXPECT_EQ(PDFPaperPixels(paper, PaperOrientation::Landscape), expected.points.transposed()) << code;
    }
}

TEST(PaperSize, NoPaperAnUnknownCodeOrOrientationIsNoSize)
{
    for (const auto& [paper, orientation] :
         {std::pair(PaperSize(0), PaperOrientation::Portrait), std::pair(PaperSize(23), PaperOrientation::Portrait),
          std::pair(PaperSize::A4, PaperOrientation(2))}) {
        EXPECT_EQ(getPhysicalSize(paper, orientation), QSize(0, 0));
        EXPECT_EQ(PDFPaperPixels(paper, orientation), QSize(0, 0));
    }
    EXPECT_EQ(paperSizeInPixels(PaperSize::A4, PaperOrientation::Landscape, 300), QSize(3507, 2480));
}

} // namespace
} // namespace skrim
