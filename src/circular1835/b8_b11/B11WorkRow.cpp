#include "circular1835/b8_b11/B11WorkRow.h"

#include "core/db/WorkTable.h"

namespace circular1835 {

XJV_WORK_ROW_DEFINE(B11WorkRow, XJV_B11_WORK_COLUMNS, "YQ_SUP_1835_B11")

int b11Tramo(const QString& codigoTramo) {
    bool ok = false;
    const int tramo = codigoTramo.mid(5, 2).toInt(&ok);
    return ok && tramo >= 1 && tramo <= 10 ? tramo : 0;
}

}  // namespace circular1835
