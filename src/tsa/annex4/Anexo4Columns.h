#pragma once
// The instrument columns of the Annex 4 tables, as the process parameters define them: "COL_<n>"
// names an instrument that goes into column n, "TITCOL_<n>" the title of column n. Column 1 is the
// period, 18 takes every instrument no parameter names and 19 holds the total.

#include <QString>
#include <array>

namespace tsa::annex4 {

// Slots 1 to 200; slot 0 is never used.
using Slots = std::array<QString, 201>;

inline constexpr int kColumns = 200;
inline constexpr int kMonths = 1500;
inline constexpr int kOtherColumn = 18;
inline constexpr int kTotalColumn = 19;

// Values are appended to the slots, so callers clear them first. ok reflects the last row read:
// true when its value is not blank.
void Busca_Columnas_Anexo4_TSA(const QString& sProceso, Slots& String_Instrumentos, bool& ok,
                               Slots& String_NombreColumnas, Slots& String_Columnas);

// The three arrays of a column definition read together.
struct ColumnDefinition {
    Slots instrumentos, titulos, columnas;
    bool ok = false;

    void read(const QString& proceso);
    // The column of the first slot naming the instrument (exactly); fallback when none. A column
    // number that is no integer between 1 and 200 throws ColumnError.
    int columnOf(const QString& instrumento, int fallback) const;
    bool hasTitle(int column) const { return !titulos[column].trimmed().isEmpty(); }
};

struct ColumnError {
    QString text;
};

}  // namespace tsa::annex4
