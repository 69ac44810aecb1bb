#include "tests/platform/ChannelPeer.h"

#include "platform/ServiceProcess.h"

using namespace skrim;
using namespace skrim::test;

int main()
{
    Channel channel(ServiceProcess::inheritedSocket());
    channel.handle(kEcho, [](const QByteArray& bytes) { return bytes; });
    channel.handle(kCountTo, [&](int count) {
        for (int i = 0; i < count; ++i)
            channel.send(kCounted, i);
        return count;
    });
    channel.handle(kHang, [&] {
        channel.send(kCounted, 0);
        return pause();
    });
    channel.handle(kBytesOf, [](int size) { return QByteArray(size, 'x'); });
    channel.handle(kThrow, []() -> int { throw std::runtime_error("as asked"); });
    channel.start();
    channel.waitUntilClosed();
}
