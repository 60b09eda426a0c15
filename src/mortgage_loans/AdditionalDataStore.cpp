#include "mortgage_loans/AdditionalDataStore.h"

#include <array>

#include "core/db/Database.h"
#include "mortgage_loans/LoanTables.h"
#include "session/register/RegisterChecks.h"
#include "session/register/RowColumns.h"

namespace mortgage_loans {

namespace {

constexpr std::array kCustody{
    textColumn("Empresa", 10),     textColumn("Transaccion", 10),  textColumn("Folio_interno", 15),
    numberColumn("Item_omd"),      dateColumn("Fecha_Ingreso"),     dateColumn("Fecha_Retiro"),
    textColumn("Custodia", 10),    textColumn("Quien_Retira", 60), textColumn("Observacion", 60),
    textColumn("Notaria", 10)};

const char* const kAmounts[] = {"Renta_Liquida",   "Activos",       "Pasivos",           "Patrimonio",
                                "Mts_Construccion", "Mts_Terreno",  "Valor_Construccion", "Valor_Terreno",
                                "CRB",             "Folio",         "Folja"};

std::array<double*, 11> amountsOf(AdditionalData& d) {
    return {&d.rentaLiquida, &d.activos,      &d.pasivos,           &d.patrimonio, &d.mtsConstruccion, &d.mtsTerreno,
            &d.valorConstruccion, &d.valorTerreno, &d.crb, &d.folio,   &d.folja};
}

std::optional<QString> storedNotary(core::Database& db, const LoanKey& key) {
    core::Query q = db.query();
    q.prepare(QStringLiteral("SELECT Notaria FROM YQ_TRA_OMD_ADI_BRAIZ") + loanKeyWhere());
    bindLoanKey(q, key);
    q.exec();
    if (!q.next() || q.isNull(0)) return std::nullopt;
    return q.asString(0).trimmed();
}

QString custodyWhere() {
    return QStringLiteral(" WHERE Empresa = :Empresa AND Transaccion = :Transaccion AND Folio_interno = :Folio_Interno"
                          " AND Item_omd = :Item_Omd");
}

}  // namespace

void defineCustodyList(core::MemTable& list) {
    list.setName(QStringLiteral("T_Custodia"));
    session::reg::defineFields(list, kCustody);
}

std::optional<AdditionalData> readAdditionalData(const LoanKey& key) {
    core::Query q = programDb().query();
    q.prepare(QStringLiteral("SELECT * FROM YQ_TRA_OMD_ADI_BRAIZ") + loanKeyWhere());
    bindLoanKey(q, key);
    q.exec();
    if (!q.next()) return std::nullopt;
    AdditionalData d;
    if (!q.isNull(QStringLiteral("Edad"))) d.edad = q.asDouble(QStringLiteral("Edad"));
    d.profesion = q.asString(QStringLiteral("Profesion")).trimmed();
    d.actividad = q.asString(QStringLiteral("Actividad")).trimmed();
    d.estadoCivil = q.asString(QStringLiteral("Estado_Civil")).trimmed();
    d.codeudor = q.asString(QStringLiteral("Codeudor")).trimmed();
    const auto amounts = amountsOf(d);
    for (size_t i = 0; i < amounts.size(); ++i) *amounts[i] = q.asDouble(QString::fromLatin1(kAmounts[i]));
    d.fechaInscripcion = q.asDate(QStringLiteral("Fecha_Inscripcion"));
    d.fechaDominio = q.asDate(QStringLiteral("Fecha_Dominio"));
    return d;
}

void readCustody(const LoanKey& key, core::MemTable& list) {
    session::reg::FilteredSql statement;
    statement.sql = QStringLiteral("SELECT * FROM YQ_TRA_OMD_ADI_BRAIZ_CUSTODIA") + custodyWhere() +
                    QStringLiteral(" ORDER BY Fecha_Ingreso");
    statement.params = {{QStringLiteral(":Empresa"), key.empresa.trimmed()},
                        {QStringLiteral(":Transaccion"), key.transaccion.trimmed()},
                        {QStringLiteral(":Folio_Interno"), key.folio.trimmed()},
                        {QStringLiteral(":Item_Omd"), key.item}};
    session::reg::readRows(list, kCustody, statement);
}

void writeAdditionalData(core::Database& db, const LoanKey& written, const LoanKey& read, const AdditionalData& data,
                         const core::MemTable& custody) {
    std::optional<QString> notaria = storedNotary(db, written);
    if (!notaria) notaria = storedNotary(db, read);

    session::reg::refuseOnError(QStringLiteral("Tasación de Bienes Raíces"),
                                QStringLiteral("Error al Eliminar Registro de Tabla YQ_TRA_OMD_ADI_BRAIZ"), [&] {
                                    core::Query del = db.query();
                                    del.prepare(QStringLiteral("DELETE FROM YQ_TRA_OMD_ADI_BRAIZ") + loanKeyWhere());
                                    bindLoanKey(del, written);
                                    del.exec();
                                });
    QStringList columns{QStringLiteral("Empresa"), QStringLiteral("Transaccion"), QStringLiteral("Folio_Interno"),
                        QStringLiteral("Item_Omd"), QStringLiteral("Edad"), QStringLiteral("Profesion"),
                        QStringLiteral("Actividad"), QStringLiteral("Estado_Civil"), QStringLiteral("Codeudor")};
    for (const char* amount : kAmounts) columns << QString::fromLatin1(amount);
    columns << QStringLiteral("Fecha_Inscripcion") << QStringLiteral("Fecha_Dominio") << QStringLiteral("Notaria");
    core::Query ins = db.query();
    ins.prepare(session::reg::insertStatement(QStringLiteral("YQ_TRA_OMD_ADI_BRAIZ"), columns));
    bindLoanKey(ins, written);
    if (data.edad) ins.bind(QStringLiteral(":Edad"), *data.edad);
    else ins.bindNull(QStringLiteral(":Edad"), QMetaType::fromType<double>());
    ins.bind(QStringLiteral(":Profesion"), data.profesion.trimmed());
    ins.bind(QStringLiteral(":Actividad"), data.actividad.trimmed());
    ins.bind(QStringLiteral(":Estado_Civil"), data.estadoCivil.trimmed());
    ins.bind(QStringLiteral(":Codeudor"), data.codeudor.trimmed());
    AdditionalData values = data;
    const auto amounts = amountsOf(values);
    for (size_t i = 0; i < amounts.size(); ++i) ins.bind(u':' + QString::fromLatin1(kAmounts[i]), *amounts[i]);
    for (const auto& [name, date] : {std::pair{QStringLiteral(":Fecha_Inscripcion"), data.fechaInscripcion},
                                     std::pair{QStringLiteral(":Fecha_Dominio"), data.fechaDominio}}) {
        if (date == core::kNullDate) ins.bindNull(name, QMetaType::fromType<QDate>());
        else ins.bindDate(name, date);
    }
    if (notaria) ins.bind(QStringLiteral(":Notaria"), *notaria);
    else ins.bindNull(QStringLiteral(":Notaria"));
    ins.exec();

    core::Query del = db.query();
    del.prepare(QStringLiteral("DELETE FROM YQ_TRA_OMD_ADI_BRAIZ_CUSTODIA") + custodyWhere());
    bindLoanKey(del, written);
    del.exec();
    core::Query row = db.query();
    row.prepare(session::reg::insertStatement(QStringLiteral("YQ_TRA_OMD_ADI_BRAIZ_CUSTODIA"),
                                              session::reg::columnNames(kCustody)));
    for (int r = 0; r < custody.rowCount(); ++r) {
        session::reg::bindColumns(row, custody, r, kCustody);
        row.bind(QStringLiteral(":Empresa"), written.empresa.trimmed());
        row.bind(QStringLiteral(":Transaccion"), written.transaccion.trimmed());
        row.bind(QStringLiteral(":Folio_interno"), written.folio.trimmed());
        row.bind(QStringLiteral(":Item_omd"), written.item);
        row.exec();
    }
}

TDateTime proposedEntryDate(const core::MemTable& custody) {
    if (custody.rowCount() == 0) return core::kNullDate;
    const core::ConstFieldRef retiro = custody.at(custody.rowCount() - 1, QStringLiteral("Fecha_Retiro"));
    return retiro.isNull() ? core::kNullDate : retiro.asDate() + 1;
}

bool addCustodyPeriod(core::MemTable& custody, const LoanKey& key, const CustodyPeriod& period) {
    int open = -1;
    for (int r = 0; r < custody.rowCount(); ++r) {
        const bool sameLoan = custody.at(r, QStringLiteral("Folio_interno")).asString().trimmed() == key.folio.trimmed() &&
                              custody.at(r, QStringLiteral("Item_omd")).asFloat() == key.item;
        if (!sameLoan) continue;
        if (custody.at(r, QStringLiteral("Fecha_Ingreso")).asDate() == period.ingreso) return false;
        if (custody.at(r, QStringLiteral("Fecha_Retiro")).isNull()) open = r;
    }
    if (open >= 0) {
        custody.setRecNo(open + 1);
        custody.edit();
        custody.field(QStringLiteral("Fecha_Retiro")).setAsDate(period.ingreso - 1);
        custody.post();
    }
    custody.last();
    custody.append();
    custody.field(QStringLiteral("Empresa")).setAsString(key.empresa.trimmed());
    custody.field(QStringLiteral("Transaccion")).setAsString(key.transaccion.trimmed());
    custody.field(QStringLiteral("Folio_interno")).setAsString(key.folio.trimmed());
    custody.field(QStringLiteral("Item_omd")).setAsFloat(key.item);
    custody.field(QStringLiteral("Fecha_Ingreso")).setAsDate(period.ingreso);
    if (period.retiro != core::kNullDate) custody.field(QStringLiteral("Fecha_Retiro")).setAsDate(period.retiro);
    custody.field(QStringLiteral("Custodia")).setAsString(period.custodia.trimmed());
    custody.field(QStringLiteral("Quien_Retira")).setAsString(period.quienRetira.trimmed());
    custody.field(QStringLiteral("Observacion")).setAsString(period.observacion.trimmed());
    custody.field(QStringLiteral("Notaria")).setAsString(period.notaria.trimmed());
    custody.post();
    return true;
}

}  // namespace mortgage_loans
