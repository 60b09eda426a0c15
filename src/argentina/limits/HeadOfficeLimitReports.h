#pragma once
// The limit reports of management control and of the head office: the issuer limits the entity
// sets itself ("G_EMI_%"), and the four fixed limits of the head office ("CM_A" direct equity
// over the total position, "CM_B" and "CM_C" issuers over the company's and the issuer's own
// equity, "CM_D" foreign currencies over the liabilities in them), each with the excess of the
// limits the run found exceeded.

#include <optional>

#include "argentina/limits/LimitReportWindow.h"

namespace argentina::limits {

// The company's total investment position at the date in the national currency: valued holdings
// (no repurchase agreements, not matured, bought by the date) and equities at adjusted cost; a
// portfolio currency without exchange value is left out. Throws core::DbError.
double totalPosition(const LimitReportInputs& inputs);
// The company's net equity of its latest balance by the date. Throws core::DbError.
double companyEquity(const LimitReportInputs& inputs);

// The reports; the company-equity report stops with its message when there is no equity. Throw
// core::DbError.
std::optional<reports::Report> limiteGestionEmisor(const LimitReportInputs& inputs);
std::optional<reports::Report> limiteCMGrupo(const LimitReportInputs& inputs);
std::optional<reports::Report> limiteCMEmisorPatrimonioCia(const LimitReportInputs& inputs);
std::optional<reports::Report> limiteCMEmisorPatrimonioEmisor(const LimitReportInputs& inputs);
std::optional<reports::Report> limiteCMDivisas(const LimitReportInputs& inputs);

// The windows' values: 0 management control; 1 to 4 head office (product type, company's equity,
// issuer's equity, currencies).
const LimitReportKind& headOfficeKind(int index);

}  // namespace argentina::limits
