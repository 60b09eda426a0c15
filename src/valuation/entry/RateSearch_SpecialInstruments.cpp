// Closed-form valuations of the two inflation-indexed special instruments: recognition bonds
// (capitalised annually, paid once at maturity) and "CORA".

#include <cmath>

#include "caches/DM_FuncionesMemory.h"
#include "core/Rounding.h"
#include "investments/DM_ComunInversiones.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "valuation/engine/ParPresentValue.h"
#include "valuation/entry/RateSearch.h"
#include "valuation/entry/RateSearchBracket.h"

namespace Funciones_Valorizacion {

namespace {

const QString kIpc = QStringLiteral("IPC");

bool batch() {
    return DM_Global_Var().sValorizacion_Proceso == QLatin1String("SI");
}

TDateTime lastDayOfMonth(int year, int month) {
    return core::EncodeDate(year, month, DM_Comun().ultimo_dia_mes(month, year));
}

// The last day of the month before the date's month.
TDateTime endOfPreviousMonth(TDateTime dFecha) {
    int year = 0;
    int month = 0;
    int day = 0;
    core::DecodeDate(dFecha, year, month, day);
    return core::EncodeDate(year, month, 1) - 1;
}

// The consumer-price index of a date: the value of the end of the month before the date's month,
// cached in a batch valuation, otherwise read at the date, which the monthly index's period takes
// back to that same day. dConsulta receives the day of the value looked up, in both ways alike.
bool consumerPriceIndex(TDateTime dFecha, double& fValor, TDateTime& dConsulta) {
    bool found = false;
    fValor = 0;
    if (batch()) {
        dConsulta = endOfPreviousMonth(dFecha);
        DM_FuncionesMemory().Busca_Ipc_Mem(fValor, found, dConsulta);
    } else {
        TDM_Leer_Valor_Cambio& reader = DM_Leer_Valor_Cambio();
        reader.dfecha_periodo = 0;
        reader.leer_valor_cambio2(kIpc, kIpc, QStringLiteral("BC"), dFecha, fValor, found);
        dConsulta = reader.dfecha_periodo != 0 ? reader.dfecha_periodo : dFecha;
    }
    return found;
}

double priceRounded(TDateTime dFecha_Calculo, double ratio) {
    return DM_Comun().Redondeo(priceDecimals(dFecha_Calculo), ratio);
}

// Whole years and the months beyond them, exact days, Chilean calendar.
void yearsAndMonths(TDateTime from, TDateTime to, const QString& sConvencion, double& fAnos, double& fMeses,
                    double& fDias) {
    double fraction = 0;
    DM_ComunInversiones().calculo_de_dias(from, to, sConvencion, QStringLiteral("CL"), fDias, fAnos, fraction,
                                          fMeses);
}

// Capitalisation at c % a year: compound over whole years, simple over the months beyond them.
double capitalisation(TDateTime from, TDateTime to, double c) {
    double years = 0;
    double months = 0;
    double days = 0;
    yearsAndMonths(from, to, QStringLiteral("EXACTOS"), years, months, days);
    return std::pow(1 + c / 100, years) * (1 + c / 12 / 100 * months);
}

double wholeDays(TDateTime from, TDateTime to) {
    return static_cast<double>(core::RoundHalfEven(to - from));
}

}  // namespace

void Calculo_BR(TDateTime dFecha_Emision, TDateTime dFecha_Vencimiento, TDateTime dFecha_Calculo,
                double fValor_Nominal, double fTasa_Informada, double fValor_Inversion,
                double fTasa_Capitalizacion, double& fPrecio, double& fValor_PAR_UM, double& fValor_PAR,
                double& fValor_Final, double& fValor_Presente, double& fTasa_Calculo, QString& sModulo_Err,
                QString& sString_Err, bool& Result) {
    fPrecio = 0;
    fValor_PAR = 0;
    fValor_Final = 0;
    fValor_Presente = fValor_Inversion;
    fTasa_Calculo = fTasa_Informada;
    sModulo_Err = QStringLiteral("Valorización Bono");
    sString_Err.clear();
    Result = true;

    // The bond counts from the end of the month after its issue.
    int year = 0;
    int month = 0;
    int day = 0;
    core::DecodeDate(dFecha_Emision, year, month, day);
    if (++month > 12) {
        month = 1;
        ++year;
    }
    const TDateTime dEmision = lastDayOfMonth(year, month);

    const auto missing = [&](TDateTime dConsulta, const char* ending) {
        sString_Err = QStringLiteral("¡No se encontró valor de ") + kIpc + QStringLiteral("!\n vigente al ") +
                      core::DateToStr(dConsulta) + QString::fromUtf8(ending);
        Result = false;
    };
    double fIpc_Emision = 0;
    TDateTime dConsulta = 0;
    if (!consumerPriceIndex(dEmision, fIpc_Emision, dConsulta)) {
        missing(dConsulta, " (por Fecha Emisión)");
        return;
    }
    double& fIpc_Calculo = DM_Global_Var().wValor_IPC_Calculo;
    if (!consumerPriceIndex(dFecha_Calculo, fIpc_Calculo, dConsulta)) {
        missing(dConsulta, " (por Fecha Calculo)");
        return;
    }

    const double indexation = fIpc_Calculo / fIpc_Emision;
    fValor_Final = indexation * fValor_Nominal * capitalisation(dEmision, dFecha_Vencimiento, fTasa_Capitalizacion);
    if (dEmision > dFecha_Calculo) {
        fValor_PAR_UM = fValor_Nominal;
        fValor_PAR = fValor_Nominal;
    } else {
        const double factor = capitalisation(dEmision, dFecha_Calculo, fTasa_Capitalizacion);
        fValor_PAR_UM = fValor_Nominal * factor;
        fValor_PAR = indexation * fValor_Nominal * factor;
    }

    const double n = wholeDays(dFecha_Calculo, dFecha_Vencimiento);
    const double q = std::pow(1 + fTasa_Informada / 100, n / 365);
    fValor_Presente = q == 0 ? 0 : fValor_Final / q;
    const double ratio = fValor_PAR == 0 ? 0 : priceRounded(dFecha_Calculo, fValor_Presente / fValor_PAR);
    fValor_Presente = fValor_PAR * ratio;
    fPrecio = ratio * 100;
}

void Calculo_TIR_BR(TDateTime /*dFecha_Emision*/, TDateTime dFecha_Vencimiento, TDateTime dFecha_Calculo,
                    double /*fValor_Nominal*/, double /*fTasa_Informada*/, double fValor_Inversion,
                    double /*fTasa_Capitalizacion*/, double& fPrecio, double& fValor_PAR, double& fValor_Final,
                    double& fValor_Presente, double& fTasa_Calculo, QString& sModulo_Err, QString& sString_Err,
                    bool& Result) {
    double fLower = 0;
    double fUpper = 0;
    rate_search::allowedRange(QStringLiteral("BR"), QString(), dFecha_Calculo, fLower, fUpper);
    if (fValor_Inversion <= 0) {
        return;
    }
    const double n = wholeDays(dFecha_Calculo, dFecha_Vencimiento);
    fValor_Presente = fValor_Inversion;
    if (n == 0) {
        fTasa_Calculo = 0;
        return;
    }
    fTasa_Calculo = (std::pow(fValor_Final / fValor_Presente, 365 / n) - 1) * 100;
    if (fTasa_Calculo < fLower || fTasa_Calculo > fUpper) {
        sModulo_Err = QStringLiteral("Calculo_TIR_BR");
        sString_Err = rate_search::failureMessage(fValor_Presente, fLower, fUpper);
        Result = false;
        return;
    }
    fPrecio = fValor_PAR == 0 ? 0 : priceRounded(dFecha_Calculo, fValor_Presente / fValor_PAR) * 100;
}

void CALCULO_PTE_CORA(const QString& /*emisor*/, const QString& /*instrumento*/, const QString& /*serie*/,
                      TDateTime FechaCalculo, TDateTime FechaEmision, TDateTime FechaVcto, const QString& TasaBasePar,
                      int /*TotalCupones*/, double ValorNominal, double TasaEmision, double TasaCalculo,
                      double Ipc_emision, double Ipc_Calculo, int BaseConversion, double& Valor_Par_100,
                      double& Valor_par_um_cora, double& P_valor_par, double& Valor_pte_um, QString& sModulo_Err,
                      QString& sString_Err, bool& Result) {
    TDateTime dConsulta = 0;
    if (!consumerPriceIndex(FechaEmision, Ipc_emision, dConsulta)) {
        sString_Err = QStringLiteral("¡No se encontró valor de IPC !\n Vigente al ") + core::DateToStr(FechaEmision) +
                      QStringLiteral(" (por Fecha Emisión )");
        Result = false;
        return;
    }
    if (!consumerPriceIndex(FechaCalculo, Ipc_Calculo, dConsulta)) {
        sString_Err = QStringLiteral("¡No se encontró valor de IPC !\n Vigente al ") + core::DateToStr(FechaCalculo) +
                      QStringLiteral(" (por Fecha de Cálculo )");
        Result = false;
        return;
    }
    Result = true;
    sModulo_Err = QStringLiteral("CALCULO PTE CORA");
    BaseRateDefinition definition;
    QString title;
    QString message;
    DM_ComunInversiones().Obtener_Tasa_base(TasaBasePar, definition, title, message, Result);
    if (!Result) {
        sModulo_Err = title;
        sString_Err = message;
        return;
    }
    const QString& convention = definition.sTipoCalculoDias;

    double years = 0;
    double months = 0;
    double days = 0;
    yearsAndMonths(FechaEmision, FechaVcto, convention, years, months, days);
    const double N = std::trunc(years);
    double D1 = 0;
    yearsAndMonths(FechaEmision, FechaCalculo, convention, years, months, D1);

    const double indexation = Ipc_Calculo / Ipc_emision;
    const double readjustment = indexation * 100;
    const double nominalInterest = 3.0 / 365 * D1;
    const double realInterest = (indexation - 1) * 100 * 0.5 * 0.03 / 365 * D1;
    Valor_Par_100 = readjustment + nominalInterest + realInterest;
    Valor_par_um_cora = DM_Comun().Redondeo(2, Valor_Par_100 * ValorNominal / BaseConversion);
    const double realPar = Ipc_emision / Ipc_Calculo * Valor_par_um_cora;

    double M2 = 0;
    double D2 = 0;
    yearsAndMonths(FechaCalculo, FechaVcto, convention, years, M2, D2);
    const double R1 = std::pow(1 + TasaEmision / 100, M2 / 12);
    const double R_PRG = (std::pow(indexation * R1, 1 / N) - 1) * 100;
    const double R = std::pow(1 + R_PRG / 100, N);

    const double maturityPer100 = 100 * R + 3 * N + (3 * N / 2) * (R - 1);
    const double maturityUM = maturityPer100 / 100 * ValorNominal;
    const double realMaturity = maturityUM / R;

    const double discount = std::pow(std::pow(1 + TasaCalculo / 100, 1.0 / definition.iDiasBase), D2);
    const double percentage = DM_Comun().Redondeo(4, realMaturity / (discount * realPar));
    Valor_pte_um = Valor_par_um_cora * percentage;
    P_valor_par = percentage * 100;
}

}  // namespace Funciones_Valorizacion
