#include "skcv_scan/base/parallel.h"

#include <opencv2/core/parallel/parallel_backend.hpp>

#include <algorithm>
#include <cmath>
#include <exception>
#include <mutex>
#include <vector>

namespace skcv {
namespace {

std::shared_ptr<cv::parallel::ParallelForAPI>& installed_pool()
{
    static std::shared_ptr<cv::parallel::ParallelForAPI> pool;
    return pool;
}

/// One loop's stripes as OpenCV cuts them: stripe s covers the rows from s * length / stripes, rounded, to the next.
/// Each stripe starts from the caller's random state, and the caller's state moves on if a stripe drew from it, as in
/// OpenCV, so that a loop body gives the same results on either road.
struct Stripes {
    Stripes(const cv::Range& range, const std::function<void(const cv::Range&)>& body, double stripes)
        : whole(range), body(body), random(cv::theRNG())
    {
        const double length = range.end - range.start;
        count = static_cast<int>(std::lround(stripes <= 0 ? length : std::min(std::max(stripes, 1.), length)));
    }

    [[nodiscard]] cv::Range rows_of(int first, int end) const
    {
        const auto at = [&](int stripe) {
            if (stripe >= count)
                return whole.end;
            const auto length = static_cast<std::int64_t>(whole.end - whole.start);
            return static_cast<int>(whole.start + (stripe * length + count / 2) / count);
        };
        return {at(first), at(end)};
    }

    static void run(int first, int end, void* data)
    {
        auto& self = *static_cast<Stripes*>(data);
        cv::theRNG() = self.random;
        self.body(self.rows_of(first, end));
        if (!(cv::theRNG() == self.random)) {
            const std::scoped_lock lock(self.mutex);
            self.random_drawn = true;
        }
    }

    cv::Range whole;
    const std::function<void(const cv::Range&)>& body;
    cv::RNG random;
    int count = 0;
    std::mutex mutex;
    bool random_drawn = false;
};

} // namespace

void run_loops_on(std::shared_ptr<cv::parallel::ParallelForAPI> pool)
{
    installed_pool() = std::move(pool);
}

double stripes_for_each(int count)
{
    // Enough to even out calls of unequal work, and threads that join a loop late.
    constexpr int kStripesPerThread = 4;
    const std::shared_ptr<cv::parallel::ParallelForAPI>& pool = installed_pool();
    const int threads = pool ? pool->getNumThreads() : cv::getNumThreads();
    return std::min(count, kStripesPerThread * std::max(threads, 1));
}

void parallel_for(const cv::Range& range, const std::function<void(const cv::Range&)>& body, double stripes)
{
    const std::shared_ptr<cv::parallel::ParallelForAPI>& pool = installed_pool();
    if (!pool) {
        cv::parallel_for_(range, body, stripes);
        return;
    }
    if (range.end - range.start <= 0)
        return;
    Stripes loop(range, body, stripes);
    if (range.end - range.start == 1 || loop.count <= 1 || pool->getNumThreads() <= 1) {
        body(range);
        return;
    }
    pool->parallel_for(loop.count, &Stripes::run, &loop);
    if (loop.random_drawn) {
        cv::theRNG() = loop.random;
        cv::theRNG().next();
    }
}

cv::Mat in_rows_near(const cv::Mat& source, const cv::Mat& support, int reach,
                     const std::function<cv::Mat(const cv::Mat&)>& filter)
{
    CV_Assert(support.type() == CV_8UC1 && support.rows == source.rows && reach >= 0);
    std::vector<bool> wanted(source.rows);
    for (int y = 0; y < support.rows; ++y) {
        if (cv::countNonZero(support.row(y)) > 0)
            std::fill(wanted.begin() + std::max(y - reach, 0), wanted.begin() + std::min(y + reach + 1, source.rows),
                      true);
    }
    cv::Mat result = cv::Mat::zeros(source.size(), source.type());
    for (int start = 0; start < source.rows;) {
        if (!wanted[start]) {
            ++start;
            continue;
        }
        int end = start;
        while (end < source.rows && wanted[end])
            ++end;
        const cv::Range read(std::max(start - reach, 0), std::min(end + reach, source.rows));
        const cv::Mat filtered = filter(source.rowRange(read));
        CV_Assert(filtered.size() == cv::Size(source.cols, read.size()) && filtered.type() == source.type());
        filtered.rowRange(start - read.start, end - read.start).copyTo(result.rowRange(start, end));
        start = end;
    }
    return result;
}

} // namespace skcv
