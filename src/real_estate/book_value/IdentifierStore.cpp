// unity-build: separate (its file-local names repeat those of a file beside it)
#include "real_estate/book_value/IdentifierStore.h"

#include <array>

#include "core/db/Database.h"
#include "session/dmBaseDatos.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"
#include "session/register/RowColumns.h"

namespace real_estate {

namespace {

using session::reg::Column;

constexpr Column text(const char* name, int size) { return {name, core::FieldType::String, size}; }
constexpr Column number(const char* name) { return {name, core::FieldType::Float}; }
constexpr Column date(const char* name) { return {name, core::FieldType::Date}; }

constexpr std::array kIdentifier{text("IDENTIFICADOR", 30), text("DESCRIPCION", 60),  text("ROL_AGRUPA", 11),
                                 text("TIPO", 10),          date("FECHA_COMPRA"),     text("MONEDA_VALOR", 15),
                                 number("VALOR_COMPRA"),    number("VIDA_UTIL_ASIGNADA"), date("FECHA_BAJA")};
// The columns every save writes; the drop date joins them only when set.
constexpr std::span<const Column> kWritten{kIdentifier.data(), kIdentifier.size() - 1};

core::Database& db() { return dmBaseDatos().Conexion_BaseDatos; }

void deleteRow(core::Database& database, const QString& identificador) {
    core::Query q = database.query();
    q.prepare(QStringLiteral("DELETE FROM YQ_BRAIZ WHERE IDENTIFICADOR = :id"));
    q.bind(QStringLiteral(":id"), identificador.trimmed());
    q.exec();
}

}  // namespace

void defineIdentifierRecord(core::MemTable& record) {
    record.setName(QStringLiteral("T_TmpDetalleRol"));
    session::reg::defineFields(record, kIdentifier);
}

bool readIdentifier(const QString& identificador, core::MemTable& record) {
    record.clear();
    core::Query q = db().query();
    q.prepare(QStringLiteral("SELECT * FROM YQ_BRAIZ WHERE IDENTIFICADOR = :id"));
    q.bind(QStringLiteral(":id"), identificador.trimmed());
    q.exec();
    if (!q.next()) return false;
    record.append();
    session::reg::readColumns(q, record, kIdentifier);
    record.post();
    return true;
}

bool identifierExists(const QString& identificador) {
    core::Query q = db().query();
    q.prepare(QStringLiteral("SELECT 1 FROM YQ_BRAIZ WHERE IDENTIFICADOR = :id"));
    q.bind(QStringLiteral(":id"), identificador.trimmed());
    q.exec();
    return q.next();
}

void writeIdentifier(core::Database& database, const core::MemTable& record, const QString& title) {
    const int row = record.currentRow();
    const QString id = record.asString(QStringLiteral("IDENTIFICADOR")).trimmed();
    session::reg::refuseOnError(title, QStringLiteral("Error al Borrar Registro de Tabla YQ_BRAIZ"),
                                [&] { deleteRow(database, id); });
    const core::ConstFieldRef baja = record.at(row, QStringLiteral("FECHA_BAJA"));
    const bool dropped = !baja.isNull() && baja.asDate() != core::kNullDate;
    session::reg::refuseOnError(title, QStringLiteral("Error al Insertar Registro en Tabla YQ_BRAIZ"), [&] {
        QStringList names = session::reg::columnNames(kWritten);
        if (dropped) names << QStringLiteral("FECHA_BAJA");
        core::Query q = database.query();
        q.prepare(session::reg::insertStatement(QStringLiteral("YQ_BRAIZ"), names));
        session::reg::bindColumns(q, record, row, kWritten);
        if (dropped) q.bindDate(QStringLiteral(":FECHA_BAJA"), baja.asDate());
        q.exec();
    });
}

void deleteIdentifier(core::Database& database, const QString& identificador, const QString& title) {
    session::reg::refuseOnError(title, QStringLiteral("Error al Borrar Registro de Tabla YQ_BRAIZ"),
                                [&] { deleteRow(database, identificador); });
}

session::SearchQuery identifierSearch() {
    session::SearchQuery search;
    search.caption = QStringLiteral("Busqueda de Grupos de Análisis");
    search.sql = QStringLiteral(
        "SELECT IDENTIFICADOR AS Identificador, DESCRIPCION AS \"Descripción\", ROL_AGRUPA AS \"Rol Agrupacion\","
        " TIPO AS \"Tipo Bien Raiz\", FECHA_COMPRA AS \"Fecha Compra\", MONEDA_VALOR AS Moneda,"
        " FECHA_BAJA AS \"Fecha Baja\" FROM YQ_BRAIZ ORDER BY IDENTIFICADOR");
    search.dateColumns = {QStringLiteral("Fecha Compra"), QStringLiteral("Fecha Baja")};
    return search;
}

QStringList groupingRols(const QString& empresa) {
    return session::reg::readCodes(
        QStringLiteral("SELECT Rol FROM YQ_SUP_BRAIZ WHERE Empresa = :e1"
                       " AND (Folio_Interno IS NULL OR TRIM(Folio_Interno) = '' OR TRIM(Folio_Interno) IS NULL)"
                       " UNION SELECT b.Rol FROM YQ_SUP_BRAIZ b, YQ_TRA_OMD_DET_RF d"
                       " WHERE b.Empresa = :e2 AND d.Folio_Interno = b.Folio_Interno AND d.Transaccion = b.Transaccion"
                       " AND d.Item_Omd = b.Item_Omd AND d.Empresa = b.Empresa ORDER BY 1"),
        {{QStringLiteral(":e1"), empresa}, {QStringLiteral(":e2"), empresa}});
}

bool rolPurchase(const QString& empresa, const QString& rol, TDateTime& fechaCompra, double& vidaUtil) {
    core::Query q = db().query();
    q.prepare(QStringLiteral("SELECT Fecha_de_Compra, Plazo_Vida_Util FROM YQ_SUP_BRAIZ WHERE Empresa = :e AND Rol = :r"
                             " ORDER BY Fecha_Desde DESC"));
    q.bind(QStringLiteral(":e"), empresa);
    q.bind(QStringLiteral(":r"), rol.trimmed());
    q.exec();
    if (!q.next()) return false;
    fechaCompra = q.asDate(0);
    vidaUtil = q.asDouble(1);
    return true;
}

}  // namespace real_estate
