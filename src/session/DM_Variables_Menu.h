#pragma once
// Session globals: who is logged in, on which database, with which settings.
// Fields are added by the work that needs them.

#include <QString>

struct TDM_Variables_Menu {};

TDM_Variables_Menu& DM_Variables_Menu();
