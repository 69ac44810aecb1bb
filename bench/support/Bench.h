#pragma once

#include <sched.h>
#include <sys/types.h>

#include <functional>
#include <map>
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

/// What two measures gave when taken in turns: the median of each side and the median of the rounds' ratios of the
/// first side to the second.
struct Turns {
    double measured = 0;
    double against = 0;
    double ratio = 0;
};

/// Takes `measured` and what it is measured `against` in turns, one of each a round, every other round starting with
/// `measured`, so that each ratio comes from a few seconds: what the machine's load, its caches and its clock do over
/// minutes moves both sides of it alike, and neither side always has the round's first or second place.
Turns inTurns(int rounds, const std::function<double()>& measured, const std::function<double()>& against);

/// One decode and one encode of each of a writer's pages at libjpeg's `quality`, on the calling thread, in buffers kept
/// from page to page, as a writer of many pages keeps them, so that no page pays for fresh pages of memory: the least
/// that a writer which encodes every page anew can take.
class CodecFloor {
public:
    /// The pages' bytes must outlive the floor. Makes one pass over them, so that no timed pass pays for the buffers'
    /// first touch.
    CodecFloor(std::vector<std::span<const unsigned char>> pages, int quality);
    CodecFloor(const CodecFloor&) = delete;
    CodecFloor& operator=(const CodecFloor&) = delete;
    ~CodecFloor();

    /// The processor time of the calling thread, which a loaded machine changes less than the wall time, for one pass
    /// over all the pages.
    double cpuMs();

private:
    void pass();

    std::vector<std::span<const unsigned char>> pages_;
    int quality_;
    void* codec_;
    std::vector<unsigned char> pixels_;
    unsigned char* encoded_ = nullptr;
    unsigned long capacity_ = 0;
};

/// The processor time that a process (0 is this one) has had so far, all its threads together, ended ones included.
double cpuMs(pid_t process = 0);

/// The processor time that each thread of this process has had so far, the threads of one name together. Threads that
/// have ended are in `cpuMs` only.
std::map<std::string, double> threadCpuMsByName();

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
