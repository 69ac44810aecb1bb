#pragma once

#include <sched.h>
#include <sys/types.h>

#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace skrim::bench {

/// Prints one figure as "name value". The name starts with the area and ends with the unit: "store.add_page_ms".
void report(std::string_view name, double value);

double median(std::vector<double> values);

/// The wall time of one run.
double elapsedMs(const std::function<void()>& work);

/// The median wall time of several runs.
double medianMs(const std::function<void()>& work, int runs = 5);

/// The floor that times are compared with: one decode plus one encode of this JPEG, on one thread.
double floorMs(std::span<const unsigned char> jpeg);

/// The least processor time of the calling thread, which a loaded machine changes less than the wall time, that one
/// decode and one encode at libjpeg's `quality` take: the buffers are those of the run before, as a writer of many
/// pages keeps them, so that no run pays for fresh pages of memory.
double floorCpuMs(std::span<const unsigned char> jpeg, int quality);

/// The processor time that a process (0 is this one) has had so far, all its threads together, ended ones included.
double cpuMs(pid_t process = 0);

/// While it lives, the thread that made it runs on one core only, and so do the threads and processes that it starts,
/// which stay there.
class OneCore {
public:
    OneCore();
    OneCore(const OneCore&) = delete;
    OneCore& operator=(const OneCore&) = delete;
    ~OneCore();

private:
    cpu_set_t all_;
};

/// Resident memory of a process (0 is this one): now, and at its highest.
double residentMb(pid_t process = 0);
double peakResidentMb(pid_t process = 0);

} // namespace skrim::bench
