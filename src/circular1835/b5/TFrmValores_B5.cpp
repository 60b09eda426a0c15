#include "circular1835/b5/TFrmValores_B5.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "circular1835/b5/B5SetStore.h"
#include "circular1835/b5/TFrmCargaValores_B5.h"
#include "circular1835/b5/TFrmIngValores_B5.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/ModalDialog.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "session/lookups/DM_Ayuda_Empresas_Holding.h"

namespace circular1835::b5 {

TFrmValores_B5::TFrmValores_B5(QWidget* parent)
    : B5SetWindow("FrmValores_B5", QStringLiteral("Mantención de Acciones Extranjeras Archivo B5 (1835)"),
                  QStringLiteral("T_TmpDatosB5_3"), kSharesTable, QStringLiteral("Tipo_Instrumento"),
                  QStringLiteral("Nemotecnico"), parent),
      T_TmpDatosB5_3(lista_) {
    Btn_Carga = registerButton(this, "Btn_Carga", QStringLiteral("Carga Masiva"));
    buildB5Layout({Btn_Carga});
    // The load takes each line's own date: no closing date is asked for.
    connect(Btn_Carga, &QPushButton::clicked, this, [this] {
        TFrmCargaValores_B5 load(this);
        session::execModal(load);
    });
    loadIdentityCache();
}

bool TFrmValores_B5::enterRow(int row) {
    TFrmIngValores_B5 dialog(fechaProceso(), codesOf(QStringLiteral("Nemotecnico")), this);
    if (!runEntryDialog(dialog, row))
        return false;
    applyDialog(dialog, row);
    return true;
}

void TFrmValores_B5::applyDialog(const TFrmIngValores_B5& d, int row) {
    const QString empresa = DM_Variables_Menu().sEmpresa_Usuario;
    const FundTexts textos = fundTexts(portfolioFundClass(empresa, cartera()));
    QString razon;
    bool relacionado = false;
    DM_Ayuda_Empresas_Holding().Leer_Emp_Holding(empresa, d.Ed_Emisor->text().trimmed(), razon, relacionado);
    const bool typedIsin = DM_Comun().transaccion_implica(empresa, QStringLiteral("NOERR_ISIN"));

    editRow(row);
    if (row < 0) {
        T_TmpDatosB5_3.field(QStringLiteral("INGRESO")).setAsString(QStringLiteral("S"));
    }
    const auto set = [&](const char* field, const QString& value) {
        T_TmpDatosB5_3.field(QString::fromLatin1(field)).setAsString(value);
    };
    d.campos().store(T_TmpDatosB5_3);
    set("Pais_Equiv", d.sPais_Equiv);
    set("Moneda_Equiv", d.sMoneda_Equiv);
    set("Isin_Cusip", typedIsin ? d.Ed_Isin_Cusip->text().trimmed() : d.sNemotecnico_ISIN_CUSIP);
    set("Descripcion_Fondo", textos.descripcionFondo);
    set("Nombre_Cartera", textos.nombreCartera);
    set("RELACIONADO", relacionado ? QStringLiteral("RE") : QStringLiteral("NR"));
    for (const char* field :
         {"Bolsa", "Emisor", "Nombre_Emisor", "Nemotecnico", "Isin_Cusip", "Moneda", "Prohibicion",
          "Activo_Margen", "Activo_Comprado", "Tipo_Fondo", "SERIE", "CLASIFICACION_RIESGO",
          "CLASIFICACION_INVERSION", "TSA", "METOD_CLASIF_VALORIZ_EEFF", "MODELO_VALORACION",
          "MODELO_PROPIO_DETERIORO", "FILIAL_COLIGADA"})
        set(field,
            DM_Comun().ValidaCaracteresCirculares(T_TmpDatosB5_3.asString(QString::fromLatin1(field))));
    fitTextsToWidths(T_TmpDatosB5_3);
    T_TmpDatosB5_3.post();
}

}  // namespace circular1835::b5
