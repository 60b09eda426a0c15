#include "valuation/coupons/CouponTableText.h"

#include <QLocale>
#include <cmath>

namespace coupons {

QString FloatText(double value) {
    if (!std::isfinite(value) || value == 0.0) {
        return QStringLiteral("0");
    }
    const QString general = QString::number(value, 'g', 15);
    const qsizetype e = general.indexOf(QLatin1Char('e'));
    QString mantissa = e < 0 ? general : general.left(e);
    mantissa.replace(QLatin1Char('.'), QLocale().decimalPoint());
    if (e < 0) {
        return mantissa;
    }
    return mantissa + QLatin1Char('E') + QString::number(general.mid(e + 1).toInt());
}

QString SeriesLines(const QString& emisorLabel, const QString& emisor, const QString& instrumento,
                    const QString& serie) {
    return emisorLabel + emisor + QStringLiteral("\n     Instrumento : ") + instrumento +
           QStringLiteral("\n     Serie       : ") + serie;
}

}  // namespace coupons
