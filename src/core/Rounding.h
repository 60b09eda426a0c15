#pragma once
// The program's rounding rules, written once so that no caller re-derives them inline.

#include <QString>

namespace core {

// Half away from zero to 'decimals' places (negative: tens, hundreds...): with b = 10^decimals and
// c = value * b taken exactly, (Int(c) + Int(Frac(c) * 2)) / b. 0 for a non-finite value or when
// c does not fit a double.
double RoundHalfAway(double value, int decimals);

// Conversion to a whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
// 0 for a non-finite value or one outside the range of long long.
long long RoundHalfEven(double value);

// Drops the digits beyond 'decimals' places, toward zero. 0 for a non-finite value or an overflow.
// Both give the same digits on every compiler, whatever its long double.
double Truncate(double value, int decimals);

// A currency rounding rule's adjustment: type "R" rounds half away from zero to 'decimals' places
// (RoundHalfAway), any other type, the empty one included, truncates to them (Truncate). What a
// missing rule means is the caller's to decide.
double RoundByAdjustment(const QString& sTipo_Ajuste, int decimals, double value);

double Int(double value);   // whole part, toward zero
double Frac(double value);  // value - Int(value), same sign as value

}  // namespace core
