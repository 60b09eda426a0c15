#pragma once
// Tables 4 to 6 of the mutual: the book values of table 3 at a closing date set against the
// entity's classification of its instruments or issuers and the limits of its nodes. Nothing is
// written to the database: a run fills its in-memory result table, which the window prints.
//
// The limit of a node is a share of the portfolio's total book value (20 means 20 %); the tables
// show the share beside the limit and judge nothing.

#include <QList>
#include <QString>

#include "core/DateTime.h"
#include "core/db/MemTable.h"
#include "mutual_runs/MutualTableRun.h"

namespace core {
class Progress;
}

namespace mutuals_suseso {

// The node of the rows whose element the classification does not hold.
inline constexpr int kNodoSinClasificacion = 999;
inline const QString kOtrosSinClasificacion = QStringLiteral("OTROS SIN CLASIFICACION");

enum class CuadroLimites { Cuadro4 = 4, Cuadro5 = 5, Cuadro6 = 6 };

struct CuadroLimitesInputs {
    QString cartera;
    TDateTime fechaCierre = core::kNullDate;
    QString clasificacion;  // "INSTMUTUAL" (elements are instruments) or "EMIMUTUAL" (issuers)
    // Table 6: how many nodes its grid lists, and the ticked ones.
    int nodosGrilla = 0;
    QList<int> nodosMarcados;
};

struct CuadroLimitesOutcome {
    mutual_runs::MutualRunOutcome::Fin fin = mutual_runs::MutualRunOutcome::Fin::Detenido;
    mutual_runs::MutualControl foco = mutual_runs::MutualControl::Ninguno;
    bool pasoChequeos = false;  // the inputs were accepted: the last result is gone
    QString sObjeto;            // "INSTRUM" or "EMISOR", for the report's words
};

// The result tables, as the windows create them when shown.
void defineT_Cuadro4(core::MemTable& table);
void defineT_Cuadro5(core::MemTable& table);
void defineT_Cuadro6(core::MemTable& table);

// The object type a classification sorts: "INSTRUM" for "INSTMUTUAL", else "EMISOR".
QString objetoDeClasificacion(const QString& clasificacion);

// The limit of 'nodo' in force at 'fecha' for the company, portfolio and classification; 0 when
// there is none. Throws core::DbError.
double limiteNodo(const QString& empresa, const QString& cartera, TDateTime fecha,
                  const QString& clasificacion, int nodo);

// Runs one table into 'result' (emptied first). Messages go to core::ui() under 'caption'; a
// database error is shown and ends the run as failed.
CuadroLimitesOutcome runCuadroLimites(CuadroLimites cuadro, const QString& caption,
                                      const CuadroLimitesInputs& in, core::MemTable& result,
                                      core::Progress& progress);

}  // namespace mutuals_suseso
