#include "caches/RecognitionBondTicker.h"

namespace caches {

namespace {

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool inRange(QChar c, char first, char last) {
    return c >= QLatin1Char(first) && c <= QLatin1Char(last);
}

// "1".."9" are January to September, "0" October, "A" November, "B" December.
int issueMonth(QChar c) {
    if (inRange(c, '1', '9')) {
        return c.unicode() - u'0';
    }
    if (c == u'0') {
        return 10;
    }
    if (c == u'A') {
        return 11;
    }
    if (c == u'B') {
        return 12;
    }
    return 0;
}

// The year code's table depends on whether position 2 is a digit (tickers issued from 2017).
int issueYear(QChar code, bool newSeries) {
    const int digitBase = newSeries ? 2016 : 1980;
    const int letterBase = newSeries ? 2027 : 1991;
    const char lastLetter = newSeries ? 'Z' : 'U';
    if (inRange(code, '1', '9')) {
        return digitBase + (code.unicode() - u'0');
    }
    if (code == u'0') {
        return digitBase + 10;
    }
    if (inRange(code, 'A', lastLetter)) {
        return letterBase + (code.unicode() - u'A');
    }
    return 0;
}

bool validSecondCharacter(QChar c) {
    return inRange(c, '1', '3') || inRange(c, 'A', 'E') || inRange(c, 'L', 'U') || c == u'X';
}

}  // namespace

RecognitionBondTicker decodeRecognitionBondTicker(const QString& sNemotecnico) {
    RecognitionBondTicker out;
    out.sModulo_Err = QStringLiteral("Decodificación Nemotécnico Bono Reconocimiento");
    const auto fail = [&out](const QString& message) {
        out.Result = false;
        out.sString_Err = message;
        return out;
    };
    const QString& t = sNemotecnico;
    if (t.size() != 10) {
        return fail(QStringLiteral("¡Código Nemotécnico: '%1'.No tiene largo valido").arg(t));
    }
    if (t.startsWith(QLatin1String("CB"))) {
        out.sTipo_Bono = QStringLiteral("C");
        out.dFecha_Emision = core::EncodeDate(1979, 6, 30);
    } else {
        out.sTipo_Bono = QStringLiteral("B");
        if (!inRange(t[0], 'A', 'E')) {
            return fail(QStringLiteral("¡Caractér inicial Nemotécnico: '%1'.No es valido").arg(t));
        }
        if (!validSecondCharacter(t[1])) {
            return fail(QStringLiteral("¡Caractér Nro.2 No es Valido! (%1)").arg(t));
        }
        const int month = issueMonth(t[2]);
        if (month == 0) {
            return fail(QStringLiteral("¡Caractér Nro.3 (Mes Emisión). No es Valido! (%1)").arg(t));
        }
        const int year = issueYear(t[3], isDigit(t[1]));
        if (year == 0) {
            return fail(QString());
        }
        out.dFecha_Emision = core::EncodeDate(year, month, 1);
    }
    for (int position = 5; position <= 10; ++position) {
        if (!isDigit(t[position - 1])) {
            return fail(QStringLiteral("¡Caractér Nro.%1debe ser numerico! (%2)").arg(position).arg(t));
        }
    }
    const int day = t.mid(4, 2).toInt();
    const int month = t.mid(6, 2).toInt();
    const int shortYear = t.mid(8, 2).toInt();
    if (month < 1 || month > 12) {
        return fail(QStringLiteral("¡Mes de Vencimiento (%1).No es valido! (%2)").arg(month).arg(t));
    }
    const int year = shortYear >= 80 ? 1900 + shortYear : 2000 + shortYear;
    if (day < 1 || day > core::DaysInMonth(year, month)) {
        return fail(QStringLiteral("¡Día de Vencimiento (%1).No es valido! (%2)").arg(day).arg(t));
    }
    if (!core::TryEncodeDate(year, month, day, out.dFecha_Vencimiento)) {
        return fail(QStringLiteral("Fecha de Vencimiento no es valida (%1)").arg(t));
    }
    return out;
}

}  // namespace caches
