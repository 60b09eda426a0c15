#pragma once
// "Indices de Calce": the ten matching tranches of a closing date with their liabilities, assets
// and indices; the liabilities kept by hand per tranche; the calculation (after an optional
// projection run), the matching reports and the annual flow files.

#include <QWidget>
#include <functional>
#include <memory>

#include "circular1512/matching/MatchingStore.h"
#include "core/DateTime.h"
#include "records/ValuationRecords.h"

#include "core/QtForward.h"
class Tdm_Proyeccion_Vctos;

namespace circular1512 {
class GaugeProgress;
}

class Tfrm_Mant_Indices_de_calce : public QWidget {
    Q_OBJECT
  public:
    explicit Tfrm_Mant_Indices_de_calce(QWidget* parent = nullptr);
    ~Tfrm_Mant_Indices_de_calce() override;

    QComboBox* Combo_Cartera = nullptr;
    QCheckBox* CheckBoxConsolida = nullptr;
    QLineEdit* edFecha_Cierre = nullptr;
    QComboBox* edInstrumento = nullptr;
    QCheckBox* edInstrumentoCHK = nullptr;
    QComboBox* Combo_Moneda = nullptr;
    QComboBox* ed_tramos1 = nullptr;
    QComboBox* Combo_Grupo = nullptr;
    QPushButton* Boton_Ver = nullptr;
    QPushButton* Btn_Calcular = nullptr;
    QPushButton* Btn_Cancelar = nullptr;  // shown while a calculation runs
    QPushButton* Btn_Calce_Anual = nullptr;
    QPushButton* BTN_Imprimir = nullptr;
    QGroupBox* RG_Informe = nullptr;
    QList<QRadioButton*> informes;  // the five items of "Informes"
    QLineEdit* Ed_fechaDesde = nullptr;
    QGroupBox* Grupo_NOEleg = nullptr;
    QRadioButton* ordenFolio = nullptr;
    QRadioButton* ordenFecha = nullptr;
    QCheckBox* Chk_Proy_Vctos = nullptr;
    QGroupBox* RadioGroup1 = nullptr;
    QRadioButton* rbRecalcula = nullptr;
    QRadioButton* rbValorizador = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QTableWidget* DBGrid1 = nullptr;
    QPushButton* BTN_Insertar = nullptr;
    QPushButton* BTN_Eliminar = nullptr;
    QPushButton* BTN_Modificar = nullptr;
    QProgressBar* Gauge1 = nullptr;
    QLineEdit* fSumatoria_Pas = nullptr;
    QLineEdit* fSumatoria_PasFin = nullptr;
    QLineEdit* fSumatoria_Act = nullptr;
    QStatusBar* StatusBar1 = nullptr;

    QString sCartera;
    TDateTime dFecha_Cierre = 0;
    QString sMoneda;
    QString sGrupo;
    TParametros Reg_Parametros;

    // The projection run of "Calcular"; tests put a recorder here.
    std::function<void(Tdm_Proyeccion_Vctos&, TDateTime, const TParametros&)> runProjection;

    bool Validar_Datos_Iniciales();
    void CheckBoxConsolidaClick();
    void Boton_VerClick();
    void Btn_CalcularClick();
    void BTN_InsertarClick();
    void BTN_ModificarClick();
    void BTN_EliminarClick();
    void BTN_ImprimirClick();
    void Btn_Calce_AnualClick();
    void RG_InformeClick();
    void Chk_Proy_VctosClick();

    circular1512::MatchingKey clave() const;
    int informeElegido() const;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildSelection(QVBoxLayout* raiz);
    void buildOptions(QVBoxLayout* raiz);
    void buildGrid(QVBoxLayout* raiz);
    void buildTotals(QVBoxLayout* raiz);
    void connectSignals();
    void FormCreate();
    void recargaGrilla(const circular1512::MatchingKey& clave);
    void editaTramo(bool modifica);
    void muestraTotales(const circular1512::MatchingTotals& t);
    QList<circular1512::MatchingRow> filas_;
    QString grupoMostrado_;
};
