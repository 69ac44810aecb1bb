#include "simulator/scene/Pages.h"
#include "simulator/scene/Scene.h"
#include "skcv_scan/api_v2/skcv_cut.h"
#include "skcv_scan/base/model_paths.h"
#include "skcv_scan/base/params.h"
#include "skcv_scan/cut/mobile_scan.h"
#include "tests/skcv_scan/failures.h"
#include "tests/skcv_scan/logged_lines.h"
#include "tests/support/Sandbox.h"

#include <dlfcn.h>
#include <glog/logging.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace skcv {
namespace {

namespace sim = skrim::sim;

const cv::Size kFrame(2304, 1728);

/// A model folder that holds `stub` under the outside library's name, or nothing; the option is on while it lives.
class ModelFolderWith {
public:
    explicit ModelFolderWith(const char* stub = nullptr)
    {
        if (stub)
            std::filesystem::copy_file(stub, library());
        set_model_directory(folder.path().string());
        cfg::set_param("_single_cut_pipeline_wild_", true);
    }
    ~ModelFolderWith() { cfg::set_param("_single_cut_pipeline_wild_", false); }

    std::string library() const { return folder.file("libskcv_mobile_scan.so"); }
    /// One of the stub's own functions, from the copy that the binding opened.
    template <class Function>
    Function stub_function(const char* name) const
    {
        void* handle = dlopen(library().c_str(), RTLD_NOW | RTLD_NOLOAD);
        EXPECT_NE(handle, nullptr);
        return reinterpret_cast<Function>(dlsym(handle, name));
    }

    skrim::test::TempDir folder;
};

cv::Mat sheet_picture()
{
    return sim::renderFrame(sim::Scene{.kind = sim::SceneKind::Sheet, .page = 27, .tiltDeg = 7.0}, kFrame);
}

// The cases without a usable library come first: once one is opened, it stays for the process.

TEST(MobileScan, WithoutTheLibraryEveryUseFailsAndSaysSo)
{
    const ModelFolderWith folder;
    LoggedLines errors(google::GLOG_ERROR);
    cv::Mat picture = sheet_picture();
    cv::Mat page;
    for (int attempt = 0; attempt < 2; ++attempt) {
        _CutParams params;
        EXPECT_EQ(failure_of([&] { page_keypoints_detect(picture, params); }).code, kMobileScanUnavailable);
        EXPECT_TRUE(params.pages.empty());
    }
    EXPECT_EQ(std::count(errors.lines.begin(), errors.lines.end(), "load " + folder.library() + " failed"), 2);

    _CutParams given{.pages = {PageCorners::of_rect({10, 10, 500, 400})}};
    EXPECT_EQ(failure_of([&] { cut_page_by_keypoints(picture, page, given); }).code, kMobileScanUnavailable);
    _CutParams pipeline;
    EXPECT_EQ(failure_of([&] { single_cut_pipeline(picture, page, pipeline); }).code, kMobileScanUnavailable);

    cfg::set_param("_single_cut_pipeline_wild_", false);
    _CutParams built_in;
    single_cut_pipeline(picture, page, built_in);
    EXPECT_EQ(built_in.pages.size(), 1u);
    EXPECT_EQ(sim::readPageNumber(page), 27);
}

TEST(MobileScan, ALibraryWithoutAnEntryIsNotUsed)
{
    const ModelFolderWith folder(MOBILE_SCAN_STUB_WITHOUT_DETECT_CUT);
    LoggedLines errors(google::GLOG_ERROR);
    EXPECT_EQ(get_mobile_scan_alg(), nullptr);
    const std::string line = "load func skcv_mobile_single_page_detect_cut from " + folder.library() + " failed!";
    const auto found = std::ranges::find(errors.lines, line);
    ASSERT_NE(found, errors.lines.end());
    EXPECT_EQ(errors.line_tags[found - errors.lines.begin()], 1670);

    cv::Mat picture = sheet_picture();
    _CutParams params;
    EXPECT_EQ(failure_of([&] { page_keypoints_detect(picture, params); }).code, kMobileScanUnavailable);
}

TEST(MobileScan, AFailedCreationIsTriedAgainWithTheModelFiles)
{
    const ModelFolderWith folder(MOBILE_SCAN_STUB_FAILS_TO_CREATE);
    EXPECT_EQ(get_mobile_scan_alg(), nullptr);
    EXPECT_EQ(get_mobile_scan_alg(), nullptr);
    const auto model = folder.stub_function<const char* (*)(int)>("mobile_scan_stub_model");
    ASSERT_NE(model, nullptr);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(model(i), folder.folder.file("skcv0005_0" + std::to_string(i + 1) + ".bin"));
}

TEST(MobileScan, TheOptionSendsDetectionAndCutThroughTheLibrary)
{
    const ModelFolderWith folder(MOBILE_SCAN_STUB_WHOLE);
    cv::Mat picture = sheet_picture();

    cfg::set_param("_single_cut_pipeline_wild_", false);
    _CutParams built_in;
    page_keypoints_detect(picture, built_in);
    cfg::set_param("_single_cut_pipeline_wild_", true);

    _CutParams params;
    page_keypoints_detect(picture, params);
    const auto last_call = folder.stub_function<const char* (*)()>("mobile_scan_stub_last_call");
    ASSERT_NE(last_call, nullptr);
    EXPECT_STREQ(last_call(), "detect");
    ASSERT_EQ(params.pages.size(), 1u);
    EXPECT_EQ(params.pages[0], built_in.pages[0]);

    cv::Mat page;
    cut_page_by_keypoints(picture, page, params);
    EXPECT_STREQ(last_call(), "cut");
    EXPECT_EQ(sim::readPageNumber(page), 27);
    EXPECT_EQ(cv::Size(params.out_width, params.out_height), page.size());

    _CutParams pipeline;
    cv::Mat piped;
    single_cut_pipeline(picture, piped, pipeline);
    EXPECT_STREQ(last_call(), "detect_cut");
    ASSERT_EQ(pipeline.pages.size(), 1u);
    EXPECT_EQ(pipeline.pages[0], built_in.pages[0]);
    EXPECT_EQ(piped.size(), page.size());
    EXPECT_EQ(sim::readPageNumber(piped), 27);

    // Fewer than four corners back make the whole area the page.
    folder.stub_function<void (*)(int)>("mobile_scan_stub_limit_corners")(2);
    cfg::set_param("__single_detect_area_xmin_f__", 0.5f);
    _CutParams few;
    single_cut_pipeline(picture, piped, few);
    cfg::set_param("__single_detect_area_xmin_f__", 0.0f);
    ASSERT_EQ(few.pages.size(), 1u);
    const float left = kFrame.width / 2.0f;
    EXPECT_EQ(few.pages[0], PageCorners::of_rect({left, 0, left - 1, kFrame.height - 1.0f}));
    EXPECT_EQ(piped.size(), cv::Size(kFrame.width / 2, kFrame.height));
}

} // namespace
} // namespace skcv
