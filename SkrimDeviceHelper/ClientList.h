#pragma once

#include "SkrimDeviceHelper/Authority.h"

#include <chrono>
#include <mutex>

namespace skrim::helper {

struct Client {
    /// The largest command carries one request's bytes and a few numbers. Anything larger is not from our client,
    /// and any local user may connect: the buffers of a few such peers would otherwise hold gigabytes.
    static constexpr qsizetype kMaxCommandBytes = 4 * kMaxRequestBytes;

    Client(UniqueFd socket, Caller caller) : caller(caller), channel(std::move(socket), kMaxCommandBytes) {}

    const Caller caller;
    Channel channel;
};

/// Owns the connections, and knows the one that gets the callbacks: the newest of those that are open and have had a
/// command authorised. Any thread.
class ClientList {
public:
    Client& add(UniqueFd socket, Caller caller);
    void markAuthorized(const Client& client);

    /// Hands the client over, to be destroyed outside the list's lock. Empty when `clear` has taken it.
    [[nodiscard]] std::unique_ptr<Client> take(const Client& client);

    /// Closes every connection and waits for the commands that run.
    void clear();

    [[nodiscard]] bool hasCallbackTarget() const;

    /// The user of each open connection.
    [[nodiscard]] std::vector<uid_t> users() const;

    /// While a command of the client waits for its authorization; the client is not idle then.
    void checking(const Client& client, bool begins);
    /// Closes each connection that has had no command authorised, and none asked about in `limit`: a peer that has
    /// been refused and stays holds a place that somebody else may need.
    void closeIdleStrangers(std::chrono::steady_clock::duration limit);

    template <class... Args>
    void sendCallback(Notice<Args...> callback, const std::type_identity_t<Args>&... arguments) const
    {
        const std::lock_guard lock(mutex_);
        if (Client* target = callbackTarget())
            target->channel.send(callback, arguments...);
    }

private:
    struct Entry {
        std::unique_ptr<Client> client;
        bool authorized = false;
        int checking = 0;
        std::chrono::steady_clock::time_point lastAsked = std::chrono::steady_clock::now();
    };

    std::vector<Entry>::iterator find(const Client& client);
    Client* callbackTarget() const;

    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
};

} // namespace skrim::helper
