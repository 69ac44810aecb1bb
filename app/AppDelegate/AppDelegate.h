#pragma once

#include "app/AppDelegate/FailureReporter.h"
#include "app/AppDelegate/Features.h"
#include "app/BaseClass/Window/SKMainWindowController.h"
#include "app/Common/Desktop/Desktop.h"
#include "platform/InstanceCall.h"

namespace skrim {

/// The running application: its window, and the ties between the desktop, the device and the store. What concerns the
/// whole process (the log, the crash handler, ending and starting again) is left to `main`.
class AppDelegate : public QObject {
public:
    /// Sets language and look, which must come before any widget is made.
    static void applyLanguageAndTheme();
    /// Whether this is the only instance on its state folder: a second one would empty the first one's home folder when
    /// it quits. The first instance holds the answer until its process ends, however it ends, and hands it on to the
    /// program that it starts again in place.
    static bool isOnlyInstance();
    /// Where `isOnlyInstance` said no: asks the instance that holds the state folder to bring its window forward, in
    /// place of this start, which then ends, passing on the launcher's token in `launch`. Waits a few seconds at most,
    /// or as long as a quit may take where the instance says that it is ending; where the folder comes free meanwhile,
    /// this start holds it and goes on. Touches nothing in the state folder.
    static instance_call::Reached reachRunningInstance(const instance_call::Launch& launch);
    /// Runs `program` again in this process, as a change of language asks, its services ended and the instance lock
    /// handed on. Comes back only where the program cannot be run, once the user has been told on the desktop.
    static void startAgainInPlace(const QString& program, char** argv);

    /// Starts looking for the device and shows the window.
    explicit AppDelegate(Features features);

    SKMainWindowController& mainWindowController() { return window_; }
    Termination& termination() { return termination_; }

private:
    void followDesktop();
    instance_call::Answer comeForward(const instance_call::Launch& launch);
    void startManagers();

    SKMainWindowController window_;
    Termination termination_;
    FailureReporter failures_;
    SleepMonitor sleep_;
    SessionEndMonitor sessionEnd_;
    /// Answers that it is ending while a quit is on its way, and nothing once the delegate goes: a start meanwhile
    /// waits for the state folder to come free. Last, so that it goes first.
    instance_call::Listener secondStarts_;
};

} // namespace skrim
