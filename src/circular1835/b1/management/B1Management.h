#pragma once
// The B1 management view's data: the work-table rows of a closing date for a portfolio or the
// consolidated portfolios, with the ticked filters, and the control reports over the same
// selection (B1 detail, summary by instrument, credit write-off provisions).

#include <QString>
#include <QStringList>

#include "core/DateTime.h"
#include "core/db/MemTable.h"
#include "core/db/Query.h"
#include "reports/preview/Report.h"
#include "session/dialogs/HoldingFilters.h"

namespace circular1835 {

// The selection of the management view, as its fields stand.
struct B1ManagementSelection : session::HoldingFilterValues {
    QString empresa;     // the user's company
    QString cartera;     // a portfolio code, or "CONSOLIDA"
    bool consolida = false;
    qint64 pid = 0;      // keys the consolidated choice in YQ_SYS_PARAM_EMPRESA
    TDateTime fechaCierre = 0;
    QString fechaTexto;  // the date as typed, for the titles
};

// The portfolios the user's profile may browse (the consolidation level's portfolios, each once,
// in code order); false after the message when the level or the holding is not defined.
bool b1ManagementPortfolios(QStringList& carteras);

// The grid's rows: work-table rows valued at the date (not committed "I") with their operation item,
// instrument and operation. Consolidated, the user company's portfolios chosen under the run id; a
// consolidated choice that holds none gives false and no rows. Database errors are thrown.
bool readB1Management(const B1ManagementSelection& s, core::MemTable& rows);

// The control reports, ready for the preview; database errors are thrown.
reports::Report b1DetailReport(const B1ManagementSelection& s);
reports::Report b1SummaryReport(const B1ManagementSelection& s);
reports::Report b1CreditProvisionReport(const B1ManagementSelection& s);

// The rows with the operation as printed, folio "-" item, in a field "Operacion" ahead of theirs.
core::MemTable withOperation(const core::MemTable& rows);

// "CARTERA : " and the portfolio's description, or "CARTERA : CONSOLIDACION".
QString b1PortfolioLabel(const B1ManagementSelection& s);

// The restriction every control report adds on the table of the alias: consolidated, the
// companies and the portfolios chosen under the run id (two separate conditions); otherwise the
// user's company and the portfolio.
// The suffix is added to the parameters' names.
void appendB1ReportScope(const B1ManagementSelection& s, const QString& alias, QString& sql, core::Params& params,
                         const QString& suffix = {});

}  // namespace circular1835
