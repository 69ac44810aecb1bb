#pragma once

#include <QString>

#include <map>
#include <sys/types.h>
#include <utility>

namespace skrim::sitting {

/// The resident memory of `process` in megabytes; -1 where it has ended, also where it is a zombie not yet reaped, as a
/// service just killed is until the application has seen it end.
double residentMbIfThere(pid_t process);

/// What each start of the application and each of its services used, by program: the memory and open files of each,
/// sampled after each step of the sitting, told at the end. For the sitting's thread alone.
class Watch {
public:
    /// The application of start `run`, its services, and the device helper of the sitting's simulator.
    void sample(pid_t application, int run);

    /// Each program's first, warmed-up, last and largest sample, on standard error.
    void report() const;

    /// The most that one program grew from its warmed-up sample to its last: megabytes and open files.
    std::pair<double, int> mostGrowth() const;

private:
    struct Usage {
        double firstMb = -1, lastMb = 0, mostMb = 0, warmMb = -1;
        int firstFiles = -1, lastFiles = 0, mostFiles = 0, warmFiles = -1;
        int samples = 0;
    };

    void see(const QString& name, pid_t process);

    std::map<QString, Usage> usages_;
};

} // namespace skrim::sitting
