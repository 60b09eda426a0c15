#include "reports/script/ScriptDeclaration.h"

#include <QRegularExpression>
#include <stdexcept>

namespace reports {

namespace {

[[noreturn]] void invalid(const QString& declaration, const char* what) {
    throw std::invalid_argument(std::string("script declaration: ") + what + ": " + declaration.toStdString());
}

QString firstWord(const QString& text) {
    static const QRegularExpression word(QStringLiteral("^\\s*([A-Za-z_][A-Za-z0-9_]*)"));
    const auto match = word.match(text);
    return match.hasMatch() ? match.captured(1) : QString();
}

}  // namespace

ScriptType scriptTypeNamed(const QString& typeName) {
    const QString t = typeName.trimmed().toUpper();
    if (t == QLatin1String("STRING")) {
        return ScriptType::String;
    }
    if (t == QLatin1String("DOUBLE") || t == QLatin1String("EXTENDED") || t == QLatin1String("CURRENCY") ||
        t == QLatin1String("REAL")) {
        return ScriptType::Double;
    }
    if (t == QLatin1String("INTEGER") || t == QLatin1String("LONGINT")) {
        return ScriptType::Integer;
    }
    if (t == QLatin1String("BOOLEAN")) {
        return ScriptType::Boolean;
    }
    if (t == QLatin1String("TDATETIME") || t == QLatin1String("TDATE")) {
        return ScriptType::DateTime;
    }
    return ScriptType::Other;
}

ScriptDeclaration ScriptDeclaration::parse(const QString& declaration) {
    static const QRegularExpression head(QStringLiteral("^\\s*(procedure|function)\\s+([A-Za-z_][A-Za-z0-9_]*)\\s*"),
                                         QRegularExpression::CaseInsensitiveOption);
    const auto match = head.match(declaration);
    if (!match.hasMatch()) {
        invalid(declaration, "no procedure or function");
    }
    ScriptDeclaration result;
    result.isFunction = match.captured(1).compare(QLatin1String("function"), Qt::CaseInsensitive) == 0;
    result.name = match.captured(2);

    QString rest = declaration.mid(match.capturedEnd());
    if (rest.startsWith(QLatin1Char('('))) {
        const qsizetype close = rest.indexOf(QLatin1Char(')'));
        if (close < 0) {
            invalid(declaration, "unclosed parameter list");
        }
        const QStringList groups = rest.mid(1, close - 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (const QString& group : groups) {
            const qsizetype colon = group.indexOf(QLatin1Char(':'));
            if (colon < 0) {
                if (group.trimmed().isEmpty()) {
                    continue;
                }
                invalid(declaration, "parameter without a type");
            }
            QString names = group.left(colon).trimmed();
            bool byReference = false;
            const QString marker = firstWord(names).toLower();
            if (marker == QLatin1String("var") || marker == QLatin1String("out") || marker == QLatin1String("const")) {
                byReference = marker != QLatin1String("const");
                names = names.mid(names.indexOf(firstWord(names)) + marker.size()).trimmed();
            }
            const QString typeName = firstWord(group.mid(colon + 1));
            for (const QString& name : names.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                if (name.trimmed().isEmpty()) {
                    invalid(declaration, "empty parameter name");
                }
                result.parameters.push_back({name.trimmed(), scriptTypeNamed(typeName), typeName, byReference});
            }
        }
        rest = rest.mid(close + 1);
    }
    const QString trimmed = rest.trimmed();
    if (result.isFunction && trimmed.startsWith(QLatin1Char(':'))) {
        result.resultType = scriptTypeNamed(firstWord(trimmed.mid(1)));
    }
    return result;
}

}  // namespace reports
