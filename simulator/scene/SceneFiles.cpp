#include "simulator/scene/SceneFiles.h"

#include <fstream>
#include <span>
#include <stdexcept>

namespace skrim::sim {
namespace {

template <typename Bytes>
void writeFile(const std::filesystem::path& path, const Bytes& bytes)
{
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    file.close();
    if (!file)
        throw std::runtime_error("cannot write " + path.string());
}

std::string jsonOf(std::span<const cv::Point2d> points)
{
    std::string list;
    for (const cv::Point2d& point : points)
        list += cv::format("%s[%.2f, %.2f]", list.empty() ? "" : ", ", point.x, point.y);
    return "[" + list + "]";
}

std::string jsonOf(const SceneTruth& truth, cv::Size size)
{
    std::string objects;
    for (const auto& corners : truth.corners)
        objects += (objects.empty() ? "" : ", ") + jsonOf(corners);
    return cv::format("{\n  \"size\": [%d, %d],\n", size.width, size.height) +
           "  \"corners\": " + (truth.corners.empty() ? "[]" : jsonOf(truth.corners.front())) + ",\n" +
           "  \"gutter\": " + (truth.gutter ? jsonOf(*truth.gutter) : "null") + ",\n" + "  \"objects\": [" + objects +
           "]\n}\n";
}

} // namespace

void writeSceneFiles(const Scene& scene, const std::filesystem::path& folder, cv::Size stillSize,
                     CalibrationVersion version)
{
    std::filesystem::create_directories(folder);
    writeFile(folder / "still.jpg", encodeJpeg(renderFrame(scene, stillSize)));
    writeFile(folder / "laser.jpg", encodeJpeg(renderLaserFrame(scene)));
    writeFile(folder / "laser.data", laserCalibration(version));
    writeFile(folder / "truth.json", jsonOf(sceneTruth(scene, stillSize), stillSize));
}

} // namespace skrim::sim
