#include "tests/app/AppDelegate/BareScreens.h"
#include "tests/app/AppDelegate/SessionBus.h"

#include "app/BaseClass/Window/SKMainWindowController.h"
#include "app/Common/Desktop/Desktop.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace skrim::test {
namespace {

bool hasKeys(const QWidget* widget)
{
    return widget && QGuiApplication::focusWindow() == widget->windowHandle();
}

// A task that ends while the user works in another program says so on the desktop; a click on that notice brings the
// window back, as the button that it offers does.
TEST(DesktopNotice, AClickOnTheNoticeOfAFinishedTaskBringsTheWindowForward)
{
    if (ranAloneInAProcessOfItsOwn())
        return;
    const NotificationsOnItsBus notifications;
    RunningApplication app(bareScreens());
    app.enter(Screen::FileList);
    QWidget otherProgram;
    otherProgram.setWindowTitle("Another program");
    otherProgram.show();
    ASSERT_TRUE(waitUntil([&] { return otherProgram.windowHandle()->isExposed(); }));

    // The notice of a program that is about to end offers no button, which would have nothing to bring forward.
    postDesktopNotification("Skrim Scanner", "The application could not start again.");
    postDesktopNotification("Done", "Plain text, task 1", "Show");
    ASSERT_TRUE(waitUntil([&] { return notifications.shown.size() == 2; }));
    EXPECT_EQ(notifications.actions, (QList<QStringList>{{}, {"default", "Show", "show", "Show"}}));

    // A click on the notice that offered nothing, then on the other: on the notice itself, and on its button, which
    // the servers draw for an action other than the default one only.
    for (const QString action : {"default", "show"}) {
        otherProgram.activateWindow();
        ASSERT_TRUE(waitUntil([&] { return hasKeys(&otherProgram); }));
        notifications.click(1, action);
        notifications.click(2, action);
        EXPECT_TRUE(waitUntil([&] { return hasKeys(&app.window()); })) << action.toStdString();
    }
}

// A task's notice comes a second after its end, and so does that of a task that ends within that second; a program that
// ends meanwhile shows at once what was still to come, with no button that would have nothing to bring forward.
TEST(DesktopNotice, ANoticeOfAnEndComesASecondLaterOrAtOnceWhenTheProgramEnds)
{
    if (ranAloneInAProcessOfItsOwn())
        return;
    const NotificationsOnItsBus notifications;
    QElapsedTimer sinceTheEnd;
    sinceTheEnd.start();
    postDesktopNotificationSoon("Done", "task 1", "Show");
    postDesktopNotificationSoon("Failed", "task 2", "Show");
    ASSERT_TRUE(waitUntil([&] { return notifications.shown.size() == 2; }));
    EXPECT_GE(sinceTheEnd.elapsed(), 1000);
    EXPECT_EQ(notifications.shown, (QStringList{"Done: task 1", "Failed: task 2"}));
    EXPECT_EQ(notifications.actions.last(), (QStringList{"default", "Show", "show", "Show"}));
    notifications.close(1);
    notifications.close(2);
    QTest::qWait(200);
    EXPECT_TRUE(postWaitingDesktopNotifications().isEmpty());

    postDesktopNotificationSoon("Done", "task 3", "Show");
    sinceTheEnd.restart();
    EXPECT_EQ(postWaitingDesktopNotifications().size(), 1);
    ASSERT_TRUE(waitUntil([&] { return notifications.shown.size() == 3; }));
    EXPECT_LT(sinceTheEnd.elapsed(), 1000);
    EXPECT_EQ(notifications.shown.last(), "Done: task 3");
    EXPECT_EQ(notifications.actions.last(), QStringList());
    EXPECT_TRUE(postWaitingDesktopNotifications().isEmpty());
}

// A notice still on show when the program ends keeps what it says but loses its button, which would bring forward a
// window that is no more: it is shown again in its own place, without the button. One that the desktop has closed is
// left alone, and so is one that has no button.
TEST(DesktopNotice, ANoticeOnShowLosesItsButtonWhenTheProgramEnds)
{
    if (ranAloneInAProcessOfItsOwn())
        return;
    const NotificationsOnItsBus notifications;
    postDesktopNotification("Done", "task 1", "Show");
    postDesktopNotification("Done", "task 2", "Show");
    postDesktopNotification("Skrim Scanner", "No button");
    postDesktopNotification("Failed", "task 3", "Show");
    ASSERT_TRUE(waitUntil([&] { return notifications.shown.size() == 4; }));
    notifications.close(2);
    // The desktop's answers and its word of the closed notice come before the program ends.
    QTest::qWait(200);

    // The fake desktop answers on this thread, so the calls' answers are waited for by the event loop here.
    EXPECT_EQ(postWaitingDesktopNotifications().size(), 2);
    ASSERT_TRUE(waitUntil([&] { return notifications.shown.size() == 6; }));
    QStringList again = notifications.shown.mid(4);
    again.sort();
    EXPECT_EQ(again, (QStringList{"Done: task 1", "Failed: task 3"}));
    QList<uint> places = notifications.replaces.mid(4);
    std::ranges::sort(places);
    EXPECT_EQ(places, (QList<uint>{1, 4}));
    EXPECT_EQ(notifications.actions.mid(4), (QList<QStringList>{{}, {}}));
    EXPECT_TRUE(postWaitingDesktopNotifications().isEmpty());
}

// What the desktop no longer shows is not shown again at the end: a notice that the user closed a moment before, whose
// word is still on its way, or those of a notification service that has ended and been started again since.
TEST(DesktopNotice, ANoticeClosedOrGoneIsNotShownAgainWhenTheProgramEnds)
{
    if (ranAloneInAProcessOfItsOwn())
        return;
    NotificationsOnItsBus notifications;
    postDesktopNotification("Done", "task 1", "Show");
    postDesktopNotification("Done", "task 2", "Show");
    ASSERT_TRUE(waitUntil([&] { return notifications.shown.size() == 2; }));
    QTest::qWait(200);
    notifications.close(2);
    EXPECT_EQ(postWaitingDesktopNotifications().size(), 1);
    ASSERT_TRUE(waitUntil([&] { return notifications.shown.size() >= 3; }));
    QTest::qWait(100);
    EXPECT_EQ(notifications.shown.mid(2), QStringList{"Done: task 1"});
    EXPECT_EQ(notifications.replaces.mid(2), QList<uint>{1});

    postDesktopNotification("Done", "task 3", "Show");
    ASSERT_TRUE(waitUntil([&] { return notifications.shown.size() == 4; }));
    QTest::qWait(200);
    notifications.restart();
    for (QDBusPendingCall& call : postWaitingDesktopNotifications())
        call.waitForFinished();
    QTest::qWait(200);
    EXPECT_EQ(notifications.shown.size(), 4) << notifications.shown.last().toStdString();
}

// A notification service that has stopped answering holds the end of the program, or its start again, a moment only.
TEST(DesktopNotice, TheEndWaitsAMomentAtMostForADesktopThatHangs)
{
    if (ranAloneInAProcessOfItsOwn())
        return;
    NotificationsOnItsBus notifications;
    postDesktopNotification("Done", "task 1", "Show");
    ASSERT_TRUE(waitUntil([&] { return notifications.shown.size() == 1; }));
    QTest::qWait(200);
    notifications.hung = true;
    postDesktopNotification("Done", "task 2", "Show");
    postDesktopNotificationSoon("Done", "task 3", "Show");

    // Nothing else of the program runs while the desktop is waited for.
    bool timerFired = false;
    QTimer::singleShot(1, [&timerFired] { timerFired = true; });

    QElapsedTimer ending;
    ending.start();
    for (QDBusPendingCall& call : postWaitingDesktopNotifications())
        call.waitForFinished();
    // A guard against the waits of 2 s each that the desktop held the end with, not a measure: each wait is half a
    // second, and a busy machine may add to it.
    EXPECT_LT(ending.elapsed(), 1900);
    EXPECT_FALSE(timerFired);
}

} // namespace
} // namespace skrim::test
