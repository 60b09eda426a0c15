#include "annexes_var/annexes/AnnexErrorList.h"

#include "reports/errors/ErrorListPreview.h"

namespace annexes_var {

AnnexErrorList::AnnexErrorList() : T_Paradox(QStringLiteral("T_Paradox")) {
    using core::FieldType;
    T_Paradox.addField(QStringLiteral("Error"), FieldType::String, 80);
    T_Paradox.addField(QStringLiteral("Nemotecnico"), FieldType::String, 30);
    T_Paradox.addField(QStringLiteral("Emisor"), FieldType::String, 10);
    T_Paradox.addField(QStringLiteral("Instrumento"), FieldType::String, 10);
    T_Paradox.addField(QStringLiteral("Serie"), FieldType::String, 30);
    T_Paradox.addField(QStringLiteral("Modulo"), FieldType::String, 60);
    T_Paradox.addField(QStringLiteral("Modulo_Error"), FieldType::String, 250);
}

void AnnexErrorList::Inserta_Errores(const QString& sModulo, const QString& sError, const HoldingKeys& keys) {
    T_Paradox.first();
    T_Paradox.insert();
    T_Paradox.setValue(QStringLiteral("Error"), sError.left(80));
    T_Paradox.setValue(QStringLiteral("Nemotecnico"), keys.Nemotecnico.left(30));
    T_Paradox.setValue(QStringLiteral("Emisor"), keys.Emisor.left(10));
    T_Paradox.setValue(QStringLiteral("Instrumento"), keys.Instrumento.left(10));
    T_Paradox.setValue(QStringLiteral("Serie"), keys.Serie.left(30));
    T_Paradox.setValue(QStringLiteral("Modulo"), sModulo.left(60));
    T_Paradox.setValue(QStringLiteral("Modulo_Error"), (sModulo + QStringLiteral(" : ") + sError).left(250));
    T_Paradox.post();
}

void AnnexErrorList::preview(const QString& title) const {
    reports::previewErrorList(T_Paradox, title, true);
}

}  // namespace annexes_var
