#pragma once

#include "tests/support/QtSupport.h"

#include <QString>

#include <random>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace skrim::sitting {

/// Services stopped for a few seconds, as a machine under load holds them, or killed, as a crash ends them; each kind
/// counted. For the sitting's thread alone.
class ServiceBlows {
public:
    /// One of `services`, killed or stopped for 1 to 6 s, as `random` draws: what was done to it, "" where none was
    /// running. A service that is being ended may still be there beside the one at work.
    QString blowOneOf(const std::vector<std::pair<test::HeldProcess, QString>>& services, std::mt19937& random);

    int stopped() const { return stopped_; }
    int killed() const { return killed_; }

private:
    int stopped_ = 0;
    int killed_ = 0;
};

} // namespace skrim::sitting
