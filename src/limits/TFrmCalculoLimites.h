#pragma once
// "Cálculo Limites de Inversión": one limits process for a date, a set of portfolios and a
// presentation currency. "&Proceso" checks the inputs, opens the process-log entry, selects every
// instrument group's positions into T_TmpDatos and applies every limit of the process to them,
// with its progress and abort; the error grid shows the run's error list.

#include <QPointer>
#include <QWidget>

#include "core/DateTime.h"
#include "core/db/MemTable.h"
#include "limits/LimitsRun.h"
#include "limits/PresentationCurrency.h"

#include "core/QtForward.h"

class TFrmCalculoLimites : public QWidget, public limits::PresentationCurrency {
    Q_OBJECT
  public:
    explicit TFrmCalculoLimites(QWidget* parent = nullptr);
    ~TFrmCalculoLimites() override;

    QComboBox* Ed_Proceso = nullptr;
    QCheckBox* Chk_Carteras = nullptr;
    QComboBox* Combo_Cartera = nullptr;
    QLineEdit* Ed_Fecha = nullptr;
    QComboBox* edMoneda = nullptr;
    QWidget* Panel5 = nullptr;  // the closing dates of the closing-date processes
    QLineEdit* edFecha_Cierre = nullptr;
    QLineEdit* edFecha_Cierre_Anterior = nullptr;
    QLineEdit* edFecha_Inicio_Cierre_Anterior = nullptr;
    QLineEdit* edTipo_Conversion = nullptr;
    QLineEdit* edMoneda_Conversion = nullptr;
    QPushButton* BtnBuscaFechaCierre = nullptr;
    QCheckBox* Chk_SBS11052 = nullptr;
    QPushButton* BTN_Calculo = nullptr;
    QPushButton* BTN_Gestion = nullptr;
    QPushButton* BTN_Imprimir = nullptr;
    QPushButton* BTN_Calcelar = nullptr;
    QPushButton* BTN_Buscar = nullptr;
    QPushButton* BTN_Buscar_Inver = nullptr;
    QPushButton* btnCC = nullptr;
    QPushButton* BTN_Insertar = nullptr;
    QPushButton* BTN_Eliminar = nullptr;
    QPushButton* BTN_Confirmar = nullptr;
    QPushButton* BTN_Cancelar = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QLabel* Lbl_Avance1 = nullptr;
    QLabel* LabelPorcentaje1 = nullptr;
    QProgressBar* ProgressBar2 = nullptr;
    QLabel* Lbl_Avance2 = nullptr;
    QLabel* LabelPorcentaje2 = nullptr;
    QTableWidget* wwDBGrid1 = nullptr;

    // Run-level state
    TDateTime dFecha_Cierre = 0;
    TDateTime dFecha_Ope = 0;
    bool bValida_No_Elegible = false;
    QString sClasif_Elegible;
    bool bComparacion = false;
    bool bSensibilizacion = false;
    bool bSBS = false;
    bool bAbortar = false;
    bool bMuestra = false;
    QString sNorma;
    QString sString_Empresas, sString_Carteras;
    QString sMoneda_Nacional;
    QString sProceso;
    bool bNoGrupo = false;
    TDateTime dFecha_Cierre_Anterior = 0, dFecha_Inicio_Cierre_Anterior = 0;
    QString sTipo_Conversion, sMoneda_Conversion;

    TCalculoLimitesRun Run;  // its T_TmpDatos holds the run's positions
    core::MemTable& T_TmpLimites = Run.T_TmpLimites;
    core::MemTable& T_TmpDatosLimite = Run.T_TmpDatosLimite;

    void FormCreate();
    void Habilita_Campos();
    bool valida_datos();
    bool carga_array();  // false: the audit entry could not be written (its error shown)
    void Inserta_Errores(const QString& sModulo, const QString& sError, const QString& sEmisor = {});
    // "&Proceso": the whole run; its outcome.
    limits::RunOutcome BTN_CalculoClick();
    // Stores the run's outcome; false when nothing was stored (the run stays in memory).
    bool BTN_ConfirmarClick();
    // Search of stored runs by process date / by closing date.
    void BTN_BuscarClick();
    void BTN_Buscar_InverClick();
    // Empties the run and the inputs.
    void BTN_CancelarClick();
    // The process code changed: its message, portfolio rule and layout.
    void Ed_ProcesoChange();
    // "Busca Cierres GAAP".
    void BtnBuscaFechaCierreClick();
    // "&Errores": the run's error list in the preview.
    void BTN_ImprimirClick();
    // The run's outcome is in memory and not stored yet.
    bool unsavedResults() const { return T_TmpDatosLimite.recordCount() > 0; }
    // "&Gestión": the results viewer, one at a time, closed with this form.
    void BTN_GestionClick();
    QPointer<QWidget> FrmDatosLimites;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    // BTN_ConfirmarClick's store, inside a run that already holds the window.
    bool grabaResultados();
    void disableInputs();
    // Ticks "Cartera" without the tick's own reaction.
    void setCarterasQuietly(bool checked);
    void showSearchButton();
    QString shownProceso_;  // the process code the reaction last saw
    void showErrors();
    void showProgress(int line, int position, int maximum, const QString& text);
    // showProgress as a run's hook: a line's counted rows at the pace a user can follow, a text
    // without a count at once.
    std::function<void(int line, int position, int maximum, const QString& text)> pacedProgress();
    QSet<QString> errorGroupIssuers_;
    bool storeFailed_ = false;  // the last store met a database error  // issuers whose missing business group was already reported
};
