#include "app/AppDelegate/Termination.h"

#include "app/BaseClass/Window/SKMainWindowController.h"
#include "app/Common/CustomizeView/CloseBlocker.h"
#include "app/Common/CustomizeView/SKWarningViewController.h"
#include "app/Common/CustomizeView/SkrimScannerHUD.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Foundation/Notifications.h"
#include "app/Common/Foundation/UserDefaults.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/Application/SecretStore.h"
#include "app/Managers/Application/SettingKeys.h"
#include "app/Managers/Device/SKUVCManager.h"
#include "app/Managers/FileManager/SKFileManager.h"
#include "app/Setting/SKSettingViewController.h"
#include "platform/Log.h"
#include "platform/WorkQueue.h"

#include <QApplication>

namespace skrim {
namespace {

SKApplication& app()
{
    return SKApplication::sharedApplication();
}

SKFileManager& store()
{
    return SKFileManager::sharedFileManager();
}

bool hasPageBesides(const ImageModels& pages, const ImageModels& known)
{
    return std::ranges::any_of(pages, [&known](const ImageModelPtr& page) { return !known.contains(page); });
}

bool settingsAreInFront()
{
    return qobject_cast<SKSettingViewController*>(QApplication::activeModalWidget()) != nullptr;
}

QString question(int recognitionTasks, qsizetype unfinishedPages)
{
    QString text = recognitionTasks > 0 ? localized("当前存在未完成的后台任务，是否放弃并强制退出？") + u'\n' +
                                              localizedCount("OCR：%n 个任务", recognitionTasks)
                                        : localized("缓存数据将被清空，确定退出？");
    if (unfinishedPages > 0)
        text += "\n\n" + localizedCount("尚未处理的页面：%n。现在退出将放弃这些页面。", unfinishedPages);
    return text;
}

} // namespace

Termination::Termination(SKMainWindowController& window, BackgroundRecognition recognition, WhenWorkEnds previewsEnd)
    : window_(window), recognition_(std::move(recognition)), previewsEnd_(std::move(previewsEnd))
{
    slowDisk_.setSingleShot(true);
    slowDisk_.setInterval(kSlowEmptyingMs);
    connect(&slowDisk_, &QTimer::timeout, this, &Termination::sayHowToLeaveTheEmptying);
}

void Termination::applicationShouldTerminate()
{
    // Until the wait says that a close leaves it, a close is refused as under any busy overlay: a double click on the
    // window's cross left a quick emptying, and the next start offered the list that the user had agreed to clear.
    if (isLeavable()) {
        if (isToldHowToLeave_)
            endLeavingTheHomeFolder();
        return;
    }
    if (state_ != State::Running)
        return;
    const bool isAtWork = window_.mainViewController() && (!settingsAreInFront() || recognition_.unfinishedCount() > 0);
    if (refuse())
        giveUpRestart();
    else if (!isAtWork || app().tagAppRelaunch || app().isForce)
        saveEditsAndQuit(&Termination::applicationWillTerminate);
    else
        askAboutEdits();
}

/// The application goes on: a restart that was asked for is given up. The language page, which saved its language
/// before asking, is told, or the next start would come in a language that the user now sees unchosen.
void Termination::giveUpRestart()
{
    if (std::exchange(app().tagAppRelaunch, false))
        emit Notifications::shared().restartGivenUp();
}

bool Termination::isQuitting() const
{
    return (state_ == State::SavingEdits || state_ == State::StoppingRecognition ||
            state_ == State::WaitingForDeletions || state_ == State::Ending) &&
           !app().tagAppRelaunch;
}

void Termination::sessionEnds()
{
    // A logout sends SIGHUP after SIGTERM: only the end of a session that ends after the quit began leaves its waits.
    if (!std::exchange(hasSessionEnded_, true) && isLeavable())
        return endLeavingTheHomeFolder();
    const bool isOnItsWay =
        state_ == State::SavingEdits || state_ == State::StoppingRecognition || state_ == State::WaitingForDeletions;
    // A restart still on its way, as one that waits for a deletion, would start again as the session ends.
    if (isOnItsWay)
        app().tagAppRelaunch = false;
    if (isOnItsWay || state_ == State::Ending)
        return;
    if (app().isFirmwareUpgrading() || CloseBlocker::blocks(&window_)) {
        // Nobody can ask again once the session has ended, and it kills what is left after a while: the quit follows
        // as soon as it may, and the journals are kept meanwhile, as after a crash.
        if (!std::exchange(isSessionEndPending_, true)) {
            logWarning("the session ends, but the application cannot quit now; it quits once it may");
            connect(&sessionEndRetry_, &QTimer::timeout, this, &Termination::sessionEnds);
            sessionEndRetry_.start(kSessionEndRetryMs);
        }
        return;
    }
    sessionEndRetry_.stop();
    // Nobody was asked, so nothing was given up; and the end of the session is no time to start again.
    pagesGivenUp_.clear();
    app().tagAppRelaunch = false;
    saveEditsAndQuit(&Termination::quitAfterRecognition);
}

bool Termination::refuse()
{
    const bool isUpgrading = app().isFirmwareUpgrading();
    if (!isUpgrading && !CloseBlocker::blocks(&window_))
        return false;
    // A close refused without a word seems not to have been seen, and is tried again and again. While the notice
    // stands, a further close asks nothing more.
    state_ = State::Asking;
    SKWarningViewController::present(
        &window_, {.message = isUpgrading ? localized("正在更新固件，完成之前无法退出。请勿断开扫描仪。")
                                          : localized("图片处理未完成，请稍候"),
                   .cancel = [this] { state_ = State::Running; }});
    return true;
}

/// The editor's own question about an unsaved edit comes first, since the quit would drop the edit without a word.
void Termination::askAboutEdits()
{
    state_ = State::Asking;
    window_.mainViewController()->settleBeforeQuit(true, [self = QPointer(this)](bool mayQuit) {
        // The end of the session may have taken over meanwhile.
        if (!self || self->state_ != State::Asking)
            return;
        if (mayQuit)
            self->ask();
        else
            self->state_ = State::Running;
    });
}

/// The store's unfinished pages and those on their way to the list, as a re-scan is until the scanning screen is left,
/// also one that has failed: the end of the visit refuses it, and the old page stands.
ImageModels Termination::unfinishedPages() const
{
    ImageModels pages = store().unfinishedPages();
    if (const SKMainViewController* content = window_.mainViewController()) {
        for (const ImageModelPtr& page : content->unlistedPagesOnTheirWay()) {
            if (!pages.contains(page))
                pages << page;
        }
    }
    return pages;
}

void Termination::ask()
{
    const ImageModels named = unfinishedPages();
    const auto confirm = [this, named](bool) {
        // Scanning and processing go on while the question stands and until the recognition service has stopped, so
        // a count would miss a page, or a re-scan, that came meanwhile in place of one that has been written or been
        // scanned again: what is given up is the pages first named, each by itself.
        pagesGivenUp_ = named;
        quitAfterRecognition();
    };
    state_ = State::Asking;
    SKWarningViewController* asked =
        SKWarningViewController::present(&window_, {.message = question(recognition_.unfinishedCount(), named.size()),
                                                    .warningType = WarningType::Question,
                                                    .confirm = confirm,
                                                    .cancel =
                                                        [this] {
                                                            state_ = State::Running;
                                                            giveUpRestart();
                                                        },
                                                    .confirmTitle = localized("退出")});
    // Tasks end and pages are made while the question stands: it would go on counting a task whose notice of its end
    // lies over it. What the user agrees to give up is still reckoned by the pages first named, so a page that comes
    // later is kept whatever the question says by then.
    const auto retell = [this, asked] {
        asked->setMessage(question(recognition_.unfinishedCount(), unfinishedPages().size()));
    };
    recognition_.followChanges(asked, retell);
    connect(&store().imageList(), &DocumentList::changed, asked, retell);
    connect(&store().imageList(), &DocumentList::entryChanged, asked, retell);
    connect(&store(), &SKFileManager::processingCompleted, asked, retell);
    // A re-scan is on its way, and not in the list, until the scanning screen is left.
    if (SKMainViewController* content = window_.mainViewController())
        connect(content, &SKMainViewController::unlistedPagesChanged, asked, retell);
}

/// Where nobody is asked, the edit is kept as "Save" would keep it, which is what the user would choose; a save that
/// does not end holds the quit back for a while only. A failed save keeps the application running, with the warning,
/// unless the session ends, when nobody could see to it. While the queue makes pages, the while begins anew with each,
/// so that a re-scan behind them is waited for: nobody is there to be told that it is given up.
void Termination::saveEditsAndQuit(void (Termination::*quit)())
{
    state_ = State::SavingEdits;
    auto* limit = new QTimer(this);
    limit->setSingleShot(true);
    const auto next = [self = QPointer(this), quit, attempt = ++editSaves_, limit = QPointer(limit)](bool mayQuit) {
        if (limit)
            limit->deleteLater();
        if (!self || self->state_ != State::SavingEdits || self->editSaves_ != attempt)
            return;
        // At the end of the session nobody can be asked, but a re-scan that has failed is kept all the same.
        const bool isKept = (mayQuit || self->hasSessionEnded_) && self->keepsPagesOnTheirWay();
        if (mayQuit && !self->hasSessionEnded_ && !isKept)
            return self->ask();
        if (mayQuit || self->hasSessionEnded_)
            return (self.data()->*quit)();
        self->state_ = State::Running;
        self->giveUpRestart();
    };
    SKMainViewController* content = window_.mainViewController();
    if (!content)
        return next(true);
    connect(limit, &QTimer::timeout, this, [next] { next(true); });
    connect(&store(), &SKFileManager::processingCompleted, limit, qOverload<>(&QTimer::start));
    limit->start(kEditSaveLimitMs);
    content->settleBeforeQuit(false, next);
}

/// A re-scan still being made is kept for the next start. Where the journal cannot carry it, as with the home folder
/// full, the user who asked for the quit is asked as at an ordinary quit, which names it among the pages it gives up.
bool Termination::keepsPagesOnTheirWay()
{
    SKMainViewController* content = window_.mainViewController();
    const Status kept = content ? content->keepPagesOnTheirWay() : Status();
    if (!kept)
        logWarning("the pages on their way cannot be kept for the next start: %@", kept.reason());
    return bool(kept);
}

void Termination::quitAfterRecognition()
{
    if (recognition_.unfinishedCount() > 0)
        abandonRecognition();
    else
        applicationWillTerminate();
}

void Termination::abandonRecognition()
{
    state_ = State::StoppingRecognition;
    stoppingNotice_ = SkrimScannerHUD::showOnView(&window_, SkrimScannerHUD::Style::Busy, localized("正在卸载引擎..."));
    // Either ends the wait, unless the quit has asked again since: a late one must not end it behind the question.
    const auto stopped = [self = QPointer(this), stop = ++recognitionStops_] {
        if (self && self->state_ == State::StoppingRecognition && self->recognitionStops_ == stop)
            self->applicationWillTerminate();
    };
    QTimer::singleShot(recognition_.stopLimit, this, stopped);
    recognition_.cancelAll(stopped);
}

void Termination::applicationWillTerminate()
{
    if (state_ == State::Ending || state_ == State::WaitingForDeletions)
        return;
    if (store().hasDeletionsUnderWay())
        return waitForDeletions();
    SKMainViewController* content = window_.mainViewController();
    // A re-scan taken after the question, as by the scanner's button while recognition stopped, was given up by
    // nobody: it is kept for the next start, also one that has failed, which the end of the visit would refuse. Where
    // the journal cannot carry it, as with the home folder full, the user is asked again, as at an ordinary quit, with
    // the re-scan among the pages that the quit gives up; at the end of the session nobody can be asked, and the old
    // page stands. One that the user agreed to give up goes without a notice that asks for it to be scanned again.
    const ImageModels onTheirWay = content ? content->unlistedPagesOnTheirWay() : ImageModels();
    const bool isGivenUpByNobody = hasPageBesides(onTheirWay, pagesGivenUp_);
    if (isGivenUpByNobody && !keepsPagesOnTheirWay() && !hasSessionEnded_) {
        if (stoppingNotice_)
            stoppingNotice_->dismiss();
        return ask();
    }
    state_ = State::Ending;
    SkrimScannerHUD::showOnView(&window_, SkrimScannerHUD::Style::Shield);
    if (content) {
        if (!isGivenUpByNobody && !onTheirWay.isEmpty())
            content->giveUpPagesOnTheirWay();
        content->stop();
    }
    if (app().useDeviceHelper() && !objectForBehaviorKey(keys::DeviceHelperIntallError).toBool())
        SKUVCManager::sharedUVCManager().disconnectDevice();
    // A disk that holds the journal's last write holds the end as long, before anything is removed.
    isWaitingForJournal_ = true;
    startSlowDiskWait();
    store().whenJournaled(this, [this] {
        if (!std::exchange(isWaitingForJournal_, false))
            return;
        slowDisk_.stop();
        if (emptyingNotice_)
            emptyingNotice_->dismiss();
        // A password just saved is still on its way to the desktop's store, which may be slow or not answer at all.
        SecretStore::whenWritten(this, kSecretWriteLimitMs, [this] { endAfterPreviews(); });
    });
}

/// A deletion goes on in turns, and its files that are still to go would stay in the book's folder once the journals
/// that name them went with the home folder. Thousands of files or a slow disk take a while, which a blank window would
/// pass off as a hang. A file that stays, told by the screen that asked for the deletion, would be told as the window
/// went: the quit asks about it first, while the application still runs, the scanner connected.
void Termination::waitForDeletions()
{
    const State was = std::exchange(state_, State::WaitingForDeletions);
    const QPointer deleting = showDeletionWait();
    const auto kept = std::make_shared<QStringList>();
    store().tellFilesKeptTo(this, [kept](const QStringList& names) { *kept += names; });
    store().whenDeletionsEnd(this, [this, was, deleting, kept] {
        // The deletion that has ended tells of its files kept right after this.
        postToMainThread(this, [this, was, deleting, kept] {
            store().tellFilesKeptTo(nullptr, {});
            if (deleting)
                deleting->dismiss();
            state_ = was;
            if (!kept->isEmpty() && !hasSessionEnded_)
                return askAboutFilesKept(*kept);
            if (stoppingNotice_)
                stoppingNotice_->show();
            applicationWillTerminate();
        });
    });
}

void Termination::askAboutFilesKept(const QStringList& names)
{
    if (stoppingNotice_)
        stoppingNotice_->dismiss();
    state_ = State::Asking;
    // The restart that a change of language asks for comes here too, and goes on as a restart.
    const bool restarts = app().tagAppRelaunch;
    const QString message =
        localized("以下文件无法删除：") + u'\n' + listedForWarning(names) + "\n\n" +
        (restarts
             ? localized("重启后，它们将留在所在的文件夹中。取消则它们仍在列表中，您可以检查文件夹权限后再删除。")
             : localized("退出后，它们将留在所在的文件夹中。取消则它们仍在列表中，您可以检查文件夹权限后再删除。"));
    SKWarningViewController::present(&window_, {.message = message,
                                                .warningType = WarningType::Question,
                                                .confirm = [this](bool) { applicationWillTerminate(); },
                                                .cancel =
                                                    [this] {
                                                        state_ = State::Running;
                                                        giveUpRestart();
                                                    },
                                                .confirmTitle = restarts ? localized("立即重启") : localized("退出")});
}

/// The notice of the recognition's stop, which stands until the end, would lie under it, captions overlapping: it is
/// put away meanwhile. The restart that the language page asks for comes with the settings in front, which would hide
/// the wait and leave their buttons to be clicked meanwhile.
SkrimScannerHUD* Termination::showDeletionWait(const QString& more)
{
    if (stoppingNotice_)
        stoppingNotice_->hide();
    QWidget* host = settingsAreInFront() ? QApplication::activeModalWidget() : &window_;
    const QString caption = localized("正在删除文件…");
    return SkrimScannerHUD::showOnView(host, SkrimScannerHUD::Style::Busy,
                                       more.isEmpty() ? caption : caption + u'\n' + more);
}

/// A preview of a sheet or of the editor goes on after its sheet or tool has closed, and the image service writes it
/// into the home folder: emptied meanwhile, the folder would keep what came during the removal, and the journals with
/// it, as after a crash. A preview that does not end holds the quit back for a while only.
void Termination::endAfterPreviews()
{
    const auto end = [this] {
        if (std::exchange(hasCleanedUp_, true))
            return;
        cleanUp([this] { emit terminated(app().tagAppRelaunch); });
    };
    QTimer::singleShot(kPreviewEndLimitMs, this, end);
    previewsEnd_(this, end);
}

/// The home folder is emptied on a worker, and the window goes on meanwhile under the wait of a deletion: a disk that
/// took 3 s over a file held it still for as long.
void Termination::cleanUp(std::function<void()> done)
{
    // One that was not named: nothing was asked, or a page or a re-scan has come since the question.
    const bool keepsPages = hasPageBesides(store().unfinishedPages(), pagesGivenUp_);
    if (keepsPages)
        logInfo("%d unfinished pages are kept for the next start", store().unfinishedPageCount());
    const bool isRelaunch = app().tagAppRelaunch;
    if (isRelaunch)
        logInfo("重启程序");
    else if (!keepsPages)
        logInfo("程序关闭 删除缓存!");
    if (keepsPages)
        return done();
    emptyingNotice_ = showDeletionWait();
    isEmptyingHome_ = true;
    startSlowDiskWait();
    store().emptyHomeFolder(isRelaunch, this, [this, done = std::move(done)] {
        isEmptyingHome_ = false;
        slowDisk_.stop();
        if (emptyingNotice_)
            emptyingNotice_->dismiss();
        done();
    });
}

void Termination::startSlowDiskWait()
{
    isToldHowToLeave_ = false;
    slowDisk_.start();
}

/// A disk that does not answer would hold the wait for good, and the user would see no way out but a kill.
void Termination::sayHowToLeaveTheEmptying()
{
    if (!isLeavable())
        return;
    isToldHowToLeave_ = true;
    if (emptyingNotice_)
        emptyingNotice_->dismiss();
    emptyingNotice_ = showDeletionWait(localized("磁盘响应缓慢。再次关闭窗口可立即退出，下次启动时将再次提供此列表。"));
}

/// The journal is closed, and stays with the files that are left until they have gone, or its last write is left to
/// the disk: the next start offers the list again, as after a crash at this moment, and no used still comes back as a
/// page. Nobody is there to start again for.
void Termination::endLeavingTheHomeFolder()
{
    const bool wasJournaling = std::exchange(isWaitingForJournal_, false);
    if (!std::exchange(isEmptyingHome_, false) && !wasJournaling)
        return;
    logWarning("the application ends before its home folder is emptied; the next start finds what is left");
    if (!wasJournaling)
        store().leaveHomeFolder();
    app().tagAppRelaunch = false;
    emit terminated(false);
}

} // namespace skrim
