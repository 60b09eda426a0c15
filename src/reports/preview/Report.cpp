#include "reports/preview/Report.h"

#include <QLocale>
#include <QPageSize>
#include <cmath>

#include "core/DateTime.h"
#include "core/Rounding.h"
#include "core/db/LocalSql.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/fields/NumberText.h"
#include "session/lookups/DM_Identidad_Direccion.h"

namespace reports {

namespace {

// A date may come as a TDateTime (a MemTable Date field) or as text (ISO from SQLite, dd/mm/yyyy).
bool dateFrom(const QVariant& value, TDateTime& date) {
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString().trimmed();
        return core::TryFromIsoText(text, date) || core::TryStrToDate(text, date);
    }
    if (value.typeId() == QMetaType::QDate || value.typeId() == QMetaType::QDateTime) {
        date = core::FromQDateTime(value.toDateTime());
        return true;
    }
    bool ok = false;
    date = value.toDouble(&ok);
    return ok;
}

}  // namespace

ReportColumn& ReportColumn::setTotal(bool on) {
    total = on;
    return *this;
}

ReportColumn& ReportColumn::setWrap(bool on) {
    wrap = on;
    return *this;
}

ReportColumn& ReportColumn::setAlignment(Qt::Alignment value) {
    alignment = value;
    return *this;
}

Qt::Alignment ReportColumn::effectiveAlignment() const {
    if (alignment != Qt::Alignment()) {
        return alignment;
    }
    return format == ColumnFormat::Number ? Qt::AlignRight : Qt::AlignLeft;
}

QLocale reportLocale() {
    return session::fields::numberLocale();
}

QString ReportColumn::text(const QVariant& value, const QLocale& locale) const {
    if (!value.isValid() || value.isNull()) {
        return {};
    }
    switch (format) {
        case ColumnFormat::Number: {
            bool ok = false;
            const double number = value.toDouble(&ok);
            return ok ? text(number, locale) : value.toString();
        }
        case ColumnFormat::Date: {
            TDateTime date = 0;
            if (!dateFrom(value, date)) {
                return value.toString();
            }
            return date == core::kNullDate ? QString() : core::DateToStr(date);
        }
        case ColumnFormat::Text:
            break;
    }
    return value.toString();
}

QString ReportColumn::text(double value, const QLocale& locale) const {
    // The program's rounding, so a report shows the figure a file would carry; never "-0,00".
    value = core::RoundHalfAway(value, decimals) + 0.0;
    return locale.toString(value, 'f', decimals);
}

ReportHeading ReportHeading::ofUserCompany() {
    ReportHeading heading;
    bool found = false;
    DM_Identidad_Direccion().Leer_Identidad_Direccion(DM_Variables_Menu().sEmpresa_Usuario,
                                                      DM_Variables_Menu().fItem_Dir_Usuario, heading.company,
                                                      heading.address, heading.place, found);
    return heading;
}

Report::Report(const QString& reportName)
    : name(reportName),
      pageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                 QPageLayout::Millimeter) {}

ReportColumn& Report::addColumn(const QString& field, const QString& label, double width, ColumnFormat format,
                                int decimals) {
    ReportColumn column;
    column.field = field;
    column.label = label;
    column.width = width;
    column.format = format;
    column.decimals = decimals;
    columns.push_back(column);
    return columns.back();
}

ReportGroup& Report::addGroup(const QString& field, const QString& header, const QString& footer) {
    groups.push_back(ReportGroup{field, header, footer, false});
    return groups.back();
}

void Report::setRows(const core::MemTable& rows) {
    rows_.copyFrom(rows);
}

void Report::setRows(core::MemTable&& rows) {
    rows_ = std::move(rows);
    rows.clear();
}

void Report::release() {
    dropRows(rows_, rowPass);
    for (auto& pages = prepared_.pages; !pages.empty(); pages.pop_back())
        if (rowPass)
            rowPass();
    prepared_.clear();
}

void copyRows(core::MemTable& to, const core::MemTable& from, const std::function<void()>& pass) {
    if (!pass) {
        to.copyFrom(from);
        return;
    }
    to.copyStructureFrom(from);
    const int fields = from.fieldCount();
    for (int row : from.rows()) {
        to.append();
        for (int f = 0; f < fields; ++f)
            to.field(f).setValue(from.at(row, f).value());
        to.post();
        pass();
    }
    to.first();
}

void dropRows(core::MemTable& table, const std::function<void()>& pass) {
    if (table.isFiltered())
        table.clearFilter();
    while (table.rowCount() > 0) {
        table.last();
        table.deleteRow();
        if (pass)
            pass();
    }
    table.clear();
}

void Report::setRowsFromSql(const QString& sql, const core::Params& params,
                            const QHash<QString, core::FieldType>& columnTypes) {
    rows_ = core::selectFrom(dmBaseDatos().Conexion_BaseDatos.handle(), sql, params, columnTypes);
}

}  // namespace reports
