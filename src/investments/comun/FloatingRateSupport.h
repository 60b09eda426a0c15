#pragma once
// What the floating-rate routines share: the slots of a coupon table as they walk them, and the
// conversion of a rate from its code's form and day base to the series' par rate.

#include <QString>
#include <algorithm>
#include <cstddef>

#include "investments/comun/BaseRateRoutines.h"
#include "records/CouponTableRecord.h"

namespace floating_rate {

// The last coupon the table holds for its series (the session's Max_Nro_Cupones for that table).
inline int lastSlot(const TArray_Mem_Desarr& table) {
    return std::min(table.lastCoupon, static_cast<int>(table.size()) - 1);
}

inline TRegArrayMemDesarr& slot(TArray_Mem_Desarr& table, int coupon) {
    return table[static_cast<std::size_t>(coupon)];
}

// The form in which a rate code's values are expressed (its conversion definition).
struct RateForm {
    QString sTipo;
    double fPeriodo = 0;
    QString sAnualidad;
    double fBase_Porcen = 0;
};

bool readRateForm(const QString& code, RateForm& form, QString& sModulo_Err, QString& sString_Err, bool& Result);

// The rate from the code's form to the par rate's form, then, unless skipDayBase, from the code's
// day base and interest type to the descriptor's. Throws RateConversionError.
bool toParRate(double& rate, const RateForm& codeForm, const RateForm& parForm, const BaseRateDefinition& codeBase,
               bool skipDayBase, int iDiasBase_Descriptor, const QString& sTipoInteres_Descriptor,
               QString& sModulo_Err, QString& sString_Err, bool& Result);

}  // namespace floating_rate
