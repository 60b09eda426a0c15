#include "master_data/Registrations.h"

#include "core/db/Database.h"
#include "session/dmBaseDatos.h"
#include "session/register/Condition.h"

namespace master_data {

using session::reg::appendValidityRange;

const Column kInscripcionColumns[9] = {{"FECHA_VIGENCIA", core::FieldType::Date},
                                       {"CODIGO_EMISOR", core::FieldType::String, 10},
                                       {"CODIGO_INSTRUMENTO", core::FieldType::String, 10},
                                       {"SERIE", core::FieldType::String, 30},
                                       {"NRO_INSCRIPCION", core::FieldType::Float},
                                       {"FECHA_INSCRIPCION", core::FieldType::Date},
                                       {"MONTO_INSCRIPCION", core::FieldType::Float},
                                       {"MONEDA_INSCRIPCION", core::FieldType::String, 15},
                                       {"SERIES", core::FieldType::String, 250}};

namespace {

session::reg::Condition keyOf(const Inscripcion& k) {
    session::reg::Condition c;
    c.equalsDay(QStringLiteral("Fecha_Vigencia"), k.FECHA_VIGENCIA)
        .equals(QStringLiteral("Codigo_Instrumento"), k.CODIGO_INSTRUMENTO.trimmed())
        .equals(QStringLiteral("Codigo_Emisor"), k.CODIGO_EMISOR.trimmed())
        .equals(QStringLiteral("Serie"), k.SERIE.trimmed());
    return c;
}

QString seriesOf(const Inscripcion& r) { return r.SERIES.trimmed().isEmpty() ? r.SERIE.trimmed() : r.SERIES.trimmed(); }

// The registration number is kept as text: as typed, without decimals when it has none.
QString numberText(double value) { return QString::number(value, 'g', 15); }

void bindValues(core::Query& q, const Inscripcion& r) {
    q.bind(QStringLiteral(":Nro"), numberText(r.NRO_INSCRIPCION));
    if (r.FECHA_INSCRIPCION == core::kNullDate)
        q.bindNull(QStringLiteral(":FechaIns"));
    else
        q.bindDate(QStringLiteral(":FechaIns"), r.FECHA_INSCRIPCION);
    q.bind(QStringLiteral(":Monto"), r.MONTO_INSCRIPCION);
    q.bind(QStringLiteral(":Moneda"), r.MONEDA_INSCRIPCION.trimmed());
    q.bind(QStringLiteral(":Series"), seriesOf(r));
}

}  // namespace

FilteredSql inscripcionesSelection(const InscripcionFilter& f) {
    FilteredSql s;
    s.sql = QStringLiteral(" SELECT * FROM YQ_FIN_INSCRIPCION WHERE Serie <> ' '");
    appendValidityRange(s, f.vigencia);
    const std::pair<const std::optional<QString>*, const char*> texts[] = {{&f.emisor, "Codigo_Emisor"},
                                                                          {&f.instrumento, "Codigo_Instrumento"},
                                                                          {&f.serie, "Serie"},
                                                                          {&f.moneda, "Moneda_Inscripcion"}};
    for (const auto& [value, column] : texts) {
        if (!*value) continue;
        const QString name = QLatin1Char(':') + QString::fromLatin1(column);
        s.sql += QStringLiteral(" AND %1 =%2").arg(QString::fromLatin1(column), name);
        s.params.append({name, (*value)->trimmed()});
    }
    s.sql += QStringLiteral(" ORDER BY Fecha_Vigencia, Codigo_Emisor, Codigo_Instrumento, Serie");
    return s;
}

void deleteInscripcion(core::Database& db, const Inscripcion& key) {
    const session::reg::Condition c = keyOf(key);
    core::Query q = db.query();
    q.prepare(QStringLiteral("DELETE FROM YQ_FIN_INSCRIPCION WHERE ") + c.where);
    c.bind(q);
    q.exec();
}

void replaceInscripcion(core::Database& db, const Inscripcion& r) {
    deleteInscripcion(db, r);
    core::Query q = db.query();
    q.prepare(QStringLiteral("INSERT INTO YQ_FIN_INSCRIPCION (Fecha_Vigencia, Codigo_Emisor, Codigo_Instrumento, Serie,"
                             " Nro_Inscripcion, Fecha_Inscripcion, Monto_Inscripcion, Moneda_Inscripcion, Series)"
                             " VALUES (:Fecha, :Emisor, :Instrumento, :Serie, :Nro, :FechaIns, :Monto, :Moneda, :Series)"));
    q.bindDate(QStringLiteral(":Fecha"), r.FECHA_VIGENCIA);
    q.bind(QStringLiteral(":Emisor"), r.CODIGO_EMISOR.trimmed());
    q.bind(QStringLiteral(":Instrumento"), r.CODIGO_INSTRUMENTO.trimmed());
    q.bind(QStringLiteral(":Serie"), r.SERIE.trimmed());
    bindValues(q, r);
    q.exec();
}

void updateInscripcion(core::Database& db, const Inscripcion& r) {
    const session::reg::Condition c = keyOf(r);
    core::Query q = db.query();
    q.prepare(QStringLiteral("UPDATE YQ_FIN_INSCRIPCION SET Nro_Inscripcion = :Nro, Fecha_Inscripcion = :FechaIns,"
                             " Monto_Inscripcion = :Monto, Moneda_Inscripcion = :Moneda, Series = :Series WHERE ") +
              c.where);
    bindValues(q, r);
    c.bind(q);
    q.exec();
}

TDateTime issueDate(const QString& emisor, const QString& instrumento, const QString& serie) {
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(QStringLiteral("SELECT Fecha_Emision FROM YQ_FIN_DESCRIPTOR WHERE Codigo_Instrumento = :i AND Codigo_Emisor = :e"
                             " AND Serie = :s"));
    q.bind(QStringLiteral(":i"), instrumento.trimmed());
    q.bind(QStringLiteral(":e"), emisor.trimmed());
    q.bind(QStringLiteral(":s"), serie.trimmed());
    q.exec();
    return q.next() && !q.isNull(0) ? q.asDate(0) : core::kNullDate;
}

}  // namespace master_data
