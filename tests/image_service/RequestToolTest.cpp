#include "platform/Installation.h"
#include "tests/image_service/ServiceFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <sys/stat.h>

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

// A frame is read as the service reads its pages: a FIFO that nobody writes and an endless device are refused at once,
// and the tool answers the next line.
TEST_F(ImageService, TheRequestToolRefusesAFrameThatIsNoFile)
{
    ASSERT_EQ(mkfifo(qPrintable(path("fifo.jpg")), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", path("zero.jpg")));
    QProcess tool;
    tool.setWorkingDirectory(path(""));
    tool.start(programPath("skrim-request"), {});
    tool.write(R"({"method": "detectSinglePagePoints", "args": ["fifo.jpg"]}
{"method": "pageTurningDetectorWork", "args": ["zero.jpg", 1, 0]}
{"method": "dectBlankPage", "args": ["zero.jpg"]}
)");
    tool.closeWriteChannel();
    const bool ended = tool.waitForFinished(60'000);
    if (!ended)
        releaseFifo(path("fifo.jpg"));
    ASSERT_TRUE(ended || tool.waitForFinished(10'000));
    const QList<QByteArray> lines = tool.readAllStandardOutput().split('\n');
    ASSERT_EQ(lines.size(), 4);
    for (const QByteArray& line : lines.first(2))
        EXPECT_TRUE(QJsonDocument::fromJson(line)["error"].toString().contains("cannot read")) << line.toStdString();
    EXPECT_EQ(QJsonDocument::fromJson(lines[2])["reply"].toInt(-9), 1) << lines[2].toStdString();
}

} // namespace
} // namespace skrim::test
