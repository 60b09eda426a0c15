// unity-build: separate (its file-local names repeat those of a file beside it)
#include "circular1835/b1/registers/ProvisionRegister.h"

#include "core/db/Database.h"
#include "core/db/MemTable.h"
#include "core/db/Query.h"
#include "reports/export/TemplateFile.h"
#include "session/DM_Comun.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "session/dmBaseDatos.h"

namespace circular1835 {

namespace {

const QString kColumns = QStringLiteral(
    "Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde, Fecha_Hasta, Codigo_Proceso, Moneda, Valor,"
    " Tipo_Carga, Modelo_Propio, Stage, Precio, DETERIORO_UNITARIO");

// The codes a set is made of.
const QString kProvisionCodes =
    QStringLiteral("Codigo_Proceso IN (SELECT Cod_Detail FROM YQ_SYS_COD_DET WHERE Cod_General = 'PROCPROV')");

std::optional<double> optionalNumber(const core::Query& q, int column) {
    if (q.isNull(column)) return std::nullopt;
    return q.asDouble(column);
}

std::optional<double> optionalField(const core::MemTable& list, int row, const QString& field) {
    const core::ConstFieldRef ref = list.at(row, field);
    if (ref.isNull()) return std::nullopt;
    return ref.asFloat();
}

void setOptional(core::MemTable& list, const QString& field, const std::optional<double>& value) {
    if (value) {
        list.field(field).setAsFloat(*value);
    } else {
        list.field(field).clear();
    }
}

void bindOptional(core::Query& q, const QString& name, const std::optional<double>& value) {
    if (value) {
        q.bind(name, *value);
    } else {
        q.bindNull(name, QMetaType::fromType<double>());
    }
}

}  // namespace

void addProvisionFields(core::MemTable& list) {
    using core::FieldType;
    list.addField(QStringLiteral("Empresa"), FieldType::String, 10);
    list.addField(QStringLiteral("Codigo_Proceso"), FieldType::String, 10);
    list.addField(QStringLiteral("Folio_Interno"), FieldType::String, 15);
    list.addField(QStringLiteral("Item_Omd"), FieldType::Float);
    list.addField(QStringLiteral("Moneda"), FieldType::String, 15);
    list.addField(QStringLiteral("Tipo_Carga"), FieldType::String, 1);
    list.addField(QStringLiteral("Transaccion"), FieldType::String, 10);
    list.addField(QStringLiteral("Valor"), FieldType::Float);
    list.addField(QStringLiteral("Modelo_Propio"), FieldType::String, 2);
    list.addField(QStringLiteral("Stage"), FieldType::Float);
    list.addField(QStringLiteral("Precio"), FieldType::Float);
    list.addField(QStringLiteral("Deterioro_Unitario"), FieldType::Float);
    list.addField(QStringLiteral("Fecha_Desde"), FieldType::Date);
    list.addField(QStringLiteral("Fecha_Hasta"), FieldType::Date);
}

ProvisionValue provisionAt(const core::MemTable& list, int row) {
    auto text = [&](const char* field) { return list.at(row, QString::fromLatin1(field)).asString(); };
    auto number = [&](const char* field) { return list.at(row, QString::fromLatin1(field)).asFloat(); };
    ProvisionValue v;
    v.empresa = text("Empresa");
    v.transaccion = text("Transaccion");
    v.folioInterno = text("Folio_Interno");
    v.itemOmd = number("Item_Omd");
    v.fechaDesde = list.at(row, QStringLiteral("Fecha_Desde")).asDate();
    v.fechaHasta = list.at(row, QStringLiteral("Fecha_Hasta")).asDate();
    v.codigoProceso = text("Codigo_Proceso");
    v.moneda = text("Moneda");
    v.valor = number("Valor");
    v.tipoCarga = text("Tipo_Carga");
    v.modeloPropio = text("Modelo_Propio");
    v.stage = optionalField(list, row, QStringLiteral("Stage"));
    v.precio = optionalField(list, row, QStringLiteral("Precio"));
    v.deterioroUnitario = optionalField(list, row, QStringLiteral("Deterioro_Unitario"));
    return v;
}

void setProvisionFields(core::MemTable& list, const ProvisionValue& v) {
    list.field(QStringLiteral("Empresa")).setAsString(v.empresa);
    list.field(QStringLiteral("Transaccion")).setAsString(v.transaccion);
    list.field(QStringLiteral("Folio_Interno")).setAsString(v.folioInterno);
    list.field(QStringLiteral("Item_Omd")).setAsFloat(v.itemOmd);
    list.field(QStringLiteral("Fecha_Desde")).setAsDate(v.fechaDesde);
    list.field(QStringLiteral("Fecha_Hasta")).setAsDate(v.fechaHasta);
    list.field(QStringLiteral("Codigo_Proceso")).setAsString(v.codigoProceso);
    list.field(QStringLiteral("Moneda")).setAsString(v.moneda);
    list.field(QStringLiteral("Valor")).setAsFloat(v.valor);
    list.field(QStringLiteral("Tipo_Carga")).setAsString(v.tipoCarga);
    list.field(QStringLiteral("Modelo_Propio")).setAsString(v.modeloPropio);
    setOptional(list, QStringLiteral("Stage"), v.stage);
    setOptional(list, QStringLiteral("Precio"), v.precio);
    setOptional(list, QStringLiteral("Deterioro_Unitario"), v.deterioroUnitario);
}

QList<ProvisionValue> provisionList(const core::MemTable& list) {
    QList<ProvisionValue> values;
    for (int row : list.rows()) values.append(provisionAt(list, row));
    return values;
}

std::optional<QString> provisionProcessParameter() {
    QString code;
    if (!DM_Comun().Busca_param_proceso(QStringLiteral("VALORIZA"), QStringLiteral("CODPROCDET"), code))
        return std::nullopt;
    return code.trimmed();
}

session::SearchQuery provisionDateSearch(const std::optional<QString>& codigoProceso) {
    session::SearchQuery search;
    search.caption = QStringLiteral("Busqueda de Valores Archivo B1");
    search.sql = QStringLiteral("SELECT Fecha_Desde AS \"Fecha Proceso\", Codigo_Proceso AS \"Codigo Proceso\""
                                " FROM YQ_RES_PROV_IMPAIRMENT");
    if (codigoProceso) {
        search.sql += QStringLiteral(" WHERE Codigo_Proceso = :codigo");
        search.params.append({QStringLiteral(":codigo"), *codigoProceso});
    }
    search.sql += QStringLiteral(" GROUP BY Fecha_Desde, Codigo_Proceso ORDER BY Fecha_Desde, Codigo_Proceso");
    search.dateColumns = {QStringLiteral("Fecha Proceso")};
    return search;
}

QList<ProvisionValue> storedProvisionSet(const QString& empresa, TDateTime fecha) {
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(QStringLiteral("SELECT ") + kColumns +
              QStringLiteral(" FROM YQ_RES_PROV_IMPAIRMENT WHERE Empresa = :empresa AND Fecha_Desde = :fecha AND ") +
              kProvisionCodes + QStringLiteral(" ORDER BY Codigo_Proceso, Transaccion, Folio_Interno, Item_Omd"));
    q.bind(QStringLiteral(":empresa"), empresa);
    q.bindDate(QStringLiteral(":fecha"), core::DateOf(fecha));
    q.exec();
    QList<ProvisionValue> values;
    while (q.next()) {
        ProvisionValue v;
        v.empresa = q.asString(0).trimmed();
        v.transaccion = q.asString(1).trimmed();
        v.folioInterno = q.asString(2).trimmed();
        v.itemOmd = q.asDouble(3);
        v.fechaDesde = q.asDate(4);
        v.fechaHasta = q.asDate(5);
        v.codigoProceso = q.asString(6).trimmed();
        v.moneda = q.asString(7).trimmed();
        v.valor = q.asDouble(8);
        v.tipoCarga = q.asString(9).trimmed();
        v.modeloPropio = q.asString(10).trimmed();
        v.stage = optionalNumber(q, 11);
        v.precio = optionalNumber(q, 12);
        v.deterioroUnitario = optionalNumber(q, 13);
        values.append(v);
    }
    return values;
}

void deleteProvisionSet(core::Database& db, const QString& empresa, TDateTime fecha) {
    core::Query q = db.query();
    q.prepare(QStringLiteral("DELETE FROM YQ_RES_PROV_IMPAIRMENT WHERE Fecha_Desde = :fecha AND Empresa = :empresa AND ") +
              kProvisionCodes);
    q.bindDate(QStringLiteral(":fecha"), core::DateOf(fecha));
    q.bind(QStringLiteral(":empresa"), empresa);
    q.exec();
}

void replaceProvisionSet(core::Database& db, const QString& empresa, TDateTime fecha,
                         const QList<ProvisionValue>& values) {
    deleteProvisionSet(db, empresa, fecha);
    core::Query q = db.query();
    q.prepare(QStringLiteral("INSERT INTO YQ_RES_PROV_IMPAIRMENT (") + kColumns +
              QStringLiteral(") VALUES (:empresa, :transaccion, :folio, :item, :desde, :hasta, :proceso, :moneda,"
                             " :valor, :carga, :modelo, :stage, :precio, :unitario)"));
    const TDateTime dia = core::DateOf(fecha);
    for (const ProvisionValue& v : values) {
        q.bind(QStringLiteral(":empresa"), empresa);
        q.bind(QStringLiteral(":transaccion"), DM_Comun().ValidaCaracteresCirculares(v.transaccion));
        q.bind(QStringLiteral(":folio"), v.folioInterno);
        q.bind(QStringLiteral(":item"), v.itemOmd);
        q.bindDate(QStringLiteral(":desde"), dia);
        q.bindDate(QStringLiteral(":hasta"), dia);
        q.bind(QStringLiteral(":proceso"), v.codigoProceso);
        q.bind(QStringLiteral(":moneda"), v.moneda);
        q.bind(QStringLiteral(":valor"), v.valor);
        q.bind(QStringLiteral(":carga"), v.tipoCarga);
        q.bind(QStringLiteral(":modelo"), v.modeloPropio);
        bindOptional(q, QStringLiteral(":stage"), v.stage);
        bindOptional(q, QStringLiteral(":precio"), v.precio);
        bindOptional(q, QStringLiteral(":unitario"), v.deterioroUnitario);
        q.exec();
    }
}

QString provisionReportSql() {
    return QStringLiteral("SELECT ") + kColumns +
           QStringLiteral(" FROM YQ_RES_PROV_IMPAIRMENT WHERE Fecha_Desde = :fecha"
                          " ORDER BY Empresa, Codigo_Proceso, Transaccion, Folio_Interno, Item_Omd");
}

core::Params provisionReportParams(TDateTime fecha) {
    return {{QStringLiteral(":fecha"), core::ToQDate(core::DateOf(fecha))}};
}

QString provisionReportTitle(TDateTime fecha) {
    return QStringLiteral("Mantención de Valores Provision /Deterioro / Impairment al ") + core::DateToStr(fecha);
}

QStringList provisionTemplateLines(const QString& separator) {
    const QStringList titles{QStringLiteral("FECHA PROCESO"),
                             QStringLiteral("TRANSACCION"),
                             QStringLiteral("FOLIO INTERNO"),
                             QStringLiteral("ITEM OMD"),
                             QStringLiteral("CODIGO PROCESO"),
                             QStringLiteral("MONEDA"),
                             QStringLiteral("VALOR"),
                             QStringLiteral("MODELO PROPIO"),
                             QStringLiteral("STAGE (OPCIONAL)"),
                             QStringLiteral("PRECIO (OPCIONAL)"),
                             QStringLiteral("DETERIORO UNITARIO (OPCIONAL)"),
                             QStringLiteral("EMPRESA (OPCIONAL)")};
    const QStringList sample{QStringLiteral("31122002"),
                             QStringLiteral("C"),
                             QStringLiteral("39084"),
                             QStringLiteral("2"),
                             QStringLiteral("PROV-1629"),
                             QStringLiteral("CLP"),
                             QStringLiteral("405980"),
                             QStringLiteral("SI"),
                             QStringLiteral("1"),
                             reports::sampleNumber(QStringLiteral("97.52")),
                             reports::sampleNumber(QStringLiteral("0.00056368")),
                             QStringLiteral("EMPRESAXYZ")};
    return {titles.join(separator) + QStringLiteral("RECUERDE ELIMINAR ESTA FILA DE TITULOS ANTES DE SUBIR EL ARCHIVO "),
            sample.join(separator) + QLatin1Char(' ')};
}

}  // namespace circular1835
