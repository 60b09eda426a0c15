// Market rates, prices and their fallbacks.

#include "investments/comun/MarketRateRoutines.h"

#include <cmath>

#include "caches/DM_FuncionesMemory.h"
#include "core/Strings.h"
#include "core/db/Query.h"
#include "investments/DM_ComunInversiones.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/lookups/LookupSupport.h"
#include "records/ValuationRecords.h"

namespace {

const QString kBrTasaMerc = QStringLiteral("BRTASAMERC");
const QString kTasMerBrTr = QStringLiteral("TASMERBRTR");
const int kSearchDates = 90;

bool anyOrigin(const QString& sOrigen) {
    return core::Trim(sOrigen) == market_rates::kMultiOrigen;
}

// A recognition bond whose rate comes from a TIR MRA curve rather than from its own quotes.
bool fromTirMraCurve(const QString& sTipo_Instrum, const QString& sTipoTasa) {
    return sTipo_Instrum == QLatin1String("B") && sTipoTasa != kBrTasaMerc;
}

// The ticker's rows of a rate or price table from dFirst to dLast that meet the condition, of the
// origin unless any, the latest date first (the earliest with oldestFirst), lowest origin first;
// q is left on the first row.
bool latestRow(const QString& table, const QString& columns, const QString& condition,
               const QString& sNemotecnico, TDateTime dFirst, TDateTime dLast, bool any, const QString& sOrigen,
               core::Query& q, bool oldestFirst = false) {
    QString sql = QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM ") + table +
                  QStringLiteral(" WHERE Codigo_Nemotecnico = :nemo AND Fecha >= :desde AND Fecha <= :hasta") +
                  condition;
    if (!any) {
        sql += QStringLiteral(" AND Origen = :origen");
    }
    q = session::lookups::prepareOnMainDb(
        sql + (oldestFirst ? QStringLiteral(" ORDER BY Fecha, Origen") : QStringLiteral(" ORDER BY Fecha DESC, Origen")));
    q.bind(QStringLiteral(":nemo"), sNemotecnico);
    q.bindDate(QStringLiteral(":desde"), core::DateOf(dFirst));
    q.bindDate(QStringLiteral(":hasta"), core::DateOf(dLast));
    if (!any) {
        q.bind(QStringLiteral(":origen"), sOrigen);
    }
    q.exec();
    return q.next();
}

// The market rate and its origin at the latest quoted date from dFirst to dLast.
bool marketRateBetween(const QString& sNemotecnico, TDateTime dFirst, TDateTime dLast, bool any,
                       const QString& sOrigen, double& fTasa, QString& sOrigenFound) {
    core::Query q(session::lookups::mainDb());
    if (!latestRow(QStringLiteral("YQ_FIN_TASA_MERCAD"), QStringLiteral("Valor, Origen"), QString(), sNemotecnico,
                   dFirst, dLast, any, sOrigen, q)) {
        return false;
    }
    fTasa = q.asDouble(0);
    sOrigenFound = q.asString(1);
    return true;
}

// A price of the table at the date or, with bBuscar, at the latest of the 90 dates ending there.
bool searchedPrice(const QString& table, const QString& columns, const QString& condition,
                   const QString& sNemotecnico, TDateTime dFecha, bool bBuscar, const QString& sOrigen,
                   core::Query& q) {
    const TDateTime first = bBuscar ? dFecha - (kSearchDates - 1) : dFecha;
    return latestRow(table, columns, QStringLiteral(" AND Valor IS NOT NULL") + condition, sNemotecnico, first,
                     dFecha, anyOrigin(sOrigen), sOrigen, q);
}

}  // namespace

namespace market_rates {

bool projectionRule(const QString& sTipo_Proceso, double& fCantidad, QString& sUnidad, QString& sAntes_Despues) {
    bool found = false;
    if (DM_Global_Var().sValorizacion_Proceso == QLatin1String("SI")) {
        DM_FuncionesMemory().Busca_Proy_Precio_Mem(sTipo_Proceso, fCantidad, sUnidad, sAntes_Despues, found);
    } else {
        DM_ComunInversiones().Busca_Proy_Precio(sTipo_Proceso, fCantidad, sUnidad, found, sAntes_Despues);
    }
    return found;
}

bool projectionLimitDate(TDateTime dFecha, double fCantidad, const QString& sUnidad,
                         const QString& sAntes_Despues, TDateTime& dLimite) {
    const double quantity = sAntes_Despues == QLatin1String("A") ? -fCantidad : fCantidad;
    if (sUnidad == QLatin1String("DIA")) {
        dLimite = dFecha + quantity;
    } else if (sUnidad == QLatin1String("MES")) {
        dLimite = dFecha + quantity * 30;
    } else if (sUnidad == QLatin1String("ANO")) {
        dLimite = dFecha + quantity * 365;
    } else {
        return false;
    }
    return true;
}

}  // namespace market_rates

bool MarketRateRoutines::lee_tasa_mercado(const QString& sNemotecnico, const QString& sTipo_Instrum,
                                          const QString& sInstrumento, const TRegistro_Fechas& Registro_Fechas,
                                          const QString& sTipoTasa, TDateTime dFecha, QString& sOrigen,
                                          double& fTasaMercado, QString& sTipo) {
    auto& memory = DM_FuncionesMemory();
    auto& comun = DM_ComunInversiones();
    const bool fromCaches = DM_Global_Var().sValorizacion_Proceso == QLatin1String("SI");
    const bool curveBond = fromTirMraCurve(sTipo_Instrum, sTipoTasa);
    fTasaMercado = 0;
    bool found = false;

    if (fromCaches) {
        if (curveBond) {
            fTasaMercado = sTipoTasa == kTasMerBrTr
                               ? memory.Leer_Tir_Mra_2_Mem(sNemotecnico, dFecha, sOrigen, sTipo)
                               : memory.Leer_Tir_Mra_Mem(sNemotecnico, dFecha, sOrigen, sTipo);
            found = fTasaMercado != 0;
        } else {
            found = memory.lee_tasa_mercado_Mem(sNemotecnico, dFecha, false, sOrigen, fTasaMercado, sTipo);
        }
    }

    if (!found) {
        if (curveBond) {
            fTasaMercado = sTipoTasa == kTasMerBrTr ? comun.Leer_Tir_Mra_2(sNemotecnico, dFecha, false, sOrigen, sTipo)
                                                    : comun.Leer_Tir_Mra(sNemotecnico, dFecha, false, sOrigen, sTipo);
            found = fTasaMercado != 0;
        } else {
            found = marketRateBetween(sNemotecnico, dFecha, dFecha, anyOrigin(sOrigen), sOrigen, fTasaMercado,
                                      sOrigen);
        }
    }

    if (!found && fromCaches) {
        if (!curveBond) {
            memory.Lee_LastTasa_mercado_Mem(sNemotecnico, sOrigen, fTasaMercado, sTipo);
            found = fTasaMercado != 0;
        }
        if (!found && DM_Variables_Menu().sImplica_NOMEM != QLatin1String("S")) {
            fTasaMercado = memory.Leer_Tasa_Instrumento_Mem(sInstrumento, sOrigen, sTipo, dFecha,
                                                            Registro_Fechas.Fecha_Vencimiento);
            found = fTasaMercado != 0;
        }
    } else if (!found) {
        double fCantidad = 0;
        QString sUnidad;
        QString sAntes_Despues;
        bool rule = false;
        Busca_Proy_Precio(QStringLiteral("GESTION"), fCantidad, sUnidad, rule, sAntes_Despues);
        if (rule) {
            // The rule's unit is not read: the window is always of business days.
            const QString& pais = DM_Variables_Menu().sPais_Usuario;
            const TDateTime start = sAntes_Despues == QLatin1String("A")
                                        ? DM_Comun().Resta_dias_habiles(pais, dFecha, fCantidad)
                                        : DM_Comun().suma_dias_habiles(pais, dFecha, fCantidad);
            found = marketRateBetween(sNemotecnico, start, dFecha, true, sOrigen, fTasaMercado, sOrigen);
        }
        if (!found) {
            fTasaMercado = comun.Leer_Tasa_Instrumento(sInstrumento, dFecha, Registro_Fechas.Fecha_Vencimiento,
                                                       sOrigen, sTipo);
            found = fTasaMercado != 0;
        }
    }
    return found;
}

bool MarketRateRoutines::lee_precio_mercado(const QString& sNemotecnico, TDateTime dFecha, bool bBuscar,
                                            const QString& sOrigen, double& fprecio_mdo, QString& sTipo) {
    fprecio_mdo = 0;
    core::Query q(session::lookups::mainDb());
    if (!searchedPrice(QStringLiteral("YQ_FIN_PREC_MERCAD"), QStringLiteral("Valor, Tipo"), QString(), sNemotecnico,
                       dFecha, bBuscar, sOrigen, q)) {
        return false;
    }
    fprecio_mdo = q.asDouble(0);
    sTipo = q.asString(1);
    return true;
}

double MarketRateRoutines::lee_precio_titulo(const QString& sNemotecnico, TDateTime dFecha, const QString& sOrigen,
                                             bool bBuscar) {
    core::Query q(session::lookups::mainDb());
    // A unit price of 0 is no price.
    if (!searchedPrice(QStringLiteral("YQ_FIN_PREC_TITULO"), QStringLiteral("Valor"), QStringLiteral(" AND Valor <> 0"),
                       sNemotecnico, dFecha, bBuscar, sOrigen, q)) {
        return 0;
    }
    return q.asDouble(0);
}

void MarketRateRoutines::Busca_Proy_Precio(const QString& sTipo_Proceso, double& fCantidad, QString& sUnidad,
                                           bool& Result, QString& sAntes_Despues) {
    Result = true;
    fCantidad = 0;
    core::Query q = session::lookups::prepareOnMainDb(
        QStringLiteral("SELECT Cantidad, Unidad, Antes_Despues FROM YQ_FIN_PROY_PRECIOS"
                       " WHERE Tipo_Proceso = :tipo"));
    q.bind(QStringLiteral(":tipo"), sTipo_Proceso);
    q.exec();
    if (!q.next()) {
        Result = false;
        return;
    }
    fCantidad = q.asDouble(0);
    sUnidad = core::Trim(q.asString(1));
    sAntes_Despues = core::Trim(q.asString(2));
}

void MarketRateRoutines::lee_proy_precio(const QString& sTipo_Proceso, const QString& sNemotecnico,
                                         const QString& sTabla, TDateTime dFecha, const QString& sOrigen,
                                         double& fValor, QString& sTipo, bool& Result) {
    Result = false;
    // The table name comes from the caller: only the two price tables are ever read.
    const bool marketPrices = sTabla == QLatin1String("YQ_FIN_PREC_MERCAD");
    if (!marketPrices && sTabla != QLatin1String("YQ_FIN_PREC_TITULO")) {
        return;
    }
    double fCantidad = 0;
    QString sUnidad;
    QString sAntes_Despues;
    const bool rule = market_rates::projectionRule(sTipo_Proceso, fCantidad, sUnidad, sAntes_Despues);
    // A fractional quantity or an unknown unit would leave the walk without an end.
    TDateTime limit = dFecha;
    if (!rule || fCantidad == 0 || sUnidad.isEmpty() || sAntes_Despues.isEmpty() ||
        fCantidad != std::trunc(fCantidad) ||
        !market_rates::projectionLimitDate(dFecha, fCantidad, sUnidad, sAntes_Despues, limit)) {
        return;
    }
    const bool back = limit < dFecha;
    core::Query q(session::lookups::mainDb());
    // Always filtered by origin, "MUL-ORIGEN" included.
    if (!latestRow(sTabla, marketPrices ? QStringLiteral("Valor, Tipo") : QStringLiteral("Valor"),
                   QStringLiteral(" AND Valor IS NOT NULL"), sNemotecnico, back ? limit : dFecha,
                   back ? dFecha : limit, false, sOrigen, q, !back)) {
        return;
    }
    fValor = q.asDouble(0);
    if (marketPrices) {
        sTipo = q.asString(1);
    }
    Result = true;
}

QString MarketRateRoutines::Tipo_Valores(const QString& sEmpresa, const QString& sTransaccion, TDateTime dFecha) {
    core::Query q = session::lookups::prepareOnMainDb(
        QStringLiteral("SELECT Tipo_Valor FROM YQ_FIN_TIP_VALORES WHERE Empresa = :empresa"
                       " AND Transaccion = :transaccion AND Fecha_Desde <= :desde"
                       " AND (Fecha_Hasta > :hasta OR Fecha_Hasta IS NULL)"));
    q.bind(QStringLiteral(":empresa"), sEmpresa);
    q.bind(QStringLiteral(":transaccion"), sTransaccion);
    q.bindDate(QStringLiteral(":desde"), core::DateOf(dFecha));
    q.bindDate(QStringLiteral(":hasta"), core::DateOf(dFecha));
    q.exec();
    return q.next() ? q.asString(0) : QString();
}
