#include "app/BaseClass/Window/SKMainViewController.h"

#include "app/BaseClass/PageStack.h"
#include "app/BaseClass/SKBaseViewController.h"
#include "app/BaseClass/SKLoadingProgressController.h"
#include "app/BaseClass/Window/TopBar.h"
#include "app/Common/Foundation/Notifications.h"
#include "app/WebServices/NewsCheck.h"

#include <QBoxLayout>

namespace skrim {

SKMainViewController::SKMainViewController(ScreenTable screens)
    : screens_(std::move(screens)), topBar_(new TopBar(*this)), stack_(new PageStack)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(topBar_);
    column->addWidget(stack_, 1);

    new NewsCheck(this);
    connect(&Notifications::shared(), &Notifications::newsChanged, this, &SKMainViewController::updateEvent);
}

SKMainViewController::~SKMainViewController()
{
    // The screens hold a reference to us, and pointers to their buttons in the bar.
    delete stack_;
}

void SKMainViewController::start(Screen screen)
{
    bringToFront(screen);
    didAppear();
}

void SKMainViewController::settleBeforeQuit(bool mayAsk, std::function<void(bool mayQuit)> done)
{
    // The file list keeps its editor while another screen is on show.
    settleEach(pages_.values(), mayAsk, std::move(done));
}

QList<std::shared_ptr<SKImageModel>> SKMainViewController::unlistedPagesOnTheirWay() const
{
    QList<std::shared_ptr<SKImageModel>> pages;
    for (const SKBaseViewController* page : pages_)
        pages += page->unlistedPagesOnTheirWay();
    return pages;
}

Status SKMainViewController::keepPagesOnTheirWay()
{
    Status kept;
    for (SKBaseViewController* page : std::as_const(pages_)) {
        if (Status status = page->keepPagesOnTheirWay(); !status && kept)
            kept = std::move(status);
    }
    return kept;
}

void SKMainViewController::giveUpPagesOnTheirWay()
{
    for (SKBaseViewController* page : std::as_const(pages_))
        page->giveUpPagesOnTheirWay();
}

void SKMainViewController::settleEach(QList<SKBaseViewController*> pages, bool mayAsk,
                                      std::function<void(bool mayQuit)> done)
{
    if (pages.isEmpty())
        return done(true);
    SKBaseViewController* page = pages.takeFirst();
    page->settleBeforeQuit(mayAsk, [pages = std::move(pages), mayAsk, done = std::move(done)](bool mayQuit) mutable {
        if (mayQuit)
            settleEach(std::move(pages), mayAsk, std::move(done));
        else
            done(false);
    });
}

void SKMainViewController::stop()
{
    currentPage()->viewWillDisappear();
}

void SKMainViewController::updateEvent()
{
    topBar_->refresh();
    currentPage()->updateEvent();
}

void SKMainViewController::sk_transitionFromViewController(Screen from, Screen to, Transition options,
                                                           std::function<void()> completionHandler)
{
    stack_->finishTransition();
    if (from != current_ || to == current_ || !hasScreen(to))
        return;
    const auto change = [this, to] {
        currentPage()->viewWillDisappear();
        bringToFront(to);
    };
    stack_->transition(options, change, [this, completionHandler = std::move(completionHandler)] {
        didAppear();
        if (completionHandler)
            completionHandler();
    });
}

void SKMainViewController::bringToFront(Screen screen)
{
    if (!pages_.contains(screen)) {
        SKBaseViewController* page = screens_.value(screen)(*this);
        pages_.insert(screen, page);
        connect(page, &SKBaseViewController::unlistedPagesChanged, this, &SKMainViewController::unlistedPagesChanged);
        stack_->addWidget(page);
        if (auto [items, givingInTurn] = page->makeTopBarItems(); items)
            topBar_->addItems(screen, items, givingInTurn);
    }
    current_ = screen;
    topBar_->showFor(screen);
    currentPage()->viewWillAppear();
    stack_->setCurrentWidget(currentPage());
    currentPage()->setFocus();
}

void SKMainViewController::didAppear()
{
    const Screen shown = current_;
    currentPage()->viewDidAppear();
    if (shown == Screen::FileList || shown == Screen::VideoList)
        updateEvent();
    if (shown == Screen::FileList)
        offerRestore(this, [this] { updateEvent(); });
}

} // namespace skrim
