#pragma once
// The months-in-arrears note: the unpaid maturities of the run's portfolios at the closing date
// (not cancelled, not under an impairment provision in force) aged into the debt-ageing brackets,
// placed in the classification's nodes by their equivalent instrument and stored in
// YQ_IFRS_MESES_EN_MORA; the workbook gives each node one row per bracket.

#include <QString>
#include <array>
#include <vector>

#include "core/DateTime.h"
#include "ifrs_notes/NoteForm.h"
#include "ifrs_notes/NoteLines.h"

namespace ifrs_notes {

// The window of due dates a bracket takes: from desde + 1 day (unbounded when open) to hasta.
struct AgeingWindow {
    int tramo = 0, mesesDesde = 0, mesesHasta = 0;
    TDateTime desde = 0;  // the day before the window; ignored when open
    TDateTime hasta = 0;
    bool open = false;
};

// The consecutive windows of whole months the brackets take back from the closing date, in their
// order. A bracket wider than 12 months, or whose upper month is empty or below its lower one,
// takes every due date up to the end of its window.
std::vector<AgeingWindow> ageingWindows(TDateTime closing, const std::vector<std::array<int, 3>>& brackets);

void deleteMesesEnMoraRows(const NoteRun& run);
// Ages and places the run's unpaid maturities. Database errors reach the caller.
void Valida_Instrum_IFRS_Amortizado(const NoteRun& run, const QString& reportName);
// Writes the workbook of the lines; found says whether it held a node line.
bool writeMesesEnMoraWorkbook(const QString& path, const NoteRun& run, const QString& dateText,
                              const std::vector<NoteLine>& lines, bool& found, QString* error);

}  // namespace ifrs_notes
