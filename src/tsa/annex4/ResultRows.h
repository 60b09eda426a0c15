#pragma once
// The rows of a statement over the adequacy test's stored results, read whole so that a table's
// progress can say "row of count"; columns by position or by name (case aside).

#include <QList>
#include <QStringList>
#include <QVariant>
#include <functional>

#include "core/DateTime.h"
#include "core/db/Query.h"

namespace tsa::annex4 {

class ResultRows {
  public:
    using Days = QList<QPair<QString, TDateTime>>;
    // Throws core::DbError.
    ResultRows(const QString& sql, const core::Params& params, const Days& days);

    int count() const { return static_cast<int>(rows_.size()); }
    QString text(int row, int column) const;
    double number(int row, int column) const;
    TDateTime date(int row, int column) const;
    double number(int row, QStringView column) const;
    QStringList column(int column) const;

  private:
    int indexOf(QStringView name) const;
    QStringList names_;
    QList<QVariantList> rows_;
    QList<QList<TDateTime>> dates_;
};

// Tells a loop's "<prefix><row> de <count>" at the pace a user can follow: its first row, at most
// once an interval, and its last.
class RowProgress {
  public:
    RowProgress(const std::function<void(const QString&)>& show, const QString& prefix);
    void operator()(int row, int count) const {
        if (rows_)
            rows_(row, count);
    }

  private:
    std::function<void(int, int)> rows_;
};

// The date as the run's portfolio list keys it: ddmmyyyy.
QString ddmmyyyy(TDateTime date);

}  // namespace tsa::annex4
