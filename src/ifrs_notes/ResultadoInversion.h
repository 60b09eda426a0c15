#pragma once
// Note 35, the investment result of the year up to a closing month for the user's company: the
// reconciliation book's result rows of the previous year end and of every month of the closing year,
// each tagged as leasing or not and with its supervisor valuation class, kept in
// YQ_RESULTADO_INVERSION per (year start, closing month end, company); the workbook's figures are
// summed from there in the run's unit.

#include <QString>

#include "core/DateTime.h"
#include "ifrs_notes/NoteForm.h"

namespace ifrs_notes {

// The dates of a run: 1 January of the closing year, the last day of the closing month, and the
// opening date 31 December of the year before.
struct ResultadoPeriodo {
    TDateTime desde = 0, hasta = 0, apertura = 0;
};
ResultadoPeriodo resultadoPeriodo(TDateTime closing);

// The run's work rows of the company and its result rows of the period.
void deleteResultadoInversionRows(const NoteRun& run);

// Gathers the rows of the run into YQ_RESULTADO_INVERSION; the portfolios of clasifCui carry its
// node. A stop asked for returns early for the caller's rollback; database errors reach the caller.
void obtengo_datos(const NoteRun& run, const QString& clasifCui);

// One column's figures of one description, in the run's unit.
struct ResultadoColumna {
    double utilidad = 0, interes = 0, correccion = 0, ajuste = 0, dividendo = 0;
};
struct ResultadoFiguras {
    ResultadoColumna com;  // amortised cost
    ResultadoColumna mer;  // fair value
};

// Whose rows a figure sums: the portfolios outside the CUI classification, or those in it.
enum class ResultadoCartera { General, Cui };

// The figures of "LEASING" or "NO LEASING" of the portfolios asked for.
ResultadoFiguras Datos_Tabla(const NoteRun& run, const QString& sDescripcion,
                             ResultadoCartera cartera = ResultadoCartera::General);
// The whole result of the CUI portfolios (sales, interest, monetary correction, adjustment and
// dividends, read as the other lines read them) at amortised cost and at fair value.
void Datos_CUI(const NoteRun& run, double& fValor_Compra, double& fValor_Mercado);

// The note's 42 lines with amortised cost, fair value and total.
bool writeResultadoWorkbook(const QString& path, AmountUnit unit, const ResultadoFiguras& leasing,
                            const ResultadoFiguras& noLeasing, double fValor_Compra, double fValor_Mercado,
                            QString* error);

}  // namespace ifrs_notes
