// The one-coupon table of the positions valued without a series descriptor.

#include "valuation/entry/SingleCouponTable.h"

#include "caches/DM_FuncionesMemory.h"
#include "investments/DM_ComunInversiones.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "valuation/DM_Tabla_Mem_Desarr_TFija.h"
#include "valuation/coupons/CouponTableExchangeVariation.h"
#include "valuation/engine/RateDefinition.h"

namespace Tabla_Mem_Desarr_TFija {

namespace {

// Coupon 1 repays 100 at maturity and starts at the issue rate.
void setSingleCoupon(TRegArrayMemDesarr& c, double fTasaEmision, TDateTime dFechaEmision,
                     TDateTime dFechaVencimiento) {
    c.Nro_Cupon = 1;
    c.Amortizacion = 100;
    c.Amortizacion_Original = 100;
    c.Amortizaciones_Segun_Fecha_de_Compra = 100;
    c.Saldo_Insoluto = 0;
    c.Saldo_Insoluto_Original = 0;
    c.Saldo_Insoluto_Segun_Fecha_de_Compra = 0;
    c.Fecha_Vcto_Anterior = dFechaEmision;
    c.Fecha_Vcto = dFechaVencimiento;
    c.Valor_Tasa = fTasaEmision;
    c.Tasa_Flujo = fTasaEmision;
    c.Factor_Varcam = 1;
}

// The effective-payment rule of the instrument moves the payment, or only the exchange date.
void applyEffectivePaymentDay(TRegArrayMemDesarr& c, const TReg_descriptor& RegDes) {
    const QString& pais = DM_Variables_Menu().sPais_Usuario;
    bool found = false;
    const EffectivePaymentDayRule rule = DM_FuncionesMemory().Determina_Dias_Efectivos_Pago_Mem(
        RegDes.CODIGO_EMISOR, RegDes.CODIGO_INSTRUMENTO, RegDes.SERIE, QString(), pais, c.Fecha_Vcto, found);
    if (!found) {
        c.Fecha_Tipo_Cambio = c.Fecha_Vcto;
        return;
    }
    const TDateTime moved = coupon_maturities::effectivePaymentDate(c.Fecha_Vcto, rule, pais);
    c.Fecha_Tipo_Cambio = moved;
    if (rule.Item_Afecta != QLatin1String("TIPOCAMBIO")) {
        c.Fecha_Vcto = moved;
    }
}

}  // namespace

void Carga_Mem_Desarr_Unicos(const QString& sTipoNominales, double /*fNominales*/, double fTasaEmision,
                             TDateTime dFechaEmision, TDateTime dFechaVencimiento, TDateTime dFechaCalculo,
                             const QString& sTasa_Valor_PAR, TArray_Mem_Desarr& Array_Mem_Desarr,
                             TReg_descriptor& RegDes, const TRegFormulaPAR& sParametros_Formula,
                             QString& sModulo_Err, QString& sString_Err, bool& Result) {
    auto& tabla = DM_Tabla_Mem_Desarr_TFija();
    Array_Mem_Desarr.lastCoupon = 1;
    DM_Variables_Menu().Max_Nro_Cupones = 1;
    tabla.ensureCouponSlots(Array_Mem_Desarr);
    tabla.Inicializa_Mem_Desarr(Array_Mem_Desarr);
    setSingleCoupon(Array_Mem_Desarr[1], fTasaEmision, dFechaEmision, dFechaVencimiento);

    QString tipoNominales = sTipoNominales;
    double tasa = fTasaEmision;
    RegDes.TASA_EMISION = tasa;
    RegDes.TIPO_NOMINALES = tipoNominales;
    RegDes.Fecha_Carga_Array_Mem = dFechaCalculo;
    RegDes.bSin_Tasa_en_Flujos = true;

    using Funciones_Valorizacion::RateSource;
    Funciones_Valorizacion::RateDefinition definicion;
    double basePorcentual = 0;
    if (!Funciones_Valorizacion::readRateDefinition(sTasa_Valor_PAR, RateSource::CacheOrDatabase, definicion,
                                                    sModulo_Err, sString_Err, Result) ||
        !Funciones_Valorizacion::readPercentBase(sTasa_Valor_PAR, RateSource::CacheOrDatabase, basePorcentual,
                                                 sModulo_Err, sString_Err, Result)) {
        return;
    }

    TRegistro_Fechas fechas;
    fechas.Fecha_Calculo = dFechaCalculo;
    fechas.Fecha_Emision = dFechaEmision;
    fechas.Fecha_Vencimiento = dFechaVencimiento;
    fechas.Fecha_Inic_Periodo = dFechaEmision;
    fechas.Fecha_Vcto_Periodo = dFechaVencimiento;

    if (sParametros_Formula.Cod_Utiliza_tasa == QLatin1String("TASFLOT") &&
        sParametros_Formula.Valoriza_Acumulado != QLatin1String("S")) {
        if (!carga_tasa_flotante_unico(sParametros_Formula, dFechaCalculo, sTasa_Valor_PAR, RegDes,
                                       Array_Mem_Desarr, tasa, tipoNominales, sModulo_Err, sString_Err)) {
            Result = false;
            return;
        }
    }

    // Taken only now: the floating-rate lookup may have grown the table.
    TRegArrayMemDesarr& c = Array_Mem_Desarr[1];
    auto& inversiones = DM_ComunInversiones();
    double dias = 0;
    double anos = 0;
    double fraccion = 0;
    double meses = 0;
    inversiones.calculo_de_dias(dFechaEmision, dFechaVencimiento, definicion.sTipoCalculoDias,
                                definicion.sPais_Tasa, dias, anos, fraccion, meses);
    const double F = definicion.sTipoInteres == QLatin1String("C")
                         ? inversiones.Interes_Compuesto(tasa, basePorcentual, dias, definicion.iDiasBase)
                         : inversiones.Interes_Simple(tasa, basePorcentual, dias, definicion.iDiasBase);

    c.Valor_Cupon = tipoNominales == QLatin1String("F") ? 100 : F * 100;
    c.Interes = (F - 1) * 100;
    c.Interes_Original = c.Interes;
    c.Amortizacion_Original = c.Amortizacion;
    c.Saldo_Insoluto_Original = c.Saldo_Insoluto;
    c.Valor_Cupon_Original = c.Valor_Cupon;
    c.Dias_Base_PAR = definicion.iDiasBase;
    c.Periodos_Tasa_Base_Variable = 1;

    const bool corrige = sParametros_Formula.Aplica_Factor_Correccion == QLatin1String("S");
    if (corrige) {
        double factor = 1;
        TDateTime inicio = 0;
        TDateTime termino = 0;
        double valorInicio = 0;
        double valorTermino = 0;
        DM_Excepcion_Calculos::Calcula_Variacion_Cambiaria(
            sParametros_Formula.Mon_Ind_Correccion, sParametros_Formula.Fecha_Desde_Corr,
            sParametros_Formula.Fecha_Hasta_Corr, fechas, 100, factor, inicio, termino, valorInicio, valorTermino,
            sModulo_Err, sString_Err, Result);
        if (!Result) {
            return;
        }
        c.Interes *= factor;
        c.Amortizacion *= factor;
        c.Saldo_Insoluto *= factor;
        c.Valor_Cupon *= factor;
        c.Factor_Varcam = factor;
    }
    RegDes.Variacion_Cambiaria = corrige;
    RegDes.TASA_FLOTANTE = QStringLiteral("N");

    applyEffectivePaymentDay(c, RegDes);
    Result = true;
}

bool carga_tasa_flotante_unico(const TRegFormulaPAR& sParametros_Formula, TDateTime dFechaCalculo,
                               const QString& sTasa_Valor_PAR, TReg_descriptor& RegDes,
                               TArray_Mem_Desarr& Array_Mem_Desarr, double& fTasaEmision,
                               QString& sTipoNominales, QString& sModulo_Err, QString& sString_Err) {
    TRegistro_TasFlot definicion;
    definicion.Codigo_Tasa = sParametros_Formula.Codigo_Tasa;
    definicion.Tratamiento = sParametros_Formula.Tratamiento;
    definicion.Factor = sParametros_Formula.Spread_Variable == QLatin1String("TAS_SPREAD")
                            ? fTasaEmision
                            : sParametros_Formula.Spread_Factor;
    definicion.Operacion = sParametros_Formula.Spread_Operacion;
    definicion.Real_Estimada.clear();
    definicion.Nro_Cupon = 1;
    definicion.ConCupon = true;

    RegDes.bSin_Tasa_en_Flujos = false;
    RegDes.DECIMAL_AJUSTE = DM_Comun().decimales_moneda(sTasa_Valor_PAR, dFechaCalculo);
    RegDes.TIPO_AJUSTE = QStringLiteral("R");

    // The coupon's own period and the position's calculation date; the rate is fixed at its start.
    const TRegArrayMemDesarr& cupon = Array_Mem_Desarr[1];
    TRegistro_Fechas fechas;
    fechas.Fecha_Calculo = dFechaCalculo;
    fechas.Fecha_Emision = cupon.Fecha_Vcto_Anterior;
    fechas.Fecha_Vencimiento = cupon.Fecha_Vcto;
    fechas.Fecha_Inic_Periodo = cupon.Fecha_Vcto_Anterior;
    fechas.Fecha_Vcto_Periodo = cupon.Fecha_Vcto;
    fechas.Fecha_Tasa = cupon.Fecha_Vcto_Anterior;

    bool cargadas = false;
    double valorTasa = 0;
    bool ok = true;
    DM_ComunInversiones().Obtiene_Tasa_Flotante(definicion, RegDes, fechas, QString(), QString(), 0, QString(),
                                                Array_Mem_Desarr, cargadas, valorTasa, sModulo_Err, sString_Err,
                                                ok);

    sTipoNominales = QStringLiteral("I");
    RegDes.TIPO_NOMINALES = sTipoNominales;
    TRegArrayMemDesarr& c = Array_Mem_Desarr[1];
    c.Valor_Tasa = valorTasa;
    c.Tasa_Flujo = valorTasa;
    fTasaEmision = valorTasa;
    return ok;
}

}  // namespace Tabla_Mem_Desarr_TFija
