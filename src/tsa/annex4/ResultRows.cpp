#include "tsa/annex4/ResultRows.h"

#include "core/PacedProgress.h"
#include "session/dmBaseDatos.h"

namespace tsa::annex4 {

ResultRows::ResultRows(const QString& sql, const core::Params& params, const Days& days) {
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(sql);
    q.bindAll(params);
    for (const auto& [name, day] : days)
        q.bindDate(name, day);
    q.exec();
    names_ = q.columnNames();
    while (q.next()) {
        QVariantList row;
        for (int c = 0; c < names_.size(); ++c)
            row << q.value(c);
        rows_ << row;
    }
}

QString ResultRows::text(int row, int column) const {
    return rows_[row].value(column).toString().trimmed();
}

double ResultRows::number(int row, int column) const {
    return rows_[row].value(column).toDouble();
}

TDateTime ResultRows::date(int row, int column) const {
    const QVariant v = rows_[row].value(column);
    if (v.isNull())
        return 0;
    const QDateTime dt = v.toDateTime().isValid()
                             ? v.toDateTime()
                             : QDateTime(QDate::fromString(v.toString().left(10), Qt::ISODate), QTime());
    return core::FromQDateTime(dt);
}

double ResultRows::number(int row, QStringView column) const {
    return number(row, indexOf(column));
}

QStringList ResultRows::column(int column) const {
    QStringList out;
    for (int r = 0; r < count(); ++r)
        out << text(r, column);
    return out;
}

int ResultRows::indexOf(QStringView name) const {
    for (int c = 0; c < names_.size(); ++c)
        if (names_[c].compare(name, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

RowProgress::RowProgress(const std::function<void(const QString&)>& show, const QString& prefix) {
    if (show)
        rows_ = core::pacedRecords([show, prefix](int row, int count) {
            show(prefix + QString::number(row) + QStringLiteral(" de ") + QString::number(count));
        });
}

QString ddmmyyyy(TDateTime date) {
    return core::ToQDate(date).toString(QStringLiteral("ddMMyyyy"));
}

}  // namespace tsa::annex4
