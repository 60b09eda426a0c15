// Rates computed from published accumulation indices (the formula routines of
// DM_Leer_Valor_Cambio): the dispatch on a rate code's formula and compounded SOFR. The ICP
// formulas are in IndexRates_Icp.cpp.

#include <algorithm>
#include <cmath>
#include <exception>

#include "core/DateTime.h"
#include "core/Strings.h"
#include "core/db/Query.h"
#include "investments/DM_ComunInversiones.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "investments/currency/IndexRates.h"
#include "investments/currency/MessageNumbers.h"
#include "records/ValuationRecords.h"

namespace investments::index_rates {

std::optional<double> indexValue(const QString& sCod_Indice, TDateTime dFecha) {
    double value = 0;
    bool found = false;
    DM_Leer_Valor_Cambio().leer_valor_cambio2(sCod_Indice, sCod_Indice, QStringLiteral("BC"), dFecha, value,
                                              found);
    return found ? std::optional<double>(value) : std::nullopt;
}

TDateTime businessDayOnOrAfter(const QString& sDivision, TDateTime dFecha) {
    return core::StepOffNonBusinessDays(
        dFecha, 1, [&sDivision](TDateTime day) { return DM_FuncionesMemory().Feriado_Mem(sDivision, day); });
}

TDateTime businessDayOnOrBefore(const QString& sDivision, TDateTime dFecha) {
    return core::StepOffNonBusinessDays(
        dFecha, -1, [&sDivision](TDateTime day) { return DM_FuncionesMemory().Feriado_Mem(sDivision, day); });
}

}  // namespace investments::index_rates

using investments::index_rates::indexValue;

namespace {

const QString kSofrComp = QStringLiteral("SOFR COMP");
const QString kSofrIndex = QStringLiteral("SOFRINDX");
const QString kTituloSofr = QStringLiteral("Determina Tasa SOFR_COMP");
const QString kTituloProyeccion = QStringLiteral("Proyección de tasa / indice por curvas");

// The formula of the rate code at the date; a failed look-up counts as no formula.
QString formulaOf(const QString& sCodigo_Tasa, TDateTime dFecha) {
    QString formula;
    bool found = false;
    try {
        DM_FuncionesMemory().Busca_Formula_Tasas_Mem(sCodigo_Tasa, formula, found, dFecha);
    } catch (const std::exception&) {
        return QString();
    }
    return found ? core::Trim(formula) : QString();
}

}  // namespace

void TDM_Leer_Valor_Cambio::leer_valor_formula(const QString& sCodigo_Tasa, TDateTime dInicio, TDateTime dFin,
                                               const QString& sMetodo_Tasa_Referencia, bool /*bConCupon*/,
                                               const TReg_descriptor& /*RegDes*/, bool /*bConCupon2*/,
                                               TDateTime /*dFecha_Referencia*/, TDateTime dFecha_Calculo,
                                               QString& sFormula, double& fTasa, QString& Modulo_Err,
                                               QString& String_Err, bool& Result) {
    using namespace investments::index_rates;
    fTasa = 0;
    Result = false;
    const Period period{core::DateOf(dInicio), core::DateOf(dFin), core::DateOf(dFecha_Calculo)};
    sFormula = formulaOf(sCodigo_Tasa, period.calculation);

    if (sFormula == kSofrComp) {
        Determina_SOFR_COMP(sCodigo_Tasa, period.start, period.end, period.calculation, kSofrIndex, fTasa,
                            Modulo_Err, String_Err, Result);
        return;
    }
    RateOutcome outcome;
    if (sFormula == kFormulaIcp || sFormula == kFormulaIcpUf) {
        const IcpAccrual accrual = accrueIcp(sCodigo_Tasa, period, sMetodo_Tasa_Referencia, outcome);
        if (outcome.ok) {
            finishIcp(sFormula, sCodigo_Tasa, period, accrual, outcome);
        }
    } else if (sFormula == kFormulaIcpDaily) {
        dailyIcpRate(sCodigo_Tasa, period, outcome);
    } else {
        outcome.ok = true;  // no formula, or one computed elsewhere: rate 0
    }
    fTasa = outcome.rate;
    if (!outcome.ok) {
        Modulo_Err = outcome.title;
        String_Err = outcome.message;
    }
    Result = outcome.ok;
}

void TDM_Leer_Valor_Cambio::Determina_SOFR_COMP(const QString& /*sCodigo_Tasa*/, TDateTime dInicio,
                                                TDateTime dFin, TDateTime dFecha_Calculo,
                                                const QString& sCod_Indice, double& fTasa,
                                                QString& Modulo_Err, QString& String_Err, bool& Result) {
    Result = true;
    const TDateTime calculation = core::DateOf(dFecha_Calculo);
    if (calculation < core::DateOf(dInicio)) {
        fTasa = investments::index_rates::kNotYetPublished;
        return;
    }
    const auto fail = [&](const QString& message) {
        Modulo_Err = kTituloSofr;
        String_Err = message;
        Result = false;
    };
    QString country;
    QString title;
    QString message;
    bool found = false;
    DM_FuncionesMemory().Pais_MonInd_Mem(sCod_Indice, country, title, message, found);
    if (!found) {
        fail(QStringLiteral("No se pudo obtener país para indice '") + sCod_Indice + QLatin1Char('\''));
        return;
    }
    // Published with a two-day lag: each end reads the index of a business day two days earlier.
    const auto fixingDay = [&country](TDateTime day) {
        return investments::index_rates::businessDayOnOrBefore(country, day - 2);
    };
    const TDateTime start = fixingDay(core::DateOf(dInicio));
    const TDateTime end = fixingDay(std::min(core::DateOf(dFin), calculation));

    const auto noValue = [&](TDateTime day) {
        fail(QStringLiteral("No se encontró valor para '") + sCod_Indice + QLatin1Char('\'') +
             QStringLiteral(". Con Fecha :") + core::DateToStr(day));
    };
    const std::optional<double> v0 = indexValue(sCod_Indice, start);
    if (!v0) {
        noValue(start);
        return;
    }
    if (*v0 == 0) {
        fail(QStringLiteral("Valor para '") + sCod_Indice + QLatin1Char('\'') +
             QStringLiteral(". Al inicio de periodo ") + core::DateToStr(start) +
             QStringLiteral(" no puede ser cero"));
        return;
    }
    const std::optional<double> v1 = indexValue(sCod_Indice, end);
    if (!v1) {
        noValue(end);
        return;
    }

    // The index's own definition: its day base and day count. Without one there is no rate.
    DM_FuncionesMemory().Carga_Valores_Tasa_base_Mem();
    BaseRateDefinition definition;
    DM_ComunInversiones().Obtener_Tasa_base_Memory(sCod_Indice, definition.iDiasBase, definition.sTipoInteres,
                                                   definition.iBaseMensual, definition.sTipoCalculoDias,
                                                   definition.iVigenciaValor, definition.iVigenciaMeses,
                                                   title, message, found);
    if (definition.iDiasBase == 0) {
        fail(QStringLiteral("No se encontro Definición Tasa Base para ") + sCod_Indice);
        return;
    }
    double days = 0;
    double years = 0;
    double yearFraction = 0;
    double months = 0;
    DM_ComunInversiones().calculo_de_dias(start, end, definition.sTipoCalculoDias, country, days, years,
                                          yearFraction, months);
    if (days <= 0) {
        // Both ends read the same fixing: nothing has accrued yet.
        fTasa = investments::index_rates::kNotYetPublished;
        return;
    }
    fTasa = (*v1 / *v0 - 1) * 100 * definition.iDiasBase / days;
}

void TDM_Leer_Valor_Cambio::Proyecta_Valor_Indice_por_curvas(const QString& sCod_Indice,
                                                             TDateTime dFecha_Calculo,
                                                             TDateTime dFecha_Proyeccion, double& fValor,
                                                             QString& Modulo_Err, QString& String_Err,
                                                             bool& Result) {
    Result = true;
    const TDateTime calculation = dFecha_Calculo;
    const TDateTime projection = dFecha_Proyeccion;
    if (projection == calculation) {
        return;
    }
    const auto fail = [&](const QString& title, const QString& message) {
        Modulo_Err = title;
        String_Err = message;
        Result = false;
    };
    if (calculation > projection) {
        fail(kTituloProyeccion, QStringLiteral("Fecha Proyeccion (") + core::DateToStr(projection) +
                                    QStringLiteral(") es menor que fecha de calculo (") +
                                    core::DateToStr(calculation) + QLatin1Char(')'));
        return;
    }

    QString curve;
    {
        core::Query& q = Qry_General.prepare(
            QStringLiteral("SELECT Tasa_Equiv FROM YQ_FIN_TASA_CONVER WHERE Cod_Tasa_Base = :codigo"));
        q.bind(QStringLiteral(":codigo"), core::Trim(sCod_Indice));
        q.exec();
        if (q.next()) {
            curve = core::Trim(q.asString(0));
        }
        Qry_General.close();
    }
    if (curve.isEmpty()) {
        fail(kTituloProyeccion,
             QStringLiteral("No esta definida tasa equivalente (curva proyección) para: ") + sCod_Indice);
        return;
    }

    QString title;
    QString message;
    bool ok = false;
    BaseRateDefinition definition;
    DM_FuncionesMemory().Obtener_Tasa_base_Mem(curve, definition.iDiasBase, definition.sTipoInteres,
                                               definition.iBaseMensual, definition.sTipoCalculoDias,
                                               definition.iVigenciaValor, definition.iVigenciaMeses,
                                               definition.sPais_Tasa, title, message, ok);
    if (!ok) {
        fail(title, message);
        return;
    }
    QString kind;
    double paymentPeriod = 0;
    QString annuity;
    double percentBase = 0;
    DM_FuncionesMemory().Obtener_Base_Conversion_Mem(curve, kind, paymentPeriod, annuity, percentBase, title,
                                                     message, ok);
    if (!ok) {
        fail(title, message);
        return;
    }

    double days = 0;
    double years = 0;
    double yearFraction = 0;
    double months = 0;
    DM_ComunInversiones().calculo_de_dias(calculation, projection, definition.sTipoCalculoDias,
                                          definition.sPais_Tasa, days, years, yearFraction, months);
    TRegParamMargen margin;
    margin.Tasa_Base_1 = curve;
    margin.Interpolacion_1 = QStringLiteral("I");
    double rate = 0;
    double unused = 0;
    Lee_Tasa_Tramos(margin, false, calculation, days, rate, unused, title, message, ok);
    if (!ok) {
        fail(title, message);
        return;
    }

    const double factor =
        definition.sTipoInteres == QLatin1String("C")
            ? DM_ComunInversiones().Interes_Compuesto(rate, percentBase, days, definition.iDiasBase)
            : DM_ComunInversiones().Interes_Simple(rate, percentBase, days, definition.iDiasBase);
    // A factor without an answer (0) would project the index to nothing: as wrong as a zero discount.
    const double discount = factor != 0 ? 1 / factor : 0;
    if (discount == 0 || !std::isfinite(discount)) {
        fail(QStringLiteral("Proyección de flujos por curvas"),
             QStringLiteral("No se puede proyectar valor de (") + sCod_Indice + QStringLiteral(") para ") +
                 investments::plainNumber(days) + QStringLiteral(" días. Factor de descuento es cero."));
        return;
    }
    fValor = DM_FuncionesMemory().Redondeo_moneda_Mem(sCod_Indice, calculation, fValor / discount);
}
