#include "app/Common/Foundation/PropertyList.h"

#include "tests/support/QtSupport.h"

#include <QTimeZone>

namespace skrim::test {
namespace {

const QVariantMap kExample = {
    {"name", "页 one"},
    {"count", 300},
    {"neg", -5},
    {"big", quint64(0x8000000000000001)},
    {"pi", 3.25},
    {"ok", true},
    {"no", false},
    {"data", QByteArray("\x00\x01\xff", 3)},
    {"list", QVariantList{1, "x", QVariantList()}},
    {"when", QDateTime(QDate(2024, 5, 1), QTime(5, 45), QTimeZone::utc())},
    {"empty", QVariantMap()},
};

// The example as Python's plistlib writes it, in both forms.
const QByteArray kBinaryExample = QByteArray::fromHex(
    "62706c6973743030db0102030405060708090a0b0c0d0e0f101415161718195362696755636f756e74546461746155656d70"
    "7479546c697374546e616d65536e6567526e6f526f6b527069547768656e140000000000000000800000000000000111012c"
    "430001ffd0a311121310015178a06598750020006f006e006513fffffffffffffffb080923400a0000000000003341c5f107"
    "2e000000081f23292e34393e4245484b50616468696d6f71727d868788910000000000000101000000000000001a00000000"
    "00000000000000000000009a");

const char* const kXmlExample = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
	<key>big</key>
	<integer>9223372036854775809</integer>
	<key>count</key>
	<integer>300</integer>
	<key>data</key>
	<data>
	AAH/
	</data>
	<key>empty</key>
	<dict/>
	<key>list</key>
	<array>
		<integer>1</integer>
		<string>x</string>
		<array/>
	</array>
	<key>name</key>
	<string>页 one</string>
	<key>neg</key>
	<integer>-5</integer>
	<key>no</key>
	<false/>
	<key>ok</key>
	<true/>
	<key>pi</key>
	<real>3.25</real>
	<key>when</key>
	<date>2024-05-01T05:45:00Z</date>
</dict>
</plist>
)";

/// Equal as property-list values: numbers by value, whatever their C++ type.
void expectSame(const QVariant& read, const QVariant& expected, const QString& where = "root")
{
    if (expected.typeId() == QMetaType::QVariantMap) {
        ASSERT_EQ(read.typeId(), QMetaType::QVariantMap) << where.toStdString();
        const QVariantMap map = read.toMap();
        const QVariantMap wanted = expected.toMap();
        ASSERT_EQ(map.keys(), wanted.keys()) << where.toStdString();
        for (auto entry = wanted.begin(); entry != wanted.end(); ++entry)
            expectSame(map.value(entry.key()), entry.value(), where + "." + entry.key());
    } else if (expected.typeId() == QMetaType::QVariantList) {
        ASSERT_EQ(read.typeId(), QMetaType::QVariantList) << where.toStdString();
        ASSERT_EQ(read.toList().size(), expected.toList().size()) << where.toStdString();
        for (qsizetype at = 0; at < expected.toList().size(); ++at)
            expectSame(read.toList()[at], expected.toList()[at], where + "." + QString::number(at));
    } else if (expected.typeId() == QMetaType::ULongLong) {
        EXPECT_EQ(read.toULongLong(), expected.toULongLong()) << where.toStdString();
    } else if (expected.typeId() == QMetaType::Int) {
        EXPECT_EQ(read.toLongLong(), expected.toLongLong()) << where.toStdString();
        EXPECT_NE(read.typeId(), QMetaType::Double) << where.toStdString();
    } else {
        EXPECT_EQ(read, expected) << where.toStdString();
    }
}

TEST(PropertyLists, ReadWhatAnotherProgramWrote)
{
    const auto binary = jn_dictionaryWithPlistData(kBinaryExample);
    ASSERT_TRUE(binary);
    expectSame(*binary, kExample);
    const auto xml = jn_dictionaryWithPlistString(kXmlExample);
    ASSERT_TRUE(xml);
    expectSame(*xml, kExample);
    EXPECT_FALSE(jn_arrayWithPlistData(kBinaryExample)); // the root is a map
}

TEST(PropertyLists, WriteBothFormsAndReadThemBack)
{
    const QVariantList list = {kExample, QString(20, u'长'), QByteArray(300, 'b'), qint64(-1) << 40,
                               1e300,    QVariantList(70, 7)};
    for (const QVariant& root : {QVariant(kExample), QVariant(list)}) {
        const auto binary = binaryPropertyList(root);
        ASSERT_TRUE(binary);
        EXPECT_TRUE(binary->startsWith("bplist00"));
        const auto fromBinary = readPropertyList(*binary);
        ASSERT_TRUE(fromBinary);
        expectSame(*fromBinary, root);
        const auto xml = xmlPropertyList(root);
        ASSERT_TRUE(xml);
        const auto fromXml = readPropertyList(xml->toUtf8());
        ASSERT_TRUE(fromXml);
        expectSame(*fromXml, root);
    }
    EXPECT_EQ(jn_arrayWithPlistData(*jn_plistData(list))->size(), list.size());
    EXPECT_EQ(jn_arrayWithPlistString(*jn_plistString(list))->size(), list.size());
    EXPECT_EQ(jn_dictionaryWithPlistString(*jn_plistString(kExample))->size(), kExample.size());
    EXPECT_TRUE(jn_plistString(QVariantList{"a"})->contains("<string>a</string>"));
    for (const QVariant& unwritable :
         {QVariant(), QVariant::fromValue(nullptr), QVariant(std::nan("")), QVariant(QPoint())})
        EXPECT_FALSE(binaryPropertyList(QVariantList{unwritable}) || xmlPropertyList(QVariantList{unwritable}));
    const QDateTime farAhead(QDate(21001, 10, 3), QTime(11, 4), QTimeZone::utc());
    EXPECT_TRUE(binaryPropertyList(QVariantList{farAhead}));
    EXPECT_FALSE(xmlPropertyList(QVariantList{farAhead}));
}

// The old plain-text form, written by hand after its published description: every leaf is a text or data.
TEST(PropertyLists, ReadThePlainTextForm)
{
    const char* const example = R"(// a comment to the end of the line
{
    name = "页 one";   /* a comment in the middle */
    bare = Hello-world_1.5/$:+;
    quoted = 'single';
    escapes = "\"q\"\t\n\\\101\U4e2D\'\z";
    data = <0001ff 0A>;
    list = (1, "x", (), );
    "key with blanks" = {};
})";
    const QVariantMap expected = {
        {"name", "页 one"},
        {"bare", "Hello-world_1.5/$:+"},
        {"quoted", "single"},
        {"escapes", u"\"q\"\t\n\\A中'z"_qs},
        {"data", QByteArray("\x00\x01\xff\x0a", 4)},
        {"list", QVariantList{"1", "x", QVariantList()}},
        {"key with blanks", QVariantMap()},
    };
    const auto read = jn_dictionaryWithPlistString(example);
    ASSERT_TRUE(read);
    expectSame(*read, expected);

    const auto list = jn_arrayWithPlistData("(a, \"b c\")");
    ASSERT_TRUE(list);
    EXPECT_EQ(*list, (QVariantList{"a", "b c"}));
    EXPECT_EQ(readPropertyList("just-a-text"), QVariant("just-a-text"));
    EXPECT_EQ(readPropertyList("<>"), QVariant(QByteArray()));
    // A strings file: entries without braces at the top level.
    EXPECT_EQ(jn_dictionaryWithPlistString("a = 1;\n\"b c\" = \"d\"; // end"), (QVariantMap{{"a", "1"}, {"b c", "d"}}));

    for (const char* broken : {"{a = 1}", "{a = 1;", "(a b)", "(a,", "<0g>", "<abc>", "\"open", "/* open", "{a = 1;} b",
                               "a = ;", "=", "{(a) = 1;}", "   ", "a b", "\"tail\\"})
        EXPECT_FALSE(readPropertyList(QByteArray(broken))) << broken;
    EXPECT_FALSE(readPropertyList(QByteArray("(\"\xff\")"))); // not UTF-8
    EXPECT_FALSE(readPropertyList(QByteArray(700, '(') + QByteArray(700, ')')));
}

QByteArray binaryWith(const QByteArray& objects, const QByteArray& offsets, int objectCount, int tableOffset)
{
    QByteArray trailer(6, '\0');
    trailer += char(1); // offset bytes
    trailer += char(1); // reference bytes
    trailer += QByteArray(7, '\0') + char(objectCount);
    trailer += QByteArray(8, '\0');
    trailer += QByteArray(7, '\0') + char(tableOffset);
    return "bplist00" + objects + offsets + trailer;
}

TEST(PropertyLists, DamageGivesNothing)
{
    EXPECT_TRUE(readPropertyList(binaryWith("\xa0", "\x08", 1, 9)));                       // an empty list
    EXPECT_FALSE(readPropertyList(binaryWith(QByteArray("\xa1\x00", 2), "\x08", 1, 10)));  // a list that holds itself
    EXPECT_FALSE(readPropertyList(binaryWith("\xa1\x05", "\x08", 1, 10)));                 // a reference beyond
    EXPECT_FALSE(readPropertyList(binaryWith("\x5f\x10\xff", "\x08", 1, 11)));             // a text beyond the end
    EXPECT_FALSE(readPropertyList(binaryWith("\xd1\x01\x01\x10\x01", "\x08\x0b", 2, 13))); // a key that is a number
    EXPECT_FALSE(readPropertyList(binaryWith("\xa0", "\x08", 1, 200)));                    // a table beyond
    EXPECT_FALSE(readPropertyList(binaryWith("\xa0", "\x08", 0, 9)));
    EXPECT_FALSE(readPropertyList(kBinaryExample.chopped(1)));
    EXPECT_FALSE(readPropertyList(QByteArray("bplist00")));
    for (const char* xml :
         {"", "<plist/>", "<plist><array><string>x</array></plist>", "<plist><dict><string/></dict></plist>",
          "<plist><dict><key>a</key></dict></plist>", "<plist><integer>1.5</integer></plist>", "<plist><foo/></plist>",
          "<plist><true/><false/></plist>", "<array/>"})
        EXPECT_FALSE(readPropertyList(QByteArray(xml))) << xml;
    EXPECT_FALSE(readPropertyList(
        ("<plist>" + QString("<array>").repeated(600) + QString("</array>").repeated(600) + "</plist>").toUtf8()));
}

} // namespace
} // namespace skrim::test
