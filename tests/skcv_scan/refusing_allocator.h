#pragma once

#include <opencv2/core.hpp>

namespace skcv {

/// OpenCV's allocator, which refuses every block larger than `largest` bytes, as a process held to a limit does.
class RefusingAllocator : public cv::MatAllocator {
public:
    explicit RefusingAllocator(size_t largest) : largest_(largest) {}

    cv::UMatData* allocate(int dims, const int* sizes, int type, void* data, size_t* step, cv::AccessFlag flags,
                           cv::UMatUsageFlags usage) const override
    {
        size_t bytes = CV_ELEM_SIZE(type);
        for (int i = 0; i < dims; ++i)
            bytes *= size_t(sizes[i]);
        if (!data && bytes > largest_)
            CV_Error(cv::Error::StsNoMem, "refused");
        return cv::Mat::getStdAllocator()->allocate(dims, sizes, type, data, step, flags, usage);
    }
    bool allocate(cv::UMatData* data, cv::AccessFlag flags, cv::UMatUsageFlags usage) const override
    {
        return cv::Mat::getStdAllocator()->allocate(data, flags, usage);
    }
    void deallocate(cv::UMatData* data) const override { cv::Mat::getStdAllocator()->deallocate(data); }

private:
    size_t largest_;
};

/// Makes every new matrix of the scope go to a `RefusingAllocator`, and OpenCV's own allocator take them again after.
class RefusedAllocations {
public:
    explicit RefusedAllocations(size_t largest) : refusing_(largest) { cv::Mat::setDefaultAllocator(&refusing_); }
    ~RefusedAllocations() { cv::Mat::setDefaultAllocator(before_); }
    RefusedAllocations(const RefusedAllocations&) = delete;
    RefusedAllocations& operator=(const RefusedAllocations&) = delete;

private:
    RefusingAllocator refusing_;
    cv::MatAllocator* const before_ = cv::Mat::getDefaultAllocator();
};

} // namespace skcv
