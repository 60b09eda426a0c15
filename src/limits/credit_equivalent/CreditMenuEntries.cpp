#include "limits/credit_equivalent/CreditMenuEntries.h"

#include "limits/credit_equivalent/TFrmCalculoEquivalenteCredito.h"
#include "limits/credit_equivalent/TFrmFactorLimites.h"
#include "session/shell/MenuCatalog.h"

namespace limits::credit {

void addMenuEntries() {
    const QStringList path{QStringLiteral("Límites")};
    session::MenuEntry calculo;
    calculo.name = QStringLiteral("XJV_SU_90_04");
    calculo.caption = QStringLiteral("Cálculo Equivalente Crédito");
    calculo.path = path;
    calculo.formName = QStringLiteral("FrmCalculoEquivalenteCredito");
    calculo.create = [] { return new TFrmCalculoEquivalenteCredito; };
    session::MenuCatalog::add(std::move(calculo));

    session::MenuEntry tasas;
    tasas.name = QStringLiteral("XJV_SU_11_01");
    tasas.caption = QStringLiteral("Factores Tasas de interés e Inflación (Equivalente Crédito)");
    tasas.path = path;
    tasas.formName = QStringLiteral("FrmFactorLimitesTasas");
    tasas.create = [] { return new TFrmFactorLimitesTasas; };
    session::MenuCatalog::add(std::move(tasas));

    session::MenuEntry monedas;
    monedas.name = QStringLiteral("XJV_SU_11_02");
    monedas.caption = QStringLiteral("Factores Monedas Extranjeras e Inflación (Equivalente Crédito)");
    monedas.path = path;
    monedas.formName = QStringLiteral("FrmFactorLimitesMonedas");
    monedas.create = [] { return new TFrmFactorLimitesMonedas; };
    session::MenuCatalog::add(std::move(monedas));
}

}  // namespace limits::credit
