// unity-build: separate (its file-local names repeat those of a file beside it)
#include "mortgage_loans/LoanStore.h"

#include <array>

#include "core/db/Database.h"
#include "core/db/Dialect.h"
#include "investments/comun/EquivalenceRoutines.h"
#include "mortgage_loans/LoanTables.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "session/register/RegisterChecks.h"
#include "session/register/RowColumns.h"

namespace mortgage_loans {

namespace {

constexpr auto text = textColumn;
constexpr auto number = numberColumn;
constexpr auto date = dateColumn;

// The stored columns but the deed's serial, which the window keeps as Corr_Anual.
constexpr std::array kLoan{
    text("Empresa", 10),         text("Transaccion", 10),    text("Folio_Interno", 15), number("Item_Omd"),
    text("Nombre_Deudor", 60),   text("Credencial", 20),     text("Ub_Geografica", 10), text("Direccion", 60),
    text("Tipo_Vivienda", 10),   text("Rol_Inscripcion", 10), text("Codigo_Externo", 20), text("Tipo_Credito", 3),
    text("Tipo_Deudor", 1),      text("Finalidad", 1),       date("Fecha_Escritura"),   text("Administradora", 10),
    text("Endoso", 2),           text("Grupo_Empresarial", 10)};
constexpr std::array kSerial{number("Corr_Anual")};

const QString kDatBraiz = QStringLiteral("YQ_TRA_OMD_DAT_BRAIZ");
const QString kClasifObj = QStringLiteral("YQ_SYS_CLASIF_OBJ");
const QString kDbTitle = QStringLiteral("ERROR de BASE de DATOS");
const QString kInstConta = QStringLiteral("INST-CONTA");

QString empresa() { return DM_Variables_Menu().sEmpresa_Usuario; }

LoanKey keyOf(const core::MemTable& record) {
    return {record.asString(QStringLiteral("Empresa")).trimmed(), record.asString(QStringLiteral("Transaccion")).trimmed(),
            record.asString(QStringLiteral("Folio_Interno")).trimmed(), record.asFloat(QStringLiteral("Item_Omd"))};
}

// The ticker of the user's company's purchase item; empty when there is none.
QString ticker(core::Database& db, const LoanKey& key) {
    core::Query q = db.query();
    q.prepare(QStringLiteral("SELECT Nemotecnico FROM YQ_TRA_OMD_DET_RF") + loanKeyWhere());
    bindLoanKey(q, {empresa(), key.transaccion, key.folio, key.item});
    q.exec();
    return q.next() ? q.asString(0).trimmed() : QString();
}

QString trimmedRight(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == u' ') --end;
    return text.left(end);
}

// The first node of the classification whose description's first length characters are the code,
// trailing blanks aside as the databases compare text; 0 when none. Compared here, so that no
// dialect's substring is needed.
double nodeStartingWith(core::Database& db, const QString& classification, const QString& code, int length) {
    core::Query q = db.query();
    q.prepare(QStringLiteral("SELECT Nodo, Descripcion_Nodo FROM YQ_SYS_EST_CLA WHERE Codigo_Objeto = :c ORDER BY Nodo"));
    q.bind(QStringLiteral(":c"), classification);
    q.exec();
    while (q.next()) {
        if (trimmedRight(q.asString(1).left(length)) == trimmedRight(code.left(length))) return q.asDouble(0);
    }
    return 0;
}

void deleteClassification(core::Database& db, const QString& elemento, const QString& classification,
                          std::optional<double> nodo) {
    core::Query q = db.query();
    q.prepare(QStringLiteral("DELETE FROM YQ_SYS_CLASIF_OBJ WHERE Objeto = 'NEMOTECNIC' AND Elemento = :e"
                             " AND Codigo_Clasif = :c") +
              (nodo ? QStringLiteral(" AND Nodo = :n") : QString()));
    q.bind(QStringLiteral(":e"), elemento);
    q.bind(QStringLiteral(":c"), classification);
    if (nodo) q.bind(QStringLiteral(":n"), *nodo);
    q.exec();
}

void insertClassification(core::Database& db, const QString& elemento, const QString& classification, double nodo) {
    core::Query q = db.query();
    q.prepare(QStringLiteral("INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo)"
                             " VALUES ('X', 'NEMOTECNIC', :e, :c, :n)"));
    q.bind(QStringLiteral(":e"), elemento);
    q.bind(QStringLiteral(":c"), classification);
    q.bind(QStringLiteral(":n"), nodo);
    q.exec();
}

// The ticker under the node of classification whose description starts with the loan's code (or its
// credit-type equivalence) over length characters.
void asigna_clasificacion(core::Database& db, const LoanKey& key, const QString& classification, const QString& code,
                          bool equivalence, int length) {
    const QString elemento = ticker(db, key);
    QString codigo = code;
    if (equivalence) {
        core::Query q = db.query();
        q.prepare(QStringLiteral("SELECT Codigo_Equiv FROM YQ_SYS_EQUIVALEN WHERE Codigo_Proceso = 'SVS-1835'"
                                 " AND Codigo_Objeto = 'FIN1' AND Codigo_Sistema = :s"));
        q.bind(QStringLiteral(":s"), code);
        q.exec();
        codigo = q.next() ? q.asString(0).trimmed() : QString();
    }
    const double nodo = nodeStartingWith(db, classification, codigo, length);
    deleteClassification(db, elemento, classification, std::nullopt);
    insertClassification(db, elemento, classification, nodo);
}

// The ticker's commercial mark. A ticker holds one node per classification, so the mark replaces
// whatever node of "INST-CONTA" it had: keyed on the node alone, the insert would meet the old row.
void asigna_clasificacion_MAESTROMH(core::Database& db, const LoanKey& key, const QString& valor) {
    const QString elemento = ticker(db, key);
    const double nodo = Busca_Nodo_MaestroMH(kInstConta, valor);
    session::reg::refuseOnError(kDbTitle, QStringLiteral("Error al Borrar Registro de Tabla ") + kClasifObj,
                                [&] { deleteClassification(db, elemento, kInstConta, std::nullopt); });
    session::reg::refuseOnError(kDbTitle, QStringLiteral("Error al Insertar Registro de Tabla ") + kClasifObj,
                                [&] { insertClassification(db, elemento, kInstConta, nodo); });
}

void elimina_clasificacion_MAESTROMH(core::Database& db, const LoanKey& key, const QString& valor) {
    const QString elemento = ticker(db, key);
    const double nodo = Busca_Nodo_MaestroMH(kInstConta, valor);
    session::reg::refuseOnError(kDbTitle, QStringLiteral("Error al Borrar Registro de Tabla ") + kClasifObj,
                                [&] { deleteClassification(db, elemento, kInstConta, nodo); });
}

std::optional<QString> processParameter(const char* proceso, const char* parametro) {
    QString valor;
    if (!DM_Comun().Busca_param_proceso(QString::fromLatin1(proceso), QString::fromLatin1(parametro), valor))
        return std::nullopt;
    return valor.trimmed();
}

}  // namespace

void defineLoanRecord(core::MemTable& record) {
    record.setName(QStringLiteral("T_Bien_Raiz"));
    session::reg::defineFields(record, kLoan);
    session::reg::defineFields(record, kSerial);
}

bool readLoan(const LoanKey& key, core::MemTable& record) {
    record.clear();
    core::Query q = programDb().query();
    q.prepare(QStringLiteral("SELECT a.*, a.Correlativo_Anual AS Corr_Anual FROM YQ_TRA_OMD_DAT_BRAIZ a") +
              loanKeyWhere());
    bindLoanKey(q, key);
    q.exec();
    if (!q.next()) return false;
    record.append();
    session::reg::readColumns(q, record, kLoan);
    session::reg::readColumns(q, record, kSerial);
    record.post();
    return true;
}

std::optional<PurchaseItem> purchaseItem(const QString& folio, double item) {
    core::Query q = programDb().query();
    q.prepare(QStringLiteral(
        "SELECT d.Instrumento, d.Transaccion FROM YQ_TRA_OMD_DET_RF d WHERE d.Folio_Interno = :folio AND d.Item_Omd = :item"
        " AND EXISTS (SELECT 1 FROM YQ_SYS_TRAN_IMPLIC c WHERE c.Codigo_Transaccion = d.Transaccion"
        "             AND c.Implicancia = 'COMPRA')"
        " AND NOT EXISTS (SELECT 1 FROM YQ_SYS_TRAN_IMPLIC p WHERE p.Codigo_Transaccion = d.Transaccion"
        "                 AND p.Implicancia = 'PACTO')"
        " ORDER BY d.Empresa, d.Transaccion"));
    q.bind(QStringLiteral(":folio"), folio.trimmed());
    q.bind(QStringLiteral(":item"), item);
    q.exec();
    if (!q.next()) return std::nullopt;
    return PurchaseItem{q.asString(0).trimmed(), q.asString(1).trimmed()};
}

QString supervisorInstrument(const QString& instrumento) {
    QString equivalencia;
    EquivalenceRoutines().Busca_Equivalencia(QStringLiteral("SUPER"), QStringLiteral("INSTRUM"), instrumento,
                                              core::DateOf(DM_Comun().fecha_hora_Servidor()), equivalencia);
    return equivalencia.trimmed();
}

ClassificationSwitches classificationSwitches() {
    return {processParameter("LIMITES", "TIPODEUDOR"), processParameter("LIMITES", "TIPOCREDMH"),
            processParameter("MAESTROMH", "INST-CONTA")};
}

void classifyLoan(core::Database& db, const LoanKey& key, const ClassificationSwitches& switches,
                  const QString& tipoDeudor, const QString& tipoCredito) {
    if (switches.tipoDeudor) asigna_clasificacion(db, key, *switches.tipoDeudor, tipoDeudor, false, 1);
    if (switches.tipoCredito) asigna_clasificacion(db, key, *switches.tipoCredito, tipoCredito, true, 2);
}

void writeLoan(core::Database& db, const core::MemTable& record, const ClassificationSwitches& switches,
               bool commercial) {
    const LoanKey key = keyOf(record);
    const LoanKey written{empresa(), key.transaccion, key.folio, key.item};
    session::reg::refuseOnError(kDbTitle, QStringLiteral("Error al Borrar Registro de Tabla ") + kDatBraiz, [&] {
        core::Query del = db.query();
        del.prepare(QStringLiteral("DELETE FROM YQ_TRA_OMD_DAT_BRAIZ") + loanKeyWhere());
        bindLoanKey(del, written);
        del.exec();
    });
    classifyLoan(db, key, switches, record.asString(QStringLiteral("Tipo_Deudor")).trimmed(),
                 record.asString(QStringLiteral("Tipo_Credito")).trimmed());
    session::reg::refuseOnError(QStringLiteral("ERROR AL GRABAR"),
                                QStringLiteral("Error al Insertar Registro en Tabla ") + kDatBraiz, [&] {
                                    core::Query ins = db.query();
                                    ins.prepare(session::reg::insertStatement(
                                        kDatBraiz, session::reg::columnNames(kLoan) << QStringLiteral("Correlativo_Anual")));
                                    session::reg::bindColumns(ins, record, 0, kLoan);
                                    ins.bind(QStringLiteral(":Empresa"), empresa());
                                    ins.bind(QStringLiteral(":Correlativo_Anual"),
                                             record.asFloat(QStringLiteral("Corr_Anual")));
                                    // No deed date is kept as the null date.
                                    if (record.isNull(QStringLiteral("Fecha_Escritura")))
                                        ins.bindDate(QStringLiteral(":Fecha_Escritura"), core::kNullDate);
                                    ins.exec();
                                });
    if (switches.instConta) {
        if (commercial) asigna_clasificacion_MAESTROMH(db, key, *switches.instConta);
        else elimina_clasificacion_MAESTROMH(db, key, *switches.instConta);
    }
}

void deleteLoan(core::Database& db, const LoanKey& key) {
    for (const QString& table : {kDatBraiz, QStringLiteral("YQ_TRA_OMD_TAS_BRAIZ")}) {
        session::reg::refuseOnError(kDbTitle, QStringLiteral("Error al Borrar Registro de Tabla ") + table, [&] {
            core::Query q = db.query();
            q.prepare(QStringLiteral("DELETE FROM ") + table + loanKeyWhere());
            bindLoanKey(q, key);
            q.exec();
        });
    }
}

bool Es_Nemotecnico_Comercial(const QString& empresa, const QString& transaccion, const QString& valor, double item,
                              const QString& folio) {
    core::Database& db = programDb();
    core::Query q = db.query();
    q.prepare(QStringLiteral("SELECT Nemotecnico FROM YQ_TRA_OMD_DET_RF") + loanKeyWhere());
    bindLoanKey(q, {empresa, transaccion, folio, item});
    q.exec();
    if (!q.next()) return false;
    const QString elemento = q.asString(0).trimmed();
    q.finish();
    core::Query c = db.query();
    c.prepare(QStringLiteral("SELECT COUNT(*) FROM YQ_SYS_CLASIF_OBJ WHERE Codigo_Clasif = :c AND Objeto = 'NEMOTECNIC'"
                             " AND Elemento = :e AND Nodo = :n"));
    c.bind(QStringLiteral(":c"), kInstConta);
    c.bind(QStringLiteral(":e"), elemento);
    c.bind(QStringLiteral(":n"), Busca_Nodo_MaestroMH(kInstConta, valor));
    c.exec();
    return c.next() && c.asInt(0) > 0;
}

double Busca_Nodo_MaestroMH(const QString& codigo, const QString& valor) {
    return nodeStartingWith(programDb(), codigo, valor, 30);
}

session::SearchQuery loanSearch() {
    const core::Dialect& dialect = programDb().dialect();
    session::SearchQuery search;
    search.caption = QStringLiteral("Busca Datos Mutuos Hipotecarios");
    search.sql = QStringLiteral(
                     "SELECT %1 AS \"Folio Item OMD\", a.Folio_Interno AS \"Folio OMD\", a.Item_Omd AS \"Item Omd\","
                     " a.Empresa, a.Transaccion, d.Nemotecnico AS \"Nemotécnico\", a.Credencial,"
                     " a.Codigo_Externo AS \"Codigo Externo\", a.Nombre_Deudor AS \"Nombre Deudor\""
                     " FROM YQ_TRA_OMD_DAT_BRAIZ a, YQ_TRA_OMD_DET_RF d WHERE d.Empresa = a.Empresa"
                     " AND d.Transaccion = a.Transaccion AND d.Folio_Interno = a.Folio_Interno AND d.Item_Omd = a.Item_Omd"
                     " ORDER BY a.Empresa, a.Folio_Interno, a.Item_Omd")
                     .arg(dialect.concat({QStringLiteral("a.Folio_Interno"), QStringLiteral("'-'"),
                                          QStringLiteral("CAST(CAST(a.Item_Omd AS INTEGER) AS VARCHAR(20))")}));
    return search;
}

}  // namespace mortgage_loans
