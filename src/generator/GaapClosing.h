#pragma once
// The GAAP closing a supervisor file run reads: the accounting closing's dates and currency
// conversion, and the condition that picks that closing's rows out of a result table.

#include <QString>

#include "core/DateTime.h"
#include "core/db/Query.h"

namespace generator {

struct GaapClosing {
    TDateTime cierre = 0;
    TDateTime anterior = 0;
    TDateTime inicioAnterior = 0;
    QString tipoConversion;    // "Moneda_Origen", "Moneda_Cartera", "Moneda_Conversion", "Moneda_Caja"
    QString monedaConversion;  // counts only with "Moneda_Conversion"

    bool byCurrency() const { return tipoConversion == QLatin1String("Moneda_Conversion"); }
};

// "MONEDA CAJA", "MONEDA ORIGEN", "MONEDA CONVERSION"; any other type is shown as "MONEDA CARTERA".
QString conversionLabel(const QString& tipoConversion);

// "A = :x AND ..." on the closing (dates, type, the currency only with "Moneda_Conversion") with
// the columns of a result table, prefixed by 'alias' (with its dot, or empty). 'tag' ends the
// parameters' names, so that one statement can hold two conditions.
struct RunCondition {
    QString sql;
    core::Params params;
};
RunCondition closingCondition(const GaapClosing& closing, const QString& alias = {}, const QString& tag = {});

}  // namespace generator
