#pragma once
// Note 8.1, financial assets at fair value: the positions of the run's portfolios at the closing
// date (matured recognition bonds not yet collected, fixed income and equities) held at market,
// each placed in a node of the classification and in a price level, one row per position in
// YQ_COSTO_RAZONABLE; then the note's lines summed per node.

#include <QString>
#include <memory>
#include <vector>

#include "ifrs_notes/NoteForm.h"

namespace ifrs_notes {

struct CostoRazonableInputs {
    QString nivel1, nivel2, nivel3;  // the price types of levels 1, 2 and 3
    QString excepcion;               // classification of the instruments whose effect goes to results
    QString motivo;                  // investment motive left out; blank: none
    QString filial;                  // classification of the instruments of the holding's companies
};

// The work tables of the user's company and the result rows of the date.
void deleteCostoRazonableRows(const NoteRun& run);

// Fills YQ_COSTO_RAZONABLE (Valida_Instrum_IFRS_Razonable). Positions that cannot be placed go to
// the run's error list; database errors reach the caller.
void Valida_Instrum_IFRS_Razonable(const NoteRun& run, const CostoRazonableInputs& inputs);

// The line values of every line: field 0 the parent node, 1 to 3 the levels, 4 their total, 5 the
// book value, 6 the effect in OCI, 7 the effect in results.
std::vector<LineValues> costoRazonableValues(const NoteRun& run, const std::vector<NoteLine>& lines);

// The workbook rows: subtotals under parents 1, 2 and 16, the line's own values elsewhere.
NoteWorkbook costoRazonableWorkbook(const NoteRun& run, const std::vector<NoteLine>& lines);

}  // namespace ifrs_notes
