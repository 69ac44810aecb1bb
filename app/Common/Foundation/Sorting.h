#pragma once

#include <QStringList>
#include <QVariantList>

/// The textbook sorts of a list of numbers or decimal texts, each by its own method, for lists read from settings and
/// replies. Each sorts from the smallest up, or from the largest down when its flag is set; they compare by an
/// element's whole-number value (a number cut toward zero, a text's leading digits with their sign, 0 for anything
/// else). Stateless; any thread.
namespace skrim {

/// The whole-number value the sorts compare by; `intValue` is the same as a 32-bit number.
qint64 integerValue(const QVariant& element);
qint32 intValue(const QVariant& element);

/// Bubble sort of a copy, by 32-bit values: passes until one exchanges nothing, at most as many as there are elements.
QVariantList bubbleSortWithDataSource(const QVariantList& dataSource, bool isMaxToMin);
/// Selection sort in place, by 32-bit values: each position gets the first smallest (largest) of the rest.
QVariantList& selectionSortWithDataSource(QVariantList& dataSource, bool isMaxToMin);

/// Heap sort in place, by 32-bit values, through a largest-first heap.
void heapSort(QVariantList& list, bool isFromMaxToMin);
/// Sifts the element at `parent` down the heap of the first `length` elements, always towards the larger child.
void HeapAdjust(QVariantList& list, qsizetype parent, qsizetype length);

/// Quicksort in place, the range's first element as the pivot.
void quickSort(QVariantList& list, bool isFromMaxToMin);
void quickSort(QVariantList& list, qsizetype leftIndex, qsizetype rightIndex);

/// Insertion sort in place. An element that moves is put back as the decimal text of its value.
void insertSort(QVariantList& list, bool isFromMaxToMin);

/// Shell sort in place, with gaps of half the count, halved down to 1.
void shellSort(QVariantList& list, bool isFromMaxToMin);

/// Top-down merge sort in place; of two equal elements the earlier stays first.
void mergeSort(QVariantList& list, bool isFromMaxToMin);
void mergeSort(QVariantList& list, qsizetype leftIndex, qsizetype rightIndex);
/// Merges the sorted runs from `leftIndex` to before `midIndex` and from `midIndex` to `rightIndex`.
void merge(QVariantList& list, qsizetype leftIndex, qsizetype rightIndex, qsizetype midIndex);

/// Least-significant-digit radix sort of decimal texts in place. The texts come back padded with leading zeros to the
/// length of the greatest: 31, 4 and 105 become 004, 031 and 105.
void radixSort(QStringList& list, bool isFromMaxToMin);
/// The text of the greatest value, or "0" when none is above 0.
QString getArrayInMaxNumber(const QStringList& list);
/// Pads each text shorter than `maxNumber` with leading zeros to its length.
void complementWithArray(QStringList& list, const QString& maxNumber);
/// One pass for each character of `maxNumber`, from the last: ten buckets by that digit, joined in order.
QStringList radixSort(const QStringList& list, const QString& maxNumber);

} // namespace skrim
