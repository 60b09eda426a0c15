#include "investments/comun/SoldAmountRoutines.h"

#include "core/Strings.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "session/DM_Comun.h"
#include "session/lookups/LookupSupport.h"

using session::lookups::bindValidOnDay;
using session::lookups::mainDb;
using session::lookups::prepareOnMainDb;
using session::lookups::validOnDay;

namespace {

// FROM and WHERE of the sales of one purchase item up to a day; the sale's detail row is "v",
// and extraJoin may join more rows to it.
QString salesOfPurchase(const QString& extraJoin = QString()) {
    return QStringLiteral(
               " FROM YQ_TRA_OMD_DET_RF v"
               " JOIN YQ_TRA_OMD o ON o.Empresa = v.Empresa AND o.Transaccion = v.Transaccion"
               "  AND o.Folio_Interno = v.Folio_Interno") +
           extraJoin +
           QStringLiteral(
               " WHERE v.Empresa_Rel = :empresa AND v.Transaccion_Rel = :transaccion"
               "   AND v.Folio_Interno_Rel = :folio AND v.Item_Omd_Rel = :item"
               "   AND v.Transaccion IN (SELECT Codigo_Transaccion FROM YQ_SYS_TRAN_IMPLIC"
               "                          WHERE Implicancia = 'VENTA')"
               "   AND v.Transaccion NOT IN (SELECT Codigo_Transaccion FROM YQ_SYS_TRAN_IMPLIC"
               "                              WHERE Implicancia = 'PACTO')"
               "   AND NOT EXISTS (SELECT 1 FROM YQ_CTR_ANULACION z WHERE z.Empresa = v.Empresa"
               "                      AND z.Transaccion = v.Transaccion AND z.Folio = v.Folio_Interno)"
               "   AND ") +
           mainDb().dialect().dateToDay(QStringLiteral("o.Fecha_Operacion")) + QStringLiteral(" <= :fecha");
}

double sumOverSales(core::Query& q, const QString& sEmpresa, const QString& sTransaccion, const QString& sFolio,
                    double fItem, TDateTime dFecha) {
    q.bind(QStringLiteral(":empresa"), sEmpresa);
    q.bind(QStringLiteral(":transaccion"), sTransaccion);
    q.bind(QStringLiteral(":folio"), sFolio);
    q.bind(QStringLiteral(":item"), fItem);
    q.bindDate(QStringLiteral(":fecha"), core::DateOf(dFecha));
    q.exec();
    return q.next() ? q.asDouble(0) : 0;
}

double sumOverSales(const QString& sumAndJoin, const QString& sEmpresa, const QString& sTransaccion,
                    const QString& sFolio, double fItem, TDateTime dFecha) {
    core::Query q = prepareOnMainDb(QStringLiteral("SELECT SUM(") + sumAndJoin);
    return sumOverSales(q, sEmpresa, sTransaccion, sFolio, fItem, dFecha);
}

}  // namespace

namespace sold_amounts {

QString nominalsSoldSql() {
    return QStringLiteral("SELECT SUM(v.Valor_Nominal)") + salesOfPurchase();
}

double nominalsSold(core::Query& q, TDateTime dFecha_Valorizacion, const QString& sEmpresa,
                    const QString& sTransaccion, const QString& sFolio, double dItem_omd) {
    return DM_Comun().Redondeo(10, sumOverSales(q, sEmpresa, sTransaccion, sFolio, dItem_omd, dFecha_Valorizacion));
}

}  // namespace sold_amounts

void SoldAmountRoutines::Determina_Nominales_Vendidos(TDateTime dFecha_Valorizacion, const QString& sEmpresa,
                                                      const QString& sTransaccion, const QString& sFolio,
                                                      double dItem_omd, double& Nominales_Ventas) {
    core::Query q = prepareOnMainDb(sold_amounts::nominalsSoldSql());
    Nominales_Ventas = sold_amounts::nominalsSold(q, dFecha_Valorizacion, sEmpresa, sTransaccion, sFolio, dItem_omd);
}

double SoldAmountRoutines::Determina_Titulos_Vendidos(const QString& sEmpresa, const QString& sTransaccion,
                                                      const QString& sFolio, double fItem_omd, TDateTime dFecha) {
    const QString sharesOfSale = QStringLiteral(
        " JOIN YQ_TRA_OMD_DET_PP p ON p.Empresa = v.Empresa AND p.Transaccion = v.Transaccion"
        "  AND p.Folio_Interno = v.Folio_Interno AND p.Item_Omd = v.Item_Omd");
    return sumOverSales(QStringLiteral("p.Numero_Titulos)") + salesOfPurchase(sharesOfSale),
                        sEmpresa, sTransaccion, sFolio, fItem_omd, dFecha);
}

void SoldAmountRoutines::Leer_PROV_VOLUNTARIA_B2(const QString& sProceso, const QString& sEmpresa,
                                                 const QString& sCartera, const QString& sNemotecnico,
                                                 TDateTime dFecha_Proceso, const QString& sMoneda_Conversion,
                                                 double& fValor, QString& sModelo_Propio, bool& bResult) {
    fValor = 0;
    sModelo_Propio.clear();
    bResult = false;
    core::Query q = prepareOnMainDb(
        QStringLiteral("SELECT Valor, Modelo_Propio, Moneda FROM YQ_RES_PROV_IMPAIRMENT_B2"
                       " WHERE Empresa = :empresa AND Cartera = :cartera AND Nemotecnico = :nemotecnico"
                       "   AND Codigo_Proceso = :proceso AND ") +
        validOnDay(QString(), QStringLiteral("fecha")) + QStringLiteral(" ORDER BY Fecha_Desde DESC"));
    q.bind(QStringLiteral(":empresa"), sEmpresa);
    q.bind(QStringLiteral(":cartera"), sCartera);
    q.bind(QStringLiteral(":nemotecnico"), sNemotecnico);
    q.bind(QStringLiteral(":proceso"), sProceso);
    bindValidOnDay(q, QStringLiteral("fecha"), dFecha_Proceso);
    q.exec();
    if (!q.next()) {
        return;
    }
    const double valor = q.asDouble(0);
    const QString modelo = q.asString(1);
    const QString moneda = core::Trim(q.asString(2));
    q.finish();
    const QString conversion = core::Trim(sMoneda_Conversion);
    if (moneda == conversion) {
        fValor = valor;
    } else {
        QString title;
        QString message;
        bool converted = true;
        double enConversion = 0;
        DM_Leer_Valor_Cambio().conversion_unidad_mon(moneda, conversion, QStringLiteral("BC"), dFecha_Proceso,
                                                     valor, enConversion, title, message, converted);
        if (!converted) {
            return;
        }
        fValor = enConversion;
    }
    sModelo_Propio = modelo;
    bResult = true;
}
