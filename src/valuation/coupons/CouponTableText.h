#pragma once
// Numbers in the coupon-table messages, written as the program writes a float by default: up to 15
// significant digits, the user's decimal separator, no thousands separator, "1E-7" exponents.

#include <QString>

namespace coupons {

QString FloatText(double value);

}  // namespace coupons
