// What hole filling (20 to 120 px, margin 12, as the batch and the page cut call it) does to print and to holes:
// on pages of the simulated book, on drawn pages with punched holes over a dark mat and over a light desk, and on the
// pictures of the folder that SKRIM_SAMPLES names, if any (every image file below it). Print is read by Tesseract
// before and after; a page whose pixels stay the same keeps its words without being read.
// Arguments name the sets to measure: book, book_large (twice as large, cut tightly), samples, dark_mat, light_desk;
// without, all.
// With SKRIM_HOLES_OUT set, each page that changed is written there before and after, to be looked at.

#include "bench/support/Bench.h"
#include "simulator/scene/Pages.h"
#include "skcv_scan/api_v2/skcv_optional.h"
#include "tests/support/Sandbox.h"

#include <fcntl.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <numeric>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace skrim;
namespace fs = std::filesystem;

constexpr int kBookPages = 50;
constexpr int kDrawnPages = 20;      // Over each background.
constexpr double kPxPerMm = 11.15;   // A page of the simulated book is 148 mm wide.
constexpr double kInkLevel = 160;    // Grey at most this is print.
constexpr double kGoneDeviation = 8; // Mean step from the unholed paper below which a hole is gone.

cv::Mat holesFilled(const cv::Mat& page)
{
    cv::Mat filled = page.clone();
    skcv::page_filling_black_hole(filled, filled, 20, 120, 12);
    return filled;
}

cv::Mat jpegRoundTrip(const cv::Mat& page)
{
    std::vector<unsigned char> bytes;
    cv::imencode(".jpg", page, bytes, {cv::IMWRITE_JPEG_QUALITY, 90});
    return cv::imdecode(bytes, cv::IMREAD_COLOR);
}

cv::Mat greyOf(const cv::Mat& image)
{
    cv::Mat grey;
    cv::cvtColor(image, grey, cv::COLOR_BGR2GRAY);
    return grey;
}

cv::Mat changeOf(const cv::Mat& before, const cv::Mat& after)
{
    cv::Mat step;
    cv::absdiff(before, after, step);
    cv::transform(step, step, cv::Matx13f(1, 1, 1));
    return step > 0;
}

int changedPixels(const cv::Mat& before, const cv::Mat& after, const cv::Mat& where = {})
{
    cv::Mat changed = changeOf(before, after);
    if (!where.empty())
        changed &= where;
    return cv::countNonZero(changed);
}

/// The boxes of the places that changed.
std::string changedPlaces(const cv::Mat& before, const cv::Mat& after)
{
    std::vector<std::vector<cv::Point>> outlines;
    cv::findContours(changeOf(before, after), outlines, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
    std::ostringstream places;
    for (const auto& outline : outlines)
        places << ' ' << cv::boundingRect(outline);
    return places.str();
}

/// A page to read before and after, under the language it is in.
struct Reading {
    std::string name;
    std::string language;
    cv::Mat before;
    cv::Mat after;
};

std::multiset<std::string> wordsOf(const std::string& text)
{
    std::multiset<std::string> words;
    std::istringstream stream(text);
    for (std::string word; stream >> word;)
        words.insert(word);
    return words;
}

/// Runs a program found on the path, with its output thrown away; throws unless it ends well.
void runQuietly(std::vector<std::string> arguments)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int output : {STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_addopen(&actions, output, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, argv.front(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (failure != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(arguments.front() + " failed");
}

/// Reads every page with one Tesseract process per language; gives the words lost or gained by each page.
std::vector<int> wordsChanged(const std::vector<Reading>& readings)
{
    const test::TempDir folder;
    std::map<std::string, std::vector<std::size_t>> byLanguage;
    for (std::size_t index = 0; index < readings.size(); ++index)
        byLanguage[readings[index].language].push_back(index);
    std::vector<int> changed(readings.size(), 0);
    for (const auto& [language, indices] : byLanguage) {
        const std::string list = folder.file(language + ".txt");
        std::ofstream names(list);
        for (const std::size_t index : indices) {
            for (const char* when : {"before", "after"}) {
                const std::string file = folder.file(std::to_string(index) + when + ".png");
                cv::imwrite(file, std::string(when) == "before" ? readings[index].before : readings[index].after);
                names << file << '\n';
            }
        }
        names.close();
        const std::string text = folder.file(language + "-text");
        runQuietly({"tesseract", list, text, "-l", language});
        std::ifstream output(text + ".txt");
        std::vector<std::string> pages(1);
        for (char character; output.get(character);) {
            if (character == '\f')
                pages.emplace_back();
            else
                pages.back() += character;
        }
        for (std::size_t n = 0; n < indices.size(); ++n) {
            const auto before = wordsOf(pages.at(2 * n));
            const auto after = wordsOf(pages.at(2 * n + 1));
            std::vector<std::string> difference;
            std::ranges::set_symmetric_difference(before, after, std::back_inserter(difference));
            changed[indices[n]] = int(difference.size());
            if (!difference.empty()) {
                std::cout << readings[indices[n]].name << " reads differently:";
                for (const std::string& word : difference)
                    std::cout << ' ' << (before.contains(word) ? "-" : "+") << word;
                std::cout << '\n';
            }
        }
    }
    return changed;
}

void keepForLooking(const std::string& name, const cv::Mat& before, const cv::Mat& after)
{
    const char* out = std::getenv("SKRIM_HOLES_OUT");
    if (!out)
        return;
    fs::create_directories(out);
    cv::imwrite(fs::path(out) / (name + "-before.png"), before);
    cv::imwrite(fs::path(out) / (name + "-after.png"), after);
}

/// Fills the holes of each page; reports its pages, those changed, the print pixels changed and the words that
/// Tesseract read differently.
void measurePrint(const std::string& set, std::vector<Reading> pages)
{
    int changedPages = 0;
    int inkChanged = 0;
    std::vector<Reading> toRead;
    for (Reading& page : pages) {
        page.after = holesFilled(page.before);
        const int changed = changedPixels(page.before, page.after);
        if (changed == 0)
            continue;
        ++changedPages;
        cv::Mat ink = greyOf(page.before) <= kInkLevel;
        inkChanged += changedPixels(page.before, page.after, ink);
        std::cout << set << ": " << page.name << " changed " << changed << " px at"
                  << changedPlaces(page.before, page.after) << '\n';
        keepForLooking(set + "-" + page.name, page.before, page.after);
        toRead.push_back(page);
    }
    const std::vector<int> words = toRead.empty() ? std::vector<int>() : wordsChanged(toRead);
    bench::report("holes." + set + "_pages", double(pages.size()));
    bench::report("holes." + set + "_pages_changed", changedPages);
    bench::report("holes." + set + "_ink_px_changed", inkChanged);
    bench::report("holes." + set + "_words_changed", std::accumulate(words.begin(), words.end(), 0));
}

/// The pages as large as they are in a still, scaled, with `cutPx` rows of the top margin cut away: a tight cut
/// brings the headings into the top margin.
std::vector<Reading> bookPages(double scale, int cutPx)
{
    std::vector<Reading> pages;
    for (int number = 1; number <= kBookPages; ++number) {
        cv::Mat page = sim::renderPage(number).picture;
        cv::resize(page, page, {}, scale, scale, cv::INTER_CUBIC);
        pages.push_back({"page" + std::to_string(number), "eng", jpegRoundTrip(page.rowRange(cutPx, page.rows))});
    }
    return pages;
}

std::vector<Reading> samplePages(const fs::path& folder)
{
    std::vector<Reading> pages;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string extension = entry.path().extension();
        if (extension != ".png" && extension != ".jpg" && extension != ".tif")
            continue;
        cv::Mat picture = cv::imread(entry.path(), cv::IMREAD_COLOR);
        if (picture.empty())
            continue;
        const std::string language = entry.path().string().find("chinese") != std::string::npos ? "chi_sim" : "eng";
        pages.push_back(
            {entry.path().parent_path().filename().string() + "-" + entry.path().stem().string(), language, picture});
    }
    std::ranges::sort(pages, {}, &Reading::name);
    return pages;
}

/// What shows through a hole: a dark mat, or a light desk with the shadow of the hole's wall on one side.
enum class Backing { DarkMat, LightDesk };

struct Hole {
    cv::Point centre;
    int radiusPx;
};

void punch(cv::Mat& page, const Hole& hole, Backing backing, cv::RNG& random)
{
    const cv::Rect box(hole.centre - cv::Point(hole.radiusPx + 2, hole.radiusPx + 2),
                       cv::Size(2 * hole.radiusPx + 5, 2 * hole.radiusPx + 5));
    cv::Mat through(box.size(), CV_8UC3);
    cv::Mat disc = cv::Mat::zeros(box.size(), CV_8UC1);
    const cv::Point centre = hole.centre - box.tl();
    cv::circle(disc, centre, hole.radiusPx, 255, cv::FILLED, cv::LINE_AA);
    if (backing == Backing::DarkMat) {
        random.fill(through, cv::RNG::NORMAL, cv::Scalar(28, 26, 30), cv::Scalar::all(4));
    } else {
        through.setTo(cv::Scalar(175, 180, 182));
        cv::Mat lit = cv::Mat::zeros(box.size(), CV_8UC1);
        cv::circle(lit, centre + cv::Point(2, 2), hole.radiusPx, 255, cv::FILLED, cv::LINE_AA);
        cv::Mat desk(box.size(), CV_8UC3);
        random.fill(desk, cv::RNG::NORMAL, cv::Scalar(250, 251, 249), cv::Scalar::all(2));
        desk.copyTo(through, lit);
    }
    cv::Mat blended;
    cv::Mat weight;
    cv::cvtColor(disc, weight, cv::COLOR_GRAY2BGR);
    weight.convertTo(weight, CV_32FC3, 1 / 255.0);
    cv::Mat region;
    page(box).convertTo(region, CV_32FC3);
    through.convertTo(through, CV_32FC3);
    blended = region.mul(cv::Scalar::all(1) - weight) + through.mul(weight);
    blended.convertTo(page(box), CV_8UC3);
}

/// Binder holes of 4 to 8 mm, 12 mm from the bound edge: two 80 mm apart, or three, or a pair along the head.
std::vector<Hole> holesOf(int number, cv::Size page)
{
    const int radius = cvRound((4 + number % 5) * kPxPerMm / 2);
    const int fromEdge = cvRound(12 * kPxPerMm);
    const int x = number % 2 ? fromEdge : page.width - fromEdge;
    const int middle = page.height / 2;
    const auto mm = [](double length) { return cvRound(length * kPxPerMm); };
    switch (number % 3) {
    case 0:
        return {{{x, middle - mm(40)}, radius}, {{x, middle + mm(40)}, radius}};
    case 1:
        return {{{x, middle - mm(70)}, radius}, {{x, middle}, radius}, {{x, middle + mm(70)}, radius}};
    default:
        return {{{page.width / 2 - mm(40), fromEdge}, radius}, {{page.width / 2 + mm(40), fromEdge}, radius}};
    }
}

/// Mean step of the largest channel from the unholed page, over the hole and a little around it.
double deviationAt(const cv::Mat& page, const cv::Mat& unholed, const Hole& hole)
{
    cv::Mat disc = cv::Mat::zeros(page.size(), CV_8UC1);
    cv::circle(disc, hole.centre, hole.radiusPx + 2, 255, cv::FILLED);
    cv::Mat step;
    cv::absdiff(page, unholed, step);
    std::vector<cv::Mat> channels;
    cv::split(step, channels);
    cv::Mat largest = cv::max(cv::max(channels[0], channels[1]), channels[2]);
    return cv::mean(largest, disc)[0];
}

void measureDrawn(Backing backing, const std::string& set)
{
    int holes = 0;
    int gone = 0;
    int stray = 0;
    std::vector<Reading> toRead;
    cv::RNG random(7);
    for (int number = 1; number <= kDrawnPages; ++number) {
        cv::Mat unholed = sim::renderPage(number).picture;
        cv::Mat noise(unholed.size(), CV_16SC3);
        random.fill(noise, cv::RNG::NORMAL, cv::Scalar::all(0), cv::Scalar::all(3));
        unholed.convertTo(unholed, CV_16SC3);
        cv::add(unholed, noise, unholed);
        unholed.convertTo(unholed, CV_8UC3);
        cv::Mat holed = unholed.clone();
        const std::vector<Hole> punched = holesOf(number, holed.size());
        for (const Hole& hole : punched)
            punch(holed, hole, backing, random);
        unholed = jpegRoundTrip(unholed);
        holed = jpegRoundTrip(holed);
        const cv::Mat filled = holesFilled(holed);

        cv::Mat elsewhere(holed.size(), CV_8UC1, cv::Scalar(255));
        for (const Hole& hole : punched) {
            ++holes;
            const double after = deviationAt(filled, unholed, hole);
            gone += after <= kGoneDeviation;
            std::cout << set << ": page " << number << " hole of " << 2 * hole.radiusPx << " px at " << hole.centre
                      << " deviation " << deviationAt(holed, unholed, hole) << " -> " << after << '\n';
            const int reach = hole.radiusPx + 24;
            elsewhere(cv::Rect(hole.centre - cv::Point(reach, reach), cv::Size(2 * reach, 2 * reach))).setTo(0);
        }
        const int strayHere = changedPixels(holed, filled, elsewhere);
        if (strayHere > 0) {
            cv::Mat away;
            filled.copyTo(away);
            holed.copyTo(away, 255 - elsewhere);
            std::cout << set << ": page " << number << " changed away from its holes at" << changedPlaces(holed, away)
                      << '\n';
        }
        stray += strayHere;
        keepForLooking(set + "-page" + std::to_string(number), holed, filled);
        toRead.push_back({"page" + std::to_string(number), "eng", unholed, filled});
    }
    const std::vector<int> words = wordsChanged(toRead);
    bench::report("holes." + set + "_holes", holes);
    bench::report("holes." + set + "_holes_gone_pct", 100.0 * gone / holes);
    bench::report("holes." + set + "_px_changed_away_from_holes", stray);
    bench::report("holes." + set + "_words_changed_from_unholed", std::accumulate(words.begin(), words.end(), 0));
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> named(argv + 1, argv + argc);
    const auto wanted = [&](const std::string& set) { return named.empty() || std::ranges::count(named, set) > 0; };
    if (wanted("book"))
        measurePrint("book", bookPages(1, 0));
    if (wanted("book_large"))
        measurePrint("book_large", bookPages(2, 300));
    if (const char* samples = std::getenv("SKRIM_SAMPLES"); samples && wanted("samples"))
        measurePrint("samples", samplePages(samples));
    if (wanted("dark_mat"))
        measureDrawn(Backing::DarkMat, "dark_mat");
    if (wanted("light_desk"))
        measureDrawn(Backing::LightDesk, "light_desk");
}
