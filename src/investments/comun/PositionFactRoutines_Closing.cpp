// The position facts of a closing or a process: provisions, impairment, investment motive, TSA.

#include "core/Strings.h"
#include "core/db/Query.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "investments/comun/PositionFactRoutines.h"
#include "investments/comun/PositionFactSql.h"
#include "session/DM_Variables_Menu.h"
#include "session/lookups/DM_Codigos_generales.h"
#include "session/lookups/LookupSupport.h"

using position_facts::anyRow;
using position_facts::bindKey;
using position_facts::keyIs;
using position_facts::notAnnulled;
using session::lookups::prepareOnMainDb;

namespace position_facts {

const QString& unpaidDividendsSql() {
    static const QString sql =
        QStringLiteral("SELECT DIVIDENDO_IMPAGO_UM, DIVIDENDO_IMPAGO_MC, PROVISION_UM, PROVISION_MC,"
                       " VALOR_TASACION_UM, NRO_DIVIDENDOS_IMP, FECHA_RETASACION, FECHA_PRIMER_DIV, SALDO_INSOLUTO,"
                       " RELACION_DEUDA_GARANTIA, MOROSIDAD_DIAS, DEUDA_VIGENTE, PORCENTAJE_PREPAGO"
                       " FROM YQ_RES_PROVISION r WHERE r.Fecha_Cierre = :Fecha_Cierre AND r.Cartera = :Cartera AND ") +
        keyIs(QStringLiteral("r"));
    return sql;
}

void unpaidDividends(core::Query& q, const QString& sEmpresa, const QString& sCARTERA, const QString& sTransaccion,
                     const QString& sFolio_Interno, double fItem_Omd, TDateTime dFECHA, UnpaidDividendFacts& f) {
    f.fMonto_Impago_UM = 0;
    f.fMonto_Impago_MC = 0;
    f.fProvision_UM = 0;
    f.fProvision_MC = 0;
    f.fValor_Retasacion = 0;
    f.fNro_Cuotas_Impagas = 0;
    f.dFecha_Retasacion = 0;
    f.dFecha_Primer_Dividendo = 0;
    bindKey(q, sEmpresa, sTransaccion, sFolio_Interno, fItem_Omd);
    q.bind(QStringLiteral(":Cartera"), sCARTERA);
    q.bindDate(QStringLiteral(":Fecha_Cierre"), core::DateOf(dFECHA));
    if (!anyRow(q) || q.isNull(0)) {
        return;
    }
    f.fMonto_Impago_UM = q.asDouble(0);
    f.fMonto_Impago_MC = q.asDouble(1);
    f.fProvision_UM = q.asDouble(2);
    f.fProvision_MC = q.asDouble(3);
    f.fValor_Retasacion = q.asDouble(4);
    f.fNro_Cuotas_Impagas = q.asDouble(5);
    f.dFecha_Retasacion = q.asDate(6);
    f.dFecha_Primer_Dividendo = q.asDate(7);
    f.fSaldo_Insoluto = q.asDouble(8);
    f.fRelacion_Deuda_Garantia = q.asDouble(9);
    f.fMorosidad_Dias = q.asDouble(10);
    f.fDeuda_Vigente = q.asDouble(11);
    f.fPorcentaje_Prepago = q.asDouble(12);
}

}  // namespace position_facts

void PositionFactRoutines::Busca_Valor_Div_Impagos(const QString& sEmpresa, const QString& sCARTERA,
                                                   const QString& sTransaccion, const QString& sFolio_Interno,
                                                   double fItem_Omd, TDateTime dFECHA, UnpaidDividendFacts& f) {
    core::Query q = prepareOnMainDb(position_facts::unpaidDividendsSql());
    position_facts::unpaidDividends(q, sEmpresa, sCARTERA, sTransaccion, sFolio_Interno, fItem_Omd, dFECHA, f);
}

void PositionFactRoutines::Leer_PROV_IMPAIRMENT(const QString& sProceso, const QString& sEmpresa,
                                                const QString& sTransaccion, const QString& sFolio_Interno,
                                                double fItem_omd, TDateTime dFecha_Proceso,
                                                const QString& sMoneda_Conversion, double& fValor,
                                                QString& sModelo_Propio, double& fDeterioro_Unitario,
                                                QString& sTipo_Carga, bool& bResult) {
    core::Query q = prepareOnMainDb(
        QStringLiteral("SELECT p.Valor, p.Modelo_Propio, p.DETERIORO_UNITARIO, p.Moneda, p.Tipo_Carga"
                       " FROM YQ_RES_PROV_IMPAIRMENT p WHERE p.Fecha_Desde = :Fecha AND p.Codigo_Proceso = :Proceso AND ") +
        keyIs(QStringLiteral("p")));
    bindKey(q, sEmpresa, sTransaccion, sFolio_Interno, fItem_omd);
    q.bind(QStringLiteral(":Proceso"), sProceso);
    q.bindDate(QStringLiteral(":Fecha"), core::DateOf(dFecha_Proceso));
    if (!anyRow(q)) {
        fValor = 0;
        sModelo_Propio.clear();
        fDeterioro_Unitario = 0;
        bResult = false;
        return;
    }
    Convierte_PROV_IMPAIRMENT(q.asDouble(0), q.asString(1), q.asDouble(2), q.asString(3), q.asString(4), dFecha_Proceso,
                              sMoneda_Conversion, fValor, sModelo_Propio, fDeterioro_Unitario, sTipo_Carga, bResult);
}

void PositionFactRoutines::Convierte_PROV_IMPAIRMENT(double fValor_Guardado, const QString& sModelo_Guardado,
                                                     double fDeterioro_Guardado, const QString& sMoneda_Guardada,
                                                     const QString& sTipo_Guardado, TDateTime dFecha_Proceso,
                                                     const QString& sMoneda_Conversion, double& fValor,
                                                     QString& sModelo_Propio, double& fDeterioro_Unitario,
                                                     QString& sTipo_Carga, bool& bResult) {
    fValor = fValor_Guardado;
    sModelo_Propio = sModelo_Guardado;
    fDeterioro_Unitario = fDeterioro_Guardado;
    sTipo_Carga = sTipo_Guardado;
    bResult = true;
    const QString sMoneda = core::Trim(sMoneda_Guardada);
    const QString sDestino = core::Trim(sMoneda_Conversion);
    if (sMoneda == sDestino) {
        return;
    }
    QString title;
    QString message;
    bool converted = false;
    double fConvertido = 0;
    DM_Leer_Valor_Cambio().conversion_unidad_mon(sMoneda, sDestino, QStringLiteral("BC"), dFecha_Proceso, fValor,
                                                 fConvertido, title, message, converted);
    if (!converted) {
        fValor = 0;
        sModelo_Propio = QStringLiteral("NO");
        fDeterioro_Unitario = 0;
        bResult = false;
        return;
    }
    fValor = fConvertido;
}

bool PositionFactRoutines::Motivo_Nemotecnico_RV(const QString& sEmpresa, const QString& sCartera,
                                                 const QString& sTransaccion, TDateTime dFecha_Cierre,
                                                 const QString& sNemotecnico, QString& sMotivo) {
    // The latest purchase date of the ticker counts across companies and portfolios.
    core::Query q = prepareOnMainDb(
        QStringLiteral(
            "SELECT a.Cod_Motivo FROM YQ_TRA_OMD_MOTIVO a"
            " JOIN YQ_TRA_OMD_DET_RF b ON b.Empresa = a.Empresa AND b.Transaccion = a.Transaccion"
            " AND b.Folio_Interno = a.Folio_Interno AND b.Item_Omd = a.Item_Omd"
            " JOIN YQ_TRA_OMD c ON c.Empresa = a.Empresa AND c.Transaccion = a.Transaccion"
            " AND c.Folio_Interno = a.Folio_Interno"
            " WHERE a.Empresa = :Empresa AND a.Cartera = :Cartera AND a.Fecha_Desde <= :desde"
            " AND (a.Fecha_Hasta IS NULL OR a.Fecha_Hasta >= :hasta)"
            " AND EXISTS (SELECT 1 FROM YQ_SYS_TRAN_IMPLIC i1 WHERE i1.Codigo_Transaccion = a.Transaccion"
            " AND i1.Implicancia = 'COMPRA')"
            " AND EXISTS (SELECT 1 FROM YQ_SYS_TRAN_IMPLIC i2 WHERE i2.Codigo_Transaccion = a.Transaccion"
            " AND i2.Implicancia = 'RV')"
            " AND b.Nemotecnico = :Nemotecnico AND c.Fecha_Operacion <= :operacion AND ") +
        notAnnulled(QStringLiteral("n1"), QStringLiteral("a.Folio_Interno"), QStringLiteral("a.Transaccion"),
                    QStringLiteral("a.Empresa")) +
        QStringLiteral(" AND c.Fecha_Operacion = (SELECT MAX(c2.Fecha_Operacion) FROM YQ_TRA_OMD c2"
                       " JOIN YQ_TRA_OMD_DET_RF b2 ON b2.Empresa = c2.Empresa AND b2.Transaccion = c2.Transaccion"
                       " AND b2.Folio_Interno = c2.Folio_Interno"
                       " WHERE b2.Nemotecnico = :Nemotecnico2 AND c2.Fecha_Operacion <= :ultima AND ") +
        notAnnulled(QStringLiteral("n2"), QStringLiteral("c2.Folio_Interno"), QStringLiteral("c2.Transaccion"),
                    QStringLiteral("c2.Empresa")) +
        QStringLiteral(") ORDER BY a.Fecha_Desde DESC"));
    const TDateTime day = core::DateOf(dFecha_Cierre);
    q.bind(QStringLiteral(":Empresa"), sEmpresa);
    q.bind(QStringLiteral(":Cartera"), sCartera);
    q.bind(QStringLiteral(":Nemotecnico"), sNemotecnico);
    q.bind(QStringLiteral(":Nemotecnico2"), sNemotecnico);
    for (const char* name : {":desde", ":hasta", ":operacion", ":ultima"}) {
        q.bindDate(QLatin1String(name), day);
    }
    if (anyRow(q)) {
        sMotivo = q.asString(0);
        return true;
    }
    sMotivo = DM_Codigos_generales().default_codgen(QStringLiteral("MOTINV"), QStringLiteral("FI"), sTransaccion);
    return !core::Trim(sMotivo).isEmpty();
}

bool PositionFactRoutines::Existe_en_TSA(TDateTime dFecha_TSA, const QString& /*sEmpresa*/,
                                         const QString& sTransaccion, const QString& sFolio_Interno,
                                         double fItem_Omd, const QString& sNemotecnico, bool bProc_TSA,
                                         const QString& sProceso_TSA) {
    const bool byTicker = !sNemotecnico.isEmpty();
    QString sql = QStringLiteral("SELECT 1 FROM YQ_SUP_TSA_INCLUYE t");
    if (byTicker) {
        sql += QStringLiteral(
            " JOIN YQ_TRA_OMD_DET_RF d ON d.Empresa = t.Empresa AND d.Transaccion = t.Transaccion"
            " AND d.Folio_Interno = t.Folio_Interno AND d.Item_Omd = t.Item_Omd"
            " WHERE t.Fecha_Cierre = :Fecha AND d.Nemotecnico = :Nemotecnico");
    } else {
        sql += QStringLiteral(" WHERE t.Fecha_Cierre = :Fecha AND ") + keyIs(QStringLiteral("t"));
    }
    if (bProc_TSA) {
        sql += QStringLiteral(" AND t.Proceso = :Proceso");
    }
    core::Query q = prepareOnMainDb(sql);
    q.bindDate(QStringLiteral(":Fecha"), core::DateOf(dFecha_TSA));
    if (byTicker) {
        q.bind(QStringLiteral(":Nemotecnico"), sNemotecnico);
    } else {
        // The logged-in user's company, whatever company the caller names.
        bindKey(q, DM_Variables_Menu().sEmpresa_Usuario, sTransaccion, sFolio_Interno, fItem_Omd);
    }
    if (bProc_TSA) {
        q.bind(QStringLiteral(":Proceso"), sProceso_TSA);
    }
    return anyRow(q);
}

bool PositionFactRoutines::Existe_Rol_TSA(TDateTime dFecha_TSA, const QString& sEmpresa, const QString& sRol) {
    core::Query q = prepareOnMainDb(QStringLiteral(
        "SELECT 1 FROM YQ_SUP_TSA_ROLES WHERE Fecha_Cierre = :Fecha AND Rol = :Rol AND Empresa = :Empresa"));
    q.bindDate(QStringLiteral(":Fecha"), core::DateOf(dFecha_TSA));
    q.bind(QStringLiteral(":Rol"), sRol);
    q.bind(QStringLiteral(":Empresa"), sEmpresa);
    return anyRow(q);
}
