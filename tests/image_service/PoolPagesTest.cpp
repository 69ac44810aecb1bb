// A program of its own: it gives OpenCV another pool half way through.

#include "image_service/Rastra.h"
#include "image_service/SleepingPool.h"
#include "platform/SafeFile.h"
#include "simulator/scene/SceneFiles.h"
#include "tests/image_service/SceneJob.h"
#include "tests/support/Sandbox.h"

#include <QFileInfo>
#include <gtest/gtest.h>

#include <map>

namespace skrim::test {
namespace {

using enum SKImageProcessingMethod;

struct Job {
    const char* name;
    const char* scene;
    SKImageProcessingMethod method;
    SKImageColorMode colour;
    qint64 appType;
    bool repair;
};

// A spread flattened by its lasers and by its edges, and a flat page, in colour modes whose filters run loops; the
// pages of a spread are filtered side by side.
constexpr Job kJobs[] = {
    {"laser spread", "cots", FacingPages, SKImageColorMode::Color, 0, false},
    {"black-and-white spread", "cots", FacingPages, SKImageColorMode::BlackAndWhite, 0, false},
    {"spread by its edges", "cots", FacingPages, SKImageColorMode::Gray, 2, true},
    {"flat page", "sheet", FlatSinglePage, SKImageColorMode::BlackAndWhite, 0, true},
};

/// Every output file of each job, by job and file name.
std::map<std::string, QByteArray> pagesOf(Rastra& service, const std::filesystem::path& folder)
{
    std::map<std::string, QByteArray> pages;
    for (const Job& job : kJobs) {
        const std::filesystem::path jobFolder = folder / job.name;
        sim::writeSceneFiles(sim::sceneNamed(job.scene).value(), jobFolder);
        service.loadLaserConfig(QString::fromStdString(jobFolder / "laser.data"), sim::kStillSize.width,
                                sim::kStillSize.height, true);
        PageParamModel record = sceneJob(jobFolder, job.method);
        record.colorModel = job.colour;
        record.appType = job.appType;
        record.isRepair = job.repair;
        record.curedMethod = 1;
        record.cutPage = true;
        (void)service.pageProcessDispatch(record);
        for (const QString& path : {record.pageProcessOut, record.pageProcessOut1, record.pageProcessOut2,
                                    record.colorModeOut, record.colorModeOut1, record.colorModeOut2}) {
            if (std::optional<QByteArray> bytes = readFile(path))
                pages[std::string(job.name) + "/" + QFileInfo(path).fileName().toStdString()] = *std::move(bytes);
        }
    }
    return pages;
}

TEST(SleepingPoolPages, AreTheBytesOfOpenCvsOwnThreads)
{
    // OpenCV's own pool runs a loop that starts while another runs alone on its thread; the sleeping pool runs the
    // page job's branches side by side, each with its own loops, and must make the same pages.
    const TempDir folder;
    Rastra service;
    const std::map<std::string, QByteArray> before = pagesOf(service, folder.path() / "own");
    ASSERT_GE(before.size(), 16U);
    // The service's pool on one core, on three or more, and a pool of four: the stripes of a loop, and so the pages,
    // do not depend on how many threads take them.
    for (const int threads : {1, 3, 4}) {
        runOpenCvOnSleepingPool(threads);
        const std::map<std::string, QByteArray> after =
            pagesOf(service, folder.path() / ("sleeping" + std::to_string(threads)));
        ASSERT_EQ(after.size(), before.size()) << threads << " threads";
        for (const auto& [name, bytes] : before)
            EXPECT_TRUE(after.at(name) == bytes) << name << " differs on " << threads << " threads";
    }
}

} // namespace
} // namespace skrim::test
