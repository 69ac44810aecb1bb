#include "app/Common/Imaging/JpegCodec.h"
#include "app/Common/Imaging/JpegHeader.h"
#include "app/Managers/FileManager/PageIdentity.h"
#include "tests/app/Managers/FileManager/Captures.h"

#include <QColorSpace>
#include <QFile>
#include <QProcess>
#include <QtEndian>

#include <array>
#include <random>

namespace skrim::test {
namespace {

class Writer : public StoreFixture {
protected:
    bool save(const ImageModelPtr& entry, const PageSource& source)
    {
        std::optional<bool> saved;
        store->editing().saveModel(entry, source, store.get(), [&](const Status& status) { saved = bool(status); });
        return waitUntil([&] { return saved.has_value(); }) && *saved;
    }

    static QString exiftool(const QStringList& arguments)
    {
        QProcess tool;
        tool.start("exiftool", QStringList{"-s3", "-n"} + arguments);
        EXPECT_TRUE(tool.waitForFinished(60'000));
        return QString::fromUtf8(tool.readAllStandardOutput()).simplified();
    }
};

/// A noisy picture, as a scan is: a flat one would take the encoder's degenerate paths.
QImage noisyPicture(QSize size, QImage::Format format)
{
    QImage picture(size, QImage::Format_RGB32);
    std::mt19937 random(7);
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            row[x] = qRgb(int(random() % 256), (x * 4 + int(random() % 32)) % 256, (y * 5) % 256);
    }
    return picture.convertToFormat(format);
}

TEST_F(Writer, APageIsScaledToItsResolutionOnceAndOtherToolsReadItsRecord)
{
    const ImageModelPtr page = spread(1);
    page->resolution = 4000 * 3000;
    page->deviceOutputSize = {2000, 1500};
    page->experienceDPI = 100;
    page->DPIWidth = 300;
    page->DPIHeight = 200;
    page->imageColorMode = SKImageColorMode::Gray;
    scan(page);
    makeFile(page->filePath, {}); // Lost, and made again.
    restart();
    store->loadBeforeTask();
    waitUntilIdle(*store);
    ASSERT_TRUE(save(row(0), {.fromPath = true}));

    EXPECT_EQ(exiftool({"-ImageSize", "-XResolution", "-YResolution", "-ColorComponents", page->filePath}),
              "64 48 300 200 1");
    const auto identity = PageIdentity::fromUserComment(exiftool({"-UserComment", page->filePath}));
    ASSERT_TRUE(identity);
    EXPECT_EQ(identity->UUID, page->UUID);
    EXPECT_EQ(identity->type, SKScannerImageType::LeftPage);
    EXPECT_EQ(identity->experienceDPI, 200);
}

TEST_F(Writer, AScaleThatIsNotWholeRoundsUpAndACombinedSheetTakesTheDpiSetting)
{
    const ImageModelPtr page = capture(1);
    page->resolution = 4000 * 3000;
    page->deviceOutputSize = {3000, 2250};
    scan(page);
    // 32 x 24 times 4/3.
    EXPECT_EQ(exiftool({"-ImageSize", page->filePath}), "43 32");

    const ImageModelPtr front = side(2, true);
    front->experienceDPI = 50;
    scan(front);
    const auto identity = PageIdentity::fromUserComment(exiftool({"-UserComment", front->filePath}));
    ASSERT_TRUE(identity);
    EXPECT_EQ(identity->experienceDPI, front->DPIWidth);
}

// A grey photograph of a colour page is redrawn whole; a colour one goes from its decoder to its encoder in bands.
TEST_F(Writer, AnImportedPageKeepsItsExifItsDpiAndItsCreationDate)
{
    const struct {
        const char* name;
        QByteArray photo;
    } cases[] = {
        {"grey", numberedJpeg(3)},
        {"colour", encodeJpeg(noisyPicture({32, 24}, QImage::Format_RGB32))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder + "/photo-" + c.name + ".jpg";
        const QString plainComment = "01234567-89AB-CDEF-0123-456789ABCDEF_2";
        makeFile(path, c.photo);
        exiftool({"-overwrite_original", "-Make=Acme", "-Orientation=6", "-IFD0:XResolution=150",
                  "-IFD0:YResolution=150", "-UserComment=" + plainComment, path});
        const ImageModelPtr page = SKImageModel::initWithPath(path);
        EXPECT_EQ(page->UUID, plainComment.left(35));
        EXPECT_EQ(page->scannerImageType, SKScannerImageType::RightPage);

        const QDateTime created = page->creationDate = QDateTime({2020, 1, 2}, {3, 4});
        page->level = 0.4;
        ASSERT_TRUE(save(page, {.fromPath = true}));
        EXPECT_EQ(exiftool({"-Make", "-Orientation", "-XResolution", "-JPEGQualityEstimate", "-ImageSize", path}),
                  "Acme 6 150 63 32 24");
        EXPECT_EQ(page->level, 0);
        EXPECT_EQ(page->creationDate, created);
        EXPECT_EQ(SKImageModel::initWithPath(path)->UUID, plainComment.left(35));
    }
}

// A quality that is no number, as a journal's null reads back, is none: the page is written at the usual quality, not
// at the lowest (1, which left a page's pixels in blocks).
TEST_F(Writer, APageWhoseQualityIsNoNumberIsWrittenAtTheUsualQuality)
{
    scan(capture(1));
    QStringList estimates;
    for (const double level : {0.0, std::numeric_limits<double>::quiet_NaN()}) {
        makeFile(row(0)->filePath, encodeJpeg(noisyPicture({32, 24}, QImage::Format_RGB32)));
        row(0)->level = level;
        ASSERT_TRUE(save(row(0), {.fromPath = true}));
        estimates << exiftool({"-JPEGQualityEstimate", row(0)->filePath});
    }
    EXPECT_EQ(estimates.value(1), estimates.value(0));
}

/// A JPEG with an EXIF header of orientation 6 and 150 dpi in its main directory, whose EXIF directory holds this user
/// comment and a link to a GPS directory of `links` links to EXIF, GPS and interoperability directories, each of them
/// to itself.
QByteArray withSelfLinkedComment(const QByteArray& jpeg, const QString& comment, int links)
{
    QByteArray tiff("II*\0\x08\0\0\0", 8);
    const auto put = [&](quint32 value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            tiff += char(value >> (8 * i) & 0xFF);
    };
    const auto putEntry = [&](quint16 tag, quint16 type, quint32 count, quint32 value) {
        put(tag, 2);
        put(type, 2);
        put(count, 4);
        put(value, 4);
    };
    constexpr quint16 kShort = 3, kLong = 4, kRational = 5, kUndefined = 7, kExifLink = 0x8769, kGpsLink = 0x8825;
    const QByteArray text = QByteArray("ASCII\0\0\0", 8) + comment.toUtf8();
    constexpr quint32 kFractionsAt = 8 + 2 + 5 * 12 + 4, kExifAt = kFractionsAt + 16, kGpsAt = kExifAt + 2 + 2 * 12 + 4;
    const quint32 textAt = kGpsAt + 2 + quint32(links) * 12 + 4;
    put(5, 2);
    putEntry(0x0112, kShort, 1, 6); // The orientation.
    putEntry(282, kRational, 1, kFractionsAt);
    putEntry(283, kRational, 1, kFractionsAt + 8);
    putEntry(296, kShort, 1, 2); // In inches.
    putEntry(kExifLink, kLong, 1, kExifAt);
    put(0, 4);
    for (int fraction = 0; fraction < 2; ++fraction) {
        put(150, 4);
        put(1, 4);
    }
    put(2, 2);
    putEntry(0x9286, kUndefined, quint32(text.size()), textAt);
    putEntry(kGpsLink, kLong, 1, kGpsAt);
    put(0, 4);
    put(links, 2);
    constexpr std::array<quint16, 3> kLinks{kExifLink, kGpsLink, 0xA005};
    for (int link = 0; link < links; ++link)
        putEntry(kLinks[link % kLinks.size()], kLong, 1, kGpsAt);
    put(0, 4);
    tiff += text;
    const QByteArray body = QByteArray("Exif\0\0", 6) + tiff;
    return jpeg.left(2) + "\xFF\xE1" + char((body.size() + 2) >> 8) + char((body.size() + 2) & 0xFF) + body +
           jpeg.sliced(2);
}

// The EXIF library follows every link of a directory to another, also to itself, up to a bound of its own on the work:
// a page imported with a header of 60 KB of such links held the application's window for up to a second as it read the
// page's orientation and user comment. They are read, and its density, from the main directory and the EXIF directory
// that it links to, without following any other link.
TEST_F(Writer, AnImportedPageIsReadWithoutFollowingTheLinksOfItsExif)
{
    const QString path = folder + "/linked.jpg";
    const QString comment = "01234567-89AB-CDEF-0123-456789ABCDEF_2";
    makeFile(path, withSelfLinkedComment(numberedJpeg(3), comment, 5000));
    ASSERT_GT(QFileInfo(path).size(), 60'000);
    const double before = threadCpuMs();
    const ImageModelPtr page = SKImageModel::initWithPath(path);
    EXPECT_LT(threadCpuMs() - before, 200);
    EXPECT_EQ(page->UUID, comment.left(35));
    EXPECT_EQ(page->scannerImageType, SKScannerImageType::RightPage);
    EXPECT_EQ(page->orientation, 6);
    EXPECT_EQ(page->DPIWidth, 150);

    // Written again, it keeps what the camera wrote beside the links, each directory of them read once.
    ASSERT_TRUE(save(page, {.fromPath = true}));
    EXPECT_EQ(exiftool({"-Orientation", "-XResolution", path}), "6 150");
    EXPECT_EQ(SKImageModel::initWithPath(path)->UUID, comment.left(35));
}

// A crop, a cut or any other edit that hands over its pixels wrote the page without the profile of its file, so that
// an imported photograph's colours shifted in every reader that honours profiles, the exports among them.
TEST_F(Writer, AnEditedPictureKeepsThePagesColourProfileWhereItFitsThePixels)
{
    const QString path = folder + "/photo.jpg";
    QImage wide(32, 24, QImage::Format_RGB32);
    wide.fill(QColor(200, 80, 60));
    wide.setColorSpace(QColorSpace::SRgb);
    wide.convertToColorSpace(QColorSpace::ProPhotoRgb);
    ASSERT_TRUE(wide.save(path, "JPEG"));
    const QByteArray profile = readJpegHeader(path)->metadata.profileSegments;
    ASSERT_FALSE(profile.isEmpty());
    const ImageModelPtr page = SKImageModel::initWithPath(path);

    ASSERT_TRUE(save(page, {.image = loadImage(path).copy(0, 0, 16, 12)}));
    EXPECT_EQ(readJpegHeader(path)->size, QSize(16, 12));
    EXPECT_EQ(readJpegHeader(path)->metadata.profileSegments, profile);
    ASSERT_TRUE(save(page, {.image = loadImage(path).convertToFormat(QImage::Format_Grayscale8)}));
    EXPECT_EQ(readJpegHeader(path)->componentCount, 1);
    EXPECT_TRUE(readJpegHeader(path)->metadata.profileSegments.isEmpty()) << "a profile of colours on grey pixels";
}

// The editor's reset puts a front's old bytes back with a record that says it takes no back: the comment is another,
// and the pixels' bytes, the profile and a segment that is not ours stay as they were.
TEST_F(Writer, ANewCommentLeavesTheRestOfTheFileAsItWas)
{
    const QString path = folder + "/photo.jpg";
    QImage wide = noisyPicture({32, 24}, QImage::Format_RGB32);
    wide.setColorSpace(QColorSpace::SRgb);
    wide.convertToColorSpace(QColorSpace::ProPhotoRgb);
    ASSERT_TRUE(wide.save(path, "JPEG"));
    const ImageModelPtr page = SKImageModel::initWithPath(path);
    ASSERT_TRUE(save(page, {.fromPath = true}));
    QByteArray old = fileBytes(path);
    const QByteArray adobe = QByteArray::fromHex("ffee000e41646f626500640000000001");
    old.insert(old.indexOf("\xFF\xDB"), adobe);
    const JpegHeader before = *parseJpegHeader(old);

    const QByteArray renewed = withUserComment(old, "another");
    const std::optional<JpegHeader> after = parseJpegHeader(renewed);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->metadata.userComment, "another");
    EXPECT_EQ(after->metadata.profileSegments, before.metadata.profileSegments);
    EXPECT_EQ(after->metadata.dpi, before.metadata.dpi);
    EXPECT_EQ(renewed.count(adobe), 1);
    EXPECT_EQ(renewed.sliced(after->scanOffsetBytes), old.sliced(before.scanOffsetBytes));
    makeFile(path, renewed);
    makeFile(folder + "/old.jpg", old);
    EXPECT_EQ(exiftool({"-UserComment", path}), "another");
    EXPECT_EQ(loadImage(path), loadImage(folder + "/old.jpg"));
    EXPECT_TRUE(withUserComment("not a picture", "another").isEmpty());
}

// A grey page lost its grey profile whenever it was written again, so that its tones shifted.
TEST_F(Writer, AGreyPageKeepsItsGreyProfile)
{
    const QString path = folder + "/grey.jpg";
    ASSERT_TRUE(QFile::copy(SKRIM_SOURCE_DIR "/tests/resources/pictures/grey-profile.jpg", path));
    const QByteArray profile = readJpegHeader(path)->metadata.profileSegments;
    ASSERT_FALSE(profile.isEmpty());
    const ImageModelPtr page = SKImageModel::initWithPath(path);
    page->imageColorMode = SKImageColorMode::Gray;

    ASSERT_TRUE(save(page, {.fromPath = true}));
    EXPECT_EQ(readJpegHeader(path)->metadata.profileSegments, profile);
    ASSERT_TRUE(save(page, {.image = loadImage(path).copy(0, 0, 16, 12)}));
    EXPECT_EQ(readJpegHeader(path)->metadata.profileSegments, profile);
    page->imageColorMode = SKImageColorMode::Color;
    ASSERT_TRUE(save(page, {.fromPath = true}));
    EXPECT_EQ(readJpegHeader(path)->componentCount, 3);
    EXPECT_TRUE(readJpegHeader(path)->metadata.profileSegments.isEmpty()) << "a grey profile on colour pixels";
}

/// `profile` in segments of at most `pieceBytes` each, numbered in order, and put in the file in the order of `pieces`.
QByteArray profileSegments(const QByteArray& profile, qsizetype pieceBytes, const QList<int>& pieces)
{
    const qsizetype count = (profile.size() + pieceBytes - 1) / pieceBytes;
    QByteArray segments;
    for (const int piece : pieces) {
        const QByteArray body = QByteArray("ICC_PROFILE\0", 12) + char(piece + 1) + char(count) +
                                profile.mid(piece * pieceBytes, pieceBytes);
        segments += QByteArray("\xFF\xE2", 2) + char((body.size() + 2) >> 8) + char((body.size() + 2) & 0xFF) + body;
    }
    return segments;
}

// A profile may take several segments, which a reader puts in the order of their numbers: one whose segments stood in
// another order was dropped at a rewrite as if it were damaged, so that the page's colours shifted; and one whose
// missing segment was made up for by another one twice was kept, though what it held was no longer the profile.
TEST_F(Writer, AProfileOfSeveralSegmentsStaysWholeOrGoes)
{
    const QByteArray small = QColorSpace(QColorSpace::ProPhotoRgb).iccProfile();
    ASSERT_GT(small.size(), 360);
    ASSERT_LE(small.size(), 480);
    // A large profile says that it is as long as all that it holds.
    QByteArray large = small + QByteArray(300'000, '\0');
    qToBigEndian<quint32>(quint32(large.size()), large.data());
    const struct {
        const char* name;
        QByteArray segments;
        QByteArray kept; ///< The profile that the page keeps.
    } cases[] = {
        {"in order", profileSegments(small, 120, {0, 1, 2, 3}), small},
        {"in another order", profileSegments(small, 120, {2, 0, 3, 1}), small},
        {"one missing", profileSegments(small, 120, {0, 1, 3}), {}},
        {"one twice in its place", profileSegments(small, 120, {0, 1, 1, 3}), {}},
        {"large", profileSegments(large, 65'000, {0, 1, 2, 3, 4}), large},
        {"the last of a large one missing", profileSegments(large, 65'000, {0, 1, 2, 3}), {}},
    };
    const QString path = folder + "/photo.jpg";
    QImage pixels(64, 48, QImage::Format_RGB32);
    pixels.fill(QColor(200, 80, 60));
    for (const auto& [name, segments, kept] : cases) {
        makeFile(path, encodeJpeg(pixels, 0.9, {.profileSegments = segments}));
        ASSERT_EQ(readJpegHeader(path)->metadata.profileSegments, segments) << name;
        const ImageModelPtr page = SKImageModel::initWithPath(path);
        ASSERT_TRUE(save(page, {.fromPath = true})) << name;
        const JpegMetadata written = readJpegHeader(path)->metadata;
        EXPECT_EQ(written.profileSegments, kept.isEmpty() ? QByteArray() : segments) << name;
        EXPECT_TRUE(iccProfileFor(written, false) == kept) << name;
    }
}

TEST_F(Writer, TheQualitySettingGovernsOnlyAPageMadeFromItsWorkFile)
{
    // The encoder's quality is 100 times the square root of the fraction that the writer asks for.
    const struct {
        int setting;
        bool fromPath;
        int estimate;
    } cases[] = {
        {100, false, 92}, // the encoder's default, 0.85
        {70, false, 72},  // 70 % of 0.75
        {70, true, 87},   // 0.75 for the page's own file, whatever the setting
        {100, true, 87},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "setting " << c.setting << (c.fromPath ? ", from the page's file" : ""));
        SKApplication::sharedApplication().setCompressionQuality(c.setting);
        const ImageModelPtr page = scan(capture(1));
        if (c.fromPath) {
            ASSERT_TRUE(save(page, {.fromPath = true}));
        }
        EXPECT_EQ(exiftool({"-JPEGQualityEstimate", page->filePath}), QString::number(c.estimate));
        EXPECT_TRUE(store->deleteImageModel(page, false));
    }
}

// A page made from the service's file goes from its decoder to its encoder a band of rows at a time, where nothing
// changes its pixels on the way: it is the page that the whole decoded picture gives, pixel for pixel, with its
// identity record, and so is one that is grey in another kind of file than the page's, or scaled to its resolution.
TEST_F(Writer, APageFromItsWorkFileIsTheOneThatTheWholePictureGives)
{
    const struct {
        const char* name;
        QImage::Format file;
        SKImageColorMode mode;
        bool scaled;
    } cases[] = {
        {"colour", QImage::Format_RGB32, SKImageColorMode::Color, false},
        {"grey", QImage::Format_Grayscale8, SKImageColorMode::Gray, false},
        {"a grey page of a colour file", QImage::Format_RGB32, SKImageColorMode::Gray, false},
        {"a colour page of a grey file", QImage::Format_Grayscale8, SKImageColorMode::Color, false},
        {"scaled", QImage::Format_RGB32, SKImageColorMode::Color, true},
    };
    SKApplication::sharedApplication().setCompressionQuality(70);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ImageModelPtr page = capture(1);
        page->filePath = folder + "/page.jpg";
        page->imageColorMode = c.mode;
        if (c.scaled) {
            page->resolution = 4000 * 3000;
            page->deviceOutputSize = {3000, 2250};
        }
        makeFile(page->workPath, encodeJpeg(noisyPicture({203, 157}, c.file), 0.9));
        const QImage whole = decodeJpeg(encodeJpeg(pixelsOfPage(*page, {}), 0.7 * 0.75));
        ASSERT_FALSE(whole.isNull());

        const Status published = publishPage(*page, stagePage(*page, {}, 70), IfExists::Fail, FolderFlush::Later);
        ASSERT_TRUE(published) << published.reason().toStdString();
        EXPECT_EQ(decodeJpeg(fileBytes(page->filePath)), whole);
        const auto identity = PageIdentity::fromUserComment(readJpegHeader(page->filePath)->metadata.userComment);
        ASSERT_TRUE(identity);
        EXPECT_EQ(identity->UUID, page->UUID);
        ASSERT_TRUE(removeFile(page->filePath));
    }
}

TEST_F(Writer, AFailedWriteSaysSoAndLeavesTheOldFile)
{
    const ImageModelPtr page = scan(capture(1));
    const QByteArray before = fileBytes(page->filePath);
    const QByteArray whole = numberedJpeg(2, {400, 400});
    makeFile(page->workPath, whole.left(whole.size() / 2));
    EXPECT_FALSE(save(page, {}));

    setFileFaultHook(
        [](FileOperation operation, const QString&) { return operation == FileOperation::Write ? ENOSPC : 0; });
    EXPECT_FALSE(save(page, {.image = decodeJpeg(whole)}));
    EXPECT_EQ(fileBytes(page->filePath), before);
    // And a page that goes from its work file to its encoder in bands.
    makeFile(page->workPath, encodeJpeg(noisyPicture({64, 48}, QImage::Format_RGB32)));
    EXPECT_FALSE(save(page, {}));
    EXPECT_EQ(fileBytes(page->filePath), before);
    EXPECT_EQ(onDisk(), "image00001=1");
}

} // namespace
} // namespace skrim::test
