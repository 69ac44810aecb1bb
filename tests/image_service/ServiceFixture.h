#pragma once

#include "platform/ServiceProcess.h"
#include "protocol/RastraProtocol.h"
#include "simulator/scene/Scene.h"
#include "tests/support/QtSupport.h"
#include "tests/support/Sandbox.h"

#include <mutex>

namespace skrim::test {

/// One real image service with the shipped models, and a folder for its files.
class ImageService : public testing::Test {
protected:
    ImageService();

    /// Throws when there is no reply.
    template <class Result, class... Args>
    Result ask(Method<Result(Args...)> method, const std::type_identity_t<Args>&... arguments)
    {
        return service().call(method, arguments...).value();
    }

    Channel& service() { return process_.channel(); }
    pid_t servicePid() const { return process_.pid(); }
    QString path(const char* name) const { return QString::fromStdString(folder_.file(name)); }
    QString save(const char* name, const cv::Mat& image) const;
    /// With the channels that the file has.
    static cv::Mat load(const QString& path);

    /// Photographs the scene, and names the files of a job on it.
    PageParamModel jobFor(const sim::Scene& scene, SKImageProcessingMethod method, cv::Size size) const;
    QString log() const { return fileBytes(path("log_service.log")); }
    /// The files of which the service told that it could not write them, with the system's error numbers, in order;
    /// the list is cleared.
    QList<std::pair<QString, int>> takeUnwritten();

private:
    TempDir folder_;
    ServiceProcess process_;
    std::mutex unwrittenMutex_;
    QList<std::pair<QString, int>> unwritten_;
};

cv::Mat1b greyOf(const cv::Mat& image);

/// Lets a reader that waits for a writer of the FIFO go on, so that a test of one that should not wait can end.
void releaseFifo(const QString& fifo);

/// The mean difference per sample; infinite for images of different sizes.
double difference(const cv::Mat& a, const cv::Mat& b);

} // namespace skrim::test
