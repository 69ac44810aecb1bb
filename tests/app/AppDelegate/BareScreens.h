#pragma once

#include "app/BaseClass/SKBaseViewController.h"
#include "app/Common/Foundation/AppFolders.h"
#include "app/Managers/FileManager/SKFileManager.h"
#include "tests/support/RunningApplication.h"

/// The shell is tested around empty screens, so that its tests do not depend on what the real ones show.
namespace skrim::test {

class BareScreen : public SKBaseViewController {
public:
    using SKBaseViewController::SKBaseViewController;
    using SKBaseViewController::switchShowDelegate;

    QStringList calls;
    /// Answers `settleBeforeQuit`, which by default finds nothing unsaved.
    std::function<void(bool mayAsk, std::function<void(bool mayQuit)> done)> settle;

    void viewWillAppear() override { calls << "willAppear"; }
    void viewDidAppear() override { calls << "didAppear"; }
    void viewWillDisappear() override { calls << "willDisappear"; }
    void updateEvent() override { calls << "update"; }
    void modalViewClose(SKModalViewController*) override { calls << "sheetClosed"; }
    void settleBeforeQuit(bool mayAsk, std::function<void(bool mayQuit)> done) override
    {
        settle ? settle(mayAsk, std::move(done)) : done(true);
    }
};

inline Features bareScreens()
{
    Features features;
    for (const Screen screen : {Screen::FileList, Screen::VideoList, Screen::Scanner, Screen::VideoBooth})
        features.screens[screen] = screenFactory<BareScreen>();
    return features;
}

inline BareScreen& shownScreen(RunningApplication& app)
{
    return dynamic_cast<BareScreen&>(*app.page());
}

/// Lists a capture without queueing it, so that it stays unfinished. Answers once it is journaled.
inline ImageModelPtr addUnfinishedPage(const QString& name, QSize stillSize = {320, 240})
{
    const QString still = appHomeDirectory() + "/" + name + "_o.jpg";
    QImage picture(stillSize, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    EXPECT_TRUE(picture.save(still));
    ImageModelPtr capture = SKImageModel::initWithFiles(still, {}, name, SKImageProcessingMethod::NoProcessing,
                                                        SKImageColorMode::None, ImageCutType::LeftPageFirst);
    SKFileManager& store = SKFileManager::sharedFileManager();
    EXPECT_TRUE(writeCaptureRecord({*capture}, store.targetFolder().current())); // As the scanning screen keeps it.
    store.addNewImageModel(capture);
    bool journaled = false;
    store.whenJournaled(&store, [&journaled] { journaled = true; });
    EXPECT_TRUE(waitUntil([&journaled] { return journaled; }));
    return capture;
}

/// Lists a file of the page folder.
inline ImageModelPtr addFile(const QString& name)
{
    const QString path = userDirectory() + "/" + name;
    makeFile(path, "page");
    ImageModelPtr entry = SKImageModel::initWithPath(path);
    DocumentList& list = SKFileManager::sharedFileManager().imageList();
    list.insert(list.size(), {entry});
    return entry;
}

} // namespace skrim::test
