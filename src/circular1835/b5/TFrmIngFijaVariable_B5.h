#pragma once
// "Mantenedor Inst. de Deuda Fija y Variable Archivo B5": one foreign fixed- or variable-income row
// of file B5. Choosing a ticker, an issuer or an instrument fills what follows from it (issuer,
// country, guarantor state, ISIN or CUSIP, instrument type); "&Aceptar" checks the row again at the
// register's closing date and keeps the supervisor's codes it found for the register.

#include <QString>

#include "circular1835/b5/B5EntryFields.h"
#include "core/DateTime.h"

#include "core/QtForward.h"

namespace circular1835::b5 {

class TFrmIngFijaVariable_B5 : public B5EntryDialog {
    Q_OBJECT
  public:
    TFrmIngFijaVariable_B5(TDateTime fechaCierre, QWidget* parent = nullptr);

    // "Datos Instrumento"
    QLineEdit* Ed_Tipo_Instrumento = nullptr;
    QComboBox* Ed_Nemotecnico = nullptr;
    QLineEdit* Ed_Isin_Cusip = nullptr;
    QComboBox* Ed_Emisor = nullptr;
    QLineEdit* Ed_Nombre_Emisor = nullptr;
    QComboBox* Ed_Tipo_Interes = nullptr;
    QLineEdit* Ed_Pais = nullptr;
    QLineEdit* Ed_Estado_Garante = nullptr;
    QComboBox* Ed_Moneda = nullptr;
    QLineEdit* Ed_Fecha_Emision = nullptr;
    QLineEdit* Ed_Fecha_Compra = nullptr;
    QLineEdit* Ed_Fecha_Vencimiento = nullptr;
    QLineEdit* Ed_Tasa_de_Interes = nullptr;
    QComboBox* Ed_Instrumento = nullptr;
    QComboBox* Ed_Prohibicion = nullptr;
    QComboBox* Ed_Clasif_Riesgo = nullptr;
    QComboBox* Ed_Margen_Pacto = nullptr;
    QComboBox* Ed_Clasificacion_Inversion = nullptr;
    // "Valores"
    QLineEdit* Ed_Valor_Nominal = nullptr;
    QComboBox* Ed_Tipo_Nominales = nullptr;
    QLineEdit* Ed_Tasa_Emision = nullptr;
    QComboBox* Ed_Tasa_Base = nullptr;
    QLineEdit* Ed_Valor_Compra = nullptr;
    QLineEdit* Ed_Tasa_Mercado = nullptr;
    QLineEdit* Ed_Valor_Mercado = nullptr;
    QLineEdit* Ed_Prov_Voluntaria = nullptr;
    QLineEdit* Ed_Tasa_Compra = nullptr;
    QLineEdit* Ed_Valor_Pte_UM_Cpa = nullptr;
    QLineEdit* Ed_Valor_Final = nullptr;
    // "Datos Anexos"
    QComboBox* Ed_Activo_Comprado = nullptr;
    QComboBox* ed_TSA = nullptr;
    QComboBox* Ed_Metodo_Valoriz = nullptr;
    QComboBox* Ed_Modelo_Valoracion = nullptr;
    QComboBox* Ed_Modelo_Propio = nullptr;
    QComboBox* Ed_Criterio_Valoriz = nullptr;
    QComboBox* Ed_Cobertura = nullptr;
    QComboBox* Ed_Custodiado = nullptr;
    QComboBox* Ed_Clasif_Riesgo_Pais = nullptr;
    QLineEdit* Ed_Regulador = nullptr;
    QPushButton* Btn_Regulador = nullptr;
    QLineEdit* Ed_Nombre_Custodio = nullptr;
    QLineEdit* Ed_Pais_Matriz = nullptr;
    QLineEdit* Ed_Plazo_Al_Vcto = nullptr;
    QLineEdit* Ed_Duracion = nullptr;
    QComboBox* Ed_Tipo_Amortizacion = nullptr;
    QComboBox* Ed_Incremento_Riesgo = nullptr;
    QComboBox* Ed_Efecto_Patrimonio = nullptr;

    // Found by the checks, read by the register after OK.
    double fItem_Dir_Emisor = 0;
    QString sCodigo_Geo_Emisor;
    QString sPais;
    QString sCodigo_Identidad;
    QString sInstrumento;
    QString sPais_Equiv;
    QString sMoneda_Equiv;
    QString sNemotecnico_ISIN_CUSIP;

    void openLists() override;
    // A row being changed: its identity cannot be changed.
    void lockIdentity() override;

    // What choosing from a list fills in.
    void Ed_NemotecnicoCloseUp();
    void Ed_EmisorCloseUp();
    void Ed_InstrumentoCloseUp();
    void Btn_ReguladorClick();

  protected:
    bool checks() override;

  private:
    // The inputs of each group of the form, made and laid out with the columns they show.
    EntryGroup datosInstrumento();
    EntryGroup valores();
    EntryGroup datosAnexos();
    // The issuer's country at the closing date and its supervisor's code; false after the refusal
    // naming what is missing (the fields are left to the caller).
    bool issuerCountry(const QString& emisor);
    bool companyTakesTypedIsin() const;

    TDateTime fecha_;
};

}  // namespace circular1835::b5
