#include "session/tools/ValRut.h"

#include "core/Strings.h"
#include "core/Ui.h"

QChar TValRut::CheckDigit(const QString& digits) {
    if (digits.isEmpty()) {
        return {};
    }
    int sum = 0;
    int weight = 2;
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        const QChar c = digits.at(i);
        if (c < u'0' || c > u'9') {
            return {};
        }
        sum += (c.unicode() - u'0') * weight;
        weight = weight == 7 ? 2 : weight + 1;
    }
    const int r = sum % 11;
    if (r == 0) {
        return u'0';
    }
    if (r == 1) {
        return u'K';
    }
    return QChar(static_cast<char16_t>(u'0' + 11 - r));
}

bool TValRut::Execute() {
    const QString rut = core::UpperCase(core::Trim(DCaption)).left(10);
    const QString opening = QStringLiteral("¡") + rut;
    if (rut.size() <= 2) {
        return fail(opening + QStringLiteral(" no cuenta con la información mínima...!"));
    }
    const qsizetype dash = rut.indexOf(u'-');
    if (dash < 0 || dash == rut.size() - 1) {
        return fail(opening + QStringLiteral(" falta Dígito Verificador...!"));
    }
    const QChar expected = CheckDigit(core::Trim(rut.left(dash)));
    if (expected.isNull() || rut.at(dash + 1) != expected) {
        return fail(opening + QStringLiteral(" Dígito Verificador incorrecto...!"));
    }
    if (AvisarRutCorrecto) {
        report(MessageKind::Information, opening + QStringLiteral(" Dígito Verificador correcto...!"));
    }
    return true;
}

bool TValRut::fail(const QString& text) const {
    if (SonidoError) {
        core::ui().beep();
    }
    report(DialogoError, text);
    return false;
}

void TValRut::report(MessageKind kind, const QString& text) const {
    const QString title = QStringLiteral("RUT");
    switch (kind) {
        case MessageKind::None:
            break;
        case MessageKind::Information:
            core::ui().information(title, text);
            break;
        case MessageKind::Warning:
            core::ui().warning(title, text);
            break;
        case MessageKind::Error:
            core::ui().error(title, text);
            break;
    }
}
