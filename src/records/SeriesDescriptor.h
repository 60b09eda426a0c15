#pragma once
// The descriptor of a fixed-income series as the valuation engine and the coupon-table loaders
// read it. The descriptor loaders fill the fields that come from the database and leave the
// engine's own ones (the *_Old keys, Fecha_Carga_Array_Mem, Dias_Base_Variables) as they were, so
// a record reused between valuations keeps them.

#include <QString>

#include "core/DateTime.h"
#include "core/Rounding.h"

struct TReg_descriptor {
    QString CODIGO_EMISOR;
    QString CODIGO_INSTRUMENTO;
    QString SERIE;
    TDateTime FECHA_VIG = 0;  // only the version-aware loaders fill it
    QString SERIE_BOLSA;
    TDateTime FECHA_EMISION = 0;
    double TASA_EMISION = 0;
    // Per payment period when the par base rate depends on periods (divided by 12 / PERIODO_PAGO).
    double TASA_EFECTIVA = 0;
    QString TASA_VALOR_PAR;  // base-rate code of the par value
    QString TASA_VALOR_PTE;  // base-rate code of the present value
    QString UNIDAD_MON;
    double PLAZO_EN_ANOS = 0;
    QString TIPO_AMORTIZAC;
    double NRO_CUPONES = 0;
    double PERIODO_PAGO = 0;  // months
    QString TIPO_VENCIMIENTO;
    double DIA_VENCIMIENTO = 0;
    double DECIMAL_AJUSTE = 0;
    QString TIPO_AJUSTE;
    double BASE_ORIGINAL = 0;
    double BASE_CONVERSION = 0;
    QString COD_CALC_PAR_D;
    QString COD_CALC_TIR_D;
    QString OPCION_PREPAGO;
    TDateTime FECHA_PREPAGO = 0;
    double PRECIO_PREPAGO = 0;
    QString TASA_FLOTANTE;  // "S": floating rate
    QString TIPO_NOMINALES;
    QString FECHAS_SINO;
    QString Tipo_pago;
    double Periodo_Gracia = 0;
    // The series whose descriptor the engine loaded last.
    QString Codigo_Emisor_Old;
    QString Codigo_Instrumento_Old;
    QString Serie_Old;
    // The series' own formula codes, so that a formula forced for one valuation does not stay.
    QString COD_CALC_PAR_D_Old;
    QString COD_CALC_TIR_D_Old;
    TDateTime Fecha_Carga_Array_Mem = 0;  // valuation date the coupon table was built for
    bool Variacion_Cambiaria = false;     // the series has exchange-variation exceptions
    double fCupones_Cortados = 0;
    bool Dias_Base_Variables = false;
    // True unless the series floats and some floating-rate definition of it carries a rate type.
    bool bSin_Tasa_en_Flujos = false;
};

// The rules of the loaders that both the database and the cache apply to a loaded descriptor.
namespace series_descriptor {

// A par base rate that depends on periods quotes the effective rate per payment period.
inline double ratePerPaymentPeriod(double TASA_EFECTIVA, double PERIODO_PAGO) {
    return PERIODO_PAGO == 0 ? TASA_EFECTIVA : TASA_EFECTIVA / (12 / PERIODO_PAGO);
}

// A version's coupon table may leave out the grace-period coupons: when it holds exactly the
// coupons less the grace periods, that is the number of coupons.
inline double couponsInTable(double NRO_CUPONES, double Periodo_Gracia, long long tableCoupons) {
    return tableCoupons == core::RoundHalfEven(NRO_CUPONES - Periodo_Gracia)
               ? static_cast<double>(tableCoupons)
               : NRO_CUPONES;
}

// The failure of a descriptor load: its title, and the message naming the series and, for the
// version-aware loaders, the date asked for.
inline QString missingDescriptorTitle() {
    return QStringLiteral("Lectura de Descriptor");
}
inline QString missingDescriptorMessage(const QString& sEmisor, const QString& sInstrumento,
                                        const QString& sSerie) {
    return QStringLiteral("No existe descriptor para: ") + sEmisor + QStringLiteral(" - ") + sInstrumento +
           QStringLiteral(" - ") + sSerie;
}
inline QString missingDescriptorMessage(const QString& sEmisor, const QString& sInstrumento,
                                        const QString& sSerie, TDateTime dFecha_Vig) {
    return missingDescriptorMessage(sEmisor, sInstrumento, sSerie) + QStringLiteral(" - ") +
           core::DateToStr(dFecha_Vig);
}

}  // namespace series_descriptor
