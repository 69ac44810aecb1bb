#pragma once

#include <sys/types.h>

#include <QString>

#include <functional>
#include <memory>
#include <mutex>

namespace skrim {

class Channel;
class ServiceProcess;

/// Holds the connection to one image-service process. Any thread.
class ClientManager {
public:
    /// `handle` sets a new process's handlers of what it sends unasked, before its channel starts; `setUp` then sends
    /// it its first messages, before any other thread can reach it.
    ClientManager(QString program, std::function<void(Channel&)> setUp, std::function<void(Channel&)> handle = {});

    /// The channel to the service, which is started first if there is none or the last one has died.
    /// The pointer keeps that process's channel alive for as long as a call uses it.
    std::shared_ptr<Channel> service();

    /// 0 before the first start.
    pid_t pid() const;

private:
    const QString program_;
    const std::function<void(Channel&)> setUp_;
    const std::function<void(Channel&)> handle_;
    mutable std::mutex mutex_;
    std::shared_ptr<ServiceProcess> process_;
};

} // namespace skrim
