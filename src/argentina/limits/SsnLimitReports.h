#pragma once
// The SSN limit reports of a limits run: the stored results of the supervisor's limits added up by
// investment type and by issuer, ticker, instrument or risk rating, with each row's limit
// percentage beside its book value and share of the total.

#include <optional>

#include "argentina/limits/LimitReportWindow.h"

namespace argentina::limits {

// The total T the shares divide: the book values of the limits the report covers. Throws DbError.
double ssnIssuerTotal(const LimitReportInputs& inputs);
double ssnTickerTotal(const LimitReportInputs& inputs);
double ssnInstrumentTotal(const LimitReportInputs& inputs);

// The four reports. Throws core::DbError.
std::optional<reports::Report> limiteEmisor(const LimitReportInputs& inputs);
std::optional<reports::Report> limiteNemotecnico(const LimitReportInputs& inputs);
std::optional<reports::Report> limiteInstrumento(const LimitReportInputs& inputs);
std::optional<reports::Report> limiteCalificacion(const LimitReportInputs& inputs);

// The windows' values, for the menu.
const LimitReportKind& ssnLimitKind(int index);  // 0 issuer, 1 ticker, 2 instrument, 3 rating

}  // namespace argentina::limits
