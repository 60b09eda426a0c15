#pragma once
// The duration list for the VDT: the fixed-income papers bought in the twelve months up to the
// process date, with their purchase and maturity dates, ticker as file B1 writes it, supervisor's
// instrument and currency codes, purchase rate, fair value, duration, amortisation scheme and TSA
// flag. It reads and writes nothing else.

#include <QString>
#include <functional>

#include "core/DateTime.h"
#include "core/db/MemTable.h"
#include "records/CouponTableRecord.h"
#include "records/SeriesDescriptor.h"

namespace tsa {

struct VdtSelection {
    QString empresa;  // the user's company
    QString cartera;
    bool consolida = false;
    qint64 pid = 0;  // keys the consolidated portfolios
    TDateTime fechaProceso = 0;
};

// The first day of the month after the process date's month, one year earlier.
TDateTime vdtPeriodStart(TDateTime fechaProceso);

// "CERO" for a single coupon; else "BULLET" when exactly one coupon amortises, "MIXTA" when a
// coupon between the first and the last pays another amount than the first, "FRANCES" otherwise.
QString amortisationScheme(const TReg_descriptor& descriptor, const TArray_Mem_Desarr& table);

// Fills Tbl_VDT. False after its message when the consolidated choice holds no portfolio. A paper
// without its B1 ticker sets faltaNemoB1. progress(done, total) after each paper. Database errors
// are thrown.
bool buildVdtList(const VdtSelection& s, core::MemTable& Tbl_VDT, bool& faltaNemoB1,
                  const std::function<void(int, int)>& progress = {});

}  // namespace tsa
