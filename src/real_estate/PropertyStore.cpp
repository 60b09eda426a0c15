#include "real_estate/PropertyStore.h"

#include <array>

#include "core/db/Database.h"
#include "core/db/Dialect.h"
#include "reports/export/QueryExports.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "session/dmBaseDatos.h"
#include "session/register/LookupField.h"
#include "session/register/RowColumns.h"
#include "session/register/TreeLookup.h"

namespace real_estate {

namespace {

using core::FieldType;
using session::reg::Column;

constexpr Column text(const char* name, int size) { return {name, FieldType::String, size}; }
constexpr Column number(const char* name) { return {name, FieldType::Float}; }
constexpr Column date(const char* name) { return {name, FieldType::Date}; }

// Each kind the property is of: "S" or "N".
constexpr std::array kKinds{text("Local", 1),           text("Oficina", 1),         text("Bodega", 1),
                            text("Estacionamiento", 1), text("Terreno", 1),         text("Casa", 1),
                            text("Edificio", 1),        text("Piso_Completo", 1),   text("Piso_InCompleto", 1),
                            text("Departamento", 1),    text("Obra_En_Construcci", 1), text("Otros", 1)};

constexpr std::array kProperty{
    text("Cartera", 10),          text("Rol", 30),                date("Fecha_Desde"),
    date("Fecha_Hasta"),          text("Tipo_Inmueble", 2),       text("Destino", 2),
    text("Uso", 2),               text("Tipo_Deudor", 1),         number("Porcen_Uso_Propio"),
    text("Tipo_Instrumento", 10), text("Transaccion", 10),        text("Folio_Interno", 20),
    number("Item_Omd"),           text("Codigo_Externo", 4),      text("Arrendatario", 60),
    text("Relacion", 2),          text("Ubicacion", 40),          text("Ciudad", 30),
    text("Comuna", 10),           text("Pais", 10),               date("Fecha_de_Compra"),
    text("Compra_Entidad_Rel", 1), text("Moneda_Braiz", 15),      text("Credencial", 20),
    text("reg_publico", 60),      number("Plazo_vida_util"),      text("REGULADOR", 10),
    number("Porcentaje_Terreno"), number("Total_M2_Terreno"),     number("Total_M2_Construccion"),
    text("Tipo_Gestion", 1),
};

const QString kKeyWhere = QStringLiteral(" WHERE Empresa = :e AND Cartera = :c AND Rol = :r AND Fecha_Desde = :d");

core::Database& db() { return dmBaseDatos().Conexion_BaseDatos; }
QString empresa() { return DM_Variables_Menu().sEmpresa_Usuario; }

void bindKey(core::Query& q, const PropertyKey& key) {
    q.bind(QStringLiteral(":c"), key.cartera.trimmed());
    q.bind(QStringLiteral(":r"), key.rol.trimmed());
    q.bindDate(QStringLiteral(":d"), key.fechaDesde);
}

// The first row of a statement on the program's connection; false when there is none.
bool firstRow(core::Query& q, const QString& sql, const core::Params& params) {
    q.prepare(sql);
    q.bindAll(params);
    q.exec();
    return q.next();
}

}  // namespace

std::span<const Column> propertyKindColumns() { return kKinds; }

void definePropertyRecord(core::MemTable& record) {
    record.setName(QStringLiteral("T_BRaiz"));
    session::reg::defineFields(record, kProperty);
    session::reg::defineFields(record, kKinds);
}

bool readProperty(const PropertyKey& key, core::MemTable& record) {
    record.clear();
    core::Query q = db().query();
    q.prepare(QStringLiteral("SELECT * FROM YQ_SUP_BRAIZ") + kKeyWhere);
    q.bind(QStringLiteral(":e"), empresa());
    bindKey(q, key);
    q.exec();
    if (!q.next()) return false;
    record.append();
    session::reg::readColumns(q, record, kProperty);
    session::reg::readColumns(q, record, kKinds);
    record.post();
    return true;
}

void writeProperty(core::Database& database, const core::MemTable& record) {
    core::MemTable row;
    row.copyFrom(record);
    row.first();
    row.edit();
    // A purchase's folio and item belong to a leasing, which the purchase's transaction marks.
    if (row.field(QStringLiteral("Transaccion")).asString().trimmed().isEmpty()) {
        for (const char* column : {"Transaccion", "Folio_Interno", "Item_Omd"}) row.field(QString::fromLatin1(column)).clear();
    }
    // No purchase date is kept as the null date, as the register load keeps it.
    if (row.field(QStringLiteral("Fecha_de_Compra")).isNull())
        row.field(QStringLiteral("Fecha_de_Compra")).setAsDate(core::kNullDate);
    row.field(QStringLiteral("Tipo_Gestion")).setAsString(row.field(QStringLiteral("Tipo_Gestion")).asString().left(1));
    row.post();

    const PropertyKey key{row.asString(QStringLiteral("Cartera")), row.asString(QStringLiteral("Rol")),
                          row.field(QStringLiteral("Fecha_Desde")).asDate()};
    // The register loads write two columns the window does not show: a save from the window keeps
    // what the row held.
    const QStringList loadOnly{QStringLiteral("Prohibicion_Gravamen"), QStringLiteral("CUENTA_ANALITICA")};
    core::Query kept = database.query();
    kept.prepare(QStringLiteral("SELECT ") + loadOnly.join(QStringLiteral(", ")) + QStringLiteral(" FROM YQ_SUP_BRAIZ") +
                 kKeyWhere);
    kept.bind(QStringLiteral(":e"), empresa());
    bindKey(kept, key);
    kept.exec();
    const bool existed = kept.next();
    QStringList keptValues;
    for (int c = 0; c < loadOnly.size(); ++c) keptValues << (existed && !kept.isNull(c) ? kept.asString(c) : QString());
    kept.finish();

    core::Query del = database.query();
    del.prepare(QStringLiteral("DELETE FROM YQ_SUP_BRAIZ") + kKeyWhere);
    del.bind(QStringLiteral(":e"), empresa());
    bindKey(del, key);
    del.exec();

    core::Query ins = database.query();
    ins.prepare(session::reg::insertStatement(QStringLiteral("YQ_SUP_BRAIZ"),
                                              QStringList{QStringLiteral("Empresa")} + session::reg::columnNames(kProperty) +
                                                  session::reg::columnNames(kKinds) + loadOnly));
    ins.bind(QStringLiteral(":Empresa"), empresa());
    for (int c = 0; c < loadOnly.size(); ++c) {
        if (keptValues[c].isNull()) ins.bindNull(u':' + loadOnly[c]);
        else ins.bind(u':' + loadOnly[c], keptValues[c]);
    }
    session::reg::bindColumns(ins, row, 0, kProperty);
    session::reg::bindColumns(ins, row, 0, kKinds);
    ins.exec();
}

void deleteProperty(core::Database& database, const PropertyKey& key, const TableStep& step) {
    const QList<QPair<QString, QString>> tables{
        {QStringLiteral("YQ_SUP_BRAIZ"), kKeyWhere},
        {QStringLiteral("YQ_SUP_BRAIZ_DAT"), QStringLiteral(" WHERE Cartera = :c AND Rol = :r AND Fecha_Desde = :d")},
        {QStringLiteral("YQ_SUP_BRAIZ_TAS"), QStringLiteral(" WHERE Cartera = :c AND Rol = :r AND Fecha_Desde_Master = :d")}};
    for (const auto& [table, where] : tables) {
        step(table, [&] {
            core::Query q = database.query();
            q.prepare(QStringLiteral("DELETE FROM ") + table + where);
            if (where == kKeyWhere) q.bind(QStringLiteral(":e"), empresa());
            bindKey(q, key);
            q.exec();
        });
    }
}

bool openPeriodOverlaps(const QString& rol, TDateTime desde, TDateTime hasta) {
    if (hasta == core::kNullDate) hasta = core::DateOf(DM_Comun().fecha_hora_Servidor());
    core::Query q = db().query();
    return firstRow(q,
                    QStringLiteral("SELECT COUNT(*) FROM YQ_SUP_BRAIZ WHERE Rol = :rol AND Fecha_Desde <> :desde"
                                   " AND Fecha_Desde <= :desde2 AND (Fecha_Hasta IS NULL OR Fecha_Hasta >= :hasta)"),
                    {{QStringLiteral(":rol"), rol.trimmed()}, {QStringLiteral(":desde"), core::ToQDate(desde)},
                     {QStringLiteral(":desde2"), core::ToQDate(desde)}, {QStringLiteral(":hasta"), core::ToQDate(hasta)}}) &&
           q.asInt(0) > 0;
}

bool rolHasOpenPeriod(const QString& rol) {
    core::Query q = db().query();
    return firstRow(q, QStringLiteral("SELECT COUNT(*) FROM YQ_SUP_BRAIZ WHERE Rol = :r AND Fecha_Hasta IS NULL"),
                    {{QStringLiteral(":r"), rol.trimmed()}}) &&
           q.asInt(0) > 0;
}

QString instrumentType(const QString& instrumento) {
    core::Query q = db().query();
    if (!firstRow(q, QStringLiteral("SELECT Tipo_Instrumento FROM YQ_FIN_INSTRUM WHERE Cod_Instrumento = :i"),
                  {{QStringLiteral(":i"), instrumento}}))
        return {};
    return q.asString(0).trimmed();
}

bool purchaseExists(const QString& cartera, const QString& folio, double item, const QString& instrumento) {
    core::Query q = db().query();
    return firstRow(q,
                    QStringLiteral(
                        "SELECT d.Transaccion FROM YQ_TRA_OMD_DET_RF d WHERE d.Empresa = :empresa AND d.Cartera = :cartera"
                        " AND d.Folio_Interno = :folio AND d.Item_Omd = :item AND d.Instrumento = :instrumento"
                        " AND EXISTS (SELECT 1 FROM YQ_SYS_TRAN_IMPLIC c WHERE c.Codigo_Transaccion = d.Transaccion"
                        "             AND c.Implicancia = 'COMPRA')"
                        " AND NOT EXISTS (SELECT 1 FROM YQ_SYS_TRAN_IMPLIC p WHERE p.Codigo_Transaccion = d.Transaccion"
                        "                 AND p.Implicancia = 'PACTO')"),
                    {{QStringLiteral(":empresa"), empresa()}, {QStringLiteral(":cartera"), cartera},
                     {QStringLiteral(":folio"), folio}, {QStringLiteral(":item"), item},
                     {QStringLiteral(":instrumento"), instrumento}});
}

std::optional<QString> operationTransaction(const QString& folio, double item) {
    core::Query q = db().query();
    if (!firstRow(q,
                  QStringLiteral("SELECT Transaccion FROM YQ_TRA_OMD_DET_RF WHERE Empresa = :empresa"
                                 " AND Folio_Interno = :folio AND Item_Omd = :item"),
                  {{QStringLiteral(":empresa"), empresa()}, {QStringLiteral(":folio"), folio}, {QStringLiteral(":item"), item}}))
        return std::nullopt;
    return q.asString(0).trimmed();
}

std::optional<QString> rolHoldingPurchase(const QString& rol, const QString& folio, double item, TDateTime desde) {
    core::Query q = db().query();
    q.prepare(QStringLiteral(
        "SELECT Rol FROM YQ_SUP_BRAIZ WHERE Empresa = :empresa AND Rol <> :rol AND Folio_Interno = :folio"
        " AND Item_Omd = :item AND Fecha_Desde <= :desde AND (Fecha_Hasta IS NULL OR Fecha_Hasta >= :desde2)"));
    q.bind(QStringLiteral(":empresa"), empresa());
    q.bind(QStringLiteral(":rol"), rol);
    q.bind(QStringLiteral(":folio"), folio);
    q.bind(QStringLiteral(":item"), item);
    q.bindDate(QStringLiteral(":desde"), desde);
    q.bindDate(QStringLiteral(":desde2"), desde);
    q.exec();
    if (!q.next()) return std::nullopt;
    return q.asString(0).trimmed();
}

std::optional<CommuneParents> communeParents(const QString& comuna) {
    core::Query q = db().query();
    if (!firstRow(q,
                  QStringLiteral("SELECT IN__COD_DESC_DIVIS, IN__COD_PAIS FROM YQ_SYS_DESC_GEO"
                                 " WHERE Cod_Desc_Division = :comuna"),
                  {{QStringLiteral(":comuna"), comuna}}))
        return std::nullopt;
    return CommuneParents{q.asString(0).trimmed(), q.asString(1).trimmed()};
}

QStringList instrumentCodes() {
    return session::reg::readCodes(QStringLiteral("SELECT Cod_Instrumento FROM YQ_FIN_INSTRUM ORDER BY Cod_Instrumento"));
}

QStringList propertyCurrencies() {
    return session::reg::readCodes(
        QStringLiteral("SELECT Cod_Moneda FROM YQ_SYS_MONEDAS WHERE Tipo_Moneda IN ('M', 'I') ORDER BY Cod_Moneda"));
}

QString propertySearchSql(const core::Dialect& dialect) {
    const QString folioItem = dialect.concat(
        {QStringLiteral("b.Folio_Interno"), QStringLiteral("'-'"), QStringLiteral("CAST(b.Item_Omd AS VARCHAR(20))")});
    return QStringLiteral(
               "SELECT b.Rol AS ROL, b.Tipo_Inmueble AS \"TIPO INMUEBLE\", b.Destino AS DESTINO, b.Uso AS USO,"
               " b.Fecha_de_Compra AS \"FECHA COMPRA\", COALESCE(d.Nemotecnico, '') AS NEMOTECNICO, b.Fecha_Desde,"
               " b.Fecha_Hasta, CASE WHEN b.Uso = 'L' THEN %1 ELSE '0' END AS Folio_Item,"
               " b.Cartera"
               " FROM YQ_SUP_BRAIZ b LEFT JOIN YQ_TRA_OMD_DET_RF d ON d.Empresa = b.Empresa"
               " AND d.Transaccion = b.Transaccion AND d.Folio_Interno = b.Folio_Interno AND d.Item_Omd = b.Item_Omd"
               " WHERE b.Empresa = :empresa ORDER BY b.Rol, b.Fecha_Desde")
        .arg(folioItem);
}

session::SearchQuery propertySearch() {
    session::SearchQuery search;
    search.sql = propertySearchSql(db().dialect());
    search.params = {{QStringLiteral(":empresa"), empresa()}};
    search.dateColumns = {QStringLiteral("FECHA COMPRA"), QStringLiteral("Fecha_Desde"), QStringLiteral("Fecha_Hasta")};
    return search;
}

void exportPropertySheet(const QString& rol) {
    if (!rol.isEmpty())
        reports::exportQueryWhenRows(QStringLiteral("SELECT * FROM YQ_SUP_BRAIZ WHERE Rol = :rol ORDER BY Rol"),
                                     {{QStringLiteral(":rol"), rol}},
                                     QStringLiteral("PLANILLA DE BIENES RAICES  (Rol:%1)").arg(rol));
    else
        reports::exportQueryWhenRows(QStringLiteral("SELECT * FROM YQ_SUP_BRAIZ WHERE Empresa = :e ORDER BY Rol"),
                                     {{QStringLiteral(":e"), empresa()}}, QStringLiteral("PLANILLA DE BIENES RAICES "));
}

}  // namespace real_estate
