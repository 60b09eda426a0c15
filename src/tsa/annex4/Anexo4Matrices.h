#pragma once
// The month-by-column amounts and the instruments of each column that the Annex 4 sheets spread
// the run's flows over: fixed arrays that live as long as the program, so that a step allocates
// nothing per month or column. Each step clears what it uses before it starts.

#include <QString>
#include <array>
#include <vector>

#include "tsa/annex4/Anexo4Columns.h"

namespace tsa::annex4 {

struct Matrices {
    std::array<std::array<double, kColumns + 1>, kMonths + 1> Matrix{};
    std::vector<QString> instrumentos = std::vector<QString>((kMonths + 1) * (kColumns + 1));
    QString& Matrix_Instrumentos(int row, int column) { return instrumentos[row * (kColumns + 1) + column]; }
    void clearAmounts() {
        for (int b = 1; b <= kMonths; ++b)
            for (int c = 1; c <= kColumns; ++c)
                Matrix[b][c] = 0;
    }
    void clearInstruments() {
        for (int b = 1; b <= kMonths; ++b)
            for (int c = 1; c <= kColumns; ++c)
                Matrix_Instrumentos(b, c).clear();
    }
};

Matrices& matrices();

}  // namespace tsa::annex4
