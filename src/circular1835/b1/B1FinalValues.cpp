#include "circular1835/b1/B1HoldingPhases.h"

#include "core/db/Query.h"

namespace circular1835 {

// Final values, valuation class, impairment and hedge come with a later version; the present
// values of the position row are kept as they come.
bool b1ValoresFinales(B1Holding& h) {
    const core::Query& p = h.posicion;
    for (const char* c : {"Valor_Pte_UM_Cpa", "Valor_Pte_MC_Cpa", "Valor_Pte_UM_Mdo", "Valor_Pte_MC_Mdo"}) {
        const QString column = QString::fromLatin1(c);
        h.row.setNumber(column, p.asDouble(column));
    }
    return true;
}

}  // namespace circular1835
