#pragma once
// Note 8.2.8, swap contracts: every swap operation of the run's portfolios of the user's company
// that the valuation of the closing date holds, its item 1 as the short position and its item 2
// as the long one, placed (supervisor's codes, counterparty, rating), with the agreed and market
// exchange rates and each position at market or at purchase rate by the supervisor's valuation
// type; rows in YQ_TEMP_NOTA_8_2_8 in their own units, a workbook with one total line.

#include "ifrs_notes/NoteForm.h"

namespace ifrs_notes {

// The supervisor's valuation type of a position in YQ_SUP_VALUAC: the first of fourteen passes,
// from the full key down to the process's own rows, each over the rows whose start is the latest
// in force at the date for their key; empty when none matches. The country counts only when
// some row names it.
QString Tipo_Valuacion(const QString& sProceso, const QString& sEmpresa, const QString& sCartera,
                       const QString& sPais, const QString& sEmisor, const QString& sInstrumento,
                       const QString& sSerie, const QString& sMotivo, TDateTime dFecha);

// The agreed or market rate of a swap from the value of its long currency and of its agreed
// currency: a liability swap divides the second by the first, any other the first by the second;
// a zero divisor gives the dividend.
double swapExchangeRate(bool pasivo, double largo, double pacto);

void deleteContratosSwapsRows(const NoteRun& run);

// Fills YQ_TEMP_NOTA_8_2_8 with the origin of the information given. A swap that cannot be placed
// is an error row of the run and is left out; database errors reach the caller.
void Valida_Contratos_Swaps(const NoteRun& run, const QString& origen);

bool writeContratosSwapsWorkbook(const QString& path, const NoteRun& run, bool& found, QString* error);

}  // namespace ifrs_notes
