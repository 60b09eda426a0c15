#pragma once
// What is shown of the book-value results: an identifier's values over time, and the results of
// one process date detailed per identifier (printed) or added up per ROL and kind (exported).

#include <QString>

#include "core/DateTime.h"
#include "core/db/Query.h"
#include "reports/preview/Report.h"

namespace real_estate {

// "INFORME VALORES POR IDENTIFICADOR BIEN RAIZ": every result row of the identifier by date.
reports::Report identifierValuesReport(const QString& identificador);
// "INFORME BIENES RAICES VIGENTES AL <dateText>": the identifiers not dropped at the date.
reports::Report bookValueDetailReport(TDateTime fecha, const QString& dateText);
// One row per ROL and kind ("BZ", or "LEASING" for a type ending in "L") of the date's results.
struct GroupedStatement {
    QString sql;
    core::Params params;
};
GroupedStatement bookValueGroupedStatement(TDateTime fecha);

}  // namespace real_estate
