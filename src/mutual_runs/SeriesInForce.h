#pragma once
// The joins of a series position to its ticker master, instrument and descriptor: a ticker or a
// descriptor with several versions would report the position once per version, so only the version
// in force at the date is joined.

#include <QString>

namespace mutual_runs {

// The ticker b.'nemotecnicoColumn' joined as c (YQ_FIN_NEM_RFIJA), h (YQ_FIN_INSTRUM) and
// g (YQ_FIN_DESCRIPTOR), the versions chosen at the bound date 'fechaParam'.
QString seriesJoins(const QString& nemotecnicoColumn, const QString& fechaParam);

}  // namespace mutual_runs
