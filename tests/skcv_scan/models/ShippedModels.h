#pragma once

#include "skcv_scan/api_v2/skcv_v2.h"
#include "skcv_scan/base/model_paths.h"
#include "tests/skcv_scan/failures.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>
#include <opencv2/core.hpp>

#include <fstream>
#include <functional>

namespace skcv {

enum class Damage { Missing, Truncated, Garbage };
inline constexpr std::array kDamages{Damage::Missing, Damage::Truncated, Damage::Garbage};

/// Points the library at a copy of the shipped model files, which a test may damage.
class ShippedModels : public testing::Test {
protected:
    ShippedModels()
    {
        restore_files();
        release_all_models();
        set_model_directory(folder.path().string() + "/");
    }

    void restore_files() const
    {
        std::filesystem::copy(skrim::test::buildDirectory() / "share/skrim-scanner/models", folder.path(),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
    }

    void damage_file(ModelSlot slot, Damage damage) const
    {
        restore_files();
        const std::string& path = model_path(slot);
        if (damage == Damage::Missing)
            std::filesystem::remove(path);
        else if (damage == Damage::Truncated)
            std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
        else
            std::ofstream(path) << std::string(4001, 'x');
    }

    /// Puts the file of `other` in the place of that of `slot`: a file that reads as a network, but not as this one.
    void swap_in(ModelSlot slot, ModelSlot other) const
    {
        restore_files();
        std::filesystem::copy_file(model_path(other), model_path(slot),
                                   std::filesystem::copy_options::overwrite_existing);
    }

    /// Damages the file of `slot` in every way, and last puts the file of `other` in its place: each time `run` on a
    /// copy of `page` must fail with an error naming the file and leave the copy as it was. The files are whole after.
    void expect_each_damage_named(ModelSlot slot, ModelSlot other, const cv::Mat& page,
                                  const std::function<void(cv::Mat&)>& run) const
    {
        const auto expect_named_failure = [&](const char* damage) {
            release_all_models();
            cv::Mat work = page.clone();
            const SKCV_Exception failure = failure_of([&] { run(work); });
            EXPECT_NE(failure.code, 0) << damage;
            EXPECT_NE(std::string(failure.what()).find(model_path(slot)), std::string::npos) << damage;
            EXPECT_EQ(cv::norm(work, page, cv::NORM_INF), 0) << damage;
        };
        for (const auto& [damage, name] :
             {std::pair{Damage::Missing, "missing"}, {Damage::Truncated, "truncated"}, {Damage::Garbage, "garbage"}}) {
            damage_file(slot, damage);
            expect_named_failure(name);
        }
        swap_in(slot, other);
        expect_named_failure("another network");
        restore_files();
    }

private:
    skrim::test::TempDir folder;
};

/// The page under a lamp that is `dimming` (a share) darker at the right edge, with the sensor's noise.
inline cv::Mat photographed(const cv::Mat& page, double dimming = 0.1)
{
    cv::Mat light(1, page.cols, CV_32FC3);
    for (int x = 0; x < page.cols; ++x)
        light.col(x).setTo(cv::Scalar::all(1 - dimming * x / page.cols));
    cv::Mat lit, noise(page.size(), CV_32FC3);
    cv::multiply(page, cv::repeat(light, page.rows, 1), lit, 1, CV_32F);
    cv::RNG(7).fill(noise, cv::RNG::NORMAL, 0, 2);
    return cv::Mat3b(cv::Mat(lit + noise));
}

inline bool same_pixels(const cv::Mat& a, const cv::Mat& b)
{
    return a.size() == b.size() && a.type() == b.type() && cv::norm(a, b, cv::NORM_INF) == 0;
}

/// The share of `whole` that lies in `part`.
inline double share(const cv::Mat& part, const cv::Mat& whole)
{
    return double(cv::countNonZero(part & whole)) / cv::countNonZero(whole);
}

} // namespace skcv
