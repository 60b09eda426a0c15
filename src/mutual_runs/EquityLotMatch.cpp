#include "mutual_runs/EquityLotMatch.h"

namespace mutual_runs {

void matchEquityLots(std::vector<EquityLot>& compras, std::vector<EquityLot>& ventas) {
    for (EquityLot& compra : compras) {
        for (EquityLot& venta : ventas) {
            if (venta.nemotecnico != compra.nemotecnico || venta.empresa != compra.empresa ||
                venta.cartera != compra.cartera || !venta.disponible)
                continue;
            if (venta.cantidad >= compra.saldo) {
                venta.cantidad -= compra.saldo;
                compra.saldo = 0;
                if (venta.cantidad <= 0)
                    venta.disponible = false;
                break;
            }
            compra.saldo -= venta.cantidad;
            venta.disponible = false;
        }
    }
}

}  // namespace mutual_runs
