#pragma once

#include "SkrimDeviceHelper/Authority.h"
#include "SkrimDeviceHelper/RefusalLog.h"

#include <chrono>
#include <functional>
#include <vector>

namespace skrim::helper {

/// Where connections wait, without a thread, until their first message is there: any local user may connect, and
/// the helper must outlast whatever they do. It bounds the connections of each user and of all, counting those that
/// are served, and hangs up on a peer that says nothing in time. The helper's main thread alone uses it.
class Reception {
public:
    static constexpr int kMaxPerUser = 4;
    static constexpr int kMaxInAll = 16;
    static constexpr std::chrono::seconds kTimeToSpeak{5};
    /// How long a served peer that has been granted nothing may stay silent: long enough for an application whose
    /// user has no rights not to be cut off while it shows so, short enough that a few others cannot hold every place.
    static constexpr std::chrono::seconds kTimeToBeGranted{30};
    /// A first message is a short command; a larger one waits for nothing.
    static constexpr qsizetype kMaxFirstMessageBytes = 64 << 10;

    /// The connections that are being served, by their users.
    using ServedUsers = std::function<std::vector<uid_t>()>;
    /// Takes a connection whose first message has come.
    using Serve = std::function<void(UniqueFd socket, const Caller& caller)>;
    /// What is due about once a second, such as hanging up on the served peers that are idle and have been granted
    /// nothing. Called at least that often.
    using Sweep = std::function<void()>;

    Reception(const Authority& authority, ServedUsers servedUsers, Serve serve, Sweep sweep);
    ~Reception();

    /// Accepts connections on `listener` until `stop` becomes readable.
    void run(int listener, int stop);

private:
    struct Waiting {
        UniqueFd socket;
        Caller caller;
        std::chrono::steady_clock::time_point deadline;
        /// Set while part of the first message is there: such a peer is looked at again soon instead.
        bool partial = false;
    };

    void accept(int listener);
    /// Whether the peer is done with here: served, or gone.
    bool look(Waiting& waiting);
    int pollTimeout() const;
    void logRefusal(const QString& line);

    const Authority& authority_;
    ServedUsers servedUsers_;
    Serve serve_;
    Sweep sweep_;
    std::vector<Waiting> waiting_;
    std::chrono::steady_clock::time_point listenerPausedUntil_;
    /// A peer that keeps coming cannot fill the disk with its refusals.
    RefusalLog refusals_;
};

} // namespace skrim::helper
