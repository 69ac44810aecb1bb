#pragma once

#include "bench/soak_child.h"

#include <QProcessEnvironment>

#include <random>

namespace skrim::sitting {

/// The wall clock of the application and its services, stepped through faketime back by up to two days and forward
/// again past the true time in turn; their steady clocks go on. For the sitting's thread alone.
class ClockSteps {
public:
    /// Into the environment that the programs are started with. False, changing nothing, without faketime.
    bool fakeIn(QProcessEnvironment& environment) const { return clock_.fakeIn(environment); }

    /// One step, as `random` draws it, told on standard error; back once the library has looked at its file again.
    void step(std::mt19937& random);

    int count() const { return count_; }

private:
    const soak::FakeClock clock_;
    long offset_ = 0;
    int count_ = 0;
};

} // namespace skrim::sitting
