#include "circular1835/b1/registers/SpreadRegister.h"

#include "circular1835/b1/registers/FundClassRegister.h"
#include "core/Strings.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "reports/export/TemplateFile.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"

namespace circular1835 {

namespace {

const QString kDelete = QStringLiteral(
    "DELETE FROM YQ_SUP_1658_SPREAD WHERE Empresa = :e AND Transaccion = :t AND Folio_Interno = :f AND Item_Omd = :i");
// A loaded record replaces every row of its holding, whatever transaction an earlier save gave it.
const QString kDeleteHolding = QStringLiteral(
    "DELETE FROM YQ_SUP_1658_SPREAD WHERE Empresa = :e AND Folio_Interno = :f AND Item_Omd = :i");
const QString kInsert = QStringLiteral(
    "INSERT INTO YQ_SUP_1658_SPREAD (Empresa, Transaccion, Folio_Interno, Item_Omd, Spread) VALUES (:e, :t, :f, :i, :s)");

core::Params keyParams(const Spread& key) {
    return {{QStringLiteral(":e"), key.empresa},
            {QStringLiteral(":t"), key.transaccion},
            {QStringLiteral(":f"), key.folio},
            {QStringLiteral(":i"), key.item}};
}

core::Params rowParams(const Spread& row) {
    core::Params params = keyParams(row);
    params.append({QStringLiteral(":s"), row.spread});
    return params;
}

// The transaction a loaded spread is kept under: the holding's purchase, as the maintainer saves it;
// else the one its stored spread already has; else "C".
QString holdingTransaction(core::Database& db, const Spread& row) {
    if (const std::optional<QString> purchase = purchaseTransaction(row.empresa, row.folio, row.item)) {
        return *purchase;
    }
    const QVariant stored = db.scalar(QStringLiteral("SELECT MIN(Transaccion) FROM YQ_SUP_1658_SPREAD"
                                                     " WHERE Empresa = :e AND Folio_Interno = :f AND Item_Omd = :i"),
                                      {{QStringLiteral(":e"), row.empresa},
                                       {QStringLiteral(":f"), row.folio},
                                       {QStringLiteral(":i"), row.item}});
    return stored.isNull() || stored.toString().trimmed().isEmpty() ? row.transaccion : stored.toString().trimmed();
}

std::optional<double> regionalNumber(const QString& text) {
    double value = 0;
    if (!reports::fileAmount(text, value)) return std::nullopt;
    return value;
}

}  // namespace

QList<Spread> allSpreads() {
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(QStringLiteral("SELECT Empresa, Transaccion, Folio_Interno, Item_Omd, Spread FROM YQ_SUP_1658_SPREAD"
                             " ORDER BY Folio_Interno, Item_Omd, Empresa, Transaccion"));
    q.exec();
    QList<Spread> rows;
    while (q.next())
        rows.append({q.asString(0).trimmed(), q.asString(1).trimmed(), q.asString(2).trimmed(), q.asDouble(3),
                     q.asDouble(4)});
    return rows;
}

void deleteSpread(core::Database& db, const Spread& key) { db.execute(kDelete, keyParams(key)); }

void insertSpread(core::Database& db, const Spread& row) { db.execute(kInsert, rowParams(row)); }

SpreadRecord checkSpreadRecord(const QString& line, const QString& empresaUsuario) {
    StringArray200 fields;
    DM_Comun().Separa_Campos_String(QLatin1Char(';'), QLatin1Char('"'), line, fields);
    const QString empresa = fields[0].trimmed();
    DM_Variables_Menu().sEmpresa = empresa;
    if (empresa != empresaUsuario.trimmed())
        return {std::nullopt, 1,
                QStringLiteral("Campo Empresa ") + empresa +
                    QStringLiteral(" No Existe o diferente a Empresa de usuario") + empresaUsuario};
    const std::optional<double> folio = regionalNumber(fields[2]);
    if (!folio) return {std::nullopt, 3, QStringLiteral("Campo Folio Interno no es válido")};
    const std::optional<double> item = regionalNumber(fields[3]);
    if (!item) return {std::nullopt, 4, QStringLiteral("Campo Item omd no es válido")};
    const std::optional<double> spread = regionalNumber(fields[4]);
    if (!spread) return {std::nullopt, 5, QStringLiteral("Campo Spread no es válido")};
    return {Spread{empresa, QStringLiteral("C"), core::FormatGeneral(*folio, u'.'), *item, *spread}, 0, {}};
}

QString loadSpreadLine(core::Database& db, int number, const QString& line, const QString& empresaUsuario) {
    const SpreadRecord record = checkSpreadRecord(line, empresaUsuario);
    if (!record.row)
        return QStringLiteral("Error ") + QString::number(record.step) + QStringLiteral(" al procesar registro Nº ") +
               QString::number(number) + QStringLiteral(" : ") + record.message;
    Spread row = *record.row;
    row.transaccion = holdingTransaction(db, row);
    db.execute(kDeleteHolding, {{QStringLiteral(":e"), row.empresa},
                                {QStringLiteral(":f"), row.folio},
                                {QStringLiteral(":i"), row.item}});
    insertSpread(db, row);
    return {};
}

QStringList spreadTemplateLines(const QString& separator) {
    const QString s = separator;
    return {QStringLiteral("MANTENEDOR DE SPREAD"),
            QStringLiteral("EMPRESA") + s + QStringLiteral("TRANSACCION") + s +
                QStringLiteral("FOLIO INTERNO") + s + QStringLiteral("ITEM OMD") + s +
                QStringLiteral("SPREAD "),
            QStringLiteral("EMPRESA1") + s + QStringLiteral("C") + s + QStringLiteral("12345") + s +
                QStringLiteral("1") + s + reports::sampleNumber(QStringLiteral("7.89")) + QLatin1Char(' ')};
}

bool writeSpreadTemplate(const QString& caption) {
    const QString separator = reports::exportSeparator();
    const QString name = QStringLiteral("Mantencion de Spread.csv");
    const QString path = DM_Comun().directorio_temp() + name;
    return reports::writeTemplateFile(caption, path, spreadTemplateLines(separator), true, name);
}

}  // namespace circular1835
