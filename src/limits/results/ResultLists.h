#pragma once
// The two lists of the results viewer: the stored outcomes of a run (upper list) and the holdings
// behind the current outcome (lower list), their columns written once as data and their selections.

#include <QString>
#include <QVariant>
#include <array>
#include <optional>

#include "core/db/MemTable.h"
#include "limits/results/ResultsContext.h"
#include "session/dialogs/HoldingFilters.h"
#include "session/register/RowColumns.h"

namespace limits {

// Every column of YQ_SUP_251, then desc_detail and Margen as the upper list's selection computes them.
extern const std::array<session::reg::Column, 27> kUpperListColumns;
// The detail columns the lower list shows and reports.
extern const std::array<session::reg::Column, 17> kLowerListColumns;

// What the lower list takes from the current upper row; a blank column adds no condition.
struct OutcomeKey {
    QString proceso, codigoLimite, tipoLimite;
    QString grupoEmisor, matriz, emisor, instrumento, nemotecnico, seriesInscritas, monedaInstrum;
    QString tipoClasif;
    QVariant grupoClasif;

    // The row of an upper list table (kUpperListColumns); an empty key for row < 0.
    static OutcomeKey ofRow(const core::MemTable& upper, int row);
};

// The user's filters of the lower list, each present only while its box is ticked; compared with
// LIKE as typed.
struct HoldingFilter {
    session::HoldingFilterValues holdings;
    std::optional<QString> clasifRiesgo;
};

// The holdings of YQ_SUP_251_DET behind the outcome, narrowed by the filters, in the list's order.
session::reg::FilteredSql lowerListSelect(const ResultsContext& ctx, const ConsolidatedLists& lists,
                                          const OutcomeKey& key, const HoldingFilter& filter);

// The upper list's statement as the register kit reads it.
session::reg::FilteredSql upperListStatement(const ResultsContext& ctx);

}  // namespace limits
