#include "app/Common/RastraClient/ClientManager.h"

#include "platform/Log.h"
#include "platform/ServiceProcess.h"
#include "protocol/RastraProtocol.h"

namespace skrim {

ClientManager::ClientManager(QString program, std::function<void(Channel&)> setUp, std::function<void(Channel&)> handle)
    : program_(std::move(program)), setUp_(std::move(setUp)), handle_(std::move(handle))
{
}

std::shared_ptr<Channel> ClientManager::service()
{
    // Declared first, so that a dead process is cleared away outside the lock.
    std::shared_ptr<ServiceProcess> dead;
    const std::scoped_lock lock(mutex_);
    if (process_ && !process_->channel().isOpen()) {
        logWarning("the image service (%d) has ended; starting it again", process_->pid());
        dead = std::move(process_);
    }
    if (!process_) {
        process_ = std::make_shared<ServiceProcess>(program_, QStringList(), rastra::serviceEnvironment());
        if (handle_)
            handle_(process_->channel());
        process_->channel().start();
        setUp_(process_->channel());
    }
    return {process_, &process_->channel()};
}

pid_t ClientManager::pid() const
{
    const std::scoped_lock lock(mutex_);
    return process_ ? process_->pid() : 0;
}

} // namespace skrim
