#pragma once
// The run of a mutual table (tables 1 to 3) and of the SUSESO and SVCI movements of a period: the
// inputs checked, then the rows of the run's key replaced through the row-run frame by the rows of
// the positions it values, row problems in the error list. The replaced rows and the new ones go in
// one transaction: a database error leaves the table as it was, a stop asked by the user keeps the
// rows written so far, and an empty selection still leaves the key's rows deleted.

#include <QString>
#include <vector>

#include "core/DateTime.h"
#include "core/db/Query.h"
#include "mutual_runs/MutualPositions.h"
#include "mutual_runs/RowRun.h"
#include "mutual_runs/RunOutcome.h"
#include "records/ValuationRecords.h"

namespace core {
class Progress;
}  // namespace core

namespace mutual_runs {

class MutualErrorList;

enum class MutualControl { Ninguno, Cartera, FechaInicial, Fecha, Carpeta, Clasificacion };

struct MutualRunOutcome : RunOutcome {
    MutualControl foco = MutualControl::Ninguno;
};

class MutualTableRun {
  public:
    MutualTableRun(const QString& caption, MutualErrorList& errores, core::Progress& progress);
    virtual ~MutualTableRun() = default;
    virtual MutualRunOutcome run() = 0;

  protected:
    // False, with the message shown and the control to focus, when an input is missing.
    virtual bool checks() = 0;
    // The rows of the run's key, which the run replaces; a database error of their delete fails the
    // run, as rows left beside the new ones would be filed with them.
    virtual RowsOfDate key() const = 0;
    virtual std::vector<MutualPosition> select() = 0;
    // The caches of the valuation, loaded once the selection has rows.
    virtual void loadCaches() = 0;

    // The run: the checks, then the key's rows replaced by those 'rowsOf' gives each position (none
    // when skipped, with or without an error row). A refused insert is listed under the position's
    // folio and item before it fails the run.
    template <class Run, class Row>
    MutualRunOutcome replaceWith(void (Run::*rowsOf)(const MutualPosition&, std::vector<Row>&));

    bool refuse(const QString& message, MutualControl control);
    void error(const QString& modulo, const QString& texto);
    // The valuation; a failure is listed unless the instrument has matured.
    bool valorizar();

    QString caption_;
    MutualErrorList& errores_;
    core::Progress& progress_;
    MutualRunOutcome out_;
    QString empresa_;
    // Kept for the whole run, so that a descriptor and coupon table loaded for one position serve
    // the next position of the same series.
    TRegistro_Valoriza_In in_;
    TRegistro_Valoriza_Out val_;

  private:
    // The checks passed, with the user's company read; false ends the run.
    bool start();
    // The valuation switched to the caches, and these loaded.
    void startValuation();
    void setHolding(const MutualPosition& p);
    static QString insertError(const char* tabla, const MutualPosition& p);
};

template <class Run, class Row>
MutualRunOutcome MutualTableRun::replaceWith(void (Run::*rowsOf)(const MutualPosition&, std::vector<Row>&)) {
    if (!start())
        return out_;
    Run* const self = static_cast<Run*>(this);
    RowRun<MutualPosition, Row> filas;
    filas.caption = caption_;
    filas.prepare = [this] { return key(); };
    filas.select = [this] { return select(); };
    filas.conFilas = [this] { startValuation(); };
    filas.rows = [this, self, rowsOf](const MutualPosition& p, std::vector<Row>& rows) {
        setHolding(p);
        (self->*rowsOf)(p, rows);
        return true;
    };
    filas.errorInsercion = [](const MutualPosition& p) { return insertError(Row::table().name, p); };
    replaceRows(filas, errores_, progress_, out_);
    return out_;
}

// Runs 'sql' with 'params' and reads its rows as positions. Throws core::DbError.
std::vector<MutualPosition> selectPositions(const QString& sql, const core::Params& params);

}  // namespace mutual_runs
