// JSON decoding, as replies of the web services and stored metadata reach it: whatever it reads, written again and
// read back, is the same value.
//
// Input: the bytes of a JSON document.

#include "app/Common/Foundation/Encoding.h"
#include "app/Common/Foundation/Text.h"
#include "tests/fuzz/FuzzCheck.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

/// Visits every value by its kind. Qt's parser is not instrumented, so that only here does the fuzzer see a document
/// of a new shape as new ground.
int nodesOf(const QJsonValue& value)
{
    int nodes = 1;
    switch (value.type()) {
    case QJsonValue::Array:
        for (const QJsonValue element : value.toArray())
            nodes += nodesOf(element);
        break;
    case QJsonValue::Object: {
        const QJsonObject object = value.toObject();
        for (auto entry = object.begin(); entry != object.end(); ++entry)
            nodes += nodesOf(entry.value()) + (entry.key().isEmpty() ? 0 : 1);
        break;
    }
    case QJsonValue::Double:
        nodes += value.toDouble() == double(value.toInteger()) ? 0 : 1;
        break;
    case QJsonValue::String:
        nodes += value.toString().isEmpty() ? 0 : 1;
        break;
    default:
        break;
    }
    return nodes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace skrim;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<QJsonValue> value = jn_jsonValueDecoded(bytes);
    if (!value)
        return 0;
    FUZZ_CHECK(value->isObject() || value->isArray());
    FUZZ_CHECK(nodesOf(*value) >= 1);
    const std::optional<QJsonValue> again = jn_jsonValueDecoded(QStringView(jn_jsonString(*value)));
    FUZZ_CHECK(again && *again == *value);
    return 0;
}
