#pragma once
// The selections behind the outputs of "&Reportes": the detailed listing (stored or valued), the
// business groups, parent and affiliate, issue limits valued and in nominals, all the detail and the
// excesses, each over the stored results of the viewer's context.
//
// A limit counted in nominal units ("EMISION", "ACCIONES", "CUOTAS" by its definition in force at
// the run's date) is valued over its holdings: fixed income by the closing's market valuation
// (value VALOR_FINAL_SVS_MC, scale VALOR_PTE_MC_CPA), equities by the equity valuation
// (TOTAL_FINAL both). Its valued maximum and minimum are the holdings' scale times the stored
// maximum or minimum over the stored nominals; a limit whose stored nominals are zero has no valued
// maximum, minimum or margin (NULL), never a division by zero.

#include <QString>

#include "core/db/LocalSql.h"
#include "core/db/Query.h"
#include "limits/results/ResultsContext.h"

namespace limits {

struct ReportSelection {
    QString sql;
    core::Params params;  // dates as QDate
};

ReportSelection selectionOf(const SqlCondition& condition);

// Runs a selection into an in-memory table; dates typed. Throws DbError.
core::MemTable selectRows(const ReportSelection& selection);
// The result's date columns, for the exports and the in-memory copies.
const core::ColumnTypes& resultColumnTypes();

// Output 1: the viewer's upper list; valued, its limits without a classification in three parts
// (not counted in nominals with their stored values, the others valued as fixed income and again
// as equities), every part with the business group's description.
ReportSelection detailedSelection(const ResultsContext& ctx, bool valorizados);
// Output 3: the business groups' holdings (limit type "GLOBALES" when bSBS, else "CONJUNTO").
ReportSelection businessGroupSelection(const ResultsContext& ctx, const ConsolidatedLists& lists, bool bSBS);
// Output 4: joint limits of a parent over its own and its affiliates' holdings.
ReportSelection parentAffiliateSelection(const ResultsContext& ctx, const ConsolidatedLists& lists);
// Output 5: issue limits counted in issue nominals, valued.
ReportSelection issueValuedSelection(const ResultsContext& ctx, const ConsolidatedLists& lists);
// Output 6: issue limits over the holdings' nominals.
ReportSelection issueNominalSelection(const ResultsContext& ctx, const ConsolidatedLists& lists);
// Output 7: every detail row of the date and process with the debtor's credential, name and credit.
ReportSelection allDetailSelection(const ResultsContext& ctx);
// Output 8: the limits whose stored maximum is below their stored value; valued as output 1 is.
ReportSelection excessSelection(const ResultsContext& ctx, bool valorizados);

}  // namespace limits
