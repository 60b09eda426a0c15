#pragma once
// The valuation of the currency forwards alive at a closing date (plain forwards and forwards on a
// currency curve) for the companies and portfolios of a run: one row per contract in
// YQ_RES_VALORIZA_FORWARD with both legs, the fair value now and at the previous closing, and the
// split of the month's variation into currency, index and financial parts.
//
// The run replaces its earlier rows of the same dates, companies and portfolios in one transaction
// that it commits at the end; inside a caller's transaction its rows join it and the caller commits
// or undoes them. A contract it cannot value is an error row and is left out; a database error
// fails the run (and the caller undoes its own transaction).

#include <QString>
#include <QStringList>
#include <vector>

#include "core/DateTime.h"

namespace core {
class Progress;
}

namespace Valorizacion_Forwards {

struct ForwardError {
    QString Modulo;
    QString Error;
};
using ForwardErrors = std::vector<ForwardError>;

// Appends one row; the line feeds of the text become blanks.
void Inserta_Errores(const QString& Modulo, const QString& Error, ForwardErrors& T_Paradox_Err);

enum class ForwardRunEnd {
    Terminado,  // every contract read; the rows committed (or left in the caller's transaction)
    Cancelado,  // stopped by the user: nothing of the run kept once the caller undoes its transaction
    Fallido,    // a database error, shown: likewise
};

// The portfolio and company lists are the run's codes (bound, never pasted into the SQL). Status
// texts and the contract count go to 'progress' (may be null).
ForwardRunEnd Valoriza_Forwards(TDateTime Fecha_Cierre, TDateTime Fecha_Cierre_Anterior,
                                const QStringList& carteras, const QStringList& empresas,
                                ForwardErrors& T_Paradox_Err, core::Progress* progress = nullptr);

// The investment motive of an operation item in force at the date; empty when none.
QString Busca_Motivo(const QString& sEmpresa, const QString& sCartera, const QString& sTransaccion,
                     const QString& sFolio, double fItem, TDateTime dFecha);

}  // namespace Valorizacion_Forwards
