#pragma once
// The SUSESO equity stock of a closing date: the purchase lots of equities (detail type "R") still
// open after their ticker's sales, first in first out and each valued at the ticker's closing price,
// then the equity instruments held in the fixed-income detail and valued at the closing; every row
// in the supervisor's codes, stored in YQ_SUS_STOCK_RV.
//
// The run replaces the user's company's rows of the date in one transaction: a database error
// leaves the table as it was; a stop asked by the user keeps the rows written so far.

#include <QString>
#include <vector>

#include "mutuals_suseso/StockRfRun.h"

namespace mutuals_suseso {

// A purchase lot, or a sale, of the first-in first-out match.
struct EquityLot {
    QString nemotecnico;
    double cantidad = 0;
    double saldo = 0;        // purchases: what no sale has consumed
    bool disponible = true;  // sales: can still consume purchases
    // Where the match keeps to one company and portfolio; left empty, any sale of the ticker counts.
    QString empresa{}, cartera{};
};

// Every purchase is matched with the sales of its ticker (and company and portfolio, where the lots
// name them) in order, whatever their date; a sale that is larger than the purchase's balance
// carries its remainder to the next one.
void matchEquityLots(std::vector<EquityLot>& compras, std::vector<EquityLot>& ventas);

StockRfOutcome runStockRv(const QString& caption, const StockRfInputs& in, MutualErrorList& errores,
                          core::Progress& progress);

}  // namespace mutuals_suseso
