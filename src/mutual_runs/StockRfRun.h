#pragma once
// The fixed-income stock run of a closing date: the holdings bought outright or under a pact that
// are still held and have a market-valuation result, translated into the supervisor's codes and
// stored in the result table. The SUSESO stock and the SVCI stock share it; the SVCI one adds the
// paying issuer, the excluded instruments, the market rate from the two origins, the groups and the
// equivalence codes, and asks before it replaces rows.
//
// The run is stored all or nothing: the replaced rows and the new ones go in one transaction, so a
// database error leaves the table as it was. A stop asked by the user keeps the rows written so far.

#include <QString>

#include "core/DateTime.h"
#include "mutual_runs/RunOutcome.h"

namespace core {
class Progress;
}

namespace mutual_runs {

class MutualErrorList;

enum class StockRfKind { Suseso, Svci };

struct StockRfInputs {
    QString cartera;  // text of the portfolio box ("CONSOLIDA" for the run's pairs)
    bool consolida = false;
    TDateTime fechaCierre = 0;  // 0: none, or a text that is no date
    QString custodiable;        // texts of the three custody tree lookups
    QString excepcion;
    QString noCustodiable;
    QString carpeta;  // the output folder, where the window asks for one
};

enum class StockRfControl { Ninguno, Cartera, FechaCierre };

struct StockRfOutcome : RunOutcome {
    StockRfControl foco = StockRfControl::Ninguno;
};

// 'caption' titles the run's messages. The process parameters and caches are read at the start.
StockRfOutcome runStockRf(StockRfKind kind, const QString& caption, const StockRfInputs& in,
                          MutualErrorList& errores, core::Progress& progress);

// What the stock runs share around their rows: the inputs checked (false, with the message shown
// and the control to focus), the closing message of a run that went through, and a failed one.
bool stockInputsValid(const QString& caption, const StockRfInputs& in, StockRfOutcome& out);
void stockRunEnded(const QString& caption, bool abortado, RunOutcome& out);
void stockRunFailed(RunOutcome& out);

// The (proceso, objeto) equivalence of the code at the date, trimmed; false when there is none.
bool equivalencia(const QString& proceso, const QString& objeto, const QString& codigo, TDateTime fecha,
                  QString& equiv);
// The ("SUSESO", objeto) equivalence of the code at the date, trimmed; false when there is none.
bool equivalenciaSuseso(const QString& objeto, const QString& codigo, TDateTime fecha, QString& equiv);

// The SVCI groups of a holding: the issuer's business group in force at the date and its
// supervisor's code ("0" when none), and the circular group of the instrument ("NA" for a
// portfolio the process does not list, empty when its instrument has none). Throws core::DbError.
struct SvciGroups {
    QString grupo = QStringLiteral("0");
    QString grupoEquiv = QStringLiteral("0");
    QString circular = QStringLiteral("NA");
};
SvciGroups svciGroups(const QString& emisor, const QString& cartera, const QString& instrumento,
                      TDateTime fecha, MutualErrorList& errores);

// The market rate of an SVCI row from its two origin rates: the other one when either is 0, else
// their mean.
double svciMarketRate(double tirLva, double tirRa);

// The parts of the fixed-income stocks' selections: the valuation results "x" of the closing joined
// to their operation lines "b" and headers "a"; the purchases not cancelled and with a preprinted
// folio; and the holdings bought outright, or under a pact still in force at the closing.
QString stockResultsJoin();
QString stockPurchasesWhere();
QString pactCondition(bool conPacto);

// The SUSESO instrument code of a time deposit by its term: long past 365 days.
QString depositCode(const QString& codigo, TDateTime fechaOperacion, TDateTime fechaVencimiento);

}  // namespace mutual_runs
