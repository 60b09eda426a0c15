#include "ifrs_notes/NotePositions.h"

#include "caches/DM_FuncionesMemory.h"
#include "caches/SupervisorValuationCaches.h"
#include "investments/DM_ComunInversiones.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/startup/RunId.h"
#include "valuation/entry/Valoriza_General.h"

namespace ifrs_notes {

core::Query preparedQuery(const QString& sql) {
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(sql);
    return q;
}

QString motiveInForce(const QString& table, const QString& date, const QString& sameDate) {
    const QString item = QStringLiteral(
        " WHERE %1.Folio_Interno = a.Folio_Interno AND %1.Item_Omd = a.Item_Omd"
        " AND %1.Transaccion = a.Transaccion AND %1.Empresa = a.Empresa");
    return QStringLiteral("(SELECT d.Cod_Motivo FROM ") + table + QStringLiteral(" d") +
           item.arg(QStringLiteral("d")) +
           QStringLiteral(" AND d.Fecha_Desde = (SELECT MAX(e.Fecha_Desde) FROM ") + table +
           QStringLiteral(" e") + item.arg(QStringLiteral("e")) + QStringLiteral(" AND e.Fecha_Desde <= ") +
           date + QStringLiteral(" AND (e.Fecha_Hasta >= ") + (sameDate.isEmpty() ? date : sameDate) +
           QStringLiteral(" OR e.Fecha_Hasta IS NULL)))");
}

void deleteNoteRows(const NoteRun& run, const QStringList& workTables, const QString& resultTable) {
    for (const QString& table : workTables) {
        core::Query q = preparedQuery(QStringLiteral("DELETE FROM ") + table +
                                      QStringLiteral(" WHERE Empresa = :empresa"));
        q.bind(QStringLiteral(":empresa"), run.company);
        q.exec();
    }
    core::Query q = preparedQuery(QStringLiteral("DELETE FROM ") + resultTable +
                                  QStringLiteral(" WHERE Fecha_Cierre = :fecha AND Empresa = :empresa"));
    q.bindDate(QStringLiteral(":fecha"), run.closing);
    q.bind(QStringLiteral(":empresa"), run.company);
    q.exec();
}

PositionPlacement::PositionPlacement(const NoteRun& run, const QString& motivo) : run_(run), motivo_(motivo) {
    pid_ = session::RunId();
    carteras_ = core::makeInList(QStringLiteral("cartera"), run.portfolios);
}

void PositionPlacement::runSteps(bool withoutDerivatives, const std::vector<std::function<void()>>& steps) {
    DM_SupervisorValuationCaches().Carga_Metodos_Valuacion_Super_Mem(run_.closing);
    identidades_.Carga_Tipo_Emisor_Mem(run_.closing);
    DM_Comun().Detalle_OMD_Re_Allocation(QStringLiteral("1=1"), true, withoutDerivatives, true, true, true,
                                         run_.closing);
    for (const std::function<void()>& step : steps) {
        if (cancelled())
            return;
        step();
    }
    DM_Comun().Borra_OMD_Re_Allocation(run_.closing);
    run_.progress->start(QStringLiteral(" "), 0);
}

QString PositionPlacement::valuation(const QString& empresa, const QString& cartera, const QString& emisor,
                                     const QString& instrumento, const QString& serie,
                                     const QString& motivo) const {
    QString valorizacion;
    DM_SupervisorValuationCaches().Busca_Valor_Super_Mem(QStringLiteral("SVS"), empresa, cartera,
                                                         DM_Variables_Menu().sPais_Usuario, emisor,
                                                         instrumento, serie, motivo, valorizacion);
    return valorizacion;
}

QString PositionPlacement::paisEmisor(const QString& emisor) const {
    const double item = DM_FuncionesMemory().default_direccion_Mem(emisor, run_.closing);
    QString pais;
    DM_FuncionesMemory().Pais_Para_CodGeo_Mem(DM_FuncionesMemory().Codigo_Geo_IdDir_Mem(emisor, item), pais);
    return pais;
}

QString PositionPlacement::tipoEmisor(const QString& emisor) {
    QString tipo, descripcion;
    bool found = false;
    identidades_.Tipo_Emisor_Mem(emisor, run_.closing, tipo, descripcion, found);
    return found ? tipo : QString();
}

QString PositionPlacement::equivalente(const QString& instrumento, const QString& tipo, const QString& pais,
                                       const QString& emisor, const QString& serie) {
    QString equiv;
    for (const QString& proceso : {QStringLiteral("IFRS-2022"), QStringLiteral("SVS-1835")}) {
        if (identidades_.Busca_Equivalencia_Instrum_Mem(proceso, instrumento, tipo, run_.closing, serie,
                                                        emisor, pais, equiv))
            return equiv;
    }
    bool found = false;
    DM_FuncionesMemory().Busca_Equivalencia_Mem(QStringLiteral("SVS-1835"), QStringLiteral("INSTRUM"),
                                                instrumento, run_.closing, equiv, found);
    return found ? equiv : instrumento;
}

bool PositionPlacement::nodoB5(const QString& nemotecnico, const QString& instrumento, const QString& pais,
                               double& nodo, QString& equivalente) const {
    if (pais != DM_Variables_Menu().sPais_Usuario)
        return false;
    core::Query q = preparedQuery(QStringLiteral(
        "SELECT a.Precio FROM YQ_FIN_PRECIOS a WHERE a.Nemotecnico = :nemo AND a.Tipo_Precio = 'PART-EXT'"
        " AND a.Fecha_Precio = (SELECT MAX(b.Fecha_Precio) FROM YQ_FIN_PRECIOS b WHERE b.Nemotecnico = :nemo"
        " AND b.Tipo_Precio = 'PART-EXT' AND b.Fecha_Precio <= :fecha)"));
    q.bind(QStringLiteral(":nemo"), nemotecnico);
    q.bindDate(QStringLiteral(":fecha"), run_.closing);
    q.exec();
    if (!q.next() || q.asDouble(0) <= 60)
        return false;
    QString b5;
    bool found = false;
    DM_FuncionesMemory().Busca_Equivalencia_Mem(QStringLiteral("SVS-1835"), QStringLiteral("B5"), instrumento,
                                                run_.closing, b5, found);
    if (!found || !PositionPlacement::nodo(QStringLiteral("B5"), run_.classification, b5, nodo))
        return false;
    equivalente = b5;
    return true;
}

bool PositionPlacement::nodo(const QString& objeto, const QString& clasif, const QString& elemento,
                             double& nodo) {
    if (clasif.isEmpty())
        return false;
    core::Query q =
        preparedQuery(QStringLiteral("SELECT a.Nodo FROM YQ_SYS_CLASIF_OBJ a WHERE a.Objeto = :objeto"
                                     " AND a.Codigo_Clasif = :codigo_clasif AND a.Elemento = :instrumento"));
    q.bind(QStringLiteral(":objeto"), objeto);
    q.bind(QStringLiteral(":codigo_clasif"), clasif);
    q.bind(QStringLiteral(":instrumento"), elemento);
    q.exec();
    if (!q.next())
        return false;
    nodo = q.asDouble(0);
    return true;
}

void PositionPlacement::errorOncePerInstrument(const QString& instrumento, const QString& modulo,
                                               const QString& texto) {
    if (instrumento == recordado_)
        return;
    recordado_ = instrumento;
    run_.error(modulo, texto);
}

void PositionPlacement::noClasificado(const QString& reportName, const QString& equiv,
                                      const QString& instrumento, const QString& suffix) {
    errorOncePerInstrument(instrumento, QStringLiteral("Generación de Archivo Excel ") + reportName,
                           QStringLiteral("Instrumento SVS ") + equiv + QStringLiteral(" / ") + instrumento +
                               QStringLiteral(" no esta clasificado (") + run_.classification +
                               QLatin1Char(')') + suffix);
}

void PositionPlacement::bindPlaced(core::Query& q, const PlacedPosition& p) const {
    q.bindDate(QStringLiteral(":fecha"), run_.closing);
    q.bind(QStringLiteral(":empresa"), run_.company);
    q.bind(QStringLiteral(":clasif"), run_.classification);
    q.bind(QStringLiteral(":folio"), p.folio.trimmed());
    q.bind(QStringLiteral(":item"), p.item);
    q.bind(QStringLiteral(":transaccion"), p.transaccion.trimmed());
    q.bind(QStringLiteral(":instrumento"), p.instrumento.trimmed());
    q.bind(QStringLiteral(":equiv"), p.equivalente.trimmed());
    q.bind(QStringLiteral(":nemo"), p.nemotecnico.trimmed());
    q.bind(QStringLiteral(":cartera"), p.cartera.trimmed());
    q.bind(QStringLiteral(":emisor"), p.emisor.trimmed());
    q.bind(QStringLiteral(":serie"), p.serie.trimmed());
    q.bind(QStringLiteral(":motivo"), p.motivo.trimmed());
    q.bind(QStringLiteral(":nodo"), p.nodo);
}

double PositionPlacement::unidades(double valor) const {
    switch (run_.unit) {
        case AmountUnit::Millones:
            return DM_FuncionesMemory().Redondeo_moneda_Mem(moneda_, run_.closing, valor / 1000000.0);
        case AmountUnit::Miles:
            return DM_FuncionesMemory().Redondeo_moneda_Mem(moneda_, run_.closing, valor / 1000.0);
        case AmountUnit::Normal:
            break;
    }
    return valor;
}

std::optional<double> PositionPlacement::recognitionBondValue(const MaturedBond& b) const {
    double vendidos = 0;
    DM_ComunInversiones().Determina_Nominales_Vendidos(run_.closing, run_.company, b.transaccion.trimmed(),
                                                       b.folio.trimmed(), b.item, vendidos);
    double nominal = b.nominal - vendidos;
    double tasa = b.tasa;
    double precio = 0, inversion = 0, parUm = 0, par = 0, final = 0;
    QString modulo, error;
    bool ok = false;
    Valoriza_General::ValorizaBonoReco(b.nemotecnico.trimmed(), b.vencimiento, QStringLiteral("PTE"), nominal,
                                       tasa, precio, inversion, parUm, par, final, modulo, error, ok);
    if (!ok) {
        run_.error(modulo, error);
        return std::nullopt;
    }
    return DM_FuncionesMemory().Redondeo_moneda_Mem(b.moneda, run_.closing, final);
}

std::vector<MaturedBond> PositionPlacement::maturedBonds(const MaturedBondQuery& how) {
    QString sql = QStringLiteral(
        "SELECT b.Empresa, b.Cartera, b.Transaccion, b.Folio_Interno, b.Item_Omd, b.Emisor, b.Instrumento,"
        " b.Serie, b.Nemotecnico, b.Valor_Nominal, b.Tasa_Mercado, b.Fecha_Vencimiento, b.Tipo_Instrum,"
        " a.Codigo_Bolsa AS Motivo_Inv, a.Moneda_Operacion, a.Fecha_Operacion FROM YQ_TRA_OMD a, "
        "YQ_TEMP_OMD_DET_RF b,"
        " YQ_FIN_INSTRUM h, ");
    sql +=
        how.treasuryCollections ? QStringLiteral("YQ_TES_EGRING i") : QStringLiteral("YQ_TRA_OMD_DAT_ADI i");
    sql += QStringLiteral(" WHERE a.Empresa = :empresa");
    if (how.excludeRepos)
        sql += QStringLiteral(
            " AND a.Transaccion NOT IN (SELECT t.Codigo_Transaccion FROM YQ_SYS_TRAN_IMPLIC t"
            " WHERE t.Implicancia = 'PACTO')");
    sql += QStringLiteral(
        " AND a.Empresa = b.Empresa AND a.Folio_Interno = b.Folio_Interno"
        " AND a.Transaccion = b.Transaccion AND b.Pid = :pid AND b.Instrumento = h.Cod_Instrumento");
    if (how.treasuryCollections) {
        sql += QStringLiteral(
            " AND i.Folio_Interno_Omd = b.Folio_Interno AND i.Transaccion_Omd = b.Transaccion"
            " AND i.Item_Omd = b.Item_Omd AND i.Empresa = b.Empresa AND i.Transaccion = 'VCTO'"
            " AND (i.Fecha_Pago IS NULL OR i.Fecha_Pago <= :nula OR i.Fecha_Pago > :fecha OR "
            "i.Monto_MC_Pagado <= 0)");
    } else {
        sql += QStringLiteral(
            " AND b.Empresa = i.Empresa AND b.Folio_Interno = i.Folio_Interno AND b.Transaccion = "
            "i.Transaccion"
            " AND b.Item_Omd = i.Item_Omd AND i.Estado = 'VN' AND b.Tipo_Instrum = 'B'"
            " AND b.Fecha_Vencimiento <= :fecha"
            " AND (i.Fecha_Cobro > :fecha OR i.Fecha_Cobro IS NULL OR i.Fecha_Cobro <= :nula)");
    }
    sql += QStringLiteral(" AND b.Cartera IN ") + carteras_.sql;
    if (how.userCompanyOnly)
        sql += QStringLiteral(" AND b.Empresa = :empresa");
    if (!motivo_.isEmpty())
        sql += QStringLiteral(" AND a.Codigo_Bolsa <> :motivo");
    core::Query q = preparedQuery(sql);
    q.bind(QStringLiteral(":empresa"), run_.company);
    q.bind(QStringLiteral(":pid"), QString::number(pid_));
    q.bindDate(QStringLiteral(":fecha"), run_.closing);
    q.bindDate(QStringLiteral(":nula"), core::EncodeDate(1900, 1, 1));
    bindPortfolios(q);
    if (!motivo_.isEmpty())
        q.bind(QStringLiteral(":motivo"), motivo_);
    q.exec();
    std::vector<MaturedBond> bonds;
    while (q.next()) {
        // Collections read from the treasury keep only the matured bonds themselves.
        if (how.treasuryCollections &&
            (q.asString(QStringLiteral("Tipo_Instrum")).trimmed() != QLatin1String("B") ||
             q.asDate(QStringLiteral("Fecha_Vencimiento")) > run_.closing))
            continue;
        MaturedBond b;
        b.empresa = q.asString(QStringLiteral("Empresa")).trimmed();
        b.cartera = q.asString(QStringLiteral("Cartera")).trimmed();
        b.transaccion = q.asString(QStringLiteral("Transaccion"));
        b.folio = q.asString(QStringLiteral("Folio_Interno"));
        b.item = q.asDouble(QStringLiteral("Item_Omd"));
        b.emisor = q.asString(QStringLiteral("Emisor")).trimmed();
        b.instrumento = q.asString(QStringLiteral("Instrumento")).trimmed();
        b.serie = q.asString(QStringLiteral("Serie")).trimmed();
        b.nemotecnico = q.asString(QStringLiteral("Nemotecnico"));
        b.motivo = q.asString(QStringLiteral("Motivo_Inv")).trimmed();
        b.moneda = q.asString(QStringLiteral("Moneda_Operacion")).trimmed();
        b.nominal = q.asDouble(QStringLiteral("Valor_Nominal"));
        b.tasa = q.asDouble(QStringLiteral("Tasa_Mercado"));
        b.vencimiento = q.asDate(QStringLiteral("Fecha_Vencimiento"));
        b.operacion = q.asDate(QStringLiteral("Fecha_Operacion"));
        bonds.push_back(b);
    }
    return bonds;
}

void PositionPlacement::copyMarketRows(const MarketRowsCopy& copy) {
    QString condiciones = QStringLiteral(
        " WHERE a.Fecha_Cierre = :fecha AND a.Comprometido <> 'I'"
        " AND a.Transaccion IN (SELECT t.Codigo_Transaccion FROM YQ_SYS_TRAN_IMPLIC t WHERE "
        "t.Implicancia = 'COMPRA')");
    if (copy.excludeRepos)
        condiciones += QStringLiteral(
            " AND a.Transaccion NOT IN (SELECT t.Codigo_Transaccion FROM YQ_SYS_TRAN_IMPLIC t"
            " WHERE t.Implicancia = 'PACTO')");
    condiciones +=
        QStringLiteral(" AND a.Cartera IN ") + carteras_.sql + QStringLiteral(" AND a.Empresa = :empresa");
    if (!motivo_.isEmpty())
        condiciones += QStringLiteral(" AND a.Motivo_Inv <> :motivo");
    const auto bindCommon = [&](core::Query& q) {
        q.bind(QStringLiteral(":pid"), pid_);
        q.bindDate(QStringLiteral(":fecha"), run_.closing);
        q.bind(QStringLiteral(":empresa"), run_.company);
        bindPortfolios(q);
        if (!motivo_.isEmpty())
            q.bind(QStringLiteral(":motivo"), motivo_);
    };
    {
        core::Query q = preparedQuery(copy.insertHead + QStringLiteral("SELECT :pid, ") + copy.columns +
                                      copy.values + QStringLiteral(" FROM YQ_RES_MERCADO a") + condiciones);
        bindCommon(q);
        q.exec();
    }
    QString ignored;
    if (DM_Comun().Busca_param_proceso(QStringLiteral("SUPERB1"), QStringLiteral("EFECTEQUIV"), ignored))
        return;
    core::Query q = preparedQuery(
        copy.insertHead + QStringLiteral("SELECT :pid, ") + copy.columns + copy.negatedValues +
        QStringLiteral(" FROM YQ_RES_MERCADO a, YQ_SYS_EQUIVALEN b") + condiciones +
        QStringLiteral(" AND b.Codigo_Objeto = 'INSTRUM' AND b.Codigo_Proceso = 'SVS-1835'"
                       " AND b.Codigo_Sistema = a.Instrumento AND b.Codigo_Equiv IN ('DPC', 'DPL', 'PDBC')"
                       " AND b.Fecha_Desde <= :fecha AND (b.Fecha_Hasta >= :fecha OR b.Fecha_Hasta IS NULL)"
                       " AND a.Fecha_Vcto < :limite"));
    bindCommon(q);
    q.bindDate(QStringLiteral(":limite"), run_.closing + 90);
    q.exec();
}

}  // namespace ifrs_notes
