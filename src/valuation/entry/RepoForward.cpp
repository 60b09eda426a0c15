// Repurchase agreements and currency forwards in closed form.

#include "valuation/entry/RepoForward.h"

#include <QLocale>

#include "caches/DM_FuncionesMemory.h"
#include "investments/DM_ComunInversiones.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "session/DM_Comun.h"
#include "valuation/engine/RateDefinition.h"
#include "valuation/entry/EntrySteps.h"

namespace Funciones_Valorizacion {

namespace {

const QString kBancoCentral = QStringLiteral("BC");
const QString kRepoTitle = QStringLiteral("Cálculo Pacto :");
const QString kForwardTitle = QStringLiteral("Cálculo Forward");

// The repo's base rate: how its days are counted and how interest grows on them.
struct RepoRate {
    RateDefinition definition;
    double fBase_Porcentual = 0;
    double fTasa = 0;
};

bool readRepoRate(const QString& sTasa_Base_Pacto, double fTasa_Calculo, RepoRate& rate, QString& sModulo_Err,
                  QString& sString_Err, bool& Result) {
    const QString code = sTasa_Base_Pacto.trimmed();
    rate.fTasa = fTasa_Calculo;
    return readRateDefinition(code, RateSource::CacheOrDatabase, rate.definition, sModulo_Err, sString_Err,
                              Result) &&
           readPercentBase(code, RateSource::CacheOrDatabase, rate.fBase_Porcentual, sModulo_Err, sString_Err,
                           Result);
}

// The interest factor of the repo rate from one date to another; 0 when it has no value (a day
// base of 0, a power without answer).
double interestFactor(const RepoRate& rate, TDateTime from, TDateTime to) {
    auto& comun = DM_ComunInversiones();
    double days = 0;
    double years = 0;
    double yearFraction = 0;
    double months = 0;
    comun.calculo_de_dias(from, to, rate.definition.sTipoCalculoDias, rate.definition.sPais_Tasa, days, years,
                          yearFraction, months);
    const double base = rate.definition.iDiasBase;
    return rate.definition.sTipoInteres == QLatin1String("S")
               ? comun.Interes_Simple(rate.fTasa, rate.fBase_Porcentual, days, base)
               : comun.Interes_Compuesto(rate.fTasa, rate.fBase_Porcentual, days, base);
}

// The two repo calculations differ in their rounding and in the start of the discount of kind "B".
struct RepoVariant {
    bool variableIncome = false;
};

struct RepoArgs {
    double& umInicial;
    double& mcInicial;
    double fTasa_Calculo;
    const QString& sMoneda_Pacto;
    const QString& sTipo_Nominales;
    const QString& sMoneda_Conversion;
    const QString& sTasa_Base_Pacto;
    TDateTime dFecha_Calculo;
    TDateTime dFecha_Vencimiento_Pacto;
    TDateTime dFecha_Operacion;
    double& umFinal;
    double& mcFinal;
    QString& sModulo_Err;
    QString& sString_Err;
    bool& Result;
};

class RepoCalculation {
  public:
    RepoCalculation(RepoVariant variant, RepoArgs a) : variant_(variant), a_(a) {}

    void run() {
        a_.Result = false;
        a_.sModulo_Err = kRepoTitle;
        a_.umFinal = 0;
        a_.mcFinal = 0;
        if (a_.sMoneda_Pacto.trimmed().isEmpty()) {
            a_.sString_Err = QStringLiteral(" No se ha ingresado Moneda Pacto ");
            return;
        }
        if (a_.sTipo_Nominales == QLatin1String("B")) {
            discounted();
        } else {
            accrued();
        }
    }

  private:
    RepoVariant variant_;
    RepoArgs a_;

    double roundByCurrency(const QString& unit, double value, TDateTime date) const {
        return variant_.variableIncome ? DM_Comun().Redondeo(3, value)
                                       : valuation_entry::roundByCurrency(unit, value, date);
    }
    // Kind "B" rounds through the database's rule whatever the run.
    double roundByDatabaseRule(const QString& unit, double value, TDateTime date) const {
        return variant_.variableIncome ? DM_Comun().Redondeo(3, value)
                                       : DM_Comun().redondeo_moneda(unit, value, date);
    }

    bool convert(const QString& from, const QString& to, double amount, double& result, QString& title,
                 QString& message, bool& ok) const {
        DM_Leer_Valor_Cambio().conversion_unidad_mon(from, to, kBancoCentral, a_.dFecha_Calculo, amount,
                                                     result, title, message, ok);
        return ok;
    }

    // A factor without value would turn the amount into nothing or infinity.
    bool factor(const RepoRate& rate, TDateTime from, double& value) {
        value = interestFactor(rate, from, a_.dFecha_Vencimiento_Pacto);
        if (value != 0) {
            return true;
        }
        a_.sModulo_Err = kRepoTitle;
        a_.sString_Err = QStringLiteral("Factor de interés sin valor para Tasa Base Pacto ") +
                         a_.sTasa_Base_Pacto.trimmed();
        a_.Result = false;
        return false;
    }

    // The initial amount discounted from maturity.
    void discounted() {
        RepoRate rate;
        if (!readRepoRate(a_.sTasa_Base_Pacto, a_.fTasa_Calculo, rate, a_.sModulo_Err, a_.sString_Err,
                          a_.Result)) {
            return;
        }
        const TDateTime from = variant_.variableIncome ? a_.dFecha_Operacion : a_.dFecha_Calculo;
        double f = 0;
        if (!factor(rate, from, f)) {
            return;
        }
        a_.umFinal = roundByDatabaseRule(a_.sMoneda_Pacto, a_.umInicial / f, a_.dFecha_Operacion);
        if (!convert(a_.sMoneda_Pacto, a_.sMoneda_Conversion, a_.umFinal, a_.mcFinal, a_.sModulo_Err,
                     a_.sString_Err, a_.Result)) {
            return;
        }
        a_.mcFinal = roundByDatabaseRule(a_.sMoneda_Conversion, a_.mcFinal, a_.dFecha_Calculo);
    }

    // The initial amount grown by the repo rate.
    void accrued() {
        fillInitialAmounts();
        if (a_.sTasa_Base_Pacto.trimmed().isEmpty()) {
            a_.sString_Err = QStringLiteral(" ¡No se a especificado Tasa Base Pacto Correcta ! ");
            return;
        }
        RepoRate rate;
        if (!readRepoRate(a_.sTasa_Base_Pacto, a_.fTasa_Calculo, rate, a_.sModulo_Err, a_.sString_Err,
                          a_.Result)) {
            return;
        }
        double fromOperation = 0;
        if (!factor(rate, a_.dFecha_Operacion, fromOperation)) {
            return;
        }
        a_.umFinal = a_.umInicial * fromOperation;
        if (a_.sTipo_Nominales == QLatin1String("I")) {
            // What the maturity amount is worth today at the same rate.
            double fromCalculation = 0;
            if (!factor(rate, a_.dFecha_Calculo, fromCalculation)) {
                return;
            }
            a_.umFinal /= fromCalculation;
        }
        // A failed conversion leaves the amount in the repo currency, and the failure stands.
        if (!convert(a_.sMoneda_Pacto, a_.sMoneda_Conversion, a_.umFinal, a_.mcFinal, a_.sModulo_Err,
                     a_.sString_Err, a_.Result)) {
            a_.mcFinal = a_.umFinal;
        }
        a_.mcFinal = roundByCurrency(a_.sMoneda_Conversion, a_.mcFinal, a_.dFecha_Calculo);
    }

    // Either initial amount gives the other; one that does not convert is taken as it stands.
    void fillInitialAmounts() {
        QString title;
        QString message;
        bool ok = true;
        if (a_.umInicial != 0) {
            if (!convert(a_.sMoneda_Pacto, a_.sMoneda_Conversion, a_.umInicial, a_.mcInicial, title, message,
                         ok)) {
                a_.mcInicial = a_.umInicial;
            }
            a_.mcInicial = roundByCurrency(a_.sMoneda_Conversion, a_.mcInicial, a_.dFecha_Calculo);
        } else if (a_.mcInicial != 0) {
            if (!convert(a_.sMoneda_Conversion, a_.sMoneda_Pacto, a_.mcInicial, a_.umInicial, title, message,
                         ok)) {
                a_.umInicial = a_.mcInicial;
            }
            a_.umInicial = roundByCurrency(a_.sMoneda_Pacto, a_.umInicial, a_.dFecha_Calculo);
        }
    }
};

// Whole days with thousands separators, nothing for 0.
QString termText(double days) {
    if (days == 0) {
        return {};
    }
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return locale.toString(static_cast<qlonglong>(days));
}

QString dateText(TDateTime date) {
    return QStringLiteral(" Con fecha : ") + core::DateToStr(date);
}

}  // namespace

void Calculo_Pactos(double& fValor_Invertido_UM_Inicial, double& fValor_Invertido_MC_Inicial,
                    double fTasa_Calculo, const QString& sMoneda_Pacto, const QString& sTipo_Nominales,
                    const QString& sMoneda_Conversion, const QString& sTasa_Base_Pacto,
                    TDateTime dFecha_Calculo, TDateTime dFecha_Vencimiento_Pacto, TDateTime dFecha_Operacion,
                    double& fValor_Invertido_UM_Final, double& fValor_Invertido_MC_Final,
                    QString& sModulo_Err, QString& sString_Err, bool& Result) {
    RepoCalculation({false},
                    {fValor_Invertido_UM_Inicial, fValor_Invertido_MC_Inicial, fTasa_Calculo, sMoneda_Pacto,
                     sTipo_Nominales, sMoneda_Conversion, sTasa_Base_Pacto, dFecha_Calculo,
                     dFecha_Vencimiento_Pacto, dFecha_Operacion, fValor_Invertido_UM_Final,
                     fValor_Invertido_MC_Final, sModulo_Err, sString_Err, Result})
        .run();
}

void Calculo_Pactos_RV(double& fValor_Invertido_UM_Inicial, double& fValor_Invertido_MC_Inicial,
                       double fTasa_Calculo, const QString& sMoneda_Pacto, const QString& sTipo_Nominales,
                       const QString& sMoneda_Conversion, const QString& sTasa_Base_Pacto,
                       TDateTime dFecha_Calculo, TDateTime dFecha_Vencimiento_Pacto,
                       TDateTime dFecha_Operacion, double& fValor_Invertido_UM_Final,
                       double& fValor_Invertido_MC_Final, QString& sModulo_Err, QString& sString_Err,
                       bool& Result) {
    RepoCalculation({true},
                    {fValor_Invertido_UM_Inicial, fValor_Invertido_MC_Inicial, fTasa_Calculo, sMoneda_Pacto,
                     sTipo_Nominales, sMoneda_Conversion, sTasa_Base_Pacto, dFecha_Calculo,
                     dFecha_Vencimiento_Pacto, dFecha_Operacion, fValor_Invertido_UM_Final,
                     fValor_Invertido_MC_Final, sModulo_Err, sString_Err, Result})
        .run();
}

void Calculo_Forward(const QString&, const QString& sTipo_Valuacion, double Valor_Nocional,
                     const QString& sMoneda_Nocional, const QString& sMoneda_Contrato,
                     TDateTime dFecha_Calculo, TDateTime dFecha_Vcto, const QString& sOrigen,
                     double& fTipo_Cambio, double& fFX_POINTS, double& fTipo_Cambio_fwd,
                     double& fValor_Invertido_UM_Final, QString& sModulo_Err, QString& sString_Err,
                     bool& Result) {
    Result = true;
    const TDateTime dFecha_Paridad = dFecha_Calculo;
    const QString tipo =
        sTipo_Valuacion == QLatin1String("FW TC+FX") || sTipo_Valuacion == QLatin1String("FW TC-TR")
            ? sTipo_Valuacion
            : QStringLiteral("FW TC");
    const double term = dFecha_Vcto - dFecha_Calculo;
    auto& cambio = DM_Leer_Valor_Cambio();
    auto& memory = DM_FuncionesMemory();
    const auto fail = [&](const QString& message) {
        sModulo_Err = kForwardTitle;
        sString_Err = message;
        Result = false;
    };
    const auto readSpot = [&](const QString& from, const QString& to, double& value) {
        bool found = false;
        cambio.leer_valor_cambio2(from, to, kBancoCentral, dFecha_Paridad, value, found);
        if (!found) {
            fail(QStringLiteral("No se encontró valor de cambio de ") + from + QStringLiteral(" a ") + to +
                 QLatin1Char('.') + dateText(dFecha_Paridad));
        }
        return found;
    };
    const auto readPoints = [&](const QString& from, const QString& to, double& value) {
        bool found = false;
        memory.leer_valor_cambio_tramo_Mem(from, to, sOrigen, kBancoCentral, dFecha_Paridad, term, value,
                                           found);
        if (!found) {
            fail(QStringLiteral("No se encontró FX Points ") + sOrigen + QStringLiteral(" de ") + from +
                 QStringLiteral(" a ") + to + QStringLiteral(" para ") + termText(term) +
                 QStringLiteral(" días.") + dateText(dFecha_Paridad));
        }
        return found;
    };

    if (!readSpot(sMoneda_Nocional, sMoneda_Contrato, fTipo_Cambio)) {
        return;
    }
    double forwardRate = 0;
    if (tipo == QLatin1String("FW TC-TR")) {
        bool found = false;
        memory.leer_valor_cambio_tramo_Mem(sMoneda_Nocional, sMoneda_Contrato, sOrigen, kBancoCentral,
                                           dFecha_Paridad, term, forwardRate, found);
        if (!found) {
            fail(QStringLiteral("No se encontró Tipo Cambio ") + sOrigen + QStringLiteral(" por tramo de ") +
                 sMoneda_Nocional + QStringLiteral(" a ") + sMoneda_Contrato + QStringLiteral(" para ") +
                 termText(term) + QStringLiteral(" días.") + dateText(dFecha_Paridad));
            return;
        }
    } else {
        // A pair quoted the other way round (below 1) takes its forward from the reverse quotes,
        // where the points are published.
        const bool reverse = fTipo_Cambio < 1;
        double reverseSpot = 0;
        if (reverse && !readSpot(sMoneda_Contrato, sMoneda_Nocional, reverseSpot)) {
            return;
        }
        fFX_POINTS = 0;
        double reversePoints = 0;
        if (tipo == QLatin1String("FW TC+FX") && dFecha_Calculo != dFecha_Vcto) {
            if (!readPoints(sMoneda_Nocional, sMoneda_Contrato, fFX_POINTS) ||
                (reverse && !readPoints(sMoneda_Contrato, sMoneda_Nocional, reversePoints))) {
                return;
            }
        }
        if (!reverse) {
            forwardRate = fTipo_Cambio + fFX_POINTS;
        } else if (reverseSpot + reversePoints != 0) {
            forwardRate = 1 / (reverseSpot + reversePoints);
        } else {
            fail(QStringLiteral("No se encontró valor de cambio de ") + sMoneda_Contrato +
                 QStringLiteral(" a ") + sMoneda_Nocional + QLatin1Char('.') + dateText(dFecha_Paridad));
            return;
        }
    }
    fTipo_Cambio_fwd = forwardRate;
    fValor_Invertido_UM_Final =
        memory.Redondeo_moneda_Mem(sMoneda_Contrato, dFecha_Paridad, Valor_Nocional * forwardRate);
}

}  // namespace Funciones_Valorizacion
