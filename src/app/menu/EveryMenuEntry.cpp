#include "app/menu/EveryMenuEntry.h"

#include "annexes_var/MenuEntries.h"
#include "argentina/MenuEntries.h"
#include "circular1512/MenuEntries.h"
#include "circular1743/MenuEntries.h"
#include "circular1835/MenuEntries.h"
#include "cnsf/MenuEntries.h"
#include "ifrs_notes/MenuEntries.h"
#include "limits/MenuEntries.h"
#include "master_data/MenuEntries.h"
#include "mortgage_loans/MenuEntries.h"
#include "mutuals_suseso/MenuEntries.h"
#include "real_estate/MenuEntries.h"
#include "svci/MenuEntries.h"
#include "tsa/MenuEntries.h"
#include "tsa/process/ProcessMenu.h"

namespace app {

void addEveryMenuEntry() {
    static bool added = false;
    if (added)
        return;
    added = true;
    circular1512::addMenuEntries();
    real_estate::addMenuEntries();
    circular1835::addMenuEntries();
    master_data::addMenuEntries();
    mortgage_loans::addMenuEntries();
    tsa::addProcessMenuEntries();
    tsa::addMenuEntries();
    limits::addMenuEntries();
    ifrs_notes::addMenuEntries();
    mutuals_suseso::addMenuEntries();
    svci::addMenuEntries();
    argentina::addMenuEntries();
    circular1743::addMenuEntries();
    cnsf::addMenuEntries();
    annexes_var::addMenuEntries();
}

}  // namespace app
