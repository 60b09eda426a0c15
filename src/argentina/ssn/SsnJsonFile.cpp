#include "argentina/ssn/SsnJsonFile.h"

#include <QDate>
#include <QFileInfo>
#include <QJsonDocument>
#include <cmath>

#include "caches/DM_FuncionesMemory.h"
#include "core/AnsiTextFile.h"
#include "core/Strings.h"
#include "core/Ui.h"
#include "session/DM_Variables_Menu.h"
#include "session/fields/NumberText.h"

namespace argentina::ssn {

QString generalNumber(double value) {
    const QChar separator = session::fields::numberLocale().decimalPoint().at(0);
    const double magnitude = std::fabs(value);
    // The shared general format turns to exponents below 0.0001; these files keep fixed digits
    // down to 0.00001.
    if (magnitude >= 0.00001 && magnitude < 0.0001) {
        QString text = QString::number(value, 'f', 19);
        while (text.endsWith(u'0'))
            text.chop(1);
        return text.replace(u'.', separator);
    }
    return core::FormatGeneral(value, separator);
}

QString ddmmyyyy(TDateTime date) {
    int y = 0, m = 0, d = 0;
    core::DecodeDate(date, y, m, d);
    return QStringLiteral("%1%2%3")
        .arg(d, 2, 10, QLatin1Char('0'))
        .arg(m, 2, 10, QLatin1Char('0'))
        .arg(y, 4, 10, QLatin1Char('0'));
}

QString companyCode(TDateTime cierre) {
    QString code = DM_Variables_Menu().sEmpresa_Usuario;
    bool found = false;
    DM_FuncionesMemory().Busca_Equivalencia_Mem(QStringLiteral("SSNCODCIA"), QStringLiteral("IDENTIDAD"),
                                                DM_Variables_Menu().sEmpresa_Usuario, cierre, code, found);
    return found ? code : DM_Variables_Menu().sEmpresa_Usuario;
}

QString cronograma(Delivery delivery, TDateTime cierre) {
    int y = 0, m = 0, d = 0;
    core::DecodeDate(cierre, y, m, d);
    if (delivery == Delivery::Mensual)
        return QStringLiteral("%1-%2").arg(y, 4, 10, QLatin1Char('0')).arg(m, 2, 10, QLatin1Char('0'));
    // The week before the closing's; the first ISO week of a year belongs to the previous one.
    const int week = QDate(y, m, d).weekNumber();
    const int ww = week == 1 ? 52 : week - 1;
    return QStringLiteral("%1-%2").arg(y, 4, 10, QLatin1Char('0')).arg(ww, 2, 10, QLatin1Char('0'));
}

QString jsonFileName(const QString& word, const QString& codigoCompania, TDateTime cierre) {
    int y = 0, m = 0, d = 0;
    core::DecodeDate(cierre, y, m, d);
    return word + codigoCompania +
           QStringLiteral("_%1%2.json").arg(y, 4, 10, QLatin1Char('0')).arg(m, 2, 10, QLatin1Char('0'));
}

QJsonObject envelope(const QString& codigoCompania, Delivery delivery, const QString& cronogramaText,
                     const QString& arrayName, const QJsonArray& items) {
    QJsonObject root;
    root.insert(QStringLiteral("codigoCompania"), codigoCompania);
    root.insert(QStringLiteral("tipoEntrega"),
                delivery == Delivery::Mensual ? QStringLiteral("Mensual") : QStringLiteral("Semanal"));
    root.insert(QStringLiteral("cronograma"), cronogramaText);
    root.insert(arrayName, items);
    return root;
}

bool saveJsonFile(const QJsonObject& json, const QString& proposed, const QString& caption) {
    const QString path =
        core::ui().saveFileName(QStringLiteral("Generación archivo de texto"), proposed,
                                QStringLiteral("Archivos de Texto (*.txt);;Todos los tipo de archivo (*.*)"));
    if (path.isEmpty())
        return false;
    core::AnsiTextFile file(path);
    QString error;
    if (!file.open(&error)) {
        core::ui().error(caption, error);
        return false;
    }
    file.writeLine(QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact)));
    if (!file.commit(&error)) {
        core::ui().error(caption, error);
        return false;
    }
    core::ui().information(caption,
                           QStringLiteral("Archivo ") + path + QStringLiteral(" generado exitosamente."));
    return true;
}

void writeDataSetFile(const QString& word, Delivery delivery, const QString& arrayName,
                      const QJsonArray& items, TDateTime cierre, const QString& caption) {
    if (items.isEmpty())
        return;
    const QString code = companyCode(cierre);
    saveJsonFile(envelope(code, delivery, cronograma(delivery, cierre), arrayName, items),
                 jsonFileName(word, code, cierre), caption);
}

}  // namespace argentina::ssn
