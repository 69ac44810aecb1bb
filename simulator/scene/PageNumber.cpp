#include "simulator/scene/PageNumber.h"

#include "simulator/scene/Font.h"
#include "simulator/scene/Pages.h"

#include <opencv2/imgproc.hpp>

#include <map>

namespace skrim::sim {
namespace {

constexpr int kBaselineAboveFootPx = 110;
constexpr int kDigitGapPx = 8;
constexpr double kLeastLikeness = 0.7;
constexpr int kLeastDigitHeightPx = 7;
const cv::Size kComparedSize{20, 28};

const Font& numberFont()
{
    static const Font font("Liberation Sans:bold", 64);
    return font;
}

cv::Mat comparable(const cv::Mat& ink)
{
    cv::Mat scaled;
    cv::resize(ink, scaled, kComparedSize, 0, 0, cv::INTER_AREA);
    cv::GaussianBlur(scaled, scaled, {3, 3}, 0);
    return scaled;
}

std::optional<char> recogniseDigit(const cv::Mat& ink)
{
    if (ink.rows < kLeastDigitHeightPx || ink.cols > ink.rows || ink.cols * 3 < ink.rows)
        return std::nullopt;
    const cv::Mat seen = comparable(ink);
    std::optional<char> best;
    double bestLikeness = kLeastLikeness;
    for (char digit = '0'; digit <= '9'; ++digit) {
        const cv::Mat& shape = numberFont().shape(digit);
        cv::Mat1f likeness;
        cv::matchTemplate(seen, comparable(shape(cv::boundingRect(shape > 127))), likeness, cv::TM_CCOEFF_NORMED);
        if (likeness(0) > bestLikeness) {
            bestLikeness = likeness(0);
            best = digit;
        }
    }
    return best;
}

} // namespace

void printPageNumber(cv::Mat& page, int number, const cv::Scalar& ink)
{
    // Spaced out, so that the digits stay apart in a small or blurred copy.
    const std::string digits = std::to_string(number);
    const int pitch = numberFont().width("0") + kDigitGapPx;
    cv::Point origin((page.cols - pitch * int(digits.size())) / 2, page.rows - kBaselineAboveFootPx);
    for (const char& digit : digits) {
        numberFont().draw(page, {&digit, 1}, origin, ink);
        origin.x += pitch;
    }
}

std::optional<int> readPageNumber(const cv::Mat& page)
{
    const cv::Rect foot(page.cols * 3 / 10, page.rows * 7 / 10, page.cols * 4 / 10, page.rows * 3 / 10);
    if (foot.empty())
        return std::nullopt;
    cv::Mat ink = page(foot).clone();
    if (ink.channels() == 3)
        cv::cvtColor(ink, ink, cv::COLOR_BGR2GRAY);
    cv::threshold(ink, ink, 0, 255, cv::THRESH_BINARY_INV | cv::THRESH_OTSU);

    cv::Mat labels, centres;
    cv::Mat1i stats;
    const int count = cv::connectedComponentsWithStats(ink, labels, stats, centres);
    std::vector<std::pair<cv::Rect, char>> digits;
    cv::Rect lowest;
    for (int label = 1; label < count; ++label) {
        const cv::Rect box(stats(label, 0), stats(label, 1), stats(label, 2), stats(label, 3));
        if (box.height * 120 < page.rows)
            continue;
        if (const auto digit = recogniseDigit(labels(box) == label)) {
            digits.emplace_back(box, *digit);
            lowest = box.br().y > lowest.br().y ? box : lowest;
        }
    }

    // Some letters of the text above look like digits; the number is the lowest line, and a short one.
    std::map<int, char> byColumn;
    for (const auto& [box, digit] : digits) {
        if (box.br().y > lowest.y + lowest.height / 2)
            byColumn[box.x] = digit;
    }
    if (byColumn.empty() || byColumn.size() > 6)
        return std::nullopt;
    int number = 0;
    for (const auto& [column, digit] : byColumn)
        number = number * 10 + (digit - '0');
    return number;
}

} // namespace skrim::sim
