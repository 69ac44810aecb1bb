#include "bench/sitting_blows.h"

#include <QThread>

#include <csignal>

namespace skrim::sitting {

QString ServiceBlows::blowOneOf(const std::vector<std::pair<test::HeldProcess, QString>>& services,
                                std::mt19937& random)
{
    if (services.empty())
        return {};
    const auto& [service, name] = services[random() % services.size()];
    if (random() % 2 == 0) {
        service.signal(SIGKILL);
        ++killed_;
        return name + " killed";
    }
    const int stoppedMs = std::uniform_int_distribution(1000, 6000)(random);
    service.signal(SIGSTOP);
    QThread::msleep(stoppedMs);
    service.signal(SIGCONT);
    ++stopped_;
    return QString("%1 stopped for %2 ms").arg(name).arg(stoppedMs);
}

} // namespace skrim::sitting
