// The identity record of a page, in its EXIF user comment: read from a whole JPEG file's header, from the comment's
// text, or from a record that is enciphered here first, so that the fuzzer reaches what follows the cipher.
//
// Input: one byte that chooses, then the bytes.

#include "app/Common/Foundation/Cipher.h"
#include "app/Common/Imaging/JpegHeader.h"
#include "app/Managers/FileManager/PageIdentity.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

using namespace skrim;

enum class Door { JpegFile, Comment, Record };

/// A record that was read is written and read again alike.
void checkRoundTrip(const PageIdentity& identity)
{
    if (identity.UUID.isEmpty())
        return;
    const std::optional<PageIdentity> again = PageIdentity::fromUserComment(identity.toUserComment());
    FUZZ_CHECK(again && again->UUID == identity.UUID && again->stills == identity.stills);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    std::optional<PageIdentity> identity;
    switch (Door(data[0] % 3)) {
    case Door::JpegFile:
        if (const std::optional<JpegHeader> header = parseJpegHeader(bytes))
            identity = PageIdentity::fromUserComment(header->metadata.userComment);
        break;
    case Door::Comment:
        identity = PageIdentity::fromUserComment(QString::fromUtf8(bytes));
        break;
    case Door::Record:
        identity = PageIdentity::fromUserComment(
            jn_encryptedWithAESUsingKey(QString::fromUtf8(bytes), PageIdentity::metadataKey()).value_or(QString()));
        break;
    }
    if (identity)
        checkRoundTrip(*identity);
    return 0;
}
