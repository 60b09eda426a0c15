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
#include "tsa/annex4/Anexo4Columns.h"
#include "tsa/process/AssetFlowViews.h"

#include "core/QtForward.h"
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
    QPushButton* Btn_Escenario = nullptr;  // "Proceso/Escenario", CBR only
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

    // "Resultados": sufficiency, asset flows detailed and summarised, contributions.
    QTabWidget* Paginas_Resultados = nullptr;

    // "Flujos de Activos Detallado": instrument, its operations, an operation's flows.
    QTableWidget* Grilla_Flujos = nullptr;
    QTableWidget* Grilla_Flujos2 = nullptr;
    QTableWidget* Grilla_Flujos3 = nullptr;
    QAction* Excel1 = nullptr;         // "Excel Pestaña"
    QAction* ExcelDetalle1 = nullptr;  // "Excel Detalle <instrument>"
    QAction* Excel2 = nullptr;
    QAction* Excel3 = nullptr;
    core::MemTable Qry_Flujos, Qry_Flujos2, Qry_Flujos3;  // the grids' rows

    // "Flujos de Activos Resumido": Annex 4 table 1A four ways, and the instruments of no column.
    QTabWidget* Paginas_Resumido = nullptr;
    QList<QTableWidget*> Grillas_Resumido;  // "Normativo" ... "Detalle OTROS(18)"
    QList<core::MemTable> Tablas_Resumido;
    QAction* MenuItem4 = nullptr;                   // "Excel" of the summarised pages
    tsa::annex4::ColumnDefinition Columnas_Anexo4;  // read at creation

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
    tsa::annex4::TFrmAnexo4* FrmAnexo4 =
        nullptr;  // the Annex 4 window of the reports tab  // its T_Errores: the runs' error rows
    core::MemTable T_ErroresValida;  // Modulo, Error
    bool cerrarAlMostrar = false;    // no default process code: the window closes once shown

    // The engine run; tests put a recorder here.
    std::function<void(const tsa::ArgumentosTSA&)> runEngine;

    // A window the data, adjustment and report tabs open.
    struct Abridor {
        QString opcion;                      // the button or menu entry
        QString formName;                    // the open window found by it
        QSize size;                          // width, height; invalid keeps the window's own
        const QString* escenario = nullptr;  // the scenario part preset into its code, when any
        std::function<QWidget*(const QString& codigo)> crea;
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
    void Seleccion_Aporte_Detallado();
    void Seleccion_Aporte_Resumido();
    void exportaAporte();
    // A change of the results page: its view read when closed; desdeFechaAnterior reads the
    // comparison of contributions again.
    void PageControl5Change(bool desdeFechaAnterior = false);
    void Seleccion_Flujos_de_Activos_Detallado();
    void wwExpandButton1BeforeExpand(int fila);
    void wwExpandButton2BeforeExpand(int fila);
    void Seleccion_Flujos_de_Activos_Resumido();
    void Borra_Temp_Flujos();
    void PopupMenu1Popup();
    void Excel1Click();
    void ExcelDetalle1Click();
    void Excel2Click();
    void Excel3Click();
    void MenuItem4Click();
    bool esCbr() const;

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // What the page phases hand to the connections made once every page is in place.
    struct Piezas {
        QWidget* resultados = nullptr;
        QPushButton* excelSuficiencia = nullptr;
        QPushButton* copiaSuficiencia = nullptr;
        QPushButton* excelAporte = nullptr;
    };
    QHBoxLayout* construyeBarra();
    void construyePaginaProceso();
    void construyeResultados(Piezas& piezas);
    PaginaResultados paginaSuficiencia(QWidget* pagina);
    void construyeAporte(Piezas& piezas);
    QGridLayout* construyeComparativo(QWidget* comparativo);
    void conectaResultados(const Piezas& piezas);
    void conectaProceso();
    void leeProcesoPorDefecto();
    // The tabs "Datos Proceso", "Definición Ajustes" and "Informes" and the windows they open.
    void construyeAbridores();
    // A button that opens its one window, or shows its entries as a menu.
    QPushButton* botonAbridor(QWidget* grupo, const QString& texto, const QList<Abridor>& entradas);
    // A window it opens: an MDI child of the main window, or a window of its own without one.
    void muestra(QWidget* ventana, QSize size);
    void abreVentana(const Abridor& a);
    // By "<button>" for a button that opens one window, "<button>/<entry>" for a menu's entry.
    QList<QPair<QString, Abridor>> abridores_;
    void agregaAnexo4(QWidget* pagina, QVBoxLayout* layout);
    QList<QCheckBox*> partes() const;
    QList<QWidget*> controlesDeCorrida() const;
    bool fechaYCodigo(TDateTime& fecha);
    // An empty result page would pass for a run that found nothing: the user is told what is missing.
    void avisaSinDatos(const QString& que, const QString& como = QStringLiteral("procese la fecha"));
    bool shown_ = false;
    bool resultadosLeidos_ = false;  // a new date, code or run reads them again when shown
    bool aporteDetLeido_ = false;
    bool aporteResLeido_ = false;
    bool flujosLeidos_ = false;
    bool resumidoLeido_ = false;
    void construyeFlujos();
    void leeColumnasAnexo4();
    tsa::CorridaFlujos corrida() const;
    tsa::ConsultaFlujos consultaFlujos_, consultaFlujos2_, consultaFlujos3_;
    void exporta(const tsa::ConsultaFlujos& consulta, const core::MemTable* campos,
                 const QTableWidget& grilla, const QString& titulo);
};
