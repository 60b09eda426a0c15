#include "investments/currency/CurveBands.h"

#include <cstddef>

namespace investments::curves {

namespace {

bool contains(const CurveBand& band, double n) {
    return band.Dias_Desde <= n && (!band.Dias_Hasta || n <= *band.Dias_Hasta);
}

double onLine(double x0, double y0, double x1, double y1, double x) {
    return y0 + (x - x0) * (y1 - y0) / (x1 - x0);
}

}  // namespace

std::optional<double> bandValue(const Bands& bands, double n) {
    for (const CurveBand& band : bands) {
        if (contains(band, n)) {
            return band.Valor;
        }
    }
    return std::nullopt;
}

std::optional<double> betweenBandStarts(const Bands& bands, double n, BelowFirstStart below) {
    const CurveBand* lower = nullptr;
    const CurveBand* upper = nullptr;
    for (const CurveBand& band : bands) {
        if (band.Dias_Desde <= n) {
            if (!lower || band.Dias_Desde > lower->Dias_Desde) {
                lower = &band;
            }
        } else if (!upper || band.Dias_Desde < upper->Dias_Desde) {
            upper = &band;
        }
    }
    CurveBand origin;
    if (!lower) {
        if (below == BelowFirstStart::NoValue) {
            return std::nullopt;
        }
        lower = &origin;
    }
    if (below == BelowFirstStart::FromOrigin && lower->Dias_Desde == n) {
        return lower->Valor;
    }
    if (!upper) {
        return std::nullopt;
    }
    return onLine(lower->Dias_Desde, lower->Valor, upper->Dias_Desde, upper->Valor, n);
}

std::optional<double> betweenBandEnds(const Bands& bands, double n) {
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const CurveBand& band = bands[i];
        if (!contains(band, n)) {
            continue;
        }
        if (band.Dias_Desde == 0 || !band.Dias_Hasta || i == 0) {
            return band.Valor;
        }
        const CurveBand& before = bands[i - 1];
        const double end = *band.Dias_Hasta;
        const double endBefore = before.Dias_Hasta.value_or(0);
        if (end == endBefore) {
            return std::nullopt;
        }
        return onLine(endBefore, before.Valor, end, band.Valor, n);
    }
    return std::nullopt;
}

}  // namespace investments::curves
