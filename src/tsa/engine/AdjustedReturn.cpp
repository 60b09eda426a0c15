// The adjusted rate of return of one operation item of the adequacy test.

#include <algorithm>
#include <cmath>
#include <vector>

#include "caches/DM_FuncionesMemory.h"
#include "core/db/Query.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "tsa/engine/Tdm_calcula_tsa.h"

namespace tsa {

void Tdm_calcula_tsa::TIR_Ajustada(const QString& sEmpresa, const QString& sCartera,
                                   const QString& sTransaccion, const QString& sFolio_interno,
                                   double fItem_omd, const QString& sOrigen, const BaseTasaTramos& base,
                                   QString& sModulo_Error, QString& sString_Error, bool& bResult) {
    bResult = false;
    // The item's rows of this run's own detail. A prepayment written as a row of its own (an
    // instrument that is not a series) belongs to the item as much as one carried on a coupon.
    const QString item = QStringLiteral(
                             " FROM %1 a WHERE a.FECHA_PROCESO = :Fecha_Proceso AND a.ORIGEN IN "
                             "('FLUJOS_RF','FLUJOS_RV','PREPAGO')"
                             " AND a.FOLIO_INTERNO = :Folio_Interno AND a.ITEM_OMD = :Item_OMD AND "
                             "a.TRANSACCION = :Transaccion"
                             " AND a.EMPRESA = :Empresa")
                             .arg(familia.detalle()) +
                         (familia.proceso ? QStringLiteral(" AND a.PROCESO = :Proceso") : QString());
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    const auto abre = [&](const QString& sql) {
        q.prepare(sql);
        q.bindDate(QStringLiteral(":Fecha_Proceso"), dFecha_Proceso);
        if (familia.proceso)
            q.bind(QStringLiteral(":Proceso"), args.sProceso);
        q.bindAll({{QStringLiteral(":Folio_Interno"), sFolio_interno},
                   {QStringLiteral(":Item_OMD"), fItem_omd},
                   {QStringLiteral(":Transaccion"), sTransaccion},
                   {QStringLiteral(":Empresa"), sEmpresa}});
        q.exec();
    };
    abre(QStringLiteral("SELECT SUM(a.FLUJO_DESCONTADO)") + item);
    const double vp = q.next() ? q.asDouble(0) : 0;
    q.finish();
    // The contributions do not change between trials: read once, with their days from the start.
    const Tramificacion t(dFecha_Proceso, base, Reg_Tasa_Reinversion_Anos);
    std::vector<std::pair<double, double>> aportes;  // days, contribution
    double total = 0;
    abre(QStringLiteral("SELECT a.TRAMO, a.FECHA_FLUJO, a.FLUJO_AJUSTADO + a.MONTO_PREPAGO") + item +
         QStringLiteral(" ORDER BY a.TRAMO"));
    while (q.next()) {
        const double aporte = q.asDouble(2);
        aportes.emplace_back(t.dias(t.inicio(), core::DateOf(q.asDate(1))), aporte);
        total += aporte;
    }
    q.finish();
    double inferior = 0, superior = 0;
    DM_FuncionesMemory().Busca_Rango_Tasa_Mercado_Mem(
        QStringLiteral("TSA"), DM_Variables_Menu().sLlamado_Desde, dFecha_Proceso, inferior, superior);
    if (inferior == 0 && superior == 0) {
        inferior = -99;
        superior = 50;
    }
    double anterior = std::nan("");
    for (int i = 0; i < 1000; ++i) {
        const double r = (inferior + superior) / 2;
        double descontado = 0;
        for (const auto& [dias, aporte] : aportes) {
            descontado += aporte != 0 ? aporte / t.factorProtegido(r, dias) : 0;
        }
        // Amounts of hundreds of millions carry no eight exact decimals: once halving no longer
        // moves the rate, a difference within the arithmetic's precision is the answer.
        const bool estancada =
            r == anterior && std::fabs(descontado - vp) <= 1e-9 * std::max(1.0, std::fabs(vp));
        anterior = r;
        if (DM_Comun().Redondeo(8, descontado - vp) == 0 || estancada) {
            bResult = true;
            core::Query& a = *Qry_TSA_Aporte;
            a.bindAll({{QStringLiteral(":EMPRESA"), sEmpresa},
                       {QStringLiteral(":CARTERA"), sCartera},
                       {QStringLiteral(":ORIGEN"), sOrigen},
                       {QStringLiteral(":TRANSACCION"), sTransaccion},
                       {QStringLiteral(":FOLIO_INTERNO"), sFolio_interno},
                       {QStringLiteral(":ITEM_OMD"), fItem_omd},
                       {QStringLiteral(":APORTE"), total},
                       {QStringLiteral(":VALOR_PRESENTE_TSA"), vp},
                       {QStringLiteral(":TASA_AJUSTADA"), r}});
            if (familia.proceso)
                a.bind(QStringLiteral(":PROCESO"), args.sProceso);
            a.bindDate(QStringLiteral(":FECHA_PROCESO"), dFecha_Proceso);
            a.exec();
            return;
        }
        if (vp >= descontado) {
            superior = r;
        } else {
            inferior = r;
        }
    }
    sModulo_Error = QStringLiteral("Cálculo TIR Ajustada");
    sString_Error = QStringLiteral("No se pudo determinar TIR Ajustada. ");
}

}  // namespace tsa
