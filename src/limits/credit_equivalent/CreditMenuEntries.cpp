#include "limits/credit_equivalent/CreditMenuEntries.h"

#include "limits/credit_equivalent/TFrmCalculoEquivalenteCredito.h"
#include "limits/credit_equivalent/TFrmFactorLimites.h"
#include "session/shell/MenuCatalog.h"

namespace limits::credit {

void addMenuEntries() {
    using session::newForm;
    const QStringList limites{QStringLiteral("Límites")};
    // clang-format off
    session::MenuCatalog::addAll({
        {"XJV_SU_90_04", "Cálculo Equivalente Crédito", limites, "FrmCalculoEquivalenteCredito",
         newForm<TFrmCalculoEquivalenteCredito>},
        {"XJV_SU_11_01", "Factores Tasas de interés e Inflación (Equivalente Crédito)", limites,
         "FrmFactorLimitesTasas", newForm<TFrmFactorLimitesTasas>},
        {"XJV_SU_11_02", "Factores Monedas Extranjeras e Inflación (Equivalente Crédito)", limites,
         "FrmFactorLimitesMonedas", newForm<TFrmFactorLimitesMonedas>},
    });
    // clang-format on
}

}  // namespace limits::credit
