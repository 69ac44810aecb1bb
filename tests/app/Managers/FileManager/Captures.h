#pragma once

#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/FileManager/SKFileManager.h"
#include "platform/FormatText.h"
#include "tests/support/QtSupport.h"

/// Tiny captures whose pixels say which they are, so that the store can be tested in thousands of steps.
/// A page is one grey, its number; the right page of spread n is n + 1.
namespace skrim::test {

QByteArray numberedJpeg(int number, QSize size = {32, 24});
/// -1 when the file is no picture.
int numberIn(const QString& path);
int numberAt(const QImage& picture, QPoint point);

/// In the service's place: copies the still to the outputs.
std::optional<PageParamModel> copyingProcessor(const PageParamModel& request, std::optional<QSize> stillSize);

ImageModelPtr capture(int number, SKImageProcessingMethod method = SKImageProcessingMethod::FlatSinglePage,
                      ImageCutType cutType = ImageCutType::LeftPageFirst);
ImageModelPtr spread(int number, ImageCutType cutType = ImageCutType::LeftPageFirst);
/// A side of a sheet whose two sides are combined, on a small A4 canvas.
ImageModelPtr side(int number, bool isFront);
/// A sheet's file as its name and the numbers of its two halves: "image00001=1|2". A side alone fills its sheet:
/// "image00002=3|3".
QString sidesIn(const QString& path);
/// The sheets of a folder, in the order of their names.
QString sheetsIn(const QString& folder);

void connectScanner();
void waitUntilIdle(SKFileManager& store);

/// A journal such as a faulty disk or a foreign writer may leave: the first page of `journal` in `records` different
/// records, each of them twice, the last of them with the colour profile name "records − 1".
QByteArray journalOfManyRecordsOfOnePage(const QByteArray& journal, int records);

/// Both journals of the home folder as a version without the members `journalKeys` of a journal and `entryKeys` of
/// its pages wrote them; each of the journal's members is there to leave out.
void leaveOutOfJournals(const QStringList& journalKeys, const QStringList& entryKeys);

/// A store with an empty home and image folder.
class StoreFixture : public testing::Test {
protected:
    StoreFixture();
    ~StoreFixture() override;

    /// As after a crash.
    void restart();
    ImageModelPtr queue(const ImageModelPtr& entry);
    ImageModelPtr scan(const ImageModelPtr& entry);
    void insert(const ImageModelPtr& entry, qsizetype index, bool append);
    void chooseRule(const SKNameRule& rule);
    ImageModelPtr row(qsizetype index) const { return store->imageList().at(index); }

    /// "name=number" for each entry in order, and for each file of the folder by name.
    QString listed() const;
    QString onDisk() const;

    const QString folder;
    PageProcessor processor = copyingProcessor;
    QStringList warnings;
    std::unique_ptr<SKFileManager> store;
};

} // namespace skrim::test
