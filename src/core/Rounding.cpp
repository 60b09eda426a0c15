#include "core/Rounding.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace core {

namespace {

// 10^n by repeated multiplication: exact in long double up to 10^27, unlike some powl builds.
long double PowerOfTen(int n) {
    if (n > 5000) {
        return std::numeric_limits<long double>::infinity();  // past the long double range anyway
    }
    long double result = 1.0L;
    for (int i = 0; i < n; ++i) {
        result *= 10.0L;
    }
    return result;
}

// Scales by 10^decimals; negative decimals divide by an exact power instead of multiplying by an
// inexact 0.1.
long double Scale(double value, int decimals) {
    const long double v = value;
    return decimals >= 0 ? v * PowerOfTen(decimals) : v / PowerOfTen(-decimals);
}

// Below 2^53 the whole number is exact in double, and dividing it by an exact power of ten gives the
// double nearest the decimal result, so a rounded 123.45 compares equal to the literal 123.45.
double Unscale(long double whole, int decimals) {
    constexpr long double kExactInDouble = 9007199254740992.0L;  // 2^53
    double result = 0.0;
    if (std::fabs(whole) < kExactInDouble) {
        const double w = static_cast<double>(whole);
        result = decimals >= 0 ? w / static_cast<double>(PowerOfTen(decimals))
                               : w * static_cast<double>(PowerOfTen(-decimals));
    } else {
        result =
            static_cast<double>(decimals >= 0 ? whole / PowerOfTen(decimals) : whole * PowerOfTen(-decimals));
    }
    if (!std::isfinite(result)) {
        return 0.0;
    }
    return result == 0.0 ? 0.0 : result;  // no negative zero
}

// std::trunc on long double switches the x87 rounding mode twice a call, which stalls the
// pipeline, and a batch rounds several times per position. Adding and removing 2^(digits-1) in the
// default round-to-nearest mode gives the nearest whole number; one step back makes it the
// truncation. Past 2^(digits-1) every value is already whole.
long double TruncWhole(long double c) {
    constexpr long double kMagic =
        2.0L * static_cast<long double>(1ULL << (std::numeric_limits<long double>::digits - 2));
    const long double magnitude = std::fabs(c);
    if (!(magnitude < kMagic)) {
        return c;
    }
    long double whole = (magnitude + kMagic) - kMagic;
    if (whole > magnitude) {
        whole -= 1.0L;
    }
    return c < 0 ? -whole : whole;
}

}  // namespace

double Int(double value) {
    return std::trunc(value);
}

double Frac(double value) {
    return value - std::trunc(value);
}

double RoundHalfAway(double value, int decimals) {
    // The rule was written for 80-bit extended arithmetic, so c is kept in long double.
    const long double c = Scale(value, decimals);
    if (!std::isfinite(c)) {
        return 0.0;
    }
    const long double whole = TruncWhole(c);
    return Unscale(whole + TruncWhole((c - whole) * 2.0L), decimals);
}

long long RoundHalfEven(double value) {
    // 2^63 is exact in double; anything at or past it does not fit.
    constexpr double kLimit = 9223372036854775808.0;
    if (!std::isfinite(value) || value >= kLimit || value < -kLimit) {
        return 0;
    }
    const double lower = std::floor(value);
    const double excess = value - lower;  // exact: no bits are lost subtracting the floor
    double result = lower;
    if (excess > 0.5 || (excess == 0.5 && std::fmod(lower, 2.0) != 0.0)) {
        result = lower + 1.0;
    }
    if (result >= kLimit) {
        return 0;
    }
    return static_cast<long long>(result);
}

double Truncate(double value, int decimals) {
    long double c = Scale(value, decimals);
    if (!std::isfinite(c)) {
        return 0.0;
    }
    // A decimal like 1.15 is stored up to half a unit in the last place below itself (1.1499999...),
    // and a product of money amounts adds a few more; a nudge of a few units in the last place of
    // the value lifts it back. Anything further below a step is a real difference (2.9999999999999
    // is not 3). On large amounts a few units in the last place reach a real step of the last
    // decimal (1e15 + 0.75 is two units below 1e15 + 1), so the nudge is then held to a millionth of
    // a unit, but never below one unit in the last place, which literal noise alone can fill.
    constexpr long double kNoiseUlps = 4.0L;
    const double magnitude = std::fabs(value);
    const long double ulp = Scale(magnitude - std::nextafter(magnitude, 0.0), decimals);
    const long double nudge = std::min(kNoiseUlps * ulp, std::max(ulp, 1e-6L));
    c += c < 0 ? -nudge : nudge;
    return Unscale(TruncWhole(c), decimals);
}

double RoundByAdjustment(const QString& sTipo_Ajuste, int decimals, double value) {
    return sTipo_Ajuste == QLatin1String("R") ? RoundHalfAway(value, decimals) : Truncate(value, decimals);
}

}  // namespace core
