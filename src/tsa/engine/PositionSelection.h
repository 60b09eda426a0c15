#pragma once
// The fixed-income positions a run develops: one row per operation item of the date's market
// valuation, summed over its valuation rows, restricted to the run's companies, portfolios and
// chosen instruments and to the operations included for the assets scenario, without repurchase
// agreements, with the appraisal value, cut coupons and prepayment option the development needs.
// Rows come by instrument descending, then rating, then portfolio.

#include <QString>
#include <QStringList>

#include "core/DateTime.h"
#include "core/db/Query.h"

namespace tsa {

struct SeleccionPosiciones {
    TDateTime dFecha_Proceso = 0;
    QString sProceso;  // the assets scenario
    QStringList empresas;
    QStringList carteras;  // none selects nothing
    bool bInstrumentos = false;
    QStringList instrumentos;
    bool bDetalle_Flujos = false;  // only operations marked for the detail of flows
    qint64 pid = 0;
    TDateTime fecha_creacion = 0;
};

// The statement with its IN lists as bound parameters.
QString Seleccion_Posiciones_Sql(const SeleccionPosiciones& s, core::Params& params);
// Runs it on q; q then stands before its first row. The number of rows q gives.
int Selecciona_Posiciones(core::Query& q, const SeleccionPosiciones& s);
// What the selection kept for its walk, once q is done with it.
void Libera_Posiciones();

}  // namespace tsa
