// unity-build: separate (its file-local names repeat those of a file beside it)
// The clean and dirty prices of a position's value: each price method of the market valuation
// turned round, from the value to the price it would quote.

#include <initializer_list>

#include "caches/DM_FuncionesMemory.h"
#include "investments/DM_ComunInversiones.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "valuation/accrual/AccruedInterest.h"
#include "valuation/engine/OutstandingBalance.h"
#include "valuation/entry/Derivation.h"
#include "valuation/entry/EntrySteps.h"
#include "valuation/entry/Valoriza_General.h"

namespace {

using valuation_entry::ValuationMethod;

const QString kSI = QStringLiteral("SI");
const QString kTitle = QStringLiteral("Módulo de Valorización :");
const QString kCleanProcess = QStringLiteral("OMD_P_CLEA");
const QString kDirtyProcess = QStringLiteral("OMD_P_DIRT");

bool oneOf(const QString& type, std::initializer_list<const char*> types) {
    for (const char* t : types) {
        if (type == QLatin1String(t)) {
            return true;
        }
    }
    return false;
}

// A quotient whose divisor is 0 gives no price.
double ratio(double numerator, double divisor) {
    return divisor == 0 ? 0 : numerator / divisor;
}

// The position's method for its current Proceso_Valuacion; an empty method when there is none.
bool lookUpMethod(const TRegistro_Valoriza_In& in, ValuationMethod& m) {
    m = {};
    bool found = false;
    if (valuation_entry::batchMode()) {
        QString sTasa_Base;
        QString sCodigo_Formula;
        DM_FuncionesMemory().Busca_Valuacion_Mem(in, m.sTipo_Valuac, m.sFormula_Pte, m.fBase_Precio,
                                                 m.sMon_Ind, m.sOrigen, sTasa_Base, sCodigo_Formula, found);
    } else {
        DM_ComunInversiones().Busca_Valuacion(in, m.sTipo_Valuac, m.sFormula_Pte, m.fBase_Precio, m.sMon_Ind,
                                              m.sOrigen, found);
    }
    if (!found) {
        m = {};
    }
    return found;
}

class PriceDerivation {
  public:
    PriceDerivation(const QString& kind, TRegistro_Valoriza_In& in, TRegistro_Valoriza_Out& out,
                    QString& title, QString& message, bool& result)
        : clean_(kind == QLatin1String("LIMPIO") || kind == QLatin1String("AMBOS")),
          dirty_(kind == QLatin1String("SUCIO") || kind == QLatin1String("AMBOS")),
          in_(in),
          out_(out),
          sModulo_Error(title),
          sString_Error(message),
          Result(result) {}

    void run(const QString& fixedClean, const QString& fixedDirty) {
        sModulo_Error.clear();
        sString_Error.clear();
        Result = true;
        if (!methods(fixedClean, fixedDirty)) {
            return;
        }
        const QString& dt = dirtyMethod_.sTipo_Valuac;
        const QString& ct = cleanMethod_.sTipo_Valuac;
        const double N = out_.Nominales;
        const double VUM = out_.ValorInvertidoUM;
        const double BC = cleanMethod_.fBase_Precio;
        const double BD = dirtyMethod_.fBase_Precio;

        if (dirty_ && dt == QLatin1String("PRECNOM")) {
            out_.Precio_Sucio = ratio(VUM, N) * BD;
        }
        if (clean_ && ct == QLatin1String("PRECNOM")) {
            out_.Precio_Limpio = ratio(VUM, N) * BC;
        }
        if (dirty_ && oneOf(dt, {"PRECTITULO", "PRECTIT+i"})) {
            if (!perShare(dirtyMethod_, QStringLiteral("Numero de Títulos <= 0, se debe ingresar ")) ||
                !inQuotationUnit(dirtyMethod_, VUM / in_.Numero_Titulos * (BD == 0 ? 1 : BD),
                                 out_.Precio_Sucio)) {
                return;
            }
        }

        const bool fromBalance =
            oneOf(ct, {"PRECMERC", "PRECNOMINT", "KINTERES", "PX-CLEAN-O", "PX-DIRTY-O", "PRENOMINTR",
                       "PRENOM+REA", "KNR+INT+RE", "KNR+REACAP", "VPT-LIMPIO", "VPN-LIMPIO", "KINTERESNR",
                       "PRECTITULO", "PRECTIT+i"}) ||
            oneOf(dt, {"PRECMERC", "KINTERES", "PRENOMINTR", "PRENOM+REA", "KNR+INT+RE", "KNR+REACAP",
                       "PRECMERCNR", "VPT-LIMPIO", "VPN-LIMPIO", "PX-CLEAN-O", "PX-DIRTY-O"});
        if (!fromBalance || !tableReady()) {
            return;
        }
        double S = 0;
        double S_SR = 0;
        Rutinas_Informes::Saldo_Insoluto(in_.Tipo_Instrumento, out_.RegDes, in_.dFechaEmision,
                                         in_.dFechaCalculo, in_.dFechaCompra, N, out_.Array_Mem_Desarr, false,
                                         S_SR, S, sModulo_Error, sString_Error, Result);
        if (!Result) {
            return;
        }
        const double RC = S - S_SR;

        const auto setDirty = [&](std::initializer_list<const char*> types, double price) {
            if (dirty_ && oneOf(dt, types)) {
                out_.Precio_Sucio = price;
            }
        };
        const auto setClean = [&](std::initializer_list<const char*> types, double price) {
            if (clean_ && oneOf(ct, types)) {
                out_.Precio_Limpio = price;
            }
        };
        setDirty({"PRECMERC", "PX-DIRTY-O"}, ratio(VUM * 100, S));
        setClean({"PRECMERC", "PX-DIRTY-O"}, ratio(VUM * 100, S));
        setDirty({"PRECMERCNR"}, ratio(VUM * 100, S_SR));
        setClean({"PRECMERCNR"}, ratio(VUM * 100, S_SR));

        double IR = 0;
        const bool withInterest =
            oneOf(ct, {"KINTERES", "KINTERESNR", "PRECNOMINT", "PX-CLEAN-O", "KNR+INT+RE", "PRENOMINTR",
                       "VPT-LIMPIO", "VPN-LIMPIO", "PRECTITULO", "PRECTIT+i"}) ||
            oneOf(dt, {"VPN-LIMPIO", "VPT-LIMPIO", "PX-CLEAN-O"});
        if (withInterest) {
            if (!readjustedAccruedInterest(IR)) {
                return;
            }
            const double clean = VUM - IR;
            setClean({"PRECNOMINT"}, ratio(clean, N) * BC);
            if (clean_ && oneOf(ct, {"PRECTITULO", "PRECTIT+i"})) {
                if (!perShare(cleanMethod_, QStringLiteral("Numero de Títulos en 0, se debe ingresar ")) ||
                    !inQuotationUnit(cleanMethod_, clean / in_.Numero_Titulos * (BC == 0 ? 1 : BC),
                                     out_.Precio_Limpio)) {
                    return;
                }
            }
            setDirty({"KINTERES", "PX-CLEAN-O"}, ratio(clean * 100, S));
            setClean({"KINTERES", "PX-CLEAN-O"}, ratio(clean * 100, S));
            setDirty({"VPN-LIMPIO"}, ratio(clean, N) * BD);
            setClean({"VPN-LIMPIO"}, ratio(clean, N) * BC);
            setDirty({"KINTERESNR"}, ratio(clean * 100, S_SR));
            setClean({"KINTERESNR"}, ratio(clean * 100, S_SR));
            if (dirty_ && dt == QLatin1String("VPT-LIMPIO")) {
                if (!perShare(dirtyMethod_, QStringLiteral("Numero de Títulos en 0, se debe ingresar ")) ||
                    !inQuotationUnit(dirtyMethod_, clean / in_.Numero_Titulos, out_.Precio_Sucio)) {
                    return;
                }
            }
            if (clean_ && ct == QLatin1String("VPT-LIMPIO")) {
                if (!perShare(cleanMethod_, QStringLiteral("Numero de Títulos en 0, se debe ingresar ")) ||
                    !inQuotationUnit(cleanMethod_, clean / in_.Numero_Titulos, out_.Precio_Limpio)) {
                    return;
                }
            }
        }
        setDirty({"PRENOM+REA"}, ratio(VUM - RC, N) * BD);
        setClean({"PRENOMINTR"}, ratio(VUM - IR - RC, N) * BC);
        setClean({"KNR+INT+RE"}, ratio(VUM - IR - RC, S) * BC);
        setDirty({"KNR+REACAP"}, ratio(VUM - RC, N) * BD);
    }

  private:
    bool clean_;
    bool dirty_;
    TRegistro_Valoriza_In& in_;
    TRegistro_Valoriza_Out& out_;
    QString& sModulo_Error;
    QString& sString_Error;
    bool& Result;
    ValuationMethod cleanMethod_;
    ValuationMethod dirtyMethod_;

    bool fail(const QString& message) {
        sModulo_Error = kTitle;
        sString_Error = message;
        Result = false;
        return false;
    }

    // False when the routine has nothing more to do (no method) or failed.
    bool methods(const QString& fixedClean, const QString& fixedDirty) {
        if (fixedClean.isEmpty() && fixedDirty.isEmpty()) {
            bool found = true;
            if (clean_) {
                out_.Precio_Limpio = 0;
                in_.Proceso_Valuacion = kCleanProcess;
                found = lookUpMethod(in_, cleanMethod_);
            }
            if (dirty_) {
                out_.Precio_Sucio = 0;
                in_.Proceso_Valuacion = kDirtyProcess;
                found = lookUpMethod(in_, dirtyMethod_);
            }
            return found;
        }
        cleanMethod_.sTipo_Valuac = fixedClean;
        dirtyMethod_.sTipo_Valuac = fixedDirty;
        if (in_.Proceso_Valuacion == QLatin1String("SINVALUAC")) {
            return true;
        }
        return (!clean_ || lookUpMethod(in_, cleanMethod_)) && (!dirty_ || lookUpMethod(in_, dirtyMethod_));
    }

    // A price per share needs the unit it is quoted in and the number of shares.
    bool perShare(const ValuationMethod& m, const QString& sharesMessage) {
        if (m.sMon_Ind.isEmpty()) {
            return fail(QStringLiteral("Falta el ingreso de la moneda en Método de Valuación. Proceso : ") +
                        in_.Proceso_Valuacion + QStringLiteral(" Tipo Valuacion : ") + m.sTipo_Valuac);
        }
        if (in_.Numero_Titulos <= 0) {
            return fail(sharesMessage);
        }
        return true;
    }

    bool inQuotationUnit(const ValuationMethod& m, double amount, double& price) {
        DM_Leer_Valor_Cambio().conversion_unidad_mon(in_.sUnidadMonetaria, m.sMon_Ind, QStringLiteral("BC"),
                                                     in_.dFechaCalculo, amount, price, sModulo_Error,
                                                     sString_Error, Result);
        return Result;
    }

    // The balances are read from the position's own coupon table.
    bool tableReady() {
        if (in_.Tabla_Desarr_Cargada == kSI) {
            return true;
        }
        valuation_entry::EntryCall call(in_, out_, sModulo_Error, sString_Error, Result);
        valuation_entry::fillDates(call);
        Valoriza_General::Carga_RegDes(in_.Tipo_Instrumento, in_.Nemotecnico, in_.sEmisor, in_.sInstrumento,
                                       in_.sSerie, in_.sMoneda_Conversion, in_.dTasaEmision, out_.RegDes,
                                       sModulo_Error, sString_Error, Result);
        if (!Result) {
            return false;
        }
        in_.Descriptor_Cargado = kSI;
        const QString tasaValorPar = out_.RegDes.TASA_VALOR_PAR;
        QString sMetodo_Sin_Tasa_Referencia;
        Valoriza_General::Carga_TabDesarr(
            in_.Tipo_Instrumento, in_.sEmisor, in_.sInstrumento, in_.sSerie, in_.Nemotecnico,
            in_.sTipoNominales, out_.Nominales, in_.dTasaEmision, in_.dFechaEmision, in_.dFechaVencimiento,
            in_.dFechaCalculo, tasaValorPar, in_.Con_Cupon, out_.Array_Mem_Desarr, out_.RegDes, call.fechas,
            sMetodo_Sin_Tasa_Referencia, TRegFormulaPAR{}, sModulo_Error, sString_Error, Result);
        if (!Result) {
            return false;
        }
        in_.Tabla_Desarr_Cargada = kSI;
        return true;
    }

    // The readjusted interest accrued since the last maturity; the position's descriptor and
    // table stay as they are.
    bool readjustedAccruedInterest(double& IR) {
        int iNro_Cupon = 0;
        TDateTime dUltimo_Vcto = 0;
        Rutinas_Informes::ultimo_vencimiento_new(in_.dFechaEmision, in_.dFechaCalculo, out_.Array_Mem_Desarr,
                                                 out_.RegDes, in_.Con_Cupon, iNro_Cupon, dUltimo_Vcto,
                                                 sModulo_Error, sString_Error, Result);
        if (!Result) {
            return false;
        }
        TReg_descriptor regDes = out_.RegDes;
        TArray_Mem_Desarr table = out_.Array_Mem_Desarr;
        double fInteres_Acum_UM = 0;
        double fInteres_Acum_MC = 0;
        double fRea_Acum_Anterior = 0;
        double fRea_Acum_Actual = 0;
        double fReajuste_Periodo = 0;
        Rutinas_Informes::Intereses_Acumulados(
            in_.Tipo_Instrumento, in_.sEmisor, in_.sInstrumento, in_.sSerie, in_.Nemotecnico,
            in_.dTasaEmision, out_.TasaCalculo, in_.sUnidadMonetaria, in_.sTipoNominales, in_.dFechaEmision,
            in_.dFechaVencimiento, in_.dFechaCompra, in_.dFechaOperacion, in_.dFechaPago,
            in_.sMoneda_Conversion, in_.fCupones_Cortados, out_.Nominales, dUltimo_Vcto, in_.dFechaCalculo,
            in_.Descriptor_Cargado, in_.Tabla_Desarr_Cargada, regDes, table, fInteres_Acum_UM,
            fInteres_Acum_MC, IR, fRea_Acum_Anterior, fRea_Acum_Actual, fReajuste_Periodo, sModulo_Error,
            sString_Error, Result);
        return Result;
    }
};

}  // namespace

namespace Valoriza_General {

void Calcula_Precio_Sucio_Limpio(const QString& sTipo_Precio, const QString& sTipo_Valuac_Fijo_CLEAN,
                                 const QString& sTipo_Valuac_Fijo_PX_DIRTY, TRegistro_Valoriza_In& Reg_Val_In,
                                 TRegistro_Valoriza_Out& Reg_Val_Out, QString& sModulo_Error,
                                 QString& sString_Error, bool& Result) {
    PriceDerivation(sTipo_Precio, Reg_Val_In, Reg_Val_Out, sModulo_Error, sString_Error, Result)
        .run(sTipo_Valuac_Fijo_CLEAN, sTipo_Valuac_Fijo_PX_DIRTY);
}

}  // namespace Valoriza_General
