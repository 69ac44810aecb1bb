#include "image_service/engine/SpreadSplit.h"

#include "image_service/engine/Attempt.h"
#include "image_service/engine/ImageFiles.h"
#include "protocol/RastraProtocol.h"
#include "skcv_scan/api_v2/skcv_optional.h"

#include <array>

namespace skrim::engine {

FacingPages splitAt(const cv::Mat& spread, int column)
{
    if (column <= 0 || column >= spread.cols)
        column = spread.cols / 2;
    return {spread.colRange(0, column), spread.colRange(column, spread.cols)};
}

bool straighten(FacingPages& pages)
{
    constexpr float kMaxAngleDeg = 5;
    constexpr int kReplicateBorder = 1;
    std::array sides{pages.left, pages.right};
    std::array<float, 2> angles{};
    std::array<std::exception_ptr, 2> failures;
    const bool done = attempt("cannot straighten the pages", [&] {
        skcv::deskew_pages_by_text_line(sides, angles, failures, kMaxAngleDeg, kReplicateBorder, 0);
    });
    pages = {sides[0], sides[1]};
    bool straight = done;
    for (const std::exception_ptr& failure : failures)
        straight = attempt("cannot straighten a page",
                           [&] {
                               if (failure)
                                   std::rethrow_exception(failure);
                           }) &&
                   straight;
    if (straight)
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
