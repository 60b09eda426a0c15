#pragma once
// The holdings of a B1 read step: every fixed-income holding of the run's scope at the process
// date, one row per operation item, ordered by issuer, instrument and series.

#include <QString>

#include "circular1835/b1/B1Run.h"

namespace core {
class Query;
}  // namespace core

namespace circular1835 {

// The column of every position row that holds the count of them all (for the progress bar).
inline const QString kB1TotalPosiciones = QStringLiteral("Total_Posiciones");

// Prepares, binds and runs the position query of the run on 'q' (made on 'db'); the query stands
// before its first row. Each row carries the count of them all (kB1TotalPosiciones), except when 'q'
// reads straight from SQLite (setDirect): then keepRows() counts them. Throws core::DbError when the
// database refuses it.
void abrePosicionesB1(const B1RunState& run, core::Query& q);

// A holding left out silently once its regulator instrument code is known.
bool instrumentoExcluidoB1(const QString& instrumentoEquiv);

}  // namespace circular1835
