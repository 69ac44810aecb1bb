#pragma once

#include <functional>

namespace skrim {

/// The working screens of the main window.
enum class Screen { FileList = 0, VideoList = 1, Scanner = 2, VideoBooth = 3 };

/// The start pages of the launcher.
enum class LauncherPage { Welcome = 0, PurchaseChannels = 1, SendEmail = 2 };

/// How the page that leaves gives way to the next.
enum class Transition { CrossFade = 0x1, SlideUp = 0x10, SlideDown = 0x20, SlideLeft = 0x41, SlideRight = 0x81 };

/// A page never switches the window's content itself: it asks its container. A container ignores the requests that
/// are not its own: the window takes the first four, the launcher its transitions and the last two, which it hands on
/// to the window, and the main content its transitions.
class SKSwitchViewControllerProtocol {
public:
    /// Whether this build has the screen. Offer no way to one that it lacks.
    virtual bool hasScreen(Screen screen) const = 0;

    /// The launcher now shows the welcome page.
    virtual void showWelcomeViewController() {}
    /// The launcher now shows the purchase survey.
    virtual void showPurchaseChannelsViewController() {}
    /// The window switches for good to the working screens, with the file list or the video list first.
    virtual void showFileListViewController() {}
    virtual void showVideoListViewController() {}

    /// Does nothing unless `from` is the start page on show. `completionHandler` runs when the animation has ended.
    virtual void sk_launcherTransitionFromViewController(LauncherPage /*from*/, LauncherPage /*to*/,
                                                         Transition /*options*/,
                                                         std::function<void()> /*completionHandler*/ = {})
    {
    }
    /// Does nothing unless `from` is the screen on show. `completionHandler` runs when the animation has ended.
    virtual void sk_transitionFromViewController(Screen /*from*/, Screen /*to*/, Transition /*options*/,
                                                 std::function<void()> /*completionHandler*/ = {})
    {
    }

protected:
    ~SKSwitchViewControllerProtocol() = default;
};

} // namespace skrim
