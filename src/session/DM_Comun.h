#pragma once
// The common data module: the general routines every process calls (DM_Comun().Redondeo ...).
// Its routines are grouped by area in the classes it is assembled from.

#include "session/common/DatabaseRoutines.h"
#include "session/common/GeneralRoutines.h"
#include "session/common/HoldingRoutines.h"
#include "session/common/SessionRoutines.h"

class TDataModule_Comun : public CommonGeneralRoutines,
                          public CommonDatabaseRoutines,
                          public CommonSessionRoutines,
                          public CommonHoldingRoutines {
  public:
    TDataModule_Comun() = default;
};

TDataModule_Comun& DM_Comun();
