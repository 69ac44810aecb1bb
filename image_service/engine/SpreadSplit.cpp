#include "image_service/engine/SpreadSplit.h"

#include "image_service/engine/Attempt.h"
#include "image_service/engine/ImageFiles.h"
#include "protocol/RastraProtocol.h"
#include "skcv_scan/api_v2/skcv_optional.h"

#include <array>

namespace skrim::engine {
namespace {

void logSplitFailure(const FacingPages& pages)
{
    logError("L col %d", pages.left.cols);
    logError("L row %d", pages.left.rows);
    logError("R col %d", pages.right.cols);
    logError("R row %d", pages.right.rows);
    logError("倾斜矫正失败");
}

bool writePages(const FacingPages& pages, const QString& outputL, const QString& outputR)
{
    ImageWriter writer;
    writer.write(outputL, pages.left);
    writer.write(outputR, pages.right);
    return writer.finish();
}

} // namespace

FacingPages splitAt(const cv::Mat& spread, int column)
{
    if (column <= 0 || column >= spread.cols)
        column = spread.cols / 2;
    return {spread.colRange(0, column), spread.colRange(column, spread.cols)};
}

bool straighten(FacingPages& pages, const std::function<void(Side, const cv::Mat&)>& pageDone)
{
    constexpr float kMaxAngleDeg = 5;
    constexpr int kReplicateBorder = 1;
    std::array sides{pages.left, pages.right};
    std::array<float, 2> angles{};
    std::array<std::exception_ptr, 2> failures;
    const bool done = attempt("cannot straighten the pages", [&] {
        skcv::deskew_pages_by_text_line(sides, angles, failures, kMaxAngleDeg, kReplicateBorder, 0,
                                        [&](std::size_t page) {
                                            if (pageDone)
                                                pageDone(page == 0 ? Side::Left : Side::Right, sides[page]);
                                        });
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
    if (!straight)
        logSplitFailure(pages);
    return straight;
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
        // A page that could not be written is written once more, as a page that could not be straightened is.
        const bool written = writePages(pages, outputL, outputR);
        if (!written) {
            logSplitFailure(pages);
            (void)writePages(pages, outputL, outputR);
        }
        done = written && straight;
    });
    return done ? rastra::kDone : rastra::kEditFailed;
}

} // namespace skrim::engine
