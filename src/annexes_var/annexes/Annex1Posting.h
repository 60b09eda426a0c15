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

// The same for any annex: Annex 2 posts its adjustments under "ANEXO2"; Annex 3 accrues the
// provision of each holding ("DEVENGA", folio = portfolio, item 0) under "ANEXO3" with operation
// type "F", adding its errors to the accounting-error list without emptying it.
void fillAnnexPostingRows(int anexo, const AnnexScope& scope, TDateTime fecha, core::MemTable& T_Contab);
AnnexOutcome postAnnex(int anexo, const Annex1Inputs& in, core::Progress& progress);

}  // namespace annexes_var
