// The exchange-variation exception applied to a coupon table.

#include "valuation/coupons/CouponTableExchangeVariation.h"

#include <algorithm>

#include "caches/DM_FuncionesMemory.h"
#include "investments/DM_ComunInversiones.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "valuation/coupons/CouponTable.h"

namespace DM_Excepcion_Calculos {

namespace {

const QString kTituloFactor = QStringLiteral("Factor de Variación");

bool on(const QString& flag) {
    return flag == QLatin1String("SI");
}

}  // namespace

void Analiza_Excepcion_Variacion_Cambiaria(TArray_Mem_Desarr& Array_Mem_Desarr, const QString& sCodigo_Emisor,
                                           const QString& sCodigo_Instrumento, const QString& sSerie,
                                           TRegistro_Fechas Registro_Fechas, QString& Modulo_Err,
                                           QString& String_Err, bool& Result) {
    Result = true;
    TRegistro_Fechas& d = Registro_Fechas;
    const int last = coupons::lastSlot(Array_Mem_Desarr);
    for (int i = 1; i <= last; ++i) {
        TRegArrayMemDesarr& c = Array_Mem_Desarr[i];
        TReg_Excepcion_Variacion_Cambiaria e;
        bool found = false;
        Verifica_Excepcion_Variacion_Cambiaria(
            sCodigo_Emisor, sCodigo_Instrumento, sSerie, c.Nro_Cupon, d.Fecha_Calculo,
            e.fPtje_Aplica_Reajuste, e.sCodigo_MondInd, e.s0Cod_Tratam_Inicio, e.s1Cod_Tratam_Termino,
            d.Fecha_Desde, d.Fecha_Hasta, e.sPaga_Reajuste_Capital, e.sNo_Considera_en_Interes,
            e.sSolo_Aplica_en_Vctos, e.sNo_Considera_Negativos, found);
        double factor = 1;
        TDateTime fechaInicio = 0;
        TDateTime fechaTermino = 0;
        double valorInicio = 0;
        double valorTermino = 0;
        if (found) {
            coupons::setPeriod(Array_Mem_Desarr, i, d);
            d.Fecha_Hasta = std::min(d.Fecha_Hasta, d.Fecha_Calculo);
            // The variation of a coupon still to mature runs to its maturity.
            const TDateTime fechaCalculo = d.Fecha_Calculo;
            d.Fecha_Calculo = std::max(d.Fecha_Calculo, c.Fecha_Vcto);
            bool ok = true;
            Calcula_Variacion_Cambiaria(e.sCodigo_MondInd, e.s0Cod_Tratam_Inicio, e.s1Cod_Tratam_Termino, d,
                                        e.fPtje_Aplica_Reajuste, factor, fechaInicio, fechaTermino,
                                        valorInicio, valorTermino, Modulo_Err, String_Err, ok);
            d.Fecha_Calculo = fechaCalculo;
            if (!ok) {
                Result = false;
                return;
            }
        } else {
            e = TReg_Excepcion_Variacion_Cambiaria{};
        }
        if (on(e.sSolo_Aplica_en_Vctos) && d.Fecha_Calculo < c.Fecha_Vcto) {
            factor = 1;
        }
        if (on(e.sNo_Considera_Negativos) && factor < 0) {
            factor = 1;
        }
        c.Cod_Moneda_Ind = e.sCodigo_MondInd;
        c.Cod_Tratam_Inicio = e.s0Cod_Tratam_Inicio;
        c.Cod_Tratam_Termino = e.s1Cod_Tratam_Termino;
        c.Valor_Ind_Inicio = valorInicio;
        c.Valor_Ind_Termino = valorTermino;
        c.Fecha_Inicio = fechaInicio;
        c.Fecha_Termino = fechaTermino;
        c.Factor_Varcam = factor;
        if (!on(e.sNo_Considera_en_Interes)) {
            c.Interes *= factor;
        }
        c.Amortizacion *= factor;
        c.Reajuste_Capital_Pagado = c.Amortizacion == 0 && on(e.sPaga_Reajuste_Capital)
                                        ? c.Saldo_Insoluto * factor - c.Saldo_Insoluto
                                        : 0;
        c.Valor_Cupon = c.Interes + c.Amortizacion + c.Reajuste_Capital_Pagado;
    }
}

void Verifica_Excepcion_Variacion_Cambiaria(
    const QString& sCodigo_Emisor, const QString& sCodigo_Instrumento, const QString& sSerie, double fCupon,
    TDateTime dFecha_Calculo, double& fPtje_Aplica_Reajuste, QString& sCodigo_MondInd,
    QString& s0Cod_Tratam_Inicio, QString& s1Cod_Tratam_Termino, TDateTime& dFecha_Inicio_Tratamiento,
    TDateTime& dFecha_Termino_Tratamiento, QString& sPaga_Reajuste_Capital, QString& sNo_Considera_en_Interes,
    QString& sSolo_Aplica_en_Vctos, QString& sNo_Considera_Negativos, bool& Result) {
    DM_FuncionesMemory().Verifica_Excepcion_Variacion_Cambiaria_Vigente_Mem(
        sCodigo_Emisor, sCodigo_Instrumento, sSerie, fCupon, dFecha_Calculo, fPtje_Aplica_Reajuste,
        sCodigo_MondInd, s0Cod_Tratam_Inicio, s1Cod_Tratam_Termino, dFecha_Inicio_Tratamiento,
        dFecha_Termino_Tratamiento, sPaga_Reajuste_Capital, sNo_Considera_en_Interes, sSolo_Aplica_en_Vctos,
        sNo_Considera_Negativos, Result);
}

void Calcula_Variacion_Cambiaria(const QString& sCod_Moneda_Indice, const QString& sTratam_Inicio,
                                 const QString& sTratam_Termino, TRegistro_Fechas Registro_Fechas,
                                 double fPtje_Aplica_Reajuste, double& fFactor_Variacion,
                                 TDateTime& dFecha_Inicio, TDateTime& dFecha_Termino,
                                 double& fValor_Ind_Inicio, double& fValor_Ind_Termino, QString& Modulo_Err,
                                 QString& String_Err, bool& Result) {
    auto& inversiones = DM_ComunInversiones();
    Registro_Fechas.Fecha_Parametro = Registro_Fechas.Fecha_Desde;
    inversiones.Tratamiento_Fecha(sTratam_Inicio, Registro_Fechas, dFecha_Inicio, Modulo_Err, String_Err,
                                  Result);
    if (!Result) {
        return;
    }
    Registro_Fechas.Fecha_Parametro = Registro_Fechas.Fecha_Hasta;
    inversiones.Tratamiento_Fecha(sTratam_Termino, Registro_Fechas, dFecha_Termino, Modulo_Err, String_Err,
                                  Result);
    if (!Result) {
        return;
    }
    Factor_Variacion(sCod_Moneda_Indice, fPtje_Aplica_Reajuste, dFecha_Inicio, dFecha_Termino,
                     Registro_Fechas.Fecha_Calculo, fFactor_Variacion, fValor_Ind_Inicio, fValor_Ind_Termino,
                     String_Err, Modulo_Err, Result);
}

void Factor_Variacion(const QString& sCod_Indice, double fPtje_Aplica_Reajuste, TDateTime& dFecha_Inicio,
                      TDateTime& dFecha_Termino, TDateTime /*dFecha_Calculo*/, double& fValor_Variacion,
                      double& fValor_Ind_Inicio, double& fValor_Ind_Termino, QString& sString_Err,
                      QString& sModulo_Err, bool& Result) {
    const QString kLF = QStringLiteral("\n");
    auto& valores = DM_Leer_Valor_Cambio();
    double vi = 0;
    bool found = false;
    valores.Leer_Valor_Indice(sCod_Indice, dFecha_Inicio, vi, found);
    // A missing value would be projected from the last one known before the date; the projection
    // belongs to the floating-rate routines, which do not exist yet, so it finds nothing.
    if (!found) {
        sModulo_Err = kTituloFactor;
        sString_Err = QStringLiteral("No se encontro valor para '") + sCod_Indice + kLF +
                      QStringLiteral("A fecha : ") + core::DateToStr(dFecha_Inicio);
        Result = false;
        return;
    }
    double vf = 0;
    valores.Leer_Valor_Indice(sCod_Indice, dFecha_Termino, vf, found);
    if (!found) {
        sModulo_Err = kTituloFactor;
        sString_Err = QStringLiteral("No se encontro valor para '") + sCod_Indice + QStringLiteral("'") +
                      kLF + QStringLiteral("A fecha : ") + core::DateToStr(dFecha_Termino);
        Result = false;
        return;
    }
    const auto zeroValue = [&](TDateTime fecha) {
        sModulo_Err = kTituloFactor;
        sString_Err = QStringLiteral("Error al determinar Factor de Variación") + kLF +
                      QStringLiteral("Valor en 0 (cero) para '") + sCod_Indice + QStringLiteral("'") + kLF +
                      QStringLiteral("A fecha : ") + core::DateToStr(fecha);
        Result = false;
    };
    if (vi == 0) {
        zeroValue(dFecha_Inicio);
        return;
    }
    if (vf == 0) {
        zeroValue(dFecha_Termino);
        return;
    }
    const bool forward =
        dFecha_Termino >= dFecha_Inicio || DM_FuncionesMemory().transaccion_implica_Mem(
                                               QStringLiteral("VARCAM"), QStringLiteral("FECHA_INVERSA"));
    const double ratio = forward ? vf / vi : 1.0;
    fValor_Variacion = (ratio - 1) * fPtje_Aplica_Reajuste / 100 + 1;
    fValor_Ind_Inicio = vi;
    fValor_Ind_Termino = vf;
    Result = true;
}

}  // namespace DM_Excepcion_Calculos
