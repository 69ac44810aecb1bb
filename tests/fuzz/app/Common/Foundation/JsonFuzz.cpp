// JSON decoding, as replies of the web services and stored metadata reach it: whatever it reads, written again and
// read back, is the same value.
//
// Input: the bytes of a JSON document.

#include "app/Common/Foundation/Encoding.h"
#include "app/Common/Foundation/Text.h"
#include "tests/fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace skrim;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<QJsonValue> value = jn_jsonValueDecoded(bytes);
    if (!value)
        return 0;
    FUZZ_CHECK(value->isObject() || value->isArray());
    const std::optional<QJsonValue> again = jn_jsonValueDecoded(QStringView(jn_jsonString(*value)));
    FUZZ_CHECK(again && *again == *value);
    return 0;
}
