#pragma once
// "Mantenedor Valores Archivo B3 (1835).": one row of the B3 work table. The row's identity (issuer,
// instrument, currency, RUN, units, quota value, prohibition, custody) is shown read only; the
// amounts and classification codes are typed. On "&Aceptar" the supervisor's instrument, currency
// and custody codes and the custodian's name are looked up again at the process date.

#include <QString>

#include "circular1835/b2/registers/RegisterEntryDialog.h"
#include "core/DateTime.h"

#include "core/QtForward.h"

namespace circular1835 {

class TFrmIngValoresB3_2007 : public RegisterEntryDialog {
    Q_OBJECT
  public:
    explicit TFrmIngValoresB3_2007(TDateTime fechaProceso, QWidget* parent = nullptr);

    QComboBox* Ed_Emisor = nullptr;
    QComboBox* Ed_Instrumento = nullptr;
    QComboBox* Ed_Moneda = nullptr;
    QLineEdit* Ed_Run = nullptr;
    QLineEdit* Ed_Unidades = nullptr;
    QLineEdit* Ed_ValorCuota = nullptr;
    QLineEdit* Ed_ValorInversion = nullptr;
    QLineEdit* Ed_ValorTotal = nullptr;
    QLineEdit* Ed_Provision = nullptr;
    QLineEdit* Ed_ProvisionVoluntaria = nullptr;
    QLineEdit* Ed_ValorFinal = nullptr;
    QComboBox* Ed_Prohibicion = nullptr;
    QComboBox* Ed_Custodia = nullptr;
    QComboBox* ed_TSA = nullptr;
    QComboBox* Ed_COBERTURA = nullptr;
    QComboBox* Ed_Tipo_Fondo_Nem = nullptr;
    QComboBox* edMetodoValoriz = nullptr;
    QComboBox* Ed_CRITERIO_VALORIZACION = nullptr;
    QComboBox* edModeloValoriz = nullptr;
    QComboBox* edModeloPropioDeter = nullptr;
    QComboBox* Ed_Simultanea = nullptr;

    QString sInstrumento_Equiv;
    QString sMoneda_Equiv;
    QString sCustodia_Dest;
    QString sCustodia_INV;
    QString sDescripcion_Custodia;

    // Fills the code lists; throws core::DbError.
    void openLists();
    // Loads the investment types' list, which stays empty until then.
    void ed_TSAExit();

  protected:
    bool checks() override;

  private:
    TDateTime fecha_;
};

}  // namespace circular1835
