#include "image_service/engine/PageDispatcher.h"

#include "image_service/engine/Attempt.h"
#include "image_service/engine/ColorStep.h"
#include "image_service/engine/Flattening.h"
#include "image_service/engine/ImageEdits.h"
#include "image_service/engine/ImageFiles.h"
#include "image_service/engine/PageCut.h"
#include "image_service/engine/SpreadSplit.h"
#include "platform/SafeFile.h"
#include "skcv_scan/api_v2/skcv_optional.h"

#include <opencv2/imgproc.hpp>

#include <array>
#include <future>
#include <set>

namespace skrim::engine {
namespace {

/// These scanners have no lasers.
bool flattensByEdges(int appType)
{
    return appType == 2 || appType == 5;
}

/// A three-channel copy of the page with the dark background around it filled; as it was if that fails.
cv::Mat filledBackground(const cv::Mat& page)
{
    cv::Mat filled;
    if (page.channels() == 1)
        cv::cvtColor(page, filled, cv::COLOR_GRAY2BGR);
    else
        filled = page.clone();
    attempt("cannot fill the background", [&] { skcv::page_filling_black_background(filled, filled); });
    return filled;
}

class PageRoad {
public:
    PageRoad(EngineColor color, SkrimPageParam& param)
        : param_(param), colorStep_(getSKCVColorMode(color, param), kDefaultFilterLevel)
    {
    }

    void cut(int appType, bool isMultpleRect) { finishPage(segmentQTVManual(param_, appType, isMultpleRect)); }

    /// Without a crop there is no page: the reply then tells of its failure.
    void clip()
    {
        if (const cv::Mat page = imageClip(readImage(param_.originalImage), param_.selectRect, param_.originalImage);
            !page.empty())
            finishPage(page);
    }

    void copy()
    {
        const cv::Mat still = readImage(param_.originalImage);
        if (const Status copied = copyFile(param_.originalImage, param_.pageProcessOut, IfExists::Replace); !copied)
            logError("cannot copy the still: %@", copied.reason());
        writer_.write(param_.colorModeOut, colorStep_.filteredOrUnchanged(still));
    }

    void flattenByLaser()
    {
        // What the editor reads if the still turns out to be unreadable.
        if (param_.isAssist)
            param_.lineModel.middleLine = 0;
        const Spread spread = param_.isAssist ? processByManualUnfold(param_) : processByAutoUnfold(param_);
        if (param_.isAssist)
            param_.lineModel.middleLine = spread.middleLine;
        if (!param_.cutPage)
            return finishPage(spread.image);

        writer_.write(param_.pageProcessOut, spread.image);
        FacingPages pages = splitAt(spread.image, spread.middleLine);
        if (!eachPageFileNamedOnce()) {
            straighten(pages);
            return finishPages(pages);
        }
        // Each page is written and filtered as soon as it is straight, on the thread that straightened it, while the
        // other page is still at work; a page that the straightening did not hand over is finished after it.
        std::array<bool, 2> finished{};
        straighten(pages, [&](Side side, const cv::Mat& page) { finished[int(side)] = finishSide(side, page); });
        if (!finished[int(Side::Left)])
            finishSide(Side::Left, pages.left);
        if (!finished[int(Side::Right)])
            finishSide(Side::Right, pages.right);
    }

    void flattenByEdges()
    {
        const Spread spread = foldWithPageParam(param_);
        const bool repair = param_.isRepair && spread.flattened;
        if (!param_.cutPage)
            return finishPage(repair ? filledBackground(spread.image) : spread.image);
        FacingPages pages = splitAt(spread.image, spread.middleLine);
        if (repair) {
            pages.left = filledBackground(pages.left);
            pages.right = filledBackground(pages.right);
        }
        if (spread.flattened)
            straighten(pages);
        finishPages(pages);
    }

private:
    /// The filtered page is the job's last file, and nothing else is left to do while it is encoded.
    void finishPage(const cv::Mat& page)
    {
        writer_.write(param_.pageProcessOut, page);
        writer_.write(param_.colorModeOut, colorStep_.filteredOrUnchanged(page), Encoding::InBands);
    }

    /// Then the files of one page may be written in any order against the other's.
    bool eachPageFileNamedOnce() const
    {
        const std::array paths{param_.pageProcessOut1, param_.pageProcessOut2, param_.colorModeOut1,
                               param_.colorModeOut2};
        return std::set(paths.begin(), paths.end()).size() == paths.size();
    }

    /// The page's files, unfiltered and filtered; false if a write could not even be started. Does not throw.
    bool finishSide(Side side, const cv::Mat& page)
    {
        const bool left = side == Side::Left;
        return attempt("cannot finish a page", [&] {
            writer_.write(left ? param_.pageProcessOut1 : param_.pageProcessOut2, page);
            writer_.write(left ? param_.colorModeOut1 : param_.colorModeOut2, colorStep_.filteredOrUnchanged(page),
                          Encoding::InBandsBesideTwoOthers);
        });
    }

    void finishPages(const FacingPages& pages)
    {
        // Side by side: the library's loops of both filters share the pool, and only OpenCV's own calls take turns. The
        // left page's file is written while the right one is still filtered. The unfiltered pages are written after
        // both filters, beside the right page's filtered file: written first, they took cores from the filters, and
        // that file was then encoded at the end with the other cores idle. A file named twice holds what it held
        // before, the filtered page. Nothing else is left to do, so the last three files, and the left page's filtered
        // one that ends with them, are encoded in bands.
        constexpr Encoding kLast = Encoding::InBandsBesideTwoOthers;
        std::future<cv::Mat> filteringRight =
            std::async(std::launch::async, [&] { return colorStep_.filteredOrUnchanged(pages.right); });
        const cv::Mat left = colorStep_.filteredOrUnchanged(pages.left);
        const bool leftNamedOnce =
            param_.colorModeOut1 != param_.pageProcessOut1 && param_.colorModeOut1 != param_.pageProcessOut2;
        if (leftNamedOnce)
            writer_.write(param_.colorModeOut1, left, kLast);
        const cv::Mat right = filteringRight.get();
        writer_.write(param_.pageProcessOut1, pages.left, kLast);
        writer_.write(param_.pageProcessOut2, pages.right, kLast);
        if (!leftNamedOnce)
            writer_.write(param_.colorModeOut1, left, kLast);
        writer_.write(param_.colorModeOut2, right, kLast);
    }

    SkrimPageParam& param_;
    ColorStep colorStep_;
    ImageWriter writer_;
};

} // namespace

void pageAppType(int appType, bool isMultpleRect, EngineProcess process, EngineColor color, SkrimPageParam& param)
{
    PageRoad road(color, param);
    attempt(process == EngineProcess::Cut ? "单页处理异常" : "the page job failed", [&] {
        switch (process) {
        case EngineProcess::Cut:
            return road.cut(appType, isMultpleRect);
        case EngineProcess::Flatten:
            return flattensByEdges(appType) ? road.flattenByEdges() : road.flattenByLaser();
        case EngineProcess::Clip:
            return road.clip();
        case EngineProcess::Copy:
            return road.copy();
        }
    });
}

} // namespace skrim::engine
