// Simple and compound interest factors and the conversions of a rate between forms and day bases.

#include <QLocale>
#include <QStringList>
#include <cmath>

#include "core/Ui.h"
#include "investments/comun/DayCountRoutines.h"

namespace {

// The original arithmetic stopped at the first step without an answer (a division by zero, the
// root of a negative number, an overflow); checking every intermediate keeps that behaviour where
// IEEE arithmetic would carry an infinity on and sometimes turn it back into a number.
double answerOf(double value) {
    if (!std::isfinite(value)) {
        throw RateConversionError("Invalid floating point operation in a rate conversion");
    }
    return value;
}

// The user's regional number format: no thousands separator, up to 15 significant digits.
QString regionalNumber(double value) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 15);
}

// The rate over its percent base; a base of 0 means 100.
double rateFraction(double dTasa, double dBase_Porcentual) {
    return dTasa / (dBase_Porcentual == 0 ? 100 : dBase_Porcentual);
}

}  // namespace

double DayCountRoutines::Interes_Simple(double dTasa, double dBase_Porcentual, double dDias,
                                        double dDias_Ref_Tasa) {
    if (dDias_Ref_Tasa == 0) {
        return 0;
    }
    return 1 + rateFraction(dTasa, dBase_Porcentual) * (dDias / dDias_Ref_Tasa);
}

double DayCountRoutines::Interes_Compuesto(double dTasa, double dBase_Porcentual, double dDias,
                                           double dDias_Ref_Tasa) {
    if (dDias_Ref_Tasa == 0) {
        return 0;
    }
    const double factor = std::pow(1 + rateFraction(dTasa, dBase_Porcentual), dDias / dDias_Ref_Tasa);
    if (std::isfinite(factor)) {
        return factor;
    }
    const QStringList lines{QStringLiteral("Operacion no permitida"),
                            QStringLiteral("Tasa     : ") + regionalNumber(dTasa),
                            QStringLiteral("Dias     : ") + regionalNumber(dDias),
                            QStringLiteral("Dias Base: ") + regionalNumber(dDias_Ref_Tasa),
                            QStringLiteral("Cheque los rangos de tasa definidos")};
    core::ui().error(QStringLiteral("Calculo de Interes Compuesto"), lines.join(QLatin1Char('\n')));
    return 0;
}

void DayCountRoutines::conversion_tasas(const QString& sTipo, double fPeriodo, const QString& sAnualidad,
                                        double fBase_Porcen, const QString& sTipo_New, double fPeriodo_New,
                                        const QString& sAnualidad_new, double fBase_Porcen_new,
                                        double& fValor_Tasa, [[maybe_unused]] QString& sModulo_Err,
                                        [[maybe_unused]] QString& sString_Err, bool& Result) {
    Result = true;
    if (sAnualidad == QLatin1String("V")) {
        return;
    }
    if (sTipo == sTipo_New && fPeriodo_New == fPeriodo && sAnualidad == sAnualidad_new) {
        return;
    }
    if (sTipo == QLatin1String("N")) {
        // A nominal discount rate becomes the effective rate of a year of such periods.
        const double periodsPerYear = answerOf(12 / fPeriodo);
        const double r = answerOf(answerOf(fValor_Tasa / fBase_Porcen) / periodsPerYear);
        fValor_Tasa = answerOf((answerOf(std::pow(1 - r, -periodsPerYear)) - 1) * fBase_Porcen);
    }
    if (sAnualidad_new == QLatin1String("V")) {
        const double growth = answerOf(std::pow(1 + answerOf(fValor_Tasa / fBase_Porcen), fPeriodo_New / 12));
        fValor_Tasa = answerOf((growth - 1) * answerOf(12 / fPeriodo_New) * fBase_Porcen_new);
    } else if (sAnualidad_new == QLatin1String("A")) {
        const double discount =
            answerOf(std::pow(1 + answerOf(fValor_Tasa / fBase_Porcen), -(fPeriodo_New / 12)));
        fValor_Tasa = answerOf((1 - discount) * answerOf(12 / fPeriodo_New) * fBase_Porcen_new);
    }
}

void DayCountRoutines::Convierte_Base(int iDiasBase, const QString& sTipoInteres, double fValorTasa,
                                      int iDiasBaseNew, const QString& sTipoInteresNew,
                                      double& Valor_Tasa_New, QString& Modulo_Err, QString& String_Err,
                                      bool& Result) {
    Result = true;
    Modulo_Err = QStringLiteral("Conversión Base Tasa");
    String_Err.clear();
    if (iDiasBase == 0) {
        String_Err = QStringLiteral("Se detecto definición de dias Base para tasa = 0");
        Result = false;
    }
    try {
        if (iDiasBase == iDiasBaseNew && sTipoInteres == sTipoInteresNew) {
            Valor_Tasa_New = fValorTasa;
        } else if (sTipoInteres == QLatin1String("S")) {
            const double daily = answerOf(fValorTasa / iDiasBase);
            if (sTipoInteresNew == QLatin1String("S")) {
                Valor_Tasa_New = answerOf(iDiasBaseNew * daily);
            } else {
                Valor_Tasa_New = answerOf((answerOf(std::pow(1 + daily / 100, iDiasBaseNew)) - 1) * 100);
            }
        } else {
            const double growth = 1 + fValorTasa / 100;
            const double daily =
                growth == 0 ? -100
                            : answerOf((answerOf(std::pow(growth, answerOf(1.0 / iDiasBase))) - 1) * 100);
            if (sTipoInteresNew == sTipoInteres) {
                Valor_Tasa_New = answerOf((answerOf(std::pow(1 + daily / 100, iDiasBaseNew)) - 1) * 100);
            } else {
                Valor_Tasa_New = answerOf(iDiasBaseNew * daily);
            }
        }
    } catch (const RateConversionError&) {
        Valor_Tasa_New = 0;
    }
}
