// A page picture of a recognition job, as its worker opens and reads it, with the job's options for that page: the
// first byte holds the quarter turns that the engine would find (bits 0 and 1), whether the page is straightened (bit
// 2), what the document is (bits 3 and 4: text, a workbook, whose rules are painted over, or a searchable PDF, for
// which the picture is encoded) and the PDF's quality level (bits 5 to 7); the rest is the file. The engine's reading
// of words is left out: it only sees the pixels made here.
//
// As the worker does, the file is opened first, its size taken from its header, and a page that is too large for the
// engine is not read.

#include "platform/SafeFile.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/support/Sandbox.h"
#include "text_recognition_service/engine/PageImage.h"

#include <QFile>

#include <memory>

namespace {

using namespace skrim;

QString picturePath()
{
    static const std::unique_ptr<test::TempDir> folder = std::make_unique<test::TempDir>();
    return QString::fromStdString(folder->file("page.jpg"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const int options = data[0];
    const QString path = picturePath();
    {
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_CHECK(file.write(reinterpret_cast<const char*>(data + 1), qint64(size - 1)) == qint64(size - 1));
    }
    Status opened;
    const UniqueFd file = openRegularFile(path, opened);
    FUZZ_CHECK(bool(file));
    const QString held = heldPath(file);
    const QSize announced = lexio::PageImage::sizeOfFile(held);
    if (lexio::PageImage::isTooLarge(held)) {
        FUZZ_CHECK(announced.isEmpty());
        return 0;
    }
    try {
        std::optional<lexio::PageImage> page = lexio::PageImage::read(held);
        if (!page)
            return 0;
        FUZZ_CHECK(page->pix() != nullptr);
        FUZZ_CHECK(!page->sizePx().isEmpty());
        page->turnClockwise(options & 3);
        if (options & 4)
            page->straighten();
        switch (options >> 3 & 3) {
        case 1:
            page->eraseRules();
            break;
        case 2:
        case 3: {
            const PdfPicture picture = page->encodeForPdf(1 + (options >> 5) * 14);
            FUZZ_CHECK(!picture.data.isEmpty());
            FUZZ_CHECK(picture.sizePx == page->sizePx());
            break;
        }
        }
    } catch (const std::bad_alloc&) {
        // What fails for lack of memory throws, as the page says it does.
    }
    return 0;
}
