#pragma once
// The read step of file B7 ("&Proceso"): for the process date and the run's portfolios it rebuilds
// the repo rows (record type 6) from the repo positions valued at the date, values the currency
// forwards alive then and writes their rows (type 3), then the swap rows (type 5), each family only
// when the installation has such contracts. The rows of options and futures come only from their
// registers and are never touched here.
//
// The deletions, the margin rows, the repo rows, the forward valuation's rows and the forward and
// swap rows are one transaction: a step that fails or is cancelled anywhere leaves the work tables
// as they were.

#include <QString>
#include <functional>
#include <memory>

#include "generator/GeneratorErrorList.h"
#include "generator/GeneratorReadStep.h"
#include "core/DateTime.h"
#include "valuation/forwards/ForwardValuation.h"

namespace core {
class Progress;
}

namespace circular1835::b7 {

struct B7ReadInputs {
    generator::Inputs form;
    TDateTime fechaTSA = 0;  // 0: no asset adequacy test date
    bool otrcla = false;     // "OTRCLA" for every forward and swap
};

struct B7ReadOptions {
    // The run's record progress; empty: nothing shown.
    std::function<std::unique_ptr<core::Progress>(bool bCierre)> abreProgreso;
    // The forward valuation's small window, open while it runs; empty: nothing shown.
    std::function<std::unique_ptr<core::Progress>()> abreValorizacion;
    std::function<void(bool)> habilitaControles;
    std::function<void()> muestraErrores;  // the window's error report
    // The valuation's error report, shown after "Errores en valorización de forward.".
    std::function<void(const Valorizacion_Forwards::ForwardErrors&)> muestraErroresValorizacion;
};

struct B7ReadOutcome {
    generator::ReadOutcome::Fin fin = generator::ReadOutcome::Fin::Detenido;
    generator::Control foco = generator::Control::Ninguno;
    int pactos = 0;       // repo rows written
    int forwardRows = 0;  // forward rows written
    int swapRows = 0;     // swap rows written
    bool forwards = false;
    bool swaps = false;
    Valorizacion_Forwards::ForwardErrors erroresValorizacion;
};

B7ReadOutcome runB7ReadStep(const B7ReadInputs& in, generator::ErrorList& T_Paradox,
                            const B7ReadOptions& options = {});

// VALOR_PTE_MC_MDO of the position's market valuation at the date; 0 when none. Throws DbError.
double Obtiene_VALORES_A_FECHA_SUSCRIP(const QString& sEmpresa, const QString& sTransaccion, double fItem,
                                       const QString& sFolio, TDateTime dFecha);

}  // namespace circular1835::b7
