#include "master_data/IssuerFinancialData.h"

#include "core/db/Database.h"
#include "session/DM_Comun.h"
#include "session/dmBaseDatos.h"

namespace master_data {

namespace {

const QStringList kValues{QStringLiteral("PATRIMONIO"),     QStringLiteral("PATRIMONIO_CON"), QStringLiteral("ACC_SUSCRITAS"),
                          QStringLiteral("MON_PATRIMONIO"), QStringLiteral("DEP_Y_CAP"),      QStringLiteral("LH_DE_CREDITO"),
                          QStringLiteral("CUOTAS_SUSCRITAS"), QStringLiteral("GRUPO_EMISOR"), QStringLiteral("MATRIZ"),
                          QStringLiteral("MONTO_CREDITO"),  QStringLiteral("NUMERO_CREDITO"), QStringLiteral("PROMEDIO_CREDITO")};

void bindValues(core::Query& q, const EstadoEmisor& r) {
    q.bind(QStringLiteral(":PATRIMONIO"), r.PATRIMONIO);
    q.bind(QStringLiteral(":PATRIMONIO_CON"), r.PATRIMONIO_CON);
    q.bind(QStringLiteral(":ACC_SUSCRITAS"), r.ACC_SUSCRITAS);
    q.bind(QStringLiteral(":MON_PATRIMONIO"), r.MON_PATRIMONIO.trimmed());
    q.bind(QStringLiteral(":DEP_Y_CAP"), r.DEP_Y_CAP);
    q.bind(QStringLiteral(":LH_DE_CREDITO"), r.LH_DE_CREDITO);
    q.bind(QStringLiteral(":CUOTAS_SUSCRITAS"), r.CUOTAS_SUSCRITAS);
    q.bind(QStringLiteral(":GRUPO_EMISOR"), r.GRUPO_EMISOR.trimmed());
    q.bind(QStringLiteral(":MATRIZ"), r.MATRIZ.trimmed());
    q.bind(QStringLiteral(":MONTO_CREDITO"), r.MONTO_CREDITO);
    q.bind(QStringLiteral(":NUMERO_CREDITO"), r.NUMERO_CREDITO);
    q.bind(QStringLiteral(":PROMEDIO_CREDITO"), r.PROMEDIO_CREDITO);
}

EstadoEmisor readRow(const core::Query& q) {
    EstadoEmisor r;
    r.EMISOR = q.asString(QStringLiteral("EMISOR")).trimmed();
    r.FECHA_DESDE = q.asDate(QStringLiteral("FECHA_DESDE"));
    r.FECHA_HASTA = q.asDate(QStringLiteral("FECHA_HASTA"));
    r.PATRIMONIO = q.asDouble(QStringLiteral("PATRIMONIO"));
    r.PATRIMONIO_CON = q.asDouble(QStringLiteral("PATRIMONIO_CON"));
    r.ACC_SUSCRITAS = q.asDouble(QStringLiteral("ACC_SUSCRITAS"));
    r.DEP_Y_CAP = q.asDouble(QStringLiteral("DEP_Y_CAP"));
    r.LH_DE_CREDITO = q.asDouble(QStringLiteral("LH_DE_CREDITO"));
    r.CUOTAS_SUSCRITAS = q.asDouble(QStringLiteral("CUOTAS_SUSCRITAS"));
    r.MON_PATRIMONIO = q.asString(QStringLiteral("MON_PATRIMONIO")).trimmed();
    r.GRUPO_EMISOR = q.asString(QStringLiteral("GRUPO_EMISOR")).trimmed();
    r.MATRIZ = q.asString(QStringLiteral("MATRIZ")).trimmed();
    r.MONTO_CREDITO = q.asDouble(QStringLiteral("MONTO_CREDITO"));
    r.NUMERO_CREDITO = q.asDouble(QStringLiteral("NUMERO_CREDITO"));
    r.PROMEDIO_CREDITO = q.asDouble(QStringLiteral("PROMEDIO_CREDITO"));
    return r;
}

}  // namespace

FilteredSql estadoEmisorSelection(const EstadoEmisorFilter& filter) {
    FilteredSql s;
    s.sql = QStringLiteral("SELECT * FROM YQ_FIN_ESTADO_EMI WHERE Emisor <> ' '");
    if (filter.desde != core::kNullDate) {
        s.sql += QStringLiteral(" AND Fecha_Desde >= :Fecha_Desde");
        s.days.append({QStringLiteral(":Fecha_Desde"), filter.desde});
    }
    if (filter.hasta != core::kNullDate) {
        s.sql += QStringLiteral(" AND Fecha_Hasta <= :Fecha_Hasta");
        s.days.append({QStringLiteral(":Fecha_Hasta"), filter.hasta});
    }
    if (filter.grupo) {
        s.sql += QStringLiteral(" AND Grupo_Emisor = :Grupo_Emisor");
        s.params.append({QStringLiteral(":Grupo_Emisor"), filter.grupo->trimmed()});
    }
    if (filter.emisor) {
        s.sql += QStringLiteral(" AND Emisor = :Emisor");
        s.params.append({QStringLiteral(":Emisor"), filter.emisor->trimmed()});
    }
    s.sql += QStringLiteral(" ORDER BY EMISOR, FECHA_DESDE");
    return s;
}

void replaceEstadoEmisor(core::Database& database, const EstadoEmisor& row) {
    deleteEstadoEmisor(database, row.EMISOR, row.FECHA_DESDE);
    QStringList columns{QStringLiteral("EMISOR"), QStringLiteral("FECHA_DESDE")};
    columns << kValues;
    if (row.FECHA_HASTA != core::kNullDate) columns << QStringLiteral("FECHA_HASTA");
    QStringList marks;
    for (const QString& c : columns) marks << QLatin1Char(':') + c;
    core::Query ins = database.query();
    ins.prepare(QStringLiteral("INSERT INTO YQ_FIN_ESTADO_EMI (%1) VALUES (%2)")
                    .arg(columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))));
    ins.bind(QStringLiteral(":EMISOR"), row.EMISOR.trimmed());
    ins.bindDate(QStringLiteral(":FECHA_DESDE"), row.FECHA_DESDE);
    bindValues(ins, row);
    if (row.FECHA_HASTA != core::kNullDate) ins.bindDate(QStringLiteral(":FECHA_HASTA"), row.FECHA_HASTA);
    ins.exec();
}

void updateEstadoEmisor(core::Database& database, const EstadoEmisor& row) {
    QStringList sets;
    for (const QString& c : kValues) sets << c + QStringLiteral(" = :") + c;
    core::Query up = database.query();
    up.prepare(QStringLiteral("UPDATE YQ_FIN_ESTADO_EMI SET %1, FECHA_HASTA = :FECHA_HASTA WHERE Emisor = :EMISOR AND Fecha_Desde = :FECHA_DESDE")
                   .arg(sets.join(QStringLiteral(", "))));
    bindValues(up, row);
    if (row.FECHA_HASTA == core::kNullDate) {
        up.bindNull(QStringLiteral(":FECHA_HASTA"));
    } else {
        up.bindDate(QStringLiteral(":FECHA_HASTA"), row.FECHA_HASTA);
    }
    up.bind(QStringLiteral(":EMISOR"), row.EMISOR.trimmed());
    up.bindDate(QStringLiteral(":FECHA_DESDE"), row.FECHA_DESDE);
    up.exec();
}

void deleteEstadoEmisor(core::Database& database, const QString& emisor, TDateTime desde) {
    core::Query del = database.query();
    del.prepare(QStringLiteral("DELETE FROM YQ_FIN_ESTADO_EMI WHERE Emisor = :e AND Fecha_Desde = :d"));
    del.bind(QStringLiteral(":e"), emisor.trimmed());
    del.bindDate(QStringLiteral(":d"), desde);
    del.exec();
}

std::optional<EstadoEmisor> readEstadoEmisor(const QString& emisor, TDateTime desde) {
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(QStringLiteral("SELECT * FROM YQ_FIN_ESTADO_EMI WHERE Emisor = :e AND Fecha_Desde = :d"));
    q.bind(QStringLiteral(":e"), emisor.trimmed());
    q.bindDate(QStringLiteral(":d"), desde);
    q.exec();
    if (!q.next()) return std::nullopt;
    return readRow(q);
}

std::optional<EstadoEmisor> estadoEmisorInForce(const QString& emisor, TDateTime date) {
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(QStringLiteral("SELECT * FROM YQ_FIN_ESTADO_EMI WHERE Emisor = :e AND Fecha_Desde <= :d"
                             " AND (Fecha_Hasta IS NULL OR Fecha_Hasta >= :d2) ORDER BY Fecha_Desde DESC"));
    q.bind(QStringLiteral(":e"), emisor.trimmed());
    q.bindDate(QStringLiteral(":d"), date);
    q.bindDate(QStringLiteral(":d2"), date);
    q.exec();
    if (!q.next()) return std::nullopt;
    return readRow(q);
}

double expectedAverageCredit(double total, double number) {
    if (number <= 0) return 0;
    return DM_Comun().Redondeo(2, DM_Comun().Redondeo(2, total) / DM_Comun().Redondeo(2, number));
}

}  // namespace master_data
