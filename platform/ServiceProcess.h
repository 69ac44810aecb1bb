#pragma once

#include "platform/Channel.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace skrim {

/// A child process and the channel to it. Set the channel's handlers, then start it. The child is woken when its parent
/// dies, so that one which is stopped then still reads its channel's end and leaves.
/// A program that cannot be started is logged and looks like one that died at once: its channel is closed.
class ServiceProcess {
public:
    /// `environment` holds "NAME=value" entries that are added to ours.
    explicit ServiceProcess(const QString& program, const QStringList& arguments = {},
                            const QStringList& environment = {});

    /// Closes the channel, which ends the service; one that is too busy to notice is killed.
    ~ServiceProcess();

    /// Ends `service` as its destructor would, on a thread of its own, and then calls `ended` there: for whoever may
    /// not be held up while one that is too busy to notice is killed and reaped, as the main thread. `endAll` waits
    /// for those still being ended, and for their `ended`, so that a quit leaves none of them behind, nor what their
    /// end was to let go: `ended` must therefore not wait for the thread that ends them all.
    static void endApart(std::unique_ptr<ServiceProcess> service, std::function<void()> ended);

    Channel& channel() { return *channel_; }
    pid_t pid() const { return pid_; }

    /// In the service: its end of the socket. From the service's exit on, its parent's death wakes it no more.
    static UniqueFd inheritedSocket();

    /// Before the process replaces itself by exec, whose new program would never wait for the services: ends each
    /// running one as its destructor would, all within the time that one has, and starts none from then on.
    static void endAll();

    /// In a program that an exec has started in the place of its earlier self: reaps, once each ends, the children
    /// that it inherited, such as the services that `endAll` left behind, which it never started and would never wait
    /// for. Before any service is started. `processes` is laid out as /proc is: any process in it may end while it is
    /// read, and one that cannot be read is passed over.
    static void reapInherited(const std::filesystem::path& processes = "/proc");

    /// Ends the program with `status`: its services first, as `endAll` ends them, so that none is left behind, stopped
    /// or too busy to notice; then the process, without destroying the statics, which a worker that was waiting for a
    /// service may still use once it wakes.
    [[noreturn]] static void endAllAndExit(int status);

private:
    pid_t pid_ = 0;
    std::unique_ptr<Channel> channel_;
};

} // namespace skrim
