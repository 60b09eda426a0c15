#include "mortgage_loans/CreditStore.h"

#include <array>

#include "core/db/Database.h"
#include "mortgage_loans/LoanTables.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"
#include "session/register/RowColumns.h"

namespace mortgage_loans {

namespace {

constexpr auto text = textColumn;
constexpr auto number = numberColumn;

constexpr std::array kCredit{text("ID_Credito", 30),      text("Descripcion", 60), text("Codigo_Identidad", 10),
                             text("Moneda_Prestamo", 15), number("Monto_Prestamo"), text("Lider", 10)};

constexpr std::array kSyndicated{
    text("Empresa", 10),       text("Transaccion", 10),    text("Folio_Interno", 15), number("Item_Omd"),
    text("Nombre_Deudor", 60), text("Credencial", 20),     number("Porc_Participacion"), number("Monto_Prestamo"),
    text("Moneda", 15),        text("Lider", 10),          text("Clasificacion_bco_lider", 1)};
constexpr std::array kIdentifier{text("ID_Credito", 30)};

const QString kCresin = QStringLiteral("YQ_TRA_OMD_DAT_CRESIN");
const QString kDbTitle = QStringLiteral("ERROR de BASE de DATOS");

void deleteCreditRow(core::Database& db, const QString& idCredito) {
    core::Query q = db.query();
    q.prepare(QStringLiteral("DELETE FROM YQ_FIN_CREDITOS WHERE ID_Credito = :ID_Credito "));
    q.bind(QStringLiteral(":ID_Credito"), idCredito.trimmed());
    q.exec();
}

void deleteSyndicatedRow(core::Database& db, const LoanKey& key) {
    session::reg::refuseOnError(kDbTitle, QStringLiteral("Error al Borrar Registro de Tabla ") + kCresin, [&] {
        core::Query q = db.query();
        q.prepare(QStringLiteral("DELETE FROM YQ_TRA_OMD_DAT_CRESIN") + loanKeyWhere());
        bindLoanKey(q, key);
        q.exec();
    });
}

}  // namespace

void defineCreditRecord(core::MemTable& record) {
    record.setName(QStringLiteral("T_TmpIDCredito"));
    session::reg::defineFields(record, kCredit);
}

bool readCredit(const QString& idCredito, core::MemTable& record) {
    record.clear();
    core::Query q = programDb().query();
    q.prepare(QStringLiteral("SELECT * FROM YQ_FIN_CREDITOS WHERE ID_Credito = :id"));
    q.bind(QStringLiteral(":id"), idCredito.trimmed());
    q.exec();
    if (!q.next()) return false;
    record.append();
    session::reg::readColumns(q, record, kCredit);
    record.post();
    return true;
}

void writeCredit(core::Database& db, const core::MemTable& record, const QString& title) {
    const QString id = record.asString(QStringLiteral("ID_Credito")).trimmed();
    session::reg::refuseOnError(title, QStringLiteral("Error al Borrar Registro de Tabla YQ_FIN_CREDITOS"),
                                [&] { deleteCreditRow(db, id); });
    session::reg::refuseOnError(title, QStringLiteral("Error al Insertar Registro en Tabla YQ_FIN_CREDITOS"), [&] {
        core::Query q = db.query();
        q.prepare(session::reg::insertStatement(QStringLiteral("YQ_FIN_CREDITOS"), session::reg::columnNames(kCredit)));
        session::reg::bindColumns(q, record, 0, kCredit);
        q.exec();
    });
}

void deleteCredit(core::Database& db, const QString& idCredito, const QString& title) {
    session::reg::refuseOnError(title, QStringLiteral("Error al Borrar Registro de Tabla YQ_FIN_CREDITOS"),
                                [&] { deleteCreditRow(db, idCredito); });
}

session::SearchQuery creditSearch() {
    session::SearchQuery search;
    search.caption = QStringLiteral("Busqueda de Grupos de Análisis");
    search.sql = QStringLiteral("SELECT ID_Credito AS \"ID Credito\", Descripcion AS \"Descripción\" FROM YQ_FIN_CREDITOS"
                                " ORDER BY ID_Credito");
    return search;
}

int creditCount() { return programDb().scalar(QStringLiteral("SELECT COUNT(*) as Nro FROM YQ_FIN_CREDITOS")).toInt(); }

QStringList creditIds() {
    return session::reg::readCodes(QStringLiteral("SELECT ID_Credito FROM YQ_FIN_CREDITOS ORDER BY ID_Credito"));
}

std::optional<CreditTerms> creditTerms(const QString& idCredito) {
    core::Query q = programDb().query();
    q.prepare(QStringLiteral("SELECT i.Razon_Social_Pat, i.Credencial, c.Monto_Prestamo, c.Moneda_Prestamo, c.Lider"
                             " FROM YQ_FIN_CREDITOS c, YQ_SYS_IDENTIDAD i WHERE i.Codigo_Identidad = c.Codigo_Identidad"
                             " AND c.ID_Credito = :id"));
    q.bind(QStringLiteral(":id"), idCredito.trimmed());
    q.exec();
    if (!q.next()) return std::nullopt;
    return CreditTerms{q.asString(0).trimmed(), q.asString(1).trimmed(), q.asString(3).trimmed(),
                       q.asString(4).trimmed(), q.asDouble(2)};
}

void defineSyndicatedRecord(core::MemTable& record, bool withIdentifier) {
    record.setName(QStringLiteral("T_Credito_Sindicado"));
    session::reg::defineFields(record, kSyndicated);
    if (withIdentifier) session::reg::defineFields(record, kIdentifier);
}

bool readSyndicated(const LoanKey& key, core::MemTable& record) {
    record.clear();
    core::Query q = programDb().query();
    q.prepare(QStringLiteral("SELECT * FROM YQ_TRA_OMD_DAT_CRESIN") + loanKeyWhere());
    bindLoanKey(q, key);
    q.exec();
    if (!q.next()) return false;
    record.append();
    session::reg::readColumns(q, record, kSyndicated);
    if (record.fieldIndex(QStringLiteral("ID_Credito")) >= 0) session::reg::readColumns(q, record, kIdentifier);
    record.post();
    return true;
}

void writeSyndicated(core::Database& db, const core::MemTable& record, bool withIdentifier) {
    const QString empresa = DM_Variables_Menu().sEmpresa_Usuario;
    deleteSyndicatedRow(db, {empresa, record.asString(QStringLiteral("Transaccion")),
                             record.asString(QStringLiteral("Folio_Interno")), record.asFloat(QStringLiteral("Item_Omd"))});
    QStringList columns = session::reg::columnNames(kSyndicated);
    if (withIdentifier) columns += session::reg::columnNames(kIdentifier);
    const QString table = withIdentifier ? kCresin + QLatin1Char('Z') : kCresin;  // the newer form's own wording
    session::reg::refuseOnError(QStringLiteral("ERROR AL GRABAR"), QStringLiteral("Error al Insertar Registro en Tabla ") + table,
                                [&] {
                                    core::Query q = db.query();
                                    q.prepare(session::reg::insertStatement(kCresin, columns));
                                    session::reg::bindColumns(q, record, 0, kSyndicated);
                                    if (withIdentifier) session::reg::bindColumns(q, record, 0, kIdentifier);
                                    q.bind(QStringLiteral(":Empresa"), empresa);
                                    q.exec();
                                });
}

void deleteSyndicated(core::Database& db, const LoanKey& key) { deleteSyndicatedRow(db, key); }

session::SearchQuery syndicatedSearch() {
    session::SearchQuery search;
    search.caption = QStringLiteral("Busca Datos Créditos Sindicados");
    search.sql = QStringLiteral(
        "SELECT a.Empresa, a.Transaccion, a.Folio_Interno AS \"Folio OMD\", a.Item_Omd AS \"Item Omd\","
        " d.Nemotecnico AS \"Nemotécnico\", a.Credencial, a.Nombre_Deudor AS \"Nombre Deudor\""
        " FROM YQ_TRA_OMD_DAT_CRESIN a, YQ_TRA_OMD_DET_RF d WHERE d.Empresa = a.Empresa AND d.Transaccion = a.Transaccion"
        " AND d.Folio_Interno = a.Folio_Interno AND d.Item_Omd = a.Item_Omd ORDER BY a.Empresa, a.Folio_Interno, a.Item_Omd");
    return search;
}

}  // namespace mortgage_loans
