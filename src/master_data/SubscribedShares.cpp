#include "master_data/SubscribedShares.h"

#include "core/db/Database.h"
#include "session/DM_Comun.h"
#include "session/dmBaseDatos.h"

namespace master_data {

using session::reg::appendValidityRange;

const Column kSuscritasColumns[3] = {{"FECHA_VIGENCIA", core::FieldType::Date},
                                     {"NEMOTECNICO", core::FieldType::String, 20},
                                     {"MONTO_SUSCRITO", core::FieldType::Float}};

FilteredSql suscritasSelection(const SuscritasFilter& filter) {
    FilteredSql s;
    s.sql = QStringLiteral(" SELECT * FROM YQ_FIN_SUSCRITAS WHERE 1=1 ");
    appendValidityRange(s, filter.vigencia);
    if (filter.nemotecnico) {
        s.sql += QStringLiteral(" AND Nemotecnico =:Nemotecnico");
        s.params.append({QStringLiteral(":Nemotecnico"), filter.nemotecnico->trimmed()});
    }
    s.sql += QStringLiteral(" ORDER BY Fecha_Vigencia ,Nemotecnico");
    return s;
}

void deleteSuscrita(core::Database& db, TDateTime fecha, const QString& nemotecnico) {
    core::Query q = db.query();
    q.prepare(QStringLiteral("DELETE FROM YQ_FIN_SUSCRITAS WHERE Fecha_Vigencia = :Fecha AND Nemotecnico = :Nemotecnico"));
    q.bindDate(QStringLiteral(":Fecha"), fecha);
    q.bind(QStringLiteral(":Nemotecnico"), nemotecnico.trimmed());
    q.exec();
}

void replaceSuscrita(core::Database& db, const Suscrita& row) {
    deleteSuscrita(db, row.FECHA_VIGENCIA, row.NEMOTECNICO);
    core::Query q = db.query();
    q.prepare(QStringLiteral("INSERT INTO YQ_FIN_SUSCRITAS (Fecha_Vigencia, Nemotecnico, Monto_Suscrito)"
                             " VALUES (:Fecha, :Nemotecnico, :Monto)"));
    q.bindDate(QStringLiteral(":Fecha"), row.FECHA_VIGENCIA);
    q.bind(QStringLiteral(":Nemotecnico"), row.NEMOTECNICO.trimmed());
    q.bind(QStringLiteral(":Monto"), row.MONTO_SUSCRITO);
    q.exec();
}

void updateMontoSuscrito(core::Database& db, const Suscrita& row) {
    core::Query q = db.query();
    q.prepare(QStringLiteral("UPDATE YQ_FIN_SUSCRITAS SET Monto_Suscrito = :Monto"
                             " WHERE Fecha_Vigencia = :Fecha AND Nemotecnico = :Nemotecnico"));
    q.bind(QStringLiteral(":Monto"), row.MONTO_SUSCRITO);
    q.bindDate(QStringLiteral(":Fecha"), row.FECHA_VIGENCIA);
    q.bind(QStringLiteral(":Nemotecnico"), row.NEMOTECNICO.trimmed());
    q.exec();
}

std::optional<TDateTime> positionalDate(const QString& text) {
    bool okYear = false;
    bool okMonth = false;
    bool okDay = false;
    const int year = text.mid(6, 4).trimmed().toInt(&okYear);
    const int month = text.mid(3, 2).trimmed().toInt(&okMonth);
    const int day = text.mid(0, 2).trimmed().toInt(&okDay);
    TDateTime date = core::kNullDate;
    if (!okYear || !okMonth || !okDay || !core::TryEncodeDate(year, month, day, date)) return std::nullopt;
    return date;
}

bool tickerInForce(const QString& nemotecnico, TDateTime date) {
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(QStringLiteral("SELECT 1 FROM YQ_FIN_NEM_RFIJA WHERE Codigo_Nemotecnico = :Nemotecnico"));
    q.bind(QStringLiteral(":Nemotecnico"), nemotecnico.trimmed());
    q.exec();
    if (q.next()) return true;
    QString sql = QStringLiteral("SELECT 1 FROM YQ_FIN_NEM_RVARI WHERE Codigo_Nemotecnico = :Nemotecnico");
    if (date != core::kNullDate)
        sql += QStringLiteral(" AND Fecha_Desde <= :Desde AND (Fecha_Hasta >= :Hasta OR Fecha_Hasta IS NULL)");
    core::Query v = dmBaseDatos().Conexion_BaseDatos.query();
    v.prepare(sql);
    v.bind(QStringLiteral(":Nemotecnico"), nemotecnico.trimmed());
    if (date != core::kNullDate) {
        v.bindDate(QStringLiteral(":Desde"), date);
        v.bindDate(QStringLiteral(":Hasta"), date);
    }
    v.exec();
    return v.next();
}

QStringList readSuscritaLine(const QStringList& fields, int line, Suscrita& row) {
    const QString prefix = QStringLiteral("Error al procesar registro Nº %1 : ").arg(line);
    QStringList errors;
    const std::optional<TDateTime> fecha = positionalDate(fields.value(0));
    if (fecha)
        row.FECHA_VIGENCIA = *fecha;
    else
        errors << prefix + QStringLiteral("Fecha Vigencia ") + fields.value(0) + QStringLiteral(" Invalida");
    row.NEMOTECNICO = fields.value(1).trimmed();
    // A line without a date is still told whether its ticker exists at all.
    if (!tickerInForce(row.NEMOTECNICO, fecha.value_or(core::kNullDate)))
        errors << prefix + QStringLiteral("Nemotecnico no existe. ");
    try {
        row.MONTO_SUSCRITO = DM_Comun().Convierte_a_punto(fields.value(2));
    } catch (const NumberConversionError&) {
        errors << prefix + QStringLiteral("Monto Suscrito ") + fields.value(2) + QStringLiteral(" Invalido");
    }
    return errors;
}

}  // namespace master_data
