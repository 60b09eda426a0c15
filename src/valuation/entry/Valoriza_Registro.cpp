// The one entry every process calls to value a position at a date: the method, the descriptor,
// the cut coupons, the implicit issue and the maturity day, then the path of the kind wanted.

#include <exception>

#include "caches/DM_FuncionesMemory.h"
#include "core/db/DbError.h"
#include "investments/DM_ComunInversiones.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "valuation/entry/EntrySteps.h"
#include "valuation/entry/Valoriza_General.h"

namespace {

using valuation_entry::EntryCall;

const QString kSI = QStringLiteral("SI");
const QString kTitle = QStringLiteral("Valoriza General");

// The position's descriptor unless the output already holds it; repos and forwards have none.
bool loadOrReuseDescriptor(EntryCall& call) {
    TRegistro_Valoriza_In& in = call.in;
    TReg_descriptor& regDes = call.out.RegDes;
    const bool repoOrForward = valuation_entry::isRepoOrForward(in.sInstrumento);
    if ((in.Descriptor_Cargado != kSI || regDes.COD_CALC_PAR_D_Old.isEmpty()) && !repoOrForward) {
        if (valuation_entry::datedVersions()) {
            Valoriza_General::Carga_RegDes_Vig(
                in.Tipo_Instrumento, in.Nemotecnico, in.sEmisor, in.sInstrumento, in.sSerie, in.dFecha_Vig,
                in.sUnidadMonetaria, in.dTasaEmision, regDes, call.Modulo_Err, call.String_Err, call.Result);
        } else {
            Valoriza_General::Carga_RegDes(in.Tipo_Instrumento, in.Nemotecnico, in.sEmisor, in.sInstrumento,
                                           in.sSerie, in.sUnidadMonetaria, in.dTasaEmision, regDes,
                                           call.Modulo_Err, call.String_Err, call.Result);
        }
        if (!call.Result) {
            return false;
        }
        in.Descriptor_Cargado = kSI;
        return true;
    }
    // A formula forced in an earlier call must not stay in force.
    regDes.COD_CALC_PAR_D = regDes.COD_CALC_PAR_D_Old;
    regDes.COD_CALC_TIR_D = regDes.COD_CALC_TIR_D_Old;
    if (repoOrForward) {
        regDes.COD_CALC_PAR_D.clear();
        regDes.COD_CALC_TIR_D.clear();
        regDes.COD_CALC_PAR_D_Old.clear();
        regDes.COD_CALC_TIR_D_Old.clear();
    }
    return true;
}

// The issue and maturity a ticker implies from its purchase date; a matured implicit issue is
// flagged and valued all the same.
bool implicitIssue(EntryCall& call) {
    TRegistro_Valoriza_In& in = call.in;
    call.fechas.Fecha_Compra = in.dFechaCompra;
    if (in.Emision_Implicita == QLatin1String("S")) {
        DM_ComunInversiones().Emision_Implicita(in.Nemotecnico, in.sEmisor, in.sInstrumento, in.sSerie,
                                                call.fechas, in.Descriptor_Cargado, in.dFechaEmision,
                                                in.dFechaVencimiento, call.out.RegDes, call.Modulo_Err,
                                                call.String_Err, call.Result);
        if (!call.Result) {
            return false;
        }
        if (in.dFechaCalculo > in.dFechaVencimiento) {
            call.Result = false;
            call.out.Result_Inst_Vencido = true;
        }
    }
    in.Descriptor_Cargado = kSI;
    return true;
}

// On its maturity day a position without the coupon is worth nothing.
void maturityDay(EntryCall& call) {
    TRegistro_Valoriza_In& in = call.in;
    TRegistro_Valoriza_Out& out = call.out;
    if (in.Tabla_Desarr_Cargada != kSI) {
        QString sMetodo_Sin_Tasa_Referencia;
        Valoriza_General::Carga_TabDesarr(
            in.Tipo_Instrumento, in.sEmisor, in.sInstrumento, in.sSerie, in.Nemotecnico, in.sTipoNominales,
            out.Nominales, in.dTasaEmision, in.dFechaEmision, in.dFechaVencimiento, in.dFechaCalculo,
            out.RegDes.TASA_VALOR_PAR, in.Con_Cupon, out.Array_Mem_Desarr, out.RegDes, call.fechas,
            sMetodo_Sin_Tasa_Referencia, call.formulaPAR, call.Modulo_Err, call.String_Err, call.Result);
        if (!call.Result) {
            return;
        }
        in.Tabla_Desarr_Cargada = kSI;
    }
    DM_ComunInversiones().Cambia_Nemotecnico(out.Array_Mem_Desarr, in.dFechaCalculo, in.dFechaEmision, false,
                                             out.RegDes, in.Nemotecnico, call.Modulo_Err, call.String_Err,
                                             call.Result);
    if (!call.Result) {
        return;
    }
    out.Valor_Par_UM = 0;
    out.Valor_Par_MC = 0;
    out.PorcentajePar = 0;
    out.ValorInvertidoUM = 0;
    out.ValorInvertidoMC = 0;
    call.Result = true;
}

void valuePosition(EntryCall& call) {
    TRegistro_Valoriza_In& in = call.in;
    TRegistro_Valoriza_Out& out = call.out;
    in.dFechaOperacion = in.dFechaCompra;
    call.Result = true;

    call.method = valuation_entry::valuationMethod(in, true);
    if (in.Tipo_Instrumento != QLatin1String("B")) {
        out.fValor_Final_UM = 0;
    }
    if (!loadOrReuseDescriptor(call)) {
        return;
    }

    out.RegDes.fCupones_Cortados = 0;
    if (in.bIncluye_CC && DM_Comun().transaccion_implica(in.sInstrumento, QStringLiteral("CC"))) {
        out.RegDes.fCupones_Cortados = in.fCupones_Cortados;
        in.Tabla_Desarr_Cargada = QStringLiteral("NO");
    }

    if (!valuation_entry::isRepoOrForward(in.sInstrumento) && !implicitIssue(call)) {
        return;
    }

    if (in.dFechaCalculo == in.dFechaVencimiento && !in.Con_Cupon) {
        maturityDay(call);
        return;
    }

    call.givenPrice = out.PorcentajePar;
    const QString& kind = in.Valoriza_Par_Pte;
    if (kind == QLatin1String("VAL") || kind == QLatin1String("TIR_VALUACION")) {
        valuation_entry::marketPath(call);
    } else {
        valuation_entry::formulaPath(call);
    }
}

}  // namespace

namespace Valoriza_General {

void Valoriza_Registro(TRegistro_Valoriza_In& Reg_Val_In, TRegistro_Valoriza_Out& Reg_Val_Out,
                       QString& Modulo_Err, QString& String_Err, bool& Result) {
    EntryCall call(Reg_Val_In, Reg_Val_Out, Modulo_Err, String_Err, Result);
    // Callers value thousands of positions in a row and list each failure of a position. A database
    // error is no position's: it fails the caller's run, which rolls back what it started.
    try {
        valuePosition(call);
    } catch (const RateConversionError& e) {
        call.fail(kTitle,
                  QStringLiteral("Conversión de tasas sin resultado: ") + QString::fromUtf8(e.what()));
    } catch (const core::DbError&) {
        throw;
    } catch (const std::exception& e) {
        call.fail(kTitle, QStringLiteral("Error en valorización: ") + QString::fromUtf8(e.what()));
    }
}

}  // namespace Valoriza_General
