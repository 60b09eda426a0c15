#include "valuation/coupons/CouponTableText.h"

#include <QLocale>

#include "core/Strings.h"

namespace coupons {

QString FloatText(double value) {
    const QString point = QLocale().decimalPoint();
    return core::FormatGeneral(value, point.isEmpty() ? QChar(u'.') : point.at(0));
}

QString SeriesLines(const QString& emisorLabel, const QString& emisor, const QString& instrumento,
                    const QString& serie) {
    return emisorLabel + emisor + QStringLiteral("\n     Instrumento : ") + instrumento +
           QStringLiteral("\n     Serie       : ") + serie;
}

}  // namespace coupons
