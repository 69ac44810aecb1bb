#include "tests/image_service/ServiceFixture.h"

#include "platform/Installation.h"
#include "simulator/scene/SceneFiles.h"
#include "tests/image_service/SceneJob.h"

#include <fcntl.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

namespace skrim::test {

ImageService::ImageService() : process_(programPath(rastra::kProgramName), {}, rastra::serviceEnvironment())
{
    service().handle(rastra::kFileNotWritten, [this](const QString& file, int errorNumber) {
        const std::scoped_lock lock(unwrittenMutex_);
        unwritten_.append({file, errorNumber});
    });
    service().start();
    service().send(rastra::kInitModelPath, resourcePath("models/"), path("log_"));
}

QList<std::pair<QString, int>> ImageService::takeUnwritten()
{
    const std::scoped_lock lock(unwrittenMutex_);
    return std::exchange(unwritten_, {});
}

QString ImageService::save(const char* name, const cv::Mat& image) const
{
    EXPECT_TRUE(cv::imwrite(folder_.file(name), image));
    return path(name);
}

cv::Mat ImageService::load(const QString& path)
{
    return cv::imread(path.toStdString(), cv::IMREAD_ANYCOLOR);
}

PageParamModel ImageService::jobFor(const sim::Scene& scene, SKImageProcessingMethod method, cv::Size size) const
{
    sim::writeSceneFiles(scene, folder_.path(), size);
    return sceneJob(folder_.path(), method);
}

cv::Mat1b greyOf(const cv::Mat& image)
{
    cv::Mat grey = image;
    if (image.channels() == 3)
        cv::cvtColor(image, grey, cv::COLOR_BGR2GRAY);
    return grey;
}

double difference(const cv::Mat& a, const cv::Mat& b)
{
    if (a.empty() || a.size() != b.size() || a.type() != b.type())
        return INFINITY;
    return cv::norm(a, b, cv::NORM_L1) / double(a.total() * a.channels());
}

void releaseFifo(const QString& fifo)
{
    // A writer that opens and closes it gives a waiting reader the end of the file.
    const UniqueFd writer(open(qPrintable(fifo), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
}

} // namespace skrim::test
