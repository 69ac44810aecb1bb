#pragma once

#include <functional>

namespace skrim {

/// The working screens of the main window.
enum class Screen { FileList = 0, VideoList = 1, Scanner = 2, VideoBooth = 3 };

/// How the page that leaves gives way to the next.
enum class Transition { CrossFade = 0x1, SlideUp = 0x10, SlideDown = 0x20, SlideLeft = 0x41, SlideRight = 0x81 };

/// A screen never switches the window's content itself: it asks its container.
class SKSwitchViewControllerProtocol {
public:
    /// Whether this build has the screen. Offer no way to one that it lacks.
    virtual bool hasScreen(Screen screen) const = 0;

    /// Does nothing unless `from` is the screen on show. `completionHandler` runs when the animation has ended.
    virtual void sk_transitionFromViewController(Screen from, Screen to, Transition options,
                                                 std::function<void()> completionHandler = {}) = 0;

protected:
    ~SKSwitchViewControllerProtocol() = default;
};

} // namespace skrim
