#pragma once
// The record of the CI file: the 19 "|"-separated report columns of YQ_MEXICO_CI.

#include "cnsf/files/SeparatedRecord.h"

namespace cnsf {

const SeparatedLayout& ciLayout();

}  // namespace cnsf
