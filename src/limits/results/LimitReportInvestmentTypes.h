#pragma once
// The investment-type table of "Por Tipo de Inversión" (T_DatosGrupo): per instrument group valid at
// the closing, the levels of its instrument, joint and issue limits side by side. A group takes as
// many rows as its most numerous kind has levels (at least one); each kind fills the rows from the
// top in level order and only the first row carries the group's description.

#include <QList>
#include <QString>

#include "core/db/MemTable.h"
#include "limits/results/ResultsContext.h"

namespace limits {

struct InvestmentLevel {
    double porcentaje = 0;
    double valor = 0;
    double maximo = 0;
};

struct InvestmentGroup {
    QString codigo;
    QString descripcion;
    QList<InvestmentLevel> instrumento;  // "INSTRUMENT"
    QList<InvestmentLevel> conjunto;     // "CONJUNTO"
    QList<InvestmentLevel> emision;      // "EMISION", one level per percentage, already summed
};

void defineInvestmentTypes(core::MemTable& T_DatosGrupo);

// Empties the table and writes the groups in order.
void fillInvestmentTypes(core::MemTable& T_DatosGrupo, const QList<InvestmentGroup>& groups);

// The issue levels of distinct result rows ordered by percentage: consecutive rows of one percentage
// make one level with their values and maximums summed.
QList<InvestmentLevel> issueLevels(const QList<InvestmentLevel>& rowsByPercentage);

// The groups valid at the context's date in code order with their levels, read from the stored
// results of the user's company and date under the portfolio condition. Throws DbError.
QList<InvestmentGroup> readInvestmentGroups(const ResultsContext& ctx, const ConsolidatedLists& lists);

// The heading of a class of investment (first character of the group code); empty for another.
QString investmentClassHeading(const QString& tipoInversion);

}  // namespace limits
