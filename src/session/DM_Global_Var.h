#pragma once
// Process globals: the state of the run in progress.
// Fields are added by the work that needs them.

#include <QString>

struct TDM_Global_Var {};

TDM_Global_Var& DM_Global_Var();
