#pragma once
// What the classification phases of a B1 holding measure on their own: the months to maturity as
// the regulator counts them and the amortisation type of a series.

#include <QString>

#include "core/DateTime.h"
#include "records/CouponTableRecord.h"
#include "records/SeriesDescriptor.h"
#include "records/ValuationRecords.h"

namespace circular1835 {

// Whole months between the dates (either order) plus a quarter step for the days left over:
// 0-1 days add 0, 2-6 add 0.25, 7-14 add 0.5, 15-20 add 0.75, 21 or more add 1. A borrowed month
// counts the days of the earlier date's month.
double MonthsBetween(TDateTime d1, TDateTime d2);

// The amortisation type of a loaded coupon table of nroCupones coupons: 3 when exactly one coupon
// amortises; 2 for level instalments (interest plus amortisation, to 4 decimals) over more than
// three coupons; 4 when no coupon of the first half amortises and at least two of the rest do;
// 0 otherwise.
int amortisationTypeOfTable(const TArray_Mem_Desarr& tabla, double nroCupones);

// Type 1 for a single-coupon series (the table is left as it was); otherwise the series' coupon
// table is loaded into Array_Mem_Desarr and classified. A failed load gives ok false with its
// module and message.
void Determina_Tipo_Amortizacion(TArray_Mem_Desarr& Array_Mem_Desarr, const TReg_descriptor& RegDes, bool& ok,
                                 QString& mensaje, QString& modulo, double& tipo,
                                 const TRegistro_Fechas& fechas, const QString& nemotecnico);

}  // namespace circular1835
