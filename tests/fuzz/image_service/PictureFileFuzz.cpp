// A picture file that the user imported, as a request that names it reads it: the input is the file's bytes, put in a
// file of its own, whatever the format (JPEG and its verdict, PNG without its text chunks, TIFF, BMP, WebP, anything
// that OpenCV's readers take). The program runs in the environment that whoever starts the service gives it, with
// its limit of pixels. The file is read as
// every page job reads it, and once more with its channels as stored, as a turn reads it.

#include "image_service/SleepingPool.h"
#include "image_service/engine/ImageFiles.h"
#include "protocol/RastraProtocol.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/image_service/ServiceEnvironment.h"
#include "tests/support/Sandbox.h"

#include <QFile>
#include <opencv2/core.hpp>

#include <memory>

namespace {

using namespace skrim;

QString picturePath()
{
    static const std::unique_ptr<test::TempDir> folder = std::make_unique<test::TempDir>();
    return QString::fromStdString(folder->file("picture.jpg"));
}

void check(const cv::Mat& image, bool alwaysThree)
{
    FUZZ_CHECK(!image.empty());
    FUZZ_CHECK(double(image.total()) <= double(rastra::kMaxPicturePixels));
    FUZZ_CHECK(!alwaysThree || image.channels() == 3);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char*** argv)
{
    test::runInServiceEnvironment(*argv);
    runOpenCvOnSleepingPool(2);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = picturePath();
    {
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_CHECK(file.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size));
    }
    try {
        check(engine::readImage(path), true);
    } catch (const std::exception&) {
        return 0; // Refused, as the request fails.
    }
    try {
        check(engine::readImage(path, engine::Channels::AsStored, engine::Decoding::OneThread), false);
    } catch (const std::exception&) {
        FUZZ_CHECK(!"read with three channels but not as stored");
    }
    return 0;
}
