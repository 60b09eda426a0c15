#include "session/register/LoadNumber.h"

#include <cmath>

#include "core/Strings.h"
#include "session/DM_Comun.h"

namespace session::reg {

bool NumberKind::takes(double value) const {
    if (!std::isfinite(value))
        return false;
    switch (is_) {
        case Is::Amount:
            return std::fabs(value) < 1e15;
        case Is::Whole:
            return value == std::trunc(value) && std::fabs(value) < std::pow(10.0, digits_);
        case Is::Percentage:
            return value >= 0 && value <= 100;
    }
    return false;
}

std::optional<double> readLoadNumber(const QString& field, NumberKind kind, NumberWriting writing) {
    bool read = false;
    double value = 0;
    if (writing.eitherMark) {
        try {
            value = DM_Comun().Convierte_a_punto(field);
            read = true;
        } catch (const NumberConversionError&) {
        }
    } else {
        value = core::ParseNumber(field, writing.decimal, &read);
    }
    if (!read) {
        if (!writing.otherTextIsZero)
            return std::nullopt;
        value = 0;
    }
    if (!kind.takes(value))
        return std::nullopt;
    return value;
}

QString numberRefusal(int line, int field) {
    return QStringLiteral("Numero no valido en Campo %1, Linea %2").arg(field).arg(line);
}

}  // namespace session::reg
