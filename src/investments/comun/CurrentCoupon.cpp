#include "investments/comun/CurrentCoupon.h"

#include <algorithm>

#include "core/Rounding.h"
#include "core/Strings.h"

namespace coupon_table {

void Cupon_Vigente(const TArray_Mem_Desarr& Array_Mem_Desarr, const TReg_descriptor& RegDes, TDateTime dFecha,
                   bool bCon_Cupon, int& iCupon_Vigente, QString& Modulo_Err, QString& String_Err, bool& Result) {
    iCupon_Vigente = 1;
    Result = true;
    const int size = static_cast<int>(Array_Mem_Desarr.size());
    const auto maturity = [&Array_Mem_Desarr](int coupon) {
        return Array_Mem_Desarr[static_cast<std::size_t>(coupon)].Fecha_Vcto;
    };

    // A last coupon the table does not hold has no maturity: no date is covered.
    const int n = static_cast<int>(core::Int(RegDes.NRO_CUPONES));
    if (n < 0 || n >= size || dFecha > maturity(n)) {
        Modulo_Err = QStringLiteral("Cupon vigente en Tabla de Desarrollo");
        String_Err = QStringLiteral("No se encontro cupon vigente con fecha:") + core::DateToStr(dFecha) +
                     QStringLiteral("\nPara Emisor      : ") + RegDes.CODIGO_EMISOR +
                     QStringLiteral("\n     Instrumento : ") + RegDes.CODIGO_INSTRUMENTO +
                     QStringLiteral("\n     Serie       : ") + RegDes.SERIE + QStringLiteral(".");
        Result = false;
        return;
    }

    const int bound = std::min(Array_Mem_Desarr.lastCoupon, size - 1);
    int i = 1;
    while (i <= bound &&
           (Array_Mem_Desarr[static_cast<std::size_t>(i)].Cupon_Cortado || maturity(i) < dFecha)) {
        ++i;
    }
    // Without the coupon, one maturing on the date is paid already, unless it is the last.
    if (!bCon_Cupon && n > i && dFecha == maturity(i)) {
        ++i;
    }
    iCupon_Vigente = i;
}

double daysToTermStart(const TArray_Mem_Desarr& table, int coupon, TDateTime date) {
    if (coupon <= 1) {
        return 0;
    }
    return std::max(0.0, table[static_cast<std::size_t>(coupon - 1)].Fecha_Vcto - date);
}

}  // namespace coupon_table
