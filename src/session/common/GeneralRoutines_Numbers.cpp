#include <QLocale>
#include <algorithm>
#include <cmath>

#include "core/Rounding.h"
#include "core/Strings.h"
#include "session/common/GeneralRoutines.h"

double CommonGeneralRoutines::Redondeo(int decimals, double value) {
    return core::RoundHalfAway(value, decimals);
}

double CommonGeneralRoutines::RoundD(int decimals, double value) {
    return core::RoundHalfAway(value, decimals);
}

double CommonGeneralRoutines::Truncado(double value, int decimals) {
    return core::Truncate(value, decimals);
}

double CommonGeneralRoutines::ajusta_decimales(const QString& adjustmentType, int decimals, double value) {
    const QString type = adjustmentType.trimmed();
    if (type == QLatin1String("N")) {
        return value;
    }
    if (type == QLatin1String("R")) {
        return Redondeo(decimals, value);
    }
    return Truncado(value, decimals);
}

void CommonGeneralRoutines::aplica_operacion(double first, double second, const QString& operation,
                                             double percentBase, const QString& adjustmentType,
                                             double decimals, double& result, QString& title,
                                             QString& message, bool& ok) {
    title = QStringLiteral("Aplica Operación");
    message.clear();
    const QString op = operation.trimmed();
    if (op == QLatin1String("+")) {
        result = first + second;
        ok = true;
    } else if (op == QLatin1String("-")) {
        result = first - second;
        ok = true;
    } else if (op == QLatin1String("*")) {
        result = first * second;
        ok = true;
    } else if (op == QLatin1String("/")) {
        if (second == 0.0) {
            message = QStringLiteral("Error en definición. Se produce división por cero.");
            ok = false;
            return;
        }
        result = first / second;
        ok = true;
    } else if (op == QLatin1String("%")) {
        result = first + std::fabs(first) * second / 100.0 - std::fabs(first);
        ok = true;
    } else if (op == QLatin1String(">")) {
        result = std::max(first, second);
        ok = true;
    } else if (op == QLatin1String("<")) {
        result = std::min(first, second);
        ok = true;
    } else if (op == QLatin1String("F*F")) {
        if (percentBase == 0.0) {
            message =
                QStringLiteral("Error en base porcentual de factorización. Se produce división por cero.");
            ok = false;
            return;
        }
        const double compounded =
            percentBase * ((first / percentBase + 1.0) * (second / percentBase + 1.0) - 1.0);
        result = ajusta_decimales(adjustmentType, static_cast<int>(core::Int(decimals)), compounded);
        ok = true;
    }
}

bool CommonGeneralRoutines::Aplica_Operacion_lim(const QString& operation, double x, double y) {
    const QString op = operation.trimmed();
    if (op == QLatin1String("=")) {
        return x == y;
    }
    if (op == QLatin1String("<")) {
        return x < y;
    }
    if (op == QLatin1String("<=")) {
        return x <= y;
    }
    if (op == QLatin1String(">")) {
        return x > y;
    }
    if (op == QLatin1String(">=")) {
        return x >= y;
    }
    if (op == QLatin1String("<>")) {
        return x != y;
    }
    return false;
}

void CommonGeneralRoutines::mascara_decimales(QString& mask, int decimals, const QString& fill) {
    const qsizetype point = mask.indexOf(u'.');
    if (point >= 0) {
        mask.truncate(point);
    }
    if (decimals > 0) {
        mask += u'.' + fill.repeated(decimals > 14 ? 15 : decimals);
    }
}

double CommonGeneralRoutines::Convierte_a_punto(const QString& text) {
    QString number = core::Trim(text);
    if (number.isEmpty() || number == QLatin1String("-")) {
        return 0.0;
    }
    const QString localeSeparator = QLocale().decimalPoint();
    const QChar separator = localeSeparator.size() == 1 ? localeSeparator.at(0) : QChar(u'.');
    qsizetype mark = -1;
    for (qsizetype i = 0; i < number.size(); ++i) {
        if (number.at(i) == u'.' || number.at(i) == u',') {
            mark = i;
            break;
        }
    }
    if (mark >= 0) {
        number[mark] = separator;
        number.truncate(mark + 1 + 10);
    }
    bool ok = false;
    const double value = core::ParseNumber(number, separator, &ok);
    if (!ok) {
        throw NumberConversionError(QStringLiteral("'%1' no es un valor numérico válido").arg(text));
    }
    return value;
}

bool CommonGeneralRoutines::Str_Is_Num(const QString& text) {
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool CommonGeneralRoutines::CastigaMoneda_Tsa(const QString& currency, const StringArray200& currencies) {
    for (int i = 0; i < 100; ++i) {
        const QString& entry = currencies[i];
        if (core::IsBlank(entry)) {
            break;
        }
        if (entry == currency) {
            return false;
        }
    }
    return true;
}
