#pragma once
// The yearly book value of every identifier of the ROLs at a process date: straight-line
// depreciation by months over the assigned useful life and the monetary correction of cost and
// depreciation by the consumer price index ("IPC"), year to date from the previous 31 December,
// whose stored result is the opening balance. The results go into YQ_BRAIZ_VALORES and, on
// request, are added up per ROL (in thousands) into the values in force (YQ_SUP_BRAIZ_DAT).
//
// The run is one transaction: a database error leaves the date's earlier results and the values in
// force as they were.

#include <QString>
#include <functional>
#include <optional>

#include "core/DateTime.h"
#include "core/db/MemTable.h"

namespace real_estate {

// The dates a run reads, derived from the process date.
struct BookValueDates {
    TDateTime proceso = core::kNullDate;
    TDateTime periodoAnt = core::kNullDate;  // 31 December of the year before: the opening balance
    TDateTime ipcAnt = core::kNullDate;      // 30 November of the year before: base of the opening set
    TDateTime ipc = core::kNullDate;         // last day of the month before the process month
    static BookValueDates of(TDateTime proceso);
};

// Whole months from one date's month to the other's, days ignored.
int monthDifference(TDateTime from, TDateTime to);

// One identifier as the selection gives it: its purchase, life, both period indices and the
// opening balance (unset when the opening row is missing).
struct BookValueInput {
    QString identificador, tipo;
    TDateTime fechaCompra = core::kNullDate;
    double valorCompra = 0, vidaAsignada = 0;
    double vidaUtilizada = 0;  // months from the purchase to the process date, plus one
    double vidaPeriodo = 0;    // the process month's number
    std::optional<double> ipcPeriodoAnt, ipcPeriodo;
    std::optional<double> depreciacionAcumuladaAnt;
    double cormonAcumAnt = 0, cormonAcumDepreciacionAnt = 0, vidaPorUsarAnt = 0;
};

// One result row.
struct BookValueResult {
    double depreciacionEjercicio = 0, depreciacionAcumulada = 0;
    double cormonEjercicio = 0, cormonAcum = 0, cormonAcumDepreciacion = 0;
    double cormonEjercicioDepreciacion = 0, cormonDepreciacionEjercicio = 0;
    double valorNetoContable = 0;
    double vidaUtilizada = 0, vidaUtilizadaPeriodo = 0, vidaPorUsar = 0;
    double variacionIpc = 0;
};

// What the calculation asks beyond the input: an index value at a date, the first date an
// identifier's results had so many months left (the null date when none), and whether a type is
// not depreciated.
struct BookValueLookups {
    std::function<std::optional<double>(TDateTime)> ipcAt;
    std::function<TDateTime(const QString& identificador, double vidaPorUsar)> fechaVidaUtil;
    std::function<bool(const QString& tipo)> noDeprecia;
};

// The result of one identifier, or the message that keeps it out of the date's results.
struct BookValueOutcome {
    std::optional<BookValueResult> result;
    QString error;
};
BookValueOutcome computeBookValue(const BookValueInput& in, const BookValueDates& dates, const BookValueLookups& lookups);

class BookValueCalculation {
  public:
    enum class Outcome { Done, DoneWithErrors, Cancelled, Failed };

    TDateTime fechaProceso = core::kNullDate;
    bool actualizaBR = true;  // also roll the results up into the values in force
    QString module;           // the window's caption, the error rows' module
    std::function<void(int position, int maximum, const QString& status)> progress;
    // Asked between identifiers: true stops the run with nothing of it kept.
    std::function<bool()> cancelled;

    // Modulo, Error: the identifiers left out and why.
    core::MemTable errors;

    BookValueCalculation();
    // Asks before replacing the date's results; a database error is shown and fails the run.
    Outcome run();

  private:
    void rollUp(const BookValueDates& dates, int& position, int maximum);
    void addError(const QString& text);
};

}  // namespace real_estate
