#include "simulator/scene/Surface.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace skrim::sim {
namespace {

constexpr int kStripRows = 32;
constexpr double kAmbientLight = 0.3;
/// Pictures get a margin of one pixel: transparent, which smooths the edge, or a copy of the edge where it is bound.
constexpr int kMarginPx = 1;

/// Where a ray meets a surface depends only on the ray's component along the profile, so one table serves all rows.
class RayTable {
public:
    struct Hit {
        float across = -1; ///< 0 at the picture's left edge, 1 at its right.
        float distanceMm = float(kCameraHeightMm);
        float light = 1;
    };

    RayTable(const Surface& surface, const Camera& camera) : m_perRay(camera.focalLengthPx * kEntriesPerPixel)
    {
        // The profile is continued a little at both ends, so that the picture's margin is met as well.
        const auto& profile = surface.profileMm;
        const double step = 1.0 / double(profile.size() - 1);
        const double overhang = 2 * kCameraHeightMm / camera.focalLengthPx / cv::norm(profile[1] - profile[0]);
        std::vector<Knot> knots;
        const double originX = rotated(surface.originMm, -surface.tiltRad).x;
        const auto add = [&](cv::Point2d point, double across) {
            knots.push_back({(point.x + originX) / (kCameraHeightMm - point.y) * m_perRay, point, across});
        };
        add(profile[0] + (profile[0] - profile[1]) * overhang, -step * overhang);
        for (size_t i = 0; i < profile.size(); ++i)
            add(profile[i], double(i) * step);
        add(profile.back() + (profile.back() - profile[profile.size() - 2]) * overhang, 1 + step * overhang);

        const auto [least, most] = std::ranges::minmax(knots, {}, &Knot::entry);
        m_first = std::floor(least.entry) - 1;
        m_hits.resize(size_t(most.entry - m_first) + 3);
        for (size_t i = 1; i < knots.size(); ++i)
            enter(knots[i - 1], knots[i]);
    }

    const Hit& operator()(double rayAlongProfile) const
    {
        return m_hits[std::clamp(int(std::lround(rayAlongProfile * m_perRay - m_first)), 0, int(m_hits.size()) - 1)];
    }

private:
    static constexpr double kEntriesPerPixel = 16;
    struct Knot {
        double entry;
        cv::Point2d pointMm;
        double across;
    };

    void enter(const Knot& from, const Knot& to)
    {
        const cv::Point2d along = to.pointMm - from.pointMm;
        const double light = kAmbientLight + (1 - kAmbientLight) * std::abs(along.x) / cv::norm(along);
        const auto [low, high] = std::minmax(from.entry, to.entry);
        for (double entry = std::ceil(low); entry < high; ++entry) {
            const double t = (entry - from.entry) / (to.entry - from.entry);
            const auto distance = float(kCameraHeightMm - from.pointMm.y - t * along.y);
            Hit& hit = m_hits[size_t(entry - m_first)];
            if (distance <= hit.distanceMm)
                hit = {float(std::lerp(from.across, to.across, t)), distance, float(light)};
        }
    }

    double m_perRay;
    double m_first = 0;
    std::vector<Hit> m_hits;
};

cv::Rect boundsInFrame(const Surface& surface, const Camera& camera, cv::Size frame)
{
    constexpr int kSamples = 64;
    std::vector<cv::Point2f> outline;
    for (int i = 0; i <= kSamples; ++i) {
        for (const double down : {0.0, 1.0})
            outline.emplace_back(camera.project(surface.pointMm({double(i) / kSamples, down})));
    }
    return (cv::boundingRect(outline) - cv::Point(3, 3) + cv::Size(6, 6)) & cv::Rect({}, frame);
}

/// The picture as BGRA with its margin, reduced so that sampling it for this camera does not alias.
cv::Mat textureFor(const Surface& surface, const Camera& camera)
{
    const auto& profile = surface.profileMm;
    const double pxPerMm = camera.focalLengthPx / (kCameraHeightMm - profile[profile.size() / 2].y);
    const double widthMm = cv::norm(profile[1] - profile[0]) * double(profile.size() - 1);
    const cv::Size seen(cvCeil(widthMm * pxPerMm), cvCeil(surface.heightMm * pxPerMm));

    cv::Mat texture = surface.picture;
    while (texture.cols >= 2 * seen.width && texture.rows >= 2 * seen.height)
        cv::resize(texture, texture, texture.size() / 2, 0, 0, cv::INTER_AREA);
    if (texture.rows > 1.2 * seen.height)
        cv::resize(texture, texture, seen, 0, 0, cv::INTER_AREA);
    if (texture.channels() == 3)
        cv::cvtColor(texture, texture, cv::COLOR_BGR2BGRA);

    cv::Mat framed;
    cv::copyMakeBorder(texture, framed, kMarginPx, kMarginPx, kMarginPx, kMarginPx,
                       cv::BORDER_CONSTANT | cv::BORDER_ISOLATED);
    if (surface.bound == Surface::Bound::Left)
        framed.col(1).copyTo(framed.col(0));
    if (surface.bound == Surface::Bound::Right)
        framed.col(framed.cols - 2).copyTo(framed.col(framed.cols - 1));
    return framed;
}

class Painter {
public:
    Painter(const Surface& surface, const Camera& camera)
        : m_surface(surface), m_camera(camera), m_hits(surface, camera), m_texture(textureFor(surface, camera))
    {
    }

    void paint(cv::Rect strip, cv::Mat& frame, cv::Mat1f& heightsMm) const
    {
        cv::Mat2f places(strip.size());
        cv::Mat2f lightAndHeight(strip.size());
        for (int y = 0; y < strip.height; ++y)
            traceRow(strip.tl() + cv::Point(0, y), strip.width, places[y], lightAndHeight[y]);
        cv::Mat4b colours;
        cv::remap(m_texture, colours, places, cv::noArray(), cv::INTER_LINEAR);

        for (int y = 0; y < strip.height; ++y) {
            auto* pixels = frame.ptr<cv::Vec3b>(strip.y + y) + strip.x;
            float* heights = heightsMm.empty() ? nullptr : heightsMm[strip.y + y] + strip.x;
            const cv::Vec4b* colour = colours[y];
            const cv::Vec2f* hit = lightAndHeight[y];
            for (int x = 0; x < strip.width; ++x) {
                const int alpha = colour[x][3];
                if (alpha == 0)
                    continue;
                const int light = int(hit[x][0] * 255);
                for (int c = 0; c < 3; ++c)
                    pixels[x][c] = uchar(std::min(255, (colour[x][c] * light + pixels[x][c] * (255 - alpha)) / 255));
                if (heights && alpha > 127)
                    heights[x] = hit[x][1];
            }
        }
    }

private:
    void traceRow(cv::Point start, int width, cv::Vec2f* places, cv::Vec2f* lightAndHeight) const
    {
        const cv::Point2d step = rotated({1 / m_camera.focalLengthPx, 0}, -m_surface.tiltRad);
        const double topMm = rotated(m_surface.originMm, -m_surface.tiltRad).y - m_surface.heightMm / 2;
        const double columns = m_texture.cols - 2 * kMarginPx;
        const double rowsPerMm = (m_texture.rows - 2 * kMarginPx) / m_surface.heightMm;
        cv::Point2d ray = rotated(m_camera.ray(start), -m_surface.tiltRad);
        for (int x = 0; x < width; ++x, ray += step) {
            const auto& hit = m_hits(ray.x);
            places[x] = {float(hit.across * columns + kMarginPx - 0.5),
                         float((ray.y * hit.distanceMm - topMm) * rowsPerMm + kMarginPx - 0.5)};
            lightAndHeight[x] = {hit.light, float(kCameraHeightMm) - hit.distanceMm};
        }
    }

    const Surface& m_surface;
    Camera m_camera;
    RayTable m_hits;
    cv::Mat m_texture;
};

} // namespace

cv::Point2d rotated(cv::Point2d point, double angleRad)
{
    const double cosine = std::cos(angleRad);
    const double sine = std::sin(angleRad);
    return {point.x * cosine - point.y * sine, point.x * sine + point.y * cosine};
}

cv::Point3d Surface::pointMm(cv::Point2d onPicture) const
{
    const double position = onPicture.x * double(profileMm.size() - 1);
    const int knot = std::clamp(int(position), 0, int(profileMm.size()) - 2);
    const cv::Point2d section = profileMm[knot] + (profileMm[knot + 1] - profileMm[knot]) * (position - knot);
    const cv::Point2d onDesk = originMm + rotated({section.x, (onPicture.y - 0.5) * heightMm}, tiltRad);
    return {onDesk.x, onDesk.y, section.y};
}

void paintSurface(const Surface& surface, cv::Mat& frame, cv::Mat1f& heightsMm)
{
    const Camera camera(frame.size());
    const cv::Rect bounds = boundsInFrame(surface, camera, frame.size());
    if (bounds.empty())
        return;
    const Painter painter(surface, camera);
    cv::parallel_for_(cv::Range(0, (bounds.height + kStripRows - 1) / kStripRows), [&](const cv::Range& strips) {
        for (int i = strips.start; i < strips.end; ++i)
            painter.paint(cv::Rect(bounds.x, bounds.y + i * kStripRows, bounds.width, kStripRows) & bounds, frame,
                          heightsMm);
    });
}

} // namespace skrim::sim
