#pragma once

#include "app/BaseClass/SKSwitchViewControllerProtocol.h"
#include "app/Common/CustomizeView/GivingWay.h"
#include "platform/Status.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

namespace skrim {

class DocumentList;
class SKApplication;
class SKButton;
class SKFileManager;
class SKModalViewController;
struct SKImageModel;

/// The base of the working screens. The main window makes each when it is first shown and keeps it to the end.
/// The device may come and go at any time: follow `SKApplication::deviceChanged` for the model's features.
class SKBaseViewController : public QWidget {
    Q_OBJECT

public:
    explicit SKBaseViewController(SKSwitchViewControllerProtocol& switchShowDelegate);

    // The window switches to this screen or away from it; unlike show and hide events, minimising is none of these.
    virtual void viewWillAppear() {}
    virtual void viewDidAppear() {}
    /// Also runs when the application quits from this screen.
    virtual void viewWillDisappear() {}
    /// Before the application quits, from this screen or another: asks about an edit that is not saved yet, or saves
    /// it where nobody is to be asked (`mayAsk` false). `done` follows once, with whether the quit may go on.
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    virtual void settleBeforeQuit(bool /*mayAsk*/, std::function<void(bool mayQuit)> done) { done(true); }
    /// Pages on their way that are not in the document list yet, and that a quit now would give up.
    virtual QList<std::shared_ptr<SKImageModel>> unlistedPagesOnTheirWay() const { return {}; }
    /// A quit that asks nothing hands those pages over to be kept for the next start. A failure, as with the home
    /// folder full, says that they would be lost.
    virtual Status keepPagesOnTheirWay() { return {}; }
    /// A quit whose question named those pages, and that the user agreed to, gives them up: the pages that they were to
    /// replace stand, and nobody is told to scan them again as the window closes.
    virtual void giveUpPagesOnTheirWay() {}

    /// There may be news to show. A list gets this whenever the window has switched to it, and after a restore.
    /// A screen without news of its own only says so in the log.
    virtual void updateEvent();

    /// The screen's own buttons in the window's top bar, left of the settings button, and those of them that give way
    /// where the bar is short of room, first first.
    struct TopBarItems {
        QWidget* items = nullptr;
        QList<GivingControl> givingInTurn;
    };
    /// Asked once; the bar owns the items.
    virtual TopBarItems makeTopBarItems() { return {}; }

    /// Opens a sheet of the table in Sheets.h. A batch sheet opens only if some selected page suits it; otherwise the
    /// user is told so and the answer is null. `sender` is lit while the sheet is open.
    SKModalViewController* modalShowClassName(const QString& className, bool isBatchProcessing,
                                              SKButton* sender = nullptr);
    /// A sheet that `modalShowClassName` opened is still open.
    bool hasModelView() const { return hasModelView_; }
    /// As an editor or a batch sheet that would rewrite these pages opens: tells the user why the store would not let
    /// it rewrite some of them now, and answers true; false, and nothing told, where it may rewrite them all.
    bool warnIfRewriteRefused(const QList<std::shared_ptr<SKImageModel>>& entries);

signals:
    /// `unlistedPagesOnTheirWay` may have changed.
    void unlistedPagesChanged();

protected:
    /// Where sheets take their entries from: the page list, unless the screen shows another.
    virtual const DocumentList& sheetList() const;
    /// Such a sheet has closed, whichever way. It is deleted afterwards.
    virtual void modalViewClose(SKModalViewController*) {}
    /// Tells the user why a button that works on the ticked pages did nothing: none is ticked, or none is a finished
    /// page whose file is there.
    void warnThatNoTickedPageSuits(const DocumentList& list);

    /// The widget that takes the keyboard whenever the screen itself is given it: on being shown, or by a click on its
    /// background. Unlike a focus proxy, it leaves the tab chain as the layout made it.
    void setFocusTarget(QWidget* target) { focusTarget_ = target; }
    void focusInEvent(QFocusEvent* event) override;

    static SKApplication& application();
    static SKFileManager& fileManager();
    SKSwitchViewControllerProtocol& switchShowDelegate() const { return switchShowDelegate_; }

private:
    SKSwitchViewControllerProtocol& switchShowDelegate_;
    bool hasModelView_ = false;
    QPointer<QWidget> focusTarget_;
};

} // namespace skrim
