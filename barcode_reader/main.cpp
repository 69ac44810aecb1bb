// SkrimBarcodeReader WIDTH HEIGHT
//
// Reads a grey picture, one byte a pixel, from standard input, and prints the text of each code on it as a line of
// hexadecimal UTF-8. It fails if a search could not be finished; what the other searches found is printed all the same.
//
// This is a program of its own because a picture can make ZXing 1.4 throw, or trip the assertions of its package.

#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string_view>

namespace {

using ZXing::BarcodeFormat;

constexpr rlimit kProcessorSecondsPerSearch{20, 20};
constexpr rlimit kNoCoreFile{0, 0};
constexpr int kRowsScanned = 500;
/// A single row of print can look like a barcode by chance.
constexpr int kRowsThatMustAgree = 3;
struct MatrixKind {
    BarcodeFormat format;
    /// Across the narrower side of its smallest symbol (for Aztec, a rune), each module a pixel at the least.
    int fewestModulesAcross;
};

constexpr std::array kMatrixKinds{
    MatrixKind{BarcodeFormat::QRCode, 21},    MatrixKind{BarcodeFormat::MicroQRCode, 11},
    MatrixKind{BarcodeFormat::DataMatrix, 8}, MatrixKind{BarcodeFormat::Aztec, 11},
    MatrixKind{BarcodeFormat::PDF417, 3},     MatrixKind{BarcodeFormat::MaxiCode, 30},
};
/// As many as the application decodes of a page. The pixels are held before the first is read.
constexpr int64_t kMostPixels = 200'000'000;

std::vector<std::string> decode(const ZXing::ImageView& picture, const ZXing::DecodeHints& hints)
{
    std::vector<std::string> texts;
    for (const ZXing::Result& code : ZXing::ReadBarcodes(picture, hints)) {
        if (code.isValid())
            texts.push_back(code.text());
    }
    return texts;
}

void print(const std::string& text)
{
    for (const char byte : text)
        std::printf("%02x", static_cast<unsigned char>(byte));
    std::putchar('\n');
    std::fflush(stdout);
}

void printMatrixCodes(const ZXing::ImageView& page, ZXing::BarcodeFormats formats)
{
    std::ranges::for_each(decode(page, ZXing::DecodeHints().setFormats(formats)), print);
}

/// Row by row, because ZXing aborts when it meets a barcode again that it has already read on several rows.
void printLinearCodes(const ZXing::ImageView& page)
{
    const auto hints = ZXing::DecodeHints()
                           .setFormats(BarcodeFormat::LinearCodes)
                           .setBinarizer(ZXing::Binarizer::GlobalHistogram)
                           .setMinLineCount(1)
                           .setTryRotate(false)
                           .setTryDownscale(false);
    std::map<std::string, int> rowsSeen;
    std::vector<uint8_t> row(size_t(page.width()));
    for (int y = 0; y < page.height(); y += std::max(1, page.height() / kRowsScanned)) {
        for (int x = 0; x < page.width(); ++x)
            row[size_t(x)] = *page.data(x, y);
        for (const std::string& text : decode({row.data(), page.width(), 1, ZXing::ImageFormat::Lum}, hints)) {
            if (++rowsSeen[text] == kRowsThatMustAgree)
                print(text);
        }
    }
}

/// In a child, so that a picture which is the end of one search does not hide the codes of other kinds.
bool runApart(const std::function<void()>& search)
{
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child == 0) {
        // A search outlives a reader that is killed as the application dies, stopped or not, unless it ends with it.
        if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent)
            _exit(EXIT_FAILURE);
        setrlimit(RLIMIT_CPU, &kProcessorSecondsPerSearch);
        setrlimit(RLIMIT_CORE, &kNoCoreFile);
        search();
        _exit(EXIT_SUCCESS);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

/// Only the searches that could find a code on a page of its size: ZXing takes its time over every pixel all the same,
/// and on a strip of 200 million pixels, one or two high, the search for linear codes outlasted its limit, as those for
/// QR codes did on one three high.
bool printCodes(const ZXing::ImageView& page)
{
    bool finished = true;
    for (const MatrixKind& kind : kMatrixKinds) {
        if (std::min(page.width(), page.height()) >= kind.fewestModulesAcross)
            finished &= runApart([&] { printMatrixCodes(page, kind.format); });
    }
    for (const int angleDeg : {0, 90}) {
        const ZXing::ImageView turned = page.rotated(angleDeg);
        if (turned.height() >= kRowsThatMustAgree)
            finished &= runApart([&] { printLinearCodes(turned); });
    }
    return finished;
}

/// A side in pixels, or 0 when the text is not one.
int sideOf(const char* text)
{
    int side = 0;
    const std::string_view digits(text);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), side);
    return error == std::errc() && end == digits.data() + digits.size() && side > 0 ? side : 0;
}

} // namespace

int main(int argc, char** argv)
{
    const int width = argc == 3 ? sideOf(argv[1]) : 0;
    const int height = argc == 3 ? sideOf(argv[2]) : 0;
    if (width == 0 || height == 0 || int64_t(width) * height > kMostPixels) {
        std::fputs("usage: SkrimBarcodeReader WIDTH HEIGHT < GREY_PIXELS, of at most 200 million pixels\n", stderr);
        return EXIT_FAILURE;
    }
    std::vector<uint8_t> pixels(size_t(width) * size_t(height));
    if (std::fread(pixels.data(), 1, pixels.size(), stdin) != pixels.size())
        return EXIT_FAILURE;
    return printCodes({pixels.data(), width, height, ZXing::ImageFormat::Lum}) ? EXIT_SUCCESS : EXIT_FAILURE;
}
