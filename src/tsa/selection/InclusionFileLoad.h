#pragma once
// The load of the inclusion file of the adequacy test: a separated text of fixed-income operations
// (transaction, folio, item) or of equity holdings (transaction, ticker, portfolio, percentage)
// replaces the inclusions of its kind of the company, closing date and process. All or nothing:
// when a line is wrong, or the user stops, nothing changes and the wrong lines are listed.

#include <QSet>
#include <QString>
#include <functional>

#include "core/DateTime.h"
#include "core/db/MemTable.h"
#include "session/register/LoadRun.h"

namespace tsa {

class InclusionFileLoad {
  public:
    // "Renta Fija" reads fixed-income lines; any other kind equity lines.
    explicit InclusionFileLoad(const QString& kind);

    QString empresa;
    TDateTime fechaCierre = 0;
    QString proceso;  // empty: the inclusions of every process, and new rows without one
    std::function<bool()> cancelled;
    std::function<void(int done, int total)> progress;  // the window's bar, at a user's pace

    // The error list: Error, Nemotecnico, Emisor, Instrumento, Serie, Modulo, Modulo_Error; the
    // latest row first.
    core::MemTable T_Paradox{QStringLiteral("T_Paradox")};

    // Says "Proceso Finalizado", "Proceso Finalizado con Errores" or "Proceso Abortado por Usuario"
    // under caption. Throws nothing: a database error ends it as Failed, told to the user.
    session::reg::LoadOutcome run(const QString& fileName, const QString& caption);

    // The process code of a load: the one handed over, else the test's default process.
    static QString processCode(const QString& handedOver);

  private:
    bool rentaFija_;
    void error(int line, const QString& modulo, const QString& texto);
    void borraAnteriores();
    QString lineaRentaFija(const session::reg::LoadLine& line, core::Query& ins, QSet<QString>& cargadas);
    QString lineaRentaVariable(const session::reg::LoadLine& line, core::Query& ins, QSet<QString>& cargadas);
    void grabaInclusion(core::Query& ins, const QString& transaccion);
    void avisaResultado(session::reg::LoadOutcome outcome, const QString& caption);
};

}  // namespace tsa
