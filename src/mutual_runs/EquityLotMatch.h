#pragma once
// The first-in first-out match of equity purchases with the sales of their ticker, which the SUSESO
// and SVCI equity files both report from.

#include <QString>
#include <vector>

namespace mutual_runs {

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

}  // namespace mutual_runs
