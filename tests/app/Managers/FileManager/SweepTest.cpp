#include "app/Common/Foundation/AppFolders.h"
#include "app/Managers/FileManager/PageIdentity.h"
#include "tests/app/Managers/FileManager/Captures.h"
#include "tests/support/Sandbox.h"

#include <QDirIterator>
#include <QProcess>

namespace skrim::test {
namespace {

class Sweep : public StoreFixture, public testing::WithParamInterface<const char*> {
protected:
    /// The last word on each page. False once the scenario ends before the faulty operation.
    bool runScenario(int faultyOperation, QMap<int, char>& promises)
    {
        store.reset();
        EXPECT_TRUE(emptyFolder(folder) && emptyFolder(appHomeDirectory()));
        QProcess scenario;
        scenario.start(QString::fromStdString(buildDirectory() / "tests/store_scenario"),
                       {folder, GetParam(), QString::number(faultyOperation)});
        EXPECT_TRUE(scenario.waitForFinished(120'000));
        int operationCount = -1;
        for (const QByteArray& line : scenario.readAllStandardOutput().trimmed().split('\n')) {
            if (line.startsWith('='))
                operationCount = line.mid(1).toInt();
            else
                promises[line.mid(1).toInt()] = line.front();
        }
        EXPECT_TRUE(operationCount >= 0 || GetParam() == QString("kill"))
            << scenario.readAllStandardError().constData();
        return operationCount < 0 || operationCount > faultyOperation;
    }

    /// Each entry's file must hold the pixels of that entry's own still.
    QList<int> listedNumbers()
    {
        QList<int> numbers;
        for (const ImageModelPtr& entry : store->imageList().entries()) {
            numbers << numberIn(entry->filePath);
            EXPECT_EQ(numbers.back(), numberIn(entry->originalImagePath) + entry->isRightHalf())
                << listed().toStdString();
            EXPECT_EQ(PageIdentity::ofFile(entry->filePath).value_or(PageIdentity()).UUID, entry->UUID);
        }
        return numbers;
    }
};

TEST_P(Sweep, AfterAFaultAtAnyFileOperationEveryPageIsThereOnce)
{
    int faultyOperation = 0;
    for (QMap<int, char> promises; !HasFailure() && runScenario(faultyOperation, promises); ++faultyOperation) {
        SCOPED_TRACE(faultyOperation);
        restart();
        store->targetFolder().setUserSelectedDirectory(folder);
        store->loadBeforeTask();
        waitUntilIdle(*store);
        scan(capture(20));

        const QList<int> numbers = listedNumbers();
        for (const auto& [number, promise] : promises.asKeyValueRange()) {
            EXPECT_GE(numbers.count(number), promise == '+' ? 1 : 0) << number << ": " << listed().toStdString();
            EXPECT_LE(numbers.count(number), promise == '-' ? 0 : 1) << number << ": " << listed().toStdString();
            EXPECT_LE((onDisk() + u' ').count(formatText("=%d ", number)), 1) << onDisk().toStdString();
        }
        if (promises.value(1) == '?' && promises.contains(7)) {
            EXPECT_EQ(numbers.count(1) + numbers.count(7), numbers.count(2) + numbers.count(8))
                << listed().toStdString();
        }
        for (const QString& place : {folder, appHomeDirectory()}) {
            QDirIterator files(place, {"*_temp", ".skrim-tmp*"}, QDir::Files | QDir::Hidden,
                               QDirIterator::Subdirectories);
            EXPECT_FALSE(files.hasNext()) << files.next().toStdString();
        }
        promises.clear();
    }
    EXPECT_GT(faultyOperation, 50);
}

INSTANTIATE_TEST_SUITE_P(Store, Sweep, testing::Values("kill", "fail", "full"),
                         [](const auto& fault) { return std::string(fault.param); });

} // namespace
} // namespace skrim::test
