#include "tsa/reports/MonthGrid.h"

#include <algorithm>
#include <cmath>

namespace tsa {

void MonthGrid::clear() {
    std::fill(cells_.begin(), cells_.end(), 0.0);
}

void MonthGrid::add(double tramo, int column, double amount, const QString& instrumento) {
    const double mes = std::trunc(tramo);
    // Refused rather than cut: a flow out of the grid would vanish from every total.
    if (!(mes >= 0 && mes <= kMonths)) {
        throw MonthGridError{
            QStringLiteral("El tramo %1 del instrumento %2 está fuera del rango de meses (0 a %3)")
                .arg(tramo)
                .arg(instrumento.trimmed())
                .arg(kMonths)};
    }
    if (column < 2 || column > kColumns) {
        throw MonthGridError{
            QStringLiteral("La columna %1 del instrumento %2 está fuera del rango de columnas (2 a %3)")
                .arg(column)
                .arg(instrumento.trimmed())
                .arg(kColumns)};
    }
    const int m = static_cast<int>(mes);
    cells_[index(m, 1)] = m;
    cells_[index(m, column)] += amount;
}

}  // namespace tsa
