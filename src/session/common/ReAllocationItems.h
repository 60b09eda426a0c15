#pragma once
// What the run's copy of the operation items after re-allocations (Detalle_OMD_Re_Allocation) is
// made of, for a statement that reads the operation items themselves where the copy would hold
// them as they stand: the copy mends only items of folios with a re-allocation, so a run may copy
// just those and read every other item from the operation items.

#include <QString>

#include "core/DateTime.h"
#include "core/db/Query.h"

namespace session {

// The conditions an operation item (alias 'item') of a header (alias 'header', joined on the
// item's company, transaction and folio) meets to be in the copy at the day, with the flags of
// Detalle_OMD_Re_Allocation, and the values they bind.
struct HeldItemConditions {
    QString sql;
    core::Params params;
};
HeldItemConditions heldItemConditions(const QString& header, const QString& item, bool bSolo_Compras,
                                      bool bSin_Derivados, bool bIncluye_Vencidos, TDateTime dFecha);

// The folios (company, transaction, folio) with a re-allocation, the only ones whose items the copy
// mends: as a condition on an item (alias 'item'), and as a table (Empresa_Omd, Transaccion_Omd,
// Folio_Interno_Omd) to join.
QString reAllocatedFolioCondition(const QString& item);
QString reAllocatedFolios();

// The items of folios with a re-allocation, as a condition of Detalle_OMD_Re_Allocation (its item
// alias 'b'): the copy of a run that reads every other item as it stands.
QString reAllocatedItems();

}  // namespace session
