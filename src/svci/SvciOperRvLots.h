#pragma once
// The purchase lots of the SVCI equity operations and the split of the period's sales over them.
// The lots are the purchases up to the end of the period that the sales before it have not taken
// first in, first out; every sale of the period then takes from the open lots of its ticker and
// portfolio, oldest first, one sale part per lot used.

#include <QString>
#include <QStringList>
#include <vector>

#include "core/DateTime.h"
#include "core/db/Query.h"
#include "mutual_runs/ConsolidatedLists.h"

namespace core {
class Progress;
}

namespace svci {

// What one run selects: its period, its companies and portfolios (the chosen pairs when
// consolidating, else the user's company and the chosen portfolio) and the transaction codes of
// each kind.
struct OperRvSelection {
    TDateTime fechaInicio = 0, fechaTermino = 0;
    mutual_runs::ConsolidatedLists listas;
    QStringList compras, ventas, pactos;
    double pid = 0;
};

// The selection for a run: the codes of each implication read now. Throws core::DbError.
OperRvSelection operRvSelection(TDateTime fechaInicio, TDateTime fechaTermino, bool consolida,
                                const QString& cartera);

// " FROM ... WHERE ..." of the period's equity items of the transactions: header "b", item "d",
// instrument "e" and, with 'equivalencia', the ticker's ("RV", "NEMOTEC") code at the end date
// as "c".
QString periodSelection(const OperRvSelection& sel, const QStringList& transacciones, bool equivalencia,
                        core::Params& params);

// A lot as the period's sales see it.
struct OpenLot {
    QString empresa, cartera, transaccion, folio;
    double item = 0;
    double cantidad = 0;  // open at the start of the period
    double saldo = 0;     // what the sales left
};

struct SalePart {
    size_t lote;  // index into the lots
    double unidades;
};

// Places the units over the lots in their order, lowering their balances; a balance left at
// 0.00009 or less counts as 0. Units the lots cannot hold are not placed.
std::vector<SalePart> splitSale(double unidades, std::vector<OpenLot>& lotes);

// Stores the run's open lots in YQ_TEMP_STOCK_RV and the parts of the period's sales in
// YQ_TMP_SVCIOPER_RV, under the run id. Throws core::DbError.
void Calcula_Detalle_Vta_RV(const OperRvSelection& sel, core::Progress& progress);

}  // namespace svci
