#include "platform/Installation.h"
#include "tests/image_service/ServiceFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

namespace skrim::test {
namespace {

TEST_F(ImageService, TheRequestToolAnswersEachLine)
{
    save("frame.jpg", sim::renderFrame(*sim::sceneNamed("sheet"), {640, 480}));
    QProcess tool;
    tool.setWorkingDirectory(path(""));
    tool.start(programPath("skrim-request"), {});
    tool.write(R"({"method": "loadLaserConfig", "args": ["missing.data", 640, 480, true]}
{"method": "detectSinglePagePointsWithBGRAData", "args": ["frame.jpg"]}
{"method": "pageTurningDetectorWork", "args": ["frame.jpg", 1, 0]}
{"method": "pageProcessDispatch", "args": [{"processMode": 204, "originalImage": "frame.jpg", )"
               R"("selectRect": [1, 2, 30, 40], "pageProcessOut": "a.jpg", "colorModeOut": "b.jpg"}]}
{"method": "processByStampMode", "args": ["frame.jpg", 1, 3, "seal.jpg"]}
{"method": "dectBlankPage", "args": [3]}
{"method": "dectBlankPage", "args": []}
nonsense
)");
    tool.closeWriteChannel();
    ASSERT_TRUE(tool.waitForFinished(120'000));

    // Whatever the service prints, such as the seal filter's line, stays off the replies.
    QList<QJsonDocument> answers;
    while (tool.canReadLine()) {
        const QByteArray line = tool.readLine();
        answers.append(QJsonDocument::fromJson(line));
        EXPECT_TRUE(answers.last().isObject()) << line.toStdString();
    }
    EXPECT_TRUE(tool.readAllStandardError().contains("SealEnhanceColorFilter::run\n"));
    ASSERT_EQ(answers.size(), 8);
    EXPECT_TRUE(answers[0]["reply"].isNull());
    EXPECT_EQ(answers[1]["reply"]["rectPoints"][3].toArray().size(), 2);
    EXPECT_EQ(answers[2]["reply"].toInt(-9), 0);
    EXPECT_GT(answers[3]["ms"].toDouble(), 0);
    EXPECT_EQ(load(path("b.jpg")).size(), cv::Size(30, 40));
    EXPECT_EQ(answers[4]["reply"].toInt(-9), 0);
    for (const QJsonDocument& answer : answers.sliced(5))
        EXPECT_TRUE(answer["error"].isString());
}

} // namespace
} // namespace skrim::test
