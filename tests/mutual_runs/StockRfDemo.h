#pragma once
// The fixed-income stock of the demo closing as the tests run it: the demo portfolio, the closing
// of 28 June 2024 and the custody nodes of the demo tree.

#include "core/DateTime.h"
#include "mutual_runs/StockRfRun.h"

namespace test {

inline mutual_runs::StockRfInputs demoStockRfInputs() {
    mutual_runs::StockRfInputs in;
    in.cartera = QStringLiteral("VIDA01");
    in.fechaCierre = core::EncodeDate(2024, 6, 28);
    in.custodiable = QStringLiteral("Custodiables");
    in.excepcion = QStringLiteral("Excepciones");
    in.noCustodiable = QStringLiteral("No Custodiables");
    return in;
}

}  // namespace test
