#include "session/tools/QW_Tools.h"

namespace QW_Tools {

QString StrTran(const QString& text, const QString& find, const QString& replace) {
    if (find.size() != 1) {
        return text;
    }
    const QChar from = find.at(0);
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (c != from) {
            result += c;
        } else if (!replace.isEmpty()) {
            result += replace.at(0);
        }
    }
    return result;
}

QString PadL(const QString& text, const QString& pad, int length) {
    QString result = text;
    result.remove(u' ');
    if (pad.isEmpty()) {
        return result;
    }
    while (result.size() < length) {
        result.prepend(pad);
    }
    return result;
}

QString StrRemove(const QString& text, const QString& character) {
    if (character.size() != 1) {
        return text;
    }
    QString result = text;
    result.remove(character.at(0));
    return result;
}

}  // namespace QW_Tools
