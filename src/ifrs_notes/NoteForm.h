#pragma once
// The frame every note window of "Revelaciones IFRS" stands on: the closing date, the run's
// (company, portfolio) pairs, the classification whose tree gives the note's lines, the unit of the
// amounts, the inputs kept under the note's process key, the run (checks, old rows of the date
// replaced, the note's computation, the tree walk, the workbook), the error list and the detail
// export. A note window adds its own inputs and its computation, values and workbook.
//
// The replacement of the note's rows is one transaction: a run that fails on a database error or
// is cancelled leaves the rows of the previous run, and writes no workbook.

#include <QList>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "core/DateTime.h"
#include "core/Progress.h"
#include "core/db/MemTable.h"
#include "ifrs_notes/NoteLines.h"
#include "ifrs_notes/NoteWorkbook.h"

#include "core/QtForward.h"

namespace ifrs_notes {

enum class NoteRunOutcome { Done, Refused, Cancelled, Failed };

// Tree: lines from the classification's tree, amounts in a chosen unit, a closing message.
// Classified: a classification that filters the positions and an error list, fixed lines.
// Fixed: fixed lines only; the portfolios are asked for before the date.
// Listed: the note's own rows one by one, amounts in a chosen unit, an error list.
enum class NoteShape { Tree, Classified, Fixed, Listed };

// What a note's computation is given.
struct NoteRun {
    TDateTime closing = 0;
    QString company;         // the user's company
    QStringList portfolios;  // the run's portfolios
    QString classification;
    AmountUnit unit = AmountUnit::Normal;
    core::Progress* progress = nullptr;
    std::function<void(const QString&, const QString&)> error;  // (module, text) into the error list
};

class TNoteForm : public QWidget {
    Q_OBJECT
  public:
    ~TNoteForm() override;

    QLineEdit* Ed_Fecha = nullptr;
    QCheckBox* Chk_Carteras = nullptr;
    QComboBox* edCod_Clasif = nullptr;
    QGroupBox* Group_Resultados = nullptr;
    QPushButton* BTN_Excel = nullptr;
    QPushButton* BTN_Detalle = nullptr;
    QPushButton* BTN_Error = nullptr;
    QPushButton* BTN_Salir = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;

    core::MemTable T_Paradox;  // Modulo, Error
    bool bexiste_error = false;
    std::vector<NoteLine> lines;

    void FormActivate();  // the lookups' lists and the last inputs saved
    void Chk_CarterasClick();
    NoteRunOutcome BTN_ExcelClick();
    void BTN_ErrorClick();
    void BTN_DetalleClick();
    void Inserta_Errores(const QString& modulo, const QString& texto);

    AmountUnit unit() const;
    bool running() const { return running_; }

  protected:
    struct Parameter {
        QString name;
        std::function<QString()> text;
        std::function<void(const QString&)> setText;
    };

    // The closing date's parameter, and a combo's.
    Parameter dateParameter(const QString& name);
    static Parameter comboParameter(const QString& name, QComboBox* field);

    // classificationLabel and classificationTitle: the classification's label and the title of its
    // unknown-code message, for a note that names it otherwise.
    TNoteForm(const QString& objectName, const QString& caption, const QString& processKey, QWidget* parent,
              NoteShape shape = NoteShape::Tree,
              const QString& classificationLabel = QStringLiteral("Clasificación :"),
              const QString& classificationTitle = QStringLiteral("Clasificacion"));

    // A row of the inputs.
    void addInput(const QString& label, QWidget* control);
    void addWideInput(QWidget* widget);
    // An upper-case lookup over the classifications, refusing an unknown code titled messageTitle.
    QComboBox* classificationLookup(const QString& objectName, const QString& messageTitle);
    QComboBox* generalCodeLookup(const QString& objectName, const QString& messageTitle,
                                 const QString& codGeneral);
    // The group "Nivel Precio" of the lookups of the price-level codes of levels 1, 2 and 3.
    void addPriceLevels(QComboBox*& nivel1, QComboBox*& nivel2, QComboBox*& nivel3);
    // Refuses a blank price level with its message.
    bool checkPriceLevels(QComboBox* nivel1, QComboBox* nivel2, QComboBox* nivel3);
    // Builds the buttons, the progress bar and the status bar: call once every input was added.
    void finish();
    void status(const QString& text);
    // The window's progress bar and status line.
    core::Progress& progress() { return *progress_; }
    // Exports the rows of the detail query (alias a; parameters :Fecha_cierre, :Empresa and, when
    // the query names it, :Codigo_Objeto) under the title. With a check query, nothing is exported
    // and false returned when its first column sums to 0.
    bool exportRows(const QString& check, const QString& detail, TDateTime closing,
                    const QString& classification, const QString& title);
    // A change of the date disables the error report of the last run.
    void disableErrorsOnDateChange();
    // The names the workbook's save dialog proposes, and the error report's title (the date
    // follows it); a note that writes no workbook and keeps no error list gives none.
    void setOutputs(const NoteWorkbookFile& workbookFile, const QString& errorTitle);

    // What a press of the run keeps whatever its checks say, before them.
    virtual void beforeChecks() {}
    // The note's parameters under its process key, in the order they are restored; by default the
    // closing date and the classification.
    virtual QList<Parameter> parameters();
    // The note's own required inputs, each refused with its message; the classification's is the
    // frame's own.
    virtual bool checkInputs() { return true; }
    // The note's checks on the saved inputs and the database, before anything is deleted; false
    // stops the run once the note has said why.
    virtual bool beforeRun() { return true; }
    // Deletes the note's work rows of the user's company and its result rows of the date.
    virtual void deleteOldRows(const NoteRun& run) = 0;
    // Fills the note's result table. Database errors reach the frame.
    virtual void compute(const NoteRun& run) = 0;
    // The workbook of the lines walked, its values summed from the result table; none for a note
    // that writes its file itself.
    virtual NoteWorkbook workbook(const NoteRun& run) {
        Q_UNUSED(run);
        return {};
    }
    // Writes the workbook into the file; written false when it holds no line. False with the reason
    // when the file cannot be written.
    virtual bool writeWorkbookFile(const QString& path, const NoteRun& run, bool& written, QString* error);
    // Opens the written file unless the settings say Desplegar=NO.
    virtual void openWorkbook(const QString& path) { openNoteWorkbook(path); }
    // What a note of fixed lines hands the user once its rows are committed: its workbook, or an
    // export of its own. False when it could not be written.
    virtual bool writeOutput(const NoteRun& run);

    // The detail export of the result rows of the date; false when there is nothing to export.
    virtual bool exportDetail(TDateTime closing, const QString& classification) = 0;
    virtual LineLevels lineLevels() const { return LineLevels::One; }
    // The error report opens before the workbook is written rather than at the end of the run.
    virtual bool errorsBeforeWorkbook() const { return false; }
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    NoteRunOutcome refuse(const QString& text);
    NoteRun runInputs(TDateTime closing);
    bool writeWorkbooks(const NoteRun& run);
    void endRun();

    QString caption_;
    QString processKey_;
    NoteWorkbookFile workbookFile_;
    QString errorTitle_;
    QFormLayout* inputs_ = nullptr;
    QList<QRadioButton*> unitButtons_;
    std::unique_ptr<core::Progress> progress_;
    QString closingText_;
    bool running_ = false;
    NoteShape shape_ = NoteShape::Tree;
};

}  // namespace ifrs_notes
