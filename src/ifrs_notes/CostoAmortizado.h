#pragma once
// Note 9, financial assets at amortised cost: the positions of the run's portfolios at the closing
// date (matured recognition bonds not yet collected and fixed income) not valued at market, each
// placed in a node of the classification with its impairment, its unpaid dividend and its purchase
// rate converted to the common rate base, one row per position in YQ_COSTO_AMORTIZADO; then the
// note's lines summed per node with the rate weighted by amortised cost.

#include <QString>
#include <vector>

#include "ifrs_notes/NoteForm.h"

namespace ifrs_notes {

// The common rate base of ('SUPERB1','TASABASE') and the last converted rate, which a position
// without a rate code keeps from the position before it, in this run or an earlier one.
struct CommonRateBase {
    QString code;
    int diasBase = 0;
    QString tipoInteres;
    double tasaMdoNew = 0;
};

// Reads the common rate base. False when it is not defined or badly defined, once the user was
// told why.
bool readCommonRateBase(CommonRateBase& base);

// The work tables of the user's company and the result rows of the date.
void deleteCostoAmortizadoRows(const NoteRun& run);

// Fills YQ_COSTO_AMORTIZADO (Valida_Instrum_IFRS_Amortizado). Positions that cannot be placed go
// to the run's error list; database errors reach the caller.
void Valida_Instrum_IFRS_Amortizado(const NoteRun& run, const QString& motivo, CommonRateBase& base);

// The line values of every line: field 0 the parent node, 1 amortised cost plus unpaid dividend,
// 2 impairment, 3 net amortised cost, 4 fair value, 5 the average rate weighted by amortised cost.
std::vector<LineValues> costoAmortizadoValues(const NoteRun& run, const std::vector<NoteLine>& lines);

// The workbook rows: the lines under parent 1 sum every line up to the next of them (node 18 shows
// the running totals), the lines under parents 2 and 3 sum their children, the others show their
// own values and rate.
NoteWorkbook costoAmortizadoWorkbook(const NoteRun& run, const std::vector<NoteLine>& lines);

}  // namespace ifrs_notes
