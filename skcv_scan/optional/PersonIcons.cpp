#include "skcv_scan/optional/PersonIcons.h"

#include "skcv_scan/base/SKCV_Exception.h"
#include "skcv_scan/base/model_paths.h"
#include "skcv_scan/base/model_registry.h"

#include <opencv2/imgproc.hpp>
#include <opencv2/objdetect.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>
#include <mutex>

namespace skcv {
namespace {

constexpr int kWindowPx = 800;
constexpr int kNetworkSidePx = 300;
constexpr float kFaceThreshold = 80;
constexpr float kIconThreshold = 0.5f;

/// The frontal-face cascade and the sum that its last stage must reach, read once; a missing one is tried again on the
/// next call.
struct FaceCascade {
    cv::CascadeClassifier classifier;
    double last_stage_threshold = 0;
    /// Held while the classifier looks: it keeps the image it works on inside itself, so two calls at once would
    /// write over each other's.
    std::mutex looking;
};

FaceCascade* face_cascade()
{
    static std::mutex mutex;
    static FaceCascade cascade;
    const std::lock_guard lock(mutex);
    if (cascade.classifier.empty()) {
        const cv::FileStorage file(kFrontalFaceCascade, cv::FileStorage::READ);
        const cv::FileNode stages = file.isOpened() ? file["cascade"]["stages"] : cv::FileNode();
        if (stages.empty() || !cascade.classifier.load(kFrontalFaceCascade))
            return nullptr;
        cascade.last_stage_threshold =
            static_cast<double>(stages[static_cast<int>(stages.size()) - 1]["stageThreshold"]);
    }
    return &cascade;
}

/// One look of the cascade at the page: its grey turned by `turn_degrees` (anticlockwise) and searched in scale steps
/// of `scale_step`. A finer search or a turned copy looks at more windows and so meets more print that resembles a
/// face; its finds need a larger margin over the last stage for the same confidence.
struct FacePass {
    double scale_step;
    double turn_degrees;
    double margin_for_80;
};

constexpr std::array kFacePasses{
    FacePass{.scale_step = 1.1, .turn_degrees = 0, .margin_for_80 = 1.2},
    FacePass{.scale_step = 1.05, .turn_degrees = 0, .margin_for_80 = 1.6},
    // Heads rolled further than the cascade's own tolerance, either way.
    FacePass{.scale_step = 1.1, .turn_degrees = -12, .margin_for_80 = 2},
    FacePass{.scale_step = 1.1, .turn_degrees = 12, .margin_for_80 = 2},
};

struct Face {
    cv::Rect box;
    int confidence;
};

/// The faces of one pass in the coordinates of `grey`, whatever their confidence.
std::vector<Face> faces_of_pass(FaceCascade& cascade, const cv::Mat& grey, const FacePass& pass)
{
    constexpr int kMinNeighbours = 3;
    constexpr int kMinFacePx = 20;
    cv::Mat looked_at;
    cv::Mat back;
    if (pass.turn_degrees == 0) {
        looked_at = grey;
    } else {
        const cv::Point2f centre(static_cast<float>(grey.cols) / 2, static_cast<float>(grey.rows) / 2);
        const cv::Mat turn = cv::getRotationMatrix2D(centre, pass.turn_degrees, 1);
        cv::warpAffine(grey, looked_at, turn, grey.size(), cv::INTER_LINEAR, cv::BORDER_REPLICATE);
        cv::invertAffineTransform(turn, back);
    }
    std::vector<cv::Rect> found;
    std::vector<int> levels;
    std::vector<double> weights;
    cascade.classifier.detectMultiScale(looked_at, found, levels, weights, pass.scale_step, kMinNeighbours, 0,
                                        {kMinFacePx, kMinFacePx}, {}, true);
    std::vector<Face> faces;
    for (std::size_t i = 0; i < found.size(); ++i) {
        cv::Rect box = found[i];
        if (!back.empty()) {
            // A face found in the turned copy stands upright around its centre turned back.
            std::vector<cv::Point2d> centre{{box.x + box.width / 2.0, box.y + box.height / 2.0}};
            cv::transform(centre, centre, back);
            box.x = static_cast<int>(std::lround(centre[0].x - box.width / 2.0));
            box.y = static_cast<int>(std::lround(centre[0].y - box.height / 2.0));
        }
        faces.push_back({box, face_confidence(weights[i] - cascade.last_stage_threshold, pass.margin_for_80)});
    }
    return faces;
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
    FaceCascade* cascade = face_cascade();
    if (!cascade) {
        std::cerr << "Can not read the face cascade " << kFrontalFaceCascade << ".\n";
        return -1;
    }
    cv::Mat small;
    cv::resize(page, small, {page.cols / kShrink, page.rows / kShrink}, 0, 0, cv::INTER_LINEAR);
    cv::cvtColor(small, small, cv::COLOR_BGR2GRAY);
    // Contrast evened in tiles not much larger than a portrait's face at this scale, so that a face in a dark or pale
    // photograph shows its eyes and brows as the cascade expects.
    constexpr double kContrastLimit = 3;
    constexpr int kContrastTiles = 16;
    cv::createCLAHE(kContrastLimit, {kContrastTiles, kContrastTiles})->apply(small, small);
    // The passes' faces in order; a face whose centre lies in one already taken is that one again.
    std::vector<cv::Rect> taken;
    const std::lock_guard hold(cascade->looking);
    for (const FacePass& pass : kFacePasses) {
        for (const Face& face : faces_of_pass(*cascade, small, pass)) {
            const cv::Point centre = (face.box.tl() + face.box.br()) / 2;
            if (!(static_cast<float>(face.confidence) > threshold) ||
                std::ranges::any_of(taken, [&](const cv::Rect& other) { return other.contains(centre); }))
                continue;
            taken.push_back(face.box);
            faces.emplace_back(kShrink * face.box.x, kShrink * face.box.y, kShrink * face.box.width,
                               kShrink * face.box.height);
        }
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
        out = out.reshape(1, static_cast<int>(out.total() / 7));
        std::vector<Candidate> candidates;
        for (int row = 0; row < out.rows; ++row) {
            const float* detection = out.ptr<float>(row);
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
        const cv::Point face_centre = (face.tl() + face.br()) / 2;
        if (const cv::Rect icon = chosen_icon(candidates, face_centre); !icon.empty())
            icons.push_back(icon);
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
