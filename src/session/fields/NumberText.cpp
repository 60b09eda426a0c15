#include "session/fields/NumberText.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

#include "core/Settings.h"
#include "session/DM_Variables_Menu.h"
#include "session/ModuleRegistry.h"

namespace session::fields {

namespace {

constexpr double kLargest = 1e15;

QString escaped(const QString& mark) { return QRegularExpression::escape(mark); }

// The locale a settings file's [Regional] Formato names, if any, read once: a run formats thousands
// of numbers, and reading the file for each cost more than the rest of the run. It is read again for
// another file (a new session) or once the program saved any settings.
std::optional<QLocale> regionalLocale(const QString& settingsFile) {
    thread_local QString file;
    thread_local quint64 saves = 0;
    thread_local std::optional<QLocale> locale;
    thread_local bool read = false;
    const quint64 savesNow = core::IniSettings::saves();
    if (!read || file != settingsFile || saves != savesNow) {
        const QString name =
            core::IniSettings(settingsFile).readString(QStringLiteral("Regional"), QStringLiteral("Formato"));
        locale.reset();
        if (!name.isEmpty()) {
            const QLocale chosen(name);
            if (chosen.language() != QLocale::C)
                locale = chosen;
        }
        file = settingsFile;
        saves = savesNow;
        read = true;
    }
    return locale;
}

}  // namespace

QLocale numberLocale() {
    // Without a session (tools, a test of its own) there is no settings file to ask.
    const QString settingsFile =
        ModuleRegistry::has<TDM_Variables_Menu>() ? DM_Variables_Menu().sArchivo_Ini : QString();
    if (!settingsFile.isEmpty()) {
        if (const std::optional<QLocale> chosen = regionalLocale(settingsFile))
            return *chosen;
    }
    const QLocale program;
    if (program.language() == QLocale::C)
        return QLocale(QLocale::Spanish, QLocale::Chile);
    return program;
}

std::optional<double> parseNumber(const QString& text) {
    return parseNumber(text, numberLocale());
}

std::optional<double> parseNumber(const QString& text, const QLocale& locale) {
    QString trimmed = text.trimmed();
    const QString decimal = locale.decimalPoint();
    QString group = locale.groupSeparator();
    // A locale grouping with a (narrow) no-break space is typed with an ordinary one.
    if (group.size() == 1 && group.at(0).isSpace()) {
        trimmed.replace(group.at(0), QLatin1Char(' '));
        group = QStringLiteral(" ");
    }
    if (trimmed.startsWith(locale.negativeSign()) && locale.negativeSign() != QLatin1String("-"))
        trimmed.replace(0, locale.negativeSign().size(), QStringLiteral("-"));
    const QRegularExpression pattern(QStringLiteral("^([+-]?)(\\d{1,3}(?:%1\\d{3})+|\\d+)(?:%2(\\d+))?$")
                                         .arg(escaped(group), escaped(decimal)));
    const QRegularExpressionMatch match = pattern.match(trimmed);
    if (!match.hasMatch()) return std::nullopt;
    QString plain = match.captured(1) + match.captured(2).remove(group);
    if (match.hasCaptured(3)) plain += QLatin1Char('.') + match.captured(3);
    bool ok = false;
    const double value = QLocale::c().toDouble(plain, &ok);
    if (!ok || !std::isfinite(value) || std::fabs(value) >= kLargest) return std::nullopt;
    return value;
}

QString numberText(double value, int decimals) {
    QLocale locale = numberLocale();
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    if (decimals >= 0) return locale.toString(value, 'f', decimals);
    return locale.toString(value, 'f', QLocale::FloatingPointShortest);
}

QString figureText(double value, int decimals) {
    const QLocale locale = numberLocale();
    return locale.toString(value, 'f', decimals >= 0 ? decimals : QLocale::FloatingPointShortest);
}

}  // namespace session::fields
