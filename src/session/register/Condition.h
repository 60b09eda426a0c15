#pragma once
// A WHERE condition of a register's key or search, built column by column with its values bound as
// parameters.

#include <QList>
#include <QPair>
#include <QString>

#include "core/DateTime.h"
#include "core/db/Query.h"

namespace session::reg {

// A WHERE condition with its values; dates are bound as the database keeps days.
struct Condition {
    QString where;
    core::Params params;
    QList<QPair<QString, TDateTime>> days;

    Condition& equals(const QString& column, const QString& value);
    Condition& equalsDay(const QString& column, TDateTime day);
    // A blank value matches a NULL or an empty text (as Oracle keeps '' as NULL).
    Condition& equalsOrBlank(const QString& column, const QString& value);
    // The null date matches a NULL.
    Condition& equalsDayOrNull(const QString& column, TDateTime day);
    void bind(core::Query& query) const;
};

}  // namespace session::reg
