#include "investments/comun/AccountTextRoutines.h"

namespace {

// Account texts are at most this long; a character that does not occur counts as this far.
constexpr qsizetype kAccountTextLength = 120;

qsizetype lengthBefore(const QString& text, QChar c) {
    const qsizetype at = text.indexOf(c);
    return at < 0 ? kAccountTextLength : at;
}

// The number of characters before the separator.
qsizetype separatorAt(const QString& text) {
    const qsizetype blank = lengthBefore(text, u' ');
    for (QChar candidate : {QChar(u'-'), QChar(u'_')}) {
        const qsizetype at = lengthBefore(text, candidate);
        if (at < blank && at != 0) {
            return at;
        }
    }
    return blank;
}

}  // namespace

bool AccountTextRoutines::Obtiene_Cuenta(const QString& sDesc_Cuenta, QString& sNum_Cta) {
    sNum_Cta = sDesc_Cuenta.left(separatorAt(sDesc_Cuenta));
    return true;
}

bool AccountTextRoutines::Obtiene_Descripcion_Cuenta(const QString& sDesc_Cuenta, QString& sDescripcion_Cta) {
    sDescripcion_Cta = sDesc_Cuenta.mid(separatorAt(sDesc_Cuenta) + 1, kAccountTextLength);
    return true;
}

void AccountTextRoutines::Obtiene_Cuenta_Contable(const QString& sCuenta, QString& sCtaSinPunto) {
    sCtaSinPunto.clear();
    for (QChar c : sCuenta) {
        if (c >= u'0' && c <= u'9') {
            sCtaSinPunto += c;
        }
    }
}

bool AccountTextRoutines::EsNumero(const QString& Valor) {
    bool ok = false;
    Valor.toInt(&ok, 10);
    return ok;
}
