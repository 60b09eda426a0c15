#pragma once
// What the run windows of the mutual, SUSESO and SVCI forms share: the portfolio box by the
// profile's consolidation level, the "Consolida" tick, the closing date, the output folder, the
// record line with its bar, the process button that turns into the abort button while a run goes,
// the error list with its report, and the last choices remembered under the form's process code.
// A form adds its own inputs and output buttons and gives its run.

#include <QString>
#include <QWidget>
#include <functional>

#include "core/DateTime.h"
#include "core/PacedProgress.h"
#include "mutual_runs/MutualErrorList.h"

#include "core/QtForward.h"
namespace reports {
class Report;
}

namespace mutual_runs {

struct MutualFormValues {
    QString objectName;
    QString caption;
    QString proceso;         // process code of the remembered choices
    QString fechaParametro;  // the closing date's parameter ("FECHA_CIER")
    int nemotecnicoWidth = 10;
    QString erroresTitulo;  // title and name of the error report
    // The controls a form goes without, and the labels of those it has.
    bool consolida = true;
    QString consolidaObjeto = QStringLiteral("CheckBoxConsolida");
    QString consolidaTexto = QStringLiteral("Consolida");
    bool carpeta = true;
    QString carpetaParametro;  // the folder's remembered parameter; empty: not remembered
    bool recuerdaCartera = true;
    QString fechaObjeto = QStringLiteral("EdFecha_Calculo");
    QString fechaEtiqueta = QStringLiteral("Fecha Cierre :");
    // An initial date before the closing (or final) date, remembered under this parameter; empty:
    // the form has none.
    QString fechaInicialParametro;
    QString fechaInicialEtiqueta;
    bool valoriza = false;  // its runs value over the caches: the switch goes back to "NO" on closing
};

class MutualForm : public QWidget {
    Q_OBJECT
  public:
    MutualForm(const MutualFormValues& values, QWidget* parent = nullptr);

    QComboBox* Combo_Cartera = nullptr;
    QCheckBox* CheckBoxConsolida = nullptr;
    QLineEdit* EdFecha_Inicial = nullptr;  // dd/mm/yyyy; only where the form has a period
    QLineEdit* EdFecha_Calculo = nullptr;  // the closing or final date
    QLineEdit* DirectoryEdit1 = nullptr;
    QPushButton* BTN_Calculo = nullptr;
    QPushButton* BTN_Errores = nullptr;
    QPushButton* BTN_Salir = nullptr;
    QProgressBar* ProgressBar = nullptr;
    QLabel* Lbl_registro = nullptr;
    QLabel* Lbl_Total = nullptr;

    MutualErrorList errores;
    bool bAbortar = false;

    void Combo_CarteraNotInList();
    void CheckBoxConsolidaClick();
    // A form whose run keeps its errors elsewhere shows and counts them itself.
    virtual void BTN_ErroresClick();
    virtual bool hayErrores() const { return !errores.empty(); }
    bool FormCloseQuery() const { return !running_; }
    // The closing date; the null date when the box is empty or holds no date.
    TDateTime fechaCierre() const;
    TDateTime fechaInicial() const;
    bool running() const { return running_; }

  protected:
    void addInput(const QString& label, QWidget* control);
    QPushButton* addButton(const char* name, const QString& text);
    // Fills the portfolio list and restores the last choices; call once the inputs are added.
    void FormShow();
    // The run the process button starts; the frame has shown the running state before. True when
    // it went through (or was stopped after writing rows): the output buttons are enabled then.
    virtual bool runProcess() = 0;
    // Called once the frame has put the buttons back after a run, before the error report.
    virtual void runEnded(bool /*hecho*/) {}
    // The form's own remembered choices, beside the frame's: one restored per stored row, and
    // those to store on closing (a parameter may repeat).
    virtual void restoreChoice(const QString& /*parametro*/, const QString& /*valor*/) {}
    virtual void addChoices(QList<QPair<QString, QString>>& /*choices*/) const {}
    QList<QPushButton*> salidas;  // the output buttons a run enables
    // The inputs a run or an output disables while it works.
    virtual QList<QWidget*> inputs() const;
    void enableInputs(bool enabled);
    // An output of the rows of the closing date (a file, a copy, a send): the date checked, the
    // buttons and inputs disabled while it works and put back as they were, a database error shown.
    void runOutput(const std::function<void(TDateTime)>& work);
    // Every button but the process and exit buttons disabled; their states before, to put back.
    QList<std::pair<QPushButton*, bool>> disableButtons();
    void closeEvent(QCloseEvent* event) override;
    // The checks of a note's buttons: a portfolio (or the consolidated pairs) and both dates;
    // 'guarda' keeps the two dates' texts under the form's process code.
    bool noteChecks(bool guarda);
    // A printed table in the preview, its rows the data its export sends; a database error shown.
    void showReport(const std::function<reports::Report()>& build);

    // The window's record line as the run's progress, painted at the pace a user can follow; its
    // event passes are when a click on "&ABORTAR" is seen.
    class FormPainter : public core::Progress {
      public:
        explicit FormPainter(MutualForm& form) : form_(form) {}
        void start(const QString& text, int recordTotal) override;
        void setRecord(int done) override;
        void setText(const QString& text) override;
        void setDays(TDateTime, TDateTime, TDateTime) override {}
        bool cancelled() const override;
        void cancel() override { form_.bAbortar = true; }
        void finish() override {}

      private:
        MutualForm& form_;
        int total_ = 0;
    };
    class FormProgress : public core::PacedProgress {
      public:
        explicit FormProgress(MutualForm& form) : PacedProgress(std::make_unique<FormPainter>(form)) {}
    };

    MutualFormValues values_;

  private:
    void BTN_CalculoClick();
    void storeChoices();

    QFormLayout* form_ = nullptr;
    QHBoxLayout* buttons_ = nullptr;
    bool running_ = false;
    bool listed_ = false;
};

}  // namespace mutual_runs
