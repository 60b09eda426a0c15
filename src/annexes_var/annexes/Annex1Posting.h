#pragma once
// The posting of Annex 1 to the books: the market adjustment of every row of the annex table for
// the date and scope, through the accounting-entry generator under process "ANEXO1".

#include "annexes_var/accounting/AnnexPostingRun.h"
#include "annexes_var/annexes/Annex1Compute.h"

namespace annexes_var {

// The rows the generator posts, in account order: the annex row's keys, its custody as
// Custodia_Destino, the operation's counterparty and the adjustment Ajuste_Mercado. Throws
// core::DbError.
void fillAnnex1PostingRows(const AnnexScope& scope, TDateTime fecha, core::MemTable& T_Contab);

// Refuses a date of closed books, asks for the accounting type and classification (unless an
// automatic closing run is active, which takes the stored ones) and posts. NotRun when refused or
// declined; the error list is then untouched.
AnnexOutcome postAnnex1(const Annex1Inputs& in, core::Progress& progress);

}  // namespace annexes_var
