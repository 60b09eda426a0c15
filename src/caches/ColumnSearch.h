#pragma once
// What every column-wise cache shares: the record of what it was loaded for, the ordering of its
// rows by key after the load, and the search by halving over that order.

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <utility>
#include <vector>

#include <QString>

#include "core/DateTime.h"

namespace caches {

// Which load a cache holds. A loader asked again for the load it holds does nothing.
class LoadState {
  public:
    bool loaded() const { return loaded_; }
    bool holds(TDateTime date, const QString& key = {}) const {
        // A whole day equal to the load's is its day: the usual ask, answered without splitting it.
        return loaded_ && (date_ == date || date_ == core::DateOf(date)) && key_ == key;
    }
    TDateTime date() const { return date_; }
    void set(TDateTime date, const QString& key = {}) {
        loaded_ = true;
        date_ = core::DateOf(date);
        key_ = key;
    }
    void reset() { *this = LoadState(); }

  private:
    bool loaded_ = false;
    TDateTime date_ = 0;
    QString key_;  // what besides the date the load was asked for (a currency, a process)
};

// A NULL number read from the database; every comparison with it is false.
inline constexpr double kNoNumber = std::numeric_limits<double>::quiet_NaN();
inline bool isNoNumber(double value) {
    return std::isnan(value);
}

template <class T>
void applyOrder(std::vector<T>& column, const std::vector<int>& order) {
    std::vector<T> sorted;
    sorted.reserve(order.size());
    for (int row : order) {
        sorted.push_back(std::move(column[static_cast<size_t>(row)]));
    }
    column = std::move(sorted);
}

// Puts the rows in the order of rowLess(i, j), keeping the load order among equal keys, so the
// "first row" of a key stays the one the ordered query gave first.
template <class RowLess, class FirstColumn, class... Columns>
void sortRows(RowLess rowLess, FirstColumn& first, Columns&... columns) {
    std::vector<int> order(first.size());
    std::iota(order.begin(), order.end(), 0);
    if (std::is_sorted(order.begin(), order.end(), rowLess)) {
        return;
    }
    std::stable_sort(order.begin(), order.end(), rowLess);
    applyOrder(first, order);
    (applyOrder(columns, order), ...);
}

// The first of the rows [0, count) for which rowBeforeKey is false, the rows being sorted so that
// rowBeforeKey holds for a leading run of them.
template <class RowBeforeKey>
int lowerBound(int count, RowBeforeKey rowBeforeKey) {
    int low = 0;
    int high = count;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (rowBeforeKey(middle)) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return low;
}

template <class T>
int rowCount(const std::vector<T>& column) {
    return static_cast<int>(column.size());
}

// The rows [first, last) whose key is key, rowKey(row) giving a row's key (a value or a tuple of
// references) in rows sorted by it. A key has few rows, so the end is found by galloping from the
// first: one comparison for a key of one row, not a second search over the rest of the table.
template <class RowKey, class Key>
std::pair<int, int> rowsOf(int count, RowKey rowKey, const Key& key) {
    const int first = lowerBound(count, [&](int row) { return rowKey(row) < key; });
    if (first == count || key < rowKey(first)) {
        return {first, first};
    }
    // Rows [first, low] hold the key; the end lies in (low, high].
    int low = first;
    int step = 1;
    int high = first + 1;
    while (high < count && !(key < rowKey(high))) {
        low = high;
        step *= 2;
        high = low + step < count ? low + step : count;
    }
    const int last = low + 1 + lowerBound(high - low - 1, [&](int row) { return !(key < rowKey(low + 1 + row)); });
    return {first, last};
}

// The first row whose key is key, or -1.
template <class RowKey, class Key>
int findRow(int count, RowKey rowKey, const Key& key) {
    const int i = lowerBound(count, [&](int row) { return rowKey(row) < key; });
    return i < count && rowKey(i) == key ? i : -1;
}

// The same over a single sorted key column.
template <class T, class Key>
std::pair<int, int> rowsOf(const std::vector<T>& column, const Key& key) {
    return rowsOf(
        rowCount(column), [&column](int row) -> const T& { return column[row]; }, key);
}

template <class T, class Key>
int findRow(const std::vector<T>& column, const Key& key) {
    return findRow(
        rowCount(column), [&column](int row) -> const T& { return column[row]; }, key);
}

// A row valid at a day: from on or before it and to empty (the null date) or on or after it.
inline bool validOn(TDateTime from, TDateTime to, TDateTime day) {
    return from <= day && (to == core::kNullDate || to >= day);
}

}  // namespace caches
