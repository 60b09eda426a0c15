#pragma once
// The bands of a term curve at one date and the ways a value for a number of days is read from
// them: the band that contains the days, a straight line between band starts, or a straight line
// between band ends. The schemes see the bands in the order they are given (by their start).

#include <optional>
#include <vector>

namespace investments::curves {

struct CurveBand {
    double Dias_Desde = 0;
    std::optional<double> Dias_Hasta;  // none: the band is open
    double Valor = 0;
};

using Bands = std::vector<CurveBand>;

// Below the first band start: from the origin (0 days, value 0), or no value at all.
enum class BelowFirstStart { FromOrigin, NoValue };

// The value of the first band whose days include n (both ends included).
std::optional<double> bandValue(const Bands& bands, double n);

// The line through the last band start at or below n and the first one above it. A start equal to
// n gives its value. Beyond the last start there is no value; below the first, as asked.
std::optional<double> betweenBandStarts(const Bands& bands, double n, BelowFirstStart below);

// The band containing n, on the line from the end of the band before it to its own end. The first
// band (starting at 0) and an open band are flat, and so is a band with none before it. No value
// when no band contains n or the two ends coincide.
std::optional<double> betweenBandEnds(const Bands& bands, double n);

}  // namespace investments::curves
