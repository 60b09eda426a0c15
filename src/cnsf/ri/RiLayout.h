#pragma once
// The record of the RI file: 49 "|"-separated fields taken from the columns of YQ_MEXICO_VAR_RI.

#include "cnsf/files/SeparatedRecord.h"

namespace cnsf {

const SeparatedLayout& riLayout();

}  // namespace cnsf
