#include "argentina/ssn/MonthlyFile.h"

#include "argentina/ssn/DepositFiles.h"
#include "argentina/ssn/OperationFiles.h"
#include "argentina/ssn/SsnJsonFile.h"
#include "argentina/ssn/StockFiles.h"

namespace argentina::ssn {

namespace {

QJsonObject combined(const GaapClosing& closing, Delivery delivery, const QString& arrayName,
                     std::initializer_list<QJsonArray> parts) {
    QJsonArray items;
    for (const QJsonArray& part : parts)
        for (const QJsonValue& item : part)
            items.append(item);
    return envelope(companyCode(closing.cierre), delivery, cronograma(delivery, closing.cierre), arrayName,
                    items);
}

// Offered whatever the array holds.
void save(const QJsonObject& json, const char* word, const GaapClosing& closing, const QString& caption) {
    saveJsonFile(json,
                 jsonFileName(QLatin1String(word), json.value(QStringLiteral("codigoCompania")).toString(),
                              closing.cierre),
                 caption);
}

}  // namespace

QJsonObject monthlyJson(const GaapClosing& closing) {
    return combined(closing, Delivery::Mensual, QStringLiteral("stocks"),
                    {stockItems(closing), plazoFijoItems(closing), chequeItems(closing)});
}

void writeMonthlyJson(const GaapClosing& closing, const QString& caption) {
    save(monthlyJson(closing), "Mensual_", closing, caption);
}

QJsonObject weeklyJson(const GaapClosing& closing) {
    return combined(closing, Delivery::Semanal, QStringLiteral("operaciones"),
                    {compraItems(closing), ventaItems(closing), constitucionItems(closing)});
}

void writeWeeklyJson(const GaapClosing& closing, const QString& caption) {
    save(weeklyJson(closing), "Semanal_", closing, caption);
}

}  // namespace argentina::ssn
