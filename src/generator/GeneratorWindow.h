#pragma once
// What the generator windows of the supervisor files share: the portfolio box (one portfolio, or
// "CONSOLIDA" for the consolidated pairs of the run), the process date, the output folder, the
// custody group, the record bar, the button column, the portfolio list by the profile's
// consolidation level, the error list and its report, and the guard that keeps a second run from
// starting inside a running one. A file's window adds its own inputs and buttons.

#include <QScopeGuard>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <utility>

#include "generator/GeneratorErrorList.h"
#include "generator/GeneratorReadStep.h"
#include "generator/WindowProgress.h"

#include "core/QtForward.h"
#include "core/db/DbError.h"
#include "session/shell/RunningForm.h"

namespace generator {

// A file's values of the window.
struct WindowFile {
    QString objectName;
    QString caption;
    QString custodyGroup;    // caption of the custody group; empty: none
    QString custodyProcess;  // process of the saved custody nodes
    QString excepcionLabel = QStringLiteral("Excepción :");
    int errorWidth = 250;
    QString erroresTitulo;      // the error report's title (the date text follows when it ends in " AL ")
    bool erroresFecha = false;  // the date text follows the title whatever its end
    QString erroresNombre;
    // The process whose parameter "DIRECTORIO" gives the folder; empty: the settings file's.
    QString folderProcess;
};

class GeneratorWindow : public QWidget {
    Q_OBJECT
  public:
    GeneratorWindow(const WindowFile& file, QWidget* parent);
    ~GeneratorWindow() override;

    QComboBox* Combo_Cartera = nullptr;
    QCheckBox* CheckBoxConsolida = nullptr;
    QLineEdit* Fecha_Proceso = nullptr;  // dd/mm/yyyy
    QLineEdit* DirectoryEdit1 = nullptr;
    QComboBox* Ed_Custodiable = nullptr;
    QComboBox* Ed_Excepciones = nullptr;
    QComboBox* Ed_NoCustodiable = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

    ErrorList T_Paradox;

    void CheckBoxConsolidaClick();
    void Combo_CarteraNotInList();
    void BtnErroresClick();
    bool FormCloseQuery();
    // The error report as a run shows it before it ends: built and laid out letting events through.
    void showRunErrors();

    // The window's common controls as the steps read them.
    Inputs inputs() const;
    // How the steps started since the last clear() ended: the automatic run's question-free mode
    // (DM_Global_Var().bCierre) shows no end message, so this is how it learns a step failed.
    StepLog& pasos() { return pasos_; }
    // A read of the window's set-up failed (its error shown): its lists or options are partial, and
    // the automatic run writes no file from it.
    bool setUpFailed() const { return setUpFailed_; }

  protected:
    // A row of the inputs' grid (label, control, optional companion), the wide rows, the buttons.
    void addRow(const QString& label, QWidget* control, QWidget* companion = nullptr);
    void addWide(QWidget* widget);
    // 'stepControl': disabled while a step reads or writes rows.
    QPushButton* addButton(const char* name, const QString& text, bool stepControl = true);
    // Builds the custody group (when the file has one), the record bar and the column, and fills
    // the lists: call once every input was added. The holding code the profile's list found.
    QString finish();
    // The window's hold on the session while a step runs: the run guard (no other run of the
    // session starts, the window stays) and its buttons disabled until the hold goes. False when a
    // run already goes in the session (its message said): the caller starts nothing.
    class Busy {
      public:
        Busy(Busy&& other) noexcept
            : run_(std::move(other.run_)), release_(std::exchange(other.release_, nullptr)) {}
        Busy& operator=(Busy&&) = delete;
        ~Busy();
        explicit operator bool() const { return static_cast<bool>(release_); }

      private:
        friend class GeneratorWindow;
        Busy() = default;
        std::unique_ptr<session::RunningForm> run_;
        std::function<void()> release_;
    };
    [[nodiscard]] Busy busy();
    bool running() const { return running_; }
    // The controls a step disables while it reads or writes rows (and enables at its end).
    virtual QList<QWidget*> stepControls() const;
    void enableStepControls(bool enabled);
    void focusOn(Control control);
    void closeEvent(QCloseEvent* event) override;
    // Shows a database error of the window's set-up and remembers it.
    void setUpReadFailed(const core::DbError& e);

    // A step started from its button: nothing while another step runs or while a field holds a
    // text of the wrong kind (its message said); the buttons locked until 'step' returns, each
    // given back its state. 'next', a button that waits for the step, is enabled when 'step'
    // returns true: after the lock, which would take it back. Returns whether the step ran.
    bool runStep(const std::function<bool()>& step, QPushButton* next = nullptr);

    // How a write step holds its window.
    struct WriteHold {
        QString archivo;              // the file, as the progress windows name it
        bool locksInputs = true;      // the inputs are locked with the buttons while it writes
        bool barBackToZero = true;    // false: the bar stays on the rows written
        bool processWindow = false;   // a user's run shows the process window with its cancel button
        QPushButton* next = nullptr;  // enabled when the write succeeded
    };
    // runStep for a write: 'write' gets the automatic run's flag (DM_Global_Var().bCierre, read as
    // the step starts) and the window's progress, and returns whether it succeeded.
    bool runWrite(const WriteHold& hold,
                  const std::function<bool(bool bCierre, core::Progress& progress)>& write);

    // The read step's hooks for this window: the step controls, the progress named after
    // 'archivo', and the error report unless the step shows none.
    template <class Options>
    void bindRead(Options& options, const QString& archivo, bool showsErrors = true) {
        options.habilitaControles = [this](bool enabled) { enableStepControls(enabled); };
        options.abreProgreso = [this, archivo](bool bCierre) -> std::unique_ptr<core::Progress> {
            return std::make_unique<WindowProgress>(WindowProgress::Paso::Lectura, bCierre, ProgressBar1,
                                                    archivo);
        };
        if (showsErrors)
            options.muestraErrores = [this] { showRunErrors(); };
    }

  private:
    QString FormCreate();
    QString errorsTitle() const;

    WindowFile file_;
    QGridLayout* grid_ = nullptr;
    QVBoxLayout* buttons_ = nullptr;
    QList<QPushButton*> buttonList_;
    QList<QPushButton*> stepButtons_;
    int row_ = 0;
    bool running_ = false;
    mutable StepLog pasos_;
    bool setUpFailed_ = false;
};

// The seven-column error report of a list of error rows, with the user's company heading, as a
// generator window and the automatic run show it. 'pass', when given, is called while the rows are
// copied and laid out: a run's event pass (never outside a run, whose guard keeps the rows as they are).
void showErrorReport(const std::deque<ErrorRow>& rows, const QString& titulo, const QString& nombre,
                     const std::function<void()>& pass = {});

// The "..." button beside a destination folder's box ("BtnDirectorio"): picks a folder into the box.
QPushButton* folderButton(QLineEdit* carpeta);

// The texts of the custody classification's nodes, as the custody pickers offer them.
QStringList custodyNodes();  // throws DbError

// "Consolida" ticked: the shared selection of the run's pairs, the box showing "CONSOLIDA" and
// locked when accepted, cleared and the tick undone when refused; unticked: the box cleared.
void consolidaClick(QCheckBox* consolida, QComboBox* cartera);

}  // namespace generator
