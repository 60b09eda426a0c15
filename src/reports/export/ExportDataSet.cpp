#include "reports/export/ExportDataSet.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <stdexcept>

#include "core/PacedProgress.h"
#include "core/db/DbError.h"
#include "session/dmBaseDatos.h"

namespace reports {

void FieldDisplay::setLabel(const QString& field, const QString& label) {
    labels_.insert(field.toLower(), label);
}

void FieldDisplay::setVisible(const QString& field, bool visible) {
    if (visible) {
        hidden_.remove(field.toLower());
    } else {
        hidden_.insert(field.toLower());
    }
}

QString FieldDisplay::label(const QString& field) const {
    const QString label = labels_.value(field.toLower());
    return label.isEmpty() ? field : label;
}

bool FieldDisplay::isVisible(const QString& field) const {
    return !hidden_.contains(field.toLower());
}

ExportReading::ExportReading(ExportRows& rows) : rows_(rows) {
    if (rows_.reading_) {
        throw std::logic_error("Estos datos ya se están exportando");
    }
    rows_.reading_ = true;
}

ExportResult::ExportResult(const QString& sql, const core::Params& params,
                           const core::ColumnTypes& columnTypes)
    : sql_(sql), params_(params), columnTypes_(columnTypes) {}

ExportResult::~ExportResult() = default;
ExportResult::ExportResult(ExportResult&&) noexcept = default;
ExportResult& ExportResult::operator=(ExportResult&&) noexcept = default;

int ExportResult::recordCount() const {
    if (count_ < 0) {
        count_ =
            sql_.isEmpty() ? 0 : core::countSelect(dmBaseDatos().Conexion_BaseDatos.handle(), sql_, params_);
    }
    return count_;
}

void ExportResult::first() {
    if (sql_.isEmpty()) {
        return;
    }
    if (!cursor_) {
        cursor_ = std::make_unique<core::SelectCursor>(dmBaseDatos().Conexion_BaseDatos.handle(), sql_,
                                                       params_, columnTypes_);
    }
    cursor_->first();
}

void ExportResult::next() {
    if (cursor_) {
        cursor_->next();
    }
}

bool ExportResult::eof() const {
    return !cursor_ || cursor_->eof();
}

const core::MemTable& ExportResult::table() const {
    return cursor_ ? cursor_->row() : noFields_;
}

ExportEvents::ExportEvents()
    : pass_(core::pacedCancel([] {
          QCoreApplication::processEvents();
          return false;
      })) {}

ExportQuery OpenExportQuery(const QString& sql, const core::Params& params,
                            const core::ColumnTypes& columnTypes) {
    ExportQuery query;
    query.rows = ExportResult(sql, params, columnTypes);
    return query;
}

ExportTable OpenExportTable(const QString& tableName) {
    // Only a plain (optionally owner-qualified) name goes into the statement; quoting would make
    // Oracle match the name's case exactly.
    static const QRegularExpression kPlainName(
        QStringLiteral("^[A-Za-z_][A-Za-z0-9_$#]*(\\.[A-Za-z_][A-Za-z0-9_$#]*)?$"));
    const QString sql = QStringLiteral("SELECT * FROM ") + tableName;
    if (!kPlainName.match(tableName).hasMatch()) {
        throw core::DbError(QStringLiteral("Nombre de tabla no válido: %1").arg(tableName), sql);
    }
    ExportTable table;
    table.rows = ExportResult(sql, {}, {});
    return table;
}

}  // namespace reports
