#pragma once
// The two working tables of a limits run, YQ_TEMP_LIMITE (valued positions of one instrument
// group) and YQ_TEMP_LIM_DERIV (derivative legs before netting). Workstations share them and tell
// their rows apart by the run id alone; rows older than one day are left-overs of runs that never
// ended and any later run deletes them, which never touches a run still going.
//
// Database errors are not caught here.

#include <QString>
#include <QStringList>

#include "core/DateTime.h"
#include "core/db/Query.h"

namespace limits {

inline const QString kTempLimite = QStringLiteral("YQ_TEMP_LIMITE");
inline const QString kTempLimDeriv = QStringLiteral("YQ_TEMP_LIM_DERIV");

// What a builder writes with every row: who wrote it and when (the server's date-time).
struct RunStamp {
    double pid = 0;
    TDateTime fechaCreacion = 0;
};

// The run's rows of both tables.
void purgeRun(double pid);
// Every workstation's rows of both tables created before serverNow minus one day.
void purgeStale(TDateTime serverNow);
// Before a group's positions are rebuilt: the run's rows of YQ_TEMP_LIMITE and the stale ones.
void clearForGroup(double pid, TDateTime serverNow);
// The run's legs of YQ_TEMP_LIM_DERIV.
void clearDerivativeLegs(double pid);

// The group-detail columns a builder copies into each row, in the tables' order, and what they are
// copied from in the group detail joined as alias d. The three spans of the position table.
struct DetailColumn {
    const char* column;
    const char* source;
};
const QList<DetailColumn>& ratingDetailColumns();    // CLASIF_RIESGO_RTPR .. INCLUYE_NO_ELEGIBLES
const QList<DetailColumn>& issuerDetailColumns();    // CLASIFICADORA_EMISOR .. NODO_EXCLUYE
const QList<DetailColumn>& relationDetailColumns();  // PORCENTAJE_MAX .. MOTIVO_INV

// A condition that a group detail row (alias d) belongs to the group version in force at :Fecha_Cierre.
QString detailInForce();

}  // namespace limits
