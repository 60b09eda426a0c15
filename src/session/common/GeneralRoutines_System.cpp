#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLocale>
#include <QStandardPaths>
#include <QThread>
#include <algorithm>

#include "session/common/GeneralRoutines.h"

namespace {

// Windows LCTYPE numbers the program asks for.
constexpr int kLocaleSList = 12;
constexpr int kLocaleSDecimal = 14;
constexpr int kLocaleSThousand = 15;
constexpr int kLocaleSCurrency = 20;
constexpr int kLocaleSNegativeSign = 81;
constexpr int kLocaleSIso639LangName = 89;
constexpr int kLocaleSIso3166CtryName = 90;

}  // namespace

void CommonGeneralRoutines::Delay(int milliseconds) {
    if (milliseconds <= 0) {
        return;
    }
    QElapsedTimer timer;
    timer.start();
    if (QCoreApplication::instance() == nullptr) {
        QThread::msleep(static_cast<unsigned long>(milliseconds));
        return;
    }
    for (qint64 left = milliseconds; left > 0; left = milliseconds - timer.elapsed()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, static_cast<int>(left));
        // A short nap between rounds keeps the wait from spinning a core.
        QThread::msleep(static_cast<unsigned long>(std::min<qint64>(left, 10)));
    }
}

QString CommonGeneralRoutines::directorio_temp() {
    return QDir::toNativeSeparators(QDir::tempPath()) + QDir::separator();
}

QString CommonGeneralRoutines::directorio_windows() {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir::toNativeSeparators(QDir::cleanPath(config + QStringLiteral("/xjv")));
}

QString CommonGeneralRoutines::GetLocaleInformation(int lcType) {
    const QLocale locale;
    switch (lcType) {
        case kLocaleSList:
            // Windows pairs a comma decimal separator with ";" as the list separator.
            return locale.decimalPoint() == QLatin1String(",") ? QStringLiteral(";") : QStringLiteral(",");
        case kLocaleSDecimal:
            return locale.decimalPoint();
        case kLocaleSThousand:
            return locale.groupSeparator();
        case kLocaleSCurrency:
            return locale.currencySymbol();
        case kLocaleSNegativeSign:
            return locale.negativeSign();
        case kLocaleSIso639LangName:
            return QLocale::languageToCode(locale.language(), QLocale::ISO639Part1);
        case kLocaleSIso3166CtryName:
            return QLocale::territoryToCode(locale.territory());
        default:
            return {};
    }
}
