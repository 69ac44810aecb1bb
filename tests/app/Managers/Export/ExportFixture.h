#pragma once

#include "app/Common/Imaging/JpegCodec.h"
#include "app/Managers/FileManager/PageIdentity.h"
#include "tests/support/QtSupport.h"
#include "tests/support/Sandbox.h"

#include <QDir>
#include <QProcess>
#include <gmock/gmock.h>

#include <random>

namespace skrim::test {

/// Pages of one colour each, and other people's programs to read the exports back.
class ExportFixture : public testing::Test {
protected:
    ExportFixture() { QDir().mkpath(outFolder); }

    QString path(const QString& name) const { return QString::fromStdString(folder_.path()) + u'/' + name; }
    QStringList written() const { return QDir(outFolder).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    QString makePage(const QString& name, const QImage& image, const JpegMetadata& metadata = {}) const
    {
        makeFile(path(name), encodeJpeg(image, kDefaultJpegQuality, metadata));
        return path(name);
    }

    static QImage filled(QColor colour, QSize size = {120, 160})
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        return image;
    }

    /// A page that no encoder makes small, so that its scans are told apart.
    static QImage noise(QImage::Format format)
    {
        QImage noise(120, 160, format);
        std::generate_n(noise.bits(), noise.sizeInBytes(), std::mt19937(1));
        return noise;
    }

    QStringList redGreenBlue() const
    {
        return {makePage("a.jpg", filled(Qt::red)), makePage("b.jpg", filled(Qt::green)),
                makePage("c.jpg", filled(Qt::blue))};
    }

    static JpegMetadata scanned(int fileDpi, int measuredDpi)
    {
        return {.dpi = {fileDpi, fileDpi},
                .userComment = PageIdentity{"id", SKScannerImageType(0), measuredDpi}.toUserComment()};
    }

    /// What the program prints, with runs of white space as one blank.
    static std::string run(const QString& program, const QStringList& arguments, int expectedExit = 0)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, arguments);
        EXPECT_TRUE(process.waitForFinished(-1)) << program.toStdString();
        std::string output = process.readAll().simplified().toStdString();
        EXPECT_EQ(process.exitCode(), expectedExit) << output;
        return output;
    }

    /// One pixel per point.
    QImage renderPdf(const QString& pdf, int page = 1) const
    {
        run("pdftoppm", {"-r", "72", "-singlefile", "-f", QString::number(page), pdf, path("rendered")});
        return QImage(path("rendered.ppm"));
    }

    static bool looks(const QImage& image, QPoint at, QColor colour)
    {
        const QColor seen = image.pixelColor(at);
        return seen.isValid() && std::max({std::abs(seen.red() - colour.red()), std::abs(seen.green() - colour.green()),
                                           std::abs(seen.blue() - colour.blue())}) < 12;
    }

private:
    TempDir folder_;

protected:
    const QString outFolder = path("out");
};

} // namespace skrim::test
