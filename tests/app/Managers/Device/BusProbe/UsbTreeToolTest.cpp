// skrim-usb-tree as a user runs it: on the simulated scanner, and on descriptor files.

#include "platform/Installation.h"
#include "tests/support/QtSupport.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Simulator.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <sys/stat.h>

#include <gtest/gtest.h>

namespace skrim::test {
namespace {

struct ToolRun {
    int exitCode = -1;
    QString output;
    QString errors;
};

ToolRun runTool(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment = {})
{
    QProcess process;
    process.setProcessEnvironment(environment.isEmpty() ? QProcessEnvironment::systemEnvironment() : environment);
    process.start(programPath(program), arguments);
    EXPECT_TRUE(process.waitForFinished(60'000));
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

QString write(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes)
{
    QFile file(folder.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
}

/// The lines of the tree under the line that contains `title`, until the next line as little indented as it.
QStringList linesUnder(const QString& tree, const QString& title)
{
    const QStringList lines = tree.split('\n');
    QStringList found;
    for (qsizetype index = 0; index < lines.size(); ++index) {
        if (!lines[index].contains(title))
            continue;
        const qsizetype indent = lines[index].indexOf(QRegularExpression("\\S"));
        for (++index; index < lines.size() && lines[index].indexOf(QRegularExpression("\\S")) > indent; ++index)
            found << lines[index].trimmed();
        break;
    }
    return found;
}

TEST(UsbTreeTool, printsTheSimulatedScannersTree)
{
    Simulator simulator({.scene = "empty"});
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("SKRIM_SIM_DIR", simulator.folder());
    const ToolRun tree = runTool("skrim-sim-usb-tree", {}, environment);
    ASSERT_EQ(tree.exitCode, 0) << qPrintable(tree.errors);
    EXPECT_TRUE(tree.output.startsWith("High Speed device @ ")) << qPrintable(tree.output);
    EXPECT_TRUE(tree.output.contains("Miscellaneous/Common Class device: \"Simulated scanner\""));
    EXPECT_TRUE(tree.output.contains("Device VendorID/ProductID:   0x04FC/0x6333   (Sunplus Technology Co., Ltd)"));
    EXPECT_TRUE(tree.output.contains("Interface #0 - Video/Control"));
    EXPECT_TRUE(linesUnder(tree.output, "VDC (Control) Input Terminal").contains("Terminal ID   1"));
    EXPECT_TRUE(linesUnder(tree.output, "VDC (Control) Processing Unit").contains("Unit ID:   5"));
    EXPECT_TRUE(
        linesUnder(tree.output, "Interface #3 - Audio/Streaming (#1)").contains("Sample Frequency:   48000 Hz"));
}

TEST(UsbTreeTool, decodesDescriptorFiles)
{
    const QTemporaryDir folder;
    const QByteArray device("\x12\x01\x00\x02\xEF\x02\x01\x40\x6D\x04\x25\x08\x12\x00\x00\x00\x02\x01", 18);
    const QByteArray configuration("\x09\x02\x1B\x00\x01\x01\x00\x80\xFA"
                                   "\x09\x04\x00\x00\x00\x0E\x01\x00\x00"
                                   "\x09\x24\x03\x05\x01\x01\x00\x02\x00",
                                   27);
    const QString devicePath = write(folder, "device.bin", device);
    const QString configurationPath = write(folder, "configuration.bin", configuration);

    const ToolRun given = runTool("skrim-usb-tree", {"--device", devicePath, "--config", configurationPath});
    ASSERT_EQ(given.exitCode, 0) << qPrintable(given.errors);
    EXPECT_TRUE(given.output.contains("0x046D/0x0825   (Logitech, Inc.)")) << qPrintable(given.output);
    EXPECT_TRUE(linesUnder(given.output, "VDC (Control) Output Terminal").contains("Terminal ID:   5"));

    // A dump that begins with the device descriptor gives both; without one, the plain camera stands in.
    const ToolRun joined = runTool("skrim-usb-tree", {"--config", write(folder, "joined.bin", device + configuration)});
    EXPECT_EQ(joined.output, given.output);
    const ToolRun plain = runTool("skrim-usb-tree", {"--config", configurationPath});
    EXPECT_TRUE(plain.output.contains("0x0000/0x0000")) << qPrintable(plain.output);

    EXPECT_NE(runTool("skrim-usb-tree", {"--config", folder.filePath("missing.bin")}).exitCode, 0);
    EXPECT_NE(runTool("skrim-usb-tree", {"--device", devicePath}).exitCode, 0);
}

TEST(UsbTreeTool, survivesBytesThatLie)
{
    const QTemporaryDir folder;
    const QByteArray overlong("\x09\x02\xFF\xFF\x01\x01\x00\x80\xFA\x09\x04\x00\x00\x00\x0E\x01\x00\x00\x07\x24\x02",
                              21);
    const QByteArray lengthOne("\x09\x02\x0C\x00\x01\x01\x00\x80\xFA\x01\x02\x03", 12);
    for (const QByteArray& bytes : {overlong, lengthOne, QByteArray(), QByteArray(5000, '\x01')}) {
        const ToolRun tree = runTool("skrim-usb-tree", {"--config", write(folder, "lies.bin", bytes)});
        EXPECT_EQ(tree.exitCode, 0) << qPrintable(tree.errors);
    }
}

// A FIFO that nobody writes, an endless device and a file larger than any descriptor are refused by name at once.
TEST(UsbTreeTool, refusesWhatIsNoDescriptorFile)
{
    const QTemporaryDir folder;
    ASSERT_EQ(mkfifo(qPrintable(folder.filePath("fifo.bin")), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", folder.filePath("zero.bin")));
    const QString large = write(folder, "large.bin", QByteArray(18 + 0x10000, '\x01'));
    const QString configuration =
        write(folder, "configuration.bin", QByteArray("\x09\x02\x09\x00\x00\x01\x00\x80\xFA", 9));
    for (const QString& file : {folder.filePath("fifo.bin"), folder.filePath("zero.bin"), large}) {
        for (const QStringList& arguments :
             {QStringList{"--config", file}, {"--device", file, "--config", configuration}}) {
            const ToolRun tree = runTool("skrim-usb-tree", arguments);
            EXPECT_EQ(tree.exitCode, 1) << qPrintable(arguments.join(' '));
            EXPECT_TRUE(tree.errors.contains("cannot read " + file)) << qPrintable(tree.errors);
            EXPECT_TRUE(tree.output.isEmpty());
        }
    }
}

} // namespace
} // namespace skrim::test
