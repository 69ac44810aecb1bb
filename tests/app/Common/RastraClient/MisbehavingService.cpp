#include "platform/ChannelMessage.h"
#include "platform/ServiceProcess.h"
#include "protocol/RastraProtocol.h"

#include <QFile>
#include <QtEndian>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <ctime>
#include <future>
#include <mutex>
#include <thread>

/// An image service that answers page jobs as `SKRIM_TEST_PAGE_REPLIES` says: "crossed" holds the first job until a
/// second comes and then answers each with the other's record, as a service that has lost track of its calls would;
/// "garbled" answers with a number where the record belongs, and "failed" with a failure; "lines" answers as the real
/// one does, with the lines of the record changed, once it has read the job's still, which a FIFO holds up for good;
/// "held" the same, but it waits for the still in the system, as a second reader of a file on a mount that does not
/// answer waits for the first;
/// "short" tells each blank-page test to have run short of memory, and fails each grey filter for another cause; "spin"
/// never answers a page-turn frame, looping on it for good; "slow" answers it after 3 s of sleep, and "work" after 300
/// ms of its own processor time; "deadlock" never answers it, its two threads waiting for good on each other;
/// "stopped" writes half the answer to a grey filter and stops itself, as by SIGSTOP. The blank-page test finds
/// content; any other call fails.
namespace {

using skrim::ChannelMessage;
using Kind = ChannelMessage::Kind;

bool readAll(int socket, char* data, qsizetype size)
{
    return recv(socket, data, size_t(size), MSG_WAITALL) == size;
}

std::optional<ChannelMessage> nextMessage(int socket)
{
    char length[ChannelMessage::kLengthBytes];
    if (!readAll(socket, length, sizeof length))
        return std::nullopt;
    QByteArray body(qFromBigEndian<quint32>(length), Qt::Uninitialized);
    return readAll(socket, body.data(), body.size()) ? ChannelMessage::decode(body) : std::nullopt;
}

void answer(int socket, Kind kind, qint64 id, const QCborValue& payload = {}, const QString& name = {})
{
    const QByteArray bytes = ChannelMessage{kind, id, name, payload}.encode();
    if (send(socket, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL) != bytes.size())
        std::exit(1);
}

QCborValue withOtherLines(const QCborValue& wire)
{
    skrim::PageParamModel record;
    if (!skrim::fromWire(wire, record))
        std::exit(1);
    record.middleLine = 1234;
    record.pageRectPoints = {{1, 2}, {30, 2}, {30, 40}, {1, 40}};
    return skrim::toWire(record);
}

/// Reads the job's still, which a FIFO that nobody writes holds up for good, asleep, as a file system that never
/// answers would; `inTheSystem`, in a child that the process waits for in the system. Such a file system holds the
/// process on after its kill, with its end of the socket: a child of this one keeps the socket open until the still
/// has come or the child has been let go.
void readStillOf(const QCborValue& wire, bool inTheSystem)
{
    skrim::PageParamModel record;
    if (!skrim::fromWire(wire, record))
        std::exit(1);
    struct stat file {};
    const QByteArray path = QFile::encodeName(record.originalImage);
    if (stat(path.constData(), &file) != 0 || !S_ISFIFO(file.st_mode))
        return;
    // The parent of a vfork waits in the system until its child has gone.
    if ((inTheSystem ? vfork() : fork()) == 0) {
        close(open(path.constData(), O_RDONLY));
        _exit(0);
    }
    if (!inTheSystem)
        close(open(path.constData(), O_RDONLY));
}

double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

/// A thread takes the lock and waits for what never comes, and this one waits for the lock.
[[noreturn]] void deadlock()
{
    std::mutex lock;
    std::promise<void> taken;
    std::thread holder([&] {
        const std::scoped_lock held(lock);
        taken.set_value();
        std::promise<void>().get_future().wait();
    });
    taken.get_future().wait();
    lock.lock();
    std::abort();
}

} // namespace

int main()
{
    const skrim::UniqueFd socket = skrim::ServiceProcess::inheritedSocket();
    const QByteArray replies = qgetenv("SKRIM_TEST_PAGE_REPLIES");
    std::vector<ChannelMessage> held;
    while (std::optional<ChannelMessage> message = nextMessage(socket.get())) {
        if (message->kind != Kind::Call)
            continue;
        if (message->name == skrim::rastra::kPageTurningDetectorWork.name && replies == "spin") {
            std::atomic<unsigned> turns = 0;
            for (;;)
                turns.fetch_add(1, std::memory_order_relaxed);
        } else if (message->name == skrim::rastra::kPageTurningDetectorWork.name && replies == "deadlock") {
            // A channel's reader goes on reading what comes meanwhile.
            std::thread([&socket] {
                while (nextMessage(socket.get())) {
                }
            }).detach();
            deadlock();
        } else if (message->name == skrim::rastra::kPageTurningDetectorWork.name && replies == "work") {
            for (const double start = threadSeconds(); threadSeconds() - start < 0.3;) {
            }
            answer(socket.get(), Kind::Reply, message->id, skrim::rastra::kNoPageTurn);
        } else if (message->name == skrim::rastra::kPageTurningDetectorWork.name && replies == "slow") {
            std::this_thread::sleep_for(std::chrono::seconds(3));
            answer(socket.get(), Kind::Reply, message->id, skrim::rastra::kNoPageTurn);
        } else if (message->name == skrim::rastra::kDectBlankPage.name) {
            if (replies == "short")
                answer(socket.get(), Kind::Notice, 0, QCborArray{QCborArray{message->payload.toArray().at(0)}},
                       skrim::rastra::kShortOfMemory.name);
            answer(socket.get(), Kind::Reply, message->id, skrim::rastra::kPageHasContent);
        } else if (message->name == skrim::rastra::kProcessByGray.name && replies == "stopped") {
            const QByteArray bytes = ChannelMessage{Kind::Reply, message->id, {}, skrim::rastra::kDone}.encode();
            if (send(socket.get(), bytes.constData(), size_t(bytes.size() / 2), MSG_NOSIGNAL) != bytes.size() / 2)
                std::exit(1);
            raise(SIGSTOP);
        } else if (message->name == skrim::rastra::kProcessByGray.name && replies == "short") {
            answer(socket.get(), Kind::Reply, message->id, skrim::rastra::kEditFailed);
        } else if (message->name != skrim::rastra::kPageProcessDispatch.name || replies == "failed") {
            answer(socket.get(), Kind::Failure, message->id);
        } else if (replies == "garbled") {
            answer(socket.get(), Kind::Reply, message->id, 7);
        } else if (replies == "lines" || replies == "held") {
            readStillOf(message->payload.toArray().at(0), replies == "held");
            answer(socket.get(), Kind::Reply, message->id, withOtherLines(message->payload.toArray().at(0)));
        } else if (held.push_back(*message); held.size() == 2) {
            answer(socket.get(), Kind::Reply, held[0].id, held[1].payload.toArray().at(0));
            answer(socket.get(), Kind::Reply, held[1].id, held[0].payload.toArray().at(0));
            held.clear();
        }
    }
}
