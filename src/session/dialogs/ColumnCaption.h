#pragma once
// The title a grid gives a column that has no title of its own: its database name ("Folio_Interno",
// "PARTICIPACION_PORCENTUAL") said as a user reads it ("Folio Interno", "Participación
// Porcentual").

#include <QString>

namespace session {

// The column's name as a title. A name that is no database name (no '_', not all capitals) is
// returned as it is.
QString columnCaption(const QString& name);

}  // namespace session
