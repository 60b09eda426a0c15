#include "circular1835/b5/TFrmFijaVariable_B5.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "circular1835/b5/B5SetStore.h"
#include "circular1835/b5/TFrmIngFijaVariable_B5.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/ModalDialog.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "session/fields/TypedField.h"
#include "session/lookups/DM_Ayuda_Empresas_Holding.h"
#include "session/register/RegisterChecks.h"

namespace circular1835::b5 {

TFrmFijaVariable_B5::TFrmFijaVariable_B5(QWidget* parent)
    : B5SetWindow(
          "FrmFijaVariable_B5",
          QStringLiteral("Mantención de Instrumentos de Deuda Fija y Variable Extranjeros Archivo B5 (1835)"),
          QStringLiteral("T_TmpDatosB5_2"), kFixedVariableTable, QStringLiteral("Nemotecnico"),
          QStringLiteral("Nemotecnico"), parent),
      T_TmpDatosB5_2(lista_) {
    buildB5Layout();
}

bool TFrmFijaVariable_B5::enterRow(int row) {
    TFrmIngFijaVariable_B5 dialog(fechaProceso(), this);
    if (!runEntryDialog(dialog, row))
        return false;
    applyDialog(dialog, row);
    return true;
}

void TFrmFijaVariable_B5::applyDialog(const TFrmIngFijaVariable_B5& d, int row) {
    const QString empresa = DM_Variables_Menu().sEmpresa_Usuario;
    const PortfolioFundClass fondo = portfolioFundClass(empresa, cartera());
    const QString emisor = d.Ed_Emisor->currentText().trimmed();
    QString razon;
    bool relacionado = false;
    DM_Ayuda_Empresas_Holding().Leer_Emp_Holding(empresa, emisor, razon, relacionado);
    const bool typedIsin = DM_Comun().transaccion_implica(empresa, QStringLiteral("NOERR_ISIN"));
    const QString instrumento = d.Ed_Instrumento->currentText().trimmed();

    editRow(row);
    if (row < 0) {
        T_TmpDatosB5_2.field(QStringLiteral("Folio_Interno")).setAsString(QStringLiteral("0"));
        T_TmpDatosB5_2.field(QStringLiteral("Item_Omd")).setAsFloat(0);
    }
    const auto set = [&](const char* field, const QString& value) {
        T_TmpDatosB5_2.field(QString::fromLatin1(field)).setAsString(value);
    };
    const auto cleaned = [](const QString& value) { return DM_Comun().ValidaCaracteresCirculares(value); };
    d.campos().store(T_TmpDatosB5_2);
    set("Transaccion", QStringLiteral("C"));
    set("Ingreso", QStringLiteral("S"));
    set("ACTIVO_MARGEN", QStringLiteral("NA"));
    T_TmpDatosB5_2.field(QStringLiteral("UNIDADES_MARGEN")).setAsFloat(0);
    for (const char* field :
         {"Pais", "Estado_Garante", "Emisor", "Nombre_Emisor", "Nemotecnico", "Moneda", "Tasa_de_Interes"})
        set(field, cleaned(T_TmpDatosB5_2.asString(QString::fromLatin1(field))));
    set("Pais_Equiv", d.sPais_Equiv);
    set("Moneda_Equiv", d.sMoneda_Equiv);
    set("Isin_Cusip", cleaned(typedIsin ? d.Ed_Isin_Cusip->text().trimmed() : d.sNemotecnico_ISIN_CUSIP));
    set("TRATAMIENTO", instrumento == QLatin1String("CLEAS") || instrumento == QLatin1String("MH")
                           ? QStringLiteral("CC")
                           : QStringLiteral("SC"));
    set("RELACIONADO", relacionado ? QStringLiteral("RE") : QStringLiteral("NR"));
    const FundTexts textos = fundTexts(fondo);
    set("Descripcion_Fondo", textos.descripcionFondo);
    set("Nombre_Cartera", textos.nombreCartera);
    switch (fondo.found) {
        case PortfolioFundClass::Found::Clafon:
            set("Tipo_Fondo", cleaned(fondo.nodo));
            break;
        case PortfolioFundClass::Found::Grupo:
            set("Tipo_Fondo",
                fondo.nodo == QLatin1String("VIDA") ? QStringLiteral("VIDA") : QStringLiteral("GRAL"));
            break;
        case PortfolioFundClass::Found::None:
            set("Tipo_Fondo", QString());
            break;
    }
    fitTextsToWidths(T_TmpDatosB5_2);
    T_TmpDatosB5_2.post();
}

}  // namespace circular1835::b5
