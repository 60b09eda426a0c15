#include "circular1835/b1/B1WorkRow.h"

#include "core/db/WorkTable.h"

namespace circular1835 {

XJV_WORK_ROW_DEFINE(B1WorkRow, XJV_B1_WORK_COLUMNS, "YQ_SUP_1835_B1")
XJV_WORK_ROW_DEFINE_COLUMN_VALUES(B1WorkRow, XJV_B1_WORK_COLUMNS)

// In place, column by column, without a whole new row: most texts a holding leaves null are so
// already, and only one that holds a text is let go.
#define B1_RESET_TEXT(name, width, field) \
    if (!name.str().isNull())             \
        name = ::core::WorkText<width>();
#define B1_RESET_NUMBER(name, field) name = 0;
#define B1_RESET_DATE(name, field) name = 0;
void B1WorkRow::reset() {
    XJV_B1_WORK_COLUMNS(B1_RESET_TEXT, B1_RESET_NUMBER, B1_RESET_DATE)
}
#undef B1_RESET_TEXT
#undef B1_RESET_NUMBER
#undef B1_RESET_DATE

}  // namespace circular1835
