#include "app/Common/Foundation/Sorting.h"

#include "tests/support/QtSupport.h"

#include <QRandomGenerator>

#include <functional>

namespace skrim::test {
namespace {

/// QVariant finds a number equal to its text, so the kinds are compared apart.
QList<int> kindsOf(const QVariantList& list)
{
    QList<int> kinds;
    for (const QVariant& element : list)
        kinds << element.typeId();
    return kinds;
}

QList<qint64> valuesOf(const QVariantList& list)
{
    QList<qint64> values;
    for (const QVariant& element : list)
        values << integerValue(element);
    return values;
}

struct Sort {
    const char* name;
    std::function<QVariantList(QVariantList, bool)> run;
};

const QList<Sort> kSorts = {
    {"bubble", [](QVariantList list, bool down) { return bubbleSortWithDataSource(list, down); }},
    {"selection", [](QVariantList list, bool down) { return selectionSortWithDataSource(list, down); }},
    {"heap", [](QVariantList list, bool down) { return heapSort(list, down), list; }},
    {"quick", [](QVariantList list, bool down) { return quickSort(list, down), list; }},
    {"insertion", [](QVariantList list, bool down) { return insertSort(list, down), list; }},
    {"shell", [](QVariantList list, bool down) { return shellSort(list, down), list; }},
    {"merge", [](QVariantList list, bool down) { return mergeSort(list, down), list; }},
};

TEST(Sorting, EverySortOrdersNumbersAndDecimalTextsBothWays)
{
    QVariantList random;
    for (int index = 0; index < 200; ++index)
        random << QVariant(QRandomGenerator::global()->bounded(-50, 50));
    const QList<QVariantList> lists = {
        {}, {7}, {3, "12", -4, "  5", 3, "x", 2.9, "-8abc"}, {5, 4, 3, 2, 1, 0}, random,
    };
    for (const Sort& sort : kSorts) {
        for (const QVariantList& list : lists) {
            QList<qint64> ascending = valuesOf(list);
            std::ranges::sort(ascending);
            const QList<qint64> descending(ascending.rbegin(), ascending.rend());
            EXPECT_EQ(valuesOf(sort.run(list, false)), ascending) << sort.name << " of " << list.size();
            EXPECT_EQ(valuesOf(sort.run(list, true)), descending) << sort.name << " of " << list.size();
        }
    }
}

TEST(Sorting, EachKeepsItsOwnWaysWithTheElements)
{
    // The first three compare 32-bit values, in which 2^32 + 1 is 1; the others see the whole number.
    const QVariantList wide = {qint64(4294967297), 2};
    for (const Sort& sort : kSorts) {
        const bool by32Bits = std::string_view(sort.name) == "bubble" || std::string_view(sort.name) == "selection" ||
                              std::string_view(sort.name) == "heap";
        EXPECT_EQ(sort.run(wide, false).first(), by32Bits ? wide.first() : wide.last()) << sort.name;
    }

    const QVariantList given = {3, 1, 2};
    EXPECT_EQ(bubbleSortWithDataSource(given, false), (QVariantList{1, 2, 3}));
    EXPECT_EQ(given, (QVariantList{3, 1, 2})) << "the bubble sort works on a copy";
    QVariantList chosen = given;
    EXPECT_EQ(&selectionSortWithDataSource(chosen, true), &chosen);
    EXPECT_EQ(chosen, (QVariantList{3, 2, 1}));

    // Only an element that moves comes back as the text of its value; one after a smaller neighbour stays as it was.
    QVariantList inserted = {1, 3.7, 2};
    insertSort(inserted, false);
    EXPECT_EQ(kindsOf(inserted), kindsOf({1, "2", 3.7}));
    EXPECT_EQ(valuesOf(inserted), (QList<qint64>{1, 2, 3}));

    QVariantList ties = {"2", 2, 1};
    mergeSort(ties, false);
    EXPECT_EQ(kindsOf(ties), kindsOf({1, "2", 2})) << "the merge takes the left of two equals first";

    QStringList digits = {"31", "4", "105"};
    radixSort(digits, false);
    EXPECT_EQ(digits, (QStringList{"004", "031", "105"}));
    radixSort(digits, true);
    EXPECT_EQ(digits, (QStringList{"105", "031", "004"}));
    QStringList noneAboveZero = {"0", "00"};
    EXPECT_EQ(getArrayInMaxNumber(noneAboveZero), "0");
    QStringList one = {"7"};
    radixSort(one, true);
    EXPECT_EQ(one, QStringList{"7"});
}

} // namespace
} // namespace skrim::test
