#pragma once

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

/// How a second start of the program reaches the one that holds the instance lock, so as to bring that one forward in
/// its place, as a desktop does with an application opened again while it runs: a socket in the user's own state
/// folder, beside the lock. Each end deals only with the user's own processes, and each says one message of a few
/// fixed bytes: a call, and the answer that the window came forward.
namespace skrim::instance_call {

/// The running program's end. Made on the main thread by the holder of the lock, which may replace whatever stands at
/// `path`; `comeForward` runs there for each call and says whether the window came forward, as it does not while the
/// program ends: only then is the call answered. Callers that say anything else, or nothing for a second, are let go
/// unanswered too.
class Listener : public QObject {
public:
    Listener(const QString& path, std::function<bool()> comeForward);
    ~Listener() override;

    /// False where no socket could be made at the path, as in a state folder that cannot be written: callers then find
    /// nobody and say that the program is running.
    bool isListening() const;

private:
    class Call;
    struct Door;
    /// The error that ended the callers waiting, or 0 where more may be waiting.
    int acceptCalls();

    std::function<bool()> comeForward_;
    std::unique_ptr<Door> door_;
    int calls_ = 0;
};

/// What a second start met.
enum class Reached {
    /// The lock came free, as once a program that was ending has ended: this process holds it now.
    Alone,
    /// The program that holds it has brought its window forward.
    BroughtForward,
    /// It held the lock all along and did not answer, as one that is hung, or a build that listens for no calls.
    NoAnswer,
};

/// From a start that found the lock at `lockPath` held: calls the program at `socketPath` until it answers or the lock
/// comes free, for `within` at most. A program that holds the lock and listens for no call is starting still, or
/// ending; whatever stands at the path in a socket's place, or answers nothing, costs no more than the wait.
[[nodiscard]] Reached reachHolder(const QString& lockPath, const QString& socketPath, std::chrono::milliseconds within);

/// One call of the program at `socketPath`, waiting `within` at most for its answer; true once it answered.
[[nodiscard]] bool callForward(const QString& socketPath, std::chrono::milliseconds within);

} // namespace skrim::instance_call
