#pragma once
// "Mantenedor Acciones Extranjeras Archivo B5": one foreign share or fund-unit row of file B5.
// Closing the ticker's list fills its issuer, country and ISIN or CUSIP; "&Aceptar" checks the
// row again at the register's closing date and keeps the supervisor's codes it found for the
// register.

#include <QString>
#include <QStringList>

#include "circular1835/b5/B5EntryFields.h"
#include "core/DateTime.h"

#include "core/QtForward.h"

namespace circular1835::b5 {

class TFrmIngValores_B5 : public B5EntryDialog {
    Q_OBJECT
  public:
    // 'taken' are the tickers already in the set, which a new row may not repeat.
    TFrmIngValores_B5(TDateTime fechaCierre, const QStringList& taken, QWidget* parent = nullptr);

    // "Datos Generales"
    QComboBox* Ed_Tipo_Instrumento = nullptr;
    QComboBox* Ed_Bolsa = nullptr;
    QComboBox* Ed_Nemotecnico = nullptr;
    QLineEdit* Ed_Isin_Cusip = nullptr;
    QLineEdit* Ed_Emisor = nullptr;
    QLineEdit* Ed_Nombre_Emisor = nullptr;
    QLineEdit* Ed_Pais = nullptr;
    QComboBox* Ed_Moneda = nullptr;
    QLineEdit* Ed_Presencia = nullptr;
    QComboBox* Ed_Prohibicion = nullptr;
    QComboBox* Ed_Margen = nullptr;
    QComboBox* Ed_Activo_Comprado = nullptr;
    QLineEdit* Ed_Rut = nullptr;
    QLineEdit* Ed_Dv_Rut = nullptr;
    QLineEdit* Ed_Run = nullptr;
    QLineEdit* Ed_Dv_Run = nullptr;
    QLineEdit* Ed_Serie = nullptr;
    // "Valores"
    QLineEdit* Ed_Unidades = nullptr;
    QLineEdit* Ed_Unidades_Margen = nullptr;
    QLineEdit* Ed_Valor_Bursatil_Uni = nullptr;
    QLineEdit* Ed_Valor_Libro = nullptr;
    QLineEdit* Ed_Valor_Bursatil = nullptr;
    QLineEdit* Ed_Costo_Historico = nullptr;
    QLineEdit* Ed_Valor_Cuota = nullptr;
    QLineEdit* Ed_Valor_Mercado = nullptr;
    QLineEdit* Ed_Valor_Final = nullptr;
    QLineEdit* Ed_Cuotas_Suscritas = nullptr;
    QLineEdit* Ed_Porcentaje = nullptr;
    // "Otros Datos"
    QComboBox* Ed_Clasif_Riesgo = nullptr;
    QComboBox* Ed_Clasificacion_Inversion = nullptr;
    QComboBox* ed_TSA = nullptr;
    QComboBox* Ed_Metodo_Valoriz = nullptr;
    QComboBox* Ed_Modelo_Valoracion = nullptr;
    QComboBox* Ed_Modelo_Propio = nullptr;
    QComboBox* Ed_Filial_Coligada = nullptr;
    QComboBox* Ed_Criterio_Valoriz = nullptr;
    QComboBox* Ed_Cobertura = nullptr;
    QComboBox* Ed_Custodiado = nullptr;
    QLineEdit* Ed_Nombre_Custodio = nullptr;
    QComboBox* Ed_Clasif_Riesgo_Pais = nullptr;
    QLineEdit* Ed_Regulador = nullptr;
    QPushButton* Btn_Regulador = nullptr;
    QComboBox* Ed_Activo_Respalda = nullptr;
    QComboBox* Ed_Tipo_Fondo = nullptr;
    QLineEdit* Ed_Pais_Matriz = nullptr;
    QLineEdit* Ed_Rut_Fondo_P = nullptr;
    QLineEdit* Ed_Dv_Rut_Fondo_P = nullptr;
    QLineEdit* Ed_Nombre_Fondo_P = nullptr;
    QComboBox* Ed_Segmento_Fondo = nullptr;
    QComboBox* Ed_Tipo_Inmobiliario = nullptr;
    QComboBox* Ed_Subyacente = nullptr;
    QComboBox* Ed_Efecto_Patrimonio = nullptr;
    QComboBox* Ed_Simultanea = nullptr;

    // Found by the checks, read by the register after OK.
    QString sCodigo_Identidad;
    QString sPais_Equiv;
    QString sMoneda_Equiv;
    QString sNemotecnico_ISIN_CUSIP;

    void openLists() override;
    // A row being changed keeps its instrument type and ticker.
    void lockIdentity() override;

    // Closing the ticker's list fills what follows from the ticker.
    void Ed_NemotecnicoCloseUp();
    void Btn_ReguladorClick();

  protected:
    bool checks() override;

  private:
    // The inputs of each group of the form, made and laid out with the columns they show.
    EntryGroup datosGenerales();
    EntryGroup valores();
    EntryGroup otrosDatos();
    bool tickerTaken(const QString& nemotecnico) const;
    // After a failed country test of the ticker fill: the issuer and ticker cleared, no close.
    void dropTicker();
    // Whether the ticker is mostly held abroad: a 'PART-EXT' price above 60 on or before the date.
    bool heldAbroad(const QString& nemotecnico) const;

    TDateTime fecha_;
    QStringList taken_;
};

}  // namespace circular1835::b5
