#include "master_data/InstrumentGroupStore.h"

#include <array>

#include "core/db/Database.h"
#include "master_data/VersionInForce.h"
#include "session/dmBaseDatos.h"

namespace master_data {

namespace {

using core::FieldType;
using session::reg::Column;

constexpr std::array kMembers{
    Column{"Instrumento", FieldType::String, 10},
    Column{"Clasif_Riesgo", FieldType::String, 10},
    Column{"Operacion", FieldType::String, 10},
    Column{"Incluye_Sin_Clasif", FieldType::String, 1},
    Column{"Codigo_Objeto", FieldType::String, 10},
    Column{"Nodo", FieldType::Float},
    Column{"Cod_Obj_Excluye", FieldType::String, 10},
    Column{"Nodo_Excluye", FieldType::Float},
    Column{"Incluye_No_Elegibles", FieldType::String, 1},
    Column{"Clasificadora_Emisor", FieldType::String, 10},
    Column{"Clasif_Riesgo_Emisor", FieldType::String, 10},
    Column{"Operac_Clasif_Emisor", FieldType::String, 10},
    Column{"TipoClasif_Emisor", FieldType::String, 10},
    Column{"Nodo_Emisor", FieldType::Float},
    Column{"Operacion_Emisor", FieldType::String, 10},
    Column{"origen_posicion", FieldType::String, 10},
    Column{"PORCENTAJE_MAX", FieldType::Float},
    Column{"BASE_RELACION", FieldType::String, 10},
    Column{"DESTINO", FieldType::String, 10},
    Column{"USO", FieldType::String, 10},
    Column{"RELACIONADA", FieldType::String, 10},
    Column{"OPERADOR_MOTIVO", FieldType::String, 10},
    Column{"MOTIVO_INV", FieldType::String, 200},
    Column{"MESES", FieldType::Integer},
};

core::Database& db() { return dmBaseDatos().Conexion_BaseDatos; }

}  // namespace

std::span<const session::reg::Column> rtprMemberColumns() { return kMembers; }

void defineRtprMembers(core::MemTable& members) {
    members.setName(QStringLiteral("T_TmpRTPRDet"));
    members.addField(QStringLiteral("Codigo"), FieldType::String, 10);
    members.addField(QStringLiteral("Fecha_Desde"), FieldType::Date);
    session::reg::defineFields(members, kMembers);
}

bool loadRtprGroup(const QString& codigo, TDateTime desde, RtprHeader& header, core::MemTable& members) {
    core::Query q = db().query();
    q.prepare(QStringLiteral("SELECT * FROM YQ_SUP_251_RTPR WHERE Codigo_RTPR = :c AND Fecha_Desde = :d"));
    q.bind(QStringLiteral(":c"), codigo.trimmed());
    q.bindDate(QStringLiteral(":d"), desde);
    q.exec();
    if (!q.next()) return false;
    header = RtprHeader{};
    header.Codigo = q.asString(QStringLiteral("Codigo_RTPR")).trimmed();
    header.Descripcion = q.asString(QStringLiteral("Descripcion")).trimmed() + q.asString(QStringLiteral("Descripcion2")).trimmed();
    header.Clasif_251 = q.asString(QStringLiteral("Clasif_251")).trimmed();
    header.Nodo = q.asDouble(QStringLiteral("Nodo"));
    header.Nacion = q.asString(QStringLiteral("Nacion")).trimmed();
    header.Fecha_Desde = q.asDate(QStringLiteral("Fecha_Desde"));
    header.Fecha_Hasta = q.asDate(QStringLiteral("Fecha_Hasta"));
    header.Tipo_Grupo = q.asString(QStringLiteral("Tipo_Grupo")).trimmed() == kTipoGrupoTransaccion ? kTipoGrupoTransaccion
                                                                                                     : kTipoGrupoInstrumento;
    q.finish();

    members.clear();
    core::Query m = db().query();
    m.prepare(QStringLiteral("SELECT * FROM YQ_SUP_251_RTPR_DET WHERE Codigo_RTPR = :c AND Fecha_Desde = :d ORDER BY Instrumento"));
    m.bind(QStringLiteral(":c"), header.Codigo);
    m.bindDate(QStringLiteral(":d"), desde);
    m.exec();
    while (m.next()) {
        members.append();
        members.field(QStringLiteral("Codigo")).setAsString(header.Codigo);
        members.field(QStringLiteral("Fecha_Desde")).setAsDate(desde);
        session::reg::readColumns(m, members, kMembers);
        members.post();
    }
    members.first();
    return true;
}

std::optional<TDateTime> rtprVersionInForce(const QString& codigo, TDateTime date) {
    core::Query q = db().query();
    q.prepare(QStringLiteral("SELECT MAX(Fecha_Desde) FROM YQ_SUP_251_RTPR WHERE Codigo_RTPR = :c AND Fecha_Desde <= :d"
                             " AND (Fecha_Hasta IS NULL OR Fecha_Hasta >= :d2)"));
    q.bind(QStringLiteral(":c"), codigo.trimmed());
    return versionStartAt(q, date);
}

bool rtprStillInForce(const QString& codigo, TDateTime desde) {
    core::Query q = db().query();
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM YQ_SUP_251_RTPR WHERE Codigo_RTPR = :c AND Fecha_Hasta >= :d"));
    q.bind(QStringLiteral(":c"), codigo.trimmed());
    q.bindDate(QStringLiteral(":d"), desde);
    q.exec();
    return q.next() && q.asInt(0) > 0;
}

void writeRtprGroup(core::Database& database, const RtprHeader& header, const core::MemTable& members) {
    deleteRtprGroup(database, header.Codigo, header.Fecha_Desde);

    QStringList columns{QStringLiteral("Codigo_RTPR"), QStringLiteral("Descripcion"), QStringLiteral("Descripcion2"),
                        QStringLiteral("Clasif_251"),  QStringLiteral("Nodo"),        QStringLiteral("Nacion"),
                        QStringLiteral("Fecha_Desde"), QStringLiteral("Tipo_Grupo")};
    if (header.Fecha_Hasta != core::kNullDate) columns << QStringLiteral("Fecha_Hasta");
    core::Query ins = database.query();
    ins.prepare(session::reg::insertStatement(QStringLiteral("YQ_SUP_251_RTPR"), columns));
    ins.bind(QStringLiteral(":Codigo_RTPR"), header.Codigo.trimmed());
    ins.bind(QStringLiteral(":Descripcion"), header.Descripcion.left(250));
    ins.bind(QStringLiteral(":Descripcion2"), header.Descripcion.mid(250, 250));
    ins.bind(QStringLiteral(":Clasif_251"), header.Clasif_251);
    ins.bind(QStringLiteral(":Nodo"), header.Nodo);
    ins.bind(QStringLiteral(":Nacion"), header.Nacion.trimmed().isEmpty() ? QStringLiteral(" ") : header.Nacion.trimmed());
    ins.bindDate(QStringLiteral(":Fecha_Desde"), header.Fecha_Desde);
    ins.bind(QStringLiteral(":Tipo_Grupo"), header.transaccion() ? kTipoGrupoTransaccion : kTipoGrupoInstrumento);
    if (header.Fecha_Hasta != core::kNullDate) ins.bindDate(QStringLiteral(":Fecha_Hasta"), header.Fecha_Hasta);
    ins.exec();

    QStringList memberColumns{QStringLiteral("CODIGO_RTPR"), QStringLiteral("Fecha_Desde")};
    memberColumns << session::reg::columnNames(kMembers);
    core::Query det = database.query();
    det.prepare(session::reg::insertStatement(QStringLiteral("YQ_SUP_251_RTPR_DET"), memberColumns));
    for (int row = 0; row < members.rowCount(); ++row) {
        det.bind(QStringLiteral(":CODIGO_RTPR"), header.Codigo.trimmed());
        det.bindDate(QStringLiteral(":Fecha_Desde"), header.Fecha_Desde);
        session::reg::bindColumns(det, members, row, kMembers);
        det.exec();
    }
}

void deleteRtprGroup(core::Database& database, const QString& codigo, TDateTime desde) {
    for (const char* table : {"YQ_SUP_251_RTPR", "YQ_SUP_251_RTPR_DET"}) {
        core::Query del = database.query();
        del.prepare(QStringLiteral("DELETE FROM %1 WHERE Codigo_RTPR = :c AND Fecha_Desde = :d").arg(QLatin1String(table)));
        del.bind(QStringLiteral(":c"), codigo.trimmed());
        del.bindDate(QStringLiteral(":d"), desde);
        del.exec();
    }
}

}  // namespace master_data
