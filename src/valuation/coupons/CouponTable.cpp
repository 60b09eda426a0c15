// unity-build: separate (its file-local names repeat those of a file beside it)
// The coupon development table: sizing, reset and the two entry routines that load a position.

#include "valuation/coupons/CouponTable.h"

#include <algorithm>

#include "core/Rounding.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "valuation/DM_Tabla_Mem_Desarr_TFija.h"
#include "valuation/coupons/CouponTableExchangeVariation.h"

namespace {

const QString kTitulo = QStringLiteral("Carga Tabla Desarrollo");

struct SizingQuery {
    QString sql;
    bool dated = false;
};

bool sizingQueryOf(const QString& kind, SizingQuery& out) {
    const QString seriesFilter = QStringLiteral(
        " WHERE SERIE = :serie AND CODIGO_INSTRUMENTO = :instrumento AND CODIGO_EMISOR = :emisor");
    if (kind == QLatin1String("FIJA")) {
        out.sql =
            QStringLiteral("SELECT MAX(NUMERO_DE_CUPON) AS Ultimo_Cupon FROM YQ_FIN_DESARR") + seriesFilter;
    } else if (kind == QLatin1String("FIJA-VIG")) {
        // By calendar day, as the dated loader picks its version: a version stored with a time of
        // day is counted on its own day.
        out.sql = QStringLiteral("SELECT MAX(NUMERO_DE_CUPON) AS Ultimo_Cupon FROM YQ_FIN_DESARR") +
                  seriesFilter +
                  QStringLiteral(" AND %1 <= :fecha")
                      .arg(dmBaseDatos().Conexion_BaseDatos.dialect().dateToDay(QStringLiteral("FECHA_VIG")));
        out.dated = true;
    } else if (kind == QLatin1String("FLOTANTE")) {
        out.sql = QStringLiteral(
            "SELECT MAX(CUPON_HASTA) AS Ultimo_Cupon FROM YQ_FIN_DEF_DESFLOT"
            " WHERE SERIE = :serie AND CODIGO_INSTRUMENTO = :instrumento"
            "   AND CODIGO_IDENTIDAD = :emisor");
    } else if (kind == QLatin1String("PREPAGO") || kind == QLatin1String("PREPAGO-VIG")) {
        // Every version of the prepayment rows counts, whatever the kind.
        out.sql = QStringLiteral("SELECT MAX(NUMERO_DE_CUPON) AS Ultimo_Cupon FROM YQ_FIN_DESARR_PREPAG") +
                  seriesFilter;
    } else {
        return false;
    }
    return true;
}

}  // namespace

int coupons::lastSlot(const TArray_Mem_Desarr& table) {
    return std::min(table.lastCoupon, static_cast<int>(table.size()) - 1);
}

void coupons::setPeriod(const TArray_Mem_Desarr& table, int coupon, TRegistro_Fechas& fechas) {
    const int last = lastSlot(table);
    const int previous = std::min(coupon, last + 1) - 1;
    fechas.Fecha_Inic_Periodo =
        previous >= 1 ? table[static_cast<std::size_t>(previous)].Fecha_Vcto : fechas.Fecha_Emision;
    if (coupon >= 1 && coupon <= last) {
        fechas.Fecha_Vcto_Periodo = table[static_cast<std::size_t>(coupon)].Fecha_Vcto;
    }
}

void CouponTableRoutines::Asigna_Numero_de_cupones(TArray_Mem_Desarr& Array_Mem_Desarr,
                                                   const QString& sTipo_Tabla, const QString& sEmisor,
                                                   const QString& sInstrumento, const QString& sSerie,
                                                   TDateTime dFecha_Vig, QString& Modulo_Err,
                                                   QString& String_Err, bool& Result) {
    SizingQuery sizing;
    if (!sizingQueryOf(sTipo_Tabla, sizing)) {
        Modulo_Err = kTitulo;
        String_Err = QStringLiteral("No existe implementacion para tabla de desarrollo '") + sTipo_Tabla +
                     QStringLiteral("'");
        Result = false;
        return;
    }
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(sizing.sql);
    q.bind(QStringLiteral(":serie"), sSerie);
    q.bind(QStringLiteral(":instrumento"), sInstrumento);
    q.bind(QStringLiteral(":emisor"), sEmisor);
    if (sizing.dated) {
        q.bindDate(QStringLiteral(":fecha"), core::DateOf(dFecha_Vig));
    }
    q.exec();
    const bool found = q.next() && !q.isNull(0);
    const int ultimoCupon = found ? q.asInt(0) : 0;
    q.finish();
    if (ultimoCupon == 0) {
        Modulo_Err = kTitulo;
        String_Err = QStringLiteral("No se encontro Tabla de desarrollo para:") + QStringLiteral("\n") +
                     QStringLiteral(" Emisor = ") + sEmisor + QStringLiteral(" Instrumento = ") +
                     sInstrumento + QStringLiteral(" Serie = ") + sSerie;
        Result = false;
        return;
    }
    if (ultimoCupon > 0 && static_cast<int>(Array_Mem_Desarr.size()) < ultimoCupon + 1) {
        Array_Mem_Desarr.resize(static_cast<std::size_t>(ultimoCupon) + 1);
    }
    Array_Mem_Desarr.lastCoupon = ultimoCupon;
    DM_Variables_Menu().Max_Nro_Cupones = ultimoCupon;
}

void CouponTableRoutines::Inicializa_Mem_Desarr(TArray_Mem_Desarr& Array_Mem_Desarr) {
    // A shared literal: assigning it allocates nothing, coupon after coupon.
    static const QString kNo = QStringLiteral("N");
    const int last = coupons::lastSlot(Array_Mem_Desarr);
    for (int i = 1; i <= last; ++i) {
        TRegArrayMemDesarr& c = Array_Mem_Desarr[i];
        c.Nro_Cupon = 0;
        c.Tipo_Tasa.clear();
        c.Tratamiento.clear();
        c.Operacion.clear();
        c.Factor = 0;
        c.Interes = 0;
        c.Amortizacion = 0;
        c.Reajuste_Capital_Pagado = 0;
        c.Valor_Cupon = 0;
        c.Saldo_Insoluto = 0;
        c.Valor_Tasa = 0;
        c.Tasa_Flujo = 0;
        c.Factor_cap = 0;
        c.Capitalizado = 0;
        c.Capitalizado_Cupon = 0;
        c.Fecha_Vcto = 0;
        c.Dias_Al_Vcto = 0;
        c.Real_Estimado.clear();
        c.Tasa_Basica = 0;
        c.Tasa_Riesgo = 0;
        c.Tasa_de_Descuento = 0;
        c.Factor_Descuento = 0;
        c.Valoriza_Con_TDesc = kNo;
        c.Interes_Original = 0;
        c.Amortizacion_Original = 0;
        c.Valor_Cupon_Original = 0;
        c.Saldo_Insoluto_Original = 0;
        c.Cupon_Cortado = false;
        c.Factor_Varcam = 1.0;
        c.Cod_Moneda_Ind.clear();
        c.Cod_Tratam_Inicio.clear();
        c.Cod_Tratam_Termino.clear();
        c.Dias_Base_PAR = 0;
        c.Periodos_Tasa_Base_Variable = 0;
        c.Saldo_insoluto_Sin_Capitalizaciones = 0;
        c.Amortizaciones_Segun_Fecha_de_Compra = 0;
        c.Saldo_Insoluto_Segun_Fecha_de_Compra = 0;
        c.Capitalizado_Segun_Fecha_de_Compra = 0;
        c.Capitalizado_Entre_Compra_y_Calculo = 0;
        c.Amortizaciones_de_Capitalizado_Entre_Compra_y_Calculo = 0;
        c.Capitalizado_Acumulado_Entre_Compra_y_Calculo_No_Amortizado = 0;
        c.Fecha_Tasa_Flotante = 0;
        c.Curva_Proy_utilizada.clear();
        c.Dias_Proyeccion = 0;
        c.Tasa_Proyeccion = 0;
        c.FD_Proyeccion_fin = 0;
        c.FD_Proyeccion_Inicio = 0;
        c.Valor_Tasa_Descuento = 0;
    }
}

void CouponTableRoutines::carga_Mem_Desarr(TArray_Mem_Desarr& Array_Mem_Desarr, const QString& sNemotecnico,
                                           TReg_descriptor& RegDes, TRegistro_Fechas& Registro_Fechas,
                                           const QString& sMetodo_Tasa_Referencia, bool bConCupon,
                                           bool bAnaliza_Excepcion, QString& Modulo_Err, QString& String_Err,
                                           bool& Result) {
    loadPosition(Array_Mem_Desarr, sNemotecnico, nullptr, RegDes, Registro_Fechas, sMetodo_Tasa_Referencia,
                 bConCupon, bAnaliza_Excepcion, Modulo_Err, String_Err, Result);
}

void CouponTableRoutines::carga_Mem_Desarr_Vig(TArray_Mem_Desarr& Array_Mem_Desarr,
                                               const QString& sNemotecnico, TDateTime dFecha_Vig,
                                               TReg_descriptor& RegDes, TRegistro_Fechas& Registro_Fechas,
                                               const QString& sMetodo_Tasa_Referencia, bool bConCupon,
                                               bool bAnaliza_Excepcion, QString& Modulo_Err,
                                               QString& String_Err, bool& Result) {
    loadPosition(Array_Mem_Desarr, sNemotecnico, &dFecha_Vig, RegDes, Registro_Fechas,
                 sMetodo_Tasa_Referencia, bConCupon, bAnaliza_Excepcion, Modulo_Err, String_Err, Result);
}

void CouponTableRoutines::loadPosition(TArray_Mem_Desarr& Array_Mem_Desarr, const QString& sNemotecnico,
                                       const TDateTime* dFecha_Vig, TReg_descriptor& RegDes,
                                       TRegistro_Fechas& Registro_Fechas,
                                       const QString& sMetodo_Tasa_Referencia, bool bConCupon,
                                       bool bAnaliza_Excepcion, QString& Modulo_Err, QString& String_Err,
                                       bool& Result) {
    Result = true;
    auto& dm = DM_Tabla_Mem_Desarr_TFija();
    const bool floating = RegDes.TASA_FLOTANTE == QLatin1String("S");
    const int nroCupones = static_cast<int>(core::RoundHalfEven(RegDes.NRO_CUPONES));

    if (floating) {
        dm.carga_Mem_Desarr_TFlot(Array_Mem_Desarr, RegDes, Modulo_Err, String_Err, Result);
    } else if (DM_Global_Var().sValorizacion_Proceso == QLatin1String("SI") &&
               DM_Global_Var().sBuscar_Tabla_Desarrollo_Pdrx == QLatin1String("SI")) {
        dm.carga_Mem_Desarr_TFija_Prdx(Array_Mem_Desarr, RegDes.CODIGO_EMISOR, RegDes.CODIGO_INSTRUMENTO,
                                       RegDes.SERIE, RegDes.TIPO_AMORTIZAC, nroCupones, RegDes.TASA_EMISION,
                                       Modulo_Err, String_Err, Result);
    } else if (dFecha_Vig) {
        dm.carga_Mem_Desarr_TFija_Vig(Array_Mem_Desarr, RegDes.CODIGO_EMISOR, RegDes.CODIGO_INSTRUMENTO,
                                      RegDes.SERIE, *dFecha_Vig, RegDes.TIPO_AMORTIZAC, nroCupones,
                                      RegDes.TASA_EMISION, Modulo_Err, String_Err, Result);
    } else {
        dm.carga_Mem_Desarr_TFija(Array_Mem_Desarr, RegDes.CODIGO_EMISOR, RegDes.CODIGO_INSTRUMENTO,
                                  RegDes.SERIE, RegDes.TIPO_AMORTIZAC, nroCupones, RegDes.TASA_EMISION,
                                  Modulo_Err, String_Err, Result);
    }
    if (!Result) {
        return;
    }

    if (dFecha_Vig) {
        dm.Actualiza_Fechas_Vencimiento_Vig(
            Array_Mem_Desarr, sNemotecnico, *dFecha_Vig, Registro_Fechas.Fecha_Compra, RegDes,
            Registro_Fechas.Fecha_Emision, Registro_Fechas, Modulo_Err, String_Err, Result);
    } else {
        dm.Actualiza_Fechas_Vencimiento(Array_Mem_Desarr, sNemotecnico, Registro_Fechas.Fecha_Compra, RegDes,
                                        Registro_Fechas.Fecha_Emision, Registro_Fechas, Modulo_Err,
                                        String_Err, Result);
    }
    if (!Result) {
        return;
    }
    if (nroCupones >= 0 && nroCupones < static_cast<int>(Array_Mem_Desarr.size())) {
        Registro_Fechas.Fecha_Vencimiento = Array_Mem_Desarr[nroCupones].Fecha_Vcto;
    }

    const int last = coupons::lastSlot(Array_Mem_Desarr);
    if (floating) {
        Calcula_Valores_Tasa_Flotante(RegDes, Registro_Fechas, sMetodo_Tasa_Referencia, bConCupon,
                                      Array_Mem_Desarr, Modulo_Err, String_Err, Result);
    } else {
        for (int i = 1; i <= last; ++i) {
            TRegArrayMemDesarr& c = Array_Mem_Desarr[i];
            c.Amortizaciones_Segun_Fecha_de_Compra = c.Amortizacion;
            c.Saldo_Insoluto_Segun_Fecha_de_Compra = c.Saldo_Insoluto;
        }
    }
    if (!Result) {
        return;
    }

    // Only "N" marks a fixed table here: the floating one gets this balance from its own values.
    const bool fixedFlag = RegDes.TASA_FLOTANTE == QLatin1String("N");
    for (int i = 1; i <= last; ++i) {
        TRegArrayMemDesarr& c = Array_Mem_Desarr[i];
        c.Interes_Original = c.Interes;
        c.Amortizacion_Original = c.Amortizacion;
        c.Saldo_Insoluto_Original = c.Saldo_Insoluto;
        c.Valor_Cupon_Original = c.Valor_Cupon;
        if (fixedFlag) {
            c.Saldo_insoluto_Sin_Capitalizaciones = c.Saldo_Insoluto;
        }
    }
    if (bAnaliza_Excepcion) {
        DM_Excepcion_Calculos::Analiza_Excepcion_Variacion_Cambiaria(
            Array_Mem_Desarr, RegDes.CODIGO_EMISOR, RegDes.CODIGO_INSTRUMENTO, RegDes.SERIE, Registro_Fechas,
            Modulo_Err, String_Err, Result);
    }
    // The coupons the exception reached are re-rounded even when it stopped half-way.
    reroundVariedCoupons(Array_Mem_Desarr, RegDes);
}

void CouponTableRoutines::ensureCouponSlots(TArray_Mem_Desarr& Array_Mem_Desarr) const {
    const int needed = Array_Mem_Desarr.lastCoupon + 1;
    if (needed > 0 && static_cast<int>(Array_Mem_Desarr.size()) < needed) {
        Array_Mem_Desarr.resize(static_cast<std::size_t>(needed));
    }
}

void CouponTableRoutines::reroundVariedCoupons(TArray_Mem_Desarr& Array_Mem_Desarr,
                                               const TReg_descriptor& RegDes) const {
    auto& comun = DM_Comun();
    const int decimals = static_cast<int>(core::Int(RegDes.DECIMAL_AJUSTE));
    const int last = coupons::lastSlot(Array_Mem_Desarr);
    for (int i = 1; i <= last; ++i) {
        TRegArrayMemDesarr& c = Array_Mem_Desarr[i];
        if (c.Factor_Varcam == 1.0) {
            continue;
        }
        c.Interes = comun.ajusta_decimales(RegDes.TIPO_AJUSTE, decimals, c.Interes);
        c.Amortizacion = comun.ajusta_decimales(RegDes.TIPO_AJUSTE, decimals, c.Amortizacion);
        c.Saldo_Insoluto = comun.ajusta_decimales(RegDes.TIPO_AJUSTE, decimals, c.Saldo_Insoluto);
        c.Valor_Cupon = c.Interes + c.Amortizacion + c.Reajuste_Capital_Pagado;
    }
}
