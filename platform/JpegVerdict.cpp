#include "platform/JpegVerdict.h"

#include "platform/JpegScans.h"

#include <turbojpeg.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <jpeglib.h>
// After jpeglib.h, which it needs.
#include <jerror.h>

namespace skrim {
namespace {

/// The start of the message of each of libjpeg's warnings, up to the first of its values.
const std::vector<std::string>& warningTexts()
{
    static const std::vector<std::string> starts = [] {
        jpeg_error_mgr errors{};
        jpeg_std_error(&errors);
        std::vector<std::string> texts;
        for (const int code : {JWRN_ADOBE_XFORM, JWRN_BOGUS_PROGRESSION, JWRN_EXTRANEOUS_DATA, JWRN_HIT_MARKER,
                               JWRN_HUFF_BAD_CODE, JWRN_JFIF_MAJOR, JWRN_JPEG_EOF, JWRN_MUST_RESYNC,
                               JWRN_NOT_SEQUENTIAL, JWRN_TOO_MUCH_DATA, JWRN_ARITH_BAD_CODE, JWRN_BOGUS_ICC}) {
            const std::string message(errors.jpeg_message_table[code]);
            texts.push_back(message.substr(0, message.find('%')));
        }
        return texts;
    }();
    return starts;
}

bool startsWith(const char* text, const std::string& start)
{
    return std::strncmp(text, start.c_str(), start.size()) == 0;
}

/// Whether `text` is one of libjpeg's warnings: TurboJPEG gives a failure that follows a warning as a warning too.
bool isWarningText(const char* text)
{
    return std::ranges::any_of(warningTexts(), [&](const std::string& start) { return startsWith(text, start); });
}

/// Whether the bytes hold a define-restart-interval marker. Coded data follows each 0xFF with 0 or a restart marker, so
/// one found elsewhere than in a header's data is that marker; one in a header's data only costs a check too many.
bool hasRestartInterval(const void* bytes, std::size_t size)
{
    const auto* at = static_cast<const unsigned char*>(bytes);
    const unsigned char* const end = at + size;
    while (end - at >= 2) {
        const auto* marker = static_cast<const unsigned char*>(std::memchr(at, 0xFF, size_t(end - at - 1)));
        if (!marker)
            return false;
        if (marker[1] == 0xDD)
            return true;
        at = marker + 1;
    }
    return false;
}

/// Whether `text` is the warning of stray bytes before the end-of-image marker, as cameras leave them: the decoder
/// warns of them only once every scan has been decoded, so that, when it is the first warning, nothing ran out before.
/// Not so with restart intervals: the unused bytes of an interval count as stray where the decoder looks for the next
/// restart marker, so that a file cut after one and ended with its marker warns of them first and of its end after.
bool isStrayBytesBeforeTheEnd(const char* text)
{
    constexpr unsigned kEndOfImage = 0xD9;
    jpeg_error_mgr errors{};
    jpeg_std_error(&errors);
    unsigned count = 0, marker = 0;
    return std::sscanf(text, errors.jpeg_message_table[JWRN_EXTRANEOUS_DATA], &count, &marker) == 2 &&
           marker == kEndOfImage;
}

bool isEarlyEndText(const char* text)
{
    jpeg_error_mgr errors{};
    jpeg_std_error(&errors);
    return std::ranges::any_of(std::initializer_list<int>{JWRN_HIT_MARKER, JWRN_JPEG_EOF}, [&](int code) {
        return startsWith(text, std::string(errors.jpeg_message_table[code]));
    });
}

struct Judge {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    jpeg_progress_mgr progress{};
    std::jmp_buf failed{};
    std::vector<JSAMPLE> row;
};

Judge& judgeOf(j_common_ptr common)
{
    return *static_cast<Judge*>(common->client_data);
}

void onError(j_common_ptr common)
{
    std::longjmp(judgeOf(common).failed, 1);
}

/// The first warning that the data ran out decides: the decoding stops there.
void onMessage(j_common_ptr common, int level)
{
    if (level < 0 && isEarlyEndWarning(common->err->msg_code))
        std::longjmp(judgeOf(common).failed, 1);
}

void onProgress(j_common_ptr common)
{
    if (reinterpret_cast<j_decompress_ptr>(common)->input_scan_number > kMaxJpegScans)
        std::longjmp(judgeOf(common).failed, 1);
}

} // namespace

bool isEarlyEndWarning(int code)
{
    return code == JWRN_HIT_MARKER || code == JWRN_JPEG_EOF;
}

bool decodesWhole(const void* bytes, std::size_t size)
{
    Judge judge;
    judge.info.err = jpeg_std_error(&judge.errors);
    judge.errors.error_exit = onError;
    judge.errors.emit_message = onMessage;
    judge.info.client_data = &judge;
    judge.progress.progress_monitor = onProgress;
    if (setjmp(judge.failed)) {
        jpeg_destroy_decompress(&judge.info);
        return false;
    }
    jpeg_create_decompress(&judge.info);
    judge.info.progress = &judge.progress;
    jpeg_mem_src(&judge.info, static_cast<const unsigned char*>(bytes), static_cast<unsigned long>(size));
    jpeg_read_header(&judge.info, TRUE);
    judge.info.scale_num = 1;
    judge.info.scale_denom = 8;
    jpeg_start_decompress(&judge.info);
    judge.row.resize(size_t(judge.info.output_width) * size_t(judge.info.output_components));
    JSAMPROW rows[] = {judge.row.data()};
    while (judge.info.output_scanline < judge.info.output_height)
        jpeg_read_scanlines(&judge.info, rows, 1);
    jpeg_finish_decompress(&judge.info);
    jpeg_destroy_decompress(&judge.info);
    return true;
}

bool decodedWhole(void* decoder, int status, const void* bytes, std::size_t size)
{
    if (status == 0)
        return true;
    const char* text = tjGetErrorStr2(decoder);
    return tjGetErrorCode(decoder) == TJERR_WARNING && isWarningText(text) && !isEarlyEndText(text) &&
           ((isStrayBytesBeforeTheEnd(text) && !hasRestartInterval(bytes, size)) || decodesWhole(bytes, size));
}

} // namespace skrim
