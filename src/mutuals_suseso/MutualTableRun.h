#pragma once
// The run of a mutual table (tables 1 to 3): the inputs checked, the rows of the run's key replaced
// by the positions it values, row problems in the error list. The replaced rows and the new ones go
// in one transaction: a database error leaves the table as it was, a stop asked by the user keeps
// the rows written so far, and an empty selection still leaves the key's rows deleted.

#include <QString>
#include <functional>
#include <vector>

#include "core/DateTime.h"
#include "core/db/Query.h"
#include "mutuals_suseso/MutualPositions.h"
#include "records/ValuationRecords.h"

namespace core {
class Progress;
class WorkTableWriter;
struct WorkTable;
}  // namespace core

namespace mutuals_suseso {

class MutualErrorList;

enum class MutualControl { Ninguno, Cartera, FechaInicial, Fecha, Carpeta, Clasificacion };

struct MutualRunOutcome {
    enum class Fin {
        Detenido,   // a check, a question or an empty selection stopped it
        Terminado,  // every position read
        Abortado,   // the user stopped it: what was written so far is kept
        Fallido,    // a database error: nothing of the run kept
    };
    Fin fin = Fin::Detenido;
    int leidos = 0;
    int insertados = 0;
    MutualControl foco = MutualControl::Ninguno;
};

class MutualTableRun {
  public:
    MutualTableRun(const QString& caption, MutualErrorList& errores, core::Progress& progress);
    virtual ~MutualTableRun() = default;
    MutualRunOutcome run();

  protected:
    // False, with the message shown and the control to focus, when an input is missing.
    virtual bool checks() = 0;
    virtual const core::WorkTable& table() const = 0;
    // Deletes the rows of the run's key; a database error here is the caller's to ignore.
    virtual void deletePrevious() = 0;
    virtual std::vector<MutualPosition> select() = 0;
    // The caches of the valuation, loaded once the selection has rows.
    virtual void loadCaches() = 0;
    // Values one position into its rows (none when skipped, with or without an error row).
    virtual void process(const MutualPosition& p, core::WorkTableWriter& writer) = 0;

    bool refuse(const QString& message, MutualControl control);
    void error(const QString& modulo, const QString& texto);
    // The valuation; a failure is listed unless the instrument has matured.
    bool valorizar();
    // Inserts a row; a refusal is listed under the folio and item before it ends the run.
    template <class Row>
    void insert(core::WorkTableWriter& writer, const Row& row, const MutualPosition& p) {
        insertRow(
            writer, [&] { row.bindInto(writer); }, p);
    }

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
    void insertRow(core::WorkTableWriter& writer, const std::function<void()>& bind, const MutualPosition& p);
};

// Runs 'sql' with 'params' and reads its rows as positions. Throws core::DbError.
std::vector<MutualPosition> selectPositions(const QString& sql, const core::Params& params);

}  // namespace mutuals_suseso
