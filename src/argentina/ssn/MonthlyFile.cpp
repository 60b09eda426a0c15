#include "argentina/ssn/MonthlyFile.h"

#include "argentina/ssn/DepositFiles.h"
#include "argentina/ssn/OperationFiles.h"
#include "argentina/ssn/StockFiles.h"

namespace argentina::ssn {

namespace {

Json combined(const GaapClosing& closing, EnvelopeOrder order, Delivery delivery,
              std::initializer_list<Json> parts) {
    Json items = Json::array();
    for (const Json& part : parts)
        items.insert(items.end(), part.begin(), part.end());
    return envelope(order, delivery, closing.cierre, std::move(items));
}

}  // namespace

Json monthlyJson(const GaapClosing& closing) {
    return combined(closing, EnvelopeOrder::CompanyPeriodDelivery, Delivery::Mensual,
                    {stockItems(closing), plazoFijoItems(closing), chequeItems(closing)});
}

// Offered whatever the array holds.
void writeMonthlyJson(const GaapClosing& closing, const QString& caption) {
    saveJsonFile(monthlyJson(closing), QStringLiteral("Mensual_"), closing.cierre, caption);
}

Json weeklyJson(const GaapClosing& closing) {
    return combined(closing, EnvelopeOrder::PeriodCompanyDelivery, Delivery::Semanal,
                    {compraItems(closing), ventaItems(closing), constitucionItems(closing)});
}

void writeWeeklyJson(const GaapClosing& closing, const QString& caption) {
    saveJsonFile(weeklyJson(closing), QStringLiteral("Semanal_"), closing.cierre, caption);
}

}  // namespace argentina::ssn
