#include "app/Common/CustomizeView/SKWarningViewController.h"
#include "app/Common/Foundation/AppFolders.h"
#include "app/Managers/FileManager/SKFileManager.h"
#include "platform/Log.h"
#include "tests/app/WebServices/WebFixture.h"

#include <QDirIterator>
#include <QJsonDocument>
#include <QTest>

namespace skrim::test {
namespace {

const QString kFolderInZip = "ProcessingErrorFile/";

void describe(const QString& text)
{
    click("description");
    QTest::keyClicks(waitForShown("description"), text);
}

void expectNoSecret(const QByteArray& bytes, const QString& where)
{
    EXPECT_FALSE(bytes.contains("hunter2") || bytes.contains(kTokenPrefix)) << where.toStdString();
}

TEST(Feedback, AReportOnASpreadArrivesAsAZipWithoutSecrets)
{
    Simulator scanner({.type = 62, .stillSize = {1024, 768}});
    WebApp app("en", productFeatures());
    startLogFile(appStateDirectory() + "/SkrimScanner.log");
    MakerServer server;
    server.signIn();
    application().setImageProcessingMethod(SKImageProcessingMethod::FacingPages);
    click("scanButton");
    app.waitForScreen(Screen::Scanner);
    ASSERT_TRUE(waitUntil([] { return findShown("scanButton")->isEnabled(); }));
    click("scanButton");
    ASSERT_TRUE(waitUntil(
        [&] { return app.list().size() == 2 && SKFileManager::sharedFileManager().unfinishedPageCount() == 0; }));
    click("backButton");
    app.waitForScreen(Screen::FileList);
    app.clickRow(1);
    app.previewedNumber();
    app.screenshot("web-tool-bar");

    click("feedbackBtn");
    describe("The gutter is bent.");
    app.screenshot("web-feedback");
    click("confirm");
    waitForShown<SKHandleCompleteViewController>();

    const TempDir folder;
    const QString zip = QString::fromStdString(folder.file("received.zip"));
    const HttpRequest request = server.requests(kFeedbackPath).value(0);
    makeFile(zip, request.fields["file"]);
    EXPECT_TRUE(request.body.contains("filename=\"ProcessingErrorFile.zip\""));
    EXPECT_EQ(request.fields["description"], "The gutter is bent.");
    const QJsonObject record = QJsonDocument::fromJson(fileInZip(zip, kFolderInZip + "feedback.json")).object();
    EXPECT_EQ(record.keys().join(' '), "BundleID LogPath description domestic fv lang os sn sv");
    const ImageModelPtr left = app.list().at(0);
    const std::pair<QString, QString> files[] = {{"left.jpg", left->filePath},
                                                 {"right.jpg", app.list().at(1)->filePath},
                                                 {"original.jpg", left->originalImagePath},
                                                 {"laser.jpg", left->laserImagePath},
                                                 {"laser.data", laserDataPath()}};
    for (const auto& [name, path] : files)
        EXPECT_TRUE(fileInZip(zip, kFolderInZip + name) == fileBytes(path)) << name.toStdString();

    EXPECT_TRUE(fileInZip(zip, kFolderInZip + "SkrimScanner.log").contains("Ada Lovelace"));
    expectNoSecret(fileInZip(zip, "*"), "the zip");
    for (const QString& ours : {appConfigDirectory(), appStateDirectory()}) {
        for (QDirIterator file(ours, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); file.hasNext();) {
            const QString path = file.next();
            expectNoSecret(fileBytes(path), path);
        }
    }
}

TEST(Feedback, ASuggestionThatCannotBeSentIsKeptAndCanBeSaved)
{
    FileListApp app;
    const TempDir folder;
    const auto expectSaved = [&folder](const std::string& name, const QByteArray& text) {
        const QString path = QString::fromStdString(folder.file(name));
        chooseInOpenPanel({path});
        EXPECT_TRUE(waitForShown<SKHandleCompleteViewController>()->msg().contains(path));
        EXPECT_TRUE(fileBytes(path).contains(text));
        click("confirm");
    };
    click("suggestButton");
    click("confirm");
    EXPECT_TRUE(noticeSays("feedbackStatus", "description"));
    app.screenshot("web-suggestion");
    describe("No address is set.");
    click("confirm");
    expectSaved("first.json", "No address is set.");

    MakerServer server;
    click("suggestButton");
    describe("The server is down.");
    for (const auto& [response, explanation] : badResponses()) {
        const Impatience impatience(response);
        server.on(kFeedbackPath, response);
        click("confirm");
        EXPECT_TRUE(noticeSays("feedbackStatus", explanation));
    }
    EXPECT_FALSE(server.requests(kFeedbackPath).last().fields.contains("file"));
    click("saveInstead");
    expectSaved("second.json", "The server is down.");
}

// The warning of a blank description goes once there is one: it stood beside the text typed, as if still unheeded.
TEST(Feedback, TheWarningOfABlankDescriptionGoesOnceOneIsTyped)
{
    FileListApp app;
    click("suggestButton");
    click("confirm");
    EXPECT_TRUE(noticeSays("feedbackStatus", "description"));
    describe("  ");
    EXPECT_TRUE(findShown("feedbackStatus")) << "spaces are no description";
    describe("The crop");
    EXPECT_FALSE(findShown("feedbackStatus"));
    QTest::keyClick(waitForShown("description"), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(waitForShown("description"), Qt::Key_Delete);
    click("confirm");
    EXPECT_TRUE(noticeSays("feedbackStatus", "description")) << "and comes back for a description deleted";
}

} // namespace
} // namespace skrim::test
