#pragma once
// The stored outcome of a limits run: its outcome rows in YQ_SUP_251, the positions behind them in
// YQ_SUP_251_DET and, for the companies that work by closing dates, the run's row in
// YQ_SUP_251_PROCESO; a second copy in YQ_TRA_251 / _DET when the company asks for it. A rerun of
// the same process, date and portfolio label replaces the earlier one.
//
// The store is one transaction: a database error leaves the previously stored runs as they were
// and raises DbError, so a run is never found half stored.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "core/DateTime.h"
#include "core/db/MemTable.h"

namespace limits {

struct StoredRun {
    QString empresa;
    QString cartera;         // the run's portfolio label
    QString proceso;
    TDateTime fechaProceso = 0;
    QStringList carteras;    // the run's portfolios: their stored positions are replaced
    QString grupoCartera;    // the classification of the consolidated choice
    QString monedaInforme;   // presentation currency
    bool bSBS = false;       // closing-date runs: their row in YQ_SUP_251_PROCESO, and blank limit codes kept
    bool mirror = false;     // the second copy
    QString tipoConversion, monedaConversion;
    TDateTime cierreAnterior = 0, inicioCierreAnterior = 0;
};

// line 1: outcome rows, line 2: positions.
using StoreProgress = std::function<void(int line, int position, int maximum, const QString& text)>;

// Throws DbError; nothing of the store is kept then.
void storeResults(const StoredRun& run, const core::MemTable& outcomes, const core::MemTable& positions,
                  const StoreProgress& progress = {});

// A stored run as the searches list it.
struct StoredRunKey {
    QString cartera, proceso, grupoCartera;
    TDateTime fechaProceso = 0;
};
// The company's stored runs, by date, process and portfolio label; only those of one date when
// fecha is not null.
QList<StoredRunKey> storedRuns(const QString& empresa, TDateTime fecha = 0);

// A run stored by closing date (YQ_SUP_251_PROCESO), as the search by closing date lists it.
struct StoredClosingRun {
    QString grupoCartera, proceso;
    TDateTime fechaCierre = 0, cierreAnterior = 0, inicioAnterior = 0;
    QString tipoConversion, monedaConversion, monedaInforme;
};
// The company's closing-date runs, by closing date, process and portfolio label. Throws DbError.
QList<StoredClosingRun> storedClosingRuns(const QString& empresa);

// Whether YQ_SUP_251 holds outcome rows of the run (of that presentation currency when given).
// Throws DbError.
bool hasStoredOutcomes(const QString& empresa, const StoredRunKey& run, const QString* monedaInforme = nullptr);

}  // namespace limits
