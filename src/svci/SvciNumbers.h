#pragma once
// Numbers of the SVCI documents: written with the masks of each element, "." as the decimal point
// and no thousands separator, whatever the user's regional settings say.

#include <QString>

namespace svci {

// "#" a digit written only when significant, "0" a digit always written, "." the decimal point:
// "############0.####" writes at most four decimals without trailing zeros and no point for a whole
// number; "###.####" writes .25 for 0.25 and nothing for 0; "############0" the nearest integer.
QString formatMask(double value, const QString& mask);

}  // namespace svci
