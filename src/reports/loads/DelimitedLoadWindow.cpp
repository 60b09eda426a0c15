#include "reports/loads/DelimitedLoadWindow.h"

#include <QLineEdit>

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "investments/DM_ComunInversiones.h"
#include "reports/export/TemplateFile.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/lookups/DM_Carteras.h"
#include "session/lookups/DM_Codigos_generales.h"
#include "session/tools/ValRut.h"

namespace reports {

namespace {

using Check = DelimitedColumn::Check;

// A field as the insert binds it.
struct DelimitedValue {
    enum class Kind { Text, Number, Date } kind = Kind::Text;
    QString text;
    double number = 0;
};

void bindDelimited(core::Query& query, const QString& mark, const DelimitedValue& value) {
    switch (value.kind) {
        case DelimitedValue::Kind::Text:
            query.bind(mark, value.text);
            break;
        case DelimitedValue::Kind::Number:
            query.bind(mark, value.number);
            break;
        case DelimitedValue::Kind::Date:
            query.bindDate(mark, value.number);
            break;
    }
}

// The date a line replaces, as the run keys it.
QString dateKey(TDateTime date) {
    return QString::number(core::DateOf(date), 'f', 0);
}

bool companyPortfolio(const QString& empresa, const QString& cartera) {
    QString descripcion, cliente, moneda, prorrateo;
    bool found = false;
    DM_Carteras().Leer_Cartera(empresa, cartera, descripcion, cliente, moneda, prorrateo, found);
    return found;
}

bool inCodeList(const char* list, const QString& code) {
    QString descripcion;
    bool found = false;
    DM_Codigos_generales().Leer_Codigo_General(QString::fromLatin1(list), code, descripcion, found);
    return found;
}

// A foreign issuer has no domestic tax id, so its identity is found by its name.
bool knownIdentity(const QString& code) {
    double rut = 0;
    QString digito, razon;
    return DM_ComunInversiones().Valores_Identidad(code, rut, digito, razon) || !razon.isEmpty();
}

}  // namespace

DelimitedLoadWindow::DelimitedLoadWindow(const QString& caption, QWidget* parent, int errorWidth,
                                         const QString& table, std::span<const DelimitedColumn> columns,
                                         TDateTime closingDate)
    : FileLoadWindow(caption, parent, errorWidth, Forms::SeparatedOnly),
      table_(table),
      columns_(columns),
      closingDate_(closingDate) {
    nameControls("Btn_Carga", "", "Btn_Estructura", "", "");
    FilenameEdit1->setText(QStringLiteral("*.*"));
}

DelimitedLoadWindow::~DelimitedLoadWindow() = default;

void DelimitedLoadWindow::replaceClosingDate() {
    replacesClosingDate_ = true;
    replacesStoredRows = true;
}

void DelimitedLoadWindow::replaceLineKey(const QStringList& keyColumns) {
    keyColumns_ = keyColumns;
}

void DelimitedLoadWindow::storeFixed(const QString& column, const QVariant& value) {
    fixed_.append({column, value});
}

QStringList DelimitedLoadWindow::separatedTemplate(const QString& separator) const {
    QStringList headings;
    QList<QStringList> rows(sampleRows);
    for (const DelimitedColumn& c : columns_) {
        headings << QString::fromUtf8(c.heading);
        for (int r = 0; r < sampleRows; ++r) {
            const char* sample = r > 0 && c.sample2 ? c.sample2 : c.sample;
            if (c.check == Check::Company)
                rows[r] << DM_Variables_Menu().sEmpresa_Usuario;
            else if (c.check == Check::Number)
                rows[r] << sampleNumber(QString::fromUtf8(sample));
            else
                rows[r] << QString::fromUtf8(sample);
        }
    }
    QStringList lines{headings.join(separator)};
    for (const QStringList& row : rows)
        lines << row.join(separator);
    return lines;
}

QString DelimitedLoadWindow::progressText(int number, int total) const {
    return QStringLiteral("Regsitros Procesador: %1 de un Total de: %2").arg(number).arg(total);
}

void DelimitedLoadWindow::beforeLines(bool) {
    core::Database& db = dmBaseDatos().Conexion_BaseDatos;
    const QString empresa = DM_Variables_Menu().sEmpresa_Usuario;
    // A line of another date goes in under its own date: the closing date's rows go only for one
    // of that date.
    if (replacesClosingDate_)
        replaceWhenWritten(dateKey(closingDate_), [this, empresa](core::Database& db) {
            core::Query set = db.query();
            set.prepare(QStringLiteral("DELETE FROM %1 WHERE EMPRESA = :empresa AND FECHA_PROCESO = :fecha")
                            .arg(table_));
            set.bind(QStringLiteral(":empresa"), empresa);
            set.bindDate(QStringLiteral(":fecha"), closingDate_);
            set.exec();
        });
    QStringList columns, marks;
    for (int i = 0; i < static_cast<int>(columns_.size()); ++i) {
        if (!columns_[i].column)
            continue;
        columns << QString::fromLatin1(columns_[i].column);
        marks << QStringLiteral(":c%1").arg(i);
    }
    for (int i = 0; i < fixed_.size(); ++i) {
        columns << fixed_[i].first;
        marks << QStringLiteral(":k%1").arg(i);
    }
    insert_ = std::make_unique<core::Query>(db.query());
    insert_->prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                         .arg(table_, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))));
    delete_.reset();
    if (!keyColumns_.isEmpty()) {
        QStringList where;
        for (const QString& key : keyColumns_)
            where << key + QStringLiteral(" = :") + key;
        delete_ = std::make_unique<core::Query>(db.query());
        delete_->prepare(
            QStringLiteral("DELETE FROM %1 WHERE %2").arg(table_, where.join(QStringLiteral(" AND "))));
    }
}

void DelimitedLoadWindow::afterLines(bool) {
    insert_.reset();
    delete_.reset();
}

QStringList DelimitedLoadWindow::templateHeading() const {
    QStringList headings;
    if (replacesClosingDate_)
        for (const DelimitedColumn& c : columns_)
            headings << QString::fromUtf8(c.heading);
    return headings;
}

void DelimitedLoadWindow::loadLine(const Line& line) {
    const QString empresa = DM_Variables_Menu().sEmpresa_Usuario;
    const auto fail = [&](const LoadFailure& f) {
        addModuleError(QString::fromUtf8(f.label) + QString::number(line.number) + QLatin1Char(')'),
                       QString::fromUtf8(f.reason));
    };
    std::vector<DelimitedValue> values(columns_.size());
    QString nacionalidad;
    for (int i = 0; i < static_cast<int>(columns_.size()); ++i) {
        const DelimitedColumn& c = columns_[i];
        const QString field = line.fields.value(i);
        DelimitedValue& v = values[i];
        v.text = field.trimmed();
        if (c.blank.label && v.text.isEmpty())
            return fail(c.blank);
        switch (c.check) {
            case Check::Text:
                break;
            case Check::Company:
                v.text = empresa;
                break;
            case Check::Portfolio:
                if (!companyPortfolio(empresa, v.text))
                    return fail(c.bad);
                break;
            case Check::Date:
                v.kind = DelimitedValue::Kind::Date;
                v.number = fileDate(field, true);
                if (v.number == core::kNullDate)
                    return fail(c.bad);
                if (c.otherDate.label && v.number != closingDate_)
                    return fail(c.otherDate);
                break;
            case Check::Number:
                if (!fileAmount(field, v.number, c.kind))
                    return fail(c.bad);
                if (c.negative.label && v.number < 0)
                    return fail(c.negative);
                if (!c.storedAsWritten)
                    v.kind = DelimitedValue::Kind::Number;
                break;
            case Check::List:
                if (!inCodeList(c.list, v.text))
                    return fail(c.bad);
                break;
            case Check::SiNo:
                if (v.text != QLatin1String("SI") && v.text != QLatin1String("NO"))
                    return fail(c.bad);
                break;
            case Check::Rut:
                if (!v.text.isEmpty()) {
                    TValRut rut;
                    rut.DCaption = v.text;
                    if (!rut.Execute())
                        return fail(c.bad);
                }
                break;
            case Check::ForeignId:
                if (nacionalidad == QLatin1String("CL"))
                    v.text.clear();
                else if (v.text.isEmpty())
                    return fail(c.bad);
                break;
            case Check::Issuer:
                if (!knownIdentity(v.text))
                    return fail(c.bad);
                break;
        }
        if (c.cut > 0)
            v.text = v.text.left(c.cut);
        if (c.column && QLatin1String(c.column) == QLatin1String("NACIONALIDAD"))
            nacionalidad = v.text;
    }

    TDateTime fecha = closingDate_;
    for (int i = 0; i < static_cast<int>(columns_.size()); ++i)
        if (columns_[i].check == Check::Date && columns_[i].column &&
            QLatin1String(columns_[i].column) == QLatin1String("FECHA_PROCESO"))
            fecha = values[i].number;
    writeRow(dateKey(fecha), [&](core::Database&) {
        const auto valueOf = [&](const QString& column) {
            for (int i = 0; i < static_cast<int>(columns_.size()); ++i)
                if (columns_[i].column &&
                    column.compare(QLatin1String(columns_[i].column), Qt::CaseInsensitive) == 0)
                    return values[i];
            for (const auto& [name, value] : fixed_)
                if (column.compare(name, Qt::CaseInsensitive) == 0)
                    return DelimitedValue{DelimitedValue::Kind::Text, value.toString()};
            return DelimitedValue{};
        };
        if (delete_) {
            for (const QString& key : keyColumns_)
                bindDelimited(*delete_, QStringLiteral(":") + key, valueOf(key));
            delete_->exec();
        }
        for (int i = 0; i < static_cast<int>(columns_.size()); ++i)
            if (columns_[i].column)
                bindDelimited(*insert_, QStringLiteral(":c%1").arg(i), values[i]);
        for (int i = 0; i < fixed_.size(); ++i)
            insert_->bind(QStringLiteral(":k%1").arg(i), fixed_[i].second);
        insert_->exec();
    });
}

}  // namespace reports
