#include "tsa/engine/PrepaymentSearch.h"

#include <cmath>

#include "caches/DM_FuncionesMemory.h"
#include "session/DM_Comun.h"
#include "tsa/engine/ParameterTable.h"
#include "tsa/engine/Tdm_calcula_tsa.h"
#include "valuation/DM_Tabla_Mem_Desarr_TFija.h"

namespace tsa {

namespace {

double r2(double v) {
    return DM_Comun().Redondeo(2, v);
}

QString rango(double desde, double hasta, const QString& separador) {
    return QStringLiteral("Desde: ") + parametros::numeroRegional(desde).trimmed() + separador +
           parametros::numeroRegional(hasta).trimmed();
}

}  // namespace

void buscaPrepago(Tdm_calcula_tsa& dm, const EntradaPrepago& e, const TReg_descriptor& RegDes,
                  double& fTasaMercado, PrepagoPosicion& p) {
    p = PrepagoPosicion{};
    p.fPlazo_Al_Vcto = r2(e.plazo_al_vcto);
    if (dm.args.Castigo_Prepago) {
        [&] {
            double a1 = 0, a2 = 0, v1 = 0, v2 = 0, tasa = 0;
            bool hay = false;
            Busca_Tasa_Promedio_Otorgamiento(dm.Reg_TasaPromedioOtorgamiento, e.sInstrumento,
                                             p.fPlazo_Al_Vcto, r2(e.fSaldoInsoluto_MC), a1, a2, v1, v2, tasa,
                                             hay);
            if (hay)
                fTasaMercado = tasa;
            const double duration = e.fduration_mod_tasa_emision;

            // The spread is measured against the ticker's own prepayment rate when it has one.
            bool conTasa = false;
            Busca_Prepagos_Por_TasaSegunFuente(dm.Reg_PrepagoTasaSegunFuente, dm.Reg_PrepagoTasaEspeciales,
                                               dm.Reg_PrepagoTasaSegunFuent1, QStringLiteral("TASAPREPAG"),
                                               e.sNemotecnico, p.fAnos_Emi_Desde, p.fAnos_Emi_Hasta,
                                               p.fTasa_Prepago, conTasa);
            const auto spread = [&] {
                return (fTasaMercado - (conTasa ? p.fTasa_Prepago : e.fTasa_Emision)) * duration * -1;
            };
            if (conTasa)
                p.fTasa_Prepago_Promedio = p.fTasa_Prepago;
            double fSpreadTasaEmi = spread();

            Busca_Prepagos_Por_TasaSegunFuente(dm.Reg_PrepagoTasaSegunFuente, dm.Reg_PrepagoTasaEspeciales,
                                               dm.Reg_PrepagoTasaSegunFuent1, QStringLiteral("PROMPREPAG"),
                                               e.sNemotecnico, p.fAnos_Emi_Desde, p.fAnos_Emi_Hasta,
                                               p.fPtje_Prepago, p.bResult_Prepago_TasaSegunFuente);
            dm.fFormula_TSA = 0;
            dm.sRango_Castigo = rango(p.fAnos_Emi_Desde, p.fAnos_Emi_Hasta, QStringLiteral("Hasta: "));
            if (p.bResult_Prepago_TasaSegunFuente) {
                p.sIdentificacion_Prepago = QStringLiteral("D");
                p.fTasa_Prepago_Promedio = p.fPtje_Prepago;
                return;
            }

            QString pagador = e.sEmisor;
            bool hayPagador = false;
            DM_FuncionesMemory().Emisor_Pagador_Mem(e.sEmisor, e.sInstrumento, pagador, hayPagador,
                                                    dm.dFecha_Proceso);
            double tasaLetras = 0;
            const ReferenciasPromedioEmision ref{dm.Reg_NroClasifRiesgo, dm.Reg_TasaMercadoLetras,
                                                 dm.Reg_MontoPromedioEmision, dm.errores()};
            Busca_Prepagos_Por_PromedioEmision(
                dm.Reg_PrepagoPromedioEmision, ref, e.sInstrumento_Castigo, pagador, e.sClasif_Riesgo,
                r2(p.fPlazo_Al_Vcto), e.fTasa_Emision, r2(duration), r2(fSpreadTasaEmi), p.fPromedio_Emision,
                p.fAnos_Emi_Desde, p.fAnos_Emi_Hasta, p.fPtje_Pte_Desde, p.fPtje_Pte_Hasta, p.fMontoemi_Desde,
                p.fMontoemi_Hasta, p.fPtje_Prepago, tasaLetras, p.bResult_Prepago_Promedio_Emision);
            if (p.bResult_Prepago_Promedio_Emision) {
                fTasaMercado = tasaLetras;
                fSpreadTasaEmi = spread();
            }
            dm.fFormula_TSA = r2(fSpreadTasaEmi);
            dm.sRango_Castigo = rango(p.fPtje_Pte_Desde, p.fPtje_Pte_Hasta, QStringLiteral(" Hasta: "));
            if (p.bResult_Prepago_Promedio_Emision) {
                p.sIdentificacion_Prepago = QStringLiteral("C");
                return;
            }

            p.fAnos_Emi_Desde = p.fAnos_Emi_Hasta = p.fPtje_Pte_Desde = p.fPtje_Pte_Hasta = 0;
            p.fSaldo_Desde = p.fSaldo_Hasta = p.fPtje_Prepago = 0;
            Busca_Prepagos_Por_SaldoInsoluto(dm.Reg_PrepagoSaldoInsoluto, e.sInstrumento_Castigo,
                                             r2(fSpreadTasaEmi), r2(e.fSaldoInsoluto_MC), p.fAnos_Emi_Desde,
                                             p.fAnos_Emi_Hasta, p.fPtje_Pte_Desde, p.fPtje_Pte_Hasta,
                                             p.fSaldo_Desde, p.fSaldo_Hasta, p.fPtje_Prepago,
                                             p.bResult_Prepago_Saldo_Insoluto);
            dm.fFormula_TSA = r2(fSpreadTasaEmi);
            dm.sRango_Castigo = rango(p.fPtje_Pte_Desde, p.fPtje_Pte_Hasta, QStringLiteral(" Hasta: "));
            if (p.bResult_Prepago_Saldo_Insoluto) {
                p.sIdentificacion_Prepago = QStringLiteral("B");
                return;
            }

            // One event, in year 0.
            p.fAnos_Emi_Desde = p.fAnos_Emi_Hasta = 0;
            if (RegDes.OPCION_PREPAGO == QLatin1String("V") || RegDes.OPCION_PREPAGO == QLatin1String("S")) {
                Busca_Prepagos_Por_Duration(dm.Reg_PrepagoDuration, e.sInstrumento_Castigo,
                                            r2(fSpreadTasaEmi), p.fPtje_Prepago, p.bResult_Prepago_General,
                                            dm.sRango_Castigo);
                if (!p.bResult_Prepago_General) {
                    const TDateTime prepago =
                        RegDes.FECHA_PREPAGO != 0 ? RegDes.FECHA_PREPAGO : dm.dFecha_Proceso;
                    p.fMesesPara_Prepago = dm.dFecha_Proceso < prepago
                                               ? DM_Comun().MonthsBetween(dm.dFecha_Proceso, prepago)
                                               : 0;
                    Busca_Prepagos_Por_Delta_Tasa_Meses_al_Prepago(
                        dm.Reg_PrepagoDeltaTasas, e.sInstrumento_Castigo, r2(fSpreadTasaEmi),
                        p.fMesesPara_Prepago, p.fPtje_Prepago, p.bResult_Prepago_Delta_Tasas_Meses,
                        dm.sRango_Castigo);
                    if (p.bResult_Prepago_Delta_Tasas_Meses)
                        p.sIdentificacion_Prepago = QStringLiteral("A");
                }
            }
            dm.fFormula_TSA = r2(fSpreadTasaEmi);
        }();
    }
    if (p.fPtje_Prepago < 0) {
        dm.fFormula_TSA = 0;
        dm.sRango_Castigo.clear();
    }
}

void recalcula_Cupones(const QString& /*sTipoCalculoDias*/, const QString& /*sPais_Tasa*/,
                       const QString& /*sTipoInteres*/, TDateTime Fecha_Desde_Aplica, double /*fValorTasa*/,
                       double /*fBase_Porcentual*/, const QString& /*sCalcula_Amortizacion*/,
                       double fSaldo_Insoluto_Cupon_Uno, TArray_Mem_Desarr& Array_Mem_Desarr,
                       TReg_descriptor& RegDes, QString& sModulo_Error, QString& sString_Error,
                       bool& Result) {
    Result = true;
    int vigente = 0;
    DM_Tabla_Mem_Desarr_TFija().Cupon_Vigente(Array_Mem_Desarr, RegDes, Fecha_Desde_Aplica, true, vigente,
                                              sModulo_Error, sString_Error, Result);
    if (!Result)
        return;
    const int ultimo =
        std::min(static_cast<int>(std::trunc(RegDes.NRO_CUPONES)), Array_Mem_Desarr.lastCoupon);
    const auto adj = [&](double x) {
        return DM_Comun().ajusta_decimales(RegDes.TIPO_AJUSTE,
                                           static_cast<int>(std::trunc(RegDes.DECIMAL_AJUSTE)), x);
    };
    for (int i = vigente; i <= ultimo; ++i) {
        TRegArrayMemDesarr& c = Array_Mem_Desarr[static_cast<std::size_t>(i)];
        double s = 0, s0 = 0;
        if (i == 1) {
            s = fSaldo_Insoluto_Cupon_Uno;
            s0 = 100;
        } else {
            const TRegArrayMemDesarr& previo = Array_Mem_Desarr[static_cast<std::size_t>(i - 1)];
            s = previo.Saldo_Insoluto;
            s0 = previo.Saldo_Insoluto_Original;
        }
        if (s == 0 || s0 == 0 || s0 == 1) {
            c.Interes = c.Amortizacion = c.Valor_Cupon = c.Saldo_Insoluto = 0;
            continue;
        }
        c.Interes = adj(c.Interes_Original / s0 * s);
        c.Amortizacion =
            i == static_cast<int>(std::trunc(RegDes.NRO_CUPONES)) ? s : adj(c.Amortizacion_Original / s0 * s);
        c.Saldo_Insoluto = adj(s - c.Amortizacion);
        c.Valor_Cupon = adj(c.Interes + c.Amortizacion);
    }
}

}  // namespace tsa
