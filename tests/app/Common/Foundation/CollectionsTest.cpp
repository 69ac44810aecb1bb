#include "app/Common/Foundation/Collections.h"

#include "tests/support/QtSupport.h"

#include <QSet>

namespace skrim::test {
namespace {

TEST(Collections, TypedValuesByOneRule)
{
    const QVariantMap map = {{"fraction", "3.9"},
                             {"null text", "null"},
                             {"null", QVariant::fromValue(nullptr)},
                             {"yes", "YES"},
                             {"no", "no"},
                             {"digits", "12ab"},
                             {"letters", "ab"},
                             {"number", 5},
                             {"double", -2.75},
                             {"list", QVariantList{1}},
                             {"huge", "99999999999999999999"},
                             {"big", 300}};
    EXPECT_EQ(jn_intValueForKey(map, "fraction", 7), 3);
    EXPECT_DOUBLE_EQ(jn_doubleValueForKey(map, "fraction", 7), 3.9);
    EXPECT_FLOAT_EQ(jn_floatValueForKey(map, "fraction", 7), 3.9f);
    EXPECT_EQ(jn_intValueForKey(map, "null text", 7), 0); // no number, not the default
    EXPECT_EQ(jn_intValueForKey(map, "null", 7), 7);
    EXPECT_EQ(jn_intValueForKey(map, "missing", 7), 7);
    EXPECT_EQ(jn_intValueForKey(map, "list", 7), 7);
    EXPECT_TRUE(jn_boolValueForKey(map, "yes", false));
    EXPECT_FALSE(jn_boolValueForKey(map, "no", true));
    EXPECT_TRUE(jn_boolValueForKey(map, "fraction", false));
    EXPECT_EQ(jn_longLongValueForKey(map, "digits", 7), 12);
    EXPECT_EQ(jn_longValueForKey(map, "letters", 7), 0);
    EXPECT_EQ(jn_unsignedIntegerValueForKey(map, "number", 0), 5u);
    EXPECT_EQ(jn_integerValueForKey(map, "double", 0), -2);
    EXPECT_EQ(jn_unsignedCharValueForKey(map, "big", 0), 44);
    EXPECT_EQ(jn_charValueForKey(map, "big", 0), 44);
    EXPECT_EQ(jn_shortValueForKey(map, "double", 0), -2);
    EXPECT_EQ(jn_unsignedShortValueForKey(map, "number", 0), 5);
    EXPECT_EQ(jn_unsignedIntValueForKey(map, "no", 9), 0u);
    EXPECT_EQ(jn_unsignedLongValueForKey(map, "yes", 9), 1u);
    EXPECT_EQ(jn_unsignedLongLongValueForKey(map, "number", 9), 5u);
    EXPECT_EQ(jn_longLongValueForKey(map, "huge", 0), std::numeric_limits<qint64>::max());

    EXPECT_EQ(jn_numberValueForKey(map, "null text", 4), std::nullopt);
    EXPECT_EQ(jn_numberValueForKey(map, "missing", 4), QVariant(4));
    EXPECT_EQ(jn_numberValueForKey(map, "fraction", 4), QVariant(3.9));
    EXPECT_EQ(jn_stringValueForKey(map, "number", "default"), "5");
    EXPECT_EQ(jn_stringValueForKey(map, "digits", "default"), "12ab");
    EXPECT_EQ(jn_stringValueForKey(map, "list", "default"), "default");
    EXPECT_EQ(jn_stringValueForKey(map, "null", "default"), "default");
}

TEST(Collections, KeysEntriesAndPops)
{
    QVariantMap map = {{"b", 2}, {"A", 1}, {"c", 3}, {"a", 0}};
    EXPECT_EQ(jn_allKeysSorted(map), (QStringList{"A", "a", "b", "c"}));
    EXPECT_EQ(jn_allValuesSortedByKeys(map), (QVariantList{1, 0, 2, 3}));
    EXPECT_EQ(jn_entriesForKeys(map, {"b", "missing", "c"}), (QVariantMap{{"b", 2}, {"c", 3}}));
    EXPECT_EQ(jn_popEntriesForKeys(map, {"b", "missing"}), (QVariantMap{{"b", 2}}));
    EXPECT_EQ(map.keys(), (QStringList{"A", "a", "c"}));

    QList<int> list = {1, 2, 3};
    EXPECT_EQ(jn_popFirstObject(list), 1);
    EXPECT_EQ(jn_popLastObject(list), 3);
    EXPECT_EQ(jn_popLastObject(list), 2);
    EXPECT_EQ(jn_popFirstObject(list), std::nullopt);
    EXPECT_TRUE(list.isEmpty());
}

TEST(Collections, ListsAsQueues)
{
    QStringList list = {"b", "c"};
    EXPECT_EQ(jn_objectOrNilAtIndex(list, 1), "c");
    EXPECT_EQ(jn_objectOrNilAtIndex(list, 2), std::nullopt); // the count itself
    EXPECT_EQ(jn_objectOrNilAtIndex(list, quint64(-1)), std::nullopt);

    jn_prependObject(list, QString("a"));
    jn_appendObject(list, QString("d"));
    jn_appendObjects(list, {"e", "f"});
    jn_prependObjects(list, {"y", "z"});
    EXPECT_EQ(list, (QStringList{"y", "z", "a", "b", "c", "d", "e", "f"}));
    EXPECT_TRUE(jn_insertObjects(list, {"1", "2"}, 3));
    EXPECT_EQ(list, (QStringList{"y", "z", "a", "1", "2", "b", "c", "d", "e", "f"}));
    EXPECT_FALSE(jn_insertObjects(list, {"3"}, list.size() + 1));
    EXPECT_TRUE(jn_insertObjects(list, list, list.size()));
    EXPECT_EQ(list.size(), 20);
    EXPECT_EQ(list.mid(10), list.first(10));

    list = {"a", "b", "c"};
    jn_removeFirstObject(list);
    jn_removeLastObject(list);
    EXPECT_EQ(list, QStringList{"b"});
    jn_removeFirstObject(list);
    jn_removeFirstObject(list);
    jn_removeLastObject(list);
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(jn_randomObject(list), std::nullopt);

    QList<int> numbers = {1, 2, 3, 4, 5};
    jn_reverse(numbers);
    EXPECT_EQ(numbers, (QList<int>{5, 4, 3, 2, 1}));
    QList<int> one = {7};
    jn_reverse(one);
    jn_shuffle(one);
    EXPECT_EQ(one, QList<int>{7});
}

TEST(Collections, ShuffleAndRandomReachEveryPlace)
{
    // Each of the six orders of three, and each element, turns up; a fixed or off-by-one draw would miss some.
    QSet<QList<int>> orders;
    QSet<int> drawn;
    for (int round = 0; round < 600; ++round) {
        QList<int> list = {1, 2, 3};
        jn_shuffle(list);
        orders.insert(list);
        drawn.insert(*jn_randomObject(QList<int>{1, 2, 3}));
    }
    EXPECT_EQ(orders.size(), 6);
    EXPECT_EQ(drawn, (QSet<int>{1, 2, 3}));
}

TEST(Collections, EmptinessOfLooselyTypedValues)
{
    const QVariantMap full = {{"a", 1}};
    EXPECT_TRUE(jn_isEmpty<QVariantList>(QVariant(full))); // not a list
    EXPECT_FALSE(jn_isEmpty<QVariantMap>(QVariant(full)));
    EXPECT_TRUE(jn_isEmpty<QVariantMap>(QVariant(QVariantMap{})));
    EXPECT_TRUE(jn_isEmpty<QVariantList>(QVariant()));
    EXPECT_TRUE(jn_isEmpty<QVariantList>(QVariant("text")));
    EXPECT_FALSE(jn_isEmpty<QVariantList>(QVariant(QVariantList{0})));
    EXPECT_FALSE(jn_isEmpty<QVariantList>(QVariant(QStringList{"a"})));

    QVariantMap map = {{"null", QVariant::fromValue(nullptr)}, {"one", 1}};
    EXPECT_TRUE(jn_containsObjectForKey(map, "null"));
    EXPECT_FALSE(jn_containsObjectForKey(map, "missing"));
    EXPECT_EQ(jn_popObjectForKey(map, "one"), QVariant(1));
    EXPECT_EQ(jn_popObjectForKey(map, "one"), std::nullopt);
    EXPECT_EQ(jn_popObjectForKey(map, ""), std::nullopt);
    EXPECT_EQ(map.keys(), QStringList{"null"});
}

TEST(Collections, JsonOfPlainValuesOnly)
{
    const QVariantMap map = {{"a", QVariantList{1, "x", true, QVariant::fromValue(nullptr)}}, {"b", 1.5}};
    EXPECT_EQ(jn_jsonStringEncoded(map), R"({"a":[1,"x",true,null],"b":1.5})");
    EXPECT_EQ(jn_jsonPrettyStringEncoded(QVariantList{1}), "[\n    1\n]\n");
    EXPECT_FALSE(jn_jsonStringEncoded(QVariantMap{{"when", QDateTime::currentDateTime()}}));
    EXPECT_FALSE(jn_jsonStringEncoded(QVariantList{std::nan("")}));
    EXPECT_FALSE(jn_jsonStringEncoded(QVariant("text")));
}

} // namespace
} // namespace skrim::test
