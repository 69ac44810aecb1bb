#include "app/Scanner/PageSheet/ThumbnailCache.h"
#include "app/Common/Imaging/JpegCodec.h"
#include "tests/support/QtSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace skrim::test {
namespace {

constexpr QSize kFitting(112, 128);

/// A portrait page of one grey, stored as the scanner stores its pages.
SKImageModel pageIn(const QTemporaryDir& folder, int number)
{
    QImage page(600, 800, QImage::Format_RGB32);
    page.fill(QColor(number % 256, 128, 64));
    SKImageModel entry;
    entry.filePath = folder.filePath(QString("page%1.jpg").arg(number));
    QFile file(entry.filePath);
    if (!file.open(QIODevice::WriteOnly) || file.write(encodeJpeg(page)) < 0)
        throw std::runtime_error("the page could not be written");
    file.close();
    entry.documentType = DocumentType::Jpeg;
    entry.fileSize = QFileInfo(entry.filePath).size();
    return entry;
}

std::optional<QPixmap> waitForThumbnail(ThumbnailCache& cache, const SKImageModel& entry)
{
    std::optional<QPixmap> picture;
    if (!waitUntil([&] { return (picture = cache.thumbnail(entry, kFitting)).has_value(); }))
        return std::nullopt;
    return picture;
}

TEST(ThumbnailCache, KeepsWithinItsBudgetAndMakesAgainWhatItForgot)
{
    const QTemporaryDir folder;
    // Each picture is 96 × 128 pixels of four bytes: 48 KB, so five of them fit.
    constexpr qsizetype kBudgetKb = 5 * 49;
    ThumbnailCache cache(kBudgetKb);
    std::vector<SKImageModel> book;
    for (int number = 0; number < 20; ++number) {
        book.push_back(pageIn(folder, number));
        const std::optional<QPixmap> picture = waitForThumbnail(cache, book.back());
        ASSERT_TRUE(picture) << "page " << number;
        EXPECT_EQ(picture->size(), QSize(96, 128));
        EXPECT_LE(cache.keptKb(), kBudgetKb);
    }
    EXPECT_GT(cache.keptKb(), 4 * 48);

    EXPECT_TRUE(cache.thumbnail(book.back(), kFitting)) << "the newest is kept";
    EXPECT_FALSE(cache.thumbnail(book.front(), kFitting)) << "the oldest was forgotten";
    EXPECT_TRUE(waitForThumbnail(cache, book.front())) << "and is made again";
    EXPECT_LE(cache.keptKb(), kBudgetKb);
}

TEST(ThumbnailCache, AFileRewrittenUnderItsNameIsReadAgain)
{
    const QTemporaryDir folder;
    ThumbnailCache cache;
    SKImageModel entry = pageIn(folder, 10);
    ASSERT_TRUE(waitForThumbnail(cache, entry));

    entry.modificationDate = QDateTime::currentDateTime();
    EXPECT_FALSE(cache.thumbnail(entry, kFitting));
    EXPECT_TRUE(waitForThumbnail(cache, entry));
}

} // namespace
} // namespace skrim::test
