#include "skcv_scan/optional/PersonIcons.h"

#include "skcv_scan/base/SKCV_Exception.h"
#include "skcv_scan/base/model_paths.h"
#include "skcv_scan/base/model_registry.h"

#include <opencv2/imgproc.hpp>
#include <opencv2/objdetect.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <iostream>
#include <mutex>
#include <vector>

namespace skcv {
namespace {

constexpr int kWindowPx = 800;
constexpr int kNetworkSidePx = 300;
constexpr float kFaceThreshold = 80;
constexpr float kIconThreshold = 0.5f;

/// A frontal-face cascade and the sum that its last stage must reach.
struct FaceCascade {
    cv::CascadeClassifier classifier;
    double last_stage_threshold = 0;
};

/// Both cascades, read once; a missing one is tried again on the next call.
struct FaceCascades {
    FaceCascade alt;
    FaceCascade alt2;
    /// Held while a cascade looks: each keeps the image it works on inside itself, so two calls at once would write
    /// over each other's.
    std::mutex looking;
};

bool read_cascade(FaceCascade& cascade, const char* path)
{
    if (!cascade.classifier.empty())
        return true;
    const cv::FileStorage file(path, cv::FileStorage::READ);
    const cv::FileNode stages = file.isOpened() ? file["cascade"]["stages"] : cv::FileNode();
    if (stages.empty() || !cascade.classifier.load(path)) {
        std::cerr << "Can not read the face cascade " << path << ".\n";
        return false;
    }
    cascade.last_stage_threshold = static_cast<double>(stages[static_cast<int>(stages.size()) - 1]["stageThreshold"]);
    return true;
}

FaceCascades* face_cascades()
{
    static std::mutex mutex;
    static FaceCascades cascades;
    const std::lock_guard lock(mutex);
    const bool alt = read_cascade(cascades.alt, kFrontalFaceCascade);
    const bool alt2 = read_cascade(cascades.alt2, kFrontalFaceCascade2);
    return alt && alt2 ? &cascades : nullptr;
}

/// The grey that a look sees, from the quarter-size page.
enum class FaceGrey {
    /// Each pixel's brightest channel: a dark face keeps the relief of its eye sockets, brows and nose, which the
    /// plain grey flattens under a dark skin.
    Brightest,
    /// The red channel, in which the skin of every tone is lightest against its eyes, brows and lips.
    Red,
};

/// One look of a cascade at the page: a grey of it turned by `turn_degrees` (anticlockwise).
struct FaceLook {
    bool second_cascade;
    FaceGrey grey;
    double turn_degrees;
};

constexpr std::array kFaceLooks{
    FaceLook{.second_cascade = false, .grey = FaceGrey::Brightest, .turn_degrees = 0},
    FaceLook{.second_cascade = false, .grey = FaceGrey::Red, .turn_degrees = 0},
    FaceLook{.second_cascade = true, .grey = FaceGrey::Brightest, .turn_degrees = 0},
    // Heads rolled further than the cascade's own tolerance, either way.
    FaceLook{.second_cascade = false, .grey = FaceGrey::Brightest, .turn_degrees = -12},
    FaceLook{.second_cascade = false, .grey = FaceGrey::Brightest, .turn_degrees = 12},
};

/// The sum of the looks' margins over their cascades' last stage that gives a face confidence 80. Print that one look
/// takes for a face is seldom taken for one by another, while a portrait's face is found by most.
constexpr double kLooksMarginFor80 = 3;

struct Find {
    cv::Rect box;
    double margin;
    std::size_t look;
};

/// The finds of one look in the coordinates of `grey` that clear the last stage's threshold.
void finds_of_look(FaceCascade& cascade, const cv::Mat& grey, double turn_degrees, std::size_t look,
                   std::vector<Find>& finds)
{
    constexpr double kScaleStep = 1.1;
    constexpr int kMinNeighbours = 3;
    constexpr int kMinFacePx = 20;
    cv::Mat looked_at;
    cv::Mat back;
    if (turn_degrees == 0) {
        looked_at = grey;
    } else {
        const cv::Point2f centre(static_cast<float>(grey.cols) / 2, static_cast<float>(grey.rows) / 2);
        const cv::Mat turn = cv::getRotationMatrix2D(centre, turn_degrees, 1);
        cv::warpAffine(grey, looked_at, turn, grey.size(), cv::INTER_LINEAR, cv::BORDER_REPLICATE);
        cv::invertAffineTransform(turn, back);
    }
    std::vector<cv::Rect> found;
    std::vector<int> levels;
    std::vector<double> weights;
    cascade.classifier.detectMultiScale(looked_at, found, levels, weights, kScaleStep, kMinNeighbours, 0,
                                        {kMinFacePx, kMinFacePx}, {}, true);
    for (std::size_t i = 0; i < found.size(); ++i) {
        const double margin = weights[i] - cascade.last_stage_threshold;
        if (!(margin > 0))
            continue;
        cv::Rect box = found[i];
        if (!back.empty()) {
            // A face found in the turned copy stands upright around its centre turned back.
            std::vector<cv::Point2d> centre{{box.x + box.width / 2.0, box.y + box.height / 2.0}};
            cv::transform(centre, centre, back);
            box.x = static_cast<int>(std::lround(centre[0].x - box.width / 2.0));
            box.y = static_cast<int>(std::lround(centre[0].y - box.height / 2.0));
        }
        finds.push_back({box, margin, look});
    }
}

struct Candidate {
    cv::Rect box;
    float confidence;
};

/// The candidate that holds the face's centre, the most confident of those, else the most confident of all.
cv::Rect chosen_icon(const std::vector<Candidate>& candidates, cv::Point face_centre)
{
    const Candidate* best = nullptr;
    for (const bool must_hold_face : {true, false}) {
        for (const Candidate& candidate : candidates) {
            if (must_hold_face && !candidate.box.contains(face_centre))
                continue;
            if (!best || candidate.confidence > best->confidence)
                best = &candidate;
        }
        if (best)
            return best->box;
    }
    return {};
}

} // namespace

int face_confidence(double margin, double margin_for_80)
{
    // The doubt falls by a factor of five for every `margin_for_80` that the last stage's sum clears its threshold by.
    constexpr double kDoubtAt80 = 0.2;
    const double doubt = std::pow(kDoubtAt80, std::max(margin, 0.0) / margin_for_80);
    return static_cast<int>(std::lround(100 * (1 - doubt)));
}

int detect_faces(const cv::Mat& page, std::vector<cv::Rect>& faces, float threshold)
{
    constexpr int kShrink = 4;
    FaceCascades* cascades = face_cascades();
    if (!cascades)
        return -1;
    cv::Mat small;
    cv::resize(page, small, {page.cols / kShrink, page.rows / kShrink}, 0, 0, cv::INTER_LINEAR);
    // Contrast evened in tiles not much larger than a portrait's face at this scale, so that a face in a dark or pale
    // photograph shows its eyes and brows as the cascade expects.
    constexpr double kContrastLimit = 3;
    constexpr int kContrastTiles = 16;
    const cv::Ptr<cv::CLAHE> evening = cv::createCLAHE(kContrastLimit, {kContrastTiles, kContrastTiles});
    cv::Mat channels[3];
    cv::split(small, channels);
    cv::Mat brightest;
    cv::max(channels[0], channels[1], brightest);
    cv::max(brightest, channels[2], brightest);
    cv::Mat red;
    evening->apply(brightest, brightest);
    evening->apply(channels[2], red);

    std::vector<Find> finds;
    {
        const std::lock_guard hold(cascades->looking);
        for (std::size_t look = 0; look < kFaceLooks.size(); ++look) {
            const FaceLook& how = kFaceLooks[look];
            finds_of_look(how.second_cascade ? cascades->alt2 : cascades->alt,
                          how.grey == FaceGrey::Red ? red : brightest, how.turn_degrees, look, finds);
        }
    }
    // Strongest first: a find whose centre lies in a face already taken is that face again, seen by its look.
    std::ranges::stable_sort(finds, std::greater{}, &Find::margin);
    struct Seen {
        cv::Rect box;
        std::array<double, kFaceLooks.size()> margins{};
    };
    std::vector<Seen> seen;
    for (const Find& find : finds) {
        const cv::Point centre = (find.box.tl() + find.box.br()) / 2;
        auto face = std::ranges::find_if(seen, [&](const Seen& other) { return other.box.contains(centre); });
        if (face == seen.end())
            face = seen.insert(seen.end(), {find.box, {}});
        face->margins[find.look] = std::max(face->margins[find.look], find.margin);
    }
    for (const Seen& face : seen) {
        double margin = 0;
        for (const double look_margin : face.margins)
            margin += look_margin;
        if (static_cast<float>(face_confidence(margin, kLooksMarginFor80)) > threshold)
            faces.emplace_back(kShrink * face.box.x, kShrink * face.box.y, kShrink * face.box.width,
                               kShrink * face.box.height);
    }
    return 0;
}

cv::Range person_icon_window(int length, int start, int extent)
{
    if (length <= kWindowPx)
        return {0, length};
    const int centre = (2 * start + extent) / 2;
    int first = length - kWindowPx - 1;
    if (2 * start + extent < kWindowPx + 2)
        first = 0;
    else if (centre < length - kWindowPx / 2)
        first = centre - kWindowPx / 2;
    return {first, first + kWindowPx};
}

cv::Rect portrait_box(const cv::Mat& rows, const cv::Rect& window, cv::Size page_size, cv::Point face_centre)
{
    const cv::Rect whole_page({}, page_size);
    std::vector<Candidate> candidates;
    for (int row = 0; row < rows.rows; ++row) {
        const float* detection = rows.ptr<float>(row);
        if (!(detection[2] > kIconThreshold))
            continue;
        const auto scaled = [](float fraction, int side) {
            return static_cast<int>(std::trunc(fraction * static_cast<float>(side)));
        };
        const int left = scaled(detection[3], window.width);
        const int top = scaled(detection[4], window.height);
        const int right = scaled(detection[5], window.width);
        const int bottom = scaled(detection[6], window.height);
        // A box may come out inverted or reach past the window: only what lies on the page counts.
        const cv::Rect box = (cv::Rect(left, top, right - left, bottom - top) + window.tl()) & whole_page;
        if (!box.empty())
            candidates.push_back({box, detection[2]});
    }
    return chosen_icon(candidates, face_centre);
}

int detect_person_icons(const cv::Mat& page, cv::dnn::Net& net, std::vector<cv::Rect>& icons)
{
    std::vector<cv::Rect> faces;
    detect_faces(page, faces, kFaceThreshold);
    const cv::Rect whole_page(0, 0, page.cols, page.rows);
    for (const cv::Rect& face : faces) {
        const cv::Range columns = person_icon_window(page.cols, face.x, face.width);
        const cv::Range rows = person_icon_window(page.rows, face.y, face.height);
        const cv::Rect window(columns.start, rows.start, columns.size(), rows.size());
        const cv::Mat blob = cv::dnn::blobFromImage(page(window & whole_page), 1.0, {kNetworkSidePx, kNetworkSidePx},
                                                    cv::Scalar(), false, false, CV_32F);
        cv::Mat out;
        try {
            net.setInput(blob);
            out = net.forward();
            CV_Assert(out.total() % 7 == 0);
        } catch (const cv::Exception& error) {
            // A damaged or wrong file may read and yet not run. It is named, and the next call reads it again.
            release_model(kPersonIconModelKey);
            throw SKCV_Exception(error.code, error.err, error.func, model_path(ModelSlot::PersonIcon), 0);
        }
        const cv::Point face_centre = (face.tl() + face.br()) / 2;
        const cv::Mat answer = out.reshape(1, static_cast<int>(out.total() / 7));
        // A face whose window shows no portrait keeps its place with the empty box: one box for each face.
        icons.push_back(portrait_box(answer, window, page.size(), face_centre));
    }
    return 0;
}

cv::dnn::Net person_icon_network()
{
    cv::dnn::Net net;
    while (!get_model(kPersonIconModelKey, net))
        register_model_maybe(kPersonIconModelKey, model_path(ModelSlot::PersonIcon),
                             model_path(ModelSlot::PersonIconConfig));
    return net;
}

} // namespace skcv
