#include "platform/FormatText.h"
#include "platform/Installation.h"
#include "platform/ServiceProcess.h"
#include "tests/support/Sandbox.h"
#include "tests/text_recognition_service/RecognitionSupport.h"
#include "text_recognition_service/RecognitionJob.h"
#include "text_recognition_service/engine/PageImage.h"

#include <QDir>
#include <QImageWriter>
#include <QPainter>
#include <QRandomGenerator>
#include <gmock/gmock.h>
#include <leptonica/allheaders.h>
#include <mutex>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <tiffio.h>
#include <unistd.h>

#include <csignal>

namespace skrim::test {
namespace {

using enum OcrStorageFormat;
using testing::ContainsRegex;
using testing::HasSubstr;

const QString kProse = "The river leaves the hills by a narrow gate and spreads at once over the plain. In spring it "
                       "carries snow water and in autumn very little at all. Each village kept its own weir and "
                       "quarrelled with the next. Barges went down with timber and came back with salt.";

/// 12 megapixels, whose lines the engine takes long to find.
QImage noise()
{
    QImage page(4000, 3000, QImage::Format_Grayscale8);
    QRandomGenerator random(62);
    for (int y = 0; y < page.height(); ++y) {
        uchar* line = page.scanLine(y);
        for (int x = 0; x < page.width(); ++x)
            line[x] = uchar(random.bounded(256));
    }
    return page;
}

/// Black on white, from the top left corner inside the margin.
QImage typeset(const QString& text, const std::pair<QString, int>& font, QSize size, int margin)
{
    QImage page(size, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    QFont face(font.first);
    face.setPixelSize(font.second);
    painter.setFont(face);
    painter.drawText(page.rect() - (QMargins() + margin), Qt::AlignLeft | Qt::AlignTop, text);
    return page;
}

class Lexio : public testing::Test {
protected:
    QString path(const char* name) const { return QString::fromStdString(folder.file(name)); }

    QString save(const QImage& page, const char* name = "page.jpg") const
    {
        EXPECT_TRUE(page.save(path(name), nullptr, 92));
        return path(name);
    }

    lexio::Job jobFor(const QStringList& pages, OcrStorageFormats format) const
    {
        return {.filePaths = pages, .savePath = output, .languages = {"eng"}, .storageFormat = int(format.toInt())};
    }

    /// A picture of the text engine's fuzz corpus as a page file of its own, without the fuzz target's options.
    QString corpusPage(const QString& name) const
    {
        makeFile(path("page"), fileBytes(QDir(kPageCorpus).filePath(name)).sliced(1));
        return path("page");
    }

    static constexpr const char* kPageCorpus = SKRIM_SOURCE_DIR "/tests/fuzz/corpus/page_picture_fuzz";

    std::string printed(const QString& program, const QStringList& arguments) const
    {
        return outputOf(program, arguments).simplified().toStdString();
    }

    TempDir folder;
    const QString output = path("output");
};

TEST_F(Lexio, ReportsInOrderAndLeavesOutThePagesThatItCannotRead)
{
    // The first page takes longest, so the others are ready before it.
    const QString first = save(printText(kProse), "first.jpg");
    makeFile(path("cut.jpg"), fileBytes(first).left(fileBytes(first).size() / 2));
    // A progressive JPEG whose scans repeat beyond any encoder's would hold the decoder up for as long as it has them.
    QImageWriter progressive(path("scans.jpg"));
    progressive.setProgressiveScanWrite(true);
    ASSERT_TRUE(progressive.write(printText(kProse)));
    makeFile(path("scans.jpg"), withRepeatedScan(fileBytes(path("scans.jpg")), 2000));
    const QStringList pages{first, path("cut.jpg"), path("scans.jpg"), save(printText("The second page"), "last.png"),
                            path("gone.jpg")};

    EXPECT_EQ(runInLexio(jobFor(pages, Text)),
              (QStringList{"1 正在初始化引擎...", "2 正在载入图片中... 1/5", "2 正在载入图片中... 2/5",
                           "2 正在载入图片中... 3/5", "2 正在载入图片中... 4/5", "2 正在载入图片中... 5/5",
                           "3 正在进行OCR识别... 0%", "3 正在进行OCR识别... 20%", "8 ReadPage: cut.jpg",
                           "3 正在进行OCR识别... 40%", "8 ReadPage: scans.jpg", "3 正在进行OCR识别... 60%",
                           "3 正在进行OCR识别... 80%", "8 ReadPage: gone.jpg", "3 正在进行OCR识别... 100%",
                           "4 正在导出文件...", "5 正在卸载引擎...", "6 后台任务执行完毕！"}));
    const QByteArrayList texts = fileBytes(output).split('\f');
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[0].simplified(), kProse.toUtf8());
    EXPECT_EQ(texts[1].simplified(), "The second page");
}

// A FIFO that nobody writes, or a device, in a page's place is a page that cannot be read: the job goes on, and so
// does the service, which answers the cancel that follows.
TEST_F(Lexio, APageThatIsNoFileIsLeftOutAndTheCancelAfterItIsAnswered)
{
    const QString first = save(printText(kProse), "first.jpg");
    ASSERT_EQ(mkfifo(qPrintable(path("fifo.jpg")), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", path("zero.jpg")));
    const QStringList pages{first, path("fifo.jpg"), path("zero.jpg")};
    EXPECT_EQ(
        runInLexio(jobFor(pages, Text)),
        (QStringList{"1 正在初始化引擎...", "2 正在载入图片中... 1/3", "2 正在载入图片中... 2/3",
                     "2 正在载入图片中... 3/3", "3 正在进行OCR识别... 0%", "3 正在进行OCR识别... 33%",
                     "8 ReadPage: fifo.jpg", "3 正在进行OCR识别... 67%", "8 ReadPage: zero.jpg",
                     "3 正在进行OCR识别... 100%", "4 正在导出文件...", "5 正在卸载引擎...", "6 后台任务执行完毕！"}));
    EXPECT_EQ(fileBytes(output).simplified(), kProse.toUtf8());

    // Cancelled once the FIFO is being loaded.
    const QStringList messages =
        runInLexio(jobFor(pages, Text), [](Channel& service, lexio::Code, const QString& message) {
            if (message.endsWith(" 2/3"))
                service.send(lexio::LexioProtocol::kCancelCurrentOCR);
        });
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_EQ(messages.last(), "7 取消");
    EXPECT_EQ(fileBytes(output).simplified(), kProse.toUtf8()); // As the cancelled job found it.
}

// Once its pages are open, the job reads what they hold then: one cut to half is left out, one that grows after its
// end is read, and one replaced by a FIFO is the file that it held. Its folder, moved away and a link to another one
// put in its place, takes the document where the link leads, whole, and no hidden file is left in either.
// The job is run in this process, not in a service, which reads on while its messages travel: here each message is told
// on the job's own thread, which reads on once the answer has returned, so the files are changed before any page is
// read, however long that takes.
TEST_F(Lexio, AJobReadsThePagesItHeldAndWritesWhereItsFolderLeadsAtTheEnd)
{
    const QStringList pages{save(printText(kProse), "first.jpg"), save(printText("The cut page"), "cut.jpg"),
                            save(printText("The growing page"), "grows.jpg"),
                            save(printText("The last page"), "last.jpg")};
    ASSERT_TRUE(QDir().mkpath(path("books")) && QDir().mkpath(path("elsewhere")));
    lexio::Job job = jobFor(pages, Text);
    job.savePath = path("books/book.txt");
    // The last page is opened after its message, and the first read after all are open.
    QStringList messages;
    lexio::runRecognitionJob(job, {}, [&](lexio::Code code, const QString& message) {
        messages << formatText("%d %@", code, message);
        if (message.endsWith(" 4/4")) {
            QFile cut(pages[1]);
            ASSERT_TRUE(cut.resize(cut.size() / 2));
            QFile grows(pages[2]);
            ASSERT_TRUE(grows.open(QIODevice::Append) && grows.write(QByteArray(8 << 20, '\xEE')) == 8 << 20);
            ASSERT_TRUE(QDir().rename(path("books"), path("moved")));
            ASSERT_TRUE(QFile::link(path("elsewhere"), path("books")));
        } else if (message.endsWith(" 0%")) {
            ASSERT_TRUE(QFile::remove(pages[3]));
            ASSERT_EQ(mkfifo(qPrintable(pages[3]), 0600), 0);
        }
    });
    EXPECT_THAT(messages, testing::Contains("8 ReadPage: cut.jpg"));
    EXPECT_EQ(messages.last(), "6 后台任务执行完毕！");
    const QByteArrayList texts = fileBytes(path("elsewhere/book.txt")).split('\f');
    ASSERT_EQ(texts.size(), 3);
    EXPECT_EQ(texts[0].simplified(), kProse.toUtf8());
    EXPECT_EQ(texts[1].simplified(), "The growing page");
    EXPECT_EQ(texts[2].simplified(), "The last page");
    EXPECT_EQ(QDir(path("elsewhere")).entryList(QDir::Files | QDir::Hidden), QStringList("book.txt"));
    EXPECT_EQ(QDir(path("moved")).entryList(QDir::Files | QDir::Hidden), QStringList());
}

/// The worker process that the service has started for its job; 0 when none comes.
pid_t workerOf(const ServiceProcess& service)
{
    // Of whichever thread started it.
    const QString threads = QStringLiteral("/proc/%1/task").arg(service.pid());
    pid_t worker = 0;
    (void)waitUntil([&] {
        for (const QString& thread : QDir(threads).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            worker = std::max(worker, fileBytes(threads + u'/' + thread + "/children").trimmed().toInt());
        return worker > 0;
    });
    return worker;
}

/// A copy of another process's descriptor, as the system holds one for a process that it has not let go.
UniqueFd copyOfDescriptor(pid_t process, int descriptor)
{
    const UniqueFd handle(int(syscall(SYS_pidfd_open, process, 0)));
    return handle ? UniqueFd(int(syscall(SYS_pidfd_getfd, handle.get(), descriptor, 0))) : UniqueFd();
}

// The engine looks for a cancel only while it reads words. Finding the lines of a page of noise, as the rows of a
// table, took it over half a minute, and the cancel waited for that; on larger pages it waited longer.
// Also where the worker is stopped when the cancel comes, and never reads it: the answer, and every job after it, would
// wait for it to be continued. A worker that waits on a disk that does not answer is not let go even once it is killed,
// and its end of the channel stays open.
TEST_F(Lexio, ACancelIsAnsweredWhileTheEngineFindsTheLinesAndTheServiceTakesTheNextJob)
{
    enum class Worker { AtWork, Stopped, Held };
    for (const Worker kind : {Worker::AtWork, Worker::Stopped, Worker::Held}) {
        SCOPED_TRACE(int(kind));
        const bool isWorkerStopped = kind != Worker::AtWork;
        lexio::Job next = jobFor({save(printText(kProse))}, Text);
        next.savePath = path("next.txt");
        QFile::remove(next.savePath);

        std::mutex mutex;
        QStringList messages;
        std::atomic<bool> isAtWork = false;
        ServiceProcess service(programPath(lexio::kProgramName), {}, {lexio::kEnvironment});
        Channel& channel = service.channel();
        channel.handle(lexio::SKOCRProtocol::kShowMessage, [&](lexio::Code code, const QString& message) {
            const std::scoped_lock lock(mutex);
            messages << formatText("%d %@", code, message);
            isAtWork = isAtWork || code == lexio::Code::Recognizing;
        });
        const auto received = [&](const QString& message) {
            const std::scoped_lock lock(mutex);
            return messages.contains(message);
        };
        channel.start();
        channel.send(lexio::LexioProtocol::kAddTaskWithFilePaths, jobFor({save(noise(), "noise.jpg")}, Excel));
        const pid_t worker = workerOf(service);
        ASSERT_GT(worker, 0);
        // The service reaps it as it ends, and its id may be another program's by the end of the wait.
        const HeldProcess heldWorker(worker);
        ASSERT_TRUE(waitUntil([&] { return bool(isAtWork); }));
        if (isWorkerStopped) {
            ASSERT_TRUE(heldWorker.signal(SIGSTOP));
        }
        constexpr int kWorkersChannel = 3;
        const UniqueFd held = kind == Worker::Held ? copyOfDescriptor(worker, kWorkersChannel) : UniqueFd();
        if (kind == Worker::Held && !held) {
            heldWorker.signal(SIGKILL);
            GTEST_SKIP() << "this process may not take another's descriptor";
        }
        channel.send(lexio::LexioProtocol::kCancelCurrentOCR);
        EXPECT_TRUE(waitUntil([&] { return received("7 取消"); }, std::chrono::seconds(10)));
        EXPECT_TRUE(waitUntil([&heldWorker] { return heldWorker.hasEnded(); }, std::chrono::seconds(5)));
        heldWorker.signal(SIGKILL);
        channel.send(lexio::LexioProtocol::kAddTaskWithFilePaths, next);
        ASSERT_TRUE(waitUntil([&] { return received("6 后台任务执行完毕！"); }, std::chrono::minutes(3)));
        EXPECT_FALSE(QFile::exists(output));
        EXPECT_EQ(fileBytes(next.savePath).simplified(), kProse.toUtf8());
        EXPECT_EQ(QDir(QString::fromStdString(folder.path())).entryList(QDir::Hidden | QDir::Files, QDir::Name),
                  (QStringList{"next.txt", "noise.jpg", "page.jpg"}));
    }
}

// A cancel that comes once the document is being written lets the job finish; where the document then cannot be
// written, the job ends without its last messages, and the cancel is still answered. A cancel that reaches the job
// only after the write has failed finds it ended as a failure, and is answered after it.
TEST_F(Lexio, ACancelWhileTheDocumentFailsToBeWrittenIsAnswered)
{
    const QString page = save(printText(kProse));
    const QStringList messages = runInLexio(
        jobFor(QStringList(12, page), Excel),
        [this](Channel& service, lexio::Code code, const QString&) {
            // Once the job has begun, which refuses a folder in its document's place.
            if (code == lexio::Code::Recognizing)
                QDir().mkpath(output + "/kept");
            if (code == lexio::Code::Exporting)
                service.send(lexio::LexioProtocol::kCancelCurrentOCR);
        },
        "7 取消");
    EXPECT_TRUE(messages.contains("4 正在导出文件...")) << messages.join(", ").toStdString();
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_EQ(messages.last(), "7 取消");
    EXPECT_TRUE(QFileInfo(output + "/kept").isDir());
}

// The application learns of a worker's death as of the service's: it fails the task and starts a new service.
TEST_F(Lexio, AWorkerThatDiesTakesTheServiceWithIt)
{
    ServiceProcess service(programPath(lexio::kProgramName), {}, {lexio::kEnvironment});
    Channel& channel = service.channel();
    channel.handle(lexio::SKOCRProtocol::kShowMessage, [](lexio::Code, const QString&) {});
    channel.start();
    channel.send(lexio::LexioProtocol::kAddTaskWithFilePaths, jobFor({save(noise(), "noise.jpg")}, Excel));
    const pid_t worker = workerOf(service);
    ASSERT_GT(worker, 0);
    // By a hold: the service reaps its worker once it ends, and the id may be another program's at once.
    ASSERT_TRUE(HeldProcess(worker).signal(SIGKILL));
    EXPECT_TRUE(waitUntil([&] { return !channel.isOpen(); }));
    EXPECT_FALSE(QFile::exists(output));
}

// The application sends a job only once the last one has ended. A peer that sends job after job, each with its list of
// pages, would otherwise have the service hold them all for as long as the first one runs.
TEST_F(Lexio, APeerThatQueuesJobsWithoutWaitingForThemIsHungUpOn)
{
    ServiceProcess service(programPath(lexio::kProgramName), {}, {lexio::kEnvironment});
    Channel& channel = service.channel();
    channel.handle(lexio::SKOCRProtocol::kShowMessage, [](lexio::Code, const QString&) {});
    channel.start();
    lexio::Job job = jobFor({save(noise(), "noise.jpg")}, Excel);
    channel.send(lexio::LexioProtocol::kAddTaskWithFilePaths, job);
    ASSERT_GT(workerOf(service), 0);
    job.filePaths += QStringList(10'000, path("missing.jpg"));
    for (int i = 0; i < 20 && channel.isOpen(); ++i)
        channel.send(lexio::LexioProtocol::kAddTaskWithFilePaths, job);
    EXPECT_TRUE(waitUntil([&] { return !channel.isOpen(); }, std::chrono::seconds(10)))
        << "twenty jobs wait behind the first";
}

// A worker that is stopped when the service is ended, as at a quit, which kills a service that does not end at once,
// does not stay behind: the service's end wakes it, and it finds that nobody waits for its job.
TEST_F(Lexio, AStoppedWorkerDoesNotOutliveTheService)
{
    HeldProcess worker;
    {
        ServiceProcess service(programPath(lexio::kProgramName), {}, {lexio::kEnvironment});
        Channel& channel = service.channel();
        std::atomic<bool> isAtWork = false;
        channel.handle(lexio::SKOCRProtocol::kShowMessage,
                       [&isAtWork](lexio::Code, const QString&) { isAtWork = true; });
        channel.start();
        channel.send(lexio::LexioProtocol::kAddTaskWithFilePaths, jobFor({save(noise(), "noise.jpg")}, Excel));
        worker = HeldProcess(workerOf(service));
        ASSERT_GT(worker.pid(), 0);
        ASSERT_TRUE(waitUntil([&isAtWork] { return bool(isAtWork); }));
        ASSERT_TRUE(worker.signal(SIGSTOP));
    }
    EXPECT_TRUE(waitUntil([&worker] { return worker.hasEnded(); }, std::chrono::seconds(5)));
    worker.signal(SIGKILL);
}

// Nor does an application that dies leave the service or its worker behind, whichever of them is stopped: the first
// to be woken by its parent's death ends the other.
TEST_F(Lexio, ACrashLeavesNeitherTheServiceNorItsWorkerBehind)
{
    struct Stopped {
        bool service;
        bool worker;
    };
    for (const Stopped stopped : {Stopped{false, true}, Stopped{true, false}, Stopped{true, true}}) {
        SCOPED_TRACE(testing::Message() << "service stopped " << stopped.service << ", worker " << stopped.worker);
        int pidPipe[2];
        int heldPipe[2];
        ASSERT_EQ(pipe(pidPipe), 0);
        ASSERT_EQ(pipe(heldPipe), 0);
        const pid_t application = fork();
        if (application == 0) {
            auto* service = new ServiceProcess(programPath(lexio::kProgramName), {}, {lexio::kEnvironment});
            Channel& channel = service->channel();
            std::atomic<bool> isAtWork = false;
            channel.handle(lexio::SKOCRProtocol::kShowMessage,
                           [&isAtWork](lexio::Code, const QString&) { isAtWork = true; });
            channel.start();
            channel.send(lexio::LexioProtocol::kAddTaskWithFilePaths, jobFor({save(noise(), "noise.jpg")}, Excel));
            pid_t pids[2] = {service->pid(), workerOf(*service)};
            const bool isReady = pids[1] > 0 && waitUntil([&isAtWork] { return bool(isAtWork); }) &&
                                 (!stopped.worker || HeldProcess(pids[1]).signal(SIGSTOP)) &&
                                 (!stopped.service || stopChild(pids[0]));
            if (!isReady)
                pids[0] = 0;
            (void)!write(pidPipe[1], pids, sizeof pids);
            // Not before the test holds them: once it has died, a service that ends is reaped as an orphan, and its id
            // may be another program's by the time that the test opens it.
            close(heldPipe[1]);
            char isHeld = 0;
            (void)!read(heldPipe[0], &isHeld, 1);
            raise(SIGKILL);
        }
        close(pidPipe[1]);
        close(heldPipe[0]);
        pid_t pids[2] = {};
        ASSERT_EQ(read(pidPipe[0], pids, sizeof pids), ssize_t(sizeof pids));
        close(pidPipe[0]);
        // Held before the application's death makes orphans of them, reaped as soon as they end.
        const HeldProcess held[] = {HeldProcess(pids[0]), HeldProcess(pids[1])};
        close(heldPipe[1]);
        ASSERT_EQ(waitpid(application, nullptr, 0), application);
        ASSERT_GT(pids[0], 0);
        for (const HeldProcess& process : held) {
            EXPECT_TRUE(waitUntil([&process] { return process.hasEnded(); }, std::chrono::seconds(5)))
                << (&process == &held[0] ? "the service" : "the worker");
            process.signal(SIGKILL);
        }
    }
}

// Pages whose files are large are read fewer at a time, whatever their headers say: each is read whole before it is
// decoded, and the service stays within its memory budget of 2 GiB.
TEST_F(Lexio, LargeFilesAmongThePagesAreReadOneAtATime)
{
    QStringList pages{save(printText(kProse), "first.jpg")};
    for (const char* name : {"large1.jpg", "large2.jpg", "large3.jpg"}) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("\xFF\xD8\xFF"); // The start of a JPEG, and nothing else up to just below a gibibyte.
        ASSERT_TRUE(file.resize((qint64(1) << 30) - 1));
        pages << path(name);
    }
    const QStringList messages = runInLexio(jobFor(pages, Text));
    EXPECT_THAT(messages.join('\n').toStdString(), HasSubstr("8 ReadPage: large3.jpg\n3 正在进行OCR识别... 100%"));
    EXPECT_EQ(messages.last(), "6 后台任务执行完毕！");
    EXPECT_EQ(fileBytes(output).simplified(), kProse.toUtf8());
    rusage children{};
    ASSERT_EQ(getrusage(RUSAGE_CHILDREN, &children), 0);
    EXPECT_LT(children.ru_maxrss * 1024, qint64(2) << 30) << "the largest service's peak, in bytes";
}

// A small file can announce more pixels than any page has. The decoder took 18 s and 3.9 GB for this one, and then
// read the page: what libjpeg found missing it filled in. Pages with a side longer than the engine takes, which it
// refused, were said to be missing or damaged, as was this one.
TEST_F(Lexio, APictureLargerThanAnyPageIsLeftOutBeforeItIsDecoded)
{
    const QString first = save(printText(kProse), "first.jpg");
    QByteArray huge = fileBytes(first);
    const qsizetype frame = huge.indexOf("\xFF\xC0");
    ASSERT_GT(frame, 0);
    huge.replace(frame + 5, 4, QByteArray("\x4A\x38\x4A\x38", 4)); // 19000 × 19000
    makeFile(path("huge.jpg"), huge);
    QImage tall(1, 65000, QImage::Format_Grayscale8);
    tall.fill(200);
    // Within the limit, but its data could not hold a thousandth of that: the rest would be made up, 2 GB and 6 s of
    // it, and read as the page. It is a damaged file.
    QImage small(100, 100, QImage::Format_RGB32);
    small.fill(Qt::white);
    QByteArray short14000 = fileBytes(save(small, "short.jpg"));
    short14000.replace(short14000.indexOf("\xFF\xC0") + 5, 4, QByteArray("\x36\xB0\x36\xB0", 4));
    makeFile(path("short.jpg"), short14000);
    const QStringList messages =
        runInLexio(jobFor({first, path("huge.jpg"), save(tall, "tall.png"),
                           save(tall.transformed(QTransform().rotate(90)), "wide.png"), path("short.jpg")},
                          Text));
    EXPECT_THAT(messages.join('\n').toStdString(),
                HasSubstr("\n8 PageTooLarge: huge.jpg\n3 正在进行OCR识别... 40%\n8 PageTooLarge: tall.png\n3 "
                          "正在进行OCR识别... 60%\n8 PageTooLarge: wide.png\n3 正在进行OCR识别... 80%\n8 ReadPage: "
                          "short.jpg\n"));
    EXPECT_EQ(messages.last(), "6 后台任务执行完毕！");
    EXPECT_EQ(fileBytes(output).simplified(), kProse.toUtf8());
    // Nor do its pixels count where a job reckons how many pages it can read at once: among eight others, it made the
    // job read them one at a time.
    EXPECT_EQ(lexio::PageImage::sizeOfFile(path("huge.jpg")), QSize(0, 0));
    EXPECT_EQ(lexio::PageImage::sizeOfFile(path("short.jpg")), QSize(0, 0));
}

// A JPEG whose data runs out before its picture does is damaged, as the application's reader finds it: the decoder
// filled in the rows after, and the engine read them. Stray bytes before the end do no harm.
TEST_F(Lexio, AJpegWhoseDataEndsEarlyIsDamagedAsTheApplicationFindsIt)
{
    for (const auto& [name, bytes, isWhole] : damagedAndStrayCopies(fileBytes(save(printText(kProse))))) {
        makeFile(path("copy.jpg"), bytes);
        const std::optional<lexio::PageImage> read = lexio::PageImage::read(path("copy.jpg"));
        ASSERT_EQ(bool(read), isWhole) << "a JPEG " << name;
        if (read) {
            EXPECT_EQ(read->sizePx(), printText(kProse).size()) << "a JPEG " << name;
        }
    }
}

/// The most memory that this process has held, in bytes.
qint64 peakMemory()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return qint64(usage.ru_maxrss) << 10;
}

/// A white GIF of that size, written by the library, and its frame repeated `frames` times over. Its pixels take a bit
/// each here, and a byte each in the decoder.
QByteArray gifOf(int width, int height, int frames)
{
    l_uint8* bytes = nullptr;
    size_t size = 0;
    {
        const lexio::PageImage::Pixels white(pixCreate(width, height, 1));
        if (!white || pixWriteMem(&bytes, &size, white.get(), IFF_GIF) != 0)
            return {};
    }
    QByteArray file(reinterpret_cast<const char*>(bytes), qsizetype(size));
    lept_free(bytes);
    // The file's colour table, then its one frame and the end.
    const qsizetype frame = 13 + (3 << ((file[10] & 0x07) + 1));
    if (file[frame] != '\x2C' || !file.endsWith('\x3B'))
        return {};
    const QByteArray image = file.mid(frame, file.size() - 1 - frame);
    return file.first(frame) + image.repeated(frames) + '\x3B';
}

// The library reads a GIF's header by decoding the whole file, every frame of it, a byte a pixel: the first is found
// too large only once it has been decoded, three times over for a page, and the frames of the second, each within the
// limit, were all decoded together, though the page is the first.
TEST_F(Lexio, AGifOfMorePixelsThanAnyPageIsLeftOutFromItsHeader)
{
    makeFile(path("large.gif"), gifOf(20000, 20000, 1));
    makeFile(path("frames.gif"), gifOf(15000, 10000, 2));
    makeFile(path("small.gif"), gifOf(300, 200, 3));
    const qint64 before = peakMemory();
    for (const char* name : {"large.gif", "frames.gif"}) {
        EXPECT_TRUE(lexio::PageImage::isTooLarge(path(name))) << name;
        EXPECT_EQ(lexio::PageImage::sizeOfFile(path(name)), QSize(0, 0)) << name;
        EXPECT_FALSE(lexio::PageImage::read(path(name))) << name;
    }
    EXPECT_LT(peakMemory() - before, 100 << 20);
    EXPECT_EQ(lexio::PageImage::sizeOfFile(path("small.gif")), QSize(300, 200));
    ASSERT_TRUE(lexio::PageImage::read(path("small.gif")));
    EXPECT_EQ(lexio::PageImage::read(path("small.gif"))->sizePx(), QSize(300, 200));
}

// A page's density is its EXIF's, as cameras write it, before its JFIF header's, as the application's reader takes it;
// the library took the JFIF header's alone, so that the page had another size in a searchable PDF than in the export.
TEST_F(Lexio, AJpegsDensityIsTakenAsTheApplicationTakesIt)
{
    QImage page = printText("The second page");
    page.setDotsPerMeterX(qRound(200 / 0.0254));
    page.setDotsPerMeterY(qRound(200 / 0.0254));
    for (const auto& [name, bytes, dpi] : densityCases(fileBytes(save(page)))) {
        makeFile(path("dense.jpg"), bytes);
        const std::optional<lexio::PageImage> read = lexio::PageImage::read(path("dense.jpg"));
        ASSERT_TRUE(read) << name;
        EXPECT_EQ(read->dpi(), QSize(dpi, dpi)) << name;
    }
}

// The EXIF library follows every link of a directory to another, also to itself, up to a bound of its own on the work:
// a header of 60 KB of such links took it 2.9 s, and the density was read from each header of a page in turn, so
// that 1.2 MB of 20,000 small ones held a page up for minutes. The page's density is still its last EXIF header's.
TEST_F(Lexio, AJpegsDensityIsReadWithoutFollowingTheLinksOfItsExif)
{
    makeFile(path("linked.jpg"), withSelfLinkedExif(fileBytes(save(printText("The second page"))), 5000, 5));
    const double before = threadCpuMs();
    const std::optional<lexio::PageImage> read = lexio::PageImage::read(path("linked.jpg"));
    EXPECT_LT(threadCpuMs() - before, 1000);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->dpi(), QSize(300, 300));
}

// A PNG's text chunks hold nothing of the picture, and the library inflated every one of them: 300 of 7 MB each, in
// a file of 2 MB, took it 12 s and 2.2 GB before it came to the pixels.
TEST_F(Lexio, APngIsReadWithoutInflatingItsText)
{
    const QImage page = printText(kProse);
    makeFile(path("texts.png"), withTextChunks(fileBytes(save(page, "page.png")), 40, 7 << 20));
    // One that announces 2 GB, which the library took room for before it found the file short.
    makeFile(path("cut.png"), withCutTextChunk(fileBytes(path("page.png"))));
    const qint64 before = peakMemory();
    const std::optional<lexio::PageImage> read = lexio::PageImage::read(path("texts.png"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->sizePx(), page.size());
    EXPECT_FALSE(lexio::PageImage::read(path("cut.png")));
    EXPECT_LT(peakMemory() - before, 100 << 20);
}

// A PNG whose compressed rows go on with what no row holds, which the library inflated all to step over it: 2 GB of
// zeros in a file of 2 MB held the page 5 s.
TEST_F(Lexio, APngWhoseDataGoesOnBeyondItsRowsIsNotRead)
{
    makeFile(path("whole.png"), greyPngWithDataBeyondItsRows(400, 300, 0));
    makeFile(path("long.png"), greyPngWithDataBeyondItsRows(400, 300, 256 << 20));
    ASSERT_TRUE(lexio::PageImage::read(path("whole.png")));
    EXPECT_FALSE(lexio::PageImage::read(path("long.png")));
}

// A picture whose header announces more data than the file holds: the library took room for all its pixels before it
// found the data short, 0.78 to 3.4 GB and up to 4 s for a few hundred bytes announcing 14000 × 14000 pixels (a JPEG
// 2000 file of one tile among 48,400, a PAM, a WebP cut short, a whole lossy WebP whose frame is too short for the
// modes of its blocks, a TIFF whose strip is too short for its pixels uncompressed or in LZW, or whose strip of JPEG
// holds a frame of 16 × 16 of its 14000 × 14000 pixels, 197 MB). The LZW one was read, and its made-up pixels taken for
// the page. A BigTIFF is judged as a TIFF is.
TEST_F(Lexio, APictureShortOfItsDataIsNotReadAndTakesNoRoomForIt)
{
    const QDir corpus(kPageCorpus);
    const QStringList shortOnes = corpus.entryList({"crash-jpeg2000*", "crash-pam*", "crash-webp*", "crash-tiff-*"});
    ASSERT_EQ(shortOnes.size(), 20);
    const qint64 before = peakMemory();
    for (const QString& name : shortOnes) {
        EXPECT_FALSE(lexio::PageImage::read(corpusPage(name))) << qPrintable(name);
        // Nor do its pixels count where a job reckons how many pages it can read at once.
        EXPECT_EQ(lexio::PageImage::sizeOfFile(path("page")), QSize(0, 0)) << qPrintable(name);
    }
    EXPECT_LT(peakMemory() - before, 100 << 20);
    // Nor is a JPEG whose scans, each a pass over all its blocks, would go over too many pixels together.
    EXPECT_FALSE(lexio::PageImage::read(corpusPage("crash-jpeg-scans-over-too-many-pixels")));
    for (const char* name :
         {"seed-tiles.jp2", "seed-tiles.j2k", "seed-lossy.webp", "seed-lzw.tif", "seed-big-lzw.tif", "seed.ppm"})
        EXPECT_TRUE(lexio::PageImage::read(corpusPage(name))) << name;
    // Each strip or tile in JPEG holds a frame of at least the pixels of the page in it, as libtiff writes them: a last
    // strip of fewer rows, tiles that run past the page, colours in planes of their own.
    const TiffLayout inJpeg[] = {{8, COMPRESSION_JPEG},
                                 {24, COMPRESSION_JPEG, 16},
                                 {24, COMPRESSION_JPEG, 0, true},
                                 {24, COMPRESSION_JPEG, 32, true}};
    for (const TiffLayout& layout : inJpeg) {
        const std::optional<lexio::PageImage> read =
            lexio::PageImage::read(tiffOf(colourNoise({70, 45}), layout, path("jpeg.tif")));
        ASSERT_TRUE(read) << nameOf(layout);
        EXPECT_EQ(read->sizePx(), QSize(70, 45));
    }
}

// Other programs write a TIFF page in tiles, or with its colours in planes of their own; the library's reader takes
// neither, and such a page was left out of the text. It is the same page as in strips, pixel for pixel, its density
// and its orientation taken alike, whatever its coding, with tiles whose edges run past the picture.
TEST_F(Lexio, ATiffPageInTilesOrPlanesIsReadAsTheSamePageInStrips)
{
    const QImage page = printText(kProse);
    const struct {
        const char* name;
        TiffLayout layout;
    } pages[] = {
        {"fax-tiles.tif", {1, COMPRESSION_CCITTFAX4, 64}},
        {"grey-tiles.tif", {8, COMPRESSION_LZW, 64}},
        {"colour-tiles.tif", {24, COMPRESSION_ADOBE_DEFLATE, 256}},
        {"colour-planes.tif", {24, COMPRESSION_LZW, 0, true}},
        {"colour-tiles-in-planes.tif", {24, COMPRESSION_NONE, 128, true}},
        {"turned-tiles.tif", {8, COMPRESSION_NONE, 64, false, ORIENTATION_LEFTBOT}},
        {"mirrored-fax-tiles.tif", {1, COMPRESSION_CCITTFAX4, 256, false, ORIENTATION_TOPRIGHT}},
    };
    QStringList upright;
    for (const auto& [name, layout] : pages) {
        TiffLayout strips = layout;
        strips.tileSide = 0;
        strips.inPlanes = false;
        const std::optional<lexio::PageImage> expected =
            lexio::PageImage::read(tiffOf(page, strips, path("strips.tif")));
        const std::optional<lexio::PageImage> read = lexio::PageImage::read(tiffOf(page, layout, path(name)));
        ASSERT_TRUE(expected) << name;
        ASSERT_TRUE(read) << name;
        int same = 0;
        ASSERT_EQ(pixEqual(read->pix(), expected->pix(), &same), 0);
        EXPECT_TRUE(same) << name;
        EXPECT_EQ(read->dpi(), QSize(300, 300)) << name;
        if (layout.orientation == ORIENTATION_TOPLEFT)
            upright << path(name);
    }
    runInLexio(jobFor(upright, Text));
    const QByteArrayList texts = fileBytes(output).split('\f');
    ASSERT_EQ(texts.size(), upright.size());
    for (const QByteArray& text : texts)
        EXPECT_EQ(text.simplified(), kProse.toUtf8());
    // Black and white in tiles stays two levels in a searchable PDF.
    runInLexio(jobFor({path("fax-tiles.tif")}, Pdf));
    EXPECT_THAT(printed("pdfimages", {"-list", output}), HasSubstr("ccitt"));
}

/// A picture of 70 × 45 pixels of a pattern of every level that `bits` hold, in strips of 8 rows or tiles of 16 pixels
/// whose edges run past it, through a palette where the photometric interpretation names one, with the tags that
/// `tag` sets besides.
QString patternTiff(int bits, uint16_t photometric, bool tiled, const QString& path,
                    const std::function<void(TIFF*)>& tag = {})
{
    constexpr uint32_t kWidth = 70, kHeight = 45, kTileSide = 16;
    const std::unique_ptr<TIFF, decltype(&TIFFClose)> tiff(TIFFOpen(qPrintable(path), "w"), TIFFClose);
    if (!tiff)
        return {};
    TIFF* const out = tiff.get();
    TIFFSetField(out, TIFFTAG_IMAGEWIDTH, kWidth);
    TIFFSetField(out, TIFFTAG_IMAGELENGTH, kHeight);
    TIFFSetField(out, TIFFTAG_BITSPERSAMPLE, bits);
    TIFFSetField(out, TIFFTAG_SAMPLESPERPIXEL, 1);
    TIFFSetField(out, TIFFTAG_PHOTOMETRIC, photometric);
    TIFFSetField(out, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
    std::array<std::vector<uint16_t>, 3> palette;
    for (int channel = 0; channel < 3; ++channel) {
        for (int index = 0; index < 1 << std::min(bits, 8); ++index)
            palette[size_t(channel)].push_back(uint16_t((index * (channel * 80 + 37) % 256) * 257));
    }
    if (photometric == PHOTOMETRIC_PALETTE)
        TIFFSetField(out, TIFFTAG_COLORMAP, palette[0].data(), palette[1].data(), palette[2].data());
    if (tag)
        tag(out);
    if (tiled) {
        TIFFSetField(out, TIFFTAG_TILEWIDTH, kTileSide);
        TIFFSetField(out, TIFFTAG_TILELENGTH, kTileSide);
    } else {
        TIFFSetField(out, TIFFTAG_ROWSPERSTRIP, 8);
    }
    const uint32_t chunkWidth = tiled ? kTileSide : kWidth, chunkHeight = tiled ? kTileSide : 1;
    const size_t rowBytes = (size_t(chunkWidth) * size_t(bits) + 7) / 8;
    std::vector<uint8_t> chunk(rowBytes * chunkHeight);
    for (uint32_t top = 0; top < kHeight; top += chunkHeight) {
        for (uint32_t left = 0; left < kWidth; left += chunkWidth) {
            std::ranges::fill(chunk, 0);
            for (uint32_t row = 0; row < chunkHeight && top + row < kHeight; ++row) {
                for (uint32_t column = 0; column < chunkWidth && left + column < kWidth; ++column) {
                    const uint32_t level = ((left + column) * 7 + (top + row) * 13) % (1u << bits);
                    uint8_t* const line = chunk.data() + row * rowBytes;
                    if (bits == 16)
                        std::memcpy(line + 2 * column, &level, 2);
                    else
                        line[column * bits / 8] |= uint8_t(level << (8 - bits - column * bits % 8));
                }
            }
            const bool written = tiled ? TIFFWriteTile(out, chunk.data(), left, top, 0, 0) > 0
                                       : TIFFWriteScanline(out, chunk.data(), top, 0) > 0;
            if (!written)
                return {};
        }
    }
    return path;
}

// Grey of 2, 4 or 16 bits and colours through a palette, in tiles, are the same pictures as in strips.
TEST_F(Lexio, ATiffPageInTilesOfOtherDepthsOrThroughAPaletteIsTheSamePictureAsInStrips)
{
    const struct {
        int bits;
        uint16_t photometric;
    } kinds[] = {{2, PHOTOMETRIC_MINISWHITE},  {4, PHOTOMETRIC_MINISBLACK}, {16, PHOTOMETRIC_MINISWHITE},
                 {16, PHOTOMETRIC_MINISBLACK}, {2, PHOTOMETRIC_PALETTE},    {4, PHOTOMETRIC_PALETTE},
                 {8, PHOTOMETRIC_PALETTE}};
    for (const auto& [bits, photometric] : kinds) {
        const std::optional<lexio::PageImage> expected =
            lexio::PageImage::read(patternTiff(bits, photometric, false, path("strips.tif")));
        const std::optional<lexio::PageImage> read =
            lexio::PageImage::read(patternTiff(bits, photometric, true, path("tiles.tif")));
        ASSERT_TRUE(expected) << bits << " bits of " << photometric;
        ASSERT_TRUE(read) << bits << " bits of " << photometric;
        int same = 0;
        ASSERT_EQ(pixEqual(read->pix(), expected->pix(), &same), 0);
        EXPECT_TRUE(same) << bits << " bits of " << photometric;
    }
}

// A page's density is taken in tiles as in strips, each of its two alone where the file gives only one, in dots a
// centimetre or of no unit. Where one is beyond any scanner's, strips have none: in tiles its conversion to whole
// dots overflowed, leaving the other alone, and 600,000,000 dots an inch were taken as they stood.
TEST_F(Lexio, ATiffPageInTilesHasTheDensityOfTheSamePageInStrips)
{
    const struct {
        std::optional<float> across, down;
        uint16_t unit;
    } densities[] = {
        {118.11f, 118.11f, RESUNIT_CENTIMETER}, {200, 300, RESUNIT_NONE},  {std::nullopt, 300, RESUNIT_INCH},
        {300, std::nullopt, RESUNIT_INCH},      {4e9f, 300, RESUNIT_INCH}, {1e9f, 300, RESUNIT_CENTIMETER},
        {300, 536870000, RESUNIT_INCH},         {300, 6e8f, RESUNIT_INCH},
    };
    for (const auto& [across, down, unit] : densities) {
        const auto tags = [&](TIFF* tiff) {
            if (across)
                TIFFSetField(tiff, TIFFTAG_XRESOLUTION, *across);
            if (down)
                TIFFSetField(tiff, TIFFTAG_YRESOLUTION, *down);
            TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, unit);
        };
        const std::optional<lexio::PageImage> expected =
            lexio::PageImage::read(patternTiff(8, PHOTOMETRIC_MINISBLACK, false, path("strips.tif"), tags));
        const std::optional<lexio::PageImage> read =
            lexio::PageImage::read(patternTiff(8, PHOTOMETRIC_MINISBLACK, true, path("tiles.tif"), tags));
        const std::string density = QStringLiteral("%1 × %2 of unit %3")
                                        .arg(across.value_or(-1), 0, 'g', 10)
                                        .arg(down.value_or(-1), 0, 'g', 10)
                                        .arg(unit)
                                        .toStdString();
        ASSERT_TRUE(expected) << density;
        ASSERT_TRUE(read) << density;
        EXPECT_EQ(pixGetXRes(read->pix()), pixGetXRes(expected->pix())) << density;
        EXPECT_EQ(pixGetYRes(read->pix()), pixGetYRes(expected->pix())) << density;
    }
}

// A page is read as a viewer shows it by its orientation, whichever of the eight, in strips or in tiles, in black and
// white, grey or colour alike, in a TIFF or a BigTIFF, whose pages in tiles were left out.
TEST_F(Lexio, ATiffPageIsReadTheWayUpThatItsOrientationGives)
{
    const QImage page = colourNoise({70, 45});
    const TiffLayout kinds[] = {{1, COMPRESSION_CCITTFAX4},
                                {8, COMPRESSION_LZW},
                                {24, COMPRESSION_ADOBE_DEFLATE},
                                {24, COMPRESSION_LZW, 0, false, ORIENTATION_TOPLEFT, true}};
    for (const TiffLayout& kind : kinds) {
        const std::optional<lexio::PageImage> upright = lexio::PageImage::read(tiffOf(page, kind, path("upright.tif")));
        ASSERT_TRUE(upright) << kind.bits << " bits";
        for (const uint32_t tileSide : {0u, 16u}) {
            for (uint16_t orientation = ORIENTATION_TOPLEFT; orientation <= ORIENTATION_LEFTBOT; ++orientation) {
                TiffLayout layout = kind;
                layout.tileSide = tileSide;
                layout.orientation = orientation;
                const std::optional<lexio::PageImage> read =
                    lexio::PageImage::read(tiffOf(storedFor(page, orientation), layout, path("turned.tif")));
                const std::string name = nameOf(layout);
                ASSERT_TRUE(read) << name;
                int same = 0;
                ASSERT_EQ(pixEqual(read->pix(), upright->pix(), &same), 0) << name;
                EXPECT_TRUE(same) << name;
            }
        }
    }
}

// The text, and the searchable PDF's text layer, are those of the page as it is seen, whichever way it is stored: the
// library turned a page in colour in strips of orientation 8 upside down, and its text came back as nonsense.
TEST_F(Lexio, TheTextOfATiffPageIsThatOfThePageAsItIsSeen)
{
    const QImage page = printText(kProse);
    const TiffLayout kinds[] = {{1, COMPRESSION_CCITTFAX4}, {8, COMPRESSION_LZW}, {24, COMPRESSION_LZW}};
    QStringList pages;
    for (uint16_t orientation = ORIENTATION_TOPLEFT; orientation <= ORIENTATION_LEFTBOT; ++orientation) {
        TiffLayout layout = kinds[orientation % 3];
        layout.tileSide = orientation % 2 == 0 ? 128 : 0;
        layout.orientation = orientation;
        pages << tiffOf(storedFor(page, orientation), layout,
                        path(qPrintable(QStringLiteral("%1.tif").arg(orientation))));
    }
    pages << tiffOf(storedFor(page, ORIENTATION_LEFTBOT), {24, COMPRESSION_NONE, 0, false, ORIENTATION_LEFTBOT},
                    path("colour-strips-8.tif"));
    runInLexio(jobFor(pages, Text));
    const QByteArrayList texts = fileBytes(output).split('\f');
    ASSERT_EQ(texts.size(), pages.size());
    for (int index = 0; index < pages.size(); ++index)
        EXPECT_EQ(texts[index].simplified(), kProse.toUtf8()) << qPrintable(pages[index]);
    runInLexio(jobFor(pages, Pdf));
    for (int index = 0; index < pages.size(); ++index) {
        const QString number = QString::number(index + 1);
        EXPECT_EQ(printed("pdftotext", {"-f", number, "-l", number, output, "-"}), kProse.toStdString())
            << qPrintable(pages[index]);
    }
}

// A page stored on its side has the density of each of its sides as the file gives it for that side as stored.
TEST_F(Lexio, ATiffPageOnItsSideHasTheDensitiesOfItsSides)
{
    for (const bool tiled : {false, true}) {
        for (const uint16_t orientation : {ORIENTATION_TOPLEFT, ORIENTATION_LEFTTOP, ORIENTATION_RIGHTTOP}) {
            const std::optional<lexio::PageImage> read =
                lexio::PageImage::read(patternTiff(8, PHOTOMETRIC_MINISBLACK, tiled, path("page.tif"), [&](TIFF* tiff) {
                    TIFFSetField(tiff, TIFFTAG_XRESOLUTION, 150.0f);
                    TIFFSetField(tiff, TIFFTAG_YRESOLUTION, 300.0f);
                    TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
                    TIFFSetField(tiff, TIFFTAG_ORIENTATION, orientation);
                }));
            ASSERT_TRUE(read) << orientation;
            const bool onItsSide = orientation != ORIENTATION_TOPLEFT;
            EXPECT_EQ(read->sizePx(), onItsSide ? QSize(45, 70) : QSize(70, 45)) << orientation;
            EXPECT_EQ(read->dpi(), onItsSide ? QSize(300, 150) : QSize(150, 300))
                << orientation << " in tiles " << tiled;
        }
    }
}

// The header's checks come before any tile is read: a tiled TIFF of a few hundred bytes that announces 14000 × 14000
// pixels, and one whose picture of 16 × 16 pixels lies in a tile of 16384 × 16384, for which a tile's room would be
// taken, are not read, and take no room. A tile larger than its picture, as writers make them, is read.
TEST_F(Lexio, ATiledTiffShortOfItsPixelsOrInATileFarLargerThanItsPictureIsNotRead)
{
    makeFile(path("short.tif"), tiledTiff(14000, 256, 256));
    makeFile(path("one-short-tile.tif"), tiledTiff(14000, 14000, 256));
    makeFile(path("large-tile.tif"), tiledTiff(16, 16384, 256));
    const qint64 before = peakMemory();
    for (const char* name : {"short.tif", "one-short-tile.tif", "large-tile.tif"})
        EXPECT_FALSE(lexio::PageImage::read(path(name))) << name;
    EXPECT_LT(peakMemory() - before, 100 << 20);
    makeFile(path("tiled.tif"), tiledTiff(100, 256, 256 * 256));
    const std::optional<lexio::PageImage> read = lexio::PageImage::read(path("tiled.tif"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->sizePx(), QSize(100, 100));
}

// A JPEG 2000 page whose colour differences are sampled for fewer pixels than its luma: the library took each
// component for one of the whole picture's size and read on beyond the smaller ones, crashing the worker on a page of
// 1203 × 907 pixels and making up one of 96 × 64 from whatever memory followed. Such a page is left out, as the image
// service leaves it; pages whose components are all whole, grey or colour, are read.
TEST_F(Lexio, AJpeg2000PageOfSubsampledComponentsIsLeftOut)
{
    for (const char* name : {"crash-j2k-subsampled-components", "crash-jp2-subsampled-components"})
        EXPECT_FALSE(lexio::PageImage::read(corpusPage(name))) << name;
    for (const char* name : {"seed-colour.jp2", "seed-tiles.j2k"})
        EXPECT_TRUE(lexio::PageImage::read(corpusPage(name))) << name;
}

// The library takes room for each tile and each precinct of a JPEG 2000 page as it reads it, whatever they hold, and
// for each column of its palette a component: a page of 255 × 256 pixels in tiles of one took 700 MB, one of 4000 ×
// 4000 in precincts of one 9 GB and 16 s, and 2000 × 2000 through a palette of 255 columns 4.1 GB. Such a page is left
// out, as the image service leaves it; one in tiles of 64 × 64 pixels, or through a palette of colours, is read.
TEST_F(Lexio, AJpeg2000PageInPartsSmallerThanAnyWritersOrOfTooManyChannelsIsLeftOutBeforeItIsRead)
{
    const qint64 before = peakMemory();
    makeFile(path("small-tiles.j2k"), greyJpeg2000InTiles(255, 256, 1));
    EXPECT_FALSE(lexio::PageImage::read(path("small-tiles.j2k")));
    makeFile(path("small-precincts.j2k"), greyJpeg2000InTiles(1000, 1000, 1000, QByteArray(1, '\0')));
    EXPECT_FALSE(lexio::PageImage::read(path("small-precincts.j2k")));
    makeFile(path("palette.jp2"), jp2ThroughPalette(2000, 2000, 255));
    EXPECT_FALSE(lexio::PageImage::read(path("palette.jp2")));
    EXPECT_LT(peakMemory() - before, 100 << 20);
    makeFile(path("writers-tiles.j2k"), greyJpeg2000InTiles(2100, 2100, 64));
    const std::optional<lexio::PageImage> tiled = lexio::PageImage::read(path("writers-tiles.j2k"));
    ASSERT_TRUE(tiled);
    EXPECT_EQ(tiled->sizePx(), QSize(2100, 2100));
    makeFile(path("colours.jp2"), jp2ThroughPalette(300, 200, 3));
    const std::optional<lexio::PageImage> coloured = lexio::PageImage::read(path("colours.jp2"));
    ASSERT_TRUE(coloured);
    EXPECT_EQ(coloured->sizePx(), QSize(300, 200));
}

// The library decodes no animated WebP, but took room for its whole canvas before it found that out: 100 bytes of one
// frame of 16 × 16 pixels on a canvas of 14000 × 14000 took 0.75 GB. A still WebP with the same extended header, of a
// lossy frame and its alpha, is read.
TEST_F(Lexio, AnAnimatedWebpIsNotReadAndTakesNoRoomForItsCanvas)
{
    const qint64 before = peakMemory();
    EXPECT_FALSE(lexio::PageImage::read(corpusPage("crash-animated-webp-of-a-large-canvas")));
    EXPECT_EQ(lexio::PageImage::sizeOfFile(path("page")), QSize(0, 0));
    EXPECT_LT(peakMemory() - before, 100 << 20);
    const std::optional<lexio::PageImage> still = lexio::PageImage::read(corpusPage("seed-lossy-alpha.webp"));
    ASSERT_TRUE(still);
    EXPECT_EQ(still->sizePx(), QSize(16, 16));
}

// A job that was killed, or whose application was, leaves its hidden files in the folder; the next job that writes
// there sweeps those whose writer has gone, and no other.
TEST_F(Lexio, AJobSweepsWhatKilledJobsLeftInItsFolder)
{
    const QString page = save(printText("The second page"));
    const QString dead = path(".skrim-tmp-2000000000-0.pdf");
    const QString deadSpool = path(".skrim-tmp-2000000000-1.txt");
    const QString running = path(qPrintable(QStringLiteral(".skrim-tmp-%1-0.txt").arg(getpid())));
    for (const QString& left : {dead, deadSpool, running})
        makeFile(left, QByteArray(4096, 'x'));
    EXPECT_EQ(runInLexio(jobFor({page}, Text)).last(), "6 后台任务执行完毕！");
    EXPECT_EQ(fileBytes(output).simplified(), "The second page");
    EXPECT_FALSE(QFile::exists(dead));
    EXPECT_FALSE(QFile::exists(deadSpool));
    EXPECT_TRUE(QFile::exists(running));
}

TEST_F(Lexio, RefusesAJobWithoutLanguagesOrThatWouldWriteOverItsOwnPageOrIntoNoFile)
{
    const QString page = save(printText("The second page"));
    const QByteArray before = fileBytes(page);
    lexio::Job job;
    // A name that is no installed language, empty or not, is refused by name; none is read from beside the folder.
    const std::vector<std::pair<QStringList, QString>> languages{{{}, ""},
                                                                 {{""}, ""},
                                                                 {{"eng", ""}, ""},
                                                                 {{"klingon"}, "klingon"},
                                                                 {{"eng", "../tessdata/eng"}, "../tessdata/eng"}};
    for (const auto& [names, refused] : languages) {
        job = jobFor({page}, Text);
        job.languages = names;
        EXPECT_EQ(runInLexio(job), (QStringList{"1 正在初始化引擎...", "8 LoadLanguage: " + refused,
                                                "5 正在卸载引擎...", "6 后台任务执行完毕！"}))
            << names.join('+').toStdString();
        EXPECT_FALSE(QFile::exists(output));
    }

    for (const QString& savePath : {page, QString::fromStdString(folder.path()) + "/./page.jpg"}) {
        job = jobFor({page}, Text);
        job.savePath = savePath;
        EXPECT_EQ(runInLexio(job), (QStringList{"1 正在初始化引擎...", "8 Export: page.jpg", "5 正在卸载引擎...",
                                                "6 后台任务执行完毕！"}));
        EXPECT_EQ(fileBytes(page), before);
    }

    // Where the document cannot be, the book is not read for it first.
    ASSERT_TRUE(QDir().mkpath(path("folder.txt")));
    ASSERT_EQ(mkfifo(qPrintable(path("fifo.txt")), 0600), 0);
    for (const QString& savePath : {path("folder.txt"), path("fifo.txt"), path("page.jpg/book.txt")}) {
        job = jobFor({page}, Text);
        job.savePath = savePath;
        const QStringList messages = runInLexio(job);
        ASSERT_EQ(messages.size(), 4) << messages.join(", ").toStdString();
        EXPECT_TRUE(messages[1].startsWith("8 Export: " + savePath + ": ")) << messages[1].toStdString();
    }
    EXPECT_TRUE(QFileInfo(path("folder.txt")).isDir());
    EXPECT_FALSE(QFileInfo(path("fifo.txt")).isFile());
}

// The engine's reading of the languages' names copies all that follow each one: a job that names a language again and
// again, as often as a job can carry its name, would hold the engine for minutes on end before the first page, far
// past the time that the test waits for a job. A name of 71 letters, linked to English, is the longest list of them.
TEST_F(Lexio, ALanguageNamedAgainAndAgainIsLoadedOnce)
{
    const QString name(71, u'e');
    ASSERT_TRUE(QDir().mkpath(path("languages")));
    ASSERT_TRUE(QFile::link(lexio::languageFolder() + "/eng.traineddata", path("languages/") + name + ".traineddata"));
    const QByteArray installed = qgetenv("TESSDATA_PREFIX");
    qputenv("TESSDATA_PREFIX", path("languages").toUtf8());
    lexio::Job job = jobFor({save(printText("The second page"))}, Text);
    job.languages = QStringList(440'000, name);
    const QStringList messages = runInLexio(job);
    EXPECT_EQ(messages.value(messages.size() - 1), "6 后台任务执行完毕！");
    EXPECT_THAT(fileBytes(output).toStdString(), HasSubstr("second page"));
    installed.isNull() ? qunsetenv("TESSDATA_PREFIX") : qputenv("TESSDATA_PREFIX", installed);
}

// The engine aborts where a language's file is damaged inside, and only tells of one that is cut short. Every job in
// that language would fail as a service that had died, to be tried again.
TEST_F(Lexio, ALanguageWhoseFileIsDamagedOrNoFileFailsTheJobByName)
{
    const QString page = save(printText(kProse));
    const QByteArray english = fileBytes(lexio::languageFolder() + "/eng.traineddata");
    ASSERT_FALSE(english.isEmpty());
    QByteArray damaged = english;
    for (qsizetype at = 1000; at < damaged.size(); at += 997)
        damaged[at] = char(damaged[at] ^ 0x5A);
    ASSERT_TRUE(QDir().mkpath(path("languages")));
    makeFile(path("languages/eng.traineddata"), english);
    // As a language installed elsewhere and linked here, which is one.
    ASSERT_TRUE(QFile::link(path("languages/eng.traineddata"), path("languages/linked.traineddata")));
    makeFile(path("languages/cut.traineddata"), english.first(english.size() / 3));
    makeFile(path("languages/damaged.traineddata"), damaged);
    // Links to what no engine can read to its end, or would wait on for a writer.
    ASSERT_EQ(mkfifo(qPrintable(path("fifo")), 0600), 0);
    ASSERT_TRUE(QFile::link(path("fifo"), path("languages/fifo.traineddata")));
    ASSERT_TRUE(QFile::link("/dev/zero", path("languages/zero.traineddata")));
    ASSERT_TRUE(QFile::link(path("fifo"), path("languages/osd.traineddata")));
    const QByteArray installed = qgetenv("TESSDATA_PREFIX");
    qputenv("TESSDATA_PREFIX", path("languages").toUtf8());
    EXPECT_EQ(lexio::installedLanguages(), (QStringList{"cut", "damaged", "eng", "linked"}));
    for (const QString language : {"cut", "damaged", "fifo", "zero"}) {
        lexio::Job job = jobFor({page}, Text);
        job.languages = {language};
        EXPECT_EQ(runInLexio(job), (QStringList{"1 正在初始化引擎...", "8 LoadLanguage: " + language,
                                                "5 正在卸载引擎...", "6 后台任务执行完毕！"}));
        EXPECT_FALSE(QFile::exists(output));
    }
    lexio::Job linked = jobFor({page}, Text);
    linked.languages = {"linked"};
    const QStringList read = runInLexio(linked);
    EXPECT_FALSE(read.join(u'\n').contains("8 ")) << read.join(", ").toStdString();
    EXPECT_EQ(fileBytes(output).simplified(), kProse.toUtf8());
    QFile::remove(output);
    // The orientation's data is read only to turn pages upright.
    lexio::Job turned = jobFor({page}, Text);
    turned.processingMethod = lexio::TurnUpright;
    const QStringList messages = runInLexio(turned);
    EXPECT_TRUE(messages.contains("8 LoadLanguage: osd")) << messages.join(", ").toStdString();
    EXPECT_EQ(messages.value(messages.size() - 1), "6 后台任务执行完毕！");
    EXPECT_FALSE(QFile::exists(output));
    installed.isNull() ? qunsetenv("TESSDATA_PREFIX") : qputenv("TESSDATA_PREFIX", installed);
}

TEST_F(Lexio, RtfHasFlowingParagraphsAndEscapesItsOwnSigns)
{
    runInLexio(jobFor({save(printText(kProse)), save(printText({}), "blank.jpg"),
                       save(printText("The set {north, south} costs £40 today"), "signs.jpg")},
                      CurrentImageOnly | Word));
    const QByteArray rtf = fileBytes(output);
    EXPECT_THAT(rtf.toStdString(), HasSubstr(kProse.toStdString() + "\\par"));
    EXPECT_THAT(rtf.toStdString(), HasSubstr(R"(\{north, south\} costs \u163\'3f40)"));
    EXPECT_EQ(rtf.count("\\pagebb"), 2);
}

TEST_F(Lexio, ChineseComesBackWithoutSpacesInTextAndPdf)
{
    const QString sentence = "春天来了，河水从山里流到平原上。";
    lexio::Job job = jobFor({save(printText((sentence + '\n').repeated(3), "Noto Sans CJK SC"))}, Text);
    job.languages = {"chi_sim", "eng"};
    runInLexio(job);
    EXPECT_THAT(fileBytes(output).toStdString(), HasSubstr("河水从山里流到平原上"));

    job.storageFormat = int(Pdf);
    runInLexio(job);
    EXPECT_THAT(printed("pdftotext", {output, "-"}), HasSubstr("河水从山里流到平原上"));
}

TEST_F(Lexio, APrintedTableComesBackCellForCellWithOrWithoutRules)
{
    const QList<QStringList> table{{"Station name", "Code", "Depth", "Remark"},
                                   {"Old Mill", "007", "12.5", "=SUM(A1)"},
                                   {"Ferry Stairs", "", "48", "dry in summer"},
                                   {"North Quay", "031", "", "closed"}};
    QList<QStringList> expected = table;
    expected[1][2].prepend('#');
    expected[2][2].prepend('#');

    for (const bool isRuled : {true, false}) {
        QImage page = printText({});
        QPainter painter(&page);
        QFont font("Liberation Sans");
        font.setPixelSize(34);
        painter.setFont(font);
        painter.setPen(QPen(Qt::black, 2));
        for (int cell = 0; cell < 16; ++cell) {
            const QRect box(40 + cell % 4 * 280, 100 + cell / 4 * 70, 280, 70);
            painter.drawText(box.adjusted(14, 0, 0, 0), Qt::AlignVCenter, table[cell / 4][cell % 4]);
            if (isRuled)
                painter.drawRect(box);
        }
        painter.end();
        runInLexio(jobFor({save(page)}, Excel));
        EXPECT_EQ(cellsOfWorkbook(output), expected) << isRuled;
    }
}

TEST_F(Lexio, PdfPagesTakeTheirSizeFromTheFileTheMeasurementOrThePaper)
{
    lexio::Job job = jobFor({save(printText("The river"))}, Pdf);
    job.measuredDPI = {150};
    const auto sizeOfPage = [&] {
        runInLexio(job);
        return printed("pdfinfo", {output});
    };
    EXPECT_THAT(sizeOfPage(), HasSubstr("288 x 144 pts"));
    job.autoDPI = false;
    EXPECT_THAT(sizeOfPage(), HasSubstr("576 x 288 pts"));
    EXPECT_FALSE(fileBytes(output).contains("pdfaid"));
    const qsizetype usualBytes = fileBytes(output).size();

    job.paperSizePt = {595, 842};
    job.quality = 10;
    EXPECT_THAT(sizeOfPage(), HasSubstr("842 x 595 pts"));
    EXPECT_LT(fileBytes(output).size(), usualBytes);

    job.storageFormat = int((Pdf | PdfA).toInt());
    runInLexio(job);
    EXPECT_THAT(printed("pdfinfo", {"-meta", output}), HasSubstr("pdfaid"));
    EXPECT_THAT(printed("pdffonts", {output}), ContainsRegex("GlyphLessFont .* yes no yes"));
    EXPECT_THAT(printed("qpdf", {"--check", output}), HasSubstr("No syntax or stream encoding errors"));
}

// A page of two densities, as a fax has, takes each side's length from its own, as the PDF export does; it was sized
// by the vertical alone, so that a page of 1200 x 600 pixels at 150 x 300 DPI, 8 x 2 inches, came out 4 x 2 inches.
// Turned upright, the densities turn with the picture's sides.
TEST_F(Lexio, APdfPageOfTwoDensitiesTakesEachSideFromItsOwn)
{
    QImage page = printText(kProse);
    page.setDotsPerMeterX(qRound(150 / 0.0254));
    page.setDotsPerMeterY(qRound(300 / 0.0254));
    QImage sideways = page.transformed(QTransform().rotate(-90));
    sideways.setDotsPerMeterX(page.dotsPerMeterY());
    sideways.setDotsPerMeterY(page.dotsPerMeterX());
    for (const auto& [name, picture] : {std::pair("upright.jpg", page), {"sideways.jpg", sideways}}) {
        lexio::Job job = jobFor({save(picture, name)}, Pdf);
        job.processingMethod = lexio::TurnUpright;
        runInLexio(job);
        EXPECT_THAT(printed("pdfinfo", {output}), HasSubstr("576 x 144 pts")) << name;
        EXPECT_THAT(outputOf("pdftotext", {output, "-"}).simplified().toStdString(), HasSubstr("The river leaves"))
            << name;
    }
}

TEST_F(Lexio, APdfKeepsABlackAndWhitePageAsTwoLevelsAndAnyOtherAsJpeg)
{
    const QImage print = printText(kProse);
    const QImage twoLevels = print.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
    const struct {
        const char* name;
        QImage page;
        const char* encoding;
    } pages[] = {
        {"bits.png", twoLevels, "ccitt"},
        {"grey.png", twoLevels.convertToFormat(QImage::Format_Grayscale8), "ccitt"},
        {"shaded.png", print.convertToFormat(QImage::Format_Grayscale8), "jpeg"},
    };
    for (const auto& [name, page, encoding] : pages) {
        runInLexio(jobFor({save(page, name)}, Pdf));
        EXPECT_THAT(printed("pdftotext", {output, "-"}), HasSubstr("The river leaves the hills")) << name;
        EXPECT_THAT(printed("pdfimages", {"-list", output}), HasSubstr(encoding)) << name;
    }

    // A GIF of two colours is read as a bit a pixel with a colour table.
    const lexio::PageImage::Pixels bits(pixRead(qPrintable(path("bits.png"))));
    ASSERT_TRUE(bits);
    ASSERT_EQ(pixWrite(qPrintable(path("bits.gif")), bits.get(), IFF_GIF), 0);
    ASSERT_TRUE(QFile::remove(output));
    runInLexio(jobFor({path("bits.gif")}, Pdf));
    EXPECT_THAT(printed("pdftotext", {output, "-"}), HasSubstr("The river leaves the hills"));
    EXPECT_THAT(printed("pdfimages", {"-list", output}), HasSubstr("ccitt"));
    // One of two other colours is no black and white page: cut at mid grey, one of dark red and blue would be black.
    PIXCMAP* colours = pixcmapCreate(1);
    pixcmapAddColor(colours, 60, 60, 200);
    pixcmapAddColor(colours, 120, 0, 0);
    ASSERT_EQ(pixSetColormap(bits.get(), colours), 0);
    ASSERT_EQ(pixWrite(qPrintable(path("colours.gif")), bits.get(), IFF_GIF), 0);
    runInLexio(jobFor({path("colours.gif")}, Pdf));
    EXPECT_THAT(printed("pdfimages", {"-list", output}), AllOf(HasSubstr("jpeg"), HasSubstr("rgb")));

    // Taken back out of the document, the picture is the file's pixels.
    runInLexio(jobFor({save(twoLevels, "bits.png")}, Pdf));
    const QString taken = path("taken");
    outputOf("pdfimages", {"-png", output, taken});
    const QImage back = QImage(taken + "-000.png").convertToFormat(QImage::Format_Grayscale8);
    const QImage source = twoLevels.convertToFormat(QImage::Format_Grayscale8);
    ASSERT_EQ(back.size(), source.size());
    qsizetype differing = 0;
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x)
            differing += (qGray(back.pixel(x, y)) < 128) != (qGray(source.pixel(x, y)) < 128);
    }
    EXPECT_EQ(differing, 0);
}

TEST_F(Lexio, TurnsPagesUprightAndStraightensThemWhenAsked)
{
    const auto turned = [](int degrees) {
        QImage page(1400, 1400, QImage::Format_RGB32);
        page.fill(QColor(240, 238, 232));
        QPainter painter(&page);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setTransform(QTransform().translate(700, 700).rotate(degrees));
        painter.drawImage(-600, -300, printText(kProse));
        return page;
    };
    for (const auto& [degrees, method] :
         {std::pair(180, lexio::TurnUpright), {-90, lexio::TurnUpright}, {6, lexio::Straighten}}) {
        lexio::Job job = jobFor({save(turned(degrees))}, Pdf);
        job.processingMethod = method;
        runInLexio(job);
        // The first line is whole only where it lies level.
        EXPECT_THAT(outputOf("pdftotext", {"-layout", output, "-"}).section('\n', 0, 0).simplified().toStdString(),
                    HasSubstr("The river leaves the hills by a narrow gate and"))
            << degrees;
    }
}

// Figures that look much alike either way up, such as those of a table, make the engine guess wrongly, though with
// little confidence, that an upright page is upside down.
TEST_F(Lexio, AnUprightPageOfFiguresIsNotTurned)
{
    QRandomGenerator figures(3);
    QStringList rows;
    for (int row = 0; row < 30; ++row) {
        QStringList cells;
        for (int cell = 0; cell < 8; ++cell) {
            QString number;
            for (int digit = 0; digit < 3; ++digit)
                number += QStringLiteral("01689")[figures.bounded(5)];
            cells << number;
        }
        rows << cells.join("  ");
    }
    const QImage page = typeset(rows.join('\n'), {"DejaVu Sans Mono", 22}, {1187, 1625}, 60);

    lexio::Job job = jobFor({save(page)}, Text);
    job.processingMethod = lexio::TurnUpright;
    runInLexio(job);
    // Turned, the page would begin with the last figure, read upside down.
    EXPECT_EQ(QString::fromUtf8(fileBytes(output)).simplified().section(u' ', 0, 0), rows[0].section(u' ', 0, 0));
}

// A page of a few words gives the engine little to tell its way up by, so the turn it finds is checked. Turned a
// quarter clockwise, it reads as well as it lies as turned back, where the engine finds lines that run down the page.
TEST_F(Lexio, APageOfOneLineIsTurnedUprightFromEitherSide)
{
    const QString line = "Barges went down with timber and came back with salt.";
    const QImage page = typeset(line, {"DejaVu Serif", 30}, {1240, 1754}, 90);
    for (const int degrees : {90, 180, 270}) {
        lexio::Job job = jobFor({save(page.transformed(QTransform().rotate(degrees)))}, Pdf);
        job.processingMethod = lexio::TurnUpright;
        runInLexio(job);
        EXPECT_THAT(outputOf("pdftotext", {"-layout", output, "-"}).simplified().toStdString(),
                    HasSubstr(line.toStdString()))
            << degrees;
        // The picture of the page is upright too: as tall as the page was.
        EXPECT_THAT(outputOf("pdfimages", {"-list", output}).toStdString(), ContainsRegex(" 1240 +1754 ")) << degrees;
    }
}

} // namespace
} // namespace skrim::test
