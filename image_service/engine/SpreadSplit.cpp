#include "image_service/engine/SpreadSplit.h"

#include "image_service/engine/Attempt.h"
#include "image_service/engine/ImageFiles.h"
#include "protocol/RastraProtocol.h"
#include "skcv_scan/api_v2/skcv_optional.h"

namespace skrim::engine {
namespace {

bool deskew(cv::Mat& page)
{
    constexpr float kMaxAngleDeg = 5;
    constexpr int kReplicateBorder = 1;
    return attempt("cannot straighten a page",
                   [&] { std::ignore = skcv::deskew_page_by_text_line(page, kMaxAngleDeg, kReplicateBorder, 0, 0); });
}

} // namespace

FacingPages splitAt(const cv::Mat& spread, int column)
{
    if (column <= 0 || column >= spread.cols)
        column = spread.cols / 2;
    return {spread.colRange(0, column), spread.colRange(column, spread.cols)};
}

bool straighten(FacingPages& pages)
{
    auto right = std::async(std::launch::async, deskew, std::ref(pages.right));
    const bool leftIsStraight = deskew(pages.left);
    if (right.get() && leftIsStraight)
        return true;
    logError("L col %d", pages.left.cols);
    logError("L row %d", pages.left.rows);
    logError("R col %d", pages.right.cols);
    logError("R row %d", pages.right.rows);
    logError("倾斜矫正失败");
    return false;
}

int splitImg2Two(const QString& input, int middleLine, const QString& outputL, const QString& outputR)
{
    bool done = false;
    attempt("cannot split " + input, [&] {
        const cv::Mat spread = readImage(input);
        if (middleLine >= spread.cols)
            throw std::out_of_range("the right page would be empty");
        FacingPages pages = splitAt(spread, middleLine);
        const bool straight = straighten(pages);
        ImageWriter writer;
        writer.write(outputL, pages.left);
        writer.write(outputR, pages.right);
        done = writer.finish() && straight;
    });
    return done ? rastra::kDone : rastra::kEditFailed;
}

} // namespace skrim::engine
