#include "svci/SvciNumbers.h"

#include <cmath>

namespace svci {

QString formatMask(double value, const QString& mask) {
    const qsizetype punto = mask.indexOf(QLatin1Char('.'));
    const QString entera = punto < 0 ? mask : mask.left(punto);
    const QString decimal = punto < 0 ? QString() : mask.mid(punto + 1);
    const int decimales = static_cast<int>(decimal.size());
    const int obligatorios = static_cast<int>(decimal.count(QLatin1Char('0')));
    QString texto = QString::number(value, 'f', decimales);  // never localised
    if (decimales > obligatorios && texto.contains(QLatin1Char('.'))) {
        qsizetype fin = texto.size();
        const qsizetype minimo = texto.indexOf(QLatin1Char('.')) + 1 + obligatorios;
        while (fin > minimo && texto.at(fin - 1) == QLatin1Char('0'))
            --fin;
        texto.truncate(fin);
        if (texto.endsWith(QLatin1Char('.')))
            texto.chop(1);
    }
    if (texto.startsWith(QLatin1String("-")) && texto.mid(1).toDouble() == 0)
        texto.remove(0, 1);
    if (!entera.contains(QLatin1Char('0'))) {
        // No digit is required before the point: a zero integer part is left out.
        const bool negativo = texto.startsWith(QLatin1Char('-'));
        QString cuerpo = negativo ? texto.mid(1) : texto;
        if (cuerpo.startsWith(QLatin1Char('0')))
            cuerpo.remove(0, 1);
        texto = negativo ? QStringLiteral("-") + cuerpo : cuerpo;
    }
    return texto;
}

}  // namespace svci
