#include "app/Common/RastraClient/ClientManager.h"

#include "platform/Channel.h"
#include "tests/support/QtSupport.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

#include <sys/syscall.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <vector>

namespace skrim {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds kShortLife{2000};

/// A service that cannot start looks like one that ends at once, before it has answered anything, as one that crashes
/// on the first frame it is given does; the manager's clock is ours to move.
struct EndingService {
    ClientManager::Clock::time_point now;
    int starts = 0;
    ClientManager manager{"/nonexistent/Rastra2", [this](Channel&) { ++starts; }, {}, {.now = [this] { return now; }}};

    /// Asks for the service, as a call does, and answers whether that started one.
    bool started()
    {
        const int before = starts;
        EXPECT_FALSE(manager.service()->isOpen());
        return starts > before;
    }
};

// A live service that crashes on every frame was started again for each frame, 13 to 15 times a second, with two log
// lines and a log file each time.
TEST(ClientManagerRestarts, AServiceThatEndsUnansweredAgainAndAgainWaitsLongerEachTime)
{
    EndingService service;
    ASSERT_TRUE(service.started());
    EXPECT_FALSE(service.manager.isHeldBack());
    EXPECT_TRUE(service.started()) << "a single end costs nothing";
    EXPECT_FALSE(service.manager.isHeldBack());
    auto pause = ClientManager::kFirstPause;
    for (int end = 2; end <= 10; ++end) {
        EXPECT_FALSE(service.started()) << "end " << end;
        EXPECT_TRUE(service.manager.isHeldBack()) << "end " << end;
        service.now += pause - 1ms;
        EXPECT_FALSE(service.started()) << "end " << end;
        service.now += 1ms;
        EXPECT_FALSE(service.manager.isHeldBack()) << "end " << end << ": its pause is over";
        EXPECT_TRUE(service.started()) << "end " << end << " after " << pause.count() << " ms";
        pause = std::min(pause * 2, ClientManager::kLongestPause);
    }
    EXPECT_EQ(pause, ClientManager::kLongestPause);
}

/// A service that runs until it is killed.
struct KilledService {
    ClientManager::Clock::time_point now;
    int starts = 0;
    ClientManager manager{QString::fromStdString(test::buildDirectory() / "tests/misbehaving_rastra"),
                          [this](Channel&) { ++starts; },
                          {},
                          {.shortLife = kShortLife, .now = [this] { return now; }}};

    /// Kills the running service `life` after its start, once it has answered a call if `answering`.
    void endAfter(std::chrono::milliseconds life, bool answering)
    {
        const std::shared_ptr<Channel> channel = manager.service();
        ASSERT_TRUE(channel->isOpen());
        if (answering)
            manager.answered(*channel);
        now += life;
        ASSERT_TRUE(test::HeldProcess(manager.pid()).signal(SIGKILL));
        ASSERT_TRUE(test::waitUntil([&] { return !channel->isOpen(); }));
    }

    bool started()
    {
        const int before = starts;
        return manager.service()->isOpen() && starts > before;
    }
};

TEST(ClientManagerRestarts, OnlyAServiceThatAnsweredAndLivedAWhileIsStartedAgainAtOnceEveryTime)
{
    KilledService service;
    for (int end = 0; end < 3; ++end) {
        service.endAfter(kShortLife, true);
        EXPECT_TRUE(service.started()) << end;
    }
    // One that answers the first frame and crashes on the next is no better than one that answers none.
    service.endAfter(kShortLife - 1ms, true);
    EXPECT_TRUE(service.started());
    service.endAfter(kShortLife - 1ms, true);
    EXPECT_FALSE(service.started());

    // An answer of a service that was replaced meanwhile says nothing of the new one.
    const std::shared_ptr<Channel> old = service.manager.service();
    service.now += ClientManager::kFirstPause;
    ASSERT_TRUE(service.started());
    service.manager.answered(*old);
    service.endAfter(kShortLife, false);
    EXPECT_FALSE(service.started());

    service.now += 2 * ClientManager::kFirstPause;
    ASSERT_TRUE(service.started());
    service.endAfter(kShortLife, true);
    EXPECT_TRUE(service.started());
    service.endAfter(0ms, false);
    EXPECT_TRUE(service.started()) << "the count of ends in a row started afresh";
}

/// A service whose state the looks read from a folder of ours in place of `/proc` and `/sys`, on a clock of ours.
struct LookedAtService {
    test::TempDir root;
    ClientManager::Clock::time_point now;
    ClientManager manager{QString::fromStdString(test::buildDirectory() / "tests/misbehaving_rastra"),
                          [](Channel&) {},
                          {},
                          {},
                          {.systemRoot = QString::fromStdString(root.path()), .now = [this] { return now; }}};
    std::shared_ptr<Channel> channel = manager.service();
    std::filesystem::path process = root.path() / "proc" / std::to_string(manager.pid());

    static void write(const std::filesystem::path& file, const std::string& text)
    {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    /// Its threads in the states of `threads`, no processor time taken, and the file `open` held open on the mount of
    /// `device` (MAJOR:MINOR), and `elsewhere` on the mount of `elsewhereDevice` under `/net`, where not null. Where
    /// `btrfsDisk` is not null, the first mount is a btrfs volume on that disk (`sdb2`, or `mapper/NAME` for a mapped
    /// one), `device` its disk's number, and the mount has a number of no device, as btrfs gives; a second disk of the
    /// volume after a space (`sdb2 sdc2`) has the number `elsewhereDevice`.
    void holds(const std::string& threads, const std::string& open, const std::string& device,
               const char* elsewhere = nullptr, const std::string& elsewhereDevice = {},
               const char* btrfsDisk = nullptr)
    {
        write(process / "stat", "1 (Rastra2) S 1 1 1 0 -1 0 0 0 0 0 7 3 0 0 20 0 7 0");
        threadCount = threads.size();
        for (size_t thread = 0; thread < threads.size(); ++thread) {
            write(process / "task" / std::to_string(thread + 1) / "stat",
                  std::string("1 (Rastra2) ") + threads[thread]);
            switched(thread + 1, 2);
        }
        std::filesystem::create_directories(process / "fd");
        std::filesystem::create_symlink("socket:[1234]", process / "fd/0");
        std::string target = open;
        if (const size_t at = target.find("{pid}"); at != std::string::npos)
            target.replace(at, 5, std::to_string(manager.pid()));
        std::filesystem::create_symlink(target, process / "fd/7");
        write(process / "fdinfo/7", "pos:\t0\nflags:\t0100000\nmnt_id:\t41\nino:\t12\n");
        std::string mounts = "29 1 254:1 / / rw,relatime - ext4 /dev/vda1 rw\n41 29 " + device +
                             " / /books rw,relatime - ext4 /dev/sdb1 rw\n";
        if (btrfsDisk) {
            std::string disk = btrfsDisk;
            std::string second;
            if (const size_t space = disk.find(' '); space != std::string::npos) {
                second = disk.substr(space + 1);
                disk.resize(space);
            }
            std::string entry = disk;
            if (disk.starts_with("mapper/")) {
                entry = "dm-3";
                write(root.path() / "sys/block" / entry / "dm/name", disk.substr(7) + "\n");
            }
            const std::filesystem::path devices =
                root.path() / "sys/fs/btrfs/0f3c2a4e-7d1b-4c8e-9a6f-2b5d8e1c3a70/devices";
            std::filesystem::create_directories(devices);
            std::filesystem::create_symlink(root.path() / "sys/devices/disk" / device, devices / entry);
            if (!second.empty())
                std::filesystem::create_symlink(root.path() / "sys/devices/disk" / elsewhereDevice, devices / second);
            std::filesystem::create_directories(root.path() / "sys/fs/btrfs/features");
            // The kernel writes a space, a tab, a line's end and a backslash of the source as octal escapes.
            std::string source;
            for (const char character : "/dev/" + disk) {
                const bool isEscaped = character == ' ' || character == '\t' || character == '\n' || character == '\\';
                source += isEscaped ? std::string{'\\', char('0' + (character >> 6)), char('0' + (character >> 3 & 7)),
                                                  char('0' + (character & 7))}
                                    : std::string(1, character);
            }
            mounts = "29 1 254:1 / / rw,relatime - ext4 /dev/vda1 rw\n41 29 0:44 /books /books rw,relatime - btrfs " +
                     source + " rw,ssd,space_cache=v2,subvolid=256,subvol=/books\n";
        }
        if (elsewhere) {
            std::filesystem::create_symlink(elsewhere, process / "fd/8");
            write(process / "fdinfo/8", "pos:\t0\nflags:\t0100000\nmnt_id:\t42\nino:\t3\n");
            mounts += "42 29 " + elsewhereDevice + " / /net rw,nosuid,nodev - fuse.sshfs host:/books rw\n";
        }
        write(process / "mountinfo", mounts);
    }

    /// The times that the thread `thread` has been switched to and from so far.
    void switched(size_t thread, int times)
    {
        write(process / "task" / std::to_string(thread) / "status",
              "Name:\tRastra2\nState:\tD (disk sleep)\nvoluntary_ctxt_switches:\t" + std::to_string(times) +
                  "\nnonvoluntary_ctxt_switches:\t1\n");
    }

    /// The last thread, which waits in the system, is woken as the disk completes its requests, and waits again.
    void wakes()
    {
        ++wakings;
        switched(threadCount, 2 + wakings);
    }
    size_t threadCount = 0;
    int wakings = 0;

    /// The last thread waits in the system call of number `number`, as its file in `/proc` gives it.
    void waitsIn(long number)
    {
        write(process / "task" / std::to_string(threadCount) / "syscall",
              std::to_string(number) + " 0x7 0x0 0x0 0x0 0x0 0x0 0x7ffd1c2e3f08 0x7f3a9c91e7a4\n");
    }

    /// The requests that the disk `device` has completed, reads and writes.
    void completed(const std::string& device, int requests, int inFlight)
    {
        const std::filesystem::path disk = root.path() / "sys/devices/disk" / device;
        write(disk / "stat", std::to_string(requests) + " 0 " + std::to_string(requests * 8) + " 9 " +
                                 std::to_string(requests) + " 0 8 9 " + std::to_string(inFlight) +
                                 " 100 200 0 0 0 0 3 1");
        const std::filesystem::path link = root.path() / "sys/dev/block" / device;
        if (!std::filesystem::is_symlink(link)) {
            std::filesystem::create_directories(link.parent_path());
            std::filesystem::create_symlink(disk, link);
        }
    }
};

// A page service that read a still of 2.5 MB on a disk throttled to 100 KB/s had its threads asleep or waiting in the
// system, SSSSSSD, and took no tick of processor time while it waited: past the page service's limit, as where a
// still or a page is a few megabytes on a dying stick, it was ended where it would have saved. A disk that completes
// requests for it is its work. A hung disk completes none, a file system that a program runs is no disk, and a
// service whose threads all sleep waits for no disk, however busy the disk of its files.
TEST(ClientManagerLooks, ADiskThatCompletesTheCallsRequestsIsItsWork)
{
    struct Case {
        const char* what;
        const char* threads;
        const char* open;
        const char* device;
        bool completes;
        bool hasSys;
        bool isKept;
        /// A still held open under `/net`, on a mount of `elsewhereDevice`, which is also a btrfs volume's second disk.
        const char* elsewhere = nullptr;
        const char* elsewhereDevice = nullptr;
        bool elsewhereCompletes = false;
        /// The folder that the call names for `/books`, as a link to it.
        const char* calledIn = "/books";
        /// The disk of a btrfs volume at `/books`, whose disk's number is `device`.
        const char* btrfsDisk = nullptr;
    };
    for (const auto& [what, threads, open, device, completes, hasSys, isKept, elsewhere, elsewhereDevice,
                      elsewhereCompletes, calledIn, btrfsDisk] : {
             Case{"a slow disk", "SSSSSSD", "/books/still.jpg", "8:17", true, true, true},
             Case{"a temporary file beside the output", "SSSSSSD", "/books/.page.jpg.tmp", "8:17", true, true, true},
             Case{"a hung disk", "SSSSSSD", "/books/still.jpg", "8:17", false, true, false},
             Case{"a file system that a program runs", "SSSSSSD", "/books/still.jpg", "0:52", true, true, false},
             Case{"a deadlock on a busy disk", "SSSSSSS", "/books/still.jpg", "8:17", true, true, false},
             Case{"a busy disk of other files", "SSSSSSD", "/home/log.txt", "8:17", true, true, false},
             Case{"no /sys", "SSSSSSD", "/books/still.jpg", "8:17", true, false, false},
             // The still on a mount that does not answer, its copy beside the output on a disk that others keep busy:
             // the disk's progress is not the call's.
             Case{"a still on a mount of a program, copied to a busy disk", "SSSSSSD", "/books/.page.jpg.tmp", "8:17",
                  true, true, false, "/net/still.jpg", "0:52"},
             Case{"a still on a hung disk, copied to a busy disk", "SSSSSSD", "/books/.page.jpg.tmp", "8:17", true,
                  true, false, "/net/still.jpg", "8:33"},
             Case{"a still on a slow disk, copied to another disk", "SSSSSSD", "/books/.page.jpg.tmp", "8:17", true,
                  true, true, "/net/still.jpg", "8:33", true},
             // The kernel names the open files by the links' targets.
             Case{"a still in a folder named through a link", "SSSSSSD", "/books/still.jpg", "8:17", true, true, true,
                  nullptr, nullptr, false, "/home/me/Books"},
             Case{"a page written in a folder named through a link", "SSSSSSD", "/books/.skrim-tmp-{pid}-0a1b2c3d.jpg",
                  "8:17", true, true, true, nullptr, nullptr, false, "/home/me/Books"},
             Case{"a hung disk in a folder named through a link", "SSSSSSD", "/books/still.jpg", "8:17", false, true,
                  false, nullptr, nullptr, false, "/home/me/Books"},
             Case{"another program's file on a busy disk, the call's folder named through a link", "SSSSSSD",
                  "/books/.skrim-tmp-1-0a1b2c3d.jpg", "8:17", true, true, false, nullptr, nullptr, false,
                  "/home/me/Books"},
             // Its mounts give no disk's number; `/sys/fs/btrfs` names the disks of each volume.
             Case{"a still on btrfs", "SSSSSSD", "/books/still.jpg", "8:18", true, true, true, nullptr, nullptr, false,
                  "/books", "sdb2"},
             Case{"a still on btrfs on a mapped disk", "SSSSSSD", "/books/still.jpg", "254:3", true, true, true,
                  nullptr, nullptr, false, "/books", "mapper/luks-5d1e"},
             // A name that the mapper's tools keep only with its space as `\x20`, whose backslash the table of mounts
             // escapes once more.
             Case{"a still on btrfs on a mapped disk whose name holds a space", "SSSSSSD", "/books/still.jpg", "254:3",
                  true, true, true, nullptr, nullptr, false, "/books", "mapper/old\\x20books"},
             // A read of a volume that keeps its data on two disks goes to one of them.
             Case{"a still on btrfs of two disks whose disk has hung, the other busy", "SSSSSSD", "/books/still.jpg",
                  "8:18", false, true, false, nullptr, "8:34", true, "/books", "sdb2 sdc2"},
             Case{"a still on btrfs of two disks, both slow", "SSSSSSD", "/books/still.jpg", "8:18", true, true, true,
                  nullptr, "8:34", true, "/books", "sdb2 sdc2"},
             Case{"a still on btrfs whose disk has hung", "SSSSSSD", "/books/still.jpg", "8:18", false, true, false,
                  nullptr, nullptr, false, "/books", "sdb2"},
         }) {
        LookedAtService service;
        ASSERT_TRUE(service.channel->isOpen());
        service.holds(threads, open, device, elsewhere, elsewhereDevice ? elsewhereDevice : "", btrfsDisk);
        const QString folder = QString::fromLatin1(calledIn);
        const QStringList files{elsewhere ? QString::fromLatin1(elsewhere) : folder + "/still.jpg",
                                folder + "/page.jpg"};
        ClientManager::Standstill standstill;
        // Requests 10 s apart, as a throttled disk's writes of a page came in bursts; looks a quarter of a second
        // apart.
        for (int look = 0; look <= 70 * 4; ++look) {
            if (hasSys && look % 40 == 0)
                service.completed(device, completes ? 100 + look : 100, 4);
            // The other disk's bursts between the first's.
            if (hasSys && look % 40 == 20 && elsewhereDevice && !std::string(elsewhereDevice).starts_with("0:"))
                service.completed(elsewhereDevice, elsewhereCompletes ? 100 + look : 100, 1);
            // Woken at each burst whether or not its disk completes, as a writer that the kernel holds back for its
            // dirty pages is by a timer: a hung disk is told by its requests alone.
            if (look % 40 == 0 || (look % 40 == 20 && elsewhereCompletes))
                service.wakes();
            standstill = service.manager.look(*service.channel, files);
            service.now += 250ms;
        }
        EXPECT_EQ(standstill.waiting < 60s, isKept) << what << ": " << standstill.waiting.count();
        EXPECT_EQ(standstill.asleep >= 60s, std::string(threads).find('D') == std::string::npos) << what;
    }
}

// An overlay, a tmpfs and a btrfs volume that the kernel mounted as its root give no disk's number, and a page service
// that read a still on a slow disk under one was ended at the limit. An overlay's files lie on the mounts of its
// layers' folders; a tmpfs waits in the system only for memory, which the swap gives back; the root's volume is the one
// that the kernel's command line names, or the only one that no other mount names. Where a layer or the volume cannot
// be told, or a disk of them has hung, the call stays ended.
TEST(ClientManagerLooks, TheDisksUnderAnOverlayATmpfsAndTheKernelsRootVolumeAreTheCalls)
{
    struct Case {
        const char* what;
        /// The table of mounts after the root's: `/books`, which holds the still, is mount 41.
        std::string mounts;
        bool isKept;
        /// The disk of these that completes nothing.
        const char* hung = "";
        const char* cmdline = "BOOT_IMAGE=/vmlinuz ro quiet";
        const char* swaps = "";
        std::vector<std::vector<std::string>> volumes = {};
    };
    const std::string books = "41 29 0:60 / /books rw,relatime - ";
    const std::string layers = "50 29 8:17 / /layers rw,relatime - ext4 /dev/sdb1 rw\n";
    const std::string other = "51 29 8:33 / /other rw,relatime - ext4 /dev/sdc1 rw\n";
    const std::string overlay = books + "overlay overlay rw,lowerdir=";
    const std::string rootVolume = books + "btrfs /dev/root rw,ssd,space_cache=v2,subvolid=5,subvol=/\n";
    const char* const swapHeading = "Filename\t\t\t\tType\t\tSize\t\tUsed\t\tPriority\n";
    const std::string swapOnSdb3 = std::string(swapHeading) + "/dev/sdb3 partition\t8388604\t\t1024\t\t-2\n";
    for (const auto& [what, mounts, isKept, hung, cmdline, swaps, volumes] : {
             Case{"an overlay whose layers lie on one disk",
                  overlay + "/layers/low\\054er:/layers/base,upperdir=/layers/upper,workdir=/layers/work,uuid=on\n" +
                      layers,
                  true},
             Case{"an overlay whose layers' disk has hung",
                  overlay + "/layers/lower,upperdir=/layers/upper,workdir=/layers/work\n" + layers, false, "8:17"},
             Case{"an overlay on two disks, both slow",
                  overlay + "/other/lower,upperdir=/layers/upper,workdir=/layers/work\n" + layers + other, true},
             Case{"an overlay on two disks whose lower one has hung, the upper busy",
                  overlay + "/other/lower,upperdir=/layers/upper,workdir=/layers/work\n" + layers + other, false,
                  "8:33"},
             Case{"an overlay of data-only layers",
                  books + "overlay overlay rw,lowerdir+=/layers/lower,datadir+=/other/data\n" + layers + other, true},
             // The program that mounted it escaped the colon of the name with a backslash, which the table keeps: the
             // layer is on the hung disk, not on those of the names before and after the colon.
             Case{"an overlay whose layer's name holds a colon",
                  overlay + "/layers/a\\134:/b/lower,upperdir=/layers/upper,workdir=/layers/work\n" + layers +
                      "57 50 8:33 / /layers/a:/b rw - ext4 /dev/sdc1 rw\n58 29 8:17 / /b rw - ext4 /dev/sdb1 rw\n",
                  false, "8:33"},
             // A container's root: its layers were named outside it, and its table shows the overlay itself there.
             Case{"an overlay whose layers lie on itself",
                  "41 29 0:60 / /books rw - overlay overlay rw,lowerdir=/books/l/A:/books/l/B,upperdir=/books/x/diff,"
                  "workdir=/books/x/work\n",
                  false},
             Case{"an overlay whose layer is on a file system that a program runs",
                  overlay + "/net/lower,upperdir=/layers/upper,workdir=/layers/work\n" + layers +
                      "52 29 0:52 / /net rw,nosuid,nodev - fuse.sshfs host:/books rw\n",
                  false},
             Case{"an overlay whose layer is another overlay",
                  overlay + "/stack/lower,upperdir=/layers/upper,workdir=/layers/work\n" + layers +
                      "53 29 0:61 / /stack rw - overlay overlay rw,lowerdir=/layers/a,upperdir=/layers/b,"
                      "workdir=/layers/c\n",
                  false},
             Case{"an overlay whose layer's mount is mounted over by a hung disk's",
                  overlay + "/layers/lower,upperdir=/layers/upper,workdir=/layers/work\n" + layers +
                      "54 50 8:33 / /layers rw - ext4 /dev/sdc1 rw\n",
                  false, "8:33"},
             // A live system's: its changes in memory.
             Case{"an overlay whose upper layer is a tmpfs, without swap",
                  overlay + "/layers/lower,upperdir=/run/rw/upper,workdir=/run/rw/work\n" + layers +
                      "55 29 0:26 / /run/rw rw - tmpfs tmpfs rw\n",
                  false},
             Case{"an overlay whose upper layer is a tmpfs, with swap",
                  overlay + "/layers/lower,upperdir=/run/rw/upper,workdir=/run/rw/work\n" + layers +
                      "55 29 0:26 / /run/rw rw - tmpfs tmpfs rw\n",
                  true, "", "", swapOnSdb3.c_str()},
             Case{"a tmpfs without swap", books + "tmpfs tmpfs rw,size=4096k\n", false},
             Case{"a tmpfs, swapping", books + "tmpfs tmpfs rw,size=4096k\n", true, "", "", swapOnSdb3.c_str()},
             Case{"a tmpfs whose swap has hung", books + "tmpfs tmpfs rw,size=4096k\n", false, "8:19", "",
                  swapOnSdb3.c_str()},
             Case{"a tmpfs swapping to a file", books + "tmpfs tmpfs rw\n" + layers, true, "", "",
                  "Filename Type Size Used Priority\n/layers/swap\\040file file 1048572 0 -2\n"},
             Case{"a tmpfs swapping to a file on a file system that a program runs",
                  books + "tmpfs tmpfs rw\n" + "52 29 0:52 / /net rw - fuse.sshfs host:/swap rw\n", false, "", "",
                  "Filename Type Size Used Priority\n/net/swap file 1048572 0 -2\n"},
             Case{"the kernel's root volume, named on its command line",
                  rootVolume,
                  true,
                  "",
                  "BOOT_IMAGE=/vmlinuz root=/dev/sdb2 ro",
                  "",
                  {{"sdc2"}, {"sdb2"}}},
             Case{"the kernel's root volume, the only one",
                  rootVolume,
                  true,
                  "",
                  "root=PARTUUID=5e3da3da-02 ro",
                  "",
                  {{"sdb2"}}},
             Case{"the kernel's root volume, the only one that no other mount names",
                  rootVolume + "56 29 0:45 /srv /srv rw - btrfs /dev/sdc2 rw,subvol=/srv\n",
                  true,
                  "",
                  "root=PARTUUID=5e3da3da-02 ro",
                  "",
                  {{"sdc2"}, {"sdb2"}}},
             Case{"the kernel's root volume among two that no mount names",
                  rootVolume,
                  false,
                  "",
                  "root=PARTUUID=5e3da3da-02 ro",
                  "",
                  {{"sdc2"}, {"sdb2"}}},
             // Each mount of a btrfs volume has the volume's device number, as /home is a subvolume of the root's.
             Case{"the kernel's root volume, also mounted by its device",
                  rootVolume + "56 29 0:60 /home /home rw - btrfs /dev/sdb2 rw,subvol=/home\n",
                  true,
                  "",
                  "root=PARTUUID=5e3da3da-02 ro",
                  "",
                  {{"sdb2"}}},
             // The other volume is mounted where this table does not show it, as in another namespace.
             Case{"the kernel's root volume whose disk has hung, also mounted by its device, beside another volume",
                  rootVolume + "56 29 0:60 /home /home rw - btrfs /dev/sdb2 rw,subvol=/home\n",
                  false,
                  "8:18",
                  "root=PARTUUID=5e3da3da-02 ro",
                  "",
                  {{"sdc2"}, {"sdb2"}}},
             // The kernel takes the last root=, and leaves what follows -- to the first program.
             Case{"the kernel's root volume whose disk has hung, named again on its command line",
                  rootVolume,
                  false,
                  "8:18",
                  "root=/dev/sdc2 ro root=/dev/sdb2",
                  "",
                  {{"sdc2"}, {"sdb2"}}},
             Case{"the kernel's root volume whose disk has hung, another named for its first program",
                  rootVolume,
                  false,
                  "8:18",
                  "root=PARTUUID=5e3da3da-02 ro -- root=/dev/sdc2",
                  "",
                  {{"sdc2"}, {"sdb2"}}},
             Case{"the kernel's root volume whose disk has hung",
                  rootVolume,
                  false,
                  "8:18",
                  "root=PARTUUID=5e3da3da-02 ro",
                  "",
                  {{"sdb2"}}},
         }) {
        LookedAtService service;
        ASSERT_TRUE(service.channel->isOpen());
        service.holds("SSSSSSD", "/books/still.jpg", "0:60");
        LookedAtService::write(service.process / "mountinfo",
                               "29 1 254:1 / / rw,relatime - ext4 /dev/vda1 rw\n" + mounts);
        const std::filesystem::path root = service.root.path();
        LookedAtService::write(root / "proc/cmdline", std::string(cmdline) + "\n");
        if (*swaps)
            LookedAtService::write(root / "proc/swaps", swaps);
        const std::vector<std::pair<std::string, std::string>> disks{
            {"sdb1", "8:17"}, {"sdb2", "8:18"}, {"sdb3", "8:19"}, {"sdc1", "8:33"}, {"sdc2", "8:34"}};
        for (const auto& [name, device] : disks) {
            std::filesystem::create_directories(root / "sys/class/block");
            std::filesystem::create_symlink(root / "sys/devices/disk" / device, root / "sys/class/block" / name);
        }
        for (size_t volume = 0; volume < volumes.size(); ++volume) {
            const std::filesystem::path devices =
                root / "sys/fs/btrfs" / ("volume-" + std::to_string(volume)) / "devices";
            std::filesystem::create_directories(devices);
            for (const std::string& name : volumes[volume])
                std::filesystem::create_symlink(
                    root / "sys/devices/disk" /
                        std::ranges::find(disks, name, &std::pair<std::string, std::string>::first)->second,
                    devices / name);
        }
        std::filesystem::create_directories(root / "sys/fs/btrfs/features");
        ClientManager::Standstill standstill;
        for (int look = 0; look <= 70 * 4; ++look) {
            for (const auto& [name, device] : disks) {
                if (look % 40 == 0)
                    service.completed(device, device != hung ? 100 + look : 100, 4);
            }
            if (look % 40 == 0)
                service.wakes();
            standstill = service.manager.look(*service.channel, {"/books/still.jpg", "/books/page.jpg"});
            service.now += 250ms;
        }
        EXPECT_EQ(standstill.waiting < 60s, isKept) << what << ": " << standstill.waiting.count();
    }
}

// A page written on a disk throttled to 100 KB/s came in bursts more than 10 s apart, as did a read by its read-ahead
// of 2.5 MB: on a disk slower than some 40 KB/s they come more than 60 s apart, and the call was ended between two. A
// read's bursts grow from a few pages, so a disk seen to be slow has the time of its gaps; one that completes nothing
// from the start, as a read held at a byte a second, and a fast one that hangs are ended at the limit. A disk that
// other programs keep busy completes requests at every look: a read of the service's own that was held there from its
// start, as by the throttle of its group of processes or a device that hangs on its blocks alone, was kept for good.
// Its own bursts are those that wake the thread that waits on them. A flush is not woken until its own pages are
// written, and those wait in the disk's queue behind what other programs wrote before: a page saved on a disk written
// at 8 requests a second while another program's 100 MB went out before it was ended at 3.3 s with a limit of 3 s,
// where it was answered in 17.0 s before, the disk completing others' requests throughout.
TEST(ClientManagerLooks, ASlowDiskHasTheTimeOfItsBurstsAndAHungOneTheLimit)
{
    struct Case {
        const char* what;
        /// The seconds from the first look to the disk's first burst, and between each and the next.
        std::vector<int> gaps;
        int looksFor;
        /// When the call is ended at a limit of 60 s, by the looks' clock; none where it is not.
        std::optional<int> endedAt;
        /// Whether other programs have the disk complete requests of theirs at every look.
        bool isBusy = false;
        /// The system call that the thread waits in.
        long waitsIn = SYS_read;
    };
    for (const auto& [what, gaps, looksFor, endedAt, isBusy, waitsIn] : {
             Case{"a read whose bursts grow to 90 s apart", {1, 2, 4, 8, 16, 32, 64, 90, 90, 90}, 420, std::nullopt},
             Case{"a read held from its start", {}, 100, 60},
             Case{"a slow disk that hangs", {1, 2, 4, 8, 16, 32, 64, 90}, 520, 217 + 3 * 90},
             Case{"a slow disk that hangs after gaps longer than five limits would allow",
                  {1, 2, 4, 8, 16, 32, 64, 128},
                  700,
                  255 + 5 * 60},
             Case{"a fast disk that hangs", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 100, 10 + 60},
             Case{"a disk whose first burst comes after the limit", {90, 90}, 200, 60},
             Case{"a read held from its start on a disk that others keep busy", {}, 400, 60, true},
             Case{"a read whose bursts grow to 90 s apart on a disk that others keep busy",
                  {1, 2, 4, 8, 16, 32, 64, 90, 90, 90},
                  420,
                  std::nullopt,
                  true},
             Case{"a slow read that hangs on a disk that others keep busy",
                  {1, 2, 4, 8, 16, 32, 64, 90},
                  520,
                  217 + 3 * 90,
                  true},
             Case{"a flush behind other programs' writes on a disk that they keep busy",
                  {},
                  400,
                  std::nullopt,
                  true,
                  SYS_fsync},
             Case{"a flush of data alone on a disk that others keep busy", {}, 400, std::nullopt, true, SYS_fdatasync},
             Case{"a flush on a hung disk", {}, 100, 60, false, SYS_fsync},
         }) {
        LookedAtService service;
        ASSERT_TRUE(service.channel->isOpen());
        service.holds("SSSSSSD", "/books/still.jpg", "8:17");
        service.waitsIn(waitsIn);
        const ClientManager::Clock::time_point start = service.now;
        std::vector<int> bursts;
        for (int at = 0; const int gap : gaps)
            bursts.push_back(at += gap);
        int requests = 100;
        std::optional<int> ended;
        for (int look = 0; look <= looksFor * 4 && !ended; ++look) {
            const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(service.now - start);
            if (look == 0 || (std::ranges::find(bursts, int(seconds.count())) != bursts.end() && look % 4 == 0)) {
                service.completed("8:17", requests += 16, 4);
                service.wakes();
            } else if (isBusy) {
                service.completed("8:17", requests += 3, 4);
            }
            if (service.manager.look(*service.channel, {"/books/still.jpg", "/books/page.jpg"}).hasWaitedPast(60s))
                ended = int(seconds.count());
            service.now += 250ms;
        }
        EXPECT_EQ(ended, endedAt) << what;
    }
}

// The time of a slow disk's bursts is that disk's, and only while a thread waits in the system on it. Once the read
// on it was done, a service that then slept for good on a lock of its own, or went on to a call on another disk that
// completed nothing from its start, was given three of the slow disk's gaps, not the limit.
TEST(ClientManagerLooks, TheTimeOfASlowDisksBurstsIsNotGivenToWhatComesAfter)
{
    struct Case {
        const char* what;
        /// The service's threads, and the disk of the still's mount, once the slow disk's last burst has come.
        const char* threads;
        const char* device;
    };
    for (const auto& [what, threads, device] : {
             Case{"all its threads asleep", "SSSSSSS", "8:17"},
             Case{"a call on another disk that has hung", "SSSSSSD", "8:33"},
         }) {
        LookedAtService service;
        ASSERT_TRUE(service.channel->isOpen());
        service.holds("SSSSSSD", "/books/still.jpg", "8:17");
        service.completed("8:33", 100, 4);
        const ClientManager::Clock::time_point start = service.now;
        const std::vector<int> bursts{1, 3, 7, 15, 31, 63, 120, 180};
        int requests = 100;
        std::optional<int> ended;
        for (int look = 0; look <= 400 * 4 && !ended; ++look) {
            const int seconds = int(std::chrono::duration_cast<std::chrono::seconds>(service.now - start).count());
            if (look == 0 || (std::ranges::find(bursts, seconds) != bursts.end() && look % 4 == 0)) {
                service.completed("8:17", requests += 16, 4);
                service.wakes();
            }
            if (look == 181 * 4) {
                LookedAtService::write(service.process / "mountinfo",
                                       "29 1 254:1 / / rw,relatime - ext4 /dev/vda1 rw\n41 29 " + std::string(device) +
                                           " / /books rw,relatime - ext4 /dev/sdb1 rw\n");
                for (size_t thread = 0; thread < std::string_view(threads).size(); ++thread)
                    LookedAtService::write(service.process / "task" / std::to_string(thread + 1) / "stat",
                                           std::string("1 (Rastra2) ") + threads[thread]);
            }
            if (service.manager.look(*service.channel, {"/books/still.jpg"}).hasWaitedPast(60s))
                ended = seconds;
            service.now += 250ms;
        }
        EXPECT_EQ(ended, 180 + 60) << what;
    }
}

} // namespace
} // namespace skrim
