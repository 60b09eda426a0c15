// The ICP formula rates: the nominal rate accrued by the overnight camera index over a coupon
// period, its real form net of the UF, and the rate of the last business day's accrual.

#include "caches/DM_FuncionesMemory.h"
#include "core/Strings.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "investments/comun/BaseRateRoutines.h"
#include "investments/currency/IndexRates.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"

namespace investments::index_rates {

namespace {

const QString kIcp = QStringLiteral("ICP");
const QString kTituloFormula = QStringLiteral("Obtención de Valores Tasa con formula");

void fail(RateOutcome& outcome, const QString& title, const QString& message) {
    outcome.title = title;
    outcome.message = message;
    outcome.ok = false;
}

// The rate code's day base; false (with the message) when it has no valid definition.
bool baseDaysOf(const QString& sCodigo_Tasa, int& baseDays, RateOutcome& outcome) {
    BaseRateDefinition definition;
    QString title;
    QString message;
    bool ok = false;
    DM_FuncionesMemory().Obtener_Tasa_base_Mem(sCodigo_Tasa, definition.iDiasBase, definition.sTipoInteres,
                                               definition.iBaseMensual, definition.sTipoCalculoDias,
                                               definition.iVigenciaValor, definition.iVigenciaMeses,
                                               definition.sPais_Tasa, title, message, ok);
    if (!ok) {
        fail(outcome, kTituloFormula,
             QStringLiteral("No se encontro Definición Tasa Base para ") + sCodigo_Tasa);
        return false;
    }
    baseDays = definition.iDiasBase;
    return true;
}

QString icpMissing(TDateTime day, const QString& which = QString()) {
    return QStringLiteral("No se encontro valor para ICP con fecha :") + core::DateToStr(day) + which;
}

QString icpZero(TDateTime day, const QString& which = QString()) {
    return QStringLiteral("Valor para ICP inicial no puede ser cero. Con Fecha: ") + core::DateToStr(day) +
           which;
}

QString userCountry() {
    return DM_Variables_Menu().sPais_Usuario;
}

}  // namespace

IcpAccrual accrueIcp(const QString& sCodigo_Tasa, const Period& period,
                     const QString& sMetodo_Tasa_Referencia, RateOutcome& outcome) {
    IcpAccrual accrual;
    accrual.roundingDate = period.calculation;
    outcome.rate = 0;
    if (period.calculation < period.start) {
        fail(outcome, kTituloFormula,
             QStringLiteral("No se puede calcular tasa para flujo que vence el ") +
                 core::DateToStr(period.end) + QStringLiteral(" Inicio flujo mayor que el calculo"));
        return accrual;
    }
    const auto maturedMissing = [&](TDateTime day) {
        fail(outcome, kTituloFormula,
             QStringLiteral("No se encontro Valor para ICP. Con Fecha :") + core::DateToStr(day));
    };
    const std::optional<double> initial = indexValue(kIcp, period.start);
    if (!initial) {
        maturedMissing(period.start);
        return accrual;
    }

    double last = 0;
    if (period.calculation >= period.end) {
        accrual.end = period.end;
        const std::optional<double> atEnd = indexValue(kIcp, period.end);
        if (!atEnd) {
            maturedMissing(period.end);
            return accrual;
        }
        last = *atEnd;
    } else {
        const TDateTime day = businessDayOnOrAfter(userCountry(), period.calculation);
        accrual.roundingDate = day;
        const std::optional<double> atDay = indexValue(kIcp, day);
        if (!atDay) {
            fail(outcome, kTituloFormula, icpMissing(day));
            return accrual;
        }
        last = *atDay;
        accrual.end = day;
        if (core::Trim(sMetodo_Tasa_Referencia) == QLatin1String("CURVAS")) {
            bool ok = false;
            DM_Leer_Valor_Cambio().Proyecta_Valor_Indice_por_curvas(kIcp, day, period.end, last,
                                                                    outcome.title, outcome.message, ok);
            if (!ok) {
                return accrual;
            }
            accrual.end = period.end;
        }
    }

    accrual.days = accrual.end - period.start;
    if (accrual.days <= 0) {
        outcome.rate = kNotYetPublished;
        outcome.ok = true;
        return accrual;
    }
    if (!baseDaysOf(sCodigo_Tasa, accrual.baseDays, outcome)) {
        return accrual;
    }
    if (*initial == 0) {
        fail(outcome, kTituloFormula, icpZero(period.start));
        return accrual;
    }
    const double annual = (last / *initial - 1) * accrual.baseDays / accrual.days;
    outcome.rate = annual * 100;
    accrual.annual = DM_Comun().Redondeo(4, annual);
    outcome.ok = true;
    return accrual;
}

void finishIcp(const QString& sFormula, const QString& sCodigo_Tasa, const Period& period,
               const IcpAccrual& accrual, RateOutcome& outcome) {
    if (sFormula == kFormulaIcp) {
        outcome.rate =
            DM_FuncionesMemory().Redondeo_moneda_Mem(sCodigo_Tasa, accrual.roundingDate, outcome.rate);
        return;
    }
    if (accrual.days <= 0) {
        outcome.rate = 0;
        return;
    }
    const QString national = DM_Comun().moneda_nacional();
    const QString title = QStringLiteral("Obtención de Valores Tasa");
    double values[2] = {0, 0};
    const TDateTime days[2] = {period.start, accrual.end};
    for (int i = 0; i < 2; ++i) {
        bool found = false;
        DM_Leer_Valor_Cambio().leer_valor_cambio2(QStringLiteral("UF"), national, QStringLiteral("BC"),
                                                  days[i], values[i], found);
        if (!found) {
            fail(outcome, title,
                 QStringLiteral("No se encontro Valor para UF. Con Fecha :") + core::DateToStr(days[i]));
            return;
        }
    }
    // The UF's change is divided by its first value: a zero would turn the rate into no number.
    if (values[0] == 0) {
        fail(outcome, title,
             QStringLiteral("Valor para UF inicial no puede ser cero. Con Fecha: ") +
                 core::DateToStr(period.start));
        return;
    }
    const double change = values[1] / values[0];
    const double base = accrual.baseDays;
    const double real = (accrual.annual * accrual.days / base - (change - 1)) / change * base / accrual.days;
    outcome.rate = DM_FuncionesMemory().Redondeo_moneda_Mem(sCodigo_Tasa, accrual.roundingDate, real) * 100;
}

void dailyIcpRate(const QString& sCodigo_Tasa, const Period& period, RateOutcome& outcome) {
    outcome.rate = 0;
    outcome.ok = true;
    const TDateTime fixing = businessDayOnOrAfter(userCountry(), period.calculation);
    const TDateTime start = period.start;
    if (fixing == start) {
        return;
    }
    if (fixing > DM_Global_Var().dfecha_hora) {
        outcome.rate = kNotYetPublished;
        return;
    }
    const TDateTime dayBefore = businessDayOnOrBefore(userCountry(), fixing - 1);
    if (start > dayBefore) {
        outcome.rate = kNotYetPublished;
        return;
    }

    const std::optional<double> initial = indexValue(kIcp, start);
    if (!initial) {
        fail(outcome, kTituloFormula, icpMissing(start));
        return;
    }
    if (*initial == 0) {
        fail(outcome, kTituloFormula, icpZero(start, QStringLiteral(" T0")));
        return;
    }
    const std::optional<double> atFixing = indexValue(kIcp, fixing);
    if (!atFixing) {
        fail(outcome, kTituloFormula, icpMissing(fixing, QStringLiteral(" Ti")));
        return;
    }
    int baseDays = 0;
    if (!baseDaysOf(sCodigo_Tasa, baseDays, outcome)) {
        return;
    }
    // The accrual to a day, in percent of the base, to 2 decimals as published.
    const auto accrued = [&](double value) { return (value / *initial - 1) * 100 * baseDays; };
    if (dayBefore == start || period.calculation == period.end) {
        outcome.rate = DM_Comun().Redondeo(2, accrued(*atFixing) / (fixing - start));
        return;
    }
    const std::optional<double> atDayBefore = indexValue(kIcp, dayBefore);
    if (!atDayBefore) {
        fail(outcome, kTituloFormula, icpMissing(dayBefore, QStringLiteral(" Ti-1")));
        return;
    }
    outcome.rate =
        (DM_Comun().Redondeo(2, accrued(*atFixing)) - DM_Comun().Redondeo(2, accrued(*atDayBefore))) /
        (fixing - dayBefore);
}

}  // namespace investments::index_rates
