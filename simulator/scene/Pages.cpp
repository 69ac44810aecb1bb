#include "simulator/scene/Pages.h"

#include "simulator/scene/Font.h"
#include "simulator/scene/PageNumber.h"
#include "simulator/scene/Prose.h"

#include <opencv2/imgproc.hpp>

#include <array>
#include <cmath>
#include <span>

namespace skrim::sim {
namespace {

const cv::Scalar kPaper{228, 236, 240};
const cv::Scalar kInk{38, 34, 32};
const cv::Scalar kStampInk{55, 45, 205};
const cv::Scalar kAccent{130, 80, 30};

constexpr int kLeftPx = 225;
constexpr int kRightPx = 1425;
constexpr int kTextWidthPx = kRightPx - kLeftPx;
constexpr int kMiddlePx = (kLeftPx + kRightPx) / 2;
constexpr int kRunningHeadPx = 165;
constexpr int kFirstBaselinePx = 280;
constexpr int kLastBaselinePx = 2020;
constexpr int kLinePitchPx = 56;
constexpr int kIndentPx = 56;

struct Fonts {
    Font body{"Liberation Serif", 41};
    Font heading{"Liberation Serif:bold", 76};
    Font small{"Liberation Sans", 30};
    Font label{"Liberation Sans:bold", 34};
};

const Fonts& fonts()
{
    static const Fonts loaded;
    return loaded;
}

/// Sailing boats under an evening sky.
void paintEstuary(cv::Mat picture, cv::RNG& random)
{
    const int horizon = picture.rows * 3 / 5;
    for (int y = 0; y < picture.rows; ++y) {
        const double t = y < horizon ? double(y) / horizon : double(y - horizon) / (picture.rows - horizon);
        picture.row(y) = y < horizon ? cv::Scalar(205, 150, 95) * (1 - t) + cv::Scalar(160, 200, 235) * t
                                     : cv::Scalar(170, 140, 85) * (1 - t) + cv::Scalar(115, 80, 40) * t;
    }
    cv::circle(picture, {random.uniform(150, picture.cols - 150), horizon / 2}, 48, {120, 215, 250}, -1, cv::LINE_AA);
    for (int ridge = 0; ridge < 2; ++ridge) {
        const double phase = random.uniform(0.0, 6.0);
        std::vector<cv::Point> hills{{picture.cols, horizon}, {0, horizon}};
        for (int x = 0; x <= picture.cols; x += 6) {
            const double height = 75 - 35 * ridge + 28 * std::sin(x / 170.0 + phase) + 7 * std::sin(x / 41.0 + phase);
            hills.emplace_back(x, horizon - cvRound(height));
        }
        cv::fillPoly(picture, hills, ridge == 0 ? cv::Scalar(125, 135, 100) : cv::Scalar(70, 120, 70), cv::LINE_AA);
    }
    for (int ripple = 0; ripple < 160; ++ripple) {
        const cv::Point at(random.uniform(0, picture.cols), random.uniform(horizon + 6, picture.rows));
        cv::line(picture, at, at + cv::Point(random.uniform(10, 50), 0), {185, 160, 115}, 1, cv::LINE_AA);
    }
    for (int boat = 0; boat < 3; ++boat) {
        const cv::Point at(200 + boat * 370 + random.uniform(-80, 80), horizon + random.uniform(60, 170));
        const std::vector hull{at + cv::Point(-60, 0), at + cv::Point(65, 0), at + cv::Point(40, 24),
                               at + cv::Point(-45, 24)};
        const std::vector sail{at + cv::Point(-45, -8), at + cv::Point(15, -150), at + cv::Point(50, -8)};
        cv::fillConvexPoly(picture, hull, {35, 50, 85}, cv::LINE_AA);
        cv::fillConvexPoly(picture, sail, {215, 228, 235}, cv::LINE_AA);
    }
}

/// Sets one page from the top downwards.
class Compositor {
public:
    explicit Compositor(int number) : m_number(number), m_random(0x9E3779B97F4A7C15ULL * unsigned(number + 1))
    {
        m_page.picture = renderBlankPage();
        fonts().small.drawCentred(m_page.picture, kBookTitle, {kMiddlePx, kRunningHeadPx}, kInk);
        rule(kRunningHeadPx + 24);
        printPageNumber(m_page.picture, number, kInk);
    }

    void heading()
    {
        m_page.lines.emplace_back(headingOfPage(m_number));
        fonts().heading.draw(m_page.picture, m_page.lines.back(), {kLeftPx, m_baseline + 50}, kInk);
        m_baseline += 150;
    }

    void textDownTo(int lastBaseline)
    {
        while (m_baseline <= lastBaseline) {
            const auto paragraph = nextParagraph(m_random);
            std::span<const std::string> words = paragraph;
            for (int left = kLeftPx + kIndentPx; !words.empty() && m_baseline <= lastBaseline; left = kLeftPx)
                words = words.subspan(line(words, left));
        }
    }

    void table()
    {
        constexpr std::array kColumns{"Station", "High water", "Depth", "Vessels"};
        constexpr std::array kStations{"Old Mill", "Ferry Stairs", "North Quay", "Outer Buoy"};
        constexpr int kRowPx = 66;
        constexpr int kColumnPx = kTextWidthPx / int(kColumns.size());
        const int top = m_baseline - 10;
        for (int row = 0; row <= int(kStations.size()); ++row) {
            const std::array<std::string, 4> values{
                row > 0 ? kStations[row - 1] : "", cv::format("%02d:%02d", 5 + row, m_random.uniform(0, 60)),
                cv::format("%.1f m", m_random.uniform(1.0, 9.0)), std::to_string(m_random.uniform(3, 90))};
            for (int column = 0; column < int(kColumns.size()); ++column) {
                const cv::Rect cell(kLeftPx + column * kColumnPx, top + row * kRowPx, kColumnPx + 1, kRowPx + 1);
                cv::rectangle(m_page.picture, cell, kInk, 2);
                const Font& font = row == 0 ? fonts().label : fonts().body;
                font.draw(m_page.picture, row == 0 ? kColumns[column] : values[column], cell.tl() + cv::Point(20, 46),
                          kInk);
            }
        }
        m_baseline = top + kRowPx * int(kStations.size() + 1) + 90;
    }

    void picture()
    {
        const cv::Rect area(kLeftPx, m_baseline - 10, kTextWidthPx, 520);
        paintEstuary(m_page.picture(area), m_random);
        fonts().small.drawCentred(m_page.picture, "The estuary at evening, seen from the sea wall",
                                  {kMiddlePx, area.br().y + 48}, kInk);
        m_baseline = area.br().y + 130;
    }

    void stamp()
    {
        constexpr int kRadiusPx = 125;
        const cv::Point centre(kRadiusPx + 5, kRadiusPx + 5);
        cv::Mat print(centre.y * 2, centre.x * 2, CV_8UC3, cv::Scalar::all(255));
        cv::circle(print, centre, kRadiusPx - 3, kStampInk, 7, cv::LINE_AA);
        cv::circle(print, centre, kRadiusPx - 17, kStampInk, 2, cv::LINE_AA);
        fonts().label.drawCentred(print, "HARBOUR", centre + cv::Point(0, -10), kStampInk);
        fonts().label.drawCentred(print, "LIBRARY", centre + cv::Point(0, 34), kStampInk);
        cv::warpAffine(print, print, cv::getRotationMatrix2D(centre, 14, 1), print.size(), cv::INTER_LINEAR,
                       cv::BORDER_REPLICATE);
        cv::Mat paper = m_page.picture(cv::Rect({kRightPx - print.cols, m_baseline - 50}, print.size()));
        cv::multiply(paper, print, paper, 1 / 255.0);
    }

    Page finish() { return std::move(m_page); }

private:
    void rule(int y) { cv::line(m_page.picture, {kLeftPx, y}, {kRightPx, y}, kInk, 2); }

    /// Sets as many words as fit, justified unless they end the paragraph, and says how many.
    size_t line(std::span<const std::string> words, int left)
    {
        const Font& font = fonts().body;
        const int space = font.width(" ");
        size_t count = 0;
        int inkWidth = 0;
        while (count < words.size() && left + inkWidth + int(count) * space + font.width(words[count]) <= kRightPx)
            inkWidth += font.width(words[count++]);

        const double gap = count == words.size() ? space : double(kRightPx - left - inkWidth) / double(count - 1);
        std::string& text = m_page.lines.emplace_back();
        double x = left;
        for (const std::string& word : words.first(count)) {
            font.draw(m_page.picture, word, {cvRound(x), m_baseline}, kInk);
            x += font.width(word) + gap;
            text += (text.empty() ? "" : " ") + word;
        }
        m_baseline += kLinePitchPx;
        return count;
    }

    int m_number;
    cv::RNG m_random;
    Page m_page;
    int m_baseline = kFirstBaselinePx;
};

} // namespace

Page renderPage(int number)
{
    Compositor page(number);
    switch (number % 4) {
    case 1:
        page.heading();
        page.textDownTo(kLastBaselinePx);
        break;
    case 2:
        page.heading();
        page.textDownTo(1050);
        page.table();
        page.textDownTo(kLastBaselinePx);
        break;
    case 3:
        page.textDownTo(680);
        page.picture();
        page.textDownTo(kLastBaselinePx - 190);
        page.stamp();
        break;
    default:
        page.textDownTo(kLastBaselinePx);
    }
    return page.finish();
}

cv::Mat renderBlankPage()
{
    return {kPageSize, CV_8UC3, kPaper};
}

cv::Mat renderCard(int number)
{
    constexpr std::array kNames{"Ada Marsh", "Tom Weir", "Ines Ford", "Olaf Reed", "Mina Shore", "Paul Tern"};
    cv::Mat card(600, 960, CV_8UC3, kPaper);
    fonts().heading.draw(card, kNames[unsigned(number) % kNames.size()], {70, 140}, kInk);
    cv::rectangle(card, cv::Rect(70, 175, 820, 10), kAccent, cv::FILLED);
    cv::circle(card, {830, 105}, 45, kAccent, cv::FILLED, cv::LINE_AA);
    fonts().label.draw(card, "Estuary Pilots and Surveyors", {70, 255}, kAccent);
    fonts().body.draw(card, "The Net Loft, North Quay", {70, 320}, kInk);
    fonts().body.draw(card, "Open on weekdays at high water", {70, 375}, kInk);
    printPageNumber(card, number, kInk);
    return card;
}

} // namespace skrim::sim
