#pragma once
// Pieces of the coupon-table messages.

#include <QString>

namespace coupons {

// Numbers written as the program writes a float by default (core::FormatGeneral with the user's
// decimal separator): up to 15 significant digits, no thousands separator, "1E-7" exponents.
QString FloatText(double value);

// emisorLabel + issuer, then "     Instrumento : " and "     Serie       : " lines, indented under
// the label, without a closing full stop.
QString SeriesLines(const QString& emisorLabel, const QString& emisor, const QString& instrumento,
                    const QString& serie);

}  // namespace coupons
