#pragma once
// The records of the Circular 1122 annex files A1, A2 and A3 and of their VaR variants: a header
// with the reporting company, one detail per annex row and a trailer with the totals and the count.
//
// Fields read the annex columns by name; a rate's sign of its own is fed as a one-character text.

#include <QString>

#include "core/RecordLayout.h"

namespace annexes_var {

enum class AnnexFileKind { A1, A2, A3, A1Var, A2Var, A3Var };

struct AnnexFileLayouts {
    const core::RecordLayout* header = nullptr;
    const core::RecordLayout* detail = nullptr;
    const core::RecordLayout* trailer = nullptr;
};

const AnnexFileLayouts& annexFileLayouts(AnnexFileKind kind);

// Keys of the values the writer derives from the row, beside the annex columns.
namespace annex_key {
inline const QString Tipo = QStringLiteral("Tipo");  // stored type, or the VaR equivalence
inline const QString Ajuste = QStringLiteral("Ajuste");
inline const QString Provision = QStringLiteral("Provision_Escrita");
inline const QString Valor = QStringLiteral("Valor_Escrito");  // final value, or the market value (VaR)
inline const QString SumaCpa = QStringLiteral("Suma_Cpa");
inline const QString SumaAjuste = QStringLiteral("Suma_Ajuste");
inline const QString SumaMdo = QStringLiteral("Suma_Mdo");
inline const QString SumaFinal = QStringLiteral("Suma_Final");
inline const QString SumaCosto = QStringLiteral("Suma_Costo");
inline const QString SumaLibro = QStringLiteral("Suma_Libro");
inline const QString SumaBursatil = QStringLiteral("Suma_Bursatil");
inline const QString SumaProvision = QStringLiteral("Suma_Provision");
}  // namespace annex_key

}  // namespace annexes_var
