#include "circular1835/b1/registers/SpreadRegister.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include "core/AnsiTextFile.h"
#include "core/Strings.h"
#include "core/Ui.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/TransactionGuard.h"
#include "reports/export/GeneratedFiles.h"
#include "reports/export/TemplateFile.h"
#include "reports/export/RPreview.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"

namespace circular1835 {

namespace {

const QString kDelete = QStringLiteral(
    "DELETE FROM YQ_SUP_1658_SPREAD WHERE Empresa = :e AND Transaccion = :t AND Folio_Interno = :f AND Item_Omd = :i");
const QString kInsert = QStringLiteral(
    "INSERT INTO YQ_SUP_1658_SPREAD (Empresa, Transaccion, Folio_Interno, Item_Omd, Spread) VALUES (:e, :t, :f, :i, :s)");

void bindKey(core::Query& q, const Spread& key) {
    q.bind(QStringLiteral(":e"), key.empresa);
    q.bind(QStringLiteral(":t"), key.transaccion);
    q.bind(QStringLiteral(":f"), key.folio);
    q.bind(QStringLiteral(":i"), key.item);
}

std::optional<double> regionalNumber(const QString& text) {
    const QString point = QLocale().decimalPoint();
    bool ok = false;
    const double value = core::ParseNumber(text, point.isEmpty() ? QChar(u'.') : point.at(0), &ok);
    if (!ok) return std::nullopt;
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

void deleteSpread(core::Database& db, const Spread& key) {
    core::Query q = db.query();
    q.prepare(kDelete);
    bindKey(q, key);
    q.exec();
}

void insertSpread(core::Database& db, const Spread& row) {
    core::Query q = db.query();
    q.prepare(kInsert);
    bindKey(q, row);
    q.bind(QStringLiteral(":s"), row.spread);
    q.exec();
}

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

void SpreadLoad::run(const QStringList& lines, const QString& empresaUsuario) {
    core::Database& db = dmBaseDatos().Conexion_BaseDatos;
    core::Query remove = db.query();
    remove.prepare(kDelete);
    core::Query insert = db.query();
    insert.prepare(kInsert);
    int n = 0;
    for (const QString& line : lines) {
        ++n;
        const SpreadRecord record = checkSpreadRecord(line, empresaUsuario);
        if (!record.row) {
            if (refused)
                refused(QStringLiteral("Error ") + QString::number(record.step) +
                        QStringLiteral(" al procesar registro Nº ") + QString::number(n) + QStringLiteral(" : ") +
                        record.message);
        } else {
            // Each record stands alone: a failed insert keeps its key's stored row, and the records
            // before it stay written.
            core::TransactionGuard guard(db);
            bindKey(remove, *record.row);
            remove.exec();
            bindKey(insert, *record.row);
            insert.bind(QStringLiteral(":s"), record.row->spread);
            insert.exec();
            guard.commit();
        }
        if (lineDone) lineDone();
    }
}

QStringList spreadTemplateLines(const QString& separator) {
    const QString s = separator;
    return {QStringLiteral("MANTENEDOR DE SPREAD"),
            QStringLiteral("EMPRESA") + s + QStringLiteral("TRANSACCION") + s + QStringLiteral("FOLIO INTERNO") + s +
                QStringLiteral("ITEM OMD") + s + QStringLiteral("SPREAD "),
            QStringLiteral("EMPRESA1") + s + QStringLiteral("C") + s + QStringLiteral("12345") + s +
                QStringLiteral("1") + s + QStringLiteral("7.89 ")};
}

bool writeSpreadTemplate(const QString& caption) {
    QString separator = reports::ExcelExportSettings::read().Separador;
    if (separator.isEmpty()) separator = QStringLiteral(";");
    const QString name = QStringLiteral("Mantencion de Spread.csv");
    const QString path = DM_Comun().directorio_temp() + name;
    return reports::writeTemplateFile(caption, path, spreadTemplateLines(separator), true, name);
}

}  // namespace circular1835
