#include "app/Common/Foundation/Sorting.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace skrim {
namespace {

bool isText(const QVariant& element)
{
    return element.typeId() == QMetaType::QString;
}

/// Where an ascending sort has left its result, the descending order is that result turned round.
void orderAsAsked(QVariantList& list, bool isFromMaxToMin)
{
    if (isFromMaxToMin)
        std::reverse(list.begin(), list.end());
}

} // namespace

qint64 integerValue(const QVariant& element)
{
    if (isText(element)) {
        static const QRegularExpression leadingDigits(R"(^\s*[-+]?\d+)");
        const QRegularExpressionMatch match = leadingDigits.match(element.toString());
        if (!match.hasMatch())
            return 0;
        bool fits = false;
        const QString digits = match.captured().trimmed();
        const qint64 value = digits.toLongLong(&fits);
        if (fits)
            return value;
        return digits.startsWith(u'-') ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
    }
    if (element.typeId() == QMetaType::Double || element.typeId() == QMetaType::Float) {
        const double value = element.toDouble();
        constexpr double kLargestBelow2To63 = 0x1.fffffffffffffp62;
        return std::isnan(value) ? 0 : qint64(std::clamp(value, -kLargestBelow2To63, kLargestBelow2To63));
    }
    bool isNumber = false;
    const qint64 value = element.toLongLong(&isNumber);
    return isNumber ? value : 0;
}

qint32 intValue(const QVariant& element)
{
    const qint64 value = integerValue(element);
    // A text's reading stops at the end of the range; a number is cut as a C cast would.
    if (isText(element))
        return qint32(
            std::clamp<qint64>(value, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
    return qint32(quint32(quint64(value)));
}

QVariantList bubbleSortWithDataSource(const QVariantList& dataSource, bool isMaxToMin)
{
    QVariantList list = dataSource;
    const auto outOfOrder = [isMaxToMin](const QVariant& first, const QVariant& second) {
        return isMaxToMin ? intValue(first) < intValue(second) : intValue(first) > intValue(second);
    };
    for (qsizetype pass = 0; pass < list.size(); ++pass) {
        bool exchanged = false;
        for (qsizetype index = 0; index + 1 < list.size() - pass; ++index) {
            if (outOfOrder(list.at(index), list.at(index + 1))) {
                list.swapItemsAt(index, index + 1);
                exchanged = true;
            }
        }
        if (!exchanged)
            break;
    }
    return list;
}

QVariantList& selectionSortWithDataSource(QVariantList& dataSource, bool isMaxToMin)
{
    for (qsizetype position = 0; position + 1 < dataSource.size(); ++position) {
        qsizetype chosen = position;
        for (qsizetype index = position + 1; index < dataSource.size(); ++index) {
            const qint32 value = intValue(dataSource.at(index));
            const qint32 best = intValue(dataSource.at(chosen));
            if (isMaxToMin ? value > best : value < best)
                chosen = index;
        }
        if (chosen != position)
            dataSource.swapItemsAt(position, chosen);
    }
    return dataSource;
}

void HeapAdjust(QVariantList& list, qsizetype parent, qsizetype length)
{
    for (qsizetype child = 2 * parent + 1; child < length; child = 2 * parent + 1) {
        if (child + 1 < length && intValue(list.at(child + 1)) > intValue(list.at(child)))
            ++child;
        if (intValue(list.at(parent)) >= intValue(list.at(child)))
            return;
        list.swapItemsAt(parent, child);
        parent = child;
    }
}

void heapSort(QVariantList& list, bool isFromMaxToMin)
{
    if (list.size() < 2)
        return;
    for (qsizetype parent = list.size() / 2 - 1; parent >= 0; --parent)
        HeapAdjust(list, parent, list.size());
    for (qsizetype last = list.size() - 1; last > 0; --last) {
        list.swapItemsAt(0, last);
        HeapAdjust(list, 0, last);
    }
    orderAsAsked(list, isFromMaxToMin);
}

void quickSort(QVariantList& list, qsizetype leftIndex, qsizetype rightIndex)
{
    if (leftIndex >= rightIndex)
        return;
    const QVariant pivot = list.at(leftIndex);
    const qint64 pivotValue = integerValue(pivot);
    qsizetype low = leftIndex;
    qsizetype high = rightIndex;
    while (low < high) {
        while (low < high && integerValue(list.at(high)) >= pivotValue)
            --high;
        list[low] = list.at(high);
        while (low < high && integerValue(list.at(low)) <= pivotValue)
            ++low;
        list[high] = list.at(low);
    }
    list[low] = pivot;
    quickSort(list, leftIndex, low - 1);
    quickSort(list, low + 1, rightIndex);
}

void quickSort(QVariantList& list, bool isFromMaxToMin)
{
    quickSort(list, 0, list.size() - 1);
    orderAsAsked(list, isFromMaxToMin);
}

void insertSort(QVariantList& list, bool isFromMaxToMin)
{
    if (list.size() < 2)
        return;
    for (qsizetype index = 1; index < list.size(); ++index) {
        const qint64 value = integerValue(list.at(index));
        qsizetype before = index - 1;
        while (before >= 0 && integerValue(list.at(before)) >= value)
            --before;
        if (before == index - 1)
            continue; // its neighbour is already smaller
        list.removeAt(index);
        list.insert(before + 1, QString::number(value));
    }
    orderAsAsked(list, isFromMaxToMin);
}

void shellSort(QVariantList& list, bool isFromMaxToMin)
{
    for (qsizetype gap = list.size() / 2; gap > 0; gap /= 2) {
        for (qsizetype index = gap; index < list.size(); ++index) {
            for (qsizetype at = index; at >= gap && integerValue(list.at(at - gap)) > integerValue(list.at(at));
                 at -= gap)
                list.swapItemsAt(at - gap, at);
        }
    }
    orderAsAsked(list, isFromMaxToMin);
}

void merge(QVariantList& list, qsizetype leftIndex, qsizetype rightIndex, qsizetype midIndex)
{
    QVariantList merged;
    merged.reserve(rightIndex - leftIndex + 1);
    qsizetype left = leftIndex;
    qsizetype right = midIndex;
    while (left < midIndex && right <= rightIndex) {
        const bool takeLeft = integerValue(list.at(left)) <= integerValue(list.at(right));
        merged << list.at(takeLeft ? left++ : right++);
    }
    while (left < midIndex)
        merged << list.at(left++);
    while (right <= rightIndex)
        merged << list.at(right++);
    for (qsizetype offset = 0; offset < merged.size(); ++offset)
        list[leftIndex + offset] = merged.at(offset);
}

void mergeSort(QVariantList& list, qsizetype leftIndex, qsizetype rightIndex)
{
    if (leftIndex >= rightIndex)
        return;
    const qsizetype midIndex = (leftIndex + rightIndex + 1) / 2;
    mergeSort(list, leftIndex, midIndex - 1);
    mergeSort(list, midIndex, rightIndex);
    merge(list, leftIndex, rightIndex, midIndex);
}

void mergeSort(QVariantList& list, bool isFromMaxToMin)
{
    if (list.size() < 2)
        return;
    mergeSort(list, 0, list.size() - 1);
    orderAsAsked(list, isFromMaxToMin);
}

QString getArrayInMaxNumber(const QStringList& list)
{
    QString greatest = "0";
    for (const QString& text : list) {
        if (integerValue(text) > integerValue(greatest))
            greatest = text;
    }
    return greatest;
}

void complementWithArray(QStringList& list, const QString& maxNumber)
{
    for (QString& text : list) {
        if (text.size() < maxNumber.size())
            text.prepend(QString(maxNumber.size() - text.size(), u'0'));
    }
}

QStringList radixSort(const QStringList& list, const QString& maxNumber)
{
    QStringList order = list;
    for (qsizetype fromEnd = 1; fromEnd <= maxNumber.size(); ++fromEnd) {
        std::array<QStringList, 10> buckets;
        for (const QString& text : std::as_const(order)) {
            const qsizetype at = text.size() - fromEnd;
            const int digit = at >= 0 ? text.at(at).digitValue() : 0;
            buckets.at(std::clamp(digit, 0, 9)) << text;
        }
        order.clear();
        for (const QStringList& bucket : buckets)
            order << bucket;
    }
    return order;
}

void radixSort(QStringList& list, bool isFromMaxToMin)
{
    if (list.size() < 2)
        return;
    const QString maxNumber = getArrayInMaxNumber(list);
    complementWithArray(list, maxNumber);
    list = radixSort(list, maxNumber);
    if (isFromMaxToMin)
        std::reverse(list.begin(), list.end());
}

} // namespace skrim
