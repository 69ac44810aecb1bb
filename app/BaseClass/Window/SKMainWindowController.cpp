#include "app/BaseClass/Window/SKMainWindowController.h"

#include "app/BaseClass/WindowZoom.h"
#include "app/Common/Foundation/Notifications.h"
#include "app/Common/Preview/SKOpenGLView.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/Network/SKNetwork.h"
#include "app/Setting/WebLinks.h"
#include "app/WebServices/SKTechnicalHelpViewController.h"
#include "app/Welcome/SKLauncherViewController.h"

#include <QCloseEvent>
#include <QScreen>
#include <QShortcut>
#include <QWindow>

namespace skrim {
namespace {

constexpr QSize kSmallestSize(800, 400);
constexpr QSize kLauncherSize(880, 600);

} // namespace

SKMainWindowController::SKMainWindowController(ScreenTable screens, SendEmail sendEmail)
    : screens_(std::move(screens)), launcher_(new SKLauncherViewController(*this, std::move(sendEmail)))
{
    setObjectName("mainWindow");
    setWindowTitle(SKApplication::appBundleName());
    launcher_->setMinimumSize(launcher_->minimumSizeHint().expandedTo(kSmallestSize));
    addWidget(launcher_);
    // Centred once more when the desktop has framed it, whose title bar and borders are not known before.
    setGeometry(centredFrame(screen()->availableGeometry(), {}, kLauncherSize));
    addShortcuts();
    if (launcher_->currentPage() == LauncherPage::Welcome)
        showWelcomeViewController();
}

void SKMainWindowController::showTitleButtons(bool close, bool minimiseAndZoom)
{
    Qt::WindowFlags flags = windowFlags() | Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    flags.setFlag(Qt::WindowCloseButtonHint, close);
    flags.setFlag(Qt::WindowMinimizeButtonHint, minimiseAndZoom);
    flags.setFlag(Qt::WindowMaximizeButtonHint, minimiseAndZoom);
    if (flags == windowFlags())
        return;
    if (QWindow* shown = isVisible() ? windowHandle() : nullptr) {
        // Told to the shown window itself: new widget flags would hide and show it again, after which Qt takes it for
        // inactive while it has the keyboard, and Tab moves an invisible focus until the window is activated anew.
        overrideWindowFlags(flags);
        shown->setFlags(flags);
        return;
    }
    setWindowFlags(flags);
}

void SKMainWindowController::addShortcuts()
{
    new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this, this, [this] { close(); });
    new QShortcut(QKeySequence(Qt::Key_F1), this, this, [this] {
        SKNetwork::hasHelp() ? openHelpPage(this, {}) : (new SKTechnicalHelpViewController(this))->open();
    });
    new QShortcut(QKeySequence(Qt::Key_F11), this, this,
                  [this] { setWindowState(windowState() ^ Qt::WindowFullScreen); });
}

void SKMainWindowController::showMainContent(Screen first)
{
    if (main_ || !screens_.contains(first))
        return;
    showTitleButtons(true, true);
    SKOpenGLView::prepareWindow(this); // While the window changes anyway.
    main_ = new SKMainViewController(screens_);
    addWidget(main_);
    removeWidget(launcher_);
    std::exchange(launcher_, nullptr)->deleteLater();

    // A frame asked of a window that the user has maximised would take it out of that state and back, which the
    // desktop may answer in another order, leaving the window laid out for a size that it does not have.
    // The window goes back to that frame when the user un-maximises it, with its title bar within reach.
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        setGeometry(workingFrame(screen()->availableGeometry(), windowHandle()->frameMargins()));
    setWindowState(windowState() | Qt::WindowMaximized);
    main_->start(first);
}

void SKMainWindowController::moveEvent(QMoveEvent* event)
{
    QStackedWidget::moveEvent(event);
    if (!isMinimized())
        SKApplication::sharedApplication().currentFrame = geometry();
    centreInFreeArea();
}

/// Centred by its own size, the frame of a launcher on a small screen would reach below the room that the desktop
/// leaves free, or above it.
void SKMainWindowController::centreInFreeArea()
{
    const QWindow* shown = isVisible() ? windowHandle() : nullptr;
    if (isCentred_ || !launcher_ || !shown || shown->frameMargins().isNull() ||
        (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    isCentred_ = true;
    const QRect centred = centredFrame(screen()->availableGeometry(), shown->frameMargins(), size());
    if (centred != geometry())
        setGeometry(centred);
}

void SKMainWindowController::resizeEvent(QResizeEvent* event)
{
    QStackedWidget::resizeEvent(event);
    if (!isMinimized())
        SKApplication::sharedApplication().currentFrame = geometry();
}

void SKMainWindowController::closeEvent(QCloseEvent* event)
{
    event->ignore();
    emit Notifications::shared().terminateRequested();
}

} // namespace skrim
