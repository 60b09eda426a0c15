#include "argentina/ssn/MonthlyFile.h"

#include "argentina/ssn/DepositFiles.h"
#include "argentina/ssn/SsnJsonFile.h"
#include "argentina/ssn/StockFiles.h"

namespace argentina::ssn {

QJsonObject monthlyJson(const GaapClosing& closing) {
    QJsonArray stocks = stockItems(closing);
    for (const QJsonArray& more : {plazoFijoItems(closing), chequeItems(closing)})
        for (const QJsonValue& item : more)
            stocks.append(item);
    return envelope(companyCode(closing.cierre), Delivery::Mensual,
                    cronograma(Delivery::Mensual, closing.cierre), QStringLiteral("stocks"), stocks);
}

void writeMonthlyJson(const GaapClosing& closing, const QString& caption) {
    const QJsonObject json = monthlyJson(closing);
    saveJsonFile(json,
                 jsonFileName(QStringLiteral("Mensual_"),
                              json.value(QStringLiteral("codigoCompania")).toString(), closing.cierre),
                 caption);
}

}  // namespace argentina::ssn
