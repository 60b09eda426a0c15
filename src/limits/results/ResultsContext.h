#pragma once
// What the stored-results windows take from the limits calculation form each time they select:
// company, portfolio text, process, closing date, the consolidation choice and the run id. The
// portfolio conditions and the consolidated company and portfolio lists are built here once for
// the viewer and its reports.

#include <QString>
#include <QStringList>

#include "core/DateTime.h"
#include "core/db/Query.h"

class TFrmCalculoLimites;

namespace limits {

struct ResultsContext {
    QString empresa;          // the user's company
    QString cartera;          // the form's portfolio text
    QString proceso;          // limits process code
    TDateTime fechaProceso = 0;
    bool consolida = false;   // "Cartera" ticked on the form
    qint64 pid = 0;           // the run id
};

// The context as the form holds it now; fechaProceso is the form's closing date.
ResultsContext contextOf(const TFrmCalculoLimites& form);

// A statement or condition with the values it binds (dates apart: they bind through bindDate).
struct SqlCondition {
    QString sql;
    core::Params params;
    QList<QPair<QString, TDateTime>> dates;
    void bindTo(core::Query& q) const;
};

// The run's companies (YQ_SYS_PARAM_PROCESO "EMPRESA" under the run id, or the user's company when
// there is none) and their portfolios under the run id (possibly empty). Throws DbError.
struct ConsolidatedLists {
    QStringList empresas;
    QStringList carteras;
};
ConsolidatedLists consolidatedLists(const ResultsContext& ctx);

// " AND ..." over the result detail (alias `detail`): consolidated, its company and portfolio in the
// lists; otherwise the user's company and the form's portfolio text. When `rows` is not empty the
// result rows under that alias must also carry the form's portfolio text when consolidated.
SqlCondition detailPortfolioCondition(const ResultsContext& ctx, const ConsolidatedLists& lists,
                                      const QString& detail, const QString& rows = {});

// The viewer's upper list: every column of YQ_SUP_251 plus desc_detail (description of the
// classification node or business group) and Margen = MAXIMO_PERMITIDO - VALOR_PTE_CARTERA, for the
// context's company, date and process and the upper list's portfolio condition. No order.
SqlCondition upperListSelect(const ResultsContext& ctx);

}  // namespace limits
