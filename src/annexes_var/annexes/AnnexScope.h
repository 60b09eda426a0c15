#pragma once
// What the steps of an annex window run over: one portfolio of the user's company, or the
// (company, portfolio) pairs stored under the run id when "Consolida" is ticked. Consolidated
// statements keep a row whose company is among the pairs' companies and whose portfolio is among
// their portfolios: two separate tests, not a test of the pair.

#include <QString>

namespace core {
class Query;
}

namespace annexes_var {

struct AnnexScope {
    QString empresa;  // the user's company
    QString cartera;  // the portfolio of the combo; unused when consolidating
    bool consolida = false;
    qint64 pid = 0;  // the run id of the stored pairs

    // The condition on a row's company and portfolio columns, with the parameters bind() sets.
    QString filter(const QString& empresaColumn, const QString& carteraColumn) const;
    void bind(core::Query& query) const;
    // Consolidating over more than one company: the annexes consolidate portfolios only.
    bool spansCompanies() const;  // throws core::DbError
};

}  // namespace annexes_var
