#pragma once
// The four workbooks of the stored limit results of one date, over every process, company and
// portfolio stored for it: limits by instrument per instrument group, joint limits without issuer,
// joint limits per issuer, and issue limits per ticker and series.

#include <QString>

#include "core/DateTime.h"
#include "reports/export/ExportDataSet.h"

namespace limits {

enum class LimitExcelExport { PorInstrumento, ConjuntoInstrumento, ConjuntoEmisor, EmisionNemotecnico };

constexpr LimitExcelExport kLimitExcelExports[] = {LimitExcelExport::PorInstrumento,
                                                   LimitExcelExport::ConjuntoInstrumento,
                                                   LimitExcelExport::ConjuntoEmisor,
                                                   LimitExcelExport::EmisionNemotecnico};

// The workbook's title ("... AL: dd/mm/yyyy") and file name part ("..._dd-mm-yyyy_<run id>").
QString limitExcelTitle(LimitExcelExport which, TDateTime fecha);
QString limitExcelFileName(LimitExcelExport which, TDateTime fecha);

// The export's rows at the date. The joint and issue limits divide by the base their limit applies
// to; a limit with more than one base at the date has no single percentage, and the export then
// refuses with DbError rather than pick one. Throws DbError.
reports::ExportQuery limitExcelQuery(LimitExcelExport which, TDateTime fecha);

// The four exports in order, each handed to the named export action. The first error stops the
// rest: a workbook that could not be written (already told) gives false, any other error goes on
// to the caller (DbError, or the export layer's errors).
bool writeLimitExcelExports(TDateTime fecha);

}  // namespace limits
