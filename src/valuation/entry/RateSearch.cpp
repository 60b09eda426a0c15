// The rate searches: the general one on the value or the percentage of par of a position, the
// shorter margin search on the present value in UM, and the closed form for instruments without
// coupons. Recognition bonds and "CORA" are in RateSearch_SpecialInstruments.cpp.

#include "valuation/entry/RateSearch.h"

#include <cmath>

#include "caches/DM_FuncionesMemory.h"
#include "core/Rounding.h"
#include "investments/DM_ComunInversiones.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/ModuleRegistry.h"
#include "valuation/coupons/CouponTableText.h"
#include "valuation/engine/ParPresentValue.h"
#include "valuation/engine/RateDefinition.h"
#include "valuation/entry/RateSearchBracket.h"
#include "valuation/entry/Valoriza_General.h"

namespace Funciones_Valorizacion {

namespace {

// A search counts in a local and hands its count to the session's record when it ends, whichever
// way it ends; a session without the record (a bare measurement) keeps none.
class SearchCount {
  public:
    SearchCount() = default;
    SearchCount(const SearchCount&) = delete;
    SearchCount& operator=(const SearchCount&) = delete;
    ~SearchCount() {
        if (session::ModuleRegistry::has<RateSearchRecord>())
            session::ModuleRegistry::get<RateSearchRecord>().presentValuesOfLastSearch = count_;
    }
    void operator++() { ++count_; }

  private:
    int count_ = 0;
};

bool isAmortisationComponents(const QString& sComponentes_Descuento) {
    return sComponentes_Descuento == QLatin1String("AMORTIZACION") ||
           sComponentes_Descuento == QLatin1String("AMORTIZ_TIRK");
}

// The rate form of the descriptor's present-value code, from the rate found (effective, "E").
bool toDescriptorForm(const TReg_descriptor& RegDes, RateSource source, double fTasa, double& fTIR_Desarr,
                      QString& sModulo_Err, QString& sString_Err, bool& Result) {
    QString sTipo;
    double fPeriodo = 0;
    QString sAnualidad;
    double fBase = 0;
    if (!readConversionForm(RegDes.TASA_VALOR_PTE, source, sTipo, fPeriodo, sAnualidad, fBase, sModulo_Err,
                            sString_Err, Result)) {
        return false;
    }
    fTIR_Desarr = fTasa;
    DM_ComunInversiones().conversion_tasas(QStringLiteral("E"), fPeriodo, QString(), fBase, sTipo, fPeriodo,
                                           sAnualidad, fBase, fTIR_Desarr, sModulo_Err, sString_Err, Result);
    return Result;
}

// Whether the search must raise the rate after a trial: the value falls as the rate rises, except
// for "SALINSOL" formulas; a value that does not compare (NaN) raises it.
bool raiseRate(const TRegFormulaTIR& RegFormulaTIR, double computed, double objective) {
    if (RegFormulaTIR.Valoriza_Sobre == QLatin1String("SALINSOL")) {
        return computed < objective;
    }
    return !(computed <= objective);
}

// The final value of an instrument without descriptor: its par value at maturity through the entry.
bool parAtMaturity(const TRegFormulaPAR& RegFormulaPAR, const QString& sTipo_Instrumento,
                   const TArray_Mem_Desarr& Array_Mem_Desarr, const TReg_descriptor& RegDes,
                   TRegistro_Fechas Registro_Fechas, double fNominales, const QString& sValor_Cupon_Original,
                   const QString& sComponentes_Descuento, double& fValor_Final, QString& sModulo_Err,
                   QString& sString_Err, bool& Result) {
    if (RegFormulaPAR.Valoriza_Acumulado == QLatin1String("S")) {
        Registro_Fechas.Fecha_Compra = Registro_Fechas.Fecha_Calculo;
    }
    TRegistro_Valoriza_In in;
    in.Tipo_Instrumento = sTipo_Instrumento;
    in.sEmisor = RegDes.CODIGO_EMISOR;
    in.sInstrumento = RegDes.CODIGO_INSTRUMENTO;
    in.sUnidadMonetaria = RegDes.UNIDAD_MON;
    in.sMoneda_Conversion = RegDes.UNIDAD_MON;
    in.Descriptor_Cargado = QStringLiteral("SI");
    in.Tabla_Desarr_Cargada = QStringLiteral("SI");
    in.dFechaEmision = Registro_Fechas.Fecha_Emision;
    in.dFechaVencimiento = Registro_Fechas.Fecha_Vencimiento;
    in.dFechaCalculo = Registro_Fechas.Fecha_Vencimiento;
    in.dFechaCalculoOriginal = Registro_Fechas.Fecha_Vencimiento;
    in.dFechaCompra = Registro_Fechas.Fecha_Compra;
    in.dFechaPago = Registro_Fechas.Fecha_Pago;
    in.Con_Cupon = true;
    in.Valoriza_Par_Pte = QStringLiteral("PAR");
    in.LLamado_por = QStringLiteral("TIR");
    in.dTasaEmision = RegDes.TASA_EMISION;
    in.sValor_Cupon_Original = QStringLiteral("S");
    in.sComponentes_Descuento = sComponentes_Descuento;

    TRegistro_Valoriza_Out out;
    out.Array_Mem_Desarr = Array_Mem_Desarr;
    out.RegDes = RegDes;
    out.Nominales = fNominales;
    const bool corrected = RegFormulaPAR.Aplica_Factor_Correccion == QLatin1String("S");
    if (corrected) {
        TDateTime dVencimiento = Registro_Fechas.Fecha_Vencimiento;
        TRegistro_Fechas fechas = Registro_Fechas;
        QString sMetodo;
        Valoriza_General::Carga_TabDesarr(sTipo_Instrumento, in.sEmisor, in.sInstrumento, QString(), QString(),
                                          RegDes.TIPO_NOMINALES, fNominales, RegDes.TASA_EMISION,
                                          Registro_Fechas.Fecha_Emision, dVencimiento, Registro_Fechas.Fecha_Calculo,
                                          RegDes.TASA_VALOR_PAR, true, out.Array_Mem_Desarr, out.RegDes, fechas,
                                          sMetodo, RegFormulaPAR, sModulo_Err, sString_Err, Result);
        if (!Result) {
            return false;
        }
    }
    Valoriza_General::Valoriza_Registro(in, out, sModulo_Err, sString_Err, Result);
    if (!Result) {
        return false;
    }
    fValor_Final = out.Valor_Par_UM;
    if (corrected && sValor_Cupon_Original != QLatin1String("S") && out.Array_Mem_Desarr.size() > 1) {
        fValor_Final *= out.Array_Mem_Desarr[1].Factor_Varcam;
    }
    return true;
}

}  // namespace

int presentValuesOfLastSearch() {
    return session::ModuleRegistry::has<RateSearchRecord>()
               ? session::ModuleRegistry::get<RateSearchRecord>().presentValuesOfLastSearch
               : 0;
}

void Calculo_TIR(const TRegFormulaPAR& RegFormulaPAR, const TRegFormulaTIR& RegFormulaTIR,
                 const QString& sTipo_Instrumento, TArray_Mem_Desarr& Array_Mem_Desarr,
                 const QString& sNemotecnico, const TReg_descriptor& RegDes, TRegistro_Fechas Registro_Fechas,
                 double fNominales, double fValor_Par_Base, double fValor_Par_UM, bool bConCupon,
                 bool bAcumula_Factor, const QString& sValor_Cupon_Original,
                 const QString& sComponentes_Descuento, const QString& sOrigen, double& fTasaCalculo,
                 double& fTIR_Desarr, double& fValor_Presente, double& fValor_Pte_UM,
                 double& fValor_Par_Corto, QString& sModulo_Err, QString& sString_Err, bool& Result) {
    SearchCount presentValues;
    if (RegFormulaTIR.Cod_Utiliza_tasa == QLatin1String("TASA_CERO")) {
        fTasaCalculo = 0;
        fTIR_Desarr = 0;
        Result = true;
        return;
    }
    const double fObjetivo_UM = fValor_Pte_UM;

    if (sTipo_Instrumento != QLatin1String("S")) {
        double fValor_Final = fNominales;
        if (RegDes.TIPO_NOMINALES != QLatin1String("F")) {
            if (isAmortisationComponents(sComponentes_Descuento) &&
                core::DateOf(Registro_Fechas.Fecha_Calculo) == core::DateOf(Registro_Fechas.Fecha_Emision)) {
                fTasaCalculo = 0;
                fTIR_Desarr = 0;
                Result = true;
                return;
            }
            if (!parAtMaturity(RegFormulaPAR, sTipo_Instrumento, Array_Mem_Desarr, RegDes, Registro_Fechas,
                               fNominales, sValor_Cupon_Original, sComponentes_Descuento, fValor_Final, sModulo_Err,
                               sString_Err, Result)) {
                return;
            }
        }
        Calculo_TIR_SinCupones(Registro_Fechas, RegDes, fValor_Final, fObjetivo_UM, fTasaCalculo, sModulo_Err,
                               sString_Err, Result);
        fTIR_Desarr = fTasaCalculo;
        return;
    }

    const int lastRateSlot =
        std::min(DM_Variables_Menu().Max_Nro_Cupones - 1, static_cast<int>(Array_Mem_Desarr.size()) - 1);
    for (int i = 1; i <= lastRateSlot; ++i) {
        Array_Mem_Desarr[static_cast<std::size_t>(i)].Tasa_de_Descuento = 0;
    }
    double fLower = 0;
    double fUpper = 0;
    rate_search::allowedRange(RegDes.CODIGO_INSTRUMENTO, sNemotecnico, Registro_Fechas.Fecha_Calculo, fLower, fUpper);

    fValor_Pte_UM = 0;
    const double fObjetivo_Porc =
        DM_Comun().Redondeo(priceDecimals(Registro_Fechas.Fecha_Calculo), fValor_Par_Corto);
    const bool percentageMode = RegFormulaTIR.Valoriza_Sobre == QLatin1String("PORCENPAR") &&
                                !isAmortisationComponents(sComponentes_Descuento);
    const double objective = percentageMode ? fObjetivo_Porc : fObjetivo_UM;

    rate_search::Bracket bracket(fLower, fUpper);
    const auto trial = [&](double trialRate) {
        fValor_Par_Corto = 0;
        double acc_impuesto = 0;
        ++presentValues;
        Valor_PTE(RegFormulaPAR, RegFormulaTIR, sTipo_Instrumento, Array_Mem_Desarr, sNemotecnico, RegDes, trialRate,
                  0, Registro_Fechas, fNominales, fValor_Par_Base, fValor_Par_UM, bConCupon, bAcumula_Factor,
                  QStringLiteral("TIR"), sValor_Cupon_Original, sComponentes_Descuento, fNominales, fValor_Pte_UM,
                  sOrigen, fValor_Presente, fValor_Pte_UM, fValor_Par_Corto, acc_impuesto, sModulo_Err, sString_Err,
                  Result);
        return Result;
    };
    bool converged = false;
    double rate = 0;
    for (int round = 0; round < 1000 && !converged && !bracket.exhausted(); ++round) {
        rate = bracket.next();
        if (!trial(rate)) {
            return;
        }
        const double computed = percentageMode ? DM_Comun().Redondeo(2, fValor_Par_Corto) : fValor_Pte_UM;
        converged = percentageMode ? computed == objective : std::fabs(objective - computed) * 100000 <= 1;
        if (!converged) {
            const double raw = percentageMode ? fValor_Par_Corto : fValor_Pte_UM;
            bracket.record(rate, raiseRate(RegFormulaTIR, computed, objective), raw - objective);
        }
    }
    if (!converged && !percentageMode && bracket.exhausted() && bracket.straddled()) {
        rate = bracket.closest();
        if (!trial(rate)) {
            return;
        }
        converged = true;
    }
    if (!converged) {
        sModulo_Err = QStringLiteral("Busqueda Tasa Interna de Retorno");
        sString_Err = rate_search::failureMessage(fObjetivo_UM, fLower, fUpper);
        Result = false;
        return;
    }
    fTasaCalculo = rate;
    toDescriptorForm(RegDes, RateSource::CacheOrDatabase, rate, fTIR_Desarr, sModulo_Err, sString_Err, Result);
}

void Calculo_TIR_PTE(const TRegFormulaPAR& RegFormulaPAR, const TRegFormulaTIR& RegFormulaTIR,
                     const QString& sTipo_Instrumento, TArray_Mem_Desarr& Array_Mem_Desarr,
                     const QString& sNemotecnico, const TReg_descriptor& RegDes, TRegistro_Fechas Registro_Fechas,
                     double fNominales, double fValor_Par_Base, double fValor_Par_UM, bool bConCupon,
                     bool bAcumula_Factor, const QString& /*sValor_Cupon_Original*/,
                     const QString& sComponentes_Descuento, const QString& sOrigen, double& fTasaCalculo,
                     double& fTIR_Desarr, double& fValor_Presente, double& fValor_Pte_UM,
                     double& fValor_Par_Corto, QString& sModulo_Err, QString& sString_Err, bool& Result) {
    SearchCount presentValues;
    const double fObjetivo = fValor_Pte_UM;
    fValor_Pte_UM = 0;
    const long long sought = core::RoundHalfEven(fObjetivo * 10000);
    long long computed = 0;
    rate_search::Bracket bracket(-29.0, 50.0);
    int rounds = 0;
    double rate = 0;
    const auto trial = [&](double trialRate) {
        ++presentValues;
        double acc_impuesto = 0;
        Valor_PTE(RegFormulaPAR, RegFormulaTIR, sTipo_Instrumento, Array_Mem_Desarr, sNemotecnico, RegDes, trialRate,
                  0, Registro_Fechas, fNominales, fValor_Par_Base, fValor_Par_UM, bConCupon, bAcumula_Factor,
                  QStringLiteral("TIR"), QStringLiteral("N"), sComponentes_Descuento, fNominales, fValor_Pte_UM,
                  sOrigen, fValor_Presente, fValor_Pte_UM, fValor_Par_Corto, acc_impuesto, sModulo_Err, sString_Err,
                  Result);
        computed = core::RoundHalfEven(fValor_Pte_UM * 10000);
        return Result;
    };
    while (rounds < 100 && computed != sought && !bracket.exhausted()) {
        rate = bracket.next();
        ++rounds;
        if (!trial(rate)) {
            return;
        }
        if (computed != sought) {
            bracket.record(rate, raiseRate(RegFormulaTIR, static_cast<double>(computed), static_cast<double>(sought)),
                           fValor_Pte_UM - fObjetivo);
        }
    }
    bool converged = computed == sought;
    if (!converged && bracket.exhausted() && bracket.straddled()) {
        rate = bracket.closest();
        if (!trial(rate)) {
            return;
        }
        converged = true;
    }
    if (!converged) {
        sModulo_Err = QStringLiteral("Tasa Interna de Retorno");
        sString_Err = QStringLiteral("No se pudo determinar Tasa\nIteraciones: ") + QString::number(rounds) +
                      QStringLiteral("\nBuscado: ") + coupons::FloatText(static_cast<double>(sought) / 10000) +
                      QStringLiteral("\nCalculado: ") + coupons::FloatText(static_cast<double>(computed) / 10000);
        Result = false;
        return;
    }
    fTasaCalculo = rate;
    toDescriptorForm(RegDes, RateSource::Database, rate, fTIR_Desarr, sModulo_Err, sString_Err, Result);
}

void Calculo_TIR_SinCupones(const TRegistro_Fechas& Registro_Fechas, const TReg_descriptor& RegDes,
                            double fValor_Final, double fValor_Pte_UM, double& fTasaCalculo, QString& sModulo_Err,
                            QString& sString_Err, bool& Result) {
    RateDefinition definition;
    if (!readRateDefinition(RegDes.TASA_VALOR_PTE, RateSource::CacheOrDatabase, definition, sModulo_Err,
                            sString_Err, Result)) {
        return;
    }
    double dias = 0;
    double anos = 0;
    double fraccion = 0;
    double meses = 0;
    DM_ComunInversiones().calculo_de_dias(Registro_Fechas.Fecha_Calculo, Registro_Fechas.Fecha_Vencimiento,
                                          definition.sTipoCalculoDias, definition.sPais_Tasa, dias, anos, fraccion,
                                          meses);
    if (dias == 0) {
        fTasaCalculo = 0;
        return;
    }
    if (fValor_Pte_UM == 0) {
        sModulo_Err = QStringLiteral("Calculo TIR Instrumento sin cupones");
        sString_Err = QStringLiteral("Valor invertido para calculo de TIR, no puede ser cero.");
        Result = false;
        return;
    }
    const double base = definition.iDiasBase;
    const double growth = fValor_Final / fValor_Pte_UM;
    const double rate = definition.sTipoInteres == QLatin1String("S") ? (growth - 1) * (base / dias) * 100
                                                                        : (std::pow(growth, base / dias) - 1) * 100;
    fTasaCalculo = DM_Comun().Redondeo(4, rate);
}

}  // namespace Funciones_Valorizacion
