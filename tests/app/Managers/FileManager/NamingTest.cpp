#include "tests/app/Managers/FileManager/Captures.h"

#include "app/Common/Foundation/AppFolders.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Foundation/UserDefaults.h"
#include "app/Common/Imaging/JpegCodec.h"
#include "app/Managers/DeviceCatalogue/SKAppTypeFeatures.h"
#include "app/Managers/FileManager/FolderImport.h"
#include "app/Managers/FileManager/PageNaming.h"
#include "app/Managers/FileManager/TargetFolder.h"
#include "platform/SafeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QScopeGuard>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <future>
#include <thread>

namespace skrim::test {
namespace {

using Naming = StoreFixture;

TEST(SKNameRule, StepsAndReadsNames)
{
    SKNameRule rule{.prefix = "scan", .startIndex = "99999"};
    EXPECT_EQ(rule.nextFileName(), "scan100000.jpg");
    EXPECT_EQ(rule.previousFileName(), "scan099999.jpg");
    EXPECT_EQ(SKNameRule().previousFileName(), "image00001.jpg");

    EXPECT_EQ(SKNameRule::getNameRuleFromName("page_0012.jpg"), (SKNameRule{"page_", "0012", "0012", "1", "4", "jpg"}));
    EXPECT_EQ(SKNameRule::getNameRuleFromName("cover.png"), (SKNameRule{"", "", "", "1", "0", "png"}));

    for (const auto& [start, last, next] : {std::tuple{"1", "IMG_0001.jpg", "s00002.jpg"},
                                            {"1", "IMG_0005.jpg", "s00001.jpg"},
                                            {"10", "s00003.jpg", "s00010.jpg"},
                                            {"10", "s00012.jpg", "s00013.jpg"}}) {
        SKImageModel entry;
        entry.setFilePath(QString("/book/") + last);
        EXPECT_EQ((SKNameRule{.prefix = "s", .startIndex = start}).nextFileNameWithLastModel(entry), next);
    }
}

// A run's dated folder with the clock put back onto the second of an earlier run's folder, or of a file in the way: the
// taken name is passed over for the next second's, and what was there stays as it was.
TEST_F(Naming, ARunsDatedFolderTakesTheFirstFreeSecond)
{
    const QDir images(QDir::home().absoluteFilePath(userDirectory()));
    const QDateTime earlier(QDate(2026, 3, 1), QTime(9, 30, 0));
    struct Case {
        QDateTime clock;
        QStringList folders, files;
        QString expected;
    };
    const Case cases[] = {
        {earlier, {}, {}, "2026_03_01_09_30_00"},
        {earlier, {"2026_03_01_09_30_00"}, {}, "2026_03_01_09_30_01"},
        {earlier, {"2026_03_01_09_30_00"}, {"2026_03_01_09_30_01"}, "2026_03_01_09_30_02"},
        {QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59)), {"2026_12_31_23_59_59"}, {}, "2027_01_01_00_00_00"},
    };
    for (const auto& [clock, folders, files, expected] : cases) {
        SCOPED_TRACE(expected.toStdString());
        ASSERT_TRUE(emptyFolder(images.path()));
        for (const QString& name : folders)
            makeFile(images.filePath(name + "/image00001.jpg"), name.toUtf8());
        for (const QString& name : files)
            makeFile(images.filePath(name), name.toUtf8());

        TargetFolder target([&] { return clock; });
        EXPECT_EQ(target.userSelectedDirectory(), images.filePath(expected));
        EXPECT_EQ(target.current(), images.filePath(expected));
        EXPECT_TRUE(QDir(images.filePath(expected)).isEmpty());
        for (const QString& name : folders)
            EXPECT_EQ(fileBytes(images.filePath(name + "/image00001.jpg")), name.toUtf8());
        for (const QString& name : files)
            EXPECT_EQ(fileBytes(images.filePath(name)), name.toUtf8());
    }
}

TEST_F(Naming, ANewPageNeverTakesAHeldName)
{
    struct Case {
        SKNameRule rule;
        QString foreignFile, expected;
    };
    const Case cases[] = {
        {{.prefix = "a", .digit = "1"}, "a2.jpg", "a1=1 a3=2 a4=3"},
        {{.prefix = "b", .increment = "0", .digit = "1"}, "", "b1=1 b2=2 b3=3"},
        {{.prefix = "vol2", .startIndex = "8", .digit = "1"}, "vol210.jpg", "vol28=1 vol29=2 vol211=3"},
        {{.prefix = "d", .startIndex = "9", .digit = "1"}, "", "d9=1 d10=2 d11=3"},
        {{.prefix = "../e"}, "", "image00001=1 image00002=2 image00003=3"},
    };
    for (const auto& [rule, foreignFile, expected] : cases) {
        store->imageList().setEntries({});
        chooseRule(rule);
        if (!foreignFile.isEmpty())
            makeFile(folder + u'/' + foreignFile, "foreign");
        for (const int number : {1, 2, 3})
            queue(capture(number));
        waitUntilIdle(*store);
        EXPECT_EQ(listed(), expected);
        EXPECT_TRUE(foreignFile.isEmpty() || fileBytes(folder + u'/' + foreignFile) == "foreign");
    }
}

TEST_F(Naming, AMemberThatNamesByTimeMarksTheHalvesOfASpreadByTheirSide)
{
    SKAppTypeFeatures::forceOn({AppFeature::TimeStampedPageNames});
    const auto forceOff = qScopeGuard([] { SKAppTypeFeatures::forceOn({}); });
    const ImageModelPtr leftFirst = spread(1, ImageCutType::LeftPageFirst);
    scan(leftFirst);
    const ImageModelPtr rightFirst = spread(3, ImageCutType::RightPageFirst);
    rightFirst->barName = "book";
    scan(rightFirst);
    scan(capture(5));

    ASSERT_EQ(store->imageList().size(), 5);
    const QString stamp = row(0)->fileName.chopped(QString("L.jpg").size());
    EXPECT_TRUE(stamp.startsWith("IMG_")) << stamp.toStdString();
    EXPECT_EQ(row(1)->fileName, stamp + "R.jpg");
    // The page that the record holds comes first, with its partner behind it.
    EXPECT_EQ(row(2)->fileName, "bookR.jpg");
    EXPECT_EQ(row(3)->fileName, "bookL.jpg");
    EXPECT_TRUE(row(4)->fileName.startsWith("IMG_"));
    EXPECT_FALSE(row(4)->fileName.contains("L.") || row(4)->fileName.contains("R."));
}

TEST_F(Naming, ARuleThatComesBackContinuesItsOwnSeries)
{
    for (const auto& [prefix, number] : {std::pair{"a", 1}, {"b", 2}, {"a", 3}}) {
        chooseRule({.prefix = prefix, .digit = "2"});
        scan(capture(number));
    }
    EXPECT_EQ(listed(), "a01=1 a02=3 b01=2");
}

TEST_F(Naming, AFileThatTakesTheNameMeanwhileIsLeftAlone)
{
    makeFile(queue(capture(1))->filePath, numberedJpeg(9));
    waitUntilIdle(*store);
    EXPECT_EQ(onDisk(), "image00001=9 image00002=1");
    EXPECT_EQ(listed(), "image00002=1");
}

TEST_F(Naming, InsertingRenumbersTheRestOfTheSeries)
{
    struct Case {
        QString start, increment;
        qsizetype index;
        bool append, isSpread;
        QString foreignFile, expected;
    };
    const Case cases[] = {
        {"1", "1", 1, false, false, "", "p1=1 p2=7 p3=2 p4=3"},
        {"1", "2", 1, false, false, "", "p1=1 p3=7 p5=2 p7=3"},
        {"1", "1", 1, false, true, "", "p1=1 p2=7 p3=8 p4=2 p5=3"},
        {"1", "1", 1, false, false, "p4.jpg", "p1=1 p2=7 p3=2 p5=3"},
        {"1", "1", 0, false, false, "", "p1=7 p2=1 p3=2 p4=3"},
        {"5", "1", 0, false, false, "", "p4=7 p5=1 p6=2 p7=3"},
        {"1", "1", 2, true, false, "", "p1=1 p2=2 p3=3 p4=7"},
    };
    for (const Case& test : cases) {
        ASSERT_TRUE(emptyFolder(folder));
        store->imageList().setEntries({});
        chooseRule({.prefix = "p", .startIndex = test.start, .increment = test.increment, .digit = "1"});
        scan(capture(1));
        scan(capture(2));
        queue(capture(3)); // Still in the queue while it is renamed.
        if (!test.foreignFile.isEmpty())
            makeFile(folder + u'/' + test.foreignFile, "foreign");
        insert(test.isSpread ? spread(7) : capture(7), test.index, test.append);
        EXPECT_EQ(listed(), test.expected);
        EXPECT_EQ(onDisk().remove("p4=-1 "), test.expected);
    }
}

// A counter that runs past the largest one that a name can take goes on in a series of its own, whose prefix is the
// rule's with the last counter: the next scans go on at the end of the book, and an insertion moves that series up
// with the rest, so that the names stay in the order of the pages. Scans went in after the last page of the rule's own
// series, before those of the new series, and an insertion gave the new series' first name again, out of order.
TEST_F(Naming, ACounterThatRunsPastTheLargestNameKeepsThePagesInOrder)
{
    struct Case {
        const char* start;
        const char* scanned;
        const char* inserted;
    };
    const Case cases[] = {
        {"999999999999999998",
         "p999999999999999998=1 p999999999999999999=2 p1000000000000000000=3 p1000000000000000000_1=4 "
         "p1000000000000000000_2=5",
         "p999999999999999998=1 p999999999999999999=7 p1000000000000000000_1=2 p1000000000000000000_2=3 "
         "p1000000000000000000_3=4 p1000000000000000000_4=5"},
        {"99999999999999999998",
         "p99999999999999999998=1 p1000000000000000000_1=2 p1000000000000000000_2=3 p1000000000000000000_3=4 "
         "p1000000000000000000_4=5",
         "p99999999999999999998=1 p1000000000000000000_1=7 p1000000000000000000_2=2 p1000000000000000000_3=3 "
         "p1000000000000000000_4=4 p1000000000000000000_5=5"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.start);
        ASSERT_TRUE(emptyFolder(folder));
        store->imageList().setEntries({});
        chooseRule({.prefix = "p", .startIndex = test.start, .increment = "1", .digit = "5"});
        for (const int number : {1, 2, 3, 4, 5})
            scan(capture(number));
        EXPECT_EQ(listed(), test.scanned);
        insert(capture(7), 1, false);
        EXPECT_EQ(listed(), test.inserted);
        EXPECT_EQ(onDisk().split(u' ').size(), 6);
    }
}

TEST_F(Naming, APageThatIsBeingProcessedLandsUnderItsNewName)
{
    std::atomic<bool> begun = false;
    std::promise<void> renamed;
    scan(capture(1));
    processor = [&](const PageParamModel& request, std::optional<QSize> size) {
        if (!begun.exchange(true))
            renamed.get_future().wait();
        return copyingProcessor(request, size);
    };
    queue(capture(2));
    ASSERT_TRUE(waitUntil([&] { return begun.load(); }));

    const ImageModelPtr inserted = capture(7);
    store->insertNewImageModel(inserted, 0, false);
    store->appendingXPCQueueWithModel(inserted);
    renamed.set_value();
    waitUntilIdle(*store);
    EXPECT_EQ(onDisk(), "image00001=7 image00002=1 image00003=2");
}

// Pages are made on the queue's thread while the user inserts, deletes, renames and re-scans, and someone else's
// files take the names that waiting pages hold: each page ends in a file of its own, and no one else's is touched.
// The numbers stay below 32, which a grey can tell.
TEST_F(Naming, PagesMadeWhileTheListChangesEachKeepAFileOfTheirOwn)
{
    processor = [](const PageParamModel& request, std::optional<QSize> size) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return copyingProcessor(request, size);
    };
    for (int number = 1; number <= 3; ++number)
        scan(capture(number));
    ImageModels rescans;
    QList<int> foreign;
    for (int round = 0; round < 8; ++round) {
        const ImageModelPtr queued = queue(capture(4 + round));
        if (round % 2 == 0) {
            foreign << 12 + round / 2;
            makeFile(queued->filePath, numberedJpeg(foreign.last()));
        }
        QCoreApplication::processEvents();
        switch (round % 4) {
        case 0:
            store->insertNewImageModel(capture(20 + round / 4), 0, false);
            store->appendingXPCQueueWithModel(row(0));
            break;
        case 1:
            (void)store->deleteImageModel(row(1), false);
            break;
        case 2:
            (void)store->renameImageModle(row(0), formatText("renamed%d.jpg", round));
            break;
        case 3:
            if (const ImageModelPtr rescan = capture(24 + round / 4); store->replaceNewImageModel(rescan, 0)) {
                store->appendingXPCQueueWithModel(rescan);
                rescans << rescan;
            }
            break;
        }
        QCoreApplication::processEvents();
    }
    waitUntilIdle(*store);
    for (const ImageModelPtr& rescan : std::as_const(rescans))
        (void)store->commitRescan(rescan);
    waitUntilIdle(*store);

    QSet<QString> paths;
    QSet<int> numbers;
    for (const ImageModelPtr& entry : store->imageList().entries()) {
        SCOPED_TRACE(entry->filePath.toStdString());
        EXPECT_FALSE(paths.contains(entry->filePath));
        paths << entry->filePath;
        const int number = numberIn(entry->filePath);
        EXPECT_GT(number, 0);
        EXPECT_FALSE(numbers.contains(number) || foreign.contains(number));
        numbers << number;
    }
    QList<int> left;
    for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name)) {
        if (const int number = numberIn(folder + u'/' + name); foreign.contains(number))
            left << number;
    }
    std::ranges::sort(left);
    EXPECT_EQ(left, foreign);
}

TEST_F(Naming, FilesCanTradeNames)
{
    for (const int number : {1, 2, 3})
        scan(capture(number));
    const auto nameOf = [&](qsizetype index) { return PageName{row(index)->filePath, row(index)->nameRule}; };
    ASSERT_TRUE(store->renameImageModels({{row(0), nameOf(1)}, {row(1), nameOf(2)}, {row(2), nameOf(0)}}));
    EXPECT_EQ(onDisk(), "image00001=3 image00002=1 image00003=2");

    EXPECT_FALSE(store->renameImageModle(row(0), "image00001.jpg"));
    EXPECT_FALSE(store->renameImageModle(row(0), "../outside.jpg"));
    EXPECT_EQ(listed(), "image00002=1 image00003=2 image00001=3");
}

TEST_F(Naming, ImportedFilesAreCopiedIntoTheSeriesAndAFailedCopyInsertsNothing)
{
    for (const int number : {1, 2})
        scan(capture(number));
    const QString outside = QDir::homePath() + "/outside.jpg";
    makeFile(outside, numberedJpeg(7));
    bool done = false;
    const QString cut = QDir::homePath() + "/cut.jpg";
    makeFile(cut, numberedJpeg(8).chopped(20));
    store->insertLocalImages({outside, "/no/such.jpg", cut, row(1)->filePath}, 0, false, store.get(), {},
                             [&] { done = true; });
    ASSERT_TRUE(waitUntil([&] { return done; }));
    EXPECT_EQ(listed(), "image00001=7 image00002=2 image00003=1 image00004=2");
    EXPECT_EQ(onDisk(), listed());
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].contains("such.jpg") && warnings[0].contains("cut.jpg")) << warnings[0].toStdString();
}

// A run that ended during an insert, as at a quit or a restart, leaves the copies that it had staged hidden in the
// folder, and a start whose journal names no page there does not look into it: the next insert into the folder takes
// them away, so that they do not pile up beside the pages, where a copy of the folder would carry them along.
TEST_F(Naming, AnInsertRemovesTheCopiesThatAnEndedRunStagedInItsFolder)
{
    scan(capture(1));
    const QString stale = folder + "/.skrim-tmp-999999999-1.jpg"; // Of a process that has ended.
    makeFile(stale, numberedJpeg(7));
    const QString outside = QDir::homePath() + "/outside.jpg";
    makeFile(outside, numberedJpeg(8));
    bool done = false;
    store->insertLocalImages({outside}, 0, false, store.get(), {}, [&] { done = true; });
    ASSERT_TRUE(waitUntil([&] { return done; }));
    EXPECT_EQ(listed(), "image00001=8 image00002=1");
    EXPECT_EQ(QDir(folder).entryList({".skrim-tmp*"}, QDir::Files | QDir::Hidden), QStringList());
}

TEST_F(Naming, AnImportTakesOnlyReadableJpegFilesAndSaysHowManyItLeftOutAndWhy)
{
    const QByteArray page = numberedJpeg(1);
    // A camera's preview picture in the header, as a JFIF extension, ends as a page does, before the page's scans.
    const QByteArray preview = QByteArray("JFXX\0\x10", 6) + numberedJpeg(2, {8, 6});
    const qsizetype length = preview.size() + 2;
    const QByteArray withPreview =
        QByteArray(page).insert(2, "\xFF\xE0" + QByteArray(1, char(length >> 8)) + char(length & 0xFF) + preview);
    const std::pair<const char*, QByteArray> files[] = {{"good.jpg", page},
                                                        {"also good.JPEG", page},
                                                        {"previewed.jpg", withPreview},
                                                        // As phones put a moving picture behind the photograph.
                                                        {"with a video.jpg", page + QByteArray(200 * 1024, '\x20')},
                                                        {"cut.jpg", page.chopped(20)},
                                                        {"cut after its preview.jpg", withPreview.chopped(20)},
                                                        {"header only.jpg", page.left(200)},
                                                        {"notes.jpg", "not a picture"},
                                                        {"picture.png", page},
                                                        {"notes.txt", "text"},
                                                        {".being-written.jpg", page.left(10)}};
    for (const auto& [name, bytes] : files)
        makeFile(folder + u'/' + name, bytes);
    // Neither blocks the import nor fills its memory.
    ASSERT_TRUE(QFile::link("/dev/zero", folder + "/zero.jpg"));
    QFile huge(folder + "/huge.jpg"); // Sparse: it takes no room on the disk.
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.write(page) && huge.resize(kMaxReadBytes + 1));
    huge.close();
    bool done = false;
    store->importFolder(folder, store.get(), {}, [&] { done = true; });
    ASSERT_TRUE(waitUntil([&] { return done; }));
    EXPECT_EQ(listed(), "also good=1 good=1 previewed=1 with a video=1");
    QStringList expected{"Files imported: 4. Files left out: 8."};
    for (const auto& [name, reason] : {std::pair{"cut after its preview.jpg", "damaged or incomplete"},
                                       {"cut.jpg", "damaged or incomplete"},
                                       {"header only.jpg", "damaged or incomplete"},
                                       {"huge.jpg", "too large"},
                                       {"notes.jpg", "not a picture"},
                                       {"notes.txt", "not a JPEG picture"},
                                       {"picture.png", "not a JPEG picture"},
                                       {"zero.jpg", "not a picture"}})
        expected << leftToRight(name) + ": " + reason;
    expected << "Only JPEG files can be imported.";
    EXPECT_EQ(warnings, QStringList(expected.join(u'\n')));

    warnings.clear();
    ASSERT_TRUE(QDir(folder).removeRecursively());
    makeFile(folder + "/good.jpg", page);
    done = false;
    store->importFolder(folder, store.get(), {}, [&] { done = true; });
    ASSERT_TRUE(waitUntil([&] { return done; }));
    EXPECT_EQ(warnings, QStringList()) << "nothing was left out";

    // They were left out without a word, so that the notice counted fewer files than the folder held.
    ASSERT_EQ(mkfifo(qPrintable(folder + "/pipe.jpg"), 0600), 0);
    ASSERT_EQ(mkfifo(qPrintable(folder + "/pipe.txt"), 0600), 0);
    ASSERT_TRUE(QFile::link(folder + "/gone.jpg", folder + "/broken link.jpg"));
    done = false;
    store->importFolder(folder, store.get(), {}, [&] { done = true; });
    ASSERT_TRUE(waitUntil([&] { return done; }));
    EXPECT_EQ(listed(), "good=1");
    const QStringList notice{"Files imported: 1. Files left out: 3.",
                             leftToRight("broken link.jpg") + ": not a picture",
                             leftToRight("pipe.jpg") + ": not a picture",
                             leftToRight("pipe.txt") + ": not a JPEG picture", "Only JPEG files can be imported."};
    EXPECT_EQ(warnings, QStringList(notice.join(u'\n')));
}

/// Takes from this thread, while it lives, root's right to read any file, so that a file's mode holds for it as for any
/// user: the tests run as root.
class WithoutRightToReadAll {
public:
    WithoutRightToReadAll()
    {
        EXPECT_EQ(syscall(SYS_capget, &header_, held_), 0);
        __user_cap_data_struct without[2] = {held_[0], held_[1]};
        for (const int right : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
            without[right / 32].effective &= ~(1U << (right % 32));
        EXPECT_EQ(syscall(SYS_capset, &header_, without), 0);
    }
    ~WithoutRightToReadAll() { EXPECT_EQ(syscall(SYS_capset, &header_, held_), 0); }

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct held_[2]{};
};

// Pictures of 12 bits a sample, coded without loss or in hierarchical frames were taken, and then failed wherever the
// page was shown, processed or exported: what is taken must decode. A phone's photograph or a JPEG 2000 under a JPEG
// file's name was said to be no picture at all.
TEST_F(Naming, APictureThatCannotBeReadIsLeftOutWithItsReason)
{
    const QString pictures = SKRIM_SOURCE_DIR "/tests/resources/pictures/";
    for (const auto& [name, reason] : {std::pair{"12-bit.jpg", "a kind of JPEG that cannot be read"},
                                       {"lossless.jpg", "a kind of JPEG that cannot be read"},
                                       {"hierarchical.jpg", "a kind of JPEG that cannot be read"},
                                       {"phone-photo.jpg", "not a JPEG picture"},
                                       {"jpeg-2000.jpg", "not a JPEG picture"},
                                       {"arithmetic.jpg", ""},
                                       {"progressive.jpg", ""}}) {
        EXPECT_EQ(describeImportFault(importFaultOf(pictures + name)), QString(reason)) << name;
        if (QString(reason) != "not a JPEG picture") {
            EXPECT_EQ(loadImage(pictures + name).isNull(), !QString(reason).isEmpty()) << name;
        }
    }
    // 100 × 100 pixels whose frame announces 14000 × 14000, within every limit: the rest could only be made up.
    QImage small(100, 100, QImage::Format_RGB32);
    small.fill(Qt::white);
    const QString shortPicture = folder + "/short.jpg";
    QByteArray bytes = encodeJpeg(small);
    bytes.replace(bytes.indexOf("\xFF\xC0") + 5, 4, QByteArray("\x36\xB0\x36\xB0", 4));
    makeFile(shortPicture, bytes);
    EXPECT_EQ(describeImportFault(importFaultOf(shortPicture)), "damaged or incomplete");
    EXPECT_TRUE(loadImage(shortPicture).isNull());
}

// It was called "not a picture", which sent the user looking at the file instead of its rights.
TEST_F(Naming, AFileThatTheUserMayNotReadIsSaidToBeSo)
{
    const QString locked = folder + "/locked.jpg";
    makeFile(locked, numberedJpeg(1));
    ASSERT_EQ(chmod(qPrintable(locked), 0), 0);
    const WithoutRightToReadAll asAnyUser;
    EXPECT_EQ(describeImportFault(importFaultOf(locked)), "you are not allowed to read it");
    ASSERT_EQ(chmod(qPrintable(locked), 0600), 0);
    EXPECT_EQ(importFaultOf(locked), ImportFault::None);
}

// The list was emptied and showed no pages, as if the folder held none.
TEST_F(Naming, AFolderThatCannotBeReadIsSaidToBeSo)
{
    scan(capture(1));
    // Gone since it was chosen, and a file in its place, which the target folder cannot be made again over.
    const QString gone = folder + "/gone";
    makeFile(gone, "not a folder");
    bool done = false;
    store->importFolder(gone, store.get(), {}, [&] { done = true; });
    ASSERT_TRUE(waitUntil([&] { return done; }));
    EXPECT_EQ(warnings, QStringList("The folder " + leftToRight(gone) +
                                    " cannot be read. Check that it is still there and that you may read it."));

    const QString locked = folder + "/locked";
    makeFile(locked + "/a.jpg", numberedJpeg(1));
    ASSERT_EQ(chmod(qPrintable(locked), 0), 0);
    const auto unlock = qScopeGuard([&] { chmod(qPrintable(locked), 0700); });
    const WithoutRightToReadAll asAnyUser;
    EXPECT_FALSE(readDirectoryAtPath(locked).listing);
    EXPECT_TRUE(readDirectoryAtPath(folder).listing) << "the folder that holds it can be read";
}

// A page named in Latin-1, as older systems and archives name them: the listing of the folder passed over it, so that
// it was left out without a word.
TEST_F(Naming, AnImportNamesTheFilesWhoseNamesItCannotRead)
{
    const QByteArray page = numberedJpeg(1);
    makeFile(folder + "/good.jpg", page);
    const QByteArray latin = QFile::encodeName(folder) + "/caf\xE9.jpg";
    const auto removeLatin = qScopeGuard([&] { ::unlink(latin.constData()); });
    const UniqueFd latinFile(::open(latin.constData(), O_WRONLY | O_CREAT, 0600));
    ASSERT_TRUE(latinFile && ::write(latinFile.get(), page.constData(), page.size()) == page.size());
    bool done = false;
    store->importFolder(folder, store.get(), {}, [&] { done = true; });
    ASSERT_TRUE(waitUntil([&] { return done; }));
    EXPECT_EQ(listed(), "good=1");
    EXPECT_EQ(warnings, QStringList("Files imported: 1. Files left out: 1.\n" + leftToRight("caf\uFFFD.jpg") +
                                    ": its name cannot be read"));
}

// A folder named in Latin-1 comes through with a replacement character, a name that no folder there has: importing
// it made a second folder of that name beside it, without a word, and the next pages went there; so did those of an
// image folder named so. It cannot be read, the user is told, and nothing is made beside it.
TEST_F(Naming, AFolderWhoseNameIsNotUtf8IsNotMadeASecondTime)
{
    const QByteArray latin = QFile::encodeName(folder) + "/caf\xE9";
    const auto removeLatin = qScopeGuard([&] { std::filesystem::remove_all(latin.constData()); });
    ASSERT_EQ(::mkdir(latin.constData(), 0700), 0);
    const QString shown = QFile::decodeName(latin);
    const auto folders = [&] { return QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot); };
    const QStringList before = folders();

    bool done = false;
    store->importFolder(shown, store.get(), {}, [&] { done = true; });
    ASSERT_TRUE(waitUntil([&] { return done; }));
    EXPECT_EQ(warnings, QStringList("The folder " + leftToRight(shown) +
                                    " cannot be read. Check that it is still there and that you may read it."));
    EXPECT_EQ(folders(), before);
    const ImageModelPtr page = scan(capture(1));
    EXPECT_EQ(page->state, PageState::Written);
    EXPECT_TRUE(page->filePath.startsWith(QDir::home().absoluteFilePath(userDirectory()) + u'/'))
        << page->filePath.toStdString();

    warnings.clear();
    setObject(shown + "/images", kUserDirectoryKey);
    store->targetFolder().setUserSelectedDirectory({});
    EXPECT_EQ(scan(capture(2))->state, PageState::Failed);
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].contains(qt_error_string(EILSEQ))) << warnings[0].toStdString();
    EXPECT_EQ(folders(), before);
}

// A newline in a name broke the notice's line there, so that the rest of the name stood as a line of its own.
TEST_F(Naming, ANameWithANewlineStaysOnItsOwnLineInTheNotice)
{
    makeFile(folder + "/good.jpg", numberedJpeg(1));
    makeFile(folder + "/notes\nfor\r\tme\u2028.txt", "notes");
    bool done = false;
    store->importFolder(folder, store.get(), {}, [&] { done = true; });
    ASSERT_TRUE(waitUntil([&] { return done; }));
    EXPECT_EQ(warnings, QStringList("Files imported: 1. Files left out: 1.\n" +
                                    leftToRight("notes\u21B5for\u21B5\uFFFDme\u21B5.txt") +
                                    ": not a JPEG picture\nOnly JPEG files can be imported."));
}

// A pipe under a video's name: reading its facts waited for a writer, and so did every import after it.
TEST_F(Naming, AChosenVideoThatIsAPipeDoesNotHoldUpTheImport)
{
    SKAppTypeFeatures::forceOn({AppFeature::FilesInsteadOfFolders});
    const auto usualFeatures = qScopeGuard([] { SKAppTypeFeatures::forceOn({}); });
    makeFile(folder + "/good.jpg", numberedJpeg(1));
    const QByteArray pipe = QFile::encodeName(folder + "/pipe.mp4");
    ASSERT_EQ(mkfifo(pipe.constData(), 0600), 0);
    // Lets a reader that waits go, so that the store can end.
    const auto releasePipe = qScopeGuard([&] { UniqueFd(::open(pipe.constData(), O_WRONLY | O_NONBLOCK)); });
    bool done = false;
    store->importFiles({folder + "/pipe.mp4", folder + "/good.jpg"}, store.get(), {}, [&] { done = true; });
    ASSERT_TRUE(waitUntil([&] { return done; }));
    EXPECT_EQ(listed(), "pipe=-1 good=1") << "listed as any video that cannot be read";
}

// A video's size was that of the track that a player would choose, not that of its last video track. A cover picture,
// which the file keeps as a track of its own, is no video track. Of a video in the older MPEG-4 coding, whose size only
// its stream says, the size was 0 x 0.
TEST_F(Naming, AVideoHasTheSizeOfItsLastVideoTrackAndNotOfItsCover)
{
    const QString twoTracks = folder + "/two tracks.mp4";
    const QString withCover = folder + "/with cover.mp4";
    const QString older = folder + "/older coding.mp4";
    const auto ffmpeg = [](const QStringList& arguments) {
        QProcess tool;
        tool.start("ffmpeg", QStringList{"-v", "error", "-y"} + arguments);
        return tool.waitForFinished(60'000) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    };
    ASSERT_TRUE(ffmpeg({"-f", "lavfi", "-i", "color=red:size=64x48:d=0.2", "-f", "lavfi", "-i",
                        "color=blue:size=32x16:d=0.2", "-map", "0", "-map", "1", "-c:v", "libx264", twoTracks}));
    ASSERT_TRUE(ffmpeg({"-f", "lavfi", "-i", "color=green:size=16x8", "-frames:v", "1", folder + "/cover.jpg"}));
    ASSERT_TRUE(ffmpeg({"-i", twoTracks, "-i", folder + "/cover.jpg", "-map", "0", "-map", "1", "-c", "copy",
                        "-disposition:v:2", "attached_pic", withCover}));
    ASSERT_TRUE(ffmpeg({"-f", "lavfi", "-i", "color=red:size=64x48:d=0.2", "-c:v", "mpeg4", older}));
    for (const auto& [path, size] :
         {std::pair{twoTracks, QSize(32, 16)}, {withCover, QSize(32, 16)}, {older, {64, 48}}}) {
        SCOPED_TRACE(path.toStdString());
        const ImageModelPtr video = SKImageModel::initWithPath(path);
        EXPECT_EQ(video->documentType, DocumentType::Mpeg4);
        EXPECT_EQ(QSize(video->pixelWidth, video->pixelHeight), size);
    }
}

// Through a link to its folder a listed file has a path of its own: it was listed again, so that it went twice into
// every export, and its second row lost its file when the first was deleted.
TEST_F(Naming, AChosenFileIsListedOnceThoughALinkLeadsToItAgain)
{
    SKAppTypeFeatures::forceOn({AppFeature::FilesInsteadOfFolders});
    const auto usualFeatures = qScopeGuard([] { SKAppTypeFeatures::forceOn({}); });
    makeFile(folder + "/real/a.jpg", numberedJpeg(1));
    makeFile(folder + "/real/b.jpg", numberedJpeg(2));
    ASSERT_TRUE(QFile::link(folder + "/real", folder + "/link"));
    for (const QStringList& chosen : {QStringList{folder + "/real/a.jpg"},
                                      {folder + "/link/a.jpg", folder + "/link/b.jpg", folder + "/real/b.jpg"}}) {
        bool done = false;
        store->importFiles(chosen, store.get(), {}, [&] { done = true; });
        ASSERT_TRUE(waitUntil([&] { return done; }));
    }
    EXPECT_EQ(listed(), "a=1 b=2");
}

// The start of a page, then zeros up to the largest file that is read, or a file that grows while it is read: its
// header was looked through to the end for the start of the picture, a byte at a time, 17 s for each of these. A header
// of many segments, as a long history of edits leaves in a photograph, is still read up to its picture.
TEST_F(Naming, AnImportLooksForThePictureOnlyAsFarAsAHeaderMayBePadded)
{
    const QByteArray page = numberedJpeg(1);
    QStringList expected{"Files imported: 2. Files left out: 8."};
    for (int number = 1; number <= 8; ++number) {
        const QString name = QStringLiteral("endless %1.jpg").arg(number);
        QFile endless(folder + u'/' + name); // Sparse: it takes no room on the disk.
        ASSERT_TRUE(endless.open(QIODevice::WriteOnly) && endless.write(page.left(page.indexOf("\xFF\xDA"))) &&
                    endless.resize(kMaxReadBytes));
        expected << leftToRight(name) + ": damaged or incomplete";
    }
    const QByteArray history = "\xFF\xE1\xFF\xFF" + QByteArray(0xFFFF - 2, 'x');
    makeFile(folder + "/edited.jpg", QByteArray(page).insert(2, history.repeated(600)));
    makeFile(folder + "/good.jpg", page);
    bool done = false;
    store->importFolder(folder, store.get(), {}, [&] { done = true; });
    ASSERT_TRUE(waitUntil([&] { return done; }));
    EXPECT_EQ(listed(), "edited=1 good=1");
    EXPECT_EQ(warnings, QStringList(expected.join(u'\n')));
}

TEST_F(Naming, AnImportedFolderIsInNaturalOrderAndKeepsAPageCapturedMeanwhile)
{
    for (const char* name :
         {"b10.jpg", "b9.JPG", "a2.jpeg", "10.jpg", "9.jpg", "x10 z.jpg", "x9 z.jpg", "no.Jpg", "no.mp4"})
        makeFile(folder + u'/' + name, numberedJpeg(1));
    bool done = false;
    store->importFolder(folder, store.get(), {}, [&] { done = true; });
    scan(capture(2));
    ASSERT_TRUE(waitUntil([&] { return done; }));
    EXPECT_EQ(listed(), "x9 z=1 x10 z=1 9=1 10=1 a2=1 b9=1 b10=1 image00001=2");
}

// Blank pages, a page scanned twice on purpose, copies of one form: one picture under many names is as many pages. So
// are copies of one of our own spreads, which all carry its identity; each left half is linked to the right half of
// its number, in whatever order the disk lists them (a memory disk lists the newest first).
TEST_F(Naming, CopiesOfOnePictureAreEachImported)
{
    scan(spread(5));
    const QString copies = folder + "/copies";
    ASSERT_TRUE(QDir().mkpath(copies));
    constexpr int kCopies = 4;
    for (int copy = 1; copy <= kCopies; ++copy) {
        ASSERT_TRUE(QFile::copy(row(0)->filePath, formatText("%@/left %d.jpg", copies, copy)));
        ASSERT_TRUE(QFile::copy(row(1)->filePath, formatText("%@/right %d.jpg", copies, copy)));
    }
    const QByteArray blank = numberedJpeg(9);
    for (int number = 1; number <= 200; ++number)
        makeFile(copies + QStringLiteral("/blank %1.jpg").arg(number, 3, 10, QChar(u'0')), blank);

    bool done = false;
    store->importFolder(copies, store.get(), {}, [&] { done = true; });
    ASSERT_TRUE(waitUntil([&] { return done; }));
    EXPECT_EQ(warnings, QStringList());
    ASSERT_EQ(store->imageList().size(), 200 + 2 * kCopies);
    QHash<QString, ImageModelPtr> byName;
    for (const ImageModelPtr& entry : store->imageList().entries())
        byName.insert(entry->imageName(), entry);
    EXPECT_EQ(byName.size(), 200 + 2 * kCopies);
    EXPECT_EQ(numberIn(byName.value("blank 200")->filePath), 9);
    for (int copy = 1; copy <= kCopies; ++copy) {
        const ImageModelPtr left = byName.value(formatText("left %d", copy));
        ASSERT_TRUE(left && left->right()) << copy;
        EXPECT_EQ(left->right()->left(), left);
        EXPECT_EQ(left->right()->imageName(), formatText("right %d", copy));
    }
}

// As when a folder is chosen on the scanning screen and, back on the file list, another one before the first has been
// read: the list is the folder chosen last, without the pictures of the first.
TEST_F(Naming, AFolderChosenWhileAnotherIsBeingReadIsTheListAlone)
{
    const QString first = folder + "/first";
    const QString second = folder + "/second";
    makeFile(first + "/a.jpg", numberedJpeg(1));
    makeFile(first + "/notes.txt", "text");
    makeFile(second + "/b.jpg", numberedJpeg(2));
    int done = 0;
    store->importFolder(first, store.get(), {}, [&] { ++done; });
    store->importFolder(second, store.get(), {}, [&] { ++done; });
    ASSERT_TRUE(waitUntil([&] { return done == 2; }));
    EXPECT_EQ(listed(), "b=2");
    EXPECT_EQ(store->targetFolder().current(), second);
    EXPECT_EQ(warnings, QStringList()) << "nothing is told of a folder that is no longer chosen";
}

// The folder that pages are written into is imported, and a page that was being processed is written just before the
// folder is read: it is listed already. Where the folder was chosen through a link to it, the page was listed again by
// the other path, one file in two rows.
TEST_F(Naming, APageWrittenWhileItsFolderIsReadIsListedOnceByWhicheverPathTheFolderWasChosen)
{
    const QString link = folder + " link";
    ASSERT_TRUE(QFile::link(folder, link));
    const auto removeLink = qScopeGuard([&] { QFile::remove(link); });
    QStringList ways{folder, folder + u'/', folder + "/sub/..", link, link + u'/'};
    // The folder mounted a second time: only where mounting is allowed.
    const QString bound = folder + " bound";
    ASSERT_TRUE(QDir().mkpath(bound));
    if (::mount(qPrintable(folder), qPrintable(bound), nullptr, MS_BIND, nullptr) == 0)
        ways << bound;
    const auto unmount = qScopeGuard([&] {
        ::umount2(qPrintable(bound), MNT_DETACH);
        QDir().rmdir(bound);
    });
    const QString stale = "/.skrim-tmp-999999999-1.jpg"; // Of a process that has ended: the import removes it.
    for (const QString& chosen : std::as_const(ways)) {
        SCOPED_TRACE(chosen.toStdString());
        store->imageList().setEntries({});
        ASSERT_TRUE(emptyFolder(folder) && QDir().mkpath(folder + "/sub"));
        store->targetFolder().setUserSelectedDirectory(folder);
        scan(capture(1));
        makeFile(folder + stale, "left over");

        // The import is asked for as the page is about to get its name, and reads the folder once it has.
        bool isAsked = false;
        bool isImported = false;
        setFileFaultHook([&](FileOperation operation, const QString& path) {
            if (operation == FileOperation::Rename && path == folder + "/image00002.jpg" &&
                !std::exchange(isAsked, true))
                store->importFolder(chosen, store.get(), {}, [&] { isImported = true; });
            for (int wait = 0; operation == FileOperation::Remove && path.endsWith(stale) && wait < 5000; ++wait) {
                if (QFileInfo::exists(folder + "/image00002.jpg"))
                    break;
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            return 0;
        });
        const auto noHook = qScopeGuard([] { setFileFaultHook({}); });
        queue(capture(2));
        ASSERT_TRUE(waitUntil([&] { return isImported; }));
        waitUntilIdle(*store);
        EXPECT_EQ(listed(), "image00001=1 image00002=2");
        EXPECT_FALSE(QFileInfo::exists(folder + stale)) << "the folder was read before the page was written";
    }
}

// A name is free where no entry holds it, or only an entry that gives it up, and no file holds it, unless a finished
// entry that gives it up does: an unfinished one has not written it. The first names are looked for along the entries
// and the later ones in sets of them, so each case is asked first among the first names and then behind ten others.
TEST_F(Naming, AFreeNameIsHeldByNoEntryThatKeepsItNorByAFileThatStays)
{
    const auto pathOf = [&](int number) { return formatText("%@/image%05d.jpg", folder, number); };
    for (const int before : {0, 10}) {
        SCOPED_TRACE(before);
        ASSERT_TRUE(QDir(folder).removeRecursively() && QDir().mkpath(folder));
        const auto entryAt = [&](int number, PageState state = PageState::Written) {
            auto entry = std::make_shared<SKImageModel>();
            entry->setFilePath(pathOf(before + number));
            entry->state = state;
            return entry;
        };
        ImageModels list;
        for (int number = 1 - before; number <= 0; ++number)
            list << entryAt(number);
        // 1 and 3 kept; 2 given up, its file too; 4 given up before it was made, onto a file of someone else's; 5 kept
        // with its file; 6 given up before it was made; 7 a file alone.
        const ImageModels moving{entryAt(2), entryAt(4, PageState::Waiting), entryAt(6, PageState::Waiting)};
        list << entryAt(1) << moving[0] << entryAt(3) << moving[1] << entryAt(5) << moving[2];
        for (const int number : {2, 4, 5, 7})
            makeFile(pathOf(before + number), "held");
        QList<int> numbers;
        for (const PageName& name : PageNaming(list, folder).freeNames({}, 3, moving))
            numbers << QFileInfo(name.path).completeBaseName().sliced(5).toInt() - before;
        EXPECT_EQ(numbers, (QList{2, 6, 8}));
    }
}

} // namespace
} // namespace skrim::test
