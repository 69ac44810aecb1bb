#include "skcv_scan/api_v2/skcv_optional.h"

#include "skcv_scan/base/entry_point.h"
#include "skcv_scan/handwriting/erase_handwriting.h"
#include "skcv_scan/img_repair_v2/BlackEdgeRepairer.h"
#include "skcv_scan/img_repair_v2/BlackHoleFiller.h"
#include "skcv_scan/img_repair_v2/FingerRemoverGloveAndPiece.h"
#include "skcv_scan/optional/PageStraightener.h"
#include "skcv_scan/optional/PageTurningDetector.h"
#include "skcv_scan/raw_skin/FingerRemoveRawSkin.h"

#include <cmath>
#include <cstdint>

namespace skcv {
namespace {

constexpr const char* kRepairFile = "img_repair.sourcefile";
constexpr const char* kToolsFile = "opt.sourcefile";
constexpr int kSlowTurnFrames = 6;

PageTurningDetector& page_turning_detector()
{
    static PageTurningDetector detector;
    return detector;
}

} // namespace

void remove_finger(cv::Mat& src, cv::Mat& dst, SKCV_FingerType type)
{
    run_entry_point({"remove_finger", kRepairFile, 49}, [&] {
        if (type == SKCV_FingerType::RawSkin)
            FingerRemoveRawSkin().run(src, dst);
        else
            FingerRemoverGloveAndPiece().run(src, dst, type);
    });
}

FingerRepairs finger_repairs(const cv::Mat& src, SKCV_FingerType type)
{
    return run_entry_point({"remove_finger", kRepairFile, 49}, [&] {
        FingerRepairs repairs;
        if (type == SKCV_FingerType::RawSkin) {
            cv::Mat page = src;
            FingerRemoveRawSkin().run(page, repairs.page);
        } else {
            repairs = FingerRemoverGloveAndPiece().repairs(src, type);
        }
        return repairs;
    });
}

cv::Mat with_finger_repairs(const cv::Mat& page, const FingerRepairs& repairs)
{
    if (!repairs.page.empty())
        return repairs.page;
    if (repairs.boxes.empty())
        return page;
    // The page's own pixels, when only its one header refers to them: the caller's.
    cv::Mat repaired = page.u != nullptr && page.u->refcount == 1 ? page : page.clone();
    for (const auto& [box, pixels] : repairs.boxes)
        pixels.copyTo(repaired(box));
    return repaired;
}

void page_filling_black_background(cv::Mat& src, cv::Mat& dst)
{
    cv::Rect kept;
    page_filling_black_background(src, dst, kept);
}

void page_filling_black_background(cv::Mat& src, cv::Mat& dst, cv::Rect& kept)
{
    run_entry_point({"page_filling_black_background", kRepairFile, 74}, [&] {
        BlackEdgeRepairer repairer;
        repairer.dark_level = SKCV_EdgeSensitivity::High;
        repairer.fill_background = true;
        repairer.run(src, dst);
        kept = repairer.kept_area;
    });
}

void page_filling_black_egde(cv::Mat& src, cv::Mat& dst, SKCV_EdgeSensitivity sensitivity, float /*width_fraction*/,
                             float /*aspect_limit*/)
{
    run_entry_point({"page_filling_black_egde", kRepairFile, 95}, [&] { black_edge_repair(src, dst, sensitivity); });
}

void page_filling_black_hole(cv::Mat& src, cv::Mat& dst, int min_radius, int max_radius, float margin)
{
    run_entry_point({"page_filling_black_hole", kRepairFile, 123}, [&] {
        BlackHoleFiller(std::trunc(margin), std::trunc(margin)).run(src, dst, min_radius, max_radius);
    });
}

void Handwritten_erase(cv::Mat& src, cv::Mat& dst, bool preprocess)
{
    erase_handwriting(src, dst, preprocess);
}

void rotate_image(cv::Mat& img, SKCV_Rotation rotation)
{
    if (rotation == SKCV_Rotation::Clockwise)
        cv::rotate(img, img, cv::ROTATE_90_CLOCKWISE);
    else if (rotation == SKCV_Rotation::Half)
        cv::rotate(img, img, cv::ROTATE_180);
    else if (rotation == SKCV_Rotation::CounterClockwise)
        cv::rotate(img, img, cv::ROTATE_90_COUNTERCLOCKWISE);
}

float deskew_page_by_text_line(cv::Mat& img, float max_angle, int replicate_border, int border_value, int use_network)
{
    float angle = 0;
    straighten_page(img, img, angle, replicate_border, border_value, use_network, max_angle);
    return angle;
}

void deskew_pages_by_text_line(std::span<cv::Mat> pages, std::span<float> angles,
                               std::span<std::exception_ptr> failures, float max_angle, int replicate_border,
                               int border_value, const std::function<void(std::size_t)>& page_done)
{
    std::ranges::fill(angles, 0.0f);
    std::vector<int> statuses(pages.size());
    PageStraightener::run_each(pages, angles, statuses, failures, replicate_border, border_value, max_angle, page_done);
}

void set_alpha_by_mask(const cv::Mat& mask, cv::Mat& bgra)
{
    CV_Assert(mask.type() == CV_8UC1 && bgra.type() == CV_8UC4 && mask.size() == bgra.size());
    cv::Mat alpha = mask != 0;
    cv::insertChannel(alpha, bgra, 3);
}

void idcard_icon_segmentation(cv::Mat& src, cv::Mat& dst)
{
    run_entry_point({"idcard_icon_segmentation mat interface", kToolsFile, 255}, [&] {
        constexpr double kWhitest = 250;
        constexpr int kRounds = 3;
        cv::Mat person;
        cv::cvtColor(src, person, cv::COLOR_BGR2BGRA);
        cv::Mat labels(src.size(), CV_8UC1, cv::Scalar(cv::GC_PR_FGD));
        cv::Mat white;
        cv::cvtColor(src, white, cv::COLOR_BGR2GRAY);
        cv::medianBlur(white, white, 5);
        cv::threshold(white, white, kWhitest, 1, cv::THRESH_BINARY);
        labels.setTo(cv::GC_PR_BGD, white);
        cv::Mat background_model;
        cv::Mat foreground_model;
        {
            // The colour models start from random centres: drawn from a seed of their own, the same photo is cut
            // alike on every call, and the thread's sequence goes on as it was.
            constexpr std::uint64_t kCutSeed = 0x5eed;
            cv::RNG& random = cv::theRNG();
            const std::uint64_t before = random.state;
            random.state = kCutSeed;
            cv::grabCut(src, labels, cv::Rect(), background_model, foreground_model, kRounds, cv::GC_INIT_WITH_MASK);
            random.state = before;
        }
        cv::compare(labels, cv::GC_PR_FGD, labels, cv::CMP_EQ);
        set_alpha_by_mask(labels, person);
        dst = person;
    });
}

void idcard_icon_segmentation(unsigned char* src, unsigned char*& dst, _InputDataInfo& info)
{
    run_entry_point({"idcard_icon_segmentation data buffer interface", kToolsFile, 279}, [&] {
        cv::Mat photo = image_from_buffer(src, info);
        cv::Mat person;
        idcard_icon_segmentation(photo, person);
        imwrite(dst, info.width, info.height, info.out_channels, person, info.row_padded);
    });
}

void init_page_turning(cv::Mat& frame, ScanDeviceType device, FrameColours colours)
{
    run_entry_point({"init_page_turning mat interface", kToolsFile, 137}, [&] {
        PageTurningDetector& detector = page_turning_detector();
        if (device != ScanDeviceType::Type2)
            detector.moving_needed = detector.still_needed = kSlowTurnFrames;
        detector.init(frame, 0, colours);
    });
}

void init_page_turning(unsigned char* data, _InputDataInfo& info, ScanDeviceType device)
{
    run_entry_point({"init_page_turning data buffer interface", kToolsFile, 149}, [&] {
        cv::Mat frame = image_from_buffer(data, info);
        init_page_turning(frame, device);
    });
}

bool has_detect_page_turning(cv::Mat& frame, FrameColours colours)
{
    return run_entry_point({"has_detect_page_turning mat interface", kToolsFile, 166},
                           [&] { return page_turning_detector().detect(frame, 0, colours); });
}

bool has_detect_page_turning(unsigned char* data, _InputDataInfo& info)
{
    return run_entry_point({"has_detect_page_turning data buffer interface", kToolsFile, 179}, [&] {
        cv::Mat frame = image_from_buffer(data, info);
        return has_detect_page_turning(frame);
    });
}

} // namespace skcv
