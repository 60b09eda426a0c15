// Rates, prices and stored values of positions.

#include "investments/comun/PositionRateRoutines.h"

#include "caches/DM_FuncionesMemory.h"
#include "core/Rounding.h"
#include "core/Strings.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/TransactionGuard.h"
#include "investments/DM_ComunInversiones.h"
#include "investments/comun/MarketRateRoutines.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/lookups/LookupSupport.h"

namespace {

// The position key of the recalculated purchase rates, bound under the same names everywhere.
void bindPosition(core::Query& q, const QString& sEmpresa, const QString& sTransaccion,
                  const QString& sFolio_Interno, double fItem_OMD, int iCupon) {
    q.bind(QStringLiteral(":empresa"), sEmpresa);
    q.bind(QStringLiteral(":transaccion"), sTransaccion);
    q.bind(QStringLiteral(":folio"), sFolio_Interno);
    q.bind(QStringLiteral(":item"), fItem_OMD);
    q.bind(QStringLiteral(":cupon"), iCupon);
}

const QString kPositionCoupon = QStringLiteral(
    " WHERE Empresa = :empresa AND Transaccion = :transaccion AND Folio_interno = :folio"
    " AND Item_Omd = :item AND Nro_Cupon = :cupon");

}  // namespace

double PositionRateRoutines::Leer_Tasa_Instrumento(const QString& sInstrumento, TDateTime dFechaCalculo,
                                                   TDateTime dFechaVencimiento, const QString& sOrigen,
                                                   QString& sTipo_TasPre) {
    const bool any = core::Trim(sOrigen) == market_rates::kMultiOrigen;
    QString sql = QStringLiteral(
        "SELECT Unidad_Medida, Fecha, Origen FROM YQ_FIN_FECHA_TRAMO WHERE Codigo = :codigo AND Fecha <= :fecha");
    if (!any) {
        sql += QStringLiteral(" AND Origen = :origen");
    }
    sql += QStringLiteral(" ORDER BY Origen, Fecha DESC");
    core::Query curve = session::lookups::prepareOnMainDb(sql);
    curve.bind(QStringLiteral(":codigo"), sInstrumento);
    curve.bindDate(QStringLiteral(":fecha"), core::DateOf(dFechaCalculo));
    if (!any) {
        curve.bind(QStringLiteral(":origen"), sOrigen);
    }
    curve.exec();
    if (!curve.next()) {
        return 0;
    }
    const QString unit = core::Trim(curve.asString(0));
    const TDateTime curveDate = curve.asDate(1);
    const QString origin = curve.asString(2);
    curve.finish();

    double days = 0;
    double years = 0;
    double yearFraction = 0;
    double months = 0;
    DM_ComunInversiones().calculo_de_dias(dFechaCalculo, dFechaVencimiento, QStringLiteral("EXACTOS"),
                                          DM_Variables_Menu().sPais_Usuario, days, years, yearFraction, months);
    double term = 0;
    if (unit == QLatin1String("DIA")) {
        term = static_cast<double>(core::RoundHalfEven(days));
    } else if (unit == QLatin1String("MES")) {
        // Every whole month of the term, the years' included.
        term = static_cast<double>(core::RoundHalfEven(years * 12 + months));
    } else if (unit == QLatin1String("ANO")) {
        term = days / 365;
    }

    // Every band is visited: with overlapping bands the last one in the order read wins.
    core::Query bands = session::lookups::prepareOnMainDb(QStringLiteral(
        "SELECT Dias_desde, Dias_hasta, Valor, Tipo FROM YQ_FIN_VALOR_TRAMO"
        " WHERE Codigo = :codigo AND Origen = :origen AND Fecha = :fecha ORDER BY Dias_desde"));
    bands.bind(QStringLiteral(":codigo"), sInstrumento);
    bands.bind(QStringLiteral(":origen"), origin);
    bands.bindDate(QStringLiteral(":fecha"), curveDate);
    bands.exec();
    double rate = 0;
    while (bands.next()) {
        if (!bands.isNull(1) && bands.asDouble(0) <= term && term <= bands.asDouble(1)) {
            rate = bands.asDouble(2);
            sTipo_TasPre = bands.asString(3);
        }
    }
    return rate;
}

double PositionRateRoutines::lee_tasa_mercado_a_Fecha(const QString& sNemotecnico, const QString& sTipo_Instrum,
                                                      TDateTime dFecha, QString& sOrigen) {
    if (sTipo_Instrum == QLatin1String("B")) {
        QString sTipo;
        return DM_ComunInversiones().Leer_Tir_Mra(sNemotecnico, dFecha, false, sOrigen, sTipo);
    }
    core::Query q = session::lookups::prepareOnMainDb(
        QStringLiteral("SELECT Valor, Origen FROM YQ_FIN_TASA_MERCAD WHERE Codigo_Nemotecnico = :nemo"
                       " AND Fecha = :fecha ORDER BY Origen"));
    q.bind(QStringLiteral(":nemo"), sNemotecnico);
    q.bindDate(QStringLiteral(":fecha"), core::DateOf(dFecha));
    q.exec();
    if (!q.next() || q.asDouble(0) == 0) {
        return 0;
    }
    sOrigen = q.asString(1);
    return q.asDouble(0);
}

void PositionRateRoutines::Leer_Precios_Renta_Variable(const QString& sNemotecnico, TDateTime dFecha,
                                                       const QString& sTipo_Precio, double& fPrecio,
                                                       QString& sMoneda, bool& Result) {
    Result = false;
    fPrecio = 0;
    sMoneda.clear();
    core::Query q = session::lookups::prepareOnMainDb(
        QStringLiteral(" SELECT Precio"
                       "       ,Moneda"
                       "  FROM YQ_FIN_PRECIOS"
                       " WHERE Nemotecnico = :nemo AND Fecha_Precio = :fecha AND TIPO_PRECIO = :tipo"));
    q.bind(QStringLiteral(":nemo"), sNemotecnico);
    q.bindDate(QStringLiteral(":fecha"), core::DateOf(dFecha));
    q.bind(QStringLiteral(":tipo"), sTipo_Precio);
    q.exec();
    if (q.next() && !q.isNull(1)) {
        fPrecio = q.asDouble(0);
        sMoneda = q.asString(1);
        Result = true;
    }
}

void PositionRateRoutines::Valor_Presente(const QString& sEmpresa, const QString& sCartera,
                                          const QString& sTransaccion, const QString& sFolio_Interno,
                                          double fItem_Omd, TDateTime dFecha_Cierre, double& fValor_nominal,
                                          double& fValor_Pte_UM_Cpa, double& fValor_Pte_MC_Cpa, double& fPrecio_Cpa,
                                          bool& bResult) {
    fValor_nominal = 0;
    fValor_Pte_UM_Cpa = 0;
    fValor_Pte_MC_Cpa = 0;
    fPrecio_Cpa = 0;
    bResult = false;
    core::Query q = session::lookups::prepareOnMainDb(QStringLiteral(
        "SELECT Valor_Pte_UM_Cpa, Valor_Pte_MC_Cpa, Valor_Nominal, Tasa_Compra FROM YQ_RES_MERCADO"
        " WHERE Fecha_Cierre = :cierre AND Empresa = :empresa AND Cartera = :cartera"
        " AND Transaccion = :transaccion AND Folio_Interno = :folio AND Item_Omd = :item"));
    q.bindDate(QStringLiteral(":cierre"), core::DateOf(dFecha_Cierre));
    q.bind(QStringLiteral(":empresa"), sEmpresa);
    q.bind(QStringLiteral(":cartera"), sCartera);
    q.bind(QStringLiteral(":transaccion"), sTransaccion);
    q.bind(QStringLiteral(":folio"), sFolio_Interno);
    q.bind(QStringLiteral(":item"), fItem_Omd);
    q.exec();
    if (q.next() && !q.isNull(0)) {
        fValor_Pte_UM_Cpa = q.asDouble(0);
        fValor_Pte_MC_Cpa = q.asDouble(1);
        fValor_nominal = q.asDouble(2);
        fPrecio_Cpa = q.asDouble(3);
        bResult = true;
    }
}

void PositionRateRoutines::lee_proy_Fecha_Tope(const QString& sTipo_Proceso, TDateTime dFecha_Calculo,
                                               TDateTime& dFecha_Tope, QString& sAntes_Despues, bool& Result) {
    Result = false;
    double fCantidad = 0;
    QString sUnidad;
    QString direction;
    if (!market_rates::projectionRule(sTipo_Proceso, fCantidad, sUnidad, direction)) {
        return;
    }
    sAntes_Despues = direction;
    if (fCantidad == 0 || core::Trim(sUnidad).isEmpty() || core::Trim(direction).isEmpty()) {
        return;
    }
    market_rates::projectionLimitDate(dFecha_Calculo, fCantidad, core::Trim(sUnidad), direction, dFecha_Tope);
    Result = true;
}

void PositionRateRoutines::Busca_tasa_cupon(const QString& sEmpresa, const QString& sTransaccion,
                                            const QString& sFolio_Interno, double fItem_OMD, double fTasa_Compra,
                                            int iCupon_Vigente, double& fTasa_cupon, bool& bResult) {
    fTasa_cupon = 0;
    if (iCupon_Vigente <= 1) {
        fTasa_cupon = fTasa_Compra;
        bResult = true;
        return;
    }
    core::Query q = session::lookups::prepareOnMainDb(
        QStringLiteral("SELECT Tasa_Cpa_Recalculada FROM YQ_TRA_OMD_TASA_REC") + kPositionCoupon);
    bindPosition(q, sEmpresa, sTransaccion, sFolio_Interno, fItem_OMD, iCupon_Vigente);
    q.exec();
    bResult = q.next();
    if (bResult) {
        fTasa_cupon = q.asDouble(0);
    }
}

void PositionRateRoutines::Graba_tasa_cupon(const QString& sEmpresa, const QString& sTransaccion,
                                            const QString& sFolio_Interno, double fItem_OMD, int iCupon_Vigente,
                                            TDateTime dFechaCalculo, double fTasaCalculo,
                                            double fTasa_Calculo_Original, bool& bResult) {
    try {
        core::TransactionGuard guard(session::lookups::mainDb());
        core::Query remove = session::lookups::prepareOnMainDb(
            QStringLiteral("DELETE FROM YQ_TRA_OMD_TASA_REC") + kPositionCoupon);
        bindPosition(remove, sEmpresa, sTransaccion, sFolio_Interno, fItem_OMD, iCupon_Vigente);
        remove.exec();
        core::Query insert = session::lookups::prepareOnMainDb(QStringLiteral(
            "INSERT INTO YQ_TRA_OMD_TASA_REC (Empresa, Transaccion, Folio_interno, Item_Omd, Nro_Cupon,"
            " Fecha_Cupon, Tasa_Cpa_Recalculada, Tasa_Cupon, Fecha_Hora_Registro)"
            " VALUES (:empresa, :transaccion, :folio, :item, :cupon, :fecha, :tasa, :original, :registro)"));
        bindPosition(insert, sEmpresa, sTransaccion, sFolio_Interno, fItem_OMD, iCupon_Vigente);
        insert.bindDate(QStringLiteral(":fecha"), dFechaCalculo);
        insert.bind(QStringLiteral(":tasa"), fTasaCalculo);
        insert.bind(QStringLiteral(":original"), fTasa_Calculo_Original);
        insert.bindDate(QStringLiteral(":registro"), DM_Comun().fecha_hora_Servidor());
        insert.exec();
        // Inside a run's transaction the rate stays the run's: a failed run keeps none of it, and
        // the run's later valuations read it back on the same connection.
        if (guard.ownsTransaction()) {
            guard.commit();
        }
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        bResult = false;
    }
}
