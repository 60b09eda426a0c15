#include "circular1835/b2/registers/B2ProvisionStore.h"

#include <array>

#include "core/db/Database.h"
#include "core/db/MemTable.h"
#include "core/db/Query.h"
#include "session/DM_Comun.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "session/register/RowColumns.h"

namespace circular1835 {

namespace {

using core::FieldType;
using session::reg::Column;

constexpr std::array kColumns{
    Column{"Empresa", FieldType::String, 10},       Column{"Cartera", FieldType::String, 10},
    Column{"Nemotecnico", FieldType::String, 30},   Column{"Fecha_Desde", FieldType::Date},
    Column{"Fecha_Hasta", FieldType::Date},         Column{"Codigo_Proceso", FieldType::String, 10},
    Column{"Moneda", FieldType::String, 15},        Column{"Valor", FieldType::Float},
    Column{"Tipo_Carga", FieldType::String, 1},     Column{"Modelo_Propio", FieldType::String, 2},
};

const GridColumn kGrid[] = {
    {"Empresa", "Empresa"},         {"Cartera", "Cartera"},         {"Nemotecnico", "Nemotecnico"},
    {"Codigo_Proceso", "Proceso"},  {"Fecha_Desde", "Fecha Desde"}, {"Fecha_Hasta", "Fecha Hasta"},
    {"Moneda", "Moneda"},           {"Valor", "Valor", 4},          {"Modelo_Propio", "Modelo Propio"},
};

}  // namespace

const std::span<const GridColumn> kB2ProvisionGrid{kGrid};

void defineB2ProvisionFields(core::MemTable& list) {
    session::reg::defineFields(list, kColumns);
}

session::SearchQuery b2ProvisionDates() {
    session::SearchQuery search;
    search.caption = QStringLiteral("Busqueda de Valores Archivo B2");
    search.sql = QStringLiteral("SELECT Fecha_Desde AS \"Fecha Proceso\" FROM YQ_RES_PROV_IMPAIRMENT_B2"
                                " GROUP BY Fecha_Desde ORDER BY Fecha_Desde");
    search.dateColumns = {QStringLiteral("Fecha Proceso")};
    return search;
}

void readB2ProvisionSet(const QString& empresa, TDateTime fecha, core::MemTable& list) {
    session::reg::FilteredSql statement;
    statement.sql = QStringLiteral("SELECT ") + session::reg::columnNames(kColumns).join(QStringLiteral(", ")) +
                    QStringLiteral(" FROM YQ_RES_PROV_IMPAIRMENT_B2 WHERE Empresa = :Empresa AND Fecha_Desde = :Fecha_Proceso"
                                   " ORDER BY Cartera, Nemotecnico, Moneda");
    statement.params.append({QStringLiteral(":Empresa"), empresa});
    statement.days.append({QStringLiteral(":Fecha_Proceso"), core::DateOf(fecha)});
    session::reg::readRows(list, kColumns, statement);
}

void deleteB2ProvisionSet(core::Database& db, const QString& empresa, TDateTime fecha) {
    core::Query q = db.query();
    q.prepare(QStringLiteral("DELETE FROM YQ_RES_PROV_IMPAIRMENT_B2 WHERE Fecha_Desde = :Fecha AND EMPRESA = :EMPRESA"));
    q.bindDate(QStringLiteral(":Fecha"), core::DateOf(fecha));
    q.bind(QStringLiteral(":EMPRESA"), empresa);
    q.exec();
}

void replaceB2ProvisionSet(core::Database& db, const QString& empresa, TDateTime fecha, const core::MemTable& list) {
    deleteB2ProvisionSet(db, empresa, fecha);
    core::Query q = db.query();
    q.prepare(session::reg::insertStatement(QStringLiteral("YQ_RES_PROV_IMPAIRMENT_B2"), session::reg::columnNames(kColumns)));
    const TDateTime dia = core::DateOf(fecha);
    for (int row : list.rows()) {
        session::reg::bindColumns(q, list, row, kColumns);
        // The set is kept under its closing date, whatever dates the row was typed with.
        q.bind(QStringLiteral(":Empresa"), empresa);
        q.bind(QStringLiteral(":Cartera"), DM_Comun().ValidaCaracteresCirculares(list.at(row, QStringLiteral("Cartera")).asString()));
        q.bindDate(QStringLiteral(":Fecha_Desde"), dia);
        q.bindDate(QStringLiteral(":Fecha_Hasta"), dia);
        q.exec();
    }
}

QStringList b2ProvisionTemplateLines(const QString& separator) {
    const QStringList titles{QStringLiteral("FECHA PROCESO"),  QStringLiteral("CARTERA"), QStringLiteral("NEMOTECNICO"),
                             QStringLiteral("CODIGO PROCESO"), QStringLiteral("MONEDA"),  QStringLiteral("VALOR"),
                             QStringLiteral("MODELO PROPIO"),  QStringLiteral("EMPRESA (OPCIONAL)"),
                             QStringLiteral("RECUERDE ELIMINAR ESTA FILA DE TITULOS ANTES DE SUBIR EL ARCHIVO")};
    const QStringList sample{QStringLiteral("31122002"),  QStringLiteral("VIDA"),   QStringLiteral("NEMO-ABC1"),
                             QStringLiteral("PROV-1629"), QStringLiteral("CLP"),    QStringLiteral("401505"),
                             QStringLiteral("SI"),        QStringLiteral("EMPRESAXYZ")};
    return {titles.join(separator), sample.join(separator)};
}

}  // namespace circular1835
