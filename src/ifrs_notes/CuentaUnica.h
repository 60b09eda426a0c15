#pragma once
// Note 11, the investments backing single-investment-account insurance: the fixed-income items,
// equities and B6 current accounts of the run's portfolios that the fund-type classification
// classifies, each placed in a node of the note's classification, at fair value by price level or
// at amortised cost with its impairment, on the company's side or the insured's, one row each in
// YQ_INVERSIONES_CUI; then the workbook of one line per node with both sides and their totals.

#include <QString>
#include <array>
#include <set>
#include <vector>

#include "ifrs_notes/NoteForm.h"

namespace ifrs_notes {

struct CuentaUnicaInputs {
    QString nivel1, nivel2, nivel3;  // the price-level codes of levels 1, 2 and 3
    QString tipoFondo;               // the fund-type classification of the portfolios
    std::set<double> asegurados;     // its nodes whose portfolios the insured bear the risk of
};

// The work rows of the user's company and the result rows of the date.
void deleteCuentaUnicaRows(const NoteRun& run);

// Fills YQ_INVERSIONES_CUI (Clasif_Cartera and Valida_Instrum_IFRS_CUI). Portfolios, positions and
// price levels that cannot be placed go to the run's error list; database errors reach the caller.
void Valida_Instrum_IFRS_CUI(const NoteRun& run, const CuentaUnicaInputs& inputs);

// A line's amounts: per side the three levels, their total, the cost, the impairment, the total at
// cost and the side's total (company first, then insured).
using CuentaUnicaAmounts = std::array<double, 16>;

// The amounts of each line from the result rows of its node.
std::vector<CuentaUnicaAmounts> cuentaUnicaAmounts(const NoteRun& run, const std::vector<NoteLine>& lines);

// The workbook: per line sixteen values and the total of both sides, the lines under parent 1
// summing the lines below them and those under parents 2 and 5 their children.
NoteWorkbook cuentaUnicaWorkbook(const NoteRun& run, const std::vector<NoteLine>& lines);

}  // namespace ifrs_notes
