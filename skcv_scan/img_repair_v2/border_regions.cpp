#include "skcv_scan/img_repair_v2/border_regions.h"

#include <opencv2/imgproc.hpp>

#include <array>

namespace skcv {
namespace {

// Fractions of the page's area, for a region's bounding box.
constexpr double kMinKeptBox = 0.0004;
constexpr double kMinKeptBoxSimple = 0.005;
constexpr double kMinFrameBox = 0.04;

constexpr double kMaxFrameFill = 0.1;
constexpr int kCornerReachPx = 8;
constexpr double kSolidFill = 0.95;
constexpr double kSliverAspect = 0.1;
constexpr double kMinAreaForVertices = 25;
constexpr double kOutlineAccuracyPx = 2;
constexpr double kRaggedVertexRatio = 0.02;
constexpr double kRaggedVertexCount = 17;

struct BorderRegion {
    Contour contour;
    cv::Rect box;
    double fill = 0;   ///< Area over that of the box.
    double aspect = 0; ///< Width over height.
    double vertices = 1;
    double vertex_ratio = 0; ///< Vertices for each pixel of width plus height.
};

/// The strips along one side of the page.
using BorderRegionGroup = std::vector<BorderRegion>;

enum class Place { Left, Right, Top, Bottom, Corner, Elsewhere };

struct Placement {
    Place place = Place::Elsewhere;
    bool thin = false; ///< A corner piece that runs along the left or right side.
    bool flat = false; ///< One that runs along the top or bottom.
};

BorderRegion measure(Contour contour)
{
    BorderRegion region;
    region.box = cv::boundingRect(contour);
    const double contour_area = cv::contourArea(contour);
    const double area = contour_area == 0 ? 1 : contour_area;
    region.fill = area / region.box.area();
    region.aspect = region.box.size().aspectRatio();
    if (area > kMinAreaForVertices) {
        Contour outline;
        cv::approxPolyDP(contour, outline, kOutlineAccuracyPx, true);
        region.vertices = static_cast<double>(outline.size());
        region.vertex_ratio = region.vertices / (region.box.width + region.box.height);
    }
    region.contour = std::move(contour);
    return region;
}

/// A large, nearly empty box in a corner: strips along two or more sides that have run together.
bool is_frame(const BorderRegion& region, cv::Size page)
{
    const cv::Rect& box = region.box;
    const int corner_distance = std::min(box.x, page.width - box.br().x) + std::min(box.y, page.height - box.br().y);
    return region.fill < kMaxFrameFill && box.area() > kMinFrameBox * page.area() && corner_distance < kCornerReachPx;
}

/// The regions that are neither specks nor frames.
std::vector<BorderRegion> sizeable_regions(const cv::Mat& background, double min_box_fraction)
{
    const cv::Size page = background.size();
    std::vector<BorderRegion> regions;
    for (Contour& contour : find_contours(background, cv::RETR_EXTERNAL)) {
        BorderRegion region = measure(std::move(contour));
        if (!is_frame(region, page) && region.box.area() >= min_box_fraction * page.area())
            regions.push_back(std::move(region));
    }
    return regions;
}

Placement place_of(const cv::Rect& box, cv::Size page, const BorderStripLimits& limits)
{
    const bool left = box.x == 0;
    const bool top = box.y == 0;
    const bool at_side = left || box.br().x >= page.width - 1;
    const bool at_end = top || box.br().y >= page.height - 1;
    const bool thin = static_cast<double>(box.width) / box.height < limits.aspect_limit;
    const bool flat = static_cast<double>(box.height) / box.width < limits.aspect_limit;

    Placement placement;
    if (at_side && box.width < limits.width_fraction * page.width) {
        if (at_end && box.height < page.height / 3)
            placement = {Place::Corner, thin, false};
        else if (thin)
            return {left ? Place::Left : Place::Right};
    }
    if (at_end && box.height < limits.width_fraction * page.height) {
        if (at_side && box.width < page.width / 3)
            return {Place::Corner, placement.thin, flat};
        if (flat)
            return {top ? Place::Top : Place::Bottom};
    }
    return placement;
}

bool keeps_corner_piece(const BorderRegion& region, const Placement& placement)
{
    if (region.fill > kSolidFill && (placement.flat || placement.thin))
        return true;
    return !placement.flat && !(placement.thin && region.aspect < kSliverAspect);
}

bool is_ragged(const BorderRegionGroup& group)
{
    double ratios = 0;
    double counts = 0;
    for (const BorderRegion& region : group) {
        ratios += region.vertex_ratio;
        counts += region.vertices;
    }
    const auto members = static_cast<double>(group.size());
    return ratios > kRaggedVertexRatio * members && counts > kRaggedVertexCount * members;
}

bool is_straight_sliver(const BorderRegion& region)
{
    return region.vertex_ratio < kRaggedVertexRatio &&
           (region.aspect < kSliverAspect || region.aspect > 1 / kSliverAspect);
}

} // namespace

std::vector<Contour> border_regions_to_keep(const cv::Mat& background)
{
    std::vector<Contour> kept;
    std::array<BorderRegionGroup, 4> sides;
    for (BorderRegion& region : sizeable_regions(background, kMinKeptBox)) {
        const Placement placement = place_of(region.box, background.size(), {});
        if (placement.place < Place::Corner)
            sides.at(static_cast<size_t>(placement.place)).push_back(std::move(region));
        else if (placement.place == Place::Elsewhere || keeps_corner_piece(region, placement))
            kept.push_back(std::move(region.contour));
    }
    for (BorderRegionGroup& side : sides) {
        if (!is_ragged(side))
            continue;
        for (BorderRegion& region : side) {
            if (!is_straight_sliver(region))
                kept.push_back(std::move(region.contour));
        }
    }
    return kept;
}

std::vector<Contour> border_regions_to_keep_simple(const cv::Mat& background, const BorderStripLimits& limits)
{
    std::vector<Contour> kept;
    for (BorderRegion& region : sizeable_regions(background, kMinKeptBoxSimple)) {
        const Placement placement = place_of(region.box, background.size(), limits);
        const bool solid_or_stout = region.fill > kSolidFill || !(placement.thin || placement.flat);
        if (placement.place == Place::Elsewhere || (placement.place == Place::Corner && solid_or_stout))
            kept.push_back(std::move(region.contour));
    }
    return kept;
}

} // namespace skcv
