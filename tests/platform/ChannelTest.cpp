#include "platform/ChannelMessage.h"
#include "platform/ServiceProcess.h"
#include "platform/Socket.h"
#include "tests/platform/ChannelPeer.h"
#include "tests/support/AddressChecks.h"
#include "tests/support/QtSupport.h"
#include "tests/support/Sandbox.h"

#include <QCborArray>
#include <QProcess>
#include <QtEndian>

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <limits>
#include <numeric>
#include <random>
#include <thread>

namespace skrim::test {
namespace {

class ChannelToProcess : public testing::Test {
protected:
    ChannelToProcess()
    {
        channel.handle(kCounted, [this](int number) {
            counted.push_back(number);
            ++countedSize;
        });
        channel.onClosed([this] { closed = true; });
        channel.start();
    }

    std::vector<int> counted;
    std::atomic<int> countedSize = 0;
    std::atomic<bool> closed = false;
    ServiceProcess peer{QString::fromStdString(buildDirectory() / "tests/channel_peer")};
    Channel& channel = peer.channel();
};

TEST_F(ChannelToProcess, EachThreadGetsItsOwnReplies)
{
    std::vector<std::jthread> callers;
    callers.reserve(8);
    for (int caller = 0; caller < 8; ++caller) {
        callers.emplace_back([&, caller] {
            for (int i = 0; i < 100; ++i) {
                const QByteArray question = QByteArray::number(caller * 1000 + i);
                EXPECT_EQ(channel.call(kEcho, question), question);
            }
        });
    }
}

TEST_F(ChannelToProcess, CallbacksArriveInOrderEvenWhenThePeerIsGoneByThen)
{
    ASSERT_EQ(channel.call(kCountTo, 2000), 2000);
    kill(peer.pid(), SIGKILL);
    channel.waitUntilClosed();

    std::vector<int> expected(2000);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(counted, expected);
    EXPECT_TRUE(closed);
}

TEST_F(ChannelToProcess, TwoStillsPassButAnOversizedCallOnlyFails)
{
    QByteArray stills(33 << 20, Qt::Uninitialized);
    std::iota(stills.begin(), stills.end(), 0);
    EXPECT_EQ(channel.call(kEcho, stills), stills);
    const Channel::Answer<QByteArray> refused = channel.ask(kEcho, QByteArray(Channel::kMaxMessageBytes, 'x'));
    EXPECT_FALSE(refused.result);
    EXPECT_TRUE(refused.wasTooLarge);
    EXPECT_TRUE(channel.isOpen());
    const Channel::Answer<QByteArray> failed = channel.ask(kBytesOf, int(Channel::kMaxMessageBytes));
    EXPECT_FALSE(failed.result) << "a reply too large to send fails its call";
    EXPECT_FALSE(failed.wasTooLarge) << "the request was sent";
    EXPECT_EQ(channel.call(kEcho, "afterwards"), "afterwards");
}

// Under the address checks, the many small buffers that a message's items pass through each count on top of the peak
// (`kFreedMemoryIsReused`): an untyped call over the limit took 107 and 143 MB more there, and less than the limit with
// that holding back turned off.

/// The most memory that this process has held since the peak was last set back, in bytes.
qint64 peakMemory()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:"))
            return std::stoll(line.substr(6)) << 10;
    }
    return -1;
}

// A frame of ten times the limit was copied whole into its message before the message was refused: 640 MB more, for
// nothing that was sent. Refused before it is encoded whole, it takes no more than the limit, however large.
TEST_F(ChannelToProcess, ARequestOverTheLimitIsRefusedWithoutBeingCopiedWhole)
{
    for (const qsizetype size : {Channel::kMaxMessageBytes + 1, 3 * Channel::kMaxMessageBytes}) {
        const QByteArray frame(size, 'x');
        std::ofstream("/proc/self/clear_refs") << "5";
        const qint64 before = peakMemory();
        const Channel::Answer<QByteArray> refused = channel.ask(kEcho, frame);
        const qint64 grown = peakMemory() - before;
        EXPECT_TRUE(refused.wasTooLarge) << size;
        EXPECT_LT(grown, Channel::kMaxMessageBytes / 4) << size << " bytes took " << (grown >> 20) << " MB more";
        // Many small items over the limit, of a tool's untyped call.
        QCborArray names;
        for (qsizetype name = 0; name <= size / (1 << 15); ++name)
            names.append(QString(1 << 15, QChar(u'n')));
        std::ofstream("/proc/self/clear_refs") << "5";
        const qint64 beforeNames = peakMemory();
        EXPECT_FALSE(channel.callWire(QString::fromLatin1(kEcho.name), QCborArray{names}));
        const qint64 grownByNames = peakMemory() - beforeNames;
        if (kFreedMemoryIsReused) {
            EXPECT_LE(grownByNames, Channel::kMaxMessageBytes * 5 / 4)
                << size << ": names took " << (grownByNames >> 20) << " MB more";
        }
    }
    EXPECT_EQ(channel.call(kEcho, "afterwards"), "afterwards");
}

TEST_F(ChannelToProcess, AKilledPeerFailsEveryCall)
{
    std::vector<std::future<std::optional<int>>> calls;
    calls.reserve(4);
    for (int i = 0; i < 4; ++i)
        calls.push_back(std::async(std::launch::async, [&] { return channel.call(kHang); }));
    ASSERT_TRUE(waitUntil([&] { return countedSize == 1; }));

    kill(peer.pid(), SIGKILL);
    for (auto& call : calls)
        EXPECT_FALSE(call.get());
    EXPECT_FALSE(channel.call(kEcho, "afterwards"));
}

TEST_F(ChannelToProcess, AFailedHandlerFailsOnlyItsCall)
{
    EXPECT_FALSE(channel.call(kThrow));
    EXPECT_FALSE(channel.call(Method<int()>{"unknown"}));
    EXPECT_FALSE(channel.call(Method<int(QString)>{kCountTo.name}, "not a number"));
    EXPECT_EQ(channel.call(kCountTo, 0), 0);
}

TEST(Channel, AMissingProgramLooksDead)
{
    ServiceProcess missing("/no/such/program");
    missing.channel().start();
    EXPECT_FALSE(missing.channel().call(kThrow));
}

/// After an exec the new program never waits for the services of the old one: they are ended and reaped before it.
TEST(Channel, ARelaunchLeavesNoServiceUnreaped)
{
    QProcess relaunching;
    relaunching.start(QString::fromStdString(buildDirectory() / "tests/relaunch_peer"),
                      {QString::fromStdString(buildDirectory() / "tests/channel_peer")});
    ASSERT_TRUE(relaunching.waitForFinished(10'000));
    EXPECT_EQ(relaunching.readAllStandardOutput(), "services 2\nchildren left 0\n");
    EXPECT_EQ(relaunching.exitCode(), 0);
}

/// One that the system held after its kill is left behind by the exec, and the new program reaps it once it ends.
TEST(Channel, ARelaunchReapsTheServiceThatItsEarlierSelfLeftBehind)
{
    QProcess relaunching;
    relaunching.start(QString::fromStdString(buildDirectory() / "tests/relaunch_peer"),
                      {QString::fromStdString(buildDirectory() / "tests/channel_peer"), "held"});
    ASSERT_TRUE(relaunching.waitForFinished(30'000));
    const QByteArray told = relaunching.readAllStandardOutput();
    if (told == "not held\n")
        GTEST_SKIP() << "this process may not trace another";
    EXPECT_EQ(told, "services 1\nchildren left 0\n");
    EXPECT_EQ(relaunching.exitCode(), 0);
}

/// A program in a child process of its own, which starts a service, gets it ready and tells its pid, 0 where it could
/// not get it ready, and then ends as `end` ends it, once the service is held: the service is then an orphan, reaped
/// as soon as it ends, and its id may be another program's by the time that the test looks.
struct ProgramWithService {
    pid_t program = 0;
    HeldProcess service;
};
ServiceProcess* startService()
{
    auto* service = new ServiceProcess(QString::fromStdString(buildDirectory() / "tests/channel_peer"));
    service->channel().start();
    return service;
}
ProgramWithService runProgram(const std::function<bool(ServiceProcess&)>& getReady, const std::function<void()>& end,
                              const std::function<ServiceProcess*()>& start = startService)
{
    int pidPipe[2];
    int heldPipe[2];
    if (pipe(pidPipe) != 0 || pipe(heldPipe) != 0)
        return {};
    const pid_t program = fork();
    if (program == 0) {
        ServiceProcess* service = start();
        const pid_t servicePid = getReady(*service) ? service->pid() : 0;
        (void)!write(pidPipe[1], &servicePid, sizeof servicePid);
        close(heldPipe[1]);
        char held = 0;
        (void)!read(heldPipe[0], &held, 1);
        end();
        _exit(0);
    }
    close(pidPipe[1]);
    close(heldPipe[0]);
    pid_t service = 0;
    if (read(pidPipe[0], &service, sizeof service) != ssize_t(sizeof service))
        service = 0;
    close(pidPipe[0]);
    ProgramWithService started{program, HeldProcess(service)};
    close(heldPipe[1]);
    return started;
}

/// That the program died of `signal`, and its service soon after it.
void expectGoneWithItsProgram(pid_t program, const HeldProcess& service, int signal)
{
    int status = 0;
    ASSERT_EQ(waitpid(program, &status, 0), program);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
    EXPECT_TRUE(waitUntil([&service] { return service.hasEnded(); }, std::chrono::seconds(5)));
    service.signal(SIGKILL);
}

/// A program that quits while its service is stopped, and a worker waits for an answer from it, still ends, and the
/// service does not outlive it.
TEST(Channel, AQuitLeavesNoStoppedServiceBehind)
{
    const auto [program, service] = runProgram(
        [](ServiceProcess& service) {
            const bool isReady = service.channel().call(kEcho, "ready") == "ready" && kill(service.pid(), SIGSTOP) == 0;
            std::thread([&service] { (void)service.channel().call(kEcho, "never answered"); }).detach();
            return isReady;
        },
        [] { ServiceProcess::endAllAndExit(3); });
    ASSERT_GT(service.pid(), 0);

    int status = 0;
    EXPECT_TRUE(waitUntil([&] { return waitpid(program, &status, WNOHANG) == program; }));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3) << status;
    EXPECT_FALSE(service.signal(0)) << "it is there, or a zombie";
    service.signal(SIGKILL);
}

/// Nor does one that dies, killed or by a fault, which ends nothing on its way: the stopped service is woken as its
/// parent goes, finds its channel closed and leaves. So is one that was stopped as it started, before its own code ran.
TEST(Channel, ACrashLeavesNoStoppedServiceBehind)
{
    for (const bool isStoppedAsItStarts : {false, true}) {
        for (const int signal : {SIGKILL, SIGSEGV}) {
            SCOPED_TRACE(testing::Message()
                         << strsignal(signal) << (isStoppedAsItStarts ? ", stopped as it starts" : ""));
            const auto [program, service] = runProgram(
                [isStoppedAsItStarts](ServiceProcess& service) {
                    return (isStoppedAsItStarts || service.channel().call(kEcho, "ready") == "ready") &&
                           stopChild(service.pid());
                },
                [signal] {
                    constexpr rlimit kNoCoreFile{0, 0};
                    setrlimit(RLIMIT_CORE, &kNoCoreFile);
                    std::signal(signal, SIG_DFL);
                    raise(signal);
                });
            ASSERT_GT(service.pid(), 0);
            expectGoneWithItsProgram(program, service, signal);
        }
    }
}

// A service that waits on a disk that does not answer cannot be killed until it does, and cannot be reaped: a quit or a
// relaunch that waited for it would never end. Here a tracer that never waits for the service holds its end back.
TEST(Channel, AServiceThatTheSystemHoldsAfterItsKillIsLeftBehind)
{
    auto peer = std::make_unique<ServiceProcess>(QString::fromStdString(buildDirectory() / "tests/channel_peer"));
    const pid_t service = peer->pid();
    const HeldProcess held(service);
    const pid_t tracer = fork();
    if (tracer == 0) {
        if (ptrace(PTRACE_SEIZE, service, nullptr, nullptr) != 0)
            _exit(1);
        // Long enough to fail the test, and no longer, where the service is waited for.
        sleep(20);
        _exit(0);
    }
    const auto isTraced = [service, tracer] {
        const QByteArray status = fileBytes(QStringLiteral("/proc/%1/status").arg(service));
        return status.contains(QStringLiteral("TracerPid:\t%1\n").arg(tracer).toUtf8());
    };
    if (!waitUntil([&] { return isTraced() || hasEnded(tracer); }, std::chrono::seconds(5)) || !isTraced()) {
        kill(tracer, SIGKILL);
        waitpid(tracer, nullptr, 0);
        GTEST_SKIP() << "this process may not trace another";
    }
    const auto began = std::chrono::steady_clock::now();
    peer.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(5));
    kill(tracer, SIGKILL);
    waitpid(tracer, nullptr, 0);
    // It was killed, and ends once the tracer has gone: then it is reaped, and left as no zombie while we run.
    EXPECT_TRUE(waitUntil([&held] { return !held.signal(0); }, std::chrono::seconds(5)))
        << "the service is still there, or a zombie";
}

/// The death that wakes a service is that of the thread that started it: a worker that ends wakes the running service,
/// which goes on serving, and the death of the program still wakes it later.
TEST(Channel, AServiceOutlivesTheThreadThatStartedIt)
{
    const auto [program, service] = runProgram(
        [](ServiceProcess& service) {
            return service.channel().call(kEcho, "still there") == "still there" && stopChild(service.pid());
        },
        [] { raise(SIGKILL); },
        [] {
            ServiceProcess* service = nullptr;
            pid_t starter = 0;
            std::thread([&] {
                starter = gettid();
                service = startService();
                if (service->channel().call(kEcho, "running") != "running")
                    _exit(1);
            }).join();
            // The thread's children pass to another thread of the process only after it can be joined.
            const QString thread = QStringLiteral("/proc/self/task/%1").arg(starter);
            if (!waitUntil([&] { return fileBytes(thread + "/stat").isEmpty(); }))
                _exit(1);
            return service;
        });
    ASSERT_GT(service.pid(), 0);
    expectGoneWithItsProgram(program, service, SIGKILL);
}

/// Where the system cannot mark every other descriptor at once to be closed by exec, as an older kernel cannot, the
/// service still starts, and still inherits nothing but its socket.
TEST(Channel, AServiceStartsWithoutTheCallThatClosesARangeOfDescriptors)
{
    int leaked[2] = {-1, -1};
    const auto [program, service] = runProgram(
        [&leaked](ServiceProcess& service) {
            if (service.channel().call(kEcho, "ready") != "ready")
                return false;
            namespace fs = std::filesystem;
            std::error_code error;
            const fs::path leakedPipe = fs::read_symlink("/proc/self/fd/" + std::to_string(leaked[0]), error);
            int sockets = 0;
            for (const fs::directory_entry& fd :
                 fs::directory_iterator("/proc/" + std::to_string(service.pid()) + "/fd")) {
                const fs::path target = fs::read_symlink(fd.path(), error);
                if (target == leakedPipe)
                    return false;
                sockets += target.string().starts_with("socket:");
            }
            return !leakedPipe.empty() && sockets > 0;
        },
        [] {},
        [&leaked] {
            sock_filter noCloseRange[] = {
                BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
                BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_close_range, 0, 1),
                BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOSYS),
                BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
            };
            const sock_fprog filter{std::size(noCloseRange), noCloseRange};
            if (pipe(leaked) != 0 || prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
                prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) != 0)
                _exit(1);
            return startService();
        });
    EXPECT_GT(service.pid(), 0);
    int status = 0;
    EXPECT_EQ(waitpid(program, &status, 0), program);
}

// Peers built apart read these bytes: four of big-endian length, then the CBOR of [kind, id, name, payload]. A frame's
// message is longer than 16 bits can count.
TEST(ChannelMessage, IsItsLengthThenItsArray)
{
    EXPECT_EQ(ChannelMessage({ChannelMessage::Kind::Call, 7, "ping", QCborArray{QByteArray("\x01")}}).encode().toHex(),
              "0000000b8400076470696e67814101");

    const QByteArray frame(70000, 'f');
    const ChannelMessage message{ChannelMessage::Kind::Reply, 1 << 20, "frame", QCborArray{frame}};
    const QByteArray bytes = message.encode();
    const QByteArray body =
        QCborValue(QCborArray{int(message.kind), message.id, message.name, message.payload}).toCbor();
    EXPECT_EQ(qFromBigEndian<quint32>(bytes.constData()), body.size());
    EXPECT_EQ(bytes.sliced(ChannelMessage::kLengthBytes), body);
}

/// A record of each kind of field, as protocols hold them.
struct Sheet {
    QString path;
    int dpi = 300;
    std::optional<qint64> bytes;
    QList<QRect> boxes;
    static constexpr auto fields()
    {
        return std::tuple{Field{"path", &Sheet::path}, Field{"dpi", &Sheet::dpi}, Field{"bytes", &Sheet::bytes},
                          Field{"boxes", &Sheet::boxes}};
    }
};

/// The whole of the next message that the peer writes, its length in front. Waits ten seconds at most.
QByteArray nextMessageBytes(int socket)
{
    const timeval timeout{10, 0};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    QByteArray bytes(ChannelMessage::kLengthBytes, '\0');
    if (recv(socket, bytes.data(), bytes.size(), MSG_WAITALL) != bytes.size())
        return {};
    const qsizetype length = qFromBigEndian<quint32>(bytes.constData());
    bytes.resize(ChannelMessage::kLengthBytes + length);
    const ssize_t read = recv(socket, bytes.data() + ChannelMessage::kLengthBytes, length, MSG_WAITALL);
    return read == length ? bytes : QByteArray();
}

/// A message as the array of its four values gives it, which is how its bytes were made before a call's arguments were
/// written straight into it.
QByteArray asTheArrayGivesIt(ChannelMessage::Kind kind, qint64 id, const QString& name, const QCborValue& payload)
{
    const QByteArray body = QCborValue(QCborArray{int(kind), id, name, payload}).toCbor();
    QByteArray bytes(ChannelMessage::kLengthBytes, '\0');
    qToBigEndian(quint32(body.size()), bytes.data());
    return bytes + body;
}

// A call's or a notice's arguments are written into its message straight from their values, a frame's pixels without
// copies of their own; the peer reads the same bytes as those of the array that the values make.
TEST(ChannelMessage, ArgumentsWrittenStraightAreTheBytesOfTheArrayOfTheirValues)
{
    auto [ours, theirs] = socketPair();
    Channel channel(std::move(ours));
    channel.start();
    qint64 calls = 0;
    const auto expectCalled = [&](auto method, const auto&... arguments) {
        channel.callAsync(
            method, [](const auto&) {}, arguments...);
        const QByteArray expected =
            asTheArrayGivesIt(ChannelMessage::Kind::Call, ++calls, method.name, toWire(std::tuple(arguments...)));
        const QByteArray sent = nextMessageBytes(theirs.get());
        EXPECT_TRUE(sent == expected) << method.name << ": " << sent.size() << " bytes sent, " << expected.size()
                                      << " expected, from " << sent.left(48).toHex().constData();
    };
    QByteArray frame(768 * 576 * 3, Qt::Uninitialized);
    for (qsizetype i = 0; i < frame.size(); ++i)
        frame[i] = char((i * 31) % 251);
    const Sheet sheet{"/页/ü😀.jpg", -600, std::nullopt, {QRect(1, -2, 3, 4)}};

    expectCalled(Method<int(QByteArray, int, int, int, qint64)>{"pageTurningDetectorWork"}, frame, 1, 768, 576,
                 qint64(0));
    expectCalled(Method<int(QByteArray, QByteArray, QByteArray)>{"bytes"}, QByteArray(), QByteArray(""),
                 QByteArray("\0\xff", 2));
    expectCalled(Method<bool(QString, QStringList, qint64, int, bool, double)>{"numbers and texts"}, QString(),
                 QStringList{"页面", "", "ü😀"}, std::numeric_limits<qint64>::min(), -24, true, 0.1);
    expectCalled(Method<int(Sheet, std::optional<int>, QList<Sheet>, QByteArray)>{"records"}, sheet,
                 std::optional<int>(), QList{sheet, Sheet{}}, frame.left(70000));
    expectCalled(Method<int()>{"none"});
    expectCalled(Method<int(SharedBytes, int, SharedBytes)>{"shared"}, SharedBytes(frame), 3,
                 SharedBytes(frame, QByteArrayView(frame).sliced(5, 70000)));

    channel.send(Notice<QByteArray, int>{"frame", Delivery::NewestWins}, frame, 7);
    const QByteArray expected =
        asTheArrayGivesIt(ChannelMessage::Kind::Notice, 0, "frame", toWire(std::tuple(frame, 7)));
    EXPECT_TRUE(nextMessageBytes(theirs.get()) == expected);

    // A large byte array is written to the socket from its own bytes, after the send has returned: the caller's
    // changes since, and those to the bytes that an array made over another's lies on, are not the message's.
    const Notice<QByteArray, int> kFrame{"frame"};
    QByteArray changed = frame;
    channel.send(kFrame, changed, 1);
    changed[0] = char(~changed[0]);
    changed.fill('c', 1000);
    std::vector<char> record(frame.begin(), frame.end());
    channel.send(kFrame, QByteArray::fromRawData(record.data(), qsizetype(record.size())), 2);
    std::ranges::fill(record, 'r');
    for (const int number : {1, 2}) {
        EXPECT_TRUE(nextMessageBytes(theirs.get()) ==
                    asTheArrayGivesIt(ChannelMessage::Kind::Notice, 0, "frame", toWire(std::tuple(frame, number))))
            << number;
    }
}

// The pieces of a message are its bytes in order, each large byte array that it shares the array itself, no copy.
TEST(ChannelMessage, ASharedByteArrayIsAPieceOfItsOwn)
{
    QByteArray frame(768 * 576 * 3, 'f');
    const QByteArray small(100, 's');
    const QByteArray other(70000, 'o');
    const auto write = [&](QCborStreamWriter& writer) {
        writer.startArray(4);
        writer.appendByteString(frame.constData(), frame.size());
        writer.append(qint64(3));
        writer.appendByteString(small.constData(), small.size());
        writer.appendByteString(other.constData(), other.size());
        writer.endArray();
    };
    const QByteArray expected =
        asTheArrayGivesIt(ChannelMessage::Kind::Call, 9, "frames", QCborArray{frame, 3, small, other});
    // The last argument ends the message: nothing follows its piece.
    const struct {
        QList<QByteArray> shared;
        qsizetype pieces;
    } cases[] = {{{}, 1}, {{frame}, 3}, {{frame, other}, 4}};
    for (const auto& [shared, pieces] : cases) {
        const ChannelMessage::Encoded encoded =
            ChannelMessage::encodeWithin(Channel::kMaxMessageBytes, ChannelMessage::Kind::Call, 9, "frames",
                                         frame.size() + small.size() + other.size() + 64, write, shared);
        ASSERT_TRUE(encoded.pieces);
        EXPECT_EQ(encoded.pieces->size(), pieces);
        EXPECT_TRUE(encoded.pieces->join() == expected) << shared.size();
        for (qsizetype piece = 0; piece < shared.size(); ++piece)
            EXPECT_TRUE((*encoded.pieces)[1 + 2 * piece].isSharedWith(shared[piece])) << piece;
    }
    // Over the bound, nothing is kept, shared or not.
    const ChannelMessage::Encoded over = ChannelMessage::encodeWithin(frame.size(), ChannelMessage::Kind::Call, 9,
                                                                      "frames", frame.size(), write, {frame});
    EXPECT_FALSE(over.pieces);
    EXPECT_EQ(over.bodyBytes, expected.size() - ChannelMessage::kLengthBytes);
}

/// A tree of the values that messages carry, numbers at the edges of each width of their heads, texts beyond the
/// first plane and byte arrays longer than 16 bits can count among them.
QCborValue randomWireValue(std::mt19937_64& draws, int depth)
{
    const auto below = [&](quint64 bound) { return draws() % bound; };
    static const qint64 edges[] = {0,
                                   23,
                                   24,
                                   255,
                                   256,
                                   65535,
                                   65536,
                                   0xffffffffLL,
                                   0x100000000LL,
                                   std::numeric_limits<qint64>::max(),
                                   std::numeric_limits<qint64>::min()};
    switch (below(depth < 4 ? 12 : 8)) {
    case 0: {
        // A negative number's head holds -1 - n: each edge's complement is the negative one at the same edge.
        const qint64 edge = edges[below(std::size(edges))];
        return below(3) == 0 ? qint64(draws()) : below(2) ? edge : ~edge;
    }
    case 1: {
        static const double specials[] = {qQNaN(), -qQNaN(), qInf(), -qInf(), -0.0, 0.1, 1e300, 5e-324};
        const quint64 bits = draws();
        double random = 0;
        std::memcpy(&random, &bits, sizeof random);
        return below(2) ? random : specials[below(std::size(specials))];
    }
    case 2: {
        static const char32_t letters[] = {U'a', U'\0', U'\x7f', U'ü', U'页', U'\xffff', U'😀', U'\U0010ffff'};
        std::u32string text(below(below(8) ? 12 : 300), U' ');
        for (char32_t& letter : text)
            letter = letters[below(std::size(letters))];
        return QString::fromUcs4(text.data(), text.size());
    }
    case 3: {
        QByteArray bytes(qsizetype(below(below(16) ? 40 : 70000)), Qt::Uninitialized);
        for (char& byte : bytes)
            byte = char(draws());
        return bytes;
    }
    case 4:
        return bool(below(2));
    case 5:
        return QCborValue(nullptr);
    case 6:
        return QCborValue(QCborValue::Undefined);
    case 7:
        return QCborValue(QCborSimpleType(below(2) ? 0 : 255));
    case 8:
    case 9: {
        QCborArray array;
        for (quint64 n = below(6); n > 0; --n)
            array.append(randomWireValue(draws, depth + 1));
        return array;
    }
    case 10: {
        QCborMap map;
        for (quint64 n = below(5); n > 0; --n)
            map.insert(below(2) ? QCborValue(qint64(draws())) : randomWireValue(draws, 4),
                       randomWireValue(draws, depth + 1));
        return map;
    }
    default:
        return QCborValue(QCborTag(below(2) ? 100 : 0x1'0000'0000ULL), randomWireValue(draws, depth + 1));
    }
}

// Random trees of values, untyped and typed, against the bytes of the array of the message's four values. More rounds,
// each of its own trees, for a longer search: SKRIM_WIRE_ROUNDS.
TEST(ChannelMessage, RandomArgumentsAreTheBytesThatTheArrayGives)
{
    auto [ours, theirs] = socketPair();
    Channel channel(std::move(ours));
    channel.start();
    const int rounds = std::max(200, qEnvironmentVariableIntValue("SKRIM_WIRE_ROUNDS"));
    std::mt19937_64 draws(testing::UnitTest::GetInstance()->random_seed());
    const Method<int(QByteArray, QList<Sheet>, std::optional<double>, QString, qint64, QStringList)> kTyped{"typed"};
    qint64 calls = 0;
    for (int round = 0; round < rounds && !testing::Test::HasFailure(); ++round) {
        const QCborValue tree = randomWireValue(draws, 0);
        const QByteArray asCall = asTheArrayGivesIt(ChannelMessage::Kind::Call, ++calls, "untyped", tree);
        ASSERT_EQ(ChannelMessage({ChannelMessage::Kind::Call, calls, "untyped", tree}).encode().toHex(), asCall.toHex())
            << tree.toDiagnosticNotation().toStdString();
        channel.callWireAsync("untyped", tree, [](const Channel::WireReply&) {});
        ASSERT_EQ(nextMessageBytes(theirs.get()).toHex(), asCall.toHex()) << tree.toDiagnosticNotation().toStdString();
        channel.sendWire("untyped", Delivery::InOrder, tree);
        ASSERT_EQ(nextMessageBytes(theirs.get()).toHex(),
                  asTheArrayGivesIt(ChannelMessage::Kind::Notice, 0, "untyped", tree).toHex());

        const QByteArray bytes = tree.isByteArray() ? tree.toByteArray() : tree.toCbor();
        QList<Sheet> sheets(qsizetype(draws() % 3));
        for (Sheet& sheet : sheets)
            sheet = {tree.toDiagnosticNotation().left(40),
                     int(draws()),
                     draws() % 2 ? std::optional(qint64(draws())) : std::nullopt,
                     {QRect(qint16(draws()), qint16(draws()), qint16(draws()), qint16(draws()))}};
        const std::optional<double> number = draws() % 2 ? std::optional(tree.toDouble(qQNaN())) : std::nullopt;
        const QString text = tree.toString(tree.toDiagnosticNotation());
        const qint64 integer = tree.toInteger(qint64(draws()));
        QStringList texts;
        if (draws() % 2)
            texts << text << QString() << text.left(3);
        channel.callAsync(
            kTyped, [](const auto&) {}, bytes, sheets, number, text, integer, texts);
        ASSERT_EQ(nextMessageBytes(theirs.get()).toHex(),
                  asTheArrayGivesIt(ChannelMessage::Kind::Call, ++calls, kTyped.name,
                                    toWire(std::tuple(bytes, sheets, number, text, integer, texts)))
                      .toHex());
    }
}

/// The bytes after the length of a message of these four values, the payload's bytes as they stand.
QByteArray bodyWithPayloadBytes(ChannelMessage::Kind kind, qint64 id, const QString& name, const QByteArray& payload)
{
    QByteArray head = QCborValue(QCborArray{int(kind), id, name}).toCbor();
    head[0] = char(0x84); // An array of four, the payload after the three.
    return head + payload;
}

// The channel leaves a payload in the message's bytes until a handler reads its arguments from there: it refuses the
// same messages as a decoding into a value, and what it reads is that value, for random trees, cut short or with
// bytes changed, and for the forms that another writer may choose: arrays and byte arrays of unknown length, whose
// byte arrays come in chunks, heads longer than they need be, and text that is no UTF-8.
TEST(ChannelMessage, LeftInTheBodyIsCheckedAndReadAsTheDecodedValue)
{
    using Payload = ChannelMessage::Payload;
    std::mt19937_64 draws(testing::UnitTest::GetInstance()->random_seed());
    QList<QByteArray> bodies;
    const QByteArray frame = QByteArray::fromHex("00ff7f80") + QByteArray(70000, 'f');
    const QByteArray eightByteHead = QByteArray::fromHex("5b") + QByteArray(7, '\0') + char(4);
    for (const QByteArray& payload :
         {QByteArray::fromHex("9f") + QCborValue(frame).toCbor() + QByteArray::fromHex("0103ff"),
          QByteArray::fromHex("835f4201024003ff0102"), QByteArray::fromHex("82") + eightByteHead + "abcd" + "\x01",
          QByteArray::fromHex("824062c328"), QByteArray::fromHex("815f4101"), QByteArray::fromHex("80"),
          QCborValue(frame).toCbor()})
        bodies << bodyWithPayloadBytes(ChannelMessage::Kind::Call, 3, "frame", payload);
    // Nested about as deep as decoding goes, where arrays, maps and tags count alike, the message's own array too.
    for (int levels = 1020; levels <= 1025; ++levels) {
        for (const QByteArray& level :
             {QByteArray::fromHex("81"), QByteArray::fromHex("a100"), QByteArray::fromHex("c6")})
            bodies << bodyWithPayloadBytes(ChannelMessage::Kind::Call, 3, "deep", level.repeated(levels) + '\0')
                   << bodyWithPayloadBytes(ChannelMessage::Kind::Call, 3, "deep",
                                           QByteArray::fromHex("824107") + level.repeated(levels) + '\0');
    }
    for (int round = 0; round < 300; ++round) {
        const QCborValue tree = randomWireValue(draws, 0);
        QByteArray body = bodyWithPayloadBytes(ChannelMessage::Kind(draws() % 4), qint64(draws()), "tree",
                                               (draws() % 2 ? QCborValue(QCborArray{tree, frame}) : tree).toCbor());
        bodies << body << body.left(qsizetype(draws() % quint64(body.size())));
        for (int changed = 0; changed < 3; ++changed)
            body[qsizetype(draws() % quint64(body.size()))] = char(draws());
        bodies << body;
    }
    int accepted = 0;
    for (const QByteArray& body : std::as_const(bodies)) {
        const std::optional<ChannelMessage> decoded = ChannelMessage::decode(body);
        const std::optional<ChannelMessage> left = ChannelMessage::decode(body, Payload::LeftInTheBody);
        ASSERT_EQ(left.has_value(), decoded.has_value()) << body.left(64).toHex().constData();
        if (!decoded)
            continue;
        ++accepted;
        EXPECT_EQ(left->kind, decoded->kind);
        EXPECT_EQ(left->id, decoded->id);
        EXPECT_EQ(left->name, decoded->name);
        EXPECT_EQ(left->payloadValue().toCbor().toHex(), decoded->payload.toCbor().toHex());
        EXPECT_EQ(left->encode().toHex(), decoded->encode().toHex());
    }
    EXPECT_GT(accepted, 300);
}

// A typed handler reads its arguments straight from the message's bytes, each byte array with one copy and shared
// bytes with none: the same values as their decoding gives, in each form that another writer may choose, and a call
// whose arguments do not fit fails as before.
TEST(Channel, TypedArgumentsReadFromTheMessagesBytesAreTheirValues)
{
    auto [ours, theirs] = socketPair();
    Channel channel(std::move(ours));
    using Arguments = std::tuple<QByteArray, int, QByteArray, QList<Sheet>>;
    std::optional<Arguments> received;
    channel.handle(Method<int(QByteArray, int, QByteArray, QList<Sheet>)>{"typed"},
                   [&](const QByteArray& frame, int width, const QByteArray& other, const QList<Sheet>& sheets) {
                       received.emplace(frame, width, other, sheets);
                       return 1;
                   });
    channel.handle(Method<int(SharedBytes, int, SharedBytes, QList<Sheet>)>{"shared"},
                   [&](const SharedBytes& frame, int width, const SharedBytes& other, const QList<Sheet>& sheets) {
                       received.emplace(frame.toByteArray(), width, other.toByteArray(), sheets);
                       return 1;
                   });
    channel.start();
    QByteArray frame(768 * 576 * 3, Qt::Uninitialized);
    for (qsizetype i = 0; i < frame.size(); ++i)
        frame[i] = char((i * 31) % 251);
    const QByteArray sheets = toWire(QList<Sheet>{{"/页/ü😀.jpg", -600, 5, {QRect(1, -2, 3, 4)}}}).toCbor();
    const QByteArray framed = QCborValue(frame).toCbor();
    const QByteArray eightByteHead = QByteArray::fromHex("5b") + QByteArray(7, '\0') + char(3) + "abc";
    const struct {
        QByteArray payload;
        bool fits;
    } cases[] = {
        {QByteArray::fromHex("84") + framed + QByteArray::fromHex("1903004100") + sheets, true},
        {QByteArray::fromHex("9f") + framed + QByteArray::fromHex("1903004100") + sheets + QByteArray::fromHex("ff"),
         true},
        {QByteArray::fromHex("845f420102410340ff") + QByteArray::fromHex("20") + eightByteHead + sheets, true},
        {QByteArray::fromHex("84400040") + sheets, true},
        {QByteArray::fromHex("84") + framed + QByteArray::fromHex("0061") + "a" + sheets, false},
        {QByteArray::fromHex("83") + framed + QByteArray::fromHex("0040"), false},
        {QByteArray::fromHex("85") + framed + QByteArray::fromHex("0040") + sheets + QByteArray::fromHex("00"), false},
    };
    qint64 id = 0;
    for (const QString name : {"typed", "shared"}) {
        for (const auto& [payload, fits] : cases) {
            received.reset();
            const QByteArray body = bodyWithPayloadBytes(ChannelMessage::Kind::Call, ++id, name, payload);
            QByteArray bytes(ChannelMessage::kLengthBytes, '\0');
            qToBigEndian(quint32(body.size()), bytes.data());
            bytes += body;
            ASSERT_EQ(write(theirs.get(), bytes.constData(), size_t(bytes.size())), bytes.size());
            const QByteArray reply = nextMessageBytes(theirs.get());
            const std::optional<ChannelMessage> answer =
                ChannelMessage::decode(reply.sliced(std::min(reply.size(), ChannelMessage::kLengthBytes)));
            ASSERT_TRUE(answer) << id;
            EXPECT_EQ(answer->kind, fits ? ChannelMessage::Kind::Reply : ChannelMessage::Kind::Failure) << id;
            Arguments expected;
            ASSERT_EQ(fromWire(ChannelMessage::decode(body)->payload, expected), fits) << id;
            ASSERT_EQ(received.has_value(), fits) << id;
            if (fits) {
                EXPECT_TRUE(std::get<0>(*received) == std::get<0>(expected)) << id;
                EXPECT_EQ(std::get<1>(*received), std::get<1>(expected)) << id;
                EXPECT_EQ(std::get<2>(*received), std::get<2>(expected)) << id;
                EXPECT_EQ(toWire(std::get<3>(*received)).toCbor(), toWire(std::get<3>(expected)).toCbor()) << id;
            }
        }
    }
}

TEST(Channel, GarbageClosesTheConnection)
{
    const QByteArray deeplyNested = QByteArray::fromHex("00010000") + QByteArray(0x10000, char(0x81));
    // Tagged deeper than decoding goes, which weighing lets pass: tags are no containers of their own.
    const QByteArray deeplyTagged = QByteArray::fromHex("000004058403006081") + QByteArray(1023, char(0xc6)) + '\0';
    for (const QByteArray& garbage : {QByteArray::fromHex("ffffffff"), QByteArray::fromHex("00000000"),
                                      QByteArray::fromHex("00000003ffffff"), QByteArray::fromHex("000000058409006000"),
                                      QByteArray::fromHex("000000095b7fffffffffffffff"), deeplyNested, deeplyTagged}) {
        auto [ours, theirs] = socketPair();
        Channel channel(std::move(ours));
        channel.start();
        ASSERT_EQ(write(theirs.get(), garbage.constData(), garbage.size()), garbage.size());
        ASSERT_TRUE(channel.waitUntilClosed(std::chrono::seconds(10))) << garbage.left(16).toHex().constData();
        EXPECT_FALSE(channel.call(kThrow));
    }
}

/// The next message that the peer sends, or nothing once it has hung up. Waits ten seconds at most.
std::optional<ChannelMessage> nextMessage(int socket)
{
    const timeval timeout{10, 0};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    const auto readAll = [&](QByteArray& bytes) {
        return recv(socket, bytes.data(), bytes.size(), MSG_WAITALL) == bytes.size();
    };
    QByteArray length(ChannelMessage::kLengthBytes, '\0');
    if (!readAll(length))
        return std::nullopt;
    QByteArray body(qFromBigEndian<quint32>(length.constData()), '\0');
    return readAll(body) ? ChannelMessage::decode(body) : std::nullopt;
}

// Each item that a message holds takes some 16 to 140 bytes once decoded, however few bytes it was sent in, so that a
// message of 64 MB could have taken gigabytes.
TEST(Channel, AMessageThatWouldTakeFarMoreMemoryDecodedThanItsSizeClosesTheConnection)
{
    constexpr qsizetype kLimit = 1 << 20;
    auto [ours, theirs] = socketPair();
    Channel channel(std::move(ours), kLimit);
    channel.handle(kEcho, [](const QByteArray& bytes) { return bytes; });
    channel.start();
    const auto call = [&](const QCborValue& argument) {
        const QByteArray message =
            ChannelMessage{ChannelMessage::Kind::Call, 1, kEcho.name, QCborArray{argument}}.encode();
        ASSERT_EQ(write(theirs.get(), message.constData(), message.size()), message.size());
    };

    const QByteArray bytes(kLimit * 3 / 4, 'b');
    call(bytes);
    const std::optional<ChannelMessage> echoed = nextMessage(theirs.get());
    ASSERT_TRUE(echoed);
    EXPECT_EQ(echoed->payload.toByteArray(), bytes);

    // A fifth of the limit in bytes, twenty times the limit decoded.
    QCborArray emptyArrays;
    for (int i = 0; i < kLimit / 5; ++i)
        emptyArrays.append(QCborArray());
    call(emptyArrays);
    EXPECT_FALSE(nextMessage(theirs.get())) << "the peer was answered";
    EXPECT_FALSE(channel.isOpen());
}

// Such a peer might answer the call that waits with what another caller asked for, as a page's job with another's.
TEST(Channel, APeerThatAnswersACallThatDoesNotWaitIsHungUpOn)
{
    const auto replyTo = [](int socket, qint64 id) {
        const QByteArray reply = ChannelMessage{ChannelMessage::Kind::Reply, id, {}, QByteArray("page B")}.encode();
        ASSERT_EQ(write(socket, reply.constData(), reply.size()), reply.size());
    };
    for (const bool isAnsweredTwice : {false, true}) {
        auto [ours, theirs] = socketPair();
        Channel channel(std::move(ours));
        channel.start();
        auto waiting = std::async(std::launch::async, [&] { return channel.call(kEcho, "page A"); });
        const std::optional<ChannelMessage> call = nextMessage(theirs.get());
        ASSERT_TRUE(call);
        if (isAnsweredTwice)
            replyTo(theirs.get(), call->id);
        replyTo(theirs.get(), isAnsweredTwice ? call->id : call->id + 1);
        ASSERT_EQ(waiting.wait_for(std::chrono::seconds(10)), std::future_status::ready) << isAnsweredTwice;
        EXPECT_EQ(waiting.get().has_value(), isAnsweredTwice);
        EXPECT_TRUE(waitUntil([&] { return !channel.isOpen(); })) << isAnsweredTwice;
    }
}

TEST(Channel, WritingToAClosedPeerRaisesNoSignal)
{
    auto [ours, theirs] = socketPair();
    ASSERT_EQ(shutdown(theirs.get(), SHUT_RD), 0);
    Channel channel(std::move(ours));
    channel.start();
    EXPECT_FALSE(channel.call(kEcho, "anyone?"));
}

// A process that ends closes its end at once, while the closing of the channel waits behind the handler that runs: what
// the peer held can be let go of before that, as the kernel lets go of what a program held open as it ends.
TEST(Channel, APeerThatHasClosedItsEndIsSeenToHaveSoBeforeTheClosingIsHandled)
{
    auto [ours, theirs] = socketPair();
    Channel channel(std::move(ours));
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> handling = false, closed = false;
    channel.handle(kEcho, [&](const QByteArray& bytes) {
        handling = true;
        released.wait();
        return bytes;
    });
    channel.onClosed([&] { closed = true; });
    channel.start();
    const QByteArray call =
        ChannelMessage{ChannelMessage::Kind::Call, 1, kEcho.name, QCborArray{QByteArray("page")}}.encode();
    ASSERT_EQ(write(theirs.get(), call.constData(), call.size()), call.size());
    ASSERT_TRUE(waitUntil([&] { return handling.load(); }));
    EXPECT_FALSE(channel.peerHasClosed());
    theirs = UniqueFd();
    EXPECT_TRUE(channel.peerHasClosed());
    EXPECT_FALSE(closed);
    release.set_value();
    EXPECT_TRUE(waitUntil([&] { return closed.load(); }));
}

// A notice that takes back what was asked before it is handled as soon as it is read, and a handler that reads what
// waits before it acts learns of it: even where the notice is still on its way in, half of it written, as from a peer
// that stood still while the first message was handled. Notices in order still wait for the handler before them.
TEST(Channel, ANoticeHandledAtOnceReachesAHandlerThatReadsWhatWaitsBeforeItActs)
{
    using namespace std::chrono_literals;
    constexpr Method<bool(int)> kAct{"act"};
    constexpr Notice<int> kTakeBack{"takeBack", Delivery::AtOnce};
    auto [ours, theirs] = socketPair();
    Channel channel(std::move(ours));
    std::atomic<int> takenBack = 0;
    std::vector<QString> handled;
    std::promise<bool> acted;
    channel.handle(kTakeBack, [&](int number) { takenBack = number; });
    channel.handle(kCounted, [&](int) { handled.push_back("counted"); });
    channel.handle(kAct, [&](int number) {
        channel.readWhatWaits(10s);
        handled.push_back("act");
        acted.set_value(takenBack == number);
        return true;
    });
    channel.start();

    const auto encode = [](ChannelMessage::Kind kind, qint64 id, const char* name) {
        return ChannelMessage{kind, id, name, QCborArray{7}}.encode();
    };
    const QByteArray counted = encode(ChannelMessage::Kind::Notice, 0, kCounted.name);
    const QByteArray takeBack = encode(ChannelMessage::Kind::Notice, 0, kTakeBack.name);
    const QByteArray first = encode(ChannelMessage::Kind::Call, 1, kAct.name) + counted + takeBack.first(5);
    ASSERT_EQ(write(theirs.get(), first.constData(), first.size()), first.size());
    std::future<bool> answer = acted.get_future();
    EXPECT_EQ(answer.wait_for(300ms), std::future_status::timeout);
    const QByteArray rest = takeBack.sliced(5);
    ASSERT_EQ(write(theirs.get(), rest.constData(), rest.size()), rest.size());
    EXPECT_TRUE(answer.get());
    theirs = UniqueFd();
    channel.waitUntilClosed();
    EXPECT_EQ(handled, (std::vector<QString>{"act", "counted"}));
}

TEST(Channel, APeerThatNeverReadsIsHungUpOnBeforeItsNoticesTakeAllMemory)
{
    constexpr Notice<QByteArray> kSound{"sound"};
    auto [ours, theirs] = socketPair();
    Channel channel(std::move(ours));
    channel.start();
    const QByteArray sound(4 << 20, 's');
    int sent = 0;
    for (; sent < 100 && channel.isOpen(); ++sent)
        channel.send(kSound, sound);
    EXPECT_FALSE(channel.isOpen()) << sent << " notices of 4 MB wait";
    EXPECT_GT(sent, 60) << "a peer that is merely slow is given that much time";
}

// What a channel has handed to its writing thread is still in this process: closed then, or stopped, the channel would
// leave the peer without it. Waiting until it is written leaves the peer all of it, though the peer reads slowly.
TEST(Channel, WhatHasBeenWrittenReachesAPeerThatReadsSlowlyThoughTheChannelClosesThen)
{
    using namespace std::chrono_literals;
    constexpr Notice<QByteArray> kSound{"sound"};
    auto [ours, theirs] = socketPair();
    Channel channel(std::move(ours));
    channel.start();
    EXPECT_TRUE(channel.waitUntilWritten(0ms)) << "nothing was sent";
    const QByteArray sound(4 << 20, 's');
    channel.send(kSound, sound);
    EXPECT_FALSE(channel.waitUntilWritten(200ms)) << "a peer that reads nothing has taken all of 4 MB";

    const std::jthread reader([&, socket = theirs.get()] {
        QByteArray chunk(16 << 10, Qt::Uninitialized);
        QByteArray read;
        for (ssize_t count; (count = recv(socket, chunk.data(), chunk.size(), 0)) > 0; std::this_thread::sleep_for(1ms))
            read += chunk.first(count);
        const auto body = read.size() > ChannelMessage::kLengthBytes
                              ? ChannelMessage::decode(read.sliced(ChannelMessage::kLengthBytes))
                              : std::nullopt;
        EXPECT_TRUE(body && body->payload.toArray().at(0).toByteArray() == sound) << read.size() << " bytes came";
    });
    EXPECT_TRUE(channel.waitUntilWritten(30s));
    channel.close();
}

TEST(Channel, OfFramesTheNewestWinsWhileStillsAllArrive)
{
    constexpr Notice<int> kFrame{"frame", Delivery::NewestWins};
    auto [left, right] = socketPair();
    std::promise<void> release;
    std::vector<int> frames, stills;
    Channel sender(std::move(left)), receiver(std::move(right));
    receiver.handle(kFrame, [&](int number) { frames.push_back(number); });
    receiver.handle(kCounted, [&](int number) {
        if (number == 0)
            release.get_future().wait();
        stills.push_back(number);
    });
    sender.handle(kCountTo, [](int count) { return count; });
    sender.start();
    receiver.start();

    for (int i = 0; i < 50; ++i) {
        sender.send(kCounted, i);
        sender.send(kFrame, i);
    }
    ASSERT_TRUE(receiver.call(kCountTo, 0)); // Its reply comes after all that was sent.
    release.set_value();
    sender.close();
    receiver.waitUntilClosed();
    EXPECT_EQ(stills.size(), 50u);
    EXPECT_EQ(frames, std::vector{49});
}

// The handlers wait for room for their replies while the way out is full. A newest frame that takes the place of a
// larger one waiting makes room too, though nothing is written: the peer that waited for its answer past the frames
// then waited for ever, since the writing thread found the way out no longer full and left the handlers asleep.
TEST(Channel, ACallWaitingForRoomIsAnsweredOnceASmallerNewestFrameMakesIt)
{
    constexpr Notice<SharedBytes> kSound{"sound"};
    constexpr Notice<SharedBytes> kFrame{"frame", Delivery::NewestWins};
    auto [ours, theirs] = socketPair();
    Channel channel(std::move(ours));
    channel.handle(kEcho, [](const QByteArray& bytes) { return bytes; });
    channel.start();
    // The writing thread holds the first sound, the peer reading nothing; 59 more wait, short of the full 256 MB.
    const SharedBytes sound(QByteArray(4 << 20, 's'));
    for (int i = 0; i < 60; ++i)
        channel.send(kSound, sound);
    channel.send(kFrame, SharedBytes(QByteArray(24 << 20, 'f')));
    const QByteArray call =
        ChannelMessage{ChannelMessage::Kind::Call, 7, kEcho.name, QCborArray{QByteArray("page")}}.encode();
    ASSERT_EQ(write(theirs.get(), call.constData(), call.size()), call.size());
    channel.readWhatWaits(std::chrono::seconds(10));
    channel.send(kFrame, SharedBytes(QByteArray(1, 'f')));
    ASSERT_TRUE(channel.isOpen());

    std::optional<ChannelMessage> message;
    int read = 0;
    while ((message = nextMessage(theirs.get())) && message->kind == ChannelMessage::Kind::Notice)
        ++read;
    ASSERT_TRUE(message) << "no answer after " << read << " messages";
    EXPECT_EQ(message->kind, ChannelMessage::Kind::Reply);
    EXPECT_EQ(message->id, 7);
    EXPECT_EQ(message->payload.toByteArray(), "page");
}

// A notice wakes the sender's writing thread, the receiver's reading and handling threads, and whoever waits for it to
// be handled, each once or so. The sender's handlers and the receiver's writer have nothing to do with it and sleep on:
// woken for each change of the channel's state, they made 9 to 13 waits of a notice, where 5.2 to 6.2 are left.
TEST(Channel, AMessageWakesOnlyTheThreadsThatHaveWorkForIt)
{
    constexpr int kNotices = 200;
    auto [left, right] = socketPair();
    Channel sender(std::move(left)), receiver(std::move(right));
    std::mutex mutex;
    std::condition_variable handled;
    int count = 0;
    receiver.handle(kCounted, [&](int) {
        const std::scoped_lock lock(mutex);
        ++count;
        handled.notify_all();
    });
    sender.start();
    receiver.start();
    const auto waits = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_nvcsw;
    };
    const long before = waits();
    for (int notice = 0; notice < kNotices; ++notice) {
        sender.send(kCounted, notice);
        std::unique_lock lock(mutex);
        handled.wait(lock, [&] { return count == notice + 1; });
    }
    const double waitsANotice = double(waits() - before) / kNotices;
    EXPECT_LT(waitsANotice, 8);
}

// The child runs on a stack of its own in this process's memory until its exec, and its frames never return: under
// the address checks, their marks of what had left its scope stayed on that memory once it was unmapped, and a later
// map in its place, as of a font cache, was taken for a use of a stack that had gone.
TEST(ServiceProcess, TheMemoryThatTheChildStartedOnIsLeftAsAnyOther)
{
    constexpr size_t kBytes = 64 << 10;
    for (int start = 0; start < 8; ++start) {
        const ServiceProcess service("/bin/true");
        ASSERT_GT(service.pid(), 0);
        void* const after = mmap(nullptr, kBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        ASSERT_NE(after, MAP_FAILED);
        std::memset(after, 'x', kBytes - 1);
        EXPECT_EQ(std::strlen(static_cast<const char*>(after)), kBytes - 1);
        munmap(after, kBytes);
    }
}

// Any process on the machine may end between the opening of its stat and the read, which then fails: the program
// that came across one as it started was aborted before its window.
TEST(ServiceProcess, AnInheritedChildIsReapedPastAProcessThatCannotBeRead)
{
    const TempDir processes;
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    ASSERT_GT(child, 0);
    std::filesystem::create_directories(processes.path() / "1" / "stat");
    std::filesystem::create_directories(processes.path() / std::to_string(child));
    makeFile(QString::fromStdString(processes.path() / std::to_string(child) / "stat"),
             QString("%1 (a (service)) Z %2 1 1").arg(child).arg(getpid()).toUtf8());
    ServiceProcess::reapInherited(processes.path());
    EXPECT_TRUE(waitUntil([child] { return waitpid(child, nullptr, WNOHANG) < 0 && errno == ECHILD; }));
}

// The wait for a service that does not end goes by the steady clock, which goes on while the waiting process stands
// still, stopped or given no core on a loaded machine: one that wakes past the time to kill the service still kills it
// before it gives up on it, and does not leave it behind at work.
TEST(ServiceProcess, AWaitThatStoodStillPastItsDeadlineStillKillsTheService)
{
    int pidPipe[2];
    ASSERT_EQ(pipe(pidPipe), 0);
    const pid_t program = fork();
    if (program == 0) {
        // Takes no notice of its channel's end.
        auto service = std::make_unique<ServiceProcess>("/bin/sleep", QStringList{"60"});
        const pid_t pid = service->pid();
        (void)!write(pidPipe[1], &pid, sizeof pid);
        service.reset();
        _exit(0);
    }
    close(pidPipe[1]);
    pid_t servicePid = 0;
    ASSERT_EQ(read(pidPipe[0], &servicePid, sizeof servicePid), ssize_t(sizeof servicePid));
    close(pidPipe[0]);
    const HeldProcess service(servicePid);
    ASSERT_GT(service.pid(), 0);
    // Within the moment that it gives the service to end, before the kill.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_TRUE(stopChild(program));
    std::this_thread::sleep_for(std::chrono::seconds(3));
    kill(program, SIGCONT);
    ASSERT_EQ(waitpid(program, nullptr, 0), program);
    EXPECT_TRUE(waitUntil([&service] { return service.hasEnded(); }, std::chrono::seconds(5)));
    service.signal(SIGKILL);
}

bool isReaped(pid_t child)
{
    return waitpid(child, nullptr, WNOHANG) < 0 && errno == ECHILD;
}

// A service that takes no notice of its channel's end, busy or stopped, is given its moment and then killed: ended
// apart, it holds up none of that while its caller goes on, and is reaped, never left a zombie. The caller finds it
// still there once the call has returned, as it has that moment, far longer than a call that only hands it on.
TEST(ServiceProcess, OneEndedApartHoldsItsCallerUpNoLongerAndIsStillReaped)
{
    for (const bool isStopped : {false, true}) {
        SCOPED_TRACE(isStopped ? "stopped" : "busy");
        auto service = std::make_unique<ServiceProcess>("/bin/sleep", QStringList{"60"});
        const pid_t pid = service->pid();
        ASSERT_GT(pid, 0);
        if (isStopped) {
            ASSERT_TRUE(stopChild(pid));
        }
        std::promise<void> ended;
        ServiceProcess::endApart(std::move(service), [&ended] { ended.set_value(); });
        EXPECT_FALSE(hasEnded(pid)) << "the call waited for the service's end";
        ASSERT_EQ(ended.get_future().wait_for(std::chrono::seconds(30)), std::future_status::ready);
        EXPECT_TRUE(isReaped(pid));
    }
}

// A quit that comes while a service is still being ended apart waits for it, so that it is not left behind at work,
// and for what its end lets go, as the unfinished files of its job, which nobody would remove after the quit.
TEST(ServiceProcess, EndingAllWaitsForOneStillBeingEndedApart)
{
    const pid_t program = fork();
    if (program == 0) {
        auto service = std::make_unique<ServiceProcess>("/bin/sleep", QStringList{"60"});
        const pid_t pid = service->pid();
        std::atomic<bool> isLetGo = false;
        ServiceProcess::endApart(std::move(service), [&isLetGo] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            isLetGo = true;
        });
        // Its thread has taken it by then, and gives it its moment before the kill.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ServiceProcess::endAll();
        _exit(pid <= 0 || !isReaped(pid) ? 1 : !isLetGo ? 2 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(program, &status, 0), program);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_NE(WEXITSTATUS(status), 1) << "the service was not reaped by the quit";
    EXPECT_NE(WEXITSTATUS(status), 2) << "the quit did not wait for what the service's end lets go";
}

} // namespace
} // namespace skrim::test
