#pragma once
// The management window of the asset adequacy test, for the regulatory test ("Proceso TSA.") and
// the risk-based capital process ("Proceso CBR."), as the menu entry that opened it says: the
// closing date and process code with its scenario, the companies, portfolios and instruments, the
// parts of the run, the check that the date's parameter data exist, the run and its error report.

#include <QSize>
#include <QWidget>
#include <functional>
#include <memory>

#include "core/DateTime.h"
#include "core/db/MemTable.h"
#include "records/ValuationRecords.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QVBoxLayout;
class TReport_ErroresValStock;

namespace tsa::annex4 {
class TFrmAnexo4;
}

namespace tsa {
struct ArgumentosTSA;
}

class TFrm_ProcesoNuevoTSA : public QWidget {
    Q_OBJECT
  public:
    explicit TFrm_ProcesoNuevoTSA(QWidget* parent = nullptr);
    ~TFrm_ProcesoNuevoTSA() override;

    QLineEdit* Fecha_Proceso = nullptr;
    QLabel* Label_Proceso = nullptr;
    QComboBox* ed_Cod_proceso = nullptr;
    QTabWidget* PageControl = nullptr;
    QPushButton* Btn_Carteras = nullptr;
    QPushButton* Btn_Instrumentos = nullptr;
    QPushButton* Btn_Parametros = nullptr;  // "Parametros Proceso"
    QPushButton* BTN_Proceso = nullptr;     // "Procesar"
    QPushButton* Btn_Errores = nullptr;
    QPushButton* Btn_Escenario = nullptr;   // "Proceso/Escenario", CBR only
    QPushButton* Btn_Validar = nullptr;
    QPushButton* BTN_Salir = nullptr;
    QCheckBox* Chk_Flujos_Folio = nullptr;  // "Generar Flujos por Folio"
    QCheckBox* Chk_Aporte = nullptr;        // "Generar Aporte"
    QCheckBox* Chk_Proceso_Completo = nullptr;
    QCheckBox* Chk_Castigo_Default = nullptr;
    QCheckBox* Chk_Castigo_Prepago = nullptr;
    QCheckBox* Chk_Flujos_Externos = nullptr;
    QCheckBox* Chk_Renta_Variable = nullptr;
    QCheckBox* Chk_Suficiencia = nullptr;

    // "Resultados": the four sufficiency pages, each a grid and its four totals.
    struct PaginaResultados {
        QTableWidget* grilla = nullptr;
        QLabel* vpActivos = nullptr;
        QLabel* vpPasivos = nullptr;
        QLabel* suficiencia = nullptr;
        QLabel* tir = nullptr;
    };
    QTabWidget* Paginas_Suficiencia = nullptr;
    QList<PaginaResultados> Resultados;

    // "Aporte": the contribution of each operation and the comparison with an earlier date.
    QTableWidget* Grilla_AporteDet = nullptr;
    QTableWidget* Grilla_AporteRes = nullptr;
    QLineEdit* Ed_Fecha_Ant = nullptr;
    QLabel* Lb_Mes_Actual = nullptr;
    PaginaResultados Totales_Anterior, Totales_Actual;  // their grids unused
    QTabWidget* Paginas_Aporte = nullptr;

    TParametros Reg_Parametros;
    QString sEscenario_Act, sEscenario_Cre, sEscenario_Pre, sEscenario_Pas, sEscenario_TRe, sEscenario_Cla;
    std::unique_ptr<TReport_ErroresValStock> Report_Errores;
    tsa::annex4::TFrmAnexo4* FrmAnexo4 = nullptr;  // the Annex 4 window of the reports tab  // its T_Errores: the runs' error rows
    core::MemTable T_ErroresValida;   // Modulo, Error
    bool cerrarAlMostrar = false;     // no default process code: the window closes once shown

    // The engine run; tests put a recorder here.
    std::function<void(const tsa::ArgumentosTSA&)> runEngine;

    // A window the data, adjustment and report tabs open.
    struct Abridor {
        QString opcion;                      // the button or menu entry
        QString formName;                    // the open window found by it
        QSize size;                          // width, height; invalid keeps the window's own
        const QString* escenario = nullptr;  // the scenario part preset into its code, when any
        std::function<QWidget*(const QString& codigo)> crea;  // null: not part of this version
        QString contexto;  // a calling context set while it is opened, then restored
    };

    void FormShow();
    void ed_Cod_procesoChange(bool desdeFecha = false);
    void Fecha_ProcesoChange();
    void Chk_Proceso_CompletoClick();
    void Btn_CarterasClick();
    void Btn_InstrumentosClick();
    void Btn_ParametrosClick();
    // "Seleccion de Activos": the selection of the window's date, consolidated.
    void Btn_SeleccionActivosClick();
    // The button or menu entry of the data, adjustment and report tabs named so; false when none.
    bool abre(const QString& opcion);
    void BTN_ProcesoClick();
    void Btn_ValidarClick();
    void Btn_ErroresClick();
    // Reads the four sufficiency pages of the window's date again.
    void Seleccion_Suficiencia_de_Activos();
    void exportaSuficiencia();
    void copiaSuficiencia();
    void Seleccion_Aporte();
    void exportaAporte();
    bool esCbr() const;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    // The tabs "Datos Proceso", "Definición Ajustes" and "Informes" and the windows they open.
    void construyeAbridores();
    // A window it opens: an MDI child of the main window, or a window of its own without one.
    void muestra(QWidget* ventana, QSize size);
    void abreVentana(const Abridor& a);
    // By "<button>" for a button that opens one window, "<button>/<entry>" for a menu's entry.
    QList<QPair<QString, Abridor>> abridores_;
    void agregaAnexo4(QWidget* pagina, QVBoxLayout* layout);
    QList<QCheckBox*> partes() const;
    QList<QWidget*> controlesDeCorrida() const;
    bool fechaYCodigo(TDateTime& fecha);
    bool shown_ = false;
    bool resultadosLeidos_ = false;  // a new date, code or run reads them again when shown
    bool aporteLeido_ = false;
};
