#pragma once
// The custody exceptions the user's company recorded for a closing: the operation items that are
// not custodiable at that date whatever their instrument's classification says.

#include <QString>

#include "core/DateTime.h"

namespace session {

// DM_Comun.No_Custodiable: the item is listed for exactly that closing date. Throws core::DbError.
bool No_Custodiable(const QString& sTransaccion, const QString& sFolio, double fItem,
                    TDateTime dFecha_Cierre);

}  // namespace session
