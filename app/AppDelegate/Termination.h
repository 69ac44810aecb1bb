#pragma once

#include "app/Common/CustomizeView/SkrimScannerHUD.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>

namespace skrim {

class SKMainWindowController;
struct SKImageModel;

/// What quitting needs to know of text recognition. Main thread.
struct BackgroundRecognition {
    std::function<int()> unfinishedCount = [] { return 0; };
    /// Cancels all tasks, and calls back when the service has stopped or its connection has ended.
    std::function<void(std::function<void()> stopped)> cancelAll;
    /// After this, the application quits without that call.
    std::chrono::milliseconds stopLimit = std::chrono::seconds(10);
    /// Calls `changed` whenever a task has come or changed its state, for as long as `receiver` lives.
    std::function<void(QObject* receiver, std::function<void()> changed)> followChanges = [](QObject*, auto) {};
};

/// Calls `ended` on the main thread, unless `context` is gone by then, once background work that writes in the home
/// folder, as a preview of a sheet or of the editor does, has ended. Returns at once.
using WhenWorkEnds = std::function<void(QObject* context, std::function<void()> ended)>;

/// Decides whether the application may quit, asks where it has to, and cleans up on the way out. A page that is not
/// yet on the disk is given up only by a user who was told so.
class Termination : public QObject {
    Q_OBJECT

public:
    /// How long the end waits for the secret store to take what was saved to it.
    static constexpr std::chrono::milliseconds kSecretWriteLimitMs{5'000};
    /// How often an end of the session that a busy overlay or a firmware write holds back is tried again.
    static constexpr std::chrono::milliseconds kSessionEndRetryMs{250};
    /// How long a quit that asks nothing waits for an unsaved edit to be saved.
    static constexpr std::chrono::milliseconds kEditSaveLimitMs{10'000};
    /// How long the end waits for the previews of the sheets and of the editor, which the image service writes into the
    /// home folder that the end empties.
    static constexpr std::chrono::milliseconds kPreviewEndLimitMs{10'000};
    /// How long the end waits for the journal's last write, or the home folder empties, before its wait says how to
    /// quit without it.
    static constexpr std::chrono::milliseconds kSlowEmptyingMs{4'000};

    Termination(SKMainWindowController& window, BackgroundRecognition recognition, WhenWorkEnds previewsEnd);

    /// Returns at once. Either `terminated` follows, or the application goes on as before.
    void applicationShouldTerminate();

    /// The desktop session or the computer is ending, and no answer can be waited for: quits as the user's quit does,
    /// without the question, keeps every unfinished page for the next start, and saves an edit that the user has not
    /// saved yet. Where a quit is refused, this waits until it no longer is.
    void sessionEnds();

    /// Whether the window is going for good: the user has answered the question, or nothing was asked, and the quit
    /// is on its way, saving an unsaved edit, stopping the recognition or putting all away. A save that fails keeps
    /// the application running after all. Not for a relaunch, whose window comes again.
    bool isQuitting() const;

signals:
    /// Once: all is put away, and the process is to end or to start again.
    void terminated(bool relaunch);

private:
    enum class State { Running, Asking, SavingEdits, StoppingRecognition, WaitingForDeletions, Ending };

    void giveUpRestart();
    bool refuse();
    void askAboutEdits();
    void ask();
    QList<std::shared_ptr<SKImageModel>> unfinishedPages() const;
    void saveEditsAndQuit(void (Termination::*quit)());
    bool keepsPagesOnTheirWay();
    void quitAfterRecognition();
    void abandonRecognition();
    void applicationWillTerminate();
    void waitForDeletions();
    void askAboutFilesKept(const QStringList& names);
    /// With `more` on a line of its own below its caption.
    SkrimScannerHUD* showDeletionWait(const QString& more = {});
    void endAfterPreviews();
    void cleanUp(std::function<void()> done);
    /// The wait that a close leaves once it has said so, after a while.
    void startSlowDiskWait();
    void sayHowToLeaveTheEmptying();
    void endLeavingTheHomeFolder();
    /// While the end waits for the journal's last write or for the home folder to empty: a second quit leaves them.
    bool isLeavable() const { return isEmptyingHome_ || isWaitingForJournal_; }

    SKMainWindowController& window_;
    BackgroundRecognition recognition_;
    WhenWorkEnds previewsEnd_;
    State state_ = State::Running;
    /// The unfinished pages, listed or on their way, that the question named and the user agreed to give up; with any
    /// other, the home folder is kept for the next start.
    QList<std::shared_ptr<SKImageModel>> pagesGivenUp_;
    bool isSessionEndPending_ = false;
    bool hasSessionEnded_ = false;
    bool hasCleanedUp_ = false;
    /// Tells the time limit of a save from that of an earlier one, which failed.
    int editSaves_ = 0;
    /// Tells the end of the wait for recognition to stop from that of an earlier wait, after which the quit asked
    /// again.
    int recognitionStops_ = 0;
    QPointer<SkrimScannerHUD> stoppingNotice_;
    /// While the home folder empties at the end.
    QPointer<SkrimScannerHUD> emptyingNotice_;
    bool isEmptyingHome_ = false;
    bool isWaitingForJournal_ = false;
    /// Says, while a wait that can be left lasts, how to leave it.
    QTimer slowDisk_;
    /// Whether the wait in hand has said so; a close leaves it only then.
    bool isToldHowToLeave_ = false;
    QTimer sessionEndRetry_;
};

} // namespace skrim
