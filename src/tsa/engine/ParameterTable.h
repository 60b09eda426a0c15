#pragma once
// What every in-memory parameter table of the adequacy test shares: the rows of a scenario's
// version valid at the process date, range tests with or without an open top, and range texts.

#include <QString>

#include "core/DateTime.h"
#include "core/db/Query.h"

namespace tsa::parametros {

// Condition on table 'tabla' (alias) for its latest version valid at :fecha_proceso under :Proceso.
QString versionVigente(const QString& tabla, const QString& alias);

// Prepares and runs sql with :fecha_proceso and :Proceso bound.
core::Query abre(const QString& sql, TDateTime fecha, const QString& proceso);

// desde <= v <= hasta; with an open top a hasta of 0 takes every v from desde up.
inline bool enRango(double v, double desde, double hasta, bool topeAbierto) {
    return desde <= v && (v <= hasta || (topeAbierto && hasta == 0));
}

// A bound as the range texts show it: general format in the regional decimal separator, trimmed.
QString numeroRegional(double v);

// "%DT:" + the spread range + " - " + the months range, as the write-off rows show a matched range.
QString rangoDeltaTasas(double cambioDesde, double cambioHasta, double mesesDesde, double mesesHasta);

// The first row of the instrument whose rate change and months fall in its ranges: its write-off
// percentage and its range text; false, both untouched, when none does.
template <class Filas>
bool buscaPorDeltaTasaYMeses(const Filas& filas, const QString& instrumento, double deltaTasas, double meses,
                             double& ptjeCastigo, QString& rango) {
    for (const auto& f : filas) {
        if (f.Instrumento == instrumento &&
            enRango(deltaTasas, f.PORC_CAMBIO_DESDE, f.PORC_CAMBIO_HASTA, false) &&
            enRango(meses, f.MESES_DESDE, f.MESES_HASTA, true)) {
            ptjeCastigo = f.Ptje_Castigo;
            rango = rangoDeltaTasas(f.PORC_CAMBIO_DESDE, f.PORC_CAMBIO_HASTA, f.MESES_DESDE, f.MESES_HASTA);
            return true;
        }
    }
    return false;
}

}  // namespace tsa::parametros

namespace tsa {

// The seven parts of a risk-based capital process's scenario: the codes under which each family
// of inputs is read.
struct EscenarioTsa {
    QString Act, Cre, Pre, Pas, TRe, Cla, Ori;
};
// The scenario's codes kept in the holder's sEscenario_ fields (Ori only where the holder keeps it).
template <class Holder>
void keepScenario(const EscenarioTsa& e, Holder& h) {
    h.sEscenario_Act = e.Act;
    h.sEscenario_Cre = e.Cre;
    h.sEscenario_Pre = e.Pre;
    h.sEscenario_Pas = e.Pas;
    h.sEscenario_TRe = e.TRe;
    h.sEscenario_Cla = e.Cla;
    if constexpr (requires { h.sEscenario_Ori; })
        h.sEscenario_Ori = e.Ori;
}
// The process's scenario in force at the date (its first row); false when it has none.
bool Lee_Escenario(const QString& sProceso, TDateTime dFecha, EscenarioTsa& e);

}  // namespace tsa
