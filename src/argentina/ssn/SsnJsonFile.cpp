#include "argentina/ssn/SsnJsonFile.h"

#include <QDate>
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

void addMembers(Json& object, Members list) {
    for (const auto& [name, value] : list)
        object[name] = value.toStdString();
}

Json members(Members list) {
    Json object = Json::object();
    addMembers(object, list);
    return object;
}

QString memberText(const Json& object, const char* member) {
    const auto found = object.find(member);
    return found != object.end() && found->is_string() ? QString::fromStdString(found->get<std::string>())
                                                       : QString();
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
    // The week reported is the one before the closing's, named by its own ISO year: a closing on
    // 03/01/2025 (week 1 of 2025) reports week 52 of 2024, one on 08/01/2021 week 53 of 2020.
    int isoYear = 0;
    const int week = QDate(y, m, d).addDays(-7).weekNumber(&isoYear);
    return QStringLiteral("%1-%2").arg(isoYear, 4, 10, QLatin1Char('0')).arg(week, 2, 10, QLatin1Char('0'));
}

QString jsonFileName(const QString& word, const QString& codigoCompania, TDateTime cierre) {
    int y = 0, m = 0, d = 0;
    core::DecodeDate(cierre, y, m, d);
    return word + codigoCompania +
           QStringLiteral("_%1%2.json").arg(y, 4, 10, QLatin1Char('0')).arg(m, 2, 10, QLatin1Char('0'));
}

Json envelope(EnvelopeOrder order, Delivery delivery, TDateTime cierre, Json items) {
    const QString company = companyCode(cierre);
    const QString kind =
        delivery == Delivery::Mensual ? QStringLiteral("Mensual") : QStringLiteral("Semanal");
    const QString period = cronograma(delivery, cierre);
    Json root = Json::object();
    switch (order) {
        case EnvelopeOrder::CompanyDeliveryPeriod:
            addMembers(root, {{"codigoCompania", company}, {"tipoEntrega", kind}, {"cronograma", period}});
            break;
        case EnvelopeOrder::CompanyPeriodDelivery:
            addMembers(root, {{"codigoCompania", company}, {"cronograma", period}, {"tipoEntrega", kind}});
            break;
        case EnvelopeOrder::PeriodCompanyDelivery:
            addMembers(root, {{"cronograma", period}, {"codigoCompania", company}, {"tipoEntrega", kind}});
            break;
    }
    root[delivery == Delivery::Mensual ? "stocks" : "operaciones"] = std::move(items);
    return root;
}

bool saveJsonFile(const Json& json, const QString& word, TDateTime cierre, const QString& caption) {
    const QString path =
        core::ui().saveFileName(QStringLiteral("Generación archivo de texto"),
                                jsonFileName(word, memberText(json, "codigoCompania"), cierre),
                                QStringLiteral("Archivos de Texto (*.txt);;Todos los tipo de archivo (*.*)"));
    if (path.isEmpty())
        return false;
    core::AnsiTextFile file(path);
    QString error;
    if (!file.open(&error)) {
        core::ui().error(caption, error);
        return false;
    }
    file.writeLine(QString::fromStdString(json.dump(-1, ' ', false, Json::error_handler_t::replace)));
    if (!file.commit(&error)) {
        core::ui().error(caption, error);
        return false;
    }
    core::ui().information(caption,
                           QStringLiteral("Archivo ") + path + QStringLiteral(" generado exitosamente."));
    return true;
}

void writeDataSetFile(const QString& word, EnvelopeOrder order, Delivery delivery, Json items,
                      TDateTime cierre, const QString& caption) {
    if (items.empty())
        return;
    saveJsonFile(envelope(order, delivery, cierre, std::move(items)), word, cierre, caption);
}

}  // namespace argentina::ssn
