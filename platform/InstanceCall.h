#pragma once

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

/// How a second start of the program reaches the one that holds the instance lock, so as to bring that one forward in
/// its place, as a desktop does with an application opened again while it runs: a socket in the user's own state
/// folder, beside the lock. Each end deals only with the user's own processes, and each says one message of a few
/// lines: a call, with the launcher's tokens, and the answer that the window came forward or that the program is
/// ending. Builds that knew only the call and the first answer understand and are understood.
namespace skrim::instance_call {

/// The launcher's word for this start, which a desktop that keeps windows from taking the focus unasked looks for
/// on the window that comes forward in its place: the X11 startup notification's id, which desktops give X11
/// programs on Wayland too, and which the program, an X11 one, can use. May be empty. Never logged.
struct Launch {
    QByteArray startupId;

    /// This process's, from `DESKTOP_STARTUP_ID`; one that could not be passed on as it stands, too long or not of
    /// printable characters, is left out.
    static Launch fromEnvironment();
};

/// What the running program says to a call.
enum class Answer {
    /// Its window has come forward.
    CameForward,
    /// It is quitting: the caller waits for the lock for as long as a quit may take.
    Ending,
};

/// The running program's end. Made on the main thread by the holder of the lock, which may replace whatever stands at
/// `path`; `comeForward` runs there for each call, with the caller's launch, and answers it. Callers that say anything
/// else, or nothing for a second, are let go unanswered; more of them than are heard at once make way for those that
/// come after them.
class Listener : public QObject {
public:
    Listener(const QString& path, std::function<Answer(const Launch&)> comeForward);
    ~Listener() override;

    /// False where no socket could be made at the path, nor, as in a state folder that cannot be written, in the
    /// user's runtime folder in its place, where the lock is then too: callers then find nobody and say that the
    /// program is running.
    bool isListening() const;

private:
    class Call;
    struct Door;
    /// The error that ended the callers waiting, or 0 where more may be waiting.
    int acceptCalls();
    /// Lets go the caller heard longest, which has said nothing whole yet.
    void makeRoom();

    std::function<Answer(const Launch&)> comeForward_;
    std::unique_ptr<Door> door_;
    int calls_ = 0;
};

/// What a second start met.
enum class Reached {
    /// The lock came free, as once a program that was ending has ended: this process holds it now.
    Alone,
    /// The program that holds it has brought its window forward.
    BroughtForward,
    /// It held the lock all along and did not answer, as one that is hung, or a build that listens for no calls; or it
    /// said that it was ending, and was still not gone after `whileEnding`.
    NoAnswer,
};

/// From a start that found the lock at `lockPath` held: calls the program at `socketPath` until it answers or the lock
/// comes free, for `within` at most, or for `whileEnding` from the first answer that it is ending, where that is later.
/// A program that holds the lock and listens for no call is starting still, or ending; whatever stands at the path in
/// a socket's place, or answers nothing, costs no more than the wait.
[[nodiscard]] Reached reachHolder(const QString& lockPath, const QString& socketPath, const Launch& launch,
                                  std::chrono::milliseconds within, std::chrono::milliseconds whileEnding);

/// One call of the program at `socketPath`, waiting `within` at most for its answer; nothing where none came.
[[nodiscard]] std::optional<Answer> callForward(const QString& socketPath, const Launch& launch,
                                                std::chrono::milliseconds within);

} // namespace skrim::instance_call
