#include "bench/support/Bench.h"

#include <turbojpeg.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

namespace skrim::bench {
namespace {

constexpr int kFloorQuality = 95;

double statusMb(pid_t process, std::string_view field)
{
    std::ifstream status("/proc/" + (process ? std::to_string(process) : "self") + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field))
            return std::stod(line.substr(field.size())) / 1024;
    }
    throw std::runtime_error("the process is gone");
}

void check(int status)
{
    if (status != 0)
        throw std::runtime_error(tjGetErrorStr());
}

struct JpegSize {
    int width = 0;
    int height = 0;
};

JpegSize sizeOf(void* codec, std::span<const unsigned char> jpeg)
{
    JpegSize size;
    int subsampling = 0, colourSpace = 0;
    check(tjDecompressHeader3(codec, jpeg.data(), jpeg.size(), &size.width, &size.height, &subsampling, &colourSpace));
    return size;
}

void decodeAndEncode(std::span<const unsigned char> jpeg)
{
    const std::unique_ptr<void, decltype(&tjDestroy)> codec(tjInitTransform(), tjDestroy);
    const auto [width, height] = sizeOf(codec.get(), jpeg);
    const auto pixels = std::make_unique_for_overwrite<unsigned char[]>(size_t(width) * height * 3);
    check(tjDecompress2(codec.get(), jpeg.data(), jpeg.size(), pixels.get(), width, 0, height, TJPF_BGR, 0));

    unsigned char* encoded = nullptr;
    unsigned long size = 0;
    check(tjCompress2(codec.get(), pixels.get(), width, 0, height, TJPF_BGR, &encoded, &size, TJSAMP_420, kFloorQuality,
                      0));
    tjFree(encoded);
}

} // namespace

void report(std::string_view name, double value)
{
    std::printf("%.*s %.5g\n", int(name.size()), name.data(), value);
    std::fflush(stdout);
}

double median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

double elapsedMs(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double medianMs(const std::function<void()>& work, int runs)
{
    std::vector<double> times(runs);
    std::ranges::generate(times, [&] { return elapsedMs(work); });
    return median(std::move(times));
}

double floorMs(std::span<const unsigned char> jpeg)
{
    return medianMs([&] { decodeAndEncode(jpeg); });
}

Turns inTurns(int rounds, const std::function<double()>& measured, const std::function<double()>& against)
{
    std::vector<double> measures, againsts, ratios;
    for (int round = 0; round < rounds; ++round) {
        double one = 0, other = 0;
        if (round % 2 == 0) {
            other = against();
            one = measured();
        } else {
            one = measured();
            other = against();
        }
        measures.push_back(one);
        againsts.push_back(other);
        ratios.push_back(one / other);
    }
    return {median(std::move(measures)), median(std::move(againsts)), median(std::move(ratios))};
}

CodecFloor::CodecFloor(std::vector<std::span<const unsigned char>> pages, int quality)
    : pages_(std::move(pages)), quality_(quality), codec_(tjInitTransform())
{
    if (codec_ == nullptr)
        throw std::runtime_error(tjGetErrorStr());
    size_t pixels = 0;
    for (const std::span<const unsigned char> page : pages_) {
        const auto [width, height] = sizeOf(codec_, page);
        pixels = std::max(pixels, size_t(width) * height);
        capacity_ = std::max(capacity_, tjBufSize(width, height, TJSAMP_420));
    }
    pixels_.resize(pixels * 3);
    encoded_ = tjAlloc(int(capacity_));
    if (encoded_ == nullptr)
        throw std::runtime_error("no memory for the encoded page");
    pass();
}

CodecFloor::~CodecFloor()
{
    tjFree(encoded_);
    tjDestroy(codec_);
}

void CodecFloor::pass()
{
    for (const std::span<const unsigned char> page : pages_) {
        const auto [width, height] = sizeOf(codec_, page);
        check(tjDecompress2(codec_, page.data(), page.size(), pixels_.data(), width, 0, height, TJPF_BGR, 0));
        unsigned char* output = encoded_;
        unsigned long size = capacity_;
        check(tjCompress2(codec_, pixels_.data(), width, 0, height, TJPF_BGR, &output, &size, TJSAMP_420, quality_,
                          TJFLAG_NOREALLOC));
    }
}

double CodecFloor::cpuMs()
{
    const auto threadMs = [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
    };
    const double before = threadMs();
    pass();
    return threadMs() - before;
}

double cpuMs(pid_t process)
{
    // The process's own clock counts to the nanosecond; the times in /proc count in the kernel's ticks, 10 ms each,
    // which is a few per cent of a spread.
    clockid_t clock = CLOCK_PROCESS_CPUTIME_ID;
    if (process != 0 && clock_getcpuclockid(process, &clock) != 0)
        throw std::runtime_error("the process is gone");
    timespec now{};
    if (clock_gettime(clock, &now) != 0)
        throw std::runtime_error("the process is gone");
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

std::map<std::string, double> threadCpuMsByName()
{
    std::map<std::string, double> byName;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        const pid_t thread = std::stoi(task.path().filename().string());
        // The kernel's clock of one thread, as glibc's pthread_getcpuclockid makes it: per thread, to the nanosecond.
        const auto clock = clockid_t((~unsigned(thread) << 3) | 6);
        timespec now{};
        if (name.empty() || clock_gettime(clock, &now) != 0)
            continue; // It ended meanwhile.
        byName[name] += double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
    }
    return byName;
}

OneCore::OneCore()
{
    CPU_ZERO(&all_);
    if (sched_getaffinity(0, sizeof(all_), &all_) != 0)
        throw std::runtime_error("cannot read the cores");
    cpu_set_t one;
    CPU_ZERO(&one);
    for (int core = 0; core < CPU_SETSIZE; ++core) {
        if (CPU_ISSET(core, &all_)) {
            CPU_SET(core, &one);
            break;
        }
    }
    if (sched_setaffinity(0, sizeof(one), &one) != 0)
        throw std::runtime_error("cannot keep to one core");
}

OneCore::~OneCore()
{
    sched_setaffinity(0, sizeof(all_), &all_);
}

double residentMb(pid_t process)
{
    return statusMb(process, "VmRSS:");
}

double peakResidentMb(pid_t process)
{
    return statusMb(process, "VmHWM:");
}

} // namespace skrim::bench
