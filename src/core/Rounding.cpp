// unity-build: separate (its file-local names repeat those of a file beside it)
#include "core/Rounding.h"

#include <algorithm>
#include <cmath>

namespace core {

namespace {

// 10^0 to 10^22, every one exact.
constexpr int kExactPowers = 22;
constexpr double kPowersOfTen[kExactPowers + 1] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// 10^n by repeated multiplication: exact up to 10^22, and the same double on every compiler beyond.
double PowerOfTen(int n) {
    double result = 1.0;
    for (int i = 0; i < n && std::isfinite(result); ++i) {
        result *= 10.0;
    }
    return result;
}

// value * 10^decimals as hi + lo, |lo| at most half a unit in the last place of hi: the fused
// multiply-add gives a product's exact error, and a division's exact remainder, of which lo keeps
// the sign that decides. Everything here works on doubles alone, exactly, so that every compiler
// cuts and rounds a value to the same digits whatever its long double.
struct Scaled {
    double hi = 0;
    double lo = 0;
};

// False when the scaled value does not fit a double.
bool Scale(double value, int decimals, Scaled& out) {
    const double power = PowerOfTen(decimals >= 0 ? decimals : -decimals);
    if (!std::isfinite(power)) {
        return false;
    }
    if (decimals >= 0) {
        out.hi = value * power;
        if (!std::isfinite(out.hi)) {
            return false;
        }
        out.lo = std::fma(value, power, -out.hi);
    } else {
        out.hi = value / power;
        out.lo = std::fma(-out.hi, power, value) / power;
    }
    return std::isfinite(out.hi) && std::isfinite(out.lo);
}

// a + b as an exact pair.
Scaled Sum(double a, double b) {
    Scaled s;
    s.hi = a + b;
    const double bPart = s.hi - a;
    s.lo = (a - (s.hi - bPart)) + (b - bPart);
    return s;
}

// The whole part toward zero of hi + lo, as whole + adjust (adjust a small whole number), and
// whether the fraction dropped is half a unit or more.
struct Whole {
    double whole = 0;
    double adjust = 0;
    bool halfOrMore = false;
};

Whole TruncWhole(const Scaled& c) {
    Whole w;
    w.whole = std::trunc(c.hi);
    if (w.whole != c.hi) {
        // hi has a fraction, so it lies at least a unit in its last place from any whole number and
        // lo cannot carry it across one; only an exact half of hi leaves lo to decide.
        const double fraction = std::fabs(c.hi - w.whole);
        w.halfOrMore = fraction > 0.5 || (fraction == 0.5 && (c.hi > 0 ? c.lo >= 0 : c.lo <= 0));
        return w;
    }
    const bool positive = c.hi > 0 || (c.hi == 0 && c.lo > 0);
    w.adjust = positive ? std::floor(c.lo) : std::ceil(c.lo);
    w.halfOrMore = std::fabs(c.lo - w.adjust) >= 0.5;
    return w;
}

// (whole + adjust) / 10^decimals, the double nearest the decimal result, so that a rounded 123.45
// compares equal to the literal 123.45. 0 for an overflow; never a negative zero.
double Unscale(double whole, double adjust, int decimals) {
    const double power = PowerOfTen(decimals >= 0 ? decimals : -decimals);
    const Scaled w = Sum(whole, adjust);
    double result = decimals >= 0 ? w.hi / power : w.hi * power;
    if (w.lo != 0) {
        // Past 2^53 the whole number needs both parts.
        result = decimals >= 0 ? result + (std::fma(-result, power, w.hi) + w.lo) / power
                               : std::fma(w.hi, power, w.lo * power);
    }
    if (!std::isfinite(result)) {
        return 0.0;
    }
    return result == 0.0 ? 0.0 : result;
}

// Half away from zero, RoundHalfAway's body: written here so that RoundByAdjustment takes it without
// a call through the library's exported name.
inline double HalfAway(double value, int decimals) {
    // On the exact product: the decision at the half is the binary value's, not a rounding's.
    // Money to a few places: the power is exact and the whole part, give or take two, stays an exact
    // double, so the steps below reduce to these few (the same operations, the same results).
    if (decimals >= 0 && decimals <= kExactPowers) {
        const double power = kPowersOfTen[decimals];
        Scaled c;
        c.hi = value * power;
        if (std::fabs(c.hi) < 0x1p52) {  // false for a non-finite value too
            c.lo = std::fma(value, power, -c.hi);
            const Whole w = TruncWhole(c);
            const double away = w.halfOrMore ? (value < 0 ? -1.0 : 1.0) : 0.0;
            const double result = (w.whole + (w.adjust + away)) / power;
            return result == 0.0 ? 0.0 : result;
        }
    }
    Scaled c;
    if (!Scale(value, decimals, c)) {
        return 0.0;
    }
    const Whole w = TruncWhole(c);
    const double away = w.halfOrMore ? (value < 0 ? -1.0 : 1.0) : 0.0;
    return Unscale(w.whole, w.adjust + away, decimals);
}

}  // namespace

double Int(double value) {
    return std::trunc(value);
}

double Frac(double value) {
    return value - std::trunc(value);
}

double RoundHalfAway(double value, int decimals) {
    return HalfAway(value, decimals);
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
    Scaled c;
    if (!Scale(value, decimals, c)) {
        return 0.0;
    }
    // A decimal like 1.15 is stored up to half a unit in the last place below itself (1.1499999...),
    // and a product of money amounts adds a few more; a nudge of a few units in the last place of
    // the value lifts it back. Anything further below a step is a real difference (2.9999999999999
    // is not 3). On large amounts a few units in the last place reach a real step of the last
    // decimal (1e15 + 0.75 is two units below 1e15 + 1), so the nudge is then held to a millionth of
    // a unit, but never below one unit in the last place, which literal noise alone can fill.
    constexpr double kNoiseUlps = 4.0;
    const double magnitude = std::fabs(value);
    Scaled ulp;
    if (!Scale(magnitude - std::nextafter(magnitude, 0.0), decimals, ulp)) {
        return 0.0;
    }
    const double nudge = std::min(kNoiseUlps * ulp.hi, std::max(ulp.hi, 1e-6));
    const Scaled lifted = Sum(c.hi, c.lo + (value < 0 ? -nudge : nudge));
    const Whole w = TruncWhole(lifted);
    return Unscale(w.whole, w.adjust, decimals);
}

double RoundByAdjustment(const QString& sTipo_Ajuste, int decimals, double value) {
    // The type is "R" or not: one character looked at, without a string comparison.
    const bool rounds = sTipo_Ajuste.size() == 1 && sTipo_Ajuste.front() == u'R';
    return rounds ? HalfAway(value, decimals) : Truncate(value, decimals);
}

}  // namespace core
