// Dates of a position's accrual read from its coupon table.

#include "valuation/accrual/AccrualDates.h"

#include <algorithm>

#include "valuation/coupons/CouponTable.h"

namespace Rutinas_Informes {

void Fecha_Inicio_devengamiento(TDateTime dFecha_Emision, [[maybe_unused]] TDateTime dFecha,
                                const TArray_Mem_Desarr& Array_Mem_Desarr, int iCuponVigente,
                                TDateTime& dInicioDevenga) {
    if (iCuponVigente <= 1) {
        dInicioDevenga = dFecha_Emision;
        return;
    }
    // Detached coupons belong to someone else: accrual starts after the last of them.
    // Slots past the series' last coupon may hold another series' coupons.
    const int size = coupons::lastSlot(Array_Mem_Desarr) + 1;
    int u = iCuponVigente;
    while (u < size && Array_Mem_Desarr[static_cast<std::size_t>(u)].Cupon_Cortado) {
        ++u;
    }
    const int previous = std::min(u, size) - 1;
    dInicioDevenga =
        previous >= 1 ? Array_Mem_Desarr[static_cast<std::size_t>(previous)].Fecha_Vcto : dFecha_Emision;
}

}  // namespace Rutinas_Informes
