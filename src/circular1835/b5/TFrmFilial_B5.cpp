#include "circular1835/b5/TFrmFilial_B5.h"

#include "circular1835/b5/B5SetStore.h"
#include "circular1835/b5/TFrmIngFilial_B5.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/ModalDialog.h"
#include "session/dialogs/TFrmBusqueda.h"

namespace circular1835::b5 {

TFrmFilial_B5::TFrmFilial_B5(QWidget* parent)
    : B5SetWindow("FrmFilial_B5", QStringLiteral("Mantención de Filiales Extranjeras Archivo B5 (1835)"),
                  QStringLiteral("T_TmpDatosB5_5"), kSubsidiariesTable, QStringLiteral("Nombre_Filial"),
                  QStringLiteral("Filial"), parent),
      T_TmpDatosB5_5(lista_) {
    buildB5Layout();
    loadIdentityCache();
}

bool TFrmFilial_B5::enterRow(int row) {
    TFrmIngFilial_B5 dialog(fechaProceso(), codesOf(QStringLiteral("Filial")), this);
    if (!runEntryDialog(dialog, row))
        return false;
    applyDialog(dialog, row);
    return true;
}

void TFrmFilial_B5::applyDialog(const TFrmIngFilial_B5& d, int row) {
    const FundTexts textos = fundTexts(portfolioFundClass(DM_Variables_Menu().sEmpresa_Usuario, cartera()));
    editRow(row);
    const auto set = [&](const char* field, const QString& value) {
        T_TmpDatosB5_5.field(QString::fromLatin1(field)).setAsString(value);
    };
    d.campos().store(T_TmpDatosB5_5);
    for (const char* field : {"Tipo_Instrumento", "Pais", "Filial", "Nombre_Filial", "TSA",
                              "Clasificacion_Riesgo_Pais", "Regulador"})
        set(field,
            DM_Comun().ValidaCaracteresCirculares(T_TmpDatosB5_5.asString(QString::fromLatin1(field))));
    set("Pais_Equiv", d.sPais_Equiv);
    set("Descripcion_fondo", textos.descripcionFondo);
    set("Nombre_cartera", textos.nombreCartera);
    fitTextsToWidths(T_TmpDatosB5_5);
    T_TmpDatosB5_5.post();
}

}  // namespace circular1835::b5
