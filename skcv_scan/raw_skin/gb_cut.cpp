#include "skcv_scan/raw_skin/gb_cut.h"

#include "skcv_scan/base/parallel.h"
#include "skcv_scan/raw_skin/GMM.h"

#include <opencv2/imgproc.hpp>

#include <cfloat>
#include <cmath>
#include <numbers>
#include <vector>

// This header includes nothing itself.
#include <opencv2/imgproc/detail/gcgraph.hpp>

namespace skcv {
namespace {

constexpr double kSmoothness = 50;
/// More than all of a pixel's links together, so that no cut ever moves a definite pixel.
constexpr double kDefiniteWeight = 9 * kSmoothness;
constexpr int kClusterIterations = 10;

struct Neighbour {
    cv::Point offset;
    double weight;
};
constexpr double kDiagonalWeight = kSmoothness / std::numbers::sqrt2_v<float>;
const std::array<Neighbour, 4> kNeighbours{
    {{{-1, 0}, kSmoothness}, {{-1, -1}, kDiagonalWeight}, {{0, -1}, kSmoothness}, {{1, -1}, kDiagonalWeight}}};

/// For each pixel the weight of its link to each of `kNeighbours`.
using LinkWeights = cv::Mat4d;

struct Models {
    GMM background, foreground;

    GMM& of_label(uchar label) { return label == cv::GC_BGD || label == cv::GC_PR_BGD ? background : foreground; }
};

bool is_probable(uchar label)
{
    return label == cv::GC_PR_BGD || label == cv::GC_PR_FGD;
}

void require(bool condition, const char* text, const char* function, int line, int code = cv::Error::StsBadArg)
{
    if (!condition)
        cv::error(code, text, function, kGbCutFileTag, line);
}

void checkMask(const cv::Mat& image, const cv::Mat& mask)
{
    require(!mask.empty(), "mask is empty", "checkMask", 616);
    require(mask.type() == CV_8UC1, "mask must have CV_8UC1 type", "checkMask", 618);
    require(mask.size() == image.size(), "mask must have as many rows and cols as img", "checkMask", 620);
    require(cv::countNonZero(mask > int(cv::GC_PR_FGD)) == 0,
            "mask element value must be equal GC_BGD or GC_FGD or GC_PR_BGD or GC_PR_FGD", "checkMask", 628);
}

void learn_clusters(const std::vector<cv::Vec3f>& colours, GMM& model)
{
    cv::Mat1i clusters;
    cv::kmeans(cv::Mat(colours).reshape(1), GMM::kComponents, clusters,
               {cv::TermCriteria::MAX_ITER, kClusterIterations, 0}, 0, cv::KMEANS_PP_CENTERS);
    for (int i = 0; i < std::ssize(colours); ++i)
        model.add_sample(clusters(i), colours[i]);
    model.learn();
}

void initGMMs_sk(const cv::Mat3b& image, const cv::Mat1b& mask, Models& models)
{
    std::vector<cv::Vec3f> background, foreground;
    for (int y = 0; y < image.rows; ++y) {
        for (int x = 0; x < image.cols; ++x)
            (&models.of_label(mask(y, x)) == &models.background ? background : foreground).push_back(image(y, x));
    }
    require(!background.empty() && !foreground.empty(), "!bgdSamples.empty() && !fgdSamples.empty()", "initGMMs_sk",
            655, cv::Error::StsAssert);
    learn_clusters(background, models.background);
    learn_clusters(foreground, models.foreground);
}

int link_count(cv::Size size)
{
    return 4 * size.area() - 3 * (size.width + size.height) + 2;
}

/// Calls `visit(index, position)` for each of `kNeighbours` that `pixel` has.
template <class Visit>
void for_each_neighbour(cv::Point pixel, int columns, Visit visit)
{
    for (int index = 0; index < std::ssize(kNeighbours); ++index) {
        const cv::Point other = pixel + kNeighbours[index].offset;
        if (other.x >= 0 && other.x < columns && other.y >= 0)
            visit(index, other);
    }
}

/// Links are the weaker the more their colours differ, measured against the image's mean difference.
LinkWeights link_weights(const cv::Mat3b& image)
{
    LinkWeights links = LinkWeights::zeros(image.size());
    double squared_sum = 0;
    for (int y = 0; y < image.rows; ++y) {
        for (int x = 0; x < image.cols; ++x) {
            for_each_neighbour({x, y}, image.cols, [&](int index, cv::Point other) {
                const cv::Vec3d difference = cv::Vec3d(image(y, x)) - cv::Vec3d(image(other));
                squared_sum += links(y, x)[index] = difference.dot(difference);
            });
        }
    }
    const double beta = squared_sum <= DBL_EPSILON ? 0 : 1 / (2 * squared_sum / link_count(image.size()));
    parallel_for_each(image.rows, [&](int y) {
        for (int x = 0; x < image.cols; ++x) {
            for_each_neighbour({x, y}, image.cols, [&](int index, cv::Point) {
                links(y, x)[index] = kNeighbours[index].weight * std::exp(-beta * links(y, x)[index]);
            });
        }
    });
    return links;
}

void relearn(const cv::Mat3b& image, const cv::Mat1b& mask, Models& models)
{
    cv::Mat1i components(image.size());
    parallel_for_each(image.rows, [&](int y) {
        for (int x = 0; x < image.cols; ++x)
            components(y, x) = models.of_label(mask(y, x)).likeliest_component(image(y, x));
    });
    for (int y = 0; y < image.rows; ++y) {
        for (int x = 0; x < image.cols; ++x)
            models.of_label(mask(y, x)).add_sample(components(y, x), image(y, x));
    }
    models.background.learn();
    models.foreground.learn();
}

/// The weights of a pixel's links to the source (the foreground) and to the sink.
std::pair<double, double> terminal_weights(uchar label, const cv::Vec3d& colour, const Models& models)
{
    if (is_probable(label))
        return {-std::log(models.background(colour)), -std::log(models.foreground(colour))};
    return label == cv::GC_BGD ? std::pair(0.0, kDefiniteWeight) : std::pair(kDefiniteWeight, 0.0);
}

void cut(const cv::Mat3b& image, const LinkWeights& links, const Models& models, cv::Mat1b mask)
{
    cv::detail::GCGraph<double> graph(image.total(), 2 * link_count(image.size()));
    for (int y = 0; y < image.rows; ++y) {
        for (int x = 0; x < image.cols; ++x) {
            const int vertex = graph.addVtx();
            const auto [source, sink] = terminal_weights(mask(y, x), image(y, x), models);
            graph.addTermWeights(vertex, source, sink);
            for_each_neighbour({x, y}, image.cols, [&](int index, cv::Point other) {
                graph.addEdges(vertex, other.y * image.cols + other.x, links(y, x)[index], links(y, x)[index]);
            });
        }
    }
    graph.maxFlow();
    int vertex = 0;
    for (uchar& label : mask) {
        if (is_probable(label))
            label = graph.inSourceSegment(vertex) ? cv::GC_PR_FGD : cv::GC_PR_BGD;
        ++vertex;
    }
}

} // namespace

void gb_cut(cv::InputArray image_array, cv::InputOutputArray mask_array, cv::Rect,
            cv::InputOutputArray background_model, cv::InputOutputArray foreground_model, int iterations, int mode)
{
    const cv::Mat image = image_array.getMat();
    const cv::Mat mask = mask_array.getMat();
    require(!image.empty(), "image is empty", "gb_cut", 814);
    require(image.type() == CV_8UC3, "image must have CV_8UC3 type", "gb_cut", 816);
    Models models{GMM(background_model.getMatRef()), GMM(foreground_model.getMatRef())};

    if (mode == cv::GC_INIT_WITH_RECT || mode == cv::GC_INIT_WITH_MASK) {
        checkMask(image, mask);
        initGMMs_sk(image, mask, models);
    }
    if (iterations <= 0)
        return;
    // In any mode, a mask of another shape would be read out of bounds.
    if (mode == cv::GC_EVAL || mask.size() != image.size() || mask.type() != CV_8UC1)
        checkMask(image, mask);

    const LinkWeights links = link_weights(image);
    for (int iteration = 0; iteration < iterations; ++iteration) {
        relearn(image, mask, models);
        cut(image, links, models, mask);
    }
}

} // namespace skcv
