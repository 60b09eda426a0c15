#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/ModuleRegistry.h"

TDM_Variables_Menu& DM_Variables_Menu() {
    return session::ModuleRegistry::get<TDM_Variables_Menu>();
}

TDM_Global_Var& DM_Global_Var() {
    return session::ModuleRegistry::get<TDM_Global_Var>();
}
