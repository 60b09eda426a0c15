#include "svci/SvciDescriptorRfRows.h"

namespace svci {

XJV_WORK_ROW_DEFINE(SvciDescriptorRow, SVCI_DESCRIPTOR_COLUMNS, "YQ_SVCI_DESCRIPTOR")

}  // namespace svci
