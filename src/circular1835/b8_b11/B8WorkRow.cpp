#include "circular1835/b8_b11/B8WorkRow.h"

#include "core/db/WorkTable.h"

namespace circular1835 {

XJV_WORK_ROW_DEFINE(B8WorkRow, XJV_B8_WORK_COLUMNS, "YQ_SUP_1835_B8")

bool b8NotRepresentative(const QString& tipoInversion, bool dl1092) {
    const QString t = tipoInversion.trimmed();
    if (t == QLatin1String("Z30"))
        return !dl1092;
    return t == QLatin1String("Z20") || t == QLatin1String("Z50") || t == QLatin1String("X41") ||
           t == QLatin1String("X42") || t == QLatin1String("M20");
}

}  // namespace circular1835
