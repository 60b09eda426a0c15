#include "circular1835/b1/registers/HedgeRegister.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/TransactionGuard.h"
#include "session/dmBaseDatos.h"

namespace circular1835 {

namespace {

const QString kColumns = QStringLiteral(
    "Empresa, Cartera_Ori, Folio_Interno_Ori, Item_Omd_Ori, Emisor_Ori, Nemotecnico_Ori, Moneda_Instrum_Ori,"
    " Cartera_Cob, Folio_Interno_Cob, Item_Omd_Cob, Emisor_Cob, Nemotecnico_Cob, Moneda_Instrum_Cob, Activo_Calce");

void addSide(QString& sql, core::Params& params, const HedgeSideFilter& f, const QString& suffix, qint64 pid) {
    auto column = [&](const char* name) { return QString::fromLatin1(name) + suffix; };
    auto param = [&](const char* name) { return QStringLiteral(":") + QString::fromLatin1(name) + suffix; };
    if (!f.cartera.trimmed().isEmpty()) {
        if (f.consolida) {
            sql += QStringLiteral(" AND %1 IN (SELECT cartera FROM YQ_SYS_PARAM_EMPRESA WHERE pid = %2)")
                       .arg(column("Cartera_"), param("pid"));
            params.append({param("pid"), pid});
        } else {
            sql += QStringLiteral(" AND %1 = %2").arg(column("Cartera_"), param("cartera"));
            params.append({param("cartera"), f.cartera.trimmed()});
        }
    }
    if (f.byFolio) {
        sql += QStringLiteral(" AND %1 = %2 AND %3 = %4")
                   .arg(column("Folio_Interno_"), param("folio"), column("Item_Omd_"), param("item"));
        params.append({param("folio"), f.folio});
        params.append({param("item"), f.item});
    }
    const struct {
        bool on;
        const char* column;
        const char* param;
        const QString& value;
    } likes[] = {{f.byEmisor, "Emisor_", "emisor", f.emisor},
                 {f.byNemotecnico, "Nemotecnico_", "nemotecnico", f.nemotecnico},
                 {f.byMoneda, "Moneda_Instrum_", "moneda", f.moneda}};
    for (const auto& like : likes) {
        if (!like.on) continue;
        sql += QStringLiteral(" AND %1 LIKE %2").arg(column(like.column), param(like.param));
        params.append({param(like.param), like.value});
    }
}

HedgeSide readSide(const core::Query& q, int first) {
    HedgeSide side;
    side.cartera = q.asString(first).trimmed();
    side.folio = q.asString(first + 1).trimmed();
    side.item = q.asDouble(first + 2);
    side.emisor = q.asString(first + 3).trimmed();
    side.nemotecnico = q.asString(first + 4).trimmed();
    side.moneda = q.asString(first + 5).trimmed();
    return side;
}

}  // namespace

QList<HedgePair> selectHedges(const QString& empresa, const HedgeFilter& filter, qint64 pid) {
    QString sql = QStringLiteral("SELECT ") + kColumns + QStringLiteral(" FROM YQ_TRA_OMD_COBERTURA WHERE Empresa = :empresa");
    core::Params params{{QStringLiteral(":empresa"), empresa}};
    addSide(sql, params, filter.ori, QStringLiteral("Ori"), pid);
    addSide(sql, params, filter.cob, QStringLiteral("Cob"), pid);
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(sql);
    q.bindAll(params);
    q.exec();
    QList<HedgePair> pairs;
    while (q.next()) {
        HedgePair pair;
        pair.empresa = q.asString(0).trimmed();
        pair.ori = readSide(q, 1);
        pair.cob = readSide(q, 7);
        pair.activoCalce = q.asString(13).trimmed();
        pairs.append(pair);
    }
    return pairs;
}

void insertHedge(core::Database& db, const HedgePair& p) {
    db.execute(QStringLiteral("INSERT INTO YQ_TRA_OMD_COBERTURA VALUES"
                              " (:e, :co, :fo, :io, :eo, :no, :mo, :cc, :fc, :ic, :ec, :nc, :mc, :ac)"),
               {{QStringLiteral(":e"), p.empresa},
                {QStringLiteral(":co"), p.ori.cartera},
                {QStringLiteral(":fo"), p.ori.folio},
                {QStringLiteral(":io"), p.ori.item},
                {QStringLiteral(":eo"), p.ori.emisor},
                {QStringLiteral(":no"), p.ori.nemotecnico},
                {QStringLiteral(":mo"), p.ori.moneda},
                {QStringLiteral(":cc"), p.cob.cartera},
                {QStringLiteral(":fc"), p.cob.folio},
                {QStringLiteral(":ic"), p.cob.item},
                {QStringLiteral(":ec"), p.cob.emisor},
                {QStringLiteral(":nc"), p.cob.nemotecnico},
                {QStringLiteral(":mc"), p.cob.moneda},
                {QStringLiteral(":ac"), p.activoCalce}});
}

void deleteHedge(core::Database& db, const HedgePair& p) {
    db.execute(QStringLiteral("DELETE FROM YQ_TRA_OMD_COBERTURA WHERE Empresa = :e"
                              " AND Cartera_Ori = :co AND Folio_Interno_Ori = :fo AND Item_Omd_Ori = :io"
                              " AND Cartera_Cob = :cc AND Folio_Interno_Cob = :fc AND Item_Omd_Cob = :ic"),
               {{QStringLiteral(":e"), p.empresa},
                {QStringLiteral(":co"), p.ori.cartera},
                {QStringLiteral(":fo"), p.ori.folio},
                {QStringLiteral(":io"), p.ori.item},
                {QStringLiteral(":cc"), p.cob.cartera},
                {QStringLiteral(":fc"), p.cob.folio},
                {QStringLiteral(":ic"), p.cob.item}});
}

void replaceHedge(core::Database& db, const HedgePair& old, const HedgePair& pair) {
    core::TransactionGuard guard(db);
    deleteHedge(db, old);
    insertHedge(db, pair);
    guard.commit();
}

std::optional<HedgeSide> operationItem(const QString& cartera, const QString& folio, double item) {
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(QStringLiteral(
        "SELECT b.Emisor, b.Nemotecnico, b.Moneda_Instrum FROM YQ_TRA_OMD a, YQ_TRA_OMD_DET_RF b"
        " WHERE b.Empresa = a.Empresa AND b.Cartera = a.Cartera AND b.Transaccion = a.Transaccion"
        " AND b.Folio_Interno = a.Folio_Interno"
        " AND a.Cartera = :cartera AND a.Folio_Interno = :folio AND b.Item_Omd = :item"));
    q.bind(QStringLiteral(":cartera"), cartera);
    q.bind(QStringLiteral(":folio"), folio);
    q.bind(QStringLiteral(":item"), item);
    q.exec();
    if (!q.next()) return std::nullopt;
    HedgeSide side;
    side.cartera = cartera;
    side.folio = folio;
    side.item = item;
    side.emisor = q.asString(0).trimmed();
    side.nemotecnico = q.asString(1).trimmed();
    side.moneda = q.asString(2).trimmed();
    return side;
}

}  // namespace circular1835
