#pragma once
// Table 3 of the mutual: every fixed-income position a portfolio of the user's company still holds
// at a closing date, valued at its purchase rate and at market, one row per purchase item.

#include "mutual_runs/MutualTableRun.h"

namespace mutuals_suseso {

enum class ValorContable { TasaCompra = 0, TasaMercado = 1 };

struct Cuadro3Inputs {
    QString cartera;
    TDateTime fechaCierre = 0;  // 0: none, or a text that is no date
    ValorContable valorContable = ValorContable::TasaCompra;
};

mutual_runs::MutualRunOutcome runCuadro3(const QString& caption, const Cuadro3Inputs& in,
                                         mutual_runs::MutualErrorList& errores, core::Progress& progress);

}  // namespace mutuals_suseso
