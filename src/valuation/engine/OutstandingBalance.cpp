// The outstanding balance of a holding from its coupon table and the readjustments of an amount.

#include "valuation/engine/OutstandingBalance.h"

#include <algorithm>
#include <cmath>

#include "caches/DM_FuncionesMemory.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "valuation/DM_Tabla_Mem_Desarr_TFija.h"
#include "valuation/coupons/CouponTable.h"
#include "valuation/coupons/CouponTableExchangeVariation.h"

namespace Rutinas_Informes {

namespace {

const TRegArrayMemDesarr& couponAt(const TArray_Mem_Desarr& table, int coupon) {
    return table[static_cast<std::size_t>(coupon)];
}

// The current coupon at the date moved past the coupons sold with the security.
bool firstUncutCoupon(const TArray_Mem_Desarr& table, const TReg_descriptor& RegDes, TDateTime dFecha,
                      bool bCon_Cupon, int& coupon, QString& sModulo_Err, QString& sString_Err) {
    bool ok = true;
    DM_Tabla_Mem_Desarr_TFija().Cupon_Vigente(table, RegDes, dFecha, bCon_Cupon, coupon, sModulo_Err,
                                              sString_Err, ok);
    if (!ok) {
        return false;
    }
    const int last = coupons::lastSlot(table);
    while (coupon <= last && couponAt(table, coupon).Cupon_Cortado) {
        ++coupon;
    }
    return true;
}

bool zeroBaseConversion(const TReg_descriptor& RegDes, QString& sModulo_Err, QString& sString_Err) {
    if (RegDes.BASE_CONVERSION != 0) {
        return false;
    }
    sModulo_Err = QStringLiteral("Valuación");
    sString_Err = QStringLiteral("Base Conversión de Instrumento no puede ser igual a cero");
    return true;
}

// Which table balance a reading takes and how it treats the first coupon.
enum class Reading { AsLoaded, WithoutCapitalisation, AsAtPurchase };

struct Balance {
    double beforeReadjustment = 0;
    double readjusted = 0;
    double capitalisedNotRepaid = 0;
};

bool balanceOf(Reading reading, const QString& sTipo_Instrumento, const TReg_descriptor& RegDes,
               TDateTime dFecha_Emision, TDateTime dFecha_Saldo, TDateTime dFecha_Compra, double N,
               const TArray_Mem_Desarr& table, bool bCon_Cupon, Balance& out, QString& sModulo_Err,
               QString& sString_Err) {
    TRegistro_Fechas fechas;
    fechas.Fecha_Emision = dFecha_Emision;
    fechas.Fecha_Calculo = dFecha_Saldo;
    if (reading != Reading::WithoutCapitalisation) {
        fechas.Fecha_Compra = dFecha_Compra;
    }
    int c = 1;
    if (!firstUncutCoupon(table, RegDes, dFecha_Saldo, bCon_Cupon, c, sModulo_Err, sString_Err)) {
        return false;
    }
    double balance = 0;
    const bool discountedNominal = reading == Reading::AsLoaded && sTipo_Instrumento == QLatin1String("U") &&
                                   RegDes.TIPO_NOMINALES == QLatin1String("F");
    if (!(c <= 1 && discountedNominal) && zeroBaseConversion(RegDes, sModulo_Err, sString_Err)) {
        return false;
    }
    if (c <= 1) {
        if (discountedNominal) {
            const double interest = coupons::lastSlot(table) >= 1 ? couponAt(table, 1).Interes : 0;
            balance = finalNominalBalance(N, interest);
        } else {
            balance = N * RegDes.BASE_ORIGINAL / RegDes.BASE_CONVERSION;
        }
    } else {
        const TRegArrayMemDesarr& previous = couponAt(table, c - 1);
        switch (reading) {
            case Reading::AsLoaded:
                balance = N * previous.Saldo_Insoluto_Original / RegDes.BASE_CONVERSION;
                break;
            case Reading::WithoutCapitalisation:
                balance = N * previous.Saldo_insoluto_Sin_Capitalizaciones / RegDes.BASE_CONVERSION;
                break;
            case Reading::AsAtPurchase:
                balance = N * previous.Saldo_Insoluto_Segun_Fecha_de_Compra / RegDes.BASE_CONVERSION;
                out.capitalisedNotRepaid =
                    N * previous.Capitalizado_Acumulado_Entre_Compra_y_Calculo_No_Amortizado /
                    RegDes.BASE_CONVERSION;
                break;
        }
    }
    out.beforeReadjustment = balance;

    // The exception is the one of the coupon running on the date, whatever the reading's flag.
    if (reading != Reading::WithoutCapitalisation) {
        bool ok = true;
        DM_Tabla_Mem_Desarr_TFija().Cupon_Vigente(table, RegDes, dFecha_Saldo, true, c, sModulo_Err,
                                                  sString_Err, ok);
        if (!ok) {
            return false;
        }
    }
    coupons::setPeriod(table, c, fechas);
    if (reading == Reading::AsLoaded) {
        fechas.Fecha_Vencimiento = fechas.Fecha_Vcto_Periodo;
    }
    double factor = 1;
    double readjustment = 0;
    bool ok = true;
    Reajuste_No_Indexado(RegDes.CODIGO_EMISOR, RegDes.CODIGO_INSTRUMENTO, RegDes.SERIE, dFecha_Saldo, fechas,
                         c, balance, factor, readjustment, out.readjusted, sModulo_Err, sString_Err, ok);
    return ok;
}

double convert(const QString& from, const QString& to, TDateTime date, double amount, QString& sModulo_Err,
               QString& sString_Err, bool& ok) {
    double result = 0;
    DM_Leer_Valor_Cambio().conversion_unidad_mon(from, to, QStringLiteral("BC"), date, amount, result,
                                                 sModulo_Err, sString_Err, ok);
    return result;
}

}  // namespace

double finalNominalBalance(double fValor_Final, double fInteres) {
    const double divisor = 1 + fInteres / 100;
    return divisor != 0 ? fValor_Final / divisor : fValor_Final;
}

void Saldo_Insoluto(const QString& sTipo_Instrumento, const TReg_descriptor& RegDes, TDateTime dFecha_Emision,
                    TDateTime dFecha_Saldo, TDateTime dFecha_Compra, double fValor_Nominal,
                    TArray_Mem_Desarr& Array_Mem_Desarr, bool bCon_Cupon,
                    double& fSaldo_Insoluto_Sin_Reajuste, double& fSaldo_Insoluto, QString& sModulo_Err,
                    QString& sString_Err, bool& Result) {
    Balance b;
    Result =
        balanceOf(Reading::AsLoaded, sTipo_Instrumento, RegDes, dFecha_Emision, dFecha_Saldo, dFecha_Compra,
                  fValor_Nominal, Array_Mem_Desarr, bCon_Cupon, b, sModulo_Err, sString_Err);
    fSaldo_Insoluto_Sin_Reajuste = Result ? b.beforeReadjustment : 0;
    fSaldo_Insoluto = Result ? b.readjusted : 0;
}

void Saldo_Insoluto_Sin_Capitalizacion(const QString&, const TReg_descriptor& RegDes,
                                       TDateTime dFecha_Emision, TDateTime dFecha_Saldo,
                                       double fValor_Nominal, TArray_Mem_Desarr& Array_Mem_Desarr,
                                       bool bCon_Cupon,
                                       double& fSaldo_Insoluto_Sin_Capitalizacion_Sin_Reajuste,
                                       double& fSaldo_Insoluto_Sin_Capitalizacion, QString& sModulo_Err,
                                       QString& sString_Err, bool& Result) {
    Balance b;
    Result = balanceOf(Reading::WithoutCapitalisation, QString(), RegDes, dFecha_Emision, dFecha_Saldo, 0,
                       fValor_Nominal, Array_Mem_Desarr, bCon_Cupon, b, sModulo_Err, sString_Err);
    fSaldo_Insoluto_Sin_Capitalizacion_Sin_Reajuste = Result ? b.beforeReadjustment : 0;
    fSaldo_Insoluto_Sin_Capitalizacion = Result ? b.readjusted : 0;
}

void Saldo_Insoluto_Segun_Compra(const QString& sTipo_Instrumento, const TReg_descriptor& RegDes,
                                 TDateTime dFecha_Emision, TDateTime dFecha_Saldo, TDateTime dFecha_Compra,
                                 double fValor_Nominal, TArray_Mem_Desarr& Array_Mem_Desarr, bool bCon_Cupon,
                                 double& fSaldo_Insoluto_SinRea, double& fSaldo_Insoluto,
                                 double& fCapt_Acum_Cpa_y_Calc_NAmt, QString& sModulo_Err,
                                 QString& sString_Err, bool& Result) {
    Balance b;
    Result =
        balanceOf(Reading::AsAtPurchase, sTipo_Instrumento, RegDes, dFecha_Emision, dFecha_Saldo,
                  dFecha_Compra, fValor_Nominal, Array_Mem_Desarr, bCon_Cupon, b, sModulo_Err, sString_Err);
    fSaldo_Insoluto_SinRea = Result ? b.beforeReadjustment : 0;
    fSaldo_Insoluto = Result ? b.readjusted : 0;
    fCapt_Acum_Cpa_y_Calc_NAmt = Result ? b.capitalisedNotRepaid : 0;
}

void Reajuste_No_Indexado(const QString& sEmisor, const QString& sInstrumento, const QString& sSerie,
                          TDateTime dFecha_Calculo, TRegistro_Fechas& Registro_Fechas, int iCupon_Vigente,
                          double fValor_a_Reajustar, double& fFactor_Reajuste, double& fReajuste,
                          double& fValor_Reajustado, QString& sModulo_Err, QString& sString_Err,
                          bool& Result) {
    fValor_Reajustado = fValor_a_Reajustar;
    fReajuste = 0;
    fFactor_Reajuste = 1;
    Result = true;

    double percentage = 0;
    QString index, startTreatment, endTreatment, paysCapital, notInInterest, onlyAtMaturities, noNegatives;
    bool exception = false;
    DM_Excepcion_Calculos::Verifica_Excepcion_Variacion_Cambiaria(
        sEmisor, sInstrumento, sSerie, iCupon_Vigente, dFecha_Calculo, percentage, index, startTreatment,
        endTreatment, Registro_Fechas.Fecha_Desde, Registro_Fechas.Fecha_Hasta, paysCapital, notInInterest,
        onlyAtMaturities, noNegatives, exception);
    if (!exception) {
        return;
    }
    // Nothing is readjusted for days still to come.
    Registro_Fechas.Fecha_Hasta = std::min(Registro_Fechas.Fecha_Hasta, dFecha_Calculo);

    TDateTime start = 0;
    TDateTime end = 0;
    double startValue = 0;
    double endValue = 0;
    double factor = 1;
    DM_Excepcion_Calculos::Calcula_Variacion_Cambiaria(index, startTreatment, endTreatment, Registro_Fechas,
                                                       percentage, factor, start, end, startValue, endValue,
                                                       sModulo_Err, sString_Err, Result);
    if (!Result) {
        return;
    }
    fFactor_Reajuste = factor;
    fValor_Reajustado = fValor_a_Reajustar * factor;
    fReajuste = fValor_Reajustado - fValor_a_Reajustar;
}

void Reajuste_Indexado(const QString& sMoneda_Original, const QString& sMoneda_Conversion,
                       const QString& sTipo_Paridad, TDateTime dFecha_Desde, TDateTime dFecha_Hasta,
                       double fValor_Original_UM, double& fValor_Reajustado_MC, double& fReajuste,
                       QString& sModulo_Err, QString& sString_Err, bool& Result) {
    Result = true;
    if (sMoneda_Original == sMoneda_Conversion) {
        fValor_Reajustado_MC = fValor_Original_UM;
        fReajuste = 0;
        return;
    }
    double atStart = 0;
    double atEnd = 0;
    DM_Leer_Valor_Cambio().conversion_unidad_mon(sMoneda_Original, sMoneda_Conversion, sTipo_Paridad,
                                                 dFecha_Desde, fValor_Original_UM, atStart, sModulo_Err,
                                                 sString_Err, Result);
    if (!Result) {
        return;
    }
    DM_Leer_Valor_Cambio().conversion_unidad_mon(sMoneda_Original, sMoneda_Conversion, sTipo_Paridad,
                                                 dFecha_Hasta, fValor_Original_UM, atEnd, sModulo_Err,
                                                 sString_Err, Result);
    if (!Result) {
        return;
    }
    fValor_Reajustado_MC = atEnd;
    fReajuste = atEnd - atStart;
}

void Reajuste_Valor(const QString& sInstrumento, const QString& sMoneda_Instrumento,
                    const QString& sMoneda_Conver, TDateTime dFecha_Desde, TDateTime dFecha_Hasta,
                    double fValor_Original_UM, TDateTime dFecha_Compra, TDateTime dFecha_Emision,
                    const TReg_descriptor& RegDes, bool bConCupon, TArray_Mem_Desarr& Array_Mem_Desarr,
                    [[maybe_unused]] QString& sCod_Indice, double& fReajuste_Indexado,
                    double& fReajuste_No_Indexado_UM, double& fReajuste_No_Indexado,
                    double& fValor_Reajustado_MC, double& fDiferencia_tipo_cambio, QString& sModulo_Err,
                    QString& sString_Err, bool& Result) {
    fReajuste_Indexado = 0;
    fReajuste_No_Indexado_UM = 0;
    fReajuste_No_Indexado = 0;
    fValor_Reajustado_MC = 0;
    fDiferencia_tipo_cambio = 0;
    Result = true;
    const double sign = fValor_Original_UM < 0 ? -1 : 1;
    const double a = std::fabs(fValor_Original_UM);

    const auto applySign = [&] {
        fDiferencia_tipo_cambio *= sign;
        fValor_Reajustado_MC *= sign;
        fReajuste_Indexado *= sign;
        fReajuste_No_Indexado *= sign;
        fReajuste_No_Indexado_UM *= sign;
    };

    TRegistro_Fechas fechas;
    fechas.Fecha_Emision = dFecha_Emision;
    fechas.Fecha_Compra = dFecha_Compra;
    fechas.Fecha_Calculo = dFecha_Hasta;
    int c = 1;
    DM_Tabla_Mem_Desarr_TFija().Cupon_Vigente(Array_Mem_Desarr, RegDes, dFecha_Hasta, bConCupon, c,
                                              sModulo_Err, sString_Err, Result);
    if (!Result) {
        return;
    }
    coupons::setPeriod(Array_Mem_Desarr, c, fechas);

    double factor = 1;
    Reajuste_No_Indexado(RegDes.CODIGO_EMISOR, RegDes.CODIGO_INSTRUMENTO, RegDes.SERIE, dFecha_Hasta, fechas,
                         c, a, factor, fReajuste_No_Indexado_UM, fValor_Reajustado_MC, sModulo_Err,
                         sString_Err, Result);
    if (!Result) {
        return;
    }
    fReajuste_No_Indexado = fReajuste_No_Indexado_UM;

    QString currencyType, description, parity;
    DM_FuncionesMemory().Datos_Moneda_Mem(sMoneda_Instrumento, currencyType, description, parity);
    QString instrumentType;
    if (!DM_FuncionesMemory().Leer_Tipo_Instrumento_Mem(sInstrumento, instrumentType)) {
        sModulo_Err = QStringLiteral("Reajuste_Valor");
        sString_Err =
            QStringLiteral("Error en definición de instrumento (") + sInstrumento + QStringLiteral(")");
        Result = false;
        return;
    }

    // The exchange difference: the amount at the from date in the parity currency, valued in the
    // conversion currency at both dates.
    const auto exchangeDifference = [&] {
        const double w =
            convert(sMoneda_Instrumento, parity, dFecha_Desde, a, sModulo_Err, sString_Err, Result);
        if (!Result) {
            return;
        }
        const double atEnd =
            convert(parity, sMoneda_Conver, dFecha_Hasta, w, sModulo_Err, sString_Err, Result);
        if (!Result) {
            return;
        }
        const double atStart =
            convert(parity, sMoneda_Conver, dFecha_Desde, w, sModulo_Err, sString_Err, Result);
        if (Result) {
            fDiferencia_tipo_cambio = atEnd - atStart;
        }
    };

    const bool indexed = currencyType == QLatin1String("I");
    if (indexed) {
        if (sMoneda_Instrumento == sMoneda_Conver) {
            applySign();
            return;
        }
        Reajuste_Indexado(sMoneda_Instrumento, parity, QStringLiteral("BC"), dFecha_Desde, dFecha_Hasta, a,
                          fValor_Reajustado_MC, fReajuste_Indexado, sModulo_Err, sString_Err, Result);
        if (!Result) {
            return;
        }
        if (instrumentType == QLatin1String("RV")) {
            fReajuste_Indexado = 0;
        }
    }

    // Into the conversion currency when the parity is another: an indexed unit converts its
    // readjustment even when nil and keeps the non-indexed one in the unit.
    if (parity != sMoneda_Conver) {
        fValor_Reajustado_MC = convert(parity, sMoneda_Conver, dFecha_Hasta, fValor_Reajustado_MC,
                                       sModulo_Err, sString_Err, Result);
        if (Result && (indexed || fReajuste_Indexado != 0)) {
            fReajuste_Indexado = convert(parity, sMoneda_Conver, dFecha_Hasta, fReajuste_Indexado,
                                         sModulo_Err, sString_Err, Result);
        }
        if (Result && !indexed && fReajuste_No_Indexado_UM != 0) {
            fReajuste_No_Indexado = convert(parity, sMoneda_Conver, dFecha_Hasta, fReajuste_No_Indexado_UM,
                                            sModulo_Err, sString_Err, Result);
        }
        if (Result) {
            exchangeDifference();
        }
        if (!Result) {
            return;
        }
    }
    applySign();
}

}  // namespace Rutinas_Informes
