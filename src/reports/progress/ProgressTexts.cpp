#include "reports/progress/ProgressTexts.h"

#include "core/Rounding.h"

namespace reports {

QString dayLineText(TDateTime from, TDateTime to) {
    QString line = QStringLiteral("Procesando dia ") + core::DateToStr(from);
    if (from != to) {
        line += QStringLiteral(" de ") + core::DateToStr(to);
    }
    return line;
}

int dayBarMaximum(TDateTime from, TDateTime to) {
    const auto days = static_cast<long long>(core::Int(to - from));
    return days > 0 ? static_cast<int>(days) : 1;
}

QString timeOfDayText(TDateTime value) {
    int hour = 0;
    int minute = 0;
    int second = 0;
    int msec = 0;
    core::DecodeTime(value, hour, minute, second, msec);
    return QStringLiteral("%1:%2:%3")
        .arg(hour, 2, 10, QLatin1Char('0'))
        .arg(minute, 2, 10, QLatin1Char('0'))
        .arg(second, 2, 10, QLatin1Char('0'));
}

int progressPercent(int done, int total) {
    if (total == 0) {
        return 0;
    }
    return static_cast<int>(core::RoundHalfEven(static_cast<double>(done) * 100.0 / total));
}

QString processedText(int done, int total) {
    return QStringLiteral("%1 de %2 - %3%").arg(done).arg(total).arg(progressPercent(done, total));
}

QString webProgressLine(const QString& title, const QString& status, int done, int total) {
    return QStringLiteral("Proceso GAAP|") + title + QLatin1Char('|') + status + QLatin1Char('|') +
           QString::number(done) + QLatin1Char('|') + QString::number(total);
}

}  // namespace reports
