#pragma once
// The flows of a run laid out by month and Annex 4 column: rows are months 0 to 1500, columns 1 to
// 200; column 1 holds the month of a row that received a flow, the other columns the sums. Month
// 0 is collected like any other but never counts as received.

#include <QString>
#include <vector>

#include "tsa/annex4/Anexo4Columns.h"

namespace tsa {

// A flow whose month lies outside the grid.
struct MonthGridError {
    QString text;
};

class MonthGrid {
  public:
    static constexpr int kMonths = annex4::kMonths;
    static constexpr int kColumns = annex4::kColumns;

    MonthGrid() : cells_((kMonths + 1) * (kColumns + 1), 0.0) {}

    void clear();
    // Adds the amount to the column of the month (the whole part of tramo); throws MonthGridError
    // when the month is below 0 or above 1500, or the column outside 2 to 200.
    void add(double tramo, int column, double amount, const QString& instrumento);
    bool received(int month) const { return at(month, 1) != 0; }
    double at(int month, int column) const { return cells_[index(month, column)]; }

  private:
    static int index(int month, int column) { return month * (kColumns + 1) + column; }
    std::vector<double> cells_;
};

}  // namespace tsa
