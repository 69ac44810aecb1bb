#include "bench/sitting_clock.h"

#include <QThread>

#include <cstdio>

namespace skrim::sitting {

void ClockSteps::step(std::mt19937& random)
{
    constexpr long kTwoDays = 2 * 24 * 3600;
    offset_ = offset_ < 0 ? std::uniform_int_distribution<long>(60, kTwoDays)(random)
                          : -std::uniform_int_distribution<long>(60, kTwoDays)(random);
    clock_.setOffset(offset_);
    ++count_;
    std::fprintf(stderr, "sitting: the clock stepped to %+ld s\n", offset_);
    // Within the library's look at its file.
    QThread::msleep(1200);
}

} // namespace skrim::sitting
