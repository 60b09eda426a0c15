#pragma once
// "Mantenedor Valores Archivo B2": one row of the B2 work table entered or corrected on three pages.
// Its checks on "&Aceptar" look every code up in the supervisor's equivalences at the process date
// and work out the instrument, country and custody codes and the custodian's name, which the values
// register then stores with the row. It writes nothing itself.

#include <QString>

#include "circular1835/b2/registers/RegisterEntryDialog.h"
#include "core/DateTime.h"

#include "core/QtForward.h"

namespace circular1835 {

class TFrmIngresoB2 : public RegisterEntryDialog {
    Q_OBJECT
  public:
    // fechaProceso: the register's process date, at which codes must be valid.
    explicit TFrmIngresoB2(TDateTime fechaProceso, QWidget* parent = nullptr);

    QTabWidget* PageControl1 = nullptr;
    // "Nemotecnico"
    QComboBox* Ed_Nemotecnico = nullptr;
    QComboBox* Ed_Custodia = nullptr;
    QLineEdit* Ed_Unidades = nullptr;
    QLineEdit* Ed_Presencia = nullptr;
    QComboBox* Ed_Ajuste = nullptr;
    QComboBox* Ed_Prohibicion = nullptr;
    QComboBox* Ed_Margen = nullptr;
    QComboBox* Ed_Prestamo = nullptr;
    QComboBox* ed_Moneda = nullptr;
    QComboBox* edActivo_Respalda_Fondo = nullptr;
    QComboBox* Ed_Susceptible = nullptr;
    QComboBox* edClasificacion_Riesgo = nullptr;
    QComboBox* edMetodoValoriz = nullptr;
    QComboBox* ed_TSA = nullptr;
    // "Otros Datos"
    QComboBox* edCriterioValoriz = nullptr;
    QComboBox* edModeloPropioDeter = nullptr;
    QComboBox* edModeloValoriz = nullptr;
    QComboBox* ed_TipoFondo = nullptr;
    QLineEdit* Ed_Cobertura = nullptr;
    QComboBox* Ed_FilialColigada = nullptr;
    QLineEdit* Ed_Rut_Fondo_P = nullptr;
    QComboBox* Ed_Efecto_Patrimonio = nullptr;
    QLineEdit* Ed_Nombre_Fondo_P = nullptr;
    QComboBox* Ed_Subyacente = nullptr;
    QComboBox* Ed_Segmento_Fondo = nullptr;
    QComboBox* Ed_Tipo_Inmobiliario = nullptr;
    QComboBox* Ed_Desarrollo_Avance = nullptr;
    QComboBox* Ed_Tipo_Gestion = nullptr;
    QLineEdit* Ed_Cod_act_economica = nullptr;
    QComboBox* Ed_Simultanea = nullptr;
    // "Valores"
    QLineEdit* Ed_ValorCosto = nullptr;
    QLineEdit* Ed_ValorLibro = nullptr;
    QLineEdit* Ed_ValorBolsa = nullptr;
    QLineEdit* Ed_Provicion = nullptr;
    QLineEdit* Ed_ProvisionVoluntaria = nullptr;
    QLineEdit* Ed_ValorFinal = nullptr;
    QLineEdit* Ed_ValorMercado = nullptr;
    QLineEdit* ed_Participacion_Porcentual = nullptr;
    QLineEdit* Ed_Patrimonio_Filial = nullptr;
    QLineEdit* Ed_Resultado_Sociedad_Filial = nullptr;
    QLineEdit* Ed_Unidades_Margen = nullptr;
    QLineEdit* Ed_Unidades_Prestamo = nullptr;
    QLineEdit* Ed_Cuotas_Suscrita = nullptr;
    QLineEdit* Ed_Porcentaje_Participacion = nullptr;

    // What the checks found, read by the register after OK.
    QString sCodigo_Identidad;
    QString sInstrumento;
    QString sInstrumento_Equiv;
    QString sPais_Equiv;
    QString sCustodia_Dest;
    QString sCustodia_Ant;
    QString sCustodia_INV;
    QString sDescripcion_Custodia;

    // Fills the code lists; throws core::DbError.
    void openLists();
    void Ed_ProvisionVoluntariaExit();

  protected:
    void showEvent(QShowEvent* event) override;
    bool checks() override;

  private:
    void bindColumns();
    bool checkCountry();
    TDateTime fecha_;
};

}  // namespace circular1835
